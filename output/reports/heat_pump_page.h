// The printed page of one heat-pump unit: its identity, power limit and fuel, the day accumulation, the
// work modes and the priority line; the schematic of the system temperatures against the outdoor
// temperature; and the table of heat factors at the four states of heat-carrier and brine temperature.
// Three panels, one under the other from the given top, drawn directly on the print target.
#pragma once

#include <QLocale>
#include <QString>

#include <array>

namespace kr7 {

class PrimärEnergiUnits;
class PrintEngine;
class Texts;

// What the page shows, filled from the unit.
struct HeatPumpPage {
    QString identity, name;
    QString limit, secondLimitCaption, secondLimit, limitUnit;
    QString minDiffTemp, runBelowOne;
    QString fuelName, sort;
    QString energyCaption, energy, energyUnit;
    QString price, priceUnit;
    std::array<bool, 3> dayAcc{};
    QString priorities;
    // Consumers 1 radiators, 2 ventilation, 3 hot water (index 0 unused).
    std::array<QString, 4> heatCarrierLow, heatCarrierHigh;
    QString brineLow, brineHigh, outdoorLow, outdoorHigh, outdoorMin, outdoorMax;
    // The heat-factor table.
    QString tableBrineLow, tableBrineHigh, tableHeatCarrierHigh, tableHeatCarrierLow;
    QString copLowHigh, copHighHigh, copLowLow, copHighLow;  // brine low/high at heat carrier high/low
    QString heatCarrierHighLimit, heatCarrierLowLimit, brineLowLimit, brineHighLimit;
};

// The priority level of each consumer: the first level 1..3 at which the unit ticks it, 0 for none.
int HeatPumpPriorityLevel(const PrimärEnergiUnits& unit, int consumer);

HeatPumpPage HeatPumpPageOf(const PrimärEnergiUnits& unit, int nr, const Texts& texts,
                            const QLocale& locale = QLocale::system());

// The three panels' tops (page units) for a first panel at `top`: each follows the one above it with a
// gap of 0.1.
std::array<double, 3> HeatPumpPanelTops(double top);

// Prints the page from `top` down (the sheet header is the caller's); starts no job and ends no page.
void PrintHeatPumpPage(PrintEngine& engine, const HeatPumpPage& page, double top, const Texts& texts);

}  // namespace kr7

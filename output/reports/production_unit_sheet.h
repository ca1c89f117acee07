// The printed input-data sheet of one heat-production unit of the plain kind: its identity and name, power
// limit, fuel with its measure, energy content and price, daily accumulation, work mode and the
// consumers it heats with first, second and third priority, shown by the sheet's own display rules.
#pragma once

#include "model/heatproduction/prior_page.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class PrintEngine;
class PrimärEnergiUnits;
class Texts;

// What the sheet shows of the work mode and priorities. Starts from the unit's ticks, day accumulation
// and work mode (modes 0 off, 1 each consumer separately, 2 radiators and ventilation together, 3 all
// together) with every box enabled, then `SheetPriorSet` arranges it.
PriorPage SheetPriorsOf(const PrimärEnergiUnits& unit);

// The sheet's display rules: which day-accumulation boxes and priority frames show, with which captions,
// and which boxes are ticked or locked. A unit of heater type 3 accumulates over the day on every
// consumer. Each consumer ticked in the first priority is locked in the second; the first-priority box of
// a consumer served first alone is locked too. The third priority shows while a consumer has no priority
// yet, offering only those.
void SheetPriorSet(PriorPage& page, std::int16_t heaterTypeNr);

struct ProductionUnitSheet {
    QString identity;  // the identity text and the unit's number
    QString name;
    QString limitCaption, limit, limitUnit;
    QString fuelName, sort;
    QString energyCaption, energy, energyUnit;
    QString price, priceUnit;
    QString capitalCost, lifeTime;
    PriorPage priors;
};

ProductionUnitSheet ProductionUnitSheetOf(const PrimärEnergiUnits& unit, int unitNumber, const Texts& texts,
                                          const QLocale& locale = QLocale::system());

// Draws the sheet with its top edge at `top` on the current print target, 17.4 page units wide from x 1.6.
// It starts no page and ends no document.
void PrintProductionUnitSheet(PrintEngine& engine, const ProductionUnitSheet& sheet, double top, const Texts& texts);

}  // namespace kr7

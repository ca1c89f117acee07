// The rows of result values on the printed results pages: a quantity's name, its value for the day part,
// the night part and the whole day, and a unit, in five framed boxes. A row index r puts the row's top
// at 6.3 + 0.5 r (fractions leave part rows between blocks).
#pragma once

#include <cstdint>

namespace kr7 {

class FysikalClass;
class PrintEngine;
class ResultSetStore;

struct ResultRowStyle {
    double Height = 0.45;
    double FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool ShowValues = true;  // false: the five boxes empty
};

// The price a cost row is multiplied by when costs are switched on: the heating, electricity or cooling
// price of the settings. None: the row has no price and shows the plain unit.
enum class CostBand { None, Heating, Electricity, Cooling };

// The top of row `row` in page units.
double ResultRowTop(double row);

// Power (Eff) for the whole building in kW or per m² in W/m², by ResPer_m2 of the settings. Returns the
// row's top.
double PrintPowerRow(PrintEngine& engine, const FysikalClass& quantity, double row, const ResultRowStyle& style,
                     float totalArea);
// Energy (Ene) for the whole building in MWh or per m² in kWh/m² and year.
double PrintEnergyRow(PrintEngine& engine, const FysikalClass& quantity, double row, const ResultRowStyle& style,
                      float totalArea);

// What a cost row shows: the live quantity (resultSet below 1) or stored result set `resultSet` of the
// results window at its row `storedIndex`, in unit `unitIndex`, priced by `band` when costs are on.
struct CostRowSource {
    const ResultSetStore* store = nullptr;
    std::int16_t unitIndex = 0;
    std::int16_t resultSet = 0;
    std::int16_t storedIndex = 0;
    float totalArea = 0;
    CostBand band = CostBand::None;
};
// Maximum power (Maxeff); a stored value out of the store's range raises the subscript error.
double PrintPowerCostRow(PrintEngine& engine, const FysikalClass& quantity, double row, const ResultRowStyle& style,
                         const CostRowSource& source);
// Energy (Ene).
double PrintEnergyCostRow(PrintEngine& engine, const FysikalClass& quantity, double row, const ResultRowStyle& style,
                          const CostRowSource& source);

}  // namespace kr7

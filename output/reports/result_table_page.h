// The results table with costs: the maximum power and the energy of eighteen result quantities, for the
// day part, the night part and the whole day, in the power and energy units chosen, for the last
// calculation or for a result set that the results window keeps. With costs switched on in the settings
// each band's rows are priced with its own price: heating, electricity or cooling.
#pragma once

#include <cstdint>

namespace kr7 {

class PrintEngine;
class ResultatClass;
class ResultSetStore;
struct SheetHeaderSource;

struct ResultTableChoice {
    std::int16_t PSort = 0;     // power unit: 0 W/m², 1 kW/m², 2 W, 3 kW, 4 MW, 5 GW
    std::int16_t ESort = 0;     // energy unit: 0..3 Wh..GWh per m², 4..7 Wh..GWh for the building
    std::int16_t StapleNr = 0;  // 0 (or less): the last calculation; n: the results window's set n
};

// Draws the page under its sheet header on the current target; it neither starts nor ends a page. The row
// names always come from `current`; a stored set's values come from `store`. An error (a set or row
// beyond the store) is shown ("PRINTOUT RESULTS") and ends the page where it is.
void PrintoutResultTab(PrintEngine& engine, const SheetHeaderSource& header, const ResultatClass& current,
                       const ResultSetStore* store, float totalArea, std::int16_t DesignPowerInUse,
                       const ResultTableChoice& choice);

}  // namespace kr7

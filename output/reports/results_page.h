// The results page of a printout: the result set of the last calculation on one page, a power section and
// an energy section with eighteen quantities each in four colour bands, for the day part, the night part
// and the whole day, for the whole building or per m² as ResPer_m2 of the settings stands.
#pragma once

#include <cstdint>

namespace kr7 {

class PrintEngine;
class ResultatClass;
struct SheetHeaderSource;

// Draws the page under its sheet header on the current target (the printer or the preview page); it
// neither starts nor ends a page. `totalArea` is the floor area (m²) that whole-building figures are
// multiplied by; `DesignPowerInUse` 1 marks the power head as coming from the design-power window. An
// error is shown ("PRINTOUT RESULTS") and ends the page where it is.
void PrintoutResults(PrintEngine& engine, const SheetHeaderSource& header, const ResultatClass& result,
                     float totalArea, std::int16_t DesignPowerInUse);

}  // namespace kr7

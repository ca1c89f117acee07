// The printed page of a horizon: the header with the horizon's name, the table of its parts, the sky
// diagram and the ten factor boxes.
#pragma once

#include "output/reports/sheet_header.h"

namespace kr7 {

class PrintEngine;
class ShadingFactor;

// Draws the page on the current print target (InitPrint done by the caller); it starts no job and ends no
// document. A sky view that the fine map cannot show is reported and the map is left out. A horizon whose
// sun paths were never worked out (no calculation yet) gets those of the site latitude (degrees).
void PrintHorizonPage(PrintEngine& engine, const SheetHeaderSource& header, const ShadingFactor& horizon,
                      bool coarse, float siteLatitudeDeg);

}  // namespace kr7

// The printed page of a horizon: the header with the horizon's name, the table of its parts, the sky
// diagram and the ten factor boxes.
#pragma once

#include "output/reports/sheet_header.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class PrintEngine;
class ShadingFactor;

// The page's progress controls, never printed and never shown: the last step of the diagram drawing
// (ActV, three decimals) and the part done of the bar (ActvC of ActvBase). The page starts no run of its
// own, so with no step count the bar stands full. Each step lets the pending window events run, so that
// the windows answer while the fine sky map is worked through.
struct HorizonPageProgress {
    QString ActV;
    double ActvBase = 1.0;
    double ActvC = 0.0;
    std::int16_t steps = 0;
};

// Draws the page on the current print target (InitPrint done by the caller); it starts no job and ends no
// document. A sky view that the fine map cannot show is reported and the map is left out. A horizon whose
// sun paths were never worked out (no calculation yet) gets those of the site latitude (degrees).
// `progress` takes the page's progress controls (the page's own when none is given).
void PrintHorizonPage(PrintEngine& engine, const SheetHeaderSource& header, const ShadingFactor& horizon,
                      bool coarse, float siteLatitudeDeg, HorizonPageProgress* progress = nullptr);

}  // namespace kr7

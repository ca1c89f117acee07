// The printed geometry description of the geometry editor: every page with the full sheet header under
// its title and forty lines from 3 cm, 0.4 cm apart.
#pragma once

#include "model/geometry/description_pages.h"
#include "output/reports/sheet_header.h"

#include <vector>

namespace kr7 {

class PrintEngine;

// Draws the pages on the current print target, a new page before each but the first (InitPrint done by
// the caller, who also ends the document).
void PrintGeometryDescription(PrintEngine& engine, const SheetHeaderSource& header,
                              const std::vector<geometry::DescriptionPage>& pages);

}  // namespace kr7

// The printed geometry description: the geometry editor's print, every page with the full sheet header
// under its title and forty lines from 3 cm, 0.4 cm apart; and the print run's graphic-input listing,
// seventy lines a page from 4.5 cm at a step that keeps the last line above the foot, under a header
// whose second line numbers the page.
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

// The step between the listing's lines: seventy lines from 4.5 cm end above the foot at 28 cm.
inline constexpr double ListingTop = 4.5, ListingStep = (28.0 - 0.25 - ListingTop) / geometry::ListingLinesPerPage;

// Draws the listing's pages on the current print target and ends each: a new printer page while the
// pages of a printout are kept in one job, else the end of the document, so that every page goes out on
// its own. The preview, which has one page, shows the first page only.
void PrintGraphicInputListing(PrintEngine& engine, const SheetHeaderSource& header,
                              const std::vector<geometry::DescriptionPage>& pages);

}  // namespace kr7

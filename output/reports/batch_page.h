// The batch results page: the first page of a combined run's printout, one row for every combination of
// a time zone and an area zone with its project file and zone area, the file's project identity, the
// area zone's share and the time zone's share; 40 rows a page, further rows on continuation pages.
#pragma once

namespace kr7 {

class CombinedRunSheetHeader;
class PrintEngine;
struct SheetHeaderSource;

// Draws the page of `header.facts` on the current target under the combined run's header
// (`source.combinedRun` should be `header`); it starts the continuation pages itself and leaves the last page open for the caller. A
// single time or area zone prints as the whole time or area; the run's table is left as it is. An error
// is shown ("PRINTOUT BATCH") and ends the page where it is.
void PrintoutBatch(PrintEngine& engine, const SheetHeaderSource& source, CombinedRunSheetHeader& header);

}  // namespace kr7

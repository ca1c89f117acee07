// The printed measures of the total analysis: each measure's description as rows of limited width, 0.4
// cm apart from 1 cm below the top, a rule of dashes before each measure and its first line in bold. A
// full page is followed by a new page (or a document of its own when the print keeps no pages together)
// under the short sheet header.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kr7 {

class PrintEngine;
struct SheetHeaderSource;
class TotalAnalysClass;
class TotalAnalysÅtgärdClass;
struct MeasureDescriptionContext;

// The rows of a description: a rule of 56 dashes, then each line up to its line feed (text after the last
// line feed is left out). A line wider than `maxWidth` (by `width`) is cut, five characters shorter at a
// time, into pieces that fit. More than 3001 rows, or a width no piece fits, raises SubscriptError.
QStringList MeasureRows(const QString& description, const std::function<double(const QString&)>& width,
                        double maxWidth);

// Prints the description of measure `m` from row `firstRow`, `rowsPerPage` rows a page, and returns the
// row after the last printed one.
int NicePrintRows(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysÅtgärdClass& m,
                  const MeasureDescriptionContext& context, double maxWidth, int firstRow, int rowsPerPage);

// The widest row of the printed measures: from 2 cm to the paper's printable edge.
double MeasureRowsWidth();
// The rows a page of measures holds below the short sheet header.
inline constexpr int MeasureRowsPerPage = 64;

// Ends the page (or the document, when the print keeps no pages together) and prints the short sheet
// header (the report title, "Duvoduzariru") at the top of the next one.
void NewMeasurePage(PrintEngine& engine, const SheetHeaderSource& header);
void MeasurePageHeader(PrintEngine& engine, const SheetHeaderSource& header);

// Prints the short sheet header and the descriptions of measures 1 to AntalÅtgärder one after the other
// on the print job under way; returns the row after the last printed one.
int PrintMeasureDescriptions(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysClass& analysis,
                             const MeasureDescriptionContext& context);

}  // namespace kr7

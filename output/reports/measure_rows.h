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

}  // namespace kr7

// Table rows and check-box cells of printed input-data pages. A table row is a label, one to nine value
// cells and a unit on a fixed grid of rows 0.6 apart (row r has its top at 6.7 + 0.6 r), in the left half
// of the page (from x 1.5) or the right half (from x 10.6). A check-box cell is a small box, crossed when
// the option is on, followed by its text.
//
// Positions are page units (centimetres); both draw on the print engine's current target.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

class PrintEngine;

// The fonts of a table row: the label and unit cells, and the value cells.
struct TableRowStyle {
    double LabelSize = 12;  // points
    double ValueSize = 12;
    bool LabelBold = false;
    bool ValueBold = false;
    bool LabelItalic = false;
    bool ValueItalic = false;
};

// How the values of a row are shown:
//  -1, 7  the number as text, whatever its sign
//   0     the number as text when it is 0 or more; a negative value leaves an empty unframed cell
//   1     text 1776 for a value other than 0, text 1777 for 0
//   2     "-" above 0, text 2410 below 0, text 2411 for 0
//   3     text 369 above 0.035, text 371 below 0.01375, text 370 between
//   4     text 369 below 3, text 371 above 6, text 370 between; the cell is 0.5 high
//   5     struck through: the number as text in a cell 0.5 high, an empty unframed cell when negative
//   6     text 369 below 300000, text 371 above 1250000, text 370 between
// Any other kind leaves the value cells out.
// The text of value `value` by `kind` (std::nullopt: the cell is empty and unframed, or left out).
std::optional<QString> TableCellText(PrintEngine& engine, int kind, float value, std::int16_t decimals);

// One row. `Frame` is the frame style of every cell, plus 10 for the right half; the style used (10 taken
// off a value of 10 or more) is returned for the caller's variable. `Columns` divides the value area
// ValueX..UnitX into equal columns (0 prints one empty framed cell across the row and nothing else);
// `Count` (1..9, default Columns) cells are printed, the ninth shows 0 and a tenth raises the subscript
// error after nine cells are printed. `Height` is the cell height (default 0.5). Errors go to the caller.
std::int16_t PrintTableRow(PrintEngine& engine, std::int16_t Decimals, int Kind, int Columns, const QString& Label,
                           const std::array<float, 8>& Values, const QString& Unit, std::int16_t Frame,
                           double ValueX, double UnitX, double Row, const TableRowStyle& style,
                           std::optional<int> Count = std::nullopt, std::optional<double> Height = std::nullopt);

// A check-box cell in the box (X, Y, Width, Height): frame style above 0 outlines the box, 2 also the
// inner box; the check box from 0.2 to 0.7 of the height in from the top left corner, crossed with four
// times the line width when `Ticked`; the text (Label, or Label & " : " & Value) from 0.8 of the height
// right of X, its font lowered a point at a time until it fits. On the preview page only the text is
// drawn. It counts no progress step and leaves the target's font and line width as it set them.
void PrintTextCell(PrintEngine& engine, bool Ticked, const QString& Label, const QString& Value, double X, double Y,
                   double Width, double Height, double FontSize, bool Bold, bool Italic, double DrawWidth,
                   double Frame);

}  // namespace kr7

// Label and value fields of a printed page: a box that holds a label and, optionally, a value in a
// second font, both shrunk together until they fit the box's width. The sheet header prints its rows
// with the header twin, which places the texts as if the box were 0.5 cm high whatever frame it draws.
//
// Positions are page units (centimetres); the fields draw on the print engine's current target.
#pragma once

#include <QString>

namespace kr7 {

class PrintEngine;

struct FieldStyle {
    double LabelSize = 10;     // points
    double DrawWidth = 1;      // line width of the frame
    double Frame = 0;          // below 1: no frame; 1 or more: filled white and outlined; 2 also the inner box
    double ValueSize = 10;     // points; the ratio LabelSize / ValueSize is kept while fitting
    bool LabelBold = false;
    bool ValueBold = false;
    bool LabelItalic = false;
    bool ValueItalic = false;
    QString LabelFont;         // empty: keep the target's font name
    QString ValueFont;         // empty: keep the font name then set
};

// The label, and the value right after the label's last letter (the separator " : " takes room in the
// fitting but is not printed). A value size of 0 raises the division error.
void PrintField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Y, double Width,
                double Height, const FieldStyle& style);
// The same for the rows of the sheet header: the frame keeps the caller's height, the texts are centred
// on the line 0.25 below its top; `Height` holds 0.5 afterwards.
void PrintHeaderField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Y,
                      double Width, double& Height, const FieldStyle& style);

}  // namespace kr7

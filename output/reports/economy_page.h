// The printed economy comparison: below the sheet header, the current object alone, or in compare mode
// the reference object, the current object and the result (reference object minus current object). Each
// panel is laid out in twips (17.6 cm wide) and drawn directly on the page; the figures are the texts the
// economy window shows, its working copy of the reference and their differences, as the window hands
// them over.
#pragma once

#include <QString>

#include <array>

namespace kr7 {

class PrintEngine;
struct SheetHeaderSource;
class Texts;

// One object panel: the current object or the reference object.
struct EkonomiObjectPanel {
    QString title;
    bool cooling = false;  // the cooling row is shown
    std::array<QString, 3> energy, price, cost;  // heat, electricity, cooling
    std::array<QString, 4> change;               // the same and other maintenance
    QString maintenance, opCost, opNuValue, investment, interest, period, totalNuValue;
    QString comment;  // shown with its heading and frame when not empty
};

// The result panel: reference object minus current object.
struct EkonomiResultPanel {
    bool cooling = false;
    std::array<QString, 3> energy, price, cost;
    std::array<QString, 4> change;
    QString maintenance, opCost, opNuValue, interest, period, investment, result, payOff;
};

struct EkonomiPrintPage {
    bool colour = false;   // the bands in colour, else white
    bool compare = false;  // reference and result panels too
    EkonomiObjectPanel current, reference;
    EkonomiResultPanel result;
};

// Where the panels stand on the page (centimetres from the page origin).
inline constexpr double EkonomiPanelLeft = 2.0;
inline constexpr double EkonomiTopAlone = 6.0;
inline constexpr double EkonomiTopReference = 6.0;
inline constexpr double EkonomiTopCurrent = 13.0;
inline constexpr double EkonomiTopResult = 20.0;

// Draws one panel with its top left corner at (left, top); it starts no page.
void PrintEkonomiObjectPanel(PrintEngine& engine, const Texts& texts, const EkonomiObjectPanel& panel, bool colour,
                             double left, double top);
void PrintEkonomiResultPanel(PrintEngine& engine, const Texts& texts, const EkonomiResultPanel& panel, bool colour,
                             double left, double top);

// The whole print: starts the job, prints the sheet header (text 740 with the project block) and the
// panels, and ends the document. A panel that fails is reported (title text 739) and left out; the print
// goes on.
void PrintEkonomiPage(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                      const EkonomiPrintPage& page);

}  // namespace kr7

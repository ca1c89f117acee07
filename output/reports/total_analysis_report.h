// The printed report of the total analysis: every measure's description, then a page of its three
// diagrams (the profitability of the measure package, the energy use and the operating cost before and
// after each step), each under its caption, every page under the short sheet header of its title text. The
// diagrams are drawn on a picture of one fixed size and printed from there, as they are copied to the
// clipboard.
#pragma once

#include <QLocale>

namespace kr7 {

class PictureBox;
class PrintEngine;
class TotalAnalysClass;
class Texts;
struct MeasureDescriptionContext;
struct SheetHeaderSource;

// The picture the diagrams are drawn on: 17115 × 7155 twips at 15 twips a pixel. Its proportions give
// the printed height.
inline constexpr int TotalDiagramWidth = 1141;
inline constexpr int TotalDiagramHeight = 477;

// The three diagrams, in the order the report prints them.
enum class TotalDiagram { Profitability = 0, EnergyUse = 1, OperatingCost = 2 };

// The captions of the printed diagrams, in the same order (three texts).
inline constexpr int TotalDiagramCaptionsText = 2557;
// The title of the short sheet header over every page of the report.
inline constexpr int MeasureSheetTitleText = 2560;

// Sizes the picture, clears it and draws the diagram of the analysis on it, with its value labels.
void DrawTotalDiagram(PictureBox& picture, TotalDiagram which, const TotalAnalysClass& analysis, const Texts& texts,
                      const QLocale& locale = QLocale::system());

// Where the report's rows lie: row r at 1 + 0.4 × r cm, 64 rows a page; a diagram takes 19 rows and its
// caption 2.
inline constexpr int DiagramRows = 19;
inline constexpr int CaptionRows = 2;

// Prints the report on the printer: starts the job, prints the measures' descriptions, then the three
// diagrams on a page of their own (a new page before a diagram that would pass the page's last row), and
// ends the document. The analysis given is read and may take the description lines of its measures; the
// picture holds the last diagram afterwards.
void PrintTotalAnalysMeasures(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysClass& analysis,
                              const MeasureDescriptionContext& context, const Texts& texts, PictureBox& picture);

}  // namespace kr7

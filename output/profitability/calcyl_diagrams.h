// The diagrams of the profitability calculator, each drawn on the calculator's drawing target from its
// sheet: the capital-recovery curves and the rate lines of a period, the measures' investment (or its
// present value) against their yearly (or quoted) savings over the rate fan, three profitability-curve
// diagrams over requirement curves, and the energy use per floor area before and after the measures.
//
// A drawing reads the sheet and the calculator's classes and switches and writes only the scale it read
// (the calculator's X0, X1, P0, P1) and the few sheet fields its Part names (the user's rate, the period
// of the quoted diagram, a list position moved back into the area). It takes a copy of its own of the
// rate steps, so no drawing changes another's. Errors of the arithmetic reach the caller.
#pragma once

#include <QLocale>

namespace kr7 {
class DrawO;
class Prompt;
class Texts;
}

namespace kr7::profitability {

class TotalAnalysCalcylClass;
struct CalcylSheetData;

// Everything a calculator diagram draws from.
struct CalcylDrawing {
    DrawO& target;
    TotalAnalysCalcylClass& calc;
    CalcylSheetData& sheet;
    const Texts& texts;
    Prompt& prompt;
    QLocale locale = QLocale::system();
};

// The kinds of diagram, in the order the sheet offers them.
enum class CalcylDiagram {
    ProfitCurves,
    SavingsValueCurves,
    RequiredSavingCurves,
    InvestmentSavings,
    PresentValueSavings,
    InvestmentQuotedSavings,
    AnnuityCurves,
    RateLines,
    EnergyPerArea,
};
inline constexpr int CalcylDiagramCount = 9;

void DrawAnnuityCurves(const CalcylDrawing& c);
void DrawRateLines(const CalcylDrawing& c);
void DrawInvestmentSavings(const CalcylDrawing& c);
void DrawPresentValueSavings(const CalcylDrawing& c);
void DrawInvestmentQuotedSavings(const CalcylDrawing& c);
void DrawProfitCurves(const CalcylDrawing& c);
void DrawSavingsValueCurves(const CalcylDrawing& c);
void DrawRequiredSavingCurves(const CalcylDrawing& c);
void DrawEnergyPerArea(const CalcylDrawing& c);

void DrawCalcylDiagram(CalcylDiagram kind, const CalcylDrawing& c);

}  // namespace kr7::profitability

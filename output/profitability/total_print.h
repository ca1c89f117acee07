// The diagrams of a finished total analysis, drawn on a drawing target (a picture on a window or the
// printer): the profitability diagram of the chosen measures against the requirement curves of a table
// of interest rates, and the bars of energy use and of operating cost after each implementation step.
// Every drawing works on copies of its own (the rate table, the marks of the step captions), so two
// drawings never disturb each other; the analysis is only read.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

class DrawO;
class TotalAnalysClass;
class Texts;

namespace totalprint {

// Language texts of the diagrams.
inline constexpr int InvestmentText = 6867;
inline constexpr int SavingText = 6868;
inline constexpr int YearText = 6869;
// The money of the diagrams' titles: kr, or the English program's SEK.
inline constexpr int MoneyText = 6885;
inline constexpr int RequiredText = 6870;
inline constexpr int EnergyUseTitle = 6871;
inline constexpr int OperatingCostTitle = 6872;
inline constexpr int BeforeMeasuresText = 6873;
inline constexpr int NoMeasuresText = 6874;
inline constexpr int AfterMeasureText = 6875;
inline constexpr int AfterMeasuresText = 6876;
inline constexpr int AndText = 6877;

// The profitability diagram: investment across, yearly saving (kr a year) up. Texts print unless
// textSwitch is 0; s > 1 enlarges the drawing about the origin.
void DrawProfitability(DrawO& target, const TotalAnalysClass& analysis, const Texts& texts, std::int16_t textSwitch,
                       float s, const QLocale& locale = QLocale::system());

// The bars of each implementation step: the yearly energy use, or the yearly operating cost.
void DrawEnergyUseBars(DrawO& target, const TotalAnalysClass& analysis, const Texts& texts, std::int16_t textSwitch,
                       float z, const QLocale& locale = QLocale::system());
void DrawOperatingCostBars(DrawO& target, const TotalAnalysClass& analysis, const Texts& texts,
                           std::int16_t textSwitch, float z, const QLocale& locale = QLocale::system());

// The value axis of the bars: 0.2, 0.5 or 1 times the smallest power of ten above |x|, a tenth and a
// hundredth of that power as the steps; 1, 0.1 and 0.01 for x near 0.
void BarAxisScale(float x, float& axisMaximum, float& majorStep, float& minorStep);

// The captions of the steps 0..n in order: each names every measure applied up to its step, by number.
std::vector<QString> StepCaptions(const TotalAnalysClass& analysis, const Texts& texts, int steps);

}  // namespace totalprint
}  // namespace kr7

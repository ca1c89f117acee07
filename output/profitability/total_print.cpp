/*
 * Plots savings against investment for a chosen sequence of measures, and draws two stacked bar
 * charts of the same sequence, on a DrawO target. Each drawing takes its axis limits from the
 * analysis, sets a user scale with y upward and paints back to front, so later calls cover earlier
 * ones. The target's current position is shared state: a text lands where the last position call
 * or line left it. Steps are numbered from 1 in the chosen order, and in the bar charts step 0 is
 * the building before any measure. Both bar charts run through one routine, which needs one
 * caption more than there are steps.
 */
#include "output/profitability/total_print.h"

#include "core/base/texts.h"
#include "core/numbers/axis_scales.h"
#include "core/numbers/number_format.h"
#include "economy/profitability/profitability_math.h"
#include "model/totalanalysis/total_analys.h"
#include "output/charts/draw_object.h"

#include <QFont>

#include <array>
#include <algorithm>
#include <vector>

#include <QRectF>
#include <cmath>

namespace kr7::totalprint {
namespace {

// Colour numbers: red in the low byte.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t LightGrey = 0xC0C0C0;   // 192, 192, 192
constexpr std::uint32_t LightBlue = 0xFF8080;   // 128, 128, 255
constexpr std::uint32_t DarkRed = 0x000080;     // 128, 0, 0
constexpr std::uint32_t PaleGrey = 0xE0E0E0;    // 224, 224, 224
constexpr std::uint32_t BarGrey = 0xC0C0C0;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Blue = 0xFF0000;

// Rate curves: the stepped table's entries 0..10, entry 11 for the required rate.
constexpr int RateCurves = 12;

// The position moves even when the text is suppressed, so the target's state does not depend on
// the text switch. The point given is the top left corner of the text.
void textAt(DrawO& d, double x, double y, const QString& text, bool show)
{
    d.setCurrentX(x);
    d.setCurrentY(y);
    if (show)
        d.PrintIt(text, Black);
}

// Callers must test for null: a number outside the slots gives no measure.
const TotalAnalysÅtgärdClass* measureOf(const TotalAnalysClass& a, int m)
{
    // Reading a measure never creates one: an empty slot has no name and no group.
    if (m < 0 || m >= TotalAnalysMeasureSlots::Count)
        return nullptr;
    return a.Åtgärder.at(m);
}

}  // namespace

// A text switch of zero drops the words but keeps the lines. The divisor s shrinks the visible
// range and not the coordinates, so s = 2 shows half the range and draws everything twice as
// large. Without chosen measures only the axes, grid and frame appear.
void DrawProfitability(DrawO& d, const TotalAnalysClass& a, const Texts& texts, std::int16_t textSwitch, float s,
                       const QLocale& locale)
{
    const bool show = textSwitch != 0;
    const auto T = [&texts](int n) { return texts.Strings(n); };
    const auto fmt = [&locale](double v, const char* pattern) {
        return Format(v, QString::fromLatin1(pattern), locale);
    };

    // Savings and investments are in kr throughout, so the axes and the segments agree.
    const int N = a.AntalÅtgärderValda;
    float X = 0, xMajor = 0, xMinor = 0, Y = 0, yMajor = 0, yMinor = 0;
    ScaleAxisSteps(a.KostnadTot(N), X, xMajor, xMinor);
    ScaleAxisSteps(a.BesparingTot(0, N), Y, yMajor, yMinor);

    d.Cls();
    // Left, top, right, bottom: top is the larger value, which makes y grow upward. The margins
    // outside 0..X and 0..Y hold the axis labels and titles.
    d.ScaleIt(-0.2 * X / s, 1.1 * Y / s, 1.1 * X / s, -0.2 * Y / s);
    const double fontSize = d.Font().pointSizeF();
    StepScale steps;  // a copy of its own: the drawing overwrites entries of it
    steps.BuildStepScale(float(fontSize));
    Array<float>& rates = steps.StepScaleValue;

    d.LineIt(-0.2 * X, -0.2 * Y, 1.1 * X, 1.1 * Y, White, QStringLiteral("BF"));

    d.setDrawWidth(1);
    // The black frame further down draws the edges at X and Y itself, so they do not depend on the
    // accumulated float step landing exactly on the limit.
    for (float x = 0; x <= X; x += xMinor)
        d.LineIt(x, 0, x, Y, LightGrey, QString());
    for (float y = 0; y <= Y; y += yMinor)
        d.LineIt(0, y, X, y, LightGrey, QString());

    d.setDrawWidth(2);
    for (float x = 0; x <= X; x += xMajor) {
        d.LineIt(x, -0.01 * Y, x, Y, LightGrey, QString());
        // Moves the label left to bring it roughly under its grid line; the larger font needs
        // twice the shift.
        textAt(d, x - (fontSize <= 12 ? 0.05 : 0.1) * X, -0.025 * Y, Format(x, QStringLiteral("### ### ### ##0"), locale),
               show);
    }

    // The part of the package whose accumulated internal rate is not negative.
    double Cp = 0, Bp = 0;
    // Steps are tested one by one: a negative one is left out of both sums but does not end the
    // loop, so later steps can still count.
    for (int i = 1; i <= N; ++i)
        if (a.IntRäntaTot(i) >= 0) {
            Cp += a.kostnad(i);
            Bp += a.Besparing(0, i);
        }
    d.LineIt(Cp, 0, Cp, Y, LightBlue, QString());
    d.LineIt(0, Bp, X, Bp, LightBlue, QString());

    // The money in the unit the language names it, as the window's tables and summary do.
    textAt(d, 0.85 * X, -0.1 * Y, T(InvestmentText) + QStringLiteral(" [") + T(MoneyText) + QStringLiteral("]"), show);

    for (float y = 0; y <= Y; y += yMajor) {
        d.LineIt(-0.01 * X, y, X, y, LightGrey, QString());
        // Below 10 the axis steps can be fractions, so two decimals keep neighbouring labels
        // apart.
        const QString label =
            Format(y, Y < 10 ? QStringLiteral("### ### ### ##0.00") : QStringLiteral("### ### ### ##0"), locale);
        if (fontSize <= 12)
            textAt(d, -0.1 * X, y + 0.02 * Y, label, show);
        else if (fontSize <= 18)
            textAt(d, -0.16 * X, y + 0.02 * Y, label, show);
        else
            textAt(d, -0.2 * X, y + 0.03 * Y, label, show);
    }
    const QString savingTitle = T(SavingText) + QStringLiteral(" [") + T(MoneyText) + QLatin1Char('/') + T(YearText) + QStringLiteral("]");
    if (fontSize <= 12)
        textAt(d, -0.005 * X, 1.05 * Y, savingTitle, show);
    else
        textAt(d, -0.01 * X, 1.1 * Y, savingTitle, show);

    // Drawn after the grid so that the black frame lies over the grey lines.
    d.setDrawWidth(1);
    d.LineIt(0, 0, 0, Y, Black, QString());
    d.LineIt(X, 0, X, Y, Black, QString());
    d.LineIt(0, 0, X, 0, Black, QString());
    d.LineIt(0, Y, X, Y, Black, QString());
    d.setDrawWidth(2);

    if (N > 0) {
        const bool required = a.LägstaLönsamhetInd > 0;
        // Entry 11 is read only when a required rate above zero is set; otherwise the curves stop
        // at entry 10.
        const int K = required ? 11 : 10;
        rates(0) = 1.0f;
        if (required)
            rates(11) = a.LägstaLönsamhetInd;
        // For each curve: the end point reached so far, and the sum of the savings up to the
        // current step.
        std::array<double, RateCurves> cx{}, cy{}, cs{};
        for (int i = 1; i <= N; ++i) {
            for (int k = 0; k <= K; ++k) {
                const float r = rates(k);
                const double x0 = cx[k], y0 = cy[k];
                const double an = profitability::AnnuityFactor(r, a.Brukstid(i));
                const double b = a.Besparing(0, i);
                // The investment that the yearly saving b carries at rate r over the measure's
                // service life. With a factor of 8, a saving of 1000 moves the curve 8000 to the
                // right and 1000 up.
                const double I = an * b;
                cs[k] += b;
                double dx = I, dy = b;
                if (i == N) {
                    // The last step runs the curve on to the top of the frame.
                    const double dd = cs[k] - y0;
                    // Stretches the last segment to reach Y. From y0 = 6000 with b = 1000 and Y =
                    // 10000, f is 4. The fixed 1000 replaces a division by nearly zero.
                    const double f = std::fabs(dd) > 0.0001 ? (Y - y0) / dd : 1000;
                    if (x0 + f * I > 1.001 * X) {
                        // The stretched segment would leave the frame at the right, so it is
                        // shortened along its own slope. With x0 = 48000, f * I = 32000 and X =
                        // 60000, g is 0.375: the curve ends at x = 60000, having risen 1500
                        // instead of 4000.
                        const double g = std::fabs(f * I) > 0.0001 ? (X - x0) / (f * I) : 1000;
                        dx = g * f * I;
                        dy = g * f * b;
                    } else {
                        dx = f * I;
                        dy = f * b;
                    }
                }
                // A negative saving must not make a curve fall.
                if (dy < 0)
                    dy = 0;
                double x = x0 + dx, y = y0 + dy;
                // Cuts a segment that passes the right edge at the point where it crosses X. A
                // curve already standing at X gets t = 0 on a further crossing and stays where it
                // is. The 0.1 % slack keeps rounding from triggering a cut.
                if (x > 1.001 * X) {
                    const double t = (X - x0) / (x - x0);
                    x = X;
                    y = y0 + t * dy;
                }
                cx[k] = x;
                cy[k] = y;
                const bool requiredCurve = required && k == 11;
                d.setDrawWidth(requiredCurve ? 4 : 2);
                d.LineIt(x0, y0, x, y, requiredCurve ? DarkRed : LightGrey, QString());
                // Each curve's label stands at the end of its last segment; curves that coincide (the
                // first entry and the 1 % step) have their labels at one place.
                if (i == N && show) {
                    QString label = fmt(r, k == 0 || requiredCurve ? "0.0" : "0") + QStringLiteral("%");
                    if (requiredCurve)
                        label = T(RequiredText) + QStringLiteral(" ") + label;
                    // No position is set here: the label relies on the line just drawn, so no
                    // other drawing call may come between them.
                    d.PrintIt(label, Black);
                }
            }
        }

        d.setDrawWidth(2);
        // The chain and its end markers need both totals above zero; the labels and the marker at
        // the origin are drawn regardless.
        const bool totals = a.BesparingTot(0, N) > 0 && a.KostnadTot(N) > 0;
        double Cs = 0, Bs = 0;
        for (int i = 1; i <= N; ++i) {
            const double c = a.kostnad(i), b = a.Besparing(0, i);
            // Places the label beside the middle of the step's segment, one hundredth of the axis
            // to the right of it.
            d.setCurrentX(Cs + c / 2 + X / 100);
            d.setCurrentY(Bs + b / 2);
            if (show) {
                const int m = a.ValdÅtgärd(i);
                const TotalAnalysÅtgärdClass* measure = measureOf(a, m);
                // A missing measure leaves the name empty, and the number and the rate are still
                // printed.
                const QString label = fmt(m, "0 ") + (measure ? measure->NamnCmx(texts) : QString()) + QStringLiteral("  (") +
                                      fmt(a.IntRäntaTot(i), "0.0") + QStringLiteral("%)");
                d.PrintItW(label);
            }
            if (totals)
                d.LineIt(Cs, Bs, Cs + c, Bs + b, DarkRed, QString());
            Cs += c;
            Bs += b;
        }

        const double radius = X / 200.0;
        // The white disc hides the line ends beneath it before the outline is drawn. The markers
        // therefore need a loop of their own after the whole chain, or later segments would run
        // across them.
        const auto marker = [&d, radius](double x, double y) {
            d.CircleIt(x, y, radius, White, QStringLiteral("BF"));
            d.CircleIt(x, y, radius, DarkRed, QString());
        };
        marker(0, 0);
        Cs = 0;
        Bs = 0;
        // The chosen measures' ends, positions 1 to N as the chain: position 0 is the building before
        // any measure, whose figures are no step of the chain.
        for (int i = 1; i <= N; ++i) {
            if (totals)
                marker(Cs + a.kostnad(i), Bs + a.Besparing(0, i));
            Cs += a.kostnad(i);
            Bs += a.Besparing(0, i);
        }
    }
    d.EndIt();
}

// Picks 0.2, 0.5 or 1 times the power of ten above x as the axis maximum. For 15000 the power is
// 100000, so the maximum is 20000 with steps of 10000 and 1000; 30000 gives 50000 with steps of
// 10000 and 1000.
void BarAxisScale(float x, float& axisMaximum, float& majorStep, float& minorStep)
{
    // Zero has no logarithm, and the grid loops need steps above zero to end, so values near zero
    // get a fixed scale.
    if (std::fabs(x) < 0.0001f) {
        axisMaximum = 1;
        majorStep = 0.1f;
        minorStep = 0.01f;
        return;
    }
    const float p = float(std::pow(10.0, std::floor(std::log(std::fabs(double(x))) / std::log(10.0) + 1)));
    // The comparison is strict: 20000 itself goes on to the 50000 axis, which leaves room above
    // the bar.
    if (float(0.2 * p) > x) {
        axisMaximum = float(0.2 * p);
        majorStep = axisMaximum / 2;
    } else if (float(0.5 * p) > x) {
        axisMaximum = float(0.5 * p);
        majorStep = axisMaximum / 5;
    } else {
        axisMaximum = p;
        majorStep = axisMaximum / 10;
    }
    minorStep = majorStep / 10;
}

// Returns steps + 1 captions, indexed by step. Marks accumulate, so caption k names what steps 1
// to k applied, in number order and not in order of application: measure 3 followed by measure 1
// gives a caption with 3, then one with 1 and 3.
std::vector<QString> StepCaptions(const TotalAnalysClass& a, const Texts& texts, int steps)
{
    const auto T = [&texts](int n) { return texts.Strings(n); };
    // Keeps the numbers within the slots, and a negative count from giving the vector a wrong
    // size.
    const int measures = std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysMeasureSlots::Count - 1);
    std::vector<bool> marked(std::size_t(measures) + 1, false);
    std::vector<QString> out;
    for (int k = 0; k <= steps; ++k) {
        if (k == 0) {
            out.push_back(T(BeforeMeasuresText));
            continue;
        }
        // The applied measure is marked, whatever its group: the engine applies at most one measure of an
        // exclusion group, so the caption names exactly what was applied.
        const int m = a.ValdÅtgärd(k);
        // A number outside the range marks nothing, so that step repeats the previous caption.
        if (m >= 1 && m <= measures)
            marked[std::size_t(m)] = true;
        std::vector<int> list;
        for (int j = 1; j <= measures; ++j)
            if (marked[std::size_t(j)])
                list.push_back(j);
        const auto num = [](int j) { return QString::number(j); };
        if (list.empty()) {
            out.push_back(T(NoMeasuresText));
        } else if (list.size() == 1) {
            out.push_back(T(AfterMeasureText) + num(list[0]));
        } else {
            QString c = T(AfterMeasuresText) + num(list[0]);
            // Stops before the last number, which follows the "and" text instead of a comma.
            for (std::size_t j = 1; j + 1 < list.size(); ++j)
                c += QStringLiteral(", ") + num(list[j]);
            c += T(AndText) + num(list.back());
            out.push_back(c);
        }
    }
    return out;
}

namespace {

enum class BarValues { EnergyUse, OperatingCost };

void drawBars(DrawO& d, const TotalAnalysClass& a, const Texts& texts, std::int16_t textSwitch, float z,
              const QLocale& locale, BarValues values)
{
    const bool show = textSwitch != 0;
    // Kind 0 is the total, which sets the axis and the grey bar; kinds 1 to 3 are the parts
    // stacked in front of it.
    const auto V = [&a, values](int kind, int k) {
        return values == BarValues::EnergyUse ? a.EnergiResult(kind, k) : a.DriftKostnad(kind, k);
    };
    float M = 0, S = 0, m = 0;
    // Only the total of step 0 sizes the axis, so the later steps are read against the starting
    // state.
    BarAxisScale(V(0, 0), M, S, m);

    d.Cls();
    const QString title = texts.Strings(values == BarValues::EnergyUse ? EnergyUseTitle : OperatingCostTitle);
    // The value axis's title stands two text heights over the top line: on a low picture the scale
    // reaches higher so that the title is whole, not cut off at the top edge.
    double top = 1.1 * M;
    d.ScaleIt(-5 / z, top / z, 102 / z, -0.2 * M / z);
    // The text height is measured in scale units, so raising the top also makes the title taller
    // in those units. The test is therefore repeated after each new scale, at most four times, and
    // 2.2 heights instead of 2.0 give it a margin to settle.
    for (int i = 0; i < 4 && M + 2.0 * d.TextHeight(title) > top; ++i) {
        top = M + 2.2 * d.TextHeight(title);
        d.ScaleIt(-5 / z, top / z, 102 / z, -0.2 * M / z);
    }
    d.LineIt(-5, top, 102, -0.2 * M, White, QStringLiteral("BF"));
    d.LineIt(0, 0, 0, M, Black, QString());
    d.LineIt(100, 0, 100, M, Black, QString());
    for (float y = 0; y <= M; y += m)
        d.LineIt(0, y, 100, y, PaleGrey, QString());
    for (float y = 0; y <= M; y += S) {
        d.LineIt(0, y, 100, y, Black, QString());
        const QString label = Format(y / 1000.0, QStringLiteral("0"), locale);
        // Right-aligns the label 0.4 units left of the axis and centres it on its line, since text
        // hangs down from its position.
        textAt(d, -(d.TextWidth(label) + 0.4), y + d.TextHeight(label) / 2.0, label, show);
    }
    textAt(d, 0, M + 2.0 * d.TextHeight(title), title, show);

    const int n = a.AntalImplementeringar;
    // The width of 100 is shared by n + 1 bars. With n = 4 each slot is 20 wide, the first bar's
    // margins stand at 2 and 18, and its caption has 16 to fit in.
    const double w = 100.0 / (n + 1);
    const std::vector<QString> captions = StepCaptions(a, texts, n);
    for (int k = 0; k <= n; ++k) {
        const double x0 = k * w + w / 10, x1 = (k + 1) * w - w / 10;
        d.LineIt(k * w, 0, k * w, -M / 100.0, Black, QString());
        const QString& C = captions[std::size_t(k)];
        const double H = d.TextHeight(C), W = d.TextWidth(C);
        const double room = 0.8 * w, top = -0.025 * M;
        if (W <= room) {
            // A caption that fits is centred. One whose first four characters fit is broken into
            // lines, and otherwise only the step number is printed.
            textAt(d, x0 + (room - W) / 2, top, C, show);
        } else if (d.TextWidth(C.left(4)) <= room) {
            // Broken into lines that fit the bar; the count of characters carries over between lines.
            int c = 4;
            QString P = C.left(4), R = C;
            int line = 0;
            while (!R.isEmpty()) {
                // Lengthens the line until it is too wide or the text runs out; the cut below then
                // takes one character back. Lines break between characters, not at spaces.
                while (d.TextWidth(P) <= room && c < R.length()) {
                    ++c;
                    P = R.left(c);
                }
                if (d.TextWidth(R) > room) {
                    c = std::max(c - 1, 1);  // at least one character a line, or the caption never ends
                    P = R.left(c);
                    R = R.mid(c);
                } else {
                    P = R;
                    R.clear();
                }
                textAt(d, x0, top - line * H, P, show);
                ++line;
            }
        } else {
            textAt(d, x0, top, QString::number(k), show);
        }
        const double T = V(0, k), E1 = V(1, k), E2 = V(2, k), E3 = V(3, k);
        // The grey total goes first and the parts are inset by 0.1 on each side, so it shows as an
        // edge around them. With a total of 10 and parts 4, 3 and 2, the grey also stays visible
        // from 9 to 10.
        d.LineIt(x0, 0, x1 + 0.5, T, BarGrey, QStringLiteral("BF"));
        d.LineIt(x0 + 0.1, 0, x1 + 0.4, E1, Green, QStringLiteral("BF"));
        d.LineIt(x0 + 0.1, E1, x1 + 0.4, E1 + E2, Red, QStringLiteral("BF"));
        if (E3 > 0)
            d.LineIt(x0 + 0.1, E1 + E2, x1 + 0.4, E1 + E2 + E3, Blue, QStringLiteral("BF"));
    }
    // The loop draws the tick at the left of each slot, so the right end of the axis needs its
    // own.
    d.LineIt(100, 0, 100, -M / 100.0, Black, QString());
    d.EndIt();
}

}  // namespace

void DrawEnergyUseBars(DrawO& d, const TotalAnalysClass& a, const Texts& texts, std::int16_t textSwitch, float z,
                       const QLocale& locale)
{
    drawBars(d, a, texts, textSwitch, z, locale, BarValues::EnergyUse);
}

void DrawOperatingCostBars(DrawO& d, const TotalAnalysClass& a, const Texts& texts, std::int16_t textSwitch,
                           float z, const QLocale& locale)
{
    drawBars(d, a, texts, textSwitch, z, locale, BarValues::OperatingCost);
}

}  // namespace kr7::totalprint

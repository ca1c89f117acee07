/*
 * Turns a position in a duration diagram into the texts that describe it. ShowCurvID undoes the
 * diagram's scaling, finds the class at that x and picks the curve nearest in y. DurationInfoAt
 * reads x as a share of time and looks up temperatures for both parts through fictitiousAt. Both
 * work from the tables and texts passed in and keep no state between calls.
 */
#include "model/results/curve_identification.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr int TitleText = 1213;
constexpr int TimeText = 1214;
constexpr int HoursText = 1215;
constexpr int DayCaptionText = 3234;
constexpr int NightCaptionText = 3235;
const QString NoValue = QStringLiteral("-.-");

// The fictitious temperature at the share g of the part's time: the running sum of the classes' time
// reaches it within a half-degree class, read linearly in that class. Nothing when the class where the
// sum stops has no time (the sum can stay just below the total and pass the highest class).
std::optional<float> fictitiousAt(const ClassTables& t, int part, float g)
{
    const int lowest = t.lowest(part), highest = t.highest(part);
    float total = 0;
    for (int c = lowest; c <= highest; ++c)
        total += t.duration(part, c);
    const float target = total * g;
    float sum = 0;
    int c = lowest - 1;
    // A class is added before the test, so a share of 0 still stops in the lowest class.
    do {
        ++c;
        if (c < -100 || c > 100)
            return std::nullopt;
        sum += t.duration(part, c);
    } while (sum < target && c <= highest);
    const float d = t.duration(part, c);
    // Also ends a part without time, whose target is 0, before the division by d.
    if (!(d > 0))
        return std::nullopt;
    // Class c spans (c - 1) / 2 to c / 2 degrees: c = 41, d = 10, sum = 35 and target = 30 give 20
    // + 0.25 = 20.25.
    return float(c - 1) / 2 + ((d - (sum - target)) / d) / 2;
}

}  // namespace

std::optional<CurveDescription> ShowCurvID(const CurveRegister& r, std::int16_t diagramKind, int part, float x,
                                           float y, const Texts& texts, const QLocale& locale)
{
    if (diagramKind != -1 && diagramKind != 0 && diagramKind != -2 && diagramKind != 1)
        return std::nullopt;
    // x from 100 to 700 is 0 to 100 percent; x = 400 gives p = 50, for part 1 1825 hours.
    const float p = (x - 100) / 6;
    const float hours = (part == 1 ? 36.5f : 52.0f) * p;
    float compared = 0, shown = 0;
    if (diagramKind == -1 || diagramKind == 0)
        compared = shown = (500 - y) / 15;
    else if (diagramKind == -2)
        compared = shown = (1200 - y) / 30;
    else if (y >= 0)
        compared = shown = (y - 230) / 640 * 40;
    else
        compared = (y - 165) / 9, shown = (165 - y) / 9;

    // Row 0 holds the classes' x values on the scale of p; a scan that ends at class 100 yields no
    // curve.
    int c = -100;
    while (c < 100 && r.CurvePlotValue(part, 0, c) < p)
        ++c;
    float best = 999999;
    int found = 0;
    // The cap keeps the foreground indices (1 to 25) apart from the background ones at found + 26.
    for (int j = 1; j <= std::min<int>(r.CurveCount, 25); ++j) {
        const float v = r.CurvePlotValue(part, j, c);
        if (v == CurveRegister::NoPoint)
            continue;
        const float distance = std::fabs(v - compared);
        // Strictly less, so the lower-numbered curve wins a tie.
        if (distance < best) {
            best = distance;
            found = j;
        }
    }
    if (found == 0 || c == 100)
        return std::nullopt;

    CurveDescription d;
    d.curve = found;
    d.text[0] = texts.Strings(TitleText);
    d.text[1] = r.CurveName[std::size_t(found)];
    d.text[2] = texts.Strings(TimeText) + Format(double(hours), QStringLiteral(" 0 "), locale) + texts.Strings(HoursText);
    // The curve's own value at the class, whereas text 4 gives the position itself.
    d.text[3] = Format(double(r.CurveShownValue(part, found, c)), QStringLiteral("0.00"), locale) + QStringLiteral("  ") +
                r.CurveUnit[std::size_t(found)];
    d.text[4] = QStringLiteral("X=") + Format(double(hours), QStringLiteral("0.00"), locale) + QStringLiteral(" - Y=") +
                Format(double(shown), QStringLiteral("0.00"), locale);
    d.foreground = r.CurveColor[std::size_t(found)];
    d.background = r.CurveColor[std::size_t(found + 26)];
    return d;
}

DurationInfo DurationInfoAt(const ClassTables& t, std::int16_t diagramKind, int picture, float x, float y,
                            const Texts& texts, const QLocale& locale)
{
    DurationInfo info;
    const float g = std::clamp((x - 100) / 600, 0.0f, 1.0f);
    for (int part = 1; part <= 2; ++part) {
        const std::optional<float> theta = fictitiousAt(t, part, g);
        info.Ftemp[std::size_t(part - 1)] = theta ? Format(double(*theta), QStringLiteral("0.0"), locale) : NoValue;
        // 1000 fails the range test below, so a missing temperature shows NoValue; floor puts
        // -0.25 in class -1, not 0.
        const int k = theta ? int(std::floor(2 * *theta)) : 1000;
        info.Ftemp[std::size_t(part + 1)] =
            k >= -100 && k <= 100 ? Format(double(t.outdoorTemp(part, k)), QStringLiteral("0.0"), locale) : NoValue;
    }
    // Truncating before the multiplication gives steps of ten hours: g = 0.5 shows 1820 and 2550.
    info.Ftemp[4] = QString::number(int(g * 365) * 10);
    info.Ftemp[5] = QString::number(int(g * 511) * 10);
    if (diagramKind == -1)
        info.caption = texts.Strings(picture == 1 ? DayCaptionText : NightCaptionText) +
                       Format(double((500 - y) / 50 * 3), QStringLiteral("0.00"), locale);
    return info;
}

}  // namespace kr7

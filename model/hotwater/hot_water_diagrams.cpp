// The three diagrams of the detailed hot-water window: losses, distribution of the use and water
// temperatures, each over the outdoor temperature from -50 to 50 °C.
#include "model/hotwater/hot_water.h"

#include "model/hotwater/hot_water_canvas.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr std::uint32_t White = RGBColor(255, 255, 255);
constexpr std::uint32_t Black = 0;
constexpr std::uint32_t SummerMarker = RGBColor(255, 192, 192);
constexpr std::uint32_t WinterMarker = RGBColor(0, 255, 255);
constexpr std::uint32_t LightGrid = RGBColor(192, 192, 192);
constexpr std::uint32_t Grid = RGBColor(128, 128, 128);
constexpr std::uint32_t Red = RGBColor(255, 0, 0);
// Red sits in the lowest byte, so full blue is 255 × 65536 = 16711680.
constexpr std::uint32_t Blue = RGBColor(0, 0, 255);
constexpr std::uint32_t Green = RGBColor(0, 255, 0);
constexpr std::uint32_t Yellow = RGBColor(255, 255, 0);

// The common frame of the three diagrams: markers, grids, numbers, frame and axis titles.
struct Frame {
    double top, step;
    QString yLabel(double y) const;
};

// The caller measures the digits without the leading space. That space takes the place of a minus
// sign, so non-negative numbers shift right by its width.
void DrawNumberAt(HotWaterCanvas& c, double value, const QString& digits, double x, double y)
{
    c.Print(x, y, (value < 0 ? QString() : QStringLiteral(" ")) + digits);
}

// Called before the grids are drawn, so the thin grid lines stay visible on top of the thick
// markers. The pen goes back to width 1 because the grid code that follows sets no width itself.
void DrawSeasonMarkers(HotWaterCanvas& c, float summer, float winter, double top)
{
    c.setDrawWidth(4);
    c.Line(summer, 0, summer, top, SummerMarker);
    c.Line(winter, 0, winter, top, WinterMarker);
    c.setDrawWidth(1);
}

// The start of a diagram over the outdoor temperature (-50..50 °C, up to `top`): pen, font, the season
// markers and the light vertical grid. Gives the text height (negative in the diagram's units).
double BeginOutdoorTemperatureDiagram(HotWaterCanvas& c, float summer, float winter, double top)
{
    c.setDrawWidth(1);
    c.setFont(QStringLiteral("Arial"), 8);
    // TextHeight is negative on such a scale, so the sign is turned and callers get a positive th.
    // The font has to be set first, as the measured height depends on it.
    const double th = -c.TextHeight(QStringLiteral("I"));
    DrawSeasonMarkers(c, summer, winter, top);
    for (int x = -50; x <= 50; x += 5)
        c.Line(x, 0, x, top, LightGrid);
    return th;
}

// Expects the positive th from BeginOutdoorTemperatureDiagram. The darker lines at the tens are
// drawn after the light ones and cover them.
void DrawXGrid(HotWaterCanvas& c, double top, double th, const QLocale& locale)
{
    for (int x = -50; x <= 50; x += 5)
        c.Line(x, 0, x, top, LightGrid);
    for (int x = -50; x <= 50; x += 10) {
        c.Line(x, 0, x, top, Grid);
        // The number is formatted without its sign and the minus is put in front by hand, so -50
        // becomes "-" + "50" and 0 gets no sign.
        const QString digits = Format(std::abs(x), QStringLiteral("0"), locale);
        const QString text = x < 0 ? QStringLiteral("-") + digits : digits;
        // Print takes the top left corner, so -0.3 * th starts the number just below the axis. A
        // text 6 units wide starts 5 units left of its grid line.
        DrawNumberAt(c, x, text, x - c.TextWidth(text) / 1.2, -0.3 * th);
    }
}

// Runs after the grids, so that the black frame covers the grey lines at the edges.
void DrawBox(HotWaterCanvas& c, double top)
{
    c.Line(-50, 0, 50, 0, Black);
    c.Line(-50, 0, -50, top, Black);
    c.Line(-50, top, 50, top, Black);
    c.Line(50, 0, 50, top, Black);
}

}  // namespace

// The temperature difference times heatBalance, spread over Kr_Totalyta. With hot 55, outdoor -5,
// heatBalance 2 and an area of 120 the result is 60 * 2 / 120 = 1. Outdoor air as warm as the
// water or warmer gives 0, never a negative loss.
float HotWater_Class::GetLoss_1(float hot, float outdoor, float heatBalance, const HotWaterEnvironment& env) const
{
    return hot > outdoor ? (hot - outdoor) * heatBalance / env.Kr_Totalyta : 0.0f;
}

// Averages the difference to two indoor temperatures, weighted 10 and 14 parts of 24. With hot 55,
// t1 20 and t2 18 this is 35 * 10 / 24 + 37 * 14 / 24 = 36.17 before heatBalance and area are
// applied. Unlike GetLoss_1 it has no lower limit, so it turns negative when the water is colder
// than the rooms.
float HotWater_Class::GetLoss_2(float hot, int c, float heatBalance, const HotWaterEnvironment& env) const
{
    const float t1 = env.IndoorTempByClass(1, 3, c), t2 = env.IndoorTempByClass(1, 4, c);
    return ((hot - t1) * 10.0f / 24 + (hot - t2) * 14.0f / 24) * heatBalance / env.Kr_Totalyta;
}

float HotWater_Class::GetLoss_3(float energy, float heatBalance, const HotWaterEnvironment& env) const
{
    return energy * heatBalance / env.Kr_Totalyta;
}

float HotWater_Class::GetLoss_4(float, int, float heatBalance, const HotWaterEnvironment& env) const
{
    return heatBalance / env.Kr_Totalyta;
}

// Solves C * (Tin - Tout) = UA * ((Tin + Tout) / 2 - Tamb) for Tout: the heat given up by the flow
// equals the loss at the mean pipe temperature. With C 100, UA 10, Tin 55 and Tamb 20, Tout is
// 5425 / 105 = 51.67.
void HotWater_Class::GetBalans_2(float Tin, float& Tout, float Tamb, float UA, float Flöde_l_s)
{
    const float C = PipeWaterHeatPerLitre * Flöde_l_s;
    Tout = (C * Tin - Tin / 2 * UA + UA * Tamb) / (UA / 2 + C);
    // The mean temperature is only an approximation and overshoots at small flows: C 1, UA 10, Tin
    // 60 and Tamb 20 give -6.67. Water cannot cool below its surroundings, so Tout stops at Tamb.
    if (Tout < Tamb)
        Tout = Tamb;
}

// NS sets the precision: below -1 two decimals, -1 one decimal, 0 and 1 whole numbers. From 2 on
// it is the number of leading digits' place: the last NS - 2 digits become zeros.
QString HotWater_Class::MyFormat(double value, int NS, const QLocale& locale)
{
    if (NS < -1)
        return Format(value, QStringLiteral("0.00"), locale);
    if (NS == -1)
        return Format(value, QStringLiteral("0.0"), locale);
    if (NS <= 1)
        return Format(value, QStringLiteral("0"), locale);
    double b = std::round(std::pow(10.0, NS - 2));
    if (b < 1)
        b = 1;
    // Rounds down, not to the nearest: with NS 4, b is 100 and both 1234 and 1299 give 1200.
    return Format(std::floor(value / b) * b, QStringLiteral("0"), locale);
}

namespace {

// The left end of the outdoor-temperature axis title: at 46 on the -60..60 scale, or further left so
// that a long title (in English) ends inside the picture.
double OuterAxisTitleLeft(double width) { return std::min(46.0, 59.0 - width); }

// A curve over the outdoor temperature (v1 up to the winter temperature, v2 from the summer temperature,
// a straight line between) with its legend text at (x, y); without the curve only the legend's dot and
// text are drawn.
void DrawLegendedCurve(HotWaterCanvas& o, const QString& text, std::uint32_t color, double x, double y, double v1,
                       double v2, double winter, double summer, bool withCurve)
{
    const double tw = o.TextWidth(text);
    const double th = -o.TextHeight(text);
    if (withCurve) {
        o.setDrawWidth(3);
        o.Line(-50, v1, winter, v1, color);
        o.Line(winter, v1, summer, v2, color);
        o.Line(summer, v2, 50, v2, color);
        o.FilledBox(x, y - th / 2, x + tw, y + th / 2, White);
    }
    o.FilledCircle(x - 5, y, 1, color);
    o.Print(x, y + th / 2, text);
}

}  // namespace

void HotWater_Class::DrawMyText(HotWaterCanvas& o, const QString& text, std::uint32_t color, double x, double y,
                                double v1, double v2) const
{
    DrawLegendedCurve(o, text, color, x, y, v1, v2, WinterTemp, SommerTemp, true);
}

// Draws the curve only when both values are above zero. Draw_Lossis passes 0, 0 to get the legend
// entry alone, having drawn its curves in segments.
void HotWater_Class::DrawMyText_2(HotWaterCanvas& o, const QString& text, std::uint32_t color, double x, double y,
                                  double v1, double v2) const
{
    DrawLegendedCurve(o, text, color, x, y, v1, v2, WinterTemp, SommerTemp, v1 > 0 && v2 > 0);
}

// Fills the two loss texts first, then picks an axis from the largest losses, and last draws the
// curves segment by segment with a legend for those that appeared. The texts are therefore set
// even when there is nothing to draw.
void HotWater_Class::Draw_Lossis(LossDiagramWindow& window, const HotWaterEnvironment& env, const Texts& tx) const
{
    const QLocale& loc = env.locale;
    float uHeated = 0, uUnheated = 0;
    // The whole UA counts for one side, so at most one of the two texts is filled and the other is
    // emptied.
    if (window.UA_OfAcumulatorToHeatedSpace == 1)
        uHeated = UA;
    else
        uUnheated = UA;
    const QString extra = tx.Strings(8856);
    window.Additional_Loss_from_ack[0] = uUnheated != 0 ? extra.arg(Format(uUnheated, QStringLiteral("0.0"), loc)) : QString();
    window.Additional_Loss_from_ack[1] = uHeated != 0 ? extra.arg(Format(uHeated, QStringLiteral("0.0"), loc)) : QString();

    const float T = HotWatertemp;
    const int lo = env.ClimateLowestClass, hi = env.ClimateHighestClass;
    // Classes are half degrees: class -9 is -4.5 °C. Dividing by 2.0f keeps the half that integer
    // division would drop.
    auto L1 = [&](int c) { return GetLoss_1(T, c / 2.0f, HeatBalance_o, env); };
    auto L2 = [&](int c) { return GetLoss_2(T, c, HeatBalance_i, env); };
    float m1 = 0, m2 = 0;
    for (int c = lo; c <= hi; ++c) {
        m1 = std::max(m1, L1(c));
        m2 = std::max(m2, L2(c));
    }
    // The third and fourth components (tank and circulation losses) carry no coefficient of their own
    // here and stay 0.
    const float M = m1 + m2;
    if (!(M > 0)) {
        window.LossisgraphVisible = false;
        if (window.Lossisgraph)
            window.Lossisgraph->setVisible(false);
        return;
    }
    float top;
    int N;
    if (M <= 0.1f) { top = 0.1f; N = -2; }
    else if (M <= 0.2f) { top = 0.2f; N = -2; }
    else if (M <= 0.5f) { top = 0.5f; N = -2; }
    else if (M <= 1) { top = 1; N = -1; }
    else if (M <= 2) { top = 2; N = -1; }
    else if (M <= 5) { top = 5; N = -1; }
    else if (M <= 10) { top = 10; N = 1; }
    else if (M <= 20) { top = 20; N = 1; }
    else if (M <= 50) { top = 50; N = 1; }
    else {
        int E = 0;
        // Finds the first power of ten above M, then tries a fifth and a half of it. M 150 gives
        // 1000, then 200; M 60 keeps 100. After the first cut the second cannot apply, because a
        // tenth of the power is not above M.
        while (float(std::pow(10.0, E)) <= M)
            ++E;
        N = E;
        top = float(std::pow(10.0, E));
        if (0.2f * top > M)
            top = 0.2f * top;
        if (0.5f * top > M)
            top = 0.5f * top;
    }
    // There are ten labelled steps to the axis. eps is 1/200 of the axis, the least distance at
    // which the second curve counts as separate from the first.
    const float step = top / 10, eps = step / 20;
    if (!window.Lossisgraph)
        return;
    HotWaterCanvas& c = *window.Lossisgraph;
    window.LossisgraphVisible = true;
    c.setVisible(true);
    c.Cls();
    // The upper edge has the larger y, so y grows upward and text heights come out negative. One
    // step is left free above and below for titles and numbers.
    c.Scale(-60, top + step, 60, -step);
    c.FilledBox(-60, top + step, 60, -step, White);
    const double th = BeginOutdoorTemperatureDiagram(c, SommerTemp, WinterTemp, top);
    // The small allowance keeps the topmost line when rounding puts it just above top.
    for (int i = 0; i * step / 2 <= top * 1.0001; ++i)
        c.Line(-50, i * step / 2, 50, i * step / 2, LightGrid);
    DrawXGrid(c, top, th, loc);
    for (int i = 0; i * step <= 1.05 * top; ++i) {
        const double y = i * step;
        const QString text = MyFormat(y, N, loc);
        c.Line(-50, y, 50, y, Grid);
        // Right-aligned: the numbers end at -52, two units left of the frame, and 0.4 * th lifts
        // them to about the middle of their line.
        c.Print(-52 - c.TextWidth(text), y + 0.4 * th, text);
    }
    DrawBox(c, top);
    {
        const QString title = tx.Strings(8857);
        const double w = c.TextWidth(title);
        // Clears the grid and frame behind the title, with one unit to spare on both sides of the
        // text, so it has to follow DrawBox.
        c.FilledBox(-46, top - step / 2, w - 44, top + step / 2, White);
        c.Print(-45, top + 0.4 * th, title);
    }
    {
        const QString title = tx.Strings(8858);
        const double w = c.TextWidth(title);
        const double x = OuterAxisTitleLeft(w);
        c.FilledBox(x - 1, 0.5 * step, x + w + 1, 1.5 * step, White);
        c.Print(x, step + 0.4 * th, title);
    }
    c.setDrawWidth(3);
    bool shown[5] = {false, false, false, false, false};
    // Draws from class k - 1 to class k, hence the start at lo + 1.
    for (int k = lo + 1; k <= hi; ++k) {
        const float a1 = L1(k - 1), b1 = L1(k);
        // The second curve is stacked on the first, so its height is the sum of both losses.
        const float a2 = a1 + L2(k - 1), b2 = b1 + L2(k);
        const double x0 = (k - 1) / 2.0, x1 = k / 2.0;
        if (!(a1 <= 0 && b1 <= 0)) {
            c.Line(x0, a1, x1, b1, Red);
            shown[1] = true;
        }
        // Left out only where both ends lie within eps of the red curve, which it would otherwise
        // hide.
        if (!(a2 <= a1 + eps && b2 <= b1 + eps)) {
            c.Line(x0, a2, x1, b2, Black);
            shown[2] = true;
        }
    }
    const std::uint32_t colors[5] = {0, Red, Black, Blue, Green};
    const QString texts[5] = {QString(), tx.Strings(8859), tx.Strings(8860), QString(), tx.Strings(8861)};
    int n = 0;
    for (int k = 1; k <= 4; ++k)
        n += shown[k];
    // Puts the last entry at 0.9 * top whatever the count. With two curves the entries are at 0.8
    // and 0.9, the stacked curve above the red one as in the diagram.
    double y = top * (1 - 0.1 * n);
    for (int k = 1; k <= 4; ++k)
        if (shown[k]) {
            DrawMyText_2(c, texts[k], colors[k], 30, y, 0, 0);
            y += 0.1 * top;
        }
}

void HotWater_Class::Draw_Distrub(HotWaterCanvas& c, const HotWaterEnvironment& env, const Texts& tx) const
{
    const QLocale& loc = env.locale;
    int set;
    // Picks the curve set: 1 has a single curve, 2 splits only by the last table index, 3 only by
    // the middle one, and 4 by both. Index 0 stands for no split.
    if (PartWeekendTimeAuto == 1)
        set = PartNightTimeAuto == 1 ? 1 : 2;
    else
        set = PartNightTimeAuto == 1 ? 3 : 4;
    float top, s;
    const bool percent = Distrub_Sort == 0;
    if (percent) {
        const float M = DistrubShowMax(set);
        // The percent axis ends at the next multiple of ten, at least 10: a maximum of 37 gives 40
        // and exactly 40 stays 40. Above 200 the labels are 20 apart to keep them from crowding.
        top = 10;
        while (M > top)
            top += 10;
        s = top > 200 ? 20.0f : 10.0f;
    } else {
        const float M = DistrubCMaxEnergy(set);
        if (M < 0.001f)
            return;
        int E = -10;
        while (float(std::pow(10.0, E)) <= M)
            ++E;
        const float P = float(std::pow(10.0, E));
        // Takes the smallest of 0.2, 0.5 and 1 times P that is above M: 3 gives 5, while exactly 5
        // gives 10 because the comparison is strict.
        top = 0.2f * P > M ? 0.2f * P : 0.5f * P > M ? 0.5f * P : P;
        s = top / 10;
    }
    // Only the energy axis can be this small. A maximum of 0.004 gives top 0.005 and ends here;
    // 0.006 gives 0.01 and is drawn.
    if (top < 0.01f)
        return;
    c.setVisible(true);
    c.Cls();
    c.Scale(-60, 1.05 * top, 60, -0.15 * top);
    c.FilledBox(-60, 1.05 * top, 60, -0.15 * top, White);
    const double th = BeginOutdoorTemperatureDiagram(c, SommerTemp, WinterTemp, top);
    for (int i = 0; i * s / 2 <= top * 1.0001; ++i)
        c.Line(-50, i * s / 2, 50, i * s / 2, LightGrid);
    DrawXGrid(c, top, th, loc);
    for (int i = 0; i * s <= top * 1.0001; ++i) {
        const double y = i * s;
        const QString digits = PlainText(DynamicValue(float(y)), loc);
        c.Line(-50, y, 50, y, Grid);
        DrawNumberAt(c, y, digits, -52 - c.TextWidth(digits), y + 0.4 * th);
    }
    DrawBox(c, top);
    {
        const QString title = percent ? tx.Strings(8862) : tx.Strings(8863);
        c.FilledBox(-46, 0.94 * top, c.TextWidth(title) - 44, 1.05 * top, White);
        c.Print(-45, top + 0.4 * th, title);
    }
    {
        const QString title = tx.Strings(8858);
        const double x = OuterAxisTitleLeft(c.TextWidth(title));
        c.FilledBox(x - 1, 0.04 * top, x + c.TextWidth(title) + 1, 0.15 * top, White);
        c.Print(x, 0.1 * top + 0.4 * th, title);
    }
    // The climate's share of the year per class, scaled to four fifths of the axis.
    c.setDrawWidth(1);
    float maxShare = 0;
    for (int k = env.ClimateLowestClass; k <= env.ClimateHighestClass; ++k)
        maxShare = std::max(maxShare, env.ClimateClassShare(0, k));
    // Without any share above zero the division below would fail, so the climate line is left out.
    // It is drawn before the use curves, which stay on top; a class with half the largest share is
    // at 0.4 * top.
    if (maxShare > 0)
        for (int k = env.ClimateLowestClass + 1; k <= env.ClimateHighestClass; ++k)
            c.Line((k - 1) / 2.0, env.ClimateClassShare(0, k - 1) / maxShare * 0.8 * top, k / 2.0,
                   env.ClimateClassShare(0, k) / maxShare * 0.8 * top, LightGrid);

    // The legend texts are language texts (0: none).
    struct Curve { int text; std::uint32_t color; double height; int w, d; };
    static const Curve set1[] = {{0, Red, 0.9, 0, 0}};
    static const Curve set2[] = {{6887, Red, 0.9, 0, 1}, {6888, Blue, 0.8, 0, 2}};
    static const Curve set3[] = {{6889, Red, 0.9, 1, 0}, {6890, Green, 0.8, 2, 0}};
    static const Curve set4[] = {{6891, Red, 0.9, 1, 1}, {6892, Blue, 0.85, 1, 2}, {6893, Green, 0.8, 2, 1}, {6894, Yellow, 0.75, 2, 2}};
    const Curve* curves = set == 1 ? set1 : set == 2 ? set2 : set == 3 ? set3 : set4;
    const int count = set == 1 ? 1 : set == 4 ? 4 : 2;
    const auto& table = percent ? DistrubFactorsShow : DistrubFactorsEnergy;
    for (int i = 0; i < count; ++i) {
        const Curve& cv = curves[i];
        // Table row 1 holds the level up to the winter temperature and row 2 the level from the
        // summer temperature on.
        DrawMyText(c, cv.text != 0 ? tx.Strings(cv.text) : QString(), cv.color, 30, cv.height * top, table(1, cv.w, cv.d),
                   table(2, cv.w, cv.d));
    }
}

// Uses a fixed axis from 0 to 100, so unlike the other two diagrams it needs no search for a
// maximum.
void HotWater_Class::Draw_WaterTemp(HotWaterCanvas& c, const Texts& tx) const
{
    const QLocale loc = locale_;
    c.setVisible(true);
    c.Cls();
    c.Scale(-60, 105, 60, -15);
    c.FilledBox(-60, 105, 60, -15, White);
    const double th = BeginOutdoorTemperatureDiagram(c, SommerTemp, WinterTemp, 100);
    for (int y = 0; y <= 100; y += 5)
        c.Line(-50, y, 50, y, LightGrid);
    DrawXGrid(c, 100, th, loc);
    for (int y = 0; y <= 100; y += 10) {
        const QString digits = QString::number(y);
        c.Line(-50, y, 50, y, Grid);
        DrawNumberAt(c, y, digits, -52 - c.TextWidth(digits), y + 0.4 * th);
    }
    DrawBox(c, 100);
    {
        const QString title = tx.Strings(8864);
        c.FilledBox(-46, 94, c.TextWidth(title) - 44, 105, White);
        c.Print(-45, 100 + 0.4 * th, title);
    }
    {
        const QString title = tx.Strings(8858);
        const double x = OuterAxisTitleLeft(c.TextWidth(title));
        c.FilledBox(x - 1, 4, x + c.TextWidth(title) + 1, 15, White);
        c.Print(x, 10 + 0.4 * th, title);
    }
    c.setDrawWidth(3);
    // Below 15 degrees the line ends at 45, the rightmost place where the white box of the axis
    // title can begin; that box covers 4 to 15. The cold water line below does the same.
    c.Line(-50, HotWatertemp, HotWatertemp < 15 ? 45 : 50, HotWatertemp, Red);
    c.Line(-50, ColdWaterTempWinter, WinterTemp, ColdWaterTempWinter, Blue);
    // Between the winter and summer temperatures the cold water is drawn as a straight line from
    // one level to the other.
    c.Line(WinterTemp, ColdWaterTempWinter, SommerTemp, ColdWaterTempSummer, Blue);
    c.Line(SommerTemp, ColdWaterTempSummer, ColdWaterTempSummer < 15 ? 45 : 50, ColdWaterTempSummer, Blue);
}

}  // namespace kr7

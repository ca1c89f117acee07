// The frames of the result diagrams: titles, grid, axes, ticks and labels of each diagram kind.
#include "output/diagrams/diagram_parts.h"
#include "output/diagrams/diagram_target.h"
#include "output/diagrams/result_diagrams.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {


// Draws the fixed part of a result diagram: titles, grid, axis lines, ticks and labels. Axlar and
// AxlarIndoorTempSpec both go through drawFrame, which builds a Frame on the target and runs one
// of five layouts, chosen by a flag and the target's DiagramKind. In all layouts x runs from 0 to
// 100 across the plotting area, while the vertical unit differs: degrees, thousandths of the flow
// axis, or parts of the power scale. The flow and natural-draught layouts also work out a scale
// from the inputs and leave it in ctx.scales. Exceptions derived from std::exception end in a
// message box, not with the caller.
enum FrameTextNo {
    TextTemperature = 544,
    TextPower = 989,
    TextIndoorTitle = 1360,
    TextDayPartKind1 = 2675,
    TextNightPartKind1 = 2676,
    TextDayDuration = 2677,
    TextNightDuration = 2678,
    TextBalanceTitle = 2679,
    TextDurationTitle = 2680,
    TextRoomTemperature = 2681,
    TextSystemTitle = 2682,
    TextTemperatureTitle = 2683,
    TextDayPartLow = 2684,
    TextNightPartLow = 2685,
    TextFrameStep = 2687,
    TextWeekday = 7578,
    TextHoliday = 7579,
    TextFlowAxis = 6796,
    TextEfficiencyAxis = 6797,
    TextNaturalDraughtTitle = 6798,
    TextNaturalDraught = 6799,
    TextAirChangeUnit = 6800,
};

// The comparison is exact, so it suits tick values that are whole numbers held in a double: 40 is
// a multiple of 20, 30 leaves 10. Zero counts as a multiple of everything but zero.
bool multipleOf(double v, double m)
{
    return std::fmod(v, m) == 0.0;
}

// Lives for one drawFrame call and keeps references only, so the context and its target must
// outlive it. It is filled by position in drawFrame, so the order of the fields matters.
struct Frame {
    DiagramContext& ctx;
    DiagramTarget& t;
    std::int16_t dayPart;
    std::uint32_t axis;
    std::uint32_t grid;
    // flowLayout and balanceLayout update it as they pass from section to section, and drawFrame
    // appends it to the error text, which tells how far the drawing came.
    QString step;  // the step reached, for the error message

    void line(double x1, double y1, double x2, double y2, std::uint32_t c) { t.GraphLine(x1, y1, x2, y2, c); }
    void text(std::int16_t code, double x, double y, const QString& s) { t.GraphText(code, x, y, s); }
    void pen(double w) { LineW(t, w); }
    QString str(int n) const { return ctx.texts.Strings(n); }
    // drawFrame replaces a power scale of 0 with 40 before any layout runs. With 0 every height in
    // balanceLayout would fall on the same line.
    double N() const { return t.state.Pv_PowerScale; }
    float axisStart() const { return float(ctx.settings.Pv_Enlarge); }

    // The day-part title: the day type only when the project separates the day types.
    QString dayTypeTitle(int partTexts) const
    {
        // Day parts 0 and 3 have no day or night text, so their title is the climate name alone.
        const QString C = ctx.in.climateName;
        if (dayPart == 0 || dayPart == 3)
            return C;
        // The night text is found by adding 1 to the day text's number, so each pair passed in
        // must stay consecutive in FrameTextNo: 2675 and 2676, 2684 and 2685. Any day part other
        // than 1 that gets this far takes the night text.
        const QString P = str(partTexts + (dayPart == 1 ? 0 : 1));
        const QString D = str(ctx.in.USERDAY_I == 1 ? TextWeekday : TextHoliday);
        return D + QStringLiteral(" ") + P + C;
    }
    // Same choice of day or night text as dayTypeTitle, but without the weekday or holiday word in
    // front.
    QString plainTitle(int partTexts) const
    {
        const QString C = ctx.in.climateName;
        if (dayPart == 0 || dayPart == 3)
            return C;
        return str(partTexts + (dayPart == 1 ? 0 : 1)) + C;
    }
    // Tests other flags than Bl_TwoDayTypes, so in the layouts that ask both, a diagram can end up
    // with neither kind of title.
    bool plainTitleWanted() const { return ctx.in.Bl_SystemDayTypes != 1 && ctx.in.Bl_GainsDayTypes != 1; }

    // Hands the hour scale over to DrawAxisTicks, which draws back through the two callbacks and
    // so reaches the same target in the same axis colour. The inner code parameter belongs to each
    // text and hides the outer one, which selects the axis variant.
    void hourAxis(std::int16_t axisKind, std::int16_t code)
    {
        DrawAxisTicks(
            ctx.texts, N(), axisKind, code, axis,
            [this](double x1, double y1, double x2, double y2, std::uint32_t c) { line(x1, y1, x2, y2, c); },
            [this](std::int16_t code, double x, double y, const QString& s) { text(code, x, y, s); });
    }

    // The duration ticks of kinds 4 and above 0; H is the height the tick lengths are parts of.
    void durationTicks(double H)
    {
        const double s = axisStart();
        auto tick = [&](double x, double i) {
            line(x, 0, x, -H / 80, axis);
            // Longer ticks are drawn on top of the shorter one at the same x. At i = 40 all three
            // lines are drawn and the label is added; at i = 30 only the first two are.
            if (multipleOf(i, 10))
                line(x, 0, x, -H / 60, axis);
            if (multipleOf(i, 20)) {
                line(x, 0, x, -H / 40, axis);
                text(1, x, -H / 12, PlainText(DynamicValue(i)));
            }
        };
        if (s > 0) {
            // An enlarged axis starts at s and is stretched over the full width: with s = 50 the
            // value 60 lands at 100 * 10 / 50 = 20. For s of 99 or more the loop does not run at
            // all, so 100 - s is never zero in the division.
            for (double i = s + 1; i <= 99; i += 1)
                tick(100 * (i - s) / (100 - s), i);
        } else {
            for (int x = 5; x <= 95; x += 5)
                tick(x, x);
        }
    }

    // The right axis's closing ticks that the temperature layouts share.
    // A temperature scale on both sides of the plotting area: a tick every 5 degrees from `from` to `to`
    // (`tick` long), a longer one with its label every 10, and a short tick (`minor` long) every degree,
    // from rightFrom to rightTo on the right and leftFrom to leftTo on the left.
    void degreeAxis(int from, int to, double tick, int rightFrom, int rightTo, int leftFrom, int leftTo, double minor)
    {
        for (int y = from; y <= to; y += 5) {
            line(0, y, -tick, y, axis);
            line(100, y, 100 + tick, y, axis);
            // C++ gives a remainder of 0 for negative multiples too, so -30 and -20 get their
            // labels. Since y moves in fives, `from` has to be a multiple of 5 for any label to
            // appear.
            if (y % 10 == 0) {
                line(0, y, -2, y, axis);
                line(100, y, 102, y, axis);
                text(3, -5, y, PlainText(DynamicValue(std::int32_t(y))));
                text(2, 105, y, PlainText(DynamicValue(std::int32_t(y))));
            }
        }
        // The two sides have their own ranges because the right axis may reach higher than the
        // left one: temperatureLayout passes 44 on the right and 29 on the left.
        for (int y = rightFrom; y <= rightTo; ++y)
            line(100, y, 100 + minor, y, axis);
        for (int y = leftFrom; y <= leftTo; ++y)
            line(0, y, -minor, y, axis);
    }
    // The right axis's closing ticks up to 45 degrees. Its label "40" is written only where the
    // degree scale (ending at scaleTop) has not written it already: twice over, a printed page
    // carries the figure twice.
    void closingTicks(int scaleTop)
    {
        line(100, 35, 101.5, 35, axis);
        line(100, 40, 102, 40, axis);
        if (scaleTop < 40)
            text(2, 105, 40, QStringLiteral("40"));
        line(100, 45, 101.5, 45, axis);
    }

    void indoorLayout();
    void flowLayout();
    void balanceLayout();
    void temperatureLayout();
    void naturalDraughtLayout();
};

// The vertical unit is one degree, with the horizontal axis lying at 10 and the side axes going up
// to 45.
void Frame::indoorLayout()
{
    t.setBold(false);
    text(1, 50, 45.5, str(TextIndoorTitle));
    t.setBold(true);
    // The second title 1.5 degrees below the first: a line of text is about 1.3 degrees high on the day
    // picture of the results window on a 1366 x 768 screen and 0.8 of a degree on paper, so the two stand
    // apart.
    const double second = 44;
    if (ctx.in.Bl_TwoDayTypes != 0)
        text(1, 50, second, dayTypeTitle(TextDayPartKind1));
    else if (plainTitleWanted())
        text(1, 50, second, plainTitle(TextDayPartKind1));
    pen(-1);
    // The grid goes down first, so that the axes and ticks drawn later lie over it.
    for (int y = 12; y <= 44; ++y)
        line(0, y, 100, y, grid);
    pen(4);
    line(0, 10, 100, 10, axis);
    const bool warmest = ctx.settings.DiagOption_m2(0) != 0;
    if (ctx.settings.HourScale) {
        hourAxis(1, warmest ? (dayPart == 1 ? 12 : 22) : (dayPart == 1 ? 11 : 21));
    } else {
        if (dayPart == 1 || dayPart == 2)
            text(1, 50, 11.5, str(dayPart == 1 ? TextDayDuration : TextNightDuration));
        if (warmest) {
            for (int i = 50; i <= 100; ++i) {
                // Only the upper half of the duration scale is shown, stretched to the full width:
                // 50 lands at x = 0, 60 at 20 and 100 at 100. The label carries i, not x.
                const double x = 2.0 * i - 100;
                line(x, 10, x, 9.5, axis);
                if (i % 10 == 0)
                    text(1, x, 9, PlainText(DynamicValue(std::int32_t(i))));
            }
        } else {
            for (int x = 5; x <= 95; x += 5) {
                line(x, 10, x, 9.5, axis);
                if (x % 20 == 0)
                    text(1, x, 9, PlainText(DynamicValue(std::int32_t(x))));
            }
        }
    }
    t.GraphTextVertical(-10, 20, str(TextTemperature));
    text(0, -10, 35, QStringLiteral("[°C]"));
    line(0, 10, 0, 45, axis);
    line(100, 10, 100, 45, axis);
    degreeAxis(10, 45, 1.5, 11, 44, 11, 44, 0.7);
    // With 45 as the top, degreeAxis has already written the 40, so closingTicks leaves its own
    // label out.
    closingTicks(45);
}

// The plotting area is 1000 units high. The left axis shows flow on a scale fitted to the data,
// the right one a fixed 0 to 100 percent, so curves of both kinds can share the picture.
void Frame::flowLayout()
{
    t.setBold(false);
    text(1, 10, 1000, str(TextFlowAxis));
    text(1, 90, 1000, str(TextEfficiencyAxis));
    t.setBold(true);
    if (dayPart == 0) {
        text(1, 50, -100, plainTitle(TextDayPartKind1));
    } else if (dayPart == 3) {
        text(1, 50, -50, plainTitle(TextDayPartKind1));
    } else {
        if (ctx.in.Bl_TwoDayTypes != 0)
            text(1, 50, -50, dayTypeTitle(TextDayPartKind1));
        if (plainTitleWanted())
            text(1, 50, 1070, plainTitle(TextDayPartKind1));
    }
    step = QStringLiteral("0");
    pen(1);
    // The largest flow of the day type over the classes of the day part, both day parts' flows.
    const DiagramInputs& in = ctx.in;
    // Starting from 0 means that an empty class range, or flows that are all zero, gives 0, which
    // DiagramFlowAxisFor turns into an axis from 0 to 1.
    double largest = 0;
    for (int c = in.Kv_MinTempClass(dayPart); c <= in.Kv_MaxTempClass(dayPart); ++c) {
        for (int p = 1; p <= 2; ++p)
            largest = std::max(largest, double(in.Lv_AirFlowCase(in.USERDAY_I, p, c)));
    }
    const DiagramFlowAxis a = DiagramFlowAxisFor(largest);
    // The axis top and the Pv_FlowScale set further down describe the same scale and must come
    // from the same DiagramFlowAxis, or values placed with them would not match the labels.
    ctx.scales.Pv_FlowAxisTop = float(a.top);
    t.GraphBar(0, 0, -0.5, 1000, dc::DarkGreen);
    pen(1);
    // Adding the step repeatedly gathers rounding error, so v may end slightly above the top. The
    // margin of a tenth of a step keeps the last line without letting an extra one in. The label
    // loop below uses the same limit, so lines and labels pair up.
    for (double v = 0; v <= a.top + a.step / 10; v += a.step)
        line(0, 1000 * v / a.top, 100, 1000 * v / a.top, grid);
    step = QStringLiteral("1");
    pen(4);
    line(0, 0, 100, 0, axis);
    if (ctx.settings.HourScale) {
        hourAxis(2, dayPart == 1 ? 11 : 21);
    } else {
        text(1, 50, 1000.0 / 6, str(TextDurationTitle));
        step = QStringLiteral("2");
        durationTicks(1000);
    }
    // The number of decimals follows the size of the axis: a top of 100 gives whole numbers, 20
    // gives one decimal and 1 gives two, enough to tell a step of 0.1 apart.
    const QString pattern = a.top > 99 ? QStringLiteral("0") : a.top > 9 ? QStringLiteral("0.0") : QStringLiteral("0.00");
    // Drawing units for one unit of flow: with a top of 20 the scale is 50, so a flow of 15 stands
    // at height 750.
    ctx.scales.Pv_FlowScale = float(1000 / a.top);
    step = QStringLiteral("4");
    for (double v = 0; v <= a.top + a.step / 10; v += a.step) {
        const double y = 1000 * v / a.top;
        line(0, y, -1, y, axis);
        text(3, -5, y, Format(v, pattern));
    }
    line(0, 0, 0, 1000, axis);
    pen(4);
    for (int p = 0; p <= 100; p += 10) {
        // The percent scale is independent of the flow: 10 units of height for each percent, so
        // 40% stands at 400.
        const double y = 10.0 * p;
        line(100, y, 101, y, axis);
        text(3, 105, y, PlainText(DynamicValue(std::int32_t(p))) + QStringLiteral("%"));
    }
    t.GraphBar(100, 0, 100.5, 1000, dc::Blue);
    pen(4);
    step = QStringLiteral("5");
}

// All heights are parts of the power scale n, so the layout keeps its proportions whatever n is.
// The power diagram spans -n/4 to n, and a small room temperature scale lies below it.
void Frame::balanceLayout()
{
    const double n = N();
    t.setBold(false);
    text(1, 50, -0.3 * n, str(TextBalanceTitle));
    t.setBold(true);
    if (ctx.in.Bl_TwoDayTypes != 0)
        text(1, 50, 1.07 * n, dayTypeTitle(TextDayPartKind1));
    else if (plainTitleWanted())
        text(1, 50, 1.07 * n, plainTitle(TextDayPartKind1));
    step = QStringLiteral("0");
    pen(-1);
    // Here v counts fortieths of n. With n = 80, v = 10 lies at height 20, and the labels further
    // down show that height, not v.
    for (int v = -10; v <= 40; v += 2)
        line(0, v * n / 40, 100, v * n / 40, grid);
    pen(5);
    step = QStringLiteral("1");
    line(0, 0, 100, 0, axis);
    if (ctx.settings.HourScale) {
        hourAxis(0, dayPart == 1 ? 11 : 21);
    } else {
        text(1, 50, -n / 6, str(TextDurationTitle));
        step = QStringLiteral("2");
        durationTicks(n);
    }
    step = QStringLiteral("3");
    t.GraphTextVertical(-10, -n / 8, str(TextPower));
    text(0, -10, n, QStringLiteral("[W/m²]"));
    line(0, -n / 4, 0, n, axis);
    line(100, -n / 4, 100, n, axis);
    step = QStringLiteral("4");
    for (int v = -10; v <= 40; v += 10) {
        const double y = v * n / 40;
        line(0, y, -2, y, axis);
        line(100, y, 102, y, axis);
        const QString label = PlainText(DynamicValue(y));
        text(3, -5, y, label);
        text(2, 105, y, label);
    }
    text(1, 50, -0.6 * n, str(TextRoomTemperature));
    pen(-1);
    for (int temp = 20; temp <= 30; temp += 5) {
        // Maps room temperature to the band under the power diagram, with warmer lying lower. For
        // n = 40, 20 degrees is at about -14.7, 25 at -17.3 and 30 at -20. The tick loop below
        // repeats this formula, and the two must stay equal for ticks to meet their grid lines.
        const double y = -n * (0.3 + (temp - 15) / 75.0);
        line(0, y, 100, y, grid);
    }
    pen(4);
    line(0, -0.35 * n, 0, -0.5 * n, axis);
    line(100, -0.35 * n, 100, -0.5 * n, axis);
    for (int temp = 20; temp <= 30; temp += 5) {
        const double y = -n * (0.3 + (temp - 15) / 75.0);
        line(0, y, -2, y, axis);
        line(100, y, 102, y, axis);
        const QString label = PlainText(DynamicValue(std::int32_t(temp)));
        // The labels are raised by a fortieth of n from their ticks, which is 1 unit when n is 40.
        text(3, -5, y + 0.025 * n, label);
        text(2, 105, y + 0.025 * n, label);
    }
    step = QStringLiteral("5");
}

// Serves kind 0 and the negative kinds other than -2. The vertical unit is one degree, from -30 to
// 30, with the horizontal axis at 0.
void Frame::temperatureLayout()
{
    const DiagramInputs& in = ctx.in;
    const std::int16_t kind = t.state.DiagramKind;
    if (kind == 0) {
        text(1, 50, 32, str(TextSystemTitle));
    } else {
        t.setBold(false);
        text(1, 40, 45, str(TextTemperatureTitle));
        t.setBold(true);
    }
    text(1, 50, -30, in.Bl_TwoDayTypes != 0 ? dayTypeTitle(TextDayPartLow) : plainTitle(TextDayPartLow));
    pen(-1);
    for (int y = -30; y <= 30; y += 2)
        line(0, y, 100, y, grid);
    pen(4);
    line(0, 0, 100, 0, axis);
    if (ctx.settings.HourScale) {
        std::int16_t code = 1;
        const bool two = in.Bl_TwoDayTypes != 0;
        // The axis variant depends on the day part and, when two day types are kept apart, on the
        // current day type as well. Day part 3 and the default ignore the day type.
        switch (dayPart) {
        case 1: code = two ? (in.USERDAY_I == 1 ? 61 : 51) : 11; break;
        case 2: code = two ? (in.USERDAY_I == 1 ? 11 : 41) : 21; break;
        case 3: code = 31; break;
        default: code = 1; break;
        }
        hourAxis(-1, code);
    } else {
        for (int x = 5; x <= 95; x += 5) {
            line(x, 0, x, -1, axis);
            if (x % 20 == 0) {
                line(x, 0, x, -1.5, axis);
                text(1, x, -4, PlainText(DynamicValue(std::int32_t(x))));
            }
        }
        const QString title = dayPart == 1   ? str(TextDayDuration)
                              : dayPart == 2 ? str(TextNightDuration)
                                             : QStringLiteral("[%]");
        text(1, 50, -6, title);
    }
    t.GraphTextVertical(-10, 20, str(TextTemperature));
    text(0, -10, 35, QStringLiteral("[°C]"));
    line(0, -30, 0, 30, axis);
    // The right axis goes on to 45 while the left one stops at 30. degreeAxis labels both sides up
    // to 30 only; closingTicks then adds the ticks at 35, 40 and 45 and, as 30 is below 40, the
    // label "40".
    line(100, -30, 100, 45, axis);
    degreeAxis(-30, 30, 1.5, -29, 44, -29, 29, 0.7);
    closingTicks(30);
}

// Two diagrams share one picture: temperatures from 15 to 40 degrees above, and the air change in
// a band from -30 to 0 below. The grid leaves the space between them open for the duration or hour
// axis at 10.
void Frame::naturalDraughtLayout()
{
    t.setBold(false);
    text(1, 50, 45.5, str(TextNaturalDraughtTitle));
    t.setBold(true);
    if (dayPart == 1 || dayPart == 2)
        text(1, 50, 40, str(dayPart == 1 ? TextDayPartKind1 : TextNightPartKind1) + ctx.in.climateName);
    pen(-1);
    for (int y = 15; y <= 40; ++y)
        line(0, y, 100, y, grid);
    for (int y = -30; y <= 0; ++y)
        line(0, y, 100, y, grid);
    pen(4);
    line(0, 10, 100, 10, axis);
    const bool warmest = ctx.settings.DiagOption_m2(0) != 0;
    if (ctx.settings.HourScale) {
        hourAxis(1, warmest ? (dayPart == 1 ? 12 : 22) : (dayPart == 1 ? 11 : 21));
    } else {
        if (dayPart == 1 || dayPart == 2)
            text(1, 50, 11.5, str(dayPart == 1 ? TextDayDuration : TextNightDuration));
        if (warmest) {
            for (int i = 50; i <= 100; ++i) {
                const double x = 2.0 * i - 100;
                line(x, 11, x, 9, axis);
                if (i % 5 == 0)
                    line(x, 10, x, 9.9, axis);
                if (i % 10 == 0) {
                    line(x, 11, x, 9, axis);
                    text(1, x, 9, PlainText(DynamicValue(std::int32_t(i))));
                }
            }
        } else {
            for (int x = 5; x <= 95; x += 5) {
                line(x, 11, x, 9, axis);
                if (x % 10 == 0)
                    line(x, 10, x, 9.75, axis);
                if (x % 20 == 0) {
                    line(x, 11, x, 9, axis);
                    text(1, x, 9, PlainText(DynamicValue(std::int32_t(x))));
                }
            }
        }
    }
    t.GraphTextVertical(-8, 45, str(TextTemperature));
    text(0, 2, 45, QStringLiteral("[°C]"));
    line(0, 15, 0, 41, axis);
    line(100, 15, 100, 41, axis);
    degreeAxis(15, 40, 1.1, 15, 40, 15, 40, 0.5);
    closingTicks(40);
    // The natural-draught band below the axis.
    t.GraphTextVertical(-8, 0, str(TextNaturalDraught));
    text(0, 2, 0, str(TextAirChangeUnit));
    line(0, 0, 0, -30, axis);
    line(100, 0, 100, -30, axis);
    // Checked before the first call of AirChangeRate. By now the temperature part is already
    // drawn, and it stays on the target when the exception leaves the layout.
    if (ctx.in.Kr_VOLYM == 0)
        throw DivisionByZeroError(QStringLiteral("Kr_VOLYM"));
    double largest = 0;
    // Finds the peak by trying every whole c from -100 to 100. As the search starts from 0,
    // negative rates have no influence on the scale.
    for (int c = -100; c <= 100; ++c)
        largest = std::max(largest, AirChangeRate(ctx.in, c));
    // Kept in ctx.scales so that whatever is plotted in the band can use the same full-scale value
    // as these labels.
    ctx.scales.Pv_AirChangeScale = AirChangeScaleFor(largest);
    for (int y = -30; y <= 0; y += 5) {
        line(0, y, -1.1, y, axis);
        line(100, y, 101.1, y, axis);
    }
    for (int y = -30; y <= 0; y += 10) {
        line(0, y, -2, y, axis);
        line(100, y, 102, y, axis);
        // The bottom of the band at -30 means 0 and its top at 0 means the full scale. With a
        // scale of 0.6 the labels read 0.0, 0.2, 0.4 and 0.6 from the bottom up.
        const QString label = Format((y + 30) / 30.0 * ctx.scales.Pv_AirChangeScale, QStringLiteral("0.0"));
        text(3, -5, y, label);
        text(2, 105, y, label);
    }
    for (int y = -30; y <= 0; ++y)
        line(100, y, 100.5, y, axis);
    for (int y = -30; y <= 0; ++y)
        line(0, y, -0.5, y, axis);
}

void drawFrame(DiagramContext& ctx, std::int16_t dayPart, std::uint32_t axisColor, std::uint32_t gridColor,
               bool resultsPicture, bool naturalDraught)
{
    Frame f{ctx, ctx.target, dayPart, axisColor, gridColor, {}};
    try {
        // The default is written into the target's state, not into a local copy, so it remains in
        // force after the frame is drawn.
        if (ctx.target.state.Pv_PowerScale == 0)
            ctx.target.state.Pv_PowerScale = 40;
        // The results window has pictures 1 and 2 only.
        if (resultsPicture && dayPart != 1 && dayPart != 2)
            throw SubscriptError(QStringLiteral("Varak(%1)").arg(dayPart));
        const std::int16_t kind = ctx.target.state.DiagramKind;
        // The order of the tests matters: the natural-draught flag wins over any kind, and 4 must
        // be tested before the general case above 0, which would otherwise take it. What remains,
        // 0 and the other negative kinds, gets the temperature layout.
        if (naturalDraught)
            f.naturalDraughtLayout();
        else if (kind == -2)
            f.indoorLayout();
        else if (kind == 4)
            f.flowLayout();
        else if (kind > 0)
            f.balanceLayout();
        else
            f.temperatureLayout();
    } catch (const std::exception& e) {
        // The pointer is reset before the message box opens, so that it is back to normal while
        // the user reads. The callback may be unset, hence the test.
        if (ctx.pointerToDefault)
            ctx.pointerToDefault();
        // The error is not passed on: the caller carries on as after a finished frame, with
        // whatever was drawn up to the failure.
        ctx.prompt.message(ErrorDescription(e) + QStringLiteral("  Pv_DayPart = ") + QString::number(dayPart) +
                               QStringLiteral("\n") + ctx.texts.Strings(TextFrameStep) + f.step,
                           Buttons::Ok, Icon::Exclamation, QStringLiteral("ResultDiagrams - Axlar"));
    }
}

}  // namespace

// Rounds the axis top up to 1, 2 or 5 times a power of ten and returns it with a step that divides
// it evenly. Zero is handled apart because its logarithm is not finite; negative flows are not
// expected, and flowLayout cannot pass one.
DiagramFlowAxis DiagramFlowAxisFor(double largestFlow)
{
    if (largestFlow == 0)
        return {1.0, 0.1};
    // The first guess is the power of ten above the flow: 15 gives 100 with a step of 10. As 15 is
    // at most 20, the top shrinks to 20 with a step of 10. A flow of 35 gives 50 in steps of 10,
    // and 70 keeps 100.
    double top = std::pow(10.0, std::floor(std::log10(largestFlow)) + 1);
    double step = top / 10;
    if (largestFlow <= 0.2 * top) {
        top = 0.2 * top;
        step = top / 2;
    } else if (largestFlow <= 0.5 * top) {
        top = 0.5 * top;
        step = top / 5;
    }
    return {top, step};
}

// Picks the full-scale value of the natural-draught band for the largest air change rate m.
float AirChangeScaleFor(double m)
{
    struct Row { double above; float scale; };
    // The rows must stay in falling order of `above`, since the first limit that m exceeds
    // decides. For m = 0.45 that is 0.3, giving a scale of 0.6. The comparison is strict, so m =
    // 0.3 goes on to the next row and fills its scale of 0.3 exactly.
    static constexpr Row rows[] = {{300, 3000}, {150, 300}, {90, 150}, {60, 90},   {30, 60},
                                   {15, 30},    {9, 15},    {6, 9},    {3, 6},     {1.5, 3},
                                   {0.9, 1.5},  {0.6, 0.9}, {0.3, 0.6}, {0.15, 0.3}, {0, 0.15}};
    for (const Row& r : rows) {
        if (m > r.above)
            return r.scale;
    }
    // Reached when m is 0 or less, so the scale is never zero even without any air change.
    return 1;
}

// The layout follows the DiagramKind in the target's state, which therefore has to be set before
// the call.
void Axlar(DiagramContext& ctx, std::int16_t dayPart, std::uint32_t /*backColor*/, std::uint32_t axisColor,
           std::uint32_t gridColor, bool resultsPicture)
{
    drawFrame(ctx, dayPart, axisColor, gridColor, resultsPicture, false);
}

// Asks for the natural-draught layout whatever DiagramKind says. The day part check for results
// pictures applies here as well.
void AxlarIndoorTempSpec(DiagramContext& ctx, std::int16_t dayPart, std::uint32_t /*backColor*/,
                         std::uint32_t axisColor, std::uint32_t gridColor, bool resultsPicture)
{
    drawFrame(ctx, dayPart, axisColor, gridColor, resultsPicture, true);
}

}  // namespace kr7

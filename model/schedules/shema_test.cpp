/*
 * Checks the calculations of a single Shema and what it draws. Points are pairs of minute and
 * value, and a value holds until the next point; the day part runs from 480 to 1080 and the night
 * part is the rest of the 1440 minutes. Averages, extremes and axis limits are stored fields that
 * change only when the matching calculation is called, so the tests call it first and read
 * afterwards. Drawing goes to a recorder that keeps the operations in order instead of painting
 * them.
 */
#include "model/schedules/shema.h"

#include "model/schedules/schedule_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7 {
namespace {

// The list must include the start and the end point. These two do not count as change points, so
// four pairs give Ntal 2.
Shema withPoints(std::initializer_list<std::pair<float, float>> points)
{
    Shema s;
    int i = 0;
    for (const auto& [t, v] : points) {
        s.Mat(i, 0) = t;
        s.Mat(i, 1) = v;
        ++i;
    }
    s.Ntal = static_cast<std::int16_t>(i - 2);
    return s;
}

TEST(Shema, FreshScheduleIsOneAllDayAndKeepsItsExtremesUnset)
{
    Shema s;
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), 1.0f);
    EXPECT_FLOAT_EQ(s.Avg(2), 1.0f);
    for (int k = 0; k <= 2; ++k) {
        // Without change points CalcAver sets the averages but leaves the extremes at their start
        // values, even though the value 1 is known.
        EXPECT_FLOAT_EQ(s.max(k), -9999);
        EXPECT_FLOAT_EQ(s.min(k), 9999);
    }
    EXPECT_EQ(s.Namn, QStringLiteral("-"));
    EXPECT_FLOAT_EQ(s.Mat(1, 0), 1440);
}

TEST(Shema, AveragesOverDayAndNightParts)
{
    Shema s = withPoints({{0, 2}, {600, 4}, {1200, 1}, {1440, 1}});
    s.CalcAver();
    // Day: 120 minutes at 2 and 480 at 4 make 2160, divided by 600. Night: 480 at 2, 120 at 4 and
    // 240 at 1 make 1680, divided by 840.
    EXPECT_FLOAT_EQ(s.Avg(1), 3.6f);
    EXPECT_FLOAT_EQ(s.Avg(2), 2.0f);
    EXPECT_FLOAT_EQ(s.max(1), 4);
    EXPECT_FLOAT_EQ(s.min(1), 2);
    // The value 4 set at minute 600 still holds from 1080 to 1200, so it is the night's maximum
    // too.
    EXPECT_FLOAT_EQ(s.max(2), 4);
    EXPECT_FLOAT_EQ(s.min(2), 1);
    EXPECT_FLOAT_EQ(s.max(0), 4);
    EXPECT_FLOAT_EQ(s.min(0), 1);
}

TEST(Shema, ChangePointsOnThePartBordersBelongToTheirOwnPart)
{
    Shema s = withPoints({{0, 0}, {480, 1}, {1080, 0}, {1440, 0}});
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), 1);
    EXPECT_FLOAT_EQ(s.Avg(2), 0);
    EXPECT_FLOAT_EQ(s.max(1), 1);
    // The value 0 ends exactly at 480 and begins again exactly at 1080, so neither may count as
    // part of the day.
    EXPECT_FLOAT_EQ(s.min(1), 1);
    EXPECT_FLOAT_EQ(s.max(2), 0);
    EXPECT_FLOAT_EQ(s.min(2), 0);
    EXPECT_FLOAT_EQ(s.max(0), 1);
    EXPECT_FLOAT_EQ(s.min(0), 0);
}

TEST(Shema, FanAveragesWeightTheStates)
{
    Shema s = withPoints({{0, 0}, {480, 1}, {720, 0.5f}, {1080, 0.75f}, {1440, 0}});
    s.Vag = true;
    s.VagHel = 10;
    s.VagHalv = 5;
    s.VagHygDag = 2;
    s.VagHygNatt = 1;
    s.CalcAverFan();
    // State 1 weighs VagHel and state 0.5 weighs VagHalv: 2400 + 1800 = 4200 over 600 minutes
    // gives 7.
    EXPECT_FLOAT_EQ(s.Avg(1), (240 * 10 + 360 * 5) / 600.0f);
    // The evening at state 0.75 adds nothing.
    EXPECT_FLOAT_EQ(s.Avg(2), (480 * 1) / 840.0f);

    Shema constant;
    constant.Mat(0, 1) = 0;
    constant.Vag = true;
    constant.VagHel = 7;
    constant.CalcAverFan();
    // With no change points the result is VagHel for both parts, even at state 0.
    EXPECT_FLOAT_EQ(constant.Avg(1), 7);
    EXPECT_FLOAT_EQ(constant.Avg(2), 7);
}

TEST(Shema, SetMaxPicksOneTwoOrFiveTimesAPowerOfTen)
{
    struct Case { float largest; float top; float scale; };
    // Largest value, expected axis top, expected scale. The top is the next step at or above the
    // value, so 120 goes to 200 while 1000 and 2 stay; the scale is the leading digit of the top.
    for (const Case& c : {Case{0.35f, 0.5f, 5}, Case{7, 10, 1}, Case{120, 200, 2}, Case{1000, 1000, 1}, Case{2, 2, 2}}) {
        Shema s;
        s.MaxEVärdeAuto = 1;
        s.Mat(0, 1) = c.largest;
        // Keeps the end point from exceeding the small case of 0.35.
        s.Mat(1, 1) = 0;
        s.SetMax();
        EXPECT_FLOAT_EQ(s.MaxEVärde, c.top) << c.largest;
        EXPECT_FLOAT_EQ(s.ScaleVärde, c.scale) << c.largest;
    }
    Shema fixed;
    fixed.Mat(0, 1) = 50;
    fixed.SetMax();
    // MaxEVärdeAuto is not set, so the limit of 10 stays although the value is 50.
    EXPECT_FLOAT_EQ(fixed.MaxEVärde, 10);

    Shema zero;
    zero.MaxEVärdeAuto = 1;
    zero.ScaleVärde = 2;
    zero.Mat(0, 1) = 0;
    zero.Mat(1, 1) = 0;
    zero.SetMax();
    EXPECT_FLOAT_EQ(zero.MaxEVärde, 0);
    // Zero has no power of ten to go by: the top becomes 0 and the scale keeps its former 2.
    EXPECT_FLOAT_EQ(zero.ScaleVärde, 2);
}

TEST(Shema, CopiesAreSeparateObjects)
{
    Shema s = withPoints({{0, 2}, {600, 4}, {1200, 1}, {1440, 1}});
    s.Namn = QStringLiteral("Kontor");
    s.ScaleVärde = 5;
    s.Vag = true;
    const ShemaRef copy = s.Tilldela_shema();
    EXPECT_EQ(copy->Namn, s.Namn);
    EXPECT_EQ(copy->Ntal, 2);
    EXPECT_FLOAT_EQ(copy->Mat(2, 0), 1200);
    EXPECT_TRUE(copy->Vag);
    // ScaleVärde is not copied; the new object has its default of 0.
    EXPECT_FLOAT_EQ(copy->ScaleVärde, 0);
    copy->Mat(1, 1) = 9;
    EXPECT_FLOAT_EQ(s.Mat(1, 1), 4);
}

TEST(Shema, CopyOfKeepsTheHigherPointsAndTheAxisFields)
{
    Shema target = withPoints({{0, 1}, {100, 2}, {200, 3}, {300, 4}, {1440, 4}});
    target.MaxTVärde = 700;
    Shema source;
    source.Namn = QStringLiteral("x");
    target.CopyOf(source);
    EXPECT_EQ(target.Ntal, 0);
    EXPECT_FLOAT_EQ(target.Mat(1, 0), 1440);
    // The source has Ntal 0, so only points 0 and 1 are overwritten. Rows 2 and 3 keep the
    // target's old points but no longer count, as Ntal is now 0.
    EXPECT_FLOAT_EQ(target.Mat(2, 0), 200);
    EXPECT_FLOAT_EQ(target.Mat(3, 1), 4);
    EXPECT_FLOAT_EQ(target.MaxTVärde, 700);
    EXPECT_EQ(target.Namn, QStringLiteral("x"));
}

TEST(Shema, ValueAtATimeIsTheLastPointAtOrBeforeIt)
{
    const Shema s = withPoints({{0, 2}, {600, 4}, {1200, 1}, {1440, 7}});
    EXPECT_FLOAT_EQ(s.valueAt(0), 2);
    EXPECT_FLOAT_EQ(s.valueAt(599.9f), 2);
    EXPECT_FLOAT_EQ(s.valueAt(600), 4);
    EXPECT_FLOAT_EQ(s.valueAt(1439), 1);
    // The end point only closes the day: its value 7 is never returned, and 1440 gives the value
    // of the last change point.
    EXPECT_FLOAT_EQ(s.valueAt(1440), 1);
}

TEST(Shema, PointTableIsBoundsChecked)
{
    Shema s;
    EXPECT_THROW(s.Mat(101, 0), SubscriptError);
    EXPECT_THROW(s.Mat(-3, 0), SubscriptError);
    EXPECT_THROW(s.Mat(0, 2), SubscriptError);
    EXPECT_THROW(s.Avg(0), SubscriptError);
    EXPECT_THROW(s.max(3), SubscriptError);
    EXPECT_NO_THROW(s.Mat(-2, 1));
    EXPECT_NO_THROW(s.Mat(100, 1));
}

// Stands in for the picture and stores each line and box with the pen width in force at that
// moment, so a test can check order, colour and width.
class Recorder : public SchedulePicture {
public:
    struct Op { char kind; double x1, y1, x2, y2; std::uint32_t rgb; int width; };
    std::vector<Op> ops;
    double top = 0;
    int width = 1;
    void Cls() override { ops.clear(); }
    void Scale(double, double y1, double, double) override { top = y1; }
    void setDrawWidth(int w) override { width = w; }
    void Line(double x1, double y1, double x2, double y2, std::uint32_t rgb) override { ops.push_back({'L', x1, y1, x2, y2, rgb, width}); }
    void FilledBox(double x1, double y1, double x2, double y2, std::uint32_t rgb) override { ops.push_back({'B', x1, y1, x2, y2, rgb, width}); }
    int count(char k, std::uint32_t rgb) const
    {
        int n = 0;
        for (const Op& o : ops)
            n += (o.kind == k && o.rgb == rgb) ? 1 : 0;
        return n;
    }
};

TEST(ShemaDrawing, FreshScheduleHasNoGridAndOneCurveLine)
{
    Shema s;
    Recorder r;
    s.DrawShema(0, r, 0);
    EXPECT_DOUBLE_EQ(r.top, 10);
    EXPECT_EQ(r.count('L', 0x808080), 0);
    EXPECT_EQ(r.count('B', 0x00FF00), 1);
    ASSERT_EQ(r.count('L', 0x000000), 3);  // two axes and the curve
    // The curve has to be drawn last, over the filled area and the axes.
    const Recorder::Op& curve = r.ops.back();
    EXPECT_DOUBLE_EQ(curve.y1, 1);
    EXPECT_EQ(curve.width, 2);
}

TEST(ShemaDrawing, GridFollowsTheScaleStep)
{
    Shema s;
    s.MaxEVärde = 20;
    s.ScaleVärde = 2;
    Recorder r;
    s.draw_axlar(0, r);
    s.draw_kurva(0, QString(), r);
    ASSERT_EQ(r.count('L', 0x808080), 7);
    // ops keeps the drawing order, so index 5 fits only while the same number of operations comes
    // before it.
    EXPECT_DOUBLE_EQ(r.ops[5].y1, 2.5);

    Shema zero;
    zero.MaxEVärdeAuto = 1;
    zero.Mat(0, 1) = 0;
    zero.Mat(1, 1) = 0;
    Recorder z;
    zero.DrawShema(0, z, 0);
    // The automatic maximum is 0 here; the picture gets 0.001 instead, so its value axis keeps a
    // height above zero.
    EXPECT_DOUBLE_EQ(z.top, 0.001);
}

}  // namespace
}  // namespace kr7

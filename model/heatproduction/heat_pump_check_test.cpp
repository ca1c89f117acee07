/*
 * Runs PrimärEnergiUnits::TempIncrease on a small pump with round figures and reads the outcome in
 * three places: the returned temperature, the texts written to a recording view and the segments
 * drawn on a recording picture. The fixture sets up the unit, a test changes the few figures it is
 * about, and check() fills in the remaining arguments. The view also steers the run, because its
 * Running() answer helps decide whether another pass follows. The final figures and the curve
 * appear only when mPicW is set, so tests that expect them attach the picture first.
 */
#include "model/heatproduction/production_unit.h"

#include "model/heatproduction/heat_pump_test_view.h"
#include "model/heatproduction/unit_picture.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>
#include <set>
#include <vector>

namespace kr7 {
namespace {

// Records what the check writes and asks.
struct RecordingView : HeatPumpTestView {
    std::map<int, QString> boxes;
    // Keeps repeated writes in order, which the map above cannot: box 18, for example, is cleared,
    // then shows the pass numbers and at the end the lower switching temperature.
    std::vector<std::pair<int, QString>> writes;
    // 1 lets the passes go on until the mean settles; another value ends the loop after the first
    // pass.
    std::int16_t running = 1;
    int eventRounds = 0;
    int tooSmall = 0;

    void setEnergyneed(int index, const QString& text) override
    {
        boxes[index] = text;
        writes.emplace_back(index, text);
    }
    std::int16_t Running() const override { return running; }
    void processEvents() override { ++eventRounds; }
    void tooSmallPump() override { ++tooSmall; }

    std::set<int> written() const
    {
        std::set<int> s;
        for (const auto& w : writes)
            s.insert(w.first);
        return s;
    }
    std::vector<QString> writesTo(int index) const
    {
        std::vector<QString> v;
        for (const auto& w : writes)
            if (w.first == index)
                v.push_back(w.second);
        return v;
    }
};

struct RecordingPicture : UnitPicture {
    struct Segment {
        float x1, y1, x2, y2;
        std::int32_t colour;
    };
    std::vector<Segment> lines;
    void Line(float x1, float y1, float x2, float y2, std::int32_t colour) override
    {
        lines.push_back({x1, y1, x2, y2, colour});
    }
};

QString num(double value)
{
    return Format(value, QStringLiteral("0.000"));
}

// A pump with a COP of 3 everywhere, 2 kW on the compressor, 100 litres in each circuit, a 5 K band and a
// 30 s dead time, heating radiators to 45 °C against a 5 kW load.
struct PumpCheck : ::testing::Test {
    PrimärEnergiUnits unit;
    RecordingView view;
    RecordingPicture picture;

    PumpCheck()
    {
        unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3;
        unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 3;
        unit.BrineLow = -5;
        unit.BrineHigh = 5;
        unit.HeatCircLow = 30;
        unit.HeatCircHigh = 60;
        unit.OutdoorTempLow = -10;
        unit.OutdoorTempHigh = 10;
        // Equal temperatures at both ends of the outdoor range keep the design circuit at 45 °C
        // whatever the outdoor temperature.
        for (int u = 1; u <= 3; ++u) {
            unit.SysTempHeatCircLow(u) = 45;
            unit.SysTempHeatCircHigh(u) = 45;
        }
        unit.LimitedPowerType = 0;
        // The early exit compares this factor times the power with the load: 3 x 2 kW = 6 kW
        // covers 5 kW, so the simulation runs.
        unit.LimitedPowerTypeData = 3;
        // A value other than -3 here makes the check take the volume by use; 100 litres then store
        // about 413 kJ/K (0.1 x 4131.246).
        unit.StorageTankVolume(-1) = 0;
        for (int u = 1; u <= 3; ++u)
            unit.StorageTankVolume(u) = 100;
        unit.DeTemp = 5;
        unit.DeadTime = 30;
        unit.PicWc = 255;
    }
    // The indices -2 and -3 are within range; as the volume is taken by use, they are checked but
    // do not influence the result.
    float check(std::int16_t use, std::int16_t dayPart, float temp, float need, float power = 2)
    {
        return unit.TempIncrease(view, use, 0.0f, dayPart, temp, -2, -3, power, need);
    }
};

TEST_F(PumpCheck, NoLoadReturnsTheTargetAndClearsTheFirstBoxes)
{
    // Reading a missing box also gives an empty text, so the boxes are filled first to prove that
    // the clearing really wrote to them.
    for (int b : {0, 1, 2, 18, 24, 30, 36, 42, 48})
        view.boxes[b] = QStringLiteral("x");
    EXPECT_FLOAT_EQ(check(1, 1, 45, 0), 45);
    for (int b : {0, 1, 2, 18, 24, 30})
        EXPECT_EQ(view.boxes[b], QString()) << b;
    for (int b : {36, 42, 48})
        EXPECT_EQ(view.boxes[b], QStringLiteral("x")) << b;
    EXPECT_EQ(view.tooSmall, 0);
}

TEST_F(PumpCheck, PumpBelowTheLoadShowsTheLastIntegrals)
{
    // 1 x 2 kW is below the 5 kW load, so the check leaves before simulating and shows the
    // integrals already stored in the unit, divided by 1000.
    unit.LimitedPowerTypeData = 1;
    unit.IntegradPower = 1234;
    unit.IntegradCool = 567;
    EXPECT_FLOAT_EQ(check(1, 1, 45, 5), 45);
    EXPECT_EQ(view.boxes[42], num(1.234));
    EXPECT_EQ(view.boxes[48], num(0.567));
    EXPECT_EQ(view.written(), (std::set<int>{0, 1, 2, 18, 24, 30, 42, 48}));
}

TEST_F(PumpCheck, ResultBoxesOfEachColumn)
{
    struct Row {
        std::int16_t dayPart, use;
        std::set<int> boxes;
    };
    const Row rows[] = {
        {1, 1, {0, 1, 2, 18, 24, 30, 36, 42, 48}},
        {1, 3, {4, 9, 14, 20, 26, 32, 38, 44, 50}},
        {2, 2, {6, 11, 16, 22, 28, 34, 40, 46, 52}},
        {2, 3, {7, 12, 17, 23, 29, 35, 41, 47, 53}},
        {3, 1, {0}},
    };
    // Box 36 and its counterparts in the other columns are written only with the final figures,
    // which need a picture.
    unit.mPicW = &picture;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.dayPart << " " << r.use);
        view.writes.clear();
        check(r.use, r.dayPart, r.use == 3 ? 55.0f : 45.0f, 5);
        EXPECT_EQ(view.written(), r.boxes);
    }
}

TEST_F(PumpCheck, CycleSettlesNearTheTarget)
{
    unit.mPicW = &picture;
    const float mean = check(1, 1, 45, 5);
    const auto passes = view.writesTo(18);
    // Cleared, the pass numbers (at most six), then the lower switching temperature.
    ASSERT_GE(passes.size(), 3u);
    EXPECT_LE(passes.size(), 8u);
    EXPECT_EQ(passes[0], QString());
    // A pass number is a number of the boxes like the others: three decimals.
    EXPECT_EQ(passes[1], num(1.0));
    // With just three writes the third is the lower switching temperature, not a second pass
    // number.
    if (passes.size() > 3) {
        EXPECT_EQ(passes[2], num(2.0));
    }
    EXPECT_EQ(view.boxes[0], num(mean));
    // The tolerance is half the 5 K band, not 0.3, because the loop may also end at the pass limit
    // or when a pass brings no improvement.
    EXPECT_NEAR(mean, 45.0f, 2.5f);
    EXPECT_EQ(view.tooSmall, 0);
    // The heat put in while the pump runs makes up for the heat drawn in the cycle.
    EXPECT_GT(unit.IntegradPower, 0.0f);
    EXPECT_GT(unit.IntegradCool, 0.0f);
    EXPECT_EQ(view.boxes[42], num(unit.IntegradPower / 1000.0));
    // Time boxes read hh:mm:ss.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(view.boxes[36]).hasMatch())
        << view.boxes[36].toStdString();
}

TEST_F(PumpCheck, BandsAtTheTopAndTheBottomMakeOnePass)
{
    struct Row {
        const char* what;
        std::int16_t use;
        float temp, deTemp, need;
        int lowerBox, upperBox;
        double lower, upperBeforeClamp;
    };
    // First row: 62 + 5 = 67 exceeds the unit's highest temperature, so the band moves down and
    // its lower end becomes 65 - 10 = 55. Second row: 10 - 2 = 8 is below the 9 °C floor, so the
    // lower end becomes 9. The upper box still shows the unclamped 10 + 2 = 12.
    const Row rows[] = {
        {"above the highest temperature", 1, 62, 10, 5, 18, 24, 55, 67},
        {"hot water below 9 degrees", 3, 10, 4, 2, 20, 26, 9, 12},
    };
    unit.mPicW = &picture;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        view.writes.clear();
        unit.DeTemp = r.deTemp;
        check(r.use, 1, r.temp, r.need);
        const auto writes = view.writesTo(r.lowerBox);
        ASSERT_EQ(writes.size(), 3u);
        EXPECT_EQ(writes[1], num(1.0));
        EXPECT_EQ(writes[2], num(r.lower));
        EXPECT_EQ(view.boxes[r.upperBox], num(r.upperBeforeClamp));
    }
}

TEST_F(PumpCheck, StoppedTestEndsAfterOnePass)
{
    view.running = 0;
    check(1, 1, 45, 5);
    // No picture is attached, so the lower switching temperature does not follow as a third write.
    EXPECT_EQ(view.writesTo(18), (std::vector<QString>{QString(), num(1.0)}));
    EXPECT_GE(view.eventRounds, 1);
}

TEST_F(PumpCheck, PumpThatCannotRaiseTheTemperature)
{
    // COP 0.5 at every circuit temperature: 1 kW against a 5 kW load. The first check already said the
    // pump is too small, so the answer is the target.
    unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 0.5f;
    unit.COPBrineLowHeatCircHigh = unit.COPBrineHighHeatCircHigh = 0.5f;
    // The factor of 3 still passes the early exit, so charging starts; the first step after the
    // dead time lowers the temperature, which ends the check.
    EXPECT_FLOAT_EQ(check(1, 1, 45, 5), 45);
    EXPECT_EQ(view.tooSmall, 1);

    // A COP that is good at the design circuit (30 °C) but poor at 45 °C: no answer yet, so 0.
    view.tooSmall = 0;
    unit.COPBrineLowHeatCircLow = unit.COPBrineHighHeatCircLow = 3;
    for (int u = 1; u <= 3; ++u) {
        unit.SysTempHeatCircLow(u) = 30;
        unit.SysTempHeatCircHigh(u) = 30;
    }
    // Charging starts at 42.5 °C, above this point, where the COP of 0.5 set earlier applies. The
    // design circuit at 30 °C gives 3 x 2 = 6 kW, so the target is not stored as the answer.
    unit.HeatCircHigh = 40;
    EXPECT_FLOAT_EQ(check(1, 1, 45, 5), 0);
    EXPECT_EQ(view.tooSmall, 1);
}

TEST_F(PumpCheck, PassStopsAfterADay)
{
    // 1000 m³ warms by less than 0.1 K in a day, so charging stops at the step limit of 86400.
    // Discharging still takes its one obligatory step, giving 86401, and a cycle that long is
    // drawn once without copies.
    unit.StorageTankVolume(1) = 1e6f;
    unit.mPicW = &picture;
    view.running = 0;
    check(1, 1, 45, 5);
    EXPECT_EQ(view.boxes[1], QStringLiteral("24:00:00"));
    EXPECT_EQ(view.boxes[36], QStringLiteral("24:00:01"));
    EXPECT_EQ(picture.lines.size(), 86401u);
}

TEST_F(PumpCheck, CurveIsDrawnOverTheDayInTheColumnsColour)
{
    unit.mPicW = &picture;
    view.running = 0;
    check(1, 1, 45, 5);
    ASSERT_FALSE(picture.lines.empty());
    EXPECT_FLOAT_EQ(picture.lines.front().x1, 1.0f / 3600);
    float last = 0.0f;
    for (const auto& s : picture.lines) {
        EXPECT_EQ(s.colour, 255);
        // The coordinates are floats in hours, so near 24 the difference of two neighbours is
        // slightly rounded.
        EXPECT_NEAR(s.x2 - s.x1, 1.0f / 3600, 1e-5);
        last = std::max(last, s.x2);
    }
    // Copies start as long as their shift is at most 24 hours, so the last one may run past the
    // day by up to one cycle.
    EXPECT_GT(last, 23.0f);
    EXPECT_LT(last, 26.0f);
    // Nothing is drawn without a picture.
    unit.mPicW = nullptr;
    picture.lines.clear();
    check(1, 1, 45, 5);
    EXPECT_TRUE(picture.lines.empty());
}

TEST_F(PumpCheck, IndexOutsideItsRangeIsASubscriptError)
{
    // The three calls break the use, the storage index and the DtSet index in turn; these are
    // looked up before the first box is cleared, hence no writes.
    EXPECT_THROW(unit.TempIncrease(view, 4, 0, 1, 45, -2, -3, 2, 5), SubscriptError);
    EXPECT_THROW(unit.TempIncrease(view, 1, 0, 1, 45, -2, 4, 2, 5), SubscriptError);
    EXPECT_THROW(unit.TempIncrease(view, 1, 0, 1, 45, -3, -3, 2, 5), SubscriptError);
    EXPECT_TRUE(view.writes.empty());
}

}  // namespace
}  // namespace kr7

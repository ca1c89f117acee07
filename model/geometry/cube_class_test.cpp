#include "model/geometry/cube_class.h"
#include "model/geometry/geometry_model.h"

#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QBuffer>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace kr7::geometry {
namespace {

QByteArray savedCube(CubeClass& c, kr7::testing::ScriptedPrompt& prompt)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile f(&buffer);
    c.FileWork(f, QStringLiteral("SAVE"), prompt);
    return bytes;
}

// The messages of a damaged record.
const kr7::testing::MapTexts damageTexts{{9205, QStringLiteral("Okänd post.")}, {9206, QStringLiteral("Slutar för tidigt.")}};

CubeClass loadedCube(QByteArray bytes, kr7::testing::ScriptedPrompt& prompt, qint64* stopped = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile f(&buffer);
    CubeClass c;
    c.FileWork(f, QStringLiteral("load"), prompt, &damageTexts);
    if (stopped)
        *stopped = f.pos();
    return c;
}

TEST(CubeClass, RecordRoundTripsTheFiledFields)
{
    CubeClass a;
    a.MyNr = 12;
    a.Name = QStringLiteral("Flygel Öst");
    a.Xo = 3.5f, a.Yo = 4.5f, a.XL = 20.0f, a.YL = 8.0f, a.Angle = 30.0f, a.Height = 6.5f;
    a.Baselevel = 1.0f, a.NrFloor = 2, a.UndergroundLevel = -2.0f, a.heavyness = 2, a.HeavynessValue = 0.5f;
    a.RotateFromAct = 1;
    for (int i = 0; i <= 5; ++i)
        a.FasadDataRef(i) = static_cast<std::int16_t>(10 + i);
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = savedCube(a, prompt);
    qint64 stopped = 0;
    const CubeClass b = loadedCube(bytes + QByteArray("x"), prompt, &stopped);
    EXPECT_EQ(stopped, bytes.size());
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(b.MyNr, 12);
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(b.Xo, 3.5f);
    EXPECT_EQ(b.YL, 8.0f);
    EXPECT_EQ(b.Angle, 30.0f);
    EXPECT_EQ(b.Height, 6.5f);
    EXPECT_EQ(b.Baselevel, 1.0f);
    EXPECT_EQ(b.NrFloor, 2);
    EXPECT_EQ(b.UndergroundLevel, -2.0f);
    EXPECT_EQ(b.heavyness, 2);
    EXPECT_EQ(b.HeavynessValue, 0.5f);
    EXPECT_EQ(b.RotateFromAct, 1);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(b.FasadDataRef(i), 10 + i);
}

TEST(CubeClass, TruncatedRecordEndsWithItsMessage)
{
    CubeClass a;
    a.MyNr = 1;
    kr7::testing::ScriptedPrompt prompt;
    QByteArray bytes = savedCube(a, prompt);
    bytes.chop(10);
    loadedCube(bytes, prompt);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Slutar för tidigt.")});
}

// The values go down to the step, never up; the levels go with the sizes and the angle to tenths.
TEST(CubeClass, CheckcubeMovesEveryLengthDownToTheStepAndTheAngleToTenths)
{
    struct Case {
        float resolution, value, expected;
    };
    for (const Case& k : {Case{0.5f, 17.37f, 17.0f}, Case{0.5f, 9.99f, 9.5f}, Case{0.5f, 10.7f, 10.5f},
                          Case{0.5f, -0.2f, -0.5f}, Case{0.0f, 10.12345f, 10.123f}, Case{0.0f, -0.0005f, -0.001f},
                          Case{0.0f, 1.23456f, 1.234f}, Case{0.0f, 3.46f, 3.46f}, Case{0.0f, 2.3f, 2.3f}}) {
        CubeClass c;
        c.Height = c.Xo = c.Yo = c.XL = c.YL = c.Baselevel = c.UndergroundLevel = k.value;
        c.Angle = 12.37f;
        c.Checkcube(k.resolution);
        for (float v : {c.Height, c.Xo, c.Yo, c.XL, c.YL, c.Baselevel, c.UndergroundLevel})
            EXPECT_FLOAT_EQ(v, k.expected) << k.resolution << " " << k.value;
        EXPECT_FLOAT_EQ(c.Angle, 12.3f) << k.resolution;
        // A second pass leaves the values where they are.
        c.Checkcube(k.resolution);
        EXPECT_FLOAT_EQ(c.Xo, k.expected) << k.resolution << " " << k.value;
    }
}

TEST(CubeClass, ANewBodyHasItsCornersMidPointsAndRadius)
{
    CubeClass c;
    c.MyNr = 1;
    GeometryModel m;
    c.SetPunktsAndLines(m);
    ASSERT_EQ(m.PunktNr(), 9);
    const float corners[4][2] = {{5, 15}, {15, 15}, {15, 5}, {5, 5}};
    const float mids[4][2] = {{10, 15}, {5, 10}, {10, 5}, {15, 10}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(m.Punkt(c.Corner(i)).x, corners[i - 1][0]) << i;
        EXPECT_FLOAT_EQ(m.Punkt(c.Corner(i)).Y, corners[i - 1][1]) << i;
        EXPECT_FLOAT_EQ(m.Punkt(c.MittPunkt(i)).x, mids[i - 1][0]) << i;
        EXPECT_FLOAT_EQ(m.Punkt(c.MittPunkt(i)).Y, mids[i - 1][1]) << i;
    }
    EXPECT_NEAR(c.Radie, 7.071, 0.001);
    EXPECT_FLOAT_EQ(c.MaxX, 15.0f);
    EXPECT_FLOAT_EQ(c.MinY, 5.0f);
    // Four facades of one line each, side s from corner s to corner s + 1.
    ASSERT_EQ(m.FasadeNr(), 4);
    ASSERT_EQ(m.StreckNr(), 4);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(m.FasadeAt(c.LineRef(s)).FasadDataPointer, s);
        EXPECT_EQ(m.Streck(s).P1, c.Corner(s));
        EXPECT_EQ(m.Streck(s).P2, c.Corner(s % 4 + 1));
    }
}

// The editor's angles take pi as 3.1416, and a turned body's corners come out on the 0.1 m steps by it:
// 20 x 10 m about (10, 10) turned 65 degrees has corner 2 at y 3.0 and corner 4 at y 17.0 (with pi to
// full precision they would round to 3.1 and 16.9).
TEST(CubeClass, TurnedCornersTakePiAsTheEditorDoes)
{
    CubeClass c;
    c.MyNr = 1;
    c.XL = 20, c.YL = 10, c.Angle = 65;
    float cx[4], cy[4];
    c.CalcCorners(cx, cy, c.Xo, c.Yo, c.XL, c.YL, c.Angle, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(cy[1], 3.0f);
    EXPECT_FLOAT_EQ(cy[3], 17.0f);
    // The mid points by the same pi: those of a square turned 90 degrees lie on the steps exactly.
    CubeClass::CalcMittPoints(cx, cy, 10, 10, 10, 10, 90, 0.1f, 0.1f);
    EXPECT_FLOAT_EQ(cx[0], 15.0f);
    EXPECT_FLOAT_EQ(cy[0], 10.0f);
}

TEST(CubeClass, InsideTestAndHandlesOfATurnedBody)
{
    CubeClass c;
    c.MyNr = 1;
    c.Angle = 45;
    GeometryModel m;
    c.SetPunktsAndLines(m);
    EXPECT_TRUE(c.InSideMe(10, 10));
    EXPECT_TRUE(c.InSideMe(10, 16.5));
    EXPECT_FALSE(c.InSideMe(6, 6));  // inside the extent box, outside the turned body
    c.HandleRadius = 0.5f;
    EXPECT_EQ(c.InFigControl(1, 10.2f, 10.2f), HitCentre);
    EXPECT_EQ(c.InFigControl(0, 4.0f, 4.0f), 1);
    EXPECT_EQ(c.InFigControl(1, 30, 30), HitNothing);
}

// A press on the rotation ring remembers the direction of the pointer seen from the centre, in radians
// counter-clockwise from east.
TEST(CubeClass, TheRingRemembersTheDirectionFromTheCentreToThePointer)
{
    struct Case {
        float x, y, direction;
    };
    for (const Case& k : {Case{10, 16.5f, 1.5708f}, Case{16.5f, 10, 0}, Case{3.5f, 10, 3.1416f}, Case{10, 3.5f, -1.5708f}}) {
        CubeClass c;
        c.MyNr = 1;
        GeometryModel m;
        c.SetPunktsAndLines(m);
        c.HandleRadius = 1;
        ASSERT_EQ(c.InFigControl(1, k.x, k.y), HitRing) << k.x << " " << k.y;
        EXPECT_NEAR(c.RotateFrom, k.direction, 1e-3) << k.x << " " << k.y;
        EXPECT_EQ(c.RotateFromAct, 1);
    }
}

// The centre handle is the centre's point in the drawing: a centre typed off the drawing steps (10.04 m)
// has its handle at 10.0 m, where it is drawn.
TEST(CubeClass, TheCentreHandleIsTheCentresPointInTheDrawing)
{
    CubeClass c;
    c.MyNr = 1;
    c.Xo = 10.04f;
    GeometryModel m;
    m.AddNewPunktI(0, 0);
    c.SetPunktsAndLines(m);
    EXPECT_FLOAT_EQ(c.CentreX(), 10.0f);
    EXPECT_FLOAT_EQ(c.CentreY(), 10.0f);
    c.HandleRadius = 0.05f;
    EXPECT_EQ(c.InFigControl(1, 9.97f, 10), HitCentre);
    EXPECT_EQ(c.InFigControl(1, 10.07f, 10), HitInner);
}

// The outline's highest and lowest y at x: a body not turned gives its extent over its width; turned
// 45 degrees its sides at x; left and right of it -1 and 1e25.
TEST(CubeClass, TheOutlineAtX)
{
    struct Case {
        float angle, x, maxY, minY;
    };
    const Case cases[] = {
        {0, 10, 15, 5}, {0, 5, 15, 5}, {0, 4, -1, 1e25f}, {0, 16, -1, 1e25f},
        {45, 10, 17.1f, 2.9f}, {45, 13, 14.1f, 5.9f}, {45, 2.8f, -1, 1e25f},
    };
    for (const Case& k : cases) {
        CubeClass c;
        c.MyNr = 1;
        c.Angle = k.angle;
        GeometryModel m;
        c.SetPunktsAndLines(m);
        EXPECT_NEAR(c.MaxY_forMyX(k.x), k.maxY, 1e-4) << k.angle << " " << k.x;
        EXPECT_NEAR(c.MinY_forMyX(k.x), k.minY, 1e-4 * std::max(1.0f, k.minY)) << k.angle << " " << k.x;
    }
}

TEST(CubeClass, WallReferencesFollowSidesAndStopAtACircle)
{
    CubeClass c;
    // A new body: the roof on description 1 and the base on description 2 (a roof and a base
    // description in a new set), the sides on the wall descriptions 3 and 4.
    EXPECT_EQ(c.WallFasadNr(0), 1);
    EXPECT_EQ(c.WallFasadNr(5), 2);
    EXPECT_EQ(c.WallFasadNr(1), 3);
    EXPECT_EQ(c.WallFasadNr(2), 4);
    EXPECT_EQ(c.WallFasadNr(3), 3);
    EXPECT_EQ(c.WallFasadNr(4), 4);
    for (int i = 0; i <= 5; ++i)
        c.FasadDataRef(i) = static_cast<std::int16_t>(std::array<int, 6>{2, 3, 4, 1, 2, 3}[static_cast<std::size_t>(i)]);
    EXPECT_EQ(c.WallFasadNr(1), 0);
}

TEST(CubeClass, UnknownKeyIsPassedOverWithItsValue)
{
    CubeClass a;
    a.MyNr = 2;
    a.Height = 7.5f;
    kr7::testing::ScriptedPrompt prompt;
    QByteArray bytes = savedCube(a, prompt);
    // A key of a later version with a Single value, put in before "Height".
    QByteArray extra;
    {
        QBuffer buffer(&extra);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile f(&buffer);
        f.writeCodedString(QStringLiteral("Roofpitch"));
        f.writeSingle(22.5f);
    }
    QByteArray heightKey;
    {
        QBuffer buffer(&heightKey);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile f(&buffer);
        f.writeCodedString(QStringLiteral("Height"));
    }
    const auto at = bytes.indexOf(heightKey);
    ASSERT_GT(at, 0);
    bytes.insert(at, extra);
    const CubeClass b = loadedCube(bytes, prompt);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Okänd post.")});
    EXPECT_EQ(b.Height, 7.5f);
    EXPECT_EQ(b.MyNr, 2);
}

}  // namespace
}  // namespace kr7::geometry

namespace kr7::geometry {
namespace {

CubeData refs(std::array<std::int16_t, 6> r)
{
    CubeData d;
    for (int i = 0; i < 6; ++i)
        d.FasadDataRef[i] = r[std::size_t(i)];
    return d;
}

TEST(CubeData, FacadeReferencesMustEndAtADescriptionWithinFourSteps)
{
    struct Case {
        std::array<std::int16_t, 6> refs;
        int fault;
    } const cases[] = {
        {{5, 5, 6, 7, 8, 5}, 0},  // every facade its own description
        {{5, 2, 1, 7, 8, 5}, 1},  // 1 -> 2 -> 1
        {{5, 2, 6, 7, 8, 5}, 0},  // 1 -> 2, which has a description
        {{5, 2, 3, 4, 9, 5}, 0},  // 1 -> 2 -> 3 -> 4 -> description: four steps
        {{5, 6, 7, 3, 8, 5}, 3},  // 3 refers to itself
        {{1, 0, 5, 5, 5, 5}, 1},  // 0 leads to the roof slot, whose 1 leads back to facade 1
        {{9, 0, 5, 5, 5, 5}, 0},  // ... and a roof description number above 4 ends the chain
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeCircleFault(refs(c.refs)), c.fault) << c.refs[1] << c.refs[2] << c.refs[3] << c.refs[4];
}

TEST(CubeData, ThePlotCheckAllowsATenthOfAMetre)
{
    struct Case {
        float xo, yo, xl, yl;
        PlotFault fault;
    } const cases[] = {
        {10, 10, 10, 10, PlotFault::None},
        {4.9f, 10, 10, 10, PlotFault::None},           // left edge at -0.1
        {4.8f, 10, 10, 10, PlotFault::BelowZero},      // 0.2 beyond
        {10, 4.8f, 10, 10, PlotFault::BelowZero},
        {15, 10, 10, 10, PlotFault::None},             // right edge on the plot's width of 20
        {15.25f, 10, 10, 10, PlotFault::BeyondWidth},  // 0.25 beyond
        {10, 25.25f, 10, 10, PlotFault::BeyondLength},
        {16, 26, 10, 10, PlotFault::BeyondWidth},      // x is tested first
    };
    for (const Case& c : cases) {
        CubeData d;
        d.Xo = c.xo, d.Yo = c.yo, d.XL = c.xl, d.YL = c.yl;
        EXPECT_EQ(CheckOnPlot(d, 20, 30), c.fault) << c.xo << " " << c.yo;
    }
}

TEST(CubeData, SetDataExchangesTheThirteenValues)
{
    CubeClass body;
    CubeData d;
    body.SetData(0, d);
    EXPECT_TRUE(body.SameAsMe(d));
    EXPECT_EQ(d.Name, body.Name);
    d.Height = 7.5f;
    d.FasadDataRef[3] = 9;
    EXPECT_FALSE(body.SameAsMe(d));
    body.SetData(1, d);
    EXPECT_FLOAT_EQ(body.Height, 7.5f);
    EXPECT_EQ(body.FasadDataRef(3), 9);
    EXPECT_TRUE(body.SameAsMe(d));
}

}  // namespace
}  // namespace kr7::geometry

namespace kr7::geometry {
namespace {

// The storey levels: whole metres, lowest first, each base and top once.
TEST(LevelClass, LevelsAreAddedInWholeMetresAndReported)
{
    kr7::testing::MapTexts texts{{6259, QStringLiteral("En enhet med höjden 0")},
                                 {6260, QStringLiteral("Error: En enhet med negativ höjd")},
                                 {6261, QStringLiteral("Error in creating level for cube")}};
    struct Step {
        float ground, top;
        bool answer;
        std::vector<float> levels;
        const char* message;  // nullptr: none
    };
    const std::vector<std::vector<Step>> runs = {
        {{0, 3, true, {0, 3}, nullptr}, {-3, 6, true, {-3, 0, 3, 6}, nullptr}, {1.5f, 3, true, {-3, 0, 2, 3, 6}, nullptr}},
        {{0, 3, true, {0, 3}, nullptr}, {5, 8, true, {0, 3, 5, 8}, nullptr}},
        {{4, 4, true, {4}, "En enhet med höjden 0"}, {5, 2, false, {4}, "Error: En enhet med negativ höjd"}},
        // 2.5 is stored as 2 (halves to the even metre), which is listed already.
        {{0, 2, true, {0, 2}, nullptr}, {2.5f, 2.5f, true, {0, 2}, "En enhet med höjden 0"}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        LevelClass levels;
        for (const Step& s : runs[r]) {
            kr7::testing::ScriptedPrompt prompt;
            EXPECT_EQ(levels.AddHeight(s.ground, s.top, &prompt, &texts), s.answer) << r;
            std::vector<float> got;
            for (int i = 1; i <= levels.LevelNr(); ++i)
                got.push_back(levels.Level(i));
            EXPECT_EQ(got, s.levels) << r << " " << s.ground << ".." << s.top;
            EXPECT_EQ(prompt.messages(), s.message ? QStringList{QString::fromUtf8(s.message)} : QStringList{}) << r;
            EXPECT_FALSE(levels.Aktuell());
        }
    }

    // The bodies in number order; a body whose top is below its base ends the list without the spans.
    CubeClass low, high, wrong;
    low.MyNr = 1, low.Height = 3;
    high.MyNr = 2, high.Height = 9;
    wrong.MyNr = 2, wrong.Height = -1;
    LevelClass levels;
    kr7::testing::ScriptedPrompt prompt;
    levels.SetAll({&low, &high}, &prompt, &texts);
    EXPECT_TRUE(prompt.messages().isEmpty());
    ASSERT_EQ(levels.LevelNr(), 3);
    EXPECT_TRUE(levels.Aktuell());
    EXPECT_TRUE(levels.Exist(1, 1));
    EXPECT_FALSE(levels.Exist(1, 2));
    EXPECT_TRUE(levels.Exist(2, 1));
    EXPECT_TRUE(levels.Exist(2, 2));
    EXPECT_FALSE(levels.Exist(2, 3));
    levels.SetAll({&low, &wrong, &high}, &prompt, &texts);
    EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("Error: En enhet med negativ höjd"),
                                              QStringLiteral("Error in creating level for cube 2")}));
    EXPECT_FALSE(levels.Aktuell());
    EXPECT_EQ(levels.LevelNr(), 2);  // made afresh: the first body's levels only
}

}  // namespace
}  // namespace kr7::geometry

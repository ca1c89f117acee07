#include "model/results/curve_identification.h"

#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Two curves over the classes: the duration position of class c is (c + 100) / 2 %, so x = 400 (50 %)
// points at class 0.
struct Curves : ::testing::Test {
    CurveRegister r;
    testing::MapTexts texts{{1213, QStringLiteral("Kurva")}, {1214, QStringLiteral("Tid")}, {1215, QStringLiteral("h")},
                            {3234, QStringLiteral("Dag ")}, {3235, QStringLiteral("Natt ")}};
    QLocale swedish{QLocale::Swedish};

    Curves()
    {
        r.CurveCount = 2;
        r.CurveName[1] = QStringLiteral("Ute");
        r.CurveName[2] = QStringLiteral("Inne");
        r.CurveUnit[1] = r.CurveUnit[2] = QStringLiteral("°C");
        r.CurveColor[2] = 0x0000ff;
        r.CurveColor[28] = 0xffffff;
        for (int part = 1; part <= 2; ++part)
            for (int c = -100; c <= 100; ++c) {
                r.CurvePlotValue(part, 0, c) = float(c + 100) / 2;
                r.CurvePlotValue(part, 1, c) = 10;
                r.CurvePlotValue(part, 2, c) = 20;
                r.CurveShownValue(part, 1, c) = 10.5f;
                r.CurveShownValue(part, 2, c) = 20.25f;
            }
    }
    // The pointer height that points at value v of a temperature diagram.
    static float at(float v) { return 500 - 15 * v; }
};

TEST_F(Curves, TheNearestCurveIsDescribedWithThePointedTime)
{
    const std::optional<CurveDescription> d = ShowCurvID(r, 0, 1, 400, at(19), texts, swedish);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->curve, 2);
    EXPECT_EQ(d->text[0], QStringLiteral("Kurva"));
    EXPECT_EQ(d->text[1], QStringLiteral("Inne"));
    EXPECT_EQ(d->text[2], QStringLiteral("Tid 1825 h"));
    EXPECT_EQ(d->text[3], QStringLiteral("20,25  °C"));
    EXPECT_EQ(d->text[4], QStringLiteral("X=1825,00 - Y=19,00"));
    EXPECT_EQ(d->foreground, 0x0000ffu);
    EXPECT_EQ(d->background, 0xffffffu);
    // The night picture counts 52 hours per percent.
    EXPECT_EQ(ShowCurvID(r, 0, 2, 400, at(19), texts, swedish)->text[4], QStringLiteral("X=2600,00 - Y=19,00"));
}

TEST_F(Curves, TiesDistancesMissingPointsAndKinds)
{
    // Halfway between the curves the lower number stays; a far curve is still the nearest.
    EXPECT_EQ(ShowCurvID(r, -1, 1, 400, at(15), texts, swedish)->curve, 1);
    EXPECT_EQ(ShowCurvID(r, -1, 1, 400, at(500), texts, swedish)->curve, 2);
    // A curve without a point at the class is passed over; none at all: no description.
    r.CurvePlotValue(1, 2, 0) = CurveRegister::NoPoint;
    EXPECT_EQ(ShowCurvID(r, -1, 1, 400, at(19), texts, swedish)->curve, 1);
    r.CurvePlotValue(1, 1, 0) = CurveRegister::NoPoint;
    EXPECT_FALSE(ShowCurvID(r, -1, 1, 400, at(19), texts, swedish));
    // Beyond the last class, and for flow and natural-draught diagrams: nothing.
    EXPECT_FALSE(ShowCurvID(r, -1, 2, 800, at(19), texts, swedish));
    EXPECT_FALSE(ShowCurvID(r, 4, 2, 400, at(19), texts, swedish));
    EXPECT_FALSE(ShowCurvID(r, -3, 2, 400, at(19), texts, swedish));
    // Power diagrams: below the picture's zero the shown value turns its sign.
    EXPECT_EQ(ShowCurvID(r, 1, 2, 400, -45, texts, swedish)->text[4], QStringLiteral("X=2600,00 - Y=23,33"));
}

TEST_F(Curves, AReleaseTellsTheTemperaturesAndHoursOfThePointedDuration)
{
    // Classes 1..10 with equal time: class c covers (c - 1) / 2 to c / 2 °C.
    ClassTables t;
    t.duration = [](int, int c) { return c >= 1 && c <= 10 ? 1.0f : 0.0f; };
    t.outdoorTemp = [](int part, int c) { return float(c) + (part == 2 ? 0.5f : 0.0f); };
    t.lowest = [](int) { return 1; };
    t.highest = [](int) { return 10; };
    const DurationInfo start = DurationInfoAt(t, 0, 1, 100, 0, texts, swedish);
    EXPECT_EQ(start.Ftemp[0], QStringLiteral("0,0"));  // (lowest - 1) / 2
    EXPECT_EQ(start.Ftemp[4], QStringLiteral("0"));
    EXPECT_EQ(start.Ftemp[5], QStringLiteral("0"));
    EXPECT_TRUE(start.caption.isEmpty());
    const DurationInfo end = DurationInfoAt(t, -1, 2, 700, 200, texts, swedish);
    EXPECT_EQ(end.Ftemp[1], QStringLiteral("5,0"));
    EXPECT_EQ(end.Ftemp[3], QStringLiteral("10,5"));  // class 10
    EXPECT_EQ(end.Ftemp[4], QStringLiteral("3650"));
    EXPECT_EQ(end.Ftemp[5], QStringLiteral("5110"));
    EXPECT_EQ(end.caption, QStringLiteral("Natt 18,00"));
    // Halfway: the sum reaches half the time at the end of class 5.
    EXPECT_EQ(DurationInfoAt(t, 0, 1, 400, 0, texts, swedish).Ftemp[0], QStringLiteral("2,5"));
    // A part without time has no temperature to tell.
    t.duration = [](int, int) { return 0.0f; };
    EXPECT_EQ(DurationInfoAt(t, 0, 1, 400, 0, texts, swedish).Ftemp[0], QStringLiteral("-.-"));
}

}  // namespace
}  // namespace kr7

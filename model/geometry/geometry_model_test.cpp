#include "model/geometry/geometry_model.h"

#include "core/base/errors.h"
#include "core/numbers/plan_geometry.h"
#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "model/envelope/building_values.h"
#include "model/envelope/descriptions.h"
#include "model/envelope/omgivning.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kr7::geometry {
namespace {

// Bodies numbered 1.. with the given plan rectangles (centre, sizes) and levels.
struct Building {
    struct Box {
        float xo, yo, xl, yl;
        float base = 0, height = 10;
        float angle = 0;
        std::int16_t floors = 3;
        std::int16_t heavy = 1;
    };
    explicit Building(std::initializer_list<Box> boxes) : Building(std::vector<Box>(boxes)) {}
    explicit Building(const std::vector<Box>& boxes)
    {
        for (const Box& b : boxes) {
            auto c = std::make_unique<CubeClass>();
            c->MyNr = static_cast<std::int16_t>(owned.size() + 1);
            c->Xo = b.xo, c->Yo = b.yo, c->XL = b.xl, c->YL = b.yl;
            c->Baselevel = b.base, c->Height = b.height, c->Angle = b.angle;
            c->NrFloor = b.floors, c->heavyness = b.heavy;
            owned.push_back(std::move(c));
        }
        for (auto& c : owned)
            bodies.push_back(c.get());
    }
    bool calc()
    {
        model.texts = &texts;
        return model.Calc(bodies, lists, prompt);
    }
    std::vector<std::unique_ptr<CubeClass>> owned;
    Bodies bodies;
    GeometryModel model;
    envelope::KR7ArchLists lists;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{4097, QStringLiteral("Cirkelreferens i byggnadskropp")},
                                 {4229, QStringLiteral("There is a circel ref in Buildingpart")}};
};

TEST(GeometryPoints, NewCoordinatesMergeOnTheGrid)
{
    GeometryModel m;
    EXPECT_EQ(m.AddNewPunktI(12.34f, 8.0f), 1);
    EXPECT_FLOAT_EQ(m.Punkt(1).x, 12.34f);  // the first point keeps its coordinates
    EXPECT_EQ(m.AddNewPunktI(12.37f, 5.01f), 2);
    EXPECT_FLOAT_EQ(m.Punkt(2).x, 12.4f);
    EXPECT_FLOAT_EQ(m.Punkt(2).Y, 5.0f);
    EXPECT_EQ(m.AddNewPunktI(12.4f + 0.09f, 5.0f - 0.09f), 2);
    EXPECT_EQ(m.AddNewPunktI(12.4f + 0.0915f, 5.0f), 3);
    // A freed point's slot is taken again.
    m.Punkt(2).AddCubeOwner(4);
    EXPECT_TRUE(m.Punkt(2).CubeRemove(4));
    EXPECT_TRUE(m.Punkt(2).free);
    EXPECT_EQ(m.AddNewPunktI(40, 40), 2);
    EXPECT_EQ(m.PunktNr(), 3);
}

TEST(GeometryPoints, ResetKeepsTheDrawingSteps)
{
    // A geometry read into an open editor resets the model; its points must still merge.
    GeometryModel m;
    m.AddNewPunktI(1, 1);
    m.Reset();
    EXPECT_EQ(m.PunktNr(), 0);
    EXPECT_FLOAT_EQ(m.Udx, 0.1f);
    EXPECT_FLOAT_EQ(m.Udy, 0.1f);
    m.AddNewPunktI(1, 1);
    EXPECT_EQ(m.AddNewPunktI(1.05f, 1.0f), 1);
}

// A body registered twice at a point is told and listed twice; taking an owner away answers by the
// list left, and only an owner's last entry frees the point.
TEST(GeometryPoints, OwnersAreListedAndTakenAwayByTheirCounts)
{
    GeometryModel m;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{6264, QStringLiteral("there are already Cube owner %1 regestrated for point %2")}};
    m.texts = &texts;
    m.setNoticePrompt(&prompt);
    const int p = m.AddNewCubePunkt(2, 5, 5);
    EXPECT_EQ(m.AddNewCubePunkt(2, 5, 5), p);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("there are already Cube owner 2 regestrated for point 1")});
    EXPECT_EQ(m.Punkt(p).Owner, (std::vector<std::int16_t>{2, 2}));
    // Both entries go, but not by the last-entry path: the point is not freed and the answer is no.
    EXPECT_FALSE(m.Punkt(p).CubeRemove(2));
    EXPECT_EQ(m.Punkt(p).OwnerNr(), 0);
    EXPECT_FALSE(m.Punkt(p).free);

    struct Case {
        const char* name;
        std::vector<std::int16_t> bodies, lines;
        bool body;  // CubeRemove, else RemoveLineOwner
        std::int16_t owner;
        bool answer, free;
        std::vector<std::int16_t> left;
    };
    for (const Case& c : {Case{"only body owner, no lines", {2}, {}, true, 2, true, true, {}},
                          Case{"only body owner, one line left", {2}, {7}, true, 2, true, false, {}},
                          Case{"another body", {2}, {}, true, 9, true, false, {2}},
                          Case{"no body owners", {}, {7}, true, 9, false, false, {}},
                          Case{"one of two bodies", {2, 3}, {}, true, 3, true, false, {2}},
                          Case{"another line", {}, {4, 5}, false, 9, false, false, {4, 5}},
                          Case{"one of two lines", {}, {4, 5}, false, 4, true, false, {5}},
                          Case{"only line owner", {}, {4}, false, 4, true, true, {}}}) {
        SCOPED_TRACE(c.name);
        PointClass pt;
        pt.Owner = c.bodies;
        pt.LineOwner = c.lines;
        EXPECT_EQ(c.body ? pt.CubeRemove(c.owner) : pt.RemoveLineOwner(c.owner), c.answer);
        EXPECT_EQ(pt.free, c.free);
        EXPECT_EQ(c.body ? pt.Owner : pt.LineOwner, c.left);
    }
    // Each list holds 999 owners; the next is a subscript error.
    PointClass full;
    for (int i = 1; i <= 999; ++i)
        full.AddCubeOwner(static_cast<std::int16_t>(i));
    EXPECT_THROW(full.AddCubeOwner(1000), SubscriptError);
}

// A model whose drawing steps are 0 still merges a point requested twice at one spot: without it, two
// bodies side by side would keep their shared wall as two outer walls.
TEST(GeometryPoints, AStepOfZeroStillMergesOnePlace)
{
    GeometryModel m;
    m.Udx = m.Udy = 0;
    const int a = m.AddNewPunktI(3, 3);
    EXPECT_EQ(m.AddNewPunktI(10, 0), a + 1);
    EXPECT_EQ(m.AddNewPunktI(10, 0), a + 1);
    EXPECT_EQ(m.PunktNr(), 2);
}

// Beyond its ends a sloped line answers the y of the end it passes, also when it falls; a line without
// an x extent answers its largest y beyond its right and its smallest beyond its left.
TEST(GeometryLines, CoordinatesAlongTheLineBeyondItsEnds)
{
    GeometryModel m;
    const auto a = static_cast<std::int16_t>(m.AddNewPunktI(0, 5));
    const auto b = static_cast<std::int16_t>(m.AddNewPunktI(10, 0));
    const auto c = static_cast<std::int16_t>(m.AddNewPunktI(20, 0));
    const auto d = static_cast<std::int16_t>(m.AddNewPunktI(20, 8));
    const int falling = m.AddStreck(1, a, b), upright = m.AddStreck(1, c, d);
    EXPECT_FLOAT_EQ(m.Streck(falling).Yv(12, m), 0.0f);  // not Ymax = 5
    EXPECT_FLOAT_EQ(m.Streck(falling).Yv(-1, m), 5.0f);
    EXPECT_FLOAT_EQ(m.Streck(falling).Yv(4, m), 3.0f);
    EXPECT_FLOAT_EQ(m.Streck(falling).Xv(6, m), 0.0f);
    EXPECT_FLOAT_EQ(m.Streck(falling).Xv(-1, m), 10.0f);
    EXPECT_FLOAT_EQ(m.Streck(upright).Yv(25, m), 8.0f);
    EXPECT_FLOAT_EQ(m.Streck(upright).Yv(15, m), 0.0f);
    EXPECT_FLOAT_EQ(m.Streck(upright).Yv(20, m), 8.0f);
}

// A line whose ends lie closer than the drawing can tell apart is a point: it is told, and a pair with
// it is not split, with a message naming which of the two is the point.
TEST(GeometryLines, ALineThatIsAPointIsToldAndNotSplit)
{
    GeometryModel m;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{6265, QStringLiteral("This line is a point! (Light Error)")},
                                 {6266, QStringLiteral("It seems that Line(%1) is a point (Warning)")},
                                 {6267, QStringLiteral("Unhandebly error in LineSherPoints Me.Linestyle=%1")},
                                 {6268, QStringLiteral("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=%1")},
                                 {6269, QStringLiteral("Unhandebly error in LineSherPoints %1.Linestyle=%2")}};
    m.texts = &texts;
    const auto p = [&](float x, float y) { return static_cast<std::int16_t>(m.AddNewPunktI(x, y)); };
    const int horizontal = m.AddStreck(1, p(0, 0), p(10, 0));
    const int sloped = m.AddStreck(1, p(0, 3), p(10, 8));
    const std::int16_t e = p(30, 30), f = p(31, 30);
    const int dot = m.AddStreck(1, e, f);
    m.Punkt(f).x = m.Punkt(e).x + 0.000001f;
    m.SetPrimValues(dot);
    m.setNoticePrompt(&prompt);
    EXPECT_EQ(m.LineSherPoints(dot, horizontal), 0);
    EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("It seems that Line(3) is a point (Warning)"),
                                              QStringLiteral("It seems that Line(3) is a point (Warning)"),
                                              QStringLiteral("Unhandebly error in LineSherPoints Me.Linestyle=-99")}));
    prompt.clear();
    EXPECT_EQ(m.LineSherPoints(sloped, dot), 0);
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=-99"));
    prompt.clear();
    EXPECT_EQ(m.LineSherPoints(horizontal, dot), 0);
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Unhandebly error in LineSherPoints 3.Linestyle=-99"));
    EXPECT_EQ(m.StreckNr(), 3);
    // Both ends one point number: the derived values are that point's, after the message.
    prompt.clear();
    m.Streck(dot).P2 = e;
    m.SetPrimValues(dot);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("This line is a point! (Light Error)")});
    EXPECT_FLOAT_EQ(m.Streck(dot).Length, 0.0f);
    EXPECT_EQ(m.Streck(dot).XmaxP, e);
    EXPECT_EQ(m.Streck(dot).YminP, e);
}

// A building of two turned bodies standing in a T: the crossing of the walls where one body's side wall
// meets the other's front is that side wall's own end, so splitting the side wall there finds the point
// registered to it already. Each such point is a Retry/Cancel warning; Retry goes on, Cancel stops the
// splitting with the walls as far as they were split, and the next calculation starts afresh.
TEST(GeometrySplitting, ALineMeetingItsOwnEndIsWarnedAboutAndCancelStopsTheSplitting)
{
    struct Run {
        std::vector<Answer> answers;
        int warnings, lines;
        bool barHidden;
    };
    int lines = 0;
    for (const Run& run : {Run{{Answer::Retry, Answer::Retry}, 2, 0, true}, Run{{Answer::Cancel}, 1, 0, false}}) {
        Building bl{{10, 5, 20, 10}, {10, 13, 6, 6}};
        const kr7::testing::MapTexts texts{{6270, QStringLiteral("line owner %1 point %2")},
                                           {6271, QStringLiteral("Warning")}};
        bl.model.texts = &texts;
        bl.model.Set_all_point_and_lines(bl.bodies);
        bl.model.TurnBuilding(bl.bodies, 30);
        for (Answer a : run.answers)
            bl.prompt.answer(a);
        bool hidden = false;
        bl.model.splitProgress = [&](double share) { hidden = share < 0; };
        ASSERT_TRUE(bl.model.Calc(bl.bodies, bl.lists, bl.prompt));
        std::vector<kr7::testing::ScriptedPrompt::Shown> warnings;
        for (const auto& m : bl.prompt.shown())
            if (m.title == QStringLiteral("Warning"))
                warnings.push_back(m);
        ASSERT_EQ(static_cast<int>(warnings.size()), run.warnings);
        EXPECT_EQ(warnings.front().buttons, Buttons::RetryCancel);
        EXPECT_TRUE(warnings.front().text.startsWith(QStringLiteral("line owner ")));
        EXPECT_EQ(bl.prompt.unused(), 0u);
        EXPECT_EQ(hidden, run.barHidden);
        if (run.answers.front() == Answer::Retry) {
            // Going on splits as far as without the warnings: the front wall in three, ten lines in all.
            EXPECT_EQ(bl.model.StreckNr(), 10);
            EXPECT_EQ(bl.model.Katastrof, 0);
            lines = bl.model.StreckNr();
        } else {
            // Stopped at the first warning: the front wall is not split at the second end.
            EXPECT_EQ(bl.model.Katastrof, 1);
            EXPECT_LT(bl.model.StreckNr(), lines);
            // The next calculation clears the stop and asks again.
            bl.prompt.clear();
            bl.prompt.answer(Answer::Retry).answer(Answer::Retry);
            ASSERT_TRUE(bl.model.Calc(bl.bodies, bl.lists, bl.prompt));
            EXPECT_EQ(bl.model.Katastrof, 0);
            EXPECT_EQ(bl.model.StreckNr(), 10);
            EXPECT_EQ(bl.prompt.unused(), 0u);
        }
    }
}

TEST(GeometryLines, SplittingAndDerivedValues)
{
    GeometryModel m;
    const auto a = static_cast<std::int16_t>(m.AddNewPunktI(0, 0));
    const auto b = static_cast<std::int16_t>(m.AddNewPunktI(10, 5));
    const auto c = static_cast<std::int16_t>(m.AddNewPunktI(4, 2));
    const int f = m.FasadeAdd(1, a, b);
    const int l = m.FasadeAt(f).Streck.front();
    EXPECT_FLOAT_EQ(m.Streck(l).Yv(4, m), 2.0f);
    EXPECT_FLOAT_EQ(m.Streck(l).Yv(12, m), 5.0f);
    EXPECT_FLOAT_EQ(m.Streck(l).Yv(-1, m), 0.0f);
    EXPECT_NEAR(m.Streck(l).Vinkelfak(1), std::hypot(10.0, 5.0) / 10, 1e-5);
    m.SplitLineAt(l, c);
    ASSERT_EQ(m.StreckNr(), 2);
    EXPECT_EQ(m.Streck(l).P2, c);
    EXPECT_EQ(m.Streck(2).P1, c);
    EXPECT_EQ(m.Streck(2).P2, b);
    EXPECT_EQ(m.FasadeAt(f).StreckNr(), 2);
    EXPECT_EQ(m.Punkt(b).LineOwner, std::vector<std::int16_t>{2});
    m.SplitLineAt(l, a);  // at its own end: nothing
    EXPECT_EQ(m.StreckNr(), 2);
    EXPECT_EQ(m.AddStreck(1, a, a), 0);
}

// Cutting off ears as the plan's own rule for the area of a polygon would: the corner farthest from the
// mean of the corners whose diagonal meets no side, with the first corner put last when its diagonal
// does; the area is the sum of the cut triangles.
double EarCutArea(std::vector<std::array<float, 2>> c)
{
    const auto meets = [&c](const std::array<float, 2>& a, const std::array<float, 2>& b) {
        const std::size_t n = c.size();
        for (std::size_t d = 0; d < n; ++d) {
            const auto& e1 = c[(d + n - 1) % n];
            const auto& e2 = c[d];
            if ((e1 == a && e2 == b) || (e1 == b && e2 == a))
                continue;
            if (SegmentsCross(a[0], a[1], b[0], b[1], e1[0], e1[1], e2[0], e2[1]) >= 1)
                return true;
        }
        return false;
    };
    double area = 0;
    while (c.size() > 3) {
        const std::size_t n = c.size();
        double cx = 0, cy = 0;
        for (const auto& p : c)
            cx += p[0], cy += p[1];
        cx /= double(n), cy /= double(n);
        const auto dist = [&](std::size_t v) { return std::hypot(c[v][0] - cx, c[v][1] - cy); };
        const auto diagonalFree = [&](std::size_t v) { return !meets(c[(v + n - 1) % n], c[(v + 1) % n]); };
        std::size_t m = 0;
        double best = diagonalFree(0) ? dist(0) : -1;
        for (std::size_t v = 1; v < n; ++v)
            if (dist(v) > best && diagonalFree(v))
                m = v, best = dist(v);
        if (!diagonalFree(m)) {
            std::size_t last = n;
            for (std::size_t v = 1; v < n; ++v)
                if (diagonalFree(v))
                    last = v;
            if (last == n) {
                last = 1;
                for (std::size_t v = 2; v < n; ++v)
                    if (dist(v) > dist(last))
                        last = v;
            }
            m = last;
        }
        const auto& a = c[(m + n - 1) % n];
        const auto& b = c[m];
        const auto& d = c[(m + 1) % n];
        area += TriangleAreaOfCoords(a[0], a[1], b[0], b[1], d[0], d[1]);
        c.erase(c.begin() + std::ptrdiff_t(m));
    }
    if (c.size() == 3)
        area += TriangleAreaOfCoords(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1]);
    return area;
}

TEST(GeometryPolygons, AreasOfConcavePolygons)
{
    struct Case {
        const char* name;
        std::vector<std::array<float, 2>> corners;
        double area;
    };
    const Case cases[] = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
        // Two 2 x 2 squares overlapping by 1 x 1.
        {"Z", {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}}, 7},
        // A 4 x 5 block with a 1 x 5 column on its west end. Cutting off, one by one, the corner farthest
        // from the centre whose diagonal meets no side ends on the diagonal from (1, 11) to (4, 6), which
        // runs outside the shape past its inner corner, and gives 40.
        {"L on a block", {{4, 6}, {1, 6}, {1, 11}, {0, 11}, {0, 1}, {4, 1}}, 25},
        {"two points", {{0, 0}, {4, 0}}, 0},
    };
    for (const Case& c : cases) {
        Polynomclass p;
        p.points = c.corners;
        EXPECT_DOUBLE_EQ(p.EnclosedArea(), c.area) << c.name;
    }
    // Cutting ears gives the L, the U and the Z their areas, and the L on a block 40 m² for its 25.
    EXPECT_DOUBLE_EQ(EarCutArea(cases[0].corners), 3);
    EXPECT_DOUBLE_EQ(EarCutArea(cases[1].corners), 7);
    EXPECT_DOUBLE_EQ(EarCutArea(cases[2].corners), 7);
    EXPECT_DOUBLE_EQ(EarCutArea(cases[3].corners), 40);
}

// A traced polygon's area from its corners' plan points: a triangle by its own rule; a corner whose two
// sides lie on one another is taken out, the former last corner coming first, and the polygon so
// reduced is drawn in the next colour before it is measured; a corner on a straight side stays and
// nothing is drawn.
TEST(GeometryPolygons, ACornerWhoseSidesLieOnOneAnotherIsTakenOutAndThePolygonDrawn)
{
    struct Case {
        const char* name;
        std::vector<std::array<float, 2>> corners;
        double area;
        std::vector<std::array<float, 2>> drawn;  // empty: nothing drawn
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6, {}},
        {"two points", {{0, 0}, {4, 0}}, 0, {}},
        {"corner on a straight side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, {}},
        // Down the east side to y = 0 and back up to 5: the corner at (10, 0) goes.
        {"spike", {{0, 5}, {0, 10}, {10, 10}, {10, 0}, {10, 5}}, 50, {{10, 5}, {0, 5}, {0, 10}, {10, 10}}},
    };
    for (const Case& c : cases) {
        GeometryModel m;
        Polynomclass p;
        for (const auto& xy : c.corners) {
            p.punkt.push_back(static_cast<std::int16_t>(m.AddNewPunktI(xy[0], xy[1])));
            p.points.push_back(xy);
        }
        m.PolynomColor = 0xFF0000;
        EXPECT_NEAR(m.CalcAreaForPolygon(p), c.area, 1e-4) << c.name;
        if (c.drawn.empty()) {
            EXPECT_TRUE(m.DrawnPolygons().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(m.DrawnPolygons().size(), 1u) << c.name;
        EXPECT_EQ(m.DrawnPolygons().front().points, c.drawn) << c.name;
        EXPECT_EQ(m.DrawnPolygons().front().colour, 0x0000FF) << c.name;
    }
}

// Tracing the marked lines of a square (sides 1..4 from corner 1 round to corner 4): all four marked
// close on their start; with side 4 left unmarked the walk stops at corner 4 and side 4, which joins
// its ends, closes it without a point of its own; a single marked line is a polygon of one line.
TEST(GeometryPolygons, TracingClosesOnItsStartOrOnTheLineJoiningItsEnds)
{
    struct Case {
        const char* name;
        std::vector<int> marked;  // sides with Used = 1
        std::vector<std::int16_t> lines;
        std::size_t points;
    };
    const Case cases[] = {
        {"all four sides", {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {"side 4 unmarked", {1, 2, 3}, {1, 2, 3, 4}, 4},
        {"side 1 alone", {1}, {1}, 2},
        {"nothing marked", {}, {}, 0},
    };
    for (const Case& c : cases) {
        Building b({{10, 10, 10, 10}});
        b.model.Set_all_point_and_lines(b.bodies);
        ASSERT_EQ(b.model.StreckNr(), 4) << c.name;
        for (int side : c.marked)
            b.model.Streck(side).Used = 1;
        b.model.CreatePolygons(b.bodies, 0);
        if (c.lines.empty()) {
            EXPECT_EQ(b.model.PolynomNr(), 0) << c.name;
            continue;
        }
        ASSERT_EQ(b.model.PolynomNr(), 1) << c.name;
        const Polynomclass& p = b.model.Polynom(1);
        EXPECT_EQ(p.lines, c.lines) << c.name;
        EXPECT_EQ(p.points.size(), c.points) << c.name;
        for (int side : c.marked) {
            EXPECT_EQ(b.model.Streck(side).Used, 0) << c.name;
            EXPECT_EQ(b.model.Streck(side).UsedSec, 1) << c.name;
        }
    }
    // The closed square's area from its traced points: 100 m².
    Building b({{10, 10, 10, 10}});
    b.model.Set_all_point_and_lines(b.bodies);
    for (int side = 1; side <= 4; ++side)
        b.model.Streck(side).Used = 1;
    b.model.CreatePolygons(b.bodies, 0);
    EXPECT_NEAR(b.model.Polynom(1).EnclosedArea(), 100, 1e-3);
}

TEST(GeometryUnion, AreasOfOverlappingTouchingAndTurnedBodies)
{
    struct Case {
        const char* name;
        Building::Box a, b;
        double union2;
    };
    const Case cases[] = {
        {"overlapping", {5, 5, 10, 10}, {10, 10, 10, 10}, 175},
        {"touching", {5, 5, 10, 10}, {15, 5, 10, 10}, 200},
        {"apart", {5, 5, 10, 10}, {40, 5, 10, 10}, 200},
        {"inside", {10, 10, 20, 20}, {10, 10, 4, 4}, 400},
        {"sharing part of a side", {5, 5, 10, 10}, {15, 7, 10, 6}, 160},
        {"crossing", {10, 10, 20, 4}, {10, 10, 4, 20}, 144},
    };
    for (const Case& c : cases) {
        Building bl{c.a, c.b};
        bl.model.Set_all_point_and_lines(bl.bodies);
        bl.model.SplitAllLines(bl.bodies);
        EXPECT_NEAR(bl.model.CalcAreaForTwoCube(bl.bodies, 1, 2), c.union2, 1e-3) << c.name;
        EXPECT_NEAR(bl.model.CalcAreaNextCube(bl.bodies, {}, 1), c.a.xl * c.a.yl, 1e-3) << c.name;
    }
}

// Two bodies whose walls meet, body 1 with walls of U 0.2 and body 2 with walls of U 1.0 W/m²·°C, both
// 10 m high. Where the walls of both lie on one stretch the outline keeps one of them: the wall of the body
// a smaller body stands against, the wall of the higher number for the same footprint, neither for a
// wall between touching bodies. Walls of 10 m height: the outline's length times 10 m² of wall.
TEST(GeometryUnion, AtACoincidentWallTheOutlineKeepsTheRightBodysWall)
{
    struct Case {
        const char* name;
        Building::Box a, b;
        double body1Length, body2Length;  // outline length of each body's walls, m
        double floorArea;                 // m² of floor of the union
    };
    const Case cases[] = {
        // A 4 x 4 m body inside a 20 x 10 m one, on its south wall: the big wall runs on behind it.
        {"standing on the edge", {10, 2, 4, 4}, {10, 5, 20, 10}, 0, 60, 200},
        {"the same footprint", {10, 10, 10, 10}, {10, 10, 10, 10}, 0, 40, 100},
        {"touching", {5, 5, 10, 10}, {15, 5, 10, 10}, 30, 30, 200},
        // Body 2 (x 5..15, y 0..5) overlaps the east half of body 1's (x 0..10, y 0..10) south wall:
        // body 1's wall goes on into body 2 there, so the south wall from 5 to 10 m is body 2's.
        {"overlapping along a wall", {5, 5, 10, 10}, {10, 2.5f, 10, 5}, 30, 20, 125},
    };
    for (const Case& c : cases) {
        Building bl{c.a, c.b};
        bl.lists.Construct(1).Uval = 0.2f;
        bl.lists.Construct(2).Uval = 1.0f;
        bl.lists.FasadeDataAt(3).ConstructRef(1) = 1;
        bl.lists.FasadeDataAt(4).ConstructRef(1) = 2;
        for (int side = 1; side <= 4; ++side) {
            bl.owned[0]->FasadDataRef(side) = 7;  // description 3
            bl.owned[1]->FasadDataRef(side) = 8;  // description 4
        }
        ASSERT_TRUE(bl.calc()) << c.name;
        GeometryModel& m = bl.model;
        EXPECT_NEAR(m.Results().FloorArea, c.floorArea, 1e-3) << c.name;
        m.MarkOutline(bl.bodies, {1, 2}, 1);
        double length[3] = {0, 0, 0};
        for (int l = 1; l <= m.StreckNr(); ++l)
            if (m.Streck(l).Used == 1)
                length[m.LineBody(l)] += m.Streck(l).Length;
        EXPECT_NEAR(length[1], c.body1Length, 1e-3) << c.name;
        EXPECT_NEAR(length[2], c.body2Length, 1e-3) << c.name;
        const double wall = (c.body1Length + c.body2Length) * 10;
        EXPECT_NEAR(m.HeigthResult(1).WallArea, wall, 1e-2) << c.name;
        EXPECT_NEAR(m.HeigthResult(1).WallUval, (c.body1Length * 0.2 + c.body2Length * 1.0) * 10 / wall, 1e-4)
            << c.name;
    }
}

// The line of body b from (x1, y1) to (x2, y2), in either direction; 0 when there is none.
int lineOf(const GeometryModel& m, int b, float x1, float y1, float x2, float y2)
{
    auto at = [&](std::int16_t p, float x, float y) {
        return std::abs(m.Punkt(p).x - x) < 1e-3f && std::abs(m.Punkt(p).Y - y) < 1e-3f;
    };
    for (int l = 1; l <= m.StreckNr(); ++l) {
        const LineClass& s = m.Streck(l);
        if (m.LineBody(l) == b && ((at(s.P1, x1, y1) && at(s.P2, x2, y2)) || (at(s.P1, x2, y2) && at(s.P2, x1, y1))))
            return l;
    }
    return 0;
}

TEST(GeometryLines, ConnectedLinesOfTheSameBody)
{
    Building bl{{5, 5, 10, 10}, {15, 5, 10, 10}};
    GeometryModel& m = bl.model;
    m.Set_all_point_and_lines(bl.bodies);
    const int east = lineOf(m, 1, 10, 0, 10, 10);
    const int south = lineOf(m, 1, 0, 0, 10, 0), north = lineOf(m, 1, 0, 10, 10, 10);
    ASSERT_TRUE(east > 0 && south > 0 && north > 0);
    const int high = std::max(south, north), low = std::min(south, north);
    // The scan goes on to the end: the highest-numbered connected line of the body wins.
    EXPECT_EQ(m.ConnectLine(east, 0), high);
    EXPECT_EQ(m.ConnectLine(east, high), low);
    // Body 2's west wall meets body 1's east wall end to end, but belongs to another body.
    EXPECT_NE(m.LineBody(m.ConnectLine(east, 0)), 2);
    const LineClass& e = m.Streck(east);
    EXPECT_EQ(e.HaveAPoint(e.P1), e.P2);
    EXPECT_EQ(e.HaveAPoint(e.P2), e.P1);
    EXPECT_EQ(e.HaveAPoint(static_cast<std::int16_t>(e.P1 + e.P2 + 1)), 0);
    EXPECT_TRUE(e.ConnectionLineP(0, e.P2));
    EXPECT_FALSE(e.ConnectionLineP(0, 0));
    // The neighbours of two lines are paired by the end that lies on the first line's P1.
    const int west2 = lineOf(m, 2, 10, 0, 10, 10);
    const GeometryModel::Connections c = m.SetAllConnections(east, west2);
    EXPECT_TRUE(m.Streck(c.myConP1).HaveAPoint(e.P1) > 0);
    EXPECT_TRUE(m.Streck(c.otConP1).HaveAPoint(e.P1) > 0);
    EXPECT_TRUE(m.Streck(c.myConP2).HaveAPoint(e.P2) > 0);
    EXPECT_TRUE(m.Streck(c.otConP2).HaveAPoint(e.P2) > 0);
    EXPECT_EQ(m.LineBody(c.otConP1), 2);
}

// A body whose own points fall on one point registers that point again and again: each time after the
// first is reported when the registration has a prompt.
TEST(GeometryPoints, ABodyRegisteringAPointTwiceIsReported)
{
    Building bl{{10, 10, 0, 0}, {30, 10, 10, 10}};
    const kr7::testing::MapTexts texts{{6264, QStringLiteral("owner %1 point %2")}};
    bl.model.texts = &texts;
    bl.model.Set_all_point_and_lines(bl.bodies);
    EXPECT_TRUE(bl.prompt.messages().isEmpty()) << "no prompt, no message";
    bl.model.Set_all_point_and_lines(bl.bodies, &bl.prompt);
    // The nine points of the first body are one: each registration after the first is told once for
    // every entry of the body already listed (1 + 2 + ... + 8), and listed too.
    EXPECT_EQ(bl.prompt.messages(), QStringList(36, QStringLiteral("owner 1 point 1")));
    EXPECT_EQ(bl.model.Punkt(1).Owner, std::vector<std::int16_t>(9, 1));
}

TEST(GeometryLines, KindOfAPairOfCoincidingLines)
{
    struct Case {
        const char* name;
        Building::Box a, b;
        float x1, y1, x2, y2;  // the shared stretch
        int kindOfA, kindOfB;  // asked of body 1's line, and of body 2's line
    };
    const Case cases[] = {
        // Walls end to end: neither outline goes on into the other body.
        {"touching", {5, 5, 10, 10}, {15, 5, 10, 10}, 10, 0, 10, 10, 1, 1},
        // A small body on the edge of a large one: its own walls go on into the large body.
        {"standing on the edge", {10, 2, 4, 4}, {10, 5, 20, 10}, 8, 0, 12, 0, 1, 0},
        // The outlines go on together past the shared stretch.
        {"sharing three walls", {5, 5, 10, 10}, {5, 2.5f, 10, 5}, 0, 0, 10, 0, 2, 2},
        {"the same footprint", {10, 10, 10, 10}, {10, 10, 10, 10}, 5, 5, 15, 5, 2, 2},
    };
    for (const Case& c : cases) {
        Building bl{c.a, c.b};
        GeometryModel& m = bl.model;
        m.Set_all_point_and_lines(bl.bodies);
        m.SplitAllLines(bl.bodies);
        const int la = lineOf(m, 1, c.x1, c.y1, c.x2, c.y2), lb = lineOf(m, 2, c.x1, c.y1, c.x2, c.y2);
        ASSERT_TRUE(la > 0 && lb > 0) << c.name;
        EXPECT_EQ(m.TypeOfSameLines(bl.bodies, la, lb), c.kindOfA) << c.name;
        EXPECT_EQ(m.TypeOfSameLines(bl.bodies, lb, la), c.kindOfB) << c.name;
    }
}

TEST(GeometryCalc, OneBoxGivesFloorVolumeAndWalls)
{
    Building b{{10, 10, 10, 10}};
    ASSERT_TRUE(b.calc());
    GeometryModel& m = b.model;
    EXPECT_EQ(m.HeigthNr(), 1);
    EXPECT_FLOAT_EQ(m.Heigth(0), 0);
    EXPECT_FLOAT_EQ(m.Heigth(1), 10);
    EXPECT_DOUBLE_EQ(m.HeigthArea(1)[0], 100);
    EXPECT_FLOAT_EQ(m.Results().FloorArea, 100);
    EXPECT_FLOAT_EQ(m.Results().Volume, 1000);
    EXPECT_FLOAT_EQ(m.Results().NrFloor, 3);
    EXPECT_FLOAT_EQ(m.Results().UserArea, 300);
    EXPECT_NEAR(m.Results().WallArea, 400, 1e-3);
    EXPECT_NEAR(m.Results().RoofArea, 100, 1e-3);
    EXPECT_NEAR(m.Results().BaseArea, 100, 1e-3);
    EXPECT_FLOAT_EQ(m.Results().IndoorHeavy, 500000);
    ASSERT_EQ(m.OutlineSegments(1).size(), 4u);
    // Seen from the north only the north wall shows, at full length.
    for (int l = 1; l <= m.StreckNr(); ++l) {
        const LineClass& s = m.Streck(l);
        const bool north = s.Ymin > 14.9f;
        EXPECT_FLOAT_EQ(s.ExposedArea(1, 1), north ? 10.0f : 0.0f) << l;
    }
}

// The walls of the outline give their area-weighted mean U-value; the polygons sum no further one, so
// the further mean U-value of the walls stays 0, in each interval and for the building.
TEST(GeometryCalc, TheWallsGiveTheirMeanUValueAndNoFurtherOne)
{
    Building b{{10, 10, 10, 10, 0, 3}, {10, 10, 10, 10, 3, 6}};
    ASSERT_TRUE(b.calc());
    ASSERT_EQ(b.model.HeigthNr(), 2);
    for (int h = 1; h <= 2; ++h) {
        const envelope::GraphResultClass& r = b.model.HeigthResult(h);
        EXPECT_NEAR(r.WallArea, 120, 1e-3) << h;
        EXPECT_GT(r.WallUval, 0) << h;
        EXPECT_FLOAT_EQ(r.WallUvalF, 0) << h;
        EXPECT_FLOAT_EQ(r.WallUvalW, 0) << h;
    }
    EXPECT_GT(b.model.Results().WallUval, 0);
    EXPECT_FLOAT_EQ(b.model.Results().WallUvalF, 0);
}

TEST(GeometryCalc, HeightIntervalsUseBaseAndHeight)
{
    // A body on level 3 with its top at 7 m spans 3..7, also when no body starts at 0.
    Building b{{10, 10, 10, 10, 3, 7}};
    ASSERT_TRUE(b.calc());
    EXPECT_EQ(b.model.HeigthNr(), 1);
    EXPECT_FLOAT_EQ(b.model.Heigth(0), 3);
    EXPECT_FLOAT_EQ(b.model.Heigth(1), 7);
    EXPECT_FLOAT_EQ(b.model.Results().Volume, 400);
    EXPECT_FLOAT_EQ(b.model.Results().NrFloor, 3);
    EXPECT_NEAR(b.model.Results().WallArea, 160, 1e-3);
}

TEST(GeometryCalc, ABasementBelowTheGroundAndAStoreyOnIt)
{
    // A basement from -3 to 0 m under a body from 0 to 6 m with two floors: the levels -3, 0, 6; the
    // basement's one floor counts in the lower interval, the body's two in the upper one.
    Building b{{10, 10, 10, 10, -3, 0, 0, 1}, {10, 10, 10, 10, 0, 6, 0, 2}};
    ASSERT_TRUE(b.calc());
    GeometryModel& m = b.model;
    ASSERT_EQ(m.HeigthNr(), 2);
    EXPECT_FLOAT_EQ(m.Heigth(0), -3);
    EXPECT_FLOAT_EQ(m.Heigth(1), 0);
    EXPECT_FLOAT_EQ(m.Heigth(2), 6);
    EXPECT_EQ(m.CubeOrder(1), (std::vector<int>{1}));
    EXPECT_EQ(m.CubeOrder(2), (std::vector<int>{2}));
    // By hand: 100 m2 x 3 m + 100 m2 x 6 m; user area 1 x 100 + 2 x 100 m2; walls 40 m x 9 m.
    EXPECT_NEAR(m.Results().Volume / 900.0, 1, 1e-6);
    EXPECT_NEAR(m.Results().UserArea / 300.0, 1, 1e-6);
    EXPECT_NEAR(m.Results().WallArea / 360.0, 1, 1e-6);
    EXPECT_NEAR(m.Results().RoofArea / 100.0, 1, 1e-6);
}

TEST(GeometryCalc, TwoBodiesOfDifferentHeights)
{
    Building b{{5, 5, 10, 10, 0, 3, 0, 1, 2}, {15, 5, 10, 10, 0, 6, 0, 2, 0}};
    ASSERT_TRUE(b.calc());
    GeometryModel& m = b.model;
    ASSERT_EQ(m.HeigthNr(), 2);
    EXPECT_FLOAT_EQ(m.Heigth(1), 3);
    EXPECT_EQ(m.CubeOrder(1), (std::vector<int>{2, 1}));  // the taller first
    EXPECT_EQ(m.CubeOrder(2), (std::vector<int>{2}));
    EXPECT_NEAR(m.HeigthArea(1)[0], 200, 1e-3);
    EXPECT_NEAR(m.Results().Volume, 200 * 3 + 100 * 3, 1e-2);
    EXPECT_NEAR(m.Results().FloorArea, 200, 1e-3);
    // The outline of the lower interval: the shared wall is inside, 60 m of walls, 3 m high.
    EXPECT_NEAR(m.HeigthResult(1).WallArea, 180, 1e-2);
    EXPECT_NEAR(m.HeigthResult(2).WallArea, 120, 1e-2);
    EXPECT_NEAR(m.Results().RoofArea, 200, 1e-2);
    // The indoor heat capacity follows the bodies' classes by volume: 300 m3 light, 600 m3 heavy.
    EXPECT_NEAR(m.Results().IndoorHeavy, (300 * 100000.0 + 600 * 2000000.0) / 900, 1);
}

// Side lengths off the 0.1 m drawing step (a body made from a typed floor area): each body counts its
// own plan area XL x YL, and only the part two bodies share comes from the drawn plan. By hand: 19.0029 x
// 10.5247 = 200.000 m2 per body.
TEST(GeometryCalc, BodiesCountTheirOwnPlanAreaLessWhatTheyShare)
{
    struct Case {
        const char* name;
        Building::Box second;
        double floorArea;  // m2 of the union, by hand
    };
    const double own = 19.0029 * 10.5247;
    const Case cases[] = {
        {"apart", {60, 30, 20, 10, 0, 10}, own + 200},
        {"touching", {30 + 19.0029f / 2 + 10, 30, 20, 10, 0, 10}, own + 200},
        // 20 x 10 m, its west half over the first body's drawn east part: 19.0 x 10.5 drawn, so the
        // shared part is 10 m x 10 m.
        {"overlapping", {30 + 9.5f, 30, 20, 10, 0, 10}, own + 200 - 100},
    };
    for (const Case& c : cases) {
        Building b{{30, 30, 19.0029f, 10.5247f, 0, 10}, c.second};
        ASSERT_TRUE(b.calc()) << c.name;
        EXPECT_NEAR(b.model.HeigthArea(1)[0] / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().FloorArea / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().BaseArea / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().RoofArea / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().Volume / (10 * c.floorArea), 1, 1e-5) << c.name;
    }
}

// Three bodies of 10 x 10 m in a row, each over the last 2 m of the one before: the second body adds
// what its overlap with the first leaves, the third what its overlap with the earlier two leaves. By
// hand: 300 - 20 - 20 = 260 m2; a third body over both earlier ones takes off each overlap once.
TEST(GeometryCalc, AFurtherBodyTakesOffOnlyWhatItSharesWithTheEarlierOnes)
{
    struct Case {
        const char* name;
        float thirdX;
        double floorArea;  // m2 of the union, by hand
    };
    const Case cases[] = {
        {"in a row", 26, 260},
        // The third body over the second's east half and clear of the first: 300 - 20 - 50.
        {"deeper over the second", 23, 230},
    };
    for (const Case& c : cases) {
        Building b{{10, 10, 10, 10, 0, 10}, {18, 10, 10, 10, 0, 10}, {c.thirdX, 10, 10, 10, 0, 10}};
        ASSERT_TRUE(b.calc()) << c.name;
        EXPECT_NEAR(b.model.HeigthArea(1)[0] / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().FloorArea / c.floorArea, 1, 1e-5) << c.name;
        EXPECT_NEAR(b.model.Results().RoofArea / c.floorArea, 1, 1e-5) << c.name;
    }
}

// The base counts every body's plan that no lower body covers: a body beside another on a higher level
// has its own base, a body under another carries it.
TEST(GeometryCalc, TheBaseIsThePlanNoLowerBodyCovers)
{
    struct Case {
        const char* name;
        std::vector<Building::Box> boxes;
        double base;  // m2, by hand
    };
    const Case cases[] = {
        {"beside, half a metre higher", {{10, 10, 10, 10, 0, 6}, {20, 10, 10, 10, 0.5f, 6.5f}}, 200},
        {"a basement under one, a wing beside it",
         {{10, 10, 10, 10, 0, 6}, {10, 10, 10, 10, -3, 0}, {20, 10, 10, 10, 0, 3}},
         200},
        {"a storey standing on another", {{10, 10, 10, 10, 0, 6}, {10, 10, 10, 10, 6, 9}}, 100},
    };
    for (const Case& c : cases) {
        Building b(c.boxes);
        ASSERT_TRUE(b.calc()) << c.name;
        EXPECT_NEAR(b.model.Results().BaseArea / c.base, 1, 1e-5) << c.name << ": " << b.model.Results().BaseArea;
    }
}

// A body whose wall references run round is reported by the outline and again by each direction, which
// it stops: every direction of the interval keeps its window values at 0, also beside another body.
// A body whose walls refer to each other in a circle: in each height interval the outline polygon with
// such a wall tells it once, and each of the four directions tells it again and leaves its window values
// at 0.
TEST(GeometryCalc, CircularWallReferenceStopsEachDirection)
{
    const QString outline = QStringLiteral("There is a circel ref in Buildingpart 1");
    const QString direction = QStringLiteral("Cirkelreferens i byggnadskropp 1");
    struct Case {
        const char* name;
        float otherHeight;
        int intervals;
    };
    for (const Case& c : {Case{"one interval", 10, 1}, Case{"two intervals", 5, 2}}) {
        SCOPED_TRACE(c.name);
        Building circular{{10, 10, 10, 10}, {30, 10, 10, 10, 0, c.otherHeight}};
        for (int i = 1; i <= 4; ++i)
            circular.owned[0]->FasadDataRef(i) = static_cast<std::int16_t>(i % 4 + 1);
        ASSERT_TRUE(circular.calc());
        ASSERT_EQ(circular.model.HeigthNr(), c.intervals);
        QStringList expected;
        for (int h = 1; h <= c.intervals; ++h)
            expected << outline << QStringList(4, direction);
        EXPECT_EQ(circular.prompt.messages(), expected);
        for (int d = 1; d <= 4; ++d) {
            EXPECT_FLOAT_EQ(circular.model.Results().Fasade(d).WindowArea, 0) << d;
            EXPECT_FLOAT_EQ(circular.model.Results().Fasade(d).SolarArea, 0) << d;
        }
        // The other body's walls still count.
        EXPECT_NEAR(circular.model.Results().WallArea, 40 * c.otherHeight, 1e-3);
    }
}

// Each polygon drawn takes the next colour of the cycle; the calculation starts each interval at red.
TEST(GeometryPolygons, EachDrawnPolygonTakesTheNextColour)
{
    std::int32_t colour = 0xFF0000;
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(colour = NextPolynomColor(colour));
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{0x0000FF, 0x00FF00, 0xC0C0C0, 0x804040, 0x00FFFF, 0xC0FFC0,
                                                0x000000, 0xFF0000}));
    EXPECT_EQ(NextPolynomColor(0x123456), 0x123456);

    // Two bodies overlapping by half and a third whose wall splits the top of their shared part: that
    // polygon has a corner on its straight side, which stays, so nothing is drawn.
    Building b{{10, 10, 10, 10, 0, 10}, {15, 10, 10, 10, 0, 10}, {21, 19.5f, 18, 11, 0, 10}};
    ASSERT_TRUE(b.calc());
    EXPECT_TRUE(b.model.DrawnPolygons().empty());

    // Three bodies of one interval whose shared part has a corner on its own side, measured by the floor,
    // the base and the roof: each of the three starts at red, so each draws its polygon blue.
    Building three{{11, 5, 7, 7, 0, 9}, {14, 12, 8, 7, 0, 9}, {14, 10, 2, 9, 0, 9}};
    ASSERT_TRUE(three.calc());
    std::vector<std::int32_t> colours;
    for (const DrawnPolygon& d : three.model.DrawnPolygons())
        colours.push_back(d.colour);
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0x0000FF, 0x0000FF, 0x0000FF}));
}

// The plan's rotation centre: the mean of the points; a reset puts its y at 50 and the distance at 0.
TEST(GeometryPoints, TheRotationCentreIsTheMeanOfThePoints)
{
    Building b{{10, 10, 10, 10}};
    b.model.Set_all_point_and_lines(b.bodies);
    b.model.CentreOnPoints();
    EXPECT_NEAR(b.model.GraphCenterX, 10, 1e-4);
    EXPECT_NEAR(b.model.GraphCenterY, 10, 1e-4);
    b.model.PunktDistanceXY = 3;
    b.model.Reset();
    EXPECT_NEAR(b.model.GraphCenterX, 10, 1e-4);
    EXPECT_EQ(b.model.GraphCenterY, 50);
    EXPECT_EQ(b.model.PunktDistanceXY, 0);
    b.model.CentreOnPoints();
    EXPECT_EQ(b.model.GraphCenterX, 0);
    EXPECT_EQ(b.model.GraphCenterY, 0);
}

// A body of no height lowest of all leaves the lowest interval without a floor: the building has no
// storey count, and the calculation ends without results rather than with 0 storeys.
TEST(GeometryCalc, ALowestIntervalWithoutAFloorEndsTheCalculation)
{
    Building b{{10, 10, 10, 10, -2, -2}, {10, 10, 10, 10, 0, 3}};
    EXPECT_THROW(b.calc(), DivisionByZeroError);
    Building sound{{10, 10, 10, 10, -2, 0}, {10, 10, 10, 10, 0, 3}};
    ASSERT_TRUE(sound.calc());
    EXPECT_FLOAT_EQ(sound.model.Results().FloorArea, 100);
}

TEST(GeometryCalc, NoBodyComputesNothing)
{
    Building b{};
    EXPECT_FALSE(b.calc());
}

TEST(GeometryProjection, WallBehindIsHiddenOnlyWhereCovered)
{
    // An L: a wide body in the south and a narrow one to the north-west of it.
    Building b{{10, 5, 20, 10}, {5, 15, 10, 10}};
    ASSERT_TRUE(b.calc());
    GeometryModel& m = b.model;
    double seenFromNorth = 0;
    for (int l = 1; l <= m.StreckNr(); ++l)
        seenFromNorth += m.Streck(l).ExposedArea(1, 1);
    EXPECT_NEAR(seenFromNorth, 20, 1e-3);  // the narrow body's top and the uncovered half of the wide one
    double seenFromEast = 0;
    for (int l = 1; l <= m.StreckNr(); ++l)
        seenFromEast += m.Streck(l).ExposedArea(2, 1);
    EXPECT_NEAR(seenFromEast, 20, 1e-3);
}

// Two bodies side by side, the eastern one twice as tall: the shared wall counts once in the lower interval,
// and in the upper one the lower body's walls neither show nor hide the taller body's western wall.
TEST(GeometryProjection, SharedWallsAndBodiesOutsideTheIntervalHideNothing)
{
    Building b{{5, 5, 10, 10, 0, 3, 0, 1}, {15, 5, 10, 10, 0, 6, 0, 2}};
    ASSERT_TRUE(b.calc());
    GeometryModel& m = b.model;
    ASSERT_EQ(m.HeigthNr(), 2);
    struct Case {
        int direction, interval;
        double seen;  // metres of plan line seen from that side, by hand
    };
    const Case cases[] = {
        {1, 1, 20}, {2, 1, 10}, {3, 1, 20}, {4, 1, 10},
        {1, 2, 10}, {2, 2, 10}, {3, 2, 10}, {4, 2, 10},
    };
    for (const Case& c : cases) {
        double seen = 0;
        for (int l = 1; l <= m.StreckNr(); ++l)
            seen += m.Streck(l).ExposedArea(c.direction, c.interval);
        EXPECT_NEAR(seen, c.seen, 1e-3) << "direction " << c.direction << ", interval " << c.interval;
    }
    // Lines of the lower body show nothing in the upper interval.
    for (int l = 1; l <= m.StreckNr(); ++l)
        if (m.LineBody(l) == 1) {
            for (int d = 1; d <= 4; ++d)
                EXPECT_FLOAT_EQ(m.Streck(l).ExposedArea(d, 2), 0) << l;
        }
}

TEST(GeometryHandOver, SharesAndTheBuildingValues)
{
    Building b{{10, 5, 20, 10}};
    ASSERT_TRUE(b.calc());
    float sx = 0, sy = 0;
    b.model.FacadeShares(sx, sy);
    EXPECT_NEAR(sx, 2.0f / 3, 1e-6);
    EXPECT_NEAR(sy, 1.0f / 3, 1e-6);
    GeometryModel empty;
    empty.FacadeShares(sx, sy);
    EXPECT_FLOAT_EQ(sx, 0.5f);
    EXPECT_FLOAT_EQ(sy, 0.5f);

    b.model.PrepareHandOver(b.bodies);
    EXPECT_FALSE(b.model.SketchSegments().empty());
    // The preparation leaves the revised values alone; the dialog's OK with nothing revised gives them
    // the computed values.
    EXPECT_FLOAT_EQ(b.model.Rev().FloorArea, 0);
    b.model.Rev().CopyFrom(b.model.Results());
    envelope::BuildingValues values;
    envelope::Omgivning omg;
    omg.ByggnadsVinkel = 30;
    values.Kr_PortArea(1) = 2.5f;
    values.Lv_InternalShade = 0.3f;
    b.model.HandOver(values, omg);
    EXPECT_FLOAT_EQ(values.Kr_Floor(0), 200);
    EXPECT_FLOAT_EQ(values.Kr_VOLYM, 2000);
    EXPECT_FLOAT_EQ(values.Kr_Totalyta, 600);
    EXPECT_NEAR(values.Kr_Wall(3, 0), 600 / 2.0 * 2 / 3, 0.5);  // north
    EXPECT_NEAR(values.Kr_Wall(1, 0), 600 / 2.0 / 3, 0.5);      // east
    EXPECT_EQ(values.Bl_Wall(0), 4);
    EXPECT_FLOAT_EQ(omg.ByggnadsVinkel, 0);
    EXPECT_FLOAT_EQ(values.Kr_PortArea(1), 0);
    EXPECT_FLOAT_EQ(values.Lv_InternalShade, 0);
}

// The figures handed to the building at two sizes, against the box's own measures: floor area (m²) =
// plan × floors, volume (m³) = plan × height, each facade (m², windows included) = its length × height,
// roof and base = the plan.
TEST(GeometryHandOver, FiguresOfTheBuildingAtTwoSizes)
{
    struct Case {
        float xl, yl;
        float floorArea;
    };
    for (const Case c : {Case{20, 10, 600}, Case{40, 20, 2400}}) {
        Building b{{c.xl / 2, c.yl / 2, c.xl, c.yl}};
        ASSERT_TRUE(b.calc());
        b.model.PrepareHandOver(b.bodies);
        b.model.Rev().CopyFrom(b.model.Results());
        envelope::BuildingValues values;
        envelope::Omgivning omg;
        b.model.HandOver(values, omg);
        const float plan = c.xl * c.yl;
        EXPECT_FLOAT_EQ(values.Kr_Totalyta, c.floorArea);
        EXPECT_FLOAT_EQ(values.Kr_Floor(0), plan);
        EXPECT_FLOAT_EQ(values.Kr_Floor(3), 3);
        EXPECT_FLOAT_EQ(values.Kr_VOLYM, plan * 10);
        EXPECT_FLOAT_EQ(values.Kr_Roof(0), plan);
        EXPECT_FLOAT_EQ(values.Kr_Base(0), plan);
        // South and north run along x, east and west along y.
        EXPECT_NEAR(values.Kr_Wall(0, 0) / (c.xl * 10), 1, 0.005) << c.floorArea;
        EXPECT_NEAR(values.Kr_Wall(3, 0) / (c.xl * 10), 1, 0.005) << c.floorArea;
        EXPECT_NEAR(values.Kr_Wall(1, 0) / (c.yl * 10), 1, 0.005) << c.floorArea;
        EXPECT_NEAR(values.Kr_Wall(2, 0) / (c.yl * 10), 1, 0.005) << c.floorArea;
    }
}

TEST(GeometryHandOver, ResultsLogHasItsSeventyLines)
{
    envelope::BuildingValues values;
    for (int i = 0; i <= 2; ++i)
        values.Bl_Wall(i) = 4;
    values.Kr_PortFlag(2) = 1;
    envelope::Omgivning omg;
    const QStringList lines = GeometryModel::ResultsLogLines(values, omg);
    ASSERT_EQ(lines.size(), 70);
    EXPECT_EQ(lines[0], QStringLiteral("Bl_Wall(0) = 4"));
    EXPECT_EQ(lines[1], QStringLiteral("Kr_Wall(0,0)  = 0"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kr_PortFlag(2) = 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Omgivning.ByggnadsVinkel  = 0")));
    QTemporaryDir dir;
    ASSERT_TRUE(GeometryModel::PrintResults(dir.path(), QStringLiteral("7"), values, omg));
    QFile f(QDir(dir.path()).filePath(QStringLiteral("KR7ARCH_LOG_RES_7.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 70);
    QString error;
    EXPECT_FALSE(GeometryModel::PrintResults(QStringLiteral("/proc/no/such"), QStringLiteral("7"), values, omg, &error));
    EXPECT_FALSE(error.isEmpty());

    // On a full disk the old log stays and the failure is reported.
    const QByteArray old = kr7::testing::fileBytes(f.fileName());
    error.clear();
    bool ok = true;
    {
        kr7::testing::DiskFull disk(100);
        ASSERT_TRUE(disk.active());
        ok = GeometryModel::PrintResults(dir.path(), QStringLiteral("7"), values, omg, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(kr7::testing::fileBytes(f.fileName()), old);
    EXPECT_EQ(kr7::testing::filesIn(dir.path()), QStringList{QStringLiteral("KR7ARCH_LOG_RES_7.TXT")});
}

TEST(GeometryTurning, BodiesTurnAboutTheCentre)
{
    CubeClass c;
    c.Xo = 20, c.Yo = 10, c.Angle = 0;
    GeometryModel::Turn_MyCube(c, 10, 10, 90);
    // 90 degrees are 1.5708 radians (pi taken as 3.1416): the point lands 10 x cos(1.5708) = -0.0000367 m
    // off the centre's x.
    EXPECT_NEAR(c.Xo, 10 + 10 * std::cos(1.5708), 2e-6);
    EXPECT_NEAR(c.Yo, 20, 1e-4);
    EXPECT_FLOAT_EQ(c.Angle, -90);
    CubeClass centre;
    centre.Xo = 10, centre.Yo = 10;
    GeometryModel::Turn_MyCube(centre, 10, 10, 5);
    EXPECT_FLOAT_EQ(centre.Xo, 10);
    EXPECT_FLOAT_EQ(centre.Angle, -5);

    Building b{{10, 10, 10, 10}};
    b.model.Set_all_point_and_lines(b.bodies);
    b.model.TurnBuilding(b.bodies, 5);
    b.model.TurnBuilding(b.bodies, -5);
    EXPECT_NEAR(b.owned[0]->Xo, 10, 1e-3);
    EXPECT_NEAR(b.owned[0]->Angle, 0, 1e-4);
}

TEST(GeometryDirections, NumberingsConvert)
{
    EXPECT_EQ(NormToKR7(1), 4);
    EXPECT_EQ(NormToKR7(3), 1);
    EXPECT_EQ(NormToKR7(2), 2);
    EXPECT_EQ(NormToKR7(9), 0);
    for (int d = 0; d <= 5; ++d)
        EXPECT_EQ(KR7ToNorm(NormToKR7(d)), d);
}

}  // namespace
}  // namespace kr7::geometry

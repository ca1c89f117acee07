#include "output/diagrams/diagram_target.h"
#include "output/diagrams/result_diagrams.h"

#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_texts.h"
#include "engine/driver/run_tables.h"
#include "model/results/curve_identification.h"
#include "output/print/print_engine.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;
using Op = RecordingTarget::Op;

QString dec(QString s)
{
    return s.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

struct DiagramFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    MapTexts texts;
    ScriptedPrompt prompt;
    DiagramInputs in;
    DiagramSwitches switches;
    CurveRegister curves;
    DiagramScales scales;
    RecordingTarget target;

    DiagramFixture()
    {
        settings.HourScale = false;
        settings.Pv_Enlarge = 0;
        settings.Raster = 0;
        for (int i = 0; i <= 10; ++i)
            settings.setDiagOption_m2(i, 0);
        in.climateName = QStringLiteral("Lund");
        // Classes -20..20 (-10..10 °C) for both day parts, evenly spread over the hours.
        for (int p = 0; p <= 2; ++p) {
            in.Kv_MinTempClass(p) = -20;
            in.Kv_MaxTempClass(p) = 20;
            in.Kv_MinTempFik(p) = -10;
            in.Kv_MaxTempFik(p) = 10;
            in.Kv_MinTempReal(p) = -10;
            for (int c = -20; c <= 20; ++c) {
                in.Kv_FikPartOfYear(p, c) = float(100.0 * (c + 21) / 41.0);
                in.Kv_MeanOutTemp(p, c) = c / 2.0f;
            }
        }
        for (int u = 1; u <= 2; ++u) {
            in.Lv_MaxTillatenTemp(u, 1) = 500;
            for (int c = -100; c <= 100; ++c) {
                for (int row = -2; row <= 2; ++row)
                    in.Lv_InDoorTempCase(u, row, c) = 21;
                for (int p = 1; p <= 2; ++p) {
                    in.Lv_BalansTemp(u, p, c) = 12;
                    in.Lv_BalansTempOffset(u, p, c) = 14;
                }
            }
        }
    }

    DiagramContext ctx() { return DiagramContext{target, in, settings, switches, texts, prompt, curves, scales, {}}; }

    void frame(std::int16_t kind, std::int16_t dayPart, std::int16_t scale)
    {
        target.state.DiagramKind = kind;
        target.state.VarakIndex = dayPart;
        target.state.Pv_PowerScale = scale;
        DiagramContext c = ctx();
        Axlar(c, dayPart, 0xFFFFFF, 0, 0xE0E0E0);
    }

    // The texts written at a point with the alignment code.
    std::vector<QString> textsAt(double x, std::int16_t code) const
    {
        std::vector<QString> out;
        for (const Op& op : target.ops) {
            if (op.kind == Op::Kind::Text && std::abs(op.x1 - x) < 1e-9 && int(op.x2) == code)
                out.push_back(op.text);
        }
        return out;
    }
    // The duration labels of the power diagrams (below the axis, centred).
    std::vector<QString> durationLabels(double y) const
    {
        std::vector<QString> out;
        for (const Op& op : target.ops) {
            if (op.kind == Op::Kind::Text && std::abs(op.y1 - y) < 1e-9 && int(op.x2) == 1)
                out.push_back(op.text);
        }
        return out;
    }
};

TEST_F(DiagramFixture, ThePowerFrameTakesFortyForAMissingScaleAndLabelsItsValueAxis)
{
    struct Case { std::int16_t scale; std::vector<QString> labels; };
    const Case cases[] = {
        {0, {"-10", "0", "10", "20", "30", "40"}},
        {40, {"-10", "0", "10", "20", "30", "40"}},
        {2, {dec("-0.5"), "0", dec("0.5"), "1", dec("1.5"), "2"}},
    };
    for (const Case& c : cases) {
        target.ops.clear();
        frame(1, 1, c.scale);
        EXPECT_EQ(target.state.Pv_PowerScale, c.scale == 0 ? 40 : c.scale);
        const std::vector<QString> left = textsAt(-5, 3);
        // The value labels, then the room-temperature labels 20, 25, 30.
        ASSERT_EQ(left.size(), 9u) << c.scale;
        EXPECT_EQ(std::vector<QString>(left.begin(), left.begin() + 6), c.labels) << c.scale;
        EXPECT_EQ(std::vector<QString>(left.begin() + 6, left.end()), (std::vector<QString>{"20", "25", "30"}));
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(DiagramFixture, AnAxisStartLeavesOnlyTheDurationLabelsAboveIt)
{
    frame(1, 1, 40);
    EXPECT_EQ(durationLabels(-40.0 / 12), (std::vector<QString>{"20", "40", "60", "80"}));
    target.ops.clear();
    settings.Pv_Enlarge = 40;
    frame(1, 1, 40);
    EXPECT_EQ(durationLabels(-40.0 / 12), (std::vector<QString>{"60", "80"}));
    // The first tick stands at 41 %.
    const auto first = std::find_if(target.ops.begin(), target.ops.end(), [](const Op& op) {
        return op.kind == Op::Kind::Line && std::abs(op.y2 + 40.0 / 80) < 1e-9;
    });
    ASSERT_NE(first, target.ops.end());
    EXPECT_NEAR(first->x1, 100.0 / 60, 1e-9);
}

TEST_F(DiagramFixture, TheFlowAxisTopFollowsTheLargestFlow)
{
    struct Case { double flow; double top; double step; };
    for (const Case& c : {Case{0.35, 0.5, 0.1}, Case{1.0, 2, 1}, Case{120, 200, 100}, Case{0, 1, 0.1}}) {
        const DiagramFlowAxis a = DiagramFlowAxisFor(c.flow);
        EXPECT_DOUBLE_EQ(a.top, c.top) << c.flow;
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.flow;
    }
}

TEST_F(DiagramFixture, TheFlowFrameLabelsItsAxisAndSetsTheFlowScale)
{
    in.Lv_AirFlowCase(1, 2, 3) = 0.35f;
    frame(4, 1, 40);
    EXPECT_FLOAT_EQ(scales.Pv_FlowAxisTop, 0.5f);
    EXPECT_FLOAT_EQ(scales.Pv_FlowScale, 2000.0f);
    EXPECT_EQ(textsAt(-5, 3), (std::vector<QString>{dec("0.00"), dec("0.10"), dec("0.20"), dec("0.30"), dec("0.40"),
                                                    dec("0.50")}));
    target.ops.clear();
    in.Lv_AirFlowCase(1, 2, 3) = 120;
    frame(4, 1, 40);
    EXPECT_EQ(textsAt(-5, 3), (std::vector<QString>{"0", "100", "200"}));
}

// A temperature title stands at the degree value where its axis is labelled, as it does on every surface.
TEST_F(DiagramFixture, TheTemperatureTitleStandsAtItsAxisValue)
{
    struct Case { std::int16_t kind; double y; };
    for (const Case& k : {Case{-1, 20}, Case{-2, 20}, Case{0, 20}}) {
        target.ops.clear();
        frame(k.kind, 1, 40);
        std::vector<Op> titles;
        for (const Op& op : target.ops)
            if (op.kind == Op::Kind::VerticalText)
                titles.push_back(op);
        ASSERT_EQ(titles.size(), 1u) << k.kind;
        EXPECT_EQ(titles[0].y1, k.y) << k.kind;
    }
}

TEST_F(DiagramFixture, TheNaturalDraughtBandScale)
{
    struct Case { double rate; float scale; };
    for (const Case& c : {Case{0.35, 0.6f}, Case{300, 300}, Case{300.1, 3000}, Case{0, 1}, Case{0.1, 0.15f}})
        EXPECT_FLOAT_EQ(AirChangeScaleFor(c.rate), c.scale) << c.rate;
    // In the frame: 0.35 air changes in a building of 1000 m³.
    in.Kr_VOLYM = 1000;
    in.Lv_NaturalDraughtLoss(5) = float(0.35 * 1215.6 * 1000 / 3600);
    target.state.DiagramKind = -3;
    target.state.VarakIndex = 1;
    DiagramContext c = ctx();
    AxlarIndoorTempSpec(c, 1, 0xFFFFFF, 0, 0xE0E0E0);
    EXPECT_FLOAT_EQ(scales.Pv_AirChangeScale, 0.6f);
    EXPECT_EQ(textsAt(-5, 3), (std::vector<QString>{"20", "30", "40", dec("0.0"), dec("0.2"), dec("0.4"), dec("0.6")}));
}

TEST_F(DiagramFixture, AFrameWithoutAVolumeEndsInItsMessage)
{
    target.state.DiagramKind = -3;
    DiagramContext c = ctx();
    AxlarIndoorTempSpec(c, 1, 0xFFFFFF, 0, 0xE0E0E0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("Pv_DayPart = 1")));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
}

TEST_F(DiagramFixture, TheDayPartTitleNamesTheDayTypeOnlyWithTwoDayTypes)
{
    in.Bl_TwoDayTypes = -1;
    in.USERDAY_I = 2;
    frame(0, 1, 40);
    EXPECT_EQ(textsAt(50, 1)[1], QStringLiteral("<7579> <2684>Lund"));
    target.ops.clear();
    in.Bl_TwoDayTypes = 0;
    frame(0, 2, 40);
    EXPECT_EQ(textsAt(50, 1)[1], QStringLiteral("<2685>Lund"));
    // A picture of the results window exists for day parts 1 and 2 only.
    target.ops.clear();
    frame(-1, 0, 40);
    EXPECT_TRUE(target.ops.empty());
    EXPECT_EQ(prompt.shown().size(), 1u);
}

TEST_F(DiagramFixture, ThePenWidthsOfTheSurfaces)
{
    struct Case { DiagramTarget::Medium medium; double w; double writtenBack; int width; bool dotted; };
    using M = DiagramTarget::Medium;
    const Case cases[] = {
        {M::Paper, -1, -1, 1, true},   {M::Screen, -1, -1, 1, true},  {M::Preview, -1, -4, 1, true},
        {M::Paper, 4, 4, 4, false},    {M::Screen, 4, 4, 1, false},   {M::Preview, 4, 4, 1, false},
        {M::Paper, 5, 5, 5, false},    {M::Screen, 5, 5, 1, false},   {M::Preview, 5, 5, 1, false},
        {M::Paper, 0.5, 1, 1, false},  {M::Paper, -0.5, -1, 1, true}, {M::Screen, 10, 10, 2, false},
    };
    for (const Case& c : cases) {
        RecordingTarget t(c.medium);
        double w = c.w;
        LineW(t, w);
        EXPECT_EQ(w, c.writtenBack) << c.w;
        EXPECT_EQ(t.penWidth(), c.width) << c.w;
        EXPECT_EQ(t.penDotted(), c.dotted) << c.w;
    }
}

// A diagram printed on a printer whose scale is not 1 stands where the sheet's texts stand: its points
// are stretched by the printer's scale and held inside the printable area, as every placed text is.
// The preview page is drawn on in page centimetres.
TEST_F(DiagramFixture, APrintedDiagramPassesThePrintersPageFitting)
{
    PrintEngine engine{settings, prompt};
    PrinterProp& p = settings.prints();
    p.Min_X = 1.4f;
    p.Max_X = 19.7f;
    p.Min_Y = 0.0f;
    p.Max_Y = 28.35f;
    p.Scale_X1 = 1.5f;
    p.Scale_Y1 = 1.25f;
    Printer& printer = engine.printer();
    printer.setScaleCentimetres(0, 0);
    auto lines = [](const std::vector<PageOp>& ops) {
        std::vector<QLineF> out;
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Line)
                out.push_back(op.line);
        return out;
    };
    PaperTarget paper(printer, false, &engine);
    paper.state.DiagramKind = -1;
    paper.state.GraphPagePos = 1.0f;
    paper.GraphLine(0, 0, 100, 0, 0);   // 5..15 cm at 18.5 cm
    paper.GraphLine(0, 0, 200, 0, 0);   // its end beyond the printable width
    const std::vector<QLineF> drawn = lines(printer.currentPageOps());
    ASSERT_EQ(drawn.size(), 2u);
    const QPointF a = printer.toDevice(5 * 1.5, 18.5 * 1.25);
    const QPointF b = printer.toDevice(15 * 1.5, 18.5 * 1.25);
    EXPECT_NEAR(drawn[0].x1(), a.x(), 1e-6);
    EXPECT_NEAR(drawn[0].y1(), a.y(), 1e-6);
    EXPECT_NEAR(drawn[0].x2(), b.x(), 1e-6);
    EXPECT_NEAR(drawn[1].x2(), printer.toDevice(19.69 * 1.5, 0).x(), 1e-3);

    // The preview page takes page centimetres as they are.
    PreviewPage& page = engine.prePrintForm().Page;
    page.setScaleCentimetres(0, 0);
    PaperTarget preview(page, true, &engine);
    preview.state = paper.state;
    preview.GraphLine(0, 0, 100, 0, 0);
    const std::vector<QLineF> onPage = lines(page.ops());
    ASSERT_FALSE(onPage.empty());
    EXPECT_NEAR(onPage.back().x2(), page.toDevice(15, 18.5).x(), 1e-6);

    // Every text moves the print progress by a step, on paper and on the preview; a line does not.
    engine.ProgressStepCount = 0;
    paper.GraphText(1, 10, 10, QStringLiteral("a"));
    preview.GraphText(1, 10, 10, QStringLiteral("b"));
    paper.GraphLine(0, 0, 10, 0, 0);
    EXPECT_EQ(engine.ProgressStepCount, 2);
}

TEST_F(DiagramFixture, TheHourAxisCodeOfTheTemperatureDiagrams)
{
    // Kind 0, hour axis, two day types, holiday, night part: the 1460 hours of the weekend nights.
    settings.HourScale = true;
    in.Bl_TwoDayTypes = -1;
    in.USERDAY_I = 2;
    frame(0, 2, 40);
    // Code 41 labels 0, 1000 on a spacing of 10/1.46 per hundred hours.
    const std::vector<QString> labels = durationLabels(-2.5);
    EXPECT_EQ(labels, (std::vector<QString>{"0", "1000"}));
}

// ---------------------------------------------------------------- kind -1

struct BuildingTemperatures : DiagramFixture {
    void draw(std::int16_t dayPart)
    {
        target.state.DiagramKind = -1;
        target.state.VarakIndex = dayPart;
        DiagramContext c = ctx();
        Draw_Build_Temp(c);
    }
};

TEST_F(BuildingTemperatures, TheRegisterNamesEveryCurveAtEveryClass)
{
    in.Lv_MaxTillatenTemp(1, 1) = 24;
    in.Lv_InDoorTempCase(1, 0, 10) = 25;  // the highest indoor temperature of class 10 is too warm
    draw(1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(curves.CurveCount, 9);
    for (int c = -20; c <= 20; ++c) {
        EXPECT_NEAR(curves.CurvePlotValue(1, 0, c), 100.0 * (c + 21) / 41.0, 1e-4) << c;
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 9, c), c / 2.0f);
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 7, c), 12);
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 8, c), 14);
        // Red (curve 5) where too warm, black (curve 6) elsewhere.
        EXPECT_EQ(curves.CurvePlotValue(1, 5, c) != CurveRegister::NoPoint, c == 10) << c;
        EXPECT_EQ(curves.CurvePlotValue(1, 6, c) != CurveRegister::NoPoint, c != 10) << c;
    }
    // Outside the drawn classes: no values, x 0 below and 100 from the class below the highest upwards.
    EXPECT_EQ(curves.CurvePlotValue(1, 0, -21), 0.0f);
    EXPECT_EQ(curves.CurvePlotValue(1, 0, 21), 100.0f);
    EXPECT_EQ(curves.CurvePlotValue(1, 6, 21), CurveRegister::NoPoint);
    EXPECT_EQ(target.lines(0x0000FF).size(), 2u + 1u + 41u);  // the lowest-outdoor mark, one red segment,
                                                              // and the second balance temperature
}

TEST_F(BuildingTemperatures, TheCurvesStandWhereTheFrameLabelsTheirShare)
{
    // The temperature frame labels the plain duration whatever the axis start, and so do its curves.
    settings.Pv_Enlarge = 50;
    draw(1);
    EXPECT_NEAR(curves.CurvePlotValue(1, 0, 0), 100.0 * 21 / 41, 1e-3);
    frame(-1, 1, 40);
    EXPECT_EQ(durationLabels(-4), (std::vector<QString>{"20", "40", "60", "80"}));
}

TEST_F(BuildingTemperatures, TheWholeDayAndADayPartWithoutHoursShowNoMessage)
{
    draw(0);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The whole day weighs the night part's 14 hours against the day part's 10.
    in.Lv_BalansTemp(1, 2, 0) = 24;
    target.ops.clear();
    draw(0);
    EXPECT_FLOAT_EQ(curves.CurvePlotValue(0, 7, 0), (14 * 24 + 10 * 12) / 24.0f);

    in.Kv_MinTempClass(2) = 100;
    in.Kv_MaxTempClass(2) = -100;
    target.ops.clear();
    draw(2);
    EXPECT_TRUE(target.ops.empty());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The whole day's marks of the lowest and the highest outdoor temperature stand at the whole day's own
// lowest and highest, where its outdoor curve begins and ends: a mean of the two day parts' extremes
// (-11.17 and 7.08 °C here) is neither, and would point at no curve.
TEST_F(BuildingTemperatures, TheWholeDayMarksItsOwnLowestAndHighestOutdoorTemperature)
{
    in.Kv_MinTempFik(1) = -10, in.Kv_MaxTempFik(1) = 10;
    in.Kv_MinTempFik(2) = -12, in.Kv_MaxTempFik(2) = 5;
    in.Kv_MinTempFik(0) = -12, in.Kv_MaxTempFik(0) = 10;
    in.Kv_MinTempClass(0) = -24, in.Kv_MaxTempClass(0) = 20;
    draw(0);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // A mark is two strokes from the axis outwards: (0, y) to (-3, y ± 0.5), (100, y) to (103, y ± 0.5).
    auto marks = [&](std::uint32_t colour, double x1, double x2) {
        std::vector<double> ys;
        for (const Op& op : target.lines(colour)) {
            if (op.x1 == x1 && op.x2 == x2)
                ys.push_back(op.y1);
        }
        return ys;
    };
    EXPECT_EQ(marks(0x0000FF, 0, -3), (std::vector<double>{-12, -12}));
    EXPECT_EQ(marks(0xFF0000, 100, 103), (std::vector<double>{10, 10}));
    // The outdoor curve, 0.1 K above its classes, runs from -12 to 10 °C.
    const std::vector<Op> outdoor = target.lines(0x808080);
    ASSERT_FALSE(outdoor.empty());
    EXPECT_NEAR(outdoor.front().y1, -12 + 0.1, 1e-9);
    EXPECT_NEAR(outdoor.back().y2, 10 + 0.1, 1e-9);
}

TEST_F(BuildingTemperatures, AReversedClassRangeShowsOnlyItsEndMarksAndClearsItsRow)
{
    draw(1);
    ASSERT_NE(curves.CurvePlotValue(1, 6, 0), CurveRegister::NoPoint);
    in.Kv_MinTempClass(1) = 5;
    in.Kv_MaxTempClass(1) = -5;
    target.ops.clear();
    draw(1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // Five end marks of two strokes each and the value of the highest indoor temperature.
    std::size_t lines = 0, textCount = 0;
    for (const Op& op : target.ops) {
        lines += op.kind == Op::Kind::Line;
        textCount += op.kind == Op::Kind::Text;
    }
    EXPECT_EQ(lines, 10u);
    EXPECT_EQ(textCount, 1u);
    // No curve of the earlier drawing is left for the read-out.
    for (int c = -100; c <= 100; ++c) {
        for (int s = 1; s <= 9; ++s)
            EXPECT_EQ(curves.CurvePlotValue(1, s, c), CurveRegister::NoPoint) << s << " " << c;
        EXPECT_EQ(curves.CurvePlotValue(1, 0, c), c >= -6 ? 100.0f : 0.0f) << c;
    }
}

TEST_F(BuildingTemperatures, StepsStandAtThePreviousClass)
{
    switches.Pl_DrawCurvesAsBars = -1;
    draw(1);
    const std::vector<Op> black = target.lines(0);
    // Each balance-temperature step: a vertical line at the previous x, then a horizontal one.
    const double x0 = 100.0 * 1 / 41;  // class -20
    const auto vertical = std::find_if(black.begin(), black.end(), [&](const Op& op) {
        return std::abs(op.x1 - x0) < 1e-4 && std::abs(op.x2 - x0) < 1e-4;
    });
    EXPECT_NE(vertical, black.end());
}

TEST_F(BuildingTemperatures, TheOperatingModeBandIsForTheScreenOnly)
{
    switches.Pl_DebugFlag0 = 1;
    for (int c = -100; c <= 100; ++c)
        in.Lv_InDoorTempCase(1, -2, c) = 6;
    draw(1);
    EXPECT_EQ(target.lines(0xFF00FF).size(), 41u);
    RecordingTarget paper(DiagramTarget::Medium::Paper);
    paper.state.DiagramKind = -1;
    paper.state.VarakIndex = 1;
    DiagramContext c{paper, in, settings, switches, texts, prompt, curves, scales, {}};
    Draw_Build_Temp(c);
    EXPECT_TRUE(paper.lines(0xFF00FF).empty());
}

TEST_F(DiagramFixture, TheNaturalDraughtCurvesShowTheOutdoorWarmthAndTheAirChanges)
{
    // 1000 m³ ventilated at 2 air changes an hour by the draught; the scale puts 2 at 0 °C, 4 at 30 °C.
    in.Kr_VOLYM = 1000;
    scales.Pv_AirChangeScale = 2;
    for (int c = -100; c <= 100; ++c)
        in.Lv_NaturalDraughtLoss(c) = float(2 * 1000 * 1215.6 / 3600);
    in.Lv_NaturalDraughtLoss(5) = float(4 * 1000 * 1215.6 / 3600);
    in.Kv_MeanOutTemp(1, 19) = 11;  // only the line from class 19 starts above 10 °C
    switches.Pl_AdvancedInput = 1;
    target.state.DiagramKind = -3;
    target.state.VarakIndex = 1;
    DiagramContext c = ctx();
    DrawIndoorTempSpec(c);
    EXPECT_TRUE(prompt.messages().isEmpty());
    const std::vector<Op> air = target.lines(0x00FF00);
    ASSERT_EQ(air.size(), 41u);
    for (const Op& op : air) {
        const bool intoFive = std::abs(op.x2 - 100.0 * 26 / 41) < 1e-4;
        const bool fromFive = std::abs(op.x1 - 100.0 * 26 / 41) < 1e-4;
        EXPECT_NEAR(op.y2, intoFive ? 30 : 0, 1e-3);
        EXPECT_NEAR(op.y1, fromFive ? 30 : 0, 1e-3);
    }
    // The outdoor temperature: no line into the first class, red only from the class above 10 °C.
    std::size_t red = 0, grey = 0;
    for (const Op& op : target.ops) {
        if (op.kind != Op::Kind::Line)
            continue;
        red += op.color == 0x0000FF && op.y1 == 11;
        grey += op.color == 0xE0E0E0;
    }
    EXPECT_EQ(red, 1u);
    EXPECT_EQ(grey, 39u);
    // Without the advanced input, or in step style, no air changes are drawn.
    for (const auto& [advanced, steps] : {std::pair{0, 0}, std::pair{1, -1}}) {
        switches.Pl_AdvancedInput = std::int16_t(advanced);
        switches.Pl_DrawCurvesAsBars = std::int16_t(steps);
        target.ops.clear();
        DrawIndoorTempSpec(c);
        EXPECT_TRUE(target.lines(0x00FF00).empty()) << advanced << steps;
    }
}

// ---------------------------------------------------------------- kinds 1, 4, -2

TEST_F(DiagramFixture, TheBalanceDiagramShowsThePartsAlone)
{
    settings.setPartdesk(1, 1);
    for (int c = -20; c <= 20; ++c) {
        in.Lv_PowerSet(1, 1, 1, c) = 3;
        in.Lv_PowerSet(1, 2, 1, c) = 4;
        in.Lv_PowerSet(1, 3, 1, c) = 5;
        in.Lv_BalansB(1, 1, c) = 30;
    }
    target.state.DiagramKind = 1;
    target.state.VarakIndex = 1;
    target.state.Pv_PowerScale = 40;
    DiagramContext c = ctx();
    DrawBuilding(c);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(curves.CurveCount, 8);
    EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 6, 0), 7);
    EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 6, 0), 4);
    EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 4, 0), 30);
    // The room temperature, 21 °C, at -N (0.3 + 6/75).
    EXPECT_NEAR(curves.CurvePlotValue(1, 8, 0), -40 * (0.3 + 6.0 / 75), 1e-4);
    EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 8, 0), 21);
    // The read-out names the unit the value axis is labelled in: heat power per m² of floor.
    for (int s = 4; s <= 7; ++s)
        EXPECT_EQ(curves.CurveUnit[std::size_t(s)], QStringLiteral("W/m²")) << s;
}

// A start of the duration axis at 100 % fails at the first class whose share reaches the whole period,
// keeping what was drawn before it; a start above 100 % puts every class at the left edge.
TEST_F(DiagramFixture, AnAxisStartOfAHundredFailsOnlyWhereAShareReachesIt)
{
    target.state.DiagramKind = 1;
    target.state.VarakIndex = 1;
    target.state.Pv_PowerScale = 40;
    struct Case { std::int16_t start; int messages; bool lastClassSet; };
    for (const Case& k : {Case{100, 1, false}, Case{120, 0, true}}) {
        settings.Pv_Enlarge = k.start;
        prompt.clear();
        DiagramContext c = ctx();
        DrawBuilding(c);
        EXPECT_EQ(prompt.messages().size(), k.messages) << k.start;
        // The classes below the whole period are placed at the left edge in both cases.
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 0, 19), 0) << k.start;
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 4, 19), 0) << k.start;
        EXPECT_EQ(curves.CurvePlotValue(1, 4, 20) != CurveRegister::NoPoint, k.lastClassSet) << k.start;
    }
}

TEST_F(DiagramFixture, TheFlowCurvesFollowTheStartOfTheDurationAxis)
{
    settings.Pv_Enlarge = 50;
    in.Kr_SupplyAirFlow_Dim(1) = 1;
    scales.Pv_FlowScale = 2000;
    for (int c = -20; c <= 20; ++c)
        in.Lv_AirFlowCase(1, 1, c) = 0.25f;
    target.state.DiagramKind = 4;
    target.state.VarakIndex = 1;
    DiagramContext c = ctx();
    Draw_Klimat_FTemp(c);
    const std::vector<Op> flow = target.lines(0x008000);
    ASSERT_EQ(flow.size(), 41u);
    EXPECT_DOUBLE_EQ(flow.front().x2, 0);  // the coldest classes pile up at the start
    EXPECT_NEAR(flow.back().x2, 100, 1e-4);
    EXPECT_DOUBLE_EQ(flow.back().y2, 500);
    // Without a design flow the curve lies flat at 1.
    in.Kr_SupplyAirFlow_Dim(1) = 0;
    target.ops.clear();
    Draw_Klimat_FTemp(c);
    EXPECT_DOUBLE_EQ(target.lines(0x008000).back().y2, 1);
}

TEST_F(DiagramFixture, TheIndoorDiagramDrawsItsOptionsAndTheirLegend)
{
    settings.setDiagOption_m2(1, 1);
    settings.setDiagOption_m2(5, 1);
    settings.setDiagOption_m2(9, 1);
    target.state.DiagramKind = -2;
    target.state.VarakIndex = 1;
    DiagramContext c = ctx();
    DrawIndoorTemp(c);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(curves.CurveCount, 6);
    // The legend lines at 43, 42, 41 in the legend's order: mean, highest, outdoor.
    std::vector<std::pair<double, QString>> legend;
    for (const Op& op : target.ops) {
        if (op.kind == Op::Kind::Text && op.x1 == 50)
            legend.emplace_back(op.y1, op.text);
    }
    EXPECT_EQ(legend, (std::vector<std::pair<double, QString>>{{43, "<2711>"}, {42, "<2713>"}, {41, "<2714>"}}));
    // The outdoor curve starts at the first class warmer than 10 °C: none here (the warmest is 10 °C).
    for (int k = -20; k <= 20; ++k)
        EXPECT_EQ(curves.CurvePlotValue(1, 2, k), CurveRegister::NoPoint);
    EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 6, 5), 21);
}

// The whole day has no indoor curves of its own: its picture gets the marks at the right edge, and then the
// message that the diagram ends there.
TEST_F(DiagramFixture, TheIndoorDiagramOfTheWholeDayShowsItsEdgeMarksBeforeItsMessage)
{
    for (const bool naturalDraught : {false, true}) {
        SCOPED_TRACE(naturalDraught);
        target.ops.clear();
        prompt.clear();
        target.state.DiagramKind = std::int16_t(naturalDraught ? -3 : -2);
        target.state.VarakIndex = 0;
        DiagramContext c = ctx();
        naturalDraught ? DrawIndoorTempSpec(c) : DrawIndoorTemp(c);
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_TRUE(prompt.messages().first().startsWith(QStringLiteral("<2715>\n")))
            << prompt.messages().first().toStdString();
        // The outdoor temperature's end (10 °C) and the warmest class's mean, two strokes each.
        std::size_t edge = 0;
        for (const Op& op : target.ops)
            edge += op.kind == Op::Kind::Line && op.x1 == 100 && op.x2 == 103;
        EXPECT_EQ(edge, 4u);
    }
}

// On a low picture a line of text is taller than a degree of the value axis: the frame's two titles and
// the legend's lines keep their places, 45.5 and 44, then 43 down to 39 a degree apart, and the number at
// the right edge, the warmest class's mean, has its caption a line above it.
TEST_F(DiagramFixture, OnALowPictureTheIndoorDiagramsTitlesAndLegendKeepTheirPlacesAndTheCaptionStandsALineUp)
{
    for (int option : {1, 3, 5, 7, 9})
        settings.setDiagOption_m2(option, 1);
    const double line = 1.8;
    target.lineHeight = line;
    frame(-2, 1, 40);
    target.state.DiagramKind = -2;
    target.state.VarakIndex = 1;
    DiagramContext c = ctx();
    DrawIndoorTemp(c);
    EXPECT_TRUE(prompt.messages().isEmpty());
    std::vector<double> lines;
    for (const Op& op : target.ops)
        if (op.kind == Op::Kind::Text && op.x1 == 50 && op.x2 == 1 && op.y1 > 30)
            lines.push_back(op.y1);
    // The title, the day part's title and the five curves' legend lines.
    std::sort(lines.begin(), lines.end(), std::greater<>());
    EXPECT_EQ(lines, (std::vector<double>{45.5, 44, 43, 42, 41, 40, 39}));
    const auto number = std::find_if(target.ops.begin(), target.ops.end(),
                                     [](const Op& op) { return op.kind == Op::Kind::Text && op.x1 == 95; });
    const auto caption = std::find_if(target.ops.begin(), target.ops.end(),
                                      [](const Op& op) { return op.kind == Op::Kind::Text && op.text == "<4836>"; });
    ASSERT_NE(number, target.ops.end());
    ASSERT_NE(caption, target.ops.end());
    EXPECT_EQ(caption->x2, 4);  // ends at the right edge
    EXPECT_GE(caption->y1 - number->y1, line - 1e-9);
}

// The memory curve of the indoor diagram is left out only while the print dialog's pages are drawn
// (ActivePrint -1), on the printer as on its preview; the screen and other pages show it, in black (the
// white of its colour is drawn black on every target, so it shows on the screen's white ground).
TEST_F(DiagramFixture, TheIndoorMemoryCurveIsLeftOutOfThePrintDialogsPages)
{
    using M = DiagramTarget::Medium;
    struct Case { M medium; std::int16_t activePrint; bool drawn; };
    const Case cases[] = {{M::Screen, 0, true}, {M::Paper, -1, false}, {M::Preview, -1, false}, {M::Preview, 1, true},
                          {M::Paper, 1, true}};
    for (int c = -100; c <= 100; ++c)
        in.Lv_DiagIndoorTemp(1, c) = 19;
    settings.Pl_RetMem = -1;
    for (const Case& k : cases) {
        RecordingTarget surface(k.medium);
        surface.state.DiagramKind = -2;
        surface.state.VarakIndex = 1;
        settings.prints().ActivePrint = k.activePrint;
        curves = CurveRegister{};
        DiagramContext c{surface, in, settings, switches, texts, prompt, curves, scales, {}};
        DrawIndoorTemp(c);
        std::size_t memoryLines = 0;
        EXPECT_TRUE(surface.lines(0xFFFFFF).empty());
        for (const Op& op : surface.lines(0x000000))
            memoryLines += op.y1 == 19 && op.y2 == 19 ? 1 : 0;
        EXPECT_EQ(memoryLines > 0, k.drawn) << int(k.medium) << " " << k.activePrint;
        EXPECT_EQ(curves.CurvePlotValue(1, 1, 0) == 19.0f, k.drawn) << int(k.medium) << " " << k.activePrint;
    }
    settings.prints().ActivePrint = 0;
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The indoor diagram brings the kept memory curves up to what it drew: inside the drawn classes the
// memory temperature, once shown, becomes the mean just drawn (only where the memory curve is drawn);
// outside them, on every drawing, the three memory curves take the coldest and the warmest class's
// temperatures at the ends of the duration axis. Both the indoor diagram and its natural-draught form.
TEST_F(DiagramFixture, TheIndoorDiagramKeepsWhatItDrewAsTheNextMemory)
{
    struct Case { std::int16_t kind; std::int16_t memorySwitch; std::int16_t activePrint; bool inside; };
    const Case cases[] = {{-2, -1, 0, true}, {-2, 0, 0, false}, {-2, -1, -1, false}, {-3, -1, 0, true}};
    for (const Case& k : cases) {
        RunKeep kept;
        for (int c = -100; c <= 100; ++c) {
            in.Lv_DiagIndoorTemp(1, c) = 19;
            kept.Lv_DiagIndoorTemp(1, c) = 19;
            kept.Lv_DiagBalansTemp(1, c) = 5;
            kept.Lv_DiagPartOfYear(1, c) = 50;
            kept.Lv_DiagIndoorTemp(2, c) = 17;
        }
        settings.Pl_RetMem = k.memorySwitch;
        settings.prints().ActivePrint = k.activePrint;
        target.ops.clear();
        target.state.DiagramKind = k.kind;
        target.state.VarakIndex = 1;
        scales.Pv_AirChangeScale = 1;
        in.Kr_VOLYM = 1000;
        DiagramContext c{target, in, settings, switches, texts, prompt, curves, scales, {}, &kept};
        k.kind == -2 ? DrawIndoorTemp(c) : DrawIndoorTempSpec(c);
        const std::string at = std::to_string(k.kind) + " " + std::to_string(k.memorySwitch) + " " +
                               std::to_string(k.activePrint);
        // The drawn classes -20..20 (-10..10 °C), where the mean indoor temperature is 21 °C.
        EXPECT_FLOAT_EQ(kept.Lv_DiagIndoorTemp(1, 0), k.inside ? 21 : 19) << at;
        EXPECT_FLOAT_EQ(kept.Lv_DiagBalansTemp(1, 0), 5) << at;
        EXPECT_FLOAT_EQ(kept.Lv_DiagPartOfYear(1, 0), 50) << at;
        // Below the coldest class and above the warmest (10 °C, class 20).
        for (int cls : {-100, -21, -20, 20, 21, 100}) {
            EXPECT_FLOAT_EQ(kept.Lv_DiagIndoorTemp(1, cls), 21) << at << " class " << cls;
            EXPECT_FLOAT_EQ(kept.Lv_DiagBalansTemp(1, cls), 12) << at << " class " << cls;
            EXPECT_FLOAT_EQ(kept.Lv_DiagPartOfYear(1, cls), cls < 0 ? 0 : 100) << at << " class " << cls;
        }
        // The other day part keeps its memory.
        EXPECT_FLOAT_EQ(kept.Lv_DiagIndoorTemp(2, -100), 17) << at;
        // What the diagram shows of the memory is still the stored temperature.
        if (k.inside && k.kind == -2) {
            EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 1, 0), 19) << at;
        }
    }
    settings.prints().ActivePrint = 0;
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// ---------------------------------------------------------------- kind 0

struct ClimateSystem : DiagramFixture {
    ClimateSystem()
    {
        in.Kr_SupplyAirFlow_Dim(1) = 2;
        for (int c = -100; c <= 100; ++c) {
            in.Lv_AirFlowCase(1, 1, c) = 1;
            in.Lv_SupplyTemp2(1, 1, c) = c / 2.0f + 10;  // after the heat recovery
            in.Lv_SupplyAirTemp(1, 1, c) = 18;
            in.Lv_InDoorTempCase(1, -1, c) = 20.5f;
            in.Lv_InDoorTempCase(1, 0, c) = 23.5f;
            in.Lv_FlowCaseCode(c) = 1;
        }
        for (int e = 4; e <= 7; ++e)
            in.Lv_DiagramMarks(e) = 101;
        in.Lv_KlimatMark(1) = 100;
        target.state.DiagramKind = 0;
        target.state.VarakIndex = 1;
    }
    void draw(std::int16_t subArea)
    {
        DiagramContext c = ctx();
        DrawKlimatTemp(c, subArea);
    }
};

TEST_F(ClimateSystem, WithoutASystemOnlyTheFixedPartsAndTheFirstLegendShow)
{
    in.Kr_Systemval(1) = 0;
    draw(-1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(curves.CurveCount, 15);
    EXPECT_EQ(target.texts(), (std::vector<QString>{"<2719>"}));
    for (int k = -20; k <= 20; ++k) {
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 1, k), 42.5f);  // the flow's level is still recorded
        EXPECT_EQ(curves.CurvePlotValue(1, 4, k), CurveRegister::NoPoint);
    }
}

TEST_F(ClimateSystem, TheFlowRisesInTheBandAndTheSubAreaMarksTheRecoveredHeat)
{
    in.Kr_Systemval(1) = 1;
    draw(0);
    EXPECT_EQ(target.texts().size(), 6u);  // the design flow and the five legend lines of the air treatment
    EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 1, 0), 42.5f);
    EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 1, 0), 1);
    // Recovered heat: a red line from the recovered to the outdoor temperature at every class's x.
    int combs = 0;
    for (const Op& op : target.lines(0x0000FF)) {
        if (op.x1 == op.x2 && std::abs(op.y1 - op.y2 - 10) < 1e-6)
            ++combs;
    }
    EXPECT_EQ(combs, 41);
}

TEST_F(ClimateSystem, InStepStyleTheIndoorBandIsStriped)
{
    in.Kr_Systemval(1) = 1;
    switches.Pl_DrawCurvesAsBars = -1;
    for (int c = -100; c <= 100; ++c)
        in.Lv_InDoorTempCase(1, 1, c) = 22.45f;
    draw(-1);
    // Below the mean 20.5..20.9, 21.1..21.9, 22.1..22.45; above it 22.45..22.9, 23.1..23.5 in every class.
    std::vector<std::pair<double, double>> blue, pink;
    for (const Op& op : target.ops) {
        if (op.kind != Op::Kind::Bar || op.x1 != 0)
            continue;
        (op.color == 0xFFE0E0 ? blue : pink).emplace_back(op.y1, op.y2);
    }
    const std::vector<std::pair<double, double>> blueWanted{{20.5, 20.9}, {21.1, 21.9}, {22.1, 22.45}};
    const std::vector<std::pair<double, double>> pinkWanted{{22.45, 22.9}, {23.1, 23.5}};
    ASSERT_EQ(blue.size(), blueWanted.size());
    ASSERT_EQ(pink.size(), pinkWanted.size());
    for (std::size_t i = 0; i < blue.size(); ++i) {
        EXPECT_NEAR(blue[i].first, blueWanted[i].first, 1e-5);
        EXPECT_NEAR(blue[i].second, blueWanted[i].second, 1e-5);
    }
    for (std::size_t i = 0; i < pink.size(); ++i) {
        EXPECT_NEAR(pink[i].first, pinkWanted[i].first, 1e-5);
        EXPECT_NEAR(pink[i].second, pinkWanted[i].second, 1e-5);
    }
}

// Each sub-area is one vertical line per class with air flow, between its own two temperatures, in its
// colour; a system that does not treat the supply air marks only the supply air's cooling of the building.
TEST_F(ClimateSystem, EachSubAreaMarksItsOwnSpanInEveryClassWithFlow)
{
    using Line = std::tuple<double, double, std::uint32_t>;
    const std::uint32_t red = 0x0000FF, blue = 0xFF0000;
    const struct {
        std::int16_t system, subArea;
        int coolRegen;
        float out, rec, flow;
        std::vector<Line> lines;
    } cases[] = {
        {1, 0, 0, 22, 25, 1, {{25, 22, red}}},
        {1, 0, 1, 26, 25, 1, {{25, 26, blue}}},
        {1, 0, 0, 26, 25, 1, {}},
        {1, 1, 0, 22, 15, 1, {{18, 15, red}}},
        {1, 2, 1, 26, 15, 1, {{18, 24.8, blue}, {26, 27, blue}}},  // at or above indoor: after the cold's recovery
        {1, 2, 1, 22, 15, 1, {{18, 27, blue}}},
        {1, 2, 0, 26, 15, 1, {{18, 27, blue}}},
        {1, 2, 1, 17, 15, 1, {}},
        {1, 3, 0, 22, 15, 1, {{19, 18, red}}},
        {1, 4, 0, 22, 15, 1, {{19, 24, blue}}},
        {4, 4, 0, 22, 15, 1, {{19, 24, blue}}},
        {5, 4, 0, 22, 15, 1, {{19, 24, blue}}},
        {4, 0, 0, 22, 25, 1, {}},
        {4, 2, 0, 26, 15, 1, {}},
        {1, 4, 0, 22, 15, 0, {}},
        {0, 4, 0, 22, 15, 1, {}},
        {1, -1, 1, 26, 15, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "system " << c.system << " sub-area " << c.subArea << " regen "
                                          << c.coolRegen << " out " << c.out << " flow " << c.flow);
        target.ops.clear();
        in.Kr_Systemval(1) = c.system;
        in.Kr_CoolRegen(1) = std::int16_t(c.coolRegen);
        for (int k = -100; k <= 100; ++k) {
            in.Kv_MeanOutTemp(1, k) = c.out;
            in.Lv_SupplyTemp2(1, 1, k) = c.rec;
            in.Lv_SupplyAirTemp(1, 1, k) = 18;
            in.Lv_InDoorTempCase(1, 1, k) = 24;
            in.Lv_CoilInTemp(1, 1, k) = 27;
            in.Lv_ReheatTemp(1, 1, k) = 19;
            in.Lv_VerkningsgradClass(1, k) = 60;
            in.Lv_AirFlowCase(1, 1, k) = c.flow;
        }
        draw(c.subArea);
        EXPECT_TRUE(prompt.messages().isEmpty());
        // The sub-area's lines are the only red or blue verticals below the flow band that stand at a
        // class's x and are not the minimum-temperature mark; each expected line is found at every class.
        std::map<Line, std::vector<double>> found;
        for (const Op& op : target.ops) {
            if (op.kind != Op::Kind::Line || op.x1 != op.x2 || (op.color != red && op.color != blue) || op.y1 >= 40)
                continue;
            if (std::abs(op.y1 - op.y2) == 10 && op.y1 + op.y2 == 2 * in.Lv_MinTillatenTemp(1, 1))
                continue;
            found[{std::round(op.y1 * 1e4) / 1e4, std::round(op.y2 * 1e4) / 1e4, op.color}].push_back(op.x1);
        }
        std::vector<Line> lines;
        for (const auto& [line, xs] : found) {
            lines.push_back(line);
            ASSERT_EQ(xs.size(), 41u);
            for (int k = -20; k <= 20; ++k)
                EXPECT_FLOAT_EQ(xs[std::size_t(k + 20)], in.Kv_FikPartOfYear(1, k));
        }
        std::vector<Line> wanted = c.lines;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(lines, wanted);
    }
}

// The design flow is written as the user typed it, cut to two decimals (five below 0.2 l/s·m²): a typed
// 0.35 is stored as the nearest single, a hair under 0.35, and must still read 0.35, not 0.34.
TEST_F(ClimateSystem, TheDesignFlowReadsAsTypedCutToItsDecimals)
{
    in.Kr_Systemval(1) = 1;
    const QString sign = PlainText(DynamicValue(1.5)).mid(1, 1);
    const struct {
        float dim;
        const char* shown;
    } cases[] = {{0.35f, "0.35"}, {0.45f, "0.45"}, {0.7f, "0.7"}, {2.0f, "2"},      {1.999f, "1.99"},
                 {0.15f, "0.15"}, {0.123456f, "0.12345"},         {0.19999f, "0.19999"}, {0.0f, "0"}};
    for (const auto& c : cases) {
        target.ops.clear();
        in.Kr_SupplyAirFlow_Dim(1) = c.dim;
        draw(-1);
        QString shown;
        for (const Op& op : target.ops)
            if (op.kind == Op::Kind::Text && op.x1 == 50 && op.y1 == 38)
                shown = op.text;
        EXPECT_EQ(shown.toStdString(),
                  (QStringLiteral("<2717>") + QString::fromLatin1(c.shown).replace(u'.', sign) + QStringLiteral(" l/s·m²"))
                      .toStdString())
            << c.dim;
    }
}

// Each air temperature is drawn from its own point of the unit's air path: the red curve (after the
// heat recovery) lies 0.2 °C under the supply air after the exchanger, not on the air before it; the
// duct curves show the supply air after the coils and the exhaust air before the exchanger.
TEST_F(ClimateSystem, EachAirTemperatureIsDrawnFromItsOwnPointOfTheAirPath)
{
    in.Kr_Systemval(1) = 1;
    in.ductCurves(1) = 1;
    for (int c = -100; c <= 100; ++c) {
        in.Lv_SupplyTemp2(1, 1, c) = 12;  // after the exchanger
        in.Lv_SupplyTemp3(1, 1, c) = 16;  // after the coils
        in.Lv_ExhaustTemp1(1, 1, c) = 20;
        in.Lv_ExhaustTemp2(1, 1, c) = 6;
    }
    draw(-1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    for (int k = -20; k <= 20; ++k) {
        EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 10, k), 12) << k;
        EXPECT_FLOAT_EQ(curves.CurvePlotValue(1, 10, k), 11.8f) << k;
        EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 13, k), 6) << k;
        EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 6, k), 16) << k;
        EXPECT_FLOAT_EQ(curves.CurveShownValue(1, 7, k), 20) << k;
    }
    // The red line (0x0000FF) runs at 11.8 °C from the second class on.
    int red = 0;
    for (const Op& op : target.lines(0x0000FF))
        red += op.x1 != op.x2 && std::abs(op.y1 - 11.8) < 1e-5 && std::abs(op.y2 - 11.8) < 1e-5 ? 1 : 0;
    EXPECT_GE(red, 40);
}

// The legend under the diagram: the first line always, the lines of the air treatment for a system that
// treats the supply air, whatever the drawing style and the duct curves.
TEST_F(ClimateSystem, TheLegendHasItsFirstLineAndTheAirTreatmentsLines)
{
    const std::vector<std::pair<double, QString>> treating = {
        {-20, "<2719>"}, {-17.5, "<7567>"}, {-25, "<2721>"}, {-27.5, "<2722>"}, {-22.5, "<2720>"}};
    const std::vector<std::pair<double, QString>> first = {{-20, "<2719>"}};
    const struct {
        std::int16_t system;
        bool steps;
        bool ducts;
        std::vector<std::pair<double, QString>> legend;
    } cases[] = {
        {1, false, false, treating}, {1, true, false, treating}, {3, false, true, treating},
        {4, false, true, first},     {4, true, false, first},    {5, true, false, first},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.system << (c.steps ? " steps" : " lines") << (c.ducts ? " ducts" : ""));
        target.ops.clear();
        in.Kr_Systemval(1) = c.system;
        in.ductCurves(1) = c.ducts ? 1 : 0;
        switches.Pl_DrawCurvesAsBars = c.steps ? -1 : 0;
        draw(-1);
        std::vector<std::pair<double, QString>> legend;
        for (const Op& op : target.ops)
            if (op.kind == Op::Kind::Text && op.x1 == 50 && op.y1 < 0)
                legend.emplace_back(op.y1, op.text);
        EXPECT_EQ(legend, c.legend);
    }
}

TEST(DiagramStart, TheProgramStartsOnTheBuildingTemperatures)
{
    EXPECT_EQ(UiState{}.DiagramKind, -1);
}

// The frame and curve routines' surfaces place and colour what they draw as the results window's
// primitives do: white stays white on the screen, an axis title stands at its value, and the text colour
// set for the page reaches the page's texts.
TEST(DiagramSurfaces, PicturesAndPaperDrawAsTheResultsWindowPrimitives)
{
    PictureBox picture;
    picture.resize(800, 600);
    picture.Scale(0, -200, 800, 1000);
    picture.FilledBox(0, -200, 800, 1000, 0xFF0000);
    PictureTarget screen(picture);
    screen.state = GraphState{-1, 1, 1.0f, 40};
    screen.GraphLine(0, 0, 100, 0, 0xFFFFFF);
    EXPECT_EQ(picture.Point(400, 500), 0xFFFFFFu);
    screen.GraphForeColor(255);
    EXPECT_EQ(picture.ForeColor, 255u);
    screen.GraphTextVertical(50, 20, QStringLiteral("kWh"));
    bool above = false, below = false;
    // The title's ink: pixels more red (the text colour) than blue (the ground), so that the edges the
    // font's smoothing mixes count as well as the pixels the strokes cover whole.
    const auto titleInk = [](std::uint32_t c) { return c != 0xFFFFFFFFu && (c & 0xFFu) > ((c >> 16) & 0xFFu); };
    for (double y = -200; y < 1000; y += 2) {
        for (double x = 380; x <= 420; x += 2) {
            if (titleInk(picture.Point(x, y)))
                (y < 198 ? above : below) = true;
        }
    }
    EXPECT_FALSE(above);
    EXPECT_TRUE(below);
    // Nothing of the title at the mirrored height 800.
    bool mirrored = false;
    for (double y = 700; y < 1000; y += 2)
        for (double x = 380; x <= 420; x += 2)
            mirrored = mirrored || titleInk(picture.Point(x, y));
    EXPECT_FALSE(mirrored);

    PreviewPage page;
    page.setScaleCentimetres(0, 0);
    PaperTarget paper(page, true);
    paper.state = GraphState{-1, 1, 1.0f, 40};
    paper.GraphForeColor(0xFF00);
    paper.GraphText(0, 10, 0, QStringLiteral("x"));
    paper.GraphLine(0, 0, 100, 0, 0xFFFFFF);
    ASSERT_EQ(page.ops().size(), 2u);
    EXPECT_EQ(page.ops()[0].kind, PageOp::Kind::Text);
    EXPECT_EQ(page.ops()[0].color, 0xFF00u);
    EXPECT_EQ(page.ops()[1].color, 0u);
}

}  // namespace
}  // namespace kr7

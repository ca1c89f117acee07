#include "output/reports/system_report.h"

#include "output/reports/report_test_support.h"
#include "output/reports/schedule_drawing.h"
#include "output/reports/sheet_header.h"

#include "engine/hvac/design_flow.h"
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"
#include "core/testing/locale_numbers.h"

#include <QDir>

#include <memory>

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct SystemReportTest : PrintFixture {
    ShemaGrupp GS;
    SystemReportSource source;

    SystemReportTest()
    {
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 300, 4000);
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 7300, 7600);
        source.project = &project;
        source.GS = &GS;
        source.USERDAY_I = 1;
        auto& h = project.hvac;
        h.Kr_Systemval(1) = 1;
        h.Bl_TwoFlow(1) = 0;
        h.Kr_NightFan(1) = 0;
        h.Kr_SupplyAirFlow_Dim(1) = 1.5f;
        h.Kr_HygienFlow(1, 2) = 0.35f;
        h.Kr_SupplyAirTemp_low(1) = 18;
        h.Kr_SupplyAirTemp_high(1) = -99;
        h.Lv_MinTillatenTemp(1, 1) = 20;
        h.Lv_BörTemp(1, 1) = 999;
        h.Lv_MaxTillatenTemp(1, 1) = 100;
        h.Kr_CoolFactor(1) = 3;
    }
    void print()
    {
        SheetHeaderSource s;
        s.project = &project;
        PrintoutSystem(engine, s, source);
    }
    // A fan schedule with n change points an hour apart from 01:00, full speed by day.
    void fans(int n, float max = 1)
    {
        auto s = std::make_shared<Shema>();
        s->Ntal = std::int16_t(n);
        s->Namn = QStringLiteral("Kontor");
        s->MaxEVärde = max;
        for (int i = 1; i <= n; ++i) {
            s->Mat(i, 0) = float(60 * i);
            s->Mat(i, 1) = i % 2 ? 1.0f : 0.0f;
        }
        s->Mat(0, 1) = 0.5f;
        s->Mat(n + 1, 0) = 1440;
        ASSERT_TRUE(GS.setLShema(prompt, settings.Language(), 1, 0, 1, 1, s));
    }
    QString T(int n) { return settings.Language().Strings(n); }
    // The page-unit box of the first text that starts with `start`.
    std::optional<QRectF> where(const QString& start, bool last = false)
    {
        std::optional<QRectF> found;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text.startsWith(start)) {
                found = pageRect(op.rect);
                if (!last)
                    break;
            }
        return found;
    }
};

TEST(SystemReportNumbers, ClockAndSentenceNumbers)
{
    EXPECT_EQ(ScheduleClock(450.4f), QStringLiteral("07:30"));
    EXPECT_EQ(ScheduleClock(450.5f), QStringLiteral("07:30"));  // halves to the even minute
    EXPECT_EQ(ScheduleClock(451.5f), QStringLiteral("07:32"));
    EXPECT_EQ(ScheduleClock(1440), QStringLiteral("24:00"));
    EXPECT_EQ(ScheduleClock(0), QStringLiteral("00:00"));
    EXPECT_EQ(SentenceNumber(-5), QStringLiteral("-5"));
    EXPECT_EQ(SentenceNumber(18), QStringLiteral(" 18"));
    EXPECT_EQ(SentenceNumber(0.5f), QStringLiteral(" 0.5"));

    const struct {
        int kind, text, mask;
    } kinds[] = {{1, 2577, 1}, {2, 896, 2}, {3, 2460, 4}, {4, 2436, 8}, {5, 3990, 8}, {0, 0, 0}, {6, 0, 0}};
    for (const auto& k : kinds) {
        EXPECT_EQ(SystemKindOf(k.kind).nameText, k.text) << k.kind;
        EXPECT_EQ(SystemKindOf(k.kind).mask, k.mask) << k.kind;
    }
}

TEST_F(SystemReportTest, CavSystemPrintsItsFlowsAndTitleWithoutSplit)
{
    print();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(T(3336)));
    EXPECT_TRUE(t.contains(T(2577)));
    EXPECT_TRUE(t.contains(T(1010) + QLatin1Char(' ') + T(481)));  // fans off at night
    EXPECT_TRUE(t.contains(kr7::testing::InLocale("1.5")));
    EXPECT_TRUE(t.contains(T(2587)));  // night hygiene flow: the fans stop at night
    EXPECT_FALSE(t.contains(T(2586)));
    // One supply-air temperature: the field of row 9 carries it inside its sentence.
    EXPECT_TRUE(t.contains(T(2595) + QStringLiteral(" 18") + T(2596)));
    EXPECT_FALSE(t.contains(T(2612)));  // 20 is a limit, so its row shows; no highest limit
    EXPECT_TRUE(t.contains(T(2613)));
    EXPECT_TRUE(t.contains(T(2615)));
    EXPECT_FALSE(t.contains(T(2614)));  // no set temperature (999)
    EXPECT_TRUE(t.contains(T(2617)));
    // The name stands in row 0 (top 6.7).
    const std::optional<QRectF> name = where(T(2577), true);
    ASSERT_TRUE(name);
    EXPECT_NEAR(name->center().y(), 6.7 + 0.3, 0.15);
}

TEST_F(SystemReportTest, TitleNamesTheDayTypeWhenTheProjectSplitsIt)
{
    source.Bl_DayTypeSplit = true;
    source.USERDAY_I = 2;
    project.hvac.Kr_Systemval(2) = 9;  // unknown kind: an empty name and no rows that need a kind
    print();
    EXPECT_TRUE(texts().contains(T(3336) + QLatin1Char(' ') + T(7564).toLower()));
    EXPECT_FALSE(texts().contains(T(2597)));
    EXPECT_TRUE(texts().contains(T(2611)));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(SystemReportTest, FlowTypedInAnotherUnitPrintsAsTyped)
{
    project.hvac.Kr_FlowExcSort(1, 1) = 7;
    project.hvac.Kr_FlowExcData(1, 1) = QStringLiteral("1200,5");
    print();
    EXPECT_TRUE(texts().contains(kr7::testing::InLocale("1200.5")));
    EXPECT_TRUE(texts().contains(QStringLiteral("m³/h")));
}

TEST_F(SystemReportTest, FanScheduleIntervalsFillTwoColumns)
{
    fans(9);
    print();
    const QString first = T(2254) + QStringLiteral(" 00:00") + T(305) + QStringLiteral("01:00") + T(2621) + T(2229);
    const std::optional<QRectF> a = where(first);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->center().y(), 6.7 + 0.6 * 26 + 0.3, 0.15);
    // The tenth interval opens the second column at row 26.
    const QString tenth = T(2254) + QStringLiteral(" 09:00") + T(305) + QStringLiteral("24:00");
    const std::optional<QRectF> b = where(tenth);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->center().y(), 6.7 + 0.6 * 26 + 0.3, 0.15);
    EXPECT_GT(b->left(), 10);
    EXPECT_FALSE(where(T(2622)));  // no averages from 9 change points on
}

TEST_F(SystemReportTest, DetailSentencesBuildTheirNumbersIn)
{
    auto& h = project.hvac;
    h.Kr_SpecialInairI(1, 1) = 1;
    h.Kr_SpecialInairV(1, 0) = -5;
    h.Kr_SpecialInairV(1, 1) = 15;
    h.Kr_SpecialInairV(1, 2) = 18;
    h.Kr_SpecialInairV(1, 3) = 16;
    h.Kr_SpecialInairI(1, 2) = 1;
    h.Kr_VerkningsgradVariUse(1, 1) = 1;
    h.Kr_VerkningsgradLimit(1) = 0;
    float row = 0;
    PrintoutSystemDetails(engine, source, row);
    EXPECT_FLOAT_EQ(row, 11.2f);
    EXPECT_FLOAT_EQ(SystemDetailRows(source), 11.2f);
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Vid en utetemperatur av (och under)-5°C är tilluftintagets temperatur  18°C")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vid en utetemperatur av (och över) 15°C är tilluftintagets temperatur  16°C")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ingen lägsta tillåtna avluftstemperatur")));

    // The outdoor-controlled flow belongs to CAV and exhaust-air systems only; a flag of -1 counts as off.
    h.Kr_Systemval(1) = 2;
    EXPECT_FLOAT_EQ(SystemDetailRows(source), 8.0f);
    h.Kr_SpecialInairI(1, 1) = -1;
    EXPECT_FLOAT_EQ(SystemDetailRows(source), 4.8f);
}

TEST_F(SystemReportTest, DetailsThatWouldPassTheFootStartASecondPage)
{
    fans(3);  // the schedule's averages end page 1 at row 34
    project.hvac.Kr_SpecialInairI(1, 1) = 1;
    project.hvac.Kr_SpecialInairI(1, 2) = 1;
    project.hvac.Kr_VerkningsgradVariUse(1, 1) = 1;
    project.hvac.Bl_ForcedNightCool(1) = 1;
    print();
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        for (int i = 0; i < doc.pageCount(); ++i)
            renderPageImage(doc, i, 1100).save(QDir(dir).filePath(QStringLiteral("system_report_%1.png").arg(i)));
    ASSERT_EQ(doc.pageCount(), 2);
    bool onSecond = false;
    for (const PageOp& op : doc.pages[1].ops)
        onSecond = onSecond || op.text == QStringLiteral("Special tillufts temperatur till byggnaden");
    EXPECT_TRUE(onSecond);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(SystemReportTest, DetailsThatFitStayOnThePage)
{
    // Without a fan schedule page 1 ends at row 24, and all three blocks end at y 27.7.
    auto& h = project.hvac;
    h.Kr_SpecialInairI(1, 1) = 1;
    h.Kr_SpecialInairI(1, 2) = 1;
    h.Kr_VerkningsgradVariUse(1, 1) = 1;
    print();
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    EXPECT_EQ(engine.printer().lastDocument()->pageCount(), 1);
}

TEST_F(SystemReportTest, ScheduleWithoutScaleIsDrawnFlat)
{
    fans(3, 0);
    print();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join('|').toStdString();
    // The curve lies on the time axis: every line of the drawing box is within it.
    EXPECT_FLOAT_EQ(ShemaCurveY(engine, 1, 21.5, 4.5, 0), ShemaCurveY(engine, 0, 21.5, 4.5, 0));
}

TEST_F(SystemReportTest, CurveMappingAndTicks)
{
    const auto x = [&](double v) { return engine.PageX(v); };
    const auto y = [&](double v) { return engine.PageY(v); };
    EXPECT_NEAR(ShemaCurveX(engine, 0, 2, 11.5), x(3.0), 1e-4);
    EXPECT_NEAR(ShemaCurveX(engine, 1440, 2, 11.5), x(13.0), 1e-4);
    EXPECT_NEAR(ShemaCurveY(engine, 0, 5, 11.5, 10), y(15.5), 1e-4);
    EXPECT_NEAR(ShemaCurveY(engine, 10, 5, 11.5, 10), y(5.5), 1e-4);

    // Value ticks are the lines that end at time -20, left of the axis.
    const auto ticks = [&](int kind) {
        engine.printer().KillDoc();
        engine.InitPrint();
        PrintShemaCurve(engine, GS, 1, kind, 1, 1, 2, 5, 11.5, 11.5);
        const double left = ShemaCurveX(engine, -20, 2, 11.5);
        int n = 0;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Line && std::abs(pageRect(QRectF(op.line.p2(), QSizeF()), false).left() - left) < 1e-3)
                ++n;
        return n;
    };
    EXPECT_EQ(ticks(1), 6);
    fans(2);
    EXPECT_EQ(ticks(0), 2);
    GS.slotShema(1, GS.ExistShema(1, 0, 1, 1))->UppEVärde = 50;
    EXPECT_EQ(ticks(0), 3);
}

TEST_F(SystemReportTest, NightCoolingAndAiringBlocks)
{
    auto& h = project.hvac;
    h.Bl_ForcedNightCool(1) = 1;
    project.AktivNattKyla.IndoorTempStartSet = 7;
    print();
    EXPECT_TRUE(texts().contains(T(2603)));
    EXPECT_TRUE(texts().contains(T(944)));

    engine.printer().KillDoc();
    engine.InitPrint();
    h.Kr_Systemval(1) = 4;  // exhaust air: window airing instead of night cooling
    project.Fönsteröppningar.typ = 0;
    print();
    EXPECT_FALSE(texts().contains(T(2603)));
    EXPECT_TRUE(texts().contains(T(2605)));
    EXPECT_TRUE(texts().contains(T(2610)));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The minimum flow the page prints is the low speed of the design flow's rule, for every system kind and both
// ways of giving the VAV unit's minimum; a kind without a low speed prints 0.
TEST_F(SystemReportTest, TheMinimumFlowIsTheDesignFlowRulesLowSpeed)
{
    auto& h = project.hvac;
    h.Kr_MinFlow(1, 0) = 40;
    h.Kr_MinFlow(1, 1) = 0.45f;
    for (const std::int16_t kind : {0, 1, 2, 3, 4, 5})
        for (const std::int16_t sort : {0, 1}) {
            h.Kr_Systemval(1) = kind;
            project.kr.Kr_FlowSort(5) = sort;
            const float engine = hvac::LowSpeedFlow(project, 1, h.Kr_SupplyAirFlow_Dim(1)).value_or(0.0f);
            EXPECT_FLOAT_EQ(MinFlowCurrent(project, 1), engine) << kind << " " << sort;
        }
    EXPECT_FLOAT_EQ(MinFlowCurrent(project, 1), 0.0f);
    h.Kr_Systemval(1) = 2;
    project.kr.Kr_FlowSort(5) = 0;
    EXPECT_FLOAT_EQ(MinFlowCurrent(project, 1), 0.6f);  // 40 % of the design flow of 1.5 l/s per m²
    // A CAV unit with two flow levels prints its minimum in row 3.
    h.Kr_Systemval(1) = 1;
    h.Bl_TwoFlow(1) = 1;
    h.Kr_MinFlow(1, 0) = 0.85f;
    print();
    const std::optional<QRectF> label = where(T(2584), true);
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->center().y(), 6.7 + 0.6 * 3 + 0.25, 0.15);
    EXPECT_TRUE(texts().contains(kr7::testing::InLocale("0.85"))) << texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace kr7

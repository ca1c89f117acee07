// The total analysis engine: the measures on a building, the rates, the texts, the order and the whole
// stepwise run of the office, whose figures do not depend on the number of threads.
#include "economy/total/total_measures.h"
#include "economy/total/total_order.h"
#include "economy/total/total_profitability.h"
#include "economy/total/total_run.h"
#include "economy/total/total_texts.h"

#include "engine/driver/office_rig_test.h"

#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

const QLocale Point = QLocale::c();

TEST(TotalRates, GetRentAndThePackageRate)
{
    EXPECT_EQ(GetRent(0.005f, 20), 0);
    EXPECT_EQ(GetRent(1.0f, 5), 100);
    EXPECT_NEAR(GetRent(0.1f, 30), 9.28f, 0.01f);
    EXPECT_NEAR(GetRent(0.5f, 0), 4000.0f, 0.01f);  // a life of 0 never settles

    TotalAnalysClass a;
    a.kostnad(0) = 100;
    a.Besparing(0, 0) = 5;
    a.Brukstid(0) = 10;
    EXPECT_NEAR(KalcylRäntaAccA(a, 0), -10.96f, 0.01f);
    TotalAnalysClass none;
    EXPECT_EQ(KalcylRäntaAccA(none, 3), 0);
    // By hand: 1000 kr saving 163 kr a year over 10 years pays at about 10 %.
    TotalAnalysClass ten;
    ten.kostnad(1) = 1000;
    ten.Besparing(0, 1) = 162.75f;
    ten.Brukstid(1) = 10;
    ten.Brukstid(0) = 10;
    EXPECT_NEAR(KalcylRäntaAccA(ten, 1), 10.0f, 0.1f);
}

TEST(TotalTexts, TimesAndRoughFigures)
{
    const struct {
        int s;
        const char* text;
    } times[] = {{59, "59sek "}, {60, "1min 0sek "}, {3599, "59min 59sek "}, {3600, "1tim 0min "},
                 {7322, "2tim 2min "}, {-5, "-5sek "}};
    for (const auto& t : times)
        EXPECT_EQ(TidVisning(t.s), QString::fromUtf8(t.text)) << t.s;
    const struct {
        float x;
        const char* text;
    } rough[] = {{0, "0"},       {0.004f, "0"},   {5.678f, "5.67"},  {-5.678f, "-5.68"}, {12.34f, "12.3"},
                 {123.9f, "123"}, {1234, "1230"}, {100000, "100000"}, {123456, "123000"}};
    for (const auto& r : rough)
        EXPECT_EQ(GetRough(r.x, Point), QString::fromUtf8(r.text)) << r.x;

    TotalAnalysClass a;
    a.SimulationCounts(0) = 22;
    a.ActualSimulations = 3;
    a.EstimatedTotalTime = 100;
    const QString line = InfoOfAnalyticText(a, 0.0005f, 0, 50, Point);
    EXPECT_EQ(a.EstimatedTotalTime, 100);  // too little done to estimate
    EXPECT_TRUE(line.endsWith(QStringLiteral("3 årssimuleringar klara av totalt 22st. "))) << line.toStdString();
    InfoOfAnalyticText(a, 1.5f, 0, 40, Point);
    EXPECT_EQ(a.EstimatedRemainingTime, 0);
}

TEST(TotalOrder, SortingAndGroupCosts)
{
    TotalAnalysClass a;
    a.AntalÅtgärderValda = 3;
    a.Lönsamhet(1) = 0.5f;
    a.Lönsamhet(2) = 2;
    a.Lönsamhet(3) = 2;
    Sortera(a, -1);
    EXPECT_EQ(a.PlatsIndex(1), 2);
    EXPECT_EQ(a.PlatsIndex(2), 3);
    EXPECT_EQ(a.PlatsIndex(3), 1);
    Sortera(a, 0);
    EXPECT_EQ(a.PlatsIndex(1), 1);
    EXPECT_EQ(a.PlatsIndex(3), 3);

    envelope::BuildingValues b;
    for (int d = 0; d <= 3; ++d)
        b.Kr_Wall(d, 0) = 75;
    b.Kr_Roof(0) = 60;
    b.Kr_Base(0) = 40;
    a.GruppKostnadsSort(1, 2) = 1;
    a.GruppKostnad(1, 2) = 2.5f;
    EXPECT_EQ(GruppKostnadNorm(a, b, 1, 2, nullptr), 2500);
    a.GruppKostnadsSort(1, 2) = 3;
    a.GruppKostnad(1, 2) = 10;
    EXPECT_EQ(GruppKostnadNorm(a, b, 1, 2, nullptr), 4000);
    a.GruppKostnadsSort(1, 3) = 6;
    b.Kr_Roof(0) = 0;
    EXPECT_FALSE(SetGruppKostnadNorm(a, b, 1, 3, 100, nullptr));

    BytÅtgärd(a, 1, 2);
    EXPECT_EQ(a.Åtgärder.at(1)->nr, 2);
    EXPECT_THROW(BytÅtgärd(a, 1, 256), SubscriptError);
}

// One measure of type typ/sub with values, on a whole facade, roof or building.
struct MeasureCase {
    TotalAnalysClass a;
    ProjectModel p{nullptr};
    TotalAnalysÅtgärdClass& m;
    MeasureCase(int typ, int sub, std::initializer_list<const char*> values) : m(a.Åtgärd(1))
    {
        m.typ = static_cast<std::int16_t>(typ);
        m.UnderTyp = static_cast<std::int16_t>(sub);
        int k = 1;
        for (const char* v : values)
            m.setData(k++, QString::fromUtf8(v));
    }
    MeasureOutcome apply()
    {
        MeasureSurroundings s;
        s.locale = Point;
        return SetTotalAnalysFaktorer(a, 1, p, s);
    }
};

TEST(TotalMeasures, EnvelopeAndLeakage)
{
    {
        MeasureCase c(4, 5, {"100", "*"});
        c.p.building.Kr_Roof(2) = 0.3f;
        EXPECT_TRUE(c.apply().ok);
        EXPECT_NEAR(c.p.building.Kr_Roof(2), 0.166f, 0.001f);  // 1 / (3.333 + 2.703)
    }
    {
        MeasureCase c(2, 1, {"1", "150"});
        c.p.building.Kr_Leaking = 0.5f;
        c.p.building.Kr_Leaking2 = 0.8f;
        c.p.building.Kr_Leakfakt = 7;
        c.apply();
        EXPECT_EQ(c.p.building.Kr_Leaking, 0);
        EXPECT_EQ(c.p.building.Kr_Leaking2, 0);
        EXPECT_EQ(c.p.building.Kr_Leakfakt, 0);
    }
    {
        // An empty new U-value refuses the measure and leaves the facade as it was.
        MeasureCase c(2, 3, {""});
        c.p.building.Kr_Wall(0, 2) = 0.4f;
        const MeasureOutcome o = c.apply();
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.reason.isEmpty());
        EXPECT_EQ(c.p.building.Kr_Wall(0, 2), 0.4f);
    }
    {
        // South only.
        MeasureCase c(2, 4, {"50", "*"});
        for (int f = 1; f <= 4; ++f)
            c.m.fasad(f) = f == 1 ? 1.0f : 0.0f;
        for (int d = 0; d <= 3; ++d)
            c.p.building.Kr_Wall(d, 2) = 0.4f;
        c.apply();
        EXPECT_FLOAT_EQ(c.p.building.Kr_Wall(0, 2), 0.2f);
        EXPECT_FLOAT_EQ(c.p.building.Kr_Wall(1, 2), 0.4f);
    }
    {
        MeasureCase c(3, 1, {"0.5", "1.2", ""});
        EXPECT_FALSE(c.apply().ok);  // a window without its glass share
    }
    {
        // Tightness follows with its leakage factor.
        MeasureCase c(16, 3, {"0.2", "0.4"});
        c.p.building.Kr_Leakfakt = 99;
        c.apply();
        EXPECT_NEAR(c.p.building.Kr_Leakfakt, (0.4 / 0.2 - 1) / std::sqrt(20.0) * 100, 0.01);
    }
    {
        MeasureCase c(8, 1, {"/no/such/file.hsu", "", "1", "10"});
        const MeasureOutcome o = c.apply();
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.reason, QStringLiteral("Kan inte hitta filen '/no/such/file.hsu'"));
    }
    {
        MeasureCase c(11, 3, {"24"});
        c.apply();
        EXPECT_FLOAT_EQ(c.p.QVV.Ene(1), 10);
        EXPECT_FLOAT_EQ(c.p.QVV.Ene(2), 14);
        EXPECT_FLOAT_EQ(c.p.QVV.Ene(0), 24);
    }
    {
        // A solar-cell unit goes first, named as what it is; a 26th unit has no place.
        MeasureCase c(14, 1, {"20"});
        c.p.heatProduction.Clear();
        const int before = c.p.heatProduction.UnitNr;
        ASSERT_TRUE(c.apply().ok);
        EXPECT_EQ(c.p.heatProduction.UnitNr, before + 1);
        EXPECT_EQ(c.p.heatProduction.Unit(1)->Name, QStringLiteral("Solceller"));
        EXPECT_EQ(c.p.heatProduction.Unit(1)->SolarArea, 20);
        c.p.heatProduction.UnitNr = 25;
        EXPECT_FALSE(c.apply().ok);
    }
}

TEST(TotalMeasures, AMeasureWithoutAHandlerIsSettledBeforeTheRun)
{
    TotalAnalysClass a;
    a.Åtgärd(1).typ = 4;
    a.Åtgärd(1).UnderTyp = 7;
    a.Åtgärd(2).typ = 18;
    testing::ScriptedPrompt prompt;
    prompt.answer(Answer::No).answer(Answer::No);
    EXPECT_TRUE(SettleUnhandledMeasures(a, prompt));
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 1);
    EXPECT_EQ(a.Åtgärd(1).typ, 4);
    EXPECT_EQ(a.Åtgärd(2).typ, 1);
    a.Åtgärd(3).typ = 0;
    prompt.answer(Answer::Yes);
    EXPECT_FALSE(SettleUnhandledMeasures(a, prompt));
}

struct TotalRunTest : ::testing::Test, OfficeRig {
    void SetUp() override { makeOffice(); }

    // An analysis of plain measures: better facades, roof, windows, tightness and lower lighting.
    TotalAnalysClass analysis(int measures)
    {
        TotalAnalysClass a;
        for (int m = 1; m <= 255; ++m)
            a.Åtgärder.release(m);
        a.AntalÅtgärder = 0;
        const struct {
            int typ, sub;
            const char* v1;
            const char* v2;
            float cost;
        } plain[] = {{2, 4, "30", "*", 20}, {4, 5, "200", "*", 15}, {16, 4, "40", "", 5},
                     {7, 4, "30", "", 10},  {5, 4, "20", "*", 30},  {2, 5, "50", "10", 25},
                     {4, 4, "20", "5", 8},  {16, 1, "0.8", "", 2},  {9, 4, "10", "", 3},
                     {2, 1, "0.9", "*", 12}};
        for (int m = 1; m <= measures; ++m) {
            TotalAnalysÅtgärdClass& x = a.Åtgärd(m);
            const auto& p = plain[m - 1];
            x.nr = static_cast<std::int16_t>(m);
            x.typ = static_cast<std::int16_t>(p.typ);
            x.UnderTyp = static_cast<std::int16_t>(p.sub);
            x.setData(1, QString::fromUtf8(p.v1));
            x.setData(2, QString::fromUtf8(p.v2));
            x.kostnad = p.cost;
            x.KostnadSort = 1;  // kkr
            x.Brukstid = 2;
        }
        return a;
    }

    TotalRunOutcome run(TotalAnalysClass& a, int threads)
    {
        TotalRunInputs in(CaseShared{climate, site, GS, texts}, project);
        in.threads = threads;
        in.locale = Point;
        return AutoAnalys(a, in);
    }
};

TEST_F(TotalRunTest, FivePlainMeasuresPlanTwentyTwoYearRuns)
{
    TotalAnalysClass a = analysis(5);
    a.LägstaLönsamhetInd = -1e9f;
    a.LägstaLönsamhet = -1e9f;
    std::vector<int> planned;
    TotalRunInputs in(CaseShared{climate, site, GS, texts}, project);
    in.locale = Point;
    int told = 0;
    in.progress = [&](const QString& line, float) {
        if (told++ == 0)
            planned.push_back(a.AntalSimulations);
        (void)line;
    };
    const TotalRunOutcome out = AutoAnalys(a, in);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed);
    ASSERT_FALSE(planned.empty());
    EXPECT_EQ(planned.front(), 22);
    EXPECT_EQ(a.SimulationCounts(0), 22);
    EXPECT_TRUE(out.finalLine.endsWith(QStringLiteral("Totalt 22st. årssimuleringar "))) << out.finalLine.toStdString();
}

TEST_F(TotalRunTest, OneAndFourThreadsGiveTheSameAnalysis)
{
    TotalAnalysClass one = analysis(3);
    TotalAnalysClass four = one;
    const ProjectModel before = project;
    const TotalRunOutcome a = run(one, 1);
    const TotalRunOutcome b = run(four, 4);
    ASSERT_EQ(a.end, TotalRunOutcome::End::Completed);
    // Every table of the two runs is the same; only the time estimate follows how often progress came.
    four.EstimatedTotalTime = one.EstimatedTotalTime;
    four.EstimatedRemainingTime = one.EstimatedRemainingTime;
    EXPECT_TRUE(one == four);
    EXPECT_EQ(a.list.lists, b.list.lists);
    EXPECT_EQ(a.ResCoop, b.ResCoop);
    // The reference case is the office as it is; an implemented measure lowers its energy.
    EXPECT_GT(one.EnergiResult(0, 0), 0);
    ASSERT_GT(one.AntalImplementeringar, 0);
    EXPECT_LT(one.EnergiResult(0, one.AntalImplementeringar), one.EnergiResult(0, 0));
    EXPECT_EQ(int(a.steps.size()), one.AntalImplementeringar + 1);
    // By hand: the saving of step 1 is its energy saving at the prices of the analysis.
    const int s = 1;
    const float byHand = one.EnergiBesparing(1, s) * one.PrisEl + one.EnergiBesparing(2, s) * one.PrisVärme +
                         one.EnergiBesparing(3, s) * one.PrisKyla;
    EXPECT_NEAR(one.Besparing(0, s) / byHand, 1.0, 1e-5);
    // The open project is never touched.
    EXPECT_TRUE(project.building.Kr_Wall == before.building.Kr_Wall);
    EXPECT_TRUE(project.building.Kr_Roof == before.building.Kr_Roof);
    EXPECT_EQ(project.building.Kr_Leaking, before.building.Kr_Leaking);
}

TEST_F(TotalRunTest, AMustGroupCostsItsMembersTogether)
{
    TotalAnalysClass a = analysis(2);
    for (int m = 1; m <= 2; ++m) {
        a.Åtgärd(m).SkallGrupp = 3;
        a.Åtgärd(m).KostnadSort = 0;  // kr
    }
    a.Åtgärd(1).kostnad = 100;
    a.Åtgärd(2).kostnad = 300;
    a.AntalBrukstider = 4;
    a.BrukstidsTid(4) = 10;
    a.BrukstidsTid(2) = 30;
    a.Åtgärd(1).Brukstid = 4;
    a.Åtgärd(2).Brukstid = 2;
    CaseCost(a, 1, 1, project, nullptr);
    EXPECT_FLOAT_EQ(a.kostnad(1), 400);
    EXPECT_FLOAT_EQ(a.Brukstid(1), 25);
}

TEST_F(TotalRunTest, ACancelStopsTheRun)
{
    TotalAnalysClass a = analysis(3);
    std::atomic<bool> cancel{false};
    TotalRunInputs in(CaseShared{climate, site, GS, texts}, project);
    in.cancel = &cancel;
    in.threads = 4;
    in.progress = [&cancel](const QString&, float done) {
        if (done > 0.1f)
            cancel = true;
    };
    const TotalRunOutcome out = AutoAnalys(a, in);
    EXPECT_EQ(out.end, TotalRunOutcome::End::Cancelled);
    EXPECT_TRUE(out.ResCoop.isEmpty());
}

TEST_F(TotalRunTest, AHeatingMeasureInACombinationWithHeatingLastRefusesTheRun)
{
    TotalAnalysClass a = analysis(2);
    a.TaVärmeSist = 1;
    a.Åtgärd(2).typ = 8;
    a.Åtgärd(2).KombinationsIndex = 1;
    const TotalRunOutcome out = run(a, 1);
    EXPECT_EQ(out.end, TotalRunOutcome::End::Refused);
    EXPECT_TRUE(out.refusal.startsWith(QStringLiteral("Du kan inte ha en uppvärmningsåtgärd")));
    EXPECT_EQ(out.yearRuns, 0);
}

TEST(TotalCatalogue, TypeNames)
{
    TotalAnalysClass a;
    EXPECT_EQ(a.ÅtgärdsSubTypNamn(17, 1), QStringLiteral("Byte av dörrar"));
}

}  // namespace
}  // namespace kr7

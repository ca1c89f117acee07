// The total analysis engine: the measures on a building, the rates, the texts, the order and the whole
// stepwise run of the office, whose figures do not depend on the number of threads.
#include "economy/total/total_descriptions.h"
#include "economy/total/total_measures.h"
#include "economy/measure_packages.h"
#include "economy/total/total_order.h"
#include "economy/total/total_profitability.h"
#include "economy/total/total_run.h"
#include "economy/total/total_single.h"
#include "economy/total/system_file_test_rig.h"
#include "economy/total/total_template.h"
#include "economy/total/total_texts.h"

#include "engine/driver/case_setup.h"
#include "engine/driver/driver.h"
#include "engine/driver/office_rig_test.h"

#include "core/testing/shipped_language.h"

#include "core/files/binary_file.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/primar_energi.h"
#include "model/hvac/climate_system_file.h"
#include "model/results/calc_results.h"
#include "model/results/fysikal.h"
#include "model/schedules/shema_grupp.h"
#include "model/heatproduction/production_unit.h"
#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace kr7 {
namespace {

const QLocale Point = QLocale::c();

// The run's texts as the user reads them.
Language& Swedish()
{
    static testing::ShippedLanguageTable table{QStringLiteral("Svenska.cod")};
    return table.texts();
}
Language& English()
{
    static testing::ShippedLanguageTable table{QStringLiteral("English.cod")};
    return table.texts();
}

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
        EXPECT_EQ(TidVisning(t.s, Swedish()), QString::fromUtf8(t.text)) << t.s;
    EXPECT_EQ(TidVisning(7322, English()), QStringLiteral("2 h 2 min "));
    const struct {
        float x;
        const char* text;
    } rough[] = {{0, "0"},           {0.004f, "0"},         {5.678f, "5.67"},      {-5.678f, "-5.68"},
                 {12.34f, "12.3"},     {123.9f, "123"},       {1234, "1230"},        {100000, "100000"},
                 {123456, "123000"},   {139701, "139000"},    {104838, "104000"},    {-104838, "-105000"},
                 {11649, "11600"},     {1235, "1230"},        {0.006f, "0"},         {99.96f, "99.9"},
                 // Held just under the decimal they stand for: cut as that decimal.
                 {0.29f, "0.29"},      {-0.29f, "-0.29"},     {1.15f, "1.15"},       {290.0f / 1000, "0.29"},
                 {1.005f, "1.00"},     {0.0099f, "0"}};
    for (const auto& r : rough)
        EXPECT_EQ(GetRough(r.x, Point), QString::fromUtf8(r.text)) << r.x;

    TotalAnalysClass a;
    a.SimulationCounts(0) = 22;
    a.ActualSimulations = 3;
    a.EstimatedTotalTime = 100;
    const QString line = InfoOfAnalyticText(a, 0.0005f, 0, 50, Swedish(), Point);
    EXPECT_EQ(a.EstimatedTotalTime, 100);  // too little done to estimate
    EXPECT_EQ(line, QStringLiteral("Genomförd analys = 0%.  Totalt tid = 1min 40sek  Kvarvarande tid = 0sek "
                                   "3 årssimuleringar klara av totalt 22st. "));
    a.CombinedBuilding = true;
    a.SimulationCounts(1) = 11;
    a.SimulationCounts(2) = 2;
    EXPECT_EQ(InfoOfAnalyticText(a, 0.0005f, 0, 50, English(), Point),
              QStringLiteral("Analysis done = 0%.  Total time = 1 min 40 s  Remaining time = 0 s "
                             "3 year simulations done of 22 in all. (11 building simulations and 2 zones)"));
    a.CombinedBuilding = false;
    InfoOfAnalyticText(a, 1.5f, 0, 40, Swedish(), Point);
    EXPECT_EQ(a.EstimatedRemainingTime, 0);
}

TEST(TotalTexts, TheSummaryAndTheLastLineOfARunInEitherLanguage)
{
    TotalAnalysClass a;
    a.AntalImplementeringar = 2;
    a.EnergiBesparingTot(0, 2) = 4824.4f;
    a.LönsamhetTot(2) = 2.2771f;
    a.BesparingTot(0, 2) = 4380;
    a.EnergiResult(0, 2) = 73321;
    a.IntRäntaTot(2) = 227.694f;
    a.BruksTidTot(2) = 15;
    a.SimulationCounts(0) = 7;
    EXPECT_EQ(RunSummary(a, Swedish(), Point),
              QStringLiteral("Totalt antal åtgärder 2 Energibesparing = 4824 kWh Lönsamhet = 2.277 kr/kr  Besparing = 4 kkr "
                             "Energi efter = 73321 kWh Internränta = 227.69 % Medelbrukstid = 15.00 År "));
    // The English program names its own currency.
    EXPECT_EQ(RunSummary(a, English(), Point),
              QStringLiteral("Measures in all 2 Energy saving = 4824 kWh Profitability = 2.277 SEK/SEK  Saving = 4 kSEK "
                             "Energy after = 73321 kWh Internal rate = 227.69 % Mean service life = 15.00 years "));
    EXPECT_EQ(FinishedLine(a, 61, false, Swedish(), Point),
              QStringLiteral("Genomförd analys: 100%.  Totalt tid = 1min 1sek Totalt 7st. årssimuleringar "));
    a.SimulationCounts(1) = 7;
    a.SimulationCounts(2) = 3;
    EXPECT_EQ(FinishedLine(a, 61, true, English(), Point),
              QStringLiteral("Analysis done: 100%.  Total time = 1 min 1 s In all 7 year simulations "
                             "(7 building simulations and 3 zones)"));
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

    // Clone and delete: the measures behind move, the list keeps its count right.
    TotalAnalysClass list;
    list.Åtgärd(2).Namn = QStringLiteral("B");
    list.Åtgärd(3).Namn = QStringLiteral("C");
    const int n = list.AntalÅtgärder;
    Clone(list, 2);
    EXPECT_EQ(list.AntalÅtgärder, n + 1);
    EXPECT_EQ(list.Åtgärder.at(3)->Namn, QStringLiteral("B"));
    EXPECT_EQ(list.Åtgärder.at(4)->Namn, QStringLiteral("C"));
    EXPECT_EQ(list.Åtgärder.at(4)->nr, 4);
    Clone(list, 0);
    Clone(list, list.AntalÅtgärder + 1);
    EXPECT_EQ(list.AntalÅtgärder, n + 1);
    Deldata(list, 2);
    EXPECT_EQ(list.AntalÅtgärder, n);
    EXPECT_EQ(list.Åtgärder.at(2)->Namn, QStringLiteral("B"));
    EXPECT_EQ(list.Åtgärder.at(3)->Namn, QStringLiteral("C"));
    EXPECT_EQ(list.Åtgärder.at(n + 1), nullptr);
    Deldata(list, list.AntalÅtgärder);
    EXPECT_EQ(list.AntalÅtgärder, n - 1);

    // The measures themselves change places, not copies of them; equal places leave the list, a place
    // outside 0..255 changes nothing.
    const TotalAnalysÅtgärdClass* first = a.Åtgärder.at(1);
    const TotalAnalysÅtgärdClass* second = a.Åtgärder.at(2);
    BytÅtgärd(a, 1, 2);
    EXPECT_EQ(a.Åtgärder.at(1)->nr, 2);
    EXPECT_EQ(a.Åtgärder.at(1), second);
    EXPECT_EQ(a.Åtgärder.at(2), first);
    BytÅtgärd(a, 3, 3);
    EXPECT_EQ(a.Åtgärder.at(1), second);
    EXPECT_THROW(BytÅtgärd(a, 1, 256), SubscriptError);
    EXPECT_EQ(a.Åtgärder.at(1), second);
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
        s.texts = &Swedish();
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
        // A heat pump from no input fails with its reason; the heat production stays.
        MeasureCase c(8, 2, {""});
        const int units = c.p.heatProduction.UnitNr;
        const MeasureOutcome o = c.apply();
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.reason.isEmpty());
        EXPECT_EQ(c.p.heatProduction.UnitNr, units);
    }
    {
        // The measure is read, never grown: its values and the analysis's list stay as they were.
        MeasureCase c(17, 1, {"1.2"});
        const int values = c.m.DataAntal();
        const int measures = c.a.AntalÅtgärder;
        c.apply();
        EXPECT_EQ(c.m.DataAntal(), values);
        EXPECT_EQ(c.a.AntalÅtgärder, measures);
        MeasureSurroundings s;
        EXPECT_FALSE(SetTotalAnalysFaktorer(c.a, 200, c.p, s).ok);  // an empty slot
        EXPECT_EQ(c.a.AntalÅtgärder, measures);
        EXPECT_EQ(c.a.Åtgärder.at(200), nullptr);
    }
    {
        // A reduction and a new use are both in kWh/år.m²: taking 50 off 100 leaves what a new use of
        // 50 gives, on any floor area, and the day and night parts keep their shares.
        for (const float area : {1000.0f, 250.0f}) {
            MeasureCase reduced(11, 2, {"50"});
            reduced.p.building.Kr_Totalyta = area;
            reduced.p.QVV.setEne(1, 30);
            reduced.p.QVV.setEne(2, 70);
            reduced.apply();
            EXPECT_FLOAT_EQ(reduced.p.QVV.Ene(1), 15);
            EXPECT_FLOAT_EQ(reduced.p.QVV.Ene(2), 35);
            MeasureCase renewed(11, 3, {"50"});
            renewed.apply();
            EXPECT_FLOAT_EQ(reduced.p.QVV.Ene(0), renewed.p.QVV.Ene(0));
        }
        // A reduction above the use leaves none.
        MeasureCase c(11, 2, {"120"});
        c.p.QVV.setEne(1, 30);
        c.p.QVV.setEne(2, 70);
        c.apply();
        EXPECT_EQ(c.p.QVV.Ene(0), 0);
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
    EXPECT_TRUE(SettleUnhandledMeasures(a, prompt, Swedish()));
    ASSERT_EQ(prompt.messages().size(), 2);
    EXPECT_EQ(prompt.messages()[0], QStringLiteral("För åtgärd nr 1 är angiven som typ nr 4 med under klass nr 7 Denna finns "
                                                   "ej implementerad ännu! Vill du avbryta?"));
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 1);
    EXPECT_EQ(a.Åtgärd(1).typ, 4);
    EXPECT_EQ(a.Åtgärd(2).typ, 1);
    a.Åtgärd(3).typ = 0;
    // The English program asks in English.
    testing::ScriptedPrompt english;
    english.answer(Answer::Yes);
    EXPECT_FALSE(SettleUnhandledMeasures(a, english, English()));
    ASSERT_EQ(english.messages().size(), 1);
    EXPECT_EQ(english.messages()[0], QStringLiteral("Measure no. 3 is given as type no. 0 with sub-class no. 1 This is not "
                                                    "implemented yet! Do you want to stop?"));
}

// Why a measure could not be carried out reads in the program's language: the result list and the
// result window show it to the user.
TEST(TotalMeasures, TheReasonAMeasureFailsIsInTheProgramsLanguage)
{
    struct Case {
        int typ, sub;
        std::initializer_list<const char*> values;
        const char* swedish;
        const char* english;
    };
    const Case cases[] = {
        {8, 1, {"/no/such/file.hsu", "", "1", "10"}, "Kan inte hitta filen '/no/such/file.hsu'",
         "Cannot find the file '/no/such/file.hsu'"},
        {8, 2, {}, "Värmepumpen har inga indata", "The heat pump has no input"},
        {2, 3, {"", "*"}, "Inget nytt u-värde angivet", "No new U-value given"},
        {3, 1, {"0.5", "1.2", ""}, "Fönsterdata 3 saknas", "Window value 3 is missing"},
        {2, 1, {"x", "*"}, "Värde 1 (x) är inget tal", "Value 1 (x) is not a number"},
    };
    for (const Case& c : cases)
        for (const auto& [texts, expected] : {std::pair<const Texts*, const char*>{&Swedish(), c.swedish},
                                              std::pair<const Texts*, const char*>{&English(), c.english}}) {
            TotalAnalysClass a;
            TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
            m.typ = static_cast<std::int16_t>(c.typ);
            m.UnderTyp = static_cast<std::int16_t>(c.sub);
            int k = 1;
            for (const char* v : c.values)
                m.setData(k++, QString::fromUtf8(v));
            ProjectModel p{nullptr};
            MeasureSurroundings s;
            s.locale = Point;
            s.texts = texts;
            const MeasureOutcome o = SetTotalAnalysFaktorer(a, 1, p, s);
            EXPECT_FALSE(o.ok) << c.typ << ":" << c.sub;
            EXPECT_EQ(o.reason, QString::fromUtf8(expected)) << c.typ << ":" << c.sub;
        }
    // A measure on an air flow the system cannot take says so in the run's messages.
    for (const auto& [texts, expected] : {std::pair<const Texts*, const char*>{&Swedish(), "Kan ej ställa in flöde på detta system!"},
                                          std::pair<const Texts*, const char*>{&English(), "Cannot set the air flow on this system!"}}) {
        TotalAnalysClass a;
        TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
        m.typ = 6;
        m.UnderTyp = 3;
        m.setData(1, QStringLiteral("2"));
        ProjectModel p{nullptr};
        p.hvac.Kr_Systemval(1) = 5;
        p.hvac.Kr_Systemval(2) = 5;
        MeasureSurroundings s;
        s.locale = Point;
        s.texts = texts;
        const MeasureOutcome o = SetTotalAnalysFaktorer(a, 1, p, s);
        EXPECT_EQ(o.messages, QStringList(2, QString::fromUtf8(expected)));
    }
}

// Every measure of the preset packages has a handler: a run starts on them without asking.
TEST(TotalMeasures, ThePresetPackagesRunWithoutAnUnhandledMeasure)
{
    using Setter = void (*)(TotalAnalysClass&, float, const QLocale&);
    for (Setter set : {Setter(Set_Kontor_Nybyggnation), Setter(Set_Skola_Ombyggnad), Setter(Set_Flerbostadshus_Nybyggnation)}) {
        TotalAnalysClass a;
        set(a, 100, QLocale::c());
        testing::ScriptedPrompt prompt;
        EXPECT_TRUE(SettleUnhandledMeasures(a, prompt, Swedish()));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

// The heat-recovery measures of the packages raise the specific fan power from 2.0 to 2.5, as their
// texts say, in every package that holds them.
TEST(TotalMeasures, ThePackagesHeatRecoveryRaisesTheFanPowerAsItsTextSays)
{
    using Setter = void (*)(TotalAnalysClass&, float, const QLocale&);
    const struct {
        Setter set;
        std::vector<int> measures;
    } packages[] = {{Setter(Set_Kontor_Nybyggnation), {4, 5}},
                    {Setter(Set_Skola_Ombyggnad), {5}},
                    {Setter(Set_Flerbostadshus_Nybyggnation), {4, 5}}};
    for (const auto& package : packages) {
        TotalAnalysClass a;
        package.set(a, 100, QLocale(QLocale::Swedish, QLocale::Sweden));
        for (int n : package.measures) {
            ProjectModel p{nullptr};
            for (int t = 1; t <= 2; ++t) {
                p.hvac.Kr_Systemval(t) = 1;
                p.hvac.Kr_Fantal(t) = 2.0f;
            }
            MeasureSurroundings s;
            s.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
            s.texts = &Swedish();
            ASSERT_TRUE(SetTotalAnalysFaktorer(a, n, p, s).ok) << n;
            EXPECT_FLOAT_EQ(p.hvac.Kr_Fantal(1), 2.5f) << a.Åtgärder.at(n)->Namn.toStdString();
            EXPECT_FLOAT_EQ(p.hvac.Kr_Fantal(2), 2.5f);
            EXPECT_FLOAT_EQ(p.hvac.Kr_Verkningsgrad(1), a.Åtgärder.at(n)->Namn.startsWith(QStringLiteral("FTX 90")) ? 90 : 70);
        }
    }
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
        TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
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
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.locale = Point;
    int told = 0;
    in.progress = [&](const QString& line, float) {
        if (told++ == 0)
            planned.push_back(a.AntalSimulations);
        (void)line;
    };
    // The rows reach the window one by one while the run goes on, each list the one before and one row.
    std::vector<int> rowsSeen;
    std::vector<QString> lastNames;
    in.listed = [&](const TotalResultList& soFar) {
        rowsSeen.push_back(soFar.rows());
        lastNames.push_back(soFar.lists[1].isEmpty() ? QString() : soFar.lists[1].last());
    };
    const TotalRunOutcome out = AutoAnalys(a, in);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed);
    ASSERT_GT(rowsSeen.size(), 5u);
    for (std::size_t i = 1; i < rowsSeen.size(); ++i)
        EXPECT_EQ(rowsSeen[i], rowsSeen[i - 1] + 1) << i;
    EXPECT_EQ(rowsSeen.front(), 1);
    // The end adds only its closing blank row to what was shown.
    EXPECT_EQ(rowsSeen.back() + 1, out.list.rows());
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
    // The package's saving is in kr like every other case's.
    const float package = one.EnergiBesparing(1, 0) * one.PrisEl + one.EnergiBesparing(2, 0) * one.PrisVärme +
                          one.EnergiBesparing(3, 0) * one.PrisKyla;
    EXPECT_NEAR(one.Besparing(0, 0), package, std::fabs(package) * 1e-5);
    // The open project is never touched.
    EXPECT_TRUE(project.building.Kr_Wall == before.building.Kr_Wall);
    EXPECT_TRUE(project.building.Kr_Roof == before.building.Kr_Roof);
    EXPECT_EQ(project.building.Kr_Leaking, before.building.Kr_Leaking);
}

// New prices reach the stored steps without a new calculation: at the same prices the steps keep their
// figures; at doubled prices they are what a new run at those prices gives; at prices changed apart each
// step saves its energy savings at the new prices, and the energies and investments stay.
TEST_F(TotalRunTest, StoredStepsPricedAgainFollowThePricesWithoutACalculation)
{
    TotalAnalysClass run1 = analysis(4);
    run1.LägstaLönsamhetInd = -1e9f;
    run1.LägstaLönsamhet = -1e9f;
    ASSERT_EQ(run(run1, 0).end, TotalRunOutcome::End::Completed);
    const int V = run1.AntalImplementeringar;
    ASSERT_GE(V, 2);
    const auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-4f * std::max(1.0f, std::fabs(y)); };
    const auto sameEconomy = [&](const TotalAnalysClass& x, const TotalAnalysClass& y) {
        for (int s = 0; s <= V; ++s) {
            EXPECT_TRUE(near(x.DriftKostnad(0, s), y.DriftKostnad(0, s))) << s << ": " << x.DriftKostnad(0, s) << " / " << y.DriftKostnad(0, s);
            EXPECT_TRUE(near(x.Besparing(0, s), y.Besparing(0, s))) << s << ": " << x.Besparing(0, s) << " / " << y.Besparing(0, s);
            EXPECT_TRUE(near(x.BesparingTot(0, s), y.BesparingTot(0, s))) << s;
            EXPECT_TRUE(near(x.Lönsamhet(s), y.Lönsamhet(s))) << s;
            EXPECT_NEAR(x.IntRänta(s), y.IntRänta(s), 0.01) << s;
            EXPECT_NEAR(x.IntRäntaTot(s), y.IntRäntaTot(s), 0.01) << s;
        }
        EXPECT_TRUE(near(x.TotalBesparing, y.TotalBesparing));
        EXPECT_FLOAT_EQ(x.TotalInvestering, y.TotalInvestering);
    };
    {
        SCOPED_TRACE("the same prices");
        TotalAnalysClass again = run1;
        RevalueSteps(again);
        sameEconomy(again, run1);
    }
    {
        SCOPED_TRACE("doubled prices");
        TotalAnalysClass doubled = run1;
        doubled.PrisEl *= 2;
        doubled.PrisVärme *= 2;
        doubled.PrisKyla *= 2;
        RevalueSteps(doubled);
        TotalAnalysClass fresh = analysis(4);
        fresh.LägstaLönsamhetInd = fresh.LägstaLönsamhet = -1e9f;
        fresh.PrisEl = doubled.PrisEl;
        fresh.PrisVärme = doubled.PrisVärme;
        fresh.PrisKyla = doubled.PrisKyla;
        ASSERT_EQ(run(fresh, 0).end, TotalRunOutcome::End::Completed);
        ASSERT_EQ(fresh.AntalImplementeringar, V);
        for (int s = 1; s <= V; ++s)
            ASSERT_EQ(fresh.ValdÅtgärd(s), run1.ValdÅtgärd(s)) << s;
        sameEconomy(doubled, fresh);
        EXPECT_NEAR(doubled.Besparing(0, 0) / run1.Besparing(0, 0), 2.0, 1e-5);
    }
    {
        SCOPED_TRACE("heat three times dearer, electricity as it was");
        TotalAnalysClass apart = run1;
        apart.PrisVärme *= 3;
        RevalueSteps(apart);
        for (int s = 1; s <= V; ++s) {
            const float running = run1.Besparing(1, s) + run1.Besparing(2, s) + run1.Besparing(3, s) - run1.Besparing(0, s);
            const float byHand = run1.EnergiBesparing(1, s) * apart.PrisEl + run1.EnergiBesparing(2, s) * apart.PrisVärme +
                                 run1.EnergiBesparing(3, s) * apart.PrisKyla - running;
            EXPECT_NEAR(apart.Besparing(0, s) / byHand, 1.0, 1e-5) << s;
            EXPECT_FLOAT_EQ(apart.EnergiResult(0, s), run1.EnergiResult(0, s)) << s;
            EXPECT_FLOAT_EQ(apart.kostnad(s), run1.kostnad(s)) << s;
            EXPECT_FLOAT_EQ(apart.DriftKostnad(0, s), run1.EnergiResult(1, s) * apart.PrisEl +
                                                          run1.EnergiResult(2, s) * apart.PrisVärme +
                                                          run1.EnergiResult(3, s) * apart.PrisKyla) << s;
        }
        const float package = (run1.EnergiResult(1, 0) - run1.EnergiResult(1, V)) * apart.PrisEl +
                              (run1.EnergiResult(2, 0) - run1.EnergiResult(2, V)) * apart.PrisVärme +
                              (run1.EnergiResult(3, 0) - run1.EnergiResult(3, V)) * apart.PrisKyla;
        EXPECT_NEAR(apart.Besparing(0, 0) / package, 1.0, 1e-5);
        EXPECT_GT(apart.IntRäntaTot(V), run1.IntRäntaTot(V));
    }
}

TEST_F(TotalRunTest, AMeasureThatCannotBeAppliedIsStoredAsFailedAndNeverChosen)
{
    TotalAnalysClass a = analysis(2);
    TotalAnalysÅtgärdClass& broken = a.Åtgärd(2);
    broken.typ = 8;
    broken.UnderTyp = 1;
    broken.setData(1, QStringLiteral("/no/such/units.hsu"));
    a.LägstaLönsamhetInd = a.LägstaLönsamhet = -1e9f;
    const TotalRunOutcome out = run(a, 4);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed);
    EXPECT_EQ(a.ÅtgärdOK(2), 0);
    EXPECT_TRUE(a.Felbeskrivning(2).startsWith(QStringLiteral("Kan inte hitta filen '")));
    EXPECT_EQ(a.ValdÅtgärd(1), 1);
    for (int s = 1; s <= a.AntalImplementeringar; ++s)
        EXPECT_NE(a.ValdÅtgärd(s), 2);
    // Its failure row: "Fel nr 1" and the numbered reason in the failure list.
    EXPECT_TRUE(out.list.lists[2].contains(QStringLiteral("Fel nr 1")));
    ASSERT_FALSE(out.list.lists[15].isEmpty());
    EXPECT_TRUE(out.list.lists[15].front().startsWith(QStringLiteral("1 Kan inte hitta filen")));
}

TEST_F(TotalRunTest, FixedPlacesAndGroupsShapeTheOrder)
{
    TotalAnalysClass a = analysis(5);
    a.LägstaLönsamhetInd = a.LägstaLönsamhet = -1e9f;
    // Measure 4 (less lighting) is fixed first; 1 and 6-like facade measures exclude each other (1 and 5
    // here); 2 and 3 are one combination.
    a.Åtgärd(4).Prioritet = 1;
    a.Åtgärd(1).EjKombinationsIndex = 1;
    a.Åtgärd(5).EjKombinationsIndex = 1;
    a.Åtgärd(2).KombinationsIndex = 1;
    a.Åtgärd(3).KombinationsIndex = 1;
    const TotalRunOutcome out = run(a, 4);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed);
    EXPECT_EQ(a.ValdÅtgärd(1), 4);
    EXPECT_EQ(a.Åtgärd(4).OrdningsPlats, 1);
    // The fixed measure's own row comes with its step: "FIX PLATS 1".
    EXPECT_TRUE(out.list.lists[1].contains(QStringLiteral("FIX PLATS 1")));
    // The combination is implemented as one step: both members carry it.
    int combined = 0;
    for (int s = 2; s <= a.AntalImplementeringar; ++s)
        if (a.ValdÅtgärd(s) == 2 || a.ValdÅtgärd(s) == 3)
            combined = s;
    ASSERT_NE(combined, 0);
    EXPECT_EQ(a.Åtgärd(2).OrdningsPlats, combined);
    EXPECT_EQ(a.Åtgärd(3).OrdningsPlats, combined);
    // Of the excluding pair only one is ever implemented; the other is marked 999 or left.
    int excluded = 0;
    for (int m : {1, 5})
        excluded += a.Åtgärd(m).OrdningsPlats != 0 ? 1 : 0;
    EXPECT_LE(excluded, 1);
    if (excluded == 1) {
        EXPECT_EQ(a.TotalAnalysOrdning(a.Åtgärd(1).OrdningsPlats != 0 ? 5 : 1), 999);
    }
}

TEST_F(TotalRunTest, AStepWithoutProfitEndsTheRun)
{
    TotalAnalysClass a = analysis(2);
    // Nothing saved: a change of U-value by the factor 1.
    a.Åtgärd(1).typ = 2;
    a.Åtgärd(1).UnderTyp = 1;
    a.Åtgärd(1).setData(1, QStringLiteral("1"));
    a.Åtgärd(2).typ = 4;
    a.Åtgärd(2).UnderTyp = 1;
    a.Åtgärd(2).setData(1, QStringLiteral("1"));
    const TotalRunOutcome out = run(a, 2);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed);
    EXPECT_EQ(a.AntalÅtgärderValda, 0);
    EXPECT_EQ(a.AntalImplementeringar, 0);
    EXPECT_TRUE(out.list.lists[14].contains(QStringLiteral("Ingen vinst")));
    EXPECT_TRUE(out.ResCoop.startsWith(QStringLiteral("Totalt antal åtgärder 0")));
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
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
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

// A combined building made of copies of the office: by area and time shares that add up to one
// whole office, its analysis must give the office's own figures.
struct CombinedOffice {
    std::shared_ptr<zonelist::ZoneList> zones = std::make_shared<zonelist::ZoneList>();
    std::vector<std::shared_ptr<const ProjectModel>> buildings;
};

CombinedOffice OfficeZones(const ProjectModel& office, int timeZones, const std::vector<float>& timeShares,
                           std::int16_t timeSort, int areaZones)
{
    CombinedOffice c;
    c.zones->Kr_ZonAntalTime = static_cast<std::int16_t>(timeZones);
    c.zones->Kr_ZonAntalArea = float(areaZones);
    c.zones->Kr_BatchFiler(0, 0).TotArea = office.building.Kr_Totalyta;
    for (int t = 1; t <= timeZones; ++t) {
        c.zones->Kr_BatchFiler(t, 0).TimeSort = timeSort;
        c.zones->Kr_BatchFiler(t, 0).Time = timeShares[std::size_t(t - 1)];
    }
    for (int a = 1; a <= areaZones; ++a)
        c.zones->Kr_BatchFiler(0, a).Area = 100.0f / float(areaZones);  // percent
    for (int i = 0; i < timeZones * areaZones; ++i)
        c.buildings.push_back(std::make_shared<ProjectModel>(office));
    return c;
}

TEST_F(TotalRunTest, ACombinedBuildingOfWholeSharesGivesTheBuildingsOwnFigures)
{
    TotalAnalysClass single = analysis(2);
    const TotalRunOutcome alone = run(single, 1);
    ASSERT_EQ(alone.end, TotalRunOutcome::End::Completed);
    ASSERT_GT(single.EnergiResult(2, 0), 0);
    const struct {
        const char* what;
        int timeZones;
        std::vector<float> shares;
        std::int16_t sort;
        int areaZones;
        std::vector<std::int16_t> sorts = {};  // kinds of their own, zone by zone
    } cases[] = {
        // Five and two days a week: the heat sums take the time shares, not twice the heat.
        {"5 + 2 days", 2, {5, 2}, 0, 1},
        // Seven time zones of a day each: the seventh is a zone like the others.
        {"7 x 1 day", 7, {1, 1, 1, 1, 1, 1, 1}, 0, 1},
        // Two halves of the floor area in two time zones of 60 and 40 percent.
        {"2 areas x 60 + 40 %", 2, {60, 40}, 1, 2},
        // A time kind that is neither days nor percent keeps the share of the time zone before it, and
        // the first time zone's share is 0: 50 % + (50 %) + 0 %, and (0) + 100 %.
        {"50 %, a kind of its own, 0 %", 3, {50, 99, 0}, 1, 1, {1, 2, 1}},
        {"a kind of its own first, 100 %", 2, {70, 100}, 1, 1, {5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CombinedOffice office = OfficeZones(project, c.timeZones, c.shares, c.sort, c.areaZones);
        for (std::size_t t = 0; t < c.sorts.size(); ++t)
            office.zones->Kr_BatchFiler(int(t) + 1, 0).TimeSort = c.sorts[t];
        TotalAnalysClass one = analysis(2);
        TotalAnalysClass four = one;
        TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
        in.locale = Point;
        auto zones = std::make_shared<CombinedZones>(CombinedZones{office.zones, office.buildings, {}, {}});
        // The zones of the area case come with climates of their own, as read from their files.
        if (c.areaZones == 2)
            for (std::size_t z = 0; z < office.buildings.size(); ++z)
                zones->shared.push_back(CaseShared{climate, site, GS, Swedish()});
        in.combined = zones;
        in.threads = 1;
        // The count of simulations done moves on with every zone calculated, past the count of cases.
        int mostDone = 0;
        in.progress = [&](const QString& line, float) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("(\\d+) årssimuleringar klara av totalt (\\d+)st")).match(line);
            if (m.hasMatch())
                mostDone = std::max(mostDone, m.captured(1).toInt());
        };
        const TotalRunOutcome a = AutoAnalys(one, in);
        in.progress = nullptr;
        EXPECT_GT(mostDone, int(one.AntalSimulations));
        EXPECT_LE(mostDone, int(one.SimulationCounts(0)));
        in.threads = 4;
        const TotalRunOutcome b = AutoAnalys(four, in);
        ASSERT_EQ(a.end, TotalRunOutcome::End::Completed) << a.refusal.toStdString();
        EXPECT_TRUE(one.CombinedBuilding);
        four.EstimatedTotalTime = one.EstimatedTotalTime;
        four.EstimatedRemainingTime = one.EstimatedRemainingTime;
        EXPECT_TRUE(one == four);
        EXPECT_EQ(a.list.lists, b.list.lists);
        // By hand: shares that add up to one building give that building's energies (ratio 1).
        for (int k = 0; k <= 3; ++k)
            EXPECT_NEAR(one.EnergiResult(k, 0), single.EnergiResult(k, 0), std::fabs(single.EnergiResult(k, 0)) * 1e-4)
                << "energy " << k;
        EXPECT_EQ(one.AntalImplementeringar, single.AntalImplementeringar);
        const int V = single.AntalImplementeringar;
        EXPECT_NEAR(one.EnergiResult(0, V), single.EnergiResult(0, V), single.EnergiResult(0, V) * 1e-4);
        // Every step keeps its zones; every zone is calculated in every case.
        ASSERT_EQ(a.stepZones.size(), a.steps.size());
        EXPECT_EQ(a.stepZones.front().size(), std::size_t(c.timeZones * c.areaZones));
        EXPECT_TRUE(a.finalLine.endsWith(QStringLiteral("st. zoner)"))) << a.finalLine.toStdString();
    }
}

// A measure limited to chosen zones of a combined building changes those zones of the analysed copy and
// no other; a measure limited to zones of which none is chosen is no case; the entered building stays.
ProjectModel Enlarged(const ProjectModel& office, float factor);

TEST_F(TotalRunTest, AMeasureLimitedToChosenZonesTreatsOnlyThose)
{
    const ProjectModel office600 = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    for (float floor : {600.0f, 2400.0f}) {
        SCOPED_TRACE(floor);
        project = Enlarged(office600, floor / 600.0f);
        const struct {
            const char* what;
            int timeZones, areaZones;
            std::vector<std::pair<int, int>> ticked;  // (time, area)
            std::vector<bool> treated;                // by zone, (t - 1) × areas + (a - 1)
        } cases[] = {
            {"not limited", 1, 2, {}, {true, true}},
            {"area zone 1", 1, 2, {{1, 1}}, {true, false}},
            {"area zone 2", 1, 2, {{1, 2}}, {false, true}},
            {"time zone 2 of 2 x 2", 2, 2, {{2, 1}, {2, 2}}, {false, false, true, true}},
            {"none ticked", 1, 2, {{0, 0}}, {false, false}},
        };
        const float wallU = project.building.Kr_Wall(0, 2);
        // The yearly heat (kWh) of the reference and of the step of the unlimited measure, by the first case.
        float referenceHeat = 0, treatedHeat = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            CombinedOffice office = OfficeZones(project, c.timeZones, std::vector<float>(std::size_t(c.timeZones), 50.0f),
                                                1, c.areaZones);
            TotalAnalysClass a = analysis(1);
            a.LägstaLönsamhetInd = -1e9f;
            a.LägstaLönsamhet = -1e9f;
            TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
            if (!c.ticked.empty()) {
                m.PartOfBatch = 1;
                for (auto [t, z] : c.ticked)
                    if (t >= 1)
                        m.ZonVal(z, t) = 1;
            }
            TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
            in.locale = Point;
            in.threads = 2;
            in.combined = std::make_shared<CombinedZones>(CombinedZones{office.zones, office.buildings, {}, {}});
            const TotalRunOutcome out = AutoAnalys(a, in);
            ASSERT_EQ(out.end, TotalRunOutcome::End::Completed) << out.refusal.toStdString();
            EXPECT_FLOAT_EQ(project.building.Kr_Wall(0, 2), wallU) << "the entered building is never changed";
            for (const auto& z : office.buildings)
                EXPECT_FLOAT_EQ(z->building.Kr_Wall(0, 2), wallU) << "nor are the zones' own buildings";
            const bool any = std::find(c.treated.begin(), c.treated.end(), true) != c.treated.end();
            if (!any) {
                EXPECT_EQ(a.ÅtgärdOK(1), 0);
                EXPECT_EQ(a.Felbeskrivning(1), Swedish().Strings(1713).arg(1)) << a.Felbeskrivning(1).toStdString();
                EXPECT_EQ(a.AntalImplementeringar, 0);
                continue;
            }
            ASSERT_EQ(a.AntalImplementeringar, 1);
            ASSERT_EQ(out.stepZones.size(), 2u);
            ASSERT_EQ(out.stepZones[1].size(), c.treated.size());
            for (std::size_t z = 0; z < c.treated.size(); ++z) {
                const float u = out.stepZones[1][z]->building.Kr_Wall(0, 2);
                if (c.treated[z])
                    EXPECT_LT(u, wallU) << "zone " << z << " is treated";
                else
                    EXPECT_FLOAT_EQ(u, wallU) << "zone " << z << " is left alone";
                EXPECT_FLOAT_EQ(out.stepZones[0][z]->building.Kr_Wall(0, 2), wallU) << "the reference of zone " << z;
            }
            if (c.ticked.empty()) {
                referenceHeat = a.EnergiResult(2, 0);
                treatedHeat = a.EnergiResult(2, 1);
                ASSERT_LT(treatedHeat, referenceHeat);
            } else if (c.timeZones == 1) {
                // By hand: one of two equal area zones treated saves half of what both save (ratio 1).
                EXPECT_FLOAT_EQ(a.EnergiResult(2, 0), referenceHeat);
                const float hand = (referenceHeat + treatedHeat) / 2;
                EXPECT_NEAR(a.EnergiResult(2, 1) / hand, 1.0f, 1e-4f) << a.EnergiResult(2, 1) << " kWh, by hand " << hand;
            }
        }
    }
}

TEST_F(TotalRunTest, ZonesStandForTheirOwnAreaInElectricityAndHeatAlike)
{
    TotalAnalysClass single = analysis(1);
    ASSERT_EQ(run(single, 1).end, TotalRunOutcome::End::Completed);
    const float F = project.building.Kr_Totalyta;
    ASSERT_GT(F, 0);
    // Two area zones, each the office's own file, in a building of twice its area: every zone stands
    // for a whole office, given as a share, as an area in m² or as 100 % (the file's own area).
    const struct {
        const char* what;
        std::int16_t sort;
        float area;
    } cases[] = {{"50 % of 2F", 0, 50}, {"F m²", 1, F}, {"100 %", 0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CombinedOffice office = OfficeZones(project, 1, {7}, 0, 2);
        office.zones->Kr_BatchFiler(0, 0).TotArea = 2 * F;
        for (int a = 1; a <= 2; ++a) {
            office.zones->Kr_BatchFiler(0, a).AreaSort = c.sort;
            office.zones->Kr_BatchFiler(0, a).Area = c.area;
        }
        TotalAnalysClass two = analysis(1);
        TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
        in.locale = Point;
        in.threads = 1;
        in.combined = std::make_shared<CombinedZones>(CombinedZones{office.zones, office.buildings, {}, {}});
        ASSERT_EQ(AutoAnalys(two, in).end, TotalRunOutcome::End::Completed);
        // By hand: two whole offices use twice one office's electricity and heat (ratio 2).
        for (int k = 0; k <= 3; ++k)
            EXPECT_NEAR(two.EnergiResult(k, 0), 2 * single.EnergiResult(k, 0), std::fabs(single.EnergiResult(k, 0)) * 2e-4)
                << "energy " << k;
    }
}

// The office made `factor` times larger: every area and the volume, so that a square metre of floor
// is the same square metre.
ProjectModel Enlarged(const ProjectModel& office, float factor)
{
    ProjectModel p = office;
    auto& b = p.building;
    for (int d = 0; d <= 3; ++d)
        b.Kr_Wall(d, 0) *= factor;
    for (int r = 0; r <= 4; ++r)
        b.Kr_Window(r, 0) *= factor;
    b.Kr_Roof(0) *= factor;
    b.Kr_Roof(3) *= factor;
    b.Kr_Base(0) *= factor;
    b.Kr_Floor(0) *= factor;
    for (int d = 0; d <= 5; ++d)
        b.Kr_PortArea(d) *= factor;
    b.Kr_Totalyta *= factor;
    b.Kr_VOLYM *= factor;
    return p;
}

// The year of a building calculated on its own, for the figures by hand.
struct OwnYear {
    std::unique_ptr<CalcResultSets> results;
    HeatModelRef heat;
};

OwnYear CalculateOwnYear(ProjectModel p, OfficeRig& rig)
{
    OwnYear y{std::make_unique<CalcResultSets>(&rig.texts), nullptr};
    RunTables t;
    RunKeep k;
    RecordingPrompt pr;
    ShemaGrupp g = rig.GS;
    CalcContext c(p, rig.climate, *y.results, g, t, k, pr, rig.texts);
    UseCaseSteps(c, rig.site);
    y.heat = std::make_shared<Primärenergi>(p.heatProduction);
    EXPECT_TRUE(RunCalculation(y.heat, c).error.isEmpty());
    return y;
}

// With weekdays and holidays on systems of their own and only one of them buying its cooling, the other
// day type's chillers draw electricity that the building pays for, and only the district's share of the
// cooling is bought: the cooling the chillers make is neither left out nor counted twice.
TEST_F(TotalRunTest, CoolingBoughtOnOneDayTypeOnlyCountsTheOtherDayTypesChillersAsElectricity)
{
    const ProjectModel office600 = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    struct Case {
        float weekday, holiday;
        bool roomWater;  // supply air at 20 °C: the rooms are cooled mostly by the water-borne system
    };
    const Case cases[] = {{1.0f, 2.5f, false}, {2.5f, 1.0f, false}, {1.0f, 2.5f, true}};
    double perM2[2][3][2] = {};  // [floor][case][el, cooling], kWh per m² of floor a year
    int f = 0;
    for (const float floor : {600.0f, 2400.0f}) {
        int k = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << floor << " m2, factors " << c.weekday << "/" << c.holiday << " "
                                              << c.roomWater);
            project = Enlarged(office600, floor / 600.0f);
            project.kr.HVACDAY = 1;
            for (int d = 1; d <= 2 && c.roomWater; ++d) {
                project.hvac.Kr_Systemval(d) = 3;
                project.hvac.Kr_SupplyAirTemp_low(d) = 20;
                project.hvac.Kr_SupplyAirTemp_high(d) = 20;
            }
            project.hvac.Kr_CoolFactor(1) = c.weekday;
            project.hvac.Kr_CoolFactor(2) = c.holiday;
            // By hand from the year: Wh per m² of floor of the uses and of the chillers; the chillers'
            // day type makes its factor times their electricity in cooling, the rest of the cooling is
            // the district's.
            const OwnYear own = CalculateOwnYear(project, *this);
            const ResultatClass& y = own.results->CalcResult;
            const double uses = double(y.LightPart()->Ene(0)) + y.AuxPart()->Ene(0) + y.ExtraEl()->Ene(0) +
                                y.FanPart()->Ene(0);
            const double chillers = double(y.CoolMachEl()->Ene(0)) + y.CoolMachWaterEl()->Ene(0);
            const double chillerFactor = c.weekday == 1.0f ? c.holiday : c.weekday;
            const double district = double(y.CoolTotal()->Ene(0)) - chillerFactor * chillers;
            ASSERT_GT(chillers, 0.0);
            ASSERT_GT(district, 0.0);
            EXPECT_NEAR(district / y.CoolDistrict()->Ene(0), 1.0, 1e-4);
            const double elHand = (uses + chillers) * floor / 1000;  // kWh a year; the boiler burns no electricity
            const double coolHand = district * floor / 1000;
            // The stepwise analysis's reference case and one measure analysed alone.
            TotalAnalysClass a = analysis(1);
            a.LägstaLönsamhetInd = a.LägstaLönsamhet = -1e9f;
            ASSERT_EQ(run(a, 1).end, TotalRunOutcome::End::Completed);
            EXPECT_NEAR(a.EnergiResult(1, 0) / elHand, 1.0, 1e-4);
            EXPECT_NEAR(a.EnergiResult(3, 0) / coolHand, 1.0, 1e-4);
            const CaseEnergies alone = SingleRunEnergies(project, *own.results, *own.heat);
            EXPECT_NEAR(alone.el / elHand, 1.0, 1e-4);
            EXPECT_NEAR(alone.cool / coolHand, 1.0, 1e-4);
            std::printf("%.0f m2, factors %.1f/%.1f, water %d: el %.1f kWh (hand %.1f, ratio %.5f), of it chillers %.1f kWh; "
                        "bought cooling %.1f kWh (hand %.1f, ratio %.5f), all cooling %.1f kWh; "
                        "per m2 el %.3f cooling %.3f kWh/m2\n",
                        floor, c.weekday, c.holiday, int(c.roomWater), a.EnergiResult(1, 0), elHand, a.EnergiResult(1, 0) / elHand,
                        chillers * floor / 1000, a.EnergiResult(3, 0), coolHand, a.EnergiResult(3, 0) / coolHand,
                        y.CoolTotal()->Ene(0) * floor / 1000, a.EnergiResult(1, 0) / floor,
                        a.EnergiResult(3, 0) / floor);
            perM2[f][k][0] = a.EnergiResult(1, 0) / floor;
            perM2[f][k][1] = a.EnergiResult(3, 0) / floor;
            ++k;
        }
        ++f;
    }
    // The same per m² of floor at four times the floor.
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 2; ++e)
            EXPECT_NEAR(perM2[1][k][e] / perM2[0][k][e], 1.0, 1e-4) << k << " " << e;
}

// Where every day type buys its cooling, or none does, the year's figures are what they were: the
// chillers' electricity (none when every day type buys) and all the cooling as bought, or nothing bought.
// Water-borne and free cooling too.
TEST_F(TotalRunTest, CoolingBoughtOnEveryDayTypeOrNoneCountsAsBefore)
{
    const ProjectModel office600 = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    struct Case {
        int system;  // 0 the office's own
        bool freeCooling;
        int split;
        float factor;
    };
    std::vector<Case> cases;
    for (const int system : {0, 3})
        for (const bool free : {false, true})
            for (const int split : {0, 1})
                for (const float factor : {1.0f, 2.5f})
                    if (system == 3 || !free)
                        cases.push_back({system, free, split, factor});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "system " << c.system << " free " << c.freeCooling << " split " << c.split
                                          << " factor " << c.factor);
        ProjectModel p = office600;
        p.kr.HVACDAY = c.split;
        for (int d = 1; d <= 2; ++d) {
            if (c.system != 0) {
                // Supply air barely below the room: the room's cooling comes from the water-borne system.
                p.hvac.Kr_Systemval(d) = c.system;
                p.hvac.Kr_SupplyAirTemp_low(d) = 20;
                p.hvac.Kr_SupplyAirTemp_high(d) = 20;
            }
            if (c.freeCooling) {
                p.hvac.Bl_FreeCool(d) = 1;
                p.hvac.Kr_FreeCoolTemp(d) = 18;
            }
            p.hvac.Kr_CoolFactor(d) = c.factor;
        }
        const OwnYear own = CalculateOwnYear(p, *this);
        const ResultatClass& y = own.results->CalcResult;
        // The count as the analysis made it before.
        float el = y.LightPart()->Ene(0) + y.AuxPart()->Ene(0) + y.ExtraEl()->Ene(0) + y.FanPart()->Ene(0);
        if (c.factor != 1.0f)
            el += y.CoolMachWaterEl()->Ene(0) + y.CoolMachEl()->Ene(0);
        const float cool = c.factor == 1.0f ? y.CoolTotal()->Ene(0) * 600.0f / 1000 : 0.0f;
        const CaseEnergies e = ResultEnergies(p, y, 600.0f);
        EXPECT_EQ(e.el, el * 600.0f / 1000);
        EXPECT_EQ(e.cool, cool);
        EXPECT_GT(y.CoolTotal()->Ene(0), 0.0f);
        if (c.factor == 1.0f) {
            // Every day type buying: the district delivers the whole cooling.
            EXPECT_EQ(double(y.CoolMachWaterEl()->Ene(0)) + y.CoolMachEl()->Ene(0), 0.0);
            EXPECT_NEAR(y.CoolDistrict()->Ene(0) / y.CoolTotal()->Ene(0), 1.0, 1e-5);
        }
        std::printf("system %d free %d split %d factor %.1f: el %.1f kWh, bought cooling %.1f kWh; all cooling %.1f "
                    "kWh, district %.1f kWh, free %.1f kWh, water-borne %.1f kWh, chillers %.1f kWh\n",
                    c.system, int(c.freeCooling), c.split, c.factor, e.el, e.cool, y.CoolTotal()->Ene(0) * 0.6,
                    y.CoolDistrict()->Ene(0) * 0.6, y.CoolMachWaterFree()->Ene(0) * 0.6, y.CoolMachWater()->Ene(0) * 0.6,
                    (y.CoolMachWaterEl()->Ene(0) + y.CoolMachEl()->Ene(0)) * 0.6);
    }
}

// A combined building of two offices side by side, one buying its cooling and the other on its own
// chillers: each zone counts as the office does alone, whichever of them comes last. The chillers' office
// pays for its cooling with its chillers' electricity, the other buys its cooling; none is counted twice.
TEST_F(TotalRunTest, ACombinedBuildingOfABuyingAndAChillerZoneCountsEachZonesCoolingOnce)
{
    const ProjectModel office600 = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    for (const float floor : {600.0f, 2400.0f}) {
        const ProjectModel office = Enlarged(office600, floor / 600.0f);
        // The office alone, buying its cooling (factor 1) or on chillers (2.5), kWh a year of the building.
        CaseEnergies alone[2];
        for (int k = 0; k < 2; ++k) {
            project = office;
            for (int d = 1; d <= 2; ++d)
                project.hvac.Kr_CoolFactor(d) = k == 0 ? 1.0f : 2.5f;
            TotalAnalysClass a = analysis(1);
            ASSERT_EQ(run(a, 1).end, TotalRunOutcome::End::Completed);
            alone[k] = {a.EnergiResult(1, 0), a.EnergiResult(2, 0), a.EnergiResult(3, 0)};
        }
        ASSERT_GT(alone[0].cool, 0.0f);
        ASSERT_EQ(alone[1].cool, 0.0f);
        ASSERT_GT(alone[1].el, alone[0].el);
        project = office;
        for (const bool buyerLast : {true, false}) {
            SCOPED_TRACE(::testing::Message() << floor << " m2, the buying zone " << (buyerLast ? "last" : "first"));
            // Two area zones of 50 % of twice the office: each zone stands for a whole office.
            CombinedOffice both = OfficeZones(office, 1, {7}, 0, 2);
            both.zones->Kr_BatchFiler(0, 0).TotArea = 2 * floor;
            for (int z = 0; z < 2; ++z) {
                ProjectModel m = office;
                const bool buys = (z == 1) == buyerLast;
                for (int d = 1; d <= 2; ++d)
                    m.hvac.Kr_CoolFactor(d) = buys ? 1.0f : 2.5f;
                both.buildings[std::size_t(z)] = std::make_shared<ProjectModel>(m);
            }
            TotalAnalysClass a = analysis(1);
            TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
            in.locale = Point;
            in.threads = 1;
            in.combined = std::make_shared<CombinedZones>(CombinedZones{both.zones, both.buildings, {}, {}});
            ASSERT_EQ(AutoAnalys(a, in).end, TotalRunOutcome::End::Completed);
            // By hand: the sum of the two offices alone (ratio 1).
            const float el = alone[0].el + alone[1].el, cool = alone[0].cool + alone[1].cool;
            EXPECT_NEAR(a.EnergiResult(1, 0) / el, 1.0, 2e-4);
            EXPECT_NEAR(a.EnergiResult(3, 0) / cool, 1.0, 2e-4);
            std::printf("%.0f m2 a zone, buying zone %s: el %.1f kWh (hand %.1f, ratio %.5f), bought cooling %.1f kWh "
                        "(hand %.1f, ratio %.5f); per m2 of floor el %.3f, cooling %.3f kWh/m2\n",
                        floor, buyerLast ? "last" : "first", a.EnergiResult(1, 0), el, a.EnergiResult(1, 0) / el,
                        a.EnergiResult(3, 0), cool, a.EnergiResult(3, 0) / cool, a.EnergiResult(1, 0) / (2 * floor),
                        a.EnergiResult(3, 0) / (2 * floor));
        }
    }
}

TEST_F(TotalRunTest, FourTimesTheFloorSavesTheSameEnergyPerSquareMetreAtFourTimesTheCost)
{
    project = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    ASSERT_FLOAT_EQ(project.building.Kr_Totalyta, 600.0f);
    const ProjectModel small = project;
    struct Figures {
        float area;
        TotalAnalysClass a;
        float elHand, heatHand;  // kWh a year of the reference case, by hand
    };
    std::vector<Figures> runs;
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        project = Enlarged(small, area / 600.0f);
        const ProjectModel before = project;
        // The reference case calculated on its own: the energies per m² of floor of the year result and
        // of the boiler, times the floor area.
        ProjectModel own = project;
        CalcResultSets ownResults{&texts};
        RunTables ownTables;
        RunKeep ownKeep;
        CalcContext ownCtx{own, climate, ownResults, GS, ownTables, ownKeep, prompt, texts};
        UseCaseSteps(ownCtx, site);
        auto heat = std::make_shared<Primärenergi>(own.heatProduction);
        ASSERT_TRUE(RunCalculation(heat, ownCtx).complete);
        const ResultatClass& y = ownResults.CalcResult;
        // Wh per m² of floor a year.
        const double elPerM2 = double(y.LightPart()->Ene(0)) + y.AuxPart()->Ene(0) + y.ExtraEl()->Ene(0) +
                               y.FanPart()->Ene(0) + y.CoolMachWaterEl()->Ene(0) + y.CoolMachEl()->Ene(0);
        const double boilerPerM2 = heat->BoughtEnergy(0, 0, 1);  // Wh per m² of floor a year
        Figures f{area, analysis(3), float(elPerM2 * area / 1000), float(boilerPerM2 * area / 1000)};
        // Priced per m² of floor: 200, 150 and 20 kr/m².
        const float prices[3] = {200, 150, 20};
        for (int m = 1; m <= 3; ++m) {
            f.a.Åtgärd(m).KostnadSort = 3;
            f.a.Åtgärd(m).kostnad = prices[m - 1];
        }
        f.a.LägstaLönsamhetInd = f.a.LägstaLönsamhet = -1e9f;
        ASSERT_EQ(run(f.a, 1).end, TotalRunOutcome::End::Completed);
        // The open project is the same after the run, every value of it.
        EXPECT_TRUE(project.building.Kr_Wall == before.building.Kr_Wall);
        EXPECT_TRUE(project.building.Kr_Roof == before.building.Kr_Roof);
        EXPECT_TRUE(project.building.Kr_Base == before.building.Kr_Base);
        EXPECT_EQ(project.building.Kr_Leaking, before.building.Kr_Leaking);
        EXPECT_EQ(project.building.Kr_Totalyta, area);
        // By hand: the reference case's electricity and heat in kWh a year (no cooling is bought, the
        // boiler burns no electricity).
        EXPECT_EQ(f.a.EnergiResult(3, 0), 0);
        EXPECT_NEAR(f.a.EnergiResult(1, 0) / f.elHand, 1.0, 1e-4);
        EXPECT_NEAR(f.a.EnergiResult(2, 0) / f.heatHand, 1.0, 1e-4);
        EXPECT_NEAR(f.a.DriftKostnad(0, 0) / (f.elHand * f.a.PrisEl + f.heatHand * f.a.PrisVärme), 1.0, 1e-4);
        // The investment of a step is its price per m² times the floor area, in kr.
        ASSERT_GT(f.a.AntalImplementeringar, 0);
        for (int s = 1; s <= f.a.AntalImplementeringar; ++s)
            EXPECT_NEAR(f.a.kostnad(s) / (prices[f.a.ValdÅtgärd(s) - 1] * area), 1.0, 1e-6) << "step " << s;
        std::printf("area %.0f m²: el %.1f kWh (hand %.1f), heat %.1f kWh (hand %.1f), per m² el %.3f heat %.3f "
                    "kWh/m²; step 1 measure %d cost %.0f kr saving %.1f kWh %.1f kr rate %.3f %%\n",
                    area, f.a.EnergiResult(1, 0), f.elHand, f.a.EnergiResult(2, 0), f.heatHand,
                    f.a.EnergiResult(1, 0) / area, f.a.EnergiResult(2, 0) / area, f.a.ValdÅtgärd(1), f.a.kostnad(1),
                    f.a.EnergiBesparing(0, 1), f.a.Besparing(0, 1), f.a.IntRänta(1));
        // By hand: the money saved by a step is every energy's change at its price, an energy that grows
        // (the cooling machines' electricity of a tighter office) counted against it.
        for (int s = 1; s <= f.a.AntalImplementeringar; ++s) {
            const int from = s - 1;
            const double el = f.a.EnergiResult(1, from) - f.a.EnergiResult(1, s);
            const double heat = f.a.EnergiResult(2, from) - f.a.EnergiResult(2, s);
            EXPECT_NEAR(f.a.EnergiBesparing(1, s) / el, 1.0, 1e-4) << s;
            EXPECT_NEAR(f.a.Besparing(0, s) / (el * f.a.PrisEl + heat * f.a.PrisVärme), 1.0, 1e-4) << s;
            std::printf("step %d: el %.1f kWh heat %.1f kWh saved, %.1f kr\n", s, el, heat, f.a.Besparing(0, s));
        }
        runs.push_back(std::move(f));
    }
    // Four times the floor: the same steps, the same energy per m², four times the building's energy,
    // costs and savings, the same profitability and rates.
    const TotalAnalysClass& one = runs[0].a;
    const TotalAnalysClass& four = runs[1].a;
    ASSERT_EQ(one.AntalImplementeringar, four.AntalImplementeringar);
    for (int s = 0; s <= one.AntalImplementeringar; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(one.ValdÅtgärd(s), four.ValdÅtgärd(s));
        for (int k = 0; k <= 2; ++k) {
            EXPECT_NEAR(four.EnergiResult(k, s) / 2400 / (one.EnergiResult(k, s) / 600), 1.0, 1e-3) << k;
            if (s > 0 && one.EnergiBesparing(k, s) > 1) {
                EXPECT_NEAR(four.EnergiBesparing(k, s) / (4 * one.EnergiBesparing(k, s)), 1.0, 1e-3) << k;
            }
        }
        EXPECT_NEAR(four.DriftKostnad(0, s) / (4 * one.DriftKostnad(0, s)), 1.0, 1e-3);
        if (s > 0) {
            EXPECT_NEAR(four.kostnad(s) / (4 * one.kostnad(s)), 1.0, 1e-6);
            EXPECT_NEAR(four.Besparing(0, s) / (4 * one.Besparing(0, s)), 1.0, 1e-3);
            EXPECT_NEAR(four.Lönsamhet(s) / one.Lönsamhet(s), 1.0, 1e-3);
            EXPECT_NEAR(four.IntRänta(s) - one.IntRänta(s), 0.0, 0.05);
        }
    }
    EXPECT_NEAR(four.TotalInvestering / (4 * one.TotalInvestering), 1.0, 1e-6);
    EXPECT_NEAR(four.Besparing(0, 0) / (4 * one.Besparing(0, 0)), 1.0, 1e-3);
}

// Solar cells put up at one step keep making electricity in every later step: each step's energy is the
// step before less its saving, so the package ends below the cells' step.
TEST_F(TotalRunTest, SolarCellsOfAnEarlierStepKeepTheirProductionInTheLaterSteps)
{
    TotalAnalysClass a = analysis(2);
    TotalAnalysÅtgärdClass& cells = a.Åtgärd(1);
    cells.typ = 14;
    cells.UnderTyp = 2;
    cells.setData(1, QStringLiteral("10"));
    cells.kostnad = 1;  // so cheap that the cells come first
    a.Åtgärd(2).typ = 7;
    a.Åtgärd(2).UnderTyp = 4;
    a.Åtgärd(2).setData(1, QStringLiteral("30"));
    a.LägstaLönsamhetInd = a.LägstaLönsamhet = -1e9f;
    ASSERT_EQ(run(a, 1).end, TotalRunOutcome::End::Completed);
    ASSERT_EQ(a.AntalImplementeringar, 2);
    ASSERT_EQ(a.ValdÅtgärd(1), 1);
    EXPECT_GT(a.EnergiBesparing(1, 1), 0);
    for (int s = 1; s <= 2; ++s)
        for (int k = 0; k <= 2; ++k)
            EXPECT_NEAR(a.EnergiResult(k, s), a.EnergiResult(k, s - 1) - a.EnergiBesparing(k, s),
                        1e-3f * a.EnergiResult(k, 0))
                << "step " << s << " kind " << k;
    EXPECT_LT(a.EnergiResult(1, 2), a.EnergiResult(1, 1));
    EXPECT_GT(a.EnergiBesparing(1, 2), 0);
}

TEST_F(TotalRunTest, ACombinedBuildingWithoutItsZoneBuildingsIsRefused)
{
    CombinedOffice office = OfficeZones(project, 2, {5, 2}, 0, 1);
    office.buildings.pop_back();
    TotalAnalysClass a = analysis(1);
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.combined = std::make_shared<CombinedZones>(CombinedZones{office.zones, office.buildings, {}, {}});
    const TotalRunOutcome out = AutoAnalys(a, in);
    EXPECT_EQ(out.end, TotalRunOutcome::End::Refused);
    EXPECT_EQ(out.refusal, Swedish().Strings(4748));
    EXPECT_EQ(out.yearRuns, 0);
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

TEST_F(TotalRunTest, TheSingleMeasureAnalysisRunsEveryMeasureAloneThenCombines)
{
    TotalAnalysClass one = analysis(3);
    for (int m = 1; m <= 3; ++m)
        one.Åtgärd(m).Namn = QStringLiteral("M%1").arg(m);
    TotalAnalysClass four = one;
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.threads = 1;
    // The rows of each stage show when the stage is calculated: 3, then 2 and 1 more.
    std::vector<int> rowsSeen;
    in.listed = [&rowsSeen](const TotalResultList& soFar) { rowsSeen.push_back(soFar.rows()); };
    const TotalRunOutcome a = Analys(one, in);
    EXPECT_EQ(rowsSeen, (std::vector<int>{3, 5, 6}));
    in.listed = nullptr;
    in.threads = 4;
    const TotalRunOutcome b = Analys(four, in);
    ASSERT_EQ(a.end, TotalRunOutcome::End::Completed) << a.refusal.toStdString();
    EXPECT_EQ(one.AntalSimulations, 6);  // 3 + 2 + 1
    EXPECT_EQ(a.yearRuns, 7);           // and the building as it is
    EXPECT_EQ(one.Beskrivning(1), QStringLiteral("M1"));
    // The best run alone is added first; stage 2 runs the other two on top of it.
    int best = 1;
    for (int r = 2; r <= 3; ++r)
        if (one.Lönsamhet(r) > one.Lönsamhet(best))
            best = r;
    EXPECT_TRUE(one.Beskrivning(4).startsWith(QStringLiteral("Kombination %1 ,").arg(best)))
        << one.Beskrivning(4).toStdString();
    EXPECT_EQ(one.NollStällning(4), 1);
    // Stage 3 names both measures added, in their order, then the last candidate: 1 + 2 + 3 = 6.
    const int second = one.Lönsamhet(5) > one.Lönsamhet(4) ? 5 : 4;
    const int secondMeasure = one.Beskrivning(second).section(QStringLiteral(" ,"), -1).toInt();
    EXPECT_EQ(one.Beskrivning(6), one.Beskrivning(second) + QStringLiteral(" ,%1").arg(6 - best - secondMeasure));
    EXPECT_EQ(int(a.steps.size()), 3);
    four.EstimatedTotalTime = one.EstimatedTotalTime;
    four.EstimatedRemainingTime = one.EstimatedRemainingTime;
    EXPECT_TRUE(one == four);
    // The saving of a run is its energy saving at the prices: checked by hand on run 1.
    const float byHand = one.EnergiBesparing(1, 1) * one.PrisEl + one.EnergiBesparing(2, 1) * one.PrisVärme +
                         one.EnergiBesparing(3, 1) * one.PrisKyla;
    EXPECT_NEAR(one.Besparing(0, 1), byHand, std::fabs(byHand) * 1e-6 + 1e-3);

    TotalAnalysClass single = analysis(1);
    EXPECT_EQ(Analys(single, in).end, TotalRunOutcome::End::Completed);
    EXPECT_EQ(single.AntalSimulations, 1);
    TotalAnalysClass none = analysis(0);
    const TotalRunOutcome empty = Analys(none, in);
    EXPECT_EQ(empty.end, TotalRunOutcome::End::Refused);
    EXPECT_EQ(empty.refusal, QStringLiteral("Inga åtgärder att analysera."));
    // 22 measures would need 253 runs: the reason comes in the user's language.
    TotalAnalysClass many = analysis(1);
    for (int m = 2; m <= 22; ++m)
        many.Åtgärd(m) = many.Åtgärd(1);
    TotalRunInputs english(CaseShared{climate, site, GS, English()}, project);
    const TotalRunOutcome tooMany = Analys(many, english);
    EXPECT_EQ(tooMany.end, TotalRunOutcome::End::Refused);
    EXPECT_EQ(tooMany.refusal, QStringLiteral("At most 21 measures can be analysed one by one."));
}

// A run of the analysis is one year calculation on a fresh copy of its building. Calculating it twice, the
// second time on the project as the first left it and with the heat model the first handed back, gives
// the same energies: the second calculation has nothing to add. With cooling bought (factor 1) the year
// has no chiller electricity, only the bought cooling. The heat is what the units buy: a poorer boiler
// buys more for the same heat demand, which the demand put to the unit would not show.
TEST_F(TotalRunTest, AMeasureRunCalculatedOnceGivesTheEnergiesOfTwoCalculations)
{
    for (const float coolFactor : {2.5f, 1.0f}) {
        ProjectModel building = project;
        building.hvac.Kr_CoolFactor(1) = coolFactor;
        building.hvac.Kr_CoolFactor(2) = coolFactor;
        CalcResultSets once{&texts};
        RunTables onceTables;
        RunKeep onceKeep;
        RecordingPrompt oncePrompt;
        ProjectModel copy = building;
        ShemaGrupp onceGS = GS;
        CalcContext single(copy, climate, once, onceGS, onceTables, onceKeep, oncePrompt, texts);
        UseCaseSteps(single, site);
        HeatModelRef heatOnce = std::make_shared<Primärenergi>(copy.heatProduction);
        ASSERT_TRUE(RunCalculation(heatOnce, single).error.isEmpty());
        const CaseEnergies a = SingleRunEnergies(copy, once, *heatOnce);

        ProjectModel twice = building;
        ShemaGrupp twiceGS = GS;
        CalcResultSets again{&texts};
        RunTables twiceTables;
        CalcContext both(twice, climate, again, twiceGS, twiceTables, onceKeep, oncePrompt, texts);
        UseCaseSteps(both, site);
        HeatModelRef heat = std::make_shared<Primärenergi>(twice.heatProduction);
        ASSERT_TRUE(RunCalculation(heat, both).error.isEmpty());
        ApplyRunToProject(twiceTables, twice, twiceGS);
        ASSERT_TRUE(RunCalculation(heat, both).error.isEmpty());
        const CaseEnergies b = SingleRunEnergies(twice, again, *heat);
        // The whole year result, not only what the analysis reads: every quantity of the year, of each day
        // type's months and of the week, and every unit's demand, delivered heat and bought energy.
        const auto whole = [](const CalcResultSets& r, const Primärenergi& h) {
            std::vector<float> v;
            const auto add = [&v](const ResultatClass& set) {
                set.forEachQuantity(ResultatClass::AllGroups, [&v](const FysikalClass& q) {
                    for (int i = 0; i <= 2; ++i)
                        v.insert(v.end(), {q.Ene(i), q.Eff(i), q.Maxeff(i), q.KostEne(i), q.KostEff(i)});
                });
            };
            add(r.CalcResult);
            for (int g = 0; g <= 2; ++g)
                for (int m = 0; m <= 12; ++m)
                    add(r.MonthResults(g, m));
            add(r.Multi.res());
            for (int u = 1; u <= h.UnitNr; ++u)
                for (int step = 1; step <= 3; ++step)
                    for (int p = 0; p <= 2; ++p)
                        for (int e = 0; e <= 3; ++e)
                            v.push_back(h.Energy(p, e, step, u));
            return v;
        };
        const std::vector<float> wholeOnce = whole(once, *heatOnce);
        const std::vector<float> wholeTwice = whole(again, *heat);
        ASSERT_EQ(wholeOnce.size(), wholeTwice.size());
        int differing = 0;
        for (std::size_t i = 0; i < wholeOnce.size(); ++i)
            if (std::fabs(wholeOnce[i] - wholeTwice[i]) > 1e-5f * std::max(1.0f, std::fabs(wholeOnce[i])))
                ++differing;
        EXPECT_EQ(differing, 0) << coolFactor << ": of " << wholeOnce.size() << " figures";
        EXPECT_FLOAT_EQ(a.el, b.el) << coolFactor;
        EXPECT_FLOAT_EQ(a.heat, b.heat) << coolFactor;
        EXPECT_FLOAT_EQ(a.cool, b.cool) << coolFactor;
        EXPECT_FLOAT_EQ(a.solCell, b.solCell) << coolFactor;
        EXPECT_GT(a.heat, 0.0f);

        const float area = copy.building.Kr_Totalyta;
        const ResultatClass& y = once.CalcResult;
        const float chillers = (y.CoolMachEl()->Ene(0) + y.CoolMachWaterEl()->Ene(0)) * area / 1000;
        const float cooling = y.CoolTotal()->Ene(0) * area / 1000;
        std::cout << "floor " << area << " m2, cool factor " << coolFactor << ": el " << a.el << " heat " << a.heat
                  << " bought cooling " << a.cool << " kWh; chillers' el " << chillers << " kWh, cooling "
                  << cooling << " kWh\n";
        if (coolFactor == 1.0f) {
            // Bought cooling: the year has no chiller electricity to leave out, the cooling is bought.
            ASSERT_GT(cooling, 0.0f);
            EXPECT_EQ(chillers, 0.0f);
            EXPECT_FLOAT_EQ(a.cool, cooling);
        } else {
            EXPECT_EQ(a.cool, 0.0f);
        }
    }
    // The same heat demand from a boiler of efficiency 0.45 instead of 0.9 buys twice the fuel.
    ProjectModel poorer = project;
    poorer.heatProduction.Unit(1)->Efficiency = 0.45f;
    const auto bought = [this](ProjectModel& p) {
        CalcResultSets r{&texts};
        RunTables t;
        RunKeep k;
        RecordingPrompt pr;
        ShemaGrupp g = GS;
        CalcContext c(p, climate, r, g, t, k, pr, texts);
        UseCaseSteps(c, site);
        HeatModelRef h = std::make_shared<Primärenergi>(p.heatProduction);
        EXPECT_TRUE(RunCalculation(h, c).error.isEmpty());
        const float demand = h->Energy(0, 0, 1, 1) * p.building.Kr_Totalyta / 1000;
        return std::pair{SingleRunEnergies(p, r, *h).heat, demand};
    };
    ProjectModel good = project;
    const auto [goodHeat, goodDemand] = bought(good);
    const auto [poorHeat, poorDemand] = bought(poorer);
    std::cout << "boiler 0.9: bought " << goodHeat << " kWh, demand " << goodDemand << " kWh; boiler 0.45: bought "
              << poorHeat << " kWh, demand " << poorDemand << " kWh\n";
    EXPECT_NEAR(poorHeat / goodHeat, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(poorDemand, goodDemand);

    // Solar cells alone save the electricity they make; lighting, appliances, fans and chillers use as
    // much as before.
    TotalAnalysClass cells = analysis(1);
    cells.Åtgärd(1).typ = 14;
    cells.Åtgärd(1).UnderTyp = 2;
    cells.Åtgärd(1).setData(1, QStringLiteral("10"));
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.threads = 1;
    ASSERT_EQ(Analys(cells, in).end, TotalRunOutcome::End::Completed);
    std::cout << "cells: electricity " << cells.EnergiResult(1, 0) << " -> " << cells.EnergiResult(1, 1)
              << " kWh, saving " << cells.EnergiBesparing(1, 1) << " kWh\n";
    EXPECT_GT(cells.EnergiBesparing(1, 1), 0.0f);
}

// The rows of the analysis of each measure alone in the user's language: a run whose measure could not
// be carried out (a heat-supply file that is not there) is a failure row with the reason, not a
// profitability of -1e30; every other run shows its own service life and internal rate, not those an
// earlier analysis left; the combinations are named in English in the English program.
TEST_F(TotalRunTest, TheRunsOfEachMeasureAloneShowTheirOwnRatesFailuresAndLanguage)
{
    TotalAnalysClass a = analysis(3);
    TotalAnalysÅtgärdClass& pump = a.Åtgärd(3);
    pump.typ = 8;
    pump.UnderTyp = 1;
    pump.setData(1, QStringLiteral("/nowhere/pump.hsu"));
    pump.Namn = QStringLiteral("Pump");
    // What an earlier stepwise run left in the tables.
    for (int r = 0; r <= 10; ++r) {
        a.IntRänta(r) = 2.93f;
        a.Brukstid(r) = 99;
    }
    TotalRunInputs in(CaseShared{climate, site, GS, English()}, project);
    in.locale = Point;
    in.threads = 1;
    const TotalRunOutcome out = Analys(a, in);
    ASSERT_EQ(out.end, TotalRunOutcome::End::Completed) << out.refusal.toStdString();
    const TotalResultList& list = out.list;
    ASSERT_EQ(list.rows(), 6);
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        const int measure = a.ProcessSimulationText(r).toInt();
        const QString row = list.lists[2][r - 1];
        EXPECT_FALSE(list.lists[4][r - 1].contains(QStringLiteral("1000000"))) << list.lists[4][r - 1].toStdString();
        if (measure == 3) {
            EXPECT_TRUE(row.startsWith(QStringLiteral("Error no."))) << row.toStdString();
            EXPECT_EQ(a.IntRänta(r), 0.0f);
            continue;
        }
        // By hand: the life of its measures weighted by their investments (all 2 here: the class's
        // years) and the rate that pays the investment back over it.
        EXPECT_FLOAT_EQ(a.Brukstid(r), a.BrukstidsTid(2));
        EXPECT_FLOAT_EQ(a.IntRänta(r), GetRent(a.Lönsamhet(r), a.Brukstid(r)));
        EXPECT_EQ(list.lists[7][r - 1], Format(a.IntRänta(r), QStringLiteral("0.00"), Point));
        if (r > 3) {
            EXPECT_TRUE(a.Beskrivning(r).startsWith(QStringLiteral("Combination "))) << a.Beskrivning(r).toStdString();
        }
    }
    EXPECT_TRUE(list.lists[15].join(u' ').contains(QStringLiteral("/nowhere/pump.hsu")));
}

// Each measure alone is priced in kronor from its unit, as the stepwise analysis prices it: a price per
// m² of floor times the floor, kkr times 1000. At 600 and 2400 m² of floor.
TEST_F(TotalRunTest, TheSingleMeasureAnalysisPricesEachMeasureInKronorFromItsUnit)
{
    project = Enlarged(project, 600.0f / project.building.Kr_Totalyta);
    const ProjectModel small = project;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        project = Enlarged(small, area / 600.0f);
        TotalAnalysClass a = analysis(3);
        a.Åtgärd(1).KostnadSort = 3;  // 200 kr/m² of floor
        a.Åtgärd(1).kostnad = 200;
        a.Åtgärd(2).KostnadSort = 1;  // 15 kkr
        a.Åtgärd(2).kostnad = 15;
        a.Åtgärd(3).KostnadSort = 0;  // 5000 kr
        a.Åtgärd(3).kostnad = 5000;
        const double kr[4] = {0, 200.0 * area, 15000, 5000};
        TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
        ASSERT_EQ(Analys(a, in).end, TotalRunOutcome::End::Completed);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_NEAR(a.kostnad(r) / kr[r], 1.0, 1e-6) << r;
            EXPECT_NEAR(a.Lönsamhet(r), a.Besparing(0, r) / kr[r], 1e-6 * std::fabs(a.Lönsamhet(r)) + 1e-9) << r;
        }
        // The runs of stage 2 carry the price of the measure added first as well.
        int best = 1;
        for (int r = 2; r <= 3; ++r)
            if (a.Lönsamhet(r) > a.Lönsamhet(best))
                best = r;
        for (int r = 4; r <= 5; ++r) {
            const int own = a.Beskrivning(r).section(QStringLiteral(" ,"), -1).toInt();
            EXPECT_NEAR(a.kostnad(r) / (kr[own] + kr[best]), 1.0, 1e-6) << r;
        }
        EXPECT_NEAR(a.TotalInvestering / (kr[1] + kr[2] + kr[3]), 1.0, 1e-6);
        EXPECT_NEAR(a.MedelBrukstid, a.BrukstidsTid(2), 1e-4);
        std::printf("area %.0f m²: costs %.0f, %.0f and %.0f kr (by hand %.0f, %.0f, %.0f), package %.0f kr\n", area,
                    a.kostnad(1), a.kostnad(2), a.kostnad(3), kr[1], kr[2], kr[3], a.TotalInvestering);
    }
}

// A climate-control system file of the office's own system whose workday system schedule runs the
// system at a fifth outside 8:00-18:00, and a measure of type 6 sub-type 1 that loads it.
struct ClimateFileRun : TotalRunTest {
    QTemporaryDir dir;
    QString path;

    void SetUp() override
    {
        TotalRunTest::SetUp();
        path = dir.filePath(QStringLiteral("system.krs"));
        ASSERT_TRUE(testing::WriteOwnScheduleSystemFile(project, path));
    }

    // The analysis with the file's measure last, after `plain` plain measures.
    TotalAnalysClass withFile(int plain)
    {
        TotalAnalysClass a = analysis(plain);
        TotalAnalysÅtgärdClass& x = a.Åtgärd(plain + 1);
        x.nr = static_cast<std::int16_t>(plain + 1);
        x.typ = 6;
        x.UnderTyp = 1;
        x.setData(1, path);
        x.kostnad = 1;
        x.KostnadSort = 1;
        x.Brukstid = 2;
        a.LägstaLönsamhetInd = a.LägstaLönsamhet = -1e9f;
        return a;
    }

    // A plain calculation of the office with the file loaded into it, its schedules into the
    // project's set or left out; the energies by the rule.
    CaseEnergies loaded(bool schedules, CaseEnergyRule rule)
    {
        ProjectModel p = project;
        ShemaGrupp set = GS;
        ClimateSystemLoadServices services;
        if (schedules) {
            services.schedules = &set;
            services.prompt = &prompt;
            services.texts = &Swedish();
        }
        EXPECT_TRUE(LoadClimateSystemFile(path, p, services));
        CasePool pool(CaseShared{climate, site, set, Swedish()}, 1);
        CaseEnergies e;
        pool.collect = [&](std::size_t, const CalcContext&, CaseResult& r) {
            if (r.outcome.complete)
                e = rule(*r.project, *r.results, *r.heat);
        };
        PoolCase pc;
        pc.project = std::make_unique<ProjectModel>(p);
        std::vector<PoolCase> cases;
        cases.push_back(std::move(pc));
        EXPECT_TRUE(pool.run(std::move(cases)).complete());
        return e;
    }
};

TEST_F(ClimateFileRun, AClimateSystemFileBringsItsOwnSchedulesToItsCaseAlone)
{
    const std::int16_t slotBefore = GS.ExistShema(1, 0, 1, 1);
    const ShemaRef scheduleBefore = slotBefore != 0 ? GS.slotShema(1, slotBefore) : nullptr;
    const CaseEnergies plain = loaded(true, &SingleRunEnergies);
    const CaseEnergies valuesOnly = loaded(false, &SingleRunEnergies);
    // The file's schedule matters: without it the figures are others.
    ASSERT_GT(std::fabs(plain.el - valuesOnly.el) + std::fabs(plain.heat - valuesOnly.heat), 1.0f);

    // Every measure alone: run 3 is the file's; runs 1 and 2 the plain measures.
    TotalAnalysClass one = withFile(2);
    TotalAnalysClass four = one;
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.locale = Point;
    in.threads = 1;
    const TotalRunOutcome a = Analys(one, in);
    in.threads = 4;
    const TotalRunOutcome b = Analys(four, in);
    ASSERT_EQ(a.end, TotalRunOutcome::End::Completed) << a.refusal.toStdString();
    EXPECT_EQ(one.ÅtgärdOK(3), 1) << one.Felbeskrivning(3).toStdString();
    // The case equals the project with the file loaded: ratio 1.
    EXPECT_NEAR(one.EnergiResult(1, 3) / plain.el, 1.0, 1e-6);
    EXPECT_NEAR(one.EnergiResult(2, 3) / plain.heat, 1.0, 1e-6);
    EXPECT_EQ(one.EnergiResult(3, 3), plain.cool);
    // The other cases are those of an analysis without the file.
    TotalAnalysClass without = analysis(2);
    in.threads = 1;
    ASSERT_EQ(Analys(without, in).end, TotalRunOutcome::End::Completed);
    for (int r = 1; r <= 2; ++r)
        for (int e = 0; e <= 3; ++e)
            EXPECT_EQ(one.EnergiResult(e, r), without.EnergiResult(e, r)) << r << " " << e;
    four.EstimatedTotalTime = one.EstimatedTotalTime;
    four.EstimatedRemainingTime = one.EstimatedRemainingTime;
    EXPECT_TRUE(one == four);
    // The shared set is as it was.
    EXPECT_EQ(GS.ExistShema(1, 0, 1, 1), slotBefore);
    if (slotBefore != 0) {
        EXPECT_EQ(GS.slotShema(1, slotBefore), scheduleBefore);
    }
}

TEST_F(ClimateFileRun, AStepWithTheFileIsTheBaseOfTheNextWithItsSchedulesAndIsStoredWithThem)
{
    TotalAnalysClass one = withFile(0);
    TotalAnalysClass four = one;
    const TotalRunOutcome a = run(one, 1);
    const TotalRunOutcome b = run(four, 4);
    ASSERT_EQ(a.end, TotalRunOutcome::End::Completed) << a.refusal.toStdString();
    ASSERT_EQ(one.AntalImplementeringar, 1);
    const CaseEnergies plain = loaded(true, &EnergiesOfCase);
    EXPECT_NEAR(one.EnergiResult(1, 1) / plain.el, 1.0, 1e-6);
    EXPECT_NEAR(one.EnergiResult(2, 1) / plain.heat, 1.0, 1e-6);
    four.EstimatedTotalTime = one.EstimatedTotalTime;
    four.EstimatedRemainingTime = one.EstimatedRemainingTime;
    EXPECT_TRUE(one == four);
    // The reference keeps the project's set; the treated building is stored with its own.
    ASSERT_EQ(a.stepSchedules.size(), 2u);
    EXPECT_EQ(a.stepSchedules[0], nullptr);
    ASSERT_NE(a.stepSchedules[1], nullptr);
    const std::int16_t slot = a.stepSchedules[1]->ExistShema(1, 0, 1, 1);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(a.stepSchedules[1]->slotShema(1, slot)->Mat(1, 0), 480.0f);
    const std::vector<StoredCase> cases = CasesToStore(std::make_shared<ProjectModel>(project), a, nullptr);
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_EQ(cases[0].schedules, nullptr);
    EXPECT_EQ(cases[1].schedules, nullptr);
    EXPECT_EQ(cases[2].schedules, a.stepSchedules[1]);
}

TEST_F(ClimateFileRun, EveryZoneOfACombinedBuildingTakesTheFilesSchedulesIntoItsOwnSet)
{
    TotalAnalysClass single = withFile(0);
    ASSERT_EQ(run(single, 1).end, TotalRunOutcome::End::Completed);
    ASSERT_EQ(single.AntalImplementeringar, 1);
    // Two halves of the floor area in two time zones; each zone comes with its file's own set.
    const CombinedOffice office = OfficeZones(project, 2, {60, 40}, 1, 2);
    auto zones = std::make_shared<CombinedZones>(CombinedZones{office.zones, office.buildings, {}, {}});
    for (std::size_t z = 0; z < office.buildings.size(); ++z)
        zones->shared.push_back(CaseShared{climate, site, GS, Swedish()});
    TotalAnalysClass one = withFile(0);
    TotalAnalysClass four = one;
    TotalRunInputs in(CaseShared{climate, site, GS, Swedish()}, project);
    in.locale = Point;
    in.combined = zones;
    in.threads = 1;
    const TotalRunOutcome a = AutoAnalys(one, in);
    in.threads = 4;
    ASSERT_EQ(AutoAnalys(four, in).end, TotalRunOutcome::End::Completed);
    ASSERT_EQ(a.end, TotalRunOutcome::End::Completed) << a.refusal.toStdString();
    ASSERT_EQ(one.AntalImplementeringar, 1);
    // The zones that make up the building give the building's figures with the file (ratio 1).
    for (int k = 0; k <= 3; ++k)
        EXPECT_NEAR(one.EnergiResult(k, 1), single.EnergiResult(k, 1), std::fabs(single.EnergiResult(k, 1)) * 1e-4) << k;
    four.EstimatedTotalTime = one.EstimatedTotalTime;
    four.EstimatedRemainingTime = one.EstimatedRemainingTime;
    EXPECT_TRUE(one == four);
    // Stored: the reference's zones with their files' sets, the treated zones with their own.
    const std::vector<StoredCase> cases = CasesToStore(nullptr, a, zones.get());
    ASSERT_EQ(cases.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cases[i].schedules.get(), &zones->shared[i].GS) << i;
    for (std::size_t i = 4; i < 8; ++i) {
        ASSERT_NE(cases[i].schedules, nullptr) << i;
        EXPECT_NE(cases[i].schedules.get(), &GS);
        EXPECT_NE(cases[i].schedules->ExistShema(1, 0, 1, 1), 0);
    }
}

TEST(TotalDescriptions, MeasuresInWords)
{
    TotalAnalysClass a;
    TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
    m.typ = 2;
    m.UnderTyp = 1;
    m.setData(1, QStringLiteral("0.8"));
    m.setData(2, QStringLiteral("0"));
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempString(1), QStringLiteral("Fasadernas u-värdet på hela byggnaden ändras med en faktor 0.8"));
    EXPECT_EQ(a.UTempString(2), QStringLiteral("Fasaderna på hela byggnaden har samma täthet som tidigare "));
    EXPECT_EQ(a.UTempAntal, 3);  // and the facade shares
    m.fasad(3) = 0;
    m.fasad(4) = 0;
    SetStrings(a, m, Point);
    EXPECT_TRUE(a.UTempString(1).contains(QStringLiteral("på 50% av byggnaden"))) << a.UTempString(1).toStdString();

    m.typ = 7;
    m.Andel = 0.25f;
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempString(1), QStringLiteral("Belysningen på 25% av byggnaden ändras med en faktor 0.8"));
    // Appliances are said to be appliances.
    m.typ = 9;
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempString(1), QStringLiteral("Apparaterna på 25% av byggnaden ändras med en faktor 0.8"));
    // A window measure's share counts the roof as a fifth value: four whole facades and no roof are 80 %.
    m.typ = 3;
    m.ROOF = 0;
    m.fasad(3) = 1;
    m.fasad(4) = 1;
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempString(1), QStringLiteral("Fönster på 80% av byggnaden byts till fönster med följande egenskaper"));
    m.fasad(3) = 0;
    m.fasad(4) = 0;
    m.typ = 7;
    m.typ = 1;
    m.setData(3, QStringLiteral("0"));
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempAntal, 3);
    m.setData(3, QStringLiteral("5"));
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempAntal, 4);
    m.typ = 11;
    SetStrings(a, m, Point);
    EXPECT_TRUE(a.UTempString(1).endsWith(QStringLiteral("11:1")));
    m.typ = 17;
    SetStrings(a, m, Point);
    EXPECT_TRUE(a.UTempString(1).startsWith(QStringLiteral("Odefinierad index")));
    EXPECT_TRUE(a.UTempString(1).endsWith(QStringLiteral("17:1")));
    // Added mineral wool has no line of its own: the undefined-index text stands in.
    m.typ = 4;
    m.UnderTyp = 5;
    m.Andel = 1;
    m.setData(1, QStringLiteral("100"));
    SetStrings(a, m, Point);
    EXPECT_EQ(a.UTempString(1), QStringLiteral("Odefinierad index i Totalanalysclass:SetStrins 4:5"));
}

TEST(TotalTemplate, ATemplateReadsBackItsMeasuresAndADamagedOneChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paket.tot"));
    // A longer file in the way leaves no tail.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'x'));
    }
    TotalAnalysClass a;
    a.Åtgärd(2).Namn = QStringLiteral("Tätning");
    a.PrisEl = 1.5f;
    QString error;
    ASSERT_TRUE(SaveTotalTemplate(a, path, 201605, error)) << error.toStdString();
    const qint64 size = QFileInfo(path).size();
    EXPECT_LT(size, 200000);
    TotalAnalysClass b;
    ASSERT_TRUE(LoadTotalTemplate(b, path, 201605, error)) << error.toStdString();
    EXPECT_EQ(b.Åtgärd(2).Namn, QStringLiteral("Tätning"));
    EXPECT_FLOAT_EQ(b.PrisEl, 1.5f);
    // Cut short: a message and the analysis as it was.
    QFile::resize(path, size / 2);
    TotalAnalysClass c;
    const TotalAnalysClass before = c;
    EXPECT_FALSE(LoadTotalTemplate(c, path, 201605, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(c == before);
}

// A unit counted in MWh: the analysis reads its energy as the calculation bought it, the amount times the
// energy content the calculation divided by, whatever the sort is called. With the content that matches
// its name (1000 kWh per MWh) this is the sort's own factor; with the content the unit kept when its
// sort was changed from kWh to MWh (1 kWh per "MWh", the district heat's), reading the amount by the
// name would count a thousand times the heat the calculation bought and the results show. At 600 and
// 2400 m²: 26 190 Wh/m² of heat bought at efficiency 0.9 are 29 100 Wh/m², 17 460 and 69 840 kWh.
TEST(TotalReadings, AUnitCountedInMegawattHoursGivesTheEnergyTheCalculationBought)
{
    Primärenergi heat;
    heat.Clear();
    auto unit = heat.Unit(1);
    ASSERT_TRUE(unit);
    unit->SortNr = 1;
    unit->Sort = QStringLiteral("MWh");
    for (const float content : {1000.0f, 1.0f}) {
        SCOPED_TRACE(content);
        unit->Energy = content;
        // The calculation's bought amount: heat ÷ (efficiency × content), thousandths per m² of floor.
        heat.setEnergy(0, 0, 3, 1, 29100.0f / content);
        for (const float area : {600.0f, 2400.0f}) {
            const double bought = 29.1 * area;  // kWh of the building
            EXPECT_NEAR(GetEne(heat, 1, area), bought, 1e-4 * bought) << area;
            // The results' bought energy of the same unit.
            EXPECT_NEAR(heat.BoughtEnergy(0, 0, 1) * area / 1000.0, bought, 1e-4 * bought) << area;
            // Read by the name, the amount would be multiplied by 1000 whatever the content.
            const double byName = double(heat.Energy(0, 0, 3, 1)) * area / 1000.0 * 1000.0;
            std::cerr << "content " << content << " kWh/MWh, " << area << " m2: " << GetEne(heat, 1, area)
                      << " kWh, by the sort's name " << byName << " kWh, bought " << bought << " kWh\n";
        }
    }
}

TEST(TotalReadings, UnitEnergiesInKWhAndTheSavedRun)
{
    Primärenergi heat;
    heat.Clear();
    auto unit = heat.Unit(1);
    ASSERT_TRUE(unit);
    // The model keeps per m² of floor: a bought amount of 29.1 thousandths of the fuel's measure per
    // m², delivered heat 26 190 Wh/m² and a demand of 26 190 Wh/m².
    heat.setEnergy(0, 0, 3, 1, 29.1f);
    heat.setEnergy(0, 0, 2, 1, 26190);
    heat.setEnergy(0, 0, 1, 1, 26190);
    const struct {
        int sortNr;
        const char* sort;
        float content;         // kWh per measure
        double kWhPerFloorM2;  // the bought energy per m² of floor
    } sorts[] = {{0, "kWh", 1, 0.0291}, {1, "MWh", 1000, 29.1}, {2, "m³", 9960, 289.836},
                 {0, "kWh", 9960, 289.836},  // named kWh, but bought by its content: counted by it
                 {-1, "-", 1, 0}};
    for (float area : {600.0f, 1000.0f, 2400.0f})
        for (const auto& s : sorts) {
            unit->SortNr = std::int16_t(s.sortNr);
            unit->Sort = QString::fromUtf8(s.sort);
            unit->Energy = s.content;
            EXPECT_NEAR(GetEne(heat, 1, area), s.kWhPerFloorM2 * area, 1e-5 * std::max(1.0, s.kWhPerFloorM2 * area))
                << s.sort << " " << s.content << " at " << area;
            // Demand and delivered heat are heat already, whatever the fuel.
            EXPECT_NEAR(UnitEnergyKWh(heat, 1, 2, area), 26.19 * area, 1e-3 * area) << area;
            EXPECT_NEAR(UnitEnergyKWh(heat, 1, 1, area), 26.19 * area, 1e-3 * area) << area;
        }
    EXPECT_EQ(UnitEnergyKWh(heat, 2, 3, 600), 0.0f);  // an empty place
    TotalAnalysClass a;
    a.EnergiResult(2, 4) = 7;
    a.IntRänta(4) = 3;
    SaveRunSlot(a, 4);
    a.EnergiResult(2, 4) = 1;
    a.IntRänta(4) = 1;
    RestoreRunSlot(a, 4);
    EXPECT_EQ(a.EnergiResult(2, 4), 7);
    EXPECT_EQ(a.IntRänta(4), 3);
    // Every factor reads 1 after the reset.
    TotalAnalysFactorTable factors;
    factors.fill(0.5f);
    factors[100] = 7;
    ZeroTotalAnalysFaktorer(factors);
    for (float f : factors)
        EXPECT_EQ(f, 1.0f);
}

TEST(TotalCatalogue, TypeNames)
{
    TotalAnalysClass a;
    EXPECT_EQ(a.ÅtgärdsSubTypNamn(17, 1), QStringLiteral("Byte av dörrar"));
}

}  // namespace
}  // namespace kr7

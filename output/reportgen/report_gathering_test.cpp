#include "output/reportgen/report_gathering.h"

#include "output/reportgen/data_container.h"
#include "output/reportgen/report_definition.h"
#include "output/reportgen/report_economy.h"

#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "model/results/result_set_store.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class GatherTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        if (n == ReferenceFailedText)
            return QStringLiteral("failed %1");
        if (n == ReferenceMarkerText)
            return QStringLiteral("unread");
        if (n == ReferenceLineText)
            return QStringLiteral("Ref %1 Info:%2");
        if (n == PresentLineText)
            return QStringLiteral("Present Info : %1");
        if (n == SimulationLineText)
            return QStringLiteral("Sim %1 Info : %2");
        return QStringLiteral("#%1").arg(n);
    }
};

struct Gathering : ::testing::Test {
    ProjectModel open;
    DataContainer present;
    ReportDefinition def;
    ReportDataMemory memory;
    testing::ScriptedPrompt prompt;
    GatherTexts texts;
    QStringList calculated;

    void SetUp() override
    {
        ReportSources s;
        s.project = &open;
        s.prompt = &prompt;
        s.locale = QLocale::c();
        present.setSources(s);
        open.bs.Bs_beskriv(0) = QStringLiteral("open");
        open.building.Kr_Floor(0) = 100.0f;
        def.Variables(++def.NrOfVariables) = {QStringLiteral("Area"), 50, QString(), QStringLiteral("000000"), QString()};
        def.Variables(++def.NrOfVariables) = {QStringLiteral("Id"), 1, QString(), QString(), QString()};
        def.Equations(++def.NrOfEquations) = {QStringLiteral("Double"), QStringLiteral("Area*2"), QString()};
    }

    // Each file is a project whose floor area is the number in its name; "bad" files fail.
    ReportProjectCalculator calculator()
    {
        return [this](const QString& path, QString& error) -> std::optional<ReportProject> {
            calculated << path;
            if (path.contains(QStringLiteral("bad"))) {
                error = QStringLiteral("damaged");
                return std::nullopt;
            }
            ReportProject p;
            p.project = std::make_shared<ProjectModel>();
            p.project->bs.Bs_beskriv(0) = path;
            p.project->building.Kr_Floor(0) = path.mid(1).toFloat();
            p.results = std::make_shared<CalcResultSets>();
            p.store = std::make_shared<ResultSetStore>();
            return p;
        };
    }
};

TEST_F(Gathering, OpenProjectAsReference)
{
    const GatherOutcome out = GatherReportData(def, memory, present, calculator(), prompt, texts);
    EXPECT_TRUE(calculated.isEmpty());
    EXPECT_EQ(memory.MemoryModeOn, 1);
    EXPECT_EQ(memory.NrOfRefSimulations, 0);
    EXPECT_EQ(memory.DataMemory(0, 0), QStringLiteral("Present"));
    EXPECT_EQ(memory.DataMemory(0, -1), QStringLiteral("Present eko"));
    EXPECT_EQ(memory.DataMemory(1, 0), QStringLiteral("100"));
    EXPECT_EQ(memory.DataMemory(1, -1), QStringLiteral("100"));  // no economy reference value
    EXPECT_EQ(memory.DataMemory(-1, 0), QStringLiteral("open "));  // identity texts carry the blank of their empty unit
    EXPECT_EQ(memory.EquationMemory(1, 0), QStringLiteral("200"));
    EXPECT_EQ(out.list, QStringList{QStringLiteral("Present Info : 100")});
    EXPECT_EQ(open.bs.Bs_beskriv(0), QStringLiteral("open"));
}

TEST_F(Gathering, ReferenceFileAndSimulationsFillTheirColumns)
{
    def.ReferenceFile = QStringLiteral("/50");
    def.NrReffile = 3;
    def.RefFiles(1) = QStringLiteral("/10");
    def.RefFiles(2) = QStringLiteral("/bad");
    def.RefFiles(3) = QStringLiteral("/30");
    const GatherOutcome out = GatherReportData(def, memory, present, calculator(), prompt, texts);
    EXPECT_EQ(calculated, (QStringList{QStringLiteral("/50"), QStringLiteral("/10"), QStringLiteral("/bad"), QStringLiteral("/30")}));
    EXPECT_EQ(memory.NrOfRefSimulations, 3);
    EXPECT_EQ(memory.DataMemory(1, 0), QStringLiteral("50"));
    EXPECT_EQ(memory.DataMemory(1, 1), QStringLiteral("10"));
    EXPECT_EQ(memory.DataMemory(1, 3), QStringLiteral("30"));
    // Each column's equations read that column's variables.
    EXPECT_EQ(memory.EquationMemory(1, 1), QStringLiteral("20"));
    EXPECT_EQ(memory.EquationMemory(1, 3), QStringLiteral("60"));
    EXPECT_EQ(memory.DataMemory(0, 3), QStringLiteral("/30"));
    // The failed file's column is marked, not filled with another project's values.
    EXPECT_EQ(memory.DataMemory(1, 2), QStringLiteral("0000 unread"));
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("failed /bad\ndamaged")));
    ASSERT_EQ(out.list.size(), 4);
    EXPECT_EQ(out.list.at(0), QStringLiteral("Ref /50 Info:50"));
    EXPECT_EQ(out.list.at(1), QStringLiteral("Sim 1 Info : 10"));
    EXPECT_EQ(open.building.Kr_Floor(0), 100.0f);
}

TEST_F(Gathering, AtMostThirtyOneSimulations)
{
    for (int count : {31, 35}) {
        calculated.clear();
        prompt.clear();
        def.NrReffile = static_cast<std::int16_t>(count);
        for (int i = 1; i <= count; ++i)
            def.RefFiles(i) = QStringLiteral("/%1").arg(i);
        GatherReportData(def, memory, present, calculator(), prompt, texts);
        EXPECT_TRUE(prompt.showed(texts.Strings(TooManyFilesText))) << count;
        EXPECT_EQ(calculated.size(), 31) << count;
        EXPECT_EQ(memory.NrOfRefSimulations, 31);
    }
}

TEST_F(Gathering, MarkerColumn)
{
    SetDataMemory(memory, 3, QStringLiteral("unset"), def, present, prompt);
    EXPECT_EQ(memory.DataMemory(1, 3), QStringLiteral("0000 unset"));
    EXPECT_EQ(memory.DataMemory(-1, 3), QStringLiteral("unset open "));
}

// A project of 1000 m² whose year needs 80 + 20 kWh/m² of heat, 100 MWh, bought at `heatPrice` kr/kWh.
void HeatedProject(ProjectModel& project, CalcResultSets& results, float heatPrice)
{
    project.building.Kr_Totalyta = 1000.0f;
    project.KalkylInst.EnergyCost(0) = heatPrice;
    const FysikalPtr& heat = results.CalcResult.quantity(ResultatClass::Quantity::TotalHeat);
    heat->setEne(1, 80000.0);
    heat->setEne(2, 20000.0);
}

// A project file named for its heat price ("/0.9"), calculated as HeatedProject, with no reference of its own.
ReportProject HeatedFile(const QString& path)
{
    ReportProject p;
    p.project = std::make_shared<ProjectModel>();
    p.results = std::make_shared<CalcResultSets>();
    p.store = std::make_shared<ResultSetStore>();
    HeatedProject(*p.project, *p.results, path.mid(1).toFloat());
    return p;
}

TEST_F(Gathering, EveryColumnShowsTheEconomyOfItsOwnProject)
{
    // The open project: 100 MWh at 1.20 kr/kWh, against a stored reference of 80 MWh at the same price.
    CalcResultSets openResults;
    HeatedProject(open, openResults, 1.2f);
    open.RefKalkyl.värmemängd = 80.0f;
    const ProjectEconomy openEconomy(open, &openResults.CalcResult);
    ReportSources s = present.sources();
    s.YearResult = &openResults.CalcResult;
    s.CurrentEconomy = &openEconomy.current();
    s.ReferenceEconomy = &openEconomy.reference();
    present.setSources(s);
    const KalkylInstRecord openInputs = open.KalkylInst;
    const RefKalkylRecord openReference = open.RefKalkyl;
    const EconomyPair openPair = openEconomy.pair();

    def.Variables(++def.NrOfVariables) = {QStringLiteral("HeatCost"), 102, QString(), QStringLiteral("111000"), QString()};
    def.Variables(++def.NrOfVariables) = {QStringLiteral("RefHeatCost"), 124, QString(), QStringLiteral("111000"), QString()};
    const int heatCost = def.NrOfVariables - 1, refHeatCost = def.NrOfVariables;
    def.NrReffile = 2;
    def.RefFiles(1) = QStringLiteral("/0.9");
    def.RefFiles(2) = QStringLiteral("/0.5");
    // Each file holds its own heat price in its name and no reference of its own.
    const ReportProjectCalculator calculate = [this](const QString& path, QString&) -> std::optional<ReportProject> {
        calculated << path;
        return HeatedFile(path);
    };
    GatherReportData(def, memory, present, calculate, prompt, texts);

    // Heat price × heat energy: 1.20 kr/kWh × 100 000 kWh = 120 000 kr; its reference 1.20 × 80 000 = 96 000,
    // in the reference's own column too.
    EXPECT_EQ(memory.DataMemory(heatCost, 0), QStringLiteral("120000"));
    EXPECT_EQ(memory.DataMemory(refHeatCost, 0), QStringLiteral("96000"));
    EXPECT_EQ(memory.DataMemory(refHeatCost, -1), QStringLiteral("96000"));
    // Each file at its own price: 0.90 × 100 000 = 90 000, 0.50 × 100 000 = 50 000 kr; a file without a
    // stored reference compares with an empty one.
    EXPECT_EQ(memory.DataMemory(heatCost, 1), QStringLiteral("90000"));
    EXPECT_EQ(memory.DataMemory(heatCost, 2), QStringLiteral("50000"));
    EXPECT_EQ(memory.DataMemory(refHeatCost, 1), QStringLiteral("0"));

    // The open project and its economy are as they were.
    EXPECT_EQ(open.KalkylInst, openInputs);
    EXPECT_EQ(open.RefKalkyl, openReference);
    EXPECT_EQ(openEconomy.pair().EconomiCurrent, openPair.EconomiCurrent);
    EXPECT_EQ(openEconomy.pair().EconomiReference, openPair.EconomiReference);
    EXPECT_EQ(present.sources().CurrentEconomy, &openEconomy.current());
}

// With the central prices shared by every window, a file is priced at them as the open project is: the
// open project read again as a file gives the open project's own heat cost.
TEST_F(Gathering, SharedCentralPricesPriceEveryFileAsTheOpenProject)
{
    CalcResultSets openResults;
    HeatedProject(open, openResults, 0.5f);
    const CentralPrices central{2.0f, 1.0f, 1.0f};
    const ProjectEconomy openEconomy(open, &openResults.CalcResult, central);
    ReportSources s = present.sources();
    s.YearResult = &openResults.CalcResult;
    s.CurrentEconomy = &openEconomy.current();
    s.ReferenceEconomy = &openEconomy.reference();
    s.SharedPrices = central;
    present.setSources(s);
    def.Variables(++def.NrOfVariables) = {QStringLiteral("HeatCost"), 102, QString(), QStringLiteral("111000"), QString()};
    const int heatCost = def.NrOfVariables;
    def.NrReffile = 1;
    def.RefFiles(1) = QStringLiteral("/0.5");
    const ReportProjectCalculator calculate = [](const QString& path, QString&) -> std::optional<ReportProject> {
        return HeatedFile(path);
    };
    GatherReportData(def, memory, present, calculate, prompt, texts);
    // 100 000 kWh at the central 2 kr/kWh = 200 000 kr in both columns, not the file's own 0.50 kr/kWh.
    EXPECT_EQ(memory.DataMemory(heatCost, 0), QStringLiteral("200000"));
    EXPECT_EQ(memory.DataMemory(heatCost, 1), QStringLiteral("200000"));
}

TEST_F(Gathering, EachFileGivesItsEnergyForItsOwnFloorArea)
{
    // Heating 40 Wh/m2 by day and 25.6 Wh/m2 by night in both files; the floor areas differ.
    def.Variables(++def.NrOfVariables) = {QStringLiteral("Whole"), 1004, QString(), QStringLiteral("311111"), QString()};
    def.Variables(++def.NrOfVariables) = {QStringLiteral("PerM2"), 1004, QString(), QStringLiteral("301011"), QString()};
    def.NrReffile = 2;
    def.RefFiles(1) = QStringLiteral("/600");
    def.RefFiles(2) = QStringLiteral("/2400");
    const ReportProjectCalculator heated = [](const QString& path, QString&) -> std::optional<ReportProject> {
        ReportProject p;
        p.project = std::make_shared<ProjectModel>();
        p.project->building.Kr_Totalyta = path.mid(1).toFloat();
        p.project->building.Kr_Floor(0) = path.mid(1).toFloat();
        p.results = std::make_shared<CalcResultSets>();
        p.results->CalcResult.TotalHeat()->setEne(1, 40.0);
        p.results->CalcResult.TotalHeat()->setEne(2, 25.6);
        p.store = std::make_shared<ResultSetStore>();
        return p;
    };
    GatherReportData(def, memory, present, heated, prompt, texts);
    ASSERT_EQ(memory.NrOfRefSimulations, 2);
    // 65.6 Wh/m2 x 600 m2 = 39.36 kWh and x 2400 m2 = 157.44 kWh for the building, cut to one decimal;
    // per m2 of floor 65.6 Wh/m2 at either area.
    EXPECT_EQ(memory.DataMemory(3, 1), QStringLiteral("39.3 kWh/Year"));
    EXPECT_EQ(memory.DataMemory(3, 2), QStringLiteral("157.4 kWh/Year"));
    EXPECT_EQ(memory.DataMemory(4, 1), memory.DataMemory(4, 2));
    EXPECT_TRUE(memory.DataMemory(4, 1).startsWith(QStringLiteral("65.6 "))) << memory.DataMemory(4, 1).toStdString();
    // The unit of each variable, for the value axis of the report's charts: kWh of the building a year,
    // Wh per m² of floor a year, m² for the area, none for the identity text; also for a variable whose
    // texts leave the unit out ("311110").
    EXPECT_EQ(memory.UnitMemory(3), QStringLiteral("kWh/Year"));
    EXPECT_EQ(memory.UnitMemory(4), QStringLiteral("Wh/m\u00B2,Year"));
    EXPECT_EQ(memory.UnitMemory(1), QStringLiteral("m\u00B2"));
    EXPECT_EQ(memory.UnitMemory(2), QString());
    def.Variables(3).CodeVariable = QStringLiteral("311110");
    GatherReportData(def, memory, present, heated, prompt, texts);
    EXPECT_EQ(memory.DataMemory(3, 1), QStringLiteral("39.3"));
    EXPECT_EQ(memory.UnitMemory(3), QStringLiteral("kWh/Year"));
}

}  // namespace
}  // namespace kr7

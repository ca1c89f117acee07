// Every type building on Stockholm's climate at 600, 1000 and 2400 m² of floor, and the same building
// twice as large (every area, the volume and every whole-building input, written with the program's own
// writer and read back): each reader of the run gives the same figures per m² and twice the figures of
// the whole building. The heat-production model keeps its energies per m² of floor; a reader that takes
// them for the building's (or the building's for its m²) shows here as a figure that moves by the size.
//
// A reader is one row of Readers below: its name and the figures it gives of a calculated project, each
// marked as one that stays (per m², a code, a verdict) or one that doubles (the building's). A reader
// added to the program adds its row.
#include "tools/tool_run.h"

#include "rules/bbr/swedish_rules.h"
#include "engine/driver/envelope_um.h"
#include "model/results/resultat.h"
#include "project/services/project_scale.h"
#include "rules/feby12/criteria.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kr7 {
namespace {

using tools::ToolRun;

enum class Scales { Stays, Doubles };

struct Figure {
    const char* name;
    double value;
    Scales scales;
};
using Figures = std::vector<Figure>;

struct Reader {
    const char* name;
    std::function<Figures(ToolRun&)> figures;
};

// The regulation check of the run (the record the results and the regulation windows show).
Figures RegulationCheck(ToolRun& r)
{
    const BBR_Class& c = r.sections.CheckedBBR;
    return {
        {"specific energy, kWh/m²", c.SpecifikEnergi_ÄrVärde, Scales::Stays},
        {"heat, kWh/m²", c.Värme_ÄrVärde, Scales::Stays},
        {"radiator heat, kWh/m²", c.Värme_Radiator_ÄrVärde, Scales::Stays},
        {"ventilation heat, kWh/m²", c.Värme_Ventilation_ÄrVärde, Scales::Stays},
        {"hot-water heat, kWh/m²", c.Värme_Varmvatten_ÄrVärde, Scales::Stays},
        {"property electricity, kWh/m²", c.Fastighetsel_ÄrVärde, Scales::Stays},
        {"limit, kWh/m²", c.SpecifikEnergi_Max, Scales::Stays},
        {"energy verdict", c.Energi_Ok ? 1.0 : 0.0, Scales::Stays},
        {"building code", double(c.Byggnads_Kod), Scales::Stays},
        {"zone", double(c.ZON), Scales::Stays},
        {"installed electric heating, kW", c.Effekt_ÄrVärde, Scales::Doubles},
        {"average U-value, W/m²K", c.UM_Ärvärde, Scales::Stays},
    };
}

// The results window's regulation row: the result set's BBR quantity (specific energy, edition, limit).
Figures ResultsRegulationRow(ToolRun& r)
{
    const FysikalClass& q = *r.results.CalcResult.BBR();
    return {
        {"row: specific energy, kWh/m²", q.Ene(0), Scales::Stays},
        {"row: edition", q.Ene(1), Scales::Stays},
        {"row: limit, kWh/m²", q.Ene(2), Scales::Stays},
    };
}

// The passive-house criteria of the run (the passive-house record of the project).
Figures PassiveHouseCriteria(ToolRun& r)
{
    const QString links = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Standard_Link.prn"));
    Swedish_Roules_Class rules;
    rules.LoadLinkFile_(links);
    const FEBY12SiteLink site = rules.SiteLink(r.climate.info.SiteNr);
    const double um = CalcBridgeUA(r.project, r.prompt);
    std::optional<float> ua;
    if (um >= 0)
        ua = float(um);
    const feby12::RunFigures run{&r.results.CalcResult, r.heat.get()};
    const feby12::CriteriaInputs in = feby12::CriteriaInputsOf(r.project, &r.tables, run, ua, site);
    const feby12::Criteria c(r.sections.FEBY12, r.sections.FEBY12.Passivhus, in);
    return {
        {"delivered electricity, kWh/m²", c.E_el(), Scales::Stays},
        {"delivered district heat, kWh/m²", c.E_fjv(), Scales::Stays},
        {"delivered other fuels, kWh/m²", c.E_ö(), Scales::Stays},
        {"weighted delivered energy, kWh/m²", c.SumEnergy(), Scales::Stays},
        {"heat-loss number at DVUT, W/m²", c.VFTdvut().value_or(-1), Scales::Stays},
        {"heat-loss coefficient, W/K", c.Ht().value_or(-1), Scales::Doubles},
        {"envelope area, m²", c.Aomslut(), Scales::Doubles},
        {"heat-loss number limit, W/m²", c.Krav_Värmeförlusttal(), Scales::Stays},
    };
}

const Reader Readers[] = {
    {"regulation check", RegulationCheck},
    {"results window's regulation row", ResultsRegulationRow},
    {"passive-house criteria", PassiveHouseCriteria},
};

constexpr std::int32_t Stockholm = 37407;

// A calculation of the project file at path on Stockholm's climate.
std::unique_ptr<ToolRun> Calculated(const QString& path)
{
    auto r = std::make_unique<ToolRun>(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(r->open(path)) << r->prompt.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r->useClimate());
    r->prompt.shown.clear();
    const RunOutcome outcome = r->run();
    EXPECT_TRUE(outcome.complete) << outcome.incomplete.join(QLatin1Char('|')).toStdString();
    return r;
}

// The shipped type building, made `factor` times as large as it ships and written to path.
void WriteScaled(int type, double factor, const QString& from, const QString& path)
{
    ToolRun r(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(r.open(from.isEmpty() ? tools::ShippedTypeBuilding(QCoreApplication::applicationDirPath(), type) : from));
    ASSERT_TRUE(r.useClimate(Stockholm));
    ASSERT_TRUE(ScaleProject(r.project, factor));
    ASSERT_TRUE(r.write(path)) << r.prompt.shown.join(QLatin1Char('|')).toStdString();
}

struct ScaleCase {
    int type;  // 1 office, 2 dwelling, 3 school
    double area;
};

class ScaledTypeBuilding : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledTypeBuilding, GivesEveryReaderTheSameFiguresPerSquareMetreAndTwiceTheBuildings)
{
    const ScaleCase c = GetParam();
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.kr7"));
    const QString doubled = dir.filePath(QStringLiteral("doubled.kr7"));
    // The type buildings ship with 600 m².
    WriteScaled(c.type, c.area / 600.0, {}, plain);
    WriteScaled(c.type, 2.0, plain, doubled);
    const std::unique_ptr<ToolRun> a = Calculated(plain);
    const std::unique_ptr<ToolRun> b = Calculated(doubled);
    ASSERT_NEAR(a->project.building.Kr_Totalyta, c.area, 1e-3 * c.area);
    ASSERT_NEAR(b->project.building.Kr_Totalyta, 2 * c.area, 2e-3 * c.area);

    for (const Reader& reader : Readers) {
        SCOPED_TRACE(reader.name);
        const Figures before = reader.figures(*a);
        const Figures after = reader.figures(*b);
        ASSERT_EQ(before.size(), after.size());
        bool anyFigure = false;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const double expected = before[i].scales == Scales::Doubles ? 2 * before[i].value : before[i].value;
            EXPECT_NEAR(after[i].value, expected, 2e-4 * std::abs(expected) + 1e-3) << before[i].name;
            anyFigure = anyFigure || before[i].value != 0;
        }
        EXPECT_TRUE(anyFigure) << "every figure is 0: the reader read nothing";
    }
}

std::string CaseName(const ::testing::TestParamInfo<ScaleCase>& info)
{
    static const char* const names[] = {"", "Office", "Dwelling", "School"};
    return std::string(names[info.param.type]) + std::to_string(int(info.param.area));
}

INSTANTIATE_TEST_SUITE_P(TypeBuildingsAndAreas, ScaledTypeBuilding,
                         ::testing::Values(ScaleCase{1, 600}, ScaleCase{1, 1000}, ScaleCase{1, 2400},
                                           ScaleCase{2, 600}, ScaleCase{2, 1000}, ScaleCase{2, 2400},
                                           ScaleCase{3, 600}, ScaleCase{3, 1000}, ScaleCase{3, 2400}),
                         CaseName);

}  // namespace
}  // namespace kr7

// Every type building at 600, 1000 and 2400 m², then the same building twice as large (every area, the
// volume and every whole-building input ×2, written with the program's own writer and read back): the
// readers of a run give the same figure per m² of floor and twice the whole-building figure. The
// readers: the Excel export's groups, the comparison of alternatives, the total analysis, the month
// tables, the multi-run sheet, the heat curves and a production unit's power limit.
#include "app/wiring_fixture.h"

#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "economy/multi_fetch.h"
#include "economy/total/total_run.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/month_values.h"
#include "model/results/primary_energy_reader.h"
#include "model/results/result_set_store.h"
#include "output/excel/excel_export.h"
#include "output/excel/excel_results.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "results/views/heat_curve_values.h"
#include "runs/multirun/multirun_sheet.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kr7 {
namespace {

class HeatReader : public PrimaryEnergyReader {
public:
    explicit HeatReader(const Primärenergi& heat) : heat_(heat) {}
    float Energy(std::int16_t p, std::int16_t e, std::int16_t s, std::int16_t u) const override
    {
        return heat_.Energy(p, e, s, u);
    }
    float EnergyMonth(std::int16_t p, std::int16_t e, std::int16_t s, std::int16_t u, std::int16_t m) const override
    {
        return heat_.EnergyMonth(p, e, s, u, m);
    }
    float EnergyMonth_CAL(std::int16_t p, std::int16_t e, std::int16_t s, std::int16_t u, std::int16_t m) const override
    {
        return heat_.EnergyMonth_CAL(p, e, s, u, m);
    }

private:
    const Primärenergi& heat_;
};

// The export's numbers by cell.
struct NumberCells : ExcelCells {
    std::map<std::pair<int, int>, double> numbers;
    void write(int row, int column, const ExcelCell& cell) override
    {
        if (cell.isNumber)
            numbers[{row, column}] = cell.number;
    }
};

// One run's figures by name: per m² of floor, and for the whole building.
struct Figures {
    std::map<std::string, double> perM2, building;
};

class FloorScaleReaders : public testing::WiredProgram {
protected:
    FloorScaleReaders() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    void excel(Figures& f)
    {
        ExcelExportSources s;
        s.texts = &app->settings().Language();
        s.result = &app->resultSets().CalcResult;
        const HeatModelRef heat = app->heatModel();
        s.combined = [heat](int u, int g, int p, int k) { return heat->Combined(u, g, p, k); };
        s.totalArea = app->project().building.Kr_Totalyta;
        s.bbr = &app->projectSections().CurrentBBR24;
        // Groups: energy, power, bought heat, losses, and the specific energy up to its total (the
        // installed power and the allowances are no figures of the run).
        const int items[5] = {20, 20, 20, 14, 15};
        for (int g = 0; g < 5; ++g)
            for (int perM2 : {1, 0}) {
                ExcelResults_Class sel;
                sel.AddProjectId = 0;
                sel.AddHeader = 0;
                sel.AddSort = 0;
                sel.DayAndNightValue = 0;
                sel.TotalOrPerM2 = std::int16_t(perM2);
                for (int k = 0; k < 6; ++k)
                    sel.setTopOrder(k, k == g ? 1 : 0);
                for (int j = 0; j <= 25; ++j)
                    sel.setSub(g + 1, j, j < items[g] ? j + 1 : 0);
                NumberCells cells;
                Export(sel, s, cells, prompt, 1, 1);
                for (const auto& [where, v] : cells.numbers) {
                    const std::string name = "excel group " + std::to_string(g) + " row " + std::to_string(where.first) +
                                             " column " + std::to_string(where.second);
                    (perM2 ? f.perM2 : f.building)[name] = v;
                }
            }
    }

    Figures collect()
    {
        Figures f;
        ProjectModel& p = app->project();
        const float A = p.building.Kr_Totalyta;
        const Primärenergi& heat = *app->heatModel();
        const CalcResultSets& results = app->resultSets();
        excel(f);
        // The comparison of alternatives: heat from the net use and from the heat production, MWh.
        for (int option : {0, 1}) {
            MultiCalkyl calk(QStringLiteral("Alt"));
            calk.FetchOption = std::int16_t(option);
            FetchColumn(calk, 0, MultiFetchSource::of(results.CalcResult, A, &heat), 0, 1.0f);
            f.building["comparison heat, option " + std::to_string(option)] = calk.energivh(0);
            f.building["comparison electricity"] = calk.energivE(0);
        }
        // The total analysis's energies of the case, kWh.
        const CaseEnergies e = EnergiesOfCase(p, results, heat);
        f.building["total analysis heat"] = e.heat;
        f.building["total analysis electricity"] = e.el;
        f.building["total analysis cooling"] = e.cool;
        // The month table's primary-energy rows, Wh/m².
        HeatReader reader(heat);
        const MonthValueToShow_Class month(ResultTableSources{results.CalcResult, results.MonthResults, reader, false, A, 1});
        for (int row = 16; row <= 23; ++row)
            for (int m : {0, 1, 7})
                f.perM2["month table row " + std::to_string(row) + " month " + std::to_string(m)] = month.EVal1(std::int16_t(row), std::int16_t(m), 0);
        // The multi-run sheet's heat rows, kWh.
        multirun::OutputUnits units;
        units.totalArea = A;
        const ResultSetStore store;
        for (const multirun::Cell& c : multirun::OutputColumnCells(3, 2, store, heat, units, app->settings().Language()))
            if (c.column == 2 && c.row >= 42 && c.row <= 50 && c.value.isValid())
                f.building["multi-run row " + std::to_string(c.row)] = c.value.toDouble();
        // The heat curves: every unit's bought power at a few classes, W/m² and kW.
        for (int u = 1; u <= heat.UnitNr; ++u)
            if (const auto unit = heat.Unit(u))
                for (int t : {-30, -10, 0, 10}) {
                    HeatCurveConversion c;
                    c.Kr_Totalyta = A;
                    const float v = unit->DayPower(3, 0, 0, t);
                    c.unit = CurveWPerM2;
                    f.perM2["heat curve unit " + std::to_string(u) + " class " + std::to_string(t)] = GetV(v, c);
                    c.unit = CurveKw;
                    f.building["heat curve unit " + std::to_string(u) + " class " + std::to_string(t)] = GetV(v, c);
                }
        return f;
    }

    // Scales the open project, saves it with the program's writer, opens it again and calculates.
    void scaleAndReopen(double factor, const QString& name)
    {
        ASSERT_TRUE(ScaleProject(app->project(), factor));
        const QString path = QDir(root.path()).filePath(name);
        app->saveProjectTo(path);
        ASSERT_TRUE(app->openChosenProject(path)) << prompt.messages().join(u'|').toStdString();
        app->calculate();
    }

    // The largest power the unit delivered in a class, W/m², as its limit counts it: a limited plain
    // unit shares its limit over the class's day and night parts.
    static float largestDelivered(const PrimärEnergiUnits& u)
    {
        float top = 0;
        for (int t = -100; t <= 100; ++t)
            top = std::max(top, u.DayPower(2, 1, 0, t) + u.DayPower(2, 2, 0, t));
        return top;
    }

    static void compare(const Figures& a, const Figures& b, const std::string& where)
    {
        const auto close = [](double x, double y, double scale) {
            return std::fabs(x - y) <= 2e-3 * std::max(std::fabs(x), std::fabs(y)) + scale;
        };
        ASSERT_EQ(a.perM2.size(), b.perM2.size()) << where;
        ASSERT_EQ(a.building.size(), b.building.size()) << where;
        for (const auto& [name, v] : a.perM2)
            EXPECT_TRUE(close(v, b.perM2.at(name), 0.011)) << where << ": " << name << " per m² " << v << " and " << b.perM2.at(name);
        for (const auto& [name, v] : a.building)
            EXPECT_TRUE(close(2 * v, b.building.at(name), 0.2)) << where << ": " << name << " building " << v << " and "
                                                               << b.building.at(name);
    }
};

TEST_F(FloorScaleReaders, EveryTypeBuildingTwiceAsLargeHasTheSameFiguresPerM2AndTwiceTheBuildings)
{
    const char* entries[] = {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3"};
    for (const char* entry : entries)
        for (float area : {600.0f, 1000.0f, 2400.0f}) {
            const std::string where = std::string(entry) + " at " + std::to_string(int(area)) + " m²";
            choose(entry);
            const float own = app->project().building.Kr_Totalyta;
            ASSERT_GT(own, 0) << where;
            scaleAndReopen(area / own, QStringLiteral("base.kr7"));
            ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01) << where;
            const Figures base = collect();
            EXPECT_GT(base.building.at("total analysis heat"), 0) << where;
            EXPECT_GT(base.perM2.size(), 100u) << where;
            EXPECT_GT(base.building.size(), 100u) << where;
            scaleAndReopen(2.0, QStringLiteral("twice.kr7"));
            ASSERT_NEAR(app->project().building.Kr_Totalyta, 2 * area, 0.02) << where;
            compare(base, collect(), where);
        }
}

TEST_F(FloorScaleReaders, AUnitsPowerLimitHoldsItsKWAtEveryFloorArea)
{
    // The office's district heating limited to 5 kW: its largest delivered power is 5 kW of the
    // building at every size, and twice the building has it with its limit ×2.
    for (float area : {600.0f, 1000.0f, 2400.0f}) {
        choose("MNUFile_new1");
        scaleAndReopen(area / app->project().building.Kr_Totalyta, QStringLiteral("limited.kr7"));
        auto unit = app->project().heatProduction.Unit(1);
        ASSERT_TRUE(unit);
        unit->Limited = 1;
        unit->LimitedPower = 5;
        app->calculate();
        const auto ran = app->heatModel()->Unit(1);
        ASSERT_TRUE(ran);
        EXPECT_NEAR(floor_units::buildingKW(largestDelivered(*ran), area), 5.0, 0.01) << area;
        scaleAndReopen(2.0, QStringLiteral("limited2.kr7"));
        const auto twice = app->heatModel()->Unit(1);
        ASSERT_TRUE(twice);
        EXPECT_NEAR(app->project().heatProduction.Unit(1)->LimitedPower, 10.0, 1e-4) << area;
        EXPECT_NEAR(floor_units::buildingKW(largestDelivered(*twice), 2 * area), 10.0, 0.02) << area;
    }
}

TEST_F(FloorScaleReaders, ASolarCollectorsHeatHoldsItsKWhAtEveryFloorArea)
{
    // A flat collector of 0.2 m² that catches all the sun, first in the office's list: its heat is what
    // 0.2 m² catches in a year by the program's day-mean estimate of the sun, some 80 to 220 kWh in
    // Sweden, whatever the floor it serves (the office's hot water alone takes all of it, even in
    // summer and on 600 m²).
    std::map<float, double> kWh;
    for (float area : {600.0f, 2400.0f}) {
        choose("MNUFile_new1");
        scaleAndReopen(area / app->project().building.Kr_Totalyta, QStringLiteral("collector.kr7"));
        Primärenergi& heat = app->project().heatProduction;
        ASSERT_EQ(heat.Additem(), 1);
        heat.NrOfUnits = heat.UnitNr;
        heat.SwitchUnit(1, heat.UnitNr);
        PrimärEnergiUnits& c = *heat.Unit(1);
        c.Heater_TypeNr = 3;
        c.Heater_Nr = 12;
        c.SolarArea = 0.2f;
        c.SolarEfficiencyDiffuse = c.SolarEfficiencyDirect = 1.0f;
        c.SolarInClin = 0;
        c.SolarDirection = 0;
        c.OutdoorTempMin = -50;
        app->calculate();
        const HeatModelRef ran = app->heatModel();
        ASSERT_TRUE(ran && ran->Unit(1) && ran->Unit(1)->Heater_TypeNr == 3) << area;
        kWh[area] = floor_units::buildingKWh(ran->Energy(0, 0, 2, 1), area);
        EXPECT_GT(kWh[area], 80.0) << area << " m²";
        EXPECT_LT(kWh[area], 220.0) << area << " m²";
    }
    EXPECT_NEAR(kWh[2400.0f] / kWh[600.0f], 1.0, 0.01);
}

}  // namespace
}  // namespace kr7

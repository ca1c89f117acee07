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
#include "engine/aggregation/balance_parts.h"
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
#include <iostream>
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

    // The largest power the unit delivered in a day part of a class, W/m², as its limit counts it: the
    // limit of a plain unit holds in each day part.
    static float largestDelivered(const PrimärEnergiUnits& u)
    {
        float top = 0;
        for (int t = -100; t <= 100; ++t)
            top = std::max({top, u.DayPower(2, 1, 0, t), u.DayPower(2, 2, 0, t)});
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
            // The hot-water design power typed as the type building holds it: on Auto it is sized by the
            // probable flow of the building's tapping points, which grows slower than the floor (the
            // hot-water design power's own test follows it over the floor area).
            app->project().QVV.QtvvPowc = 0;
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

TEST_F(FloorScaleReaders, TheEnergyBalanceOfTheYearAndTheMonthsAgreesWithAHandCalculationAtEveryFloorArea)
{
    // The office with one extra electricity user of 2 kW running 1000 h a year, at 600 and 2400 m²: the
    // user's figures are per m² of floor (2000 kWh / A), the hot water follows the use profile's kWh
    // per m², and the balance, the months and the transmission parts add up. The ratios of program to
    // hand are printed for the record.
    for (float A : {600.0f, 2400.0f}) {
        choose("MNUFile_new1");
        scaleAndReopen(A / app->project().building.Kr_Totalyta, QStringLiteral("hand.kr7"));
        ASSERT_NEAR(app->project().building.Kr_Totalyta, A, 0.01);
        ProjectModel& p = app->project();
        p.kr.Kr_Antal_ExtraEl = 1;
        p.kr.Kr_ExtraEl(0).Effekt = 2;
        p.kr.Kr_ExtraEl(0).Drifttid = 1000;
        app->calculate();
        const ResultatClass& R = app->resultSets().CalcResult;
        const MonthResultGrid& grid = app->resultSets().MonthResults;
        const std::string at = std::to_string(int(A)) + " m²";
        const auto ratio = [&](const char* what, double program, double hand) {
            std::cout << "[hand " << at << "] " << what << ": program " << program << " hand " << hand << " ratio "
                      << program / hand << "\n";
            EXPECT_NEAR(program / hand, 1.0, 1e-3) << at << ": " << what;
        };

        // Extra electricity: W/m² in both day parts, Wh/m² a year split 10 : 14 by the hours of the parts.
        ratio("extra electricity power, W/m²", R.ExtraEl()->Eff(1), 2000.0 / A);
        ratio("extra electricity power at night, W/m²", R.ExtraEl()->Eff(2), 2000.0 / A);
        ratio("extra electricity of the year, Wh/m²", R.ExtraEl()->Ene(0), 2000.0 * 1000 / A);
        ratio("extra electricity of the day part, Wh/m²", R.ExtraEl()->Ene(1), 2000.0 * 1000 / A * 10 / 24);
        ratio("extra electricity of the building, kWh", floor_units::buildingKWh(R.ExtraEl()->Ene(0), A), 2000);
        // March takes its 31 days of the year; the months add up to the year.
        double months = 0;
        for (int m = 1; m <= 12; ++m)
            months += grid(1, m).ExtraEl()->Ene(0) + grid(2, m).ExtraEl()->Ene(0);
        ratio("extra electricity of the months, Wh/m²", months, 2000.0 * 1000 / A);
        ratio("extra electricity of March, Wh/m²", grid(1, 3).ExtraEl()->Ene(0) + grid(2, 3).ExtraEl()->Ene(0),
              2000.0 * 1000 / A * 31 / 365);

        // Hot water from the use profile: its kWh per m² a year, shared by the day-part percentage.
        const float profile = p.QVV.Ene(0);
        ASSERT_GT(profile, 0) << at;
        ratio("hot water of the year, Wh/m²", R.HotWater()->Ene(0), profile * 1000.0);
        ratio("hot water of the day part, Wh/m²", R.HotWater()->Ene(1), profile * 10.0 * p.QVV.ford);
        ratio("hot water of the building, kWh", floor_units::buildingKWh(R.HotWater()->Ene(0), A), profile * A);

        // Totals of the year: heat, electricity and cooling from their parts.
        ratio("total heat of the year, Wh/m²", R.TotalHeat()->Ene(0),
              double(R.HeatRad()->Ene(0)) + R.HeatBatt()->Ene(0) + R.HotWater()->Ene(0));
        const double el = double(R.LightPart()->Ene(0)) + R.FanPart()->Ene(0) + R.AuxPart()->Ene(0) +
                          R.ExtraEl()->Ene(0) + R.CoolMachEl()->Ene(0) + R.CoolMachWaterEl()->Ene(0);
        ratio("electricity of the year, Wh/m²", R.ElTotal()->Ene(0), el);
        ratio("cooling of the year, Wh/m²", R.CoolTotal()->Ene(0),
              double(R.CoolMachWater()->Ene(0)) + R.CoolBatt()->Ene(0));

        // The year's balance is closed: heat in and heat out cancel over the whole day, and over the day
        // and the night part together (the closing spreads their joint residual, not each one's).
        const double in0 = SumHeatParts(R, 0);
        ASSERT_GT(in0, 0) << at;
        EXPECT_LT(std::fabs(in0 + SumCoolParts(R, 0)) / in0, 1e-3) << at;
        const double in12 = double(SumHeatParts(R, 1)) + SumHeatParts(R, 2);
        EXPECT_LT(std::fabs(in12 + SumCoolParts(R, 1) + SumCoolParts(R, 2)) / in12, 1e-3) << at;
        // Each month is closed through its loss parts, which moves a part's months a little off the year's
        // figure (within a few per cent) while their sum over the seven parts stays the year's.
        double monthLoss = 0, yearLoss = 0;
        for (std::int16_t n = 11; n <= 17; ++n) {
            double sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += GetBalancePartIndex(grid(1, m), n)->Ene(0) + GetBalancePartIndex(grid(2, m), n)->Ene(0);
            const double year = GetBalancePartIndex(R, n)->Ene(0);
            monthLoss += sum;
            yearLoss += year;
            if (std::fabs(year) > 1) {
                std::cout << "[hand " << at << "] balance part " << n << " of the months, Wh/m²: program " << sum
                          << " year " << year << " ratio " << sum / year << "\n";
                EXPECT_NEAR(sum / year, 1.0, 0.03) << at << " balance part " << n;
            }
        }
        ratio("loss parts of the months, Wh/m²", monthLoss, yearLoss);
        for (int m = 1; m <= 12; ++m) {
            const double in = SumHeatParts(grid(1, m), 0);
            if (in > 1) {
                EXPECT_LT(std::fabs(in + SumCoolPartsEnergy(grid(1, m), 0)) / in, 0.01) << at << " month " << m;
            }
        }
        // Transmission: all facades, roof and ground make the total; walls, windows and doors the facades.
        const auto T = [&](std::int16_t i) { return double(R.Transmission(1, i)->Ene(0)); };
        ratio("transmission total, Wh/m²", T(TransIndex::Total),
              T(TransIndex::Facades) + T(TransIndex::Roof) + T(TransIndex::Ground));
        ratio("transmission of the facades, Wh/m²", T(TransIndex::Facades),
              T(TransIndex::Walls) + T(TransIndex::Windows) + T(TransIndex::Doors));
    }
}

// Every energy and power of the year result and of the month results, with the ventilation and the
// internal-load tables.
std::vector<float> ResultFigures(const CalcResultSets& rs)
{
    std::vector<float> v;
    for (int m = -1; m <= 12; ++m) {
        const ResultatClass& r = m < 0 ? rs.CalcResult : rs.MonthResults(1, m);
        const auto add = [&](const FysikalClass& q) {
            for (int k = 0; k <= 2; ++k) {
                v.push_back(q.Ene(k));
                v.push_back(q.Eff(k));
            }
        };
        for (int i = 0; i < ResultatClass::SingleCount; ++i)
            add(*r.quantity(static_cast<ResultatClass::Quantity>(i)));
        for (std::int16_t t = 0; t <= 2; ++t) {
            add(*r.Vent(t));
            add(*r.OfriVent(t));
        }
        for (std::int16_t a = 0; a <= 5; ++a)
            for (std::int16_t b = 0; b <= 2; ++b) {
                add(*r.user(a, b));
                add(*r.Exch(a, b));
            }
    }
    return v;
}

TEST_F(FloorScaleReaders, ARunCarriesNothingOfTheRunsBeforeIt)
{
    // The dwelling alone, then the office (whose summer brings heat in with the ventilation) twice, then
    // the dwelling again: a repeated run and a project opened after another give the figures of their own
    // first run. The inward ventilation used to grow with every run.
    choose("MNUFile_new2");
    app->calculate();
    const std::vector<float> dwelling = ResultFigures(app->resultSets());
    choose("MNUFile_new1");
    app->calculate();
    const std::vector<float> office = ResultFigures(app->resultSets());
    ASSERT_GT(app->resultSets().CalcResult.Vent(2)->Ene(0), 1);
    app->calculate();
    EXPECT_EQ(ResultFigures(app->resultSets()), office);
    choose("MNUFile_new2");
    app->calculate();
    EXPECT_EQ(ResultFigures(app->resultSets()), dwelling);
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

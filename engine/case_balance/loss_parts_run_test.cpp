// Whole runs of the three type buildings with each climate-control system: every loss part of the year
// balance, as the cases leave it, against its own temperature difference worked out by hand from the
// run's classes, and the cases' balance closing before the closing step, which is left the rounding and
// spreads it over the loss parts.
#include "engine/driver/office_rig_test.h"
#include "engine/driver/driver.h"
#include "engine/driver/case_setup.h"
#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/hvac_run.h"

#include "model/climate/climate_file.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/details_default.h"
#include "project/defaults/project_defaults.h"
#include "project/services/project_scale.h"

#include "core/settings/adress.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kr7 {
namespace {

constexpr std::int32_t Stockholm = 37416;
constexpr double AirHeatPerLitre = 1215.6 / 1000;  // W per l/s and K

// Order of the kept loss parts.
enum Part { Walls, Windows, Doors, Roof, Ground, Ventilation, Leakage, PartCount };

struct Variant {
    std::int16_t building;
    const char* name;
    std::int16_t system;
    float fanPower = 0;  // the fans' W per l/s; 0 keeps the type building's
    double size = 1;     // times the type building's 600 m² of floor
};

std::ostream& operator<<(std::ostream& os, const Variant& v)
{
    return os << v.name << " type " << v.system << " fans " << v.fanPower << " size " << v.size;
}

struct TypeBuildingLosses : ::testing::TestWithParam<Variant>, OfficeRig {
    PrimEnergyData heatPlants{&prompt, &texts, QString()};

    void SetUp() override
    {
        // The heat-plant library gives the new project's production unit its figures, as at the start of
        // the program.
        QFile library(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/data/HeatPlants/Data [English].KR7HPData"));
        ASSERT_TRUE(library.open(QIODevice::ReadOnly));
        heatPlants.ReadData(library, library.fileName());
        project.heatProduction.setLibrary(&heatPlants);
        project.heatProduction.TypeNr = heatPlants.Heaters().StandardNr;

        makeTypeBuilding(GetParam().building, Stockholm);
        project.hvac.Kr_Systemval(1) = GetParam().system;
        if (GetParam().fanPower > 0)
            project.hvac.Kr_Fantal(1) = GetParam().fanPower;
        ASSERT_TRUE(ScaleProject(project, GetParam().size));
        UseCaseSteps(ctx, site);
    }

    // The loss parts by hand, Wh per m² of floor over the year: each class and day part for its hours.
    // Walls lose by the class temperature, windows by the outdoor temperature of the day part. The
    // ventilation carries the air from the temperature the unit draws it at to the room's, less the heat
    // its exchanger gives back and the moisture its cooling coil condenses, and with it the fans' heat
    // that the fan shares of the unit's loss table do not give the supply air.
    struct HandLosses {
        double walls = 0, windows = 0, ventilation = 0;
    };
    HandLosses byHand() const
    {
        const auto& b = project.building;
        const auto& h = project.hvac;
        const auto& cb = tables.caseBalance;
        const double A = b.Kr_Totalyta;
        const auto& Um = tables.envelopeLoss.Um;
        double uaWalls = 0, uaWindows = 0;
        for (int i = 0; i <= 3; ++i) {
            uaWalls += Um.Net_Direction_UA(i + 1);
            uaWindows += double(b.Kr_Window(i, 2)) * b.Kr_Window(i, 0);
        }
        const std::int16_t system = h.Kr_Systemval(1);
        const int first = tables.Kv_MinTempClass(0), last = tables.Kv_MaxTempClass(0);
        // The unit's loss table: the mean efficiency of the two fans, and the share of the fans' rise
        // that the supply air takes (its points 1 and 2 and the supply fan's own loss).
        const auto L = [&](int row, int column) { return double(h.Kr_Details(1, row, column)); };
        const double eta = (L(4, 2) * L(4, 1) + L(3, 2) * L(3, 1)) / 20000;
        const double fanLoss = L(3, 4) != 0 ? 1 - L(3, 2) / 100 : 1 - L(3, 2) * L(3, 1) / 10000;
        const double supplyShare = (L(1, 1) + L(1, 2)) / 100 + fanLoss / 2;
        // The exhaust-air unit's fan heat all leaves with the exhaust air: its mean power by day part.
        double exhaustFan[3] = {0, 0, 0};
        if (system == 4)
            for (int d = 1; d <= 2; ++d) {
                double hours = 0;
                for (int c = first; c <= last; ++c)
                    hours += tables.Kv_UseHours(d, c);
                exhaustFan[d] = ctx.results.CalcResult.FanPart()->Ene(d) / hours;
            }
        HandLosses hand;
        for (int c = first; c <= last; ++c)
            for (int d = 1; d <= 2; ++d) {
                const double hours = tables.Kv_UseHours(d, c);
                const double room = tables.Lv_InDoorTempCase(1, d, c);
                const double outdoor = tables.climateStep.Kv_MeanOutTemp(d, c);
                const double flow = tables.Lv_AirFlowCase(1, d, c);
                hand.walls += hours * uaWalls * std::max(0.0, room - c / 2.0) / A;
                hand.windows += hours * uaWindows * std::max(0.0, room - outdoor) / A;
                double carried;
                if (system <= 3) {
                    const double airPower = flow * AirHeatPerLitre;  // W/m² per K
                    carried = airPower * (room - tables.Lv_IntakeAirTemp(1, d, c));
                    // The fans' rise is their electricity times the efficiency over the air's heat.
                    const double rise = cb.Lv_FanTempRise(d, c);
                    const double fanPower = eta > 0 ? rise * airPower / eta : 0;
                    carried += fanPower - supplyShare * rise * airPower;
                    // Heat recovered on the heating side, cold on the cooling side.
                    carried -= cb.Lv_HXRise(-d, c) - airPower * cb.Lv_HXCoolRise(d, c);
                    const double moisture =
                        airPower * (tables.hvac.Lv_CoilInTemp(1, d, c) - tables.Lv_SupplyTemp1(1, d, c));
                    carried -= std::min(double(cb.Lv_CoolBattPower(d, c)), moisture);
                } else {
                    carried = flow * AirHeatPerLitre * (room - outdoor) + exhaustFan[d];
                }
                hand.ventilation += hours * std::max(0.0, carried);
            }
        return hand;
    }

    // Runs the calculation; each loss part against its hand figure, before and after the closing.
    void checkLossParts()
    {
        // The hand sums take the classes as the case balance saw them: a later step (airing) moves the
        // indoor temperatures on.
        HandLosses hand;
        const DriverHooks::HeatStep caseBalance = ctx.hooks.Df_MainFlowCalc;
        ctx.hooks.Df_MainFlowCalc = [&](CalcContext& c, HeatModelRef& model) {
            caseBalance(c, model);
            hand = byHand();
        };
        HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
        const RunOutcome outcome = RunCalculation(heat, ctx);
        ASSERT_TRUE(outcome.complete) << outcome.error.toStdString()
                                      << outcome.incomplete.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(tables.Pv_LastDayType, 1) << "the hand sums take one day type";
        ASSERT_NE(project.hvac.Kr_VerkningsgradVariabel(1, 1, 5), 1.0f) << "the hand sums take no duct transmission";

        const AggregationTables& kept = tables.aggregation;
        EXPECT_NEAR(kept.lossesBeforeClosing[Walls], hand.walls, 0.005 * hand.walls);
        EXPECT_NEAR(kept.lossesBeforeClosing[Windows], hand.windows, 0.005 * hand.windows);
        EXPECT_NEAR(kept.lossesBeforeClosing[Ventilation], hand.ventilation, 0.005 * hand.ventilation + 1);

        double losses = 0;
        for (float part : kept.lossesBeforeClosing)
            losses += part;
        const double residual = kept.residualBeforeClosing;
        RecordProperty("residual_percent", std::to_string(100 * residual / losses));
        EXPECT_LE(std::fabs(residual), 0.05 * losses) << "residual " << 100 * residual / losses << " % of the losses";
        // The closing spreads the rest over the loss parts by their size: the walls take their share of it,
        // and are then left what their U-values, areas and the climate give.
        const double walls = ctx.results.CalcResult.Transmission(1, 6)->Ene(0);
        EXPECT_NEAR(walls, hand.walls * (1 + residual / losses), 0.005 * hand.walls)
            << "residual " << 100 * residual / losses << " % of the losses";
        EXPECT_NEAR(walls, hand.walls, 0.05 * hand.walls);
    }
};

// The same buildings with other fans.
struct FanPowerLosses : TypeBuildingLosses {};

TEST_P(FanPowerLosses, TheWallsLoseWhatTheirUValuesGiveWhateverTheFansDraw) { checkLossParts(); }

TEST_P(TypeBuildingLosses, EachLossPartFollowsItsOwnTemperatureDifference) { checkLossParts(); }

// The unit window's automatic full flow asks the design-mode flow twice in a row with the same arguments
// and takes the second; the window asks once. The first evaluation leaves its state in the tables the
// second starts from: with the run's tables of each type building and system, at several supply-air
// temperatures, the second gives the first's flow to the last bit.
TEST_P(TypeBuildingLosses, TheDesignFlowAskedTwiceGivesTheSameFlow)
{
    HeatModelRef heat = std::make_shared<Primärenergi>(project.heatProduction);
    ASSERT_TRUE(RunCalculation(heat, ctx).complete);
    for (float supply : {10.0f, 14.0f, 16.0f, 18.0f}) {
        SCOPED_TRACE(supply);
        const std::int16_t peak = hvac::OutTempMaxClass(ctx, 0);
        const std::optional<float> first = hvac::CalcAirFlow(ctx, 0, supply, hvac::OutTempPeak(ctx, 0), peak, 1);
        const std::optional<float> second = hvac::CalcAirFlow(ctx, 0, supply, hvac::OutTempPeak(ctx, 0), peak, 1);
        EXPECT_EQ(first, second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stockholm, TypeBuildingLosses,
    ::testing::Values(Variant{defaults::Office, "office", 1}, Variant{defaults::Office, "office", 2},
                      Variant{defaults::Office, "office", 3}, Variant{defaults::Office, "office", 4},
                      Variant{defaults::Dwelling, "dwelling", 1}, Variant{defaults::Dwelling, "dwelling", 2},
                      Variant{defaults::Dwelling, "dwelling", 3}, Variant{defaults::Dwelling, "dwelling", 4},
                      Variant{defaults::School, "school", 1}, Variant{defaults::School, "school", 2},
                      Variant{defaults::School, "school", 3}, Variant{defaults::School, "school", 4}),
    [](const ::testing::TestParamInfo<Variant>& info) {
        return std::string(info.param.name) + "_type" + std::to_string(info.param.system);
    });

// The type buildings with their own systems (the office water-cooled, the dwelling with an exhaust-air
// unit, the school with supply and exhaust fans) and fans of 1 and 4 W per l/s, at 600 and 2400 m² of
// floor: the walls lose what their U-values, areas and the climate give whatever the fans draw.
INSTANTIATE_TEST_SUITE_P(
    Stockholm, FanPowerLosses,
    ::testing::Values(Variant{defaults::Office, "office", 3, 1.0f, 1},
                      Variant{defaults::Office, "office", 3, 4.0f, 4},
                      Variant{defaults::Dwelling, "dwelling", 4, 1.0f, 4},
                      Variant{defaults::Dwelling, "dwelling", 4, 4.0f, 1},
                      Variant{defaults::School, "school", 1, 1.0f, 1},
                      Variant{defaults::School, "school", 1, 4.0f, 1},
                      Variant{defaults::School, "school", 1, 4.0f, 4}),
    [](const ::testing::TestParamInfo<Variant>& info) {
        return std::string(info.param.name) + "_type" + std::to_string(info.param.system) + "_fans" +
               std::to_string(int(info.param.fanPower)) + "_m2_" + std::to_string(int(600 * info.param.size));
    });

}  // namespace
}  // namespace kr7

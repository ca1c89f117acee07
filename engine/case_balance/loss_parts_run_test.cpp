// Whole runs of the three type buildings with each climate-control system: every loss part of the year
// balance, as the cases leave it, against its own temperature difference worked out by hand from the
// run's classes, and the cases' balance closing before the closing step, which is left the rounding.
#include "engine/driver/office_rig_test.h"
#include "engine/driver/driver.h"
#include "engine/driver/case_setup.h"

#include "model/climate/climate_file.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/details_default.h"
#include "project/defaults/project_defaults.h"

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
};

std::ostream& operator<<(std::ostream& os, const Variant& v) { return os << v.name << " type " << v.system; }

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
};

TEST_P(TypeBuildingLosses, EachLossPartFollowsItsOwnTemperatureDifference)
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
    ASSERT_TRUE(outcome.complete) << outcome.error.toStdString() << outcome.incomplete.join(QLatin1Char(' ')).toStdString();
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
    // The closing then leaves the walls what their U-values, areas and the climate give.
    const double walls = ctx.results.CalcResult.Transmission(1, 6)->Ene(0);
    EXPECT_NEAR(walls, hand.walls, 0.05 * hand.walls);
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

}  // namespace
}  // namespace kr7

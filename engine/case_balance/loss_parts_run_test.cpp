// Whole runs of the three type buildings with each climate-control system: every loss part of the year
// balance, as the cases leave it, against its own temperature difference worked out by hand from the
// run's classes, and the closing step, which spreads the rest of the balance over the loss parts.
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
    // ventilation is the heat the air leaving the unit carries above the outdoor air of the day part: its
    // temperature after the exchanger and the exhaust fan, less the outdoor temperature, times the flow.
    // (For every system but the water-cooled one this is the surrounding temperature of the case; the
    // water-cooled system's, its supply air after the exchanger, would take the recovery off twice.)
    struct HandLosses {
        double walls = 0, windows = 0, ventilation = 0;
    };
    HandLosses byHand() const
    {
        const auto& b = project.building;
        const double A = b.Kr_Totalyta;
        const auto& Um = tables.envelopeLoss.Um;
        double uaWalls = 0, uaWindows = 0;
        for (int i = 0; i <= 3; ++i) {
            uaWalls += Um.Net_Direction_UA(i + 1);
            uaWindows += double(b.Kr_Window(i, 2)) * b.Kr_Window(i, 0);
        }
        const int first = tables.Kv_MinTempClass(0), last = tables.Kv_MaxTempClass(0);
        HandLosses hand;
        for (int c = first; c <= last; ++c)
            for (int d = 1; d <= 2; ++d) {
                const double hours = tables.Kv_UseHours(d, c);
                const double room = tables.Lv_InDoorTempCase(1, d, c);
                const double outdoor = tables.climateStep.Kv_MeanOutTemp(d, c);
                const double flow = tables.Lv_AirFlowCase(1, d, c);
                hand.walls += hours * uaWalls * std::max(0.0, room - c / 2.0) / A;
                hand.windows += hours * uaWindows * std::max(0.0, room - outdoor) / A;
                const double carried = flow * AirHeatPerLitre * (tables.Lv_ExhaustTemp3(1, d, c) - outdoor);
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
    // The closing spreads the rest over the loss parts by their size: the walls take their share of it.
    const double walls = ctx.results.CalcResult.Transmission(1, 6)->Ene(0);
    EXPECT_NEAR(walls, hand.walls * (1 + residual / losses), 0.005 * hand.walls)
        << "residual " << 100 * residual / losses << " % of the losses";
}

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

}  // namespace
}  // namespace kr7

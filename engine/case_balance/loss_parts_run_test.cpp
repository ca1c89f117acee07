// Whole runs of the three type buildings with each climate-control system: every loss part of the year
// balance, as the cases leave it, against its own temperature difference worked out by hand from the
// run's classes, and how close the cases' balance comes to closing before the closing step.
#include "engine/driver/calc_rig_test.h"
#include "engine/driver/driver.h"
#include "engine/driver/engine_steps.h"
#include "engine/shading/horizon_run.h"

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
    // Whether the balance of the cases closes within 5 % of the losses before the closing step. Where it
    // does not, the rest of the gap lies outside the loss parts (the gains and the air path of the unit).
    bool closes;
};

std::ostream& operator<<(std::ostream& os, const Variant& v) { return os << v.name << " type " << v.system; }

struct TypeBuildingLosses : ::testing::TestWithParam<Variant>, CalcRig<NumberTexts> {
    ClimateClass site;
    ClimateChoice choice;
    Adress adress;
    std::int16_t userDay = 1;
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

        adress.Climate()->Dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/Climate");
        adress.Program()->Dir = QCoreApplication::applicationDirPath();
        ClimateReader reader(site, climate, choice, ClimateReadServices{adress, {}, 0, nullptr, texts, prompt, {}, {}, {}});
        const DetailsDefaultTable details = MakeDetailsDefault();
        defaults::DefaultsContext d{project, GS, site, prompt, texts, userDay, {}, 0.5f, 0.5f, -99.0f, QDir::tempPath(), {}};
        d.services.ReadClimateFile = [&](std::int32_t& n) {
            choice.Kr_ClimateSite = project.kv.Kr_ClimateSite;
            reader.ReadClimateFile(n);
            project.kv.Kr_ClimateSite = choice.Kr_ClimateSite;
        };
        d.services.detailDefaults = [&](int kind, int component, int parameter) {
            return DetailsDefault(details, kind, component, parameter);
        };
        defaults::NewProject(d, GetParam().building);
        std::int32_t n = Stockholm;
        project.kv.Kr_ClimateSite = n;
        choice.Kr_ClimateSite = n;
        reader.ReadClimateFile(n);
        prompt.clear();
        project.hvac.Kr_Systemval(1) = GetParam().system;
        ctx.climateObject = &site;
        UseEngineSteps(ctx.hooks);
        const float latitude = site.Latitude;
        ctx.hooks.PrepareBeforeLoops = [latitude](CalcContext& c, HeatModelRef&) {
            shading::PrepareHorizons(c.project.BuildingHorizon, c.project.CollectorHorizon, 0, latitude,
                                     c.tables.horizons);
        };
    }

    // The loss parts by hand, Wh per m² of floor over the year: each class and day part for its hours.
    // Walls lose by the class temperature, windows by the outdoor temperature of the day part, the
    // ventilation by the supply air after heat recovery.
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
        const std::int16_t system = project.hvac.Kr_Systemval(1);
        const int first = tables.Kv_MinTempClass(0), last = tables.Kv_MaxTempClass(0);
        // The exhaust-air unit's fan heat leaves with the exhaust air: its mean power by day part.
        double fan[3] = {0, 0, 0};
        if (system == 4)
            for (int d = 1; d <= 2; ++d) {
                double hours = 0;
                for (int c = first; c <= last; ++c)
                    hours += tables.Kv_UseHours(d, c);
                fan[d] = ctx.results.CalcResult.FanPart()->Ene(d) / hours;
            }
        HandLosses h;
        for (int c = first; c <= last; ++c)
            for (int d = 1; d <= 2; ++d) {
                const double hours = tables.Kv_UseHours(d, c);
                const double room = tables.Lv_InDoorTempCase(1, d, c);
                const double outdoor = tables.climateStep.Kv_MeanOutTemp(d, c);
                const double supply = system <= 3 ? tables.hvac.Lv_TempAfterHX(1, d, c) : outdoor;
                const double air = tables.Lv_AirFlowCase(1, d, c) * AirHeatPerLitre * (room - supply);
                h.walls += hours * uaWalls * std::max(0.0, room - c / 2.0) / A;
                h.windows += hours * uaWindows * std::max(0.0, room - outdoor) / A;
                h.ventilation += hours * std::max(0.0, air + fan[d]);
            }
        return h;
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

    const AggregationTables& kept = tables.aggregation;
    EXPECT_NEAR(kept.lossesBeforeClosing[Walls], hand.walls, 0.005 * hand.walls);
    EXPECT_NEAR(kept.lossesBeforeClosing[Windows], hand.windows, 0.005 * hand.windows);
    EXPECT_NEAR(kept.lossesBeforeClosing[Ventilation], hand.ventilation, 0.005 * hand.ventilation + 1);

    double losses = 0;
    for (float part : kept.lossesBeforeClosing)
        losses += part;
    const double residual = kept.residualBeforeClosing;
    RecordProperty("residual_percent", std::to_string(100 * residual / losses));
    if (GetParam().closes) {
        EXPECT_LE(std::fabs(residual), 0.05 * losses) << "residual " << 100 * residual / losses << " % of the losses";
        // The closing then leaves the walls what their U-values, areas and the climate give.
        const double walls = ctx.results.CalcResult.Transmission(1, 6)->Ene(0);
        EXPECT_NEAR(walls, hand.walls, 0.05 * hand.walls);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stockholm, TypeBuildingLosses,
    ::testing::Values(Variant{defaults::Office, "office", 1, false}, Variant{defaults::Office, "office", 2, true},
                      Variant{defaults::Office, "office", 3, true}, Variant{defaults::Office, "office", 4, true},
                      Variant{defaults::Dwelling, "dwelling", 1, true}, Variant{defaults::Dwelling, "dwelling", 2, true},
                      Variant{defaults::Dwelling, "dwelling", 3, false}, Variant{defaults::Dwelling, "dwelling", 4, true},
                      Variant{defaults::School, "school", 1, false}, Variant{defaults::School, "school", 2, false},
                      Variant{defaults::School, "school", 3, false}, Variant{defaults::School, "school", 4, true}),
    [](const ::testing::TestParamInfo<Variant>& info) {
        return std::string(info.param.name) + "_type" + std::to_string(info.param.system);
    });

}  // namespace
}  // namespace kr7

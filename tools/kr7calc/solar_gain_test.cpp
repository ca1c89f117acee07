// The office's solar gain through its windows at 600 and 2400 m² of floor against the hand figure of
// EN ISO 13790 (Q_sol = sum of g x A_w x I_sol over the windows, no shading, all glass): the year's
// irradiation of each facade is the climate's solar curve over the hours of the day part, which carry the
// whole day's radiation.
#include "tools/tool_run.h"

#include "engine/driver/run_tables.h"
#include "engine/driver/solar_factor.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using tools::ToolRun;

TEST(Kr7calcSolarGain, TheOfficesSolarGainIsTheSunOnItsWindowsOnce)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const double scale : {1.0, 4.0}) {
        ToolRun r(bin);
        ASSERT_TRUE(r.open(tools::ShippedTypeBuilding(bin, 1)));
        if (scale != 1.0)
            ScaleProject(r.project, scale);
        ASSERT_TRUE(r.useClimate());
        ASSERT_TRUE(r.run().complete);
        const CalcContext& ctx = *r.context();
        const SolarCurveInputs curve = SolarCurveInputsOf(ctx);
        const auto& b = r.project.building;
        const double area = b.Kr_Totalyta;
        ASSERT_NEAR(area, 600.0 * scale, 1e-3);
        const std::string at = std::to_string(int(area)) + " m²";
        // The hand figure holds for unshaded windows of clear glass on a site without ground reflection.
        ASSERT_EQ(r.project.kr.Kv_MarkReflektion, 0.0f);
        ASSERT_EQ(r.project.envelope.omgivning.ByggnadsVinkel, 0.0f);
        ASSERT_EQ(b.Kr_Roof(3), 0.0f);
        double hand = 0;  // Wh a year for the building
        for (int q = 1; q <= 4; ++q) {
            ASSERT_EQ(b.Bl_Avskuggning(q - 1), 0);
            ASSERT_EQ(b.Kr_Window(q - 1, 3), 100.0f);
            double I = 0;  // Wh per m² of facade a year
            for (int c = -100; c <= 100; ++c) {
                const float t = float(c / 2.0);
                I += double(ctx.tables.climateStep.Kv_FikHours(1, c)) * (SolarFactorAt(curve, q, 1, t) + SolarFactorAt(curve, q, 2, t));
            }
            // A south facade at the office's site gets 600 to 900 kWh per m² a year, a north one 250 to 400.
            if (q == 1) {
                EXPECT_GT(I, 600e3) << at;
            }
            if (q == 4) {
                EXPECT_LT(I, 400e3) << at;
            }
            hand += double(b.Kr_Window(q - 1, 1)) * b.Kr_Window(q - 1, 0) * I;
        }
        // kWh per m² of floor and year; the program's year figure is Wh per m² of floor.
        const double program = ctx.results.CalcResult.SolarPart()->Ene(0) / 1000.0;
        hand /= 1000.0 * area;
        EXPECT_NEAR(program / hand, 1.0, 0.02) << at << ": " << program << " against " << hand << " kWh/m²";
    }
}

}  // namespace
}  // namespace kr7

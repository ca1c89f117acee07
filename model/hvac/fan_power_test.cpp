#include "model/hvac/fan_power.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;

TEST(FanPower, NoFlowOrNoDesignFlowGivesTheDesignSfp)
{
    for (std::int16_t mode = 0; mode <= 6; ++mode) {
        EXPECT_FLOAT_EQ(GetSFP_foraflow(mode, 2, 2.0f, 1, 1.0f, 0.0f, 0.5f, 0.6f), 2.0f) << mode;
        EXPECT_FLOAT_EQ(GetSFP_foraflow(mode, 2, 2.0f, 1, 0.0f, 0.5f, 0.5f, 0.6f), 2.0f) << mode;
    }
}

TEST(FanPower, TheModesCurves)
{
    struct Case { std::int16_t mode, kind, exponent; float flow, breakFlow, limit, expected; };
    const Case cases[] = {
        {0, 1, 1, 0.5f, 0, 0, 2.0f},                        // constant outside variable flow
        {0, 2, 1, 0.5f, 0, 0, float(2.0 * std::pow(0.5, 1.5))},
        {0, 2, 0, 0.5f, 0, 0, 1.0f},
        {1, 2, 0, 0.3f, 0.5f, 0.6f, 0.6f},                  // linear: the limit below the break flow,
        {1, 2, 0, 0.75f, 0.5f, 0.6f, 1.3f},                 // a straight line above it,
        {1, 2, 0, 1.5f, 0.5f, 0.6f, 2.0f},                  // the design SFP above the design flow
        {2, 2, 0, 0.75f, 0.5f, 2.5f, 2.5f},                 // a limit above the design SFP holds everywhere
        {2, 2, 0, 0.75f, 0.5f, 0.6f, float(0.6 + 1.4 * std::pow(0.5, 1.5))},
        {3, 2, 0, 0.75f, 0.5f, 0.6f, 1.3f},
        {2, 2, 0, 1.2f, 1.5f, 0.6f, 0.6f},                  // a break flow above the design flow
        {2, 2, 0, 1.6f, 1.5f, 0.6f, 0.6f},
        {4, 2, 0, 0.25f, 0, 10.0f, float(2.0 * std::pow(0.25, 1.5) + 0.02)},   // x = 0: S / 100
        {4, 2, 0, 0.1f, 0, 10.0f, float(2.0 * std::pow(0.1, 1.5) + 2.0 * std::pow(4.0, 2.5) / 100)},
        {4, 2, 0, 0.1f, 0, 0.0f, float(2.0 * std::pow(0.1, 1.5))},             // a limit of 0: no extra
        {5, 2, 0, 0.1f, 0, 0.05f, float(2.0 * 0.1 + 0.05)},
        {6, 2, 0, 0.1f, 0, 0.6f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetSFP_foraflow(c.mode, c.kind, 2.0f, c.exponent, 1.0f, c.flow, c.breakFlow, c.limit), c.expected, 1e-5)
            << c.mode << " at " << c.flow;
}

TEST(FanPower, AnUnknownModeIsToldAndGivesTheDesignSfp)
{
    QString told;
    EXPECT_FLOAT_EQ(GetSFP_foraflow(7, 2, 2.0f, 0, 1.0f, 0.5f, 0.5f, 0.6f, [&](const QString& t) { told = t; }), 2.0f);
    EXPECT_EQ(told, QStringLiteral("Cant handle index in rutine GetSFP_foraflow index=7"));
}

/*
 * Fills one sun case of a curve table with built-in default parameters, for two types and four
 * directions. Other sun cases in the table are left as they are.
 */
#include "model/climate/sun_curve_defaults.h"

namespace kr7 {

namespace {

// By type (direct, diffuse), parameter in the order 0, 1, 2, 3, 4, -1, -2, -3, -4, direction south,
// east, west, north.
constexpr float Defaults[2][9][4] = {
    {{943, 171, 202.5f, 529.8f},
     {-22.6f, 24, 10, -236},
     {2.98f, 7.93f, 9.85f, 36.12f},
     {-0.127f, -0.942f, -0.8289f, -2.17f},
     {0.01f, 0.0354f, 0.0278f, 0.0465f},
     {3684, 4047, 3880, 1172},
     {24, 24, 24, 24},
     {2308, 389, 380, 1},
     {-13, -5, -4, 5}},
    {{514, 331, 351, 224},
     {-2.7f, -33.7f, -35.4f, -14.9f},
     {3.53f, 12.04f, 12.18f, 7.5f},
     {0.0893f, -0.51f, -0.4816f, -0.29f},
     {-0.0073f, 0.0058f, 0.0045f, 0.0024f},
     {1306, 1331, 1352, 963},
     {24, 24, 24, 24},
     {745, 309, 327, 220},
     {-11, 1, 1, 0}},
};

// Maps each row of the defaults to its parameter index, so row 5 is parameter -1. The order must
// match the rows above.
constexpr int Parameters[9] = {0, 1, 2, 3, 4, -1, -2, -3, -4};

}  // namespace

void SetDefaultSunCurves(Array<float, 4>& table, std::int16_t sunCase)
{
    // Types and directions count from 1 in the table but from 0 in the defaults: type 2, direction
    // 1, parameter -1 receives 1306.
    for (int type = 1; type <= 2; ++type)
        for (int row = 0; row < 9; ++row)
            for (int d = 1; d <= 4; ++d)
                table(sunCase, type, d, Parameters[row]) = Defaults[type - 1][row][d - 1];
}

}  // namespace kr7

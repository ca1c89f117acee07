#include "engine/driver/solar_tables.h"

namespace kr7 {

SunFactorTables::SunFactorTables()
    : SolLastAtLatitude({1, 2}, {0, 5}, {1, 2}, {0, 3}),
      SolDayShare({1, 2}, {0, 5}, {0, 2}),
      SolDirFactor({0, 5})
{
    // The factors of the sun view before the first calculation.
    static constexpr float start[] = {0.0f, 0.83f, 0.57f, 0.81f, 0.72f, 0.8f};
    for (int i = 0; i <= 5; ++i)
        SolDirFactor(i) = start[i];
}

SolarGainTables::SolarGainTables()
    : FacadeDirWeight({1, 4}, {1, 4}), SolGainByClass({0, 35}, {-100, 100}), NightSpread({1, 2}, {0, 4})
{
    NightSpread.fill(float(1 / 1.4));
}

}  // namespace kr7

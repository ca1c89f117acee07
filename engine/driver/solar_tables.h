// The solar tables of a calculation run: the daytime share of the solar heat by direction (the split of
// each day's solar heat between the day part and the night part), the facades' weights by compass
// direction, and the solar gains through the windows by outdoor class. They are one member of RunTables;
// the outputs of the day-share routine also serve outside a run, in an object the caller owns.
#pragma once

#include "core/base/array.h"

#include <cstdint>

namespace kr7 {

// Indexes: radiation kind 1 direct, 2 diffuse; direction 0 roof (horizontal), 1 south, 2 east, 3 west,
// 4 north, 5 horizontal; season 1 summer, 2 winter; storage class 0 none, 1 light, 2 normal, 3 heavy.
struct SunFactorTables {
    SunFactorTables();

    // The solar-load distribution table interpolated to the site's latitude, per cent
    // (kind 1..2, direction 0..5, season 1..2, storage class 0..3).
    Array<float, 4> SolLastAtLatitude;
    // Share (0..1) of the day's solar heat that warms the building in the day part, after the storage
    // class and the internal shading (kind 1..2, direction 0..5, season 0..2); season 0 holds winter
    // minus summer for directions 1..5.
    Array<float, 3> SolDayShare;
    // The per-direction factor the sun view shows (direction 0..5).
    Array<float, 1> SolDirFactor;
};

struct SolarGainTables {
    SolarGainTables();

    SunFactorTables sun;
    // The building's orientation angle brought into 0..360 (360 itself becomes 0), degrees; set tells
    // whether the run got as far.
    float ByggnadsVinkel = 0;
    bool ByggnadsVinkelSet = false;
    // Share of facade f's windows that faces direction e (direction 1..4, facade 1..4).
    Array<float, 2> FacadeDirWeight;
    // Per outdoor class (slot 0..35, class -100..100): day part 1 in slots 0..17, day part 2 in 18..35.
    // Within a day part's 18 slots from base b: b + d the gain of direction d (0..4) and b + 5 their
    // sum; b + 6 + d the direct term and b + 11 its sum; b + 12 + d the diffuse term and b + 17 its sum.
    // Gains are in the units of the solar curve times window area (W for the building).
    Array<float, 2> SolGainByClass;
    // How thin the night part spreads the share of the sun that the day part leaves, per unit of that
    // share (kind 1 direct, 2 diffuse; direction 0..4): the solar-gain step sets it so that the night part
    // gives off over its hours what the day part leaves over its own; 1/1.4 (the night part's hours over
    // the day part's) until a step has hours to set it from.
    Array<float, 2> NightSpread;
    // The solar steps report the first error of a run only; later ones only keep the run incomplete.
    bool errorShown = false;
};

}  // namespace kr7

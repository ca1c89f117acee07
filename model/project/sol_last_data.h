// The built-in values of the solar-load distribution: the share of the solar heat that warms the building
// in the day part (8:00 to 18:00), and the storage of solar heat between days.
//
// The calculation balances each case by day part, so the solar heat of a day must be split between the
// day part and the night part. The table gives that split in per cent for each kind of radiation, facade
// direction, season, storage class of the building and latitude; the calculation interpolates it to the
// site's latitude. The program starts with these values, every new project gets them, and a project file
// keeps its own copy of the table.
#pragma once

#include "core/base/array.h"
#include "model/project/array5.h"

#include <cstdint>

namespace kr7 {

// Storage of solar heat between days by storage class 0..3 (no storage, light, normal, heavy building),
// the same for every direction: 0 no storage, 1 storage such that every day receives the mean solar heat.
inline constexpr float SolStorageBuiltIn[4] = {0.0f, 0.0f, 0.1f, 0.5f};

// The storage factors shaped as Pv_SolLagringFac (storage class 0..3, direction slot 0..5), all
// directions of a class alike.
Array<float, 2> SolStorageFactorsBuiltIn();

// Fills directions 1..5 of a table shaped as Pv_SolLastFlyttningFacLat (kind 1..2, direction 0..5, season
// index 0 summer and 1 winter, storage class 0..3, latitude row 0..9 for 0°, 10° ... 90°) with the
// built-in percentages. Direction slot 0, which the built-in values do not use, keeps what it holds. An
// index outside the table's bounds raises the subscript error.
void FillSolLastData(Array5<std::int16_t>& table);

// A project file written before the table was kept in it holds nothing but zeros there: no value set of
// the table is all zeros, which would leave all the solar heat to the night part.
bool SolLastTableIsEmpty(const Array5<std::int16_t>& table);

}  // namespace kr7

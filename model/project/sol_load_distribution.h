// The solar-load distribution as the user edits it: working copies of the project's table of day shares
// (Pv_SolLastFlyttningFacLat, per cent of the convective solar heat that warms the building between
// 8:00 and 18:00) and of its storage factors between days (Pv_SolLagringFac), the value sets that can be
// loaded into them and the guidance figures shown beside them. Nothing reaches the project before
// commit().
#pragma once

#include "core/base/array.h"
#include "model/project/array5.h"

#include <array>
#include <cstdint>
#include <functional>

namespace kr7 {

struct ProjectBuilding;
namespace envelope {
struct BuildingValues;
}

// The storage class of a building by its heat-storage value: below 300000 light (1), up to and including
// 1250000 normal (2), above heavy (3).
std::int16_t DefaultStorageClass(float heatStorage);
// The class recommended for a direction: no storage (0) behind internal shading above 0.5, else the
// building's class.
std::int16_t RecommendedStorageClass(float internalShade, float heatStorage);

// The day share (per cent) of the earlier algorithm by storage class 0..3 and direction 1..5 (south,
// east, west, north, horizontal).
std::int16_t OldAlgorithmDayShare(int storageClass, int direction);

// Solar sums of a season for a direction (kWh): summer direct, summer diffuse, winter direct, winter
// diffuse. The summer counts the warmest classes down to the first at which the counted hours exceed
// 20 % of the year, the winter the coldest up to such a class. hours(c, p) and meanTemp(c, p) give the
// damped class hours and their mean outdoor temperature of class c, day part p (1, 2); radiation(g, q,
// t) the radiation of kind q (1 direct, 2 diffuse) on direction g (0 horizontal, 1..4 facades) at the
// outdoor temperature t. Without hours every sum is 0.
struct SeasonalSolarSums {
    float summerDirect = 0, summerDiffuse = 0, winterDirect = 0, winterDiffuse = 0;
};
SeasonalSolarSums SeasonalSolar(int direction, const std::function<float(int, int)>& hours,
                                const std::function<float(int, int)>& meanTemp,
                                const std::function<float(int, int, float)>& radiation);

class SolLoadDistribution {
public:
    // The project's table and storage factors as working copies.
    explicit SolLoadDistribution(const ProjectBuilding& kr);

    const Array5<std::int16_t>& table() const { return table_; }
    const Array<float, 2>& storage() const { return storage_; }

    // One cell (kind 1..2, direction 0..5, season 1 summer 2 winter, storage class 0..3, row 0..9).
    std::int16_t cell(int kind, int direction, int season, int storageClass, int row) const;
    // A typed percentage rounded to the nearest whole number, halves to even; false (nothing stored)
    // for a value a cell cannot hold.
    bool setCell(int kind, int direction, int season, int storageClass, int row, double value);

    float storageFactor(int storageClass, int direction) const { return storage_(storageClass, direction); }
    void setStorageFactor(int storageClass, int direction, float value) { storage_(storageClass, direction) = value; }
    void setStorageFactorAllDirections(int storageClass, float value);

    // The built-in day shares into the working table (its spare direction slot keeps its values); the
    // storage factors stay.
    void reset();
    // The earlier algorithm's day shares into every cell of directions 1..5, the horizontal one into the
    // spare slot 0; the storage factors stay.
    void loadOldAlgorithm();

    // The working copies become the project's.
    void commit(ProjectBuilding& kr) const;

private:
    Array5<std::int16_t> table_;
    Array<float, 2> storage_;
};

// The sunlit window aperture by direction: 1..4 the facades south, east, west, north (area × solar
// factor × glass share / 100), 5 the roof windows, 0 the sum of 1..5.
std::array<float, 6> SolarAperture(const envelope::BuildingValues& building);
// A direction's share of the total aperture (0 with no aperture).
float ApertureShare(const std::array<float, 6>& aperture, int direction);

}  // namespace kr7

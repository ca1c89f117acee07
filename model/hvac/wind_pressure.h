// Wind pressure on the envelope: the form factors of four walls and two roof slopes from the wind's
// angle, the roof pitches and the wind direction against the ridge, and the pressures of seven envelope
// parts averaged over the building's height, with the mean pressure inside and across the envelope.
#pragma once

#include <array>
#include <optional>

namespace kr7 {

// The form factor of a wall that the wind meets at `angle` degrees; the angle is wrapped into -180..180
// in place.
float SetFormFactorWall(double& angle);

// The form factor of a roof slope of `pitch` degrees, windward or leeward, with the wind at `direction`
// degrees against the ridge; pitch and direction are limited to -90..90.
double RoofFormFactor(bool windward, double pitch, double direction);

// Terrain: 0 the given wind speed at every height, 1 open flat country, 2 country with windbreaks,
// 3 built-up area, 4 town.
struct WindPressureInput {
    double windSpeed = 5;            // m/s
    int terrain = 0;
    double height = 8;               // m
    int points = 100;                // heights averaged over
    std::array<double, 7> factor{};  // form factor of each part
    std::array<double, 7> area{};    // area share of each part
};

struct WindPressureResult {
    // The pressure of each part (Pa); nothing for a part without area.
    std::array<std::optional<double>, 7> pressure{};
    // The mean pressure inside and the mean pressure difference across the envelope (Pa); nothing when
    // no part has area or the height gives no wind speed.
    std::optional<double> inside;
    std::optional<double> envelope;
};

WindPressureResult CalculatePressures(const WindPressureInput& input);

}  // namespace kr7

// The design heating power of the building as the user set and locked it in the design-power window:
// the settings the window opens with and, while locked, the powers the energy balance uses instead of
// the calculated ones. The matrices are indexed (day part 0 day / 1 night, unit 0 W/m² / 1 kW for the
// whole building). The project file stores them in its own layout (the design-power record of the
// project body), mapped field by field there.
#pragma once

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

struct DesignPowerSettings {
    using Integer = std::int16_t;
    using Matrix = Array<float, 2>;

    Integer Bl_DimInTempAuto = 1;     // 1: the indoor temperature is the lowest allowed of the climate control
    float Kr_DimInTemp = 0;           // design indoor temperature, °C, as last locked
    Integer Bl_DimUAAuto = 1;         // 1: the UA value is the program's
    float Kr_DimUA = 0;               // UA value, kW/°C, as last locked
    Integer Bl_DimDiffDay = 1;        // separate day and night values
    Integer Bl_DimStatic = 1;         // static outdoor temperature
    Integer Bl_DimWholeBuilding = 0;  // 0 values per m², 1 for the whole building
    Integer Bl_DimLocked = 0;         // 1: the user locked the design power
    Integer Kr_DimOutTempChoice = 0;  // 0 program value, 1 own static, 2 own dynamic
    Matrix Kr_DimOwnOutTemp{{0, 1}, {0, 1}};
    Matrix Kr_DimOwnGain{{0, 1}, {0, 1}};
    Integer Kr_DimVentTempChoice = 0;  // 0 program ventilation temperature, 1 own
    Matrix Kr_DimOwnVentTemp{{0, 1}, {0, 1}};
    // The counted gains as bits (bit 0 own gain, 1 slab, 2 ventilation, 3 sun, 4 internal, 5 heat
    // recovery rise, 6 fan heat rise), plus 256 once locked; 0: none stored, read as 126.
    Integer Kr_DimGainMask = 0;
    Matrix Kr_DimBuildingPower{{0, 1}, {0, 1}};  // locked summed design power of the building
    // Locked: unit 1 the counted gains in kW, unit 0 the net heating power of the building in W/m².
    Matrix Kr_DimBuildingHeat{{0, 1}, {0, 1}};
    Matrix Kr_DimVentPower{{0, 1}, {0, 1}};      // locked heating-coil power
    Matrix Kr_DimRecoveryPower{{0, 1}, {0, 1}};  // locked heat-recovery power

    // Two values of the file's record that nothing of the program reads; kept so that a file reads back
    // to the same bytes.
    Integer FileTemptyp = 0;
    Integer FileEUTEffChoise = 0;

    bool operator==(const DesignPowerSettings&) const = default;
};

// The mask of the counted gains when none is stored: all six program gains, not the own gain.
inline constexpr std::int16_t DefaultDimGainMask = 126;
inline constexpr std::int16_t DimGainMaskLocked = 256;

// A power per m² of floor as kW for the whole building, and back. With no floor area there is no
// such conversion: nothing.
std::optional<float> Totaleffekt(float valuePerSquareMetre, float totalArea);
std::optional<float> PerSquarMeter(float totalPower, float totalArea);

// Stores `data` of day part `index` in both units of the matrix: `data` is kW when wholeBuilding is not
// 0, else W/m². With no floor area the other unit gets 0. False when a unit holds no finite value (a
// power whose other unit no Single holds gets 0 there).
bool GiveData(Array<float, 2>& matrix, int index, float data, std::int16_t wholeBuilding, float totalArea);

// One value column of the design-power window (day part 0 or 1) as the window shows it, read back from
// its texts, so the values carry the display's rounding.
struct DesignPowerColumn {
    float ownOutTemp = 0;      // own outdoor design temperature
    float ownVentTemp = 0;     // own ventilation design temperature
    float ownGain = 0;
    float countedGain = 0;     // the gains counted
    float buildingPower = 0;   // summed design power of the building
    float outdoorPower = 0;    // outdoor-dependent power (transmission + leakage)
    float slabGain = 0, sunGain = 0, internalGain = 0;
    float ventPower = 0;       // heating-coil power
    float ventOutTemp = 0;     // program ventilation design temperature
    float coilInletTemp = 0;   // air temperature before the coil
};

// What the design-power window shows when the user locks it.
struct DesignPowerShown {
    std::int16_t inTempAuto = 1, uaAuto = 1, diffDay = 1, staticTemp = 1, wholeBuilding = 0;
    float inTemp = 0, ua = 0;
    // The selected option buttons; nothing selected keeps the stored choice.
    std::optional<std::int16_t> outTempChoice, ventTempChoice;
    std::int16_t gainFlags = 0;
    std::array<DesignPowerColumn, 2> column{};
};

// The lock: the shown values become the project's design power. Day part i takes column i when day and
// night are separate, else column 1. The heat-recovery power is the coil power times the share of the
// coil inlet's rise over the ventilation design temperature in the span up to the indoor temperature (0
// for no span); the net heating power of the building (unit 0 of Kr_DimBuildingHeat) is the
// outdoor-dependent power less the slab, sun and internal gains, per m². All or nothing: false, with s
// as it was, when a value would be stored that no Single holds (a power per m² whose kW for the whole
// building, or the reverse, is beyond a Single).
bool LockDesignPower(DesignPowerSettings& s, const DesignPowerShown& shown, float totalArea);

// Back to the program's design power: its choices, separate day and night, values per m², all program
// gains counted.
void UnlockDesignPower(DesignPowerSettings& s);

}  // namespace kr7

#include "model/project/design_power_settings.h"

#include <cmath>
#include <limits>

namespace kr7 {

namespace {

// A converted power as a Single: nothing when no Single holds it.
std::optional<float> AsSingle(double v)
{
    if (!(std::fabs(v) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(v);
}

}  // namespace

// Worked in doubles: a large power per m² of a large floor (1E+36 W/m² on 600 m²) is a power of the
// building a Single holds, though the product of area and power is none.
std::optional<float> Totaleffekt(float valuePerSquareMetre, float totalArea)
{
    if (totalArea == 0)
        return std::nullopt;
    return AsSingle(double(totalArea) * valuePerSquareMetre / 1000.0);
}

std::optional<float> PerSquarMeter(float totalPower, float totalArea)
{
    if (totalArea == 0)
        return std::nullopt;
    return AsSingle(double(totalPower) / totalArea * 1000.0);
}

bool GiveData(Array<float, 2>& matrix, int index, float data, std::int16_t wholeBuilding, float totalArea)
{
    const std::optional<float> other = wholeBuilding != 0 ? PerSquarMeter(data, totalArea) : Totaleffekt(data, totalArea);
    matrix(index, wholeBuilding != 0 ? 1 : 0) = data;
    matrix(index, wholeBuilding != 0 ? 0 : 1) = other.value_or(0.0f);
    return std::isfinite(data) && (other || totalArea == 0);
}

bool LockDesignPower(DesignPowerSettings& locked, const DesignPowerShown& shown, float totalArea)
{
    // Worked on a copy: a power that no Single holds in one of its units locks nothing.
    DesignPowerSettings s = locked;
    bool stored = true;
    s.Bl_DimInTempAuto = shown.inTempAuto;
    s.Kr_DimInTemp = shown.inTemp;
    s.Bl_DimUAAuto = shown.uaAuto;
    s.Kr_DimUA = shown.ua;
    s.Bl_DimDiffDay = shown.diffDay;
    s.Bl_DimStatic = shown.staticTemp;
    s.Bl_DimWholeBuilding = shown.wholeBuilding;
    if (shown.outTempChoice)
        s.Kr_DimOutTempChoice = *shown.outTempChoice;
    if (shown.ventTempChoice)
        s.Kr_DimVentTempChoice = *shown.ventTempChoice;
    s.Kr_DimGainMask = static_cast<std::int16_t>(shown.gainFlags + DimGainMaskLocked);

    const std::int16_t unit = s.Bl_DimWholeBuilding;
    for (int i = 0; i <= 1; ++i) {
        const DesignPowerColumn& c = shown.column[std::size_t(shown.diffDay != 0 ? i : 1)];
        s.Kr_DimOwnOutTemp(i, 1) = c.ownOutTemp;
        s.Kr_DimOwnOutTemp(i, 0) = c.ownOutTemp;
        s.Kr_DimOwnVentTemp(i, 1) = c.ownVentTemp;
        s.Kr_DimOwnVentTemp(i, 0) = c.ownVentTemp;
        const double rise = double(c.coilInletTemp) - c.ventOutTemp;
        const double span = double(s.Kr_DimInTemp) - c.ventOutTemp;
        const float recovery = std::fabs(span) > 1e-20 ? float(c.ventPower * rise / span) : 0.0f;
        stored = GiveData(s.Kr_DimOwnGain, i, c.ownGain, unit, totalArea) && stored;
        stored = GiveData(s.Kr_DimBuildingHeat, i, c.countedGain, unit, totalArea) && stored;
        stored = GiveData(s.Kr_DimBuildingPower, i, c.buildingPower, unit, totalArea) && stored;
        stored = GiveData(s.Kr_DimVentPower, i, c.ventPower, unit, totalArea) && stored;
        stored = GiveData(s.Kr_DimRecoveryPower, i, recovery, unit, totalArea) && stored;
    }
    s.Bl_DimLocked = 1;

    // The net heating power of the building, per m², from the columns as shown (the night column only
    // when day and night are separate).
    auto net = [&](const DesignPowerColumn& c) {
        float p = c.outdoorPower - c.slabGain - c.sunGain - c.internalGain;
        if (unit == 1) {
            const std::optional<float> perSquareMetre = PerSquarMeter(p, totalArea);
            stored = stored && (perSquareMetre || totalArea == 0);
            p = perSquareMetre.value_or(0.0f);
        }
        stored = stored && std::isfinite(p);
        return p;
    };
    const float day = net(shown.column[0]);
    const float night = s.Bl_DimDiffDay == 1 ? net(shown.column[1]) : day;
    s.Kr_DimBuildingHeat(0, 0) = day;
    s.Kr_DimBuildingHeat(1, 0) = night;
    stored = stored && std::isfinite(s.Kr_DimInTemp) && std::isfinite(s.Kr_DimUA);
    if (stored)
        locked = s;
    return stored;
}

void UnlockDesignPower(DesignPowerSettings& s)
{
    s.Bl_DimInTempAuto = 1;
    s.Bl_DimUAAuto = 1;
    s.Bl_DimDiffDay = 1;
    s.Bl_DimStatic = 1;
    s.Bl_DimWholeBuilding = 0;
    s.Kr_DimOutTempChoice = 0;
    s.Kr_DimVentTempChoice = 0;
    s.Kr_DimGainMask = 0;
    s.Bl_DimLocked = 0;
}

}  // namespace kr7

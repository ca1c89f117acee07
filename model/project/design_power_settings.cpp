#include "model/project/design_power_settings.h"

#include <cmath>

namespace kr7 {

std::optional<float> Totaleffekt(float valuePerSquareMetre, float totalArea)
{
    if (totalArea == 0)
        return std::nullopt;
    return totalArea * valuePerSquareMetre / 1000.0f;
}

std::optional<float> PerSquarMeter(float totalPower, float totalArea)
{
    if (totalArea == 0)
        return std::nullopt;
    return totalPower / totalArea * 1000.0f;
}

void GiveData(Array<float, 2>& matrix, int index, float data, std::int16_t wholeBuilding, float totalArea)
{
    if (wholeBuilding != 0) {
        matrix(index, 1) = data;
        matrix(index, 0) = PerSquarMeter(data, totalArea).value_or(0.0f);
    } else {
        matrix(index, 0) = data;
        matrix(index, 1) = Totaleffekt(data, totalArea).value_or(0.0f);
    }
}

void LockDesignPower(DesignPowerSettings& s, const DesignPowerShown& shown, float totalArea)
{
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
        GiveData(s.Kr_DimOwnGain, i, c.ownGain, unit, totalArea);
        GiveData(s.Kr_DimBuildingHeat, i, c.countedGain, unit, totalArea);
        GiveData(s.Kr_DimBuildingPower, i, c.buildingPower, unit, totalArea);
        GiveData(s.Kr_DimVentPower, i, c.ventPower, unit, totalArea);
        GiveData(s.Kr_DimRecoveryPower, i, recovery, unit, totalArea);
    }
    s.Bl_DimLocked = 1;

    // The net heating power of the building, per m², from the columns as shown (the night column only
    // when day and night are separate).
    auto net = [&](const DesignPowerColumn& c) {
        float p = c.outdoorPower - c.slabGain - c.sunGain - c.internalGain;
        if (unit == 1)
            p = PerSquarMeter(p, totalArea).value_or(0.0f);
        return p;
    };
    const float day = net(shown.column[0]);
    const float night = s.Bl_DimDiffDay == 1 ? net(shown.column[1]) : day;
    s.Kr_DimBuildingHeat(0, 0) = day;
    s.Kr_DimBuildingHeat(1, 0) = night;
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

/*
 * Checks the conversion between W/m² and kW and the locking of the design power built on it.
 * shownValues supplies one window state with differing day and night columns; the lock tests
 * change a field or two of it, lock it on 100 m² and read the matrices by day part and unit. On
 * that area a value per m² is ten times its kW figure.
 */
#include "model/project/design_power_settings.h"

#include <gtest/gtest.h>

#include <utility>

namespace kr7 {
namespace {

TEST(DesignPowerUnits, PerSquareMetreAndWholeBuildingConvertBothWays)
{
    // 20 W/m² on 100 m² is 2 kW, and back.
    EXPECT_FLOAT_EQ(*Totaleffekt(20, 100), 2);
    EXPECT_FLOAT_EQ(*PerSquarMeter(2, 100), 20);
    // 10 W/m² of floor: 6 kW for the building at 600 m², 24 kW at 2400 m², and back.
    for (const auto& [area, kw] : {std::pair{600.0f, 6.0f}, std::pair{2400.0f, 24.0f}}) {
        EXPECT_FLOAT_EQ(*Totaleffekt(10, area), kw) << area;
        EXPECT_FLOAT_EQ(*PerSquarMeter(kw, area), 10) << area;
    }
    // No floor area: no conversion, and a stored value's other unit is 0.
    EXPECT_FALSE(Totaleffekt(20, 0));
    EXPECT_FALSE(PerSquarMeter(2, 0));
    Array<float, 2> m{{0, 1}, {0, 1}};
    // The 5 is given as kW, so it goes to unit 1 as it is.
    GiveData(m, 1, 5, 1, 0);
    EXPECT_FLOAT_EQ(m(1, 1), 5);
    EXPECT_FLOAT_EQ(m(1, 0), 0);
    // Given per m²: 30 × 200 / 1000 = 6 kW.
    GiveData(m, 0, 30, 0, 200);
    EXPECT_FLOAT_EQ(m(0, 0), 30);
    EXPECT_FLOAT_EQ(m(0, 1), 6);
}

DesignPowerShown shownValues()
{
    DesignPowerShown s;
    s.inTempAuto = 0;
    s.inTemp = 21;
    s.uaAuto = 1;
    s.ua = 0.25f;
    // Bits 1, 3 and 4 (slab, sun and internal gains), together 26.
    s.gainFlags = 2 + 8 + 16;
    s.outTempChoice = 1;
    s.ventTempChoice = 0;
    DesignPowerColumn day;
    day.ownOutTemp = -18;
    day.ownVentTemp = -20;
    day.ownGain = 4;
    day.countedGain = 10;
    day.buildingPower = 30;
    day.outdoorPower = 40;
    day.slabGain = 2;
    day.sunGain = 3;
    day.internalGain = 5;
    day.ventPower = 10;
    day.ventOutTemp = -20;
    day.coilInletTemp = 12;
    // The night starts as the day, so fields not set below, such as the coil power, are equal in
    // both.
    DesignPowerColumn night = day;
    night.ownOutTemp = -22;
    night.outdoorPower = 50;
    night.slabGain = 1;
    night.sunGain = 0;
    night.internalGain = 4;
    night.buildingPower = 45;
    s.column = {day, night};
    return s;
}

TEST(DesignPowerLock, StoresTheShownValuesPerDayPart)
{
    DesignPowerSettings s;
    LockDesignPower(s, shownValues(), 100);
    EXPECT_EQ(s.Bl_DimLocked, 1);
    EXPECT_EQ(s.Bl_DimInTempAuto, 0);
    EXPECT_FLOAT_EQ(s.Kr_DimInTemp, 21);
    EXPECT_EQ(s.Kr_DimOutTempChoice, 1);
    EXPECT_EQ(s.Kr_DimGainMask, 26 + 256);
    EXPECT_FLOAT_EQ(s.Kr_DimOwnOutTemp(0, 0), -18);
    EXPECT_FLOAT_EQ(s.Kr_DimOwnOutTemp(1, 1), -22);
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingPower(1, 0), 45);
    // 45 W/m² × 100 m² / 1000.
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingPower(1, 1), 4.5f);
    // Recovery: 10 × (12 − −20) / (21 − −20) = 320 / 41.
    EXPECT_FLOAT_EQ(s.Kr_DimRecoveryPower(0, 0), 320.0f / 41.0f);
    // Net heating power of the building: 40 − 2 − 3 − 5 and 50 − 1 − 0 − 4; the kW column keeps the
    // counted gains.
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(0, 0), 30);
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(1, 0), 45);
    // GiveData first writes the counted gain of 10 W/m² in both units; the net power then replaces
    // unit 0 only, and 1 kW remains here.
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(0, 1), 1);
}

TEST(DesignPowerLock, WithoutSeparateDayAndNightBothDayPartsTakeTheNightColumn)
{
    DesignPowerShown shown = shownValues();
    // The matrices now take column 1 for both day parts, but the net power is still worked from
    // column 0 and copied to the night: 30, not 45.
    shown.diffDay = 0;
    DesignPowerSettings s;
    LockDesignPower(s, shown, 100);
    EXPECT_FLOAT_EQ(s.Kr_DimOwnOutTemp(0, 0), -22);
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingPower(0, 0), 45);
    // The night's net power is the day's.
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(0, 0), 30);
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(1, 0), 30);
}

TEST(DesignPowerLock, WholeBuildingValuesAreStoredPerSquareMetreToo)
{
    DesignPowerShown shown = shownValues();
    shown.wholeBuilding = 1;
    shown.column[0].ownGain = 2;  // kW
    DesignPowerSettings s;
    LockDesignPower(s, shown, 100);
    EXPECT_FLOAT_EQ(s.Kr_DimOwnGain(0, 1), 2);
    // 2 kW / 100 m² × 1000.
    EXPECT_FLOAT_EQ(s.Kr_DimOwnGain(0, 0), 20);
    // 30 kW net on 100 m² is 300 W/m².
    EXPECT_FLOAT_EQ(s.Kr_DimBuildingHeat(0, 0), 300);
}

TEST(DesignPowerLock, NoSpanGivesNoRecoveryAndNoButtonKeepsTheChoice)
{
    DesignPowerShown shown = shownValues();
    // The span is then 0, and the lock stores 0 instead of dividing by it.
    shown.inTemp = -20;  // the indoor temperature equals the ventilation design temperature
    shown.outTempChoice.reset();
    DesignPowerSettings s;
    // Neither the default 0 nor the 1 of shownValues, so only a kept choice gives 2.
    s.Kr_DimOutTempChoice = 2;
    LockDesignPower(s, shown, 100);
    EXPECT_FLOAT_EQ(s.Kr_DimRecoveryPower(0, 0), 0);
    EXPECT_EQ(s.Kr_DimOutTempChoice, 2);
}

TEST(DesignPowerLock, UnlockGoesBackToTheProgramsChoices)
{
    DesignPowerSettings s;
    LockDesignPower(s, shownValues(), 100);
    // The lock stored 0 here, so the unit is set by hand to let the unlock show that it resets it.
    // The locked temperatures and matrices are left as they are by the unlock.
    s.Bl_DimWholeBuilding = 1;
    UnlockDesignPower(s);
    EXPECT_EQ(s.Bl_DimLocked, 0);
    EXPECT_EQ(s.Kr_DimGainMask, 0);
    EXPECT_EQ(s.Bl_DimWholeBuilding, 0);
    EXPECT_EQ(s.Bl_DimDiffDay, 1);
    EXPECT_EQ(s.Bl_DimInTempAuto, 1);
    EXPECT_EQ(s.Kr_DimOutTempChoice, 0);
}

}  // namespace
}  // namespace kr7

#include "model/heatproduction/production_unit.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// Radiation per m² of surface: the beam (component 1) on direction g is 100 + 10 g, the sky's
// radiation (component 2) is 50 + 10 g.
float radiation(int g, int component, float /*T*/) { return component == 1 ? 100.0f + 10.0f * g : 50.0f + 10.0f * g; }

class SolarProduction : public ::testing::Test {
protected:
    SolarProduction()
    {
        tables.GetVstreck = radiation;
        for (int p = 1; p <= 2; ++p)
            tables.ClassPartTemperature(p, 0) = 5.0f;
        unit.Heater_TypeNr = 3;
        unit.SolarEfficiencyDiffuse = 1.0f;
        unit.SolarEfficiencyDirect = 1.0f;
        unit.SolarArea = 2.0f;
        tilt(0, 0);
    }
    // The working values that the unit's preparation derives from its tilt and direction.
    void tilt(float inclination, float direction)
    {
        unit.InclinationWork = inclination;
        unit.DirectionWork = direction;
        unit.InclinationPart2 = static_cast<float>(std::cos(inclination * 3.1416 / 180.0));
        unit.InclinationPart3 = static_cast<float>(std::sin(inclination * 3.1416 / 180.0));
        float q = 90;
        while (q < inclination)
            q += 90;
        unit.InclinationFak5s = (q - inclination) / 90.0f;
    }
    float prod() const { return unit.SolarProdFast(0, tables); }

    HeatClassTables tables;
    PrimärEnergiUnits unit;
};

TEST_F(SolarProduction, FlatSurfaceCatchesTheHorizontalRadiationOfTheDayPartOnce)
{
    // Tilt 0: the sky's D(0) = 100 and the beam R(0) = 200 for 2 m²; the day part's 10 hours hold the
    // whole day's sun, the night part adds none: 300 x 10 / 24.
    EXPECT_NEAR(prod(), 300.0f * 10.0f / 24.0f, 1e-3f);
    tilt(360, 0);
    EXPECT_NEAR(prod(), 125.0f, 1e-2f);
}

TEST_F(SolarProduction, TheBeamTakesTheDirectEfficiencyAndTheSkyTheDiffuseOne)
{
    unit.SolarEfficiencyDirect = 0.2f;
    unit.SolarEfficiencyDiffuse = 0.1f;
    // Flat: the beam 100 x 0.2 x 2 = 40, the sky 50 x 0.1 x 2 = 10.
    EXPECT_NEAR(prod(), 50.0f * 10.0f / 24.0f, 1e-3f);
    const auto [sky, beam] = unit.SolarSurfaceComponents(1, 0, tables, false);
    EXPECT_NEAR(sky, 10.0f, 1e-4f);
    EXPECT_NEAR(beam, 40.0f, 1e-4f);
}

TEST_F(SolarProduction, OrientationTurnsTheReferenceSurfaces)
{
    struct Case {
        float inclination, direction;
        float expected;
    } cases[] = {
        // Vertical toward 45°: the mean of directions 1 and 2 (the beam 230, the sky 130 for 2 m²) at sine 1.
        {90, 45, (230.0f + 130.0f) * 10.0f / 24.0f},
        {180, 0, 0.0f},
    };
    for (const Case& c : cases) {
        tilt(c.inclination, c.direction);
        EXPECT_NEAR(prod(), c.expected, 0.05f) << c.inclination << " " << c.direction;
    }
    // A tilt beyond 180 faces the opposite way.
    tilt(120, 0);
    const float a = prod();
    tilt(240, 180);
    EXPECT_NEAR(prod(), a, 0.05f);
    tilt(60, 0);
    const float b = prod();
    tilt(300, 180);
    EXPECT_NEAR(prod(), b, 0.05f);
    tilt(400, 0);
    EXPECT_EQ(prod(), 0.0f);
}

TEST_F(SolarProduction, LossAndMediumAreTakenFromTheDaySum)
{
    unit.SolarUValue = 1.0f;
    unit.SolarMediaTemp = 29.0f;  // dT 24 at 5 °C: loss 2 x 1 x 24 x 10 / 24 = 20
    EXPECT_NEAR(prod(), 125.0f - 20.0f, 1e-3f);
    unit.SolarMediaMass = 24.0f;  // and dT x mass / 24 = 24
    EXPECT_NEAR(prod(), 125.0f - 20.0f - 24.0f, 1e-3f);

    // Hours of the loss by the day part's temperature: 6 below -10, 8 from -10, 10 from 0.
    unit.SolarMediaMass = 0;
    for (const auto& [T, hours] : {std::pair{-10.5f, 6.0f}, std::pair{-10.0f, 8.0f}, std::pair{0.0f, 10.0f}}) {
        tables.ClassPartTemperature(1, 0) = T;
        unit.SolarMediaTemp = T + 24.0f;
        EXPECT_NEAR(prod(), 125.0f - 2.0f * hours, 1e-3f) << T;
    }

    // A loss above the catch leaves nothing, and never less than nothing.
    unit.SolarUValue = 100.0f;
    EXPECT_EQ(prod(), 0.0f);
    // A medium colder than the air raises the result.
    unit.SolarUValue = 1.0f;
    unit.SolarMediaTemp = -24.0f;
    tables.ClassPartTemperature(1, 0) = 0.0f;
    EXPECT_NEAR(prod(), 125.0f + 20.0f, 1e-3f);
}

TEST_F(SolarProduction, HorizonShadesOnlyOnceTheBuildingsHorizonIsCalculated)
{
    tables.BuildingHorizon.ShadingFactors = [](int, int, int) { return 0.5f; };
    tables.CollectorHorizon.ShadingFactors = [](int, int, int) { return 0.25f; };
    tables.InterpolateTwoPoints = [](float, float low, float) { return low; };
    unit.UseHorisont = 1;
    EXPECT_NEAR(prod(), 125.0f, 1e-3f);  // not calculated yet
    tables.BuildingHorizon.Actual = 1;
    EXPECT_NEAR(prod(), 62.5f, 1e-3f);
    unit.UseHorisont = 2;  // the collectors' own, whatever their own flag
    EXPECT_NEAR(prod(), 31.25f, 1e-3f);
    unit.UseHorisont = 0;
    EXPECT_NEAR(prod(), 125.0f, 1e-3f);
}

TEST_F(SolarProduction, ClassOutsideTheTablesRaisesAndSolarCellPowerSetsTwelveEntries)
{
    EXPECT_THROW(unit.SolarProdFast(101, tables), SubscriptError);
    unit.DayPower(1, 1, 1, 4) = 7.0f;
    unit.SetSolarCellPower(3.0f, 4);
    int set = 0;
    for (int k = 1; k <= 5; ++k)
        for (int p = 0; p <= 2; ++p)
            for (int u = 0; u <= 3; ++u)
                for (int t = -100; t <= 100; ++t)
                    set += unit.DayPower(k, p, u, t) == 3.0f;
    EXPECT_EQ(set, 12);
    EXPECT_EQ(unit.DayPower(2, 0, 3, 4), 3.0f);
    EXPECT_EQ(unit.DayPower(1, 1, 1, 4), 7.0f);
}

}  // namespace
}  // namespace kr7

#include "model/hotwater/hot_water_sizing.h"

#include "model/hotwater/qvv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// The office's profile as a new project holds it: every field on Auto, method 0, and beside it the
// parameters 0.01 of no method (the chain takes the method's own).
QVV_Class Office()
{
    QVV_Class u;
    SetNewProjectHotWaterUse(u);
    u.AreaC = u.Lägenhc = u.NormflperC = u.Normflc = u.sannoflc = u.QtvvPowc = 1;
    u.Area = 600;
    u.YtaPerlagenh = 80;
    u.TempKallvatten = 10;
    u.TempVarmvatten = 55;
    u.gm = u.Qm = u.Fi = 0.01f;
    return u;
}

// By hand: one tapping point per 80 m², 0.2 l/s each; q = (N − 0.2)·0.015 + 0.2 + 3.1·√0.003·√(N − 0.2) to
// three decimals; q · 45 K · 4.18 kJ/l·K per m² of floor to two decimals. 600 m²: 8 points, 1.6 l/s,
// 0.422 l/s, 79.38 kW, 132.30 W/m². 2400 m²: 30 points, 6 l/s, 0.696 l/s, 130.92 kW, 54.55 W/m².
TEST(HotWaterSizing, TheOfficeChainFollowsTheFloorArea)
{
    struct Case {
        float area, apartments, normFlow, probable, power;
    };
    const QVV_Class u = Office();
    for (const Case& c : {Case{600, 8, 1.6f, 0.422f, 132.30f}, Case{2400, 30, 6.0f, 0.696f, 54.55f}}) {
        const HotWaterSizing s = HotWaterSizingOf(u, c.area);
        EXPECT_FLOAT_EQ(s.area, c.area);
        EXPECT_FLOAT_EQ(s.apartments, c.apartments) << c.area;
        EXPECT_FLOAT_EQ(s.normFlowEach, 0.2f);
        EXPECT_FLOAT_EQ(s.normFlow, c.normFlow) << c.area;
        EXPECT_FLOAT_EQ(s.probableFlow, c.probable) << c.area;
        EXPECT_FLOAT_EQ(s.powerPerM2, c.power) << c.area;
        for (int p = 0; p <= 2; ++p)
            EXPECT_FLOAT_EQ(HotWaterDesignPower(u, c.area, p), c.power) << p;
    }
    // The stored 129 W/m² of the new project is not the office's design power on Auto.
    EXPECT_FLOAT_EQ(u.Eff(0), 129);
}

TEST(HotWaterSizing, TypedFieldsAreTheStoredValues)
{
    QVV_Class u = Office();
    u.sannoflc = 0;
    u.sannofl = 0.5f;
    // 0.5 l/s · 45 · 4.18 = 94.05 kW on 600 m².
    EXPECT_FLOAT_EQ(HotWaterSizingOf(u, 600).powerPerM2, 156.75f);
    u.QtvvPowc = 0;
    u.setEff(1, 20);
    u.setEff(2, 30);
    EXPECT_FLOAT_EQ(HotWaterDesignPower(u, 600, 1), 20);
    EXPECT_FLOAT_EQ(HotWaterDesignPower(u, 2400, 2), 30);
    // No floor: no power per m², no tapping points.
    QVV_Class o = Office();
    EXPECT_FLOAT_EQ(HotWaterSizingOf(o, 0).powerPerM2, 0);
    o.YtaPerlagenh = 0;
    EXPECT_FLOAT_EQ(HotWaterSizingOf(o, 600).apartments, 0);
}

// A dwelling sizes by its own method (0 is no dwelling's: method 1), method 5 by the profile's values.
TEST(HotWaterSizing, TheMethodInForce)
{
    QVV_Class u = Office();
    EXPECT_EQ(HotWaterMethodInForce(u), 0);
    u.QVV_Type = 0;
    u.DimType = 0;
    EXPECT_EQ(HotWaterMethodInForce(u), 1);
    // 600 m² of 80 m² apartments: 8 at 0.2 l/s; q = 1.45 · 0.015 + 0.15 + 3.1 · √0.00225 · √1.45 = 0.349.
    EXPECT_FLOAT_EQ(HotWaterSizingOf(u, 600).probableFlow, 0.349f);
    u.DimType = -3;
    EXPECT_EQ(HotWaterMethodInForce(u), 3);
    u.DimType = 5;
    const HotWaterSizingParameters own = HotWaterParametersInForce(u);
    EXPECT_FLOAT_EQ(own.qm, 0.01f);
    EXPECT_FLOAT_EQ(own.a, u.a);
    EXPECT_FLOAT_EQ(HotWaterProbableFlow(0, 0.2, 0.015, 3.1), 0);  // no norm flow: no probable flow
    EXPECT_FLOAT_EQ(HotWaterProbableFlow(0.1, 0.2, 0.015, 3.1), 0.1);  // never above the norm flow
}

}  // namespace
}  // namespace kr7

#include "engine/aggregation/class_balance_fit.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Two classes with hours in both day parts (-4: 10 h and 20 h, 6: 30 h and 40 h) and one without (0).
struct ClassBalanceFitTest : ::testing::Test, CalcRig<NumberTexts> {
    Array<float, 3>& V = tables.caseBalance.Lv_BalanceByTemp;
    Array<float, 2>& hours = tables.Kv_UseHours;

    void SetUp() override
    {
        hours(1, -4) = 10;
        hours(2, -4) = 20;
        hours(1, 6) = 30;
        hours(2, 6) = 40;
    }

    // Class values of part j for day part k: a at class -4, b at class 6, z at class 0 (no hours).
    void classes(int k, int j, float a, float b, float z = 0)
    {
        V(k, j, -4) = a;
        V(k, j, 6) = b;
        V(k, j, 0) = z;
    }
};

TEST_F(ClassBalanceFitTest, WholeDayHoursAreTheSumOfTheDayParts)
{
    hours(0, 50) = 99;
    FitClassBalanceParts(ctx);
    EXPECT_EQ(hours(0, -4), 30);
    EXPECT_EQ(hours(0, 6), 70);
    EXPECT_EQ(hours(0, 50), 0);
}

TEST_F(ClassBalanceFitTest, ClassValuesAreScaledToTheSignedResult)
{
    struct Case {
        int part;           // balance part, stored in the result as 250 (or 0)
        float resultValue;
        float a, b;         // class values: 10 a + 30 b is the class sum of the day part
        float factor;       // expected scale of the class values
    };
    for (const Case& c : {Case{1, 250, 5, 5, 1.25f},       // heat in: 200 -> 250
                          Case{11, 250, -5, -5, 1.25f},    // heat out, recorded negative: -200 -> -250
                          Case{11, 250, 5, 5, -1.25f},     // heat out, recorded positive: 200 -> -250
                          Case{4, 0, 0.125f, 0.125f, 0},   // result 0, class sum 5: cleared
                          Case{3, 200.00005f, 5, 5, 1}}) { // within 0.0001: kept exactly
        FysikalPtr q = c.part == 1 ? results.CalcResult.HeatRad()
                       : c.part == 11 ? results.CalcResult.Transmission(1, 6)
                       : c.part == 4 ? results.CalcResult.PersonPart()
                                     : results.CalcResult.SolarPart();
        q->setEne(1, c.resultValue);
        classes(1, c.part, c.a, c.b, 7);
        FitClassBalanceParts(ctx);
        EXPECT_FLOAT_EQ(V(1, c.part, -4), c.a * c.factor) << c.part << " " << c.factor;
        EXPECT_FLOAT_EQ(V(1, c.part, 6), c.b * c.factor) << c.part << " " << c.factor;
        // A class without hours adds nothing but is scaled with the others.
        EXPECT_FLOAT_EQ(V(1, c.part, 0), 7 * c.factor) << c.part << " " << c.factor;
        q->setEne(1, 0);
        classes(1, c.part, 0, 0);
    }
}

TEST_F(ClassBalanceFitTest, APartWithoutClassValuesGetsTheMeanPowerOfItsEnergy)
{
    results.CalcResult.CoolBatt()->setEne(2, 120);
    classes(2, 8, 0.0001f, -0.0001f, 5);
    FitClassBalanceParts(ctx);
    EXPECT_FLOAT_EQ(V(2, 8, -4), -2);
    EXPECT_FLOAT_EQ(V(2, 8, 6), -2);
    EXPECT_FLOAT_EQ(V(2, 8, 0), 5);
    EXPECT_FLOAT_EQ(V(2, 8, -4) * hours(2, -4) + V(2, 8, 6) * hours(2, 6), -120);
    // The extra slot: the unsigned energy over 18 times the day part's hours.
    EXPECT_FLOAT_EQ(V(2, 8, 101), 120.0f / (18.0f * (hours(2, -4) + hours(2, 6))));
}

}  // namespace
}  // namespace kr7

#include "input/air_treatment/system_losses.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Both fans 90 % motor and 90 % fan efficiency, motors in the duct, fans after the heat exchanger, SFP 2.5,
// the six section shares 10 %.
LossInputs Standard()
{
    LossInputs in;
    for (int i = 0; i <= 5; ++i)
        in.Lees[std::size_t(i)] = 10;
    in.Lees[8] = 2.5;
    return in;
}

TEST(SystemLosses, TheFansHeatTheSectionsByTheirShareOfThePressureLoss)
{
    const LossResult r = RecalcLosses(Standard());
    EXPECT_NEAR(r.etaS, 0.81, 1e-12);
    EXPECT_NEAR(r.L, 0.19, 1e-12);
    EXPECT_NEAR(r.as, 0.19, 1e-12);
    // 25 / 1215.6 and 0.81 of it.
    EXPECT_NEAR(r.dT, 0.020566, 1e-6);
    EXPECT_NEAR(r.k, 0.016659, 1e-6);
    EXPECT_NEAR(r.rise[0], 0.1666, 1e-4);          // 0.17°C
    EXPECT_NEAR(r.rise[2], 29 * r.k, 1e-9);        // 0.48°C: the supply fan's own loss in the section after it
    EXPECT_NEAR(r.rise[2], 0.4831, 1e-4);
    ASSERT_TRUE(r.shares[6].has_value());
    EXPECT_DOUBLE_EQ(*r.shares[6], 40.0);
    EXPECT_NEAR(r.rise[6], 0.1954, 1e-4);          // 0.20°C: 100 × 0.5 × 0.19 × 1 × 0.020566
    EXPECT_NEAR(r.rise[7], 0.1954, 1e-4);
    EXPECT_DOUBLE_EQ(r.roomTemp, 16.0);
}

TEST(SystemLosses, MotorsOutsideTheDuct)
{
    LossInputs in = Standard();
    in.supply.motor = 1;
    EXPECT_NEAR(RecalcLosses(in).rise[6], 0.1028, 1e-4);  // 0.10°C: as = 0.1
    in.supply.engEff = 80;
    EXPECT_NEAR(RecalcLosses(in).ms, 0.25, 1e-12);         // (1 − 0.8) × 2.5 / 2
}

TEST(SystemLosses, EditingTheRestRescalesTheSections)
{
    LossInputs in = Standard();
    in.editingRest = true;
    in.Lees[6] = 60;
    LossResult r = RecalcLosses(in);
    for (int i = 0; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(*r.shares[std::size_t(i)], 6.67) << i;
    EXPECT_FALSE(r.shares[6].has_value());
    // Without section shares the remainder is spread evenly.
    in.Lees = {};
    in.Lees[6] = 40;
    in.Lees[8] = 2.5;
    r = RecalcLosses(in);
    EXPECT_DOUBLE_EQ(*r.shares[0], 10.0);
    // The exhaust-air system's section follows its rest.
    in.systemKind = 4;
    in.Lees[6] = 30;
    r = RecalcLosses(in);
    EXPECT_DOUBLE_EQ(*r.shares[3], 70.0);
}

TEST(SystemLosses, APerfectSupplyFanGivesNoFanHeat)
{
    LossInputs in = Standard();
    in.supply.engEff = 100;
    in.supply.fanEff = 100;
    in.exhaust = in.supply;
    const LossResult r = RecalcLosses(in);
    EXPECT_DOUBLE_EQ(r.rise[6], 0.0);
    EXPECT_DOUBLE_EQ(r.rise[7], 0.0);
}

TEST(SystemLosses, TheExhaustAirSystemHasOneFan)
{
    LossInputs in = Standard();
    in.systemKind = 4;
    in.Lees[3] = 25;
    const LossResult r = RecalcLosses(in);
    EXPECT_DOUBLE_EQ(*r.shares[6], 75.0);
    EXPECT_FALSE(r.motorHeat);
    EXPECT_DOUBLE_EQ(r.rise[6], 0.0);
    // The exhaust fan's heat: 100 × 1 × L × ae × ΔT with L = ae = 0.19.
    EXPECT_NEAR(r.rise[7], 100 * 0.19 * 0.19 * r.dT, 1e-9);
}

TEST(SystemLosses, TheDuctWall)
{
    // Row 6: 1 l/s m² over 100 m² is 121.56 W/K; air at 16 °C, outdoors -20 °C, UA 10: -2.74 K.
    const double C = AirCapacityFlow(1, 100);
    EXPECT_NEAR(C, 121.56, 1e-9);
    EXPECT_NEAR(*DuctTemperatureChange(-20, 16, 10, C), -2.7364, 1e-4);
    EXPECT_DOUBLE_EQ(*DuctTemperatureChange(-20, 16, 0, C), 0.0);
    // Neither wall nor air flow: no defined outlet temperature.
    EXPECT_FALSE(DuctTemperatureChange(-20, 16, 0, 0).has_value());
}

}  // namespace
}  // namespace kr7

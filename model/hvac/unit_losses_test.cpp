/*
 * Checks the loss calculation, the loss panel's presets and storage, the fan-power curve and the
 * temperature-rise table against values worked out by hand. The loss tests start from TwoFanUnit
 * and alter the fields under study, so its shares and the default 90 % efficiencies underlie their
 * expected numbers. The storage tests write a panel into a project, then read it back or look at
 * single table entries.
 */
#include "model/hvac/unit_fan_curve.h"
#include "model/hvac/loss_panel.h"
#include "model/hvac/temperature_rise.h"
#include "model/hvac/unit_losses.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <limits>

namespace kr7::ahu {
namespace {

// The six duct shares add up to 70, which leaves 30 for the surroundings. Both fans keep the
// FanInputs defaults: 90 % efficiencies, after the exchanger, motor in the duct.
UnitLossInputs TwoFanUnit()
{
    UnitLossInputs in;
    in.systemKind = 1;
    in.shares = {0, 5, 35, 25, 5, 0, 0, 0};
    in.unitSfp = in.panelSfp = 2.0;
    in.supplyAirTemp = 17;
    return in;
}

TEST(UnitLosses, SurroundingsShareIsDerivedOrMakesRoomInProportion)
{
    UnitLossInputs in = TwoFanUnit();
    EXPECT_DOUBLE_EQ(CalcUnitLosses(in, false).shares[6], 30.0);

    // A typed 40 leaves 60 for ducts that held 70, so each share shrinks by 60/70: 25 becomes
    // 21.43.
    in.shares[6] = 40;
    const auto typed = CalcUnitLosses(in, true).shares;
    const double expected[] = {0.00, 4.29, 30.00, 21.43, 4.29, 0.00};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(typed[k], expected[k], 0.005) << k;

    // With no duct shares to scale, the remaining 60 is split evenly into six times 10.
    in.shares = {0, 0, 0, 0, 0, 0, 40, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(CalcUnitLosses(in, true).shares[k], 10.0) << k;
}

TEST(UnitLosses, ExhaustOnlyUnitKeepsItsOneDuctShareAtOneHundred)
{
    UnitLossInputs in = TwoFanUnit();
    in.systemKind = 4;
    in.shares = {0, 0, 0, 100, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(CalcUnitLosses(in, false).shares[6], 0.0);
    in.shares[6] = 30;
    EXPECT_DOUBLE_EQ(CalcUnitLosses(in, true).shares[3], 70.0);
    // Deriving again overwrites the typed 30, because the duct share in the input is still 100.
    const UnitLosses out = CalcUnitLosses(in, false);
    EXPECT_EQ(out.motorLoss[0], 0.0);
    EXPECT_EQ(out.rise[6], 0.0);  // no supply fan
    // The single fan carries the whole SFP, so the motor loss isn't halved as it is with two fans.
    EXPECT_NEAR(out.motorLoss[1], 2.0 * 0.1, 1e-12);
}

TEST(UnitLosses, LossFreeFansWarmNothingAndAnEmptySfpLeavesTheSupplyTemperature)
{
    UnitLossInputs in = TwoFanUnit();
    // Efficiencies of 100 % make a = 1, which skips the fan-rise step and leaves its zeros exact.
    in.supply = in.exhaust = FanInputs{100, 100, AfterExchanger, MotorInDuct};
    UnitLosses out = CalcUnitLosses(in, false);
    EXPECT_EQ(out.rise[6], 0.0);
    EXPECT_EQ(out.rise[7], 0.0);
    EXPECT_EQ(out.motorLoss[0], 0.0);
    EXPECT_EQ(out.motorLoss[1], 0.0);

    in = TwoFanUnit();
    in.panelSfp = 0;
    // A share after the sensor would shift the room temperature if the zero SFP did not make the
    // factor T zero.
    in.shares[7] = 50;
    out = CalcUnitLosses(in, false);
    for (double r : out.rise)
        EXPECT_EQ(r, 0.0);
    EXPECT_EQ(out.supplyTempAtRoom, 17.0);
}

TEST(UnitLosses, TemperatureRisesFollowTheShares)
{
    UnitLossInputs in = TwoFanUnit();
    in.shares[7] = 10;
    const UnitLosses out = CalcUnitLosses(in, false);
    // Efficiencies 90 % and 90 %: total 0.81, mean loss fraction 0.19; K = 10 × SFP / 1215.6.
    const double K = float(10 * 2.0 / 1215.6);
    // K is rounded to float as in CalcUnitLosses; a K kept in double could miss the 1e-9
    // tolerances below.
    const double T = 0.81 * K;
    EXPECT_NEAR(out.rise[1], 5 * T, 1e-9);
    EXPECT_NEAR(out.rise[2], (35 + 100 * 0.19) * T, 1e-6);  // supply fan after the exchanger, motor in the duct
    EXPECT_NEAR(out.rise[3], 25 * T, 1e-9);
    EXPECT_NEAR(out.supplyTempAtRoom, 17 + 10 * T, 1e-9);
    EXPECT_TRUE(out.motorInDuct[0]);
    in.supply.placement = MotorInHeatedSpace;
    const UnitLosses outside = CalcUnitLosses(in, false);
    EXPECT_FALSE(outside.motorInDuct[0]);
    // Half the SFP belongs to each fan, and 10 % of that half is lost in the motor: 0.1.
    EXPECT_NEAR(outside.motorLoss[0], 2.0 * 0.1 / 2, 1e-12);
}

TEST(LossPanel, PresetsAndStorageFollowTheSystemKind)
{
    const DetailsDefaultTable table = MakeDetailsDefault();
    struct Case {
        int row;
        std::array<double, 6> shares;
        double efficiency;
        double surroundings;
    };
    for (const Case& c : {Case{1, {0, 5, 35, 25, 5, 0}, 90, 30}, Case{4, {0, 0, 0, 100, 0, 0}, 90, 0},
                          Case{0, {0, 0, 0, 0, 0, 0}, 100, 100}}) {
        const LossPanelValues v = LossPanelPreset(table, c.row);
        EXPECT_EQ(v.ductShares, c.shares) << c.row;
        EXPECT_EQ(v.supply.motorEfficiency, c.efficiency);
        EXPECT_EQ(v.exhaust.fanEfficiency, c.efficiency);
        EXPECT_EQ(v.supply.position, AfterExchanger);
        EXPECT_EQ(v.exhaust.placement, MotorInDuct);
        EXPECT_EQ(v.lowLimit, -99);
        UnitLossInputs in;
        // Row 4 needs the one-fan balance, 100 - 100 = 0. Row 0 has no duct shares, so all 100
        // goes to the surroundings.
        in.systemKind = c.row == 4 ? 4 : 1;
        std::copy(v.ductShares.begin(), v.ductShares.end(), in.shares.begin());
        EXPECT_DOUBLE_EQ(CalcUnitLosses(in, false).shares[6], c.surroundings);
    }

    ProjectHvac h;
    LossPanelValues v;
    // The shares and efficiencies all differ, so a value stored in the wrong place shows up when
    // it is read back.
    v.ductShares = {1, 2, 3, 40, 5, 6};
    v.afterSensorShare = 7;
    v.supply = {80, 70, BeforeExchanger, MotorInHeatedSpace};
    v.exhaust = {60, 50, AfterExchanger, MotorInUnheatedSpace};
    v.lowLimit = 5;

    StoreLossPanel(h, 2, 1, v);
    const LossPanelValues back = LossPanelFromTable(h, 2);
    EXPECT_EQ(back.ductShares, v.ductShares);
    EXPECT_EQ(back.afterSensorShare, 7);
    EXPECT_EQ(back.supply.placement, MotorInHeatedSpace);
    EXPECT_EQ(back.exhaust.placement, MotorInUnheatedSpace);
    EXPECT_EQ(back.lowLimit, 5);
    EXPECT_EQ(h.Kr_Details(1, 1, 2), 0.0f);  // the other day type untouched

    // For kind 4 the exhaust fan's 60 and 50 are expected in the supply entries too, the exhaust
    // share 40 stays, and the low limit reads -99 although v holds 5.
    StoreLossPanel(h, 1, 4, v);
    EXPECT_EQ(h.Kr_Details(1, 3, 1), 60.0f);  // the supply entries repeat the exhaust fan
    EXPECT_EQ(h.Kr_Details(1, 3, 2), 50.0f);
    EXPECT_EQ(h.Kr_Details(1, 3, 3), 1.0f);
    EXPECT_EQ(h.Kr_Details(1, 3, 4), 2.0f);
    EXPECT_EQ(h.Kr_Details(1, 4, 3), 0.0f);
    EXPECT_EQ(h.Kr_Details(1, 2, 1), 40.0f);
    EXPECT_EQ(h.Kr_Details(1, 1, 3), 0.0f);
    EXPECT_EQ(h.Kr_LowLimit(1), -99.0f);

    // For kind 5 all four efficiencies are expected to be 90, whatever v holds.
    StoreLossPanel(h, 1, 5, v);
    for (int c : {3, 4})
        for (int r : {1, 2})
            EXPECT_EQ(h.Kr_Details(1, c, r), 90.0f);
}

TEST(FanPower, PartFlowValuesFollowTheCurve)
{
    const double S = 2, V1 = 0.2, n = 2;
    // 2 × (0.2 + 0.8 × 0.5²) = 0.8. At no flow the power term vanishes and 2 × 0.2 = 0.4 remains.
    EXPECT_NEAR(SfpAtShare(S, V1, n, 0.5), 0.8, 1e-12);
    EXPECT_NEAR(SfpAtShare(S, V1, n, 0.25), 0.5, 1e-12);
    EXPECT_NEAR(SfpAtShare(S, V1, n, 0.1), 0.416, 1e-12);
    EXPECT_NEAR(SfpAtShare(S, V1, n, 0.0), 0.4, 1e-12);
    EXPECT_NEAR(SfpAtShare(S, V1, n, 1.0), 2.0, 1e-12);

    // A flat curve (V1 = 1) is widened before rounding to an axis.
    const FanPowerRange flat = FanPowerCurveRange(2, 1, 2, 1);
    // The power is 2 at every flow; widening gives 2.2 and 1.8, which round outward to 3 and 1.
    EXPECT_GT(flat.top, flat.bottom);
    EXPECT_FLOAT_EQ(float(flat.top), 3.0f);
    EXPECT_FLOAT_EQ(float(flat.bottom), 1.0f);
}

TEST(TemperatureRise, RiseIsPerVolumeOfAirWhateverTheFlow)
{
    TemperatureRiseInputs in;
    in.sfp = 2;
    in.minPowerPercent = 30;
    in.exponent = 3;
    in.frictionPercent = 50;
    in.flows = {1.0, 0.5, 0.3, 0.2, 0.1};
    auto rows = TemperatureRiseTable(in);
    // Half the fan power is friction heat here: 0.5 × 2 × 1000 / 1215.6 = 0.823 K.
    EXPECT_NEAR(rows[0].rise, 0.823, 0.0005);
    // Half the flow: 2 × ((0.5 × 0.7)³ + 0.3) / (0.7³ + 0.3) = 2 × 0.342875 / 0.643 = 1.0665 kW/(m³/s),
    // a tenth 2 × 0.300343 / 0.643 = 0.9342.
    EXPECT_NEAR(rows[1].sfp, 2 * 0.342875 / 0.643, 1e-6);
    EXPECT_NEAR(rows[1].rise, 0.5 * rows[1].sfp * 1000 / 1215.6, 1e-6);
    EXPECT_NEAR(rows[4].sfp, 2 * 0.300343 / 0.643, 1e-6);

    // Twice the maximum flow warms the air just as much at the same SFP.
    in.flows = {2.0, 1.0, 0.6, 0.4, 0.2};
    const auto doubled = TemperatureRiseTable(in);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(doubled[k].rise, rows[k].rise, 1e-6) << k;

    // Floors of the inputs; an exponent of 0 keeps the SFP; no friction, no rise.
    in = {};
    // The reset drops the SFP of 2 set above, so the 0.1 expected below is the input's floor.
    in.exponent = 0;
    rows = TemperatureRiseTable(in);
    for (const auto& r : rows) {
        EXPECT_NEAR(r.sfp, 0.1, 1e-6);
        EXPECT_EQ(r.rise, 0.0);
    }
}

// A fan's stored position or placement that a damaged file gives as no number, or as a number beyond
// any choice, is read as no choice or as the nearest one.
TEST(LossPanel, AStoredChoiceThatIsNoNumberIsNoChoice)
{
    ProjectHvac h;
    h.Kr_Details(2, 3, 3) = std::numeric_limits<float>::quiet_NaN();
    h.Kr_Details(2, 3, 4) = std::numeric_limits<float>::infinity();
    const LossPanelValues back = LossPanelFromTable(h, 2);
    // Zero is also the code of BeforeExchanger and MotorInDuct, so an unreadable entry acts as
    // those choices.
    EXPECT_EQ(back.supply.position, 0);
    EXPECT_EQ(back.supply.placement, 0);
    EXPECT_EQ(StoredOption(2.5f), 2);
    // Converting 1e30 directly to an int would be undefined in C++, so a fixed ceiling is
    // expected.
    EXPECT_EQ(StoredOption(1e30f), 1000000);
}

}  // namespace
}  // namespace kr7::ahu


#include "engine/driver/design_power.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// What a run left behind for the weekday: the coldest real hours at -18 °C (day) and -20 °C (night), the
// coldest fictitious classes at -15 and -17 °C; class means flat at -15 °C below class -30, then c/2;
// supply air 18 °C and 1.2 l/s·m² (the design flow) by day, 0.6 by night; internal gains 1 + 2 + 3 and
// 5 W/m² of sun by day; a constant-volume unit with two fans of 90 % motor and 70 % fan efficiency whose
// rise reaches the supply air after the coil, and the supply fan's motor loss before it.
struct DesignPower : ::testing::Test {
    CalcRig<NumberTexts> rig;
    RunTables& t = rig.tables;
    DimEffektData in;
    static constexpr double air = 1.2156;  // W/m² per l/s·m² and K

    void SetUp() override
    {
        auto& k = t.climateStep;
        k.Kv_MinTempClassReal(0) = -40, k.Kv_MinTempClassReal(1) = -36, k.Kv_MinTempClassReal(2) = -40;
        k.Kv_MinTempReal(0) = -20, k.Kv_MinTempReal(1) = -18, k.Kv_MinTempReal(2) = -20;
        k.Kv_MaxTempReal(1) = 30, k.Kv_MaxTempReal(2) = 25;
        k.Kv_MinTempFik(1) = -15, k.Kv_MinTempFik(2) = -17;
        k.Kv_MaxTempFik(1) = 28, k.Kv_MaxTempFik(2) = 22;
        t.Kv_MinTempClass(1) = -30, t.Kv_MinTempClass(2) = -34;
        t.Kv_MaxTempClass(1) = 56, t.Kv_MaxTempClass(2) = 44;
        for (int c = -100; c <= 100; ++c) {
            for (int p = 1; p <= 2; ++p) {
                k.Kv_MeanOutTemp(p, c) = c <= -30 ? -15.0f : c / 2.0f;
                t.Lv_AirFlowCase(1, p, c) = p == 1 ? 1.2f : 0.6f;
                t.Lv_SupplyAirTemp(1, p, c) = 18;
                for (int comp = 1; comp <= 3; ++comp)
                    t.Lv_PowerSet(1, comp, p, c) = float(comp);
                t.Lv_PowerSet(1, 4, p, c) = p == 1 ? 5.0f : 0.0f;
            }
            t.Lv_VerkningsgradClass(1, c) = 80;
        }
        t.Lv_BaseUA = 30;
        auto& b = rig.project.building;
        b.Kr_Totalyta = 600;
        b.Kr_Base(3) = 8;
        auto& h = rig.project.hvac;
        h.Kr_Systemval(1) = 1;
        h.Kr_SupplyAirFlow_Dim(1) = 1.2f;
        h.Kr_Fantal(1) = 2;
        h.Kr_Verkningsgrad(1) = 80;
        t.Kr_Verkningsgrad(1) = 80;  // as the run leaves it for a constant efficiency
        h.Kr_Details(1, 3, 1) = h.Kr_Details(1, 4, 1) = 90;
        h.Kr_Details(1, 3, 2) = h.Kr_Details(1, 4, 2) = 70;
        h.Kr_Details(1, 1, 3) = 100;  // the whole rise after the coil; the supply fan's loss before it

        in.IndoorTemp = 21;
        in.UA = 0.1f;  // kW/K
        in.DutOption = {-1, 0, 0};
        in.EutOption = {-1, 0};
        in.DiffDayNight = 1;
        in.GainFlags = 1 | 2 | 4 | 8 | 16;
        in.OwnGain = {1, 1};
    }
    // The full rise of both fans at the design flow, K.
    static double fullFanRise() { return 0.63 * 2 * 1000 / 1215.6; }
};

TEST_F(DesignPower, DayPartWithCalculatedTemperatures)
{
    const DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.DutShown[0], -15);
    EXPECT_FLOAT_EQ(r.DutShown[2], -18);
    EXPECT_FLOAT_EQ(r.DutShown[4], -15);
    EXPECT_FLOAT_EQ(r.CalcEut[0], -18);
    EXPECT_FLOAT_EQ(r.AirFlow[0], 1.2f);
    EXPECT_FLOAT_EQ(r.CoilInletTemp[0], -18);
    EXPECT_FLOAT_EQ(r.HrRise[0], 39 * 0.8f);
    const double coil = 36 * 1.2 * air;
    EXPECT_NEAR(r.CoilPower[0], coil, 1e-4);
    EXPECT_NEAR(r.BuildingPower[2], 36 * 100 / 600.0, 1e-5);  // no leakage
    EXPECT_NEAR(r.GainGround[0], -13 * 30 / 600.0, 1e-6);
    EXPECT_NEAR(r.GainVent[0], -3 * 1.2 * air, 1e-5);
    EXPECT_EQ(r.GainSun[0], 5.0f);
    EXPECT_EQ(r.GainInternal[0], 6.0f);
    const double gains = -13 * 30 / 600.0 - 3 * 1.2 * air + 5 + 6;
    EXPECT_NEAR(r.GainSum[0], gains, 1e-5);
    EXPECT_NEAR(r.BuildingPower[0], 6 - 1 - gains, 1e-5);
    EXPECT_NEAR(r.TotalPower[0], coil + 6 - 1 - gains, 1e-4);
    EXPECT_NEAR(r.FanRise[0], fullFanRise(), 1e-5);

    // The night part: its own colder temperatures and no sun.
    EXPECT_FLOAT_EQ(r.DutShown[1], -17);
    EXPECT_FLOAT_EQ(r.CalcEut[1], -20);
    EXPECT_EQ(r.GainSun[1], 0.0f);
    EXPECT_FLOAT_EQ(r.AirFlow[1], 0.6f);
}

TEST_F(DesignPower, WholeBuildingUnits)
{
    in.WholeBuilding = 1;
    const DimEffektData perM2 = [&] {
        DimEffektData m = in;
        m.WholeBuilding = 0;
        return CalcDesignPower(rig.ctx, m);
    }();
    const DimEffektData r = CalcDesignPower(rig.ctx, in);
    for (int g = 0; g <= 1; ++g) {
        EXPECT_NEAR(r.CoilPower[g], perM2.CoilPower[g] * 0.6, 1e-4);
        EXPECT_NEAR(r.BuildingPower[2 + g], perM2.BuildingPower[2 + g] * 0.6, 1e-5);
        EXPECT_NEAR(r.GainInternal[g], perM2.GainInternal[g] * 0.6, 1e-5);
        EXPECT_FLOAT_EQ(r.AirFlow[g], perM2.AirFlow[g] * 600);
        EXPECT_EQ(r.HrRise[g], perM2.HrRise[g]);  // temperatures are not converted
    }
}

TEST_F(DesignPower, OneSetOfTemperaturesForBothDayParts)
{
    in.DiffDayNight = 0;
    DimEffektData r = CalcDesignPower(rig.ctx, in);
    for (int g = 0; g <= 1; ++g) {
        EXPECT_FLOAT_EQ(r.DutShown[g], -17) << g;  // the night part is the colder
        EXPECT_FLOAT_EQ(r.CalcEut[g], -20) << g;
        EXPECT_EQ(r.GainSun[g], 0.0f) << g;        // the night part's sun
        EXPECT_FLOAT_EQ(r.AirFlow[g], 1.2f) << g;  // the larger flow of the two parts
    }
    t.climateStep.Kv_MinTempClassReal(1) = -40;  // a tie: the night part
    t.climateStep.Kv_MinTempClassReal(2) = -40;
    t.Kv_MinTempClass(1) = -20;
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.DutShown[0], -17);
}

TEST_F(DesignPower, OwnDesignTemperatures)
{
    in.DutOption = {0, -1, 0};
    in.OwnDut = {-12.3f, -12.3f};
    DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.DutShown[0], -12.5f);  // on the half-degree grid
    EXPECT_FLOAT_EQ(r.DutShown[2], -12.3f);
    EXPECT_EQ(r.GainSun[0], 5.0f);

    // A lowest one-hour temperature: the fictitious class that stands for it.
    in.DutOption = {0, 0, -1};
    in.OwnDut = {-10, -30};
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.DutShown[0], -9.5f);            // the first class with a mean above -10 °C is -19
    EXPECT_FLOAT_EQ(r.DutShown[1], -30 + 3);          // below the coldest hour: shifted by the gap of 3 K
    EXPECT_FLOAT_EQ(r.DutShown[3], -30);
}

TEST_F(DesignPower, OwnVentilationTemperature)
{
    in.EutOption = {0, -1};
    struct Case {
        float eut;
        float coilInlet;
        float flow;
    };
    // Within the class means: the first class warmer than the temperature; below the means: the class
    // where they start to rise; colder than the coldest hour: a class of its own, with the coldest class's
    // flow (the run's tables are not changed).
    for (const Case& c : {Case{-10, -10, 1.2f}, Case{-16, -16, 1.2f}, Case{-25, -25, 1.2f}, Case{-49.5f, -49.5f, 1.2f}}) {
        in.OwnEut = {c.eut, c.eut};
        const DimEffektData r = CalcDesignPower(rig.ctx, in);
        EXPECT_FLOAT_EQ(r.CoilInletTemp[0], c.coilInlet) << c.eut;
        EXPECT_FLOAT_EQ(r.AirFlow[0], c.flow) << c.eut;
        EXPECT_NEAR(r.CoilPower[0], (18 - c.eut) * 1.2 * air, 1e-4) << c.eut;
    }
    t.Lv_AirFlowCase(1, 1, -38) = 0;
    in.OwnEut = {-25, -25};
    EXPECT_FLOAT_EQ(CalcDesignPower(rig.ctx, in).AirFlow[0], 1.2f);
    EXPECT_EQ(t.Lv_AirFlowCase(1, 1, -38), 0.0f);

    // Out of range: the day part's coil power is -999 and the rest stays as the caller gave it.
    in.OwnEut = {-49.6f, 0};
    in.TotalPower = {7, 7};
    const DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_EQ(r.CoilPower[0], CoilPowerOutOfRange);
    EXPECT_FLOAT_EQ(r.DutShown[2], -18);  // written before the check
    EXPECT_FLOAT_EQ(r.CalcEut[0], -18);
    EXPECT_EQ(r.TotalPower[0], 7.0f);
    EXPECT_EQ(r.CalcEut[1], 0.0f);       // the night part is not reached
    EXPECT_EQ(r.TotalPower[1], 7.0f);
}

TEST_F(DesignPower, PreHeatingAndSystemTypes)
{
    auto& h = rig.project.hvac;
    h.Kr_LowLimit(1) = -10;
    DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.CoilInletTemp[0], -10);
    EXPECT_NEAR(r.CoilPower[0], 8 * 1.2 * air + 28 * 1.2 * air, 1e-4);  // pre-heating included

    h.Kr_LowLimit(1) = -18;  // the limit itself: no power, but the air starts at the limit
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_FLOAT_EQ(r.CoilInletTemp[0], -18);
    EXPECT_NEAR(r.CoilPower[0], 36 * 1.2 * air, 1e-4);

    h.Kr_LowLimit(1) = -99;
    h.Kr_Systemval(1) = 0;
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.CoilPower[0], (-999 + 18) * 1.2 * air, 1e-2);
    EXPECT_NEAR(r.GainVent[0], (-999 - 21) * 1.2 * air, 1e-2);
    h.Kr_Systemval(1) = 4;  // exhaust air: the supply air is the outdoor air
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.GainVent[0], (-18 - 21) * 1.2 * air, 1e-4);
    EXPECT_NEAR(r.CoilPower[0], 0, 1e-6);
}

// Exhaust air and natural draught take the outdoor air in unheated: with the fans' heat counted the coil
// formula's remainder, (EUT − (EUT + rise)) × q × 1.2156, is negative and made the total less than the
// building's own power. No coil heats this air: its power is 0 and the total is the building's, whatever
// the rise; the ventilation air's loss stays in the building's power as its negative gain.
TEST_F(DesignPower, ExhaustAirAndNaturalDraughtHeatNoAirInACoil)
{
    in.GainFlags |= 64;
    for (const std::int16_t system : {std::int16_t(4), std::int16_t(5)}) {
        rig.project.hvac.Kr_Systemval(1) = system;
        const DimEffektData r = CalcDesignPower(rig.ctx, in);
        EXPECT_GT(r.CoilInletTemp[0], r.CalcEut[0]) << system;  // the fans' heat reached the air
        EXPECT_EQ(r.CoilPower[0], 0.0f) << system;
        EXPECT_EQ(r.TotalPower[0], r.BuildingPower[0]) << system;
        EXPECT_NEAR(r.GainVent[0], (-18 - 21) * 1.2 * air, 1e-4) << system;
    }
}

TEST_F(DesignPower, PartFlowFactorOfTheFans)
{
    struct Case {
        float flow;
        double factor;
    };
    for (const Case& c : {Case{1.2f, 1}, Case{2, 1}, Case{0.6f, 0.3 + 0.7 * std::pow(0.5, 2.5)}, Case{0, 0}}) {
        for (int cl = -100; cl <= 100; ++cl)
            t.Lv_AirFlowCase(1, 1, cl) = c.flow;
        EXPECT_NEAR(CalcDesignPower(rig.ctx, in).FanRise[0], fullFanRise() * c.factor, 1e-5) << c.flow;
    }
}

TEST_F(DesignPower, CoilInletRaisedByRecoveryAndFansAndCalibrated)
{
    in.GainFlags |= 32 | 64;
    const DimEffektData plain = CalcDesignPower(rig.ctx, in);
    const double rise = fullFanRise();
    const double before = 0.37 * rise / 2;  // the supply fan's motor loss, ahead of the heat recovery
    EXPECT_NEAR(plain.HrRise[0], (21 - (-18 + before)) * 0.8, 1e-5);
    EXPECT_NEAR(plain.CoilInletTemp[0], -18 + before + plain.HrRise[0] + rise, 1e-4);

    // A last run whose coil power differs by 0.05 K of supply air: taken over.
    const double close = plain.CoilPower[0] - 0.05 * 1.2 * air;
    rig.results.CalcResult.HeatBatt()->setEff(1, close);
    DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.CoilPower[0], close, 1e-4);
    EXPECT_NEAR(r.HrRise[0], plain.HrRise[0] + 0.05, 1e-4);
    EXPECT_NEAR(r.CoilInletTemp[0], plain.CoilInletTemp[0] + 0.05, 1e-4);

    rig.results.CalcResult.HeatBatt()->setEff(1, plain.CoilPower[0] - 0.2 * 1.2 * air);  // too far: kept
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.CoilPower[0], plain.CoilPower[0], 1e-5);

    in.EutOption = {0, -1};  // an own ventilation temperature is never calibrated
    in.OwnEut = {-18, -20};
    rig.results.CalcResult.HeatBatt()->setEff(1, close);
    r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.CoilPower[0], plain.CoilPower[0], 1e-5);
}

// The unit works as the last run had it work: a heat recovery that follows a curve recovers with the
// curve's largest efficiency, not the constant the project keeps beside the curve, and the fans' part
// load is taken of the design flow that the run chose for the system, not of the flow the user entered.
TEST_F(DesignPower, RecoveryAndFanPartLoadAreThoseOfTheLastRun)
{
    in.GainFlags |= 32;
    const DimEffektData plain = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(plain.HrRise[0], (21 - (-18)) * 0.8, 1e-5);
    EXPECT_NEAR(plain.FanRise[0], fullFanRise(), 1e-5);

    rig.project.hvac.Kr_Verkningsgrad(1) = 50;  // the project's constant, unused while the curve is on
    t.Kr_Verkningsgrad(1) = 85;  // the curve's largest value, which the run worked with
    rig.ctx.tables.hvac.Kr_SupplyAirFlow_Dim(1) = 2.4f;  // the run's design flow: twice the case flow
    rig.ctx.tables.hvac.DimSet(1) = -1;
    const DimEffektData r = CalcDesignPower(rig.ctx, in);
    EXPECT_NEAR(r.HrRise[0], (21 - (-18)) * 0.85, 1e-5);
    EXPECT_NEAR(r.CoilInletTemp[0], -18 + r.HrRise[0], 1e-4);
    EXPECT_NEAR(r.FanRise[0], fullFanRise() * (0.3 + 0.7 * std::pow(0.5, 2.5)), 1e-5);
    EXPECT_NEAR(r.CoilPower[0], (18 - r.CoilInletTemp[0]) * 1.2 * air, 1e-4);
}

// A project that splits only its internal loads between weekday and holiday runs its holiday with the
// weekday's system; the holiday's design power takes that system too, not the holiday settings the
// project keeps beside it (here a stale "no system" and other fans), and the project keeps them.
TEST_F(DesignPower, AHolidayWithoutASystemOfItsOwnTakesTheWeekdaysSystem)
{
    // The run's tables of the holiday, as the run fills them with the weekday's system.
    for (int c = -100; c <= 100; ++c) {
        for (int p = 1; p <= 2; ++p) {
            t.Lv_AirFlowCase(2, p, c) = t.Lv_AirFlowCase(1, p, c);
            t.Lv_SupplyAirTemp(2, p, c) = t.Lv_SupplyAirTemp(1, p, c);
            for (int comp = 1; comp <= 4; ++comp)
                t.Lv_PowerSet(2, comp, p, c) = t.Lv_PowerSet(1, comp, p, c);
        }
        t.Lv_VerkningsgradClass(2, c) = t.Lv_VerkningsgradClass(1, c);
    }
    t.Kr_Verkningsgrad(2) = t.Kr_Verkningsgrad(1);
    in.GainFlags |= 32 | 64;
    const DimEffektData weekday = CalcDesignPower(rig.ctx, in);

    auto& project = rig.project;
    project.kr.USERDAY = 1;  // the loads split, the system not
    project.hvac.Kr_Systemval(2) = 0;
    project.hvac.Kr_Fantal(2) = 7;
    project.hvac.Kr_SupplyAirFlow_Dim(2) = 9;
    const ProjectModel before = project;
    rig.ctx.USERDAY_I = 2;
    const DimEffektData holiday = CalcDesignPower(rig.ctx, in);
    for (int g = 0; g < 2; ++g) {
        EXPECT_FLOAT_EQ(holiday.CoilPower[g], weekday.CoilPower[g]) << g;
        EXPECT_FLOAT_EQ(holiday.FanRise[g], weekday.FanRise[g]) << g;
        EXPECT_FLOAT_EQ(holiday.GainVent[g], weekday.GainVent[g]) << g;
        EXPECT_FLOAT_EQ(holiday.TotalPower[g], weekday.TotalPower[g]) << g;
    }
    EXPECT_EQ(project.hvac.Kr_Systemval(2), 0);
    EXPECT_EQ(project.hvac.Kr_Fantal(2), 7.0f);

    // With the system split too, the holiday's own system counts.
    project.kr.HVACDAY = 1;
    EXPECT_EQ(CalcDesignPower(rig.ctx, in).CoilPower[0] < -1000, true);
}

// The envelope's UA and the ground slab's UA belong to the whole building, the air flows and the gains
// of the run to each m² of floor: at a four times larger floor the building's own terms fall to a
// quarter per m² and stay the same in kW, while the air's terms stay per m² and grow four times in kW.
TEST_F(DesignPower, PerSquareMetreAndWholeBuildingAtTwoFloorAreas)
{
    const double coilPerM2 = 36 * 1.2 * air;  // W/m², -18 °C air heated to 18 °C
    for (const double area : {600.0, 2400.0}) {
        rig.project.building.Kr_Totalyta = float(area);
        for (const std::int16_t whole : {std::int16_t(0), std::int16_t(1)}) {
            in.WholeBuilding = whole;
            const DimEffektData r = CalcDesignPower(rig.ctx, in);
            const double toUnit = whole ? area / 1000 : 1.0;  // W/m² -> kW for the whole building
            // 36 K over 0.1 kW/K: 3600 W for the building.
            EXPECT_NEAR(r.BuildingPower[2], 3600 / area * toUnit, 1e-5) << area << " " << whole;
            // 8 °C ground under 21 °C indoors over 30 W/K: -390 W for the building.
            EXPECT_NEAR(r.GainGround[0], -390 / area * toUnit, 1e-6) << area << " " << whole;
            EXPECT_NEAR(r.CoilPower[0], coilPerM2 * toUnit, 1e-3) << area << " " << whole;
            EXPECT_NEAR(r.GainInternal[0], 6 * toUnit, 1e-5) << area << " " << whole;
            EXPECT_NEAR(r.AirFlow[0], whole ? 1.2 * area : 1.2, 1e-3) << area << " " << whole;
        }
    }
}

TEST_F(DesignPower, ZeroFloorArea)
{
    rig.project.building.Kr_Totalyta = 0;
    EXPECT_THROW(CalcDesignPower(rig.ctx, in), DivisionByZeroError);
}

TEST(DesignPowerClasses, TempToClass)
{
    struct Case {
        float t;
        std::int16_t c;
    };
    for (const Case& c : {Case{49.5f, 99}, Case{49.6f, 100}, Case{-49.5f, -99}, Case{-49.6f, -100}, Case{0.25f, 0},
                          Case{0.75f, 2}, Case{-0.25f, 0}, Case{1e30f, 100}})
        EXPECT_EQ(TempToClass(c.t), c.c) << c.t;
}

TEST_F(DesignPower, RealTempToFikClass)
{
    struct Case {
        float t;
        std::int16_t p;
        std::int16_t c;
    };
    const Case cases[] = {
        {49.6f, 1, 100},
        {40, 1, 80},     // above the warmest hour (30 °C): no shift, the fictitious end is cooler
        {49, 2, 98},
        {-49.6f, 1, -100},
        {-30, 1, -54},   // below the coldest hour of the year: shifted up by 3 K (day part's gap)
        {-49, 2, -92},   // shifted by the night part's gap of 3 K
        {-10, 1, -19},   // the first class whose mean is above -10 °C
        {-16, 2, -32},   // the flat means of the cold end are above -16 °C from class -99: not below 2 · t
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealTempToFikClass(rig.ctx, c.t, c.p), c.c) << c.t << " " << c.p;
}

}  // namespace
}  // namespace kr7

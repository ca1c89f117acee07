#include "economy/measure_costs.h"

#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Four facades of 100 m² wall with 25 m² window each: W 400, G 100; roof 300, slab 200, floor 600.
MeasureBuilding Building()
{
    MeasureBuilding b;
    b.wall = {100, 100, 100, 100};
    b.window = {25, 25, 25, 25};
    b.roof = 300;
    b.base = 200;
    b.floor = 600;
    return b;
}

TEST(MeasureCosts, InvestmentUnitsTurnIntoKronor)
{
    const MeasureBuilding b = Building();
    TotalAnalysÅtgärdClass m;
    m.kostnad = 250;
    MeasureCosts c(m, b);
    // 250 kr/m² of facade on 300 m² of net facade.
    EXPECT_FLOAT_EQ(c.NormAreaI_(4), 300);
    EXPECT_FLOAT_EQ(c.NormKostnadI(4), 75000);
    EXPECT_FLOAT_EQ(c.NormKostnadI(1), 250000);
    EXPECT_FLOAT_EQ(c.NormKostnadI(5), 75000);
    // Per flat: 600 m² make 8 flats of 75 m².
    EXPECT_FLOAT_EQ(c.NormAreaI_(9), 8);
    EXPECT_FLOAT_EQ(c.NormKostnadI(9), 2000);
    EXPECT_EQ(MeasureCosts::KostnadsLabelI(9), QStringLiteral("kr/lägenhet"));
    // A unit without a meaning gives no amount, never a saving.
    for (int unit : {-1, 11, 12, 15, 40}) {
        EXPECT_FALSE(MeasureCosts::KostnadSortDefined(unit));
        EXPECT_FLOAT_EQ(c.NormKostnadI(unit), 0) << unit;
    }
    EXPECT_EQ(MeasureCosts::KostnadsLabelI(12), QStringLiteral("Ej tillgänlig index (12)"));
    m.KostnadSort = 4;
    EXPECT_FLOAT_EQ(c.TotalKostnad(), 75000);
    EXPECT_EQ(c.KostnadsLabel(), QStringLiteral("kr/m² fasadarea"));
}

TEST(MeasureCosts, RunningCostUnitsTakeTheirOwnAreas)
{
    const MeasureBuilding b = Building();
    TotalAnalysÅtgärdClass m;
    m.DriftKostnad = 10;
    m.Andel = 0.5f;
    m.typ = 4;  // roof: treated area 0.5 × 300
    MeasureCosts c(m, b);
    EXPECT_FLOAT_EQ(c.NormDriftKostnadI(3), 120);
    // 10 kr a month per m² of facade on half of 300 m².
    EXPECT_FLOAT_EQ(c.NormDriftKostnadI(17), 18000);
    EXPECT_EQ(MeasureCosts::DriftKostnadsLabelI(12), QStringLiteral("kr/m² grundplattans area per år"));
    EXPECT_EQ(MeasureCosts::DriftKostnadsLabelI(17), QStringLiteral("kr/m² fasadarea per månad"));
    EXPECT_EQ(MeasureCosts::DriftKostnadsLabelI(23), QStringLiteral("kr/m² solceller/solfångare per månad"));
    // Past the last unit there is no unit: no label to offer, no amount.
    for (int unit : {24, 25, -1})
        EXPECT_EQ(MeasureCosts::DriftKostnadsLabelI(unit), QStringLiteral("Ej tillgänlig index (%1)").arg(unit)) << unit;
    // Per year and per treated area, per flat and per panel area: each label its own area.
    EXPECT_FLOAT_EQ(c.NormDriftAreaI(14), 150);
    EXPECT_FLOAT_EQ(c.NormDriftAreaI(15), 4);
    EXPECT_FLOAT_EQ(c.NormDriftAreaI(16), 0);
    EXPECT_FLOAT_EQ(c.NormDriftKostnadI(21), 10 * 12 * 150);
    EXPECT_FLOAT_EQ(c.NormDriftKostnadI(24), 0);
    EXPECT_FLOAT_EQ(c.NormDriftKostnadI(30), 0);
    EXPECT_FALSE(MeasureCosts::DriftKostnadSortDefined(24));
}

TEST(MeasureCosts, FacadeSharesAndTypesChooseTheTreatedArea)
{
    const MeasureBuilding b = Building();
    TotalAnalysÅtgärdClass m;
    MeasureCosts c(m, b);
    m.typ = 2;
    m.fasad(0) = 0;
    m.fasad(2) = 0;
    m.fasad(3) = 0;
    m.fasad(4) = 0;
    EXPECT_FLOAT_EQ(c.TreatedArea(), 75);  // the net wall of facade 0 alone
    m.fasad(0) = 1;
    EXPECT_FLOAT_EQ(c.TreatedArea(), 75);
    m.typ = 16;  // sealing: facade-weighted walls, the whole roof, not the slab
    m.ROOF = 1;
    m.Ground = 0;
    EXPECT_FLOAT_EQ(c.TreatedArea(), 100 + 300);
    m.typ = 99;
    EXPECT_FLOAT_EQ(c.TreatedArea(), 0);
}

TEST(MeasureCosts, SolarMeasuresGetTheirArea)
{
    MeasureBuilding b = Building();
    b.floor = 1000;
    b.hotWater = 20000;      // Wh/m²: 20000 kWh a year
    b.electricity = 50000;   // Wh/m²: 50000 kWh a year
    TotalAnalysÅtgärdClass m;
    m.typ = SolarCollectorType;
    m.UnderTyp = 2;
    m.setData(1, QStringLiteral("50"));
    testing::ScriptedPrompt prompt;
    MeasureCosts c(m, b, &prompt);
    c.SetÅtgärdadArea();
    EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 20);  // 20000 / 500 × 50 %
    EXPECT_FLOAT_EQ(c.NormKostnadsFaktorI(10), 20);
    m.UnderTyp = 1;
    m.setData(1, QStringLiteral("12,5"));
    c.SetÅtgärdadArea();
    EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 12.5f);
    m.typ = SolarCellType;
    m.UnderTyp = 2;
    m.setData(1, QStringLiteral("10"));
    c.SetÅtgärdadArea();
    // 10 % of 50000 kWh at 100 kWh per m² of cells and year: 50 m², the area the analysis installs.
    EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 50);
    m.UnderTyp = 7;
    c.SetÅtgärdadArea();
    EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 0);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Fel undertyp")));
    // Any other type treats no panel area.
    m.typ = 3;
    m.ÅtgärdadArea = 5;
    EXPECT_FLOAT_EQ(c.NormAreaI_(10), 0);
}

// A case prices a solar measure on the area it put up. Entered as 100 m² of collectors but given
// the 60 m² of roof there is, the measure costs 60 × 2000 kr: sized again from the entered area it
// would cost 200 000 kr for panels that are not there.
TEST(MeasureCosts, ASolarAreaPutUpIsPricedAsPutUp)
{
    MeasureBuilding b = Building();
    b.solarAreaPutUp = true;
    for (int typ : {SolarCollectorType, SolarCellType}) {
        TotalAnalysÅtgärdClass m;
        m.typ = std::int16_t(typ);
        m.UnderTyp = 1;
        m.setData(1, QStringLiteral("100"));
        m.KostnadSort = 10;
        m.kostnad = 2000;
        m.ÅtgärdadArea = 60;
        EXPECT_FLOAT_EQ(MeasureCosts(m, b).TotalKostnad(), 120000) << typ;
        EXPECT_FLOAT_EQ(m.ÅtgärdadArea, 60) << typ;
    }
}

// The units that follow the floor area, at 600 and 2400 m² of the same envelope, against the hand
// figures: kr/m² floor × m², kr/flat × m²/75, kr/m² of collectors × (Wh/m² × m² / 1000 kWh / 500 kWh/m²
// × share), and the running costs per year and per month on the floor.
TEST(MeasureCosts, AmountsPerFloorFlatAndCollectorFollowTheFloorArea)
{
    struct Case {
        float floor;
        float perFloor, perFlat, collectorArea, collectors, runPerFloor, runPerMonth;
    };
    // Hot water 25000 Wh/m² a year: 15000 kWh on 600 m², 60000 kWh on 2400 m²; collectors for 70 %.
    const Case cases[] = {
        {600, 600 * 120.0f, 600 / 75.0f * 3150, 15000 / 500.0f * 0.7f, 15000 / 500.0f * 0.7f * 4000, 600 * 2.0f,
         600 * 2.0f * 12},
        {2400, 2400 * 120.0f, 2400 / 75.0f * 3150, 60000 / 500.0f * 0.7f, 60000 / 500.0f * 0.7f * 4000, 2400 * 2.0f,
         2400 * 2.0f * 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.floor);
        MeasureBuilding b = Building();
        b.floor = k.floor;
        b.hotWater = 25000;
        TotalAnalysÅtgärdClass m;
        MeasureCosts c(m, b);
        m.kostnad = 120;  // kr/m² golvarea (BTA)
        EXPECT_FLOAT_EQ(c.NormKostnadI(3), k.perFloor);
        m.kostnad = 3150;  // kr/lägenhet
        EXPECT_FLOAT_EQ(c.NormKostnadI(9), k.perFlat);
        m.typ = SolarCollectorType;
        m.UnderTyp = 2;
        m.setData(1, QStringLiteral("70"));
        m.kostnad = 4000;  // kr/m² solceller/solfångare
        EXPECT_FLOAT_EQ(c.NormAreaI_(10), k.collectorArea);
        EXPECT_FLOAT_EQ(c.NormKostnadI(10), k.collectors);
        // Cells for all of 40 kWh/m² of electricity at 100 kWh per m² of cells: 0.4 m² per m² of floor.
        b.electricity = 40000;
        m.typ = SolarCellType;
        m.setData(1, QStringLiteral("100"));
        m.kostnad = 4500;
        EXPECT_FLOAT_EQ(c.NormAreaI_(10), 0.4f * k.floor);
        EXPECT_FLOAT_EQ(c.NormKostnadI(10), 4500 * 0.4f * k.floor);
        m.DriftKostnad = 2;
        EXPECT_FLOAT_EQ(c.NormDriftKostnadI(5), k.runPerFloor);   // kr/år.m² BTA
        EXPECT_FLOAT_EQ(c.NormDriftKostnadI(6), k.runPerMonth);   // kr/månad.m² BTA
        // Units of a sum or of the envelope do not follow the floor.
        EXPECT_FLOAT_EQ(c.NormKostnadI(1), 4500 * 1000);
        m.kostnad = 250;
        EXPECT_FLOAT_EQ(c.NormKostnadI(4), 75000);
    }
}

TEST(MeasureCosts, TheOlderAreaRuleByTheInvestmentUnit)
{
    const MeasureBuilding b = Building();
    TotalAnalysÅtgärdClass m;
    m.typ = 1;
    MeasureCosts c(m, b);
    struct Case {
        int unit;
        float area;
    };
    // 4: the treated area of type 2 (the net facades); 8 and 9 have none in that numbering.
    const Case cases[] = {{0, 0}, {1, 600}, {2, 300}, {3, 900}, {4, 300}, {5, 100}, {6, 300}, {7, 200}, {8, 0}, {9, 0},
                          {11, 0}, {-1, 0}};
    for (const Case& k : cases) {
        m.KostnadSort = std::int16_t(k.unit);
        EXPECT_FLOAT_EQ(c.CalcArea(0), k.area) << k.unit;
    }
    // Any other kind takes unit 0.
    m.KostnadSort = 1;
    EXPECT_FLOAT_EQ(c.CalcArea(1), 0);
    // A type above 11 has no next type.
    m.typ = 12;
    m.KostnadSort = 4;
    EXPECT_FLOAT_EQ(c.CalcArea(0), 0);
}

}  // namespace
}  // namespace kr7

/*
 * Prints single rows through a real print engine and reads the recorded page back as texts and
 * outlines. The fixture supplies one quantity with known figures, and each test sets the settings
 * or the cost source it depends on. Tests that print several rows to compare end the job and start
 * a new one in between, since texts() lists the page from its first text.
 */
#include "output/reports/result_rows.h"

#include "output/reports/report_test_support.h"

#include "core/base/errors.h"
#include "core/testing/locale_numbers.h"
#include "model/results/fysikal.h"
#include "model/results/result_set_store.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;

// Eff and Ene differ in each part, so a mixed-up column changes the printed texts.
struct ResultRowsTest : PrintFixture {
    FysikalClass q;
    ResultRowsTest()
    {
        q.setNamn(QStringLiteral("Radiatorer"));
        q.setEff(1, 20);
        q.setEff(2, 10);
        q.setEff(0, 15);
        q.setMaxeff(1, 30);
        q.setMaxeff(2, 12);
        q.setMaxeff(0, 30);
        q.setEne(1, 40000);
        q.setEne(2, 20000);
        q.setEne(0, 60000);
    }
    // The top of the first box drawn, in page units.
    double firstTop() { return outlines().front().top(); }
};

TEST_F(ResultRowsTest, PowerRowsForTheBuildingOrPerSquareMetre)
{
    settings.ResPer_m2 = 1;
    // 6.3 + 0.5 × 20.3 = 16.45.
    const double y = PrintPowerRow(engine, q, 20.3, {}, 100);
    EXPECT_NEAR(y, 16.45, 1e-9);
    // The outline is converted back from device units, hence a wider tolerance than for the
    // returned top.
    EXPECT_NEAR(firstTop(), 16.45, 0.01);
    // 20 W/m² over 100 m² is 2 kW.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Radiatorer"), kr7::testing::InLocale("2.00"), kr7::testing::InLocale("1.00"),
                                    kr7::testing::InLocale("1.50"), QStringLiteral("[kW]")}));
    // Without a new page, mid(1, 3) below would still pick the power row's values.
    engine.printer().KillDoc();
    engine.InitPrint();
    settings.ResPer_m2 = 0;
    PrintEnergyRow(engine, q, 0, {}, 100);
    EXPECT_EQ(texts().mid(1, 3), (QStringList{kr7::testing::InLocale("40.00"), kr7::testing::InLocale("20.00"), kr7::testing::InLocale("60.00")}));
    // The rest of the unit is the year word from the settings, so just the fixed start is
    // compared.
    EXPECT_TRUE(texts().last().startsWith(QStringLiteral("[kWh/m²,")));
}

// The building's figures follow its floor, the figures per m² do not: 600 and 2400 m².
TEST_F(ResultRowsTest, TheBuildingsFiguresFollowItsFloorArea)
{
    struct Case {
        float area;
        const char* powers[3];    // kW: 20, 10 and 15 W/m² of floor
        const char* energies[3];  // MWh: 40 000, 20 000 and 60 000 Wh/m² of floor
    };
    // For 600 m²: 20 × 600 / 1000 = 12 kW and 40 000 × 600 / 1 000 000 = 24 MWh.
    const Case cases[] = {{600, {"12.00", "6.00", "9.00"}, {"24.00", "12.00", "36.00"}},
                          {2400, {"48.00", "24.00", "36.00"}, {"96.00", "48.00", "144.0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        settings.ResPer_m2 = 1;
        // The previous pass ended its job with KillDoc, so a new one must be started before
        // printing.
        engine.InitPrint();
        PrintPowerRow(engine, q, 0, {}, c.area);
        EXPECT_EQ(texts().mid(1, 3), (QStringList{kr7::testing::InLocale(c.powers[0]), kr7::testing::InLocale(c.powers[1]),
                                                  kr7::testing::InLocale(c.powers[2])}));
        EXPECT_EQ(texts().last(), QStringLiteral("[kW]"));
        engine.printer().KillDoc();
        engine.InitPrint();
        PrintEnergyRow(engine, q, 0, {}, c.area);
        EXPECT_EQ(texts().mid(1, 3), (QStringList{kr7::testing::InLocale(c.energies[0]),
                                                  kr7::testing::InLocale(c.energies[1]), kr7::testing::InLocale(c.energies[2])}));
        EXPECT_TRUE(texts().last().startsWith(QStringLiteral("[MWh"))) << texts().last().toStdString();
        engine.printer().KillDoc();
    }
}

TEST_F(ResultRowsTest, EmptyRowsDoNotReadTheQuantity)
{
    ResultRowStyle style;
    style.ShowValues = false;
    // The quantity has a name, so it would turn up among the texts if the row printed it; the five
    // frames are expected all the same.
    PrintPowerRow(engine, q, 0, style, 100);
    EXPECT_EQ(outlines().size(), 5u);
    EXPECT_FALSE(texts().contains(QStringLiteral("Radiatorer")));
}

TEST_F(ResultRowsTest, CostRowsTakeThePriceOfTheirBandAndShowMoney)
{
    settings.UseEnergyCost = 1;
    // The two prices differ so that a wrong band shows: the heating price would give 800 instead
    // of 2000.
    settings.EnergyCostHeat = 2.0f;
    settings.EnergyCostElectr = 5.0f;
    settings.ResDecimals = 0;
    // The money label is the currency of the user's locale ("$" under English); this one is in kronor.
    settings.EnergyCostSort = QStringLiteral("kr");
    CostRowSource src;
    src.unitIndex = 5;  // kWh for the building
    src.totalArea = 10;
    src.band = CostBand::Electricity;
    PrintEnergyCostRow(engine, q, 0, {}, src);
    // 40000 Wh/m² × 10 m² = 400 kWh, at 5 a kWh = 2000.
    EXPECT_EQ(texts().value(1), QStringLiteral("2000"));
    EXPECT_EQ(texts().value(4), QStringLiteral("kr"));

    engine.printer().KillDoc();
    engine.InitPrint();
    // Costs stay switched on here; the missing band alone brings back the unpriced 400 and the
    // plain energy unit.
    src.band = CostBand::None;
    PrintEnergyCostRow(engine, q, 0, {}, src);
    EXPECT_EQ(texts().value(1), QStringLiteral("400"));
    EXPECT_TRUE(texts().value(4).startsWith(QStringLiteral("kWh/")));
}

TEST_F(ResultRowsTest, CostRowsReadAStoredSetWhenOneIsChosen)
{
    ResultSetStore store;
    // Store row 3, set 1, columns 1 to 3: the powers. The values differ from the fixture's Maxeff
    // (30, 12, 30), so a row that read the live quantity would fail.
    store.SetStoredDataMem(3, 1, 1, 7.0f);
    store.SetStoredDataMem(3, 1, 2, 8.0f);
    store.SetStoredDataMem(3, 1, 3, 9.0f);
    // Unit index and area stay 0, yet 7, 8 and 9 are expected unchanged, so this unit must not
    // multiply by the area.
    CostRowSource src;
    src.store = &store;
    src.resultSet = 1;
    src.storedIndex = 3;
    PrintPowerCostRow(engine, q, 0, {}, src);
    EXPECT_EQ(texts().mid(1, 3), (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}));
    // A row number outside the store must raise the error out of the print call, not print a blank
    // or zero value.
    src.storedIndex = 51;
    EXPECT_THROW(PrintPowerCostRow(engine, q, 1, {}, src), SubscriptError);
}

}  // namespace
}  // namespace kr7

// The yearly bill of a district-heating tariff, against hand calculations with the standard tariff.
#include "model/heatproduction/taxesystem_class.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// One class (0) with the given day- and night-part powers, 100 day hours and 200 night hours.
TariffPassData OneClass(float day, float night)
{
    TariffPassData pass;
    pass.PartPower(1, 0) = day;
    pass.PartPower(2, 0) = night;
    pass.Hours(1, 0) = 100;
    pass.Hours(2, 0) = 200;
    return pass;
}

TEST(TariffBill, WithoutProductionOnlyTheFixedFeeIsBilled)
{
    Taxesystem_Class t;
    t.Calc(TariffPassData{}, 1);
    EXPECT_EQ(t.MaxEffekt_Resultat, 0.0f);
    EXPECT_EQ(t.EffektKlass_Resultat, 0);
    EXPECT_EQ(t.Effektavgift_Resultat, 0.0f);
    EXPECT_EQ(t.Energi_Resultat, 0.0f);
    EXPECT_EQ(t.Energiavgift_Resultat, 0.0f);
    EXPECT_EQ(t.Totalkostnad_Resultat, 9060.0f);
}

TEST(TariffBill, TheBilledPowerDecidesTheClassAndItsFees)
{
    const struct {
        float power;
        int klass;
        float fixed, perKW;
    } cases[] = {{0.0f, 0, 9060, 1100},   {30.99f, 0, 9060, 1100}, {31.0f, 1, 9060, 960},
                 {120.0f, 2, 24984, 810}, {251.0f, 3, 44628, 708}, {420.0f, 3, 44628, 708},
                 {421.0f, 4, 64704, 648}, {5000.0f, 4, 64704, 648}};
    for (const auto& c : cases) {
        Taxesystem_Class t;
        t.Calc(OneClass(c.power, c.power), 1);
        EXPECT_FLOAT_EQ(t.MaxEffekt_Resultat, c.power) << c.power;
        EXPECT_EQ(t.EffektKlass_Resultat, c.klass) << c.power;
        EXPECT_EQ(t.FastAvgift_Resultat, c.fixed) << c.power;
        EXPECT_FLOAT_EQ(t.Effektavgift_Resultat, c.perKW * c.power) << c.power;
    }
    Taxesystem_Class t;
    t.Calc(OneClass(120, 120), 1);
    EXPECT_EQ(t.Effektavgift_Resultat, 97200.0f);
    EXPECT_EQ(t.FastAvgift_Resultat, 24984.0f);
}

TEST(TariffBill, TheModeBillsTheDailyMeanOrTheHigherPart)
{
    // Day part 30 kW, night part 0: the mean weighs the day's 10 hours, (10 × 30) / 24 = 12.5 kW.
    Taxesystem_Class t;
    t.Calc(OneClass(30, 0), 1);
    EXPECT_FLOAT_EQ(t.MaxEffekt_Resultat, 12.5f);
    t.EffektberäkningsTyp = 1;
    t.Calc(OneClass(30, 0), 1);
    EXPECT_FLOAT_EQ(t.MaxEffekt_Resultat, 30.0f);
    // A mode that is neither (a project record written by hand) is billed as the daily mean, as the
    // tariff window shows it and as a tariff file reads it, never as the part power the window hides.
    for (std::int16_t mode : {std::int16_t(2), std::int16_t(-1), std::int16_t(255)}) {
        t.EffektberäkningsTyp = mode;
        t.Calc(OneClass(30, 0), 1);
        EXPECT_FLOAT_EQ(t.MaxEffekt_Resultat, 12.5f) << mode;
        EXPECT_FLOAT_EQ(t.Effektavgift_Resultat, 1100.0f * 12.5f) << mode;
    }
}

TEST(TariffBill, TheEnergyIsBilledByTheSeasonOfEachMonth)
{
    // 10 kW × 100 h + 5 kW × 200 h = 2000 kWh, half in January (winter), half in July (summer).
    TariffPassData pass = OneClass(10, 5);
    pass.MonthShare(1, 0) = 0.5f;
    pass.MonthShare(7, 0) = 0.5f;
    Taxesystem_Class t;
    t.Calc(pass, 1);
    EXPECT_FLOAT_EQ(t.EnergiYear_Resultat, 2000.0f);
    EXPECT_FLOAT_EQ(t.EnergiPerMånad(1), 1000.0f);
    EXPECT_FLOAT_EQ(t.EnergiPerMånad(7), 1000.0f);
    EXPECT_NEAR(t.Energiavgift_Resultat, 734.0 + 141.0, 0.01);
    // Daily mean (14 × 5 + 10 × 10) / 24 = 7.0833 kW, class 0.
    EXPECT_NEAR(t.Totalkostnad_Resultat, 9060.0 + 1100.0 * 170.0 / 24.0 + 875.0, 0.05);
}

TEST(TariffBill, AMonthShareAboveOneCountsAsOneAndTheMonthsAddUpToTheYear)
{
    TariffPassData pass = OneClass(10, 5);
    pass.MonthShare(3, 0) = 1.5f;
    pass.MonthShare(4, 0) = 0.5f;
    Taxesystem_Class t;
    t.Calc(pass, 1);
    EXPECT_FLOAT_EQ(t.Energi_Resultat, 3000.0f);
    EXPECT_FLOAT_EQ(t.EnergiPerMånad(3) + t.EnergiPerMånad(4), t.EnergiYear_Resultat);
    EXPECT_FLOAT_EQ(t.EnergiPerMånad(3), 2000.0f * 2.0f / 3.0f);
}

TEST(TariffBill, TwoDayTypesCompleteTheYearWithTheWeekendPass)
{
    TariffPassData pass = OneClass(10, 5);
    pass.TwoDayTypes = true;
    pass.MonthShare(1, 0) = 1;
    Taxesystem_Class t;
    t.Totalkostnad_Resultat = 777;
    t.Calc(pass, 1);
    EXPECT_EQ(t.Totalkostnad_Resultat, 777.0f);
    EXPECT_NEAR(t.EnergiYear_Resultat, 2000.0 * 5.0 / 7.0, 0.01);
    TariffPassData weekend = OneClass(20, 5);
    weekend.TwoDayTypes = true;
    weekend.MonthShare(1, 0) = 1;
    t.Calc(weekend, 2);
    // 2000 × 5/7 + (20 × 100 + 5 × 200) × 2/7.
    const double year = 2000.0 * 5.0 / 7.0 + 3000.0 * 2.0 / 7.0;
    EXPECT_NEAR(t.EnergiYear_Resultat, year, 0.01);
    // The weekend's mean (14 × 5 + 10 × 20) / 24 = 11.25 kW is the higher.
    EXPECT_FLOAT_EQ(t.MaxEffekt_Resultat, 11.25f);
    EXPECT_NEAR(t.Totalkostnad_Resultat, 9060.0 + 1100.0 * 11.25 + 0.734 * year, 0.05);

    // The weekend pass run again replaces its share: the bill stays the same.
    const float total = t.Totalkostnad_Resultat;
    t.Calc(weekend, 2);
    EXPECT_NEAR(t.EnergiYear_Resultat, year, 0.01);
    EXPECT_FLOAT_EQ(t.Totalkostnad_Resultat, total);
    // A new year starts with day type 1: the weekend's higher power is gone with it.
    t.Calc(pass, 1);
    EXPECT_NEAR(t.MaxEffekt_Resultat, 170.0 / 24.0, 1e-4);
}

}  // namespace
}  // namespace kr7

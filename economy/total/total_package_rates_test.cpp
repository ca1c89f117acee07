// The internal rates of packages of steps (percent a year): the guards that give 99999 when no rate can
// be found, a step too short-lived to carry a capital cost, and the range of steps each form reads.
#include "economy/total/total_profitability.h"

#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(TotalPackageRates, NoRateWithoutASaving)
{
    {
        // Negative savings: their life-weighted sum is not 0, their sum is below 0.001 kr a year.
        TotalAnalysClass a;
        a.kostnad(1) = 100;
        a.Besparing(0, 1) = -5;
        a.Brukstid(1) = 10;
        EXPECT_EQ(KalcylRäntaAccA(a, 1), 99999);
    }
    {
        TotalAnalysClass a;
        a.KostnadTot(1) = 100;
        a.BruksTidTot(1) = 10;
        EXPECT_EQ(KalcylRäntaTotN(a, 1), 99999);  // no saving
        a.BesparingTot(0, 1) = 20;
        a.KostnadTot(1) = 0;
        EXPECT_EQ(KalcylRäntaTotN(a, 1), 99999);  // no investment
        a.KostnadTot(1) = 100;
        EXPECT_NE(KalcylRäntaTotN(a, 1), 99999);
    }
    {
        TotalAnalysClass a;
        a.kostnad(1) = 100;
        a.Brukstid(1) = 10;
        EXPECT_EQ(KalcylRäntaTotA(a, 1), 99999);
    }
}

TEST(TotalPackageRates, AStepShorterThanAYearCarriesItsSavingButNoCapitalCost)
{
    // 1000 kr saving 150 kr a year for 20 years, beside a step of half a year costing 100 kr and saving
    // 10 kr: the same rate as with that step free.
    TotalAnalysClass with;
    with.kostnad(1) = 1000;
    with.Besparing(0, 1) = 150;
    with.Brukstid(1) = 20;
    with.kostnad(2) = 100;
    with.Besparing(0, 2) = 10;
    with.Brukstid(2) = 0.5f;
    TotalAnalysClass free = with;
    free.kostnad(2) = 0;
    EXPECT_FLOAT_EQ(KalcylRäntaAccA(with, 2), KalcylRäntaAccA(free, 2));
    // By hand: 1000 kr against 160 kr a year over 20 years pays at about 15.0 % a year.
    EXPECT_NEAR(KalcylRäntaAccA(with, 2), 15.0, 0.1);
}

TEST(TotalPackageRates, TheObjectLivesFormReadsTheChosenStepsOnly)
{
    TotalAnalysClass a;
    a.BrukstidsTid(2) = 30;
    for (int i = 1; i <= 4; ++i) {
        a.Åtgärd(i).Brukstid = 2;
        a.kostnad(i) = 1000;
        a.Besparing(0, i) = 100.0f * float(i);
    }
    a.AntalÅtgärderValda = 2;
    EXPECT_FLOAT_EQ(KalcylRäntaTotNx(a, 4), KalcylRäntaTotNx(a, 2));
    EXPECT_FLOAT_EQ(KalcylRäntaTotNx(a, 0), KalcylRäntaTotNx(a, 1));
    EXPECT_NE(KalcylRäntaTotNx(a, 1), KalcylRäntaTotNx(a, 2));
    // Step 1 alone: 1000 kr saving 100 kr a year for 30 years, about 9.3 % a year.
    EXPECT_NEAR(KalcylRäntaTotNx(a, 1), 9.31, 0.05);
}

}  // namespace
}  // namespace kr7

#include "engine/aggregation/year_balance_parts.h"

#include "engine/aggregation/balance_parts.h"
#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A year whose radiators bring 10 more than the walls and windows lose, with the whole year in January:
// after the end of the run the year balance is closed, January agrees with it, and the transmission
// entries of both add up.
TEST(YearBalancePartsTest, ClosesTheYearFitsTheMonthsAndRebuildsTheTransmission)
{
    CalcRig<NumberTexts> rig;
    const ResultatClass& year = rig.results.CalcResult;
    const ResultatClass& january = rig.results.MonthResults(1, 1);
    for (const ResultatClass* r : {&year, &january}) {
        for (int k = 0; k <= 2; ++k) {
            const float part = k == 0 ? 1 : 0.5f;
            r->HeatRad()->setEne(k, 110 * part);
            r->Transmission(1, 6)->setEne(k, 60 * part);
            r->Transmission(1, 2)->setEne(k, 30 * part);
            r->Transmission(1, 11)->setEne(k, 40 * part);
            r->Transmission(1, 9)->setEne(k, 10 * part);
        }
    }
    rig.tables.Kv_UseHours(1, 0) = 10;
    rig.tables.caseBalance.Lv_BalanceByTemp(1, 1, 0) = 1;

    YearBalanceParts(rig.ctx);

    EXPECT_NEAR(SumHeatParts(year, 0) + SumCoolParts(year, 0), 0, 1e-4);
    EXPECT_FLOAT_EQ(year.Transmission(1, 6)->Ene(0), 66);
    EXPECT_FLOAT_EQ(january.Transmission(1, 6)->Ene(0), 66);
    for (const ResultatClass* r : {&year, &january}) {
        EXPECT_FLOAT_EQ(r->Transmission(1, 2)->Ene(0), 66) << "walls of the south facade";
        EXPECT_FLOAT_EQ(r->Transmission(1, 9)->Ene(0), 44) << "windows of the east facade";
        EXPECT_FLOAT_EQ(r->Transmission(1, 0)->Ene(0), 110);
    }
    // The class breakdown holds the year's radiator heat of the day part.
    EXPECT_FLOAT_EQ(rig.tables.caseBalance.Lv_BalanceByTemp(1, 1, 0) * 10, 55);
}

}  // namespace
}  // namespace kr7

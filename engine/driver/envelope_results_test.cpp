/*
 * Checks the two steps that complete a year result set, each on a fresh one whose starting numbers
 * make a skipped or misplaced write visible. The transmission tests store parts and totals,
 * rescale once and read the parts back per period. The transfer tests feed the copy from a lookup
 * table that notices wrong indexes, then from a default-constructed heat model to cover the
 * overload that wraps it.
 */
#include "engine/driver/envelope_results.h"

#include "model/heatproduction/primar_energi.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace kr7 {
namespace {

struct TransmissionGroups : ::testing::Test {
    ResultatClass r;
    // The arguments run day, night, whole, while the stored periods are 1, 2 and 0, so the last
    // argument lands in index 0.
    void set(int j, float day, float night, float whole)
    {
        r.Transmission(1, j)->setEne(1, day);
        r.Transmission(1, j)->setEne(2, night);
        r.Transmission(1, j)->setEne(0, whole);
    }
    float ene(int j, int k) { return r.Transmission(1, j)->Ene(k); }
};

TEST_F(TransmissionGroups, PartsAddUpToTheirTotal)
{
    const float parts[] = {10, 20, 30, 40};
    for (int i = 0; i < 4; ++i) {
        set(2 + i, parts[i], parts[i], parts[i]);    // group 1
        set(17 + i, -1, 0.00001f, parts[i]);          // group 4
    }
    set(6, 200, 100, 0);
    set(21, 8, 1, 100);
    set(22, 1, 0, 0), set(23, 3, 0, 0), set(24, 2, 0, 0);  // group 5: two parts
    set(0, 5, 5, 5), set(1, 5, 5, 5);

    BalanceTransmissionGroups(r);

    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(ene(2 + i, 1), parts[i] * 2) << i;         // 10, 20, 30, 40 to a total of 200
        EXPECT_FLOAT_EQ(ene(2 + i, 2), parts[i]) << i;             // already adding up
        EXPECT_FLOAT_EQ(ene(2 + i, 0), 0) << i;                    // a total of 0 clears the parts
        EXPECT_FLOAT_EQ(ene(17 + i, 1), 2) << i;                   // a negative sum: factor -2
        EXPECT_FLOAT_EQ(ene(17 + i, 2), 0.00001f) << i;            // a sum of 0.00004: left alone
        EXPECT_FLOAT_EQ(ene(17 + i, 0), parts[i]) << i;
    }
    // Parts 1 and 3 sum to 4 against a total of 2, so the factor 0.5 gives 0.5 and 1.5.
    EXPECT_FLOAT_EQ(ene(22, 1), 0.5f);
    EXPECT_FLOAT_EQ(ene(23, 1), 1.5f);
    for (int j : {0, 1, 6, 21, 24})
        EXPECT_EQ(ene(j, 1), j == 6 ? 200 : j == 21 ? 8 : j == 24 ? 2 : 5) << j;  // totals and parts 0, 1 stay
}

// Without the 0.0001 threshold the factor would be 40 / 0.00005 = 800000 and the single part would
// jump to 40.
TEST_F(TransmissionGroups, TinySumIsLeftUnchanged)
{
    set(7, 0.00005f, 0, 0);
    set(11, 40, 0, 0);
    BalanceTransmissionGroups(r);
    EXPECT_EQ(ene(7, 1), 0.00005f);
}

TEST(TransferBbrResults, PrimaryEnergyAndRegulationFigures)
{
    ResultatClass r;
    for (const FysikalPtr& q : {r.PrimEnergy_Radiator(), r.PrimEnergy_Ventilation(), r.PrimEnergy_Hotwater(),
                                r.PrimEnergy_Total(), r.PrimEnergy_SolarCollector()})
        for (int k = 0; k <= 2; ++k)
            q->setEff(k, 9), q->setMaxeff(k, 9);
    // Powers 3 and 4 must survive the transfer, which is why their sum is compared with 7 at the
    // end.
    for (int k = 0; k <= 2; ++k)
        r.BBR()->setEff(k, 3), r.BBR()->setMaxeff(k, 4);

    // A table that answers with a value naming its indexes, and only for the cells the transfer may read.
    std::map<std::tuple<int, int, int, int>, float> cells;
    for (int k = 0; k <= 2; ++k) {
        cells[{0, 1, k, 3}] = 100 + k;
        cells[{0, 2, k, 3}] = 200 + k;
        cells[{0, 3, k, 3}] = 300 + k;
        cells[{0, 0, k, 3}] = 400 + k;
        cells[{-2, 0, k, 2}] = 500 + k;
    }
    // A read outside the prepared cells is counted instead of throwing, so a wrong unit, group or
    // energy type shows up as a nonzero count.
    int unexpected = 0;
    const CombinedTable table = [&](int p, int q, int s, int t) {
        const auto it = cells.find({p, q, s, t});
        if (it == cells.end()) {
            ++unexpected;
            return -1.0f;
        }
        return it->second;
    };
    TransferBbrResults(r, table, Bbr24Figures{87.5, 24, 90});

    EXPECT_EQ(unexpected, 0);
    // The list below follows the order of the hundreds in the table: hot water is row 3, so its
    // period 2 must read 302.
    int row = 1;
    for (const FysikalPtr& q : {r.PrimEnergy_Radiator(), r.PrimEnergy_Ventilation(), r.PrimEnergy_Hotwater(),
                                r.PrimEnergy_Total(), r.PrimEnergy_SolarCollector()}) {
        for (int k = 0; k <= 2; ++k) {
            EXPECT_EQ(q->Ene(k), 100.0f * row + k) << row;
            EXPECT_EQ(q->Eff(k), 0.0f);
            EXPECT_EQ(q->Maxeff(k), 0.0f);
        }
        ++row;
    }
    EXPECT_EQ(r.BBR()->Ene(0), 87.5f);
    EXPECT_EQ(r.BBR()->Ene(1), 24.0f);
    EXPECT_EQ(r.BBR()->Ene(2), 90.0f);
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(r.BBR()->Eff(k) + r.BBR()->Maxeff(k), 7.0f);
}

TEST(TransferBbrResults, FromTheHeatProductionModelAndAnUnsetCheck)
{
    ResultatClass r;
    // Starts at 5 so that the final 0 proves an unset figure overwrites the old value instead of
    // being skipped.
    r.BBR()->setEne(1, 5);
    const Primärenergi heat;  // nothing combined yet: every use 0
    TransferBbrResults(r, heat, Bbr24Figures{});
    EXPECT_EQ(r.PrimEnergy_Total()->Ene(0), 0.0f);
    EXPECT_EQ(r.BBR()->Ene(1), 0.0f);
}

}  // namespace
}  // namespace kr7

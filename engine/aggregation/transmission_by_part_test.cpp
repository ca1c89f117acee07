/*
 * Checks the rescaling on hand-worked figures, using plain entry numbers: walls 2 to 5 with total
 * 6, windows 7 to 10 with total 11, doors 12 to 15 with total 16. One test drives the wall group
 * through each branch of the scaling, the other follows one set of figures through to the sums.
 */
#include "engine/aggregation/transmission_by_part.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

struct TransmissionByPartTest : ::testing::Test, CalcRig<NumberTexts> {
    ResultatClass& r = results.CalcResult;
    envelope::UmClass withFacades;
    envelope::UmClass noFacades;

    void SetUp() override
    {
        auto& b = project.building;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100;
            b.Kr_Wall(f, 2) = 0.2f;
        }
        withFacades.IntegratedCalc(0, envelope::UmSources{b, tables.envelopeLoss.noEdit, prompt});
        // With no UA here the equal-share cases would give 0, just like the building without
        // facades.
        ASSERT_GT(withFacades.All_Direction_NetArea_UA(1), 0);
    }

    float e(int t, int i, int k = 0) const { return r.Transmission(t, i)->Ene(k); }
    void set(int t, int i, float v, int k = 0) { r.Transmission(t, i)->setEne(k, v); }
};

TEST_F(TransmissionByPartTest, DirectionEntriesFollowTheirGroupTotal)
{
    struct Case {
        const envelope::UmClass* um;
        float entries[4];
        float total;
        float expected[4];
    };
    // In turn: a sum of 100 scaled by 1.2, a sum below the 0.001 limit shared as 100 / 4, entries
    // that cancel and are shared likewise, and the same tiny sum without facades.
    for (const Case& c : {Case{&withFacades, {10, 20, 30, 40}, 120, {12, 24, 36, 48}},
                          Case{&withFacades, {0.0005f, 0, 0, 0}, 100, {25, 25, 25, 25}},
                          Case{&withFacades, {5, -5, 0, 0}, 100, {25, 25, 25, 25}},
                          Case{&noFacades, {0.0005f, 0, 0, 0}, 100, {0, 0, 0, 0}}}) {
        // The result set is reused, so each case writes its entries and total anew for every k and
        // component.
        for (int k = 0; k <= 2; ++k)
            for (int t = 1; t <= 2; ++t) {
                for (int i = 0; i < 4; ++i)
                    set(t, 2 + i, c.entries[i], k);
                set(t, 6, c.total, k);
            }
        CalcTransmissionByPart(*c.um, r);
        for (int k = 0; k <= 2; ++k)
            for (int t = 1; t <= 2; ++t) {
                for (int i = 0; i < 4; ++i)
                    EXPECT_FLOAT_EQ(e(t, 2 + i, k), c.expected[i]) << c.total << " entry " << 2 + i;
                EXPECT_FLOAT_EQ(e(t, 6, k), c.total);
            }
    }
}

TEST_F(TransmissionByPartTest, RoofPartsAndSumsAreRebuilt)
{
    set(1, 22, 3);
    set(1, 23, 1);
    set(1, 24, 8);
    set(2, 24, 8);
    set(1, 1, 5);
    set(1, 7, 1);
    set(1, 11, 4);
    set(1, 12, 2);
    set(1, 16, 2);
    set(1, 6, 0);
    set(0, 0, 77);
    set(0, 7, 9);
    // The window entry 1 grows to its total 4 and the door entry 2 already matches, so the first
    // direction holds 0 + 4 + 2. Component 2 has a roof but no parts, hence the halves.
    CalcTransmissionByPart(withFacades, r);
    EXPECT_FLOAT_EQ(e(1, 22), 6);
    EXPECT_FLOAT_EQ(e(1, 23), 2);
    EXPECT_FLOAT_EQ(e(2, 22), 4);
    EXPECT_FLOAT_EQ(e(2, 23), 4);
    EXPECT_FLOAT_EQ(e(1, 7), 4);
    EXPECT_FLOAT_EQ(e(1, 17), 4 + 2);
    EXPECT_FLOAT_EQ(e(1, 18), 0);
    EXPECT_FLOAT_EQ(e(1, 21), 6);
    EXPECT_FLOAT_EQ(e(1, 0), 6 + 8 + 5);
    EXPECT_FLOAT_EQ(e(2, 0), 8);
    for (int t = 1; t <= 2; ++t)
        EXPECT_FLOAT_EQ(e(t, 21), e(t, 6) + e(t, 11) + e(t, 16));
    // Component 0 is left as it was.
    EXPECT_FLOAT_EQ(e(0, 0), 77);
    EXPECT_FLOAT_EQ(e(0, 7), 9);
}

}  // namespace
}  // namespace kr7

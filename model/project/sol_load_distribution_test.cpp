#include "model/project/sol_load_distribution.h"

#include "model/project/project_model.h"
#include "model/project/sol_last_data.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(SolLoadStorageClass, ByTheHeatStorageAndTheInternalShading)
{
    struct Case {
        float capacity;
        std::int16_t expected;
    };
    for (const Case c : {Case{299999, 1}, Case{300000, 2}, Case{500000, 2}, Case{1250000, 2}, Case{1250001, 3}}) {
        EXPECT_EQ(DefaultStorageClass(c.capacity), c.expected) << c.capacity;
        EXPECT_EQ(RecommendedStorageClass(0.5f, c.capacity), c.expected) << c.capacity;
        EXPECT_EQ(RecommendedStorageClass(0.51f, c.capacity), 0) << c.capacity;
    }
}

TEST(SolLoadDistribution, EditsStayInTheWorkingCopiesUntilTheCommit)
{
    ProjectModel project;
    ProjectBuilding& kr = project.kr;
    kr.Pv_SolLastFlyttningFacLat.fill(0);
    FillSolLastData(kr.Pv_SolLastFlyttningFacLat);
    const ProjectBuilding before = kr;
    SolLoadDistribution w(kr);
    // Whole percentages, halves to even.
    struct Case {
        double typed;
        std::int16_t stored;
    };
    for (const Case c : {Case{97.6, 98}, Case{96.5, 96}, Case{97.5, 98}, Case{-3.2, -3}}) {
        ASSERT_TRUE(w.setCell(1, 1, 1, 2, 4, c.typed));
        EXPECT_EQ(w.cell(1, 1, 1, 2, 4), c.stored) << c.typed;
    }
    EXPECT_FALSE(w.setCell(1, 1, 1, 2, 4, 40000));
    EXPECT_EQ(w.cell(1, 1, 1, 2, 4), -3);
    w.setStorageFactorAllDirections(3, 0.8f);
    w.setStorageFactor(1, 4, 0.2f);
    EXPECT_TRUE(kr == before);
    w.commit(kr);
    EXPECT_EQ(kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 2, 4), -3);
    EXPECT_FLOAT_EQ(kr.Pv_SolLagringFac(3, 0), 0.8f);
    EXPECT_FLOAT_EQ(kr.Pv_SolLagringFac(3, 5), 0.8f);
    EXPECT_FLOAT_EQ(kr.Pv_SolLagringFac(1, 4), 0.2f);
}

TEST(SolLoadDistribution, ResetGivesTheBuiltInDaySharesToTheWorkingTableOnly)
{
    ProjectModel project;
    ProjectBuilding& kr = project.kr;
    kr.Pv_SolLagringFac.fill(0.7f);
    kr.Pv_SolLastFlyttningFacLat.fill(11);
    SolLoadDistribution w(kr);
    w.setStorageFactor(2, 1, 0.4f);
    w.reset();
    // The project keeps its values until a commit; the storage factors of the window stay as they were.
    EXPECT_FLOAT_EQ(kr.Pv_SolLagringFac(2, 1), 0.7f);
    EXPECT_EQ(kr.Pv_SolLastFlyttningFacLat(1, 1, 0, 0, 0), 11);
    EXPECT_FLOAT_EQ(w.storageFactor(0, 1), 0.7f);
    EXPECT_FLOAT_EQ(w.storageFactor(2, 1), 0.4f);
    EXPECT_FLOAT_EQ(w.storageFactor(3, 5), 0.7f);
    // Direct radiation, south, summer, no storage: 97 at 0°, 93 at 90°; the spare slot keeps its value.
    EXPECT_EQ(w.cell(1, 1, 1, 0, 0), 97);
    EXPECT_EQ(w.cell(1, 1, 1, 0, 9), 93);
    EXPECT_EQ(w.cell(1, 0, 1, 0, 0), 11);
}

TEST(SolLoadDistribution, OldAlgorithmValuesFillTheSpareSlotWithTheHorizontalOne)
{
    ProjectModel project;
    SolLoadDistribution w(project.kr);
    const float factor = w.storageFactor(2, 1);
    w.loadOldAlgorithm();
    const std::int16_t horizontal[4] = {80, 73, 67, 65};
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(w.cell(2, 0, 2, c, 7), horizontal[c]);
        EXPECT_EQ(w.cell(1, 5, 1, c, 0), horizontal[c]);
    }
    EXPECT_EQ(w.cell(1, 2, 1, 0, 3), 57);
    EXPECT_EQ(w.cell(2, 3, 2, 3, 9), 56);
    EXPECT_FLOAT_EQ(w.storageFactor(2, 1), factor);
}

TEST(SolLoadSeasons, TheSummerStopsAtTheFirstClassPastAFifthOfTheYear)
{
    // 10 hours in each of the classes 91..100 (day part 1) and none elsewhere: 100 hours, a fifth is 20.
    auto hours = [](int c, int p) { return p == 1 && c > 90 ? 10.0f : 0.0f; };
    auto mean = [](int c, int) { return c / 2.0f; };
    // Radiation 2 W/m² direct and 1 diffuse at every temperature, on direction 0 only.
    int lastDirection = -1;
    auto radiation = [&](int g, int q, float) {
        lastDirection = g;
        return q == 1 ? 2.0f : 1.0f;
    };
    const SeasonalSolarSums s = SeasonalSolar(5, hours, mean, radiation);
    EXPECT_EQ(lastDirection, 0);  // horizontal is asked for as direction 0
    // Classes 100, 99, 98 (30 hours > 20): 30 h × 2 W/m² = 60 Wh.
    EXPECT_FLOAT_EQ(s.summerDirect, 0.06f);
    EXPECT_FLOAT_EQ(s.summerDiffuse, 0.03f);
    // The winter counts from -100 up through empty classes to 91, 92, 93.
    EXPECT_FLOAT_EQ(s.winterDirect, 0.06f);

    // Hours only in class 100: the summer stops after that class.
    auto top = [](int c, int p) { return p == 2 && c == 100 ? 5.0f : 0.0f; };
    EXPECT_FLOAT_EQ(SeasonalSolar(1, top, mean, radiation).summerDirect, 0.01f);
    // No hours: nothing.
    auto none = [](int, int) { return 0.0f; };
    EXPECT_FLOAT_EQ(SeasonalSolar(1, none, mean, radiation).winterDiffuse, 0.0f);
}

TEST(SolLoadAperture, FacadesRoofAndShares)
{
    envelope::BuildingValues b;
    b.Kr_Window(0, 0) = 10;
    b.Kr_Window(0, 1) = 0.5f;
    b.Kr_Window(0, 3) = 80;
    b.Kr_Roof(3) = 2;
    b.Kr_Roof(4) = 50;
    b.Kr_Roof(5) = 0.6f;
    const std::array<float, 6> a = SolarAperture(b);
    EXPECT_FLOAT_EQ(a[1], 4);
    EXPECT_FLOAT_EQ(a[5], 0.6f);
    EXPECT_FLOAT_EQ(a[0], 4.6f);
    EXPECT_NEAR(ApertureShare(a, 1), 4 / 4.6, 1e-5);
    EXPECT_FLOAT_EQ(ApertureShare(std::array<float, 6>{}, 3), 0);
}

}  // namespace
}  // namespace kr7

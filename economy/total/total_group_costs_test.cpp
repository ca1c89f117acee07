// The cost of a measure group in kronor from its stored unit (kr, kkr, Mkr or kr per m² of an area of
// the building) and back, and the areas a cost per m² refers to.
#include "economy/total/total_order.h"

#include "core/testing/scripted_prompt.h"
#include "model/envelope/building_values.h"
#include "model/totalanalysis/total_analys.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Facades of 75 m² each with 10 m² of windows, a roof of 60 m², a slab of 40 m², 600 m² of floor.
envelope::BuildingValues GroupBuilding()
{
    envelope::BuildingValues b;
    for (int d = 0; d <= 3; ++d) {
        b.Kr_Wall(d, 0) = 75;
        b.Kr_Window(d, 0) = 10;
    }
    b.Kr_Roof(0) = 60;
    b.Kr_Base(0) = 40;
    b.Kr_Totalyta = 600;
    return b;
}

TEST(TotalGroupCosts, EveryUnitInKronorAndBack)
{
    const envelope::BuildingValues b = GroupBuilding();
    const struct {
        int unit;
        float stored, kronor, area;  // area: m² the unit refers to (0 for the sums of money)
    } rows[] = {
        {0, 2500, 2500, 0},     {1, 2.5f, 2500, 0},     {2, 0.75f, 750000, 0},
        {1, 0, 0, 0},           {3, 10, 4000, 400},     // facades, roof and slab: 300 + 60 + 40 m²
        {2, 0, 0, 0},           {5, 20, 800, 40},       // windows
        {6, 5, 300, 60},        {7, 5, 200, 40},        {1, -1, -1000, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "unit " << r.unit << " stored " << r.stored);
        TotalAnalysClass a;
        a.GruppKostnadsSort(2, 4) = static_cast<std::int16_t>(r.unit);
        a.GruppKostnad(2, 4) = r.stored;
        EXPECT_FLOAT_EQ(GruppKostnadNorm(a, b, 2, 4, nullptr), r.kronor);
        if (r.area > 0) {
            EXPECT_FLOAT_EQ(GroupArea(a, b, r.unit, nullptr), r.area);
        }
        a.GruppKostnad(2, 4) = 12345;
        ASSERT_TRUE(SetGruppKostnadNorm(a, b, 2, 4, r.kronor, nullptr));
        EXPECT_FLOAT_EQ(a.GruppKostnad(2, 4), r.stored);
    }
    TotalAnalysClass a;
    EXPECT_FLOAT_EQ(GroupArea(a, b, 1, nullptr), 600);  // the floor
    EXPECT_FLOAT_EQ(GroupArea(a, b, 2, nullptr), 260);  // facades without their windows
    EXPECT_FLOAT_EQ(GroupArea(a, b, 0, nullptr), 0);
    EXPECT_FLOAT_EQ(GroupArea(a, b, 4, nullptr), 0);    // no value of the analysis gives its share
}

TEST(TotalGroupCosts, AnAreaOfNoneOrOfNoKind)
{
    envelope::BuildingValues b = GroupBuilding();
    b.Kr_Roof(0) = 0;
    TotalAnalysClass a;
    a.GruppKostnadsSort(1, 3) = 6;
    a.GruppKostnad(1, 3) = 7;
    EXPECT_EQ(GruppKostnadNorm(a, b, 1, 3, nullptr), 0);
    EXPECT_FALSE(SetGruppKostnadNorm(a, b, 1, 3, 100, nullptr));
    EXPECT_FLOAT_EQ(a.GruppKostnad(1, 3), 7);  // kept as it was

    for (const int kind : {8, -1, 30}) {
        testing::ScriptedPrompt prompt;
        EXPECT_EQ(GroupArea(a, b, kind, &prompt), 0) << kind;
        EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("This is jet still tio come!")}) << kind;
        a.GruppKostnadsSort(1, 3) = static_cast<std::int16_t>(kind);
        testing::ScriptedPrompt again;
        EXPECT_EQ(GruppKostnadNorm(a, b, 1, 3, &again), 0) << kind;
        EXPECT_EQ(again.messages().size(), 1) << kind;
    }
    testing::ScriptedPrompt quiet;
    EXPECT_EQ(GroupArea(a, b, 0, &quiet), 0);
    EXPECT_TRUE(quiet.messages().isEmpty());
}

}  // namespace
}  // namespace kr7

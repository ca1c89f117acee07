#include "engine/driver/envelope_um.h"

#include "model/project/project_model.h"

#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Roof 100 m² (U 0.1), ground slab 100 m² (U 0.2), four facades of 50 m² (U 0.2) with 10 m² of windows
// (U 1.0) each, no doors and no bridges: 10 + 20 + 4 · (8 + 10) = 102 W/K over 400 m².
struct BridgeUA : ::testing::Test {
    testing::ScriptedPrompt prompt;
    ProjectModel project;
    envelope::UmClass& um = project.envelope.Um;
    void SetUp() override
    {
        auto& b = project.building;
        b.Kr_Roof(0) = 100, b.Kr_Roof(2) = 0.1f;
        b.Kr_Base(0) = 100, b.Kr_Base(2) = 0.2f;
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 50, b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_Window(f, 0) = 10, b.Kr_Window(f, 2) = 1.0f;
        }
    }
    // One bridge of each list on one direction (0 roof, 1..4 facades, 5 ground slab), counted once.
    void lengthBridge(int dir, float length, float psi)
    {
        um.setLength_Bridge_Nr(1);
        um.setLength_Bridge_Length(1, length);
        um.setLength_Bridge_Uvalue(1, psi);
        um.setLength_Bridge_Meas(1, 0);
        um.setLength_Bridge_NumberPerDirection(dir, 1, 1);
    }
    void areaBridge(int dir, float area, float u)
    {
        um.setArea_Bridge_Nr(1);
        um.setArea_Bridge_Area(1, area);
        um.setArea_Bridge_Uvalue(1, u);
        um.setArea_Bridge_Meas(1, 0);
        um.setArea_Bridge_NumberPerDirection(dir, 1, 1);
    }
    void pointBridge(int dir, float chi)
    {
        um.setPoint_Bridge_Nr(1);
        um.setPoint_Bridge_Uvalue(1, chi);
        um.setPoint_Bridge_Meas(1, 0);
        for (int d = 0; d <= 5; ++d)  // a new point bridge counts once in every direction
            um.setPoint_Bridge_NumberPerDirection(d, 1, d == dir ? 1.0f : 0.0f);
    }
};

TEST_F(BridgeUA, AverageUValueOfTheBox)
{
    EXPECT_NEAR(CalcBridgeUA(project, prompt), 0.255, 1e-7);
    lengthBridge(1, 10, 2);  // 20 W/K of linear bridges on facade 1
    EXPECT_NEAR(CalcBridgeUA(project, prompt), 122.0 / 400, 1e-7);
    EXPECT_EQ(project.envelope.Um.Length_Bridge_Direction_UA(1), 0.0f);  // the project's record is not recomputed
}

TEST_F(BridgeUA, AreaBridgeTakesItsAreaFromTheOpaquePart)
{
    areaBridge(2, 5, 0.4f);  // 5 m² with 2 W/K on facade 2: 0.2 · 5 = 1 W/K less wall, 2 W/K of bridge
    EXPECT_NEAR(CalcBridgeUA(project, prompt), (102.0 - 1 + 2) / 400, 1e-7);
}

TEST_F(BridgeUA, PartsWithoutAreaAndOddAreas)
{
    auto& b = project.building;
    b.Kr_Wall(3, 0) = 0;  // facade 3: no area, its windows are not counted, its point bridge is
    pointBridge(4, 1);
    EXPECT_NEAR(CalcBridgeUA(project, prompt), (102.0 - 18 + 1) / 350, 1e-7);

    b.Kr_Wall(3, 0) = 50;
    b.Kr_Window(3, 0) = 60;  // windows larger than the facade: the opaque area turns negative
    EXPECT_NEAR(CalcBridgeUA(project, prompt), (102.0 - 18 + 60 - 0.2 * 10 + 1) / 400, 1e-7);
}

TEST_F(BridgeUA, DoorsAndRoofWindows)
{
    auto& b = project.building;
    b.Kr_PortArea(0) = 2, b.Kr_PortUVal(0) = 1.5f;
    b.Kr_Roof(3) = 4, b.Kr_Roof(6) = 1.2f;
    const double roof = 1.2 * 4 + 0.1 * 96, facade0 = 10 + 0.2 * 38 + 1.5 * 2;
    EXPECT_NEAR(CalcBridgeUA(project, prompt), (roof + 20 + facade0 + 3 * 18) / 400, 1e-6);
}

TEST_F(BridgeUA, EmptyProject)
{
    ProjectModel empty;
    EXPECT_EQ(CalcBridgeUA(empty, prompt), -1.0);
}

// The overfull-part flag and the small-area thresholds, against the hand figure of each case (W/K over
// the total gross area in m²). The box holds 102 W/K over 400 m² with no part overfull.
TEST_F(BridgeUA, OverfullPartsAndTinyAreas)
{
    auto& b = project.building;
    bool overfull = true;
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), 102.0 / 400, 1e-7);
    EXPECT_FALSE(overfull);

    // A facade of no area with an area bridge of 5 m², 2 W/K on it: its net area is -5 m², the flag is
    // set, and the bridge still counts: (102 - 18 + 2) W/K over 350 m².
    b.Kr_Wall(3, 0) = 0;
    areaBridge(4, 5, 0.4f);
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), (102.0 - 18 + 2) / 350, 1e-7);
    EXPECT_TRUE(overfull);

    // A facade of 0.000005 m² takes part with its own coefficient (threshold 0.000001 m²): its windows
    // of 10 m² give 10 W/K and its net area of -9.999995 m² gives 0.2 x that; the flag is set.
    um.setArea_Bridge_Nr(0);
    b.Kr_Wall(3, 0) = 0.000005f;
    const double facade = 1.0 * 10 + 0.2 * (double(0.000005f) - 10);
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), (102.0 - 18 + facade) / (350 + double(0.000005f)), 1e-7);
    EXPECT_TRUE(overfull);

    // A roof of the same area gives nothing of its own (threshold 0.00001 m²), not even its roof
    // windows of 4 m² (U 1.2), only its bridges: a linear bridge of 10 m x 0.5 W/mK on it. The windows
    // exceed the roof, so the flag is set.
    b.Kr_Wall(3, 0) = 50;
    b.Kr_Roof(0) = 0.000005f;
    b.Kr_Roof(3) = 4, b.Kr_Roof(6) = 1.2f;
    lengthBridge(0, 10, 0.5f);
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), (102.0 - 10 + 5) / (300 + double(0.000005f)), 1e-7);
    EXPECT_TRUE(overfull);
    b.Kr_Roof(3) = 0;

    // Point and linear bridges on the ground slab raise the mean by their coefficient over the total
    // gross area: 3 W/K of points and 10 m x 0.5 W/mK over 400 m².
    b.Kr_Roof(0) = 100;
    um.setLength_Bridge_NumberPerDirection(0, 1, 0);
    lengthBridge(5, 10, 0.5f);
    pointBridge(5, 3);
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), (102.0 + 5 + 3) / 400, 1e-7);
    EXPECT_FALSE(overfull);

    // Windows larger than their facade: the flag, and the mean still formed with the negative net area.
    b.Kr_Window(0, 0) = 60;
    EXPECT_NEAR(CalcBridgeUA(project, prompt, overfull), (102.0 + 5 + 3 - 18 + 60 - 0.2 * 10) / 400, 1e-7);
    EXPECT_TRUE(overfull);

    // No area at all: -1 and no flag.
    ProjectModel empty;
    EXPECT_EQ(CalcBridgeUA(empty, prompt, overfull), -1.0);
    EXPECT_FALSE(overfull);
}

}  // namespace
}  // namespace kr7

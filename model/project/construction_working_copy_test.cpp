/*
 * Checks that a working copy takes the construction inputs of a project, keeps edits to itself and
 * hands them over on store. The fixture fills one project and loads it, so each test starts from
 * the same numbers. The tests then change the copy, the project or both and compare what store
 * leaves behind. The last two ask the copy about its own edits and store nothing.
 */
#include "model/project/construction_working_copy.h"

#include "model/envelope/construction_rules.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Refusal = ConstructionWorkingCopy::Refusal;

// GoogleTest builds a new fixture for each test, so edits made in one test do not reach the next.
struct WorkingCopy : ::testing::Test {
    ProjectModel project;
    ConstructionWorkingCopy copy;
    WorkingCopy()
    {
        auto& b = project.building;
        // The walls get 100, 101, 102 and 103, so a mixed-up facade index shows in the result.
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100.0f + f;
            b.Kr_Wall(f, 2) = 0.2f;
            b.Kr_Window(f, 0) = 10.0f;
        }
        b.Kr_Roof(0) = 200, b.Kr_Roof(8) = 0.5f;
        b.Kr_Floor(0) = 200, b.Kr_Floor(2) = 1, b.Kr_Floor(3) = 3;
        b.Kr_Totalyta = 800, b.Kr_VOLYM = 2160;
        b.Kr_Leaking = 1, b.Kr_Leaking2 = 2;
        b.Lv_MaxStoreEffekt = 500000;
        project.kr.Kr_CellarWall(2) = 0.3f;
        project.kr.Pl_stdkomp(1) = -1;
        project.envelope.omgivning.ByggnadsVinkel = 350;
        project.envelope.Um.setArea_Bridge_Nr(1);
        project.envelope.Um.setArea_Bridge_Area(1, 5);
        // Loading comes last: later writes to the project count as made while the copy was open.
        copy.load(project);
    }
};

TEST_F(WorkingCopy, TakesTheProjectAndLeavesItAlone)
{
    EXPECT_EQ(copy.edit.Kr_WallEdit(3, 0), 103.0f);
    EXPECT_EQ(copy.edit.Kr_RoofEdit(8), 0.5f);
    EXPECT_EQ(copy.Kr_FloorEdit(3), 3.0f);
    EXPECT_EQ(copy.Kr_CellarWallEdit(2), 0.3f);
    // A flag stored as -1 is loaded as 1.
    EXPECT_EQ(copy.Pl_stdkompEdit(1), 1);
    // Angles past north are shown as negative: 350 - 360 = -10.
    EXPECT_EQ(copy.ByggnadsVinkelEdit, -10.0f);
    EXPECT_EQ(copy.StoreCapacityEdit, 500000.0f);
    EXPECT_EQ(copy.LocalCooldbrige.Area_Bridge_Area(1), 5.0f);

    // Writing to the copy must not reach the project, nor may the two share the list of thermal
    // bridges.
    copy.edit.Kr_WallEdit(0, 0) = 1;
    copy.LocalCooldbrige.setArea_Bridge_Area(1, 9);
    EXPECT_EQ(project.building.Kr_Wall(0, 0), 100.0f);
    EXPECT_EQ(project.envelope.Um.Area_Bridge_Area(1), 5.0f);
}

TEST_F(WorkingCopy, StoresEverythingBack)
{
    copy.edit.Kr_WallEdit(1, 0) = 150;
    copy.edit.Kr_RoofEdit(8) = 0.7f;
    copy.Kr_FloorEdit(3) = 4;
    copy.Kr_TotalytaEdit = 1000;
    copy.Kr_VOLYMEdit = 2700;
    copy.ByggnadsVinkelEdit = 315;
    copy.Lv_InternalMassModeEdit = 3;
    copy.Lv_InternalMassHoursEdit = 20;
    copy.LocalCooldbrige.setArea_Bridge_Area(1, 9);
    // The assertion ends the test here if the edits are refused, so the values below are compared
    // only for an accepted copy.
    ASSERT_EQ(copy.check(), Refusal::None);
    copy.store(project);
    const auto& b = project.building;
    EXPECT_EQ(b.Kr_Wall(1, 0), 150.0f);
    EXPECT_EQ(b.Kr_Roof(8), 0.7f);
    EXPECT_EQ(b.Kr_Floor(3), 4.0f);
    EXPECT_EQ(b.Kr_Totalyta, 1000.0f);
    EXPECT_EQ(b.Kr_VOLYM, 2700.0f);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, -45.0f);
    // StoreCapacityEdit is not touched here, yet the stored capacity goes from 500000 to 720000:
    // it follows from the other edits.
    EXPECT_EQ(b.Lv_MaxStoreEffekt, 720000.0f);
    EXPECT_NEAR(b.Kr_Leakfakt, 22.36f, 0.005f);
    EXPECT_EQ(project.kr.Lv_InternalMassMode, 3);
    EXPECT_EQ(project.envelope.Um.Area_Bridge_Area(1), 9.0f);
}

TEST_F(WorkingCopy, AnUnchangedCopyStoresTheSameProject)
{
    // The flag going from -1 to 1 is the one difference expected in kr. The expected state is made
    // in the project itself, then the old state is put back so that store has to make the change.
    const ProjectBuilding before = project.kr;
    project.kr.Pl_stdkomp(1) = 1;  // the copy keeps the flags' sizes
    const ProjectBuilding expected = project.kr;
    project.kr = before;
    copy.store(project);
    EXPECT_TRUE(project.kr == expected);
    EXPECT_EQ(project.building.Kr_Wall(2, 0), 102.0f);
    EXPECT_EQ(project.building.Kr_Totalyta, 800.0f);
}

// Another window put values into the project while the copy was open: what the copy left as it was
// loaded does not go over them; what was changed in the copy does.
TEST_F(WorkingCopy, ValuesPutIntoTheProjectMeanwhileOutliveAnUnchangedCopy)
{
    auto& b = project.building;
    b.Kr_Window(0, 2) = 5;                                       // newer in the project only
    b.Kr_Window(1, 2) = 5, copy.edit.Kr_WindowEdit(1, 2) = 1.1f;  // changed in both: the copy's change
    copy.edit.Kr_WallEdit(1, 0) = 150;                           // changed in the copy only
    b.Kr_Leaking = 3;
    b.Lv_MaxStoreEffekt = 900000;
    project.envelope.omgivning.ByggnadsVinkel = 20;
    project.envelope.ProjectEnvelope.Base.GroundSlab.Area = 77;
    copy.store(project);
    EXPECT_EQ(b.Kr_Window(0, 2), 5.0f);
    EXPECT_EQ(b.Kr_Window(1, 2), 1.1f);
    EXPECT_EQ(b.Kr_Window(2, 2), 0.0f);
    EXPECT_EQ(b.Kr_Wall(1, 0), 150.0f);
    EXPECT_EQ(b.Kr_Leaking, 3.0f);
    // The factor is worked out from the values the project ends up with, 3 and 2, not from the 1
    // the copy loaded.
    EXPECT_FLOAT_EQ(b.Kr_Leakfakt, envelope::LeakGrowthFactor(3, 2));
    EXPECT_EQ(b.Lv_MaxStoreEffekt, 900000.0f);
    EXPECT_EQ(project.envelope.omgivning.ByggnadsVinkel, 20.0f);
    EXPECT_EQ(project.envelope.ProjectEnvelope.Base.GroundSlab.Area, 77.0f);

    // Changed in the copy as well, the copy's values go in.
    copy.load(project);
    // After the reload the values to compare with are 900000 and 77. Project and copy both move
    // away from them to different numbers, so the result shows whose value went in.
    b.Lv_MaxStoreEffekt = 100;
    project.envelope.ProjectEnvelope.Base.GroundSlab.Area = 78;
    copy.StoreCapacityEdit = 400000;
    copy.LocalBuildingSheild.Base.GroundSlab.Area = 79;
    copy.store(project);
    EXPECT_EQ(b.Lv_MaxStoreEffekt, 400000.0f);
    EXPECT_EQ(project.envelope.ProjectEnvelope.Base.GroundSlab.Area, 79.0f);
}

TEST_F(WorkingCopy, RefusesWhatCannotBeCalculated)
{
    const struct {
        void (*spoil)(ConstructionWorkingCopy&);
        Refusal refusal;
    } cases[] = {
        {[](ConstructionWorkingCopy& c) {
             // The roof and all four walls must be 0 for this refusal; the floor keeps its 200 and
             // does not prevent it.
             c.edit.Kr_RoofEdit(0) = 0;
             for (int f = 0; f <= 3; ++f)
                 c.edit.Kr_WallEdit(f, 0) = 0;
         },
         Refusal::NoEnvelope},
        {[](ConstructionWorkingCopy& c) { c.Kv_MarkReflektionEdit = -0.1f; }, Refusal::NegativeReflection},
        {[](ConstructionWorkingCopy& c) { c.Kr_TotalytaEdit = 0; }, Refusal::NoTotalArea},
        {[](ConstructionWorkingCopy& c) { c.ByggnadsVinkelEdit = 90; }, Refusal::BadAngle},
    };
    for (const auto& c : cases) {
        // Each case spoils a newly loaded copy, so one refusal cannot hide another.
        ConstructionWorkingCopy spoilt;
        spoilt.load(project);
        c.spoil(spoilt);
        EXPECT_EQ(spoilt.check(), c.refusal);
    }
    EXPECT_EQ(copy.check(), Refusal::None);
}

TEST_F(WorkingCopy, OpeningsLargerThanTheirPart)
{
    EXPECT_FALSE(copy.openingsExceedParts());
    // The door alone would fit in the wall of 102, but with the window it is 10 + 95 = 105.
    copy.edit.Kr_PortAreaEdit(2) = 95;
    EXPECT_TRUE(copy.openingsExceedParts());
    // The sum is 606: the walls in full, with no openings taken off, and only one of the two areas
    // of 200 (roof and floor).
    EXPECT_EQ(copy.envelopeArea(), 200.0f + 100 + 101 + 102 + 103);
}

}  // namespace
}  // namespace kr7

/*
 * Checks that a copied model keeps its values apart from its source, and that the tables guard
 * their index ranges. The copy tests fill one model, copy it, then change the copy and look back
 * at the source. The range test needs no values, only a default model.
 */
#include "model/project/project_model.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(ProjectModel, CopyIsIndependentOfTheOriginal)
{
    ProjectModel a;
    a.building.Kr_Wall(2, 1) = 3.5f;
    a.lv.Lv_Load(2, -1, 2, 1, 100) = 7.0f;
    a.hvac.Bl_DetaljFan(2).Text = QStringLiteral("abc");
    a.envelope.omgivning.ByggnadsVinkel = 12.0f;
    a.envelope.renewSimpleFacades(a.building);

    ProjectModel b(a);
    EXPECT_EQ(b.building.Kr_Wall(2, 1), 3.5f);
    EXPECT_EQ(b.lv.Lv_Load(2, -1, 2, 1, 100), 7.0f);
    EXPECT_EQ(b.hvac.Bl_DetaljFan(2).Text, QStringLiteral("abc"));
    EXPECT_EQ(b.envelope.omgivning.ByggnadsVinkel, 12.0f);
    ASSERT_TRUE(b.envelope.SimpleFacades);
    EXPECT_NE(b.envelope.SimpleFacades.get(), a.envelope.SimpleFacades.get());

    // Writing to the copy shows that the table's storage is not shared; equal values alone would
    // not.
    b.lv.Lv_Load(2, -1, 2, 1, 100) = 1.0f;
    EXPECT_EQ(a.lv.Lv_Load(2, -1, 2, 1, 100), 7.0f);

    ProjectModel c;
    c = a;
    EXPECT_EQ(c.lv.Lv_Load(2, -1, 2, 1, 100), 7.0f);
}

TEST(ProjectModel, ZoneListAndWindowSettingsTravelWithTheCopy)
{
    ProjectModel a;
    a.zones.Kr_ZonAntalTime = 3;
    a.zones.Kr_BatchFiler(2, 4).Filname = QStringLiteral("zon.kr7");
    a.ExportMenuSettings.FastCurves = 1;
    a.kr.HotWaterMonthFactors(13) = 2.5f;
    ProjectModel b(a);
    // The file name sits in a record inside the zone list, so this checks that the copy reaches
    // that deep.
    b.zones.Kr_BatchFiler(2, 4).Filname = QStringLiteral("annan.kr7");
    EXPECT_EQ(a.zones.Kr_BatchFiler(2, 4).Filname, QStringLiteral("zon.kr7"));
    EXPECT_EQ(b.zones.Kr_ZonAntalTime, 3);
    EXPECT_EQ(b.ExportMenuSettings.FastCurves, 1);
    EXPECT_EQ(b.kr.HotWaterMonthFactors(13), 2.5f);
    // A model that was never given values holds no stored column.
    ProjectModel fresh;
    EXPECT_EQ(fresh.file.Pv_StapleIndex, -1);
}

TEST(ProjectModel, IndexOutsideTheTableRaisesTheSubscriptError)
{
    ProjectModel m;
    // Day types end at 2 and room types at 100, so 3 and 101 are the first values past the limits.
    EXPECT_THROW(m.lv.Lv_Load(3, 1, 1, 1, 1), SubscriptError);
    EXPECT_THROW(m.lv.Lv_Load(1, 1, 1, 1, 101), SubscriptError);
    EXPECT_THROW(m.lv.Lv_diff_area(101), SubscriptError);
    // Dimensions count from 1: the second is the value kind, the fifth the room type.
    EXPECT_EQ(m.lv.Lv_Load.lbound(2), -2);
    EXPECT_EQ(m.lv.Lv_Load.ubound(5), 100);
}

}  // namespace
}  // namespace kr7

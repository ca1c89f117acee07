#include "model/envelope/simple_facades.h"

#include "model/envelope/building_values.h"
#include "model/envelope/envelope_model.h"
#include "model/envelope/fake_form.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::envelope::testing::FakeForm;

namespace {

FakeForm facadeWindow()
{
    FakeForm form;
    // The tests fetch the controls again by these exact names, odd spellings included.
    for (const char* n : {"Namn_Text", "Area_Text", "Intertia_Text", "UVal_Text", "WindowArea_Text",
                          "WindowGlasPart_Text", "WindowSolarFactor_Text", "WindowUVal_Text", "WindowCurtain_Text",
                          "PortArea_Text", "PortUVal_Text"})
        form.add(n);
    form.add("WindowSheild_Check", -1, "CheckBox");
    // The three buttons share one name and differ by index 0..2, the number expected in
    // WindowProp.
    for (int i = 0; i <= 2; ++i)
        form.add("WindowRefFak_Option", i, "OptionButton");
    for (const char* n : {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"})
        form.addList(n, 5, 0);
    return form;
}

}  // namespace

TEST(SimpleFacades, FacadesFollowTheBuildingRowsWithTheirOwnNames)
{
    BuildingValues b;
    b.Kr_Wall(2, 0) = 120;
    b.Kr_Wall(2, 1) = 0.05f;
    b.Kr_Wall(2, 2) = 0.3f;
    b.Kr_Window(1, 0) = 14;
    // One building-wide value, expected in all four walls, unlike the rows that belong to one
    // direction.
    b.Lv_InternalShade = 0.4f;
    b.Bl_Avskuggning(3) = 1;
    b.Kr_PortArea(3) = 4;
    Walls_Class walls(b);
    EXPECT_EQ(walls.NrOfWall(), 4);
    EXPECT_EQ(walls.Wall(1).Name, "Söderfasad");
    EXPECT_EQ(walls.Wall(2).Name, "Österfasad");
    EXPECT_EQ(walls.Wall(3).Name, "Västerfasad");
    EXPECT_EQ(walls.Wall(4).Name, "Norrfasad");
    WallSimple_Class& west = walls.Wall(3).Wall_Simple();
    EXPECT_FLOAT_EQ(west.WallArea, 120);
    EXPECT_FLOAT_EQ(west.WallHeavy, 0.05f);
    EXPECT_FLOAT_EQ(west.WallHeavyIndex, 2);
    EXPECT_FLOAT_EQ(walls.Wall(2).Wall_Simple().WindowArea, 14);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(walls.Wall(i).Wall_Simple().WindowIndCur, 0.4f);
    EXPECT_FLOAT_EQ(walls.Wall(4).Wall_Simple().WindowShade, 1);
    EXPECT_FLOAT_EQ(walls.Wall(4).Wall_Simple().PortArea, 4);
    EXPECT_EQ(walls.Wall(1).SimpleData, -1);
    EXPECT_EQ(walls.Wall(1).Mother, &walls);
    // Walls are numbered 1..4, so 5 is the first number past the end.
    EXPECT_THROW(walls.Wall(5), kr7::SubscriptError);
}

TEST(SimpleFacades, RecordToWindowAndBack)
{
    BuildingValues b;
    b.Kr_Wall(0, 0) = 80.5f;
    Walls_Class walls(b);
    Wall_Class& south = walls.Wall(1);
    south.Wall_Simple().SameAs_W = 5;  // beyond the list: the list keeps its selection
    south.Wall_Simple().WindowProp = 2;
    FakeForm form = facadeWindow();
    form.setListIndex("WindowData_Combo", 3);
    walls.SetDataToForm(form, 1);
    EXPECT_EQ(form.get("Namn_Text")->text(), "Söderfasad");
    // Formatted with the system locale, so the expectation holds whether the machine writes a
    // decimal point or a comma.
    EXPECT_EQ(form.get("Area_Text")->text(), QLocale::system().toString(80.5, 'g', 7));
    EXPECT_EQ(form.listIndex("WindowData_Combo"), 3);
    EXPECT_EQ(form.get("WindowRefFak_Option", 2)->value_, -1);

    // Text with a decimal comma must be read as 0.25.
    form.get("UVal_Text")->setText("0,25");
    form.setListIndex("WindowData_Combo", 2);
    // Clears the button that WindowProp 2 had selected, which leaves the whole group without a
    // choice.
    form.get("WindowRefFak_Option", 2)->value_ = 0;
    form.get("WindowSheild_Check")->value_ = 1;
    south.GetDataFromForm_Simple(form, true);
    EXPECT_FLOAT_EQ(south.Wall_Simple().WallUval, 0.25f);
    EXPECT_EQ(south.Wall_Simple().SameAs_W, 2);
    EXPECT_FLOAT_EQ(south.Wall_Simple().WindowProp, 2);  // no option chosen: kept
    EXPECT_FLOAT_EQ(south.Wall_Simple().WindowShade, 1);
    // A chosen button holds -1, while the ticked check box above holds 1. Index 0 also differs
    // from the kept 2, so a read that did nothing would show.
    form.get("WindowRefFak_Option", 0)->value_ = -1;
    south.GetDataFromForm_SimpleW(form, false);
    EXPECT_FLOAT_EQ(south.Wall_Simple().WindowProp, 0);
}

TEST(SimpleFacades, GroupWithoutListLeavesTheSameAsListAlone)
{
    BuildingValues b;
    b.Kr_PortArea(1) = 3;
    Walls_Class walls(b);
    FakeForm form = facadeWindow();
    // Selection 4 differs from the initial one, so any write to the list by the next call would be
    // noticed.
    form.setListIndex("PortData_Combo", 4);
    walls.Wall(2).SetDataToForm_SimpleP(form, false);
    EXPECT_EQ(form.listIndex("PortData_Combo"), 4);
    EXPECT_EQ(form.get("PortArea_Text")->text(), "3");
}


TEST(EnvelopeModel, NewProjectRenewsAttachedSpaceAndAngle)
{
    ProjectEnvelopeModel m;
    // The three values set here differ from those expected of a new project: the angle must return
    // to 0 and the temperature to 20, while the roof area of 7 must survive.
    m.omgivning.ByggnadsVinkel = 90;
    m.ProjectAttachedSpace.BuildingTemp = 5;
    m.ProjectEnvelope.ROOF.Area = 7;
    m.newProject();
    EXPECT_EQ(m.omgivning.ByggnadsVinkel, 0);
    EXPECT_FLOAT_EQ(m.ProjectAttachedSpace.BuildingTemp, 20);
    EXPECT_FLOAT_EQ(m.ProjectEnvelope.ROOF.Area, 7);
    BuildingValues b;
    b.Kr_Wall(3, 0) = 44;
    m.renewSimpleFacades(b);
    EXPECT_FLOAT_EQ(m.SimpleFacades->Wall(4).Wall_Simple().WallArea, 44);
}

#include "input/thermal_bridges/um_window.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/um_class.h"
#include "model/project/project_model.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct AverageUWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    ProjectModel project;
    std::unique_ptr<UM> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        window = std::make_unique<UM>(project, prompt, swedish.texts());
    }
    template <typename W = QLabel>
    W* find(const char* name)
    {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The wall of 20 m² with windows, doors and bridges of the thermal-bridge window's example.
    void exampleWall()
    {
        auto& b = project.building;
        for (int f = 0; f <= 3; ++f)
            b.Kr_Wall(f, 0) = 0;
        b.Kr_Roof(0) = 0;
        b.Kr_Base(0) = 0;
        b.Kr_Wall(0, 0) = 20;
        b.Kr_Wall(0, 2) = 0.2f;
        b.Kr_Window(0, 0) = 4;
        b.Kr_Window(0, 2) = 1.2f;
        b.Kr_PortArea(0) = 2;
        b.Kr_PortUVal(0) = 1.5f;
        auto& um = project.envelope.Um;
        um.Exist = 0;
        um.Length_Bridge_Check(1);
        um.setLength_Bridge_Name(1, QStringLiteral("Bjälklag"));
        um.setLength_Bridge_Uvalue(1, 0.5f);
        um.setLength_Bridge_Length(1, 2);
        um.setLength_Bridge_NumberPerDirection(1, 1, 1);
        um.setPoint_Bridge_Nr(1);
        um.setPoint_Bridge_Meas(1, 0);
        um.setPoint_Bridge_Uvalue(1, 0.25f);
        for (int s = 0; s <= 5; ++s)
            um.setPoint_Bridge_NumberPerDirection(s, 1, s == 1 ? 2 : 0);
        um.setArea_Bridge_Nr(1);
        um.setArea_Bridge_Meas(1, 0);
        um.setArea_Bridge_Uvalue(1, 0.4f);
        um.setArea_Bridge_Area(1, 1);
        um.setArea_Bridge_NumberPerDirection(1, 1, 1);
    }
};

TEST_F(AverageUWindow, ShowsTheProjectsUmWithItsThermalBridges)
{
    exampleWall();
    window->Show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("0.615"));
    EXPECT_EQ(find("SumAreaValue")->text(), QStringLiteral("20"));
    EXPECT_EQ(find("LK_Nr")->text(), QStringLiteral("1"));
    EXPECT_EQ(find<QTableWidget>("LK_VName")->item(0, 0)->text(), QStringLiteral("Bjälklag"));
    EXPECT_EQ(find<QTableWidget>("PK_VName")->rowCount(), 1);
    EXPECT_EQ(find<QTableWidget>("Area_VName")->item(0, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(find<QTableWidget>("Uval_VName")->item(1, 2)->text(), QStringLiteral("20"));
    testing::SaveScreenshot(*window, QStringLiteral("um_window"));
}

TEST_F(AverageUWindow, NoEnvelopeGivesUndef)
{
    auto& b = project.building;
    for (int f = 0; f <= 3; ++f)
        b.Kr_Wall(f, 0) = 0;
    b.Kr_Roof(0) = 0;
    b.Kr_Base(0) = 0;
    window->Show();
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("UNDEF"));
}

TEST_F(AverageUWindow, OkAndCancelCloseAndChangeNothing)
{
    exampleWall();
    for (const char* button : {"ok", "Cancel"}) {
        window->Show();
        find<QPushButton>(button)->click();
        EXPECT_FALSE(window->isVisible()) << button;
        EXPECT_EQ(project.envelope.Um.Length_Bridge_Nr(), 1);
        EXPECT_EQ(project.building.Kr_Wall(0, 0), 20.0f);
    }
    window->Show();
    find<QPushButton>("Description")->click();
    EXPECT_TRUE(find<QWidget>("Descript")->isVisible());
    find<QPushButton>("HideCom")->click();
    EXPECT_FALSE(find<QWidget>("Descript")->isVisible());
    window->close();
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// An area per bridge typed into the area list changes the Um shown and nothing of the project; a text
// that is no area is refused with a message and the cell shows the group's area again.
TEST_F(AverageUWindow, ATypedAreaPerBridgeChangesTheUmShownOnly)
{
    exampleWall();
    window->Show();
    auto* areas = find<QTableWidget>("Area_VName");
    ASSERT_EQ(areas->rowCount(), 1);
    EXPECT_FALSE(areas->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(areas->item(0, 2)->flags() & Qt::ItemIsEditable);
    // 2 m² of bridge: base 20 - 4 - 2 - 2 = 12 m², UA 1.2 x 4 + 1.5 x 2 + 0.2 x 12 = 10.2 W/°C, with
    // 0.5 + 1.0 + 0.4 x 2 W/°C of bridges 12.5 W/°C over 20 m².
    areas->item(0, 2)->setText(QStringLiteral("2"));
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("0.625"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    areas->item(0, 2)->setText(QStringLiteral("abc"));
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(areas->item(0, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("0.625"));
    EXPECT_FLOAT_EQ(project.envelope.Um.Area_Bridge_Area(1), 1);
    // The next opening shows the project's values again.
    find<QPushButton>("Cancel")->click();
    window->Show();
    EXPECT_EQ(find("Umres")->text(), QStringLiteral("0.615"));
    window->close();
}

// Edit on the U-value tab asks for a part first; with one chosen it changes nothing here.
TEST_F(AverageUWindow, EditWithoutAChosenPartAsksForOne)
{
    exampleWall();
    window->Show();
    find<QPushButton>("UvalEdit")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], swedish.texts().Strings(4156));
    find<QTableWidget>("Uval_VName")->selectRow(1);
    find<QPushButton>("UvalEdit")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(project.building.Kr_Wall(0, 0), 20.0f);
    window->close();
}

}  // namespace
}  // namespace kr7

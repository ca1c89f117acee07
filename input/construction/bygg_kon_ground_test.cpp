/*
 * Drives the construction window through its own controls to check how ground input travels to the
 * project. The fixture fills a small project, wires a few hooks and shows the window; the tests
 * then open a ground window over it, type, and confirm or cancel. Input passes two gates: the
 * ground window's OK moves it into the shared working copy, and the construction window's OK moves
 * it on into the project and calls the stored hook, which the fixture counts. A last, separate
 * test covers finding the marker file on disk.
 */
#include "input/construction/bygg_kon.h"
#include "input/thermal_bridges/um_itegated.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "input/ground/ground_window.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The construction window of a small building whose slab of 200 m² has the default values.
struct GroundButton : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ProjectModel project;
    ScriptedPrompt prompt;
    int stored = 0;
    bool marker = false;
    // Declared last so that it is destroyed first: the window holds references to the project, the
    // prompt and the texts, and its hooks point back into this fixture.
    std::unique_ptr<Bygg_kon> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        auto& b = project.building;
        // Roof and facades need real area, or the construction window's OK would be refused below
        // 0.1 m². The volume matches the floor area at a height of 2.7 m: 800 × 2.7 = 2160.
        for (int f = 0; f <= 3; ++f) {
            b.Kr_Wall(f, 0) = 100;
            b.Kr_Wall(f, 2) = 0.2f;
        }
        b.Kr_Roof(0) = 200, b.Kr_Roof(2) = 0.15f;
        b.Kr_Base(0) = 200, b.Kr_Base(1) = 0.2f, b.Kr_Base(2) = 0.2f;
        b.Kr_Totalyta = 800, b.Kr_VOLYM = 2160;
        project.kr.Pl_stdkomp(4) = 1;
        // The slab is held twice, here and in Kr_Base, so both start at 200 m² and a stored change
        // must show in both.
        auto& slab = project.envelope.ProjectEnvelope.Base.GroundSlab;
        slab.Area = 200;
        slab.Uval = 0.2f;
        ByggKonHooks hooks;
        hooks.stored = [this](const QString&) { ++stored; };
        hooks.climateClassRange = [](int) { return std::pair<int, int>{-30, 30}; };
        // Reads the member at each call, so a test can switch the marker after the window was
        // made.
        hooks.groundConstructionChosen = [this] { return marker; };
        window = std::make_unique<Bygg_kon>(project, prompt, swedish.texts(), hooks);
        window->Show();
    }
    // Needs an open ground window. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value; the message names the control that was not found.
    template <typename W = QLineEdit>
    W* inGround(const char* name)
    {
        W* w = window->groundWindow()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(GroundButton, OpensTheSlabWindowAndHandsTheGroundBackOnOk)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("BFLOOR"));
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), swedish.texts().Strings(441));
    button->click();
    ASSERT_NE(dynamic_cast<Kon_base*>(window->groundWindow()), nullptr);
    EXPECT_TRUE(window->groundWindow()->isVisible());
    inGround("bvarde_0")->setText(QStringLiteral("180"));
    inGround<QPushButton>("ok_0")->click();
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_bop"))->isChecked());
    // Nothing reaches the project before the construction window's own OK.
    EXPECT_FLOAT_EQ(project.envelope.ProjectEnvelope.Base.GroundSlab.Area, 200);
    window->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(stored, 1);
    EXPECT_FLOAT_EQ(project.envelope.ProjectEnvelope.Base.GroundSlab.Area, 180);
    EXPECT_FLOAT_EQ(project.building.Kr_Base(0), 180);
    EXPECT_EQ(project.kr.Pl_stdkomp(4), 0);
}

TEST_F(GroundButton, CancelOfTheGroundWindowChangesNothing)
{
    window->BFLOOR_Click();
    inGround("bvarde_0")->setText(QStringLiteral("180"));
    inGround<QPushButton>("cancel_0")->click();
    EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("Defval_bop"))->isChecked());
    // With no part changed, this OK stores nothing, so the counter stays at 0.
    window->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(stored, 0);
    EXPECT_FLOAT_EQ(project.envelope.ProjectEnvelope.Base.GroundSlab.Area, 200);
}

TEST_F(GroundButton, TheMarkerFileChoosesTheGroundConstructionWindow)
{
    marker = true;
    // Showing the window again brings the button's caption in line with the marker.
    window->Show();
    auto* button = window->findChild<QPushButton*>(QStringLiteral("BFLOOR"));
    EXPECT_EQ(button->text(), swedish.texts().Strings(8559));
    button->click();
    EXPECT_NE(dynamic_cast<Kon_base_2*>(window->groundWindow()), nullptr);
    inGround<QPushButton>("cancel_0")->click();
    marker = false;
    // No new Show here: the click itself asks the hook again and picks the other window.
    button->click();
    EXPECT_NE(dynamic_cast<Kon_base*>(window->groundWindow()), nullptr);
}

TEST(ExploringMarker, IsFoundInAnyLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(ExploringMarkerExists(dir.path()));
    QFile marker(QDir(dir.path()).filePath(QStringLiteral("EXPLOREING_KR7.TXT")));
    // Opening for writing creates the file; it stays empty, so its name alone must be enough.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(ExploringMarkerExists(dir.path()));
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The slab window's thermal bridges are marked on the slab and reach the project through the slab
// window's OK and the construction window's OK.
TEST_F(GroundButton, TheSlabWindowsThermalBridgesGoInWithItsOk)
{
    // Set after SetUp has shown the window, since Show takes a new working copy and would drop the
    // change.
    window->workingCopy().LocalCooldbrige.Exist = 0;
    window->BFLOOR_Click();
    auto* change = inGround<QPushButton>("CooldbrigeChange");
    ASSERT_TRUE(change->isEnabled());
    change->click();
    auto* bridges = window->groundWindow()->findChild<UmItegated*>(QStringLiteral("UmItegated"));
    ASSERT_NE(bridges, nullptr);
    EXPECT_TRUE(bridges->marked(5));
    EXPECT_FALSE(bridges->marked(0));
    bridges->findChild<QPushButton*>(QStringLiteral("PK_NrAdd"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("PointOK_0"))->click();
    bridges->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    // The bridge window's OK reaches just the slab window; the working copy still counts 0 until
    // the slab window's own OK makes it 1.
    EXPECT_EQ(window->workingCopy().LocalCooldbrige.Point_Bridge_Nr(), 0);
    inGround<QPushButton>("ok_0")->click();
    EXPECT_EQ(window->workingCopy().LocalCooldbrige.Point_Bridge_Nr(), 1);
    window->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(project.envelope.Um.Point_Bridge_Nr(), 1);
}

}  // namespace
}  // namespace kr7

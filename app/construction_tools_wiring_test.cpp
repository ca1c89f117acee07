// The leakage factor and wall U-value windows open from the main window's menu; the leakage factors
// reach the project through the construction window's OK.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "input/construction/bygg_kon.h"
#include "input/construction/calc_leak_form.h"
#include "input/construction/calculate_wall.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace kr7;

namespace {

// Both tests trigger a menu entry of the running program and look for the window it opens by its
// C++ type, the first then following two figures through the construction window's boxes into the
// project.
class ConstructionToolsWiring : public kr7::testing::WiredProgram {};

template <typename W>
W* shownWindow()
{
    // A closed window can remain among the top-level widgets, so a match on type counts only while
    // it is visible; with no match the result is null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<W*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

TEST_F(ConstructionToolsWiring, LeakageFactorsGoThroughTheConstructionWindowIntoTheProject)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_CalcWind"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    auto* leakage = shownWindow<CalcLeakForm>();
    ASSERT_NE(leakage, nullptr);
    // Nothing is typed before this OK, so the figures expected below are those the window holds
    // when opened on a new project.
    leakage->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(leakage->isVisible());
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(construction.isVisible());
    // The boxes hold text in the locale's form, so 0.277 has to match as 0,277 where the decimal
    // sign is a comma.
    EXPECT_EQ(construction.findChild<QLineEdit*>(QStringLiteral("leaking"))->text(), kr7::testing::InLocale("0.277"));
    EXPECT_EQ(construction.findChild<QLineEdit*>(QStringLiteral("leakfakt"))->text(), kr7::testing::InLocale("0.358"));
    construction.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, 0.277f);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking2, 0.358f);
}

TEST_F(ConstructionToolsWiring, TheWallUValueEntryStaysHiddenAndOpensItsWindow)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUUVALWALL"));
    ASSERT_NE(entry, nullptr);
    app->mainWindow().MDIForm_Activate();
    EXPECT_FALSE(entry->isVisible());
    // Hiding an action does not by itself stop trigger(), so the window can still be reached.
    entry->trigger();
    EXPECT_NE(shownWindow<CalculateWall>(), nullptr);
}

}  // namespace

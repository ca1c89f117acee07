/*
 * Fills a window type table by hand, opens the list on it and follows the chosen values to the
 * building, the construction window's copy or a supervisor. Each test calls rows() first, which
 * makes the window, and then uses choose(), tick() and ok() as a user would. The hooks only record
 * that they were called, so the tests can tell which way an OK went.
 */
#include "input/uvalue/win_list.h"

#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "model/library/description_libraries.h"
#include "model/project/construction_working_copy.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ShippedLanguage;

// The window is declared last and so destroyed first, before the table, building and texts it
// refers to.
struct WindowTypeList : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    WindowTypeTable table;
    envelope::BuildingValues building;
    ConstructionWorkingCopy copy;
    bool constructionOpen = false;
    QStringList recalculated;
    int resultSelected = 0;
    std::unique_ptr<WinList> window;

    void SetUp() override { ASSERT_TRUE(swedish.loaded()); }
    // n rows: a heading, then types "Typ i" with U "1,1-1,3" style texts.
    void rows(int n)
    {
        for (int i = 0; i < n; ++i) {
            table.rows(i).Name = QStringLiteral("Typ %1").arg(i);
            table.rows(i).UValueText = i == 0 ? QString() : QStringLiteral("1,1-1,3");
            table.rows(i).SolarFactorText = i == 0 ? QString() : QStringLiteral("0,6");
        }
        // The end marker goes right after the last type. The list counts its rows in the
        // constructor, so the table must be complete before the window is made.
        table.rows(n).Name = swedish.texts().Strings(1427);
        WinListHooks hooks;
        // Looks at the flag when OK asks for the copy, so a test may set constructionOpen after
        // rows(). The windowForm hook stays empty, which means that no window form is open.
        hooks.workingCopy = [this] { return constructionOpen ? &copy : nullptr; };
        hooks.recalculate = [this](const QString& reason) { recalculated << reason; };
        hooks.selectResult = [this] { ++resultSelected; };
        window = std::make_unique<WinList>(table, building, swedish.texts(), hooks);
        window->show();
    }
    QListWidget* list(int c) { return window->findChild<QListWidget*>(QStringLiteral("List_%1").arg(c)); }
    QScrollBar* scroll() { return window->findChild<QScrollBar*>(QStringLiteral("Scroll")); }
    QPushButton* ok() { return window->findChild<QPushButton*>(QStringLiteral("OK_knapp")); }
    void tick(int k) { window->findChild<QCheckBox*>(QStringLiteral("Var_%1").arg(k))->setChecked(true); }
    // Selects in the first column only; the dialog itself has to carry the row to the other two.
    void choose(int row) { list(0)->setCurrentRow(row); }
};

// Eight rows is the smallest number that brings the scroll bar: its maximum is 8 - 7 = 1, and at
// position 1 the rows 1 to 7 are left. Scrolling must also drop the choice and disable OK.
TEST_F(WindowTypeList, ShowsEightRowsAndScrolls)
{
    rows(8);
    EXPECT_EQ(window->windowTitle(), "FÖNSTER - U-värde och solfaktor");
    EXPECT_TRUE(scroll()->isVisible());
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(list(0)->count(), 8);
    choose(2);
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_EQ(list(2)->currentRow(), 2);
    scroll()->setValue(1);
    EXPECT_EQ(list(0)->count(), 7);
    EXPECT_EQ(list(0)->item(0)->text(), "Typ 1");
    EXPECT_EQ(list(0)->currentRow(), -1);
    EXPECT_FALSE(ok()->isEnabled());
}

TEST_F(WindowTypeList, FewRowsNeedNoScrollBar)
{
    rows(3);
    EXPECT_FALSE(scroll()->isVisible());
    EXPECT_EQ(list(1)->count(), 3);
}

// Ticks 1 and 4 are facade indexes 0 and 3. As the ticks differ, both modes go from 1 to 4. The
// unticked facade 1 keeps its 2.0.
TEST_F(WindowTypeList, SouthAndNorthIntoTheBuilding)
{
    rows(4);
    building.Bl_Window(1) = 1;
    building.Bl_Window(2) = 1;
    for (int f = 0; f <= 3; ++f)
        building.Kr_Window(f, 2) = 2.0f;
    choose(1);
    tick(1);
    tick(4);
    ok()->click();
    EXPECT_EQ(building.Bl_Window(1), 4);
    EXPECT_EQ(building.Bl_Window(2), 4);
    EXPECT_FLOAT_EQ(building.Kr_Window(0, 2), 1.2f);
    EXPECT_FLOAT_EQ(building.Kr_Window(0, 1), 0.6f);
    EXPECT_FLOAT_EQ(building.Kr_Window(3, 2), 1.2f);
    EXPECT_FLOAT_EQ(building.Kr_Window(1, 2), 2.0f);
    EXPECT_EQ(recalculated, QStringList{"Fönsterlista"});
}

// With all four ticked the mode stays at 1. The values go to the copy, and the building keeps its
// 0.
TEST_F(WindowTypeList, AllFacadesKeepTheModeAndTheCopyTakesThemWhileTheConstructionWindowIsOpen)
{
    rows(4);
    constructionOpen = true;
    copy.Bl_WindowEdit(2) = 1;
    choose(1);
    for (int k = 1; k <= 4; ++k)
        tick(k);
    ok()->click();
    EXPECT_EQ(copy.Bl_WindowEdit(2), 1);
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(copy.edit.Kr_WindowEdit(f, 2), 1.2f);
    EXPECT_FLOAT_EQ(building.Kr_Window(0, 2), 0);
}

TEST_F(WindowTypeList, SupervisorGetsBothValuesAndTheFacadesAreHidden)
{
    rows(4);
    QString u, g;
    window->setSupervisor([&](const QString& a, const QString& b) {
        u = a;
        g = b;
    });
    // rows() has already shown the window, so the box is invisible because setSupervisor hid its
    // group.
    EXPECT_FALSE(window->findChild<QCheckBox*>("Var_1")->isVisible());
    choose(0);  // a heading row gives zeros
    ok()->click();
    EXPECT_EQ(u, "0");
    EXPECT_EQ(g, "0");
    // The supervisor path ends before the recalculation, which is why the result is selected
    // through a hook of its own.
    EXPECT_TRUE(recalculated.isEmpty());
    // Last, also here: the results window selects its result.
    EXPECT_EQ(resultSelected, 1);
}

// A type is chosen and a facade ticked first, so nothing but the missing OK keeps the building
// unchanged.
TEST_F(WindowTypeList, CancelWritesNothingAndAMissingLibraryShowsNoRows)
{
    rows(4);
    choose(1);
    tick(1);
    window->findChild<QPushButton*>("Chancel_knapp")->click();
    EXPECT_FLOAT_EQ(building.Kr_Window(0, 2), 0);
    // A table that was never filled has no end marker, and its blank rows must not be counted as
    // window types.
    WindowTypeTable empty;
    WinList none(empty, building, swedish.texts(), {});
    EXPECT_FALSE(none.hasRows());
}

// Twelve rows bring the scroll bar into the picture.
TEST_F(WindowTypeList, Screenshot)
{
    rows(12);
    testing::SaveScreenshot(*window, QStringLiteral("win_list"));
}

}  // namespace
}  // namespace kr7

/*
 * Builds the list on four facades without showing it, edits the second one and then clears the
 * choice, checking the callback's number and the buttons on the way.
 */
#include "input/uvalue/walls_list.h"

#include "core/ui/test_window_texts.h"
#include "model/envelope/building_values.h"
#include "model/envelope/simple_facades.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The list names each facade by number and name, starts on the last one and opens the one chosen.
TEST(FacadeList, ListsTheFacadesAndOpensTheChosenOne)
{
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(swedish.loaded());
    envelope::BuildingValues building;
    envelope::Walls_Class facades(building);
    std::vector<int> opened;
    Walls list(facades, swedish.texts(), [&](int n) { opened.push_back(n); });
    auto* lines = list.findChild<QListWidget*>(QStringLiteral("Facade_List"));
    ASSERT_EQ(lines->count(), 4);
    EXPECT_EQ(lines->item(0)->text(), QStringLiteral("Fasad nr 1: ") + facades.Wall(1).Name);
    EXPECT_EQ(lines->currentRow(), 3);
    EXPECT_EQ(list.findChild<QPushButton*>(QStringLiteral("Ok"))->text(), "Ok");
    EXPECT_EQ(list.findChild<QPushButton*>(QStringLiteral("Cancel"))->text(), "Avbryt");
    lines->setCurrentRow(1);
    list.findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->click();
    // Row 1 is facade 2, and one click gives one call.
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(list.SelectedIndex, 2);
    lines->setCurrentRow(-1);
    // isHidden() and not isVisible(): the dialog is never shown, so isVisible() would be false
    // whether or not the button had been hidden.
    EXPECT_TRUE(list.findChild<QPushButton*>(QStringLiteral("Facade_Edit"))->isHidden());
}

}  // namespace
}  // namespace kr7

#include "core/ui/menu_entries.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(MainMenuEntries, MissingMenusAreMadeWithTheirNumbersAndFoundAgain)
{
    QMainWindow main;
    QAction* entry = ensureMainMenuEntry(main, {{QStringLiteral("MNUTop"), 55, QString()},
                                                {QStringLiteral("MNUSub"), 0, QStringLiteral("Under")},
                                                {QStringLiteral("MNUEntry"), 818, QStringLiteral("Post")}});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->objectName(), "MNUEntry");
    EXPECT_EQ(entry->text(), "Post");
    EXPECT_EQ(entry->property("Tag").toInt(), 818);
    auto* top = main.menuBar()->findChild<QMenu*>(QStringLiteral("MNUTop"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->title(), "55");  // no caption: the text number until the window is translated
    EXPECT_EQ(top->menuAction()->objectName(), "MNUTop");
    EXPECT_EQ(top->menuAction()->property("Tag").toInt(), 55);
    auto* sub = main.menuBar()->findChild<QMenu*>(QStringLiteral("MNUSub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->menuAction()->property("Tag").isValid());

    // A second call finds what is there and adds nothing.
    EXPECT_EQ(ensureMainMenuEntry(main, {{QStringLiteral("MNUTop"), 55, QString()},
                                         {QStringLiteral("MNUSub"), 0, QStringLiteral("Under")},
                                         {QStringLiteral("MNUEntry"), 818, QStringLiteral("Post")}}),
              entry);
    EXPECT_EQ(sub->actions().size(), 1);
    EXPECT_EQ(main.menuBar()->actions().size(), 1);
    EXPECT_EQ(ensureMainMenuEntry(main, {}), nullptr);
}

}  // namespace
}  // namespace kr7

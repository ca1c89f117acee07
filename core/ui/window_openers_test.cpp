/*
 * Checks that WindowOpeners ties names to commands and hands them to menu entries and to callers
 * asking by name. Names are registered first with add or addMenuEntry; connectMenus then gives the
 * entries of a main window their commands, and triggering an entry runs its command. The commands
 * count their calls in locals captured by reference, so a missing or doubled connection shows up
 * as a wrong count. The last test covers BringToFrontIfOpen, which needs no table.
 */
#include "core/ui/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kr7 {
namespace {

// A menu bar with one menu holding an entry of the menu tree (disabled, marked as coming later) and an
// entry that is disabled for a reason of its own.
struct MenuFixture {
    MenuFixture()
    {
        QMenu* menu = main.menuBar()->addMenu(QStringLiteral("Arkiv"));
        menu->setObjectName(QStringLiteral("mnuFile"));
        later = menu->addAction(QStringLiteral("Later"));
        later->setObjectName(QStringLiteral("MNULater"));
        // This entry alone carries the mark: connectMenus must enable it and leave the unmarked
        // one below as it is.
        later->setProperty("kr7Later", true);
        later->setToolTip(QStringLiteral("Kommer i en senare version"));
        later->setEnabled(false);
        locked = menu->addAction(QStringLiteral("Locked"));
        locked->setObjectName(QStringLiteral("MNULocked"));
        locked->setEnabled(false);
    }
    // Owns the menu bar, its menu and both actions, so the two pointers below are valid as long as
    // the fixture lives.
    QMainWindow main;
    QAction* later = nullptr;
    QAction* locked = nullptr;
};

TEST(WindowOpeners, EntriesGetTheirOpenerAndComeOutOfTheLaterState)
{
    MenuFixture f;
    WindowOpeners openers;
    int opened = 0, lockedOpened = 0;
    QList<QString> setUp;
    openers.add(QStringLiteral("MNULater"), [&] { ++opened; }, [&](QAction& a) { setUp << a.objectName(); });
    openers.add(QStringLiteral("MNULocked"), [&] { ++lockedOpened; });
    openers.add(QStringLiteral("A button"), [] {});
    openers.connectMenus(f.main);

    EXPECT_TRUE(f.later->isEnabled());
    // Without a tooltip of its own an entry shows its caption.
    EXPECT_EQ(f.later->toolTip(), QStringLiteral("Later"));
    EXPECT_FALSE(f.later->property("kr7Later").toBool());
    // An entry disabled for a reason of its own stays so: the table gives commands, not permissions.
    EXPECT_FALSE(f.locked->isEnabled());
    EXPECT_EQ(setUp, QList<QString>{QStringLiteral("MNULater")});

    f.later->trigger();
    EXPECT_EQ(opened, 1);
    // Connecting again leaves one command per entry.
    openers.connectMenus(f.main);
    f.later->trigger();
    EXPECT_EQ(opened, 2);
    // QAction::trigger() does nothing on a disabled action, so the entry is enabled first. The
    // count of 1 then shows that it got its command while disabled, and got it once although
    // connectMenus ran twice.
    f.locked->setEnabled(true);
    f.locked->trigger();
    EXPECT_EQ(lockedOpened, 1);
}

TEST(WindowOpeners, ButtonsAndLookUpsByName)
{
    WindowOpeners openers;
    int opened = 0;
    openers.add(QStringLiteral("SideBuilding"), [&] { ++opened; });
    EXPECT_TRUE(openers.contains(QStringLiteral("SideBuilding")));
    EXPECT_FALSE(openers.contains(QStringLiteral("sidebuilding")));
    EXPECT_TRUE(openers.open(QStringLiteral("SideBuilding")));
    EXPECT_FALSE(openers.open(QStringLiteral("Nothing")));
    EXPECT_FALSE(openers.opener(QStringLiteral("Nothing")));
    openers.opener(QStringLiteral("SideBuilding"))();
    EXPECT_EQ(opened, 2);
}

TEST(WindowOpeners, AnEntryGivenWithItsPathIsMadeInTheOrderOfRegistration)
{
    QMainWindow main;
    WindowOpeners openers;
    const MenuStep loc{QStringLiteral("MNULoc"), 70, QStringLiteral("Ort")};
    int second = 0;
    // Both paths begin with the same step, so one menu must hold both entries; their equal second
    // value 0 leaves the order to registration.
    openers.addMenuEntry({loc, {QStringLiteral("MNUFirst"), 0, QStringLiteral("Första")}}, [] {});
    openers.addMenuEntry({loc, {QStringLiteral("MNUSecond"), 0, QStringLiteral("Andra")}}, [&] { ++second; });
    openers.connectMenus(main);
    auto* menu = main.menuBar()->findChild<QMenu*>(QStringLiteral("MNULoc"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->objectName(), "MNUFirst");
    EXPECT_EQ(menu->actions()[1]->objectName(), "MNUSecond");
    menu->actions()[1]->trigger();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(openers.names(), (QStringList{QStringLiteral("MNUFirst"), QStringLiteral("MNUSecond")}));
}

TEST(WindowOpeners, ANameHasOneOpener)
{
    WindowOpeners openers;
    openers.add(QStringLiteral("MNUOne"), [] {});
    EXPECT_THROW(openers.add(QStringLiteral("MNUOne"), [] {}), std::logic_error);
    EXPECT_THROW(openers.addMenuEntry({{QStringLiteral("MNUOne"), 0, {}}}, [] {}), std::logic_error);
    EXPECT_THROW(openers.add(QString(), [] {}), std::logic_error);
    EXPECT_THROW(openers.addMenuEntry({}, [] {}), std::logic_error);
}

TEST(WindowOpeners, AnOpenWindowIsBroughtToTheFrontAndAClosedOneLeftToItsLoad)
{
    QDialog window, other;
    EXPECT_FALSE(BringToFrontIfOpen(window));
    EXPECT_FALSE(window.isVisible());
    window.show();
    other.show();
    // Makes the other window the active one, so that the check at the end cannot pass on `window`
    // having been active all along.
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(BringToFrontIfOpen(window));
    // Activation arrives through the event loop, so pending events are handled before it is
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(window.isActiveWindow());
}

}  // namespace
}  // namespace kr7

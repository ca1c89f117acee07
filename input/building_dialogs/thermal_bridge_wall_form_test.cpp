/*
 * Drives the three thermal bridge windows as a user would: buttons and fields are looked up by
 * objectName and clicked or filled, and the result is read from the widgets and from the list
 * window's WallBridges(). The list window owns the other two windows, so references from oneForm()
 * and typesForm() last as long as the local list object. Show() comes first in each test because
 * it makes the bridge list that the later steps work on. Bridges and types are numbered from 1.
 */
#include "input/building_dialogs/thermal_bridge_wall_form.h"

#include "core/ui/test_window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Follows one path through all three windows. The steps build on each other: the bridge made by
// the first click is the one later named, cancelled and finally missing.
TEST(WallThermalBridgeWindows, AddingABridgeAndItsType)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ThermalBridge_Wall_Form list(swedish.texts());
    list.Show();
    auto* names = list.findChild<QListWidget*>("TB_List");
    EXPECT_EQ(names->count(), 0);
    // The list's sum labels stand there empty.
    for (const char* sum : {"SumRes_1_Label_0", "SumRes_1_Label_3", "SumRes_1_Label_4"}) {
        auto* label = list.findChild<QLabel*>(sum);
        ASSERT_NE(label, nullptr) << sum;
        EXPECT_TRUE(label->text().isEmpty()) << sum;
    }
    // A fresh list has no bridges but already holds one type, so the type added further down
    // becomes number 2.
    EXPECT_EQ(list.WallBridges().NrOfBridgeType(), 1);
    EXPECT_EQ(list.WallBridges().BridgeType(1).BridgeName, QString::fromUtf8("Stålregel"));

    // Both the list window and the bridge window have a button with this name, so each search
    // starts from the window that is meant: here it adds a bridge, in the bridge window a type.
    list.findChild<QPushButton*>("TB_AddCommand")->click();
    ThermalBridge_One_Form& one = list.oneForm();
    ASSERT_TRUE(one.isVisible());
    EXPECT_EQ(one.findChild<QLineEdit*>("BridgeName")->text(), swedish.texts().Strings(9973));

    one.findChild<QPushButton*>("TB_AddCommand")->click();
    ThermalBridge_Types_Form& type = list.typesForm();
    ASSERT_TRUE(type.isVisible());
    EXPECT_EQ(list.WallBridges().NrOfBridgeType(), 2);
    auto* kind = type.findChild<QComboBox*>("BridgeType");
    auto* size = type.findChild<QComboBox*>("SizeType");
    // Index -1 is a combo box without a choice: a new type starts with neither kind nor size
    // chosen.
    EXPECT_EQ(kind->currentIndex(), -1);
    EXPECT_EQ(size->currentIndex(), -1);
    kind->setCurrentIndex(1);
    // The size entries are counted after a kind is chosen, and the test stops here on a wrong
    // count, since position 1 below needs two entries.
    ASSERT_EQ(size->count(), 2);
    size->setCurrentIndex(1);
    // isVisible() is true only when the widget and its parents up to the window are shown, so this
    // also depends on the type window being open.
    EXPECT_TRUE(type.findChild<QLabel*>("Parameter_1_Label_0")->isVisible());
    EXPECT_EQ(type.findChild<QLabel*>("Parameter_1_Label_0")->text(), swedish.texts().Strings(9987));
    EXPECT_EQ(type.findChild<QLineEdit*>("Parameter_1_0")->text(), "0");
    // This choice uses one parameter: field 0 is shown with the value 0, while field 1 stays
    // hidden.
    EXPECT_FALSE(type.findChild<QLineEdit*>("Parameter_1_1")->isVisible());

    // Changing and deleting come later: in both windows the buttons rest and say so.
    for (QWidget* w : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&one)})
        for (const char* name : {"TB_EditCommand", "TB_SubCommand"}) {
            // Both windows use the same two button names, hence one loop over the windows and one
            // over the names.
            auto* b = w->findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_FALSE(b->isEnabled()) << name;
            EXPECT_EQ(b->toolTip(), swedish.texts().Strings(8200)) << name;
        }

    // OK takes the name into the bridge and leaves both the window and the list as they are.
    one.findChild<QLineEdit*>("BridgeName")->setText("Balk");
    one.findChild<QPushButton*>("Ok")->click();
    EXPECT_TRUE(one.isVisible());
    ASSERT_EQ(list.WallBridges().NrOfBridge(), 1);
    EXPECT_EQ(list.WallBridges().Bridge(1).BridgeName, "Balk");

    // New bridges are not active: cancelling the bridge leaves the list empty, and the window open.
    one.findChild<QPushButton*>("Cancel")->click();
    EXPECT_TRUE(one.isVisible());
    // The rows on screen and the stored bridges are checked separately, as a rebuild has to bring
    // both to zero.
    EXPECT_EQ(names->count(), 0);
    EXPECT_EQ(list.WallBridges().NrOfBridge(), 0);
    // With its bridge gone, OK has nothing to write into.
    one.findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(list.WallBridges().NrOfBridge(), 0);
}

// Whether the window system holds a window's input back for a modal window.
struct BlockedMark : QObject {
    // Holds the latest state reported. It stays false when neither event arrives, so a filter must
    // be in place before the window is first shown.
    bool blocked = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        // Returning false passes the event on, so the watched window still handles it as usual.
        return false;
    }
};

// The list window opens over the wall part's window, which waits modally: the windows of one bridge and
// of one type that it opens take the user's input too.
TEST(WallThermalBridgeWindows, TheBridgeAndTypeWindowsAnswerOverAWaitingWallWindow)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    QDialog wall;
    // Modality has to be set before show(), because Qt does not apply a change to a window that is
    // already visible.
    wall.setWindowModality(Qt::ApplicationModal);
    wall.show();
    ThermalBridge_Wall_Form list(swedish.texts(), &wall);
    list.setWindowFlag(Qt::Window);
    BlockedMark listMark, oneMark, typeMark;
    list.installEventFilter(&listMark);
    // The bridge and type windows exist as soon as the list window is constructed, so they can be
    // watched before any click opens them.
    list.oneForm().installEventFilter(&oneMark);
    list.typesForm().installEventFilter(&typeMark);
    list.Show();
    list.findChild<QPushButton*>("TB_AddCommand")->click();
    list.oneForm().findChild<QPushButton*>("TB_AddCommand")->click();
    ASSERT_TRUE(list.oneForm().isVisible());
    ASSERT_TRUE(list.typesForm().isVisible());
    EXPECT_FALSE(listMark.blocked);
    EXPECT_FALSE(oneMark.blocked);
    EXPECT_FALSE(typeMark.blocked);
}

// Fills the list directly instead of through the windows, then calls the rebuild by itself.
TEST(WallThermalBridgeWindows, OnlyInactiveBridgesAreRemoved)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ThermalBridge_Wall_Form list(swedish.texts());
    list.Show();
    // The reference is taken after Show(), which makes a new list; one taken earlier would belong
    // to the list before it.
    envelope::ThermalBridges_Class& b = list.WallBridges();
    b.setNrOfBridge(3);
    const char* names[] = {"a", "b", "c"};
    for (int i = 1; i <= 3; ++i) {
        b.Bridge(i).BridgeName = QString::fromLatin1(names[i - 1]);
        // Bridges 1 and 3 become active and 2 does not. After the rebuild two are left, and "c"
        // has moved from number 3 to number 2.
        b.Bridge(i).Active = i != 2;
    }
    list.WriteAllData();
    ASSERT_EQ(b.NrOfBridge(), 2);
    EXPECT_EQ(b.Bridge(2).BridgeName, "c");
    EXPECT_EQ(list.findChild<QListWidget*>("TB_List")->count(), 2);
}

TEST(WallThermalBridgeWindows, ShowOneLanguageAndFitASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        // Stops at once when the language did not load, since the text checks below compare
        // against it.
        ASSERT_TRUE(language.loaded()) << file;
        ThermalBridge_Wall_Form list(language.texts());
        list.Show();
        list.findChild<QPushButton*>("TB_AddCommand")->click();
        list.oneForm().findChild<QPushButton*>("TB_AddCommand")->click();
        for (QWidget* w : std::initializer_list<QWidget*>{&list, &list.oneForm(), &list.typesForm()}) {
            const QStringList unbound = kr7::testing::UnboundTexts(*w, language.texts());
            EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
            // The height limit is tested on the size the layout asks for, in pixels, so it does
            // not depend on the screen running the test.
            EXPECT_LE(w->sizeHint().height(), 700);
        }
        // Takes the part before the first dot, so Svenska.cod gives pictures such as
        // tb_wall_Svenska.
        const QString name = QString::fromLatin1(file).section(u'.', 0, 0);
        kr7::testing::SaveScreenshot(list, QStringLiteral("tb_wall_%1").arg(name));
        kr7::testing::SaveScreenshot(list.oneForm(), QStringLiteral("tb_one_%1").arg(name));
        kr7::testing::SaveScreenshot(list.typesForm(), QStringLiteral("tb_types_%1").arg(name));
    }
}

}  // namespace
}  // namespace kr7

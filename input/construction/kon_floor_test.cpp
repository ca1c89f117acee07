/*
 * Drives the storeys window through its named widgets, opened from a construction window, and
 * checks where the entries end up. An OK is followed from the boxes into the construction window's
 * fields and then, after that window's own OK, into the project's building. Other tests cover
 * cancel and refused input, which must leave the construction window and the working copy as they
 * were, and the pop-up's lifetime. The prompt records messages, so an unexpected refusal shows up
 * as a recorded message.
 */
#include "input/construction/kon_floor.h"

#include "input/construction/part_window_fixture.h"

#include "core/ui/typed_values_test_support.h"
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kr7 {
namespace {

struct StoreysWindow : testing::PartWindow {
    void SetUp() override
    {
        PartWindow::SetUp();
        // 200 m² on 4 storeys make the total of 800 that the refusal test expects to find
        // unchanged. Index 1 is the internal heaviness, whose hidden box is also read on OK.
        project.building.Kr_Floor(0) = 200, project.building.Kr_Floor(1) = 0.05f, project.building.Kr_Floor(3) = 4;
        window->Show();
    }
    QDialog* openStoreys() { return open("chdiv", "Kon_floor"); }
};

TEST_F(StoreysWindow, OpensFromTheAreasPageAndGivesTheTotalAreaOfAllStoreys)
{
    QDialog* storeys = openStoreys();
    ASSERT_NE(dynamic_cast<Kon_floor*>(storeys), nullptr);
    EXPECT_EQ(in(storeys, "fvarde_0")->text(), "200");
    EXPECT_EQ(in(storeys, "fvarde_3")->text(), "4");
    EXPECT_TRUE(in<QGroupBox>(storeys, "kant_0")->isHidden());

    // Ticked here so that the check after OK proves something: taking the new storeys has to
    // untick it.
    window->findChild<QCheckBox*>(QStringLiteral("Defval_bjl"))->setChecked(true);
    type(storeys, "fvarde_0", QStringLiteral("100"));
    type(storeys, "fvarde_3", QStringLiteral("3"));
    // This box lies in the hidden frame kant_0, so its text is set directly; OK reads it all the
    // same. The total becomes 100 * (3 + 1) = 400. Box 4 is stored under index 2 of the floor
    // values, which is why Kr_Floor(2) is compared below.
    in(storeys, "fvarde_4")->setText(QStringLiteral("1"));
    click(storeys, "Command3D1");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(storeys->isVisible());
    EXPECT_EQ(in(window.get(), "totyta")->text(), "400");
    EXPECT_EQ(in(window.get(), "fvarde_0")->text(), "100");
    EXPECT_EQ(in(window.get(), "fvarde_3")->text(), "3");
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("Defval_bjl"))->isChecked());
    // The storeys window's OK writes to the construction window's boxes and the working copy; the
    // building is compared only after the construction window's own OK.
    okConstruction();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(origin, "Byggnadskonstruktion Plan");
    EXPECT_EQ(project.building.Kr_Totalyta, 400.0f);
    EXPECT_EQ(project.building.Kr_Floor(0), 100.0f);
    EXPECT_EQ(project.building.Kr_Floor(3), 3.0f);
    EXPECT_EQ(project.building.Kr_Floor(2), 1.0f);
}

// A field of the storeys window takes a new value by typing over the old one: its whole text is
// selected when it gets the focus, by a click as by the tab key.
TEST_F(StoreysWindow, AFieldSelectsItsTextWhenItGetsTheFocus)
{
    QDialog* storeys = openStoreys();
    ASSERT_NE(storeys, nullptr);
    // A widget has keyboard focus only while its window is the active one, which the hasFocus
    // check below depends on.
    storeys->activateWindow();
    for (const char* name : {"fvarde_0", "fvarde_3"}) {
        QLineEdit* box = in(storeys, QString::fromLatin1(name));
        // The mouse reason is the telling case: a plain QLineEdit selects its whole text on tab
        // focus but not on a click. The event loop runs before the check so that work queued by
        // the focus change is done.
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << name;
        EXPECT_EQ(box->selectedText(), box->text()) << name;
        EXPECT_FALSE(box->text().isEmpty()) << name;
    }
}

// The total floor area is the area per storey times the storeys above and below ground: 200 m² a storey
// on 2 storeys and 1 below give 600 m², 600 m² on 3 and 1 below 2400 m².
TEST_F(StoreysWindow, TheTotalAreaCountsEveryStoreyAboveAndBelowGround)
{
    const struct {
        const char *area, *above, *below, *total;
    } cases[] = {{"200", "2", "1", "600"}, {"600", "3", "1", "2400"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        window->Show();
        QDialog* storeys = openStoreys();
        ASSERT_NE(storeys, nullptr);
        type(storeys, "fvarde_0", QString::fromLatin1(c.area));
        type(storeys, "fvarde_3", QString::fromLatin1(c.above));
        in(storeys, "fvarde_4")->setText(QString::fromLatin1(c.below));
        click(storeys, "Command3D1");
        ASSERT_FALSE(storeys->isVisible()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(in(window.get(), "totyta")->text(), QString::fromLatin1(c.total));
        okConstruction();
        // Whole numbers of this size are exact in single precision, so the values can be compared
        // without a tolerance.
        EXPECT_EQ(project.building.Kr_Totalyta, QString::fromLatin1(c.total).toFloat());
    }
}

TEST_F(StoreysWindow, CancelChangesNothingAndALetterInTheStoreysIsRefused)
{
    QDialog* storeys = openStoreys();
    type(storeys, "fvarde_0", QStringLiteral("100"));
    click(storeys, "Command3D2");
    EXPECT_EQ(in(window.get(), "fvarde_0")->text(), "200");
    EXPECT_EQ(copy().Kr_FloorEdit(0), 200.0f);

    // A box that holds no number names its own step, and nothing is stored.
    struct Case {
        const char* box;
        int step;
    };
    for (const Case& c : {Case{"fvarde_3", 1920}, Case{"fvarde_0", 1918}, Case{"fvarde_4", 1921}}) {
        // Emptied for each case, so that exactly one message can be expected from this OK.
        prompt.clear();
        storeys = openStoreys();
        // A valid new area goes in beside the bad box, so that the unchanged 200 further down
        // shows that a refusal stores nothing, not even the good entries. For the fvarde_0 case
        // the next line overwrites it.
        in(storeys, "fvarde_0")->setText(QStringLiteral("100"));
        in(storeys, c.box)->setText(QStringLiteral("tre"));
        click(storeys, "Command3D1");
        ASSERT_EQ(prompt.shown().size(), 1u) << c.box;
        const auto& shown = prompt.shown().front();
        EXPECT_EQ(shown.text, text(c.step) + u'\n' + text(424) + text(9554).arg(QStringLiteral("tre"))) << c.box;
        EXPECT_EQ(shown.title, text(425));
        EXPECT_EQ(shown.icon, Icon::Information);
        EXPECT_TRUE(storeys->isVisible());
        EXPECT_EQ(in(window.get(), "fvarde_0")->text(), "200");
        EXPECT_EQ(in(window.get(), "totyta")->text(), "800");
        EXPECT_EQ(copy().Kr_FloorEdit(0), 200.0f);
        // The refused window is still open; cancelling it lets the next case start from the
        // construction window's values again.
        click(storeys, "Command3D2");
    }
}

// The area per storey, the count of storeys and the floor structures take any value that is not negative.
TEST_F(StoreysWindow, AnyCountOrAreaThatIsNotNegativeIsTaken)
{
    QDialog* storeys = openStoreys();
    // The last member says whether the value is to be taken: both fields start at 0, so -1 is
    // refused. The OK below must still go through and store 3e6, so the refused value may not stay
    // in its box.
    testing::ExpectTypedValues(*storeys, prompt,
                               {{"fvarde_0", 3e6, true}, {"fvarde_3", 2000, true}, {"fvarde_3", -1, false}});
    click(storeys, "Command3D1");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(copy().Kr_FloorEdit(0), 3e6f);
}

TEST_F(StoreysWindow, AKeyMarksAChangeAndThePopUpGoesWithTheMouse)
{
    auto* storeys = dynamic_cast<Kon_floor*>(openStoreys());
    ASSERT_NE(storeys, nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // Shift leaves the text as it is, yet the window's event filter counts any key press in a box
    // as a change.
    QApplication::sendEvent(in(storeys, "fvarde_0"), &key);
    EXPECT_TRUE(storeys->floorChanged());

    // The pop-up's button is kept out of sight.
    EXPECT_FALSE(in<QPushButton>(storeys, "help_byx")->isVisible());
    // Hidden but still connected, so a click made from code opens the pop-up.
    click(storeys, "help_byx");
    ASSERT_NE(storeys->keyInfo(), nullptr);
    EXPECT_EQ(storeys->keyInfo()->text(), text(431));
    EXPECT_TRUE(storeys->keyInfo()->isVisible());
    testing::SaveScreenshot(*storeys->keyInfo(), QStringLiteral("key_info"));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(in<QGroupBox>(storeys, "kant_4"), &move);
    // A window with WA_DeleteOnClose is deleted by a posted event. Delivering that event here
    // makes the deletion happen at once, and only then does the window's QPointer read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(storeys->keyInfo(), nullptr);

    // Its own close box closes it too.
    click(storeys, "help_byx");
    ASSERT_NE(storeys->keyInfo(), nullptr);
    in<QCheckBox>(storeys->keyInfo(), "Check3D1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(storeys->keyInfo(), nullptr);
}

TEST_F(StoreysWindow, ShowsOneLanguage)
{
    showsOneLanguage(
        QStringLiteral("kon_floor"), 1917,
        [this](const Texts& texts) {
            return std::make_unique<Kon_floor>(copy(), prompt, texts, PartDialogHooks{}, window.get());
        },
        [](QWidget&) {});
}

}  // namespace
}  // namespace kr7

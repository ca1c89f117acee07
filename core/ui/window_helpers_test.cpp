#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <QScreen>

using namespace kr7;
using namespace kr7::testing;

namespace {

// The module is built from the state, project, texts and prompt, so it has to stay declared after
// them. As the last member it is also destroyed first, while the windows it points to still exist.
struct Fixture : ::testing::Test {
    UiState state;
    ActiveProject project;
    // Text 1179 is not shown to the user here: EditClipboard compares it with the current form's
    // object name. 1189 and 1190 make up its error message and title, 1335 and 1336 those of a
    // failed start.
    MapTexts texts{{1179, QStringLiteral("NoEditForm")}, {1189, QStringLiteral("Urklippet gick inte")},
                   {1190, QStringLiteral("Fel i ")}, {1335, QStringLiteral("Start misslyckades: ")},
                   {1336, QStringLiteral("Start")}};
    ScriptedPrompt prompt;
    TestMainWindow main;
    TestResultsWindow res;
    MainModule mm{state, project, texts, prompt};

    Fixture()
    {
        mm.main = &main;
        mm.res = &res;
    }
};

}  // namespace

using WindowHelpers = Fixture;

TEST_F(WindowHelpers, CentringKeepsSizeAndAllowsNegativePositions)
{
    // A plain child is no window of its own, so it is placed in the main window's coordinates and
    // not held to the screen: (1000 - 200) / 2 = 400 and (800 - 100) / 2 = 350.
    QWidget small(&main);
    small.resize(200, 100);
    mm.CenterFormInMain(small);
    EXPECT_EQ(small.size(), QSize(200, 100));
    EXPECT_EQ(small.pos(), QPoint(400, 350));
    EXPECT_EQ(state.CurrentForm, &small);

    QWidget big(&main);
    mm.CenterFormInMain(big, 1201, 900);
    EXPECT_EQ(big.size(), QSize(1201, 900));
    // (1000 - 1201) / 2 is -100 because integer division drops the half towards zero; (800 - 900)
    // / 2 is -50.
    EXPECT_EQ(big.pos(), QPoint(-100, -50));
}

// Centred across only, a window keeps its height and its size, and goes no further left than the
// main window's left edge.
TEST_F(WindowHelpers, CentringAcrossKeepsTheHeightAndStaysRightOfTheLeftEdge)
{
    // The wide child would come to x = -100 and is held at 0. Its y of -40 stays, as only the
    // horizontal position is limited.
    const struct {
        int width;
        QPoint at, centred;
    } cases[] = {{200, {10, 20}, {400, 20}}, {1201, {30, -40}, {0, -40}}};
    for (const auto& c : cases) {
        QWidget child(&main);
        child.setGeometry(QRect(c.at, QSize(c.width, 100)));
        mm.CenterFormAcrossMain(child);
        EXPECT_EQ(child.pos(), c.centred) << c.width;
        EXPECT_EQ(child.size(), QSize(c.width, 100)) << c.width;
    }
    // A window of its own: across over the main window's middle, at its own height on the screen.
    QWidget top;
    top.setGeometry(QRect(QPoint(5, 120), QSize(200, 100)));
    mm.CenterFormAcrossMain(top);
    // Takes the main window's corner in the same way as centreOver does. The hidden window is also
    // held within the available screen, so the expected x needs a screen with room for it there.
    const QPoint origin = main.widget().isWindow() ? main.widget().geometry().topLeft()
                                                   : main.widget().mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(top.pos().x(), origin.x() + 400);
    EXPECT_EQ(top.pos().y(), 120);
}

// A window of its own is centred over the main window but keeps its title bar on the screen: the
// negative top a child may have would put the title bar, and with it the means to move the window,
// above the screen.
TEST_F(WindowHelpers, AWindowOfItsOwnKeepsItsTitleBarOnTheScreen)
{
    QWidget top;
    const QScreen* screen = main.widget().screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    // Larger than the screen, the window cannot satisfy both edges. The limit for the right edge
    // is applied first and the one for the left edge last, so the left and top edges win.
    top.resize(area.width() + 200, area.height() + 200);
    mm.CenterFormInMain(top);
    EXPECT_GE(top.pos().y(), area.top());
    EXPECT_GE(top.pos().x(), area.left());
}

TEST_F(WindowHelpers, PlacingAChildNeverAboveTheCorner)
{
    QWidget child(&main);
    // An explicit resize marks the widget as sized, so PlaceForm does not adjust the hidden child
    // to its size hint. Its 1200 pixels exceed the main window's 1000, which gives x = 0 instead
    // of -100; y is (800 - 300) / 2 = 250.
    child.resize(1200, 300);
    mm.PlaceForm(1, child);
    EXPECT_EQ(child.pos(), QPoint(0, 250));

    // The screen area is kept in twips, 15 to the pixel, so this is 1500 by 900 pixels. Mode 0
    // centres on it and ignores the main window: x is (1500 - 500) / 2 = 500, and a height of 1000
    // does not fit in 900, so y is 0.
    state.ScreenAreaWidth = 1500 * 15;
    state.ScreenAreaHeight = 900 * 15;
    QWidget top;
    top.resize(500, 1000);
    mm.PlaceForm(0, top);
    EXPECT_EQ(top.pos(), QPoint(500, 0));
}

TEST_F(WindowHelpers, CurrentAndPreviousForm)
{
    QWidget a, b;
    mm.SetCurrentForm(&a);
    mm.SetCurrentForm(&b);
    EXPECT_EQ(state.CurrentForm, &b);
    EXPECT_EQ(state.PreviousForm, &a);
}

TEST_F(WindowHelpers, EditMenuOnTheFocusedTextBox)
{
    QWidget form;
    form.setObjectName(QStringLiteral("Form1"));
    auto* box = new QLineEdit(&form);
    auto* button = new QPushButton(&form);
    form.show();
    // EditClipboard acts on the control that has the focus, and Qt gives a control the
    // application's focus only in the active window.
    QApplication::setActiveWindow(&form);
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    mm.SetCurrentForm(&form);

    box->setText(QStringLiteral("xxabcyy"));
    box->setSelection(2, 3);
    // Action 2 cuts: the three characters from position 2 go to the clipboard, and inserting an
    // empty string then removes them from the box.
    mm.EditClipboard(2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    EXPECT_EQ(box->text(), QStringLiteral("xxyy"));

    box->setSelection(0, 2);
    mm.EditClipboard(3);
    EXPECT_EQ(box->text(), QStringLiteral("abcyy"));

    // Pasting from an empty clipboard still replaces the selection, so "abcyy" loses its first
    // three characters.
    QApplication::clipboard()->clear();
    box->setSelection(0, 3);
    mm.EditClipboard(3);
    EXPECT_EQ(box->text(), QStringLiteral("yy"));

    box->selectAll();
    mm.EditClipboard(4);
    EXPECT_EQ(box->text(), QString());

    // A window named by text 1179 has no Edit menu.
    form.setObjectName(QStringLiteral("NoEditForm"));
    box->setText(QStringLiteral("keep"));
    box->selectAll();
    // When the current form bears this name, the focused text box is passed over. Clearing is no
    // copy either, so the command ends without touching anything.
    mm.EditClipboard(4);
    EXPECT_EQ(box->text(), QStringLiteral("keep"));

    // A command button does nothing.
    form.setObjectName(QStringLiteral("Form1"));
    QApplication::clipboard()->setText(QStringLiteral("same"));
    button->setFocus();
    // A button is no text control, so the command goes on to the results window, finds it hidden
    // and returns before it touches the clipboard or shows a message.
    mm.EditClipboard(1);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("same"));
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(WindowHelpers, CopyAFocusedPicture)
{
    QWidget form;
    auto* picture = new PictureBox(&form);
    picture->resize(40, 30);
    // One scale unit per pixel, so the box below fills the whole picture and the copied image must
    // be 40 by 30.
    picture->Scale(0, 0, 40, 30);
    picture->FilledBox(0, 0, 40, 30, 0x0000FF);  // red
    form.show();
    QApplication::setActiveWindow(&form);
    picture->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), picture);
    mm.SetCurrentForm(&form);
    QApplication::clipboard()->clear();
    mm.EditClipboard(1);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(copied.pixelColor(20, 15), QColor(Qt::red));
}

TEST_F(WindowHelpers, LockUnlockAndProjectMenus)
{
    bool startFormUnloaded = false;
    mm.hooks.unloadStartForm = [&] { startFormUnloaded = true; };
    // Called without an owner, the lock is held under the default one, which the unlock below
    // releases in the same way.
    mm.LockMainMenus();
    EXPECT_FALSE(res.isEnabled());
    EXPECT_FALSE(main.item("mnuFile")->isEnabled());
    EXPECT_FALSE(main.item("MNUData")->isEnabled());
    // MNUVkv is not among the menus that the lock disables.
    EXPECT_TRUE(main.item("MNUVkv")->isEnabled());
    EXPECT_EQ(main.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(startFormUnloaded);

    // Any kind other than 0 hides the energy item when the menus are unlocked.
    state.DiagramKind = 1;
    mm.UnlockMainMenus();
    EXPECT_TRUE(res.isEnabled());
    EXPECT_TRUE(main.item("MNULoc")->isEnabled());
    EXPECT_FALSE(main.item("MNUHelp_ShowEnergy")->isVisible());
    EXPECT_EQ(main.cursor().shape(), Qt::WaitCursor) << "unlocking leaves the pointer alone";

    state.DiagramKind = 0;
    mm.SetMainMenusVisible(false);
    EXPECT_FALSE(main.item("MNULoc")->isVisible());
    EXPECT_FALSE(main.item("MNUFile_save_as")->isVisible());
    // The energy item follows the diagram kind alone, so it shows even while the other menus are
    // hidden.
    EXPECT_TRUE(main.item("MNUHelp_ShowEnergy")->isVisible());
    mm.SetMainMenusVisible();
    EXPECT_TRUE(main.item("MNULoc")->isVisible());
}

TEST_F(WindowHelpers, MenusStayLockedWhileAnyWindowThatLockedThemIsOpen)
{
    // Only the addresses of these two variables matter: they stand for two windows as lock owners.
    int construction = 0, standardValues = 0;
    mm.LockMainMenus(&construction);
    mm.LockMainMenus(&standardValues);
    mm.LockMainMenus(&standardValues);  // locking twice holds one lock
    mm.UnlockMainMenus(&standardValues);
    EXPECT_FALSE(main.item("mnuFile")->isEnabled());
    EXPECT_FALSE(main.item("MNUBuilding")->isEnabled());
    EXPECT_FALSE(res.isEnabled());
    mm.UnlockMainMenus(&construction);
    EXPECT_TRUE(main.item("mnuFile")->isEnabled());
    EXPECT_TRUE(res.isEnabled());
    // The emergency command unlocks whatever is locked.
    mm.LockMainMenus(&construction);
    mm.ReleaseMainMenuLocks();
    EXPECT_TRUE(main.item("MNUBuilding")->isEnabled());
    // The window whose lock was already released may still close later. Its unlock then finds no
    // lock to remove and simply enables the menus again.
    mm.UnlockMainMenus(&construction);
    EXPECT_TRUE(main.item("MNUBuilding")->isEnabled());
}

TEST_F(WindowHelpers, ProgramEndWaitsForRunningWork)
{
    state.runState.setEndProgram([&] { main.End_Program_Execute(); });
    // While work is running, a request to end only leaves its mark in the run state, and repeating
    // it does not end the program either.
    state.runState.set(ProgramRunState::Busy);
    mm.RequestProgramEnd();
    EXPECT_EQ(state.runState.value(), -99);
    EXPECT_EQ(main.ended, 0);
    mm.RequestProgramEnd();
    EXPECT_EQ(main.ended, 0);
    state.runState.set(ProgramRunState::Idle);
    mm.ShowStartErrorAndEnd(QStringLiteral("Disken är full"));
    // Going idle and the request made after the error message must together end the program once,
    // not twice.
    EXPECT_EQ(main.ended, 1);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Start misslyckades: Disken är full\n"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Start"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Information);
}

TEST(HatchedBox, PatternsFillOutlineAndHatch)
{
    PictureBox picture;
    picture.resize(100, 100);
    picture.Scale(0, 100, 100, 0);  // y upwards: the hatch rises to the right
    // The slope comes to 0.985 and the offsets run from -98.5 in steps of 30 up to 81.5. At height
    // 50 the lines with offsets -38.5, -8.5 and 21.5 cross the box, near x = 90, 59 and 29. The
    // upper bound of 8 leaves room for a slanted line that covers more than one pixel in a row.
    DrawHatchedBox(picture, 4, 0, 100, 0, 100, 30, 0xFFFFFF, 0, 1);
    // Outline and some hatch lines in black; points between the lines stay white.
    EXPECT_EQ(picture.Point(50, 99.8), 0u);
    int black = 0;
    for (int x = 2; x < 98; ++x)
        black += picture.Point(x, 50) == 0u ? 1 : 0;
    EXPECT_GE(black, 3);
    EXPECT_LE(black, 8);

    PictureBox plain;
    plain.resize(100, 100);
    plain.Scale(0, 100, 100, 0);
    // Only patterns 4 and 5 draw hatch lines; any other gives just the fill and the outline. All
    // 96 columns from 2 to 97 must therefore be green.
    DrawHatchedBox(plain, 1, 0, 100, 0, 100, 30, 0x00FF00, 0, 1);
    int green = 0;
    for (int x = 2; x < 98; ++x)
        green += plain.Point(x, 50) == 0x00FF00u ? 1 : 0;
    EXPECT_EQ(green, 96);
}

TEST(RichTextPrint, DrawsIntoTheRectangleOnly)
{
    QTextEdit box;
    // At 96 dpi a 40 point font is about 53 pixels high, so these words cannot fit in 200 by 100
    // pixels. Without the clipping, ink would land outside the rectangle.
    box.setHtml(QStringLiteral("<p style='font-size:40pt'>XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX XXXXXXXX</p>"));
    QImage page(800, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(3780);  // 96 dpi
    page.setDotsPerMeterY(3780);
    {
        QPainter painter(&page);
        // The measures are twips, 1440 to the inch: 1500 × 96 / 1440 = 100 pixels.
        PrintRichText(box, painter, 1500, 1500, 3000, 1500);  // 100,100 .. 300,200 pixels
    }
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x)
            if (page.pixelColor(x, y) != Qt::white)
                (x >= 99 && x <= 301 && y >= 99 && y <= 201 ? inside : outside) += 1;
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);

    QImage other(10, 10, QImage::Format_RGB32);
    QPainter painter(&other);
    // 2147483000 + 1000 exceeds the largest 32-bit value, 2147483647. The sum is made in 64 bits
    // and checked before anything is drawn.
    EXPECT_THROW(PrintRichText(box, painter, 2147483000, 0, 1000, 10), OverflowError);
}

namespace kr7 {
namespace {

TEST(PictureBoxText, PrintWritesBelowAndRightOfThePositionAndMovesIt)
{
    PictureBox picture;
    picture.resize(200, 100);
    picture.Scale(0, 100, 200, 0);  // y upwards, as the diagrams have it
    picture.CurrentX = 20;
    picture.CurrentY = 80;
    // Measured before printing, since Print moves CurrentX by this width.
    const double width = picture.TextWidth(QStringLiteral("MMMM"));
    picture.Print(QStringLiteral("MMMM"));
    EXPECT_NEAR(picture.CurrentX, 20 + width, 1e-9);
    EXPECT_GT(picture.TextHeight(QStringLiteral("M")), 0);
    // Ink lies in the box the text takes below the position, none above it or left of it.
    const QImage& image = picture.picture();
    const QPointF topLeft = picture.toPixels(20, 80);
    // The text height is positive although y runs upwards here, so the lower edge of the text is
    // found by subtracting it.
    const QPointF bottomRight = picture.toPixels(20 + width, 80 - picture.TextHeight(QStringLiteral("M")));
    int inside = 0, outside = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const bool ink = image.pixelColor(x, y) != QColor(Qt::white);
            // One pixel of slack on each side allows for rounding and for the soft edges of the
            // letters, as any pixel that is not pure white counts as ink.
            const bool inBox = x >= topLeft.x() - 1 && x <= bottomRight.x() + 1 && y >= topLeft.y() - 1 &&
                               y <= bottomRight.y() + 1;
            (inBox ? inside : outside) += ink ? 1 : 0;
        }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace kr7

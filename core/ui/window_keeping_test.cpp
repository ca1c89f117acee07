// Every window the program opens stays in front of the window that opened it, on the screen, and goes
// with Escape as with its title bar's close.
#include "core/ui/window_keeping.h"

#include "core/ui/screen_fit.h"

#include "core/ui/window_stacking.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

// Shows and activates a window the way a click on it does.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::processEvents();
}

QWindow* tie(const QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
}

// The kind of window the window manager is told the window is.
Qt::WindowType told(const QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->type() : Qt::Widget;
}

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

struct Keeping : ::testing::Test {
    QMainWindow main;
    WindowKeeping keeping{main};
    Keeping()
    {
        main.resize(600, 400);
        showActive(main);
    }
};

// A plain window that counts its closes, which it may refuse as a window with a question does.
class Counted : public QWidget {
public:
    using QWidget::QWidget;
    int closes = 0;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (refuse)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
};

void pressEscape(QWidget& receiver)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&receiver, &press);
}

}  // namespace

TEST_F(Keeping, ADialogWithoutParentIsTiedToTheWindowThatOpensIt)
{
    QDialog system;
    showActive(system);
    ASSERT_EQ(QApplication::activeWindow(), &system);
    EXPECT_EQ(tie(system), main.windowHandle());
    EXPECT_EQ(OpeningWindow(&main), &system);

    // Opened from the first dialog: tied to it, and boxes shown now belong to it.
    QDialog unit;
    showActive(unit);
    EXPECT_EQ(tie(unit), system.windowHandle());
    EXPECT_EQ(OpeningWindow(&main), &unit);

    // Shown again while the window it opened is in front: never tied to a window tied to itself.
    system.hide();
    unit.activateWindow();
    QApplication::processEvents();
    showActive(system);
    EXPECT_EQ(tie(system), main.windowHandle());
    unit.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(OpeningWindow(&main, &system), &main);
    EXPECT_EQ(OpeningWindow(&main, &unit), &main);
    EXPECT_EQ(OpeningWindow(&main), &unit);
}

// A plain window (a table, a status window, a window that locks the main window's menus) is tied as a
// dialog is, and goes to the window manager as a dialog, which is how the tie reaches it: else one click
// on the main window puts the plain window behind it.
TEST_F(Keeping, APlainWindowIsTiedAndGoesAsADialog)
{
    QWidget free;
    free.setWindowFlag(Qt::Window);
    showActive(free);
    EXPECT_EQ(tie(free), main.windowHandle());
    EXPECT_EQ(told(free), Qt::Dialog);
    // It keeps a plain window's buttons, and is a plain window to the program.
    EXPECT_TRUE(free.windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(free.windowHandle()->flags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(free.windowType(), Qt::Window);
    free.hide();

    QWidget child(&main, Qt::Window);
    showActive(child);
    EXPECT_EQ(tie(child), main.windowHandle());
    EXPECT_EQ(told(child), Qt::Dialog);
}

TEST_F(Keeping, WindowsWithTheirOwnParentKeepIt)
{
    QDialog first;
    showActive(first);
    QDialog child(&main);
    showActive(child);
    EXPECT_EQ(tie(child), main.windowHandle());
}

// A window whose parent is hidden, or waits behind a modal window, belongs to the window that opens it:
// else it would stand behind that window, out of reach, as long as the modal window is open.
TEST_F(Keeping, AWindowOfAHiddenOrWaitingParentBelongsToItsOpener)
{
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    showActive(modal);
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    QWidget preview(&main, Qt::Window);
    showActive(preview);
    EXPECT_EQ(tie(preview), modal.windowHandle());
    EXPECT_EQ(told(preview), Qt::Dialog);
    preview.hide();
    modal.hide();
    QApplication::processEvents();

    // Shown again once the parent is free: tied to its parent again.
    main.activateWindow();
    showActive(preview);
    EXPECT_EQ(tie(preview), main.windowHandle());
    preview.hide();

    QDialog opener;
    showActive(opener);
    main.hide();
    QDialog orphan(&main);
    showActive(orphan);
    EXPECT_EQ(tie(orphan), opener.windowHandle());
    opener.hide();
    orphan.hide();
    // Nothing to belong to: a plain window stays one.
    QWidget alone(&main, Qt::Window);
    alone.show();
    EXPECT_EQ(tie(alone), nullptr);
    EXPECT_EQ(told(alone), Qt::Window);
}

// Escape that no control takes closes a plain window as its title bar's close does, which the window
// may refuse; a dialog's Escape is its Cancel, or its close where it has one of its own (which gives
// back what the dialog took); the main window does not close on Escape.
TEST_F(Keeping, EscapeClosesAWindowAsItsTitleBarDoes)
{
    Counted w;
    w.setWindowFlag(Qt::Window);
    auto* box = new QLineEdit(&w);
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(box);
    showActive(w);
    box->setFocus();
    w.refuse = true;
    pressEscape(w);
    EXPECT_EQ(w.closes, 1);
    EXPECT_TRUE(w.isVisible());
    w.refuse = false;
    pressEscape(w);
    EXPECT_EQ(w.closes, 2);
    EXPECT_FALSE(w.isVisible());

    // With a modifier it is some other key.
    showActive(w);
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QApplication::sendEvent(&w, &shifted);
    EXPECT_TRUE(w.isVisible());
    w.hide();

    QDialog dialog;
    showActive(dialog);
    pressEscape(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    struct Ending : QDialog {
        int closes = 0;
        void closeEvent(QCloseEvent* event) override
        {
            ++closes;
            QDialog::closeEvent(event);
        }
    } ending;
    showActive(ending);
    pressEscape(ending);
    EXPECT_FALSE(ending.isVisible());
    EXPECT_EQ(ending.closes, 1);

    pressEscape(main);
    EXPECT_TRUE(main.isVisible());
}

// A layout shown off the screen for a print is no window of the user's: its going never ends the
// program, even with the main window hidden (as while the total analysis is open).
TEST_F(Keeping, APrintLayoutNeverEndsTheProgram)
{
    QWidget layout;
    layout.setAttribute(Qt::WA_DontShowOnScreen);
    layout.show();
    EXPECT_FALSE(layout.testAttribute(Qt::WA_QuitOnClose));
    QWidget window;
    window.show();
    EXPECT_TRUE(window.testAttribute(Qt::WA_QuitOnClose));
}

// A window lies in the work area when it shows and after the program has made it larger: one taller
// than the screen is made shorter, one placed partly off the screen moves in, one that grows below the
// screen's foot moves up.
TEST_F(Keeping, AWindowStaysInTheWorkAreaWhenItShowsAndGrows)
{
    const QRect area = workArea();
    QDialog tall;
    tall.resize(area.width() / 2, area.height() + 300);
    showActive(tall);
    EXPECT_TRUE(area.contains(tall.frameGeometry())) << tall.frameGeometry().width() << " x " << tall.frameGeometry().height();
    EXPECT_EQ(tall.width(), area.width() / 2);
    tall.hide();
    // Wider than the screen: as wide as it is, from the screen's left edge.
    QDialog wide;
    wide.resize(area.width() + 300, 200);
    wide.move(area.left() + 100, area.top() + 100);
    showActive(wide);
    EXPECT_EQ(wide.width(), area.width() + 300);
    EXPECT_EQ(wide.frameGeometry().left(), area.left());
    wide.hide();

    QDialog placed;
    placed.resize(300, 200);
    placed.move(area.right() - 100, area.bottom() - 50);
    showActive(placed);
    EXPECT_TRUE(area.contains(placed.frameGeometry()));
    EXPECT_EQ(placed.size(), QSize(300, 200));

    // A row the program shows makes the window taller than what is left below it.
    auto* layout = new QVBoxLayout(&placed);
    auto* row = new QLabel(QStringLiteral("row"), &placed);
    row->setMinimumHeight(area.height() / 2);
    row->hide();
    layout->addWidget(row);
    placed.move(placed.x(), area.bottom() - placed.frameGeometry().height());
    QApplication::processEvents();
    row->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_GE(placed.height(), area.height() / 2);
    EXPECT_TRUE(area.contains(placed.frameGeometry())) << placed.frameGeometry().y() << " + "
                                                       << placed.frameGeometry().height();
}

TEST_F(Keeping, AWindowAsTallAsTheScreenAllowsKeepsItsTitleBarOnTheScreen)
{
    // The program's windows have their window handle before they first show (their texts are set and
    // their place asked for then); until the window manager has framed such a window, the corner given
    // to it is its inner rectangle's, so a corner worked out for the frame would leave the title bar
    // above the screen.
    const QRect area = workArea();
    QDialog tall;
    tall.winId();
    FitOnScreen(tall, QSize(area.width() / 2, area.height()));
    showActive(tall);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(area.contains(tall.frameGeometry()))
        << tall.frameGeometry().y() << " + " << tall.frameGeometry().height() << " in " << area.height();
    EXPECT_GE(tall.geometry().top() - area.top(), 20) << "no room above for a title bar";
}

/*
 * Drives the project header window through its widgets, found by object name, and checks what
 * reaches the project, the settings and the disk. Tests about closing the window open it modally
 * from its menu entry through openAnd; tests about files, help and wording build set_id directly
 * and click in it without a modal loop. The values under test move in stages: a panel changes the
 * window, and the window's OK changes the project or the settings, so the checks look at both
 * sides of a stage. Questions and file dialogs are answered by a scripted prompt, whose answers
 * must be queued before the click that asks.
 */
#include "app/windows/project_header.h"

#include "app/application.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <cstdlib>

#include <QDateTime>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct ProjectHeader : kr7::testing::WiredProgram {
    ProjectHeader() : WiredProgram({QStringLiteral("Language")}) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the menu choice would still run on a set-up that failed.
        if (HasFatalFailure())
            return;
        choose("MNUFile_new1");
    }
    // Opens the window from its menu entry and acts on it while it is up.
    void openAnd(std::function<void(QWidget&)> act)
    {
        // Set from inside the modal loop and read after trigger() returns. It stays false if no
        // window came up or if the modal window had another name, so a test cannot pass without
        // its act having run.
        bool seen = false;
        // The window lets pending events run while it places itself: wait until it is up.
        std::function<void()> poll = [&] {
            // Null until the dialog is modal. The poll then queues itself again after 10 ms
            // instead of waiting here, because waiting would block the very events that bring the
            // window up.
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                QTimer::singleShot(10, qApp, poll);
                return;
            }
            ASSERT_EQ(w->objectName(), QStringLiteral("set_id"));
            seen = true;
            act(*w);
        };
        // Must be queued before the trigger below: that call runs the dialog's own event loop and
        // comes back when the window is closed. For the same reason act has to end by closing the
        // window, with Cancel, okbutt or close().
        QTimer::singleShot(0, qApp, poll);
        menuItem(app->mainWindow(), QStringLiteral("MNUFile_id0"))->trigger();
        EXPECT_TRUE(seen);
    }
    template <typename W>
    static W* child(QWidget& w, const QString& name)
    {
        // EXPECT and not ASSERT, since the fatal macros compile only in functions returning void.
        // The message gives the object name that was not found.
        auto* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
};

}  // namespace

// One pixel of slack is allowed because QRect::center rounds down to whole pixels. Over a main
// window spanning 0 to 799 (centre 399), a frame 401 wide can sit at 199 or 200, which gives
// centre 399 or 400.
TEST_F(ProjectHeader, OpensCentredOverTheMainWindowAsTheEditMenusWindow)
{
    const QRect main = app->mainWindow().geometry();
    openAnd([&](QWidget& w) {
        const QRect frame = w.frameGeometry();
        EXPECT_LE(std::abs(frame.center().x() - main.center().x()), 1) << frame.x() << " " << main.x();
        EXPECT_LE(std::abs(frame.center().y() - main.center().y()), 1) << frame.y() << " " << main.y();
        // Checked while the window is still up, before Cancel: the shared state has to point at
        // this very window during its modal run.
        EXPECT_EQ(app->uiState().CurrentForm, &w);
        child<QPushButton>(w, QStringLiteral("Cancel"))->click();
    });
}

TEST_F(ProjectHeader, OkStoresTheTextsAndMarksCancelAndCloseLeaveTheProject)
{
    ProjectTexts& bs = app->project().bs;
    // Compared exactly further down although it is a double: an untouched stamp is the same value,
    // with no arithmetic in between that could round it.
    const double stamp = app->activeProject().ChangeStamp;
    // Cancel and the title bar's close: nothing changes.
    for (bool viaClose : {false, true}) {
        // The first pass leaves through Cancel, the second through close(). Both type the same
        // text, so the project check after either pass would show a leak from that way out.
        openAnd([viaClose](QWidget& w) {
            child<QLineEdit>(w, QStringLiteral("Texter_1"))->setText(QStringLiteral("Kv. Tallen"));
            if (viaClose)
                w.close();
            else
                child<QPushButton>(w, QStringLiteral("Cancel"))->click();
        });
        EXPECT_NE(bs.Bs_beskriv(1), QStringLiteral("Kv. Tallen"));
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    }
    // OK: texts and keep marks go into the project in one step, and the change is stamped.
    openAnd([](QWidget& w) {
        child<QLineEdit>(w, QStringLiteral("Texter_1"))->setText(QStringLiteral("Kv. Tallen"));
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        // isVisible also requires the window itself to be shown, which holds here because openAnd
        // runs this inside the modal loop.
        EXPECT_TRUE(child<QCheckBox>(w, QStringLiteral("DontChange_1"))->isVisible());
        child<QCheckBox>(w, QStringLiteral("DontChange_1"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("okbutt"))->click();
    });
    EXPECT_EQ(bs.Bs_beskriv(1), QStringLiteral("Kv. Tallen"));
    // The keep mark is held as a number; a ticked box is stored as 1.
    EXPECT_EQ(bs.Bl_beskriv(1), 1);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // OK without a change stamps nothing.
    const double after = app->activeProject().ChangeStamp;
    // Nothing is typed here, so the fields still hold what reload took from the project and OK
    // finds no difference to stamp.
    openAnd([](QWidget& w) { child<QPushButton>(w, QStringLiteral("okbutt"))->click(); });
    EXPECT_EQ(app->activeProject().ChangeStamp, after);
    // A change an earlier window left unstamped is stamped by this OK.
    QDateTime clock(QDate(2026, 6, 1), QTime(9, 0));
    // Gives a time one second later at every call, 9:00:01 first, so two stamps cannot coincide
    // however fast the test runs.
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    app->activeProject().PendingChange = true;
    openAnd([](QWidget& w) { child<QPushButton>(w, QStringLiteral("okbutt"))->click(); });
    EXPECT_NE(app->activeProject().ChangeStamp, after);
    // The flag has to fall together with the stamp; left standing, it would make the next OK stamp
    // an unchanged project.
    EXPECT_FALSE(app->activeProject().PendingChange);
}

TEST_F(ProjectHeader, AHeaderFileStoredWithItsDataLoadsBack)
{
    ProjectTexts& bs = app->project().bs;
    const QString file = QDir(root.path()).filePath(QStringLiteral("huvud.kr7head"));
    {
        // Built directly with an empty stamp function, as this test never presses OK. The scope
        // destroys the window, so the ones that follow start from the project and not from the
        // typed 4711.
        set_id w(bs, app->settings(), app->settings().Language(), prompt, {});
        child<QLineEdit>(w, QStringLiteral("Texter_0"))->setText(QStringLiteral("4711"));
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(file);
        child<QCheckBox>(w, QStringLiteral("Complete"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("StorLoad_Store"))->click();
    }
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_NE(bs.Bs_beskriv(0), QStringLiteral("4711"));  // only OK stores into the project
    {
        // A file that is there is overwritten only when the user says so.
        set_id w(bs, app->settings(), app->settings().Language(), prompt, {});
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(file);
        prompt.clear();
        // Complete is not ticked in this window. If the No were ignored, the file would be
        // rewritten without its data part and the line count further down would differ.
        prompt.answer(Answer::No);
        child<QPushButton>(w, QStringLiteral("StorLoad_Store"))->click();
        // Fatal, because front() on an empty list is undefined. Exactly one entry also shows that
        // no second message follows the No.
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown().front().text, app->settings().Language().Strings(8207).arg(file));
        EXPECT_EQ(prompt.shown().front().title, app->settings().Language().Strings(8208));
    }
    {
        QFile stored(file);
        // Opened without text translation, so the line feeds are counted as they lie on disk. The
        // surrounding scope closes the file before the next window reads it.
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll().count('\n'), 213);  // still the file with its data part
    }

    set_id w(bs, app->settings(), app->settings().Language(), prompt, {});
    child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(file);
    child<QCheckBox>(w, QStringLiteral("Complete"))->setChecked(true);
    // click() on a disabled button does nothing; asserting here tells a load that was not offered
    // from one that went wrong.
    ASSERT_TRUE(child<QPushButton>(w, QStringLiteral("StorLoad_load"))->isEnabled());
    prompt.answer(Answer::Yes);
    child<QPushButton>(w, QStringLiteral("StorLoad_load"))->click();
    // The project does not hold 4711, as checked after the store, so the text in this new window
    // can come only from the file.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Texter_0"))->text(), QStringLiteral("4711"));

    // A damaged (short) file is named and changes nothing in the window.
    QFile shortFile(file);
    // WriteOnly truncates, so the 213 lines shrink to the single one written next. The close
    // afterwards flushes it to disk before the window reads the file.
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("Uppdrag\r\n");
    shortFile.close();
    // A text found neither in the stored header (4711) nor in the short file (Uppdrag): a load
    // that fills some fields before it fails would overwrite it.
    child<QLineEdit>(w, QStringLiteral("Texter_0"))->setText(QStringLiteral("kvar"));
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    prompt.clear();
    prompt.answer(Answer::Yes);
    child<QPushButton>(w, QStringLiteral("StorLoad_load"))->click();
    // Two messages since the clear: the question answered with Yes, then the report on the file.
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Texter_0"))->text(), QStringLiteral("kvar"));
}

namespace {
// Delivers the press synchronously, so the panel is already open when this returns. sendEvent does
// not take ownership, which is why the event may live on the stack.
void rightClick(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}
}  // namespace

// A new name passes two stages, the panel's OK into the window and the window's OK into the
// settings. The test stops at each stage in turn before it lets a name go all the way.
TEST_F(ProjectHeader, FieldsAreRenamedInTheirPanelAndTheNamesReachTheSettingsOnlyThroughOk)
{
    ProgramSettings& settings = app->settings();
    const QString before = settings.BlanketOriginal(3);
    const double stamp = app->activeProject().ChangeStamp;
    auto rename = [](QWidget& w, int field, const QString& name) {
        // A right click on a field's name opens the panel on that field, without the edit mode.
        rightClick(child<QLabel>(w, QStringLiteral("Beskr_%1").arg(field)));
        ASSERT_FALSE(child<QFrame>(w, QStringLiteral("RenameField"))->isHidden());
        // The list holds the fields in order, so the row number is the field number.
        EXPECT_EQ(child<QListWidget>(w, QStringLiteral("SelectFieldList"))->currentRow(), field);
        // While the panel is open the window's own buttons and the names rest.
        EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("okbutt"))->isEnabled());
        EXPECT_FALSE(child<QLabel>(w, QStringLiteral("Beskr_0"))->isEnabled());
        EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("BlanketHeader"))->isEnabled());
        // The help buttons rest too: their panel's closing would wake the window's buttons under this one.
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("Help_%1").arg(k))->isEnabled()) << k;
        child<QLineEdit>(w, QStringLiteral("SelectFieldText"))->setText(name);
        // Typing is mirrored in the list row at once, before the panel's OK; the label outside
        // changes only with that OK.
        EXPECT_EQ(child<QListWidget>(w, QStringLiteral("SelectFieldList"))->item(field)->text(), name);
    };
    // Cancel of the panel keeps the name; OK of the panel shows it, Cancel of the window forgets it.
    openAnd([&](QWidget& w) {
        const QString shown = child<QLabel>(w, QStringLiteral("Beskr_3"))->text();
        rename(w, 3, QStringLiteral("Beställare"));
        child<QPushButton>(w, QStringLiteral("RenameFieldCancel"))->click();
        // The list row already showed the new name, so this proves that Cancel discards the edit
        // and does not merely close the panel.
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("Beskr_3"))->text(), shown);
        rename(w, 3, QStringLiteral("Beställare"));
        child<QPushButton>(w, QStringLiteral("RenameFieldOk"))->click();
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("Beskr_3"))->text(), QStringLiteral("Beställare"));
        EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("okbutt"))->isEnabled());
        EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("BlanketHeader"))->isEnabled());
        child<QPushButton>(w, QStringLiteral("Cancel"))->click();
    });
    EXPECT_EQ(settings.BlanketOriginal(3), before);
    // The window's OK stores the new name and stamps the project though no text changed.
    openAnd([&](QWidget& w) {
        rename(w, 3, QStringLiteral("Beställare"));
        child<QPushButton>(w, QStringLiteral("RenameFieldOk"))->click();
        child<QPushButton>(w, QStringLiteral("okbutt"))->click();
    });
    EXPECT_EQ(settings.BlanketOriginal(3), QStringLiteral("Beställare"));
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    // Restore original gives every field its default name back.
    openAnd([&](QWidget& w) {
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("ChangeFieldname"))->click();
        // Restoring follows the same two stages: the default names reach the settings only after
        // both OK clicks below.
        child<QPushButton>(w, QStringLiteral("Restoreoriginal"))->click();
        child<QPushButton>(w, QStringLiteral("RenameFieldOk"))->click();
        child<QPushButton>(w, QStringLiteral("okbutt"))->click();
    });
    EXPECT_EQ(settings.BlanketOriginal(3), app->settings().Language().Strings(835));
}

TEST_F(ProjectHeader, HelpButtonsShowTheirTextAndTheFileButtonFillsTheName)
{
    set_id w(app->project().bs, app->settings(), app->settings().Language(), prompt, {});
    // Shown without a modal loop, since the isVisible checks below would be false in a window that
    // is not up.
    w.show();
    child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("Help_1"))->click();
    EXPECT_TRUE(child<QFrame>(w, QStringLiteral("HelpView"))->isVisible());
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("ZeroBeskrivC"))->text(), app->settings().Language().Strings(7090));
    // While a help text is open the window's buttons rest, and closing it wakes them again.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("Filer"))->isEnabled());
    child<QPushButton>(w, QStringLiteral("ZeroBeskrivOk"))->click();
    EXPECT_FALSE(child<QFrame>(w, QStringLiteral("HelpView"))->isVisible());
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("Filer"))->isEnabled());
    // The sheet-header editor comes later: its button says so and does nothing.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("BlanketHeader"))->isEnabled());
    // setSheetHeaderEditor was not called on this window, so the button has nothing to open. In
    // the window opened from the menu the same button is enabled.
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("BlanketHeader"))->toolTip().isEmpty());

    const QString file = QDir(root.path()).filePath(QStringLiteral("huvud.kr7head"));
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    // Stands for a file dialog that was dismissed: the name field must keep its pattern instead of
    // being emptied.
    prompt.file(std::nullopt);
    child<QPushButton>(w, QStringLiteral("Command1"))->click();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyFilename"))->text(), QStringLiteral("*.KR7HEAD"));
    prompt.file(file);
    child<QPushButton>(w, QStringLiteral("Command1"))->click();
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("MyFilename"))->text(), file);
    // A name that is a pattern, or none, stores nothing: no file named by a wildcard is made.
    for (const QString& name : {QDir(root.path()).filePath(QStringLiteral("*.kr7head")),
                                QDir(root.path()).filePath(QStringLiteral("?.kr7head")), QStringLiteral("  ")}) {
        child<QLineEdit>(w, QStringLiteral("MyFilename"))->setText(name);
        child<QPushButton>(w, QStringLiteral("StorLoad_Store"))->click();
    }
    // Also shows that choosing a file with Command1 merely fills in the name. The wildcard names
    // matter because some platforms accept * and ? in file names and would create such a file.
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProjectHeader, InSwedishTheStorePanelReadsInTheWindowsOwnWords)
{
    // Declared before the window because set_id keeps a reference to the texts; locals are
    // destroyed in reverse order, so the language outlives it.
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ASSERT_TRUE(language.loaded());
    set_id w(app->project().bs, app->settings(), language.texts(), prompt, {});
    w.show();
    child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
    child<QPushButton>(w, QStringLiteral("Filer"))->click();
    EXPECT_EQ(child<QCheckBox>(w, QStringLiteral("Complete"))->text(), QString::fromUtf8("Store/load \u00e4ven data i f\u00e4lten"));
    EXPECT_EQ(child<QLabel>(w, QStringLiteral("StorLoadViewC"))->text(),
              QString::fromUtf8("H\u00e4r kan du lagra och h\u00e4mta en instst\u00e4llning f\u00f6r blankett huvud"));
}

// The texts are gathered with the store, rename and help panels open in turn. Each panel is closed
// before the next is opened, as an open one disables the buttons and a click on a disabled button
// is lost without a trace.
TEST_F(ProjectHeader, EveryTextComesFromTheLanguageInSwedishAndEnglish)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        set_id w(app->project().bs, app->settings(), language.texts(), prompt, {});
        w.show();
        child<QCheckBox>(w, QStringLiteral("SetAdvaced"))->setChecked(true);
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        child<QPushButton>(w, QStringLiteral("StorLoadCancel"))->click();
        child<QPushButton>(w, QStringLiteral("ChangeFieldname"))->click();
        unbound += kr7::testing::UnboundTexts(w, language.texts());
        if (QString::fromLatin1(file) == QLatin1String("Svenska.cod"))
            kr7::testing::SaveScreenshot(w, QStringLiteral("set_id_rename"));
        child<QPushButton>(w, QStringLiteral("RenameFieldCancel"))->click();
        child<QPushButton>(w, QStringLiteral("Help_2"))->click();
        unbound += kr7::testing::UnboundTexts(w, language.texts());
        child<QPushButton>(w, QStringLiteral("ZeroBeskrivOk"))->click();
        // Opens the store panel once more so that the last screenshot shows it.
        child<QPushButton>(w, QStringLiteral("Filer"))->click();
        // Reported once per language with all the texts found, so a single run lists every gap and
        // not just the first.
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        if (QString::fromLatin1(file) == QLatin1String("Svenska.cod"))
            kr7::testing::SaveScreenshot(w, QStringLiteral("set_id"));
    }
}

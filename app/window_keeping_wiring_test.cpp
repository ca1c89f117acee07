// Every window the program opens from its menus and launcher buttons stays in front of the main window
// while it is open, lies on the screen each time it opens, and closes with Escape; the windows a user
// met behind the main window, off the screen or ending the program, each from its own entry.
#include "app/combined_run_host.h"
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"
#include "core/ui/window_openers.h"
#include "core/ui/window_stacking.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "input/economy/ekonomi.h"
#include "input/internal_gains/user.h"
#include "app/windows/notes_window.h"
#include "app/windows/info_windows.h"
#include "core/settings/program_settings.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "project/file/project_file.h"
#include "project/services/project_sections.h"
#include "project/zonelist/zone_list.h"
#include "results/totalanalysis/total_result_window.h"
#include "results/views/combined/result_co_op.h"
#include "results/window/res.h"
#include "core/ui/main_module.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <set>

// Qt's own entry for a key's way through the shortcuts (the one its test library takes).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int key, Qt::KeyboardModifiers modifiers,
                                               const QString& text, bool autorepeat, ushort count);

namespace kr7 {
namespace {

// A user who answers every question with No (or Cancel where there is no No) and chooses no file, so
// that any window can be opened and closed again without storing anything.
class DecliningPrompt : public Prompt {
public:
    QStringList shown;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon, const QString&) override
    {
        shown << text;
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        case Buttons::OkCancel:
        case Buttons::RetryCancel:
            return Answer::Cancel;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString& text, const QString&, const QString&) override
    {
        shown << text;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(bool, const FileChoice& choice) override
    {
        shown << choice.title;
        return std::nullopt;
    }
};

QWindow* tie(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr; }

// The kinds of window the window manager keeps over the window they belong to.
bool toldAsBelonging(const QWidget& w)
{
    const Qt::WindowType type = w.windowHandle() ? w.windowHandle()->type() : Qt::Widget;
    return type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Escape as a user presses it: to the control that has the keyboard, else to the window. A window the
// window manager has made active has given its first control the keyboard.
void pressEscape(QWidget& window)
{
    if (!window.focusWidget() && !window.isActiveWindow()) {
        window.activateWindow();
        QApplication::processEvents();
    }
    if (!window.focusWidget())
        for (QWidget* c = window.nextInFocusChain(); c && c != &window; c = c->nextInFocusChain())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) {
                c->setFocus(Qt::TabFocusReason);
                break;
            }
    QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
    // The key goes to the program's shortcuts first, as a key from the keyboard does.
    if (qt_sendShortcutOverrideEvent(to, 0, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

class KeptWindows : public testing::WiredProgram {
protected:
    KeptWindows() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    Prompt& programPrompt() override { return declining; }

    void SetUp() override
    {
        WiredProgram::SetUp();
        if (HasFatalFailure())
            return;
        app->mainWindow().showMaximized();
        frontMain();
    }
    void frontMain()
    {
        app->mainWindow().raise();
        app->mainWindow().activateWindow();
        settle();
    }
    QRect workArea() const { return app->mainWindow().screen()->availableGeometry(); }

    std::set<QWidget*> shownWindows() const
    {
        std::set<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &app->mainWindow() && !w->testAttribute(Qt::WA_DontShowOnScreen) &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
                out.insert(w);
        return out;
    }

    // What a window opened from the main window's entry `entry` must be: in front of the main window,
    // on the screen, and gone with Escape.
    void examine(QWidget& w, const QString& entry, int opening)
    {
        SCOPED_TRACE((entry + QStringLiteral(" (opening %1): ").arg(opening) + w.objectName() + u' ' +
                      w.windowTitle()).toStdString());
        ++examined;
        // A window for which the main window stands aside (the total analysis) has nothing to stand in
        // front of.
        if (app->mainWindow().isVisible()) {
            EXPECT_TRUE(BelongsTo(w, app->mainWindow()))
                << "tied to " << (tie(w) ? tie(w)->title().toStdString() : "nothing");
            EXPECT_TRUE(toldAsBelonging(w)) << "told as a plain window";
        }
        // Wholly on the screen where the screen has room for it: as high as the window's rows need at
        // least, as wide as the window is (this test's screen is narrower than the program's).
        const QRect area = workArea(), frame = w.frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft())) << frame.x() << ", " << frame.y();
        const QSize least(frame.width(), w.minimumSize().height() + frame.height() - w.height());
        if (least.width() <= area.width() && least.height() <= area.height()) {
            EXPECT_TRUE(area.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                                              << frame.height() << " (at least " << least.width() << " x "
                                              << least.height() << ")";
        }
    }

    // Closes a window as a user does with Escape; true when it went.
    bool escape(QWidget& window)
    {
        QPointer<QWidget> w(&window);
        pressEscape(window);
        settle();
        return !w || !w->isVisible();
    }

    // What a window may take from the main window while it is open and must give back when it ends:
    // the main window itself, the menus that input windows lock, and the results window with its
    // view buttons.
    std::string mainWindowState()
    {
        QString state = app->mainWindow().isVisible() ? QStringLiteral("main shown") : QStringLiteral("main hidden");
        state += app->mainWindow().isEnabled() ? QStringLiteral(", enabled") : QStringLiteral(", disabled");
        for (const char* name : {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData", "MNUEdit", "mnuRes"}) {
            QAction* menu = menuItem(app->mainWindow(), QString::fromLatin1(name));
            state += QStringLiteral(", ") + QString::fromLatin1(name) +
                     (!menu ? QStringLiteral(" missing") : menu->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        }
        state += app->resultsWindow().isEnabled() ? QStringLiteral(", results on") : QStringLiteral(", results off");
        return state.toStdString();
    }

    // Opens `entry` from the table as its menu entry does and looks at every window it opens, modal ones
    // while they wait. Once Escape has ended them all, the main window is as it was before.
    void walk(const QString& entry, int opening)
    {
        frontMain();
        const std::string mainBefore = mainWindowState();
        const std::set<QWidget*> before = shownWindows();
        std::set<QWidget*> seen;
        QTimer modal;
        modal.setInterval(0);
        int tries = 0;
        QObject::connect(&modal, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->testAttribute(Qt::WA_DontShowOnScreen))
                return;
            if (seen.insert(m).second) {
                tries = 0;
                examine(*m, entry, opening);
            }
            if (++tries <= 3) {
                pressEscape(*m);
                return;
            }
            ADD_FAILURE() << entry.toStdString() << ": Escape does not close " << m->objectName().toStdString();
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->hide();
        });
        modal.start();
        EXPECT_TRUE(app->openers().open(entry));
        settle();
        modal.stop();
        for (QWidget* w : shownWindows()) {
            if (before.count(w) || seen.count(w))
                continue;
            examine(*w, entry, opening);
            if (!escape(*w)) {
                ADD_FAILURE() << entry.toStdString() << ": Escape does not close " << w->objectName().toStdString();
                w->hide();
            }
        }
        // The welcome window covers the main window's work area, no window of its own, and a choice of
        // presentation is the one way it ends: the choice it shows is made again.
        if (auto* welcome = app->mainWindow().findChild<Welcome*>(); welcome && welcome->isVisible())
            welcome->PrecentationMode[std::size_t(app->settings().Precentation_Mode_G)]->click();
        settle();
        EXPECT_EQ(mainWindowState(), mainBefore) << entry.toStdString() << " (opening " << opening
                                                 << "): the main window after Escape";
        // Whatever the entry left open (a window it opened behind another) goes before the next entry.
        for (QWidget* w : shownWindows())
            if (!before.count(w))
                w->hide();
        // A window that kept the main window's menus is not to lock the next entry's walk.
        if (mainWindowState() != mainBefore) {
            app->mainModule().ReleaseMainMenuLocks();
            app->mainWindow().setEnabled(true);
            app->mainWindow().show();
        }
    }

    DecliningPrompt declining;
    int examined = 0;
};

// Entries that open no window of their own: the file commands, the calculation and display switches,
// the backups, the program's end and the programs and documents of the system.
bool opensNoWindow(const QString& entry)
{
    static const QStringList none{
        QStringLiteral("MNUFile_load"), QStringLiteral("MNUFile_save"), QStringLiteral("MNUFile_save_as"),
        QStringLiteral("MNUPrinta"), QStringLiteral("MNU_recalc"), QStringLiteral("MNU_emerge"), QStringLiteral("lo"),
        QStringLiteral("MNUManual"), QStringLiteral("MNU_ex"), QStringLiteral("MNUCalc"),
        QStringLiteral("MNUHelp_ShowResInSiff"), QStringLiteral("MnuBackUp_1"), QStringLiteral("MNUHelp_user"),
        QStringLiteral("7101"), QStringLiteral("Återställ Bakup 1 (nyaste)"), QStringLiteral("Återställ Bakup 2"),
        QStringLiteral("Återställ Bakup 3 (älsta)"), QStringLiteral("MNU_CopyGraph"), QStringLiteral("MNUEdit_delete"),
        QStringLiteral("MNUBatchSave"), QStringLiteral("MNUData_sens"), QStringLiteral("MNU_Update")};
    return none.contains(entry) || entry.startsWith(QLatin1String("MNUFile_new")) ||
           entry.startsWith(QLatin1String("MNUFile_last_"));
}

constexpr int Shards = 8;

class EveryWindow : public KeptWindows, public ::testing::WithParamInterface<int> {};

// Every entry of the opener table, opened twice from the main window in front: each window it opens
// belongs to the main window, goes to the window manager as a window that stays over it, lies on the
// screen both times, and closes with Escape. The table is walked in eight parts.
TEST_P(EveryWindow, StaysInFrontOfTheMainWindowFitsTheScreenAndClosesWithEscape)
{
    choose("MNUFile_new1");
    app->calculate();
    const QStringList names = app->openers().names();
    int walked = 0;
    for (int i = GetParam(); i < names.size(); i += Shards) {
        if (opensNoWindow(names[i]))
            continue;
        for (int opening = 1; opening <= 2; ++opening)
            walk(names[i], opening);
        ++walked;
    }
    EXPECT_GT(walked, 5);
    EXPECT_GE(examined, walked) << "windows seen";
}

INSTANTIATE_TEST_SUITE_P(OpenerTable, EveryWindow, ::testing::Range(0, Shards));

// The notes, plain and formatted, and the report generator take the keyboard when they open and end with
// Escape wherever the keyboard is in them: Escape in any of their controls closes them as their close box
// does.
TEST_F(KeptWindows, TheNotesAndTheReportGeneratorEndWithEscapeFromEveryControl)
{
    choose("MNUFile_new1");
    app->calculate();
    for (const char* entry : {"MNUNotes", "MNUNotes formatted", "5103"}) {
        SCOPED_TRACE(entry);
        const QString name = QString::fromLatin1(entry).section(u' ', 0, 0);
        const auto open = [&]() -> QWidget* {
            frontMain();
            const std::set<QWidget*> before = shownWindows();
            EXPECT_TRUE(app->openers().open(name));
            settle();
            for (QWidget* w : shownWindows())
                if (!before.count(w)) {
                    if (auto* notes = qobject_cast<Notes*>(w); notes && QString::fromLatin1(entry).endsWith(u"formatted"))
                        notes->AdvancedNotes_->trigger();
                    return w;
                }
            return nullptr;
        };
        const auto controlsOf = [](QWidget& window) {
            QList<QWidget*> controls;
            for (QWidget* c : window.findChildren<QWidget*>())
                if (c->isVisibleTo(&window) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    controls << c;
            return controls;
        };
        QPointer<QWidget> window = open();
        ASSERT_NE(window, nullptr);
        // Opened, it has the keyboard, so that the next Escape reaches it and not the main window.
        settle();
        EXPECT_TRUE(window->isActiveWindow());
        const qsizetype count = controlsOf(*window).size();
        ASSERT_GT(count, 0);
        for (qsizetype i = 0; i < count; ++i) {
            if (!window || !window->isVisible())
                window = open();
            ASSERT_NE(window, nullptr);
            const QList<QWidget*> controls = controlsOf(*window);
            ASSERT_EQ(controls.size(), count);
            QWidget* c = controls[i];
            SCOPED_TRACE(c->objectName().toStdString() + " " + c->metaObject()->className());
            c->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != c)
                continue;
            if (!escape(*window)) {
                ADD_FAILURE() << "Escape does not end it";
                window->close();
            }
        }
        if (window && window->isVisible())
            window->close();
    }
}

// The programs's own windows that a user met behind the main window, off the screen or ending the
// program, each from the entry the user used; the prompt is the scripted one.
class KeptFromTheirEntries : public testing::WiredProgram {
protected:
    KeptFromTheirEntries() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        if (HasFatalFailure())
            return;
        app->mainWindow().showMaximized();
        app->mainWindow().activateWindow();
        settle();
    }
    QRect workArea() const { return app->mainWindow().screen()->availableGeometry(); }
    template <typename T = QWidget>
    static T* at(QWidget& w, const char* name) { return control<T>(w, QString::fromUtf8(name)); }
};

// "Skriv ut" in the total analysis's result window prints the diagram and the tables on one page, while
// the main window stands aside for the analysis; the program goes on, asks nothing, and the analysis
// stays open. (The print layout, laid out off the screen and dropped after the print,
// was the last window the program had on the screen: its going ended the program.)
TEST_F(KeptFromTheirEntries, PrintInTheTotalAnalysisResultWindowPrintsAndTheProgramGoesOn)
{
    choose("MNUFile_new1");
    testing::PlainOfficeMeasures(app->projectSections().GlobalTotalAnalys, 3);
    choose("MNU_Total");
    TotalAnalys& analysis = app->totalAnalysisWindow();
    ASSERT_TRUE(analysis.isVisible());
    EXPECT_FALSE(app->mainWindow().isVisible());
    at<QPushButton>(analysis, "AutoAnalyse_0")->click();
    analysis.waitForRun();
    TotalAnalysResultat* result = app->totalAnalysisResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isVisible());
    // A change not saved: an end of the program would ask whether to save it first.
    app->mainModule().StampProjectChange();
    prompt.clear();
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();

    // The click as the running program takes it; the program ends the run with 7 afterwards, unless it
    // has ended by itself before.
    QTimer::singleShot(0, [&] {
        at<QPushButton>(*result, "Print")->click();
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(printer.lastDocument().has_value());
    EXPECT_EQ(printer.lastDocument()->pageCount(), 1);
    EXPECT_TRUE(analysis.isVisible());
    at<QPushButton>(analysis, "Cancel")->click();
    EXPECT_TRUE(app->mainWindow().isVisible());
}

// The economy window waits for its answer in front of the main window; the preview of its print
// belongs to it, so it stands in front of it and answers the user, instead of standing behind the
// main window out of reach.
TEST_F(KeptFromTheirEntries, TheEconomyWindowsPrintPreviewStandsInFrontOfIt)
{
    choose("MNUFile_new1");
    app->calculate();
    app->settings().EkonomiMode = 1;
    // The print goes to the printer, whose ended job shows in the program's preview window.
    app->printEngine().prints().preview = false;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* economy = dynamic_cast<Ekonomi*>(QApplication::activeModalWidget());
        if (!economy) {
            ADD_FAILURE() << "the economy window does not wait";
            return;
        }
        EXPECT_EQ(tie(*economy), app->mainWindow().windowHandle());
        at<QPushButton>(*economy, "Skrivut")->click();
        settle();
        if (QWidget* preview = app->printPreview(); preview && preview->isVisible()) {
            shown = true;
            EXPECT_EQ(tie(*preview), economy->windowHandle());
            EXPECT_TRUE(toldAsBelonging(*preview));
            preview->activateWindow();
            settle();
            EXPECT_EQ(QApplication::activeWindow(), preview);
            preview->close();
        }
        at<QPushButton>(*economy, "cancel")->click();
    });
    choose("MNUEkonomiF");
    EXPECT_TRUE(shown);
}

// The internal-gains window locks the main window's menus while it is open: it stays in front of the
// main window, and Escape ends it as its Cancel, storing nothing and giving the menus back.
TEST_F(KeptFromTheirEntries, TheInternalGainsWindowStaysInFrontAndEscapeIsItsCancel)
{
    choose("MNUFile_new1");
    const float before = app->project().kr.Lv_PersonVärmeValue;
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    EXPECT_EQ(tie(gains), app->mainWindow().windowHandle());
    EXPECT_TRUE(toldAsBelonging(gains));
    QAction* building = menuItem(app->mainWindow(), QStringLiteral("MNUBuilding"));
    ASSERT_NE(building, nullptr);
    EXPECT_FALSE(building->isEnabled());
    auto* box = at<QLineEdit>(gains, "LPersonVärmeVal");
    box->setFocus();
    box->setText(QStringLiteral("77"));
    pressEscape(gains);
    settle();
    EXPECT_FALSE(gains.isVisible());
    EXPECT_TRUE(building->isEnabled());
    EXPECT_EQ(app->project().kr.Lv_PersonVärmeValue, before);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// After a unit's power is typed the energy-supply window shows its hint line; it opened at a size that
// holds it, and were it to grow it would do so within the screen: standing low on the screen, all of it,
// OK and Avbryt too, stays on the screen; OK asks once whether to store the unit, and stores the power.
TEST_F(KeptFromTheirEntries, TheEnergySupplyWindowGrowsWithinTheScreenAndAsksOnce)
{
    // The window as the English texts lay it out (see the locale runs: the Swedish one is wider).
    chooseEnglish();
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    auto* w = visibleWindowNamed<EnergiTillforsel>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    settle();
    const QRect area = workArea();
    // Where a user may have put it: its foot at the foot of the screen.
    w->move(w->frameGeometry().x(), area.bottom() + 1 - w->frameGeometry().height());
    settle();
    ASSERT_TRUE(area.contains(w->frameGeometry()));
    const int height = w->height();
    auto* kind = at<QComboBox>(*w, "PowerMenyLista");
    ASSERT_GE(kind->count(), 3);
    kind->setCurrentIndex(2);
    auto* power = at<QLineEdit>(*w, "LimetedPower");
    power->setFocus();
    power->setText(QStringLiteral("40"));
    settle();
    ASSERT_TRUE(at<QLabel>(*w, "Help2")->isVisible());
    EXPECT_GE(w->height(), height);
    EXPECT_TRUE(area.contains(w->frameGeometry())) << w->frameGeometry().y() << " + " << w->frameGeometry().height();
    auto* ok = at<QPushButton>(*w, "ok");
    EXPECT_TRUE(area.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));

    prompt.clear();
    prompt.answer(Answer::Yes);
    ok->click();
    settle();
    const QString question = app->settings().Language().Strings(7479);
    EXPECT_EQ(prompt.messages().filter(question.left(12)).size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(w->isVisible());
    const Primärenergi& supply = app->project().heatProduction;
    ASSERT_GE(supply.UnitNr, 1);
    EXPECT_FLOAT_EQ(supply.Unit(supply.UnitNr)->LimitedPower, 40.0f);
}

// The combined run shows its result window while the main window is hidden; the window lies on the
// screen from its title bar to its foot, however tall it was.
TEST_F(KeptFromTheirEntries, TheCombinedRunsResultWindowLiesOnTheScreen)
{
    choose("MNUFile_new1");
    const QString zone = QDir(root.path()).filePath(QStringLiteral("zone_a.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), zone));
    zonelist::ZoneList& zones = app->project().zones;
    zones.Kr_ZonAntalTime = 1;
    zones.Kr_ZonAntalArea = 1;
    zones.Kr_BatchFiler(0, 0).TotArea = app->project().building.Kr_Totalyta;
    zones.Kr_BatchFiler(0, 1).Area = 100;
    zones.Kr_BatchFiler(1, 1).Filname = zone;
    // The window as large as it is on a screen of 768 lines: 15 lines taller than the work area here.
    const QRect area = workArea();
    app->combinedRun().window().resize(area.width(), area.height() + 15);
    ASSERT_TRUE(app->combinedRun().verställ_Click()) << prompt.messages().join(u'|').toStdString();
    settle();
    ResultCoOp& w = app->combinedRun().window();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(app->mainWindow().isVisible());
    // From its title bar to its foot, and across as far as its widest row lets it.
    const QRect frame = w.frameGeometry();
    EXPECT_GE(frame.top(), area.top());
    EXPECT_LE(frame.bottom(), area.bottom()) << frame.y() << " + " << frame.height();
    EXPECT_GE(frame.left(), area.left());
    if (w.minimumSize().width() < area.width()) {
        EXPECT_LE(frame.right(), area.right());
    }
    // Escape ends it as its Cancel: the main window comes back with its menus, the zone file open.
    pressEscape(w);
    settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(app->mainWindow().isVisible());
    for (const char* name : {"mnuFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"}) {
        QAction* menu = menuItem(app->mainWindow(), QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_TRUE(menu->isEnabled() && menu->isVisible()) << name;
    }
    EXPECT_TRUE(app->resultsWindow().isEnabled());
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, zone);
}

}  // namespace
}  // namespace kr7

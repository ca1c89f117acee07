// The roads from the running program's main window to the input windows and the program-wide objects:
// each menu entry is found by its name, the window it opens appears, and its OK reaches the model.
#include "app/application.h"
#include "app/grunden.h"
#include "app/mainwindow/menu_tree.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"
#include "engine/driver/run_tables.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/kr7_enviroment.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/testing/disk_full.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/data_file_locator.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/internal_gains/user.h"
#include "input/languagetool/benamningar_window.h"
#include "input/schedules/month_cut_offs.h"
#include "input/schedules/per_list.h"
#include "input/schedules/power_sche.h"
#include "input/thermal_bridges/um_window.h"
#include "model/envelope/layered_construction.h"
#include "model/results/calc_results.h"
#include "model/envelope/material.h"
#include "model/project/project_model.h"
#include "project/file/variable_dump.h"
#include "core/numbers/dynamic_value.h"
#include "model/schedules/shema_grupp.h"
#include "project/backup/program_backup.h"
#include "project/file/project_file.h"
#include "project/file/project_file_context.h"
#include "output/print/print_preview_window.h"
#include "model/results/result_set_store.h"
#include "output/charts/bar_chart.h"
#include "results/window/copy_graph_form.h"
#include "results/window/res.h"
#include "results/figures/number_table_view.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QDataStream>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

// A started program of its own: an installation with the shipped language and people files.
struct Wired : ::testing::Test {
    QTemporaryDir root;
    QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    ScriptedPrompt prompt;
    std::unique_ptr<Application> app;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        // Each test is a fresh installation: no settings file of an earlier one, whose folders are gone.
        kr7::testing::RemoveSettingsFile();
        ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("People_Descript")}));
        app = start();
        ASSERT_TRUE(app);
    }
    void TearDown() override
    {
        app.reset();
        kr7::testing::RemoveSettingsFile();
    }
    std::unique_ptr<Application> start(StartSetup setup = {})
    {
        if (setup.registryFolder.isEmpty()) {
            const bool fileType = setup.registerFileType;
            const QString home = setup.associationDataHome;
            const QString programFile = setup.programFile;
            setup = StartSetup::quiet(registry);
            setup.registerFileType = fileType;
            setup.associationDataHome = home;
            setup.programFile = programFile;
        }
        auto a = std::make_unique<Application>(root.path(), &prompt, setup);
        if (!a->start())
            return nullptr;
        return a;
    }
    Grunden& main() { return app->mainWindow(); }
    // Opens the main window's menu entry of that name.
    void choose(const char* entry)
    {
        QAction* a = menuItem(main(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        a->trigger();
    }
    template <typename W>
    static W* child(QWidget& window, const char* name)
    {
        W* w = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(Wired, TheProgramWideObjectsAreOwnedAndHandedToTheWindows)
{
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(app->uiState().runState.value(), ProgramRunState::Idle);
    EXPECT_GT(app->uiState().ScreenAreaWidth, 0.0f);
    EXPECT_GT(app->uiState().ScreenAreaHeight, 0.0f);

    MainModule& mm = app->mainModule();
    EXPECT_EQ(mm.settings, &app->settings());
    EXPECT_EQ(&mm.state, &app->uiState());
    EXPECT_EQ(&mm.project, &app->activeProject());
    EXPECT_EQ(&mm.texts, &app->settings().Language());
    EXPECT_EQ(mm.main, static_cast<MainWindowAccess*>(&main()));
    EXPECT_EQ(mm.res, static_cast<ResultsWindowAccess*>(&app->resultsWindow()));
    // The results window lives in the main window's MDI area.
    EXPECT_TRUE(main().mdiArea()->isAncestorOf(&app->resultsWindow()));

    // The settings' parts are the model's own classes.
    EXPECT_NE(dynamic_cast<ShemaGrupp*>(&app->settings().GS()), nullptr);
    EXPECT_NE(dynamic_cast<envelope::LagerMaterialTyp*>(app->settings().LagerMaterial(0).get()), nullptr);

    // The main window speaks the settings' language: Swedish on a fresh installation.
    EXPECT_EQ(main().findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), app->settings().Language().Strings(30));
    EXPECT_EQ(main().findChild<QMenu*>(QStringLiteral("MNUBuilding"))->title(), app->settings().Language().Strings(74));
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(Wired, ClosingTheMainWindowStoresItsPlaceInTheSettingsFileAndEndsTheProgram)
{
    main().showNormal();
    main().resize(700, 500);
    main().close();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(app->endRequested());
    // The end came before the event loop: it does not start.
    EXPECT_EQ(app->exec(), 0);
    const std::int32_t width = app->settings().Grunden_Width;
    const std::int32_t height = app->settings().Grunden_Height;
    EXPECT_EQ(width, std::int32_t(700 * 1440.0 / main().logicalDpiX()));
    EXPECT_EQ(height, std::int32_t(500 * 1440.0 / main().logicalDpiY()));
    EXPECT_EQ(app->settings().Grunden_WindowState, 0);

    // The next run reads the stored place from the settings file.
    app.reset();
    auto again = start();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->settings().Grunden_Width, width);
    EXPECT_EQ(again->settings().Grunden_Height, height);
}

// The window's place is in the settings as soon as it changes, not only at closing: a run that ends
// otherwise keeps it. While the start-up still places the window (NewStart -1) nothing is stored.
TEST_F(Wired, TheMainWindowKeepsItsPlaceInTheSettingsAtEveryNewSizeAndPointerMove)
{
    ProgramSettings& s = app->settings();
    main().showNormal();
    s.NewStart = 0;
    main().resize(640, 480);
    QApplication::processEvents();
    const double perPixelX = 1440.0 / main().logicalDpiX(), perPixelY = 1440.0 / main().logicalDpiY();
    EXPECT_EQ(s.Grunden_Width, std::int32_t(640 * perPixelX));
    EXPECT_EQ(s.Grunden_Height, std::int32_t(480 * perPixelY));
    EXPECT_EQ(s.Grunden_WindowState, 0);
    s.NewStart = -1;
    main().resize(500, 400);
    QApplication::processEvents();
    EXPECT_EQ(s.Grunden_Width, std::int32_t(640 * perPixelX));
    s.NewStart = 0;
    // A move alone is taken up by the next pointer move over the client area.
    main().move(37, 41);
    QApplication::processEvents();
    QWidget* client = main().mdiArea()->viewport();
    QMouseEvent pointer(QEvent::MouseMove, QPointF(5, 5), client->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(client, &pointer);
    EXPECT_EQ(s.Grunden_Left, std::int32_t(main().frameGeometry().x() * perPixelX));
    EXPECT_EQ(s.Grunden_Top, std::int32_t(main().frameGeometry().y() * perPixelY));
    // The size the start-up left unstored comes with it.
    ASSERT_NE(main().width(), 640);
    EXPECT_EQ(s.Grunden_Width, std::int32_t(main().width() * perPixelX));
}

// The main window's activation translates its active child, the results window, as well: texts shown
// as their numbers go back to the language's words there too, and its rows keep their short names.
TEST_F(Wired, TheMainWindowsActivationTranslatesTheResultsWindowToo)
{
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    main().show();
    res.Form_Activate();
    Language& texts = app->settings().Language();
    auto* button = res.findChild<QPushButton*>(QStringLiteral("ViewEnergyStapleSelect"));
    ASSERT_NE(button, nullptr);
    const QString words = button->text();
    texts.environment().ShowTextNumbers = true;
    SetFormLanguageTexts(res, texts);
    ASSERT_NE(button->text(), words);
    texts.environment().ShowTextNumbers = false;
    main().MDIForm_Activate();
    EXPECT_EQ(button->text(), words);
    EXPECT_EQ(res.numberTable()->cell("Desc_E", 3)->text(), app->resultSets().CalcResult.TotalHeat()->sNamn());
}

TEST_F(Wired, ANewSizeOfTheMainWindowIsNoChangeOfTheProject)
{
    choose("MNUFile_new1");
    prompt.file(QDir(root.path()).filePath(QStringLiteral("Storlek.kr7")));
    choose("MNUFile_save");
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    const double stamp = app->activeProject().ChangeStamp;
    main().showNormal();
    for (const QSize size : {QSize(700, 500), QSize(1300, 740), QSize(640, 480)}) {
        main().resize(size);
        QApplication::processEvents();
    }
    main().showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
}

TEST_F(Wired, ExitWithAnUnchangedProjectRemovesTheRunMarker)
{
    choose("MNUFile_new1");
    prompt.file(QDir(root.path()).filePath(QStringLiteral("Markör.kr7")));
    choose("MNUFile_save");
    ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
    // The marker a start of this program makes.
    ProgramBackup_Class started(app->projectFile().dataFolder);
    started.StartProgram();
    const QString marker = started.markerPath();
    ASSERT_TRUE(QFile::exists(marker));
    prompt.clear();
    choose("MNUEdit_exit");
    // Nothing to ask about: the program ends and the next start finds no interrupted run.
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
    EXPECT_TRUE(app->endRequested());
    EXPECT_FALSE(QFile::exists(marker));
    // The settings go into their file with the exit's own version in its first two bytes.
    EXPECT_EQ(ProgramSettings::settingsFileVersion(QDir(app->settings().SettingsFolder).filePath(QStringLiteral("KR7.INI"))),
              ProgramSettings::ExitSettingsVersion);
}

TEST_F(Wired, AProjectThatCannotBeSavedAtExitIsToldAndKept)
{
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("Borta.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path));
    app->project().kr.Lv_PersonVärmeValue = 71.0f;
    app->mainModule().StampProjectChange();
    // The project's folder is gone (a removed stick, a folder deleted meanwhile).
    const QString gone = QDir(root.path()).filePath(QStringLiteral("borta/Borta.kr7"));
    app->activeProject().Ps_AktuelProjectFile = gone;
    main().show();
    prompt.clear();
    // Yes: the save fails and says so; the question comes again; Cancel keeps the program running.
    prompt.answer(Answer::Yes).answer(Answer::Cancel);
    main().close();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_GE(prompt.messages().size(), 3) << prompt.messages().join(u'\n').toStdString();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(app->endRequested());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 71.0f);
}

TEST_F(Wired, TheTraceDumpIsWrittenIntoTheTemporaryFolderAndTheToolEntriesWork)
{
    const QString dump = QDir(app->settings().environment().tempFolder).filePath(QStringLiteral("KR7_deb.TXT"));
    QFile::remove(dump);
    prompt.clear();
    choose("MNU_ex");
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Two rulers and at least the three lines around one class; the command says nothing.
    EXPECT_GE(lines.size(), 2 + 3 + 1);
    EXPECT_TRUE(lines[0].endsWith("\r"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    for (const char* entry : {"MNU_ex", "MNUCalc", "MNUExportExcel", "MNUDiagramtyp_Flow"}) {
        QAction* a = menuItem(main(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_FALSE(menuEntryComesLater(a)) << entry;
    }
}

TEST_F(Wired, TheTraceDumpShowsTheCodesTheCalculationLeftForEachClass)
{
    const QString dump = QDir(app->settings().environment().tempFolder).filePath(QStringLiteral("KR7_deb.TXT"));
    RunTables& run = app->runTables();
    run.Kv_MinTempClass(0) = 4;
    run.Kv_MaxTempClass(0) = 4;
    run.dayCourse.Pv_DayCourseTrace(4, 7) = 3;
    run.dayCourse.Pv_DayCourseTrace(4, 12) = 2;
    run.dayCourse.Pv_DayCourseTrace(5, 1) = 1;
    QFile::remove(dump);
    choose("MNU_ex");
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Rulers, then classes 3, 4 and 5 (1.5, 2 and 2.5 °C): one digit a column, a space after each tenth.
    ASSERT_GE(lines.size(), 5);
    const auto codes = [&](int line) { return lines[line].mid(lines[line].indexOf('\t') + 1, 14); };
    EXPECT_EQ(codes(2), QByteArray("0000000000 000"));
    EXPECT_EQ(codes(3), QByteArray("0000003000 020"));
    EXPECT_EQ(codes(4), QByteArray("1000000000 000"));
}

TEST_F(Wired, TheVariableDumpEntryWritesTheProjectsVariablesIntoTheDataFolder)
{
    const QString dump = QDir(app->projectFile().dataFolder).filePath(QStringLiteral("prfil.txt"));
    QFile::remove(dump);
    prompt.clear();
    choose("MNUPrinta");
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_GT(text.count('='), 100);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(Wired, TheVariableDumpShowsTheProjectAsItStandsAfterAChange)
{
    // A change stamps the open project: the dump that follows shows that stamp and the project's file,
    // not what the model held at the last save or open.
    app->activeProject().Ps_AktuelProjectFile = QDir(root.path()).filePath(QStringLiteral("Hus.kr7"));
    app->mainModule().StampProjectChange();
    const double stamp = app->activeProject().ChangeStamp;
    ASSERT_NE(stamp, app->project().bs.ChangeStamp);
    const QString dump = QDir(app->projectFile().dataFolder).filePath(QStringLiteral("prfil.txt"));
    choose("MNUPrinta");
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(PrintVariableLine(DynamicValue(stamp), QStringLiteral("Pv_ChangeTime"))))
        << lines.filter(QStringLiteral("Pv_ChangeTime")).join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(PrintVariableLine(app->activeProject().Ps_AktuelProjectFile,
                                                 QStringLiteral("Ps_AktuelProjectFile "))));
}

TEST_F(Wired, TheZoneListIsSavedToTheFileChosen)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("zones.krs"));
    app->project().zones.Kr_ZonAntalArea = 1;
    prompt.clear();
    prompt.file(path);
    choose("MNUBatchSave");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("KRS0701"));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(Wired, TheQuickChoiceEntryHidesAndShowsTheResultsWindowsViewButtons)
{
    Res& res = app->resultsWindow();
    res.show();
    QAction* fast = menuItem(main(), QStringLiteral("MNUDispFast"));
    ASSERT_NE(fast, nullptr);
    EXPECT_FALSE(menuEntryComesLater(fast));
    auto* button = res.findChild<QPushButton*>(QStringLiteral("ViewEnergyStapleSelect"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(fast->isChecked());
    EXPECT_TRUE(button->isVisible());
    choose("MNUDispFast");
    EXPECT_FALSE(res.ShowButton());
    EXPECT_FALSE(fast->isChecked());
    EXPECT_FALSE(button->isVisible());
    choose("MNUDispFast");
    EXPECT_TRUE(res.ShowButton());
    EXPECT_TRUE(fast->isChecked());
    EXPECT_TRUE(button->isVisible());
}

TEST_F(Wired, FiguresOnAndOffFollowTheChartViewAndTheEntryShowsTheState)
{
    ProgramSettings& s = app->settings();
    QAction* figures = menuItem(main(), QStringLiteral("MNUHelp_ShowResInSiff"));
    ASSERT_NE(figures, nullptr);
    EXPECT_FALSE(menuEntryComesLater(figures));
    // view: the chart view; before: the figures setting; then the setting and check mark after a choice.
    const struct {
        std::int32_t view, before, after;
        bool checked;
    } cases[] = {
        {1, 1, 0, false},  // on: off
        {2, 0, 2, true},   // off in the power view: the power figures
        {3, 0, 3, true},
        {6, 0, 6, true},
        {4, 0, 0, true},   // a view without figures keeps none, but the entry says they were asked for
    };
    for (const auto& c : cases) {
        s.Precentation_Mode_G = c.view;
        s.Precentation_Mode_D = c.before;
        choose("MNUHelp_ShowResInSiff");
        EXPECT_EQ(s.Precentation_Mode_D, c.after) << c.view << " " << c.before;
        EXPECT_EQ(figures->isChecked(), c.checked) << c.view << " " << c.before;
    }
}

TEST_F(Wired, TheStartFormEntryTakesTheStartFormAway)
{
    auto startForms = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QStringLiteral("Present") ? 1 : 0;
        return n;
    };
    choose("MNUHelp_user");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(startForms(), 0);
    EXPECT_FALSE(menuEntryComesLater(menuItem(main(), QStringLiteral("MNUHelp_user"))));
}

// A project file of a format older than 2002, four bytes of its version and nothing after.
QString writeOldProjectFile(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Gammal.kr7"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        QDataStream out(&f);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << 200101.0f;
    }
    return path;
}

// Watches for the old file's notice while the open waits on it; `press` answers it with its OK.
struct NoticeWatch {
    QTimer poll;
    QString seen;
    QString button;
    QRect place;
    QPoint mainCentre;
    explicit NoticeWatch(bool press)
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this, press] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || box->objectName() != QStringLiteral("Message_ok") || !box->isVisible())
                    continue;
                seen = box->text();
                button = box->button(QMessageBox::Ok)->text();
                place = box->frameGeometry();
                if (QWidget* main = box->parentWidget())
                    mainCentre = main->mapToGlobal(QPoint(main->width() / 2, main->height() / 2));
                poll.stop();
                if (press)
                    box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start();
    }
};

bool noticeShowing()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Message_ok") && w->isVisible())
            return true;
    return false;
}

TEST_F(Wired, TheNoticeOfAnOldFileWaitsForItsOk)
{
    const QString path = writeOldProjectFile(root.path());
    NoticeWatch watch(true);
    prompt.file(path);
    main().resize(1000, 700);
    main().show();
    choose("MNUFile_load");
    EXPECT_TRUE(watch.seen.startsWith(app->settings().Language().Strings(1452))) << watch.seen.toStdString();
    // Its button in the program's words, the box where the banner stands: 50 twips left of and 300 twips
    // above the main window's centre (3 and 20 pixels).
    EXPECT_EQ(watch.button, app->settings().Language().Strings(596));
    EXPECT_NEAR(watch.place.left() + watch.place.width() / 2, watch.mainCentre.x() - 3, 1);
    EXPECT_NEAR(watch.place.top() + watch.place.height() / 2, watch.mainCentre.y() - 20, 1);
    EXPECT_EQ(main().Go, 1);
    EXPECT_FALSE(main().TimerShutdown()->isActive());
    EXPECT_FALSE(noticeShowing());
}

TEST_F(Wired, TheNoticeOfAnOldFileEndsByItselfWhenNobodyAnswers)
{
    const QString path = writeOldProjectFile(root.path());
    // The shutdown timer's twenty seconds, shortened: the wait ends at its tick.
    ASSERT_EQ(main().TimerShutdown()->interval(), 20000);
    main().TimerShutdown()->setInterval(0);
    NoticeWatch watch(false);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_FALSE(watch.seen.isEmpty());
    EXPECT_EQ(main().Go, 1);
    EXPECT_FALSE(noticeShowing());
}

TEST_F(Wired, ClosingWithAChangedProjectAsksFirst)
{
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    choose("MNUFile_new1");
    app->project().kr.Lv_PersonVärmeValue = 70.0f;
    app->mainModule().StampProjectChange();
    main().show();
    const Texts& texts = app->settings().Language();
    const QString question = texts.Strings(211) + QStringLiteral("\n\n") + texts.Strings(212) +
                             QStringLiteral("\n\n") + texts.Strings(213);

    // Cancel: the program goes on with its window open.
    prompt.clear();
    prompt.answer(Answer::Cancel);
    main().close();
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(app->endRequested());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), question);
    // Enter gives Yes: the work is kept unless the user says No.
    EXPECT_EQ(prompt.shown().front().defaultAnswer, std::optional<Answer>(Answer::Yes));

    // Yes on an unnamed project: the name dialog comes; cancelling it asks again; then it is saved.
    const QString path = QDir(root.path()).filePath(QStringLiteral("Slut.kr7"));
    prompt.answer(Answer::Yes).file(std::nullopt).answer(Answer::Yes).file(path);
    main().close();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(app->endRequested());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    EXPECT_EQ(app->settings().projectFileMemoryEntry(1), path);
}

// A name typed without its extension on the way out is saved as a project file with it, which the
// project dialogs list.
TEST_F(Wired, ClosingSavesANameTypedWithoutItsExtensionAsAProjectFile)
{
    choose("MNUFile_new1");
    app->project().kr.Lv_PersonVärmeValue = 70.0f;
    app->mainModule().StampProjectChange();
    main().show();
    const QString typed = QDir(root.path()).filePath(QStringLiteral("Huset"));
    prompt.clear();
    prompt.answer(Answer::Yes).file(typed);
    main().close();
    EXPECT_TRUE(app->endRequested());
    EXPECT_FALSE(QFile::exists(typed));
    const QString path = typed + QStringLiteral(".kr7");
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    // A project file starts with its version, as one the file commands write does; a template with
    // the template's heading.
    const QString written = QDir(root.path()).filePath(QStringLiteral("reference.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), written));
    auto head = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray();
    };
    ASSERT_EQ(head(path).size(), 8) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(head(path), head(written));
}

// Closing a new project whose name, chosen at the exit, names a file that cannot be written: the writer
// says why, the project stays without a file, and the next Yes asks for a name again; saved there, the
// project stands first in the recent list for the next start's "last saved".
TEST_F(Wired, ClosingAsksForANameAgainWhenTheFirstCannotBeWritten)
{
    choose("MNUFile_new1");
    app->project().kr.Lv_PersonVärmeValue = 70.0f;
    app->mainModule().StampProjectChange();
    main().show();
    const QString blocked = QDir(root.path()).filePath(QStringLiteral("ro"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString first = QDir(blocked).filePath(QStringLiteral("Huset.kr7"));
    const QString second = QDir(root.path()).filePath(QStringLiteral("Huset.kr7"));
    prompt.clear();
    prompt.answer(Answer::Yes).file(first).answer(Answer::Yes).file(second);
    main().close();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, second);
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), second);
    const auto dialogs = std::count_if(prompt.shown().begin(), prompt.shown().end(),
                                       [](const ScriptedPrompt::Shown& s) { return s.kind == ScriptedPrompt::Kind::Save; });
    EXPECT_EQ(dialogs, 2);
}

// Closing a new project, Yes to saving it, and a name typed with a dot or another extension ("Kv. Tallen",
// "Huset.kri"): the exit saves the project, as a project file of that name with ".kr7", which opens with
// all of it; it never writes a template, which holds a part of it only, before the program ends.
TEST_F(Wired, ClosingSavesTheProjectUnderANameOfAnotherKindAsAProjectFile)
{
    for (const char* typed : {"Kv. Tallen", "Huset.kri"}) {
        SCOPED_TRACE(typed);
        choose("MNUFile_new1");
        app->project().kr.Lv_PersonVärmeValue = 70.0f;
        app->mainModule().StampProjectChange();
        main().show();
        const QString name = QDir(root.path()).filePath(QString::fromLatin1(typed));
        const QString project = name + QStringLiteral(".kr7");
        prompt.clear();
        prompt.answer(Answer::Yes).file(name);
        main().close();
        EXPECT_EQ(prompt.unused(), 0u);
        EXPECT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(name));
        ASSERT_TRUE(QFileInfo::exists(project));
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, project);
        EXPECT_EQ(ProjectFileMemory(app->settings(), 1), project);
        // A project file starts with its version, as one the file commands write does.
        const QString written = QDir(root.path()).filePath(QStringLiteral("reference.kr7"));
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), written));
        QFile a(project), b(written);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.read(8), b.read(8));
    }
}

TEST_F(Wired, MonthlyOperatingTimesOkStoresTheProjectsTables)
{
    choose("MNUMonthLimit");
    MonthCutOffs& w = app->monthCutOffs();
    ASSERT_TRUE(w.isVisible());
    w.TextArea(1, 1)->setText(QStringLiteral("50"));
    child<QPushButton>(w, "ok_0")->click();
    EXPECT_FALSE(w.isVisible());
    const ProjectBuilding& kr = app->project().kr;
    EXPECT_EQ(kr.MonthDistrub_Control(1), 1);
    EXPECT_FLOAT_EQ(kr.MonthDistrub_Factors(1, 1), 0.5f);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    // Another window's OK leaves the project's tables as they are.
    app->project().kr.MonthDistrub_Factors(1, 1) = 0.25f;
    choose("MNUBuilding_user");
    child<QPushButton>(app->internalGains(), "OK_knapp")->click();
    EXPECT_FLOAT_EQ(app->project().kr.MonthDistrub_Factors(1, 1), 0.25f);
}

// The monthly operating times window open while another project is made: it shows the new project's
// tables, and its OK stores nothing of what was typed for the project that was open.
TEST_F(Wired, TheMonthlyOperatingTimesFollowANewProject)
{
    choose("MNUMonthLimit");
    MonthCutOffs& w = app->monthCutOffs();
    w.TextArea(1, 1)->setText(QStringLiteral("30"));
    if (app->activeProject().hasUnsavedChanges())
        prompt.answer(Answer::No);
    choose("MNUFile_new1");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.TextArea(1, 1)->text(), QStringLiteral("100"));
    child<QPushButton>(w, "ok_0")->click();
    EXPECT_FLOAT_EQ(app->project().kr.MonthDistrub_Factors(1, 1), 1.0f);
}

TEST_F(Wired, HeatPerPersonIsPickedFromTheShippedPeopleTable)
{
    // The language's name is kept in capitals; the library ships as "People [Svenska].KRI".
    app->settings().Language().DefinedLanguage = QStringLiteral("SVENSKA");
    choose("MNUEdit_percalc");
    PerList& w = app->perList();
    ASSERT_TRUE(w.isVisible()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(main().isEnabled());
    auto* heat = child<QListWidget>(w, "List_1");
    ASSERT_GT(heat->count(), 1);
    heat->setCurrentRow(1);
    emit heat->itemClicked(heat->item(1));
    const float expected = heat->item(1)->text().section(QLatin1Char(' '), 0, 0).toFloat();
    ASSERT_GT(expected, 0.0f);
    child<QPushButton>(w, "OK_knapp_0")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, expected);
}

TEST_F(Wired, AMissingPeopleLibraryIsNamedAndTheWindowOpensEmpty)
{
    app->settings().Language().DefinedLanguage = QStringLiteral("SVENSKA");
    for (const QString& name : QDir(QDir(data).filePath(QStringLiteral("People_Descript"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("People_Descript/") + name)));
    choose("MNUEdit_percalc");
    const QString text = app->settings().Language().Strings(8951);
    ASSERT_FALSE(text.isEmpty());
    bool named = false;
    for (const QString& m : prompt.messages())
        named = named || (m.startsWith(text) && m.contains(QStringLiteral("People [SVENSKA].KRI")));
    EXPECT_TRUE(named) << prompt.messages().join(QLatin1Char('|')).toStdString();
    PerList& w = app->perList();
    EXPECT_TRUE(w.isVisible());
    // No activity is offered: the rows the list shows are empty.
    auto* activities = child<QListWidget>(w, "List_0");
    for (int i = 0; i < activities->count(); ++i)
        EXPECT_TRUE(activities->item(i)->text().trimmed().isEmpty()) << activities->item(i)->text().toStdString();
    child<QPushButton>(w, "Chancel_knapp")->click();
}

TEST_F(Wired, NewProjectsTakeTheBuiltInClimateControlDetailsOfTheirSystemKind)
{
    struct Case { const char* entry; float supply3, exhaust1, fanEfficiency; };
    const Case cases[] = {
        {"MNUFile_new1", 35.0f, 25.0f, 90.0f},   // office: system kind 3
        {"MNUFile_new2", 0.0f, 100.0f, 90.0f},   // dwelling: exhaust air only (kind 4)
    };
    for (const Case& c : cases) {
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose(c.entry);
        const auto& h = app->project().hvac;
        for (int d = 1; d <= 2; ++d) {
            EXPECT_FLOAT_EQ(h.Kr_Details(d, 1, 3), c.supply3) << c.entry << " " << d;
            EXPECT_FLOAT_EQ(h.Kr_Details(d, 2, 1), c.exhaust1) << c.entry << " " << d;
            EXPECT_FLOAT_EQ(h.Kr_Details(d, 3, 1), c.fanEfficiency) << c.entry << " " << d;
            EXPECT_FLOAT_EQ(h.Kr_Details(d, 4, 2), c.fanEfficiency) << c.entry << " " << d;
            EXPECT_FLOAT_EQ(h.Kr_Details(d, 4, 3), 1.0f) << c.entry << " " << d;
        }
    }
}

TEST_F(Wired, InternalGainsAndTheScheduleEditorWriteTheProgramsScheduleSet)
{
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    // The schedule goes to the room type shown: the building is split into two and the second shown.
    child<QPushButton>(gains, "Command1")->click();
    child<QLineEdit>(gains, "Rumstypsnr")->setText(QStringLiteral("2"));
    ASSERT_EQ(gains.Rumstypsnr(), QStringLiteral("2"));
    child<QLineEdit>(gains, "bvarde_0")->setText(QStringLiteral("10"));
    child<QLineEdit>(gains, "bvarde_1")->setText(QStringLiteral("1"));
    child<QPushButton>(gains, "tid_0")->click();
    PowerSche& editor = app->scheduleEditor();
    ASSERT_TRUE(editor.isVisible());
    QLineEdit* value = child<QLineEdit>(editor, "eff_l_1");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(value, &in);
    value->setText(QStringLiteral("12"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(value, &out);
    child<QPushButton>(editor, "Ok")->click();

    ShemaGrupp& GS = app->scheduleSet();
    EXPECT_EQ(GS.ExistShema(1, 1, 1, 2), 0);
    child<QPushButton>(gains, "OK_knapp")->click();
    EXPECT_FALSE(gains.isVisible());
    ASSERT_NE(GS.ExistShema(1, 1, 1, 2), 0);
    EXPECT_FLOAT_EQ(GS.LShema(prompt, app->settings().Language(), 1, 1, 1, 2)->Mat(1, 1), 12);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// A schedule confirmed in the editor counts as an edit of the internal gains: their OK checks the inputs
// again. A cancelled one does not, and the next opening of the window starts without it.
TEST_F(Wired, AScheduleConfirmedInTheEditorHasTheInternalGainsCheckedAgain)
{
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    EXPECT_FALSE(gains.recheckPending());
    PowerSche& editor = app->scheduleEditor();
    child<QPushButton>(gains, "tid_0")->click();
    ASSERT_TRUE(editor.isVisible());
    child<QPushButton>(editor, "Cancel")->click();
    EXPECT_FALSE(gains.recheckPending());
    child<QPushButton>(gains, "tid_0")->click();
    child<QPushButton>(editor, "Ok")->click();
    ASSERT_FALSE(editor.isVisible());
    EXPECT_TRUE(gains.recheckPending());
    child<QPushButton>(gains, "OK_knapp")->click();
    choose("MNUBuilding_user");
    EXPECT_FALSE(gains.recheckPending());
}

TEST_F(Wired, InternalGainsShowTheProjectsLoadsAndOkStoresThemIntoTheSavedFile)
{
    // The change stamp counts in seconds: the clock moves on a second at every change.
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };

    // A new office project: the window shows the office's own loads.
    choose("MNUFile_new1");
    const float lighting = app->project().lv.Lv_Load(1, 1, 1, 1, 1);
    ASSERT_NE(lighting, 0.0f);
    choose("MNUBuilding_user");
    User& gains = app->internalGains();
    ASSERT_TRUE(gains.isVisible());
    QLineEdit* box = child<QLineEdit>(gains, "bvarde_0");
    EXPECT_FLOAT_EQ(float(kr7::testing::ShownNumber(box->text())), lighting);

    // Typed, confirmed and saved; another value in memory; the file read back holds the typed one.
    box->setText(QStringLiteral("12"));
    child<QPushButton>(gains, "OK_knapp")->click();
    EXPECT_FLOAT_EQ(app->project().lv.Lv_Load(1, 1, 1, 1, 1), 12.0f);
    const QString path = QDir(root.path()).filePath(QStringLiteral("Gains.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(QLatin1Char('|')).toStdString();
    app->project().lv.Lv_Load(1, 1, 1, 1, 1) = 3.0f;
    app->mainModule().StampProjectChange();
    prompt.answer(Answer::No);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_FLOAT_EQ(app->project().lv.Lv_Load(1, 1, 1, 1, 1), 12.0f);
    choose("MNUBuilding_user");
    EXPECT_EQ(child<QLineEdit>(gains, "bvarde_0")->text(), QStringLiteral("12"));
}

TEST_F(Wired, TheHorizonEntryOpensTheSimplifiedWindowAndItsOkRecalculates)
{
    // The change stamp counts in seconds: the clock moves on a second at every change.
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };
    choose("MNUFile_new1");
    QAction* remove = menuItem(main(), QStringLiteral("MNUEdit_sunDelete"));
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isVisible());

    // The result of the horizon's calculation is changed input's result: a new result set is offered.
    app->project().file.Pl_NewResultPending = 0;
    // The window opens beside the main window: the angle is typed and OK pressed.
    bool answered = false;
    kr7::testing::InBuildingHorizonWindow(*app, "HorizontalShadingW1", [&answered](QDialog& window) {
        auto* angle = window.findChild<QLineEdit*>(QStringLiteral("Hights"));
        angle->setText(QStringLiteral("20"));
        emit angle->textEdited(angle->text());
        window.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        EXPECT_FALSE(window.isVisible());
        answered = true;
    });
    ASSERT_TRUE(answered);
    const ShadingFactor& horizon = app->project().BuildingHorizon;
    EXPECT_EQ(horizon.EditData, 1);
    EXPECT_EQ(horizon.Part(0).TopAngleHigh, 20.0f);
    EXPECT_LT(horizon.ShadingFactors(1, 1, 2), 1.0f);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);

    // Deleting asks first: a No keeps the horizon and its figures.
    prompt.clear();
    const float shaded = horizon.ShadingFactors(1, 1, 2);
    prompt.answer(Answer::No);
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    choose("MNUEdit_sunDelete");
    ASSERT_EQ(prompt.messages().size(), 1u);
    // The program's own question, word for word.
    EXPECT_EQ(prompt.messages().front(),
              QStringLiteral("De data som är inlagda i den avanserade horisonten kommer att försvinna. Vill du forsätta?"));
    EXPECT_EQ(horizon.EditData, 1);
    EXPECT_EQ(horizon.Part(0).TopAngleHigh, 20.0f);
    EXPECT_EQ(horizon.ShadingFactors(1, 1, 2), shaded);
    EXPECT_TRUE(remove->isVisible());

    prompt.answer(Answer::Yes);
    choose("MNUEdit_sunDelete");
    EXPECT_EQ(app->project().BuildingHorizon.EditData, 0);
    EXPECT_FALSE(remove->isVisible());
}

// A horizon whose factors were computed for another latitude than the site's is computed for the site when
// a recalculation starts, under a small window in front of the main window that names it; the project's
// own horizon is not written, and the window is gone when the run ends.
TEST_F(Wired, ARecalculationNamesTheHorizonItComputesForTheSite)
{
    choose("MNUFile_new1");
    ShadingFactor& horizon = app->project().BuildingHorizon;
    horizon.EditData = 1;
    horizon.Part(0).TopAngleLow = horizon.Part(0).TopAngleHigh = 20;
    horizon.LattitudeDeg = 10;
    struct Watch : QObject {
        QWidget* main = nullptr;
        QStringList shown;
        // How far the notice's bar came, as a share of its full width.
        double done = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Resize && o->objectName() == QStringLiteral("ActvC")) {
                auto* bar = static_cast<QWidget*>(o);
                if (bar->window()->objectName() == QStringLiteral("ShowShadinCalculation") && bar->parentWidget())
                    done = std::max(done, double(bar->width()) / bar->parentWidget()->width());
            }
            if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("ShowShadinCalculation")) {
                auto* w = static_cast<QWidget*>(o);
                const auto* label = w->findChild<QLabel*>(QStringLiteral("NameLabel"));
                shown << (label ? label->text() : QStringLiteral("no label"));
                if (w->parentWidget() != main)
                    shown << QStringLiteral("not in front of the main window");
            }
            return false;
        }
    } watch;
    watch.main = &app->mainWindow();
    qApp->installEventFilter(&watch);
    choose("MNU_recalc");
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.shown, QStringList{app->settings().Language().Strings(9469)});
    // The notice shows how far the computation of the horizon has come, to the end of the year.
    EXPECT_GT(watch.done, 0.95);
    EXPECT_EQ(horizon.LattitudeDeg, 10.0f);
    EXPECT_TRUE(app->mainWindow().findChildren<QWidget*>(QStringLiteral("ShowShadinCalculation")).isEmpty());
}

// The detailed horizon editor from the building menu: the simplified window hands the horizon over, the
// editor's help buttons show their example pictures, a part is added and the horizon applied.
TEST_F(Wired, TheHorizonEntryHandsOverToTheDetailedEditor)
{
    choose("MNUFile_new1");
    prompt.clear();
    bool edited = false;
    app->project().file.Pl_NewResultPending = 0;
    kr7::testing::InBuildingHorizonWindow(*app, "HorizontalShadingW1", [this, &edited](QDialog& simpleWindow) {
        QDialog* simple = &simpleWindow;
        // The detailed editor that takes the horizon over opens modally.
        // It runs its progress display while it loads; it is reached once it is shown.
        kr7::testing::WhenModalShown(QStringLiteral("HorizontalShading"), [this, &edited](QDialog& opened) {
            QWidget* editor = &opened;
            auto button = [editor](const char* name) {
                auto* b = editor->findChild<QAbstractButton*>(QString::fromLatin1(name));
                EXPECT_NE(b, nullptr) << name;
                return b;
            };
            auto shown = [editor](const char* name) {
                auto* w = editor->findChild<QWidget*>(QString::fromLatin1(name));
                return w && w->isVisibleTo(editor);
            };
            // The diagram's "?" shows the example diagram, the tab's the example's sketches; a picture
            // stays while other help is read, until the panel is closed.
            button("Questionmark_7")->click();
            EXPECT_TRUE(shown("QuestionAnserFrame"));
            EXPECT_TRUE(shown("i1"));
            EXPECT_FALSE(shown("I2"));
            EXPECT_FALSE(editor->findChild<QLabel*>(QStringLiteral("QuestionAnser"))->text().isEmpty());
            button("Questionmark_8")->click();
            button("Questionmark_0")->click();
            const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
            if (!dir.isEmpty())
                editor->grab().save(QDir(dir).filePath(QStringLiteral("horizon_editor_help.png")));
            EXPECT_TRUE(shown("i1"));
            EXPECT_TRUE(shown("I2"));
            button("QuestionAnserCancel")->click();
            EXPECT_FALSE(shown("QuestionAnserFrame"));
            EXPECT_FALSE(shown("i1"));
            EXPECT_FALSE(shown("I2"));
            // The small picture opens the large one in the window's corner; its button closes it.
            button("Image3")->click();
            auto* big = editor->findChild<QWidget*>(QStringLiteral("PcPic"));
            ASSERT_NE(big, nullptr);
            EXPECT_TRUE(big->isVisibleTo(editor));
            EXPECT_EQ(big->pos(), QPoint(0, 0));
            if (!dir.isEmpty())
                editor->grab().save(QDir(dir).filePath(QStringLiteral("horizon_editor_picture.png")));
            button("pc")->click();
            EXPECT_FALSE(big->isVisibleTo(editor));

            // Horizon files are looked for with the climate files, and a file loaded takes the climate
            // folder along.
            QTemporaryDir files, climateFolder;
            const AdressSpecPtr climate = app->settings().Adress().Climate();
            ASSERT_NE(climate, nullptr);
            climate->Update = 1;
            // A climate folder that exists: a file window told of a folder that is gone starts in the
            // projects folder instead.
            const QString climateDir = climateFolder.path();
            climate->Dir = climateDir;
            const QString file = QDir(files.path()).filePath(QStringLiteral("horisont.txt"));
            prompt.clear();
            prompt.file(file);
            button("Save")->click();
            ASSERT_TRUE(QFile::exists(file));
            EXPECT_EQ(climate->Dir, climateDir);
            prompt.answer(Answer::Yes).file(file);
            button("Load")->click();
            QStringList folders;
            for (const auto& shown : prompt.shown())
                if (!shown.folder.isEmpty())
                    folders << shown.folder;
            EXPECT_EQ(folders, QStringList({climateDir, climateDir}));
            EXPECT_EQ(climate->Dir, QFileInfo(file).absolutePath());

            button("Add")->click();
            for (auto [cell, text] : {std::pair{"PunktEditor_Value_0", "-90"}, {"PunktEditor_Value_1", "90"},
                                      {"PunktEditor_Value_2", "70"}, {"PunktEditor_Value_3", "70"},
                                      {"PunktEditor_Value_10", "1"}, {"PunktEditor_Value_11", "1"},
                                      {"PunktEditor_Value_6", "1"}, {"PunktEditor_Value_7", "1"}})
                editor->findChild<QLineEdit*>(QString::fromLatin1(cell))->setText(QString::fromLatin1(text));
            button("ok")->click();   // commits the part and calculates
            button("ok")->click();   // applies the horizon
            edited = true;
        });
        simple->findChild<QPushButton*>(QStringLiteral("Detalj"))->click();
    });
    ASSERT_TRUE(edited);
    // The applied horizon's result is offered as a new result set.
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    const ShadingFactor& horizon = app->project().BuildingHorizon;
    EXPECT_EQ(horizon.NrOfPart(), 1);
    EXPECT_EQ(horizon.WorkingMode, 5);
    EXPECT_EQ(horizon.EditData, 1);
    EXPECT_EQ(horizon.Part(1).TopAngleHigh, 70.0f);
    // A part 70 degrees high over the southern half of the sky, above the highest winter sun of any
    // site, takes all the winter sun off the south facade.
    EXPECT_EQ(horizon.Actual, 1);
    EXPECT_EQ(horizon.ShadingFactors(1, 1, 2), 0.0f);
}

TEST_F(Wired, ResultCategoryNamesFromTheFileSettingsMenu)
{
    QTemporaryDir names;
    BenämningarClass& table = app->settings().languageEnvironment().Benämningar();
    table.setNamesFilePath(QDir(names.path()).filePath(QStringLiteral("CustomNames.txt")));
    choose("MNUbename");
    BenamningarWindow& w = app->benamningar();
    ASSERT_TRUE(w.isVisible());
    child<QLineEdit>(w, "Text_6")->setText(QStringLiteral("Element"));
    child<QLineEdit>(w, "Text_7")->setText(QStringLiteral("Airheater"));
    child<QPushButton>(w, "Ok")->click();
    EXPECT_TRUE(table.UseThis);
    EXPECT_EQ(table.Benämning_Mitt_Nr(6), QStringLiteral("Element"));
    EXPECT_TRUE(QFile::exists(table.namesFilePath()));
    // The results name their quantities anew: the heating coil carries the user's word.
    EXPECT_TRUE(app->resultSets().CalcResult.HeatBatt()->Namn().startsWith(QStringLiteral("Airheater")))
        << app->resultSets().CalcResult.HeatBatt()->Namn().toStdString();
}

TEST_F(Wired, TheAttachedSpaceWindowFromTheTestLauncher)
{
    choose("MNU_TESTNEW");
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.isVisible());
    child<QPushButton>(launcher, "Meny_2")->click();
    EXPECT_FALSE(launcher.isVisible());
    ControlledArea& w = app->controlledArea();
    ASSERT_TRUE(w.isVisible());
    child<QLineEdit>(w, "Area_6")->setText(QStringLiteral("12"));
    child<QPushButton>(w, "Ok")->click();
    EXPECT_FLOAT_EQ(app->project().envelope.ProjectAttachedSpace.Area(6), 12.0f);
}

TEST_F(Wired, EveryLauncherButtonWorksOrComesLaterInEitherLanguage)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNU_TESTNEW");
        TestFunctionForm& launcher = app->testFunctionForm();
        ASSERT_TRUE(launcher.isVisible());
        const Texts& texts = app->settings().Language();
        // The caption is the launcher's own in every language (checked below).
        QStringList unbound = kr7::testing::UnboundTexts(launcher, texts);
        unbound.removeAll(QStringLiteral("TestFunctionForm (title): Test av nya menyer"));
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // A caption that is a text number shows that text; any other shows as designed, in every language.
        EXPECT_EQ(launcher.windowTitle(), QStringLiteral("Test av nya menyer"));
        const struct {
            const char* button;
            QString caption;
        } captions[] = {{"Meny_0", QStringLiteral("Control batch")},
                        {"Meny_1", texts.Strings(33)},
                        {"Meny_2", QStringLiteral("SideBuilding")},
                        {"Meny_13", QStringLiteral("Återställ Bakup 3 (älsta)")},
                        {"Meny_16", QStringLiteral("Exit")},
                        {"Meny_28", texts.Strings(76)},
                        {"Meny_31", QStringLiteral("BBR 5")}};
        for (const auto& c : captions)
            EXPECT_EQ(child<QPushButton>(launcher, c.button)->text(), c.caption) << c.button;
        kr7::testing::SaveScreenshot(launcher, QStringLiteral("launcher_%1").arg(QLatin1String(language)));
        const QString later = texts.Strings(MenuComesLaterText);
        for (QPushButton* b : launcher.findChildren<QPushButton*>()) {
            if (!b->isEnabled()) {
                EXPECT_EQ(b->toolTip(), later) << b->objectName().toStdString();
            }
        }
        // The restores of the three backup generations and the switch back to the numeric input work.
        for (const char* name : {"Meny_8", "Meny_11", "Meny_12", "Meny_13"})
            EXPECT_TRUE(child<QPushButton>(launcher, name)->isEnabled()) << name;
        launcher.close();
    }
}

TEST_F(Wired, EveryRegisteredWindowIsReachedFromItsEntryOrLauncherButton)
{
    // Each folder's openers: a name of the menu tree is a working entry; the other names are the
    // launcher's buttons, each of which is enabled, or the windows that no entry of the program opens.
    const WindowOpeners& openers = app->openers();
    QStringList buttons;
    for (const QString& name : openers.names()) {
        if (QAction* entry = menuItem(app->mainWindow(), name))
            EXPECT_FALSE(menuEntryComesLater(entry)) << name.toStdString();
        else
            buttons << name;
    }
    buttons.sort();
    const QStringList unopened{QStringLiteral("HVAC"), QStringLiteral("Inre tyngd"), QStringLiteral("ResSiff"),
                               QStringLiteral("ShowDatac"), QStringLiteral("Skiktad konstruktion")};
    QStringList expected{QStringLiteral("33"), QStringLiteral("3541"), QStringLiteral("3545"), QStringLiteral("5103"), QStringLiteral("7101"),
                         QStringLiteral("Auto Calculation Mode"), QStringLiteral("Control batch"),
                         QStringLiteral("BEN (Under utveckling, internt)"), QStringLiteral("Benämningar"), QStringLiteral("bbrview"),
                         QStringLiteral("Kommandotolk"), QStringLiteral("Manuell Lagra / Spara"),
                         QStringLiteral("Egen klimatfil"), QStringLiteral("Feby Minienergihus"),
                         QStringLiteral("Feby Nollenergihus"), QStringLiteral("Feby Passivhus"), QStringLiteral("Senario mode"), QStringLiteral("SideBuilding"),
                         QStringLiteral("Sol och person värme"),
                         QStringLiteral("StandardClimateFiles"), QStringLiteral("TAXA"), QStringLiteral("Varmvatten version 2017"),
                         QStringLiteral("Återställ Bakup 1 (nyaste)"), QStringLiteral("Återställ Bakup 2"),
                         QStringLiteral("Återställ Bakup 3 (älsta)")};
    expected << unopened;
    expected.sort();
    EXPECT_EQ(buttons, expected);
    // The launcher's 34 buttons, every one enabled: with a window, or one that only closes the launcher
    // or says "not implemented". The windows no entry opens have no button.
    TestFunctionForm& launcher = app->testFunctionForm();
    const QList<QPushButton*> all = launcher.findChildren<QPushButton*>();
    EXPECT_EQ(all.size(), 34);
    QList<int> enabled;
    for (int i = 0; i < 34; ++i)
        if (child<QPushButton>(launcher, QStringLiteral("Meny_%1").arg(i).toLatin1().constData())->isEnabled())
            enabled << i;
    EXPECT_EQ(enabled.size(), 34);
    for (const QPushButton* button : all)
        EXPECT_FALSE(unopened.contains(button->text())) << button->objectName().toStdString();
    // A window of a folder opens by its name as from its entry.
    EXPECT_TRUE(app->openers().open(QStringLiteral("MNUUM")));
    EXPECT_TRUE(app->averageUValue().isVisible());
    app->averageUValue().close();
}

TEST_F(Wired, TheLauncherRestoresTheOldestBackupAndSwitchesToNumericInput)
{
    // A project saved with one value becomes the oldest backup generation; then the value changes.
    app->project().kr.Lv_PersonVärmeValue = 55.0f;
    app->mainModule().StampProjectChange();
    const QString saved = QDir(root.path()).filePath(QStringLiteral("Sparad.kr7"));
    prompt.file(saved);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(saved)) << prompt.messages().join(u'|').toStdString();
    const QDir area(app->programBackup().BackupFileArea);
    QFile::remove(area.filePath(QStringLiteral("KR7_BackUp_3.kr7")));
    ASSERT_TRUE(QFile::copy(saved, area.filePath(QStringLiteral("KR7_BackUp_3.kr7"))));
    app->project().kr.Lv_PersonVärmeValue = 60.0f;

    choose("MNU_TESTNEW");
    child<QPushButton>(app->testFunctionForm(), "Meny_13")->click();
    EXPECT_FALSE(app->testFunctionForm().isVisible());
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 55.0f);

    app->mainModule().state.GraphicInputMode = 1;
    choose("MNU_TESTNEW");
    child<QPushButton>(app->testFunctionForm(), "Meny_8")->click();
    EXPECT_EQ(app->mainModule().state.GraphicInputMode, 0);
}

TEST_F(Wired, HotWaterFromTheBuildingMenuAppliesToTheProject)
{
    // The program starts with the detailed hot-water model, whose window waits until OK.
    ASSERT_EQ(app->project().HotWater.Menu, 1);
    bool shown = false;
    QTimer::singleShot(0, qApp, [&shown] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        shown = w->objectName() == QStringLiteral("HotWater_II_Form");
        w->findChild<QLineEdit*>(QStringLiteral("HotWatertemp"))->setText(QStringLiteral("57"));
        w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    choose("MNUQtvv");
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(app->project().HotWater.HotWatertemp, 57.0f);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// A language file that lacks the hot-water window's panel texts still shows the window's own wording.
TEST_F(Wired, TheHotWaterWindowFillsTheTextsALanguageFileLacks)
{
    Language& language = app->settings().Language();
    for (int n = 3633; n <= 3647; ++n)
        language.setStrings(n, QStringLiteral("<%1>").arg(n));
    language.setStrings(3634, QStringLiteral("m3 per lägenhet"));
    app->project().HotWater.Menu = 0;
    QString first, second, units, goOn;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("HotWater"));
        first = w->findChild<QLabel*>(QStringLiteral("HelpTTL_2"))->text();
        second = w->findChild<QLabel*>(QStringLiteral("HelpTTL_1"))->text();
        goOn = w->findChild<QPushButton*>(QStringLiteral("GoOn"))->text();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->property("Tag").toInt() == 3644)
                units = l->text();
        w->close();
    });
    choose("MNUQtvv");
    EXPECT_EQ(first, QString::fromUtf8("Vattenförbrukning"));
    // A text the file has stays the file's.
    EXPECT_EQ(second, QString::fromUtf8("m3 per lägenhet"));
    EXPECT_EQ(goOn, QString::fromUtf8("Fortsätt i detta fönster"));
    EXPECT_EQ(units, QString::fromUtf8("kWh/m²,år"));
}

TEST_F(Wired, NewSaveAsSaveAndOpenFromTheFileMenu)
{
    // The dialogs' English titles: the program starts in the language of the user's locale.
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    app->mainWindow().MDIForm_Activate();
    // The change stamp counts in seconds: the clock moves on a second at every change.
    QDateTime clock(QDate(2026, 5, 4), QTime(10, 0));
    app->mainModule().now = [&clock] { return clock = clock.addSecs(1); };

    // A new office project from the built-in defaults: unnamed, with the defaults of the type.
    app->project().kr.Lv_PersonVärmeValue = 50.0f;
    choose("MNUFile_new1");
    const QString unnamed = app->settings().Language().Strings(222);
    EXPECT_EQ(app->activeProject().ProjectName, unnamed);
    EXPECT_TRUE(app->activeProject().Ps_AktuelProjectFile.isEmpty());
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 80.0f);

    // Save on an unnamed project is Save As.
    const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());

    // A change saved to the named file, then another change that is not saved.
    app->project().kr.Lv_PersonVärmeValue = 55.0f;
    app->mainModule().StampProjectChange();
    choose("MNUFile_save");
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    app->project().kr.Lv_PersonVärmeValue = 60.0f;
    app->mainModule().StampProjectChange();

    // Open asks whether to save the change (No), asks for the project file and reads it back.
    prompt.clear();
    prompt.answer(Answer::No);
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(prompt.unused(), 0u);
    const auto dialog = std::find_if(prompt.shown().begin(), prompt.shown().end(),
                                     [](const ScriptedPrompt::Shown& s) { return s.kind == ScriptedPrompt::Kind::Open; });
    ASSERT_NE(dialog, prompt.shown().end());
    // Titled with the start menu's "open project" text in the language in force.
    EXPECT_EQ(dialog->text, app->settings().Language().Strings(4366));
    EXPECT_TRUE(dialog->text == QStringLiteral("open project") || dialog->text == QString::fromUtf8("öppna projekt"))
        << dialog->text.toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 55.0f);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());

    // Open cancelled in the save question changes nothing and shows no file dialog.
    app->project().kr.Lv_PersonVärmeValue = 61.0f;
    app->mainModule().StampProjectChange();
    prompt.answer(Answer::Cancel);
    choose("MNUFile_load");
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 61.0f);

    // A new project asks first whether to save the change; Cancel keeps the project as it is.
    prompt.clear();
    prompt.answer(Answer::Cancel);
    choose("MNUFile_new2");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front(), app->settings().Language().Strings(221));
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 61.0f);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);

    // The saved file heads the recent-project list; its entry reopens it.
    QAction* recent = main().MNUFile_last(1);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_TRUE(recent->text().contains(QStringLiteral("Kontor"))) << recent->text().toStdString();
    prompt.clear();
    prompt.answer(Answer::No);
    recent->trigger();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 55.0f);
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
}

// File > New over a changed project whose save fails (a full disk): the writer says why and the changed
// project stays open, still changed, instead of being replaced by the new one.
TEST_F(Wired, ANewProjectDoesNotReplaceAChangedOneWhoseSaveFailed)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("Fullt.kr7"));
    prompt.file(path);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    app->project().kr.Lv_PersonVärmeValue = 61.0f;
    app->mainModule().StampProjectChange();
    prompt.clear();
    prompt.answer(Answer::Yes);
    {
        kr7::testing::DiskFull disk(0);
        ASSERT_TRUE(disk.active());
        choose("MNUFile_new2");
    }
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(7901))) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().kr.Lv_PersonVärmeValue, 61.0f);
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
}

// File > Save onto a project file that cannot be written (here a folder stands in its place): the writer
// says why, and the user is offered to save the project under another name. Yes gives the name dialog
// and saves it there; No leaves the project changed under its own name.
TEST_F(Wired, ASaveThatCannotBeWrittenOffersAnotherName)
{
    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "saved elsewhere" : "not saved elsewhere");
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        const QString own = QDir(root.path()).filePath(elsewhere ? QStringLiteral("Låst 1.kr7") : QStringLiteral("Låst 2.kr7"));
        prompt.file(own);
        choose("MNUFile_save_as");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
        ASSERT_TRUE(QFile::remove(own));
        ASSERT_TRUE(QDir().mkpath(own));
        app->project().kr.Lv_PersonVärmeValue = 61.0f;
        app->mainModule().StampProjectChange();
        const QString other = QDir(root.path()).filePath(QStringLiteral("Annat.kr7"));
        prompt.clear();
        prompt.answer(elsewhere ? Answer::Yes : Answer::No);
        if (elsewhere)
            prompt.file(other);
        choose("MNUFile_save");
        EXPECT_EQ(prompt.unused(), 0u);
        const QString question = app->settings().Language().Strings(8900).arg(QDir::toNativeSeparators(own));
        const auto asked = std::find_if(prompt.shown().begin(), prompt.shown().end(),
                                        [&](const ScriptedPrompt::Shown& shown) { return shown.text == question; });
        ASSERT_NE(asked, prompt.shown().end()) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(asked->defaultAnswer, std::optional<Answer>(Answer::Yes));
        // The writer's own message came first.
        EXPECT_NE(asked, prompt.shown().begin());
        if (elsewhere) {
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, other);
            EXPECT_TRUE(QFileInfo(other).isFile());
            EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
        } else {
            EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
            EXPECT_TRUE(app->activeProject().hasUnsavedChanges());
        }
    }
}

// File > Save As into a folder where nothing can be written (a file stands where its folder should be):
// the writer says why and nothing of the project's naming moves. It keeps its name and file, its copy in
// the program its file, the recent list its own file first (the next start's "last saved"), the file
// dialogs their folder, and its change unsaved: the exit asks, and Yes saves the project into its own file.
TEST_F(Wired, AFailedSaveAsLeavesTheProjectUnderItsOwnFile)
{
    choose("MNUFile_new1");
    const QString own = QDir(root.path()).filePath(QStringLiteral("Flats base.kr7"));
    prompt.file(own);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
    const QString dialogs = app->settings().Adress().Project()->Dir;
    app->project().kr.Lv_PersonVärmeValue = 61.0f;
    app->mainModule().StampProjectChange();
    const QByteArray bytes = [&] {
        QFile f(own);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString blocked = QDir(root.path()).filePath(QStringLiteral("ro"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString target = QDir(blocked).filePath(QStringLiteral("New.kr7"));
    const ActiveProject before = app->activeProject();
    prompt.clear();
    prompt.file(target);
    choose("MNUFile_save_as");
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(prompt.showed(QDir::toNativeSeparators(target))) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, own);
    EXPECT_EQ(app->activeProject().ProjectName, before.ProjectName);
    EXPECT_EQ(app->activeProject().ProjectFileTitle, before.ProjectFileTitle);
    EXPECT_EQ(app->activeProject().LastSaveAsFile, before.LastSaveAsFile);
    EXPECT_EQ(app->project().file.Ps_AktuelProjectFile, own);
    EXPECT_EQ(ProjectFileMemory(app->settings(), 1), own);
    EXPECT_NE(ProjectFileMemory(app->settings(), 2), target);
    EXPECT_EQ(app->settings().Adress().Project()->Dir, dialogs);
    EXPECT_TRUE(app->activeProject().hasUnsavedChanges());

    // The exit asks; Yes saves into the project's own file and the program ends.
    main().show();
    prompt.clear();
    prompt.answer(Answer::Yes);
    main().close();
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(app->endRequested()) << prompt.messages().join(u'|').toStdString();
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), bytes);
    EXPECT_FALSE(QFileInfo::exists(target));
}

// The results' column picked last is the open project's: opening a project, from the file menu or the
// recent list, lets the next result ask for its column again.
TEST_F(Wired, OpeningAProjectForgetsTheResultColumnPickedLast)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("Kontor.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path));
    app->project().file.Pv_StapleIndex = 3;
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(app->project().file.Pv_StapleIndex, -1);
    app->project().file.Pv_StapleIndex = 2;
    main().MNUFile_last(1)->trigger();
    EXPECT_EQ(app->project().file.Pv_StapleIndex, -1);
}

TEST_F(Wired, ProjectFilesAreAssociatedInTheUsersOwnDataFolderOnlyWhenNeeded)
{
    QTemporaryDir home;
    StartSetup setup;
    setup.registerFileType = true;
    setup.associationDataHome = home.path();
    app.reset();
    app = start(setup);
    ASSERT_TRUE(app);
    const XdgAssociation association(home.path());
    ASSERT_TRUE(association.installed());
    auto desktop = [&] {
        QFile f(association.desktopFile());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    EXPECT_TRUE(desktop().contains(QCoreApplication::applicationFilePath()));

    // An entry that opens project files with this program is left alone.
    const QString ours = desktop() + QStringLiteral("X-Kept=1\n");
    {
        QFile f(association.desktopFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ours.toUtf8());
    }
    app.reset();
    app = start(setup);
    EXPECT_EQ(desktop(), ours);

    // One that points elsewhere is made again.
    ASSERT_TRUE(association.install(QStringLiteral("/opt/other/kr7"), QString()));
    app.reset();
    app = start(setup);
    EXPECT_TRUE(desktop().contains(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(desktop().contains(QStringLiteral("/opt/other/kr7")));
}

// An installed program (<prefix>/bin/kr7 beside the desktop entry and MIME type of <prefix>/share) is
// associated by what the installation brought: it writes no copy into the user's folder, keeps the
// user's entry of another copy of the program that is there, and removes one whose program is gone, which
// would hide the installation's.
TEST_F(Wired, AnInstalledProgramLeavesTheAssociationToWhatTheInstallationBrought)
{
    QTemporaryDir prefix;
    const QDir p(prefix.path());
    ASSERT_TRUE(p.mkpath(QStringLiteral("bin")));
    const XdgAssociation installed(p.filePath(QStringLiteral("share")));
    ASSERT_TRUE(installed.install(QStringLiteral("/usr/bin/kr7"), QStringLiteral("kr7")));
    const auto text = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray installedEntry = text(installed.desktopFile());
    const QByteArray installedType = text(installed.mimeFile());

    QTemporaryDir home;
    StartSetup setup;
    setup.registerFileType = true;
    setup.associationDataHome = home.path();
    setup.programFile = p.filePath(QStringLiteral("bin/kr7"));
    const XdgAssociation own(home.path());

    app.reset();
    app = start(setup);
    ASSERT_TRUE(app);
    EXPECT_FALSE(QFileInfo::exists(own.desktopFile()));
    EXPECT_FALSE(QFileInfo::exists(own.mimeFile()));

    // The user's entry of a copy of the program that is there stays as it is.
    const QString build = QCoreApplication::applicationFilePath();
    ASSERT_TRUE(own.install(build, QString()));
    const QByteArray kept = text(own.desktopFile());
    app.reset();
    app = start(setup);
    EXPECT_EQ(text(own.desktopFile()), kept);

    // One whose program is gone goes.
    ASSERT_TRUE(own.install(QDir(home.path()).filePath(QStringLiteral("gone/bin/kr7")), QString()));
    app.reset();
    app = start(setup);
    EXPECT_FALSE(own.installed());
    EXPECT_FALSE(QFileInfo::exists(own.desktopFile()));

    // The installation's own files are never written.
    EXPECT_EQ(text(installed.desktopFile()), installedEntry);
    EXPECT_EQ(text(installed.mimeFile()), installedType);
}

}  // namespace

TEST_F(Wired, CheckViewsFromTheTestLauncher)
{
    choose("MNU_TESTNEW");
    child<QPushButton>(app->testFunctionForm(), "Meny_20")->click();
    QWidget* persol = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Persol"))
            persol = w;
    ASSERT_NE(persol, nullptr);
    EXPECT_TRUE(persol->isVisible());

    // The normalised hot-water window is modal; Cancel leaves the project as it was.
    const float before = app->project().HotWater.HotWatertemp;
    QString shown;
    QTimer::singleShot(0, qApp, [&shown] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        shown = w->objectName();
        w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    choose("MNU_TESTNEW");
    child<QPushButton>(app->testFunctionForm(), "Meny_26")->click();
    EXPECT_EQ(shown, QStringLiteral("HotWater_BEN"));
    EXPECT_FLOAT_EQ(app->project().HotWater.HotWatertemp, before);
}

TEST_F(Wired, TheResultsWindowIsNamedAfterTheProjectFileOpened)
{
    choose("MNUFile_new1");
    Res& res = app->resultsWindow();
    const QString unnamed = app->settings().Language().Strings(222);
    EXPECT_EQ(res.windowTitle(), unnamed);
    const QString path = QDir(root.path()).filePath(QStringLiteral("Kiruna kontor.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path));
    // Opened from its file, the project is no longer a new one: the window bears the file's path.
    choose("MNUFile_new2");
    EXPECT_EQ(res.windowTitle(), unnamed);
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(app->activeProject().ProjectName, QStringLiteral("Kiruna kontor.kr7"));
    EXPECT_EQ(res.windowTitle(), path);
    // The recent-project entry reads it the same way and then makes it active once more, which names
    // the window by the file's name.
    choose("MNUFile_new3");
    prompt.clear();
    main().MNUFile_last(1)->trigger();
    EXPECT_EQ(res.windowTitle(), QStringLiteral("Kiruna kontor.kr7"));
}

// An edit marked as pending (one that no window has stamped yet) is settled by a save, which takes the
// change stamp, and by reading a project; a save that fails leaves it waiting.
TEST_F(Wired, ASaveOrAReadSettlesAnEditWaitingToBeStamped)
{
    const QString path = QDir(root.path()).filePath(QStringLiteral("Väntande.kr7"));
    prompt.file(path);
    choose("MNUFile_save_as");
    ASSERT_TRUE(QFile::exists(path));
    app->activeProject().PendingChange = true;
    choose("MNUFile_save");
    EXPECT_FALSE(app->activeProject().PendingChange);

    app->activeProject().PendingChange = true;
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, path) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(app->activeProject().PendingChange);

    // A target that cannot be written: the edit still waits.
    const QString folder = QDir(root.path()).filePath(QStringLiteral("en mapp.kr7"));
    ASSERT_TRUE(QDir().mkpath(folder));
    app->activeProject().PendingChange = true;
    app->activeProject().Ps_AktuelProjectFile = folder;
    prompt.clear();
    prompt.answer(Answer::No);  // no other name
    choose("MNUFile_save");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_TRUE(app->activeProject().PendingChange);
}

// Saved as PDF, printed pages are offered under the project's name; a project without a file offers
// the program's name.
TEST_F(Wired, ThePrintedPagesAreOfferedAsAPdfUnderTheProjectsName)
{
    const struct {
        const char* project;  // saved under this name first, none: a new project
        const char* offered;
    } cases[] = {{nullptr, "KR7.pdf"}, {"Kiruna kontor.kr7", "Kiruna kontor.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        if (c.project) {
            prompt.file(QDir(root.path()).filePath(QString::fromUtf8(c.project)));
            choose("MNUFile_save_as");
        }
        choose("MNUMonthLimit");
        child<QPushButton>(app->monthCutOffs(), "Print")->click();
        PrintPreviewWindow* preview = app->printPreview();
        ASSERT_NE(preview, nullptr);
        prompt.clear();
        prompt.file(std::nullopt);
        EXPECT_FALSE(preview->saveAsPdf());
        ASSERT_FALSE(prompt.shown().empty());
        ASSERT_FALSE(prompt.shown().back().choices.isEmpty());
        EXPECT_EQ(prompt.shown().back().choices.front(), QString::fromUtf8(c.offered));
        app->monthCutOffs().close();
    }
}

TEST_F(Wired, TheMonthlyTimesPrintOpensItsPageInThePreviewAndSavesItAsPdf)
{
    choose("MNUMonthLimit");
    MonthCutOffs& w = app->monthCutOffs();
    w.TextArea(1, 1)->setText(QStringLiteral("50"));
    child<QPushButton>(w, "Print")->click();
    PrintPreviewWindow* preview = app->printPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->document().pageCount(), 1);

    const QString pdf = QDir(root.path()).filePath(QStringLiteral("Månadsdrifttider.pdf"));
    prompt.file(pdf);
    EXPECT_TRUE(preview->saveAsPdf());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // Printing changed nothing of the window's values, and the window stays usable.
    EXPECT_EQ(w.TextArea(1, 1)->text(), QStringLiteral("50"));
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(Wired, TheEditMenuNamesEachCommandOnce)
{
    QAction* edit = menuItem(main(), QStringLiteral("MNUEdit"));
    ASSERT_TRUE(edit && edit->menu());
    QStringList seen;
    for (const QAction* a : edit->menu()->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        EXPECT_FALSE(seen.contains(a->text())) << a->text().toStdString();
        seen << a->text();
    }
    // The one "copy chart" entry opens the copy-graph window.
    QAction* copy = menuItem(main(), QStringLiteral("MNU_CopyGraph"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    ASSERT_TRUE(app->resultsWindow().copyGraph().isVisible());
    app->resultsWindow().copyGraph().close();
}

TEST_F(Wired, TheSolarAndPersonHeatViewShowsTheLatestCalculation)
{
    ASSERT_TRUE(kr7::testing::copyShippedData(data, {QStringLiteral("Climate")}));
    choose("MNUFile_new1");
    app->calculate();
    const auto& year = app->runTables().freeHeat.Kr_FreeHeatYear;
    const int u = app->uiState().USERDAY_I;
    // A calculated office has persons and sun by day.
    ASSERT_GT(year(u, 8, 1), 0.0f);
    ASSERT_GT(year(u, 4, 1), 0.0f);
    choose("MNU_TESTNEW");
    TestFunctionForm& launcher = app->testFunctionForm();
    // The launcher's button of "Sol och person värme".
    child<QPushButton>(launcher, "Meny_20")->click();
    QWidget* view = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Persol") && w->isVisible())
            view = w;
    ASSERT_NE(view, nullptr);
    // Wh per m² of floor as kWh per m² of floor; the project keeps workdays and holidays together.
    ASSERT_EQ(app->project().kr.USERDAY, 0);
    ASSERT_EQ(app->project().kr.HVACDAY, 0);
    const QLocale locale;
    const Texts& texts = app->settings().Language();
    auto line = [&](int text, double whPerM2) { return texts.Strings(text).arg(locale.toString(whPerM2 / 1000, 'f', 1)); };
    EXPECT_EQ(child<QLabel>(*view, "Tr_0")->text(), line(6219, year(u, 8, 1)));
    EXPECT_EQ(child<QLabel>(*view, "Tr_1")->text(), line(6220, year(u, 8, 2)));
    EXPECT_EQ(child<QLabel>(*view, "Tr_3")->text(), line(6219, year(u, 4, 1)));
    EXPECT_EQ(child<QLabel>(*view, "Tr_4")->text(), line(6220, year(u, 4, 2)));
    EXPECT_TRUE(child<QLabel>(*view, "Tr_0")->text().endsWith(QStringLiteral(" kWh/m2")));
    view->close();
}

TEST_F(Wired, ACalculationShowsItsBarsAndTheResultsWindowPrintsAndWritesItsFile)
{
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    // The run was stored in column 1, the one column shown.
    EXPECT_FALSE(app->resultStore().StoredDataLabel(3).isEmpty());
    const charts::BarChartSpec& spec = res.chartEP().spec();
    ASSERT_EQ(spec.categories.size(), 1);
    ASSERT_FALSE(spec.series.empty());
    main().show();
    main().resize(1366, 768);
    kr7::testing::SaveScreenshot(main(), QStringLiteral("office_results"));

    choose("MNUDispPower");
    EXPECT_EQ(app->settings().Precentation_Mode_G, 2);
    choose("MNUDispEnergy");
    EXPECT_EQ(app->settings().Precentation_Mode_G, 1);

    // The copy panel's print opens one sheet in the preview.
    res.CopyP_Click();
    auto* panel = res.findChild<QWidget*>(QStringLiteral("CopyPanel"));
    ASSERT_TRUE(panel && panel->isVisible());
    res.findChild<QAbstractButton*>(QStringLiteral("Selection_1"))->setChecked(true);
    res.findChild<QPushButton*>(QStringLiteral("printmu2"))->click();
    ASSERT_NE(app->printPreview(), nullptr);
    EXPECT_EQ(app->printPreview()->document().pageCount(), 1);

    const QString path = QDir(root.path()).filePath(QStringLiteral("resultat.txt"));
    prompt.file(path);
    choose("MNUFileExportResultat");
    EXPECT_TRUE(QFile::exists(path));
}

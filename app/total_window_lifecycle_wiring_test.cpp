// The total-analysis window from "Totalanalys" over its whole life: what it shows on opening, the main
// window standing aside while it is open, coming back to it from the result window, and thirty measures
// added, analysed, kept through OK and through the project file, with the templates the user saved
// left as they were.
#include "app/total_analysis_office.h"
#include "app/wiring_fixture.h"
#include "core/ui/test_window_texts.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "input/totalanalysis/total_analysis_window.h"
#include "model/project/project_model.h"
#include "project/services/project_sections.h"
#include "results/totalanalysis/reset_window.h"
#include "results/totalanalysis/total_result_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>
#include <vector>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QThread>

namespace kr7 {
namespace {

// Lets the program's events run until the condition holds or the time is up; gives the condition.
template <typename Condition>
bool within(int milliseconds, Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return condition();
}

class TotalWindowLifecycle : public testing::WiredProgram {
protected:
    TotalWindowLifecycle() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    TotalAnalysClass& analysis() { return app->projectSections().GlobalTotalAnalys; }

    TotalAnalys& openWindow()
    {
        choose("MNU_Total");
        TotalAnalys& w = app->totalAnalysisWindow();
        EXPECT_TRUE(w.isVisible());
        return w;
    }

    QAction* action(TotalAnalys& w, const QString& name)
    {
        QAction* a = w.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TotalWindowLifecycle, TheOpeningShowsTheCopyAndTheMainWindowStandsAsideUntilTheWindowCloses)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    testing::PlainOfficeMeasures(analysis(), 2);
    analysis().LägstaLönsamhetInd = 0;
    analysis().LägstaLönsamhet = 0;
    analysis().LägstaLönsamhetIndVärme = 3;
    analysis().TaVärmeSist = 1;
    analysis().SolarAreaRoof = 1;
    analysis().SolarArea = 10;
    app->project().building.Kr_Roof(0) = 250;
    const TotalAnalysClass before = analysis();
    ASSERT_TRUE(app->mainWindow().isVisible());

    // The program goes on after the window: its closing is no closing of the program's last window.
    bool lastClosed = false;
    QObject guard;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &guard, [&lastClosed] { lastClosed = true; });
    TotalAnalys& w = openWindow();
    EXPECT_FALSE(app->mainWindow().isVisible());
    // No run yet: neither the results nor a new assessment of runs are offered.
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("ShowResult"))->isVisible());
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("AutoAnalyse_1"))->isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Totalanalys"));
    // The heat measures' own rate is ticked and shown; the ordinary ones stay cleared.
    action(w, QStringLiteral("MNUOptions"))->trigger();
    EXPECT_TRUE(control<QCheckBox>(w, QStringLiteral("LowestRentAct_2"))->isChecked());
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("LowestRent_2"))->text(), QStringLiteral("3"));
    EXPECT_FALSE(control<QCheckBox>(w, QStringLiteral("LowestRentAct_1"))->isChecked());
    EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("LowestRent_1"))->isVisible());
    // Only the roof: the area is the building's roof as it is now, not the area last stored.
    EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("SolfångarArea"))->isEnabled());
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("SolfångarArea"))->text(), QStringLiteral("250"));
    EXPECT_FLOAT_EQ(w.workingCopy().SolarArea, 250);

    // The close box without an edit asks nothing, drops the copy and brings the main window back.
    prompt.clear();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_TRUE(analysis() == before);
    EXPECT_EQ(app->totalAnalysisReset(), nullptr);
    // Nor is its OK.
    openWindow();
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_FALSE(lastClosed);
}

// The window, activated and closed, leaves the switch that turns off the run backups as it was: that
// switch also makes the project reader take the body's first value for the file's version, so a project
// opened afterwards would be read out of step. A project saved after the window reads back whole.
TEST_F(TotalWindowLifecycle, TheWindowLeavesTheBackupsAndTheReadingOfProjectsAsTheyWere)
{
    choose("MNUFile_new1");
    app->project().building.Kr_Roof(0) = 321;
    TotalAnalys& w = openWindow();
    w.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(app->project().file.Pl_ReadVersionField, 0);
    w.close();
    EXPECT_EQ(app->project().file.Pl_ReadVersionField, 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("efter.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFileInfo::exists(path)) << prompt.messages().join(u'|').toStdString();
    choose("MNUFile_new1");
    prompt.clear();
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(app->project().building.Kr_Roof(0), 321);
    EXPECT_EQ(app->project().file.Pl_FileError, 0);
}

TEST_F(TotalWindowLifecycle, AStoppedAnalysisBringsTheMainWindowBackAndTheNextRunPutsItAsideAgain)
{
    choose("MNUFile_new1");
    testing::PlainOfficeMeasures(analysis(), 2);
    TotalAnalys& w = openWindow();
    ASSERT_FALSE(app->mainWindow().isVisible());
    // The run panel shows only while a run goes on; a stopped run takes it and the steps' columns 0 to 8
    // away, and the next start brings them back.
    auto* bar = control<QProgressBar>(w, QStringLiteral("Runindic"));
    auto* line = control<QLabel>(w, QStringLiteral("RunindicSiffX"));
    auto* list = control<QTableWidget>(w, QStringLiteral("Resultatlista"));
    const auto stepColumnsShown = [list] {
        int shown = 0;
        for (int c = 0; c <= 8; ++c)
            shown += list->isColumnHidden(c) ? 0 : 1;
        return shown;
    };
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(stepColumnsShown(), 9);

    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    ASSERT_TRUE(w.running());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(line->isVisible());
    control<QPushButton>(w, QStringLiteral("CancelCalc"))->click();
    w.waitForRun();
    EXPECT_EQ(w.workingCopy().AntalImplementeringar, 0);
    EXPECT_TRUE(app->mainWindow().isVisible()) << "a stopped run gives the program back";
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(control<QProgressBar>(w, QStringLiteral("Runindics"))->isVisible());
    EXPECT_EQ(stepColumnsShown(), 0);
    EXPECT_FALSE(list->isColumnHidden(9));

    // The next start puts the main window aside again.
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    ASSERT_TRUE(w.running());
    EXPECT_FALSE(app->mainWindow().isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(stepColumnsShown(), 9);
    control<QPushButton>(w, QStringLiteral("CancelCalc"))->click();
    w.waitForRun();
    EXPECT_TRUE(app->mainWindow().isVisible());

    // Started, though stopped: OK offers the building to go on with.
    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_TRUE(app->mainWindow().isVisible());
    ASSERT_NE(app->totalAnalysisReset(), nullptr);
    EXPECT_TRUE(app->totalAnalysisReset()->isVisible());
    app->totalAnalysisReset()->close();
}

TEST_F(TotalWindowLifecycle, TheSortPanelBuildsTheNewOrderAndTheCloseBoxLeavesNoPanelForTheNextOpening)
{
    // Lines moved to the new list by ">" (and back by "<") before OK, and the order OK gives.
    const struct {
        std::vector<int> right;  // rows of the measure list moved together
        int back;                // row of the new list moved back, or -1
        QStringList order;
    } cases[] = {{{2}, -1, {"C", "A", "B"}}, {{0, 2}, -1, {"A", "C", "B"}}, {{1}, 0, {"A", "C", "B"}}, {{}, -1, {"A", "B", "C"}}};
    choose("MNUFile_new1");
    for (const auto& c : cases) {
        TotalAnalysClass& a = analysis();
        for (int m = 1; m <= 255; ++m)
            a.Åtgärder.release(m);
        const char* names[] = {"A", "B", "C"};
        for (int m = 1; m <= 3; ++m)
            a.Åtgärd(m).Namn = QString::fromLatin1(names[m - 1]);
        a.AntalÅtgärder = 3;
        TotalAnalys& w = openWindow();
        control<QPushButton>(w, QStringLiteral("Sort"))->click();
        QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
        QListWidget* to = control<QListWidget>(w, QStringLiteral("ÅtgärderList_To"));
        // The lines clicked with Ctrl held: they alone are chosen.
        list->clearSelection();
        for (int row : c.right)
            list->item(row)->setSelected(true);
        control<QPushButton>(w, QStringLiteral("CommandMove_0"))->click();
        if (c.back >= 0) {
            to->item(c.back)->setSelected(true);
            control<QPushButton>(w, QStringLiteral("CommandMove_1"))->click();
        }
        control<QPushButton>(w, QStringLiteral("SortOk"))->click();
        QStringList order;
        for (int k = 1; k <= w.workingCopy().AntalÅtgärder; ++k) {
            order << w.workingCopy().Åtgärder.at(k)->Namn;
            EXPECT_EQ(w.workingCopy().Åtgärder.at(k)->nr, k);
        }
        EXPECT_EQ(order, c.order) << order.join(u',').toStdString();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }

    // The close box while the sort panel is open: the next opening is not locked.
    TotalAnalys& w = openWindow();
    control<QPushButton>(w, QStringLiteral("Sort"))->click();
    w.close();
    EXPECT_TRUE(app->mainWindow().isVisible());
    openWindow();
    EXPECT_FALSE(w.SortMode);
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("SortFrame"))->isVisible());
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("Add"))->isVisible());
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("Ok"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("Cancel"))->isEnabled());
    EXPECT_EQ(control<QListWidget>(w, QStringLiteral("MeasureList"))->count(), 3);
    // Nor does a panel left open come back with it.
    action(w, QStringLiteral("MNUPriser"))->trigger();
    w.close();
    openWindow();
    EXPECT_FALSE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(TotalWindowLifecycle, ThePanelsAreDrawnOverTheWindowWhichKeepsItsSizeInBothLanguages)
{
    choose("MNUFile_new1");
    testing::PlainOfficeMeasures(analysis(), 3);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        TotalAnalys& w = openWindow();
        const QSize size = w.size();
        EXPECT_LE(size.height(), 768);
        EXPECT_LE(size.width(), 1366);
        for (const char* entry : {"MNUOptions", "MNUPriser", "MNUBrukstioder"}) {
            action(w, QString::fromLatin1(entry))->trigger();
            const char* panel = entry == std::string("MNUOptions") ? "Options"
                                : entry == std::string("MNUPriser") ? "FrameForPrices"
                                                                     : "BrukstiderFrame";
            QWidget* p = control<QWidget>(w, QString::fromLatin1(panel));
            EXPECT_TRUE(p->isVisible()) << panel;
            EXPECT_EQ(w.size(), size) << panel;
            EXPECT_LE(p->geometry().bottom(), w.height()) << panel;
            EXPECT_GE(p->height(), p->minimumSizeHint().height()) << panel;
            EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty())
                << testing::UnboundTexts(w, app->settings().Language()).join(u'|').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("total_panel_%1_%2").arg(QString::fromLatin1(panel), name.left(2)));
        }
        // Only one panel at a time.
        EXPECT_FALSE(control<QWidget>(w, QStringLiteral("Options"))->isVisible());
        EXPECT_FALSE(control<QWidget>(w, QStringLiteral("FrameForPrices"))->isVisible());
        control<QPushButton>(w, QStringLiteral("BrukstidsCancel"))->click();
        control<QPushButton>(w, QStringLiteral("Cancel"))->click();
    }
}

TEST_F(TotalWindowLifecycle, TheServiceLifePanelShowsBothHeadsForThirteenClassesAndRefusesYearsThatAreNoNumber)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    TotalAnalys& w = openWindow();
    action(w, QStringLiteral("MNUBrukstioder"))->trigger();
    QLineEdit* count = control<QLineEdit>(w, QStringLiteral("AntalBrukstiderLabelText"));
    EXPECT_FALSE(control<QLabel>(w, QStringLiteral("DescLabel1_1"))->isVisible());
    count->setText(QStringLiteral("13"));
    EXPECT_TRUE(control<QLabel>(w, QStringLiteral("DescLabel1_1"))->isVisible());
    EXPECT_TRUE(control<QLabel>(w, QStringLiteral("DescLabel2_1"))->isVisible());
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_12"))->isVisible());
    count->setText(QStringLiteral("12"));
    EXPECT_FALSE(control<QLabel>(w, QStringLiteral("DescLabel1_1"))->isVisible());
    count->setText(QStringLiteral("0"));
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    control<QPushButton>(w, QStringLiteral("AntalBrukstiderSub"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    count->setText(QStringLiteral("25"));
    control<QPushButton>(w, QStringLiteral("AntalBrukstiderAdd"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("25"));
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_24"))->isVisible());
    count->setText(QStringLiteral("3"));
    control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_1"))->setText(QStringLiteral("tjugo"));
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("BrukstidsOk"))->click();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("Livslängd2"))) << prompt.messages().last().toStdString();
    EXPECT_FLOAT_EQ(w.workingCopy().BrukstidsTid(2), 30);
    EXPECT_EQ(w.workingCopy().AntalBrukstider, 3);

    // A count that is no number is named, on OK and on "+", and the count shown before stays, rows and all.
    control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_1"))->setText(QStringLiteral("20"));
    count->setText(QStringLiteral("4"));
    const QString refused = QStringLiteral("Fältet \"Antal möjliga livslängder\" ska ha ett tal från 1 till 25.");
    for (const char* button : {"BrukstidsOk", "AntalBrukstiderAdd"}) {
        SCOPED_TRACE(button);
        prompt.clear();
        count->setText(QStringLiteral("fyra"));
        EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_3"))->isVisible());
        control<QPushButton>(w, QString::fromLatin1(button))->click();
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.messages().last(), refused);
        EXPECT_EQ(count->text(), QStringLiteral("4"));
        EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_3"))->isVisible());
        EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("BrukstiderÅrText_4"))->isVisible());
        EXPECT_EQ(w.workingCopy().AntalBrukstider, 3);
    }
    // A number again: "+" counts on from it.
    prompt.clear();
    control<QPushButton>(w, QStringLiteral("AntalBrukstiderAdd"))->click();
    EXPECT_EQ(count->text(), QStringLiteral("5"));
    EXPECT_TRUE(prompt.messages().isEmpty());
    control<QPushButton>(w, QStringLiteral("BrukstidsCancel"))->click();
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(TotalWindowLifecycle, ComingBackToTheWindowClosesTheResultWindowAndChoosesTheFirstMeasure)
{
    choose("MNUFile_new1");
    testing::PlainOfficeMeasures(analysis(), 2);
    TotalAnalys& w = openWindow();
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    w.waitForRun();
    TotalAnalysResultat* result = app->totalAnalysisResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isVisible());
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("ShowResult"))->isVisible());
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("AutoAnalyse_1"))->isVisible());
    QListWidget* list = control<QListWidget>(w, QStringLiteral("MeasureList"));
    list->setCurrentRow(-1);
    w.activateWindow();
    ASSERT_TRUE(within(2000, [&] { return w.isActiveWindow(); }));
    EXPECT_FALSE(result->isVisible());
    EXPECT_TRUE(within(2000, [&] { return list->currentRow() == 0; }));
    // A row the user chose stays chosen when the window comes back.
    list->setCurrentRow(1);
    control<QPushButton>(w, QStringLiteral("ShowResult"))->click();
    ASSERT_TRUE(app->totalAnalysisResult()->isVisible());
    app->totalAnalysisResult()->activateWindow();
    ASSERT_TRUE(within(2000, [&] { return app->totalAnalysisResult()->isActiveWindow(); }));
    w.activateWindow();
    ASSERT_TRUE(within(2000, [&] { return w.isActiveWindow(); }));
    EXPECT_FALSE(app->totalAnalysisResult()->isVisible());
    within(700, [] { return false; });
    EXPECT_EQ(list->currentRow(), 1);
    control<QPushButton>(w, QStringLiteral("Cancel"))->click();
}

TEST_F(TotalWindowLifecycle, ThirtyMeasuresAreAnalysedKeptThroughOkAndTheProjectFileAndTheTemplatesStayAsSaved)
{
    choose("MNUFile_new1");
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    TotalAnalysClass& a = analysis();
    for (int m = 1; m <= 255; ++m)
        a.Åtgärder.release(m);
    a.AntalÅtgärder = 0;
    TotalAnalys& w = openWindow();
    for (int k = 1; k <= 30; ++k) {
        control<QPushButton>(w, QStringLiteral("Add"))->click();
        TotalAnalysÅtgärd* e = w.measureEditor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ÅtgärdsNr, k);
        EXPECT_EQ(e->NewItem, 1);
        control<QLineEdit>(*e, QStringLiteral("Namn"))->setText(QStringLiteral("M%1").arg(k));
        control<QPushButton>(*e, QStringLiteral("Ok"))->click();
    }
    ASSERT_EQ(w.workingCopy().AntalÅtgärder, 30);
    // The first three do something to the office; the others, as the editor made them, don't.
    {
        TotalAnalysClass plain;
        testing::PlainOfficeMeasures(plain, 3);
        for (int k = 1; k <= 3; ++k) {
            const TotalAnalysÅtgärdClass& from = *plain.Åtgärder.at(k);
            TotalAnalysÅtgärdClass& m = *w.workingCopy().Åtgärder.at(k);
            m.typ = from.typ;
            m.UnderTyp = from.UnderTyp;
            m.setData(1, from.DataText(1));
            m.setData(2, from.DataText(2));
            m.kostnad = from.kostnad;
            m.KostnadSort = from.KostnadSort;
        }
    }
    w.SetData();

    // The run goes on its own thread: the window answers meanwhile, and Avbryt stops the run.
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    EXPECT_TRUE(w.running());
    QCoreApplication::processEvents();
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("CancelCalc"))->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, QStringLiteral("Add"))->isEnabled());
    control<QPushButton>(w, QStringLiteral("CancelCalc"))->click();
    w.waitForRun();
    EXPECT_FALSE(w.running());
    EXPECT_EQ(w.workingCopy().AntalImplementeringar, 0);
    EXPECT_EQ(app->totalAnalysisResult(), nullptr) << "a stopped run shows no result";
    EXPECT_TRUE(control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->isEnabled());
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, 30);

    // Run to its end: the result list fills as the cases finish, and the result window shows the steps.
    prompt.clear();
    auto* results = control<QTableWidget>(w, QStringLiteral("Resultatlista"));
    ASSERT_NE(results, nullptr);
    bool rowsWhileRunning = false;
    const QMetaObject::Connection watch = QObject::connect(
        results->model(), &QAbstractItemModel::rowsInserted, [&] { rowsWhileRunning |= w.running(); });
    control<QPushButton>(w, QStringLiteral("AutoAnalyse_0"))->click();
    EXPECT_TRUE(within(120000, [&] { return !w.running(); }));
    QObject::disconnect(watch);
    EXPECT_TRUE(rowsWhileRunning) << "the first rows show before the run ends";
    w.waitForRun();
    ASSERT_NE(app->totalAnalysisResult(), nullptr);
    EXPECT_TRUE(app->totalAnalysisResult()->isVisible());
    EXPECT_GT(w.workingCopy().AntalImplementeringar, 0);
    EXPECT_EQ(w.workingCopy().AntalÅtgärder, 30);

    control<QPushButton>(w, QStringLiteral("Ok"))->click();
    EXPECT_TRUE(app->mainWindow().isVisible());
    ASSERT_NE(app->totalAnalysisReset(), nullptr);
    app->totalAnalysisReset()->close();
    ASSERT_EQ(analysis().AntalÅtgärder, 30);

    // Saved with the project and read back: all thirty measures.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Trettio.kr7"));
    app->mainModule().StampProjectChange();
    prompt.file(project);
    choose("MNUFile_save");
    ASSERT_TRUE(QFileInfo::exists(project)) << prompt.messages().join(u'|').toStdString();
    // The program's analysis emptied, so what comes back comes from the file.
    choose("MNUFile_new1");
    for (int m = 1; m <= 255; ++m)
        analysis().Åtgärder.release(m);
    analysis().AntalÅtgärder = 0;
    prompt.file(project);
    choose("MNUFile_load");
    ASSERT_EQ(analysis().AntalÅtgärder, 30);
    for (int k = 1; k <= 30; ++k) {
        ASSERT_NE(analysis().Åtgärder.at(k), nullptr) << k;
        EXPECT_EQ(analysis().Åtgärder.at(k)->Namn, QStringLiteral("M%1").arg(k));
    }
    TotalAnalys& again = openWindow();
    EXPECT_EQ(control<QListWidget>(again, QStringLiteral("MeasureList"))->count(), 30);

    // Two templates saved; a favourite package then saved under a new name leaves both as they were.
    const QString first = dir.filePath(QStringLiteral("trettio.tot"));
    prompt.file(dir.filePath(QStringLiteral("trettio")));
    action(again, QStringLiteral("MnusaveAs"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(first)) << "the extension comes with a name typed without it";
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Totalanalys : ") + first);
    control<QLineEdit>(again, QStringLiteral("AntalÅtgärder"))->setText(QStringLiteral("2"));
    const QString second = dir.filePath(QStringLiteral("tva.tot"));
    prompt.file(second);
    action(again, QStringLiteral("MnusaveAs"))->trigger();
    QByteArray firstBytes = bytes(first);
    const QByteArray secondBytes = bytes(second);
    ASSERT_FALSE(firstBytes.isEmpty());
    ASSERT_FALSE(secondBytes.isEmpty());
    // The name typed without its extension again: the template it would replace is asked about first.
    prompt.file(dir.filePath(QStringLiteral("tva"))).answer(Answer::No);
    action(again, QStringLiteral("MnusaveAs"))->trigger();
    EXPECT_EQ(bytes(second), secondBytes);
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(2359)));
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Totalanalys : ") + second);
    // Open, then Save: the opened file is written again without a dialog, and the caption stays.
    action(again, QStringLiteral("MNUOptions"))->trigger();
    prompt.file(first);
    action(again, QStringLiteral("mnuLoad"))->trigger();
    EXPECT_FALSE(control<QWidget>(again, QStringLiteral("Options"))->isVisible());
    EXPECT_EQ(control<QListWidget>(again, QStringLiteral("MeasureList"))->count(), 30);
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Totalanalys : ") + second);
    QFile::remove(first);
    action(again, QStringLiteral("Mnusave"))->trigger();
    EXPECT_EQ(prompt.unused(), 0u);
    ASSERT_TRUE(QFileInfo::exists(first));
    // (The opening dropped the results of the earlier run, which the first save carried.)
    firstBytes = bytes(first);
    EXPECT_FALSE(firstBytes.isEmpty());
    // With several lines chosen, a deletion asks about the line that has the focus.
    QListWidget* list = control<QListWidget>(again, QStringLiteral("MeasureList"));
    list->setCurrentRow(4);
    list->item(0)->setSelected(true);
    list->item(9)->setSelected(true);
    prompt.clear();
    prompt.answer(Answer::No);
    control<QPushButton>(again, QStringLiteral("Delete"))->click();
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Vill du ta bort åtgärd nr 5 (M5)"));
    action(again, QStringLiteral("mnuSubItem_2"))->trigger();  // the new offices' package
    const QString third = dir.filePath(QStringLiteral("kontor.tot"));
    prompt.file(third);
    action(again, QStringLiteral("Mnusave"))->trigger();
    EXPECT_EQ(prompt.unused(), 0u) << "Save after a favourite asks for a name";
    EXPECT_TRUE(QFileInfo::exists(third));
    EXPECT_EQ(bytes(first), firstBytes);
    EXPECT_EQ(bytes(second), secondBytes);
    prompt.answer(Answer::No);
    control<QPushButton>(again, QStringLiteral("Cancel"))->click();
}

}  // namespace
}  // namespace kr7

// A run of many calculations stopped once and started again gives what an unstopped run gives: a stop
// leaves nothing behind that the next run takes up (a half-filled table, a flag still set, a case
// counter that goes on from where it stopped).
#include "app/wiring_fixture.h"

#include "app/runs_host.h"
#include "app/test_function_form.h"
#include "core/ui/background_run.h"
#include "input/runs/auto_calc.h"
#include "input/runs/multiruns.h"
#include "project/file/project_file.h"
#include "input/runs/parametric_windows.h"
#include "input/runs/scenario_window.h"
#include "model/project/project_model.h"
#include "output/office/workbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace kr7 {
namespace {

// Drives five kinds of run through the controls and handlers of their windows: a first run whose
// result is kept, a run that is halted, and a run that must match the first. The two parametric
// studies share runStopAndRunAgain, while the scenario and the multi-run follow the same pattern
// on their result list and their workbook. The watch folder differs: it is halted between two
// files, and the second file must still be taken up after the restart. The tests start from a new
// project and one worker thread.
class RunsStoppedAndAgain : public testing::WiredProgram {
protected:
    RunsStoppedAndAgain() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Scenario")) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
        // One calculation at a time keeps a run going long enough for a stop pressed right after
        // the start to reach it before the last case.
        app->runs().threads = 1;
    }
    // Finds a child by object name and type. If there is none, the failure is recorded with the
    // name and null is returned; EXPECT does not end the test.
    template <typename T>
    T* control(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Every cell of a study's table from row 1 on, as text.
    static QStringList cells(const parametric::ResultTable& t)
    {
        QStringList out;
        // Row 0 is left out: in the unit study it holds the names of the ticked outputs. A table
        // of 4 rows and 3 columns gives 9 texts, row by row.
        for (int i = 1; i < t.rows(); ++i)
            for (int k = 0; k < t.columns(); ++k)
                out << t.at(i, k).toString();
        return out;
    }
    // A study run whole, then started and stopped at once, then run whole again.
    template <typename Study>
    void runStopAndRunAgain(Study& w)
    {
        // A refused start tells its reason through the prompt, so the messages go into the failure
        // text. A failed ASSERT leaves this helper only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(w.Draw_Click()) << prompt.messages().join(u'|').toStdString();
        // The steps run off the window thread, so the table is complete only after this wait.
        w.background().wait();
        const QStringList whole = cells(w.table());
        // Two empty tables would compare equal and prove nothing.
        ASSERT_FALSE(whole.isEmpty());
        ASSERT_TRUE(w.Draw_Click());
        control<QPushButton>(w, "Stop")->click();
        w.background().wait();
        // Draw_Click is called directly and does not pass through the button, so the button's own
        // state needs this check.
        EXPECT_TRUE(control<QPushButton>(w, "Draw")->isEnabled());
        ASSERT_TRUE(w.Draw_Click());
        w.background().wait();
        EXPECT_EQ(cells(w.table()), whole);
        EXPECT_FALSE(control<QPushButton>(w, "Stop")->isEnabled());
    }
};

TEST_F(RunsStoppedAndAgain, TheBuildingStudy)
{
    // Queued before the menu entry is chosen, because the entry opens the study modal and returns
    // only once it is closed. The timer fires inside that modal loop; the window is then shown
    // again without blocking the test.
    QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
    choose("MNUParamStudyBuilding");
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.Form_Load();
    w.show();
    const ProjectModel before = app->project();
    runStopAndRunAgain(w);
    EXPECT_EQ(app->project().building.Kr_Wall, before.building.Kr_Wall);
    EXPECT_EQ(app->project().hvac, before.hvac);
    w.reject();
}

TEST_F(RunsStoppedAndAgain, TheUnitStudy)
{
    QTimer::singleShot(0, [this] { app->runs().unitStudy().reject(); });
    choose("MNUParamStudyHeat");
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    // A plain unit of kind 0, whose parameters the study varies.
    app->project().heatProduction.Unit(1)->Heater_TypeNr = 0;
    // Loaded again after the unit's kind was changed, so that the window offers that kind's
    // parameters.
    w.Form_Load();
    w.show();
    // At least one output must be ticked, or Draw_Click refuses to start.
    control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
    control<QCheckBox>(w, "ShowOption_3")->setChecked(true);
    // From 1 to 3 in the window's preset steps of 1 makes three calculations, instead of the
    // eleven of the range 0 to 10.
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("3"));
    // The number is kept, not the unit: a pointer to the unit would show a change on both sides of
    // the comparison.
    const float efficiency = app->project().heatProduction.Unit(1)->Efficiency;
    runStopAndRunAgain(w);
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Efficiency, efficiency);
    w.reject();
}

TEST_F(RunsStoppedAndAgain, TheScenario)
{
    TestFunctionForm& launcher = app->testFunctionForm();
    // Checked first, since indexing a missing name would add an empty entry and then call it.
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Senario mode")));
    launcher.actions[QStringLiteral("Senario mode")]();
    Scenario& w = app->runs().scenario();
    ASSERT_TRUE(w.isVisible());
    QListWidget* list = control<QListWidget>(w, "ResList");
    const auto lines = [list] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    ASSERT_TRUE(w.Calc_Click());
    w.background().wait();
    const QStringList whole = lines();
    // The window's preset counts give 5 climates x 2 type buildings x 5 steps = 50 cases, one line
    // each.
    ASSERT_EQ(whole.size(), 50);
    ASSERT_TRUE(w.Calc_Click());
    control<QPushButton>(w, "CancelCalc")->click();
    w.background().wait();
    // Shows that the stop cut the run short; a run that had already finished would make the
    // comparison below meaningless.
    EXPECT_LT(list->count(), 50);
    ASSERT_TRUE(w.Calc_Click());
    w.background().wait();
    // Fails if lines of the stopped run stay in the list or the cases come in another order.
    EXPECT_EQ(lines(), whole);
    EXPECT_TRUE(control<QPushButton>(w, "Calc")->isEnabled());
}

TEST_F(RunsStoppedAndAgain, TheMultiRun)
{
    choose("MNUMultiruns");
    Multiruns& w = app->runs().multiruns();
    ASSERT_TRUE(w.isVisible());
    const QString path = QDir(root.path()).filePath(QStringLiteral("serie.xlsx"));
    control<QLineEdit>(w, "Text1")->setText(path);
    control<QPushButton>(w, "Command1")->click();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    // Reads the file anew at each call and takes column B, the first calculated one. A missing
    // workbook or sheet gives an empty list, which the size check below catches.
    const auto totals = [&path] {
        QStringList out;
        const std::optional<office::Workbook> b = office::ReadXlsx(path);
        if (!b || !b->sheet(multirun::OutputTotalSheet))
            return out;
        const office::Sheet* s = b->sheet(multirun::OutputTotalSheet);
        for (int row = 1; row <= s->lastRow(); ++row)
            out << s->value(row, 2).toString();
        return out;
    };
    control<QPushButton>(w, "Command2")->click();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    const QStringList whole = totals();
    ASSERT_GT(whole.size(), 20);

    // Stopped behind its wait, then run again.
    bool waited = false;
    // The click on Command2 returns only when the run has ended, so the stop has to be queued
    // beforehand; it fires in the event loop of the wait window.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("RunWait") && top->isVisible()) {
                waited = true;
                top->findChild<QPushButton*>(QStringLiteral("Stop"))->click();
            }
    });
    control<QPushButton>(w, "Command2")->click();
    // Without this, a wait window that never appeared would leave the run unstopped and the test
    // would still pass.
    EXPECT_TRUE(waited);
    // Drops what the stopped run told, so that only the last run's messages are looked at.
    prompt.clear();
    control<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(totals(), whole);
}

TEST_F(RunsStoppedAndAgain, TheWatchFolder)
{
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Auto Calculation Mode")));
    launcher.actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    ASSERT_TRUE(w.isVisible());
    const QString in = QDir(root.path()).filePath(QStringLiteral("in"));
    const QString out = QDir(root.path()).filePath(QStringLiteral("out"));
    control<QPushButton>(w, "Control")->click();
    control<QLineEdit>(w, "PlaceForInfilesIn")->setText(in);
    control<QLineEdit>(w, "PlaceForOutfilesIn")->setText(out);
    // The folders are made while the settings panel is open; OkButton then puts the typed paths
    // into use.
    control<QPushButton>(w, "MakeInDir")->click();
    control<QPushButton>(w, "MakeOutDir")->click();
    control<QPushButton>(w, "OkButton")->click();
    QListWidget* log = control<QListWidget>(w, "LoggList");
    const auto put = [&](const char* name) {
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(in).filePath(QString::fromLatin1(name))));
    };
    // Calls the timer's handler directly, so the test does not depend on the clock. Three rounds
    // are more than one file needs, and the log must still gain just one line.
    const auto tick = [&w] {
        for (int i = 0; i < 3; ++i)
            w.CheckForInfilesTimer_Timer();
    };
    put("a.kr7");
    control<QPushButton>(w, "GoButton")->click();
    tick();
    ASSERT_EQ(log->count(), 1);
    EXPECT_TRUE(log->item(0)->text().endsWith(QStringLiteral(" File:a.kr7 Result:Passed"))) << log->item(0)->text().toStdString();

    // Stopped, a new file waits in the folder.
    control<QPushButton>(w, "HaltButton")->click();
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(control<QLabel>(w, "RunningMode_0")->isVisible());
    put("b.kr7");
    // The log keeps the line of a.kr7 through the halt, so b.kr7 is expected as item 1 after the
    // restart.
    EXPECT_EQ(log->count(), 1);
    EXPECT_TRUE(QFile::exists(QDir(in).filePath(QStringLiteral("b.kr7"))));

    // Started again, it is calculated and moved like the first.
    control<QPushButton>(w, "GoButton")->click();
    EXPECT_TRUE(w.running());
    tick();
    ASSERT_EQ(log->count(), 2);
    EXPECT_TRUE(log->item(1)->text().endsWith(QStringLiteral(" File:b.kr7 Result:Passed"))) << log->item(1)->text().toStdString();
    // An empty in-folder shows that both files were moved away, not only calculated.
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    w.close();
}

}  // namespace
}  // namespace kr7

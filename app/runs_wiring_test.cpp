// The runs of many calculations in the program: the multi-run workbook from its menu entry.
#include "app/wiring_fixture.h"
#include "core/testing/locale_numbers.h"

#include "app/runs_host.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/background_run.h"
#include "core/ui/run_wait.h"
#include "core/ui/test_window_texts.h"
#include "input/energy_supply/energi_tillforsel.h"
#include "input/energy_supply/energy_supply_windows.h"
#include "input/runs/auto_calc.h"
#include "input/runs/folder_list.h"
#include "input/runs/multiruns.h"
#include "project/services/project_scale.h"
#include "project/file/project_file.h"
#include "input/runs/scenario_window.h"
#include "input/runs/type_building_grid.h"
#include <tuple>
#include <QKeyEvent>
#include "input/runs/parametric_windows.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "output/charts/bar_chart.h"

#include <QMenuBar>
#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QTimer>
#include <QEventLoop>
#include <QWindow>
#include <cstdio>
#include "app/test_function_form.h"
#include "model/project/project_model.h"
#include "model/results/result_set_store.h"
#include "output/office/workbook.h"
#include "output/office/zip_archive.h"
#include "core/testing/disk_full.h"
#include <QRegularExpression>
#include <QSet>

#include <QApplication>
#include <cstring>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QListWidget>
#include <QRadioButton>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <mutex>

namespace kr7 {
namespace {

class RunsWiring : public testing::WiredProgram {
protected:
    RunsWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Scenario")) {}
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
    }
    // The messages shown but those that say a multi-run's workbook is written or its runs are done.
    QStringList problems() const
    {
        const Texts& t = app->settings().Language();
        QStringList left;
        for (const QString& m : prompt.messages())
            if (!m.startsWith(t.Strings(8898).section(QStringLiteral("%1"), 0, 0)) &&
                !m.startsWith(t.Strings(8899).section(QStringLiteral("%1"), 0, 0)))
                left << m;
        return left;
    }
    Multiruns& open()
    {
        choose("MNUMultiruns");
        Multiruns& w = app->runs().multiruns();
        EXPECT_TRUE(w.isVisible());
        return w;
    }
    template <typename T>
    T* control(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Runs the workbook's total sheet: the message says the runs are written into the workbook, and
    // nothing else. A sheet as made holds the heat-file placeholder, which names no file: the columns run
    // on the project's own heat production and nothing is missing, so no heat file is told.
    void onlyRunDoneTold()
    {
        const Texts& t = app->settings().Language();
        int runs = 0;
        for (const auto& shown : prompt.shown()) {
            if (shown.kind != testing::ScriptedPrompt::Kind::Message ||
                shown.text.startsWith(t.Strings(8898).section(QStringLiteral("%1"), 0, 0)))
                continue;
            ++runs;
            EXPECT_TRUE(shown.text.startsWith(t.Strings(8899).section(QStringLiteral("%1"), 0, 0)))
                << shown.text.toStdString();
            EXPECT_FALSE(shown.text.contains(u'\n')) << shown.text.toStdString();
            EXPECT_FALSE(shown.text.contains(t.Strings(6513).section(QStringLiteral("%1"), 0, 0).trimmed()))
                << shown.text.toStdString();
            EXPECT_EQ(shown.icon, Icon::Information);
        }
        EXPECT_EQ(runs, 1) << prompt.messages().join(u'|').toStdString();
        prompt.clear();
    }
    void runTotalSheet(Multiruns& w, const QString& path)
    {
        control<QCheckBox>(w, "Check1_0")->setChecked(true);
        prompt.clear();
        control<QPushButton>(w, "Command2")->click();
        onlyRunDoneTold();
        const std::optional<office::Workbook> ran = office::ReadXlsx(path);
        ASSERT_TRUE(ran.has_value());
        ASSERT_NE(ran->sheet(multirun::OutputTotalSheet), nullptr);
        EXPECT_GT(ran->sheet(multirun::OutputTotalSheet)->number(23, 2).value_or(-1), 0);
    }
    // Every cell of a study's table from row 1 on, as text.
    static QStringList cells(const parametric::ResultTable& t)
    {
        QStringList out;
        for (int i = 1; i < t.rows(); ++i)
            for (int k = 0; k < t.columns(); ++k)
                out << t.at(i, k).toString();
        return out;
    }
    // A study run whole, then started and stopped at once, then run whole again.
    template <typename Study>
    void runStopAndRunAgain(Study& w)
    {
        ASSERT_TRUE(w.Draw_Click()) << prompt.messages().join(u'|').toStdString();
        w.background().wait();
        const QStringList whole = cells(w.table());
        ASSERT_FALSE(whole.isEmpty());
        ASSERT_TRUE(w.Draw_Click());
        control<QPushButton>(w, "Stop")->click();
        w.background().wait();
        EXPECT_TRUE(control<QPushButton>(w, "Draw")->isEnabled());
        ASSERT_TRUE(w.Draw_Click());
        w.background().wait();
        EXPECT_EQ(cells(w.table()), whole);
        EXPECT_FALSE(control<QPushButton>(w, "Stop")->isEnabled());
    }
    // The watch folder's in- and out-folders typed and made through its settings panel.
    void chooseWatchFolders(AutoCalc& w, const QString& in, const QString& out)
    {
        control<QPushButton>(w, "Control")->click();
        control<QLineEdit>(w, "PlaceForInfilesIn")->setText(in);
        control<QLineEdit>(w, "PlaceForOutfilesIn")->setText(out);
        control<QPushButton>(w, "MakeInDir")->click();
        control<QPushButton>(w, "MakeOutDir")->click();
        control<QPushButton>(w, "OkButton")->click();
    }
    QString book(const char* name) const { return QDir(root.path()).filePath(QString::fromLatin1(name)); }
    // The scenario window as a user opens it: the menu's test-function window and its "Senario mode"
    // button, which closes the launcher.
    void launchScenario()
    {
        choose("MNU_TESTNEW");
        TestFunctionForm& launcher = app->testFunctionForm();
        ASSERT_TRUE(launcher.isVisible());
        auto* entry = launcher.findChild<QPushButton*>(QStringLiteral("Meny_15"));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        entry->click();
        EXPECT_FALSE(launcher.isVisible());
        ASSERT_TRUE(app->runs().scenario().isVisible());
    }
    // The scenario's result list, line by line.
    QStringList scenarioLines(Scenario& w)
    {
        QStringList out;
        const QListWidget* list = control<QListWidget>(w, "ResList");
        for (int i = 0; list && i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Copies column B of the input sheet into the columns from..to, each with its own floor area.
    void fillColumns(const QString& path, int from, int to)
    {
        const std::optional<office::Workbook> b = office::ReadXlsx(path);
        ASSERT_TRUE(b.has_value());
        const office::Sheet* in = b->sheet(multirun::InputSheet);
        ASSERT_NE(in, nullptr);
        office::WorkbookChanges changes;
        office::Sheet cells(multirun::InputSheet);
        for (int c = from; c <= to; ++c)
            for (int row = 3; row <= 124; ++row) {
                const QVariant v = in->value(row, 2);
                if (row == 60)
                    cells.setNumber(row, c, 400.0 + 50.0 * (c - from));
                else if (v.typeId() == QMetaType::QString)
                    cells.setText(row, c, v.toString());
                else if (v.isValid())
                    cells.setNumber(row, c, v.toDouble());
            }
        changes.cells << cells;
        QString error;
        ASSERT_TRUE(office::UpdateXlsx(path, changes, &error)) << error.toStdString();
    }
};

TEST_F(RunsWiring, OnAFreshInstallationTheProposedWorkbookIsCreatedInTheProjectsFolderAndRuns)
{
    // A first start has not made the projects folder yet.
    const QString projects = app->settings().Adress().Project()->Dir;
    ASSERT_FALSE(projects.isEmpty());
    QDir(projects).removeRecursively();
    Multiruns& w = open();
    const QString path = control<QLineEdit>(w, "Text1")->text();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(projects).absoluteFilePath());
    control<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(8898).arg(QDir::toNativeSeparators(path))});
    ASSERT_TRUE(QFileInfo::exists(path));
    runTotalSheet(w, path);
    w.reject();
}

TEST_F(RunsWiring, CreateWritesAWorkbookAndRunFillsTheTotalSheetKeepingTheUsersSheet)
{
    // The user's own workbook with a sheet of its own and a default-named one.
    const QString path = book("serie.xlsx");
    office::Workbook mine;
    mine.addSheet(QStringLiteral("Egna anteckningar")).setText(1, 1, QStringLiteral("behåll mig"));
    mine.addSheet(QStringLiteral("Blad1"));
    ASSERT_TRUE(office::WriteXlsx(mine, path));

    Multiruns& w = open();
    control<QLineEdit>(w, "Text1")->setText(path);
    control<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(8898).arg(QDir::toNativeSeparators(path))});
    const QStringList names = office::SheetNames(path).value_or(QStringList());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Egna anteckningar"), multirun::InputSheet, multirun::OutputTotalSheet,
                                  multirun::OutputDaySheet, multirun::OutputNightSheet}));
    const std::optional<office::Workbook> created = office::ReadXlsx(path);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->sheet(multirun::InputSheet)->number(60, 2), double(app->project().building.Kr_Totalyta));
    EXPECT_EQ(created->sheet(multirun::InputSheet)->text(125, 1), QStringLiteral("END"));

    // The workbook as the program made it runs unchanged: the runs are said to be done and written, and
    // nothing else (its heat-file placeholder is the project's own heat production, nothing missing).
    const ProjectModel before = app->project();
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    prompt.clear();
    control<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(prompt.messages().front(), app->settings().Language().Strings(8899).arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(prompt.shown().front().icon, Icon::Information);
    {
        const std::optional<office::Workbook> ran = office::ReadXlsx(path);
        ASSERT_TRUE(ran.has_value());
        ASSERT_NE(ran->sheet(multirun::OutputTotalSheet), nullptr);
        EXPECT_GT(ran->sheet(multirun::OutputTotalSheet)->number(23, 2).value_or(-1), 0);
    }
    prompt.clear();

    // A column that names a heat file that is not there is told by its letter and the file's name; one
    // whose file is there, named from the workbook's folder, and the placeholder are not. The run goes on.
    fillColumns(path, 3, 5);
    const QString gone = QDir(root.path()).filePath(QStringLiteral("borta.kr7heat"));
    const QString here = QStringLiteral("har.kr7heat");
    {
        QFile file(QDir(QFileInfo(path).absolutePath()).filePath(here));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("heat");
    }
    {
        office::WorkbookChanges changes;
        office::Sheet cells(multirun::InputSheet);
        cells.setText(124, 3, gone);
        cells.setText(124, 4, here);
        cells.setText(124, 5, QStringLiteral("saknas.kr7heat"));
        changes.cells << cells;
        QString error;
        ASSERT_TRUE(office::UpdateXlsx(path, changes, &error)) << error.toStdString();
    }
    control<QLineEdit>(w, "Text3")->setText(QStringLiteral("e"));
    prompt.clear();
    control<QPushButton>(w, "Command2")->click();
    ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
    // B still holds the placeholder and D's file is there; C and E name files that are not: each of those
    // two is told on a line of its own, E's by its full name in the workbook's folder.
    const Texts& t = app->settings().Language();
    EXPECT_EQ(prompt.messages().last(),
              t.Strings(8899).arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') +
                  t.Strings(6513).arg(QStringLiteral("C"), QDir::toNativeSeparators(gone)) + QLatin1Char('\n') +
                  t.Strings(6513).arg(QStringLiteral("E"),
                                      QDir::toNativeSeparators(QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral("saknas.kr7heat")))));
    EXPECT_EQ(prompt.shown().back().icon, Icon::Information);
    const std::optional<office::Workbook> after = office::ReadXlsx(path);
    ASSERT_TRUE(after.has_value());
    const office::Sheet* total = after->sheet(multirun::OutputTotalSheet);
    ASSERT_NE(total, nullptr);
    const double b = total->number(23, 2).value_or(-1), c = total->number(23, 3).value_or(-1);
    EXPECT_GT(b, 0);
    EXPECT_GT(c, 0);
    EXPECT_NE(b, c);
    EXPECT_EQ(after->sheet(QStringLiteral("Egna anteckningar"))->text(1, 1), QStringLiteral("behåll mig"));
    EXPECT_EQ(after->sheet(multirun::OutputDaySheet)->lastRow(), 0);
    // The open project keeps its own values (its floor area, not C's 400 m²), everything the sheet carries
    // as well as what it does not.
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.building.Kr_Totalyta);
    EXPECT_NE(app->project().building.Kr_Totalyta, 400.0f);
    EXPECT_EQ(app->project().hvac, before.hvac);
    const ProjectModel afterRun = app->project();

    // The run goes on behind a modal wait with its progress and a stop: a stop leaves the columns not
    // calculated, told by name, and writes nothing of them. Eleven columns one after the other keep the
    // run going long after the stop is pressed, however quick or busy the machine.
    fillColumns(path, 2, 12);
    control<QLineEdit>(w, "Text3")->setText(QStringLiteral("L"));
    app->runs().threads = 1;
    prompt.clear();
    bool waited = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("RunWait") && top->isVisible() && top->isModal()) {
                waited = true;
                top->findChild<QPushButton*>(QStringLiteral("Stop"))->click();
            }
    });
    control<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(waited);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == QStringLiteral("RunWait") && top->isVisible());
    ASSERT_FALSE(prompt.messages().isEmpty());
    // The stop reaches the run while one of the first columns is calculated: the column it stopped is
    // told by name.
    const QString told = prompt.messages().last();
    const auto toldOf = [&](QChar column) {
        return told.contains(app->settings().Language().Strings(5673).arg(QString(column), QString()).left(8) +
                             QLatin1Char(' '));
    };
    bool stoppedOne = false;
    for (char column = 'B'; column <= 'L'; ++column)
        stoppedOne = stoppedOne || toldOf(QLatin1Char(column));
    EXPECT_TRUE(stoppedOne) << told.toStdString();
    // A stopped run leaves the open project as it was.
    EXPECT_EQ(app->project().building.Kr_Totalyta, afterRun.building.Kr_Totalyta);
    EXPECT_EQ(app->project().lv, afterRun.lv);
}

// A run of the columns B to D leaves the open project as it was before the run: what it holds (the bytes
// it saves to), its change stamp and its "changed" mark, with a change not saved and once saved; its
// results in the results window, the key figures of the run before and the diagrams' memory curves.
// The workbook's columns C and D hold the figures of the open project calculated with that column's
// values read into it (600 and 2400 m² of floor), row by row.
TEST_F(RunsWiring, ARunLeavesTheOpenProjectAsItWas)
{
    const QString path = book("sist.xlsx");
    Multiruns& w = open();
    control<QLineEdit>(w, "Text1")->setText(path);
    ASSERT_TRUE(w.Command1_Click());
    fillColumns(path, 2, 4);
    {
        office::WorkbookChanges changes;
        office::Sheet floor(multirun::InputSheet);
        floor.setNumber(60, 3, 600.0);
        floor.setNumber(60, 4, 2400.0);
        changes.cells << floor;
        QString error;
        ASSERT_TRUE(office::UpdateXlsx(path, changes, &error)) << error.toStdString();
    }
    app->settings().Pl_BalMem = 1;
    app->settings().Pl_RetMem = 1;
    control<QLineEdit>(w, "Text3")->setText(QStringLiteral("D"));
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    const QString snapshot = book("ögonblick.kr7");
    const auto savedBytes = [&] {
        EXPECT_TRUE(WriteProjectFile(app->projectFile(), snapshot));
        return kr7::testing::fileBytes(snapshot);
    };
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "changed, not saved");
        if (saved) {
            prompt.file(book("eget.kr7"));
            choose("MNUFile_save_as");
        } else {
            app->project().kr.Lv_PersonVärmeValue += 1.0f;
            app->mainModule().StampProjectChange();
        }
        choose("MNU_recalc");
        ASSERT_EQ(app->activeProject().hasUnsavedChanges(), !saved);
        const QByteArray bytes = savedBytes();
        const double stamp = app->activeProject().ChangeStamp;
        const float area = app->project().building.Kr_Totalyta;
        const float heating = app->resultSets().CalcResult.TotalHeat()->Ene(0);
        const auto shown = app->resultStore().GetStoredDataMem(0, 1, 6);
        const auto summary = app->runKeep().Lv_ResultSummary;
        const auto curves = std::make_pair(app->runKeep().Lv_DiagBalansTemp, app->runKeep().Lv_DiagIndoorTemp);

        prompt.clear();
        control<QPushButton>(w, "Command2")->click();
        onlyRunDoneTold();
        EXPECT_EQ(savedBytes(), bytes);
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
        EXPECT_EQ(app->activeProject().hasUnsavedChanges(), !saved);
        EXPECT_EQ(app->project().building.Kr_Totalyta, area);
        EXPECT_NE(area, 2400.0f);
        EXPECT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heating);
        EXPECT_EQ(app->resultStore().GetStoredDataMem(0, 1, 6), shown);
        EXPECT_EQ(app->runKeep().Lv_ResultSummary, summary);
        EXPECT_EQ(app->runKeep().Lv_DiagBalansTemp, curves.first);
        EXPECT_EQ(app->runKeep().Lv_DiagIndoorTemp, curves.second);
    }

    // Columns C and D's figures: the open project with that column read into it and calculated.
    const std::optional<office::Workbook> after = office::ReadXlsx(path);
    ASSERT_TRUE(after.has_value());
    const office::Sheet* total = after->sheet(multirun::OutputTotalSheet);
    const office::Sheet* in = after->sheet(multirun::InputSheet);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(in, nullptr);
    for (const auto& [column, floor] : {std::pair{3, 600.0f}, std::pair{4, 2400.0f}}) {
        SCOPED_TRACE(floor);
        multirun::ReadColumn(app->project(), 1, multirun::ColText(column), [in, column](int row) { return in->value(row, column); });
        choose("MNU_recalc");
        EXPECT_EQ(app->project().building.Kr_Totalyta, floor);
        ResultSetStore own;
        own.StoreData(1, LatestResult{app->resultSets().CalcResult, app->runKeep().Lv_ResultSummary}, app->settings().Language());
        multirun::OutputUnits units;
        units.powerSort = app->settings().StaplesPropPSort;
        units.energySort = app->settings().StaplesPropESort;
        units.totalArea = app->project().building.Kr_Totalyta;
        const multirun::Cells cells =
            multirun::OutputColumnCells(3, column, own, *app->heatModel(), units, app->settings().Language());
        int compared = 0;
        for (const multirun::Cell& c : cells)
            if (c.column == column && c.value.typeId() == QMetaType::Double) {
                EXPECT_NEAR(total->number(c.row, column).value_or(-1), c.value.toDouble(),
                            1e-6 * std::max(1.0, std::fabs(c.value.toDouble())))
                    << "row " << c.row;
                ++compared;
            }
        EXPECT_GT(compared, 20);
    }
}

// Create fits the label and value columns of the input sheet to what they hold, the user's own cells
// included, and aligns them (labels right, values centred, both at the top); a run gives the output
// sheet's label column its width.
// The workbook made from the window heads its value and unit columns "värde" and "sort" in English too;
// only the description heading follows the program's language.
// The sheets the workbook holds after "Create": default-named sheets take the missing names, and where
// they were enough the day and night sheets leave one added default sheet beside them.
TEST_F(RunsWiring, CreateGivesTheDefaultSheetsTheMissingNamesAndLeavesOneAddedSpare)
{
    const QString in = multirun::InputSheet, total = multirun::OutputTotalSheet, day = multirun::OutputDaySheet,
                  night = multirun::OutputNightSheet;
    const struct {
        QStringList sheets;
        QStringList after;
    } cases[] = {
        {{QStringLiteral("Mine")}, {QStringLiteral("Mine"), in, total, day, night}},
        {{QStringLiteral("Sheet1")}, {in, total, day, night}},
        {{QStringLiteral("Sheet1"), QStringLiteral("Sheet2")}, {in, total, day, night}},
        {{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}, {in, total, day, night, QStringLiteral("Sheet5")}},
        {{QStringLiteral("Blad1"), QStringLiteral("Blad2"), QStringLiteral("Blad3")}, {in, total, day, night, QStringLiteral("Blad5")}},
        {{in, total, night, QStringLiteral("Sheet2")}, {in, total, night, QStringLiteral("Sheet2"), day}},
    };
    Multiruns& w = open();
    int k = 0;
    for (const auto& c : cases) {
        const QString path = book(qPrintable(QStringLiteral("sheets%1.xlsx").arg(++k)));
        office::Workbook mine;
        for (const QString& name : c.sheets)
            mine.addSheet(name).setText(1, 1, name);
        ASSERT_TRUE(office::WriteXlsx(mine, path));
        control<QLineEdit>(w, "Text1")->setText(path);
        prompt.clear();
        control<QPushButton>(w, "Command1")->click();
        EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(8898).arg(QDir::toNativeSeparators(path))});
        EXPECT_EQ(office::SheetNames(path).value_or(QStringList()), c.after) << c.sheets.join(u',').toStdString();
        // A sheet of the user's other than the four, that kept its name, kept what it held.
        const std::optional<office::Workbook> made = office::ReadXlsx(path);
        ASSERT_TRUE(made.has_value());
        for (const QString& name : c.sheets) {
            if (c.after.contains(name) && !QStringList{in, total, day, night}.contains(name)) {
                EXPECT_EQ(made->sheet(name)->text(1, 1), name);
            }
        }
    }
}

TEST_F(RunsWiring, CreateHeadsTheValueAndUnitColumnsInSwedishInEveryLanguage)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        const QString path = QDir(root.path()).filePath(name.left(2) + QStringLiteral(".xlsx"));
        Multiruns& w = open();
        control<QLineEdit>(w, "Text1")->setText(path);
        prompt.clear();
        ASSERT_TRUE(w.Command1_Click());
        const std::optional<office::Workbook> created = office::ReadXlsx(path);
        ASSERT_TRUE(created.has_value());
        const office::Sheet* in = created->sheet(multirun::InputSheet);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->text(2, 1), app->settings().Language().Strings(837));
        EXPECT_EQ(in->text(2, 2), QStringLiteral("värde"));
        EXPECT_EQ(in->text(2, 3), QStringLiteral("sort"));
    }
}

TEST_F(RunsWiring, CreateFitsAndAlignsTheInputColumnsAndRunWidensTheLabelColumn)
{
    auto part = [](const QString& file, const QString& name) {
        office::ZipReader zip;
        EXPECT_TRUE(zip.open(kr7::testing::fileBytes(file)));
        return QString::fromUtf8(zip.read(name).value_or(QByteArray()));
    };
    Multiruns& w = open();
    // A new workbook.
    const QString fresh = book("ny.xlsx");
    control<QLineEdit>(w, "Text1")->setText(fresh);
    prompt.clear();
    ASSERT_TRUE(w.Command1_Click());
    // The create says where the workbook is.
    EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(8898).arg(QDir::toNativeSeparators(fresh))});
    const std::optional<office::Workbook> created = office::ReadXlsx(fresh);
    ASSERT_TRUE(created.has_value());
    const office::Sheet* in = created->sheet(multirun::InputSheet);
    ASSERT_NE(in, nullptr);
    EXPECT_GE(in->columnWidth(1), in->fittingColumnWidth(1));
    EXPECT_GT(in->columnWidth(2), 3.0);
    EXPECT_EQ(in->columnWidth(3), 0.0);  // column C keeps the default
    const QString styles = part(fresh, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains(QStringLiteral("<alignment horizontal=\"right\" vertical=\"top\"/>"))) << styles.toStdString();
    EXPECT_TRUE(styles.contains(QStringLiteral("<alignment horizontal=\"center\" vertical=\"top\"/>")));

    // The user's workbook: its default sheet becomes the input sheet and its long texts widen the columns.
    const QString path = book("egen.xlsx");
    office::Workbook mine;
    office::Sheet& blad = mine.addSheet(QStringLiteral("Blad1"));
    blad.setText(200, 1, QString(60, u'a'));
    blad.setText(200, 2, QString(50, u'b'));
    blad.setColumnWidth(4, 33);
    ASSERT_TRUE(office::WriteXlsx(mine, path));
    control<QLineEdit>(w, "Text1")->setText(path);
    ASSERT_TRUE(w.Command1_Click());
    const std::optional<office::Workbook> after = office::ReadXlsx(path);
    ASSERT_TRUE(after.has_value());
    const office::Sheet* input = after->sheet(multirun::InputSheet);
    ASSERT_NE(input, nullptr);
    EXPECT_DOUBLE_EQ(input->columnWidth(1), 60.7109375);  // (60 x 7 + 5) / 7 in 1/256
    EXPECT_DOUBLE_EQ(input->columnWidth(2), 50.7109375);
    EXPECT_EQ(input->columnWidth(4), 33.0);
    EXPECT_EQ(input->text(200, 1), QString(60, u'a'));
    const QString sheets = part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheets.contains(QRegularExpression(QStringLiteral("<col min=\"1\" max=\"1\" width=\"60.7109375\" customWidth=\"1\" style=\"\\d+\"/>"))))
        << sheets.left(600).toStdString();
    EXPECT_TRUE(part(path, QStringLiteral("xl/styles.xml")).contains(QStringLiteral("<alignment horizontal=\"center\" vertical=\"top\"/>")));

    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    w.Command2_Click();
    const std::optional<office::Workbook> run = office::ReadXlsx(path);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->sheet(multirun::OutputTotalSheet)->columnWidth(1), 15.0);
    EXPECT_GT(run->sheet(multirun::OutputTotalSheet)->number(23, 2).value_or(0), 0);
}

TEST_F(RunsWiring, TwentyColumnsGiveTheSameFiguresOnOneAndOnFourThreads)
{
    const QString path = book("tjugo.xlsx");
    Multiruns& w = open();
    control<QLineEdit>(w, "Text1")->setText(path);
    ASSERT_TRUE(w.Command1_Click());
    fillColumns(path, 2, 21);
    const std::optional<office::Workbook> b = office::ReadXlsx(path);
    ASSERT_TRUE(b.has_value());
    const office::Sheet* in = b->sheet(multirun::InputSheet);
    const multirun::InputCell cell = [in](int row, int column) { return in->value(row, column); };
    multirun::RunRequest request;
    request.first = 2;
    request.last = 21;
    request.sheets = {false, true, true, true};
    const auto one = app->runs().runColumns(request, cell, 1);
    const auto four = app->runs().runColumns(request, cell, 4);
    ASSERT_EQ(one.size(), 20u);
    ASSERT_EQ(four.size(), 20u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        ASSERT_TRUE(one[i].calculated && four[i].calculated) << i << one[i].readError.toStdString() << one[i].runError.toStdString();
        for (int kind = 1; kind <= 3; ++kind) {
            const multirun::Cells& x = one[i].output.at(kind);
            const multirun::Cells& y = four[i].output.at(kind);
            ASSERT_EQ(x.size(), y.size());
            for (std::size_t k = 0; k < x.size(); ++k)
                EXPECT_EQ(x[k].value, y[k].value) << i << " " << kind << " row " << x[k].row;
        }
    }
    // A larger floor area changes the figures per m².
    auto energy = [](const multirun::ColumnOutcome& o) {
        for (const multirun::Cell& c : o.output.at(3))
            if (c.row == 23 && c.column == o.column && c.value.isValid())
                return c.value.toDouble();
        return -1.0;
    };
    EXPECT_GT(energy(one[0]), 0);
    EXPECT_NE(energy(one[0]), energy(one[19]));
}

TEST_F(RunsWiring, ACellThatDoesNotConvertIsNamedAndItsColumnLeftOut)
{
    const QString path = book("fel.xlsx");
    Multiruns& w = open();
    control<QLineEdit>(w, "Text1")->setText(path);
    ASSERT_TRUE(w.Command1_Click());
    office::Sheet bad(multirun::InputSheet);
    bad.setText(12, 2, QStringLiteral("stort"));
    office::WorkbookChanges changes;
    changes.cells << bad;
    ASSERT_TRUE(office::UpdateXlsx(path, changes));
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    EXPECT_TRUE(w.Command2_Click());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("Input data!B12")));
    EXPECT_EQ(office::ReadXlsx(path)->sheet(multirun::OutputTotalSheet)->lastRow(), 0);
    // A room-type count that is no whole number is told as such, not rounded to a room type.
    prompt.clear();
    office::Sheet half(multirun::InputSheet);
    half.setNumber(12, 2, 10);
    half.setNumber(108, 2, 2.5);
    changes.cells = {half};
    ASSERT_TRUE(office::UpdateXlsx(path, changes));
    EXPECT_TRUE(w.Command2_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(2477).arg(QStringLiteral("Input data!B108")));
    EXPECT_EQ(office::ReadXlsx(path)->sheet(multirun::OutputTotalSheet)->lastRow(), 0);
    // A column text that is no column is refused by name.
    prompt.clear();
    control<QLineEdit>(w, "Text2")->setText(QStringLiteral("1"));
    EXPECT_FALSE(w.Command2_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().startsWith(QStringLiteral("1 ")));
}

// A create over a workbook the user has written in empties the placeholder value cells and the header's
// first row, and a run empties rows 1 to 55 of its own column of an output sheet before it writes them;
// the user's other columns stay.
TEST_F(RunsWiring, CreateAndRunEmptyTheCellsTheyClear)
{
    Multiruns& w = open();
    const QString path = book("skrivet.xlsx");
    control<QLineEdit>(w, "Text1")->setText(path);
    ASSERT_TRUE(w.Command1_Click());
    {
        office::WorkbookChanges changes;
        office::Sheet input(multirun::InputSheet);
        for (int row : {1, 62, 68, 104})
            input.setText(row, 2, QStringLiteral("gammalt"));
        input.setText(62, 4, QStringLiteral("egen"));
        office::Sheet total(multirun::OutputTotalSheet);
        for (int row : {1, 3, 20, 46, 55})
            total.setText(row, 2, QStringLiteral("gammalt"));
        total.setText(3, 3, QStringLiteral("egen"));
        changes.cells << input << total;
        QString error;
        ASSERT_TRUE(office::UpdateXlsx(path, changes, &error)) << error.toStdString();
    }
    ASSERT_TRUE(w.Command1_Click());
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
    ASSERT_TRUE(w.Command2_Click()) << prompt.messages().join(u'|').toStdString();
    const std::optional<office::Workbook> b = office::ReadXlsx(path);
    ASSERT_TRUE(b.has_value());
    const office::Sheet* input = b->sheet(multirun::InputSheet);
    const office::Sheet* total = b->sheet(multirun::OutputTotalSheet);
    for (int row : {1, 62, 68, 104})
        EXPECT_FALSE(input->value(row, 2).isValid()) << "input row " << row;
    EXPECT_EQ(input->text(62, 4), QStringLiteral("egen"));
    for (int row : {1, 3, 20, 46, 55})
        EXPECT_FALSE(total->value(row, 2).isValid()) << "output row " << row;
    EXPECT_EQ(total->text(3, 3), QStringLiteral("egen"));
    EXPECT_TRUE(total->number(23, 2).has_value());
}

// The workbook the program has just made runs as made from Arkiv › Samkörning › Flerberäkningar, in
// both languages: the message says the runs are done and written, and nothing else. The heat-file row
// holds the placeholder the workbook was made with, which names no file: nothing is missing.
TEST_F(RunsWiring, TheWorkbookJustMadeRunsAndTellsOnlyThatTheRunsAreDoneInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        Multiruns& w = open();
        const QString path = QDir(root.path()).filePath(QStringLiteral("egen_%1.xlsx").arg(QString::fromLatin1(file).left(2)));
        control<QLineEdit>(w, "Text1")->setText(path);
        prompt.clear();
        control<QPushButton>(w, "Command1")->click();
        ASSERT_TRUE(QFileInfo::exists(path));
        ASSERT_EQ(office::ReadXlsx(path)->sheet(multirun::InputSheet)->text(124, 2), multirun::HeatFilePlaceholder);
        control<QCheckBox>(w, "Check1_0")->setChecked(true);
        prompt.clear();
        control<QPushButton>(w, "Command2")->click();
        EXPECT_EQ(prompt.messages(), QStringList{app->settings().Language().Strings(8899).arg(QDir::toNativeSeparators(path))});
        ASSERT_FALSE(prompt.shown().empty());
        EXPECT_EQ(prompt.shown().front().icon, Icon::Information);
        EXPECT_GT(office::ReadXlsx(path)->sheet(multirun::OutputTotalSheet)->number(23, 2).value_or(-1), 0);
        w.reject();
    }
}

TEST_F(RunsWiring, TheMultiRunWindowInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        Multiruns& w = open();
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366);
        EXPECT_LE(w.sizeHint().height(), 740);
        testing::SaveScreenGrab(w, QStringLiteral("multiruns_%1").arg(name.left(2)));
        // The wait of a run.
        BackgroundRun run;
        RunWait wait(run, app->settings().Language(), 5659, 5131, &w);
        const QStringList waitUnbound = testing::UnboundTexts(wait, app->settings().Language());
        EXPECT_TRUE(waitUnbound.isEmpty()) << file << waitUnbound.join(u'\n').toStdString();
        testing::SaveScreenshot(wait, QStringLiteral("run_wait_%1").arg(name.left(2)));
        wait.hide();
        w.close();
    }
}

TEST_F(RunsWiring, TheScenarioModeRunsFiftyCasesWithFallingUaFactorsAlikeOnOneAndFourThreads)
{
    chooseEnglish();
    launchScenario();
    Scenario& w = app->runs().scenario();
    ASSERT_TRUE(w.isVisible());
    // The estimates speak the window's language.
    EXPECT_EQ(control<QLabel>(w, "Restext_1")->text(),
              QStringLiteral("For each type building 5 calculations are needed. This takes about 1 seconds "));
    EXPECT_EQ(control<QLabel>(w, "Restext_2")->text(),
              QStringLiteral("For the whole scenario 50 calculations are needed. This takes about 7 seconds "));
    EXPECT_FALSE(control<QPushButton>(w, "PrimRoul_3")->isVisible());
    const ProjectModel before = app->project();

    const scenario::Cases cases = scenario::MakeCases(w.counts(), app->runs().variants);
    ASSERT_EQ(cases.cases.size(), 50u);
    QStringList problems;
    app->runs().threads = 1;
    const auto one = app->runs().runScenario(cases.cases, 2, problems);
    app->runs().threads = 4;
    const auto four = app->runs().runScenario(cases.cases, 2, problems);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(u'|').toStdString();
    ASSERT_EQ(one.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        ASSERT_TRUE(one[i].calculated) << i;
        EXPECT_EQ(one[i].value, four[i].value) << i;
    }
    // A smaller UA needs less heat; another climate or type building gives other figures.
    EXPECT_GT(one[0].value, one[4].value);
    EXPECT_NE(one[0].value, one[5].value);
    EXPECT_NE(one[0].value, one[10].value);
    EXPECT_EQ(one[0].climateName, one[4].climateName);

    // The run from the window goes off the window thread and lists every case, in case order, with the
    // figures of the one-at-a-time run.
    QAction* file = menuItem(app->mainWindow(), QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    app->mainModule().LockMainMenus();
    EXPECT_FALSE(file->isEnabled());
    EXPECT_TRUE(w.Calc_Click());
    // The run gives the main window its menus back.
    EXPECT_TRUE(file->isEnabled());
    EXPECT_TRUE(w.background().running());
    EXPECT_FALSE(control<QPushButton>(w, "Calc")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Cancel")->isEnabled());
    // The main window waits with the run, and gets its normal pointer back at the end.
    EXPECT_EQ(app->mainWindow().cursor().shape(), Qt::WaitCursor);
    w.close();
    EXPECT_TRUE(w.isVisible());
    w.background().wait();
    EXPECT_EQ(app->mainWindow().cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(control<QListWidget>(w, "ResList")->count(), 50);
    EXPECT_TRUE(control<QListWidget>(w, "ResList")->item(0)->text().contains(QStringLiteral("TypeBuilding1.kr7\tResult =")));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(control<QListWidget>(w, "ResList")->item(i)->text(),
                  scenario::CaseLine(one[std::size_t(i)].climateName, cases.cases[std::size_t(i)].building,
                                     cases.cases[std::size_t(i)].facadeText, one[std::size_t(i)].value, app->settings().Language()))
            << i;
    EXPECT_EQ(control<QProgressBar>(w, "MYl_1")->value(), 100);
    EXPECT_EQ(control<QProgressBar>(w, "MYl_0")->value(), 100);
    EXPECT_TRUE(control<QPushButton>(w, "Calc")->isEnabled());
    EXPECT_TRUE(control<QLabel>(w, "Restext_0")->text().startsWith(QStringLiteral("Total number of calculations 50 ")));
    // Five climate and two type-building indicators, all done.
    for (int i = 1; i <= 110; ++i) {
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ClimateTypeShow_%1").arg(i))->isVisible(), i <= 5) << i;
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("BuildingTypeShow_%1").arg(i))->isVisible(), i <= 2) << i;
    }
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ClimateTypeShow_5"))->palette().color(QPalette::Window), QColor(0, 0, 160));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("BuildingTypeShow_2"))->palette().color(QPalette::Window), QColor(0, 128, 0));
    // A blue line before each climate's cases, a light grey one before its second type building's.
    const ScenarioBars* bars = dynamic_cast<ScenarioBars*>(w.findChild<QWidget*>(QStringLiteral("Staple")));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->lines().size(), 10u);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(bars->lines()[std::size_t(2 * c)], std::make_pair(10 * c, QColor(0, 0, 255))) << c;
        EXPECT_EQ(bars->lines()[std::size_t(2 * c + 1)], std::make_pair(10 * c + 5, QColor(224, 224, 224))) << c;
    }

    // Avbryt beräkning stops the run: the cases not reached are left out, without the closing text.
    app->runs().threads = 1;
    EXPECT_TRUE(w.Calc_Click());
    control<QPushButton>(w, "CancelCalc")->click();
    // Until the cases under way are done the window says it waits for them.
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("besked"))->isVisible(), w.background().running());
    w.background().wait();
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("besked"))->isVisible());
    EXPECT_LT(control<QListWidget>(w, "ResList")->count(), 50);
    EXPECT_FALSE(control<QLabel>(w, "Restext_0")->text().startsWith(QStringLiteral("Total number of calculations")));
    EXPECT_TRUE(control<QPushButton>(w, "Calc")->isEnabled());
    app->runs().threads = 4;
    // The open project is as it was.
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.building.Kr_Totalyta);
    EXPECT_EQ(app->project().file.Pl_ScenarioQuality, before.file.Pl_ScenarioQuality);
    EXPECT_EQ(app->project().hvac, before.hvac);

    // A count that is no number is refused by name, and nothing runs.
    prompt.clear();
    w.setCount(1, QStringLiteral("två"));
    EXPECT_FALSE(w.Calc_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().contains(app->settings().Language().Strings(5677)));
    w.setCount(1, QStringLiteral("2"));
    // Eleven steps would give a UA factor of 0: refused.
    prompt.clear();
    w.setCount(11, QStringLiteral("11"));
    EXPECT_FALSE(w.Calc_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(scenario::NoFactorText));
    w.setCount(11, QStringLiteral("5"));
    // More cases than one run holds: refused with their number, and the window stays usable.
    prompt.clear();
    w.setCount(2, QStringLiteral("100000"));
    control<QPushButton>(w, "Calc")->click();
    EXPECT_FALSE(w.background().running());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(scenario::TooManyCasesText).arg(QStringLiteral("5 000 000"),
                                                                                                         QStringLiteral("1 000 000")));
    EXPECT_TRUE(control<QPushButton>(w, "Calc")->isEnabled());
    w.setCount(2, QStringLiteral("1"));
}

// The facade variants' factors meet the steps' factors in one factor on the UA; closed, the window opens
// again as freshly loaded while the program's variant table stays.
TEST_F(RunsWiring, TheScenariosFacadeFactorsMeetTheStepsAndTheWindowOpensAfreshAfterClosing)
{
    Scenario& w = app->runs().scenario();
    w.show();
    const auto standard = scenario::StandardValues(3);
    for (int v = 1; v <= 3; ++v) {
        app->runs().variants.VariantPart(5, v) = standard[std::size_t(v - 1)].first.toFloat();
        app->runs().variants.VariantTrim(5, v) = standard[std::size_t(v - 1)].second.toFloat();
    }
    w.setCount(5, QStringLiteral("3"));
    // 0.9 × 1.0 (variant 1, step 1) and 1.0 × 0.9 (variant 2, step 2) calculate alike, and variant 2's
    // step 1 is the plain case.
    {
        scenario::Counts n = w.counts();
        n[0] = 1;
        n[1] = 1;
        n[11] = 2;
        const scenario::Cases cases = scenario::MakeCases(n, app->runs().variants);
        ASSERT_EQ(cases.cases.size(), 6u);
        scenario::Counts plain = n;
        plain[5] = 1;
        QStringList problems;
        const auto v = app->runs().runScenario(cases.cases, 2, problems);
        const auto p = app->runs().runScenario(scenario::MakeCases(plain, app->runs().variants).cases, 2, problems);
        ASSERT_TRUE(problems.isEmpty());
        EXPECT_EQ(v[0].value, v[3].value);
        EXPECT_EQ(v[2].value, p[0].value);
        EXPECT_GT(v[0].value, v[1].value);
        EXPECT_GT(v[4].value, v[2].value);
        EXPECT_TRUE(cases.cases[0].facadeText.startsWith(QStringLiteral("\tFasadarea(")));
    }
    // Closed and opened again: the design counts, and the variant table as stored.
    w.setCount(0, QStringLiteral("3"));
    w.findChild<QWidget*>(QStringLiteral("ResultView"))->show();
    w.SecondsPerRun = 2;
    w.close();
    w.show();
    EXPECT_EQ(control<QLineEdit>(w, "Paramv_0")->text(), QStringLiteral("5"));
    EXPECT_EQ(control<QLineEdit>(w, "Paramv_5")->text(), QStringLiteral("1"));
    EXPECT_FALSE(control<QPushButton>(w, "PrimRoul_3")->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("ResultView"))->isVisible());
    EXPECT_DOUBLE_EQ(w.SecondsPerRun, 0.15);
    EXPECT_FLOAT_EQ(app->runs().variants.VariantTrim(5, 3), 1.1f);
    w.close();
}

// Kvalitet 0 reads nothing and calculates nothing: every case shows the open project's result. Two
// primary heating systems double the cases and leave one line in the output file; one leaves it empty.
TEST_F(RunsWiring, QualityZeroShowsTheResultInMemoryAndTheOutputFileTellsTheHeatingSystems)
{
    app->calculate();
    ASSERT_TRUE(app->isCalculated());
    const double inMemory = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    // No type building is read, so a missing one is no matter.
    QFile::remove(QDir(app->runs().typeBuildingFolder()).filePath(QStringLiteral("Typbyggnad1.kr7")));
    Scenario& w = app->runs().scenario();
    w.show();
    control<QRadioButton>(w, "RealSimulation_0")->setChecked(true);
    w.setCount(10, QStringLiteral("2"));
    prompt.clear();
    const QString out = QDir(app->projectFile().tempFolder).filePath(QStringLiteral("SENARIO_KR7.txt"));
    for (const int heatingSystems : {2, 1}) {
        w.setCount(10, QString::number(heatingSystems));
        ASSERT_TRUE(w.Calc_Click());
        w.background().wait();
        auto* list = control<QListWidget>(w, "ResList");
        ASSERT_EQ(list->count(), 50 * heatingSystems);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_TRUE(list->item(i)->text().endsWith(scenario::CaseLine(QString(), 1, QString(), inMemory, app->settings().Language())
                                                           .section(QLatin1Char('\t'), 2)))
                << i;
        // Within one second no measurement counts, which gives 10 seconds a calculation; a run across a
        // second boundary counts that one second.
        EXPECT_TRUE(w.SecondsPerRun == 10.0 || w.SecondsPerRun == 1.0 / list->count()) << w.SecondsPerRun;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), heatingSystems == 2 ? QByteArray("Senariostep \r\n") : QByteArray());
    }
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The indicators stand for the counts rounded half to even: 1.5 climates show two, 2.5 buildings two.
    w.setCount(10, QStringLiteral("1"));
    for (const auto& [climates, buildings, shownClimates, shownBuildings] :
         {std::tuple{"1.5", "2.5", 2, 2}, std::tuple{"2.5", "0.4", 2, 1}, std::tuple{"3.5", "1", 4, 1}}) {
        w.setCount(0, QString::fromLatin1(climates));
        w.setCount(1, QString::fromLatin1(buildings));
        ASSERT_TRUE(w.Calc_Click()) << prompt.messages().join(u'|').toStdString();
        w.background().wait();
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ClimateTypeShow_%1").arg(i))->isVisible(), i <= shownClimates)
                << climates << " " << i;
            EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("BuildingTypeShow_%1").arg(i))->isVisible(), i <= shownBuildings)
                << buildings << " " << i;
        }
    }
    w.close();
}

TEST_F(RunsWiring, AMissingTypeBuildingIsToldAndItsCasesLeftOut)
{
    // Type building 2 missing, then of a version outside 199500..300000: told, its case left out.
    const QString path = QDir(app->runs().typeBuildingFolder()).filePath(QStringLiteral("Typbyggnad2.kr7"));
    const float badVersion = 100000.0f;
    for (const bool present : {false, true}) {
        QFile::remove(path);
        if (present) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(&badVersion), sizeof badVersion);
            f.write(QByteArray(64, '\0'));
        }
        Scenario& w = app->runs().scenario();
        w.show();
        w.setCount(0, QStringLiteral("1"));
        w.setCount(11, QStringLiteral("1"));
        prompt.clear();
        EXPECT_TRUE(w.Calc_Click());
        w.background().wait();
        ASSERT_FALSE(prompt.messages().isEmpty()) << present;
        EXPECT_TRUE(prompt.messages().last().contains(QStringLiteral("Typbyggnad2.kr7"))) << present;
        EXPECT_EQ(control<QListWidget>(w, "ResList")->count(), 1) << present;
        EXPECT_TRUE(control<QListWidget>(w, "ResList")->item(0)->text().contains(QStringLiteral("1.kr7"))) << present;
        w.close();
    }
}

TEST_F(RunsWiring, TheScenariosEnergySupplyEditsASpareModelUntilTheEditorCloses)
{
    Scenario& w = app->runs().scenario();
    w.show();
    const int units = app->project().heatProduction.UnitNr;
    control<QPushButton>(w, "eneg")->click();
    EXPECT_EQ(app->runs().AltHeatModelSlot, 1);
    EnergiTillforsel& editor = app->energySupplyWindows().editor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(app->energySupplyWindows().editingSpare());
    // Beside the scenario window, which stays usable: the editor blocks no window.
    EXPECT_EQ(editor.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window's command meanwhile brings the open editor forward, its spare model kept.
    choose("MNU_HeatGeneration");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(app->energySupplyWindows().editingSpare());
    editor.close();
    EXPECT_EQ(app->runs().AltHeatModelSlot, 0);
    EXPECT_FALSE(app->energySupplyWindows().editingSpare());
    EXPECT_EQ(app->project().heatProduction.UnitNr, units);
    // Afterwards the command edits the project's own heat supply, modal over the main window.
    choose("MNU_HeatGeneration");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(app->energySupplyWindows().editingSpare());
    EXPECT_NE(editor.windowModality(), Qt::NonModal);
    editor.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    // OK on the spare model closes the editor and leaves the project's heat supply and its stamp.
    const double stamp = app->activeProject().ChangeStamp;
    control<QPushButton>(w, "eneg")->click();
    ASSERT_TRUE(app->energySupplyWindows().editingSpare());
    editor.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(app->energySupplyWindows().editingSpare());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->project().heatProduction.UnitNr, units);
    w.close();
}

// The building stock and the run's grid: each opened over the window from its button, filled or laid
// out from the counts, edited through the box over the cell (digits and "." only) and closed again.
TEST_F(RunsWiring, TheScenariosStockPanelAndGridFillEditAndClose)
{
    const Texts& texts = app->settings().Language();
    Scenario& w = app->runs().scenario();
    w.show();
    w.resize(1000, 700);
    w.setCount(0, QStringLiteral("3"));
    w.setCount(1, QStringLiteral("2"));
    const ProjectModel before = app->project();
    QWidget* stock = control<QWidget>(w, "Stock");
    QWidget* split = control<QWidget>(w, "TypicalBuilding_Split");
    EXPECT_FALSE(stock->isVisible());
    EXPECT_FALSE(split->isVisible());

    control<QPushButton>(w, "SetSize")->click();
    w.layout()->activate();
    EXPECT_TRUE(stock->isVisible());
    EXPECT_FALSE(control<QWidget>(w, "Paramv_0")->isVisible());
    // 120 twips in from each edge of the window's inner area.
    EXPECT_EQ(QRect(stock->mapTo(&w, QPoint(0, 0)), stock->size()), w.rect().adjusted(8, 8, -8, -8));
    TypeBuildingGrid& grid = w.grid();
    EXPECT_TRUE(grid.isVisible());
    ASSERT_EQ(grid.columnCount(), 4);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.item(0, 2)->text(), texts.Strings(4579).arg(2));
    EXPECT_EQ(grid.item(2, 0)->text(), texts.Strings(4578).arg(2));
    EXPECT_EQ(grid.item(2, 3)->text(), QStringLiteral("6"));
    EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsSelectable);
    control<QPushButton>(w, "Stock_Ok")->click();
    EXPECT_FALSE(stock->isVisible());
    EXPECT_TRUE(control<QWidget>(w, "Paramv_0")->isVisible());
    control<QPushButton>(w, "SetSize")->click();
    control<QPushButton>(w, "Stock_Cancel")->click();
    EXPECT_FALSE(stock->isVisible());
    EXPECT_EQ(w.counts()[0], 3.0);

    // The run's grid covers the whole window.
    control<QPushButton>(w, "EDITClim")->click();
    w.layout()->activate();
    EXPECT_TRUE(split->isVisible());
    EXPECT_EQ(QRect(split->mapTo(&w, QPoint(0, 0)), split->size()), w.rect());
    EXPECT_TRUE(split->isAncestorOf(&grid));
    EXPECT_GE(grid.columnWidth(1), 133);
    EXPECT_GE(grid.rowHeight(1), 67);
    EXPECT_EQ(grid.item(2, 3)->text(), QStringLiteral("6"));

    auto key = [](QWidget* to, Qt::Key k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
    };
    QLineEdit* editor = control<QLineEdit>(w, "txtEdit");
    // 12.5 keeps its four characters; a minus, a comma and a letter are dropped; Enter stores it.
    grid.setCurrentCell(1, 1);
    key(&grid, Qt::Key_1, QStringLiteral("1"));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), grid.visualRect(grid.currentIndex()));
    for (const char* typed : {"2", ".", "5", "-", ",", "x"})
        key(editor, Qt::Key_unknown, QString::fromLatin1(typed));
    EXPECT_EQ(editor->text(), QStringLiteral("12.5"));
    key(editor, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("12.5"));
    // Esc drops the edit.
    grid.setCurrentCell(2, 1);
    key(&grid, Qt::Key_9, QStringLiteral("9"));
    key(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid.item(2, 1)->text(), QStringLiteral("2"));
    // A blank edits the cell's own text, all of it chosen; Down stores it and moves one row down.
    grid.setCurrentCell(1, 2);
    key(&grid, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(editor->text(), QStringLiteral("2"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("2"));
    key(editor, Qt::Key_8, QStringLiteral("8"));
    key(editor, Qt::Key_Down);
    EXPECT_EQ(grid.item(1, 2)->text(), QStringLiteral("8"));
    EXPECT_EQ(grid.currentRow(), 2);
    // Up from the first row stays there; any other key starts from 0.
    grid.setCurrentCell(1, 3);
    key(&grid, Qt::Key_K, QStringLiteral("k"));
    EXPECT_EQ(editor->text(), QStringLiteral("0"));
    key(editor, Qt::Key_Up);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.item(1, 3)->text(), QStringLiteral("0"));
    // The heading cells are not edited.
    grid.setCurrentCell(0, 2);
    key(&grid, Qt::Key_5, QStringLiteral("5"));
    EXPECT_FALSE(editor->isVisible());

    control<QPushButton>(w, "Hide_1")->click();
    EXPECT_FALSE(split->isVisible());
    EXPECT_TRUE(control<QWidget>(w, "Paramv_0")->isVisible());
    // The grid is the window's own: the project and the counts are as they were.
    EXPECT_EQ(app->project().building.Kr_Totalyta, before.building.Kr_Totalyta);
    EXPECT_EQ(app->project().hvac, before.hvac);
    EXPECT_EQ(w.counts()[1], 2.0);

    // More climates than the grid shows are told, and the grid stops at its limit.
    prompt.clear();
    w.setCount(0, QStringLiteral("500"));
    control<QPushButton>(w, "SetSize")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), texts.Strings(4580).arg(110));
    EXPECT_EQ(grid.columnCount(), 111);
    control<QPushButton>(w, "Stock_Ok")->click();
    w.setCount(0, QStringLiteral("5"));
    w.close();
}

TEST_F(RunsWiring, TheScenarioVariantPanelsStoreIntoTheRowOfTheLastVariantButton)
{
    launchScenario();
    Scenario& w = app->runs().scenario();
    scenario::VariantTable& table = app->runs().variants;
    const Texts& texts = app->settings().Language();
    auto field = [&](const char* kind, int i) { return w.findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(i)); };
    auto panel = [&](int n) { return w.findChild<QWidget*>(QStringLiteral("PrimTrimPanel_%1").arg(n)); };
    w.resize(1366, 740);

    // Never stored: every field of the panel shows 0.
    w.setCount(5, QStringLiteral("3"));
    EXPECT_TRUE(control<QPushButton>(w, "PrimRoul_3")->isVisible());
    table.VariantPart(5, 4) = 0.7f;
    table.VariantTrim(5, 5) = 1.7f;
    w.PrimRoul_Click(3);
    ASSERT_TRUE(panel(3)->isVisible());
    EXPECT_EQ(control<QLabel>(w, "PrimTrimId_3")->text(), texts.Strings(5676 + 5));
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(field("Part", i)->text(), QStringLiteral("0")) << i;
        EXPECT_EQ(field("Trim", i)->text(), QStringLiteral("0")) << i;
    }
    // Standard values and OK: variants 1 to 3 of row 5, 4 and 5 keep theirs.
    control<QPushButton>(w, "StandardValue_3")->click();
    field("Part", 4)->setText(QStringLiteral("0,4"));
    control<QPushButton>(w, "PrimTrim_Ok_3")->click();
    EXPECT_FALSE(panel(3)->isVisible());
    const float shares[] = {0.3f, 0.4f, 0.3f};
    const float factors[] = {0.9f, 1.0f, 1.1f};
    for (int v = 1; v <= 3; ++v) {
        EXPECT_FLOAT_EQ(table.VariantPart(5, v), shares[v - 1]) << v;
        EXPECT_FLOAT_EQ(table.VariantTrim(5, v), factors[v - 1]) << v;
    }
    EXPECT_FLOAT_EQ(table.VariantPart(5, 4), 0.7f);
    EXPECT_FLOAT_EQ(table.VariantTrim(5, 5), 1.7f);

    // Row 3 with two variants, then row 4 with three: the two-variant panel's OK stores into row 4.
    w.setCount(3, QStringLiteral("2"));
    w.setCount(4, QStringLiteral("3"));
    w.PrimRoul_Click(1);
    w.PrimRoul_Click(2);
    EXPECT_TRUE(panel(2)->isVisible());
    EXPECT_TRUE(panel(3)->isVisible());
    field("Part", 1)->setText(kr7::testing::InLocale("0.25"));
    field("Trim", 2)->setText(kr7::testing::InLocale("1.5"));
    control<QPushButton>(w, "PrimTrim_Ok_2")->click();
    EXPECT_FLOAT_EQ(table.VariantPart(4, 1), 0.25f);
    EXPECT_FLOAT_EQ(table.VariantTrim(4, 2), 1.5f);
    EXPECT_FLOAT_EQ(table.VariantPart(3, 1), 0.0f);
    control<QPushButton>(w, "PrimTrim_Cancel_3")->click();

    EXPECT_FALSE(panel(3)->isVisible());

    // A count of 6 gives only the message; 2.5 the panel of 2 and the message, and its OK stores it.
    prompt.clear();
    w.setCount(6, QStringLiteral("6"));
    w.PrimRoul_Click(4);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), texts.Strings(6390));
    for (int n = 0; n <= 5; ++n)
        EXPECT_FALSE(panel(n)->isVisible()) << n;
    w.setCount(6, QStringLiteral("2.5"));
    w.PrimRoul_Click(4);
    EXPECT_EQ(prompt.messages().size(), 2);
    EXPECT_TRUE(panel(2)->isVisible());
    control<QPushButton>(w, "PrimTrim_Ok_2")->click();
    EXPECT_FLOAT_EQ(table.VariantPart(6, 1), 0.25f);
    EXPECT_FLOAT_EQ(table.VariantTrim(6, 2), 1.5f);
    // A count of 1 opens the panel of one choice, which stores nothing.
    w.setCount(7, QStringLiteral("1"));
    w.PrimRoul_Click(5);
    EXPECT_TRUE(panel(1)->isVisible());
    EXPECT_EQ(prompt.messages().size(), 2);
    control<QPushButton>(w, "PrimTrim_Ok_1")->click();
    EXPECT_FALSE(panel(1)->isVisible());

    // A count is its text's leading number: a comma ends it.
    w.setCount(3, QStringLiteral("2,5"));
    EXPECT_EQ(w.counts()[3], 2.0);
    w.setCount(3, QStringLiteral("1.5"));
    EXPECT_EQ(w.counts()[3], 1.5);
    w.setCount(3, QStringLiteral("1"));

    // The primary heating systems: 8 columns across the window; its standard values wait for later.
    EXPECT_FALSE(control<QPushButton>(w, "PrimRoul_8")->isVisible());
    w.setCount(10, QStringLiteral("8"));
    EXPECT_TRUE(control<QPushButton>(w, "PrimRoul_8")->isVisible());
    w.PrimRoul_Click(8);
    QWidget* eg = control<QWidget>(w, "PrimTrimPanelEG");
    ASSERT_TRUE(eg->isVisible());
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("EGPart_%1").arg(i))->isVisible(), i < 8) << i;
    EXPECT_GT(eg->width(), w.width() * 9 / 10);
    testing::SaveScreenshot(w, QStringLiteral("scenario_generation"));
    control<QPushButton>(w, "StandardValue_6")->click();
    EXPECT_EQ(prompt.messages().last(), texts.Strings(6390));
    w.setCount(10, QStringLiteral("3"));
    w.PrimRoul_Click(8);
    QApplication::processEvents();
    EXPECT_EQ(eg->width(), 689);
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("EGTrim2_2"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("EGTrim2_3"))->isVisible());
    control<QPushButton>(w, "PrimTrimEG_Ok")->click();
    EXPECT_FALSE(eg->isVisible());

    // Neither value is limited to a range: a share of two million and a factor of minus three million
    // are stored as typed; a text that is no number is named and nothing is stored.
    w.setCount(3, QStringLiteral("2"));
    w.PrimRoul_Click(1);
    ASSERT_TRUE(panel(2)->isVisible());
    field("Part", 1)->setText(QStringLiteral("2000000"));
    field("Trim", 2)->setText(QStringLiteral("-3000000"));
    prompt.clear();
    control<QPushButton>(w, "PrimTrim_Ok_2")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(table.VariantPart(3, 1), 2e6f);
    EXPECT_FLOAT_EQ(table.VariantTrim(3, 2), -3e6f);
    w.PrimRoul_Click(1);
    field("Part", 1)->setText(QStringLiteral("x"));
    control<QPushButton>(w, "PrimTrim_Ok_2")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(table.VariantPart(3, 1), 2e6f);
    control<QPushButton>(w, "PrimTrim_Cancel_2")->click();
    w.one_Click();
    w.close();
}

// A count is taken as typed, however large, and only a count below 0 is refused by the field: two million
// steps of no climate run no case and end at once; the same steps of five climates are refused whole by
// their number of cases.
TEST_F(RunsWiring, AScenarioCountIsTakenAsTypedAndOnlyANegativeOneIsRefused)
{
    Scenario& w = app->runs().scenario();
    w.show();
    w.setCount(0, QStringLiteral("0"));
    w.setCount(11, QStringLiteral("2000000"));
    prompt.clear();
    EXPECT_TRUE(w.Calc_Click()) << prompt.messages().join(u'|').toStdString();
    w.background().wait();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    w.setCount(0, QStringLiteral("5"));
    prompt.clear();
    EXPECT_FALSE(w.Calc_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(scenario::LargeStr(2e7))) << prompt.messages().front().toStdString();
    w.setCount(11, QStringLiteral("-1"));
    prompt.clear();
    EXPECT_FALSE(w.Calc_Click());
    EXPECT_EQ(prompt.messages().size(), 1);
    w.close();
}

// A count pasted past what a count holds (1e40, beyond the 32-bit float the estimates multiply in, or
// 1e400, beyond any number) leaves the estimates and the variant button as the last readable counts
// gave them while it stands in the box, and leaving the box refuses it with the field's message and the old
// count back.
TEST_F(RunsWiring, AScenarioCountTooLargeToHoldKeepsTheEstimatesAndIsRefusedOnLeaving)
{
    Scenario& w = app->runs().scenario();
    w.show();
    w.setCount(2, QStringLiteral("3"));
    const QString per = control<QLabel>(w, "Restext_1")->text();
    const QString whole = control<QLabel>(w, "Restext_2")->text();
    EXPECT_TRUE(per.contains(QStringLiteral("15"))) << per.toStdString();
    auto* box = control<QLineEdit>(w, "Paramv_2");
    for (const char* typed : {"1e40", "1e400", "-1e400"}) {
        SCOPED_TRACE(typed);
        // Pasted over the count, as one change of the text.
        box->selectAll();
        box->insert(QString::fromLatin1(typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(typed));
        EXPECT_EQ(control<QLabel>(w, "Restext_1")->text(), per);
        EXPECT_EQ(control<QLabel>(w, "Restext_2")->text(), whole);
        EXPECT_TRUE(control<QPushButton>(w, "PrimRoul_0")->isVisibleTo(&w));
        prompt.clear();
        EXPECT_FALSE(w.Calc_Click());
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(box->text(), QStringLiteral("3"));
        EXPECT_EQ(control<QLabel>(w, "Restext_1")->text(), per);
    }
    w.setCount(2, QStringLiteral("1"));
    w.close();
}

// Counts each within what a count holds whose product is not (1e20 in two rows): the estimates say that
// the count is too large instead of "0 calculations … 0 days", and Calc refuses counts whose number of
// cases passes any number with the same words, not with "0 calculations".
TEST_F(RunsWiring, AScenarioWhoseCountsMultiplyPastANumberSaysSoAndIsRefused)
{
    launchScenario();
    Scenario& w = app->runs().scenario();
    ASSERT_TRUE(w.isVisible());
    const Texts& texts = app->settings().Language();
    auto typed = [&](int row, const char* text) {
        auto* box = control<QLineEdit>(w, QStringLiteral("Paramv_%1").arg(row).toLatin1().constData());
        ASSERT_NE(box, nullptr);
        box->selectAll();
        box->insert(QString::fromLatin1(text));
    };
    typed(2, "1e20");
    typed(3, "1e20");
    const QString per = control<QLabel>(w, "Restext_1")->text();
    const QString whole = control<QLabel>(w, "Restext_2")->text();
    EXPECT_EQ(per, texts.Strings(scenario::PerBuildingTooLargeText));
    EXPECT_EQ(whole, texts.Strings(scenario::WholeScenarioTooLargeText));
    EXPECT_FALSE(per.contains(QLatin1Char('0'))) << per.toStdString();
    prompt.clear();
    EXPECT_FALSE(w.Calc_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(scenario::LargeStr(scenario::MaxCases))) << prompt.messages()[0].toStdString();
    // Every count 1e38: the cases pass any number.
    for (int r = 0; r < scenario::CountRows; ++r)
        typed(r, "1e38");
    prompt.clear();
    EXPECT_FALSE(w.Calc_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages()[0], texts.Strings(scenario::TooManyToCountText).arg(scenario::LargeStr(scenario::MaxCases)));
    const int design[scenario::CountRows] = {5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5};
    for (int r = 0; r < scenario::CountRows; ++r)
        w.setCount(r, QString::number(design[r]));
    w.close();
}

TEST_F(RunsWiring, TheScenarioWindowInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        Scenario& w = app->runs().scenario();
        w.show();
        w.setCount(5, QStringLiteral("3"));
        w.PrimRoul_Click(3);
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        // The type buildings' EDIT beside the climates' one: shown, enabled, and a click changes nothing.
        auto* editBuildings = control<QPushButton>(w, "EDITBulid");
        EXPECT_TRUE(editBuildings->isVisible());
        EXPECT_TRUE(editBuildings->isEnabled());
        {
            const QStringList before = testing::UnboundTexts(w, app->settings().Language());
            const QString counts = control<QLineEdit>(w, "Paramv_1")->text();
            prompt.clear();
            editBuildings->click();
            EXPECT_TRUE(prompt.messages().isEmpty());
            EXPECT_EQ(control<QLineEdit>(w, "Paramv_1")->text(), counts);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(testing::UnboundTexts(w, app->settings().Language()), before);
        }
        EXPECT_EQ(editBuildings->text(), control<QPushButton>(w, "EDITClim")->text());
        // The run and the two edit buttons read "Calc" and "EDIT" in both languages.
        EXPECT_EQ(control<QPushButton>(w, "Calc")->text(), QStringLiteral("Calc"));
        EXPECT_EQ(editBuildings->text(), QStringLiteral("EDIT"));
        // The energy-supply button keeps its own word in the Swedish window; the English one names it.
        EXPECT_EQ(control<QPushButton>(w, "eneg")->text(),
                  name == QLatin1String("English.cod") ? QStringLiteral("Energy supply") : QStringLiteral("Command1"));
        EXPECT_LE(w.sizeHint().width(), 1366);
        EXPECT_LE(w.sizeHint().height(), 740);
        testing::SaveScreenshot(w, QStringLiteral("scenario_%1").arg(name.left(2)));
        w.PrimTrim_Cancel_Click(3);
        w.setCount(5, QStringLiteral("1"));
        // A small run: its view, list, bars and indicators in the window's language.
        w.setCount(0, QStringLiteral("2"));
        w.setCount(11, QStringLiteral("2"));
        ASSERT_TRUE(w.Calc_Click());
        w.background().wait();
        EXPECT_EQ(control<QListWidget>(w, "ResList")->count(), 8);
        const QStringList shown = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(shown.isEmpty()) << file << shown.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().height(), 740);
        testing::SaveScreenshot(w, QStringLiteral("scenario_run_%1").arg(name.left(2)));
        // The bars stand over axes that say what they show: the value title with its unit, labels left
        // of the plotting area and under it, and every list line gives the unit of its figure.
        {
            auto* bars = dynamic_cast<ScenarioBars*>(w.findChild<QWidget*>(QStringLiteral("Staple")));
            ASSERT_NE(bars, nullptr);
            EXPECT_EQ(bars->valueTitle(), app->settings().Language().Strings(2102));
            const QImage picture = bars->grab().toImage();
            const QRect area = bars->plotArea().toRect();
            auto inked = [&picture](const QRect& r) {
                int n = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        n += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
                return n;
            };
            EXPECT_GT(area.left(), 10);
            EXPECT_GT(inked(QRect(0, area.top(), area.left() - 2, area.height())), 20);           // value labels
            EXPECT_GT(inked(QRect(area.left(), area.bottom() + 2, area.width(), bars->height() - area.bottom() - 2)), 10);
            EXPECT_GT(inked(QRect(area.left(), 0, area.width(), area.top() - 1)), 20);                // the title
            const QListWidget* list = control<QListWidget>(w, "ResList");
            for (int i = 0; i < list->count(); ++i)
                EXPECT_TRUE(list->item(i)->text().endsWith(app->settings().Language().Strings(2103))) << i;
        }
        // The building stock and the run's grid over the window.
        w.SetSize_Click();
        const QStringList stock = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(stock.isEmpty()) << file << stock.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("scenario_stock_%1").arg(name.left(2)));
        w.Stock_Ok_Click();
        w.ReDraw_1_Click();
        const QStringList split = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(split.isEmpty()) << file << split.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("scenario_grid_%1").arg(name.left(2)));
        w.Hide_1_Click();
        w.setCount(0, QStringLiteral("5"));
        w.setCount(11, QStringLiteral("5"));
        w.close();
    }
}

// The building study's chart in both languages: every series filled in a colour of its own, named by
// the result quantity it holds in the program's language, over a value axis that says its unit.
TEST_F(RunsWiring, TheBuildingStudysChartTellsItsSeriesApartByNameColourAndUnit)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
        choose("MNUParamStudyBuilding");
        ParametricstudiesGenerell& w = app->runs().buildingStudy();
        w.Form_Load();
        const Texts& texts = app->settings().Language();
        const ResultatClass names(texts);
        // Item 1 shows the second table, which the building study leaves unnamed and empty.
        for (int diagram : {0, 2}) {
            control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(diagram);
            ASSERT_TRUE(w.Draw_Click());
            w.background().wait();
            const charts::BarChartSpec& spec = control<charts::BarChartView>(w, "ParamChart")->spec();
            EXPECT_EQ(spec.valueAxisTitle, texts.Strings(2101));
            ASSERT_EQ(spec.series.size(), 5u);
            const QString expected0[] = {names.HeatBatt()->Namn(), names.HeatRad()->Namn(), names.CoolTotal()->Namn(),
                                         names.CoolBatt()->Namn(), names.ElTotal()->Namn()};
            const QString expected1[] = {names.TotalHeat()->Namn(), names.CoolTotal()->Namn(), names.ElTotal()->Namn(),
                                         names.AuxPart()->Namn(), names.LightPart()->Namn()};
            QSet<QRgb> colours;
            for (std::size_t k = 0; k < 5; ++k) {
                const charts::BarSeries& s = spec.series[k];
                EXPECT_EQ(s.name, diagram == 0 ? expected0[k] : expected1[k]) << k;
                EXPECT_FALSE(s.name.isEmpty());
                const QBrush brush = charts::FillBrush(s.fill);
                EXPECT_NE(brush.style(), Qt::NoBrush) << k;
                EXPECT_NE(brush.color(), QColor(Qt::white)) << k;
                colours.insert(brush.color().rgb());
            }
            EXPECT_EQ(colours.size(), 5);
            testing::SaveScreenshot(w, QStringLiteral("building_study_%1_%2").arg(QString::fromLatin1(language)).arg(diagram));
        }
        w.close();
    }
}

// The building study's Excel sheet holds every series its chart shows, in the chart's order: for
// "Producerad energi" the heating coil, which a dwelling heated by radiators does not use, and the
// radiators beside it. The row above the figures names each column's quantity as the chart's legend
// does. Its figures are the table's Wh per m² times the floor area, kWh of the building a year.
TEST_F(RunsWiring, TheBuildingStudysSheetHoldsEverySeriesOfItsChart)
{
    choose("MNUFile_new2");
    QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
    choose("MNUParamStudyBuilding");
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.Form_Load();
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(0);
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("1"));
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    const charts::BarChartSpec& spec = control<charts::BarChartView>(w, "ParamChart")->spec();
    ASSERT_EQ(spec.series.size(), 5u);
    const QString path = book("forsta.xlsx");
    prompt.file(path);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> sheet = office::ReadXlsx(path);
    ASSERT_TRUE(sheet.has_value());
    const office::Sheet& s = sheet->sheets()[0];
    EXPECT_EQ(s.lastColumn(), 6);
    EXPECT_EQ(s.text(3, 2), ResultatClass(app->settings().Language()).HeatBatt()->Namn());
    const double area = app->project().building.Kr_Totalyta;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.text(1, 1 + k), app->settings().Language().Strings(6066));
        EXPECT_EQ(s.text(3, 1 + k), spec.series[std::size_t(k - 1)].name);
        for (int i = 1; i <= 2; ++i) {
            // kWh a year of the building: the chart's kWh per m² of floor times the floor.
            const double hand = spec.series[std::size_t(k - 1)].values[std::size_t(i - 1)] * area;
            EXPECT_NEAR(s.number(3 + i, 1 + k).value_or(-1), hand, 0.5) << i;
        }
    }
    // The dwelling's radiators carry the heat; the coil column is 0 beside them.
    EXPECT_EQ(s.number(4, 2), std::optional<double>(0.0));
    EXPECT_GT(s.number(4, 3).value_or(0), 1000.0);
}

// The range of a study is taken as typed: an angle of a million million degrees turns the building as
// its remainder of a turn does, and the study ends.
TEST_F(RunsWiring, TheBuildingStudyTakesAnyRangeAndTurnsTheBuildingByAHugeAngle)
{
    QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
    choose("MNUParamStudyBuilding");
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.Form_Load();
    control<QComboBox>(w, "Variablelista")->setCurrentIndex(1);
    // The heat of the whole building in the table's first column.
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(1);
    const auto range = [&](const char* low, const char* high) {
        control<QLineEdit>(w, "ParamMin")->setText(QString::fromLatin1(low));
        control<QLineEdit>(w, "ParamMax")->setText(QString::fromLatin1(high));
        control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("1"));
    };
    range("1000000000000", "1000000000000");
    prompt.clear();
    ASSERT_TRUE(w.Draw_Click()) << prompt.messages().join(u'|').toStdString();
    w.background().wait();
    const double huge = w.table().at(1, 1).toDouble();
    // 1e12 as a Single is 144 degrees past whole turns.
    range("144", "144");
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    EXPECT_GT(huge, 0.0);
    EXPECT_EQ(huge, w.table().at(1, 1).toDouble());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    w.reject();
}

TEST_F(RunsWiring, TheBuildingStudyVariesTheUValueOnCopiesAlikeOnOneAndFourThreads)
{
    // The entry opens the study modal.
    QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
    choose("MNUParamStudyBuilding");
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.Form_Load();
    const ProjectModel before = app->project();
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(1);
    app->runs().threads = 1;
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    const parametric::ResultTable one = w.table();
    app->runs().threads = 4;
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    ASSERT_EQ(one.rows(), 12);
    EXPECT_EQ(one.at(1, 0).toString(), QStringLiteral("  0 "));
    for (int i = 1; i <= 11; ++i)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(one.at(i, k), w.table().at(i, k)) << i << " " << k;
    // The run went off the window thread and told its progress to the end.
    EXPECT_EQ(control<QProgressBar>(w, "Progress")->value(), 100);
    EXPECT_TRUE(control<QPushButton>(w, "Draw")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Stop")->isEnabled());
    // More heat loss needs more heat.
    for (int i = 2; i <= 11; ++i)
        EXPECT_GT(one.at(i, 1).toDouble(), one.at(i - 1, 1).toDouble()) << i;
    // A factor of 1 gives the open project's own figures.
    app->calculate();
    EXPECT_NEAR(one.at(2, 1).toDouble(), app->resultSets().CalcResult.TotalHeat()->Ene(0),
                1e-4 * app->resultSets().CalcResult.TotalHeat()->Ene(0));
    EXPECT_EQ(app->project().building.Kr_Wall, before.building.Kr_Wall);
    EXPECT_EQ(app->project().hvac, before.hvac);

    // Stop: the steps not reached stay at 0; while the run goes on neither Cancel nor the close box
    // closes the window.
    app->runs().threads = 1;
    w.show();
    ASSERT_TRUE(w.Draw_Click());
    EXPECT_TRUE(w.background().running());
    EXPECT_TRUE(control<QPushButton>(w, "Stop")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Draw")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Cancel")->isEnabled());
    // Nor can the range or the diagram be changed under the running steps.
    EXPECT_FALSE(control<QLineEdit>(w, "ParamMax")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(w, "Diagrphsel")->isEnabled());
    w.reject();
    w.close();
    EXPECT_TRUE(w.isVisible());
    control<QPushButton>(w, "Stop")->click();
    w.background().wait();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(w.table().at(11, k).toDouble(), 0.0) << k;
    EXPECT_TRUE(control<QPushButton>(w, "Draw")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(w, "ParamMax")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(w, "Diagrphsel")->isEnabled());
    EXPECT_EQ(app->project().building.Kr_Wall, before.building.Kr_Wall);
    w.reject();
    EXPECT_FALSE(w.isVisible());

    // A range box that is no number is refused by name.
    prompt.clear();
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("noll"));
    EXPECT_FALSE(w.Draw_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().last().contains(app->settings().Language().Strings(6052)));
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("0"));
    // The angle: the copies turn, the project does not.
    control<QComboBox>(w, "Variablelista")->setCurrentIndex(1);
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("270"));
    control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("90"));
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    EXPECT_EQ(w.table().rows(), 5);
    EXPECT_EQ(app->project().building.Kr_Wall, before.building.Kr_Wall);
    EXPECT_EQ(app->project().building.Kr_Window, before.building.Kr_Window);
    EXPECT_EQ(app->project().envelope.omgivning.ByggnadsVinkel, before.envelope.omgivning.ByggnadsVinkel);

    // The sheet: 4 steps in rows 4 to 7, in a Swedish run.
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    const QString path = book("studie.xlsx");
    prompt.file(path);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> sheet = office::ReadXlsx(path);
    ASSERT_TRUE(sheet.has_value());
    // Every column of the result table, the total heat first here, under "Producerad energi".
    for (int column = 2; column <= 6; ++column)
        EXPECT_EQ(sheet->sheets()[0].text(1, column), QStringLiteral("Producerad energi")) << column;
    EXPECT_EQ(sheet->sheets()[0].lastColumn(), 6);
    EXPECT_EQ(sheet->sheets()[0].lastRow(), 7);
    EXPECT_GT(sheet->sheets()[0].number(7, 2).value_or(0), 0);
    // Headed "[kWh/år]": the year's kWh of the whole building, from the table's Wh per m² of floor.
    EXPECT_EQ(sheet->sheets()[0].text(2, 2), QStringLiteral("[kWh/år]"));
    const double hand = w.table().at(4, 1).toDouble() * app->project().building.Kr_Totalyta / 1000.0;
    EXPECT_NEAR(sheet->sheets()[0].number(7, 2).value_or(0) / hand, 1.0, 1e-3);
    // In an English run the unit is English.
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(english), 2);
    const QString englishPath = book("study.xlsx");
    prompt.file(englishPath);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> englishSheet = office::ReadXlsx(englishPath);
    ASSERT_TRUE(englishSheet.has_value());
    EXPECT_EQ(englishSheet->sheets()[0].text(2, 2), QStringLiteral("[kWh/year]"));
}

// The chart follows the run: a step that ends before an earlier one waits for it, and the figures shown
// last are those of the whole run. The steps are calculated for real, then handed to the window out of
// order.
TEST_F(RunsWiring, TheStudyChartFollowsTheStepsInStepOrder)
{
    std::mutex m;
    std::vector<std::size_t> handed;
    ParametricContext c{app->prompt(), app->settings().Language(), {}, {}, {}, {}, QString(), {}};
    c.project = [this]() -> const ProjectModel& { return app->project(); };
    c.dayType = [this] { return int(app->uiState().USERDAY_I); };
    c.run = [&](std::vector<ParametricCase> cases, const std::atomic<bool>* cancel, std::function<void(int)> progress,
                std::function<void(std::size_t, const ParametricStep&)> stepDone) {
        std::vector<ParametricStep> out =
            app->runs().runSteps(std::move(cases), cancel, std::move(progress), [&](std::size_t i, const ParametricStep& step) {
                const std::lock_guard<std::mutex> lock(m);
                EXPECT_TRUE(step.results);
                handed.push_back(i);
            });
        // The third step ends first, then the first, then the second.
        for (std::size_t i : {std::size_t(2), std::size_t(0), std::size_t(1)})
            stepDone(i, out[i]);
        return out;
    };
    app->runs().threads = 4;
    ParametricstudiesGenerell w(std::move(c));
    w.Form_Load();
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("2"));
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(2);
    // Connected after the window's own handling: sees the chart as each report left it.
    std::vector<std::pair<int, std::vector<double>>> seen;
    QObject::connect(&w.background(), &BackgroundRun::itemDone, &w, [&](int i) {
        seen.emplace_back(i, control<charts::BarChartView>(w, "ParamChart")->spec().series.at(0).values);
    });
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<std::size_t>{0, 1, 2}));
    const std::vector<double> last = control<charts::BarChartView>(w, "ParamChart")->spec().series.at(0).values;
    ASSERT_EQ(last.size(), 3u);
    // The table keeps Wh per m² of floor, the chart shows kWh per m² of floor.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(last[std::size_t(i - 1)], w.table().at(i, 1).toDouble() / 1000) << i;
    EXPECT_GT(last[0], 0.0);
    EXPECT_GT(last[1], last[0]);
    EXPECT_GT(last[2], last[1]);
    using Seen = std::pair<int, std::vector<double>>;
    EXPECT_EQ(seen, (std::vector<Seen>{{2, {0.0, 0.0, 0.0}}, {0, {last[0], 0.0, 0.0}}, {1, last}}));
}

TEST_F(RunsWiring, TheBuildingStudyOffersTheSystemsAndShowsTheSumsInTheSecondTable)
{
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.show();
    // With one heat-production unit there is no system to choose.
    app->project().heatProduction.NrOfUnits = 1;
    w.Form_Load();
    EXPECT_FALSE(control<QComboBox>(w, "SystemNr")->isVisible());
    EXPECT_FALSE(control<QLabel>(w, "AnalysLabel_1")->isVisible());
    // With two the first kind of analysis names them, none chosen; the second kind hides them.
    app->project().heatProduction.NrOfUnits = 2;
    w.Form_Load();
    QComboBox* systems = control<QComboBox>(w, "SystemNr");
    EXPECT_TRUE(systems->isVisible());
    EXPECT_EQ(systems->count(), 2);
    EXPECT_EQ(systems->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(w, "Analys")->itemText(0), app->settings().Language().Strings(6059));
    w.SystemNr_Change_ValueChange(1);
    EXPECT_EQ(w.chosenSystem, 1);
    control<QComboBox>(w, "Analys")->setCurrentIndex(1);
    EXPECT_FALSE(systems->isVisible());
    app->project().heatProduction.NrOfUnits = 1;
    w.Form_Load();

    // "All producerad energi" charts the second table: step labels and zeros; the others the results.
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("2"));
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(1);
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    const charts::BarChartSpec& second = control<charts::BarChartView>(w, "ParamChart")->spec();
    ASSERT_EQ(second.series.size(), 5u);
    ASSERT_EQ(second.categories.size(), 3);
    EXPECT_EQ(second.categories[0], QStringLiteral("0"));
    EXPECT_TRUE(second.series[0].name.isEmpty());
    EXPECT_EQ(second.series[0].values, std::vector<double>(3, 0.0));
    EXPECT_EQ(w.second().at(3, 5), QVariant(0.0));
    EXPECT_GT(w.table().at(2, 1).toDouble(), 0.0);
    // The sheet writes the result table whatever the chart shows.
    const QString path = book("summor.xlsx");
    prompt.file(path);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> sheet = office::ReadXlsx(path);
    ASSERT_TRUE(sheet.has_value());
    // The table's Wh per m² of floor as the building's kWh a year, the unit the sheet's heading gives.
    EXPECT_NEAR(sheet->sheets()[0].number(5, 2).value_or(0),
                floor_units::buildingKWh(w.table().at(2, 1).toDouble(), app->project().building.Kr_Totalyta), 0.5);
    control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(2);
    const charts::BarChartSpec& added = control<charts::BarChartView>(w, "ParamChart")->spec();
    ASSERT_EQ(added.series.size(), 5u);
    EXPECT_EQ(added.series[0].name, ResultatClass(app->settings().Language()).TotalHeat()->Namn());
    w.reject();
}

TEST_F(RunsWiring, TheUnitStudyFillsEachTickedOutputWithItsOwnUse)
{
    QTimer::singleShot(0, [this] { app->runs().unitStudy().reject(); });
    choose("MNUParamStudyHeat");
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    w.Form_Load();
    EXPECT_EQ(control<QLabel>(w, "Sortdescr")->text(), app->settings().Language().Strings(6073).arg(11));
    EXPECT_FALSE(w.Draw_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(6076));
    const auto unit = app->project().heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    // A plain unit of kind 0 has parameters to study; the new project's unit is of kind 1, which the
    // study refuses.
    ASSERT_EQ(unit->Heater_TypeNr, 1);
    // On the screen, as the menu shows it, such a unit is refused and the panel over the chart says so.
    w.show();
    control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
    EXPECT_FALSE(w.Draw_Click());
    EXPECT_TRUE(control<QWidget>(w, "NoStud")->isVisible());
    w.hide();
    control<QCheckBox>(w, "ShowOption_1")->setChecked(false);
    unit->Heater_TypeNr = 0;
    w.Form_Load();
    const float efficiency = unit->Efficiency;
    control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
    control<QCheckBox>(w, "ShowOption_3")->setChecked(true);
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("3"));
    // At every step's report the chart shows the steps in so far, from the first on, with the figures
    // they end with; the rest still read 0.
    app->runs().threads = 4;
    std::vector<std::vector<double>> seen;
    const QMetaObject::Connection watch = QObject::connect(&w.background(), &BackgroundRun::itemDone, &w, [&] {
        seen.push_back(control<charts::BarChartView>(w, "ParamChart")->spec().series.at(0).values);
    });
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    QObject::disconnect(watch);
    const std::vector<double> last = control<charts::BarChartView>(w, "ParamChart")->spec().series.at(0).values;
    ASSERT_EQ(last.size(), 3u);
    ASSERT_EQ(seen.size(), 3u);
    std::size_t filled = 0;
    for (const std::vector<double>& shown : seen) {
        ASSERT_EQ(shown.size(), 3u);
        std::size_t k = 0;
        while (k < 3 && shown[k] == last[k] && shown[k] > 0)
            ++k;
        EXPECT_GE(k, filled);
        for (std::size_t j = k; j < 3; ++j)
            EXPECT_EQ(shown[j], 0.0) << j;
        filled = k;
    }
    EXPECT_EQ(filled, 3u);
    const parametric::ResultTable& t = w.table();
    ASSERT_EQ(t.columns(), 3);
    EXPECT_EQ(t.at(0, 1).toString(), app->settings().Language().Strings(2892));
    EXPECT_EQ(t.at(0, 2).toString(), app->settings().Language().Strings(79));
    EXPECT_GT(t.at(1, 1).toDouble(), 0);
    EXPECT_GT(t.at(1, 2).toDouble(), 0);
    EXPECT_NE(t.at(1, 1), t.at(1, 2));
    // The project's unit keeps its value.
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Efficiency, efficiency);
    // Such a unit has no diagram choice; its sheet holds what the run gave, each ticked output under its
    // name, in kWh a year of the building.
    EXPECT_EQ(control<QComboBox>(w, "Diagrphsel")->currentIndex(), -1);
    const QString path = book("enheter.xlsx");
    prompt.file(path);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> sheet = office::ReadXlsx(path);
    ASSERT_TRUE(sheet.has_value());
    const office::Sheet& s = sheet->sheets()[0];
    EXPECT_EQ(s.lastColumn(), 3);
    EXPECT_EQ(s.lastRow(), 6);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(s.text(1, 1 + k), t.at(0, k).toString()) << k;
        EXPECT_NEAR(s.number(4, 1 + k).value_or(-1),
                    floor_units::buildingKWh(t.at(1, k).toDouble(), app->project().building.Kr_Totalyta), 0.5)
            << k;
    }
}

// A solar collector, the third kind of unit, offers its three displays: its own delivered heat, every
// unit's three uses, and those added up from left to right. A heat pump offers none.
TEST_F(RunsWiring, TheUnitStudyShowsTheSolarCollectorsDisplays)
{
    const Texts& texts = app->settings().Language();
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    w.Form_Load();
    EXPECT_TRUE(control<QWidget>(w, "NoDo")->isVisibleTo(&w));
    EXPECT_EQ(control<QComboBox>(w, "Diagrphsel")->count(), 0);

    Primärenergi& heat = app->project().heatProduction;
    ASSERT_GE(heat.UnitNr, 1);
    auto collector = std::make_shared<PrimärEnergiUnits>(*heat.Unit(1));
    collector->Name = QStringLiteral("Solfångare");
    collector->TypeNr = 3;
    collector->Heater_TypeNr = 3;
    collector->Heater_Nr = 10;
    collector->COPMenyNr = 5;
    collector->SolarArea = 10;
    collector->SolarDirection = 0;
    collector->SolarInClin = 45;
    collector->SolarEfficiencyDiffuse = 0.7f;
    collector->SolarEfficiencyDirect = 0.7f;
    collector->OutdoorTempMin = -50;
    collector->Right();
    // The collector covers what it can first; the other units take the rest.
    const int at = 1;
    const int count = heat.UnitNr + 1;
    for (int u = count; u >= 2; --u)
        heat.setUnit(u, heat.Unit(u - 1));
    heat.setUnit(at, collector);
    heat.UnitNr = std::int16_t(count);
    heat.NrOfUnits = std::int16_t(count);
    app->calculate();
    const float own = app->heatModel()->Energy(0, 0, 2, at);
    ASSERT_GT(own, 0);

    w.Form_Load();
    EXPECT_FALSE(control<QWidget>(w, "NoDo")->isVisibleTo(&w));
    QComboBox* units = control<QComboBox>(w, "SystemNr");
    QComboBox* displays = control<QComboBox>(w, "Diagrphsel");
    units->setCurrentIndex(at - 1);
    ASSERT_EQ(displays->count(), 3);
    EXPECT_EQ(displays->itemText(0), texts.Strings(4581));
    EXPECT_EQ(displays->itemText(2), texts.Strings(6068));
    control<QCheckBox>(w, "ShowOption_0")->setChecked(true);
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("2"));

    // Its own heat, in each ticked output's column; the collector takes no parameter, so the steps are
    // one building and "Ingen studie" says so.
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    EXPECT_TRUE(control<QWidget>(w, "NoStud")->isVisibleTo(&w));
    ASSERT_EQ(w.table().columns(), 2);
    ASSERT_EQ(w.table().rows(), 3);
    EXPECT_FLOAT_EQ(float(w.table().at(1, 1).toDouble()), own);
    EXPECT_EQ(w.table().at(1, 1), w.table().at(2, 1));
    // Its sheet: the collector's own heat under "Producerad energi" in column B only.
    const QString ownPath = book("solfangare_egen.xlsx");
    prompt.file(ownPath);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> ownSheet = office::ReadXlsx(ownPath);
    ASSERT_TRUE(ownSheet.has_value());
    EXPECT_EQ(ownSheet->sheets()[0].lastColumn(), 2);
    EXPECT_EQ(ownSheet->sheets()[0].text(1, 2), texts.Strings(6066));
    EXPECT_NEAR(ownSheet->sheets()[0].number(4, 2).value_or(-1),
                floor_units::buildingKWh(own, app->project().building.Kr_Totalyta), 0.5);

    // Every unit's radiators, ventilation and hot water: as they are, and added up.
    displays->setCurrentIndex(1);
    ASSERT_TRUE(w.Draw_Click());
    w.background().wait();
    const parametric::ResultTable& plain = w.second();
    const parametric::ResultTable& added = w.table();
    ASSERT_EQ(plain.columns(), 1 + 3 * count);
    EXPECT_EQ(plain.at(0, 3 * at - 2).toString(), QStringLiteral("Solfångare ") + texts.Strings(4346));
    EXPECT_EQ(plain.at(0, 3 * at).toString(), QStringLiteral("Solfångare ") + texts.Strings(4348));
    double sum = 0;
    for (int u = 1; u <= count; ++u)
        for (int use = 1; use <= 3; ++use) {
            const double e = app->heatModel()->Energy(0, use, 2, u);
            EXPECT_FLOAT_EQ(float(plain.at(1, 3 * (u - 1) + use).toDouble()), float(e)) << u << " " << use;
            sum += e;
            EXPECT_NEAR(added.at(1, 3 * (u - 1) + use).toDouble(), sum, 1e-3 * std::max(1.0, sum));
        }
    // The collector's uses add up to its own heat.
    EXPECT_NEAR(plain.at(1, 3 * at - 2).toDouble() + plain.at(1, 3 * at - 1).toDouble() + plain.at(1, 3 * at).toDouble(), own,
                1e-3 * own);
    // The export of this display writes the second table's first six columns, from column B on, each
    // under "Producerad energi".
    const QString path = book("solfangare.xlsx");
    prompt.file(path);
    ASSERT_TRUE(w.EXCEL_Click());
    const std::optional<office::Workbook> sheet = office::ReadXlsx(path);
    ASSERT_TRUE(sheet.has_value());
    ASSERT_GE(3 * count, 6);
    EXPECT_EQ(sheet->sheets()[0].lastColumn(), 7);
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(sheet->sheets()[0].text(1, k), texts.Strings(6066)) << k;
    EXPECT_EQ(sheet->sheets()[0].lastRow(), 5);
    EXPECT_NEAR(sheet->sheets()[0].number(4, 1 + 3 * at).value_or(-1),
                floor_units::buildingKWh(plain.at(1, 3 * at).toDouble(), app->project().building.Kr_Totalyta), 0.5);

    // A heat pump has no displays; it is studied by its parameters.
    heat.Unit(2)->Heater_TypeNr = 2;
    units->setCurrentIndex(1);
    EXPECT_EQ(displays->count(), 0);
    EXPECT_GT(control<QComboBox>(w, "Variablelista")->count(), 0);

    // A range of more steps than a study takes is refused, and so is a step too small to move on.
    prompt.clear();
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("40000"));
    EXPECT_EQ(control<QLabel>(w, "Sortdescr")->text(), texts.Strings(4584).arg(32767));
    EXPECT_FALSE(w.Draw_Click());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), texts.Strings(4584).arg(32767));
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("100000000"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("200000000"));
    EXPECT_FALSE(w.Draw_Click());
    EXPECT_EQ(prompt.messages().size(), 2);
}

TEST_F(RunsWiring, TheStudyWindowsInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        ParametricstudiesGenerell& b = app->runs().buildingStudy();
        // With two systems, so that the choice of a system shows.
        const std::int16_t systems = app->project().heatProduction.NrOfUnits;
        app->project().heatProduction.NrOfUnits = 2;
        b.Form_Load();
        app->project().heatProduction.NrOfUnits = systems;
        b.show();
        ParametricstudiesPrimHeat& u = app->runs().unitStudy();
        u.Form_Load();
        u.show();
        for (QDialog* w : std::initializer_list<QDialog*>{&b, &u}) {
            const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
            EXPECT_LE(w->sizeHint().width(), 1366);
            EXPECT_LE(w->sizeHint().height(), 740);
        }
        testing::SaveScreenshot(b, QStringLiteral("building_study_%1").arg(name.left(2)));
        testing::SaveScreenshot(u, QStringLiteral("unit_study_%1").arg(name.left(2)));
        b.close();
        u.close();
    }
}

// Both studies as a user meets them, in Swedish and English: opened modal from their menu entries, the
// controls at load with their captions, a run started with Rita and, in the window that the menu keeps
// open, the table it fills; Avbryt closes the window and the menu entry returns.
TEST_F(RunsWiring, TheStudiesRunFromTheirMenuEntriesInBothLanguages)
{
    const auto unit = app->project().heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    unit->Heater_TypeNr = 0;  // a plain unit of kind 0, which the unit study takes
    app->mainWindow().show();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        const Texts& texts = app->settings().Language();
        const QString language = name.left(2);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ParametricstudiesGenerell& w = app->runs().buildingStudy();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.isModal());
            EXPECT_EQ(w.windowTitle(), texts.Strings(6047));
            // One system: no choice of a system.
            EXPECT_FALSE(control<QComboBox>(w, "SystemNr")->isVisible());
            EXPECT_FALSE(control<QLabel>(w, "AnalysLabel_1")->isVisible());
            EXPECT_EQ(control<QComboBox>(w, "Analys")->count(), 2);
            EXPECT_EQ(control<QComboBox>(w, "Variablelista")->currentText(), texts.Strings(6061));
            EXPECT_EQ(control<QLabel>(w, "Sortdescr")->text(), QStringLiteral("[-]"));
            EXPECT_EQ(control<QLabel>(w, "Actval")->text(), texts.Strings(6069));
            EXPECT_EQ(control<QComboBox>(w, "Diagrphsel")->count(), 3);
            const std::pair<const char*, int> captions[] = {{"Draw", 6056}, {"Stop", 5131}, {"EXCEL", 6057}, {"Cancel", 15}};
            for (const auto& [button, text] : captions)
                EXPECT_EQ(control<QPushButton>(w, button)->text(), texts.Strings(text)) << button;
            // The export button keeps the tool's own lower-case English wording in English and is
            // Swedish in Swedish.
            EXPECT_EQ(control<QPushButton>(w, "EXCEL")->text(), language == QStringLiteral("Sv")
                                                                    ? QStringLiteral("Exportera till Excel")
                                                                    : QStringLiteral("export to excel"));
            EXPECT_FALSE(control<QPushButton>(w, "Stop")->isEnabled());
            control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("2"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            ASSERT_EQ(w.table().rows(), 4);
            for (int i = 1; i <= 3; ++i)
                EXPECT_GT(w.table().at(i, 1).toDouble(), 0) << i;
            // The chart's steps are numbers of the locale under the parameter's name and unit.
            control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("1"));
            control<QLineEdit>(w, "ParamStep")->setText(kr7::testing::InLocale("0.5"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            {
                const charts::BarChartSpec& spec = control<charts::BarChartView>(w, "ParamChart")->spec();
                EXPECT_EQ(spec.categories, QStringList({QStringLiteral("0"), QLocale::system().toString(0.5),
                                                        QStringLiteral("1")}));
                EXPECT_EQ(spec.categoryAxisTitle, control<QComboBox>(w, "Variablelista")->currentText() +
                                                      QStringLiteral(" ") + control<QLabel>(w, "Sortdescr")->text());
            }
            const QStringList unbound = testing::UnboundTexts(w, texts);
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            // Every choice shows its text whole, also after an opening in the other language.
            QApplication::processEvents();
            for (QComboBox* box : w.findChildren<QComboBox*>())
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
            testing::SaveScreenGrab(w, QStringLiteral("menu_building_study_%1").arg(language));
            control<QPushButton>(w, "Cancel")->click();
            ran = true;
        });
        choose("MNUParamStudyBuilding");
        EXPECT_TRUE(ran);
        EXPECT_FALSE(app->runs().buildingStudy().isVisible());

        ran = false;
        QTimer::singleShot(0, [&] {
            ParametricstudiesPrimHeat& w = app->runs().unitStudy();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.isModal());
            EXPECT_EQ(w.windowTitle(), texts.Strings(6048));
            EXPECT_FALSE(control<QComboBox>(w, "SystemNr")->isVisible());
            EXPECT_EQ(control<QLabel>(w, "Selectedsys")->text(), unit->Name);
            EXPECT_EQ(control<QLabel>(w, "AnalysLabel_0")->text(), texts.Strings(6070));
            EXPECT_EQ(control<QComboBox>(w, "Analys")->currentText(), texts.Strings(6071));
            // At load the label only says the value is the current one; choosing a parameter names it.
            EXPECT_EQ(control<QLabel>(w, "Actval_0")->text(), texts.Strings(2478));
            EXPECT_EQ(control<QLabel>(w, "Sortdescr")->text(), texts.Strings(6073).arg(11));
            EXPECT_FALSE(control<QWidget>(w, "NoStud")->isVisible());
            const int outputs[] = {4349, 2892, 4347, 79};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(control<QCheckBox>(w, QStringLiteral("ShowOption_%1").arg(i).toLatin1().constData())->text(),
                          texts.Strings(outputs[i]));
            EXPECT_EQ(control<QPushButton>(w, "Cancel")->text(), texts.Strings(15));
            auto* parameters = control<QComboBox>(w, "Variablelista");
            ASSERT_GT(parameters->count(), 0);
            // The user picks the first parameter from the list.
            parameters->setCurrentIndex(0);
            emit parameters->activated(0);
            EXPECT_EQ(control<QLabel>(w, "Actval_0")->text(), texts.Strings(6072) + parameters->currentText() + QStringLiteral(" = "));
            control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
            control<QCheckBox>(w, "ShowOption_3")->setChecked(true);
            control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
            control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("3"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            const parametric::ResultTable& t = w.table();
            ASSERT_EQ(t.rows(), 4);
            ASSERT_EQ(t.columns(), 3);
            EXPECT_EQ(t.at(0, 1).toString(), texts.Strings(2892));
            EXPECT_EQ(t.at(0, 2).toString(), texts.Strings(79));
            EXPECT_GT(t.at(1, 1).toDouble(), 0);
            const QStringList unbound = testing::UnboundTexts(w, texts);
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            // Every choice shows its text whole, also after an opening in the other language.
            QApplication::processEvents();
            for (QComboBox* box : w.findChildren<QComboBox*>())
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
            testing::SaveScreenGrab(w, QStringLiteral("menu_unit_study_%1").arg(language));
            control<QPushButton>(w, "Cancel")->click();
            ran = true;
        });
        choose("MNUParamStudyHeat");
        EXPECT_TRUE(ran);
        EXPECT_FALSE(app->runs().unitStudy().isVisible());
        // The Swedish captions are the studies' own words.
        if (language == QStringLiteral("Sv")) {
            EXPECT_EQ(texts.Strings(15), QStringLiteral("Avbryt"));
            EXPECT_EQ(texts.Strings(2892), QStringLiteral("Radiator"));
            EXPECT_EQ(texts.Strings(79), QStringLiteral("Tappvarmvatten"));
            EXPECT_EQ(texts.Strings(6075), QStringLiteral("Ingen Studie"));
        }
    }
}

// The unit study names a parameter in the language chosen now and gives it the unit of the unit's own
// fuel measure: an oil boiler's energy content is kWh per m³, its power limit is in kW as the energy
// supply window asks it, and after a switch to English the labels made in Swedish when the unit was
// made are not the ones shown.
TEST_F(RunsWiring, TheUnitStudyNamesItsParametersInTheChosenLanguageAndTheUnitsOwnMeasure)
{
    const auto unit = app->project().heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    unit->Heater_TypeNr = 0;
    unit->TypeNr = 1;
    unit->Sort = QStringLiteral("m³");
    const QString currency = unit->PostText(2);
    app->mainWindow().show();
    const std::pair<const char*, QStringList> languages[] = {
        {"English.cod", {QStringLiteral("Maximum power"), QStringLiteral("Energy content"), QStringLiteral("Energy price")}},
        {"Svenska.cod", {QStringLiteral("Max effekt"), QStringLiteral("Energiinnehåll"), QStringLiteral("Energipris")}}};
    for (const auto& [file, labels] : languages) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().switchLanguage(name), 2);
        const Texts& texts = app->settings().Language();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ParametricstudiesPrimHeat& w = app->runs().unitStudy();
            auto* parameters = control<QComboBox>(w, "Variablelista");
            ASSERT_EQ(parameters->count(), 6);
            EXPECT_EQ(parameters->itemText(0), labels[0]);
            EXPECT_EQ(parameters->itemText(4), labels[1]);
            EXPECT_EQ(parameters->itemText(5), labels[2]);
            const std::pair<int, QString> shown[] = {{0, QStringLiteral("kW")},
                                                     {4, QStringLiteral("kWh/m³")},
                                                     {5, currency + QStringLiteral("/m³")}};
            for (const auto& [index, measure] : shown) {
                parameters->setCurrentIndex(index);
                emit parameters->activated(index);
                EXPECT_EQ(control<QLabel>(w, "Actval_0")->text(),
                          texts.Strings(6072) + labels[index == 0 ? 0 : index - 3] + QStringLiteral(" = "));
                EXPECT_EQ(control<QLabel>(w, "Actval_1")->text(), measure);
            }
            control<QPushButton>(w, "Cancel")->click();
            ran = true;
        });
        choose("MNUParamStudyHeat");
        EXPECT_TRUE(ran);
    }
}

// The unit study's count of calculations follows its range, and a range without steps calculates
// nothing: the table holds no step and the unit keeps its value. The building study's table keeps one
// unlabelled row for such a range.
TEST_F(RunsWiring, TheStudiesCountTheirStepsAndARangeWithoutStepsCalculatesNothing)
{
    const auto unit = app->project().heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    unit->Heater_TypeNr = 0;
    ParametricstudiesPrimHeat& u = app->runs().unitStudy();
    u.Form_Load();
    const Texts& texts = app->settings().Language();
    const struct {
        const char* min;
        const char* max;
        const char* step;
        QString told;
    } ranges[] = {
        {"0", "10", "1", texts.Strings(6073).arg(11)},
        {"0", "1", "0,5", texts.Strings(6073).arg(3)},
        {"5", "1", "1", texts.Strings(6073).arg(0)},
        {"0", "10", "0", texts.Strings(6074)},
        {"0", "10", "-1", texts.Strings(6074)},
    };
    for (const auto& r : ranges) {
        control<QLineEdit>(u, "ParamMin")->setText(QString::fromLatin1(r.min));
        control<QLineEdit>(u, "ParamMax")->setText(QString::fromLatin1(r.max));
        control<QLineEdit>(u, "ParamStep")->setText(QString::fromLatin1(r.step));
        EXPECT_EQ(control<QLabel>(u, "Sortdescr")->text(), r.told) << r.min << " " << r.max << " " << r.step;
    }
    // Step 0: Rita does nothing.
    control<QCheckBox>(u, "ShowOption_0")->setChecked(true);
    EXPECT_FALSE(u.Draw_Click());
    EXPECT_TRUE(prompt.messages().isEmpty());
    // Minimum above maximum: no calculation, the parameter as it was.
    const DynamicValue before = unit->ValueOf(1);
    control<QLineEdit>(u, "ParamMin")->setText(QStringLiteral("5"));
    control<QLineEdit>(u, "ParamMax")->setText(QStringLiteral("1"));
    control<QLineEdit>(u, "ParamStep")->setText(QStringLiteral("1"));
    ASSERT_TRUE(u.Draw_Click());
    u.background().wait();
    EXPECT_EQ(u.table().rows(), 1);
    EXPECT_EQ(unit->ValueOf(1).toDouble(), before.toDouble());

    ParametricstudiesGenerell& b = app->runs().buildingStudy();
    b.Form_Load();
    control<QLineEdit>(b, "ParamMin")->setText(QStringLiteral("5"));
    control<QLineEdit>(b, "ParamMax")->setText(QStringLiteral("1"));
    ASSERT_TRUE(b.Draw_Click());
    b.background().wait();
    ASSERT_EQ(b.table().rows(), 2);
    EXPECT_FALSE(b.table().at(1, 0).isValid());
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(b.table().at(1, k).toDouble(), 0.0) << k;
}

TEST_F(RunsWiring, TheWatchFolderCalculatesLogsAndMovesEachFileAndGivesTheMenusBackOnClose)
{
    // The menus as the main window shows them: the results menu and the second help menu are hidden.
    std::vector<std::pair<QAction*, bool>> shownBefore;
    for (QAction* m : app->mainWindow().menuBar()->actions())
        shownBefore.emplace_back(m, m->isVisible());
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Auto Calculation Mode")));
    launcher.actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    ASSERT_TRUE(w.isVisible());
    QAction* data = menuItem(app->mainWindow(), QStringLiteral("MNUData"));
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->isVisible());
    // The in-folder starts at a folder of the watch folder's own under the user's documents, made for it,
    // never at the user's projects folder: Go takes up only what is put there, and a project of the user's
    // stays where it is. The output folder is the watch folder's own too, made for it.
    const QString projects = QDir::cleanPath(app->settings().Adress().Project()->Dir);
    const QString watch = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("KR7/Watch"));
    const QString ownIn = QDir(watch).filePath(QStringLiteral("In"));
    EXPECT_EQ(w.inFolder(), ownIn);
    ASSERT_TRUE(QFileInfo(ownIn).isDir());
    EXPECT_EQ(w.outFolder(), QDir(watch).filePath(QStringLiteral("Out")));
    ASSERT_TRUE(QFileInfo(w.outFolder()).isDir());
    EXPECT_EQ(control<QLabel>(w, "PlaceForInfiles")->text(), ownIn);
    EXPECT_EQ(control<QLabel>(w, "PlaceForOutfiles")->text(), w.outFolder());
    const QString users = QDir(projects).filePath(QStringLiteral("Eget.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), users));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(ownIn).filePath(QStringLiteral("in.kr7"))));
    EXPECT_EQ(control<QListWidget>(w, "InFiles")->count(), 0);
    w.hide();
    w.show();
    EXPECT_EQ(control<QListWidget>(w, "InFiles")->count(), 1);
    control<QPushButton>(w, "Control")->click();
    const QString ownOut = QDir(root.path()).filePath(QStringLiteral("ut"));
    control<QLineEdit>(w, "PlaceForOutfilesIn")->setText(ownOut);
    control<QPushButton>(w, "MakeOutDir")->click();
    // The in-folder is left as it starts; only an output folder is chosen.
    control<QLineEdit>(w, "PlaceForInfilesIn")->setText(w.inFolder());
    control<QPushButton>(w, "OkButton")->click();
    control<QPushButton>(w, "GoButton")->click();
    w.CheckForInfilesTimer_Timer();
    w.CheckForInfilesTimer_Timer();
    control<QPushButton>(w, "HaltButton")->click();
    EXPECT_TRUE(QFileInfo(users).isFile());
    EXPECT_TRUE(QDir(ownIn).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(QDir(ownOut).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    ASSERT_EQ(control<QListWidget>(w, "LoggList")->count(), 1);
    control<QListWidget>(w, "LoggList")->clear();

    const QString in = QDir(root.path()).filePath(QStringLiteral("in"));
    const QString out = QDir(root.path()).filePath(QStringLiteral("out"));
    chooseWatchFolders(w, in, out);
    ASSERT_TRUE(QDir(in).exists() && QDir(out).exists());
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(in).filePath(QStringLiteral("a.kr7"))));
    {
        QFile bad(QDir(in).filePath(QStringLiteral("b.kr7")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("no project");
    }
    const ProjectModel before = app->project();
    EXPECT_TRUE(control<QLabel>(w, "RunningMode_0")->isVisible());
    control<QPushButton>(w, "GoButton")->click();
    EXPECT_TRUE(w.running());
    EXPECT_TRUE(control<QLabel>(w, "RunningMode_1")->isVisible());
    EXPECT_FALSE(control<QLabel>(w, "RunningMode_0")->isVisible());
    w.CheckForInfilesTimer_Timer();
    w.CheckForInfilesTimer_Timer();
    w.CheckForInfilesTimer_Timer();
    // Between files the window waits.
    EXPECT_TRUE(control<QLabel>(w, "RunningMode_2")->isVisible());
    EXPECT_FALSE(control<QLabel>(w, "RunningMode_1")->isVisible());
    w.IndicateRunState(7);
    EXPECT_TRUE(control<QLabel>(w, "RunningMode_2")->isVisible());
    QListWidget* log = control<QListWidget>(w, "LoggList");
    ASSERT_EQ(log->count(), 2);
    // One line a file, in the order the folder lists them (which the file system decides).
    QStringList lines;
    for (int i = 0; i < log->count(); ++i)
        lines << log->item(i)->text();
    if (lines[0].contains(QStringLiteral(" File:b.kr7 ")))
        lines.swapItemsAt(0, 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" File:a.kr7 Result:Passed"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(" File:b.kr7 Result:"))) << lines[1].toStdString();
    EXPECT_FALSE(lines[1].endsWith(QStringLiteral("Passed")));
    const QStringList dated = QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(dated.size(), 1);
    EXPECT_TRUE(dated[0].startsWith(QStringLiteral("OUTKR7_2026050")));
    EXPECT_EQ(QDir(QDir(out).filePath(dated[0])).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(app->project().hvac, before.hvac);
    EXPECT_EQ(app->project().file.Pl_Unattended, before.file.Pl_Unattended);

    w.close();
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(data->isVisible());
    // Closing gives back the menus that were shown, and only those.
    for (const auto& [m, shown] : shownBefore)
        EXPECT_EQ(m->isVisible(), shown) << m->objectName().toStdString() << ' ' << m->text().toStdString();
}

// The settings panel covers the window; its folders are typed, made, or taken from the folder lists,
// which follow their drive lists and hand a drive or a folder from one side to the other.
TEST_F(RunsWiring, TheWatchFoldersSettingsPanelChoosesFoldersThroughItsDriveAndFolderLists)
{
    app->testFunctionForm().actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    ASSERT_TRUE(w.isVisible());
    QWidget* panel = control<QWidget>(w, "ControlPanel");
    EXPECT_FALSE(panel->isVisible());
    control<QPushButton>(w, "Control")->click();
    w.layout()->activate();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(control<QWidget>(w, "GoButton")->isVisible());
    EXPECT_EQ(QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size()), w.rect());
    auto* inDrive = control<DriveList>(w, "InDrive");
    auto* outDrive = control<DriveList>(w, "OutDrive");
    auto* inDir = control<FolderList>(w, "InDir");
    auto* outDir = control<FolderList>(w, "OutDir");
    ASSERT_GE(inDrive->count(), 1);
    // The boxes and the lists start at the folders in use, the watch folder's own.
    const QString watch = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("KR7/Watch"));
    const QString ownIn = QDir(watch).filePath(QStringLiteral("In"));
    const QString ownOut = QDir(watch).filePath(QStringLiteral("Out"));
    EXPECT_EQ(inDir->folder(), ownIn);
    EXPECT_EQ(outDir->folder(), ownOut);
    EXPECT_EQ(control<QLineEdit>(w, "PlaceForInfilesIn")->text(), QDir::toNativeSeparators(ownIn));
    EXPECT_EQ(control<QLineEdit>(w, "PlaceForOutfilesIn")->text(), QDir::toNativeSeparators(ownOut));

    const QString in = QDir::cleanPath(QDir(root.path()).filePath(QStringLiteral("in")));
    const QString out = QDir::cleanPath(QDir(root.path()).filePath(QStringLiteral("out")));
    auto* inBox = control<QLineEdit>(w, "PlaceForInfilesIn");
    auto* outBox = control<QLineEdit>(w, "PlaceForOutfilesIn");
    inBox->setText(in);
    control<QPushButton>(w, "MakeInDir")->click();
    EXPECT_TRUE(QDir(in).exists());
    EXPECT_EQ(inDir->folder(), in);
    EXPECT_EQ(inDrive->drive(), DriveOf(in, {inDrive->drive()}));
    // A folder that is there already is taken as it is.
    control<QPushButton>(w, "MakeInDir")->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
    // A folder whose parent is missing is made with its parent.
    const QString nested = QDir::cleanPath(QDir(root.path()).filePath(QStringLiteral("saknas/djup")));
    inBox->setText(nested);
    control<QPushButton>(w, "MakeInDir")->click();
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_EQ(inDir->folder(), nested);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    inBox->setText(in);
    control<QPushButton>(w, "MakeInDir")->click();
    EXPECT_EQ(inDir->folder(), in);
    // One that cannot be made (under a file) is told, and the list stays.
    {
        QFile file(QDir(root.path()).filePath(QStringLiteral("en fil")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString deep = QDir(root.path()).filePath(QStringLiteral("en fil/djup"));
    outBox->setText(deep);
    control<QPushButton>(w, "MakeOutDir")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), app->settings().Language().Strings(4585).arg(deep));
    EXPECT_FALSE(QDir(deep).exists());
    EXPECT_EQ(outDir->folder(), ownOut);
    outBox->setText(out);
    control<QPushButton>(w, "MakeOutDir")->click();
    EXPECT_EQ(outDir->folder(), out);

    // The folders and drives cross from side to side, and the copy buttons fill the text boxes.
    control<QPushButton>(w, "RightDirIs")->click();
    EXPECT_EQ(outDir->folder(), in);
    control<QPushButton>(w, "Settout")->click();
    EXPECT_EQ(outBox->text(), QDir::toNativeSeparators(in));
    outDir->setFolder(out);
    control<QPushButton>(w, "LeftDirIs")->click();
    EXPECT_EQ(inDir->folder(), out);
    control<QPushButton>(w, "Settin")->click();
    EXPECT_EQ(inBox->text(), QDir::toNativeSeparators(out));
    control<QPushButton>(w, "RightDriveIs")->click();
    EXPECT_EQ(outDrive->drive(), inDrive->drive());
    control<QPushButton>(w, "LeftDriveIs")->click();
    EXPECT_EQ(inDrive->drive(), outDrive->drive());
    // A drive chosen moves its folder list to the drive's root.
    emit inDrive->currentTextChanged(inDrive->drive());
    EXPECT_EQ(inDir->folder(), QDir::cleanPath(inDrive->drive()));

    // Cancel leaves the folders in use; Ok takes the boxes.
    inBox->setText(in);
    outBox->setText(out);
    control<QPushButton>(w, "CancelButton")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w.inFolder(), ownIn);
    // Opened again, the boxes show the folders in use: Ok without a change keeps them.
    control<QPushButton>(w, "Control")->click();
    EXPECT_EQ(inBox->text(), QDir::toNativeSeparators(ownIn));
    EXPECT_EQ(outBox->text(), QDir::toNativeSeparators(ownOut));
    control<QPushButton>(w, "OkButton")->click();
    EXPECT_EQ(w.inFolder(), QDir::toNativeSeparators(ownIn));
    EXPECT_EQ(w.outFolder(), QDir::toNativeSeparators(ownOut));
    control<QPushButton>(w, "Control")->click();
    inBox->setText(in);
    outBox->setText(out);
    control<QPushButton>(w, "OkButton")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w.inFolder(), in);
    EXPECT_EQ(w.outFolder(), out);
    // Opened again, the lists stand at the folders in use.
    control<QPushButton>(w, "Control")->click();
    EXPECT_EQ(inDir->folder(), in);
    EXPECT_EQ(outDir->folder(), out);
    control<QPushButton>(w, "CancelButton")->click();
    w.close();
}

// A run of many calculations stopped once and started again gives what an unstopped run gives: a stop
// leaves nothing behind that the next run takes up (a half-filled table, a flag still set, a case
// counter that goes on from where it stopped).
TEST_F(RunsWiring, StoppedOnceAndRunAgainTheBuildingStudy)
{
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

// After its steps, also when the range gives none, the building study calculates the open project once
// more as it stands: results older than the project's last change give way to its own.
TEST_F(RunsWiring, TheBuildingStudyCalculatesTheOpenProjectOnceMoreAfterItsSteps)
{
    QTimer::singleShot(0, [this] { app->runs().buildingStudy().reject(); });
    choose("MNUParamStudyBuilding");
    ParametricstudiesGenerell& w = app->runs().buildingStudy();
    w.Form_Load();
    w.show();
    const auto heat = [this] { return double(app->resultSets().CalcResult.TotalHeat()->Ene(0)); };
    const struct {
        const char* minimum;
        const char* maximum;
    } ranges[] = {{"1", "1"}, {"2", "1"}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.minimum);
        app->calculate();
        const double stale = heat();
        // Turned a quarter without a calculation: the results shown are older than the project.
        app->project().envelope.omgivning.ByggnadsVinkel += 90;
        const ProjectModel turned = app->project();
        app->activeProject().BackupTag.clear();
        control<QLineEdit>(w, "ParamMin")->setText(QString::fromLatin1(r.minimum));
        control<QLineEdit>(w, "ParamMax")->setText(QString::fromLatin1(r.maximum));
        control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("1"));
        ASSERT_TRUE(w.Draw_Click()) << prompt.messages().join(u'|').toStdString();
        w.background().wait();
        EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Parametric studie generell"));
        const double after = heat();
        EXPECT_NE(after, stale);
        EXPECT_EQ(app->project().envelope.omgivning.ByggnadsVinkel, turned.envelope.omgivning.ByggnadsVinkel);
        app->calculate();
        EXPECT_EQ(heat(), after);
        app->project().envelope.omgivning.ByggnadsVinkel -= 90;
    }
    w.reject();
}

// A unit without a parameter to study is calculated as it stands: results older than the project's last
// change give way to its own, and no result is kept for a column.
TEST_F(RunsWiring, TheUnitStudyOfAUnitWithoutParametersCalculatesTheProjectAsItStands)
{
    QTimer::singleShot(0, [this] { app->runs().unitStudy().reject(); });
    choose("MNUParamStudyHeat");
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    w.Form_Load();
    const auto unit = app->project().heatProduction.Unit(1);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->Heater_TypeNr, 1);
    const auto heat = [this] { return double(app->resultSets().CalcResult.TotalHeat()->Ene(0)); };
    app->calculate();
    const double stale = heat();
    app->project().envelope.omgivning.ByggnadsVinkel += 90;
    app->activeProject().BackupTag.clear();
    app->project().file.Pl_NewResultPending = 0;
    control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("3"));
    control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("1"));
    EXPECT_FALSE(w.Draw_Click());
    EXPECT_TRUE(control<QWidget>(w, "NoStud")->isVisibleTo(&w));
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("Parametric studie primheat"));
    const double after = heat();
    EXPECT_NE(after, stale);
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 0);
    app->calculate();
    EXPECT_EQ(heat(), after);
    app->project().envelope.omgivning.ByggnadsVinkel -= 90;
    w.reject();
}

// The same unit in a bar view of several columns with a change waiting for its column: the study's
// calculation asks for no column and keeps none; a range without steps calculates nothing.
TEST_F(RunsWiring, TheUnitStudyOfAUnitWithoutParametersAsksNoColumnAndARangeWithoutStepsCalculatesNothing)
{
    QTimer::singleShot(0, [this] { app->runs().unitStudy().reject(); });
    choose("MNUParamStudyHeat");
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    w.Form_Load();
    ASSERT_EQ(app->project().heatProduction.Unit(1)->Heater_TypeNr, 1);
    const auto heat = [this] { return double(app->resultSets().CalcResult.TotalHeat()->Ene(0)); };
    ProgramSettings& s = app->settings();
    s.Precentation_Mode_G = 1;
    s.StaplesPropNrOfCol = 3;
    s.StaplesPropAutoStore = 0;
    control<QCheckBox>(w, "ShowOption_0")->setChecked(true);
    control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("1"));
    const struct {
        const char* minimum;
        const char* maximum;
        bool calculates;
    } ranges[] = {{"1", "3", true}, {"3", "1", false}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.minimum);
        app->project().file.Pl_NewResultPending = 0;
        app->calculate();
        const double stale = heat();
        // Turned a quarter without a calculation: the change waits for its column.
        app->project().envelope.omgivning.ByggnadsVinkel += 90;
        app->activeProject().BackupTag.clear();
        app->project().file.Pl_NewResultPending = 1;
        std::vector<float> bars;
        for (int c = 1; c <= 3; ++c)
            bars.push_back(app->resultStore().StapelValue(c));
        control<QLineEdit>(w, "ParamMin")->setText(QString::fromLatin1(r.minimum));
        control<QLineEdit>(w, "ParamMax")->setText(QString::fromLatin1(r.maximum));
        bool asked = false;
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&asked] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                d->reject();
            }
        });
        chooser.start(0);
        EXPECT_FALSE(w.Draw_Click());
        chooser.stop();
        EXPECT_FALSE(asked);
        EXPECT_TRUE(control<QWidget>(w, "NoStud")->isVisibleTo(&w));
        EXPECT_EQ(heat() != stale, r.calculates);
        EXPECT_EQ(app->activeProject().BackupTag,
                  r.calculates ? QStringLiteral("Parametric studie primheat") : QString());
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(app->resultStore().StapelValue(c), bars[std::size_t(c - 1)]) << c;
        app->project().envelope.omgivning.ByggnadsVinkel -= 90;
    }
    w.reject();
}

TEST_F(RunsWiring, StoppedOnceAndRunAgainTheUnitStudy)
{
    QTimer::singleShot(0, [this] { app->runs().unitStudy().reject(); });
    choose("MNUParamStudyHeat");
    ParametricstudiesPrimHeat& w = app->runs().unitStudy();
    // A plain unit of kind 0, whose parameters the study varies.
    app->project().heatProduction.Unit(1)->Heater_TypeNr = 0;
    w.Form_Load();
    w.show();
    control<QCheckBox>(w, "ShowOption_1")->setChecked(true);
    control<QCheckBox>(w, "ShowOption_3")->setChecked(true);
    control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("1"));
    control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("3"));
    const float efficiency = app->project().heatProduction.Unit(1)->Efficiency;
    runStopAndRunAgain(w);
    EXPECT_EQ(app->project().heatProduction.Unit(1)->Efficiency, efficiency);
    w.reject();
}

TEST_F(RunsWiring, StoppedOnceAndRunAgainTheScenario)
{
    chooseEnglish();
    // One case at a time, so that the stop comes before the last case.
    app->runs().threads = 1;
    launchScenario();
    Scenario& w = app->runs().scenario();
    QPushButton* calc = control<QPushButton>(w, "Calc");
    calc->click();
    w.background().wait();
    const QStringList whole = scenarioLines(w);
    ASSERT_EQ(whole.size(), 50);
    EXPECT_TRUE(control<QLabel>(w, "Restext_0")->text().startsWith(QStringLiteral("Total number of calculations 50 ")));
    calc->click();
    EXPECT_FALSE(calc->isEnabled());
    // The counts the run started with stay until it ends.
    for (int row = 0; row <= 11; ++row)
        EXPECT_FALSE(control<QLineEdit>(w, QStringLiteral("Paramv_%1").arg(row).toLatin1().constData())->isEnabled()) << row;
    control<QPushButton>(w, "CancelCalc")->click();
    w.background().wait();
    EXPECT_LT(scenarioLines(w).size(), 50);
    // Stopped, the run gives the lines it had in case order: the first lines of the whole run.
    EXPECT_EQ(scenarioLines(w), whole.mid(0, scenarioLines(w).size()));
    EXPECT_FALSE(control<QLabel>(w, "Restext_0")->text().startsWith(QStringLiteral("Total number of calculations")));
    ASSERT_TRUE(calc->isEnabled());
    calc->click();
    w.background().wait();
    EXPECT_EQ(scenarioLines(w), whole);
    EXPECT_TRUE(control<QWidget>(w, "ResultView")->isVisible());
    EXPECT_TRUE(control<QLabel>(w, "Restext_0")->text().startsWith(QStringLiteral("Total number of calculations 50 ")));
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(w, "Paramv_11")->isEnabled());
}

// Opened from the menu over the maximised main window, in both languages: the scenario window fits the
// screen, belongs to the main window (so the window manager keeps it in front of it when the main
// window is clicked) and shows its run, a variant panel, the building stock and the run's grid.
TEST_F(RunsWiring, TheScenarioWindowStaysOverTheMainWindowAndFitsTheScreenInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        const QString language = name.left(2);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        app->mainWindow().showMaximized();
        launchScenario();
        Scenario& w = app->runs().scenario();
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), app->mainWindow().windowHandle());
        const auto fits = [&](const char* what) {
            QApplication::processEvents();
            EXPECT_LE(w.frameGeometry().width(), 1366) << what << " " << file;
            EXPECT_LE(w.frameGeometry().height(), 768) << what << " " << file;
            const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << what << " " << file << unbound.join(u'\n').toStdString();
            // The main window brought forward: the scenario window stays in front of it.
            testing::SaveScreenGrab(app->mainWindow(), QStringLiteral("scenario_%1_%2").arg(QLatin1String(what), language));
        };
        fits("opened");
        w.setCount(0, QStringLiteral("2"));
        w.setCount(11, QStringLiteral("3"));
        control<QPushButton>(w, "Calc")->click();
        w.background().wait();
        fits("run");
        w.setCount(5, QStringLiteral("3"));
        control<QPushButton>(w, "PrimRoul_3")->click();
        control<QPushButton>(w, "StandardValue_3")->click();
        fits("variants");
        control<QPushButton>(w, "PrimTrim_Cancel_3")->click();
        w.setCount(10, QStringLiteral("8"));
        control<QPushButton>(w, "PrimRoul_8")->click();
        fits("generation");
        control<QPushButton>(w, "PrimTrimEG_Cancel")->click();
        control<QPushButton>(w, "SetSize")->click();
        fits("stock");
        control<QPushButton>(w, "Stock_Ok")->click();
        control<QPushButton>(w, "EDITClim")->click();
        fits("grid");
        control<QPushButton>(w, "Hide_1")->click();
        control<QPushButton>(w, "Cancel")->click();
        EXPECT_FALSE(w.isVisible());
    }
}

// Shortly after it opens, the window times the open project's calculation once. With a clock that
// moves one second at every reading, three calculations pass three whole seconds: one second each. The
// run takes its elapsed time from the same clock: one reading at its start, one per case shown and one
// at its end.
TEST_F(RunsWiring, TheScenarioWindowTimesTheCalculationOnceAfterItOpensAndTellsTheRunsTime)
{
    chooseEnglish();
    QDateTime clock(QDate(2016, 5, 1), QTime(12, 0, 0));
    int readings = 0;
    app->runs().scenarioClock = [&] {
        ++readings;
        clock = clock.addSecs(1);
        return clock;
    };
    launchScenario();
    Scenario& w = app->runs().scenario();
    EXPECT_DOUBLE_EQ(w.SecondsPerRun, 0.15);
    const auto settle = [] {
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
    };
    settle();
    EXPECT_EQ(readings, 4);
    EXPECT_DOUBLE_EQ(w.SecondsPerRun, 1.0);
    // The estimates count 0.14 s a calculation whatever was measured.
    EXPECT_EQ(control<QLabel>(w, "Restext_2")->text(),
              QStringLiteral("For the whole scenario 50 calculations are needed. This takes about 7 seconds "));
    // Once per opening: shown again while open, the window does not measure again.
    w.show();
    settle();
    EXPECT_EQ(readings, 4);

    w.setCount(0, QStringLiteral("1"));
    w.setCount(1, QStringLiteral("1"));
    w.setCount(11, QStringLiteral("2"));
    readings = 0;
    control<QPushButton>(w, "Calc")->click();
    w.background().wait();
    QApplication::processEvents();
    ASSERT_EQ(scenarioLines(w).size(), 2);
    EXPECT_EQ(readings, 4);
    EXPECT_EQ(control<QLabel>(w, "Restext_0")->text(), QStringLiteral("Total number of calculations 2 Total time used is 3 seconds "));
    EXPECT_DOUBLE_EQ(w.SecondsPerRun, 1.5);

    // Closed and opened again, it measures again.
    w.close();
    readings = 0;
    launchScenario();
    settle();
    EXPECT_EQ(readings, 4);
    w.close();
}

// The scenario's figures at two floor areas. Type building 1 made 600 and 2400 m² of floor and put in
// the program's temporary folder, where the run takes it before the shipped one: each case's line gives
// the year's total heat in kWh per m² of floor (the result set's Wh/m² over 1000), the same at both
// areas, and the building's kWh is that times the floor area.
TEST_F(RunsWiring, TheScenariosFiguresArePerSquareMetreOfFloorAtEveryFloorArea)
{
    chooseEnglish();
    const QString shipped = QDir(app->runs().typeBuildingFolder()).filePath(QStringLiteral("Typbyggnad1.kr7"));
    const QString own = QDir(app->projectFile().tempFolder).filePath(QStringLiteral("Typbyggnad1.kr7"));
    ASSERT_TRUE(app->openChosenProject(shipped)) << prompt.messages().join(u'|').toStdString();
    const double shippedArea = app->project().building.Kr_Totalyta;
    ASSERT_GT(shippedArea, 0);
    const QRegularExpression figure(QStringLiteral("Result =([0-9.,]+) kWh/m²$"));
    std::map<int, std::vector<double>> listed;  // area -> kWh/m² of each case
    for (const int area : {600, 2400}) {
        ASSERT_TRUE(app->openChosenProject(shipped));
        ASSERT_TRUE(ScaleProject(app->project(), area / shippedArea));
        app->saveProjectTo(own);
        EXPECT_EQ(app->runs().typeBuildingPath(1), own);
        launchScenario();
        Scenario& w = app->runs().scenario();
        w.setCount(0, QStringLiteral("1"));
        w.setCount(1, QStringLiteral("1"));
        w.setCount(11, QStringLiteral("2"));
        control<QPushButton>(w, "Calc")->click();
        w.background().wait();
        QApplication::processEvents();
        const QStringList lines = scenarioLines(w);
        ASSERT_EQ(lines.size(), 2) << area;
        // The same cases calculated apart: the list gives their Wh/m² in kWh/m², rounded to 0.01.
        QStringList problems;
        const auto values = app->runs().runScenario(scenario::MakeCases(w.counts(), app->runs().variants).cases, 2, problems);
        ASSERT_TRUE(problems.isEmpty());
        for (int i = 0; i < 2; ++i) {
            const QRegularExpressionMatch m = figure.match(lines[i]);
            ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
            const double kWhPerM2 = kr7::testing::ShownNumber(m.captured(1));
            EXPECT_NEAR(kWhPerM2, values[std::size_t(i)].value / 1000, 0.005) << area << " case " << i;
            EXPECT_NEAR(floor_units::buildingKWh(values[std::size_t(i)].value, area), kWhPerM2 * area, 0.005 * area) << area;
            listed[area].push_back(kWhPerM2);
        }
        // A tenth off the UA: less heat.
        EXPECT_LT(listed[area][1], listed[area][0]) << area;
        w.close();
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(listed[2400][std::size_t(i)] / listed[600][std::size_t(i)], 1.0, 2e-3) << i;
        std::printf("case %d: %.2f kWh/m² at 600 m² (%.0f kWh), %.2f kWh/m² at 2400 m² (%.0f kWh)\n", i, listed[600][std::size_t(i)],
                    listed[600][std::size_t(i)] * 600, listed[2400][std::size_t(i)], listed[2400][std::size_t(i)] * 2400);
    }
    QFile::remove(own);
    EXPECT_EQ(app->runs().typeBuildingPath(1), shipped);
}

// A type building whose file's version field lies outside 199500..300000 is closed unread: its cases
// are left out and the run's closing message names it, and nothing else is said about it; the other
// type building is calculated.
TEST_F(RunsWiring, AScenarioTypeBuildingOfAnotherVersionIsSkipped)
{
    chooseEnglish();
    const QString own = QDir(app->projectFile().tempFolder).filePath(QStringLiteral("Typbyggnad1.kr7"));
    QDir().mkpath(app->projectFile().tempFolder);
    const QString shipped = QDir(app->runs().typeBuildingFolder()).filePath(QStringLiteral("Typbyggnad1.kr7"));
    QFile source(shipped);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray body = source.readAll().mid(4);
    for (const float version : {199499.0f, 300001.0f, 100.0f}) {
        SCOPED_TRACE(version);
        {
            QFile file(own);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray head(4, '\0');
            std::memcpy(head.data(), &version, 4);  // the file's 32-bit float, little-endian as written
            file.write(head + body);
        }
        ASSERT_EQ(app->runs().typeBuildingPath(1), own);
        launchScenario();
        Scenario& w = app->runs().scenario();
        w.setCount(0, QStringLiteral("1"));
        w.setCount(1, QStringLiteral("2"));
        w.setCount(11, QStringLiteral("1"));
        prompt.clear();
        control<QPushButton>(w, "Calc")->click();
        w.background().wait();
        QApplication::processEvents();
        const QStringList lines = scenarioLines(w);
        ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines[0].contains(app->settings().Language().Strings(scenario::BuildingLabelText).arg(2))) << lines[0].toStdString();
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.messages()[0], app->settings().Language().Strings(6043).arg(own));
        w.close();
    }
    QFile::remove(own);
}

// The output sheets at two floor areas and in the results window's per-m² and whole-building units:
// every heading names the unit its column is in, the per-m² figures are the same at 600 and 2400 m²,
// and the building's figures are the per-m² ones times the floor area. The results window has not been
// opened, so the settings hold no unit text of their own.
TEST_F(RunsWiring, TheMultiRunSheetsSayTheirUnitsAtEveryFloorArea)
{
    struct Units {
        int power, energy;
        const char* powerText;
        const char* energyText;
    };
    const Units perM2{0, 1, "W/m²", "kWh/m²,"}, whole{3, 5, "kW", "kWh/"};
    // (area, units) -> sheet kind -> row -> value
    std::map<std::pair<int, int>, std::map<int, std::map<int, double>>> seen;
    const int areas[] = {600, 2400};
    // The hot-water design power typed: on Auto it is sized by the probable flow of the building's
    // tapping points, which grows slower than the floor (its own test follows it over the floor area).
    app->project().QVV.QtvvPowc = 0;
    for (int area : areas) {
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString saved = QDir(root.path()).filePath(QStringLiteral("golv%1.kr7").arg(area));
        app->saveProjectTo(saved);
        ASSERT_TRUE(app->openChosenProject(saved)) << prompt.messages().join(u'|').toStdString();
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01);
        for (const Units& u : {perM2, whole}) {
            ProgramSettings& s = app->settings();
            s.StaplesPropPSort = u.power;
            s.StaplesPropESort = u.energy;
            Multiruns& w = open();
            const QString path = QDir(root.path()).filePath(QStringLiteral("enheter%1_%2.xlsx").arg(area).arg(u.power));
            control<QLineEdit>(w, "Text1")->setText(path);
            control<QPushButton>(w, "Command1")->click();
            for (const char* box : {"Check1_0", "Check1_1", "Check1_2"})
                control<QCheckBox>(w, box)->setChecked(true);
            control<QPushButton>(w, "Command2")->click();
            onlyRunDoneTold();
            const std::optional<office::Workbook> b = office::ReadXlsx(path);
            ASSERT_TRUE(b.has_value());
            for (int kind = 1; kind <= 3; ++kind) {
                const office::Sheet* sheet = b->sheet(multirun::OutputSheetName(kind));
                ASSERT_NE(sheet, nullptr);
                const QString power = QLatin1Char('[') + QString::fromUtf8(u.powerText) + QLatin1Char(']');
                const QString energy = QLatin1Char('[') + QString::fromUtf8(u.energyText);
                EXPECT_TRUE(sheet->text(2, 1).endsWith(power)) << sheet->text(2, 1).toStdString() << " | " << power.toStdString();
                EXPECT_TRUE(sheet->text(21, 1).contains(energy)) << sheet->text(21, 1).toStdString() << " | " << energy.toStdString();
                for (int row = 4; row <= 50; ++row)
                    if (const std::optional<double> v = sheet->number(row, 2))
                        seen[{area, u.power}][kind][row] = *v;
            }
            w.reject();
        }
    }
    auto at = [&seen](int area, int power, int kind, int row) { return seen[std::make_pair(area, power)][kind][row]; };
    auto near = [](double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(1.0, std::abs(b)); };
    int compared = 0;
    for (int kind = 1; kind <= 3; ++kind)
        for (int row = 4; row <= 50; ++row) {
            const double small = at(600, 0, kind, row), large = at(2400, 0, kind, row);
            if (row <= 38) {
                // W/m² and kWh/m² of floor: the same at both areas; kW is W/m² × area / 1000 and kWh is
                // kWh/m² × area.
                EXPECT_TRUE(near(large, small)) << kind << " row " << row << ": " << small << " / " << large;
                const double factor = row <= 19 ? 1000 : 1;
                for (int area : areas)
                    EXPECT_TRUE(near(at(area, 3, kind, row), at(area, 0, kind, row) * area / factor))
                        << kind << " row " << row << " at " << area << ": " << at(area, 3, kind, row);
            } else {
                // The heat-production rows are the building's kWh whatever the units chosen.
                EXPECT_TRUE(near(large, 4 * small)) << kind << " row " << row << ": " << small << " / " << large;
                EXPECT_TRUE(near(at(600, 3, kind, row), small)) << kind << " row " << row;
            }
            if (small != 0)
                ++compared;
        }
    EXPECT_GT(compared, 30);
    EXPECT_GT(at(600, 0, 3, 23), 0);
    EXPECT_GT(at(600, 0, 3, 45), 0);
}

// The studies' and the multi-run's figures against the open project's own calculation, at two floor
// areas: the studies' tables hold the year's Wh per m² of floor (the building study's total heat, the
// unit study's bought energy of the unit), their sheets the building's kWh, and the multi-run's heat rows
// the building's kWh of delivered heat.
TEST_F(RunsWiring, TheStudiesAndTheMultiRunGiveTheProjectsOwnFiguresInTheirUnitsAtTwoFloorAreas)
{
    struct Figures {
        double ownHeat = 0, buildingRow = 0, buildingSheet = 0;
        double ownBought = 0, unitRow = 0, unitSheet = 0;
        double ownDelivered = 0, multiRow = 0;
    };
    std::map<int, Figures> at;
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString saved = QDir(root.path()).filePath(QStringLiteral("hand%1.kr7").arg(area));
        app->saveProjectTo(saved);
        ASSERT_TRUE(app->openChosenProject(saved)) << prompt.messages().join(u'|').toStdString();
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01);
        const auto unit = app->project().heatProduction.Unit(1);
        ASSERT_TRUE(unit);
        unit->Heater_TypeNr = 0;
        app->calculate();
        Figures& f = at[area];
        f.ownHeat = app->resultSets().CalcResult.TotalHeat()->Ene(0);  // Wh/m² of floor, the year
        f.ownBought = app->heatModel()->BoughtEnergy(0, 0, 1);           // Wh/m² of floor, the year
        for (int u = 1; u <= app->heatModel()->UnitNr; ++u)
            if (app->heatModel()->Unit(u))
                f.ownDelivered += app->heatModel()->Energy(0, 1, 2, u) * area / 1000.0;  // kWh, radiators
        ASSERT_GT(f.ownHeat, 0);
        ASSERT_GT(f.ownBought, 0);

        const QString buildingBook = book(QStringLiteral("byggnad%1.xlsx").arg(area).toLatin1().constData());
        QTimer::singleShot(0, [&] {
            ParametricstudiesGenerell& w = app->runs().buildingStudy();
            control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(1);  // TotalHeat first
            control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("0,5"));
            control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("1,5"));
            control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("0,5"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            f.buildingRow = w.table().at(2, 1).toDouble();  // the U-value factor 1
            prompt.file(buildingBook);
            control<QPushButton>(w, "EXCEL")->click();
            control<QPushButton>(w, "Cancel")->click();
        });
        choose("MNUParamStudyBuilding");
        const std::optional<office::Workbook> bb = office::ReadXlsx(buildingBook);
        ASSERT_TRUE(bb.has_value());
        f.buildingSheet = bb->sheets()[0].number(5, 2).value_or(0);

        const QString unitBook = book(QStringLiteral("enhet%1.xlsx").arg(area).toLatin1().constData());
        QTimer::singleShot(0, [&] {
            ParametricstudiesPrimHeat& w = app->runs().unitStudy();
            // One step at the parameter's own value: the project as it is.
            const QString own = control<QLineEdit>(w, "ParamValue")->text();
            for (const char* box : {"ParamMin", "ParamMax"})
                control<QLineEdit>(w, box)->setText(own);
            control<QCheckBox>(w, "ShowOption_0")->setChecked(true);
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            ASSERT_EQ(w.table().rows(), 2);
            f.unitRow = w.table().at(1, 1).toDouble();
            prompt.file(unitBook);
            control<QPushButton>(w, "EXCEL")->click();
            control<QPushButton>(w, "Cancel")->click();
        });
        choose("MNUParamStudyHeat");
        const std::optional<office::Workbook> ub = office::ReadXlsx(unitBook);
        ASSERT_TRUE(ub.has_value());
        f.unitSheet = ub->sheets()[0].number(4, 2).value_or(0);

        Multiruns& m = open();
        const QString multi = book(QStringLiteral("fler%1.xlsx").arg(area).toLatin1().constData());
        control<QLineEdit>(m, "Text1")->setText(multi);
        control<QPushButton>(m, "Command1")->click();
        control<QCheckBox>(m, "Check1_0")->setChecked(true);
        control<QPushButton>(m, "Command2")->click();
        onlyRunDoneTold();
        f.multiRow = office::ReadXlsx(multi)->sheet(multirun::OutputTotalSheet)->number(42, 2).value_or(0);
        m.reject();
    }
    auto ratio = [](double program, double hand) { return hand == 0 ? 0.0 : program / hand; };
    for (const auto& [area, f] : at) {
        SCOPED_TRACE(area);
        EXPECT_NEAR(ratio(f.buildingRow, f.ownHeat), 1, 1e-4);
        EXPECT_NEAR(ratio(f.buildingSheet, f.buildingRow * area / 1000.0), 1, 2e-3);  // written as whole kWh
        EXPECT_NEAR(ratio(f.unitRow, f.ownBought), 1, 1e-4);
        EXPECT_NEAR(ratio(f.unitSheet, f.unitRow * area / 1000.0), 1, 2e-3);
        EXPECT_NEAR(ratio(f.multiRow, f.ownDelivered), 1, 1e-4);
    }
    // Per m² of floor the scaled building needs the same; the whole building four times as much.
    EXPECT_NEAR(ratio(at[2400].buildingRow, at[600].buildingRow), 1, 1e-3);
    EXPECT_NEAR(ratio(at[2400].buildingSheet, at[600].buildingSheet), 4, 4e-3);
    EXPECT_NEAR(ratio(at[2400].unitSheet, at[600].unitSheet), 4, 4e-3);
    EXPECT_NEAR(ratio(at[2400].multiRow, at[600].multiRow), 4, 4e-3);
}

// The multi-run's output sheet names each chiller's electricity under its own figure: the water
// circuit's chillers and the air cooling's, as the open project's own calculation gives them, in W/m²
// and kWh/m² of floor at either floor area.
TEST_F(RunsWiring, TheMultiRunSheetGivesEachChillerItsOwnFigure)
{
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString saved = QDir(root.path()).filePath(QStringLiteral("kyla%1.kr7").arg(area));
        app->saveProjectTo(saved);
        ASSERT_TRUE(app->openChosenProject(saved)) << prompt.messages().join(u'|').toStdString();
        app->settings().StaplesPropPSort = 0;  // W/m²
        app->settings().StaplesPropESort = 1;  // kWh/m²
        app->calculate();
        const ResultatClass& own = app->resultSets().CalcResult;
        ASSERT_GT(own.CoolMachWaterEl()->Ene(0), 0.0f);
        ASSERT_GT(own.CoolMachEl()->Ene(0), 0.0f);
        Multiruns& m = open();
        const QString path = book(QStringLiteral("kyla%1.xlsx").arg(area).toLatin1().constData());
        control<QLineEdit>(m, "Text1")->setText(path);
        control<QPushButton>(m, "Command1")->click();
        runTotalSheet(m, path);
        m.reject();
        const std::optional<office::Workbook> ran = office::ReadXlsx(path);
        ASSERT_TRUE(ran.has_value());
        const office::Sheet* sheet = ran->sheet(multirun::OutputTotalSheet);
        ASSERT_NE(sheet, nullptr);
        const Texts& texts = app->settings().Language();
        // The row of a caption in the power block (rows 4..19) or the energy block (rows 23..38).
        const auto rowOf = [&](int caption, int first) {
            for (int row = first; row < first + 16; ++row)
                if (sheet->text(row, 1) == texts.Strings(caption))
                    return row;
            return 0;
        };
        struct Chiller {
            int caption;
            const FysikalPtr& quantity;
        };
        for (const Chiller& c : {Chiller{7066, own.CoolMachWaterEl()}, Chiller{7065, own.CoolMachEl()}}) {
            SCOPED_TRACE(c.caption);
            const int power = rowOf(c.caption, 4), energy = rowOf(c.caption, 23);
            ASSERT_GT(power, 0);
            ASSERT_GT(energy, 0);
            EXPECT_NEAR(sheet->number(power, 2).value_or(0) / c.quantity->Maxeff(0), 1.0, 1e-3);
            EXPECT_NEAR(sheet->number(energy, 2).value_or(0) / (c.quantity->Ene(0) / 1000.0), 1.0, 1e-3);
        }
    }
}

// The building study's sheet holds every column of the result table, each under "Producerad energi", in
// kWh a year of the whole building, and the studied values as numbers, at either floor area: the step of
// factor 1 gives the open project's own year figure of each column.
TEST_F(RunsWiring, TheBuildingStudysSheetHoldsEverySeriesAsProducedEnergyAndTheStepsAsNumbers)
{
    // A Swedish run: the sheet's unit is the Swedish one.
    QString swedish = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(swedish), 2);
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString saved = QDir(root.path()).filePath(QStringLiteral("serier%1.kr7").arg(area));
        app->saveProjectTo(saved);
        ASSERT_TRUE(app->openChosenProject(saved)) << prompt.messages().join(u'|').toStdString();
        app->calculate();
        const ResultatClass& own = app->resultSets().CalcResult;
        // The diagram choice and the quantities of the result table's five columns (Wh/m² of floor).
        using Figures = std::array<double, 5>;
        const std::pair<int, Figures> choices[] = {
            {0, Figures{own.HeatBatt()->Ene(0), own.HeatRad()->Ene(0), own.CoolTotal()->Ene(0), own.CoolBatt()->Ene(0),
                        own.ElTotal()->Ene(0)}},
            {1, Figures{own.TotalHeat()->Ene(0), own.CoolTotal()->Ene(0), own.ElTotal()->Ene(0), own.AuxPart()->Ene(0),
                        own.LightPart()->Ene(0)}}};
        for (const auto& [diagram, ownFigures] : choices) {
            SCOPED_TRACE(diagram);
            const QString path = book(QStringLiteral("serier%1_%2.xlsx").arg(area).arg(diagram).toLatin1().constData());
            QTimer::singleShot(0, [&, diagram = diagram] {
                ParametricstudiesGenerell& w = app->runs().buildingStudy();
                control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(diagram);
                control<QLineEdit>(w, "ParamMin")->setText(QStringLiteral("0,5"));
                control<QLineEdit>(w, "ParamMax")->setText(QStringLiteral("1,5"));
                control<QLineEdit>(w, "ParamStep")->setText(QStringLiteral("0,5"));
                control<QPushButton>(w, "Draw")->click();
                w.background().wait();
                prompt.file(path);
                control<QPushButton>(w, "EXCEL")->click();
                control<QPushButton>(w, "Cancel")->click();
            });
            choose("MNUParamStudyBuilding");
            const std::optional<office::Workbook> b = office::ReadXlsx(path);
            ASSERT_TRUE(b.has_value());
            const office::Sheet& sheet = b->sheets()[0];
            EXPECT_EQ(sheet.lastColumn(), 6);
            EXPECT_EQ(sheet.lastRow(), 6);
            const double steps[3] = {0.5, 1.0, 1.5};
            for (int i = 0; i < 3; ++i) {
                const QVariant a = sheet.value(4 + i, 1);
                EXPECT_EQ(a.typeId(), QMetaType::Double) << i;
                EXPECT_EQ(a.toDouble(), steps[i]) << i;
            }
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(k);
                const int column = 1 + k;
                EXPECT_EQ(sheet.text(1, column), QStringLiteral("Producerad energi"));
                EXPECT_EQ(sheet.text(2, column), QStringLiteral("[kWh/år]"));
                for (int row = 4; row <= 6; ++row)
                    EXPECT_EQ(sheet.value(row, column).typeId(), QMetaType::Double) << row;
                // Factor 1 (row 5): the project's own year figure, Wh/m² of floor as kWh of the building.
                const double hand = ownFigures[std::size_t(k - 1)] * area / 1000.0;
                if (hand == 0.0)
                    EXPECT_EQ(sheet.number(5, column), std::optional<double>(0.0));
                else
                    EXPECT_NEAR(sheet.number(5, column).value_or(0) / hand, 1.0, 2e-3) << hand;
            }
            // The heat of the building is in the sheet, whatever the first column holds.
            EXPECT_GT(sheet.number(5, diagram == 0 ? 3 : 2).value_or(0), 1.0);
        }
    }
}

// The dwelling's U-value study from 0.6 to 1.4 in steps of 0.2, at 600 and 2400 m²: five cases, the last
// one 1.4 (four steps of 0.2 added to 0.6 in single precision give 1.4000001, which lost it). The chart
// shows the year's energies in kWh per m² of floor under an axis that says so, the factor 1 the project's
// own radiators. The sheet holds the five series the chart shows, each named in the row above its
// figures: the heating coil, which the exhaust-air dwelling has none of (0 kWh a year in every case),
// and beside it the radiators, the chart's kWh per m² of floor times the floor, kWh a year.
TEST_F(RunsWiring, TheDwellingsUValueStudyReachesItsMaximumAndShowsAndExportsWhatItsFiguresAre)
{
    app->settings().setDefinedLanguage(QStringLiteral("ENGLISH"), prompt);
    const Texts& texts = app->settings().Language();
    const ResultatClass names(texts);
    choose("MNUFile_new2");
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString saved = QDir(root.path()).filePath(QStringLiteral("bostad%1.kr7").arg(area));
        app->saveProjectTo(saved);
        ASSERT_TRUE(app->openChosenProject(saved)) << prompt.messages().join(u'|').toStdString();
        app->calculate();
        const double radiators = app->resultSets().CalcResult.HeatRad()->Ene(0) / 1000;  // kWh/m² of floor
        ASSERT_GT(radiators, 10);
        EXPECT_EQ(app->resultSets().CalcResult.HeatBatt()->Ene(0), 0.0f);
        const QString path = book(QStringLiteral("ustudie%1.xlsx").arg(area).toLatin1().constData());
        std::vector<double> shown;
        QStringList categories, seriesNames;
        QString axis;
        QTimer::singleShot(0, [&] {
            ParametricstudiesGenerell& w = app->runs().buildingStudy();
            control<QComboBox>(w, "Variablelista")->setCurrentIndex(0);
            control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(0);
            control<QLineEdit>(w, "ParamMin")->setText(kr7::testing::InLocale("0.6"));
            control<QLineEdit>(w, "ParamMax")->setText(kr7::testing::InLocale("1.4"));
            control<QLineEdit>(w, "ParamStep")->setText(kr7::testing::InLocale("0.2"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            const charts::BarChartSpec& spec = control<charts::BarChartView>(w, "ParamChart")->spec();
            categories = spec.categories;
            axis = spec.valueAxisTitle;
            if (spec.series.size() > 1)
                shown = spec.series[1].values;
            for (const charts::BarSeries& series : spec.series)
                seriesNames << series.name;
            kr7::testing::SaveScreenshot(w, QStringLiteral("ustudy_%1").arg(area));
            prompt.file(path);
            control<QPushButton>(w, "EXCEL")->click();
            control<QPushButton>(w, "Cancel")->click();
        });
        choose("MNUParamStudyBuilding");
        ASSERT_EQ(categories.size(), 5) << categories.join(u' ').toStdString();
        EXPECT_EQ(categories.back(), QLocale::system().toString(1.4, 'g', 7));
        EXPECT_EQ(axis, texts.Strings(2101));
        EXPECT_TRUE(axis.contains(QStringLiteral("kWh/m²"))) << axis.toStdString();
        ASSERT_EQ(shown.size(), 5u);
        // Factor 1 (the third case): the project's own radiators, kWh/m² of floor.
        EXPECT_NEAR(shown[2] / radiators, 1.0, 1e-3) << shown[2] << " " << radiators;
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i], shown[i - 1]) << i;
        std::printf("U-value study at %d m²: radiators", area);
        for (double v : shown)
            std::printf(" %.2f", v);
        std::printf(" kWh/m² of floor; own run %.2f\n", radiators);

        const std::optional<office::Workbook> b = office::ReadXlsx(path);
        ASSERT_TRUE(b.has_value());
        const office::Sheet& sheet = b->sheets()[0];
        EXPECT_EQ(sheet.lastColumn(), 6);
        EXPECT_EQ(sheet.lastRow(), 8);
        ASSERT_EQ(seriesNames.size(), 5);
        for (int column = 2; column <= 6; ++column) {
            EXPECT_EQ(sheet.text(1, column), texts.Strings(6066)) << column;
            EXPECT_EQ(sheet.text(2, column), texts.Strings(9725)) << column;
            EXPECT_EQ(sheet.text(3, column), seriesNames[column - 2]) << column;
        }
        EXPECT_EQ(sheet.text(3, 2), names.HeatBatt()->Namn());
        EXPECT_EQ(sheet.text(3, 3), names.HeatRad()->Namn());
        EXPECT_NEAR(sheet.number(8, 1).value_or(0), 1.4, 1e-9);
        std::printf("U-value study at %d m²: sheet radiators", area);
        for (int row = 4; row <= 8; ++row) {
            EXPECT_EQ(sheet.number(row, 2), std::optional<double>(0.0)) << row;
            // The radiators: the chart's kWh per m² of floor times the floor, kWh of the building a year.
            const double hand = shown[std::size_t(row - 4)] * area;
            const double program = sheet.number(row, 3).value_or(0);
            EXPECT_NEAR(program / hand, 1.0, 1e-6) << row;
            std::printf(" %.1f (hand %.1f)", program, hand);
        }
        std::printf(" kWh/year\n");
        // More heat loss, more heat for the radiators, step by step in the sheet as in the chart.
        for (int row = 5; row <= 8; ++row)
            EXPECT_GT(sheet.number(row, 3).value_or(0), sheet.number(row - 1, 3).value_or(0)) << row;
    }
}

TEST_F(RunsWiring, StoppedOnceAndRunAgainTheMultiRun)
{
    choose("MNUMultiruns");
    Multiruns& w = app->runs().multiruns();
    ASSERT_TRUE(w.isVisible());
    const QString path = QDir(root.path()).filePath(QStringLiteral("serie.xlsx"));
    control<QLineEdit>(w, "Text1")->setText(path);
    control<QPushButton>(w, "Command1")->click();
    ASSERT_TRUE(problems().isEmpty()) << problems().join(u'|').toStdString();
    control<QCheckBox>(w, "Check1_0")->setChecked(true);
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
    onlyRunDoneTold();
    const QStringList whole = totals();
    ASSERT_GT(whole.size(), 20);

    // Stopped behind its wait, then run again.
    bool waited = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("RunWait") && top->isVisible()) {
                waited = true;
                top->findChild<QPushButton*>(QStringLiteral("Stop"))->click();
            }
    });
    control<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(waited);
    prompt.clear();
    control<QPushButton>(w, "Command2")->click();
    onlyRunDoneTold();
    EXPECT_EQ(totals(), whole);
}

TEST_F(RunsWiring, StoppedOnceAndRunAgainTheWatchFolder)
{
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Auto Calculation Mode")));
    launcher.actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    ASSERT_TRUE(w.isVisible());
    const QString in = QDir(root.path()).filePath(QStringLiteral("in"));
    const QString out = QDir(root.path()).filePath(QStringLiteral("out"));
    chooseWatchFolders(w, in, out);
    QListWidget* log = control<QListWidget>(w, "LoggList");
    const auto put = [&](const char* name) {
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), QDir(in).filePath(QString::fromLatin1(name))));
    };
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
    EXPECT_EQ(log->count(), 1);
    EXPECT_TRUE(QFile::exists(QDir(in).filePath(QStringLiteral("b.kr7"))));

    // Started again, it is calculated and moved like the first.
    control<QPushButton>(w, "GoButton")->click();
    EXPECT_TRUE(w.running());
    tick();
    ASSERT_EQ(log->count(), 2);
    EXPECT_TRUE(log->item(1)->text().endsWith(QStringLiteral(" File:b.kr7 Result:Passed"))) << log->item(1)->text().toStdString();
    EXPECT_TRUE(QDir(in).entryList(QDir::Files).isEmpty());
    w.close();
}


namespace {

// The parametric study's chart writes its value-axis title along the axis; it shows whole (not cut to
// "Energy per year [kWh/m² …") when the title's text is no longer than the axis is long.
void ExpectValueAxisTitleWhole(ParametricWindow& w, const char* what)
{
    QApplication::processEvents();
    auto* view = w.findChild<charts::BarChartView*>(QStringLiteral("ParamChart"));
    ASSERT_NE(view, nullptr);
    QChart* chart = view->chart();
    ASSERT_NE(chart, nullptr);
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Vertical);
    ASSERT_FALSE(axes.isEmpty()) << what;
    const QString title = axes.first()->titleText();
    EXPECT_EQ(title, view->spec().valueAxisTitle) << what;
    const int needed = QFontMetrics(axes.first()->titleFont()).horizontalAdvance(title);
    EXPECT_LE(needed, chart->plotArea().height())
        << what << ": \"" << title.toStdString() << "\" needs " << needed << " px along an axis of " << chart->plotArea().height();
}

}  // namespace

// File > Parametric studies › The building (and › Heat production unit), drawn, in both languages.
TEST_F(RunsWiring, TheParametricStudysValueAxisTitleShowsWholeInBothLanguages)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new2");
        app->calculate();
        bool drawn = false;
        QTimer::singleShot(0, [&] {
            ParametricstudiesGenerell& w = app->runs().buildingStudy();
            control<QComboBox>(w, "Variablelista")->setCurrentIndex(0);
            control<QComboBox>(w, "Diagrphsel")->setCurrentIndex(0);
            control<QLineEdit>(w, "ParamMin")->setText(kr7::testing::InLocale("0.6"));
            control<QLineEdit>(w, "ParamMax")->setText(kr7::testing::InLocale("1.4"));
            control<QLineEdit>(w, "ParamStep")->setText(kr7::testing::InLocale("0.2"));
            control<QPushButton>(w, "Draw")->click();
            w.background().wait();
            ExpectValueAxisTitleWhole(w, "the building");
            kr7::testing::SaveScreenshot(w, QStringLiteral("parametric_axis_%1").arg(QString::fromLatin1(language).left(2)));
            drawn = true;
            control<QPushButton>(w, "Cancel")->click();
        });
        choose("MNUParamStudyBuilding");
        EXPECT_TRUE(drawn);
        QTimer::singleShot(0, [&] {
            ParametricstudiesPrimHeat& w = app->runs().unitStudy();
            ExpectValueAxisTitleWhole(w, "the heat production unit");
            w.reject();
        });
        choose("MNUParamStudyHeat");
        prompt.clear();
    }
}

}  // namespace
}  // namespace kr7

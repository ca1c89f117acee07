#include "app/wiring_fixture.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/climate/climate_class.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/export/curve_export_window.h"
#include "output/export/export_settings_form.h"
#include "output/export/variable_table.h"
#include "output/office/workbook.h"
#include "results/views/result_view_windows.h"
#include "results/views/show_detailed_day.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace kr7 {
namespace {

class CurveExportWiring : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        WiredProgram::SetUp();
        choose("MNUFile_new1");
    }
    ExportFK12& open()
    {
        choose("MNUFileExportKurvs");
        ExportFK12* w = app->curveExport().window();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }
    int classes() const
    {
        const RunTables& r = app->runTables();
        return r.Kv_MaxTempClass(0) - r.Kv_MinTempClass(0) + 1;
    }
};

TEST_F(CurveExportWiring, TheEntryOpensTheWindowWhoseButtonsFollowTheChoices)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUFileExportKurvs"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    ExportFK12& w = open();
    EXPECT_FALSE(entry->isChecked());  // choosing the entry leaves the quick mark alone
    EXPECT_EQ(w.windowTitle(), app->settings().Language().Strings(991));
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();

    // Every column list: the fixed entries, six per production unit, five of hot water.
    const int units = app->heatModel()->UnitNr;
    auto* column = control<QComboBox>(w, "Kolumnval_0");
    EXPECT_EQ(column->count(), 21 + 6 * units + 5);
    EXPECT_EQ(w.FirstHotWaterIndex(), 21 + 6 * units);
    // A new project starts with the year block; the parts of the day with "Dag och Natt".
    EXPECT_TRUE(control<QCheckBox>(w, "Omfång_0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "DagPeriodVal_3")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "DagPeriodVal_0")->isChecked());

    // Nothing chosen: no preview and no export.
    EXPECT_FALSE(control<QPushButton>(w, "PreShow_0")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Export_0")->isEnabled());
    column->setCurrentIndex(10);
    EXPECT_TRUE(control<QPushButton>(w, "PreShow_5")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(w, "Export_2")->isEnabled());
    // No block: the previews stay, the exports go.
    control<QCheckBox>(w, "Omfång_0")->setChecked(false);
    EXPECT_TRUE(control<QPushButton>(w, "PreShow_0")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(w, "Export_0")->isEnabled());

    // All months and back: the year and the days keep their states.
    auto* setAll = control<QPushButton>(w, "SetAll");
    setAll->click();
    EXPECT_TRUE(control<QCheckBox>(w, "Omfång_13")->isChecked());
    EXPECT_EQ(setAll->text(), app->settings().Language().Strings(4524));
    setAll->click();
    EXPECT_FALSE(control<QCheckBox>(w, "Omfång_2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "Omfång_0")->isChecked());
    EXPECT_EQ(setAll->text(), app->settings().Language().Strings(4523));

    // Cancel forgets the choices: the next opening shows the remembered ones, and the separator is the
    // tab again, no own sign typed.
    EXPECT_TRUE(control<QRadioButton>(w, "ValAvTEck_0")->isChecked());
    control<QRadioButton>(w, "ValAvTEck_8")->setChecked(true);
    control<QLineEdit>(w, "ValAvTEckT")->setText(QStringLiteral("|"));
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->project().CurveExportMemory(0), 1);
    open();
    EXPECT_EQ(control<QComboBox>(w, "Kolumnval_0")->currentIndex(), 0);
    EXPECT_TRUE(control<QCheckBox>(w, "Omfång_0")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "ValAvTEck_0")->isChecked());
    EXPECT_TRUE(control<QLineEdit>(w, "ValAvTEckT")->text().isEmpty());
    w.close();
}

TEST_F(CurveExportWiring, TheClipboardTheFileAndTheWorkbookGetTheSameRows)
{
    ExportFK12& w = open();
    control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(1);
    control<QCheckBox>(w, "DagPeriodVal_3")->setChecked(false);
    control<QCheckBox>(w, "DagPeriodVal_0")->setChecked(true);
    control<QPushButton>(w, "Export_0")->click();
    EXPECT_FALSE(w.isVisible());
    const QString text = QApplication::clipboard()->text();
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 3 + classes() + 1);
    EXPECT_EQ(lines[0], app->settings().Language().Strings(6625) + QLatin1Char('\t'));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[3].count(u'\t'), 2);  // the reference and the value, each followed by a Tab
    EXPECT_FALSE(text.contains(u'\r'));

    // The choices are remembered after an export.
    open();
    EXPECT_EQ(control<QComboBox>(w, "Kolumnval_0")->currentIndex(), 1);
    EXPECT_EQ(w.memory().columns[0], 1);

    // A cancelled file choice writes nothing and keeps the window; a chosen one gets CR LF lines.
    prompt.file(std::nullopt);
    control<QPushButton>(w, "Export_1")->click();
    EXPECT_TRUE(w.isVisible());
    const QString path = QDir(root.path()).filePath(QStringLiteral("kurvor.txt"));
    control<QCheckBox>(w, "DagPeriodVal_0")->setChecked(true);
    prompt.file(path);
    control<QPushButton>(w, "Export_1")->click();
    EXPECT_FALSE(w.isVisible());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 3 + classes());
    EXPECT_TRUE(bytes.endsWith("\t\r\n"));
    file.close();

    // The dialog asked about "kurvor" only: the "kurvor.txt" that exists is replaced only after the
    // program's own question is answered yes; a no writes nothing and keeps the window.
    const QString question = app->settings().Language().Strings(FileExistsQuestionText);
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    open();
    prompt.file(QDir(root.path()).filePath(QStringLiteral("kurvor")));
    prompt.answer(Answer::No);
    control<QPushButton>(w, "Export_1")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompt.showed(question));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    file.close();
    EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("kurvor"))));
    prompt.file(QDir(root.path()).filePath(QStringLiteral("kurvor")));
    prompt.answer(Answer::Yes);
    control<QPushButton>(w, "Export_1")->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 3 + classes());
    prompt.clear();

    // The workbook: titles and headers as texts, the values as numbers.
    open();
    const QString book = QDir(root.path()).filePath(QStringLiteral("kurvor.xlsx"));
    prompt.file(book);
    control<QPushButton>(w, "Export_2")->click();
    EXPECT_FALSE(w.isVisible());
    const std::optional<office::Workbook> read = office::ReadXlsx(book);
    ASSERT_TRUE(read.has_value());
    const office::Sheet& sheet = read->sheets()[0];
    EXPECT_EQ(sheet.text(1, 1), app->settings().Language().Strings(6625));
    EXPECT_EQ(sheet.value(3, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(sheet.value(4, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(sheet.number(4, 1), app->runTables().Kv_MinTempClass(0) / 2.0);
    EXPECT_EQ(sheet.lastRow(), 3 + classes());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A name whose last dot ends no real extension is a bare name: the text file gets ".txt" after it; a
// name with an extension of its own is written as typed.
TEST_F(CurveExportWiring, ANameWithADotButNoExtensionGetsTheTextFilesEnding)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"kurvor 2.1", "kurvor 2.1.txt"}, Case{"Kv. Tallen", "Kv. Tallen.txt"},
                          Case{"kurvor", "kurvor.txt"}, Case{"kurvor.csv", "kurvor.csv"}}) {
        SCOPED_TRACE(c.typed);
        ExportFK12& w = open();
        control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(1);
        prompt.file(QDir(root.path()).filePath(QString::fromUtf8(c.typed)));
        control<QPushButton>(w, "Export_1")->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(QFileInfo::exists(QDir(root.path()).filePath(QString::fromUtf8(c.written))));
        if (QString::fromUtf8(c.typed) != QString::fromUtf8(c.written)) {
            EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QString::fromUtf8(c.typed))));
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        prompt.clear();
    }
}

// The export menu's switches and the curve export's block boxes are the user's for the run of the
// program: opening a project keeps them, a new project resets them.
TEST_F(CurveExportWiring, OpeningAProjectKeepsTheExportChoicesAndANewProjectResetsThem)
{
    choose("MNUExportSetting");
    ExportSettingsForm* settings = app->exportWindows().settingsForm();
    ASSERT_TRUE(settings && settings->isVisible());
    control<QCheckBox>(*settings, "ShowIndata")->setChecked(false);
    control<QCheckBox>(*settings, "FastCurves")->setChecked(true);
    control<QPushButton>(*settings, "Ok")->click();
    ExportFK12& w = open();
    control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(1);
    control<QCheckBox>(w, "Omfång_0")->setChecked(false);
    control<QCheckBox>(w, "Omfång_2")->setChecked(true);
    control<QPushButton>(w, "Export_0")->click();
    ASSERT_FALSE(w.isVisible());

    const QString path = QDir(root.path()).filePath(QStringLiteral("Val.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    prompt.file(path);
    app->MNUFile_load_Click();
    ASSERT_EQ(app->project().file.Ps_AktuelProjectFile, path);
    app->mainWindow().MDIForm_Activate();
    EXPECT_EQ(app->project().ExportMenuSettings.ShowIndata, 0);
    EXPECT_EQ(app->project().ExportMenuSettings.FastCurves, 1);
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUFileExportIndata"))->isVisible());
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUFileExportKurvs"))->isChecked());
    open();
    EXPECT_FALSE(control<QCheckBox>(w, "Omfång_0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "Omfång_2")->isChecked());
    control<QPushButton>(w, "Cancel")->click();

    // File > New: no single entry, every entry shown and unmarked, the year block ticked.
    choose("MNUFile_new1");
    app->mainWindow().MDIForm_Activate();
    EXPECT_EQ(app->project().ExportMenuSettings, ExportMenuSettingsRecord());
    EXPECT_TRUE(menuItem(app->mainWindow(), QStringLiteral("MNUFileExportIndata"))->isVisible());
    open();
    EXPECT_TRUE(control<QCheckBox>(w, "Omfång_0")->isChecked());
    control<QPushButton>(w, "Cancel")->click();
}

TEST_F(CurveExportWiring, ThePreviewDrawsTheBlockInTheDetailedDayViewAndKeepsTheWindow)
{
    ExportFK12& w = open();
    control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(10);
    control<QComboBox>(w, "Kolumnval_1")->setCurrentIndex(16);
    ShowDetailedDay& view = app->resultViewWindows().detailedDay();
    QString where;
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        shown = view.isVisible();
        where = view.WhereInDiagram()->text();
        view.DrawEnergyBalance();
        testing::SaveScreenshot(view, QStringLiteral("curve_preview"));
        view.close();
    });
    control<QPushButton>(w, "PreShow_0")->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(where, app->settings().Language().Strings(4535));
    // Two groups of the reference and two values: the chart reads YStop + 1 columns.
    EXPECT_EQ(view.XStop, classes());
    EXPECT_EQ(view.YStop, 5);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.memory().columns[0], 0);  // a preview remembers nothing
    w.close();
}

TEST_F(CurveExportWiring, TheWindowInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        ExportFK12& w = open();
        const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().width(), 1366) << file;
        EXPECT_LE(w.sizeHint().height(), 740) << file;
        w.resize(w.sizeHint());
        testing::SaveScreenshot(w, QStringLiteral("curve_export_%1").arg(name.left(2)));
        // The preview of a month in the detailed-day view, captioned with the month.
        control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(10);
        ShowDetailedDay& view = app->resultViewWindows().detailedDay();
        QStringList unboundView;
        QTimer::singleShot(0, &w, [&] {
            view.DrawEnergyBalance();
            unboundView = testing::UnboundTexts(view, app->settings().Language());
            testing::SaveScreenshot(view, QStringLiteral("curve_preview_%1").arg(name.left(2)));
            view.close();
        });
        control<QPushButton>(w, "PreShow_2")->click();
        EXPECT_TRUE(unboundView.isEmpty()) << file << unboundView.join(u'\n').toStdString();
        w.close();
    }
}

TEST_F(CurveExportWiring, TheVariableTableInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        app->calculate();  // the calculation names the columns in the language of the run
        ASSERT_TRUE(app->openers().open(QStringLiteral("MNU_exportfil")));
        VariableTableWindow* w = app->variableTable().window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), app->settings().Language().Strings(800));
        const QStringList unbound = testing::UnboundTexts(*w, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        // The first row is the climate's lowest class.
        EXPECT_EQ(control<QLabel>(*w, "L1_1")->text(), PlainNumber(app->runTables().Kv_MinTempClass(0) / 2.0));
        EXPECT_NE(w->findChild<QScrollBar*>(QStringLiteral("VS")), nullptr);
        testing::SaveScreenshot(*w, QStringLiteral("variable_table_%1").arg(name.left(2)));
        control<QPushButton>(*w, "OK")->click();
        EXPECT_FALSE(w->isVisible());
    }
}

// The energy of the curves summed over the classes is the year's energy of the results: the heating coil
// and the heat recovery, day part and night part, in kWh/m².
TEST_F(CurveExportWiring, TheEnergyCurvesAddUpToTheYearsEnergyOfTheResults)
{
    ExportFK12& w = open();
    control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(10);
    control<QComboBox>(w, "Kolumnval_1")->setCurrentIndex(16);
    control<QCheckBox>(w, "Energi")->setChecked(true);
    control<QPushButton>(w, "Export_0")->click();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3 + classes() + 1);
    double coil = 0, recovery = 0;
    for (int i = 3; i < lines.size() - 1; ++i) {
        const QStringList c = lines[i].split(u'\t');
        ASSERT_EQ(c.size(), 7);
        coil += QLocale::system().toDouble(c[1]) + QLocale::system().toDouble(c[4]);
        recovery += QLocale::system().toDouble(c[2]) + QLocale::system().toDouble(c[5]);
    }
    ResultatClass& r = app->resultSets().CalcResult;
    // Each cell is rounded to three decimals.
    const double rounding = 2 * classes() * 0.0005;
    EXPECT_NEAR(coil, r.HeatBatt()->Ene(0) / 1000.0, rounding);
    EXPECT_NEAR(recovery, r.HeatHX()->Ene(0) / 1000.0, rounding);
    EXPECT_GT(recovery, 1);
}

// The curves are per m² of floor: the heating coil's energy over the year's classes is the result's
// coil energy in Wh/m² over 1000, at a small and a large floor area alike (no division by the area).
TEST_F(CurveExportWiring, TheCoilEnergyCurveIsPerSquareMetreAtBothFloorAreas)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        ExportFK12& w = open();
        for (int i = 0; i < 8; ++i)
            control<QComboBox>(w, QStringLiteral("Kolumnval_%1").arg(i))->setCurrentIndex(i == 0 ? 10 : 0);
        control<QCheckBox>(w, "Energi")->setChecked(true);
        control<QPushButton>(w, "Export_0")->click();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        ASSERT_EQ(lines.size(), 3 + classes() + 1);
        double coil = 0;
        for (int i = 3; i < lines.size() - 1; ++i) {
            const QStringList c = lines[i].split(u'\t');
            ASSERT_EQ(c.size(), 5);
            coil += QLocale::system().toDouble(c[1]) + QLocale::system().toDouble(c[3]);
        }
        const double hand = app->resultSets().CalcResult.HeatBatt()->Ene(0) / 1000.0;  // kWh/m²
        EXPECT_GT(hand, 0);
        EXPECT_NEAR(coil / hand, 1.0, 2 * classes() * 0.0005 / hand);
    }
}

TEST_F(CurveExportWiring, TheSingleExportEntryDoesTheExportItsCaptionNames)
{
    app->project().ExportMenuSettings.OneExportType = 2;
    app->mainWindow().SetExportMenu();
    QAction* single = menuItem(app->mainWindow(), QStringLiteral("MNUFileExport_M"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->text(), app->settings().Language().Strings(7277));
    choose("MNUFileExport_M");
    ASSERT_NE(app->curveExport().window(), nullptr);
    EXPECT_TRUE(app->curveExport().window()->isVisible());
    app->curveExport().window()->close();

    // The results: the results window's copy asks for its workbook.
    app->project().ExportMenuSettings.OneExportType = 3;
    app->mainWindow().SetExportMenu();
    prompt.file(std::nullopt);
    choose("MNUFileExport_M");
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_FALSE(app->curveExport().window()->isVisible());
}

// A climate with day-by-day temperatures for 365 days: the days block has 365 rows, "01-01" to "12-31".
TEST_F(CurveExportWiring, TheDaysOfTheClimateGiveOneRowEach)
{
    ClimateClass& climate = app->climate();
    for (int d = 1; d <= 365; ++d)
        for (int p = 0; p <= 2; ++p)
            for (int h = -1; h <= 49; ++h)
                climate.setOutdoorTempDay(std::int16_t(p), std::int16_t(d), std::int16_t(h), h == -1 ? float(d) : d < 180 ? -5.0f : 10.0f);
    climate.DetaljedTemp = true;
    ExportFK12& w = open();
    auto* days = control<QCheckBox>(w, "Omfång_1");
    EXPECT_TRUE(days->isEnabled());
    EXPECT_EQ(days->text(), app->settings().Language().Strings(4520));
    control<QCheckBox>(w, "Omfång_0")->setChecked(false);
    days->setChecked(true);
    control<QComboBox>(w, "Kolumnval_0")->setCurrentIndex(1);
    control<QPushButton>(w, "Export_0")->click();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3 + 365 + 1);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("0\t01-01\t")));
    EXPECT_TRUE(lines[3 + 364].startsWith(QStringLiteral("364\t12-31\t")));
    // The first day's day part: -5 °C, the class of -10 half degrees.
    EXPECT_EQ(lines[3].split(u'\t').value(2), Format(-5, QStringLiteral("00.0")));
    // The days block is remembered with the other blocks.
    EXPECT_EQ(app->project().CurveExportMemory(1), 1);
    EXPECT_EQ(app->project().CurveExportMemory(0), 0);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// A production unit's curves are per m² of floor: the delivered room heat and hot-water heat of unit 1
// summed over the year's classes are the heat model's yearly figures for that unit in Wh/m² over 1000, at
// a small and a large floor area alike (no division by the area).
TEST_F(CurveExportWiring, TheProductionUnitCurvesArePerSquareMetreAtBothFloorAreas)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        app->project().building.Kr_Totalyta = area;
        app->calculate();
        ASSERT_GE(app->heatModel()->UnitNr, 1);
        ExportFK12& w = open();
        // Unit 1: delivered room heat (entry 21) and delivered hot-water heat (entry 23).
        for (int i = 0; i < 8; ++i)
            control<QComboBox>(w, QStringLiteral("Kolumnval_%1").arg(i))->setCurrentIndex(i == 0 ? 21 : i == 1 ? 23 : 0);
        control<QCheckBox>(w, "Energi")->setChecked(true);
        control<QPushButton>(w, "Export_0")->click();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        ASSERT_EQ(lines.size(), 3 + classes() + 1);
        // The headers say the energy unit of the year block.
        EXPECT_TRUE(lines[2].contains(QStringLiteral("[kWh/m²]"))) << lines[2].toStdString();
        double room = 0, hotWater = 0;
        for (int i = 3; i < lines.size() - 1; ++i) {
            const QStringList c = lines[i].split(u'\t');
            ASSERT_EQ(c.size(), 7);
            room += QLocale::system().toDouble(c[1]) + QLocale::system().toDouble(c[4]);
            hotWater += QLocale::system().toDouble(c[2]) + QLocale::system().toDouble(c[5]);
        }
        // The model's delivered heat (step 2) of unit 1 for room heat (use 1) and hot water (use 3), Wh/m².
        const double roomHand = app->heatModel()->Energy(0, 1, 2, 1) / 1000.0;
        const double hotWaterHand = app->heatModel()->Energy(0, 3, 2, 1) / 1000.0;
        EXPECT_GT(roomHand, 0.1);
        EXPECT_GT(hotWaterHand, 1);
        const double rounding = 2 * classes() * 0.0005;
        EXPECT_NEAR(room, roomHand, rounding);
        EXPECT_NEAR(hotWater, hotWaterHand, rounding);
        w.close();
    }
}

}  // namespace
}  // namespace kr7

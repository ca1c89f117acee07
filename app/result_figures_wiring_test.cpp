// The result-figure windows from the main window's menus, and the number table of a calculated office.
#include "app/application.h"
#include "app/heat_pump_fixture.h"
#include "app/wiring_fixture.h"
#include "app/grunden.h"
#include "input/runs/auto_calc.h"
#include "app/runs_host.h"
#include "core/settings/program_settings.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/dynamic_value.h"
#include "core/settings/language.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"
#include "core/ui/test_window_texts.h"
#include "engine/driver/run_tables.h"
#include "model/heatproduction/primar_energi.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/result_set_store.h"
#include "model/results/number_table.h"
#include "project/file/number_text.h"
#include "results/figures/change_results.h"
#include "results/figures/number_table_view.h"
#include "project/services/project_scale.h"
#include "results/window/res.h"
#include "model/results/number_table.h"
#include "output/charts/bar_chart.h"
#include "output/office/workbook.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

struct FiguresWired : kr7::testing::WiredProgram {
    FiguresWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // A new office of that floor area (the type building of 600 m² scaled), calculated.
    void calculatedOffice(float area)
    {
        choose("MNUFile_new1");
        if (area != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        }
        app->calculate();
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, area);
    }

    // A new office whose results are kept in two columns, chosen by the user, in the energy view.
    ProgramSettings& newOfficeWithTwoColumns()
    {
        choose("MNUFile_new1");
        ProgramSettings& s = app->settings();
        s.StaplesPropNrOfCol = 2;
        s.StaplesPropAutoStore = 0;
        s.Precentation_Mode_G = 1;
        return s;
    }

    // Answers the column chooser with the first column whenever it shows, counting its showings.
    static std::unique_ptr<QTimer> answerTheColumnChooser(int& asked)
    {
        auto answer = std::make_unique<QTimer>();
        answer->setInterval(0);
        QObject::connect(answer.get(), &QTimer::timeout, [&asked] {
            if (auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                chooser && chooser->objectName() == QStringLiteral("witchsaple")) {
                ++asked;
                chooser->findChild<QPushButton*>(QStringLiteral("StapleName_1"))->click();
            }
        });
        answer->start();
        return answer;
    }
};

TEST_F(FiguresWired, AverageFlowsOpenModallyFromTheDataMenu)
{
    QString opened;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = d->objectName();
            d->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        }
    });
    choose("MNUAverageflow");
    EXPECT_EQ(opened, QStringLiteral("AverageFlow"));
}

TEST_F(FiguresWired, TheAverageFlowsAreThoseOfTheLatestCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    // The office's ventilation runs by day: a flow over the year in the daytime, the mean over the week
    // between the weekday and the holiday, nothing of it 0.
    QStringList values;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < 9; ++i)
            values << d->findChild<QLabel*>(QStringLiteral("Value_%1").arg(i))->text();
        d->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    choose("MNUAverageflow");
    ASSERT_EQ(values.size(), 9);
    const auto number = [&](int i) { return QLocale::system().toDouble(values[i]); };
    EXPECT_GT(number(0), 0.0) << values.join(u' ').toStdString();  // weekdays, daytime
    EXPECT_GT(number(2), 0.0) << values.join(u' ').toStdString();  // weekdays, whole day
    EXPECT_GT(number(8), 0.0) << values.join(u' ').toStdString();  // the week's mean, whole day
    const auto& flows = app->runTables().caseBalance.Lv_AverageFlows;
    for (int d = 0; d <= 2; ++d)
        EXPECT_NEAR(flows(0, d, 0), 5.0 / 7.0 * flows(0, d, 1) + 2.0 / 7.0 * flows(0, d, 2), 1e-5);
}

TEST_F(FiguresWired, ChangeResultsEditsTheLatestResultAndSavesACopyOfTheProject)
{
    choose("MNUFile_new1");
    choose("MNUchg");
    ChangeResults* w = app->changeResultsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("OK"))->isVisible());
    const QString ownFile = app->project().file.Ps_AktuelProjectFile;
    const QString copy = QDir(root.path()).filePath(QStringLiteral("corrected.kr7"));
    w->findChild<QLineEdit*>(QStringLiteral("EnergyTotal_8"))->setText(QStringLiteral("12,5"));
    prompt.file(copy);
    w->findChild<QPushButton*>(QStringLiteral("SaveAs"))->click();
    EXPECT_EQ(app->resultSets().CalcResult.LightPart()->Ene(0), 12500.0f);
    EXPECT_TRUE(QFile::exists(copy)) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().file.Ps_AktuelProjectFile, ownFile);
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FiguresWired, ChangeResultsSavesATemplateNameAsATemplateFile)
{
    choose("MNUFile_new1");
    choose("MNUchg");
    ChangeResults* w = app->changeResultsWindow();
    ASSERT_NE(w, nullptr);
    const QString project = QDir(root.path()).filePath(QStringLiteral("corrected.kr7"));
    const QString templ = QDir(root.path()).filePath(QStringLiteral("corrected.kri"));
    prompt.file(project);
    w->findChild<QPushButton*>(QStringLiteral("SaveAs"))->click();
    prompt.file(templ);
    w->findChild<QPushButton*>(QStringLiteral("SaveAs"))->click();
    auto head = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(8) : QByteArray();
    };
    ASSERT_EQ(head(project).size(), 8) << prompt.messages().join(u'|').toStdString();
    ASSERT_EQ(head(templ).size(), 8) << prompt.messages().join(u'|').toStdString();
    // A project file starts with its version, a template file with the template's heading.
    EXPECT_NE(head(templ), head(project));
    // A bare name with the template filter chosen is a template too, and its save says what it holds.
    const QString bare = QDir(root.path()).filePath(QStringLiteral("rättad"));
    prompt.clear();
    prompt.file(bare, 1);
    w->findChild<QPushButton*>(QStringLiteral("SaveAs"))->click();
    EXPECT_EQ(head(bare + QStringLiteral(".kri")), head(templ)) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(bare + QStringLiteral(".kr7")));
    EXPECT_TRUE(prompt.showed(app->settings().Language().Strings(5146)));
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

TEST_F(FiguresWired, ChangeResultsOpensInThePerSquareMetreViewEachTime)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUchg");
    ChangeResults* w = app->changeResultsWindow();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("EnergyTotal_8"));
    const QString perM2 = box->text();
    auto* showalls = w->findChild<QCheckBox*>(QStringLiteral("Showalls"));
    showalls->setChecked(true);
    EXPECT_NE(box->text(), perM2);
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    choose("MNUchg");
    EXPECT_FALSE(showalls->isChecked());
    EXPECT_EQ(box->text(), perM2);
    // The per-m² view writes back: Save As is not refused.
    prompt.file(std::nullopt);
    w->findChild<QPushButton*>(QStringLiteral("SaveAs"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    w->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

TEST_F(FiguresWired, TheNumberTableShowsTheCalculatedOffice)
{
    choose("MNUFile_new1");
    app->calculate();
    ProgramSettings& settings = app->settings();
    settings.ShowBuildingNetNeed = 1;
    settings.StaplesPropESortText = QStringLiteral("kWh/m²");
    figures::NumberTableSource source;
    source.settings = &settings;
    source.latest = &app->resultSets().CalcResult;
    source.totalArea = app->project().building.Kr_Totalyta;
    const HeatModelRef model = app->heatModel();
    source.maxPowerTot = [model](int dayPart, int kind) { return model ? model->MaxPower_Tot(dayPart, kind) : 0.0f; };
    source.numberText = [](int decimals, double v) { return NumberToText(decimals, v, 0, 40); };
    prompt.clear();  // what the start-up and the calculation said is not the table's
    NumberTableView view(prompt, settings.Language());
    view.Dataval_Click(source, -1, figures::HeadWithSort(settings, settings.Language(), 1, 1));
    view.placeRows(app->resultSets().CalcResult, false);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), 0);
    EXPECT_NE(view.cell("Restot_E", 3)->text(), NumberToText(settings.ResDecimals, 0, 0, 40));
    const QStringList unbound = kr7::testing::UnboundTexts(view, settings.Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(view, QStringLiteral("number_table_office"));
}

// A kept result of 3.5 kWh/m² (the hot water a user typed) shows in the number table as 4, halves
// upward, in both languages: it showed as 3.
TEST_F(FiguresWired, TheNumberTableRoundsAKeptHalfUpward)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new1");
        app->calculate();
        ProgramSettings& settings = app->settings();
        settings.StaplesPropESortText = QStringLiteral("kWh/m²");
        ASSERT_EQ(settings.ResDecimals, 0);
        figures::NumberTableSource source;
        source.settings = &settings;
        source.latest = &app->resultSets().CalcResult;
        source.totalArea = app->project().building.Kr_Totalyta;
        source.storedValue = [](int, int, int) { return 3500.0; };  // Wh/m², kept as the results hold it
        source.numberText = [](int decimals, double v) { return NumberToText(decimals, v, 0, 40); };
        NumberTableView view(prompt, settings.Language());
        view.Dataval_Click(source, 0, figures::HeadWithSort(settings, settings.Language(), 1, 1));
        EXPECT_EQ(view.cell("Restot_E", 2)->text(), QStringLiteral("4"));
        EXPECT_EQ(view.cell("Resdag_E", 2)->text(), QStringLiteral("4"));
    }
}

TEST_F(FiguresWired, TheResultsWindowShowsTheOfficesBarsAndNumberTable)
{
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    res.resize(1300, 700);
    res.ViewEnergyStapleSelect_Click();
    ASSERT_NE(res.numberTable(), nullptr);
    EXPECT_TRUE(res.numberTable()->isVisibleTo(&res));
    const QString total = res.numberTable()->cell("Restot_E", 3)->text();
    EXPECT_FALSE(total.isEmpty());
    EXPECT_NE(total, NumberToText(app->settings().ResDecimals, 0, 0, 40));
    const charts::BarChartSpec& bars = res.chartEP().spec();
    ASSERT_FALSE(bars.series.empty());
    double sum = 0;
    for (const auto& series : bars.series)
        for (double v : series.values)
            sum += v;
    EXPECT_GT(sum, 0);
    const QStringList unbound = kr7::testing::UnboundTexts(res, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    kr7::testing::SaveScreenshot(res, QStringLiteral("results_window_office"));
}

// Rows 0 to 15 of the number table are named by the short names of the latest result's quantities, in
// the language chosen: the three totals and the two recoveries say of what.
TEST_F(FiguresWired, TheNumberTableNamesItsRowsByTheResultsShortNames)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new1");
        app->calculate();
        Res& res = app->resultsWindow();
        res.Form_Activate();
        ASSERT_NE(res.numberTable(), nullptr);
        const ResultatClass& result = app->resultSets().CalcResult;
        const Texts& t = app->settings().Language();
        QSet<QString> captions;
        for (int row = 0; row <= 15; ++row) {
            const QString caption = res.numberTable()->cell("Desc_E", row)->text();
            EXPECT_EQ(caption, figures::GetObject(result, row)->sNamn()) << row;
            captions.insert(caption);
        }
        EXPECT_EQ(captions.size(), 16);
        EXPECT_EQ(res.numberTable()->cell("Desc_E", 3)->text(), t.Strings(1487));   // the total heat
        EXPECT_EQ(res.numberTable()->cell("Desc_E", 11)->text(), t.Strings(1543));  // the total electricity
        EXPECT_EQ(res.numberTable()->cell("Desc_E", 14)->text(), t.Strings(1493));  // the total cooling
    }
}

// The solar-cell row shows after a calculation of a project with a solar-cell unit, and goes again
// when the next calculation has none.
TEST_F(FiguresWired, TheSolarCellRowShowsWhileTheLatestCalculationHadSolarCells)
{
    choose("MNUFile_new1");
    Res& res = app->resultsWindow();
    auto rowShown = [&] {
        res.ViewEnergyStapleSelect_Click();
        return res.numberTable()->cell("Desc_E", 40)->isVisibleTo(res.numberTable());
    };
    app->calculate();
    ASSERT_NE(res.numberTable(), nullptr);
    EXPECT_FALSE(rowShown());
    Primärenergi& heat = app->project().heatProduction;
    const int units = heat.UnitNr;
    ASSERT_EQ(heat.Additem(), 1);
    heat.Unit(units + 1)->Heater_Nr = 14;
    app->calculate();
    EXPECT_EQ(app->runTables().caseBalance.Lv_SolarCellFound, 1);
    EXPECT_TRUE(rowShown());
    heat.SubItem();
    app->calculate();
    EXPECT_FALSE(rowShown());
}

// The regulation row stands under the day, night and total headings: its edition and requirement say
// what they are, beside the building's specific energy use.
TEST_F(FiguresWired, TheRegulationRowNamesItsEditionAndRequirement)
{
    choose("MNUFile_new1");
    app->calculate();
    const FysikalPtr bbr = app->resultSets().CalcResult.BBR();
    ASSERT_GT(bbr->Ene(1), 0);
    Res& res = app->resultsWindow();
    res.resize(1300, 700);
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        res.ViewEnergyStapleSelect_Click();
        ASSERT_NE(res.numberTable(), nullptr);
        const QLocale& l = QLocale::system();
        // The edition as plain text, the requirement with one decimal, as the figures of the other rows.
        EXPECT_EQ(res.numberTable()->cell("Resdag_E", 21)->text(), PlainText(DynamicValue(bbr->Ene(1)), l));
        EXPECT_EQ(res.numberTable()->cell("Resnatt_E", 21)->text(), Format(DynamicValue(bbr->Ene(2)), QStringLiteral("0.0"), l));
        EXPECT_FALSE(res.numberTable()->cell("Resdag_E", 21)->text().contains(u'B'));
        EXPECT_EQ(res.numberTable()->cell("Restot_E", 21)->text(), Format(DynamicValue(bbr->Ene(0)), QStringLiteral("0.0"), l));
        kr7::testing::SaveScreenshot(*res.numberTable(), QStringLiteral("results_regulation_row_%1").arg(name.left(2)));
    }
}

TEST_F(FiguresWired, TheOfficesCoolingFallsMostlyInTheDayPart)
{
    // The office is cooled for the sun and the people of its working day: the number table's cooling
    // row shows more in the day part than in the night part.
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    res.ViewEnergyStapleSelect_Click();
    ASSERT_NE(res.numberTable(), nullptr);
    const auto shown = [&](const char* column) {
        const QLabel* cell = res.numberTable()->cell(column, 14);  // the cooling delivered
        EXPECT_NE(cell, nullptr);
        QString text = cell ? cell->text() : QString();
        for (const QChar space : {QChar(u' '), QChar(0xA0), QChar(0x202F)})
            text.remove(space);  // thousands separators
        return NumValueSimple(text);
    };
    const double day = shown("Resdag_E");
    const double night = shown("Resnatt_E");
    EXPECT_GT(day, 0);
    EXPECT_GT(day, 2 * night) << "day " << day << ", night " << night;
    const FysikalPtr cooling = app->resultSets().CalcResult.CoolTotal();
    EXPECT_GT(cooling->Ene(1), 2 * cooling->Ene(2));
}


// The figures entry of the main menu takes the number panel away, so the chart or the duration
// diagrams get the whole window, and brings it back.
TEST_F(FiguresWired, TheFiguresEntryTakesTheNumberPanelAwayAndTheDiagramsFollow)
{
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    res.show();
    res.resize(1200, 700);
    auto* panel = res.findChild<QWidget*>(QStringLiteral("VScroll"));
    auto* chart = res.findChild<QWidget*>(QStringLiteral("ChartHolder"));
    ASSERT_TRUE(panel && chart);
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    const int besideThePanel = chart->width();
    QAction* figures = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowResInSiff"));
    ASSERT_NE(figures, nullptr);
    EXPECT_TRUE(figures->isChecked());
    choose("MNUHelp_ShowResInSiff");
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(figures->isChecked());
    EXPECT_GT(chart->width(), besideThePanel);
    choose("MNUHelp_ShowResInSiff");
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(figures->isChecked());

    // The duration view without the panel: both diagrams side by side over the whole width.
    res.TypeOfDurSelV_Click(1);
    choose("MNUHelp_ShowResInSiff");
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    const QWidget& day = *res.findChild<QWidget*>(QStringLiteral("Varak_1"));
    const QWidget& night = *res.findChild<QWidget*>(QStringLiteral("Varak_2"));
    EXPECT_EQ(day.y(), night.y());
    EXPECT_GT(day.width() + night.width(), besideThePanel);
    choose("MNUHelp_ShowResInSiff");
}


// A bar view of several columns offers the result of changed input its column once, at the refresh after
// the calculation; a second refresh asks nothing, nor does a refresh when results are stored by themselves.
TEST_F(FiguresWired, TheRefreshAfterChangedInputAsksForTheColumnOnce)
{
    ProgramSettings& s = newOfficeWithTwoColumns();
    ResultSetStore& store = app->resultStore();
    Res& res = app->resultsWindow();
    int asked = 0;
    const std::unique_ptr<QTimer> answer = answerTheColumnChooser(asked);
    for (int key = 0; key <= ResultSetStore::LastKey; ++key)
        store.SetStoredData(2, key, 0);
    // The new project is input not yet offered a column: its first calculation asks once.
    ASSERT_EQ(app->project().file.Pl_NewResultPending, 1);
    app->calculate();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 0);
    EXPECT_EQ(store.Witch_do, 0);
    EXPECT_FLOAT_EQ(store.GetStoredDataMem(3, 2, 6), app->resultSets().CalcResult.TotalHeat()->Ene(0));
    res.Redisplay();
    EXPECT_EQ(asked, 1);

    s.StaplesPropAutoStore = 1;
    app->project().file.Pl_NewResultPending = 1;
    res.Redisplay();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 0);
    // One column: no list, nothing asked.
    s.StaplesPropNrOfCol = 1;
    s.StaplesPropAutoStore = 0;
    app->project().file.Pl_NewResultPending = 1;
    res.Redisplay();
    EXPECT_EQ(asked, 1);
    answer->stop();
}

// While the watch-folder run calculates dropped files, a waiting result is not offered a column.
TEST_F(FiguresWired, AWaitingResultIsNotOfferedAColumnWhileTheWatchFolderRuns)
{
    newOfficeWithTwoColumns();
    int asked = 0;
    const std::unique_ptr<QTimer> answer = answerTheColumnChooser(asked);
    AutoCalc& watch = app->runs().autoCalc();
    watch.GoButton_Click();
    ASSERT_TRUE(watch.running());
    app->calculate();
    app->resultsWindow().select_staple();
    EXPECT_EQ(asked, 0);
    watch.HaltButton_Click();
    app->resultsWindow().select_staple();
    EXPECT_EQ(asked, 1);
    answer->stop();
}

// Opening a project leaves its result waiting for a column, even where later results go to their
// column by themselves: the next change of input asks where the opened project's figures go.
TEST_F(FiguresWired, AnOpenedProjectsResultWaitsForItsColumn)
{
    choose("MNUFile_new1");
    const QString path = QDir(root.path()).filePath(QStringLiteral("Waiting.kr7"));
    prompt.file(path);
    choose("MNUFile_save");
    ASSERT_TRUE(QFile::exists(path)) << prompt.messages().join(u'|').toStdString();
    app->settings().StaplesPropNrOfCol = 3;
    app->settings().StaplesPropAutoStore = 1;
    app->settings().StaplesPropAutoStoreInCol = 2;
    app->resultStore().Witch_do = 0;
    prompt.file(path);
    choose("MNUFile_load");
    EXPECT_EQ(app->resultStore().Witch_do, 1);
}

// The results window after a calculation of the new office, in Swedish and English on a 1366 x 768
// screen: the regulation panel names its check in the language chosen, fits in the number panel, and
// its help box explains the value under the pointer.
TEST_F(FiguresWired, TheRegulationPanelFitsAndSpeaksTheLanguageChosen)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new1");
        QWidget& main = app->mainWindow();
        main.resize(1366, 768);
        main.show();
        app->calculate();
        Res& res = app->resultsWindow();
        res.TimerToViewBBR_Timer();
        res.ViewEnergyStapleSelect_Click();
        QApplication::processEvents();
        const Texts& texts = app->settings().Language();
        auto* frame = res.findChild<QWidget*>(QStringLiteral("BBR_Frame"));
        ASSERT_TRUE(frame && frame->isVisible());
        EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("Label3"))->text(), texts.Strings(7459));
        EXPECT_EQ(res.findChild<QLabel*>(QStringLiteral("BBR_Byggnad_L"))->text(), texts.Strings(7396));
        // The edition and the category speak the language too ("Kind: Premises", "SWEDEN BBR 24(2016)").
        {
            QString file = QString::fromLatin1(language).toLower() + QStringLiteral(".cod");
            file[0] = file[0].toUpper();
            const kr7::testing::ShippedLanguage shipped(file);
            ASSERT_TRUE(shipped.loaded());
            const QStringList foreign = kr7::testing::UnboundTexts(*frame, shipped.texts());
            EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u'\n').toStdString();
            EXPECT_FALSE(res.findChild<QLabel*>(QStringLiteral("BBR_Byggnad"))->text().isEmpty());
        }
        // Nothing of the panel is cut: the number panel is as wide as the panel needs.
        auto* scroll = res.findChild<QScrollArea*>(QStringLiteral("VScroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(frame->minimumSizeHint().width(), scroll->viewport()->width());
        scroll->ensureWidgetVisible(frame);
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(main, QStringLiteral("results_regulation_names_%1").arg(QString::fromLatin1(language)));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(res.findChild<QLabel*>(QStringLiteral("BBR_Simulated_0")), &enter);
        const QString help = res.findChild<QLabel*>(QStringLiteral("BBR_ShowHelp_Text"))->text();
        EXPECT_TRUE(help.endsWith(texts.Strings(3953)) || help.endsWith(texts.Strings(3954))) << help.toStdString();
        QApplication::processEvents();
        kr7::testing::SaveScreenshot(main, QStringLiteral("results_regulation_%1").arg(QString::fromLatin1(language)));
    }
}

}  // namespace

// File > Export > Results writes the power rows as the number table's power view shows them: lighting
// and equipment with their own power, and the electricity rows adding up to no more than the total.
TEST_F(FiguresWired, TheResultsTextFileWritesThePowersTheTableShows)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        calculatedOffice(area);
        if (HasFatalFailure())
            return;
        choose("MNUDispPower");
        Res& res = app->resultsWindow();
        ASSERT_NE(res.numberTable(), nullptr);
        const QString path = QDir(root.path()).filePath(QStringLiteral("resultat.txt"));
        prompt.file(path);
        choose("MNUFileExportResultat");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\r');
        const Texts& texts = app->settings().Language();
        // Each row under the caption the table shows: the results' short name ("Total el" for row 11).
        EXPECT_EQ(res.Desc_E(11), texts.Strings(1543));
        const auto line = [&](int row) {
            const QString caption = res.Desc_E(row) + u'\t';
            for (const QString& l : lines)
                if (l.startsWith(caption))
                    return l.split(u'\t');
            ADD_FAILURE() << "no line for row " << row;
            return QStringList();
        };
        // Lighting 7, equipment 8, the electricity total 11: day, night, whole day as in the table.
        for (const int row : {7, 8, 11}) {
            SCOPED_TRACE(row);
            const QStringList cells = line(row);
            ASSERT_EQ(cells.size(), 5);
            EXPECT_EQ(cells[1], res.numberTable()->cell("Resdag_E", row)->text());
            EXPECT_EQ(cells[2], res.numberTable()->cell("Resnatt_E", row)->text());
            EXPECT_EQ(cells[3], res.numberTable()->cell("Restot_E", row)->text());
        }
        const ResultatClass& latest = app->resultSets().CalcResult;
        EXPECT_GT(latest.LightPart()->Maxeff(0), 1.0f);
        EXPECT_GT(latest.AuxPart()->Maxeff(0), 1.0f);
        EXPECT_NE(line(7)[3], NumberToText(app->settings().ResDecimals, 0, 0, 40));
    }
}


// The power view of the results table, and every list that shows the same quantities' powers (the Excel
// export's and the printout's power blocks, which take the quantities' long names), names its rows as
// powers: no row under "Effekt [W/m²]" is called an energy, in Swedish or in English.
TEST_F(FiguresWired, ThePowerViewNamesItsRowsWithoutCallingThemEnergy)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString fileName = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(fileName), 2);
        calculatedOffice(600);
        if (HasFatalFailure())
            return;
        choose("MNUDispPower");
        Res& res = app->resultsWindow();
        ASSERT_NE(res.numberTable(), nullptr);
        const QRegularExpression energy(QStringLiteral("energi|energy"), QRegularExpression::CaseInsensitiveOption);
        // Heat total, lighting, equipment, fans, electricity total.
        for (const int row : {3, 7, 8, 9, 11}) {
            const QLabel* caption = res.numberTable()->cell("Desc_E", row);
            ASSERT_NE(caption, nullptr) << row;
            EXPECT_FALSE(caption->text().isEmpty()) << row;
            EXPECT_FALSE(caption->text().contains(energy)) << row << ": " << caption->text().toStdString();
        }
        const ResultatClass& result = app->resultSets().CalcResult;
        for (const FysikalPtr& q : {result.TotalHeat(), result.ElTotal(), result.FanPart(), result.AuxPart(),
                                    result.LightPart(), result.CoolMachEl(), result.CoolMachWaterEl()}) {
            EXPECT_FALSE(q->Namn().contains(energy)) << q->Namn().toStdString();
            EXPECT_FALSE(q->sNamn().contains(energy)) << q->sNamn().toStdString();
        }
    }
}

// The detailed power bars of a calculated office stack up to the total electric power the calculation
// found, in W/m² of floor and in kW of the building, at 600 and at 2400 m²: the remaining electricity is
// what the total leaves of the chillers, lighting, equipment and extra users.
TEST_F(FiguresWired, TheDetailedPowerBarsStackUpToTheTotalElectricPower)
{
    std::vector<double> remainingPerM2;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        calculatedOffice(area);
        if (HasFatalFailure())
            return;
        ProgramSettings& s = app->settings();
        s.StaplesPropShowInternalElec = 1;
        const Texts& texts = s.Language();
        const ResultatClass& result = app->resultSets().CalcResult;
        const double total = result.ElTotal()->Maxeff(0);  // W/m² of floor
        ASSERT_GT(total, 0.0);
        for (const std::int32_t unit : {0, 3}) {  // W/m², kW of the building
            SCOPED_TRACE(unit);
            s.StaplesPropPSort = unit;
            Res& res = app->resultsWindow();
            res.ViewPowerStapleSelect_Click();
            const charts::BarChartSpec& spec = res.chartEP().spec();
            const auto value = [&](int text) {
                for (const charts::BarSeries& series : spec.series)
                    if (series.name == texts.Strings(text) && !series.values.empty())
                        return series.values[0];
                ADD_FAILURE() << "no series of text " << text;
                return 0.0;
            };
            // Chillers' electricity, remaining electricity, lighting, equipment, extra users.
            double stacked = 0.0;
            for (const int text : {7019, 1476, 879, 7274, 7279})
                stacked += value(text);
            const double hand = unit == 0 ? total : total * area / 1000.0;
            EXPECT_NEAR(stacked / hand, 1.0, 1e-4) << stacked << " against " << hand;
            if (unit == 0)
                remainingPerM2.push_back(value(1476));
            // Every part of the bar is a power, none below 0.
            for (const charts::BarSeries& series : spec.series)
                for (const double v : series.values)
                    EXPECT_GE(v, 0.0) << series.name.toStdString();
        }
    }
    // The same building at four times the floor: the same powers per m².
    ASSERT_EQ(remainingPerM2.size(), 2u);
    EXPECT_GT(remainingPerM2[0], 0.0);
    EXPECT_NEAR(remainingPerM2[1] / remainingPerM2[0], 1.0, 1e-3);
}

// The power table gives the office's solar cells facing south at 45° their power: in each day part the
// largest mean power of their electricity over an outdoor class's hours, in W/m² of floor and in kW of the
// building: 200 m² all counted on 600 m² of floor, and the building four times as large with its cells
// held to its own use. By hand: the sunniest class's electricity of the day part over its hours.
TEST_F(FiguresWired, ThePowerTableGivesTheSolarCellsTheirPower)
{
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        // The cells all counted at the smaller floor, where the building's use would hold them back.
        app->project().heatProduction.Unit(cells)->NoLimitSolarCell = area == 600.0f ? 1 : 0;
        app->calculate();
        const ResultatClass& result = app->resultSets().CalcResult;
        const FysikalClass& solar = *result.SolCellPart();
        ASSERT_GT(solar.Ene(0), 0.0f);
        // By hand: the day part's electricity of each class over the class's hours of the day part.
        const PrimärEnergiUnits& unit = *app->heatModel()->Unit(cells);
        const auto& hours = app->runTables().climateStep.Kv_FikHours;
        double hand[3] = {0, 0, 0};
        for (int c = -100; c <= 100; ++c)
            for (int p = 1; p <= 2; ++p)
                if (hours(p, c) > 0)
                    hand[p] = std::max(hand[p], double(unit.SolCellEnergy(p, c)) / hours(p, c));
        hand[0] = std::max(hand[1], hand[2]);
        ProgramSettings& s = app->settings();
        for (const std::int32_t sort : {0, 3}) {  // W/m² of floor, kW of the building
            SCOPED_TRACE(sort);
            s.StaplesPropPSort = sort;
            Res& res = app->resultsWindow();
            res.ViewPowerStapleSelect_Click();
            ASSERT_NE(res.numberTable(), nullptr);
            ASSERT_TRUE(res.numberTable()->cell("Desc_E", 40)->isVisibleTo(res.numberTable()));
            const char* columns[3] = {"Restot_E", "Resdag_E", "Resnatt_E"};
            for (int p = 0; p <= 2; ++p) {
                const double shown = QLocale::system().toDouble(res.numberTable()->cell(columns[p], 40)->text());
                const double expected = sort == 0 ? hand[p] : hand[p] * area / 1000.0;
                EXPECT_NEAR(shown, expected, 0.51 * std::pow(10.0, -s.ResDecimals) + 1e-3 * expected) << columns[p];
            }
        }
        std::printf("%.0f m2: the cells' power %.2f W/m2 by day, %.2f at night (%.1f kW), year %.0f kWh\n", area,
                    hand[1], hand[2], hand[1] * area / 1000.0, solar.Ene(0) * area / 1000.0);
        ASSERT_GT(hand[1], 0.0);
        // A power of the cells is their electricity, no more than their area (scaled with the building)
        // in full sun at their efficiency.
        EXPECT_LT(hand[1] * area, unit.SolarArea * 1000.0 * unit.SolarEfficiencyDirect);
        std::printf("  cells %.0f m2 at %.2f: %.0f W per m2 of cells by day\n", unit.SolarArea,
                    unit.SolarEfficiencyDirect, hand[1] * area / unit.SolarArea);
    }
}

// The results workbook of the office with 200 m² of solar cells (Excel export of the results window):
// under the sixteen energy rows the cells' row, named as the results table names it, and the electricity
// rows less the cells add up to the electricity total in every column, kWh of the building a year, at
// 600 and at 2400 m² (the cells scaled with the building).
TEST_F(FiguresWired, TheResultsWorkbookHoldsTheSolarCellsRowAndItsElectricityAddsUp)
{
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    ProgramSettings& s = app->settings();
    s.StaplesPropNrOfCol = 1;
    s.StaplesPropESort = 5;  // kWh of the building
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        Res& res = app->resultsWindow();
        res.ViewEnergyStapleSelect_Click();
        const QString path = QDir(root.path()).filePath(QStringLiteral("results %1.xlsx").arg(area));
        prompt.file(path);
        res.CopyToExcel_Click();
        const std::optional<office::Workbook> book = office::ReadXlsx(path);
        ASSERT_TRUE(book);
        ASSERT_FALSE(book->sheets().isEmpty());
        const office::Sheet& sheet = book->sheets().front();
        EXPECT_TRUE(sheet.text(20, 1).isEmpty());
        EXPECT_EQ(sheet.text(39, 1), res.Desc_E(40));
        const double made = app->resultSets().CalcResult.SolCellPart()->Ene(0) * area / 1000.0;
        for (int column = 2; column <= 4; ++column) {
            SCOPED_TRACE(column);
            double rows = -sheet.number(39, column).value_or(0);
            for (int r = 28; r <= 33; ++r)
                rows += sheet.number(r, column).value_or(0);
            EXPECT_NEAR(rows, sheet.number(34, column).value_or(-1), 0.02 + 1e-4 * std::fabs(rows));
        }
        EXPECT_NEAR(sheet.number(39, 4).value_or(0) / made, 1.0, 1e-4);
        std::printf("%.0f m2: the workbook's cells %.0f kWh (the year result's %.0f), electricity total %.0f kWh\n",
                    area, sheet.number(39, 4).value_or(0), made, sheet.number(34, 4).value_or(0));
    }
}

// The results window's two diagrams in the started program: drawn after the first calculation in the
// building temperatures, named under the pointer, redrawn in another kind from the main menu.
#include "app/wiring_fixture.h"
#include "model/results/result_set_store.h"
#include "app/test_function_form.h"

#include "core/settings/program_settings.h"
#include "core/ui/number_fields.h"
#include "core/ui/picture_box.h"
#include "output/charts/bar_chart.h"
#include "core/ui/test_window_texts.h"
#include "input/economy/costs_konstants.h"
#include "input/schedules/month_cut_offs.h"
#include "output/print/print_engine.h"
#include "results/window/copy_graph_form.h"
#include "results/window/option_res.h"
#include "results/window/res.h"
#include "results/figures/number_table_view.h"
#include "app/windows/option_form.h"
#include "engine/driver/run_tables.h"
#include "project/services/project_scale.h"

#include <QAction>
#include <QMdiSubWindow>
#include <array>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <map>

namespace kr7 {
namespace {

class ResultDiagramsWiring : public testing::WiredProgram {
protected:
    // The results window on a full screen with the default office calculated.
    Res& shownOffice()
    {
        Res& res = app->resultsWindow();
        res.resize(1366, 740);
        res.show();
        choose("MNUFile_new1");
        return res;
    }
    // The copy-graph window from its entry, over the results window in a view mode.
    CopyGraphForm& openCopyGraph(Res& res, std::int16_t viewMode)
    {
        res.ViewMode = viewMode;
        choose("MNU_CopyGraph");
        return res.copyGraph();
    }
    // The result options opened from the menu with the energy axis fixed (its boxes open for typing).
    OptionRes* optionsWithFixedEnergyAxis(Res& res)
    {
        choose("MNUScreenOptions");
        OptionRes* options = res.optionRes();
        if (!options)
            return nullptr;
        auto* autoAxis = options->findChild<QCheckBox*>(QStringLiteral("StaplesPropEAutoT"));
        if (autoAxis->isChecked())
            autoAxis->click();
        return options;
    }
    // The share of the picture's pixels that are not white.
    static double inked(const PictureBox& p)
    {
        const QImage& image = p.picture();
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return dark / std::max(1.0, image.width() * image.height() / 4.0);
    }
};

TEST_F(ResultDiagramsWiring, TheStartShowsTheBuildingTemperaturesAndTheMenuChangesTheKind)
{
    Res& res = app->resultsWindow();
    EXPECT_EQ(app->uiState().DiagramKind, -1);
    res.resize(1366, 740);
    res.show();
    // The default office, calculated and drawn.
    choose("MNUFile_new1");
    app->mainModule().RedrawResultDiagrams();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    for (int picture = 1; picture <= 2; ++picture)
        EXPECT_GT(inked(res.Varak(picture)), 0.01) << picture;
    // The duration view shows the two pictures; every kind it offers draws without a message.
    for (int view = 0; view < 5; ++view) {
        res.TypeOfDurSelV_Click(view);
        QApplication::processEvents();
        EXPECT_TRUE(prompt.messages().isEmpty()) << view << prompt.messages().join(u'|').toStdString();
        testing::SaveScreenshot(res, QStringLiteral("result_diagrams_%1").arg(app->uiState().DiagramKind));
    }
    res.TypeOfDurSelV_Click(0);

    // The pointer over the outdoor temperature of the middle of the day part names it.
    const float x = 100 + 6 * 50;
    float y = 0;
    {
        // The outdoor temperature at the pointed duration, from the classes' positions.
        const ClimateStepTables& k = app->runTables().climateStep;
        int c = app->runTables().Kv_MinTempClass(1);
        while (c < app->runTables().Kv_MaxTempClass(1) && k.Kv_FikPartOfYear(1, c) < 50)
            ++c;
        y = 500 - 15 * (c / 2.0f);
    }
    res.Varak_MouseMove(1, x, y);
    auto* name = res.findChild<QLabel*>(QStringLiteral("DescriptionBox_text_1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), app->settings().Language().Strings(1270));

    choose("MNUDiagramtyp_Effekt");
    EXPECT_EQ(app->uiState().DiagramKind, 1);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    choose("MNUDiagramtyp_Indoor_Temp");
    EXPECT_EQ(app->uiState().DiagramKind, -2);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    choose("MNUDiagramtyp_Klimat_Temp");
    EXPECT_EQ(app->uiState().DiagramKind, 0);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // Laid out anew, the pictures are drawn again.
    QApplication::processEvents();
    QApplication::processEvents();
    for (int picture = 1; picture <= 2; ++picture)
        EXPECT_GT(inked(res.Varak(picture)), 0.01) << picture;
}

// DURATION DIAGRAMS › Indoor temperature of the results window, in each language: the number at the right edge of each day
// part's picture (the warmest class's mean indoor temperature, not the extremes window's "Max temp") has
// its caption, "mean of the warmest class" / "medel i varmaste klassen", drawn with it.
TEST_F(ResultDiagramsWiring, TheIndoorDiagramsRightEdgeNumberSaysWhatItIs)
{
    Res& res = shownOffice();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2);
        // The results window's DURATION DIAGRAMS › Indoor temperature, as the user picks it.
        res.ViewDurationSelect_Click();
        res.TypeOfDurSelV_Click(3);
        ASSERT_EQ(app->uiState().DiagramKind, -2);
        QApplication::processEvents();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        const QString caption = app->settings().Language().Strings(4836);
        EXPECT_EQ(caption, name.startsWith(u'S') ? QStringLiteral("medel i varmaste klassen")
                                                 : QStringLiteral("mean of the warmest class"));
        for (int picture = 1; picture <= 2; ++picture)
            EXPECT_TRUE(res.Varak(picture).printedTexts().contains(caption))
                << picture << ": " << res.Varak(picture).printedTexts().join(u'|').toStdString();
        testing::SaveScreenshot(res, QStringLiteral("indoor_diagram_caption_%1").arg(name.left(2)));
    }
}

// A Swedish user reads the bars' value axis with a decimal comma, as the table beside it.
TEST_F(ResultDiagramsWiring, TheEnergyBarsValueAxisSpeaksTheUsersLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    Res& res = shownOffice();
    app->mainModule().RedrawResultDiagrams();
    QApplication::processEvents();
    charts::BarChartView& bars = res.chartEP();
    QStringList numbers;
    for (QGraphicsItem* item : bars.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            const QString t = text->toPlainText();
            // A number cut short for want of room ends in dots of its own.
            if (!t.isEmpty() && t.front().isDigit() && !t.endsWith(QStringLiteral("...")))
                numbers << t;
        }
    QLocale::setDefault(before);
    ASSERT_FALSE(numbers.isEmpty());
    bool comma = false;
    for (const QString& n : numbers) {
        EXPECT_FALSE(n.contains(u'.')) << n.toStdString();
        comma = comma || n.contains(u',');
    }
    EXPECT_TRUE(comma) << numbers.join(u'|').toStdString();
}

TEST_F(ResultDiagramsWiring, AnInputWindowsRunWorksOnTheDayTypeTheDiagramsShow)
{
    Res& res = shownOffice();
    // The office with a holiday of its own loads.
    app->project().kr.USERDAY = 1;
    const auto runFromMonthWindow = [this] {
        choose("MNUMonthLimit");
        QPushButton* ok = app->monthCutOffs().findChild<QPushButton*>(QStringLiteral("ok_0"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    };
    // The holiday's duration diagram, from the results window's own buttons.
    res.findChild<QPushButton*>(QStringLiteral("ViewDurationSelect"))->click();
    QPushButton* holiday = res.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelH_0"));
    ASSERT_NE(holiday, nullptr);
    ASSERT_TRUE(holiday->isVisibleTo(&res));
    holiday->click();
    ASSERT_EQ(app->uiState().DisplayDayType, 2);
    const double before = app->runKeep().Pv_LastCalcTime;
    runFromMonthWindow();
    EXPECT_GT(app->runKeep().Pv_LastCalcTime, before);
    EXPECT_EQ(app->uiState().USERDAY_I, 2);
    // The weekday's diagram: the next run works on the weekday.
    res.findChild<QPushButton*>(QStringLiteral("ViewDurationSelect"))->click();
    res.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelV_0"))->click();
    runFromMonthWindow();
    EXPECT_EQ(app->uiState().USERDAY_I, 1);
}

// The holiday chosen in the duration view stays the day type the windows work on after a run also when
// the results window has gone on to its energy bars, where no diagram is redrawn.
TEST_F(ResultDiagramsWiring, ARunEndsOnTheShownDayTypeWhateverViewTheResultsWindowShows)
{
    Res& res = shownOffice();
    app->project().kr.USERDAY = 1;
    res.findChild<QPushButton*>(QStringLiteral("ViewDurationSelect"))->click();
    QPushButton* holiday = res.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelH_0"));
    ASSERT_NE(holiday, nullptr);
    holiday->click();
    ASSERT_EQ(app->uiState().DisplayDayType, 2);
    res.findChild<QPushButton*>(QStringLiteral("ViewEnergyStapleSelect"))->click();
    ASSERT_EQ(app->settings().Precentation_Mode_G, 1);
    choose("MNUMonthLimit");
    QPushButton* ok = app->monthCutOffs().findChild<QPushButton*>(QStringLiteral("ok_0"));
    ASSERT_NE(ok, nullptr);
    const double before = app->runKeep().Pv_LastCalcTime;
    ok->click();
    EXPECT_GT(app->runKeep().Pv_LastCalcTime, before);
    EXPECT_EQ(app->uiState().USERDAY_I, 2);
    EXPECT_EQ(app->uiState().DisplayDayType, 2);
}

TEST_F(ResultDiagramsWiring, ThePointerOnTheBalanceCurveReadsItsHeatPowerPerSquareMetreOfFloor)
{
    shownOffice();
    Res& res = app->resultsWindow();
    choose("MNUDiagramtyp_Effekt");
    ASSERT_EQ(app->uiState().DiagramKind, 1);
    std::map<float, double> read;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        if (area != 600.0f) {
            ASSERT_TRUE(ScaleProject(app->project(), area / 600.0));
            app->calculate();
        }
        ASSERT_FLOAT_EQ(app->project().building.Kr_Totalyta, area);
        app->mainModule().RedrawResultDiagrams();
        QApplication::processEvents();
        // The class at the middle of the day part and its balance power, W/m² of floor, from the run.
        const RunTables& run = app->runTables();
        int c = run.Kv_MinTempClass(1);
        while (c < run.Kv_MaxTempClass(1) && run.climateStep.Kv_FikPartOfYear(1, c) < 50)
            ++c;
        const int U = 1;
        const double balance = std::abs(double(run.hvac.Lv_BalanceHeat(U, 1, c)) - run.Lv_PowerSet(U, 0, 1, c));
        res.Varak_MouseMove(1, 100 + 6 * run.climateStep.Kv_FikPartOfYear(1, c), float(230 + 640 * balance / 40));
        auto* name = res.findChild<QLabel*>(QStringLiteral("DescriptionBox_text_1"));
        auto* value = res.findChild<QLabel*>(QStringLiteral("DescriptionBox_text_3"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(value, nullptr);
        std::cerr << area << " m2: balance " << value->text().toStdString() << ", from the run " << balance
                  << " W/m2\n";
        EXPECT_EQ(name->text(), app->settings().Language().Strings(989));
        EXPECT_TRUE(value->text().endsWith(QStringLiteral("  W/m²"))) << value->text().toStdString();
        read[area] = balance;
    }
    // The same office four times as large needs the same power per m² of floor.
    EXPECT_NEAR(read[2400.0f] / read[600.0f], 1.0, 0.01);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// The readout of a click in a duration diagram speaks the language chosen in the options window since
// it was last shown, as a window loaded again does.
TEST_F(ResultDiagramsWiring, TheDurationReadoutSpeaksTheLanguageChosenSinceItWasShown)
{
    Res& res = shownOffice();
    app->mainModule().RedrawResultDiagrams();
    QWidget* info = res.informationWindow();
    ASSERT_NE(info, nullptr);
    choose("MNUFile_tools");
    OptionForm* options = app->optionForm();
    ASSERT_NE(options, nullptr);
    options->showmeny->setChecked(true);
    options->Ok->click();
    for (const char* language : {"English", "Svenska", "English"}) {
        SCOPED_TRACE(language);
        res.Varak_MouseUp(1, 700, 215);
        ASSERT_TRUE(info->isVisible());
        info->hide();
        choose("MNUFile_tools");
        OptionForm* w = app->optionForm();
        ASSERT_NE(w, nullptr);
        w->showPage(4);
        QRadioButton* choice = nullptr;
        for (QRadioButton* option : w->LanSelection)
            if (option->text().compare(QString::fromLatin1(language), Qt::CaseInsensitive) == 0)
                choice = option;
        ASSERT_NE(choice, nullptr);
        choice->click();
        w->Ok->click();
        res.Varak_MouseUp(1, 700, 215);
        ASSERT_TRUE(info->isVisible());
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("DayHead"))->text(), texts.Strings(481));
        EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("RowHead_0"))->text(), texts.Strings(1831));
        EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("UnitHours"))->text(), texts.Strings(1056));
        info->hide();
    }
}

TEST_F(ResultDiagramsWiring, AClickInADurationDiagramTellsItsTimeOnlyWhenTheOptionsAskForIt)
{
    Res& res = shownOffice();
    app->mainModule().RedrawResultDiagrams();
    QWidget* info = res.informationWindow();
    ASSERT_NE(info, nullptr);
    res.Varak_MouseMove(1, 700, 215);
    res.Varak_MouseUp(1, 700, 215);
    EXPECT_FALSE(info->isVisible());

    choose("MNUFile_tools");
    OptionForm* options = app->optionForm();
    ASSERT_NE(options, nullptr);
    options->showmeny->setChecked(true);
    options->Ok->click();
    // The whole duration is the day part's 3650 hours and the night part's 5110.
    res.Varak_MouseMove(1, 700, 215);
    res.Varak_MouseUp(1, 700, 215);
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("Ftemp_4"))->text(), QStringLiteral("3650"));
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("Ftemp_5"))->text(), QStringLiteral("5110"));
    // At no duration: the lower edge of the day part's lowest class of the run, and no hours.
    res.Varak_MouseMove(1, 100, 215);
    res.Varak_MouseUp(1, 100, 215);
    const double lowest = (app->runTables().Kv_MinTempClass(1) - 1) / 2.0;
    bool ok = false;
    const double shown = QLocale::system().toDouble(info->findChild<QLabel*>(QStringLiteral("Ftemp_0"))->text(), &ok);
    ASSERT_TRUE(ok) << info->findChild<QLabel*>(QStringLiteral("Ftemp_0"))->text().toStdString();
    EXPECT_NEAR(shown, lowest, 0.051);
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("Ftemp_4"))->text(), QStringLiteral("0"));
}

TEST_F(ResultDiagramsWiring, TheMainMenusHelpBoxSwitchesTurnTheResultsWindowsHelpBoxesOff)
{
    Res& res = shownOffice();
    ASSERT_TRUE(res.sources().showHelpBox);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(res.sources().showHelpBox(i)) << i;
    auto* box = res.findChild<QWidget*>(QStringLiteral("BBRShowHelp"));
    ASSERT_NE(box, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_0")), &enter);
    EXPECT_FALSE(box->isHidden());

    choose("MNUShowHelpTable");
    EXPECT_FALSE(res.sources().showHelpBox(1));
    EXPECT_TRUE(res.sources().showHelpBox(3));
    box->hide();
    QApplication::sendEvent(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_0")), &enter);
    EXPECT_TRUE(box->isHidden());
    // It stays off through another calculation and activation.
    app->mainWindow().MDIForm_Activate();
    QApplication::sendEvent(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_0")), &enter);
    EXPECT_TRUE(box->isHidden());

    choose("MNUShowHelpGraph");
    EXPECT_FALSE(res.sources().showHelpBox(2));
    EXPECT_FALSE(res.sources().showHelpBox(3));
    choose("MNUShowHelpTable");
    EXPECT_TRUE(res.sources().showHelpBox(1));

    // The diagrams' hover box: named under the pointer with the switch on, named but not shown with it
    // off; on a screen wide enough for the box beside the number panel.
    app->mainWindow().resize(1600, 1000);
    res.resize(1560, 900);
    QApplication::processEvents();
    choose("MNUShowHelpGraph");
    EXPECT_TRUE(res.sources().showHelpBox(3));
    choose("MNUDiagramtyp_Klimat_Temp");
    app->mainModule().RedrawResultDiagrams();
    auto* description = res.findChild<QWidget*>(QStringLiteral("DescriptionBox"));
    auto* name = res.findChild<QLabel*>(QStringLiteral("DescriptionBox_text_1"));
    ASSERT_TRUE(description && name);
    res.Varak_MouseMove(1, 400, 215);
    ASSERT_FALSE(name->text().isEmpty());
    EXPECT_FALSE(description->isHidden());
    description->hide();
    name->clear();
    choose("MNUShowHelpGraph");
    res.Varak_MouseMove(1, 400, 215);
    EXPECT_TRUE(description->isHidden());
    EXPECT_FALSE(name->text().isEmpty());
}

// Every hover box of the results window: the regulation panel's and the number table's (tables), the bar
// chart's and the duration diagrams' (diagrams). Each is asked to show itself as the pointer asks it.
struct HoverBoxes {
    Res& res;
    QWidget* regulation() const
    {
        auto* box = res.findChild<QWidget*>(QStringLiteral("BBRShowHelp"));
        box->hide();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(res.findChild<QLabel*>(QStringLiteral("BBR_Demand_0")), &enter);
        return box;
    }
    QWidget* table() const
    {
        res.ViewEnergyStapleSelect_Click();
        auto* box = res.numberTable()->findChild<QWidget*>(QStringLiteral("Full_text_box"));
        box->hide();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(res.numberTable()->cell("Restot_E", 2), &enter);
        return box;
    }
    QWidget* bars() const
    {
        res.ViewEnergyStapleSelect_Click();
        QApplication::processEvents();
        auto* box = res.findChild<QWidget*>(QStringLiteral("DescriptionBox"));
        box->hide();
        emit res.chartEP().partHovered(0, 0, true);
        return box;
    }
    QWidget* diagram() const
    {
        res.ViewDurationSelect_Click();
        QApplication::processEvents();
        auto* box = res.findChild<QWidget*>(QStringLiteral("DescriptionBox"));
        box->hide();
        res.Varak_MouseMove(1, 400, 215);
        return box;
    }
    // Which of the four boxes show: regulation, table, bars, diagram.
    std::array<bool, 4> shown() const
    {
        return {!regulation()->isHidden(), !table()->isHidden(), !bars()->isHidden(), !diagram()->isHidden()};
    }
};

TEST_F(ResultDiagramsWiring, TheHelpBoxesSwitchedOffInTheMainMenuStayOffThroughACalculationAndAReopenedWindow)
{
    Res& res = shownOffice();
    // A results window large enough for the charts' hover boxes.
    if (auto* frame = app->mainWindow().findChild<QMdiSubWindow*>(QStringLiteral("ResFrame")))
        frame->resize(1400, 800);
    QApplication::processEvents();
    const HoverBoxes boxes{res};
    using Shown = std::array<bool, 4>;
    ASSERT_EQ(boxes.shown(), (Shown{true, true, true, true}));

    choose("MNUShowHelpTable");
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUShowHelpTable"))->isChecked());
    EXPECT_EQ(boxes.shown(), (Shown{false, false, true, true}));
    choose("MNUShowHelpGraph");
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUShowHelpGraph"))->isChecked());
    EXPECT_EQ(boxes.shown(), (Shown{false, false, false, false}));

    // A calculation from the menu, the results window closed and shown again, the main window activated:
    // the switches hold.
    app->mainWindow().findChild<QAction*>(QStringLiteral("MNU_recalc"))->trigger();
    EXPECT_EQ(boxes.shown(), (Shown{false, false, false, false}));
    res.hide();
    QApplication::processEvents();
    res.show();
    app->mainWindow().MDIForm_Activate();
    EXPECT_EQ(boxes.shown(), (Shown{false, false, false, false}));
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUShowHelpTable"))->isChecked());
    EXPECT_FALSE(menuItem(app->mainWindow(), QStringLiteral("MNUShowHelpGraph"))->isChecked());

    // On again, one switch at a time.
    choose("MNUShowHelpGraph");
    EXPECT_EQ(boxes.shown(), (Shown{false, false, true, true}));
    choose("MNUShowHelpTable");
    EXPECT_EQ(boxes.shown(), (Shown{true, true, true, true}));
}

TEST_F(ResultDiagramsWiring, TheConsoleSwitchesTheHeatProductionCheckDiagramOfTheNextCalculation)
{
    Res& res = shownOffice();
    QApplication::processEvents();
    EXPECT_FALSE(res.DrawHP().isVisible());
    // A command typed in the console; closing it recalculates the project.
    auto type = [this](const char* command) {
        bool shown = false;
        QTimer::singleShot(0, [&shown, command] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("CmdCmd") && top->isVisible()) {
                    shown = true;
                    top->findChild<QLineEdit*>(QStringLiteral("Kommando"))->setText(QString::fromLatin1(command));
                    top->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
                }
        });
        TestFunctionForm& launcher = app->testFunctionForm();
        ASSERT_TRUE(launcher.actions.count(QStringLiteral("Kommandotolk")));
        launcher.actions[QStringLiteral("Kommandotolk")]();
        EXPECT_TRUE(shown) << command;
        QApplication::processEvents();
        QApplication::processEvents();
    };
    // Pixels of the colour of a unit's first use (red) in the picture.
    auto redPixels = [](const PictureBox& p) {
        const QImage& image = p.picture();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        return n;
    };
    const casebalance::HeatProductionDiagramData& D = app->runTables().caseBalance.heatDiagram;

    type("show primheat duration");
    EXPECT_EQ(D.mode, 1);
    ASSERT_TRUE(res.DrawHP().isVisible());
    // The office's heating is covered by its production: the diagram has a scale and a red curve.
    EXPECT_GT(D.Ymax, 0.0f);
    EXPECT_FALSE(D.curves.empty());
    EXPECT_GT(inked(res.DrawHP()), 0.01);
    EXPECT_GT(redPixels(res.DrawHP()), 10);
    EXPECT_DOUBLE_EQ(res.DrawHP().ScaleLeft(), -5.0);
    EXPECT_DOUBLE_EQ(res.DrawHP().ScaleLeft() + res.DrawHP().ScaleWidth(), 3800.0);
    res.resize(1366, 740);
    QApplication::processEvents();
    testing::SaveScreenshot(res, QStringLiteral("heat_production_check_duration"));

    type("show primheat outdoor temp");
    EXPECT_EQ(D.mode, 2);
    ASSERT_TRUE(res.DrawHP().isVisible());
    EXPECT_GT(redPixels(res.DrawHP()), 10);
    // Against the outdoor temperature the scale runs 2 K beyond the climate's lowest and highest.
    EXPECT_FLOAT_EQ(float(res.DrawHP().ScaleLeft()), D.left);
    EXPECT_LT(D.left, -10.0f);

    type("dont show primheat");
    EXPECT_EQ(D.mode, 0);
    EXPECT_FALSE(res.DrawHP().isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(ResultDiagramsWiring, TheDiagramsPrintToPdf)
{
    choose("MNUFile_new1");
    choose("MNUDiagramtyp_Temp");
    Printer& printer = app->printEngine().printer();
    std::optional<PrintDocument> printed;
    printer.setSink([&printed](const PrintDocument& d) { printed = d; });
    printer.setScaleCentimetres(0, 0);
    app->diagramDrawer().drawOnPage(printer, false);
    printer.EndDoc();
    ASSERT_TRUE(printed.has_value());
    const PrintDocument& doc = *printed;
    ASSERT_EQ(doc.pageCount(), 1);
    int lines = 0;
    bool titled = false;
    for (const PageOp& op : doc.pages[0].ops) {
        lines += op.kind == PageOp::Kind::Line ? 1 : 0;
        titled |= op.kind == PageOp::Kind::Text && op.text == app->settings().Language().Strings(2683);
    }
    EXPECT_GT(lines, 200);
    EXPECT_TRUE(titled);
    const QString pdf = QDir(root.path()).filePath(QStringLiteral("diagram.pdf"));
    EXPECT_TRUE(writePdf(doc, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(ResultDiagramsWiring, ThePriceWindowOpensFromTheResultOptions)
{
    Res& res = app->resultsWindow();
    res.OptionRes_Show();
    OptionRes* options = res.optionRes();
    ASSERT_NE(options, nullptr);
    auto* change = control<QPushButton>(*options, QStringLiteral("ChangeCosts"));
    ASSERT_TRUE(change->isEnabled());
    ProgramSettings& s = app->settings();
    // The price window is modal: the test answers it once it is up.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* prices = qobject_cast<CostsKonstants*>(w); prices && prices->isVisible()) {
                control<QLineEdit>(*prices, QStringLiteral("HeatCE"))->setText(QStringLiteral("2"));
                control<QPushButton>(*prices, QStringLiteral("OK"))->click();
            }
        }
    });
    change->click();
    EXPECT_FLOAT_EQ(s.EnergyCostHeat, 2.0f);
    EXPECT_EQ(s.Wait1, 0);
    EXPECT_TRUE(options->isEnabled());
    EXPECT_EQ(control<QLabel>(*options, QStringLiteral("HeatCE"))->text(), QStringLiteral("2"));
    // Cancel of the price window changes nothing.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* prices = qobject_cast<CostsKonstants*>(w); prices && prices->isVisible()) {
                control<QLineEdit>(*prices, QStringLiteral("HeatCE"))->setText(QStringLiteral("5"));
                control<QPushButton>(*prices, QStringLiteral("Cancel"))->click();
            }
        }
    });
    change->click();
    EXPECT_FLOAT_EQ(s.EnergyCostHeat, 2.0f);
}

// The sub-area choice redraws both pictures of the climate-control diagram on the grey ground with the
// chosen area marked: each area gives its own picture, the last choice alone stays, and "Avbryt" draws
// them unmarked before the dialog closes.
TEST_F(ResultDiagramsWiring, TheSubAreaChoiceMarksOneAreaOfTheClimateDiagramAtATime)
{
    Res& res = shownOffice();
    choose("MNUDiagramtyp_Klimat_Temp");
    ASSERT_EQ(app->uiState().DiagramKind, 0);
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowEnergy"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), app->settings().Language().Strings(8200));

    const QImage plain = res.Varak(1).picture().copy();
    std::map<int, QImage> marked;
    QImage closed;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen = w->objectName() == QLatin1String("ShowEnergy");
        EXPECT_TRUE(testing::UnboundTexts(*w, app->settings().Language()).isEmpty());
        testing::SaveScreenshot(*w, QStringLiteral("show_energy"));
        for (int part : {1, 4, 1}) {
            w->findChild<QRadioButton*>(QStringLiteral("selection_%1").arg(part))->click();
            if (!marked.count(part))
                marked[part] = res.Varak(1).picture().copy();
        }
        // The first area chosen again draws the same picture as before.
        EXPECT_EQ(res.Varak(1).picture(), marked[1]);
        w->findChild<QPushButton*>(QStringLiteral("ok_knapp"))->click();
        closed = res.Varak(1).picture().copy();
    });
    entry->trigger();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
    // The choice's grey ground, which the ordinary redraw paints white.
    EXPECT_EQ(closed.pixel(2, 2), qRgb(0xE0, 0xE0, 0xE0));
    EXPECT_NE(plain.pixel(2, 2), closed.pixel(2, 2));
    // The default office's supply air is reheated in the coil and cools the building.
    EXPECT_NE(marked[1], closed);
    EXPECT_NE(marked[4], closed);
    EXPECT_NE(marked[1], marked[4]);
    // The ordinary redraw brings the white ground back.
    app->mainModule().RedrawResultDiagrams();
    EXPECT_EQ(res.Varak(1).picture().pixel(2, 2), plain.pixel(2, 2));
}

// The copy-graph window from Edit: the energy bars in the chosen font, the size sets kept with the
// settings, the diagram of the current kind in a layout of its own, a picture file, and a close that
// gives back the diagram kind and the black-and-white choice of the results window.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowDrawsTheShownGraphAndKeepsItsSizeSets)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    s.StaplesPropBW = false;
    const int setsBefore = s.stapleSizeDataNrOf;
    res.ViewMode = 1;
    choose("MNU_CopyGraph");
    CopyGraphForm& w = res.copyGraph();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(testing::UnboundTexts(w, app->settings().Language()).isEmpty());
    testing::SaveScreenshot(w, QStringLiteral("copy_graph_bars"));
    EXPECT_FALSE(w.Chart().spec().series.empty());
    auto* copyObject = w.findChild<QAction*>(QStringLiteral("MNUCopy"));
    ASSERT_NE(copyObject, nullptr);
    EXPECT_TRUE(copyObject->isEnabled());

    // Options: bold and italic text, no legend, black and white for this window alone.
    w.MNUOption_Click();
    EXPECT_TRUE(w.HoldSize());
    EXPECT_FALSE(copyObject->isEnabled());
    testing::SaveScreenshot(w, QStringLiteral("copy_graph_options"));
    w.findChild<QCheckBox*>(QStringLiteral("FontBoldData"))->setChecked(true);
    w.findChild<QCheckBox*>(QStringLiteral("FontItalicData"))->setChecked(true);
    w.findChild<QCheckBox*>(QStringLiteral("LegendData"))->setChecked(false);
    w.findChild<QCheckBox*>(QStringLiteral("BW"))->setChecked(true);
    w.findChild<QLineEdit*>(QStringLiteral("FontSizeData"))->setText(QStringLiteral("10,5"));
    w.OptionHolderOk_Click();
    EXPECT_FALSE(w.HoldSize());
    ASSERT_TRUE(w.Chart().spec().textFont.has_value());
    EXPECT_TRUE(w.Chart().spec().textFont->bold());
    EXPECT_TRUE(w.Chart().spec().textFont->italic());
    EXPECT_EQ(w.Chart().spec().textFont->pointSize(), 10);  // whole points, the half to the even one
    EXPECT_FALSE(w.Chart().spec().legend);
    EXPECT_TRUE(s.StaplesPropBW);

    // A new size set on "New" goes after the last one; deleting set 1 moves the others down.
    w.MNUOption_Click();
    w.SaveData_Click();
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("SavePicName"));
    name->setText(QStringLiteral("Rapport"));
    prompt.clear();
    prompt.answer(Answer::Yes);
    w.SavePicOk_Click();
    EXPECT_EQ(prompt.messages().value(0), s.Language().Strings(6026) + QString::number(setsBefore + 1));
    ASSERT_EQ(s.stapleSizeDataNrOf, setsBefore + 1);
    EXPECT_EQ(s.StapleSizeData(setsBefore + 1)->Name, QStringLiteral("Rapport"));
    EXPECT_TRUE(s.StapleSizeData(setsBefore + 1)->FontBold);
    w.Deletedata_Click();
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("SavePicOk"));
    auto* list = w.findChild<QComboBox*>(QStringLiteral("Storlekslista"));
    list->setCurrentIndex(0);
    w.Storlekslista_Click();
    EXPECT_FALSE(ok->isEnabled());  // "New" is no set to delete
    list->setCurrentIndex(1);
    w.Storlekslista_Click();
    EXPECT_TRUE(ok->isEnabled());
    prompt.answer(Answer::No);
    w.SavePicOk_Click();
    EXPECT_EQ(s.stapleSizeDataNrOf, setsBefore + 1);  // No leaves the sets alone
    prompt.answer(Answer::Yes);
    w.SavePicOk_Click();
    EXPECT_EQ(s.stapleSizeDataNrOf, setsBefore);
    EXPECT_EQ(s.StapleSizeData(setsBefore)->Name, QStringLiteral("Rapport"));
    EXPECT_EQ(w.SetIndex(), 0);
    w.OptionHolderCancel_Click();

    // A picture file; a cancelled choice writes nothing.
    const QString picture = QDir(root.path()).filePath(QStringLiteral("graf"));
    prompt.clear();
    prompt.file(picture);
    w.MNUSaveAs_Click();
    EXPECT_TRUE(QFileInfo::exists(picture + QStringLiteral(".bmp")));
    EXPECT_TRUE(prompt.showed(s.Language().Strings(6033))) << prompt.messages().join(u'|').toStdString();
    prompt.file(std::nullopt);
    w.MNUSaveAs_Click();
    EXPECT_EQ(prompt.messages().last(), s.Language().Strings(6034));
    EXPECT_TRUE(w.isVisible());
    // The same name again: the dialog saw only "graf", so replacing "graf.bmp" is asked first; No writes
    // nothing and tells the action cancelled, Yes writes the picture anew.
    QFile older(picture + QStringLiteral(".bmp"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        prompt.clear();
        prompt.file(picture);
        prompt.answer(answer);
        w.MNUSaveAs_Click();
        EXPECT_EQ(prompt.messages().value(0), s.Language().Strings(2359));
        EXPECT_EQ(QFileInfo(picture + QStringLiteral(".bmp")).size() > 100, answer == Answer::Yes);
        EXPECT_EQ(prompt.messages().last(), answer == Answer::Yes
                                                ? s.Language().Strings(6033) + QFileInfo(picture + QStringLiteral(".bmp")).absoluteFilePath()
                                                : s.Language().Strings(6034));
    }

    // Closing gives the results window its own black-and-white choice back; set 0 keeps the window's.
    w.MNUCancel_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(s.StaplesPropBW);
    ASSERT_TRUE(s.StapleSizeDataIs(0));
    EXPECT_TRUE(s.StapleSizeData(0)->BW);
    EXPECT_FALSE(s.StapleSizeData(0)->Legend);

    // The diagram view: the building temperatures one above the other, and a kind chosen without OK is
    // given back on closing.
    res.ViewMode = 3;
    const std::int16_t kind = app->uiState().DiagramKind;
    choose("MNU_CopyGraph");
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("BW"))->isChecked());  // from set 0
    EXPECT_TRUE(w.Varak().isVisible());
    EXPECT_FALSE(copyObject->isEnabled());
    EXPECT_GT(inked(w.Varak()), 0.01);
    EXPECT_EQ(app->settings().VarakPropType, 0);
    EXPECT_TRUE(prompt.messages().isEmpty() || !prompt.messages().last().contains(QStringLiteral("rror")));
    w.MNUOption_Click();
    w.findChild<QRadioButton*>(QStringLiteral("VarakOption_3"))->setChecked(true);
    w.OptionHolderOk_Click();
    EXPECT_GT(inked(w.Varak()), 0.01);
    testing::SaveScreenshot(w, QStringLiteral("copy_graph_diagram"));
    w.MNUCopyBMP_Click();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(w.isVisible());
    choose("MNU_CopyGraph");
    w.MNUOption_Click();
    w.findChild<QRadioButton*>(QStringLiteral("TypeOfVarak_3"))->click();
    EXPECT_EQ(app->uiState().DiagramKind, 1);
    w.MNUCancel_Click();
    EXPECT_EQ(app->uiState().DiagramKind, kind);
    res.ViewMode = 1;
}

// The result options from the main menu and from a right click on the results window's bars: OK stores,
// a bad axis value is refused, and the number of decimals, which acts at once, stays after Cancel.
TEST_F(ResultDiagramsWiring, TheResultOptionsOpenFromTheMenuAndTheBarsRightClick)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUScreenOptions"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), s.Language().Strings(8200));

    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(s.Language().SetLanguage(name), 2) << file;
        choose("MNUScreenOptions");
        OptionRes* options = res.optionRes();
        ASSERT_NE(options, nullptr) << file;
        ASSERT_TRUE(options->isVisible()) << file;
        const QStringList unbound = testing::UnboundTexts(*options, s.Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(options->sizeHint().width(), 1366) << file;
        EXPECT_LE(options->sizeHint().height(), 740) << file;
        options->resize(options->sizeHint());
        testing::SaveScreenshot(*options, QStringLiteral("result_options_%1").arg(name.left(2)));
        options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A right click on the bars opens the window too.
    s.Precentation_Mode_G = 1;
    charts::BarChartView& bars = res.chartEP();
    QWidget* surface = bars.viewport();
    const QPointF middle(surface->width() / 2.0, surface->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, middle, surface->mapToGlobal(middle), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    OptionRes* options = res.optionRes();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());

    // The decimals apply at once, and Cancel leaves them; the rest of the window is cancelled.
    s.ResDecimals = 0;
    const std::int16_t bars0 = s.StaplesPropNrOfCol;
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_1"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("NrOfDecimal"))->setText(QStringLiteral("2"));
    EXPECT_EQ(s.ResDecimals, 2);
    ASSERT_EQ(bars0, 1);
    const bool oneBarPanel = s.Locks_Visible;
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(2);
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.ResDecimals, 2);
    EXPECT_EQ(s.StaplesPropNrOfCol, bars0);
    EXPECT_EQ(s.Locks_Visible, oneBarPanel);  // the results window's bar panel is as it was

    // The title bar's close does the same.
    choose("MNUScreenOptions");
    options = res.optionRes();
    ASSERT_NE(options, nullptr);
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_1"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("NrOfDecimal"))->setText(QStringLiteral("3"));
    options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.ResDecimals, 3);

    // A bad axis maximum is refused with a message and nothing is stored; a good one is stored on OK.
    choose("MNUScreenOptions");
    options = res.optionRes();
    ASSERT_NE(options, nullptr);
    auto* autoAxis = options->findChild<QCheckBox*>(QStringLiteral("StaplesPropEAutoT"));
    if (autoAxis->isChecked())
        autoAxis->click();
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("1e40"));
    options->findChild<QComboBox*>(QStringLiteral("TotNrC"))->setCurrentIndex(2);
    prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(s.StaplesPropNrOfCol, bars0);
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("250"));
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_1"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("NrOfDecimal"))->setText(QStringLiteral("1"));
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.StaplesPropNrOfCol, 3);
    EXPECT_TRUE(s.Locks_Visible);  // several bars
    EXPECT_EQ(s.StaplesPropEAuto, 0);
    EXPECT_FLOAT_EQ(s.StaplesPropEMax, 250.0f);
    EXPECT_EQ(s.ResDecimals, 1);

    // The power axis minimum is a whole number: a half goes to the even neighbour.
    for (const auto& [typed, stored] : {std::pair{2.5, 2}, std::pair{3.5, 4}}) {
        choose("MNUScreenOptions");
        options = res.optionRes();
        ASSERT_NE(options, nullptr);
        auto* autoPower = options->findChild<QCheckBox*>(QStringLiteral("StaplesPropPAutoT"));
        if (autoPower->isChecked())
            autoPower->click();
        options->findChild<QLineEdit*>(QStringLiteral("StaplesPropPMaxT"))->setText(QStringLiteral("100"));
        options->findChild<QLineEdit*>(QStringLiteral("StaplesPropPMinT"))->setText(QLocale::system().toString(typed));
        options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.StaplesPropPMin, stored) << typed;
        EXPECT_EQ(s.StaplesPropPAuto, 0);
    }
}

// An axis number typed with the other decimal sign asks which sign was meant, naming the axis box: Yes
// reads it as the regional setting does, No with the decimal sign; Cancel shows the window again with
// what came before the axes stored and the axes as they were.
TEST_F(ResultDiagramsWiring, AnAxisNumberWithTheOtherDecimalSignAsksWhichSignWasMeant)
{
    const QLocale system = QLocale::system();
    const QString sign = system.decimalPoint();
    const QString other = sign == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    if (system.groupSeparator() != other)
        GTEST_SKIP() << "the regional setting reads the other sign as no thousands separator";
    Res& res = app->resultsWindow();
    res.show();
    choose("MNUFile_new1");
    ProgramSettings& s = app->settings();
    s.SDECIMAL = sign;
    s.SDECIMALINV = other;
    s.STHOUSAND = QStringLiteral(" ");
    const struct { Answer answer; bool stored; float max; } cases[] = {
        {Answer::Yes, true, 25.0f}, {Answer::No, true, 2.5f}, {Answer::Cancel, false, 0.0f},
    };
    for (const auto& c : cases) {
        OptionRes* options = optionsWithFixedEnergyAxis(res);
        ASSERT_NE(options, nullptr);
        const float before = s.StaplesPropEMax;
        const std::int32_t stacking = !s.StaplesPropStacking;
        options->findChild<QCheckBox*>(QStringLiteral("Stacked"))->setChecked(stacking != 0);
        options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMinT"))->setText(QStringLiteral("0"));
        options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("2") + other + QStringLiteral("5"));
        const QString name = options->findChild<QLabel*>(QStringLiteral("Esopt"))->text() + QStringLiteral(" ")
            + options->findChild<QLabel*>(QStringLiteral("Maxopt"))->text() + QStringLiteral(" value");
        prompt.clear();
        prompt.answer(c.answer);
        options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
        ASSERT_EQ(prompt.shown().size(), 1u) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Crypt indata"));
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNoCancel);
        EXPECT_TRUE(prompt.shown()[0].text.contains(name)) << prompt.shown()[0].text.toStdString();
        EXPECT_EQ(s.StaplesPropStacking, stacking != 0);
        if (c.stored) {
            EXPECT_FLOAT_EQ(s.StaplesPropEMax, c.max);
        } else {
            EXPECT_FLOAT_EQ(s.StaplesPropEMax, before);
            ASSERT_EQ(res.optionRes(), options);
            EXPECT_TRUE(options->isVisible());
            options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The cost view of the result options names the currency per unit, and Save puts the project under a new
// name that the edited bar takes on OK.
TEST_F(ResultDiagramsWiring, TheResultOptionsShowCostUnitsAndSaveTheProjectUnderTheBarsName)
{
    Res& res = app->resultsWindow();
    res.show();
    choose("MNUFile_new1");
    ProgramSettings& s = app->settings();
    s.EnergyCostSort = QStringLiteral("kr");
    s.PowerCostSort = QStringLiteral("kr");
    choose("MNUScreenOptions");
    OptionRes* options = res.optionRes();
    ASSERT_NE(options, nullptr);
    auto label = [&](const char* name) { return options->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    options->findChild<QCheckBox*>(QStringLiteral("UseCost_0"))->click();
    EXPECT_EQ(label("OutSortE"), QStringLiteral("kr/kWh"));
    EXPECT_EQ(label("AxiesSortE"), QStringLiteral("kr"));
    options->findChild<QCheckBox*>(QStringLiteral("UseCost_1"))->click();
    EXPECT_EQ(label("OutSortP"), QStringLiteral("kr/kW"));
    EXPECT_EQ(label("AxiesSortP"), QStringLiteral("kr"));
    // Without the energy cost the axis follows the energy unit again.
    options->findChild<QCheckBox*>(QStringLiteral("UseCost_0"))->click();
    EXPECT_EQ(label("AxiesSortE"), options->findChild<QComboBox*>(QStringLiteral("StaplesPropESortT"))->currentText());

    const QString file = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
    prompt.file(file);
    options->findChild<QPushButton*>(QStringLiteral("browse_0"))->click();
    EXPECT_TRUE(QFileInfo::exists(file));
    const QString shown = options->findChild<QLineEdit*>(QStringLiteral("Wherethedataissaved"))->text();
    EXPECT_EQ(QFileInfo(shown).fileName(), QStringLiteral("kontor.kr7"));
    options->findChild<QCheckBox*>(QStringLiteral("AutoSetData"))->setChecked(false);
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->resultStore().GetStaplename(1), shown);
    EXPECT_EQ(s.UsePowerCost, 1);
    EXPECT_EQ(s.UseEnergyCost, 0);
}

// The digit rule takes any count of decimals or digits that is not negative: a number of decimals typed
// applies at once, and OK stores a number of significant digits, however many; a negative count is
// refused with a message and the window stays.
TEST_F(ResultDiagramsWiring, TheDigitRuleTakesAnyCountThatIsNotNegative)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    s.ResDecimals = 0;
    choose("MNUScreenOptions");
    OptionRes* options = res.optionRes();
    ASSERT_NE(options, nullptr);
    auto box = [&](const char* name) { return options->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_1"))->click();
    box("NrOfDecimal")->setText(QStringLiteral("16"));
    EXPECT_EQ(s.ResDecimals, 16);
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_2"))->click();
    box("NrOfDigit")->setText(QStringLiteral("20"));
    prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(s.ResDecimals, -20);
    EXPECT_EQ(s.StaplesDigs, 20);

    choose("MNUScreenOptions");
    options = res.optionRes();
    ASSERT_NE(options, nullptr);
    options->findChild<QRadioButton*>(QStringLiteral("DigOption_2"))->click();
    box("NrOfDigit")->setText(QStringLiteral("-1"));
    prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(s.ResDecimals, -20);
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The axes take any maximum their fields hold and any count of divisions that is not negative: an energy
// axis maximum of two million million is stored, and a hundred thousand divisions of a thousand each.
TEST_F(ResultDiagramsWiring, TheAxisScaleTakesAnyMaximumAndAnyCountOfDivisions)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    OptionRes* options = optionsWithFixedEnergyAxis(res);
    ASSERT_NE(options, nullptr);
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropEMaxT"))->setText(QStringLiteral("2000000000000"));
    prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(s.StaplesPropEMax, 2e12f);

    // And any count of divisions that is not negative: a hundred thousand, of a thousand each.
    options = optionsWithFixedEnergyAxis(res);
    ASSERT_NE(options, nullptr);
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropELabT"))->setText(QStringLiteral("100000"));
    options->findChild<QLineEdit*>(QStringLiteral("StaplesPropETicT"))->setText(QStringLiteral("1000"));
    prompt.clear();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbOk"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(s.StaplesPropELab, 100000);
    EXPECT_EQ(s.StaplesPropETic, 1000);
}

// The options window's commands from the menu: the digits help explains the rule in force with its
// example line, "put into diagram" stores the latest calculation into the one bar, and the print
// makes one page under the window's print title.
TEST_F(ResultDiagramsWiring, TheResultOptionsHelpStoreAndPrintCommands)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    const Texts& texts = s.Language();
    s.StaplesPropNrOfCol = 1;
    choose("MNUScreenOptions");
    OptionRes* options = res.optionRes();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());

    options->findChild<QRadioButton*>(QStringLiteral("DigOption_2"))->click();
    options->findChild<QLineEdit*>(QStringLiteral("NrOfDigit"))->setText(QStringLiteral("3"));
    options->findChild<QPushButton*>(QStringLiteral("HelpO_9"))->click();
    QWidget* help = options->findChild<QWidget*>(QStringLiteral("HelpScreen"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(options->findChild<QLabel*>(QStringLiteral("HelpText_1"))->text(), texts.Strings(7046) + QStringLiteral("[9]"));
    const QString body = options->findChild<QLabel*>(QStringLiteral("HelpText_0"))->text();
    EXPECT_TRUE(body.startsWith(texts.Strings(7287))) << body.toStdString();
    EXPECT_TRUE(body.contains(texts.Strings(7297)));
    EXPECT_TRUE(body.endsWith(QStringLiteral("3-> 1.214323123231331 => 1.21 ,  124.33 =>124"))) << body.toStdString();
    options->findChild<QPushButton*>(QStringLiteral("HelpCancel"))->click();
    EXPECT_FALSE(help->isVisible());

    // Put into diagram: bar 1 takes the latest calculation.
    ResultSetStore& store = app->resultStore();
    for (int key = 0; key <= 14; ++key)
        store.SetStoredData(1, key, 0.0f);
    ASSERT_EQ(store.StapelValue(1), 0.0f);
    options->findChild<QPushButton*>(QStringLiteral("Locks"))->click();
    EXPECT_GT(store.StapelValue(1), 0.0f);

    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    QApplication::clipboard()->clear();
    options->findChild<QPushButton*>(QStringLiteral("printmu"))->click();
    // The print leaves the chart on the clipboard, drawn 4800 by 7600 twips.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(320, 506));
    ASSERT_TRUE(printer.lastDocument().has_value());
    EXPECT_EQ(printer.lastDocument()->pageCount(), 1);
    QStringList pageTexts;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            pageTexts << op.text;
    EXPECT_TRUE(pageTexts.contains(texts.Strings(7082))) << pageTexts.join(u'|').toStdString();
    options->findChild<QPushButton*>(QStringLiteral("StaplesProbCancel"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The copy-graph window speaks the language chosen since it was first opened, in both of its views.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowFollowsTheChosenLanguage)
{
    Res& res = shownOffice();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        for (int view : {1, 3}) {
            res.ViewMode = std::int16_t(view);
            choose("MNU_CopyGraph");
            CopyGraphForm& w = res.copyGraph();
            ASSERT_TRUE(w.isVisible()) << file;
            w.MNUOption_Click();
            const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << file << " " << view << unbound.join(u'\n').toStdString();
            testing::SaveScreenshot(w, QStringLiteral("copy_graph_options_%1_%2").arg(name.left(2)).arg(view));
            w.OptionHolderCancel_Click();
            w.MNUCancel_Click();
        }
    }
    res.ViewMode = 1;
}

// The copy-graph window's captions are its own in both languages: in Swedish the option panel keeps
// its English words, not the Swedish words of other windows that share a text.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowShowsItsOwnCaptions)
{
    Res& res = shownOffice();
    struct Caption {
        const char* control;
        const char* svenska;
        const char* english;
    };
    const Caption captions[] = {
        {"Frame2", "Font", "Font"},           {"FontBoldData", "Bold", "Bold"},
        {"FontItalicData", "Italic", "Italic"}, {"Frame3", "Size", "Window size"},
        {"BW", "Black-White", "Black and white"}, {"Frame1", "Style", "Style"},
        {"Deletedata", "Delete", "Delete"},   {"OptionHolderOk", "ok", "ok"},
        {"OptionHolderCancel", "cancel", "cancel"}, {"SavePicOk", "ok", "ok"},
        {"SavePicCancel", "cancel", "cancel"}, {"MNUCancel", "&Avbryt", "&Cancel"},
        {"Label4", "Height", "Height"},       {"Label1", "Width", "Width"},
        {"LegendData", "Legend", "Legend"},   {"MNUedit", "Edit", "Edit"},
    };
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        QString language = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(language), 2);
        const bool svenska = QByteArray(file) == "Svenska.cod";
        res.ViewMode = 1;
        choose("MNU_CopyGraph");
        CopyGraphForm& w = res.copyGraph();
        ASSERT_TRUE(w.isVisible());
        w.MNUOption_Click();
        for (const Caption& c : captions) {
            const QString name = QString::fromLatin1(c.control);
            QString shown;
            if (auto* box = w.findChild<QGroupBox*>(name))
                shown = box->title();
            else if (auto* button = w.findChild<QAbstractButton*>(name))
                shown = button->text();
            else if (auto* action = w.findChild<QAction*>(name))
                shown = action->text();
            else if (auto* label = w.findChild<QLabel*>(name))
                shown = label->text();
            else if (auto* menu = w.findChild<QMenu*>(name))
                shown = menu->title();
            else
                ADD_FAILURE() << "no control " << c.control;
            EXPECT_EQ(shown, QString::fromUtf8(svenska ? c.svenska : c.english)) << c.control;
        }
        w.SaveData_Click();
        auto* list = w.findChild<QComboBox*>(QStringLiteral("Storlekslista"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->itemText(0), QStringLiteral("New"));
        w.SavePicCancel_Click();
        w.OptionHolderCancel_Click();
        w.MNUCancel_Click();
    }
    QString svenska = QStringLiteral("Svenska.cod");
    ASSERT_EQ(app->settings().Language().SetLanguage(svenska), 2);
}

// The copy-graph window copies the results window's diagram in the size chosen in its options.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowCopiesTheDiagramInTheChosenSize)
{
    Res& res = shownOffice();
    CopyGraphForm& w = openCopyGraph(res, 3);
    ASSERT_TRUE(w.isVisible());
    w.MNUOption_Click();
    // 9000 by 6000 twips: 600 by 400 pixels at 15 twips a pixel.
    w.findChild<QLineEdit*>(QStringLiteral("WidthData"))->setText(QStringLiteral("9000"));
    w.findChild<QLineEdit*>(QStringLiteral("HeightData"))->setText(QStringLiteral("6000"));
    w.OptionHolderOk_Click();
    QApplication::processEvents();
    EXPECT_NEAR(w.frameGeometry().width(), 600, 2);
    EXPECT_NEAR(w.frameGeometry().height(), 400, 2);
    const QSize drawn = w.Varak().picture().size();
    EXPECT_GT(inked(w.Varak()), 0.01);
    QApplication::clipboard()->clear();
    w.MNUCopyBMP_Click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), drawn);
    EXPECT_LE(copied.width(), 600);
    EXPECT_GT(copied.width(), 500);
    res.ViewMode = 1;
}

// The copy-graph window's font size from its options panel, reached by its own menu: any whole number of
// points the user types is the bar chart's text size, a large one too; a size that is no positive number
// leaves 12.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowTakesAnyPositiveFontSize)
{
    Res& res = shownOffice();
    CopyGraphForm& w = openCopyGraph(res, 1);
    ASSERT_TRUE(w.isVisible());
    const struct {
        const char* typed;
        int points;
    } cases[] = {{"500", 500}, {"36", 36}, {"0", 12}, {"-4", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.findChild<QAction*>(QStringLiteral("MNUOption"))->trigger();
        w.findChild<QLineEdit*>(QStringLiteral("FontSizeData"))->setText(QString::fromLatin1(c.typed));
        w.findChild<QPushButton*>(QStringLiteral("OptionHolderOk"))->click();
        ASSERT_TRUE(w.Chart().spec().textFont.has_value());
        EXPECT_EQ(w.Chart().spec().textFont->pointSize(), c.points);
    }
    w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
    EXPECT_FALSE(w.isVisible());
}

// A number too large for the copy-graph window's font size, height or width (1e40) is refused with a
// message on the options' OK and on storing a size set: the box shows its accepted value again, the window
// keeps its size, no set is added and no infinity reaches the sets kept at closing.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowRefusesASizeBeyondItsNumbers)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    CopyGraphForm& w = openCopyGraph(res, 1);
    ASSERT_TRUE(w.isVisible());
    auto* options = w.findChild<QAction*>(QStringLiteral("MNUOption"));
    auto* optionsOk = w.findChild<QPushButton*>(QStringLiteral("OptionHolderOk"));
    const struct {
        const char* boxName;
        int nameText;  // the caption beside the box
    } cases[] = {{"FontSizeData", 6003}, {"HeightData", 6164}, {"WidthData", 6165}};
    for (const auto& c : cases) {
        const char* boxName = c.boxName;
        SCOPED_TRACE(boxName);
        options->trigger();
        w.findChild<QLineEdit*>(QStringLiteral("FontSizeData"))->setText(QStringLiteral("12"));
        w.findChild<QLineEdit*>(QStringLiteral("WidthData"))->setText(QStringLiteral("4800"));
        w.findChild<QLineEdit*>(QStringLiteral("HeightData"))->setText(QStringLiteral("3600"));
        optionsOk->click();
        QApplication::processEvents();
        const QSize before = w.frameGeometry().size();
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(boxName));
        const QString accepted = box->text();

        options->trigger();
        box->setText(QStringLiteral("1e40"));
        prompt.clear();
        optionsOk->click();
        QApplication::processEvents();
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages().first().contains(NumberFields::withoutAccelerators(s.Language().Strings(c.nameText))))
            << prompt.messages().first().toStdString();
        EXPECT_EQ(box->text(), accepted);
        EXPECT_EQ(w.frameGeometry().size(), before);
        // A figure beyond any double, and no figure at all, are refused in the same way.
        for (const char* typed : {"1e400", "NaN", "x"}) {
            SCOPED_TRACE(typed);
            box->setText(QString::fromLatin1(typed));
            prompt.clear();
            optionsOk->click();
            QApplication::processEvents();
            ASSERT_EQ(prompt.messages().size(), 1);
            EXPECT_FALSE(prompt.messages().first().contains(QStringLiteral("rror")));
            EXPECT_EQ(box->text(), accepted);
            EXPECT_EQ(w.frameGeometry().size(), before);
        }
        w.OptionHolderCancel_Click();
        options->trigger();

        // Storing a new set with the refused text asks nothing and adds nothing.
        const int sets = s.stapleSizeDataNrOf;
        box->setText(QStringLiteral("1e40"));
        w.SaveData_Click();
        prompt.clear();
        prompt.answer(Answer::Yes);
        w.findChild<QPushButton*>(QStringLiteral("SavePicOk"))->click();
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(box->text(), accepted);
        EXPECT_EQ(s.stapleSizeDataNrOf, sets);
        w.OptionHolderCancel_Click();

        // Closing with the refused text in the box keeps finite figures in the set of the last close.
        options->trigger();
        box->setText(QStringLiteral("1e40"));
        w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
        ASSERT_TRUE(s.StapleSizeDataIs(0));
        EXPECT_TRUE(std::isfinite(s.StapleSizeData(0)->Fontsize));
        EXPECT_TRUE(std::isfinite(s.StapleSizeData(0)->Height));
        EXPECT_TRUE(std::isfinite(s.StapleSizeData(0)->Width));
        EXPECT_TRUE(std::isfinite(s.VarakPropFontsize));
        choose("MNU_CopyGraph");
        ASSERT_TRUE(w.isVisible());
    }
    w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
}

// A font size with a fraction, from the last use, from a size set or from the font dialog, shows with the
// decimal sign of the user's locale, so that OK takes it as it stands.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowShowsAFontSizeWithTheUsersDecimalSign)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    s.StapleSizeDataNew(0);
    s.StapleSizeData(0)->Fontsize = 10.5f;
    s.StapleSizeData(0)->FontName = QStringLiteral("Arial");
    s.StapleSizeData(0)->Height = 7200;
    s.StapleSizeData(0)->Width = 9600;
    s.StapleSizeDataNew(1);
    s.StapleSizeData(1)->Name = QStringLiteral("Half");
    s.StapleSizeData(1)->Fontsize = 8.5f;
    s.StapleSizeData(1)->Height = 7200;
    s.StapleSizeData(1)->Width = 9600;
    s.stapleSizeDataNrOf = std::max<std::int16_t>(s.stapleSizeDataNrOf, 1);
    CopyGraphForm& w = openCopyGraph(res, 1);
    ASSERT_TRUE(w.isVisible());
    auto* size = w.findChild<QLineEdit*>(QStringLiteral("FontSizeData"));
    EXPECT_EQ(size->text(), NumberFieldText(10.5));
    w.MNUOption_Click();
    prompt.clear();
    w.findChild<QPushButton*>(QStringLiteral("OptionHolderOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // A set loaded: its size likewise.
    w.MNUOption_Click();
    w.LoadData_Click();
    auto* list = w.findChild<QComboBox*>(QStringLiteral("Storlekslista"));
    list->setCurrentIndex(1);
    w.Storlekslista_Click();
    prompt.clear();
    prompt.answer(Answer::Yes);
    w.findChild<QPushButton*>(QStringLiteral("SavePicOk"))->click();
    EXPECT_EQ(size->text(), NumberFieldText(8.5));
    prompt.clear();
    w.findChild<QPushButton*>(QStringLiteral("OptionHolderOk"))->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.Chart().spec().textFont->pointSize(), 8);  // whole points, the half to the even one
    w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
    EXPECT_EQ(s.StapleSizeData(0)->Fontsize, 8.5f);
}

// With every place of the size-set table taken, saving on "New" tells the user so and stores nothing.
TEST_F(ResultDiagramsWiring, TheCopyGraphWindowSaysWhenEveryPlaceForASizeSetIsTaken)
{
    Res& res = shownOffice();
    ProgramSettings& s = app->settings();
    for (int n = s.stapleSizeDataNrOf + 1; n <= 100; ++n) {
        s.StapleSizeDataNew(n);
        s.StapleSizeData(n)->Name = QStringLiteral("Set %1").arg(n);
    }
    s.stapleSizeDataNrOf = 100;
    CopyGraphForm& w = openCopyGraph(res, 1);
    ASSERT_TRUE(w.isVisible());
    w.MNUOption_Click();
    w.SaveData_Click();
    auto* list = w.findChild<QComboBox*>(QStringLiteral("Storlekslista"));
    list->setCurrentIndex(0);
    w.Storlekslista_Click();
    w.findChild<QLineEdit*>(QStringLiteral("SavePicName"))->setText(QStringLiteral("One more"));
    prompt.clear();
    prompt.answer(Answer::Yes);
    w.findChild<QPushButton*>(QStringLiteral("SavePicOk"))->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().first(), s.Language().Strings(7936));
    EXPECT_EQ(s.stapleSizeDataNrOf, 100);
    EXPECT_EQ(s.StapleSizeData(100)->Name, QStringLiteral("Set 100"));
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("SavePic"))->isVisible());
    w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
}

// The options panel lies over the window as it is: opening it from its menu leaves the window's size and
// the size fields alone, however small the window was made for its graph, and so does its Cancel.
TEST_F(ResultDiagramsWiring, TheCopyGraphOptionsOpenInTheWindowAsItIs)
{
    Res& res = shownOffice();
    CopyGraphForm& w = openCopyGraph(res, 1);
    ASSERT_TRUE(w.isVisible());
    auto* options = w.findChild<QAction*>(QStringLiteral("MNUOption"));
    options->trigger();
    // 4800 by 3600 twips: 320 by 240 pixels.
    w.findChild<QLineEdit*>(QStringLiteral("WidthData"))->setText(QStringLiteral("4800"));
    w.findChild<QLineEdit*>(QStringLiteral("HeightData"))->setText(QStringLiteral("3600"));
    w.findChild<QPushButton*>(QStringLiteral("OptionHolderOk"))->click();
    QApplication::processEvents();
    const QSize small = w.frameGeometry().size();
    EXPECT_NEAR(small.width(), 320, 2);
    EXPECT_NEAR(small.height(), 240, 2);
    options->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().size(), small);
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("OptionHolder"))->isVisible());
    w.findChild<QPushButton*>(QStringLiteral("OptionHolderCancel"))->click();
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().size(), small);
    w.findChild<QAction*>(QStringLiteral("MNUCancel"))->trigger();
}

// The power duration diagrams on a screen of 1366 × 768 in both languages: the results window fills the
// main window, and the day-part title under each diagram is written in the largest of the pictures' font
// sizes at which the reference text fits the picture.
TEST_F(ResultDiagramsWiring, ThePowerDurationDiagramsTextsFitOnA1366By768Screen)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new1");
        QWidget& main = app->mainWindow();
        main.resize(1366, 768);
        main.show();
        Res& res = app->resultsWindow();
        control<QPushButton>(res, QStringLiteral("ViewDurationSelect"))->click();
        control<QPushButton>(res, QStringLiteral("TypeOfDurSelV_1"))->click();
        ASSERT_EQ(app->uiState().DiagramKind, 1);
        QApplication::processEvents();
        QApplication::processEvents();
        testing::SaveScreenshot(main, QStringLiteral("power_duration_%1").arg(QString::fromLatin1(language)));
        for (int picture = 1; picture <= 2; ++picture) {
            const PictureBox& p = res.Varak(picture);
            ASSERT_GT(p.width(), 200) << picture;
            // The title lies under the plotting area, between the value 1.07 N (picture unit 947) and
            // the frame (999): the rows in which its letters leave ink are its height in pixels.
            const QImage& image = p.picture();
            const int top = int(p.toPixels(0, 940).y()), bottom = int(p.toPixels(0, 992).y());
            const int left = int(p.toPixels(200, 0).x()), right = int(p.toPixels(600, 0).x());
            int first = -1, last = -1;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        if (first < 0)
                            first = y;
                        last = y;
                        break;
                    }
            ASSERT_GE(first, 0) << picture;
            EXPECT_GE(last - first + 1, 4) << picture << ": the title is " << last - first + 1 << " pixels high";
            const double size = res.Varak(1).FontSize();
            EXPECT_TRUE(size == 24 || size == 18 || size == 14 || size == 12 || size == 10 || size == 8 || size == 6 ||
                        size == 5 || size == 4 || size == 3)
                << size;
            EXPECT_EQ(p.FontSize(), size) << picture;  // the second picture takes the first one's size
        }
    }
}

}  // namespace
}  // namespace kr7

#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "input/uvalue/trans_form.h"
#include "input/uvalue/uvalue_windows.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/settings/std_lang.h"
#include "core/settings/program_settings.h"
#include "output/print/print_engine.h"

#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/office/workbook.h"
#include "project/services/project_scale.h"
#include "model/results/energy_distribution_values.h"
#include "output/reports/energy_distribution_page.h"
#include "output/charts/bar_chart.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance.h"
#include "results/views/energy_balance_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>


namespace kr7 {
namespace {

class BalanceViewsWiring : public testing::WiredProgram {
};

TEST_F(BalanceViewsWiring, TemperatureBalanceShowsTheLastRunAndChangesNothing)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEnergyBalanceTemp"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUEnergyBalanceTemp");
    EnergybalanceTemp& w = app->balanceViews().tempBalance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(control<QLabel>(w, "NoResult")->isVisible());
    // The bars are the run's per-class balance: radiator heat (column 9) of the whole day at 0 °C.
    const RunTables& t = app->runTables();
    ASSERT_EQ(w.grid().categories.size(), 81);
    EXPECT_GT(w.grid().cells(41, 9), 0);
    EXPECT_FLOAT_EQ(w.grid().cells(41, 9), t.caseBalance.Lv_BalanceByTemp(0, 1, 0));
    // The table's hours are the run's hours of the class at 2 °C.
    const float hours = t.climateStep.Kv_FikHours(1, 4) + t.climateStep.Kv_FikHours(2, 4);
    EXPECT_EQ(control<QLabel>(w, "DataT_21")->text(), Format(hours, QStringLiteral("0.00")));
    // The hot water's heat stands in the balance of the day part: what drains away and what heats the
    // building add up to the hot-water system's power of the class.
    const float hotWater = t.hotWaterPower.Lv_HotWaterPower(1, 0, 4);
    EXPECT_GT(hotWater, 0);
    EXPECT_FLOAT_EQ(t.caseBalance.Lv_BalanceByTemp(1, 20, 4) + t.caseBalance.Lv_BalanceByTemp(1, 21, 4), hotWater);
    EXPECT_EQ(control<QLabel>(w, "DataT1_22")->text(),
              Format(t.caseBalance.Lv_BalanceByTemp(1, 21, 4), QStringLiteral("0.00")));
    EXPECT_EQ(control<QLabel>(w, "DataT1_23")->text(),
              Format(t.caseBalance.Lv_BalanceByTemp(1, 20, 4), QStringLiteral("0.00")));
    // Switching the unit shows energies; closing stores nothing in the project.
    control<QComboBox>(w, "Combo2")->setCurrentIndex(3);
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    // The next opening keeps the unit.
    choose("MNUEnergyBalanceTemp");
    EXPECT_EQ(control<QComboBox>(w, "Combo2")->currentIndex(), 3);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// "År" closes the temperature window and shows the yearly balance modally.
TEST_F(BalanceViewsWiring, TheYearButtonShowsTheYearlyBalanceModally)
{
    choose("MNUFile_new1");
    choose("MNUEnergyBalanceTemp");
    EnergybalanceTemp& w = app->balanceViews().tempBalance();
    ASSERT_TRUE(w.isVisible());
    bool shownModal = false;
    bool tempGone = false;
    QTimer::singleShot(0, [&] {
        EnergyBalance& y = app->energyBalanceWindows().year();
        shownModal = y.isVisible() && y.isModal() && QApplication::activeModalWidget() == &y;
        tempGone = !w.isVisible();
        control<QPushButton>(y, "Cancel")->click();
    });
    ASSERT_TRUE(control<QPushButton>(w, "Year")->isEnabled());
    control<QPushButton>(w, "Year")->click();
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(tempGone);
}

TEST_F(BalanceViewsWiring, ANewCalculationShowsAtTheNextOpening)
{
    choose("MNUFile_new1");
    choose("MNUEnergyBalanceTemp");
    EnergybalanceTemp& w = app->balanceViews().tempBalance();
    const float before = w.grid().cells(41, 9);
    w.reject();
    // A larger floor area with the same building gives smaller powers per m².
    app->project().building.Kr_Totalyta *= 2;
    app->calculate();
    choose("MNUEnergyBalanceTemp");
    EXPECT_NE(w.grid().cells(41, 9), before);
    EXPECT_FLOAT_EQ(w.grid().cells(41, 9), app->runTables().caseBalance.Lv_BalanceByTemp(0, 1, 0));
    w.reject();
}

TEST_F(BalanceViewsWiring, AWarmerSetPointShowsAsMoreRadiatorHeatAtTheNextOpening)
{
    choose("MNUFile_new1");
    choose("MNUEnergyBalanceTemp");
    EnergybalanceTemp& w = app->balanceViews().tempBalance();
    // Radiator heat (column 9) of the whole day at 0 °C.
    const int row = 0 - w.grid().range.first + 1;
    const float before = w.grid().cells(row, 9);
    EXPECT_GT(before, 0);
    w.reject();
    ProjectHvac& h = app->project().hvac;
    // The radiators heat to the lowest allowed indoor temperature; the set point alone barely moves them.
    for (int day = 1; day <= 2; ++day)
        for (int part = 1; part <= 2; ++part) {
            h.Lv_BörTemp(day, part) += 3;
            h.Lv_MinTillatenTemp(day, part) += 3;
        }
    app->calculate();
    choose("MNUEnergyBalanceTemp");
    EXPECT_GT(w.grid().cells(row, 9), before);
    EXPECT_FLOAT_EQ(w.grid().cells(row, 9), app->runTables().caseBalance.Lv_BalanceByTemp(0, 1, 0));
    w.reject();
}

TEST_F(BalanceViewsWiring, HeatProductionDistributionShowsTheRunsHeatByMonth)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNU_HeatProdDistrubition"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_HeatProdDistrubition");
    Heatdiffracton& w = app->balanceViews().heatDistribution();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(control<QLabel>(w, "NoResult")->isVisible());
    // The heat of the year by month is the run's: the months add up to a positive year, in January more
    // than in July.
    double year = 0;
    for (int m = 1; m <= 12; ++m)
        year += w.HeatValues()(0, 0, 0, 0, m);
    EXPECT_GT(year, 0);
    EXPECT_GT(w.HeatValues()(0, 0, 0, 0, 1), w.HeatValues()(0, 0, 0, 0, 7));
    // The units add up to the whole, and so do the consumers.
    double units = 0, consumers = 0;
    for (int u = 1; u <= w.unitCount(); ++u)
        units += w.HeatValues()(0, u, 0, 0, 1);
    for (int k = 1; k <= 3; ++k)
        consumers += w.HeatValues()(k, 0, 0, 0, 1);
    EXPECT_NEAR(units, w.HeatValues()(0, 0, 0, 0, 1), 1e-6 * year);
    EXPECT_NEAR(consumers, w.HeatValues()(0, 0, 0, 0, 1), 1e-6 * year);
    w.close();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

TEST_F(BalanceViewsWiring, HeatProductionCurvesDrawTheRunsUnits)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHeatProduceGraf"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUHeatProduceGraf");
    EnergyCurves& w = app->balanceViews().heatCurves();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(control<QLabel>(w, "NoResult")->isVisible());
    // The run bought power for the building: the scale is above its smallest row.
    EXPECT_GT(w.valueTop(), 0.01f);
    control<QComboBox>(w, "Behov")->setCurrentIndex(0);
    control<QComboBox>(w, "Sort")->setCurrentIndex(CurveTemperature);
    EXPECT_GT(w.maxSumPower(), 0);
    w.reject();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// A language file of the window's own, made with the language text tool, gives the window its texts.
TEST_F(BalanceViewsWiring, HeatProductionCurvesTakeTheTextsOfTheirOwnLanguageFile)
{
    const QString title = app->settings().Language().Strings(4331);
    const QString path = app->stdLang().userFileOf(QStringLiteral("EnergyCurves"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(toAnsi(QStringLiteral("<EnergyCurves>x</>\r\n<") + title.toLower() + QStringLiteral(">my heat curves</>\r\n")));
    file.close();
    choose("MNUFile_new1");
    const qsizetype shown = prompt.messages().size();
    choose("MNUHeatProduceGraf");
    EnergyCurves& w = app->balanceViews().heatCurves();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("My heat curves"));
    EXPECT_EQ(prompt.messages().mid(shown), QStringList());
    w.reject();
    QFile::remove(path);
}

// The curves window keeps the heat model of the calculation it shows: opened again after a new
// calculation, it draws as it is shown, before it loads the new run, from a model that still exists
// (it drew from the freed model of the calculation before and could end the program).
TEST_F(BalanceViewsWiring, HeatProductionCurvesOpenedAgainAfterANewCalculationDrawFromAModelThatStillExists)
{
    choose("MNUFile_new1");
    choose("MNUHeatProduceGraf");
    EnergyCurves& w = app->balanceViews().heatCurves();
    ASSERT_TRUE(w.isVisible());
    const std::weak_ptr<Primärenergi> shown = app->heatModel();
    w.reject();
    app->calculate();
    ASSERT_NE(app->heatModel().get(), shown.lock().get());
    EXPECT_FALSE(shown.expired());
    choose("MNUHeatProduceGraf");
    ASSERT_TRUE(w.isVisible());
    EXPECT_GT(w.valueTop(), 0.01f);
    w.reject();
}

// The heat production curves print on one page with the window's caption and the picture at its print
// size, with the read-out where the user clicked; afterwards the window has its own size and choices.
TEST_F(BalanceViewsWiring, HeatProductionCurvesPrintAndKeepTheUsersChoices)
{
    choose("MNUFile_new1");
    choose("MNUHeatProduceGraf");
    EnergyCurves& w = app->balanceViews().heatCurves();
    ASSERT_TRUE(w.isVisible());
    w.resize(1000, 640);
    QApplication::processEvents();
    control<QComboBox>(w, "Behov")->setCurrentIndex(1);  // produced power
    control<QCheckBox>(w, "Staple")->setChecked(false);
    QWidget* picture = control<QWidget>(w, "CurveHolder");
    const QSize onScreen = picture->size();
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    control<QPushButton>(w, "Print")->click();
    QWidget* panel = control<QWidget>(w, "PrintViewF");
    ASSERT_TRUE(panel->isVisible());
    control<QCheckBox>(w, "WithHelpLine")->setChecked(true);
    control<QPushButton>(w, "PrintOk")->click();
    ASSERT_TRUE(printer.lastDocument().has_value());
    ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
    QStringList texts;
    int images = 0;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops) {
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
        if (op.kind == PageOp::Kind::Image)
            ++images;
    }
    EXPECT_TRUE(texts.contains(w.windowTitle())) << texts.join(u'|').toStdString();
    EXPECT_EQ(images, 1);
    EXPECT_FALSE(panel->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(picture->size(), onScreen);
    EXPECT_EQ(control<QComboBox>(w, "Behov")->currentIndex(), 1);
    EXPECT_FALSE(control<QCheckBox>(w, "Staple")->isChecked());
    w.reject();
}

TEST_F(BalanceViewsWiring, EnergyDistributionShowsTheRunsLossesAndItsExportLeavesTheRunAlone)
{
    // The window as the English texts lay it out (see the locale runs: the Swedish one is wider).
    chooseEnglish();
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEnergyDistribution"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    ASSERT_TRUE(w.isVisible());
    kr7::testing::ExpectPlacedInTheScreenArea(app->uiState(), w);
    EXPECT_FALSE(control<QLabel>(w, "NoResult")->isVisible());
    // The walls' share of the workdays' losses is the run's.
    const ResultatClass& r = app->resultSets().CalcResult;
    const DistributionFigures expected = DistributionOf(r, DistributionOptions{});
    EXPECT_EQ(control<QLabel>(w, "Totvarde_0")->text(), expected.texts[2][0]);
    EXPECT_NE(control<QLabel>(w, "Totvarde_0")->text(), "0");
    const float walls = r.Transmission(1, 6)->Ene(0);
    EXPECT_GT(walls, 0);
    // Without the ventilation counted the walls stay a share of all the losses, the ventilation's among
    // them. The box sits in the options panel of the copy layout and takes effect when the panel closes.
    const double all = double(r.Transmission(1, 0)->Ene(0)) + r.OfriVent(1)->Ene(0) + r.Vent(1)->Ene(0) +
                       r.HeatWaterWaist()->Ene(0);
    const double shown = all - r.Vent(1)->Ene(0);
    ASSERT_GT(r.Vent(1)->Ene(0), 0.0f);
    ASSERT_NE(ResV(100.0 * walls / all, false), ResV(100.0 * walls / shown, false));
    control<QPushButton>(w, "CopyGraph")->click();
    control<QPushButton>(w, "CopyGraphOption")->click();
    ASSERT_TRUE(control<QWidget>(w, "OptionScreen")->isVisible());
    control<QCheckBox>(w, "Vent")->setChecked(false);
    control<QPushButton>(w, "Command1")->click();
    control<QPushButton>(w, "CopyGraphCancel")->click();
    EXPECT_FALSE(w.inCopyLayout());
    EXPECT_FALSE(control<QLabel>(w, "Totvarde_6")->isVisible());
    EXPECT_EQ(control<QLabel>(w, "Totvarde_0")->text(), ResV(100.0 * walls / all, false));
    control<QCheckBox>(w, "Vent")->setChecked(true);
    control<QPushButton>(w, "CopyGraph")->click();
    control<QPushButton>(w, "CopyGraphOption")->click();
    control<QPushButton>(w, "Command1")->click();
    control<QPushButton>(w, "CopyGraphCancel")->click();
    EXPECT_EQ(control<QLabel>(w, "Totvarde_0")->text(), expected.texts[2][0]);

    // The export calculates the project once more for its rows and writes a workbook; the program's own
    // run keeps its figures and its switches.
    QTemporaryDir dir;
    const QString path = dir.filePath("fordelning.xlsx");
    prompt.file(path);
    control<QPushButton>(w, "excel")->click();
    const auto book = office::ReadXlsx(path);
    ASSERT_TRUE(book) << prompt.messages().join(u'|').toStdString();
    const office::Sheet& sheet = book->sheets().first();
    const int low = app->runTables().Kv_MinTempClass(0);
    EXPECT_DOUBLE_EQ(*sheet.number(4, 1), low / 2.0);
    EXPECT_GT(sheet.lastRow(), 10);
    // Summed over the classes, the sheet gives the run's year losses of both day types; the drained hot
    // water's columns carry the hot-water heat of every class.
    double sums[50] = {};
    for (int row = 4; row <= sheet.lastRow(); ++row)
        for (int k = 2; k <= 49; ++k)
            sums[k] += sheet.number(row, k).value_or(0);
    EXPECT_NEAR(sums[10] + sums[11], r.Transmission(0, 6)->Ene(0), 0.005 * r.Transmission(0, 6)->Ene(0));
    EXPECT_NEAR(sums[40] + sums[41], r.Transmission(0, 0)->Ene(0), 0.005 * r.Transmission(0, 0)->Ene(0));
    EXPECT_NEAR(sums[42] + sums[43], r.OfriVent(0)->Ene(0), 0.005 * r.OfriVent(0)->Ene(0));
    EXPECT_GT(sums[46], 0);
    EXPECT_GT(sums[47], 0);
    EXPECT_EQ(app->runKeep().Kv_ExportCases, 0);
    EXPECT_FALSE(app->runTables().caseBalance.distribution.rows(low).written);
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.Transmission(1, 6)->Ene(0), walls);
    app->calculate();
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.Transmission(1, 6)->Ene(0), walls);
    EXPECT_FALSE(app->runTables().caseBalance.distribution.rows(low).written);
    w.close();
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

TEST_F(BalanceViewsWiring, TheExportsRoofAndSlabMatchTheirHandFigureAtTwoFloorAreas)
{
    // The roof construction and the ground slab of the new project at 600 and 2400 m², through the
    // window's Excel export: W/K by hand from the construction input, then per class and day part
    // W/K x (room - outdoor class temperature, or room - the space beside the slab) x the class's hours
    // / floor area, in Wh/m² of floor. The sheet holds the rows of the last day type calculated.
    choose("MNUFile_new1");
    for (const float area : {600.0f, 2400.0f}) {
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        app->calculate();
        const auto& b = app->project().building;
        const RunTables& t = app->runTables();
        const double roofUA = (double(b.Kr_Roof(0)) - b.Kr_Roof(3)) * b.Kr_Roof(2);
        const double programUA = t.envelopeLoss.Um.Net_Direction_UA(0);
        std::printf("%g m2: roof %.3f W/K, by hand %.3f W/K, ratio %.5f\n", double(area), programUA, roofUA,
                    programUA / roofUA);
        EXPECT_NEAR(programUA / roofUA, 1.0, 1e-4) << area;
        const double slabUA = double(b.Kr_Base(0)) * b.Kr_Base(2);
        ASSERT_GT(slabUA, 0) << area;
        EXPECT_NEAR(t.envelopeLoss.Um.Net_Direction_UA(5) / slabUA, 1.0, 1e-4) << area;

        choose("MNUEnergyDistribution");
        EnergyDistribution& w = app->balanceViews().energyDistribution();
        ASSERT_TRUE(w.isVisible());
        QTemporaryDir dir;
        const QString path = dir.filePath("hand.xlsx");
        prompt.file(path);
        control<QPushButton>(w, "excel")->click();
        w.close();
        const auto book = office::ReadXlsx(path);
        ASSERT_TRUE(book) << prompt.messages().join(u'|').toStdString();
        const office::Sheet& sheet = book->sheets().first();
        const int low = t.Kv_MinTempClass(0);
        const std::int16_t last = t.Pv_LastDayType;
        double roof = 0, roofHand = 0, slab = 0, slabHand = 0;
        for (int row = 4; row <= sheet.lastRow(); ++row) {
            const int c = row - 4 + low;
            for (int d = 1; d <= 2; ++d) {
                const double hours = sheet.number(row, 47 + d).value_or(0);
                EXPECT_FLOAT_EQ(float(hours), t.Kv_UseHours(d, c)) << c;
                const double room = t.Lv_InDoorTempCase(last, d, c);
                roof += sheet.number(row, 33 + d).value_or(0);
                roofHand += roofUA * std::max(0.0, room - c / 2.0) * hours / area;
                slab += sheet.number(row, 31 + d).value_or(0);
                slabHand += slabUA * std::max(0.0, room - double(t.Lv_GroundSideTemp(0, d, c))) * hours / area;
            }
        }
        ASSERT_GT(roofHand, 0) << area;
        ASSERT_GT(slabHand, 0) << area;
        std::printf("%g m2: roof %.2f kWh/m2, by hand %.2f kWh/m2, ratio %.5f; slab %.2f kWh/m2, by hand %.2f, "
                    "ratio %.5f\n",
                    double(area), roof / 1000, roofHand / 1000, roof / roofHand, slab / 1000, slabHand / 1000,
                    slab / slabHand);
        EXPECT_NEAR(roof / roofHand, 1.0, 1e-3) << area;
        EXPECT_NEAR(slab / slabHand, 1.0, 1e-3) << area;
    }
}

TEST_F(BalanceViewsWiring, EnergyDistributionPrintsThePageOfItsTableLayout)
{
    choose("MNUFile_new1");
    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    ASSERT_TRUE(w.isVisible());
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    const Texts& texts = app->settings().Language();
    // The detailed page with the weekends chosen after the window opened.
    control<QCheckBox>(w, "Detail")->setChecked(true);
    control<QComboBox>(w, "TypeD")->setCurrentIndex(2);
    for (const bool detail : {false, true}) {
        control<QCheckBox>(w, "Detail")->setChecked(detail);
        printer.clearLastDocument();
        control<QPushButton>(w, "Printme")->click();
        ASSERT_TRUE(printer.lastDocument().has_value());
        ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
        QStringList printed;
        int images = 0;
        for (const PageOp& op : printer.lastDocument()->pages[0].ops) {
            if (op.kind == PageOp::Kind::Text)
                printed << op.text;
            if (op.kind == PageOp::Kind::Image)
                ++images;
        }
        EXPECT_TRUE(printed.join(u'|').contains(texts.Strings(detail ? 7361 : 7355))) << detail;
        EXPECT_TRUE(printed.contains(texts.Strings(7358))) << detail;
        // The page prints the window's share in its own form (whole per cent from 10 on).
        const QString shown = control<QLabel>(w, QString::fromLatin1(detail ? "Totvarde_13" : "Totvarde_0"))->text();
        const QString share = shown.endsWith(u'%') ? print_forms::ResV(QLocale().toDouble(shown.chopped(1))) : shown;
        EXPECT_TRUE(printed.contains(share)) << detail << " " << share.toStdString();
        EXPECT_EQ(images, detail ? 1 : 2);
    }
    w.close();
}

TEST_F(BalanceViewsWiring, EnergyDistributionOpensTheTransmissionCalculatorOnTheRun)
{
    choose("MNUFile_new1");
    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    QPushButton* button = control<QPushButton>(w, "Command2");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    TransForm* calculator = app->uvalueWindows().transmissionCalculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    // With the building's values the calculator finds a yearly loss through the damped path.
    calculator->findChild<QCheckBox*>(QStringLiteral("ADV"))->setChecked(true);
    calculator->Calc_Click();
    const QString damped = calculator->findChild<QLabel*>(QStringLiteral("Trans_1_0"))->text();
    EXPECT_FALSE(damped.isEmpty());
    EXPECT_FALSE(damped.startsWith(QStringLiteral("0 ")) || damped.startsWith(QStringLiteral("0.0 "))) << damped.toStdString();
    calculator->close();
    w.close();
}

// An opening while the transmission calculator is up brings it to the front with what the user typed in it;
// the opening after its close box starts as the window was designed: 20 °C indoors, the typed values used
// and shown, the conductances of the project.
TEST_F(BalanceViewsWiring, TheTransmissionCalculatorStartsAnewAfterItsClose)
{
    choose("MNUFile_new1");
    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    QPushButton* button = control<QPushButton>(w, "Command2");
    button->click();
    QPointer<TransForm> calculator = app->uvalueWindows().transmissionCalculator();
    ASSERT_FALSE(calculator.isNull());
    auto* temp = calculator->findChild<QLineEdit*>(QStringLiteral("Temp"));
    auto* damped = calculator->findChild<QLineEdit*>(QStringLiteral("UA_1"));
    auto* adv = calculator->findChild<QCheckBox*>(QStringLiteral("ADV"));
    ASSERT_TRUE(temp && damped && adv);
    EXPECT_EQ(temp->text(), QStringLiteral("20"));
    const QString fromProject = damped->text();
    temp->setText(kr7::testing::InLocale("22.5"));
    damped->setText(kr7::testing::InLocale("0.75"));
    button->click();
    EXPECT_EQ(app->uvalueWindows().transmissionCalculator(), calculator.data());
    EXPECT_EQ(temp->text(), kr7::testing::InLocale("22.5"));
    EXPECT_EQ(damped->text(), kr7::testing::InLocale("0.75"));
    adv->setChecked(true);
    EXPECT_FALSE(temp->isVisibleTo(calculator));
    calculator->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());

    button->click();
    calculator = app->uvalueWindows().transmissionCalculator();
    ASSERT_FALSE(calculator.isNull());
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->findChild<QLineEdit*>(QStringLiteral("Temp"))->text(), QStringLiteral("20"));
    EXPECT_TRUE(calculator->findChild<QLineEdit*>(QStringLiteral("Temp"))->isVisibleTo(calculator));
    EXPECT_FALSE(calculator->findChild<QCheckBox*>(QStringLiteral("ADV"))->isChecked());
    EXPECT_EQ(calculator->findChild<QLineEdit*>(QStringLiteral("UA_1"))->text(), fromProject);
    calculator->close();
    w.close();
}


class BalanceViewsLanguage : public testing::LanguageChoosingProgram {};

// The three result windows that stay open beside the main window, open while the user chooses another
// language in the options window, name their list entries and the table's first header in the new
// language at once, the choices kept.
TEST_F(BalanceViewsLanguage, TheOpenWindowsListsFollowAChangeOfLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    choose("MNUHeatProduceGraf");
    choose("MNUEnergyDistribution");
    choose("MNU_HeatProdDistrubition");
    EnergyCurves& curves = app->balanceViews().heatCurves();
    EnergyDistribution& distribution = app->balanceViews().energyDistribution();
    Heatdiffracton& heat = app->balanceViews().heatDistribution();
    ASSERT_TRUE(curves.isVisible() && distribution.isVisible() && heat.isVisible());
    control<QComboBox>(curves, "Behov")->setCurrentIndex(0);
    control<QComboBox>(distribution, "TypeD")->setCurrentIndex(2);
    control<QComboBox>(heat, "SelectConsumer")->setCurrentIndex(1);
    const QString englishNeed = control<QComboBox>(curves, "Behov")->itemText(0);

    chooseLanguage(QStringLiteral("Svenska"));
    const Texts& t = app->settings().Language();
    const auto items = [](QComboBox* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->itemText(i);
        return all;
    };
    EXPECT_NE(t.Strings(6115), englishNeed);
    EXPECT_EQ(items(control<QComboBox>(curves, "Behov")),
              QStringList({t.Strings(6115), t.Strings(6116), t.Strings(6117), t.Strings(6118), t.Strings(6119)}));
    EXPECT_EQ(items(control<QComboBox>(curves, "Dagperiod")), QStringList({t.Strings(8321), t.Strings(8319), t.Strings(8320)}));
    EXPECT_EQ(items(control<QComboBox>(curves, "Värme")),
              QStringList({t.Strings(4349), t.Strings(3466), t.Strings(4347), t.Strings(5452)}));
    EXPECT_EQ(control<QComboBox>(curves, "Sort")->itemText(CurveTemperature), t.Strings(544));
    EXPECT_EQ(control<QComboBox>(curves, "Behov")->currentIndex(), 0);
    EXPECT_EQ(items(control<QComboBox>(distribution, "TypeD")),
              QStringList({t.Strings(7578) + QStringLiteral(" & ") + t.Strings(7579), t.Strings(7578), t.Strings(7579)}));
    EXPECT_EQ(control<QComboBox>(distribution, "TypeD")->currentIndex(), 2);
    EXPECT_EQ(distribution.TypeData, 2);
    EXPECT_EQ(control<QComboBox>(heat, "SelectUnit")->itemText(0), t.Strings(2639));
    EXPECT_EQ(items(control<QComboBox>(heat, "SelectConsumer")),
              QStringList({t.Strings(2629), t.Strings(5431), t.Strings(5470), t.Strings(5468)}));
    EXPECT_EQ(items(control<QComboBox>(heat, "EnergyType")), QStringList({t.Strings(7493), t.Strings(7494)}));
    EXPECT_EQ(control<QComboBox>(heat, "SelectConsumer")->currentIndex(), 1);
    // Without a split the one value column is the whole week and day: its header says so, not "Dag".
    EXPECT_EQ(control<QLabel>(heat, "TableHead_21_0")->text(), t.Strings(4349));
    curves.reject();
    distribution.close();
    heat.close();
}

// The energy distribution's copy layout, open while the user chooses another language, names the copy
// chart's series and bars in the new language at once: what "kopiera" copies or saves next is the chart
// the new language shows, as when the copy layout is entered anew.
TEST_F(BalanceViewsLanguage, TheCopyChartOpenOverASwitchIsInTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUEnergyDistribution");
    EnergyDistribution& w = app->balanceViews().energyDistribution();
    ASSERT_TRUE(w.isVisible());
    control<QPushButton>(w, "CopyGraph")->click();
    ASSERT_TRUE(w.inCopyLayout());
    auto* copy = w.findChild<charts::BarChartView*>(QStringLiteral("Chart3"));
    ASSERT_NE(copy, nullptr);
    const auto names = [copy] {
        QStringList all = copy->spec().categories;
        for (const charts::BarSeries& s : copy->spec().series)
            all << s.name;
        return all;
    };
    const QStringList english = names();
    ASSERT_FALSE(copy->spec().series.empty());

    chooseLanguage(QStringLiteral("Svenska"));
    ASSERT_TRUE(w.inCopyLayout());
    const QStringList followed = names();
    EXPECT_NE(followed, english);
    control<QPushButton>(w, "CopyGraphCancel")->click();
    control<QPushButton>(w, "CopyGraph")->click();
    EXPECT_EQ(followed, names());
    EXPECT_EQ(copy->spec().categories, QStringList({app->settings().Language().Strings(4349)}));
    w.close();
}

}  // namespace
}  // namespace kr7

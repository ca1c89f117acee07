#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"
#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/typing_test_support.h"

#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "engine/aggregation/balance_parts.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/charts/bar_chart.h"
#include "output/print/print_engine.h"
#include "project/services/project_scale.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance_windows.h"
#include "results/views/temp_balance_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QAbstractAxis>
#include <QChart>
#include <QValueAxis>

#include <iostream>
#include <map>
#include <numeric>
#include <memory>
#include <optional>

namespace kr7 {
namespace {

class EnergyBalanceWiring : public testing::WiredProgram {
protected:
    static double number(const QString& text) { return kr7::testing::ShownNumber(text); }
    // The sum of the 21 item cells of a column (element) of a window's table.
    static double columnSum(BalanceTableWindow& w, int element)
    {
        double s = 0;
        for (int row = 1; row < balance::TableRows; ++row)
            if (row != balance::HeatInRow && row != balance::HeatOutRow)
                s += number(w.SelectText(row, element)->text());
        return s;
    }
    EnergyBalanceWindows& windows() { return app->energyBalanceWindows(); }
};

TEST_F(EnergyBalanceWiring, TheYearlyBalanceOfTheDefaultOfficeClosesByDayPart)
{
    choose("MNUFile_new1");
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEnergyBalance"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    entry->trigger();
    EnergyBalance& w = windows().year();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    // The captions in the loaded language.
    const Texts& texts = app->settings().Language();
    EXPECT_EQ(w.windowTitle(), texts.Strings(1308));
    EXPECT_EQ(control<QLabel>(w, "Rad0_4")->text(), texts.Strings(481));
    EXPECT_EQ(control<QLabel>(w, "Rad1_0")->text(), texts.Strings(5433));
    EXPECT_EQ(control<QLabel>(w, "Rad18_0")->text(), texts.Strings(5484));
    // The day and night columns add up to zero (the storage closes them; two decimals each), the total
    // column's storage is 0.
    EXPECT_NEAR(columnSum(w, 1), 0, 0.06);
    EXPECT_NEAR(columnSum(w, 2), 0, 0.06);
    EXPECT_EQ(number(control<QLabel>(w, "Rad21_3")->text()), 0.0);
    // The figures are those of the last calculation: the radiators' whole-year energy in kWh/m².
    EXPECT_NEAR(number(control<QLabel>(w, "Rad1_3")->text()),
                app->resultSets().CalcResult.HeatRad()->Ene(0) / 1000.0, 0.006);
    EXPECT_GT(number(control<QLabel>(w, "Rad18_3")->text()), 0);
    // The whole-year column holds the balance parts that the command-line calculation reports as its
    // gains and losses (per m² here); the default office keeps none of its hot-water heat, so the
    // transmission items are the plain parts.
    ASSERT_EQ(app->project().HotWater.HeatBalance, 0.0f);
    const int partRows[17] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (std::int16_t n = 1; n <= 17; ++n) {
        const double part = GetBalancePartIndex(app->resultSets().CalcResult, n)->Ene(0) / 1000.0;
        EXPECT_NEAR(number(w.SelectText(partRows[n - 1], 3)->text()), GetBalancePartSign(n) * part, 0.006) << n;
    }
    // The chart holds the same 21 series over the three columns.
    EXPECT_EQ(w.chart()->spec().series.size(), 21u);
    EXPECT_EQ(w.chart()->spec().categories, QStringList({texts.Strings(481), texts.Strings(480), texts.Strings(6542)}));
    // Showing figures changes nothing of the project.
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// The yearly and the monthly chart write their legend, axis titles and axis labels in 10 points, on
// screen and on the printed page alike.
TEST_F(EnergyBalanceWiring, TheYearlyAndMonthlyChartsWriteTheirTextsInTenPoints)
{
    choose("MNUFile_new1");
    menuItem(app->mainWindow(), QStringLiteral("MNUEnergyBalance"))->trigger();
    app->openers().open(QStringLiteral("MNUEnergyBalanceMonth"));
    for (BalanceTableWindow* w : {static_cast<BalanceTableWindow*>(&windows().year()),
                                  static_cast<BalanceTableWindow*>(&windows().month())}) {
        ASSERT_TRUE(w->isVisible());
        const charts::BarChartSpec& spec = w->chart()->spec();
        ASSERT_TRUE(spec.textFont.has_value()) << w->objectName().toStdString();
        EXPECT_EQ(spec.textFont->pointSize(), 10);
        ASSERT_NE(w->chart()->chart(), nullptr);
        for (QAbstractAxis* axis : w->chart()->chart()->axes()) {
            EXPECT_EQ(axis->labelsFont().pointSize(), 10);
            EXPECT_EQ(axis->titleFont().pointSize(), 10);
        }
        control<QPushButton>(*w, "Cancel")->click();
    }
}

TEST_F(EnergyBalanceWiring, TheMonthlyBalanceShowsTheMonthsOfTheDayTypeAndSwitchesToTheYear)
{
    choose("MNUFile_new1");
    // The entry is there (shown with a detailed climate) and opens the window.
    ASSERT_TRUE(app->openers().contains(QStringLiteral("MNUEnergyBalanceMonth")));
    app->openers().open(QStringLiteral("MNUEnergyBalanceMonth"));
    EnergyBalanceMonth& m = windows().month();
    ASSERT_TRUE(m.isVisible());
    EXPECT_EQ(control<QLabel>(m, "Rad0_1")->text(), QStringLiteral("Jan"));
    EXPECT_EQ(control<QLabel>(m, "Rad0_12")->text(), QStringLiteral("Dec"));
    EXPECT_EQ(control<QLabel>(m, "Rad1_13")->text(), QStringLiteral("kWh/m²"));
    const ResultatClass& jan = app->resultSets().MonthResults(app->uiState().USERDAY_I, 1);
    EXPECT_NEAR(number(control<QLabel>(m, "Rad1_1")->text()), jan.HeatRad()->Ene(0) / 1000.0, 0.006);
    // "Lagring" is 0 in every month; the heat-in row is the sum of the nine gain rows.
    for (int e = 1; e <= 12; ++e) {
        EXPECT_EQ(number(m.SelectText(22, e)->text()), 0.0) << e;
        double gains = 0;
        for (int row = 1; row <= 9; ++row)
            gains += number(m.SelectText(row, e)->text());
        EXPECT_NEAR(gains, number(m.SelectText(balance::HeatInRow, e)->text()), 0.06) << e;
    }
    // "År" closes the monthly window and opens the yearly one, modal; closing it returns here.
    QTimer::singleShot(0, [this] {
        EnergyBalance& y = windows().year();
        EXPECT_TRUE(y.isVisible());
        EXPECT_TRUE(y.isModal());
        control<QPushButton>(y, "Cancel")->click();
    });
    QPushButton* year = control<QPushButton>(m, "Year");
    if (year->isVisible()) {
        year->click();
        EXPECT_FALSE(m.isVisible());
    } else {
        control<QPushButton>(m, "Cancel")->click();
        QCoreApplication::processEvents();
    }
}

// A balance window that stands open, chosen again from the menu, comes forward as it stands: a later
// calculation shows only once it has been closed and opened again.
TEST_F(EnergyBalanceWiring, AWindowChosenAgainWhileOpenShowsWhatItShowedUntilItIsOpenedAgain)
{
    choose("MNUFile_new1");
    const std::int16_t dayType = app->uiState().USERDAY_I;
    struct Case {
        const char* entry;
        bool month;
    };
    for (const Case& k : {Case{"MNUEnergyBalance", false}, Case{"MNUEnergyBalanceMonth", true}}) {
        SCOPED_TRACE(k.entry);
        QAction* entry = menuItem(app->mainWindow(), QString::fromLatin1(k.entry));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        BalanceTableWindow& w = k.month ? static_cast<BalanceTableWindow&>(windows().month())
                                        : static_cast<BalanceTableWindow&>(windows().year());
        ASSERT_TRUE(w.isVisible());
        QLabel* radiators = control<QLabel>(w, "Rad1_1");
        const QString before = radiators->text();
        // A later calculation's radiator heat of the first column: 123 456 Wh/m², 123.46 kWh/m².
        ResultatClass& set = k.month ? app->resultSets().MonthResults(dayType, 1) : app->resultSets().CalcResult;
        set.HeatRad()->setEne(k.month ? 0 : 1, 123456);
        entry->trigger();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(radiators->text(), before);
        control<QPushButton>(w, "Cancel")->click();
        entry->trigger();
        EXPECT_NEAR(number(radiators->text()), 123.46, 0.006);
        control<QPushButton>(w, "Cancel")->click();
    }
}

// The period buttons follow the climate: "Månad" or "År" and "Temp" under "Uppdelat på" only with a
// station side file, "Dag" only with detailed temperatures.
TEST_F(EnergyBalanceWiring, ThePeriodButtonsFollowTheStationFileAndTheDetailedTemperatures)
{
    choose("MNUFile_new1");
    struct Case {
        int station;
        bool detailed;
    };
    for (const Case& k : {Case{1, true}, Case{1, false}, Case{0, true}, Case{0, false}}) {
        SCOPED_TRACE(std::to_string(k.station) + " " + std::to_string(k.detailed));
        app->climateTables().Kv_MonthDataOk = std::int16_t(k.station);
        app->climate().DetaljedTemp = k.detailed;
        for (bool month : {false, true}) {
            BalanceTableWindow& w = month ? static_cast<BalanceTableWindow&>(windows().month())
                                          : static_cast<BalanceTableWindow&>(windows().year());
            app->openers().open(QString::fromLatin1(month ? "MNUEnergyBalanceMonth" : "MNUEnergyBalance"));
            ASSERT_TRUE(w.isVisible());
            const QString other = QString::fromLatin1(month ? "Year" : "Month");
            EXPECT_EQ(control<QLabel>(w, "Label5")->isVisible(), k.station == 1);
            EXPECT_EQ(control<QPushButton>(w, other)->isVisible(), k.station == 1);
            EXPECT_EQ(control<QPushButton>(w, "Temp")->isVisible(), k.station == 1);
            EXPECT_EQ(control<QPushButton>(w, "Day")->isVisible(), k.detailed);
            control<QPushButton>(w, "Cancel")->click();
        }
    }
}

// Both windows speak the loaded language, and a language chosen meanwhile shows at the next opening.
TEST_F(EnergyBalanceWiring, TheYearlyAndMonthlyBalanceShowTheChosenLanguage)
{
    choose("MNUFile_new1");
    struct Case { const char* file; const char* yearTitle; const char* monthTitle; const char* may; const char* heatOut;
                  const char* cancel; };
    for (const Case& k : {Case{"Svenska.cod", "Energibalans", "Energibalans månadsvis", "Maj", "Värme från byggnaden", "&Avbryt"},
                          Case{"English.cod", "Energy balance", "Monthly energy balance", "May", "Heat from the building", "&Cancel"}}) {
        SCOPED_TRACE(k.file);
        QString file = QString::fromLatin1(k.file);
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        app->openers().open(QStringLiteral("MNUEnergyBalance"));
        EnergyBalance& y = windows().year();
        ASSERT_TRUE(y.isVisible());
        EXPECT_EQ(y.windowTitle(), QString::fromUtf8(k.yearTitle));
        EXPECT_EQ(control<QLabel>(y, "Rad19_0")->text(), QString::fromUtf8(k.heatOut));
        EXPECT_EQ(control<QPushButton>(y, "Cancel")->text(), QString::fromUtf8(k.cancel));
        control<QPushButton>(y, "Cancel")->click();
        app->openers().open(QStringLiteral("MNUEnergyBalanceMonth"));
        EnergyBalanceMonth& m = windows().month();
        ASSERT_TRUE(m.isVisible());
        EXPECT_EQ(m.windowTitle(), QString::fromUtf8(k.monthTitle));
        EXPECT_EQ(control<QLabel>(m, "Rad0_5")->text(), QString::fromUtf8(k.may));
        EXPECT_EQ(m.chart()->spec().series[0].name, app->settings().Language().Strings(balance::ItemOfSeries(1)->labelText));
        control<QPushButton>(m, "Cancel")->click();
    }
}

TEST_F(EnergyBalanceWiring, PrintingPutsTheTableOnThePageAndLeavesTheClipboardAlone)
{
    choose("MNUFile_new1");
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    choose("MNUEnergyBalance");
    EnergyBalance& w = windows().year();
    ASSERT_TRUE(w.isVisible());
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    printer.clearLastDocument();
    control<QPushButton>(w, "Print")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    ASSERT_TRUE(printer.lastDocument().has_value());
    ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
    // The item names are printed as the window shows them; the sum rows in bold; one picture at least
    // (the chart) and a legend box for each of the 21 items.
    int images = 0, filled = 0;
    bool radiator = false, sumBold = false;
    for (const PageOp& op : printer.lastDocument()->pages[0].ops) {
        if (op.kind == PageOp::Kind::Image)
            ++images;
        if (op.kind == PageOp::Kind::FilledBox)
            ++filled;
        if (op.kind == PageOp::Kind::Text && op.text == app->settings().Language().Strings(5433))
            radiator = !op.bold;
        if (op.kind == PageOp::Kind::Text && op.text == app->settings().Language().Strings(5484))
            sumBold = op.bold;
    }
    EXPECT_GE(images, 1);
    EXPECT_GE(filled, 21);
    EXPECT_TRUE(radiator);
    EXPECT_TRUE(sumBold);
    // The sum rows have no legend box; the others do.
    EXPECT_EQ(w.SelectLegend(0), nullptr);
    EXPECT_EQ(w.SelectLegend(balance::HeatInRow), w.SelectLegend(1));
    EXPECT_EQ(w.SelectText(24, 0), w.SelectText(1, 0));
    EXPECT_EQ(w.SelectLegend(8)->objectName(), QStringLiteral("Shape23"));
    w.hide();
}

// The printed page of each window at its own places, in page centimetres: the chart picture 9000 x 6000
// twips at (2, 5) yearly and (2, 4.5) monthly; the column heads in bold at 16.5 cm, row r at 16.5 + r/2
// (row 1 at 17.0, the heat-out sum row 23 at 28.0, bold); the names at 4 and 2 cm, the units at 16 and
// 18 cm, the values at 10, 12, 14 cm and at 5 + 1.01 m cm; a legend box of 255 twips at 3 and 1.5 cm on
// the row of each item, its downward hatch for fill style 4 (radiator heat); the monthly table in 10 pt.
TEST_F(EnergyBalanceWiring, ThePrintedBalancesStandAtTheirPlacesOnThePage)
{
    choose("MNUFile_new1");
    const Texts& texts = app->settings().Language();
    app->printEngine().prints().preview = false;
    Printer& printer = app->printEngine().printer();
    printer.setSink({});
    struct Window {
        const char* entry;
        double chartTop, nameX, legendX, unitX;
        int firstHead, lastHead;  // language texts of the first and last column head
        double firstHeadX, lastHeadX;
        bool tenPoints;
    };
    for (const Window& c : {Window{"MNUEnergyBalance", 5.0, 4.0, 3.0, 16.0, 481, 6542, 10.0, 14.0, false},
                            Window{"MNUEnergyBalanceMonth", 4.5, 2.0, 1.5, 18.0, 9814, 9825, 6.01, 17.12, true}}) {
        SCOPED_TRACE(c.entry);
        choose(c.entry);
        BalanceTableWindow& w = std::string(c.entry) == "MNUEnergyBalance"
                                    ? static_cast<BalanceTableWindow&>(windows().year())
                                    : static_cast<BalanceTableWindow&>(windows().month());
        ASSERT_TRUE(w.isVisible());
        printer.clearLastDocument();
        control<QPushButton>(w, "Print")->click();
        ASSERT_TRUE(printer.lastDocument().has_value());
        ASSERT_EQ(printer.lastDocument()->pageCount(), 1);
        const std::vector<PageOp>& ops = printer.lastDocument()->pages[0].ops;
        auto textAt = [&](const QString& text, bool bold) -> const PageOp* {
            for (const PageOp& op : ops)
                if (op.kind == PageOp::Kind::Text && op.text == text && op.bold == bold)
                    return &op;
            return nullptr;
        };
        const PageOp* first = textAt(texts.Strings(c.firstHead), true);
        const PageOp* last = textAt(texts.Strings(c.lastHead), true);
        ASSERT_TRUE(first && last);
        const double perCm = (last->rect.left() - first->rect.left()) / (c.lastHeadX - c.firstHeadX);
        ASSERT_GT(perCm, 0);
        const QPointF origin = first->rect.topLeft() - QPointF(c.firstHeadX, 16.5) * perCm;
        auto cm = [&](QPointF p) { return (p - origin) / perCm; };
        EXPECT_NEAR(cm(first->rect.topLeft()).y(), 16.5, 1e-6);
        const PageOp* radiator = textAt(w.SelectText(1, 0)->text(), false);
        ASSERT_TRUE(radiator);
        EXPECT_NEAR(cm(radiator->rect.topLeft()).x(), c.nameX, 1e-6);
        EXPECT_NEAR(cm(radiator->rect.topLeft()).y(), 17.0, 1e-6);
        const PageOp* heatOut = textAt(w.SelectText(balance::HeatOutRow, 0)->text(), true);
        ASSERT_TRUE(heatOut);
        EXPECT_NEAR(cm(heatOut->rect.topLeft()).y(), 28.0, 1e-6);
        EXPECT_NEAR(cm(heatOut->rect.topLeft()).x(), c.nameX, 1e-6);
        EXPECT_TRUE(textAt(w.SelectText(balance::HeatInRow, 0)->text(), true));
        if (c.tenPoints) {
            EXPECT_DOUBLE_EQ(radiator->fontSize, 10);
            EXPECT_DOUBLE_EQ(first->fontSize, 10);
        }
        int units = 0;
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("kWh/m²")) {
                ++units;
                EXPECT_NEAR(cm(op.rect.topLeft()).x(), c.unitX, 1e-6);
            }
        EXPECT_EQ(units, 23);
        // The chart picture.
        const PageOp* chart = nullptr;
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Image && std::abs(cm(op.rect.topLeft()).x() - 2) < 1e-6)
                chart = &op;
        ASSERT_TRUE(chart);
        EXPECT_NEAR(cm(chart->rect.topLeft()).y(), c.chartTop, 1e-6);
        EXPECT_NEAR(chart->rect.width() / perCm, 9000 / 567.0, 1e-6);
        EXPECT_NEAR(chart->rect.height() / perCm, 6000 / 567.0, 1e-6);
        // The legend boxes: one on each item row, none on the sum rows.
        std::set<int> boxRows;
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::FilledBox && std::abs(cm(op.rect.topLeft()).x() - c.legendX) < 1e-6) {
                EXPECT_NEAR(op.rect.width() / perCm, 255 / 567.0, 1e-6);
                boxRows.insert(int(std::lround((cm(op.rect.topLeft()).y() - 16.5) * 2)));
            }
        std::set<int> itemRows;
        for (int r = 1; r < balance::TableRows; ++r)
            if (r != balance::HeatInRow && r != balance::HeatOutRow)
                itemRows.insert(r);
        EXPECT_EQ(boxRows, itemRows);
        // Radiator heat (fill style 4): black lines inside its box, each running down to the right.
        const QRectF box(QPointF(c.legendX, 17.0), QSizeF(255 / 567.0, 255 / 567.0));
        int hatch = 0;
        for (const PageOp& op : ops)
            if (op.kind == PageOp::Kind::Line) {
                const QPointF a = cm(op.line.p1()), b = cm(op.line.p2());
                if (!box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(a) || !box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(b))
                    continue;
                ++hatch;
                EXPECT_GT((b.y() - a.y()) * (b.x() - a.x()), 0);
            }
        EXPECT_EQ(hatch, 3);
        w.hide();
    }
}

TEST_F(EnergyBalanceWiring, TheDailyBalanceDrawsOnceAfterItsTimerAndKeepsTheSharedTablesAsTheyWere)
{
    chooseEnglish();
    choose("MNUFile_new1");
    EnergybalanceDay& w = windows().day();
    const Array<float, 2> hoursBefore = app->runTables().Kv_UseHours;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.drawings(), 0);
        // Choosing "Natt" and then "[kW]" at once gives one drawing, after the timer.
        control<QRadioButton>(w, "DayPeriod_2")->setChecked(true);
        control<QRadioButton>(w, "SortOption_1")->setChecked(true);
        QTimer::singleShot(400, [&] {
            EXPECT_EQ(w.drawings(), 1);
            EXPECT_EQ(w.PeriodIndex, 2);
            EXPECT_EQ(w.UnitIndex, 1);
            EXPECT_EQ(w.chart()->spec().valueAxisTitle, QStringLiteral("Power [kW]"));
            EXPECT_EQ(w.chart()->spec().series.size(), 19u);
            // The axes write their titles and labels in 10 points.
            ASSERT_NE(w.chart()->chart(), nullptr);
            for (QAbstractAxis* axis : w.chart()->chart()->axes()) {
                EXPECT_EQ(axis->labelsFont().pointSize(), 10) << axis->objectName().toStdString();
                EXPECT_EQ(axis->titleFont().pointSize(), 10) << axis->objectName().toStdString();
            }
            // Every bar adds up to zero.
            for (const auto& day : w.shown().days) {
                float s = 0;
                for (int k = 1; k <= 19; ++k)
                    s += day[std::size_t(k)];
                EXPECT_NEAR(s, 0, 1e-3);
            }
            // A bar chosen: its day goes into the box and the table shows.
            w.pointActivated(200);
            EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), QStringLiteral("200"));
            EXPECT_TRUE(control<QCheckBox>(w, "ViewTable")->isChecked());
            EXPECT_TRUE(control<QWidget>(w, "TableBack")->isVisible());
            EXPECT_EQ(control<QLabel>(w, "HeadLine")->text(), QStringLiteral("Energies for day no. = 200 in Wh/m²"));
            // Enter in the day-number box keeps the window and switches to no other.
            QLineEdit* dayBox = control<QLineEdit>(w, "Text1");
            dayBox->setFocus();
            dayBox->setText(QStringLiteral("41"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dayBox, &enter);
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(windows().year().isVisible());
            EXPECT_EQ(control<QLabel>(w, "HeadLine")->text(), QStringLiteral("Energies for day no. = 41 in Wh/m²"));
            // A series chosen: the table hides and its name shows.
            w.seriesActivated(18);
            EXPECT_FALSE(control<QWidget>(w, "TableBack")->isVisible());
            EXPECT_EQ(control<QLineEdit>(w, "SerieShow")->text(), QStringLiteral("Storage"));
            w.reject();
        });
    });
    app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
    EXPECT_FALSE(w.isVisible());
    // The shared hour table of the calculation is as it was.
    const Array<float, 2>& hours = app->runTables().Kv_UseHours;
    for (int k = -100; k <= 100; ++k)
        ASSERT_EQ(hours(0, k), hoursBefore(0, k)) << k;
}

TEST_F(EnergyBalanceWiring, TheDailyBalanceOfAShippedClimateShowsEveryDayAndTheHoursOfTheChosenDaysClass)
{
    chooseEnglish();
    choose("MNUFile_new1");
    // The new project's climate ships with its daily temperatures: the entry is shown.
    ASSERT_TRUE(app->climate().DetaljedTemp);
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEnergyBalanceDay"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EnergybalanceDay& w = windows().day();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(300, [&] {
            EXPECT_TRUE(w.chart()->isVisible());
            EXPECT_FALSE(control<QLabel>(w, "NoDetailedTemp")->isVisible());
            // Every day has its class, and radiator heat on the cold days.
            ASSERT_EQ(w.shown().known.size(), 365u);
            EXPECT_EQ(std::count(w.shown().known.begin(), w.shown().known.end(), true), 365);
            float mostRadiator = 0;
            for (const auto& day : w.shown().days)
                mostRadiator = std::max(mostRadiator, day[1]);
            EXPECT_GT(mostRadiator, 1.0f);
            // The axis reaches the stacked bars, not the empty 0..1 of a chart without values.
            const charts::ValueScale scale = w.chart()->valueScale();
            EXPECT_GE(scale.max, mostRadiator);
            EXPECT_LT(scale.min, -1.0);
            // Under the bars the days 1..365 are numbered.
            auto* days = w.chart()->chart()->findChild<QValueAxis*>(QStringLiteral("DayAxis"));
            ASSERT_NE(days, nullptr);
            EXPECT_TRUE(days->isVisible());
            EXPECT_EQ(days->min(), 0.5);
            EXPECT_EQ(days->max(), 365.5);
            // Day 20: its daytime mean gives its class; row 21 holds the climate's hours of that class by
            // day and night, which add up to the whole day's.
            w.pointActivated(20);
            const float t = app->climate().OutdoorTempDay(1, 20, app->runTables().climateStep.Kv_HeavinessRow);
            const std::optional<int> k = balance::OutdoorClass(t);
            ASSERT_TRUE(k.has_value());
            const double day = number(control<QLabel>(w, "DataT1_21")->text());
            const double night = number(control<QLabel>(w, "DataT2_21")->text());
            EXPECT_GT(day, 0);
            EXPECT_GT(night, 0);
            EXPECT_EQ(day, app->runTables().climateStep.Kv_ClimateHours(1, 1, *k));
            EXPECT_EQ(number(control<QLabel>(w, "DataT_21")->text()), day + night);
            // They are the year's hours of that class, not the day's: the caption says so and names the
            // class's temperature; over all classes the hours make up the year.
            EXPECT_EQ(control<QLabel>(w, "DataT1_20")->text(),
                      QStringLiteral("Frequency in hours per year at the day's outdoor temperature, %1 °C")
                          .arg(Format(*k / 2.0, QStringLiteral("0.0"))));
            double year = 0;
            for (int c = -100; c <= 100; ++c)
                year += double(app->runTables().climateStep.Kv_ClimateHours(1, 1, c)) + app->runTables().climateStep.Kv_ClimateHours(2, 1, c);
            EXPECT_NEAR(year, 8760.0, 0.5);
            w.reject();
        });
    });
    entry->trigger();
}

// The day box of the daily balance: a day number is taken, "-" and an empty box are day 0; a number
// beyond any double, "NaN", a letter or a number out of range is refused with one message naming the
// box when it is left, and the box shows the day it showed before, with its table.
TEST_F(EnergyBalanceWiring, TheDailyBalancesDayBoxRefusesWhatIsNoDayAndKeepsTheDayBefore)
{
    chooseEnglish();
    choose("MNUFile_new1");
    ASSERT_TRUE(app->climate().DetaljedTemp);
    EnergybalanceDay& w = windows().day();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(300, [&] {
            QLineEdit* box = control<QLineEdit>(w, "Text1");
            const auto leave = [&](const QString& text) {
                prompt.clear();
                kr7::testing::TypeInto(box, text);
                emit box->editingFinished();
            };
            leave(QStringLiteral("200"));
            EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
            const QString hours = control<QLabel>(w, "DataT1_21")->text();
            const QString head = control<QLabel>(w, "HeadLine")->text();
            for (const char* bad : {"1e40", "1e400", "NaN", "x", "12x"}) {
                SCOPED_TRACE(bad);
                leave(QString::fromLatin1(bad));
                // No ASSERT inside the modal window's timer: the window must still be closed below.
                EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
                EXPECT_TRUE(prompt.messages().join(u'|').contains(QStringLiteral("Day number")))
                    << prompt.messages().join(u'|').toStdString();
                EXPECT_EQ(box->text(), QStringLiteral("200"));
                EXPECT_EQ(control<QLabel>(w, "HeadLine")->text(), head);
                EXPECT_EQ(control<QLabel>(w, "DataT1_21")->text(), hours);
            }
            leave(QStringLiteral("-"));
            EXPECT_TRUE(prompt.messages().isEmpty());
            EXPECT_EQ(box->text(), QStringLiteral("-"));
            box->clear();
            emit box->editingFinished();
            EXPECT_TRUE(prompt.messages().isEmpty());
            EXPECT_EQ(box->text(), QString());
            w.reject();
        });
    });
    app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
}

TEST_F(EnergyBalanceWiring, WithoutDailyTemperaturesTheDailyBalanceSaysWhatIsMissing)
{
    chooseEnglish();
    choose("MNUFile_new1");
    app->climate().DetaljedTemp = false;
    EnergybalanceDay& w = windows().day();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(300, [&] {
            EXPECT_GE(w.drawings(), 1);
            QLabel* notice = control<QLabel>(w, "NoDetailedTemp");
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), QStringLiteral("There is no file that gives the detailed temperatures for this site!"));
            EXPECT_FALSE(w.chart()->isVisible());
            // Asking for the table changes nothing: there is no day to show.
            control<QCheckBox>(w, "ViewTable")->setChecked(true);
            EXPECT_FALSE(control<QWidget>(w, "TableBack")->isVisible());
            w.reject();
        });
    });
    app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
}

class EnergyBalanceLanguage : public kr7::testing::LanguageChoosingProgram {};

// The temperature window, left open beside the main window by the yearly one, follows a change of
// language at once: its lists, the table's title and its row names, the choices kept.
TEST_F(EnergyBalanceLanguage, TheTemperatureWindowOpenOverASwitchShowsTheNewLanguage)
{
    chooseLanguage(QStringLiteral("English"));
    choose("MNUFile_new1");
    app->openers().open(QStringLiteral("MNUEnergyBalance"));
    control<QPushButton>(app->energyBalanceWindows().year(), "Temp")->click();
    EnergybalanceTemp& t = app->balanceViews().tempBalance();
    ASSERT_TRUE(t.isVisible());
    ASSERT_FALSE(t.isModal());
    control<QComboBox>(t, "Combo2")->setCurrentIndex(1);
    const QString englishTitle = control<QLabel>(t, "HeadLine")->text();
    chooseLanguage(QStringLiteral("Svenska"));
    const Texts& s = app->settings().Language();
    QComboBox* unit = control<QComboBox>(t, "Combo2");
    QComboBox* part = control<QComboBox>(t, "Combo1");
    EXPECT_EQ(unit->currentIndex(), 1);
    EXPECT_EQ(unit->itemText(0), s.Strings(2233));
    EXPECT_EQ(unit->itemText(1), s.Strings(6085));
    EXPECT_EQ(part->itemText(0), s.Strings(6771));
    EXPECT_EQ(part->itemText(1), s.Strings(481));
    EXPECT_EQ(part->itemText(2), s.Strings(480));
    const QString title = control<QLabel>(t, "HeadLine")->text();
    EXPECT_NE(title, englishTitle);
    EXPECT_EQ(title, s.Strings(6107).arg(Format(2.0, QStringLiteral("0.0"))));
    t.reject();
}

TEST_F(EnergyBalanceLanguage, TheDailyBalanceShowsTheChosenLanguageAndFollowsASwitch)
{
    choose("MNUFile_new1");
    EnergybalanceDay& w = app->energyBalanceWindows().day();
    struct Expected {
        const char* language;
        const char* caption;
        const char* month;
        const char* axis;
        const char* head;
        const char* radiator;
    };
    const Expected expected[] = {
        {"English", "Heat balance at different temperatures", "Monthly balance", "Power [W/m²]",
         "Powers for day no. = 40 in W/m²", "Radiator heating"},
        {"Svenska", "Värmebalans vid olika temperaturer", "Månadsbalans", "Effekt [W/m²]",
         "Effekter för dagnr = 40 i W/m²", "Radiatorvärme"},
    };
    for (const Expected& e : expected) {
        chooseLanguage(QString::fromLatin1(e.language));
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(300, [&] {
                w.pointActivated(40);
                EXPECT_EQ(w.windowTitle(), QString::fromUtf8(e.caption));
                EXPECT_EQ(control<QPushButton>(w, "ChangePeriod_1")->text(), QString::fromUtf8(e.month));
                EXPECT_EQ(w.chart()->spec().valueAxisTitle, QString::fromUtf8(e.axis));
                EXPECT_EQ(control<QLabel>(w, "HeadLine")->text(), QString::fromUtf8(e.head));
                EXPECT_EQ(w.chart()->spec().series[0].name, QString::fromUtf8(e.radiator));
                const QStringList unbound = kr7::testing::UnboundTexts(w, app->settings().Language());
                EXPECT_TRUE(unbound.isEmpty()) << e.language << "\n" << unbound.join(u'\n').toStdString();
                kr7::testing::SaveScreenshot(w, QStringLiteral("energy_balance_day_%1")
                                                    .arg(QString::fromLatin1(e.language).left(2)));
                w.reject();
            });
        });
        app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
    }
    // A window drawn in one language and then told of a switch draws again in the new one.
    const QString swedishHead = control<QLabel>(w, "HeadLine")->text();
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(control<QLabel>(w, "HeadLine")->text(), QStringLiteral("Powers for day no. = 40 in W/m²"));
    EXPECT_EQ(w.chart()->spec().series[17].name, QStringLiteral("Storage"));
    EXPECT_NE(swedishHead, control<QLabel>(w, "HeadLine")->text());
}

// From the menu entry: the chart's range takes any number as typed, the table's temperature any number,
// limited to -50..50 °C without a word; only a text that is no number is refused with a message.
TEST_F(EnergyBalanceWiring, TheTemperatureWindowsBoxesTakeAnyNumberAndRefuseOnlyText)
{
    choose("MNUFile_new1");
    app->openers().open(QStringLiteral("MNUEnergyBalanceTemp"));
    EnergybalanceTemp& t = app->balanceViews().tempBalance();
    ASSERT_TRUE(t.isVisible());
    const Array<float, 1>& option = app->uiState().TempBalanceOption;
    prompt.clear();
    const auto type = [&](const char* name, const char* text) {
        QLineEdit* box = control<QLineEdit>(t, name);
        kr7::testing::TypeInto(box, QString::fromLatin1(text));
        emit box->editingFinished();
    };
    type("Frtemp", "-80");
    type("Tltemp", "60");
    type("FTempToView", "1e40");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(option(1), -80);
    EXPECT_FLOAT_EQ(option(2), 60);
    EXPECT_FLOAT_EQ(option(3), 50);
    EXPECT_EQ(t.grid().categories.front(), QStringLiteral("-25C"));
    EXPECT_EQ(t.grid().categories.back(), QStringLiteral("25C"));
    type("FTempToView", "abc");
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(option(3), 50);
    t.reject();
}

// The chart's range boxes hold what a Single holds: a number beyond it, one beyond any double, "NaN" and
// a letter are each refused with one message when the box is left, and the box and the stored range
// keep the value before. The table's temperature box refuses the last three likewise.
TEST_F(EnergyBalanceWiring, TheTemperatureWindowsBoxesRefuseAnInfinityANaNAndALetter)
{
    choose("MNUFile_new1");
    app->openers().open(QStringLiteral("MNUEnergyBalanceTemp"));
    EnergybalanceTemp& t = app->balanceViews().tempBalance();
    ASSERT_TRUE(t.isVisible());
    const Array<float, 1>& option = app->uiState().TempBalanceOption;
    struct Case {
        const char* box;
        int element;
        const char* text;
    };
    for (const Case& c : {Case{"Frtemp", 1, "1e40"}, Case{"Frtemp", 1, "1e400"}, Case{"Frtemp", 1, "NaN"},
                          Case{"Frtemp", 1, "x"}, Case{"Tltemp", 2, "1e40"}, Case{"Tltemp", 2, "-1e400"},
                          Case{"Tltemp", 2, "NaN"}, Case{"Tltemp", 2, "x"}, Case{"FTempToView", 3, "1e400"},
                          Case{"FTempToView", 3, "NaN"}, Case{"FTempToView", 3, "x"}}) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        QLineEdit* box = control<QLineEdit>(t, c.box);
        const QString shown = box->text();
        const float before = option(c.element);
        prompt.clear();
        kr7::testing::TypeInto(box, QString::fromLatin1(c.text));
        emit box->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(option(c.element), before);
        EXPECT_TRUE(std::isfinite(option(c.element)));
        EXPECT_EQ(box->text(), shown);
    }
    t.reject();
}

TEST_F(EnergyBalanceWiring, TheTemperatureWindowIsModelessFromTheYearAndModalFromTheMonthAndTheDay)
{
    choose("MNUFile_new1");
    EnergybalanceTemp& t = app->balanceViews().tempBalance();
    // Closes the window by outdoor temperature once it shows, noting how it showed and whether the
    // window that opened it was still open.
    struct Seen {
        bool shown = false, modal = false, openerVisible = false;
    };
    auto closeTemperatureWindow = [&t](Seen& seen, QWidget& opener) {
        QTimer::singleShot(0, [&t, &seen, &opener] {
            seen.shown = t.isVisible();
            seen.modal = t.isModal();
            seen.openerVisible = opener.isVisible();
            t.reject();
        });
    };
    // The yearly window closes and leaves it modeless.
    app->openers().open(QStringLiteral("MNUEnergyBalance"));
    EnergyBalance& y = windows().year();
    QPushButton* yearTemp = control<QPushButton>(y, "Temp");
    ASSERT_TRUE(yearTemp->isEnabled());
    yearTemp->click();
    EXPECT_FALSE(y.isVisible());
    EXPECT_TRUE(t.isVisible());
    EXPECT_FALSE(t.isModal());
    EXPECT_EQ(t.windowModality(), Qt::NonModal);
    t.reject();
    // From the main menu it is modal.
    app->openers().open(QStringLiteral("MNUEnergyBalanceTemp"));
    EXPECT_TRUE(t.isVisible());
    EXPECT_NE(t.windowModality(), Qt::NonModal);
    t.reject();
    // The monthly window closes first.
    app->openers().open(QStringLiteral("MNUEnergyBalanceMonth"));
    EnergyBalanceMonth& m = windows().month();
    QPushButton* monthTemp = control<QPushButton>(m, "Temp");
    ASSERT_TRUE(monthTemp->isEnabled());
    Seen fromMonth;
    closeTemperatureWindow(fromMonth, m);
    monthTemp->click();
    EXPECT_TRUE(fromMonth.shown);
    EXPECT_TRUE(fromMonth.modal);
    EXPECT_FALSE(fromMonth.openerVisible);
    EXPECT_FALSE(m.isVisible());
    // The daily window stays under it and closes after it.
    EnergybalanceDay& d = windows().day();
    Seen fromDay;
    QTimer::singleShot(0, [&] {
        QPushButton* dayTemp = control<QPushButton>(d, "ChangePeriod_2");
        if (!dayTemp->isEnabled()) {
            ADD_FAILURE() << "Temperatur is disabled";
            d.reject();
            return;
        }
        closeTemperatureWindow(fromDay, d);
        dayTemp->click();
    });
    app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
    EXPECT_TRUE(fromDay.shown);
    EXPECT_TRUE(fromDay.modal);
    EXPECT_TRUE(fromDay.openerVisible);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(EnergyBalanceWiring, TheDailyBalanceOpensWithThePartOfTheDayAndUnitTheTemperatureWindowLastShowed)
{
    choose("MNUFile_new1");
    app->uiState().TempBalanceOption(0) = 1;  // "Dag"
    app->uiState().TempBalanceOption(5) = 2;  // kW
    EnergybalanceDay& w = windows().day();
    int period = -1, unit = -1;
    QTimer::singleShot(0, [&] {
        period = w.PeriodIndex;
        unit = w.UnitIndex;
        w.reject();
    });
    app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
    EXPECT_EQ(period, 1);
    EXPECT_EQ(unit, 1);
    // The window only reads them.
    EXPECT_EQ(app->uiState().TempBalanceOption(0), 1.0f);
    EXPECT_EQ(app->uiState().TempBalanceOption(5), 2.0f);
}

TEST_F(EnergyBalanceWiring, TheWindowsShowInBothLanguages)
{
    choose("MNUFile_new1");
    choose("MNUEnergyBalance");
    EnergyBalance& w = windows().year();
    ASSERT_TRUE(w.isVisible());
    const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (!dir.isEmpty()) {
        w.grab().save(QDir(dir).filePath(QStringLiteral("energy_balance.png")));
        w.hide();
        choose("MNUEnergyBalanceMonth");
        windows().month().grab().save(QDir(dir).filePath(QStringLiteral("energy_balance_month.png")));
        windows().month().hide();
        QTimer::singleShot(0, [&] {
            EnergybalanceDay& d = windows().day();
            QTimer::singleShot(300, [&] {
                d.pointActivated(40);
                d.grab().save(QDir(dir).filePath(QStringLiteral("energy_balance_day.png")));
                d.reject();
            });
        });
        windows().openDay();
    }
    w.hide();
}

// The table summarises the year in each part of the day, whatever bar is chosen: each part's mean power
// in W/m² of floor over the hours the calculation used, each class weighed by its hours, and in the
// energy view that power over those hours, Wh/m²; the radiators' energy there is the year result's
// radiator heat at every floor area. Row 19 is the sum of series 1..17 of the chart's last day.
TEST_F(EnergyBalanceWiring, TheDailyTableSummarisesTheYearUnderItsPartsNamesAtEveryFloorArea)
{
    chooseEnglish();
    choose("MNUFile_new1");
    std::map<int, double> meanRadiators;  // the year, whole day, W/m², by floor area
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        EnergybalanceDay& w = windows().day();
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(300, [&] {
                // The window closes whatever the checks find.
                const std::unique_ptr<EnergybalanceDay, void (*)(EnergybalanceDay*)> close(&w, [](EnergybalanceDay* d) { d->reject(); });
                const Array<float, 3>& B = app->runTables().caseBalance.Lv_BalanceByTemp;
                const Array<float, 2>& H = app->runTables().Kv_UseHours;
                const Texts& texts = app->settings().Language();
                // A label's text; a missing label fails the test without ending it.
                const auto labelText = [&](const QString& name) {
                    const QLabel* l = w.findChild<QLabel*>(name);
                    EXPECT_NE(l, nullptr) << name.toStdString();
                    return l ? l->text() : QString();
                };
                for (int r = 1; r <= 19; ++r)
                    EXPECT_EQ(labelText(QStringLiteral("RowName_%1").arg(r)), balance::DaySeriesLabel(r, texts));
                EXPECT_EQ(labelText(QStringLiteral("RowName_1")), QStringLiteral("Radiator heating"));
                EXPECT_EQ(labelText(QStringLiteral("RowName_19")), QStringLiteral("Imbalance"));
                const auto shown = [&](const char* column, int row) {
                    return number(labelText(QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row)));
                };
                // By hand: Σ B·H / Σ H over the classes with hours, the whole day's hours those of both parts.
                const auto hand = [&](int p, int n, bool energy) {
                    double e = 0, h = 0;
                    for (int k = -100; k <= 100; ++k) {
                        const double hours = p == 0 ? double(H(1, k)) + H(2, k) : double(H(p, k));
                        if (hours > 0)
                            e += double(B(p, n, k)) * hours, h += hours;
                    }
                    return energy ? e : h > 0 ? e / h : 0.0;
                };
                std::map<int, std::array<double, 4>> byDay;
                for (int day : {15, 200}) {
                    SCOPED_TRACE(day);
                    emit w.chart()->partClicked(0, day - 1);
                    EXPECT_TRUE(control<QWidget>(w, "TableBack")->isVisible());
                    EXPECT_TRUE(labelText(QStringLiteral("HeadLine")).contains(QString::number(day)));
                    for (int part : {1, 3, 11, 16, 18}) {
                        EXPECT_NEAR(shown("DataT", part), hand(0, part, false), 0.0051) << part;
                        EXPECT_NEAR(shown("DataT1", part), hand(1, part, false), 0.0051) << part;
                        EXPECT_NEAR(shown("DataT2", part), hand(2, part, false), 0.0051) << part;
                    }
                    // Row 19: the chart's last day, series 1..17 ("Dygn", W/m²), in every column.
                    ASSERT_EQ(w.PeriodIndex, 0);
                    const auto& last = w.shown().days.back();
                    const double lastSum = std::accumulate(last.begin() + 1, last.begin() + 18, 0.0);
                    for (const char* column : {"DataT", "DataT1", "DataT2"})
                        EXPECT_NEAR(shown(column, 19), lastSum, 0.0051) << column;
                    byDay[day] = {shown("DataT", 1), shown("DataT1", 1), shown("DataT2", 1), shown("DataT", 11)};
                }
                // The year: the same whatever day is chosen.
                EXPECT_EQ(byDay[15], byDay[200]);
                meanRadiators[area] = byDay[15][0];
                // Wh/m²: each part's energy over the year; the radiators' that of the year result.
                control<QRadioButton>(w, "SortOption_1")->setChecked(true);
                QEventLoop drawn;  // the chart is drawn again after its timer
                QTimer::singleShot(300, &drawn, &QEventLoop::quit);
                drawn.exec();
                emit w.chart()->partClicked(0, 14);
                EXPECT_NEAR(shown("DataT", 1), hand(0, 1, true), 0.51);
                EXPECT_NEAR(shown("DataT1", 1), hand(1, 1, true), 0.51);
                EXPECT_NEAR(shown("DataT2", 1), hand(2, 1, true), 0.51);
                const double year = app->resultSets().CalcResult.HeatRad()->Ene(0);
                ASSERT_GT(year, 1000.0);
                EXPECT_NEAR(shown("DataT", 1) / year, 1.0, 2e-3);
                std::cerr << area << " m2: radiators over the year " << shown("DataT", 1) << " Wh/m2 of floor, year result "
                          << year << " Wh/m2 (ratio " << shown("DataT", 1) / year << "); mean power "
                          << meanRadiators[area] << " W/m2, by hand " << hand(0, 1, false) << '\n';
                // kW: the chart's bar is the building's, W/m² × floor area.
                const std::optional<int> k = balance::OutdoorClass(
                    app->climate().OutdoorTempDay(1, std::int16_t(15), app->runTables().climateStep.Kv_HeavinessRow));
                ASSERT_TRUE(k.has_value());
                EXPECT_NEAR(w.shown().days[14][1], B(0, 1, *k) * area / 1000.0, 1e-4 * area);
                control<QRadioButton>(w, "SortOption_0")->setChecked(true);
            });
        });
        app->openers().open(QStringLiteral("MNUEnergyBalanceDay"));
    }
    ASSERT_EQ(meanRadiators.size(), 2u);
    EXPECT_NEAR(meanRadiators[2400], meanRadiators[600], 0.02 + 1e-3 * meanRadiators[600]);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The yearly balance stands open from the menu, and the balance by outdoor temperature stands open from
// it: a language chosen meanwhile shows at once in their captions, row names, lists, chart and table,
// with the figures they drew.
TEST_F(EnergyBalanceLanguage, TheYearlyAndTemperatureBalancesFollowALanguageChosenWhileTheyStandOpen)
{
    choose("MNUFile_new1");
    chooseLanguage(QStringLiteral("Svenska"));
    app->openers().open(QStringLiteral("MNUEnergyBalance"));
    EnergyBalance& y = app->energyBalanceWindows().year();
    ASSERT_TRUE(y.isVisible());
    const auto figures = y.shown().values;
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(y.windowTitle(), QStringLiteral("Energy balance"));
    EXPECT_EQ(control<QLabel>(y, "Rad19_0")->text(), QStringLiteral("Heat from the building"));
    EXPECT_EQ(y.chart()->spec().series[0].name, app->settings().Language().Strings(balance::ItemOfSeries(1)->labelText));
    EXPECT_EQ(y.shown().values, figures);
    const QStringList unbound = kr7::testing::UnboundTexts(y, app->settings().Language());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    y.hide();
    chooseLanguage(QStringLiteral("Svenska"));
    app->openers().open(QStringLiteral("MNUEnergyBalanceMonth"));
    EnergyBalanceMonth& m = app->energyBalanceWindows().month();
    ASSERT_TRUE(m.isVisible());
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(control<QLabel>(m, "Rad0_5")->text(), QStringLiteral("May"));
    const QStringList unboundM = kr7::testing::UnboundTexts(m, app->settings().Language());
    EXPECT_TRUE(unboundM.isEmpty()) << unboundM.join(u'\n').toStdString();
    m.hide();

    chooseLanguage(QStringLiteral("Svenska"));
    EnergybalanceTemp& t = app->balanceViews().tempBalance();
    t.Form_Load();
    t.setWindowModality(Qt::NonModal);
    t.show();
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(control<QComboBox>(t, "Combo1")->itemText(2), QStringLiteral("Night"));
    const QStringList unboundT = kr7::testing::UnboundTexts(t, app->settings().Language());
    EXPECT_TRUE(unboundT.isEmpty()) << unboundT.join(u'\n').toStdString();
    t.hide();
}

}  // namespace
}  // namespace kr7

#include "app/wiring_fixture.h"

#include "core/numbers/number_format.h"
#include "core/numbers/dynamic_value.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/services/project_scale.h"
#include "results/views/analysis_windows.h"
#include "input/solar/sol_load_windows.h"
#include "core/ui/picture_box.h"
#include "results/views/extrem_show.h"
#include "results/views/extrem_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kr7 {
namespace {

class IndoorAnalysisWiring : public testing::WiredProgram {
};

TEST_F(IndoorAnalysisWiring, TheExtremesOpenFromTheMenuOnTheLastCalculation)
{
    choose("MNUFile_new1");
    choose("MNUHelp_ShowExtremTemp");
    Extrem_Show& w = app->analysisWindows().extremes();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.ValueKind, 2);
    // The highest indoor temperature of the calculation and the hours of the first level.
    // The office is kept between 20 and 26 °C: its extremes lie there, and nearly every hour of both
    // day parts is at or above the last level, 20 °C (3650 day and 5110 night hours a year).
    for (const char* box : {"dvardet_0", "dvardet_1", "nvardet_0", "nvardet_1"}) {
        const double v = kr7::testing::ShownNumber(control<QLineEdit>(w, box)->text());
        EXPECT_GE(v, 19.5) << box;
        EXPECT_LE(v, 27) << box;
    }
    // The indoor kind puts its own levels, 40 down to 20 °C.
    control<QRadioButton>(w, "Typeofvalues_2")->click();
    EXPECT_EQ(control<QLineEdit>(w, "inputv_4")->text(), QStringLiteral("20"));
    EXPECT_GT(kr7::testing::ShownNumber(control<QLineEdit>(w, "dvarde_4")->text()), 0.9 * 3650);
    EXPECT_GT(kr7::testing::ShownNumber(control<QLineEdit>(w, "nvarde_4")->text()), 0.9 * 5110);
    EXPECT_EQ(control<QLineEdit>(w, "dvarde_0")->text(), QStringLiteral("0"));  // never 40 °C
    testing::TypeInto(control<QLineEdit>(w, "inputv_4"), QStringLiteral("21"));
    EXPECT_FLOAT_EQ(app->settings().LimitValue(5, 1), 21);
    control<QPushButton>(w, "ShowExt")->click();
    ExtremTab& tab = app->analysisWindows().extremesChart();
    EXPECT_TRUE(tab.isVisible());
    control<QPushButton>(tab, "cancel_knapp")->click();
    control<QPushButton>(w, "cancel_knapp")->click();
    EXPECT_FALSE(w.isVisible());
    // The level typed was kept at once; the next opening loads it and its activation puts the indoor
    // kind's own levels again, over the middle of the main window.
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    w.move(0, 0);
    choose("MNUHelp_ShowExtremTemp");
    EXPECT_EQ(control<QLineEdit>(w, "inputv_4")->text(), QStringLiteral("20"));
    EXPECT_FLOAT_EQ(app->settings().LimitValue(5, 1), 20);
    const QPoint corner = main.geometry().center() - QPoint(w.width() / 2, w.height() / 2);
    EXPECT_LE(std::abs(w.x() - std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - w.width()))), 4);
    EXPECT_LE(std::abs(w.y() - std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - w.height()))), 4);
    control<QPushButton>(w, "cancel_knapp")->click();
}

// The highest indoor temperatures of the extremes window are the top of the year's hourly indoor
// temperatures (the sorted curve of the indoor-temperature diagram, rounded down to one decimal), never
// warmer than the warmest class's highest indoor temperature; the diagram's figure at the right edge is
// another one, the mean indoor temperature of the day part in the warmest outdoor class. The dwelling
// airs its windows: its night part was paired with 49.5 °C at the warmest classes. Each type building at
// 600 and at 2400 m².
TEST_F(IndoorAnalysisWiring, TheHighestIndoorTemperaturesAreTheTopOfTheHoursAndNoWarmerThanAnyClass)
{
    for (const char* entry : {"MNUFile_new1", "MNUFile_new2", "MNUFile_new3"}) {
        for (const double area : {600.0, 2400.0}) {
            SCOPED_TRACE(std::string(entry) + " at " + std::to_string(int(area)) + " m²");
            prompt.answer(Answer::No);
            choose(entry);
            ProjectModel& p = app->project();
            ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
            app->calculate();
            choose("MNUHelp_ShowExtremTemp");
            Extrem_Show& w = app->analysisWindows().extremes();
            ASSERT_TRUE(w.isVisible());
            ASSERT_EQ(w.ValueKind, 2);
            const RunTables& t = app->runTables();
            const std::int16_t U = 1;
            for (int dp = 1; dp <= 2; ++dp) {
                const double shown = kr7::testing::ShownNumber(control<QLineEdit>(w, dp == 1 ? "dvardet_0" : "nvardet_0")->text());
                const int top = t.Kv_MaxTempClass(dp);
                double warmest = -99;  // °C, the highest indoor temperature any class of the day part reaches
                for (int c = t.Kv_MinTempClass(dp); c <= top; ++c)
                    warmest = std::max(warmest, double(t.Lv_InDoorTempCase(U, 0, c)));
                const double sortedTop = t.Lv_InDoorTempFreq(U, -dp, top);
                const double meanOfWarmest = t.Lv_InDoorTempCase(U, dp, top);
                std::printf("%s, %g m2, day part %d: extremes' highest %.1f °C (sorted curve's top %.2f), diagram's "
                            "figure %.1f °C (mean of the warmest class), warmest class's highest %.2f °C\n",
                            entry, area, dp, shown, sortedTop, std::floor(10 * meanOfWarmest + 0.5) / 10, warmest);
                EXPECT_DOUBLE_EQ(shown, std::floor(10 * sortedTop + 1e-9) / 10) << dp;
                EXPECT_LE(shown, warmest + 0.5) << dp;
            }
            control<QPushButton>(w, "cancel_knapp")->click();
        }
    }
}

TEST_F(IndoorAnalysisWiring, TheMeansAndTheClassHoursShowTheLastCalculation)
{
    choose("MNUFile_new1");
    choose("MNU_IndoorTempAverageShow");
    IndoorTempAverageShow& means = app->analysisWindows().indoorMeans();
    ASSERT_TRUE(means.isVisible());
    const float year = app->runTables().Lv_IndoorMeanAcc(0, 0, 0);
    EXPECT_GT(year, 10);
    EXPECT_EQ(control<QLabel>(means, "MedelinomhustemperaturValue_8")->text(), Format(year, QStringLiteral("0.0")));
    control<QCheckBox>(means, "dec")->click();
    EXPECT_EQ(control<QLabel>(means, "MedelinomhustemperaturValue_8")->text(), Format(year, QStringLiteral("0.00")));
    control<QComboBox>(means, "PeriodInd")->setCurrentIndex(4);
    EXPECT_TRUE(control<QLabel>(means, "MedelinomhustemperaturHead_2")->text().endsWith(QStringLiteral("April")));
    // The menu again while the window is open keeps the period and the decimals.
    choose("MNU_IndoorTempAverageShow");
    EXPECT_EQ(control<QComboBox>(means, "PeriodInd")->currentIndex(), 4);
    EXPECT_TRUE(control<QCheckBox>(means, "dec")->isChecked());
    control<QPushButton>(means, "Cancel")->click();
    // The next opening starts again on the whole year with one decimal.
    choose("MNU_IndoorTempAverageShow");
    EXPECT_FALSE(control<QCheckBox>(means, "dec")->isChecked());
    EXPECT_EQ(control<QComboBox>(means, "PeriodInd")->currentIndex(), 0);
    EXPECT_EQ(control<QLabel>(means, "MedelinomhustemperaturValue_8")->text(), Format(year, QStringLiteral("0.0")));
    control<QPushButton>(means, "Cancel")->click();

    choose("MNUHelp_koll");
    koll& hours = app->analysisWindows().classHours();
    ASSERT_TRUE(hours.isVisible());
    control<QScrollBar>(hours, "HScroll1")->setValue(10);
    EXPECT_EQ(control<QLineEdit>(hours, "Text2_0")->text(),
              QString::number(app->runTables().climateStep.Kv_ClimateHours(1, 1, 10)));
    EXPECT_EQ(koll::colourOf(20), QColor(255, 255, 0));
    EXPECT_EQ(koll::colourOf(21), QColor(192, 64, 0));
    control<QPushButton>(hours, "Command1")->click();
    EXPECT_FALSE(hours.isVisible());
    // The next opening starts again at the class of 0 °C, its boxes filled when the scroll bar moves.
    choose("MNUHelp_koll");
    EXPECT_EQ(control<QScrollBar>(hours, "HScroll1")->value(), 0);
    EXPECT_TRUE(control<QLineEdit>(hours, "Text1_1")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(hours, "Text2_5")->text().isEmpty());
    control<QScrollBar>(hours, "HScroll1")->setValue(1);
    control<QScrollBar>(hours, "HScroll1")->setValue(0);
    EXPECT_EQ(control<QLineEdit>(hours, "Text1_1")->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(hours, "Text2_5")->text(),
              QString::number(app->runTables().climateStep.Kv_ClimateHours(2, 1, 0)));
    control<QPushButton>(hours, "Command1")->click();
}

TEST_F(IndoorAnalysisWiring, TheIndoorLimitsAreStoredOnOkWithTwoCalculations)
{
    choose("MNUFile_new1");
    auto& h = app->project().hvac;
    const float lowest = h.Lv_MinTillatenTemp(1, 1);
    const double stamp = app->activeProject().ChangeStamp;
    int runs = 0;
    auto calculate = app->mainModule().hooks.calculate;
    app->mainModule().hooks.calculate = [&] {
        ++runs;
        calculate();
    };
    choose("MNU_INdoortemp_2");
    KlomatTemperaturer& w = app->analysisWindows().indoorLimits();
    ASSERT_TRUE(w.isVisible());
    // The menu again while the dialog is open keeps what was typed; Cancel keeps everything.
    testing::TypeInto(control<QLineEdit>(w, "Value_0"), QStringLiteral("18"));
    choose("MNU_INdoortemp_2");
    EXPECT_EQ(control<QLineEdit>(w, "Value_0")->text(), QStringLiteral("18"));
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FLOAT_EQ(h.Lv_MinTillatenTemp(1, 1), lowest);
    EXPECT_EQ(runs, 0);
    // A bad value is refused and nothing is stored.
    choose("MNU_INdoortemp_2");
    for (const char* bad : {"abc", "1e40", "1e400", "NaN"}) {
        prompt.clear();
        testing::TypeInto(control<QLineEdit>(w, "Value_0"), QString::fromLatin1(bad));
        control<QPushButton>(w, "Ok")->click();
        EXPECT_FALSE(prompt.messages().isEmpty()) << bad;
        EXPECT_TRUE(w.isVisible());
        EXPECT_FLOAT_EQ(h.Lv_MinTillatenTemp(1, 1), lowest);
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    }
    // Ok stores a decimal comma, stamps and calculates twice.
    testing::TypeInto(control<QLineEdit>(w, "Value_0"), QStringLiteral("21,5"));
    control<QPushButton>(w, "Ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(h.Lv_MinTillatenTemp(1, 1), 21.5f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(app->activeProject().BackupTag, QStringLiteral("KlomatTemp"));
    // Ok without a change calculates all the same and leaves the stamp.
    const double changed = app->activeProject().ChangeStamp;
    choose("MNU_INdoortemp_2");
    control<QPushButton>(w, "Ok")->click();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(app->activeProject().ChangeStamp, changed);
    app->mainModule().hooks.calculate = calculate;
}

TEST_F(IndoorAnalysisWiring, TheLimitedCoolingSearchCalculatesCopiesAndOkStoresTheLimitFound)
{
    choose("MNUFile_new1");
    auto& h = app->project().hvac;
    const float highest = h.Lv_MaxTillatenTemp(1, 1);
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNU_INdoortemp");
    Indoortempcalc& w = app->analysisWindows().limitedCooling();
    ASSERT_TRUE(w.isVisible());
    const float chiller = MaxKylaskin(app->resultSets().CalcResult, app->project().building.Kr_Totalyta);
    ASSERT_GT(chiller, 0);
    // A bad power is refused.
    prompt.clear();
    testing::TypeInto(control<QLineEdit>(w, "kylmask"), QStringLiteral("abc"));
    control<QPushButton>(w, "opt1")->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    // The office's chiller cools the supply air, whatever the room limit: half its power is never
    // reached, and the search ends above 50 °C. It calculated copies: the project is as it was.
    prompt.clear();
    testing::TypeInto(control<QLineEdit>(w, "kylmask"), PlainText(DynamicValue(chiller / 2)));
    control<QPushButton>(w, "opt1")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().endsWith(QStringLiteral(" (MaxTemp > 50)")));
    EXPECT_FALSE(control<QPushButton>(w, "ok")->isEnabled());
    EXPECT_FLOAT_EQ(h.Lv_MaxTillatenTemp(1, 1), highest);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    control<QPushButton>(w, "cancel")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(h.Lv_MaxTillatenTemp(1, 1), highest);
    // The power shown, rounded up to the next hundredth, is more than the building needs now (the window
    // shows it to the nearest hundredth, which can be a little less): the limit falls until the room is
    // cooled too (24 °C), and rises by tenths until the chiller no longer needs more. Ok stores the limit
    // found, with one calculation.
    choose("MNU_INdoortemp");
    testing::TypeInto(control<QLineEdit>(w, "kylmask"), PlainText(DynamicValue(std::ceil(chiller * 100.0) / 100.0)));
    control<QPushButton>(w, "opt1")->click();
    ASSERT_TRUE(control<QPushButton>(w, "ok")->isEnabled());
    const float found = w.limits().maxTemp;
    EXPECT_LT(found, highest);
    EXPECT_FLOAT_EQ(h.Lv_MaxTillatenTemp(1, 1), highest);
    control<QPushButton>(w, "ok")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(h.Lv_MaxTillatenTemp(1, 1), found);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

// The chiller power the window opens with is the larger of the day and the night part's cooling-machine
// electricity, W per m² of floor, times the floor area: kW of the building, four times as much at 2400 m²
// as at 600 m² of the same office.
TEST_F(IndoorAnalysisWiring, TheChillerPowerShownIsTheBuildingsKWAtTwoFloorAreas)
{
    double shown[2] = {};
    for (const int round : {0, 1}) {
        if (round == 1)
            prompt.answer(Answer::No);  // the office of the first round is not saved
        choose("MNUFile_new1");
        if (round == 1) {
            ASSERT_TRUE(ScaleProject(app->project(), 4.0));
            app->calculate();
        }
        const double area = app->project().building.Kr_Totalyta;
        ASSERT_NEAR(area, round == 0 ? 600.0 : 2400.0, 1e-3);
        const ResultatClass& r = app->resultSets().CalcResult;
        const double day = double(r.CoolMachEl()->Eff(1)) + r.CoolMachWaterEl()->Eff(1);
        const double night = double(r.CoolMachEl()->Eff(2)) + r.CoolMachWaterEl()->Eff(2);
        const double hand = std::max(day, night) * area / 1000;  // W/m² x m² -> kW
        ASSERT_GT(hand, 0.0);
        choose("MNU_INdoortemp");
        Indoortempcalc& w = app->analysisWindows().limitedCooling();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(control<QLabel>(w, "aktuell_coolm")->text(), Format(hand, QStringLiteral("0.00")));
        EXPECT_EQ(control<QLineEdit>(w, "kylmask")->text(), Format(hand, QStringLiteral("0.00")));
        shown[round] = hand;
        control<QPushButton>(w, "cancel")->click();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_NEAR(shown[1] / shown[0], 4.0, 1e-3);
}

// Each analysis window from its menu entry, in Swedish and in English: every text from the language
// file of the language chosen, the window within 1366 × 768, and a picture of the screen when asked for.
TEST_F(IndoorAnalysisWiring, EveryAnalysisWindowShowsItsLanguageAndFitsTheScreen)
{
    choose("MNUFile_new1");
    QWidget& main = app->mainWindow();
    main.setGeometry(main.screen()->availableGeometry().adjusted(0, 0, 0, 0).intersected(QRect(0, 0, 1366, 768)));
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString language = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(language);
        const QString lang = language.left(2);
        auto look = [&](QWidget& w, const QString& name) {
            SCOPED_TRACE((name + QLatin1Char(' ') + lang).toStdString());
            ASSERT_TRUE(w.isVisible());
            const QStringList unbound = testing::UnboundTexts(w, app->settings().Language());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            EXPECT_LE(w.frameGeometry().width(), 1366);
            EXPECT_LE(w.frameGeometry().height(), 768);
            testing::SaveScreenGrab(w, name + QLatin1Char('_') + lang);
        };
        AnalysisWindows& windows = app->analysisWindows();
        choose("MNU_DurationOfPower");
        look(windows.powerDuration(), QStringLiteral("DurationOfPower"));
        control<QComboBox>(windows.powerDuration(), "TypeOfPower")->setCurrentIndex(1);
        look(windows.powerDuration(), QStringLiteral("DurationOfPower_specified"));
        control<QPushButton>(windows.powerDuration(), "Cancel")->click();

        choose("MNUHelp_ShowExtremTemp");
        Extrem_Show& extremes = windows.extremes();
        look(extremes, QStringLiteral("Extrem_Show"));
        control<QPushButton>(extremes, "ShowExt")->click();
        ExtremTab& chart = windows.extremesChart();
        chart.Staples_G_MouseMove(3, 500);
        look(chart, QStringLiteral("ExtremTab"));
        control<QPushButton>(chart, "cancel_knapp")->click();
        control<QPushButton>(extremes, "cancel_knapp")->click();

        choose("MNU_IndoorTempAverageShow");
        look(windows.indoorMeans(), QStringLiteral("IndoorTempAverageShow"));
        control<QPushButton>(windows.indoorMeans(), "Cancel")->click();
        choose("MNUHelp_koll");
        control<QScrollBar>(windows.classHours(), "HScroll1")->setValue(10);
        look(windows.classHours(), QStringLiteral("koll"));
        control<QPushButton>(windows.classHours(), "Command1")->click();
        choose("MNU_INdoortemp_2");
        look(windows.indoorLimits(), QStringLiteral("KlomatTemperaturer"));
        control<QPushButton>(windows.indoorLimits(), "Cancel")->click();
        choose("MNU_INdoortemp");
        look(windows.limitedCooling(), QStringLiteral("Indoortempcalc"));
        control<QPushButton>(windows.limitedCooling(), "cancel")->click();
    }
}

TEST_F(IndoorAnalysisWiring, TheSolarRadiationGraphOpensFromTheMenuOnTheLastCalculation)
{
    choose("MNUFile_new1");
    choose("MNU_FlowSun");
    SolarGraph& w = app->solLoadWindows().solarGraph();
    ASSERT_TRUE(w.isVisible());
    // The sum of all directions' heat through the windows, drawn in red over the class range.
    auto* graf = w.findChild<PictureBox*>(QStringLiteral("Graf"));
    ASSERT_NE(graf, nullptr);
    const int lo = app->runTables().Kv_MinTempClass(0), hi = app->runTables().Kv_MaxTempClass(0);
    EXPECT_LT(lo, hi);
    EXPECT_LE(graf->ScaleLeft(), lo - 7);
    // The menu again while the window is open keeps the user's choices and ticks.
    auto* direction = w.findChild<QComboBox*>(QStringLiteral("Vstr"));
    direction->setCurrentIndex(1);
    control<QPushButton>(w, "Print")->click();
    control<QCheckBox>(w, "PrintVal_2")->click();
    choose("MNU_FlowSun");
    EXPECT_EQ(direction->currentIndex(), 1);
    EXPECT_TRUE(control<QCheckBox>(w, "PrintVal_2")->isChecked());
    control<QPushButton>(w, "PrintCancel")->click();
    control<QPushButton>(w, "Cancel")->click();
    EXPECT_FALSE(w.isVisible());
    // Opened anew: the sum of all directions and no sheet ticked.
    choose("MNU_FlowSun");
    EXPECT_EQ(direction->currentIndex(), 5);
    EXPECT_FALSE(control<QCheckBox>(w, "PrintVal_2")->isChecked());
    control<QPushButton>(w, "Cancel")->click();
}

}  // namespace
}  // namespace kr7

// The climate-control system window opened from the main window's menu: its OK stores into the open
// project and the next calculation follows, its Cancel and a refused value store nothing.
#include "app/wiring_fixture.h"
#include "app/language_choice_fixture.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/test_window_texts.h"
#include "core/files/ansi_codec.h"
#include "core/settings/std_lang.h"
#include "results/views/dim_effekt.h"
#include "results/views/analysis_windows.h"
#include "core/settings/program_settings.h"
#include "core/ui/number_fields.h"
#include "input/air_handling_unit/v_cav.h"
#include "engine/hvac/fluid_power.h"
#include "input/climate_control/climate_control_windows.h"
#include "input/climate_control/v_val.h"
#include "input/climate_control/wind_calculation.h"
#include "model/project/project_model.h"
#include "core/numbers/num_value.h"
#include "model/results/calc_results.h"
#include "project/file/project_file_context.h"
#include "project/services/project_scale.h"
#include "project/services/project_sections.h"
#include "model/regulation/bbr_editions.h"

#include <QAction>
#include <QApplication>
#include <array>
#include <cmath>
#include <QGroupBox>
#include <QGridLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QPixmap>
#include <QGuiApplication>
#include <QThread>

#include <cmath>
#include <iostream>

namespace kr7 {
namespace {

V_VAL* openClimateSystemWindow();
V_CAV* openUnitWindow();

struct ClimateControlWiring : kr7::testing::WiredProgram {
    ClimateControlWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    struct SystemAndUnit {
        V_VAL* system = nullptr;
        V_CAV* unit = nullptr;
    };
    // The climate-control window from the menu and the unit window of its working day; null where one
    // did not open.
    SystemAndUnit openWorkdayUnit();
};

V_VAL* openClimateSystemWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<QDialog*>(top); w && w->objectName() == QStringLiteral("V_VAL") && w->isVisible())
            return static_cast<V_VAL*>(w);
    return nullptr;
}

// The visible window of that name among the program's top-level windows.
QWidget* visibleTopLevel(const char* name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QString::fromUtf8(name) && top->isVisible())
            return top;
    return nullptr;
}

template <typename T>
T* climateChild(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromUtf8(name));
}

struct ClimateLanguageWiring : kr7::testing::LanguageChoosingProgram {
    ClimateLanguageWiring() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

// The wind-pressure and pressure-test windows, open while the user chooses another language in the
// options window, show it at once: their lists and the captions and results they compose too. The terrain
// list shows it at the next opening as well.
TEST_F(ClimateLanguageWiring, TheWindWindowsFollowALanguageChosenWhileTheyAreOpen)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUWindPressur");
    QWidget* pressure = visibleTopLevel("WindPressure");
    ASSERT_NE(pressure, nullptr);
    auto* terrain = climateChild<QComboBox>(*pressure, "LokFor");
    terrain->setCurrentIndex(2);
    choose("MNUprov");
    QWidget* leakage = visibleTopLevel("WindCalculation_II");
    ASSERT_NE(leakage, nullptr);
    chooseLanguage(QStringLiteral("English"));
    const Texts& t = app->settings().Language();
    ASSERT_EQ(terrain->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(terrain->itemText(i), t.Strings(3181 + i)) << i;
    EXPECT_EQ(terrain->currentIndex(), 2);
    const QString inside = t.Strings(3188).section(QStringLiteral("%1"), 0, 0);
    EXPECT_TRUE(climateChild<QLabel>(*pressure, "ResLabel_1")->text().startsWith(inside))
        << climateChild<QLabel>(*pressure, "ResLabel_1")->text().toStdString();
    EXPECT_EQ(climateChild<QLabel>(*leakage, "Label10")->text(), t.Strings(7513) + QLatin1Char(' ') + t.Strings(7540));
    EXPECT_EQ(climateChild<QComboBox>(*leakage, "Startvalue")->itemText(0), t.Strings(7537));
    EXPECT_TRUE(climateChild<QLabel>(*leakage, "Result_1")->text().contains(t.Strings(7538)))
        << climateChild<QLabel>(*leakage, "Result_1")->text().toStdString();
    for (QWidget* w : {pressure, leakage}) {
        const QStringList unbound = testing::UnboundTexts(*w, t);
        EXPECT_TRUE(unbound.isEmpty()) << w->objectName().toStdString() << "\n" << unbound.join(u'\n').toStdString();
    }
    climateChild<QPushButton>(*pressure, "Ok")->click();
    climateChild<QPushButton>(*leakage, "Ok")->click();
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUWindPressur");
    pressure = visibleTopLevel("WindPressure");
    ASSERT_NE(pressure, nullptr);
    terrain = climateChild<QComboBox>(*pressure, "LokFor");
    EXPECT_EQ(terrain->currentIndex(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(terrain->itemText(i), app->settings().Language().Strings(3181 + i)) << i;
    climateChild<QPushButton>(*pressure, "Ok")->click();
}

// The climate-control window, open while the user chooses another language, shows it at once in the
// lines it composes: the systems of the working day and the holiday, the warning and the day type shown.
TEST_F(ClimateLanguageWiring, TheClimateControlWindowFollowsALanguageChosenWhileItIsOpen)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    const QString swedishDay = climateChild<QLabel>(*w, "HelgVarL")->text();
    chooseLanguage(QStringLiteral("English"));
    const Texts& t = app->settings().Language();
    EXPECT_TRUE(climateChild<QLabel>(*w, "SystemInfo_0")->text().startsWith(t.Strings(3927)))
        << climateChild<QLabel>(*w, "SystemInfo_0")->text().toStdString();
    EXPECT_TRUE(climateChild<QLabel>(*w, "SystemInfo_1")->text().startsWith(t.Strings(3928)))
        << climateChild<QLabel>(*w, "SystemInfo_1")->text().toStdString();
    EXPECT_EQ(climateChild<QLabel>(*w, "FrameOfWarning_Label")->text(), t.Strings(3929) + QLatin1Char('\n') + t.Strings(3930));
    if (!swedishDay.isEmpty()) {
        EXPECT_NE(climateChild<QLabel>(*w, "HelgVarL")->text(), swedishDay);
    }
    const QStringList unbound = testing::UnboundTexts(*w, t);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    w->reject();
}

// The window-airing form, open while the user chooses another language, names its lowest temperature
// in the new one, with the temperature it holds.
TEST_F(ClimateLanguageWiring, TheWindowAiringFollowsALanguageChosenWhileItIsOpen)
{
    chooseLanguage(QStringLiteral("Svenska"));
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 5;
    app->project().hvac.Kr_Systemval(2) = 5;
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    climateChild<QPushButton>(*w, "extrem_knapp")->click();
    QWidget* form = visibleTopLevel("FönsteröppningarForm");
    ASSERT_NE(form, nullptr);
    climateChild<QLineEdit>(*form, "TempLow")->setText(QStringLiteral("40"));
    ASSERT_EQ(climateChild<QRadioButton>(*form, "tmode_1")->text(),
              app->settings().Language().Strings(1161) + QStringLiteral("40") + app->settings().Language().Strings(3938));
    chooseLanguage(QStringLiteral("English"));
    const Texts& t = app->settings().Language();
    EXPECT_EQ(climateChild<QRadioButton>(*form, "tmode_1")->text(), t.Strings(1161) + QStringLiteral("40") + t.Strings(3938));
    const QStringList unbound = testing::UnboundTexts(*form, t);
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    climateChild<QPushButton>(*form, "cancel")->click();
    w->reject();
}

// The design-flow proposal of the air-handling windows reads the highest temperature typed in the open
// climate-control window as every typed number is read: a number too large to hold with the other
// decimal sign is told and the proposal still comes, where an unread overflow would end it.
TEST_F(ClimateControlWiring, TheFlowProposalReadsTheTypedHighestTemperatureAsATypedNumber)
{
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    const float proposed = app->necessaryAirFlow(1);
    EXPECT_GT(proposed, 0.0f);
    const QString sign = QLocale::system().decimalPoint() == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
    climateChild<QLineEdit>(*w, "tvarde_1")->setText(QStringLiteral("1") + sign + QStringLiteral("5e999"));
    prompt.clear();
    float flow = -1;
    EXPECT_NO_THROW(flow = app->necessaryAirFlow(1));
    EXPECT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(std::isfinite(flow));
    w->reject();
}

TEST_F(ClimateControlWiring, TheWindowStoresIntoTheProjectAndTheCalculationFollows)
{
    // A question about the order of the temperatures would wait for an answer: it is closed, which
    // gives up, and the test then fails on what was not stored instead of waiting.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Fixit") && top->isVisible())
                top->close();
    });
    guard.start(200);
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUVkv"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(entry->toolTip().isEmpty() || entry->toolTip() != app->settings().Language().Strings(8200));
    // A new office, calculated: its temperatures are in order, so OK asks nothing about them.
    choose("MNUFile_new1");
    app->calculate();
    const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    const float lowest = app->project().hvac.Lv_MinTillatenTemp(1, 1);
    const double stamp = app->activeProject().ChangeStamp;

    // Cancel stores nothing.
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    climateChild<QLineEdit>(*w, "tvarde_0")->setText(QString::number(lowest + 2));
    climateChild<QPushButton>(*w, "Cancel")->click();
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);

    // A value that is no temperature is refused with a message naming the box, and nothing is stored.
    choose("MNUVkv");
    prompt.clear();
    climateChild<QLineEdit>(*w, "tvarde_0")->setText(QStringLiteral("varmt"));
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_TRUE(w->isVisible());
    ASSERT_FALSE(prompt.messages().isEmpty());
    EXPECT_TRUE(prompt.messages().last().contains(
        NumberFields::withoutAccelerators(app->settings().Language().Strings(3339)).trimmed()))
        << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest);

    // OK stores, stamps and calculates: a warmer lowest temperature needs more heat. The highest allowed
    // temperatures stay above it, so that no question about their order comes up.
    climateChild<QLineEdit>(*w, "tvarde_0")->setText(QString::number(lowest + 2));
    climateChild<QLineEdit>(*w, "tvarde_10")->setText(QString::number(lowest + 2));
    for (const char* high : {"tvarde_1", "tvarde_11"})
        if (climateChild<QLineEdit>(*w, high)->isVisible())
            climateChild<QLineEdit>(*w, high)->setText(QString::number(lowest + 8));
    climateChild<QRadioButton>(*w, "Setpoint_on_1")->click();
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().hvac.Lv_MinTillatenTemp(1, 1), lowest + 2);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
}

// The climate-control window, the fan-power windows opened through it and the unit window, and the
// pressure test, each opened the way a user opens it, fit a screen of 1366 × 768 in both languages.
TEST_F(ClimateControlWiring, TheSystemFanPowerAndPressureTestWindowsFitTheScreenInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        const QString language = QString::fromLatin1(file).left(2);
        QString fileName = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(fileName), 2) << file;
        choose("MNUFile_new1");
        app->mainWindow().showMaximized();
        auto fits = [&](QWidget& w, const QString& name) {
            EXPECT_LE(w.frameGeometry().width(), 1366) << name.toStdString();
            EXPECT_LE(w.frameGeometry().height(), 768) << name.toStdString();
            kr7::testing::SaveScreenGrab(w, name + QStringLiteral("_") + language);
        };
        const auto [w, unit] = openWorkdayUnit();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(unit, nullptr);
        climateChild<QPushButton>(*unit, "SFP_set")->click();
        QWidget* sfp = visibleTopLevel("V_CAV_SFP_12");
        ASSERT_NE(sfp, nullptr);
        climateChild<QComboBox>(*sfp, "SelectSFPMode")->setCurrentIndex(2);
        climateChild<QLineEdit>(*sfp, "TestFlöde")->setText(kr7::testing::InLocale("0.5"));
        fits(*sfp, QStringLiteral("V_CAV_SFP_12"));
        // The advice on SFP limits is shown whole, its last line included.
        auto* advice = climateChild<QLabel>(*sfp, "HelpText");
        ASSERT_NE(advice, nullptr);
        EXPECT_GE(advice->height(), advice->heightForWidth(advice->width()));
        EXPECT_LE(advice->mapTo(sfp, QPoint(0, advice->height())).y(), sfp->height());
        climateChild<QPushButton>(*sfp, "Old")->click();
        QWidget* older = visibleTopLevel("V_CAV_SFP");
        ASSERT_NE(older, nullptr);
        fits(*older, QStringLiteral("V_CAV_SFP"));
        climateChild<QPushButton>(*older, "cancel")->click();
        climateChild<QPushButton>(*sfp, "cancel")->click();
        climateChild<QPushButton>(*unit, "cancel_0")->click();
        ASSERT_FALSE(unit->isVisible());
        fits(*w, QStringLiteral("V_VAL"));
        climateChild<QPushButton>(*w, "Cancel")->click();
        choose("MNUprov");
        QWidget* leakage = visibleTopLevel("WindCalculation_II");
        ASSERT_NE(leakage, nullptr);
        fits(*leakage, QStringLiteral("WindCalculation_II"));
        // The window outlives its opening: it speaks the language of the moment all the same.
        const Texts& texts = app->settings().Language();
        EXPECT_EQ(climateChild<QLabel>(*leakage, "Label10")->text(), texts.Strings(7513) + QStringLiteral(" ") + texts.Strings(7540));
        EXPECT_EQ(climateChild<QCheckBox>(*leakage, "Part_0")->text(), texts.Strings(336));
        EXPECT_EQ(climateChild<QComboBox>(*leakage, "MyFlowSort")->itemText(2), texts.Strings(7548) + QStringLiteral(" ") + texts.Strings(4349));
        EXPECT_EQ(climateChild<QLabel>(*leakage, "Label8")->text(), texts.Strings(7522));
        leakage->close();
    }
}

// OK calculates whether or not a value changed, and only a change stamps the project.
TEST_F(ClimateControlWiring, OkWithoutAChangeCalculatesAndLeavesTheProjectUnchanged)
{
    choose("MNUFile_new1");
    // A first OK makes the project hold what the window holds.
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    climateChild<QPushButton>(*w, "OK_0")->click();
    ASSERT_FALSE(w->isVisible());
    ASSERT_NE(app->resultSets().CalcResult.TotalHeat(), nullptr);
    const float heatBefore = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    const double stamp = app->activeProject().ChangeStamp;
    // The results are stale: the building leaks more than when it was calculated.
    app->project().building.Kr_Leaking += 1.0f;
    app->project().building.Kr_Leaking2 += 1.0f;
    choose("MNUVkv");
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_GT(app->resultSets().CalcResult.TotalHeat()->Ene(0), heatBefore);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
}

// Opened from the menu, the window keeps its limits and design powers out of sight, and names the system
// kind of each day type right after its caption's colon.
TEST_F(ClimateControlWiring, TheWindowHidesItsLimitsAndNamesTheKindOfEachDayType)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->project().hvac.Kr_Systemval(2) = 4;
    app->project().kr.HVACDAY = 1;  // workdays and holidays apart
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    for (const char* name : {"komframe", "komcool_0", "HeatLimit", "sort_1", "dimcool"})
        EXPECT_FALSE(climateChild<QWidget>(*w, name)->isVisible()) << name;
    const Texts& t = app->settings().Language();
    const auto plain = [](QString s) { return s.remove(u'&'); };
    EXPECT_EQ(climateChild<QLabel>(*w, "SystemInfo_0")->text(), t.Strings(3927) + plain(t.Strings(3354)));
    EXPECT_EQ(climateChild<QLabel>(*w, "SystemInfo_1")->text(), t.Strings(3928) + plain(t.Strings(3352)));
    climateChild<QPushButton>(*w, "Cancel")->click();
}

// The design-power panel of the window: the design heat is the building's heating power of the last
// calculation, the larger of the day and the night part's (W/m², in kW for the whole building), not the
// design-power window's total with the ventilation air, at 600 and 2400 m²; a lowered heat recovery
// changes the air's heating, not the building's.
TEST_F(ClimateControlWiring, TheDesignPowerPanelShowsTheBuildingsHeatingPower)
{
    choose("MNUFile_new1");
    const auto number = [](const QString& t) { return kr7::testing::ShownNumber(t); };
    const auto panel = [&](bool wholeBuilding) {
        choose("MNUVkv");
        V_VAL* w = openClimateSystemWindow();
        EXPECT_NE(w, nullptr);
        std::array<double, 3> v{};
        if (!w)
            return v;
        if (wholeBuilding) {
            climateChild<QRadioButton>(*w, "sort_1")->click();
            w->ShowClimateSystem();
        }
        v = {number(climateChild<QLabel>(*w, "dimcool")->text()), number(climateChild<QLabel>(*w, "ventcool")->text()),
             number(climateChild<QLabel>(*w, "dimheat")->text())};
        // The rows: cooling, its ventilation share, heating.
        auto* grid = qobject_cast<QGridLayout*>(climateChild<QGroupBox>(*w, "komframe")->layout());
        EXPECT_NE(grid, nullptr);
        if (grid) {
            int row = -1, column = -1, rs = 0, cs = 0;
            const char* order[3] = {"dimcool", "ventcool", "dimheat"};
            for (int r = 0; r < 3; ++r) {
                grid->getItemPosition(grid->indexOf(climateChild<QLabel>(*w, order[r])), &row, &column, &rs, &cs);
                EXPECT_EQ(row, r) << order[r];
            }
        }
        climateChild<QPushButton>(*w, "Cancel")->click();
        return v;
    };
    const auto designWindow = [&] {
        choose("MNU_DimEff");
        DimEffekt& d = app->analysisWindows().designPower();
        EXPECT_TRUE(d.isVisible());
        const double total = std::max(number(climateChild<QLabel>(d, "EffTotal_0")->text()),
                                      number(climateChild<QLabel>(d, "EffTotal_1")->text()));
        climateChild<QPushButton>(d, "cancel")->click();
        return total;
    };
    // Shown to the tenth above: 12.34 gives 12.4.
    const auto tenthAbove = [](double x) { return std::floor(10 * x + 1) / 10; };
    const auto buildingHeat = [&] {
        const FysikalPtr& q = app->resultSets().CalcResult.BuildingHeat();
        return double(std::max(q->Eff(1), q->Eff(2)));
    };
    for (const double area : {600.0, 2400.0}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
        ProjectHvac& h = app->project().hvac;
        h.Kr_Verkningsgrad(1) = h.Kr_Verkningsgrad(2) = 80;
        app->calculate();
        const double heat80 = buildingHeat();
        ASSERT_GT(heat80, 0);
        EXPECT_DOUBLE_EQ(panel(false)[2], tenthAbove(heat80));
        EXPECT_NEAR(panel(true)[2], tenthAbove(heat80 * area / 1000), 1e-9);
        // The design-power window adds the heating of the ventilation air.
        const double design80 = designWindow();
        EXPECT_GT(std::abs(design80 - heat80), 0.5) << design80 << " W/m² against " << heat80;
        h.Kr_Verkningsgrad(1) = h.Kr_Verkningsgrad(2) = 60;
        app->calculate();
        EXPECT_GT(designWindow(), design80);  // less recovered, more to heat the supply air
        EXPECT_DOUBLE_EQ(panel(false)[2], tenthAbove(buildingHeat()));
        std::cout << area << " m2: design heat " << panel(false)[2] << " W/m2, building's heating power by hand "
                  << tenthAbove(buildingHeat()) << " (design-power window " << designWindow() << ")\n";
    }
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(name);
        choose("MNUVkv");
        if (V_VAL* w = openClimateSystemWindow()) {
            if (auto* frame = climateChild<QGroupBox>(*w, "komframe"))
                testing::SaveScreenshot(*frame, QStringLiteral("design_power_panel_%1").arg(name.left(2)));
            climateChild<QPushButton>(*w, "Cancel")->click();
        }
    }
}

// The ventilation's share of the design cooling power ("varav effekt pga ventilation") is the cooling
// the supply air carries at the system's design flow, from the lowest supply temperature up to the
// highest allowed indoor temperature, (Tmax - Tsupply) × q × 1.2156 W/m², at the flow the system holds
// (5 l/s m² in a new project), not the one the last calculation chose with the automatic flow choice.
TEST_F(ClimateControlWiring, TheVentilationShareIsTheSupplyAirsCoolingAtTheSystemsDesignFlow)
{
    choose("MNUFile_new1");
    const ProjectHvac& h = app->project().hvac;
    ASSERT_EQ(h.Bl_UserFlowSel(1), -1);
    const auto number = [](const QString& t) { return kr7::testing::ShownNumber(t); };
    const auto shown = [&] {
        choose("MNUVkv");
        V_VAL* w = openClimateSystemWindow();
        EXPECT_NE(w, nullptr);
        double v = 0;
        if (!w)
            return v;
        v = number(climateChild<QLabel>(*w, "ventcool")->text());
        climateChild<QPushButton>(*w, "OK_0")->click();
        return v;
    };
    const auto hand = [&](double q) {
        const double x = (double(h.Lv_MaxTillatenTemp(1, 1)) - h.Kr_SupplyAirTemp_low(1)) * q * 1.2156;
        return std::floor(10 * x + 1) / 10;  // shown to the tenth above
    };
    const double stored = h.Kr_SupplyAirFlow_Dim(1);
    EXPECT_GT(std::abs(stored - app->runTables().hvac.Kr_SupplyAirFlow_Dim(1)), 1);
    EXPECT_DOUBLE_EQ(shown(), hand(stored));
    // The same after the window's OK and after a recalculation, at the flow the system then holds.
    EXPECT_DOUBLE_EQ(shown(), hand(h.Kr_SupplyAirFlow_Dim(1)));
    app->calculate();
    EXPECT_DOUBLE_EQ(shown(), hand(h.Kr_SupplyAirFlow_Dim(1)));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(ClimateControlWiring, OkGivesTheDesignFlowOfTheCalculation)
{
    choose("MNUFile_new1");
    app->calculate();
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;  // a CAV unit
    h.Bl_UserFlowSel(1) = -1;
    h.Kr_SupplyAirFlow_Calc(1) = 0;
    h.Kr_SupplyAirFlow_Dim(1) = 0.001f;
    const float lowest = h.Lv_MinTillatenTemp(1, 1);
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->systemSet().hvac.Kr_Systemval(1), 1);
    climateChild<QLineEdit>(*w, "tvarde_0")->setText(QString::number(lowest + 1));
    climateChild<QLineEdit>(*w, "tvarde_10")->setText(QString::number(lowest + 1));
    for (const char* high : {"tvarde_1", "tvarde_11"})
        if (climateChild<QLineEdit>(*w, high)->isVisible())
            climateChild<QLineEdit>(*w, high)->setText(QString::number(lowest + 8));
    climateChild<QRadioButton>(*w, "Setpoint_on_1")->click();
    climateChild<QPushButton>(*w, "OK_0")->click();
    ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_GT(h.Kr_SupplyAirFlow_Calc(1), 0.05f);
    EXPECT_EQ(h.Kr_SupplyAirFlow_Dim(1), h.Kr_SupplyAirFlow_Calc(1));
}

V_CAV* openUnitWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<QDialog*>(top); w && w->objectName() == QStringLiteral("V_CAV") && w->isVisible())
            return static_cast<V_CAV*>(w);
    return nullptr;
}

ClimateControlWiring::SystemAndUnit ClimateControlWiring::openWorkdayUnit()
{
    SystemAndUnit opened;
    choose("MNUVkv");
    opened.system = openClimateSystemWindow();
    if (!opened.system)
        return opened;
    climateChild<QPushButton>(*opened.system, "WorkMode_0")->click();
    opened.unit = openUnitWindow();
    return opened;
}

// The climate-control window opens from its menu over the middle of the main window, its whole frame on
// a screen of 1366 × 768, and the unit window it opens is named after the kind of system it serves.
TEST_F(ClimateControlWiring, TheWindowOpensOverTheMainWindowAndNamesTheUnitByItsKind)
{
    choose("MNUFile_new1");
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    const Texts& texts = app->settings().Language();
    struct Case {
        std::int16_t kind;
        int caption;
    };
    for (const Case& c : {Case{1, 3385}, Case{2, 3386}, Case{3, 2460}, Case{4, 2436}, Case{5, 3991}}) {
        app->project().hvac.Kr_Systemval(1) = c.kind;
        choose("MNUVkv");
        V_VAL* system = openClimateSystemWindow();
        ASSERT_NE(system, nullptr);
        const QPoint corner = main.geometry().center() - QPoint(system->width() / 2, system->height() / 2);
        const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - system->width()));
        const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - system->height()));
        EXPECT_LE(std::abs(system->x() - x), 4) << c.kind;  // within its frame
        EXPECT_LE(std::abs(system->y() - y), 4) << c.kind;
        EXPECT_LE(system->frameGeometry().width(), 1366);
        EXPECT_LE(system->frameGeometry().height(), 768);
        system->move(0, 0);
        climateChild<QPushButton>(*system, "WorkMode_0")->click();
        V_CAV* unit = openUnitWindow();
        ASSERT_NE(unit, nullptr) << c.kind;
        EXPECT_EQ(unit->windowTitle(), texts.Strings(c.caption).remove(u'&').trimmed()) << c.kind;
        EXPECT_FALSE(unit->windowTitle().isEmpty());
        climateChild<QPushButton>(*unit, "cancel_0")->click();
        climateChild<QPushButton>(*system, "Cancel")->click();
    }
}

// A VAV unit that runs at night offers its lowest flow at night from the menu on, and both OKs bring the
// choice into the project.
TEST_F(ClimateControlWiring, AVavUnitsNightFlowReachesTheProject)
{
    choose("MNUFile_new1");
    for (std::int16_t d = 1; d <= 2; ++d) {
        app->project().hvac.Kr_Systemval(d) = 2;
        app->project().hvac.Kr_NightFan(d) = 1;
        app->project().hvac.Kr_NightOnlyLowFlow(d) = 0;
    }
    choose("MNUVkv");
    V_VAL* system = openClimateSystemWindow();
    ASSERT_NE(system, nullptr);
    climateChild<QPushButton>(*system, "WorkMode_0")->click();
    V_CAV* unit = openUnitWindow();
    ASSERT_NE(unit, nullptr);
    auto* low = climateChild<QCheckBox>(*unit, "FFnatt");
    ASSERT_TRUE(low->isVisibleTo(unit));
    ASSERT_TRUE(low->isEnabled());
    EXPECT_EQ(low->text(), app->settings().Language().Strings(3283));
    low->setChecked(true);
    prompt.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Yes);
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().hvac.Kr_NightOnlyLowFlow(1), 0);
    climateChild<QPushButton>(*system, "OK_0")->click();
    EXPECT_FALSE(system->isVisible());
    EXPECT_EQ(app->project().hvac.Kr_NightOnlyLowFlow(1), 1);
}

// The climate-control window and the unit window it opens, in Swedish and in English: every text of
// the chosen language, and both fit a screen of 1366 × 768.
TEST_F(ClimateControlWiring, TheWindowAndItsUnitWindowSpeakOneLanguageAndFitTheScreen)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 1;
    app->calculate();
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        app->settings().Language().SetLanguage(name);
        const Texts& texts = app->settings().Language();
        choose("MNUVkv");
        V_VAL* system = openClimateSystemWindow();
        ASSERT_NE(system, nullptr) << file;
        const QStringList unbound = testing::UnboundTexts(*system, texts);
        EXPECT_TRUE(unbound.isEmpty()) << file << "\n" << unbound.join(u'\n').toStdString();
        EXPECT_LE(system->frameGeometry().width(), 1366) << file;
        EXPECT_LE(system->frameGeometry().height(), 768) << file;
        kr7::testing::SaveScreenGrab(*system, QStringLiteral("climate_system_%1").arg(name.left(2)));
        climateChild<QPushButton>(*system, "WorkMode_0")->click();
        V_CAV* unit = openUnitWindow();
        ASSERT_NE(unit, nullptr) << file;
        EXPECT_EQ(unit->windowTitle(), texts.Strings(3385)) << file;
        kr7::testing::SaveScreenGrab(*unit, QStringLiteral("climate_unit_%1").arg(name.left(2)));
        climateChild<QPushButton>(*unit, "cancel_0")->click();
        climateChild<QPushButton>(*system, "Cancel")->click();
    }
    QString swedish = QStringLiteral("Svenska.cod");
    app->settings().Language().SetLanguage(swedish);
}

// The unit window opens from the climate-control window on its working copies: its OK reaches the project
// only through the climate-control window's OK, and the next calculation takes it.
TEST_F(ClimateControlWiring, TheUnitWindowReachesTheProjectThroughTheSystemWindow)
{
    // A new office, calculated.
    choose("MNUFile_new1");
    app->calculate();
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    const int kind = w->systemSet().hvac.Kr_Systemval(1);
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 3);
    auto* open = climateChild<QPushButton>(*w, "WorkMode_0");
    ASSERT_TRUE(open->isEnabled());
    const float supply = w->systemSet().hvac.Kr_SupplyAirTemp_low(1);
    // A supply-air temperature below the lowest allowed indoor temperature, so that OK asks nothing.
    const float lowest = w->systemSet().hvac.Lv_MinTillatenTemp(1, 1);
    const float changed = supply + 3 <= lowest ? supply + 3 : supply - 3;

    // The unit window's Cancel leaves the working copies; the climate-control window is usable again.
    open->click();
    V_CAV* unit = openUnitWindow();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(w->isEnabled());
    climateChild<QLineEdit>(*unit, "invalue_1")->setText(QString::number(changed));
    climateChild<QPushButton>(*unit, "cancel_0")->click();
    EXPECT_FALSE(unit->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->systemSet().hvac.Kr_SupplyAirTemp_low(1), supply);

    // Its OK writes the working copies only.
    open->click();
    unit = openUnitWindow();
    ASSERT_NE(unit, nullptr);
    climateChild<QLineEdit>(*unit, "invalue_1")->setText(QString::number(changed));
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->systemSet().hvac.Kr_SupplyAirTemp_low(1), changed);
    EXPECT_EQ(app->project().hvac.Kr_SupplyAirTemp_low(1), supply);

    // The climate-control window's Cancel drops them.
    climateChild<QPushButton>(*w, "Cancel")->click();
    EXPECT_EQ(app->project().hvac.Kr_SupplyAirTemp_low(1), supply);

    // Both OKs bring the temperature into the project, and the calculation's figures follow.
    choose("MNUVkv");
    w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    const ResultatClass& r = app->resultSets().CalcResult;
    const float heatBefore = r.TotalHeat()->Ene(0);
    const float coolBefore = r.CoolCh() ? r.CoolCh()->Ene(0) : 0.0f;
    climateChild<QPushButton>(*w, "WorkMode_0")->click();
    unit = openUnitWindow();
    ASSERT_NE(unit, nullptr);
    climateChild<QLineEdit>(*unit, "invalue_1")->setText(QString::number(changed));
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible());
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().hvac.Kr_SupplyAirTemp_low(1), changed);
    const float heatAfter = r.TotalHeat()->Ene(0);
    const float coolAfter = r.CoolCh() ? r.CoolCh()->Ene(0) : 0.0f;
    EXPECT_TRUE(heatAfter != heatBefore || coolAfter != coolBefore) << heatBefore << " " << heatAfter;
}

// The unit window proposes its necessary flow for the highest allowed indoor temperature as it stands
// typed in the climate-control window, before that window's OK has stored it.
TEST_F(ClimateControlWiring, TheNecessaryFlowFollowsTheTypedHighestTemperature)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    h.Kr_Systemval(1) = 1;  // a CAV unit
    h.Lv_MaxTillatenTemp(1, 1) = 24;
    h.Lv_MaxTillatenTemp(1, 2) = 24;
    app->calculate();
    const auto necessaryWith = [&](const QString& highest) {
        choose("MNUVkv");
        V_VAL* w = openClimateSystemWindow();
        if (!w)
            return QString();
        climateChild<QLineEdit>(*w, "tvarde_1")->setText(highest);
        climateChild<QPushButton>(*w, "WorkMode_0")->click();
        V_CAV* unit = openUnitWindow();
        if (!unit)
            return QString();
        // The box in the calculated flow's unit: with the automatic full flow on, the base box beside it
        // shows the automatic flow.
        const auto* box = unit->findChild<QLineEdit*>(QString::fromUtf8("Flödes_Visning_1"));
        const QString shown = box ? box->text() : QString();
        climateChild<QPushButton>(*unit, "cancel_0")->click();
        climateChild<QPushButton>(*w, "Cancel")->click();
        return shown;
    };
    const QString stored = necessaryWith(QStringLiteral("24"));
    const QString warmer = necessaryWith(QStringLiteral("27"));
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_FALSE(warmer.isEmpty());
    // A warmer room may be held with less air; nothing was stored.
    EXPECT_LT(NumValueSimple(warmer), NumValueSimple(stored)) << stored.toStdString() << " " << warmer.toStdString();
    EXPECT_EQ(necessaryWith(QStringLiteral("24")), stored);
    EXPECT_EQ(h.Lv_MaxTillatenTemp(1, 1), 24.0f);
}

// The unit window's own dialogs open from its buttons: the unbalanced-flow calculator and the fan-power
// curve, whose OK reaches the project through the unit window's and the climate-control window's OKs.
TEST_F(ClimateControlWiring, TheUnitWindowOpensItsFanPowerAndUnbalancedFlowWindows)
{
    choose("MNUFile_new1");
    app->calculate();
    const auto [w, unit] = openWorkdayUnit();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(unit, nullptr);
    climateChild<QPushButton>(*unit, "extrem_knapp")->click();
    QWidget* unbalanced = visibleTopLevel("UnbalFlows");
    ASSERT_NE(unbalanced, nullptr);
    climateChild<QPushButton>(*unbalanced, "ok")->click();
    climateChild<QPushButton>(*unit, "SFP_set")->click();
    QWidget* sfp = visibleTopLevel("V_CAV_SFP_12");
    ASSERT_NE(sfp, nullptr);
    const float limitBefore = app->project().kr.Kr_SFP_Curve(1);
    const float limit = limitBefore + 0.25f;
    climateChild<QComboBox>(*sfp, "SelectSFPMode")->setCurrentIndex(2);
    climateChild<QLineEdit>(*sfp, "BreakSFP_")->setText(QString::number(limit));
    climateChild<QPushButton>(*sfp, "OK")->click();
    EXPECT_FALSE(sfp->isVisible());
    EXPECT_EQ(app->project().kr.Kr_SFP_Curve(1), limitBefore);
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().kr.Kr_SFP_Curve(0), 2.0f);
    EXPECT_EQ(app->project().kr.Kr_SFP_Curve(1), limit);
}

// A VAV unit whose fans follow the standard curve (kind 0) draws its fan power by the flow ratio to the
// power 1.5 with speed control and 1 without, as the fan-power window draws that curve; the exponent
// choice of the fan-power panel does not enter it.
TEST_F(ClimateControlWiring, TheStandardFanCurveOfAVavUnitFollowsItsSpeedControl)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    p.hvac.Kr_Systemval(1) = 2;
    p.hvac.Kr_Systemval(2) = 2;
    p.kr.Kr_SFP_Curve(0) = 0;
    const auto fans = [&](std::int16_t speedControl, std::int16_t exponentType, float exponent) {
        for (int d = 1; d <= 2; ++d) {
            p.hvac.Kr_FreqContr(d) = speedControl;
            p.hvac.Kr_SFP_ExponentType(d) = exponentType;
            p.hvac.Kr_SFP_Exponent(d) = exponent;
        }
        app->calculate();
        return app->resultSets().CalcResult.FanPart()->Ene(0);  // Wh/m² of floor a year
    };
    const float speedControlled = fans(1, 1, 2);
    ASSERT_GT(speedControlled, 0.0f);
    EXPECT_EQ(fans(1, 0, 3), speedControlled);
    EXPECT_EQ(fans(1, 2, 2), speedControlled);
    const float fixedSpeed = fans(0, 1, 2);
    EXPECT_EQ(fans(0, 0, 3), fixedSpeed);
    // Below the design flow the speed-controlled fan draws less.
    EXPECT_LT(speedControlled, fixedSpeed);
}

// The unit window's advanced heat recovery reaches the project through the two OKs; the night cooling
// parameters are the project's own and are stored by their window's OK, the unit window waiting meanwhile.
TEST_F(ClimateControlWiring, TheUnitWindowOpensTheAdvancedRecoveryAndTheNightCoolingParameters)
{
    choose("MNUFile_new1");
    app->calculate();
    const auto [w, unit] = openWorkdayUnit();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(unit, nullptr);
    const int day = unit->USERDAY_I();
    climateChild<QCheckBox>(*unit, "AdvancedVVX")->setChecked(true);
    climateChild<QPushButton>(*unit, "AdvancedVVX_Set")->click();
    QWidget* hx = visibleTopLevel("HeatExchangerAdvanced");
    ASSERT_NE(hx, nullptr);
    climateChild<QLineEdit>(*hx, "VGRAD_7")->setText("1e40");
    climateChild<QPushButton>(*hx, "OK")->click();
    EXPECT_TRUE(hx->isVisible());
    climateChild<QLineEdit>(*hx, "VGRAD_7")->setText("77");
    climateChild<QCheckBox>(*hx, "NoHeat")->setChecked(true);
    climateChild<QPushButton>(*hx, "OK")->click();
    EXPECT_FALSE(hx->isVisible());
    EXPECT_EQ(climateChild<QLineEdit>(*unit, "invalue_5")->text(), "77");

    AktivNattKylaRecord nightBefore = app->project().AktivNattKyla;
    const double stamp = app->activeProject().ChangeStamp;
    climateChild<QPushButton>(*unit, "AktivNattkylaParameter")->click();
    QWidget* night = visibleTopLevel("AktivnattkylaForm");
    ASSERT_NE(night, nullptr);
    EXPECT_FALSE(unit->isEnabled());
    {
        // Over the middle of the main window, kept on the screen.
        const QWidget& main = app->mainWindow();
        const QRect screen = main.screen()->availableGeometry();
        const QPoint corner = main.geometry().center() - QPoint(night->width() / 2, night->height() / 2);
        const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - night->width()));
        const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - night->height()));
        EXPECT_LE(std::abs(night->x() - x), 4);
        EXPECT_LE(std::abs(night->y() - y), 4);
    }
    climateChild<QLineEdit>(*night, "MaxTempUte")->setText("27");
    climateChild<QPushButton>(*night, "Cancel")->click();
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_EQ(app->project().AktivNattKyla, nightBefore);
    climateChild<QPushButton>(*unit, "AktivNattkylaParameter")->click();
    climateChild<QLineEdit>(*night, "MaxTempUte")->setText("27");
    app->project().file.Pl_NewResultPending = 0;
    climateChild<QPushButton>(*night, "ok")->click();
    EXPECT_FALSE(night->isVisible());
    EXPECT_EQ(app->project().file.Pl_NewResultPending, 1);
    EXPECT_TRUE(unit->isEnabled());
    EXPECT_EQ(app->project().AktivNattKyla.MaxTempUte, 27.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);

    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(day, 4), 0.0f);
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(day, 4), 0.0f);
    climateChild<QPushButton>(*w, "OK_0")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariUse(day, 4), 1.0f);
    EXPECT_EQ(app->project().hvac.Kr_VerkningsgradVariabel(day, 1, 4), 77.0f);
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(day), 77.0f);
}

// The advanced heat-recovery window starts from the efficiency the unit window shows, an empty box as
// 0; cancelled, it leaves the unit window's efficiency as typed.
TEST_F(ClimateControlWiring, TheAdvancedRecoveryStartsFromTheEfficiencyOnTheUnitWindow)
{
    choose("MNUFile_new1");
    app->calculate();
    const auto [w, unit] = openWorkdayUnit();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(unit, nullptr);
    climateChild<QCheckBox>(*unit, "AdvancedVVX")->setChecked(true);
    for (const char* typed : {"65", ""}) {
        climateChild<QLineEdit>(*unit, "invalue_5")->setText(QString::fromLatin1(typed));
        climateChild<QPushButton>(*unit, "AdvancedVVX_Set")->click();
        QWidget* hx = visibleTopLevel("HeatExchangerAdvanced");
        ASSERT_NE(hx, nullptr) << typed;
        if (const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS"); !folder.isEmpty() && *typed) {
            QApplication::processEvents();
            QApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/advanced_recovery_screen.png"));
        }
        EXPECT_EQ(NumValueSimple(climateChild<QLineEdit>(*hx, "VGRAD_7")->text()), *typed ? 65.0 : 0.0) << typed;
        climateChild<QPushButton>(*hx, "CANCEL")->click();
        EXPECT_FALSE(hx->isVisible());
        EXPECT_EQ(climateChild<QLineEdit>(*unit, "invalue_5")->text(), QString::fromLatin1(typed));
    }
    climateChild<QPushButton>(*unit, "cancel_0")->click();
    climateChild<QPushButton>(*w, "Cancel")->click();
}

// A text in the efficiency box that is no efficiency (beyond a Single, not a number, a letter) is refused
// by the set button as on leaving the box: the box shows its efficiency again, the advanced window does
// not open on it, and the project's design efficiency stays a number.
TEST_F(ClimateControlWiring, TheAdvancedRecoveryRefusesAnEfficiencyThatIsNone)
{
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        app->calculate();
        const auto [w, unit] = openWorkdayUnit();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(unit, nullptr);
        const int day = unit->USERDAY_I();
        const float before = app->project().hvac.Kr_Verkningsgrad(day);
        auto* box = climateChild<QLineEdit>(*unit, "invalue_5");
        const QString shown = box->text();
        climateChild<QCheckBox>(*unit, "AdvancedVVX")->setChecked(true);
        box->setText(QString::fromLatin1(typed));
        prompt.clear();
        climateChild<QPushButton>(*unit, "AdvancedVVX_Set")->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(box->text(), shown);
        if (QWidget* hx = visibleTopLevel("HeatExchangerAdvanced"))
            climateChild<QPushButton>(*hx, "CANCEL")->click();
        EXPECT_EQ(visibleTopLevel("HeatExchangerAdvanced"), nullptr);
        // The unit window's OK, once more where it refused the box.
        climateChild<QPushButton>(*unit, "OK_0")->click();
        if (unit->isVisible())
            climateChild<QPushButton>(*unit, "OK_0")->click();
        ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
        climateChild<QPushButton>(*w, "OK_0")->click();
        ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
        const ProjectHvac& h = app->project().hvac;
        EXPECT_TRUE(std::isfinite(h.Kr_VerkningsgradVariabel(day, 1, 4))) << h.Kr_VerkningsgradVariabel(day, 1, 4);
        EXPECT_EQ(h.Kr_Verkningsgrad(day), before);
    }
}

// The set button comes with the advanced box; switching the box off clears the day type's detailed
// recovery settings at once (ticking it again brings nothing back), and OK stores the cleared values
// while the other day type keeps its own.
TEST_F(ClimateControlWiring, SwitchingTheAdvancedRecoveryOffClearsItsDetailedSettings)
{
    choose("MNUFile_new1");
    ProjectHvac& h = app->project().hvac;
    for (int d = 1; d <= 2; ++d) {
        h.Kr_VerkningsgradVariUse(d, 1) = 1;
        h.Kr_VerkningsgradLimit(d) = 1;
        h.Kr_InAirProtected(d) = 1;
        for (int k = 2; k <= 10; ++k)
            h.Kr_VerkningsgradVariUse(d, k) = 1;
        for (int m = 0; m <= 1; ++m)
            for (int k = 1; k <= 10; ++k)
                h.Kr_VerkningsgradVariabel(d, m, k) = float(10 * m + k);
    }
    app->calculate();
    const auto [w, unit] = openWorkdayUnit();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(unit, nullptr);
    const int day = unit->USERDAY_I();
    const int other = 3 - day;
    auto* box = climateChild<QCheckBox>(*unit, "AdvancedVVX");
    auto* set = climateChild<QPushButton>(*unit, "AdvancedVVX_Set");
    ASSERT_TRUE(box->isChecked());
    EXPECT_FALSE(set->isHidden());
    box->setChecked(false);
    EXPECT_TRUE(set->isHidden());
    box->setChecked(true);
    EXPECT_FALSE(set->isHidden());
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    climateChild<QPushButton>(*w, "OK_0")->click();
    const ProjectHvac& after = app->project().hvac;
    EXPECT_EQ(after.Kr_VerkningsgradVariUse(day, 1), 1.0f);
    EXPECT_EQ(after.Kr_VerkningsgradLimit(day), 0.0f);
    EXPECT_EQ(after.Kr_InAirProtected(day), 0.0f);
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(after.Kr_VerkningsgradVariUse(day, k), 0.0f) << k;
    for (int m = 0; m <= 1; ++m)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(after.Kr_VerkningsgradVariabel(day, m, k), 0.0f) << m << k;
    for (int k = 5; k <= 10; ++k)
        EXPECT_EQ(after.Kr_VerkningsgradVariabel(day, 0, k), 0.0f) << k;
    for (int k : {5, 7, 10})
        EXPECT_EQ(after.Kr_VerkningsgradVariabel(day, 1, k), 0.0f) << k;
    // What the rule leaves alone, and the other day type.
    EXPECT_EQ(after.Kr_VerkningsgradVariabel(day, 1, 6), 16.0f);
    EXPECT_EQ(after.Kr_VerkningsgradVariabel(other, 0, 5), 5.0f);
    EXPECT_EQ(after.Kr_VerkningsgradLimit(other), 1.0f);
}

// The energy supply editor's calculation help opens the fluid-power window, whose OK fills the winter box.
TEST_F(ClimateControlWiring, TheEnergySupplyEditorsHelpGivesThePowerOfAFlow)
{
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    QWidget* editor = visibleTopLevel("EnergiTillforsel");
    ASSERT_NE(editor, nullptr);
    auto* help = climateChild<QPushButton>(*editor, "Command2");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    auto* winter = climateChild<QLineEdit>(*editor, "LimetedSourcePowerValue_v");
    auto* summer = climateChild<QLineEdit>(*editor, "LimetedSourcePowerValue_s");
    const QString summerBefore = summer->text();
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen = w->objectName() == QLatin1String("CalculateMaxPower_fromFluid");
        climateChild<QCheckBox>(*w, "Winter_Check")->setChecked(true);
        climateChild<QPushButton>(*w, "Ok")->click();
    });
    help->click();
    EXPECT_TRUE(seen);
    CalculateMaxPFF_Class start;
    EXPECT_EQ(winter->text(), kr7::testing::InLocale(QString::number(start.Calculate(app->project().building.Kr_Totalyta, QLocale::c()).toFloat())));
    EXPECT_EQ(summer->text(), summerBefore);
    climateChild<QPushButton>(*editor, "cancel")->click();
}

// A right click on the fluid-power window opens the language text tool pointed at it; a left click
// does not.
TEST_F(ClimateControlWiring, ARightClickOnTheFluidPowerWindowOpensTheLanguageTool)
{
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    QWidget* editor = visibleTopLevel("EnergiTillforsel");
    ASSERT_NE(editor, nullptr);
    QString toolFor, labelText;
    bool leftOpened = true;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QLatin1String("CalculateMaxPower_fromFluid"));
        QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &left);
        leftOpened = QApplication::activeModalWidget() != w;
        QTimer::singleShot(0, [&, w] {
            QWidget* tool = QApplication::activeModalWidget();
            ASSERT_NE(tool, nullptr);
            toolFor = tool->objectName();
            if (auto* name = tool->findChild<QLabel*>(QStringLiteral("FormName")))
                labelText = name->text();
            tool->close();
            QTimer::singleShot(0, [w] { climateChild<QPushButton>(*w, "Cancel")->click(); });
        });
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(w, &right);
    });
    climateChild<QPushButton>(*editor, "Command2")->click();
    EXPECT_FALSE(leftOpened);
    EXPECT_EQ(toolFor, QLatin1String("Formhandler"));
    EXPECT_EQ(labelText, QLatin1String("CalculateMaxPower_fromFluid"));
    climateChild<QPushButton>(*editor, "cancel")->click();
}

// The fluid-power window takes the texts of a language file of its own from its next opening.
TEST_F(ClimateControlWiring, TheFluidPowerWindowTakesTheTextsOfItsOwnLanguageFile)
{
    chooseEnglish();
    choose("MNUFile_new1");
    choose("MNU_HeatGeneration");
    QWidget* editor = visibleTopLevel("EnergiTillforsel");
    ASSERT_NE(editor, nullptr);
    QString shipped, shown;
    auto openAndRead = [&](QString& into) {
        QTimer::singleShot(0, [&into] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            into = climateChild<QPushButton>(*w, "Cancel")->text();
            climateChild<QPushButton>(*w, "Cancel")->click();
        });
        climateChild<QPushButton>(*editor, "Command2")->click();
    };
    openAndRead(shipped);
    ASSERT_FALSE(shipped.isEmpty());
    const QString path = app->stdLang().userFileOf(QStringLiteral("CalculateMaxPower_fromFluid"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(toAnsi(QLatin1Char('<') + shipped.toLower() + QStringLiteral(">avbryt beräkningen</>\r\n")));
    file.close();
    const qsizetype before = prompt.messages().size();
    openAndRead(shown);
    EXPECT_EQ(shown, QString::fromUtf8("Avbryt beräkningen"));
    EXPECT_EQ(prompt.messages().mid(before), QStringList());
    climateChild<QPushButton>(*editor, "cancel")->click();
    QFile::remove(path);
}

TEST_F(ClimateControlWiring, ThePressureTestPutsTheLeakageIntoTheBuilding)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUprov"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUprov");
    WindCalculation_II* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("WindCalculation_II") && top->isVisible())
            w = static_cast<WindCalculation_II*>(top);
    ASSERT_NE(w, nullptr);
    // A leaky building: three times the regulation value.
    climateChild<QLineEdit>(*w, "Flow")->setText(kr7::testing::InLocale("1.8"));
    ASSERT_TRUE(w->result().valid);
    climateChild<QPushButton>(*w, "Command2")->click();
    EXPECT_FALSE(w->isVisible());
    const float shown = float(std::round(w->result().shown[0] * 100) / 100);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Leaking, shown);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
}

TEST_F(ClimateControlWiring, TheAirFlowCalculatorsOpenFromTheirEntries)
{
    for (const char* entry : {"MNUWindPressur", "REturnAir", "MNUprov"}) {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(entry));
        ASSERT_NE(a, nullptr) << entry;
        EXPECT_TRUE(a->isEnabled()) << entry;
    }
    choose("MNUWindPressur");
    bool shown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown = shown || (top->objectName() == QStringLiteral("WindPressure") && top->isVisible());
    EXPECT_TRUE(shown);
}

// The window airing from the climate-control window's airing button: it opens over the middle of the
// main window while the climate-control window waits, refuses a degree outside 0..1 with its own message,
// and its OK stores into the project without a calculation; the table of increases opens by the button.
TEST_F(ClimateControlWiring, TheWindowAiringOpensOverTheMainWindowAndStoresOnOk)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 5;
    app->project().hvac.Kr_Systemval(2) = 5;
    QWidget& main = app->mainWindow();
    const QRect screen = main.screen()->availableGeometry();
    main.setGeometry(screen.adjusted(30, 20, -10, -10));
    const double stamp = app->activeProject().ChangeStamp;
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    w->move(0, 0);
    auto* airing = climateChild<QPushButton>(*w, "extrem_knapp");
    ASSERT_TRUE(airing->isVisible());
    airing->click();
    QWidget* form = visibleTopLevel("FönsteröppningarForm");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(w->isEnabled());
    const QPoint corner = main.geometry().center() - QPoint(form->width() / 2, form->height() / 2);
    EXPECT_LE(std::abs(form->x() - std::max(screen.left(), corner.x())), 4);
    EXPECT_LE(std::abs(form->y() - std::max(screen.top(), corner.y())), 4);

    const Texts& texts = app->settings().Language();
    prompt.clear();
    climateChild<QLineEdit>(*form, "föd_0")->setText(QStringLiteral("1,5"));
    climateChild<QPushButton>(*form, "ok")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().last(), texts.Strings(1160));
    EXPECT_TRUE(form->isVisible());
    climateChild<QLineEdit>(*form, "föd_0")->setText(QStringLiteral("0,75"));

    // The increases open by the airing button of the climate-control window.
    climateChild<QPushButton>(*form, "Increases")->click();
    QWidget* increases = visibleTopLevel("extrem");
    ASSERT_NE(increases, nullptr);
    const QPoint by = airing->mapToGlobal(QPoint(0, 0));
    EXPECT_LE(std::abs(increases->x() - std::min(by.x(), screen.right() + 1 - increases->frameGeometry().width())), 4);
    EXPECT_LE(std::abs(increases->y() - std::min(by.y(), screen.bottom() + 1 - increases->frameGeometry().height())), 4);
    climateChild<QPushButton>(*increases, "cancel_knapp")->click();

    climateChild<QPushButton>(*form, "ok")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FLOAT_EQ(app->project().Fönsteröppningar.Öppningsgr(0, 0), 0.75f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    climateChild<QPushButton>(*w, "Cancel")->click();
}

// The table of airing increases takes no input in its 10-15 °C row, which no file keeps and the
// climate-control window's OK does not pass on; the other rows reach the project through the OKs.
TEST_F(ClimateControlWiring, TheAiringIncreasesTakeOnlyTheRowsTheProjectKeeps)
{
    choose("MNUFile_new1");
    app->project().hvac.Kr_Systemval(1) = 5;
    app->project().hvac.Kr_Systemval(2) = 5;
    choose("MNUVkv");
    V_VAL* w = openClimateSystemWindow();
    ASSERT_NE(w, nullptr);
    climateChild<QPushButton>(*w, "extrem_knapp")->click();
    QWidget* form = visibleTopLevel("FönsteröppningarForm");
    ASSERT_NE(form, nullptr);
    climateChild<QPushButton>(*form, "Increases")->click();
    QWidget* increases = visibleTopLevel("extrem");
    ASSERT_NE(increases, nullptr);
    for (int i = 0; i <= 5; ++i)
        for (const char* column : {"vard_%1", "varn_%1"}) {
            auto* box = climateChild<QLineEdit>(*increases, QString::fromLatin1(column).arg(i).toLatin1().constData());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isEnabled(), i != 0) << column << " " << i;
            EXPECT_TRUE(box->isVisible()) << column << " " << i;
            EXPECT_EQ(box->text(), QStringLiteral("0")) << column << " " << i;
        }
    climateChild<QLineEdit>(*increases, "vard_1")->setText(QStringLiteral("30"));
    climateChild<QLineEdit>(*increases, "varn_5")->setText(QStringLiteral("-20"));
    climateChild<QPushButton>(*increases, "ok_knapp")->click();
    EXPECT_FALSE(increases->isVisible());
    climateChild<QPushButton>(*form, "cancel")->click();
    climateChild<QPushButton>(*w, "OK_0")->click();
    ASSERT_FALSE(w->isVisible()) << prompt.messages().join(u'|').toStdString();
    const ProjectHvac& h = app->project().hvac;
    EXPECT_EQ(h.Lv_extrem(1, 0, 1), 30.0f);
    EXPECT_EQ(h.Lv_extrem(1, 1, 5), -20.0f);
    EXPECT_EQ(h.Lv_extrem(1, 0, 0), 0.0f);
    EXPECT_EQ(h.Lv_extrem(1, 1, 0), 0.0f);
}

TEST_F(ClimateControlWiring, ReturnAirGoesToTheOpenClimateWindowOrToTheProject)
{
    QAction* entry = menuItem(app->mainWindow(), QStringLiteral("REturnAir"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto window = [](const char* name) -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromLatin1(name) && top->isVisible())
                return top;
        return nullptr;
    };
    // With the climate-control window open its working copy takes the efficiency; its Cancel drops it.
    choose("MNUVkv");
    V_VAL* system = openClimateSystemWindow();
    ASSERT_NE(system, nullptr);
    const float before = app->project().hvac.Kr_Verkningsgrad(1);
    choose("REturnAir");
    QWidget* w = window("Calc_ReturnAir");
    ASSERT_NE(w, nullptr);
    climateChild<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(system->systemSet().hvac.Kr_Verkningsgrad(1), 50.0f);
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(1), before);
    climateChild<QPushButton>(*system, "Cancel")->click();
    // Without it the project takes it for both day types, stamped; no calculation starts.
    app->project().hvac.Kr_Verkningsgrad(1) = app->project().hvac.Kr_Verkningsgrad(2) = 70;
    app->calculate();
    const float heat = app->resultSets().CalcResult.TotalHeat()->Ene(0);
    const double stamp = app->activeProject().ChangeStamp;
    choose("REturnAir");
    climateChild<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(1), 50.0f);
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(2), 50.0f);
    EXPECT_NE(app->activeProject().ChangeStamp, stamp);
    EXPECT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), heat);
}

// With the unit window open over the climate-control window, the unit window's efficiency box takes it,
// and the two OKs bring it into the project.
TEST_F(ClimateControlWiring, ReturnAirGoesToTheOpenUnitWindow)
{
    choose("MNUFile_new1");
    app->calculate();
    const auto [system, unit] = openWorkdayUnit();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(unit, nullptr);
    const int day = unit->USERDAY_I();
    choose("REturnAir");
    QWidget* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Calc_ReturnAir") && top->isVisible())
            w = top;
    ASSERT_NE(w, nullptr);
    climateChild<QPushButton>(*w, "Ok")->click();
    EXPECT_EQ(climateChild<QLineEdit>(*unit, "invalue_5")->text(), "50");
    climateChild<QPushButton>(*unit, "OK_0")->click();
    ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
    climateChild<QPushButton>(*system, "OK_0")->click();
    EXPECT_FALSE(system->isVisible());
    EXPECT_EQ(app->project().hvac.Kr_Verkningsgrad(day), 50.0f);
}

// A project file read sets the climate diagram entry by the workday's system kind (an unknown kind leaves
// it as it was). The reader shows the energy help for the air-handling kinds alone and an old file's body
// never; the activation after the read then shows it by the diagram kind, as every activation does.
TEST_F(ClimateControlWiring, AProjectReadSetsTheClimateMenusByItsSystemKind)
{
    struct Case {
        std::int16_t kind;
        bool diagramBefore;
        bool diagram;
        bool energyHelp;
    };
    const Case cases[] = {{0, true, false, false}, {1, false, true, true},  {2, false, true, true},
                          {3, false, true, false}, {4, true, false, false}, {5, true, false, false},
                          {7, true, true, false},  {7, false, false, false}};
    QAction* diagram = menuItem(app->mainWindow(), QStringLiteral("MNUDiagramtyp_Klimat_Temp"));
    QAction* energyHelp = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowEnergy"));
    ASSERT_NE(diagram, nullptr);
    ASSERT_NE(energyHelp, nullptr);
    const auto& readerMenus = app->projectFile().services.systemTypeMenus;
    ASSERT_TRUE(readerMenus);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        choose("MNUFile_new1");
        app->project().hvac.Kr_Systemval(1) = c.kind;
        const QString path = QDir(root.path()).filePath(QStringLiteral("system%1.kr7").arg(++n));
        prompt.clear();
        prompt.file(path);
        choose("MNUFile_save_as");
        diagram->setEnabled(c.diagramBefore);
        prompt.file(path);
        choose("MNUFile_load");
        EXPECT_EQ(app->project().hvac.Kr_Systemval(1), c.kind) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(diagram->isEnabled(), c.diagram);

        energyHelp->setVisible(!c.energyHelp);
        readerMenus(c.kind, false);
        EXPECT_EQ(energyHelp->isVisible(), c.energyHelp);
        energyHelp->setVisible(true);
        readerMenus(c.kind, true);
        EXPECT_FALSE(energyHelp->isVisible());
    }
}

// The reader's flow texts and the new project's take the significant-digit text with the user's decimal
// sign, halves rounded upwards.
TEST_F(ClimateControlWiring, FlowTextsHaveTwoSignificantDigits)
{
    const auto& text = app->projectFile().services.SignificantStr;
    ASSERT_TRUE(text);
    const QString sign = app->settings().SDECIMAL;
    EXPECT_EQ(text(1250.0, 2), QStringLiteral("1300"));
    EXPECT_EQ(text(-1250.0, 2), QStringLiteral("-1200"));
    EXPECT_EQ(text(1234.5, 2), QStringLiteral("1200"));
    EXPECT_EQ(text(0.0, 3), QStringLiteral("0"));
    EXPECT_EQ(text(2.25, 2), QStringLiteral("2") + sign + QStringLiteral("3"));
}

// A message of the project read is shown with OK alone and kept; while the automatic calculation runs
// it is kept without being shown.
TEST_F(ClimateControlWiring, TheReadersMessagesAreShownUnlessTheAutomaticCalculationRuns)
{
    const auto& report = app->projectFile().services.ReportMessage;
    ASSERT_TRUE(report);
    prompt.clear();
    report(QStringLiteral("first"));
    EXPECT_TRUE(prompt.showed(QStringLiteral("first")));
    EXPECT_EQ(app->lastReportedMessage(), QStringLiteral("first"));
    app->runKeep().Pl_AutoCalc = 1;
    prompt.clear();
    report(QStringLiteral("second"));
    EXPECT_FALSE(prompt.showed(QStringLiteral("second")));
    EXPECT_EQ(app->lastReportedMessage(), QStringLiteral("second"));
    app->runKeep().Pl_AutoCalc = 0;
}

// The school's CAV unit with 85 % heat recovery, active night cooling and a full flow of 2.0 l/s m², then
// "System med vattenburen kyla" chosen: what both kinds have keeps the user's values (the recovery, the
// daytime air flow as the day hygiene flow, the night flow), and what the new kind sets anew (no active
// night cooling) is told as the change is made, before OK. The fans keep running the daytime flow, at 600
// and at 2400 m²: their electricity per m² stays, where it fell from 23 to 1 kWh/m².
TEST_F(ClimateControlWiring, ASwitchToWaterBorneCoolingKeepsWhatBothSystemsHaveAndTellsTheRest)
{
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new3");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        choose("MNUVkv");
        V_VAL* w = openClimateSystemWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->systemSet().hvac.Kr_Systemval(1), 1);
        // The school is cooled: a highest indoor temperature is required.
        if (auto* cooling = climateChild<QCheckBox>(*w, "coolon"); !cooling->isChecked())
            cooling->click();
        climateChild<QPushButton>(*w, "WorkMode_0")->click();
        V_CAV* unit = openUnitWindow();
        ASSERT_NE(unit, nullptr);
        const QLocale l;
        climateChild<QLineEdit>(*unit, "invalue_5")->setText(QStringLiteral("85"));
        climateChild<QCheckBox>(*unit, "ANK")->setChecked(true);
        // The user's own full flow, not the one the program would choose.
        if (auto* autoFlow = climateChild<QCheckBox>(*unit, "Auto_flow"); autoFlow->isChecked())
            autoFlow->click();
        climateChild<QLineEdit>(*unit, "MaxFlowExc")->setFocus();
        climateChild<QLineEdit>(*unit, "MaxFlowExc")->setText(l.toString(2.0));
        climateChild<QPushButton>(*unit, "OK_0")->click();
        ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
        const ProjectHvac& set = w->systemSet().hvac;
        ASSERT_EQ(set.Kr_SupplyAirFlow_Max(1), 2.0f);
        ASSERT_EQ(set.Kr_HygienFlow(1, 1), 0.0f);  // a CAV unit keeps no day hygiene flow
        const float night = set.Kr_HygienFlow(1, 2);
        climateChild<QPushButton>(*w, "OK_0")->click();
        ASSERT_FALSE(w->isVisible());
        const float cavFans = app->resultSets().CalcResult.FanPart()->Ene(0) / 1000;  // kWh/m² a year
        const float cavLimit = app->projectSections().CheckedBBR.SpecifikEnergi_Max;  // kWh/m² a year

        // The change of kind, as the user makes it: a press on the option, then its click.
        choose("MNUVkv");
        w = openClimateSystemWindow();
        ASSERT_NE(w, nullptr);
        prompt.clear();
        auto* water = climateChild<QRadioButton>(*w, "SYSTEMVAL_3");
        emit water->pressed();
        water->click();
        const ProjectHvac& now = w->systemSet().hvac;
        EXPECT_EQ(now.Kr_Systemval(1), 3);
        EXPECT_EQ(now.Kr_Verkningsgrad(1), 85.0f);
        EXPECT_EQ(now.Kr_HygienFlow(1, 1), 2.0f);
        EXPECT_EQ(now.Kr_HygienFlow(1, 2), night);
        EXPECT_EQ(now.Bl_ForcedNightCool(1), 0.0f);
        const Texts& t = app->settings().Language();
        ASSERT_EQ(prompt.messages().size(), 1u);
        const QString told = prompt.messages()[0];
        EXPECT_TRUE(told.startsWith(t.Strings(3393).arg(NumberFields::withoutAccelerators(t.Strings(3356)))))
            << told.toStdString();
        const QStringList offOn = t.Strings(3394).split(u'|');
        const auto name = [&t](int n) { return NumberFields::withoutAccelerators(t.Strings(n)).trimmed(); };
        EXPECT_TRUE(told.contains(t.Strings(3395).arg(name(3483), offOn[1], offOn[0]))) << told.toStdString();
        EXPECT_TRUE(told.contains(t.Strings(3395).arg(name(7968), l.toString(0) + t.Strings(9102),
                                                     l.toString(2) + t.Strings(9102))))
            << told.toStdString();
        EXPECT_FALSE(told.contains(name(7975))) << told.toStdString();  // the recovery is kept: not told
        // The unit window of the new kind shows the kept values.
        climateChild<QPushButton>(*w, "WorkMode_0")->click();
        unit = openUnitWindow();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(climateChild<QLineEdit>(*unit, "invalue_5")->text(), QStringLiteral("85"));
        EXPECT_EQ(climateChild<QLineEdit>(*unit, "HygDayExc_0")->text(), l.toString(2));
        EXPECT_FALSE(climateChild<QCheckBox>(*unit, "ANK")->isChecked());
        climateChild<QPushButton>(*unit, "OK_0")->click();
        ASSERT_FALSE(unit->isVisible()) << prompt.messages().join(u'|').toStdString();
        climateChild<QPushButton>(*w, "OK_0")->click();
        ASSERT_FALSE(w->isVisible());
        const ProjectHvac& h = app->project().hvac;
        EXPECT_EQ(h.Kr_Verkningsgrad(1), 85.0f);
        EXPECT_EQ(h.Kr_HygienFlow(1, 1), 2.0f);
        EXPECT_EQ(h.Kr_SupplyAirFlow_Max(1), 2.0f);  // the larger hygiene flow
        const float waterFans = app->resultSets().CalcResult.FanPart()->Ene(0) / 1000;
        std::printf("%d m2: fans %.2f kWh/m2 a year with the CAV unit, %.2f with water-borne cooling (ratio %.3f)\n",
                    area, double(cavFans), double(waterFans), double(waterFans / cavFans));
        EXPECT_GT(waterFans, 0.5f * cavFans);
        // The regulation's limit keeps its addition for the air flow, the daytime ventilation being kept:
        // the limit without the addition plus its coefficient times the mean flow above 0.35 l/s m² (at
        // most 0.65), kWh per m² of floor a year.
        const BBR_Class& checked = app->projectSections().CheckedBBR;
        const double over = std::clamp(double(checked.Luftflöde_ÄrVärde) - 0.35, 0.0, 0.65);
        const double hand = checked.SpecifikEnergi_Max_UtanTillägg +
                            TilläggFörHögtLuftflöde(checked.Versionsdata, checked.Byggnads_Kod, checked.ZON) * over;
        EXPECT_GT(over, 0.0);
        EXPECT_NEAR(checked.SpecifikEnergi_Max / hand, 1.0, 1e-5);
        EXPECT_EQ(checked.SpecifikEnergi_Max, cavLimit);
        std::printf("%d m2: the regulation's limit %.2f kWh/m2 with the CAV unit, %.2f after the switch (by hand %.2f, "
                    "mean flow %.4f l/s m2)\n",
                    area, double(cavLimit), double(checked.SpecifikEnergi_Max), hand, double(checked.Luftflöde_ÄrVärde));
    }
}

}  // namespace
}  // namespace kr7

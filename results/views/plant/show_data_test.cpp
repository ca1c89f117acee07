#include "results/views/plant/show_data.h"

#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/testing/settings_environment.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "results/views/plant/show_data_print.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "results/views/plant/plant_test_tables.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::PlantTestTables;
using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The view over filled tables: 10 W/m² of heating coil on 600 m², a heat pump with its supplement.
struct View {
    ScriptedPrompt prompt;
    ShippedLanguage language;
    PlantTestTables p;
    std::array<DuctLossSettings, 3> losses{};
    ShowData window;

    explicit View(const char* file = "English.cod")
        : language(QString::fromLatin1(file)),
          window(PlantStatusContext{prompt, language.texts(), [this] { return p.tables; }, {}, [this](int w) { return losses[w]; }, nullptr, {}, {}})
    {
        p.everyClass([&](int w, int d, int k) {
            p.run->caseBalance.Lv_HeatBattCase(w, d, k) = k < 0 ? 20.0f : 10.0f;
            p.run->Lv_AirFlowCase(w, d, k) = 1.2f;
            p.run->Lv_SupplyAirTemp(w, d, k) = 17.0f;
            p.run->Lv_InDoorTempCase(w, d, k) = 21.0f;
        });
        for (int d = 0; d <= 1; ++d)
            for (int k = -100; k <= 100; ++k)
                p.run->Lv_RecoveryEff(d, k) = 0.75f;
        p.production(0, 1, 1, 5);
        p.production(0, 1, 2, 2);
        p.production(1, 1, 1, 1);
        p.production(0, 3, 1, 2);
        p.production(0, 3, 2, 1);
    }
    template <typename T = QLabel>
    T* get(const QString& name)
    {
        T* c = window.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(const char* name) { return get(QString::fromLatin1(name))->text(); }
};

TEST(PlantStatusView, OpensAtZeroDegreesInTheVentilationLayoutWithTheReferenceHeat)
{
    View v;
    v.window.Form_Load();
    EXPECT_EQ(v.get<QLineEdit>(QStringLiteral("Temp"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(v.get<QWidget>(QStringLiteral("VentPart"))->isVisible());
    EXPECT_FALSE(v.get<QWidget>(QStringLiteral("HeatPart"))->isVisible());
    // 10 W/m² on 600 m²; an efficiency of 0.75.
    EXPECT_EQ(v.text("HeatingValue_0"), Format(6.0, QStringLiteral("0.0 kW")));
    EXPECT_EQ(v.text("HeatingValue_1"), Format(0.5, QStringLiteral("0.0 %")));
    EXPECT_EQ(v.text("EfficencyValue_0"), Format(0.75, QStringLiteral("0.0 %")));
    EXPECT_EQ(v.text("Temp__3"), v.text("Temp__4"));
    // Reference heat: radiators 5 + 1, hot water 2 (W/m² × 600 m² / 1000).
    EXPECT_EQ(v.text("Max_Value_0"), Format(4.8, QStringLiteral("0.00")));
    EXPECT_EQ(v.text("Max_Value_1"), Format(4.8, QStringLiteral("0.00")));
    EXPECT_FLOAT_EQ(dynamic_cast<PlantBars*>(v.get<QWidget>(QStringLiteral("Shape4_2")))->share(0), 0.5f);
    EXPECT_EQ(v.window.shownWeather(), 4);
}

TEST(PlantStatusView, TheLayoutButtonsShowOneHalfOrBothAndActivationGoesBackToVentilation)
{
    View v;
    v.window.Form_Load();
    v.get<QPushButton>(QStringLiteral("ShowHP"))->click();
    EXPECT_FALSE(v.get<QWidget>(QStringLiteral("VentPart"))->isVisible());
    EXPECT_TRUE(v.get<QWidget>(QStringLiteral("HeatPart"))->isVisible());
    EXPECT_EQ(v.text("HPFValue_0"), Format(7.0 / 3.0, QStringLiteral("0.00")));
    EXPECT_EQ(v.text("RadValue_6"), Format(1.8, QStringLiteral("0.0")));  // (5 - 2) × 0.6
    EXPECT_EQ(v.text("RadValue_0"), Format(3.6, QStringLiteral("0.00")));
    EXPECT_EQ(v.text("Sum_Value_1"), QStringLiteral("100 %"));
    v.get<QPushButton>(QStringLiteral("ShowALL"))->click();
    EXPECT_TRUE(v.get<QWidget>(QStringLiteral("VentPart"))->isVisible());
    EXPECT_TRUE(v.get<QWidget>(QStringLiteral("HeatPart"))->isVisible());
    v.window.Form_Activate();
    EXPECT_FALSE(v.get<QWidget>(QStringLiteral("HeatPart"))->isVisible());
}

TEST(PlantStatusView, TypedAndScrolledTemperaturesAreLimitedAndANonNumberReadsAsZero)
{
    View v;
    v.window.Form_Load();
    auto* temp = v.get<QLineEdit>(QStringLiteral("Temp"));
    temp->setText(QStringLiteral("-50"));
    EXPECT_FLOAT_EQ(v.window.selection().Temperature, -20.0f);
    EXPECT_EQ(v.window.shownWeather(), 9);
    EXPECT_EQ(v.text("HeatingValue_0"), Format(12.0, QStringLiteral("0.0 kW")));
    temp->setText(QStringLiteral("abc"));
    EXPECT_FLOAT_EQ(v.window.selection().Temperature, 0.0f);
    v.get<QScrollBar>(QStringLiteral("VScrollTemp"))->setValue(15);
    EXPECT_EQ(temp->text(), QStringLiteral("15"));
    EXPECT_FLOAT_EQ(v.window.selection().Temperature, 15.0f);
    EXPECT_TRUE(v.prompt.messages().isEmpty());
}

// The view stores nothing it reads from the box: a temperature no Single holds is limited to the day
// part's range like any other, and one no Double holds, "NaN" or a letter reads as 0 °C; never an
// infinity in the figures, never a message while the user types.
TEST(PlantStatusView, ATemperatureBeyondEveryNumberIsLimitedOrReadsAsZero)
{
    View v;
    v.window.Form_Load();
    auto* temp = v.get<QLineEdit>(QStringLiteral("Temp"));
    struct Case {
        const char* typed;
        float taken;
    };
    for (const Case& c : {Case{"1e40", 20.0f}, Case{"-1e40", -20.0f}, Case{"1e400", 0.0f}, Case{"NaN", 0.0f}, Case{"x", 0.0f}}) {
        SCOPED_TRACE(c.typed);
        temp->setText(QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(v.window.selection().Temperature, c.taken);
        EXPECT_EQ(v.text("HeatingValue_0"), Format(c.taken < 0 ? 12.0 : 6.0, QStringLiteral("0.0 kW")));
    }
    EXPECT_TRUE(v.prompt.messages().isEmpty());
}

TEST(PlantStatusView, WithoutHolidaySettingsTheDayTypeChoiceIsHiddenAndTheNightPartCanBeChosen)
{
    View v;
    v.window.Form_Load();
    EXPECT_FALSE(v.get<QGroupBox>(QStringLiteral("DayType_Frame_0"))->isVisible());
    EXPECT_EQ(v.window.selection().W, 1);
    v.get<QRadioButton>(QStringLiteral("DayType_1"))->setChecked(true);
    EXPECT_EQ(v.window.selection().D, 2);
    EXPECT_EQ(v.text("DayType_Info"), QStringLiteral("Night-time"));
    v.p.tables.weekendSplit = true;
    v.window.Form_Activate();
    EXPECT_TRUE(v.get<QGroupBox>(QStringLiteral("DayType_Frame_0"))->isVisible());
    v.get<QRadioButton>(QStringLiteral("Week_1"))->setChecked(true);
    EXPECT_EQ(v.window.selection().W, 2);
}

TEST(PlantStatusView, AnExhaustAirSystemCoversTheAirTreatment)
{
    View v;
    v.p.tables.Kr_Systemval = {0, 4, 4};
    v.window.Form_Load();
    EXPECT_TRUE(v.get<QFrame>(QStringLiteral("NoAirTreatment"))->isVisible());
    EXPECT_FALSE(v.get<QLabel>(QStringLiteral("Whether_0"))->isVisible());
}

TEST(PlantStatusView, TheAnimationClimbsToTheWarmEndTurnsAndKeepsItsDirection)
{
    View v;
    v.window.Form_Load();
    auto* bar = v.get<QScrollBar>(QStringLiteral("VScrollTemp"));
    bar->setValue(18);
    // The test steps the animation itself: the running timer must not add a step of its own while a
    // step lets the pending events run, however slow the machine is.
    v.get<QTimer>(QStringLiteral("Demotimer"))->setInterval(24 * 3600 * 1000);
    v.get<QPushButton>(QStringLiteral("Demo"))->click();
    EXPECT_EQ(v.get<QPushButton>(QStringLiteral("Demo"))->text(), QStringLiteral("Stop demo"));
    v.window.Demotimer_Timer();
    v.window.Demotimer_Timer();
    EXPECT_EQ(bar->value(), 20);
    v.window.Demotimer_Timer();
    EXPECT_EQ(bar->value(), 19);
    EXPECT_EQ(v.window.SweepDirection, -1);
    v.get<QPushButton>(QStringLiteral("Demo"))->click();
    v.get<QPushButton>(QStringLiteral("Demo"))->click();
    v.window.Demotimer_Timer();
    EXPECT_EQ(bar->value(), 18);
    v.get<QPushButton>(QStringLiteral("Demo"))->click();
}

TEST(PlantStatusView, NothingCalculatedShowsNoData)
{
    View v;
    v.p.tables.run = nullptr;
    v.window.Form_Load();
    EXPECT_EQ(v.text("HeatingValue_0"), QStringLiteral("No data"));
    EXPECT_EQ(v.text("Max_Value_0"), Format(0.0, QStringLiteral("0.00")));
}

TEST(PlantStatusView, PointingAtADuctPartOpensItsDetailsWithTheWallLossesOfTheDayTypeShown)
{
    View v;
    // Only the weekend has duct-wall losses: the loss to the ground with UA 10 W/°C.
    v.losses[2].wallTransmission = true;
    v.losses[2].on = {false, true, false};
    v.losses[2].UA = {0, 10, 0};
    v.losses[2].groundTemp = 8;
    v.p.tables.weekendSplit = true;
    v.window.Form_Load();
    auto* box = v.get<QFrame>(QStringLiteral("SeePart_Frame"));
    v.window.SeePart_MouseMove(1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(v.text("SeePart_Label1"), QStringLiteral("Supply duct after the unit"));
    EXPECT_EQ(v.text("Heating_1_0"), QStringLiteral("Heating of the air in the fan = ") + Format(0.0, QStringLiteral("0.0 °C")));
    EXPECT_TRUE(v.text("Lossis_UA_2_0").isEmpty());  // the workday has none
    v.get<QRadioButton>(QStringLiteral("Week_1"))->setChecked(true);
    v.window.SeePart_MouseMove(1);
    // 17 °C supply air, 8 °C ground, 1.2 l/s,m² on 600 m².
    const double a = 600 * 1.2f * 1215.6f / 1000.0f + 0.01f;
    EXPECT_EQ(v.text("Lossis_UA_2_0"), QStringLiteral("Losses from the supply duct to the ground = ") +
                                            Format((17.0 - 8.0) * 10.0 / a, QStringLiteral("0.0 °C")));
    // The exhaust duct after the unit: its name alone.
    v.window.SeePart_MouseMove(3);
    EXPECT_TRUE(v.text("Heating_1_0").isEmpty());
    EXPECT_TRUE(v.text("Lossis_UA_2_0").isEmpty());
    v.window.Timer_TurnOffSeePart_Timer();
    EXPECT_FALSE(box->isVisible());
}

// The view with a print engine that keeps the printed document, on the view's tables.
struct PrintingView {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings programSettings{env};
    ProjectModel project;
    View v;
    PrintEngine engine{programSettings, v.prompt};
    ShowData window{PlantStatusContext{v.prompt, v.language.texts(), [this] { return v.p.tables; }, {}, {}, &engine,
                                       [this] {
                                           SheetHeaderSource source;
                                           source.project = &project;
                                           return source;
                                       },
                                       {}}};
    PrintingView() { programSettings.prints().preview = false; }
    // The pictures on the first printed page.
    int images()
    {
        int n = 0;
        for (const PageOp& op : engine.printer().lastDocument()->pages.at(0).ops)
            n += op.kind == PageOp::Kind::Image;
        return n;
    }
};

TEST(PlantStatusView, PrintingAColderTemperatureThanEveryClassPrintsTheColdestClass)
{
    PrintingView p;
    ShowData& window = p.window;
    window.Form_Load();
    window.findChild<QLineEdit*>(QStringLiteral("Temp"))->setText(QStringLiteral("-90"));
    window.Print_Click();
    EXPECT_EQ(window.printedState().I1, -40);
    EXPECT_FLOAT_EQ(window.printedState().Temperature, -20.0f);
    ASSERT_TRUE(p.engine.printer().lastDocument());
    EXPECT_EQ(p.images(), 5);  // the schematic and the four duct parts of a plant with air treatment
    window.close();
}

// Before any calculation the print button still prints the page, with no data in it, as the view shows.
TEST(PlantStatusView, PrintingBeforeACalculationPrintsThePageWithNoData)
{
    PrintingView p;
    p.v.p.tables.run = nullptr;
    ShowData& window = p.window;
    window.Form_Load();
    window.findChild<QPushButton*>(QStringLiteral("Print"))->click();
    ASSERT_TRUE(p.engine.printer().lastDocument());
    EXPECT_GE(p.images(), 1);
    EXPECT_EQ(window.printedState().I1, -100);
    EXPECT_TRUE(p.v.prompt.messages().isEmpty()) << p.v.prompt.messages().join(QStringLiteral(" | ")).toStdString();
    window.close();
}

TEST(PlantStatusView, ThePrintedPageShowsNoDataAtTheEdgeClasses)
{
    View v;
    ShowData_Print page(v.language.texts(), v.p.tables);
    page.SetData(1, 1, 0, 100, 0, 0, 1, 0);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("HeatingValue_0"))->text(), QStringLiteral("No data"));
    page.SetData(1, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("HeatingValue_0"))->text(), Format(6.0, QStringLiteral("0.0 kW")));
    const QStringList unbound = testing::UnboundTexts(page, v.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

TEST(PlantStatusView, EveryTextComesFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"English.cod", "Svenska.cod"}) {
        View v(file);
        v.window.Form_Load();
        v.window.ShowALL_Click();
        const QStringList unbound = testing::UnboundTexts(v.window, v.language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(v.window.sizeHint().width(), 1366);
        // Showing the window activates it, which brings back the ventilation layout: choose after that.
        v.window.show();
        QApplication::processEvents();
        v.window.ShowALL_Click();
        testing::SaveScreenshot(v.window, QStringLiteral("plant_status_all_") + QString::fromLatin1(file).left(2));
        v.window.ShowHP_Click();
        testing::SaveScreenshot(v.window, QStringLiteral("plant_status_heat_") + QString::fromLatin1(file).left(2));
    }
}

}  // namespace
}  // namespace kr7

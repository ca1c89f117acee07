#include "input/air_handling_unit/v_cav.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/air_treatment/hyg_flow_calc_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A CAV unit on 600 m² with 1000 m³/h of full flow.
struct UnitWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    ProjectHvac hvac;
    float leaking = 0.5f, leaking2 = 0.6f;
    int closed = 0;
    bool accepted = false;
    std::unique_ptr<V_CAV> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_Systemval(d) = 1;
            hvac.Kr_SupplyAirFlow_Max(d) = 0.46296f;
            hvac.Kr_FlowExcSort(d, 1) = 7;
            hvac.Kr_FlowExcData(d, 1) = QStringLiteral("1000");
            hvac.Kr_SupplyAirTemp_low(d) = 16;
            hvac.Kr_SupplyAirTemp_high(d) = 18;
            hvac.Kr_UteTempMin_inblås(d) = -5;
            hvac.Kr_UteTempMax_inblås(d) = 15;
            hvac.Kr_Verkningsgrad(d) = 75;
            hvac.Kr_Fantal(d) = 2;
            hvac.Kr_CoolFactor(d) = 2.5f;
            hvac.Bl_AC(d) = -1;
            hvac.Bl_UserFlowSel(d) = 1;
        }
    }

    // The internal gains the hygiene-flow calculator reads; none: the window has no calculator button.
    const ProjectLoads* loads = nullptr;

    void open(int day = 1, const Texts* texts = nullptr)
    {
        UnitWindowSetting s;
        s.loads = loads;
        s.USERDAY_I = day;
        s.Kr_Totalyta = 600;
        s.Kr_VOLYM = 1800;
        s.tvarde0 = QStringLiteral("20");
        s.necessaryFlow = [] { return 0.35f; };
        s.autoFlow = [](float) { return 0.5f; };
        s.closed = [this](bool a) {
            ++closed;
            accepted = a;
        };
        window = std::make_unique<V_CAV>(UnitWorkingCopies{&hvac, &leaking, &leaking2}, s, prompt,
                                         texts ? *texts : swedish.texts());
        window->Show();
    }
    template <typename T = QLineEdit>
    T* get(const char* name)
    {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void type(const char* name, const QString& text)
    {
        QLineEdit* b = get(name);
        b->setFocus();
        QApplication::processEvents();
        b->setText(text);
    }
    void ok() { get<QPushButton>("OK_0")->click(); }
};

TEST_F(UnitWindow, OkStoresTheDayTypeIntoTheWorkingCopiesWithTheirLimits)
{
    open();
    EXPECT_EQ(get("MaxFlowExc")->text(), QStringLiteral("1000"));
    EXPECT_EQ(get<QComboBox>("SelSortMaxFlow")->currentIndex(), 7);
    type("MaxFlowExc", QStringLiteral("2000"));
    EXPECT_EQ(get("invalueMaxFlow")->text(), QStringLiteral("0.92593"));
    type("invalue_4", QStringLiteral("70"));
    type("invalue_5", QStringLiteral("120"));
    type("fantal", QStringLiteral("1.5"));
    ok();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(accepted);
    EXPECT_FLOAT_EQ(hvac.Kr_SupplyAirFlow_Max(1), 0.92593f);
    EXPECT_EQ(hvac.Kr_FlowExcData(1, 1), QStringLiteral("2000"));
    EXPECT_EQ(hvac.Kr_UteTempMax_inblås(1), 50.0f);
    EXPECT_EQ(hvac.Kr_Verkningsgrad(1), 100.0f);
    EXPECT_EQ(hvac.Kr_Fantal(1), 1.5f);
    EXPECT_FLOAT_EQ(hvac.Kr_SupplyAirFlow_Max(2), 0.46296f);  // the other day type as it was
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();
}

TEST_F(UnitWindow, AFlowInAnotherUnitIsConvertedAndReExpressed)
{
    hvac.Kr_FlowExcSort(1, 1) = 0;
    hvac.Kr_FlowExcData(1, 1) = QStringLiteral("0.46296");
    open();
    get<QComboBox>("SelSortMaxFlow")->setCurrentIndex(7);
    EXPECT_EQ(get("MaxFlowExc")->text(), QStringLiteral("1000"));
    type("MaxFlowExc", QStringLiteral("1000"));
    EXPECT_EQ(get("invalueMaxFlow")->text(), QStringLiteral("0.46296"));
}

TEST_F(UnitWindow, CancelAndTheTitleBarLeaveTheWorkingCopiesUntouched)
{
    const ProjectHvac before = hvac;
    open();
    type("invalue_1", QStringLiteral("12"));
    get<QPushButton>("cancel_0")->click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(hvac == before);
    open();
    type("invalue_1", QStringLiteral("12"));
    window->close();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(hvac == before);
}

TEST_F(UnitWindow, ABadNumberIsRefusedByNameAndNothingIsWritten)
{
    const ProjectHvac before = hvac;
    for (const char* bad : {"abc", "", "1e40"}) {
        prompt.clear();
        open();
        type("invalue_1", QString::fromLatin1(bad));
        ok();
        EXPECT_EQ(closed, 0) << bad;
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().first().contains(swedish.texts().Strings(2591))) << bad;
        EXPECT_TRUE(hvac == before) << bad;
        EXPECT_EQ(get("invalue_1")->text(), QStringLiteral("16")) << bad;
        window.reset();
    }
}

TEST_F(UnitWindow, QuestionsOfferACorrectionThatNoApplies)
{
    // The upper outdoor limit below the lower: Yes keeps both, No raises the upper one.
    for (Answer a : {Answer::Yes, Answer::No}) {
        open();
        get("invalue_4")->setText(QStringLiteral("-10"));
        prompt.answer(a);
        ok();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(hvac.Kr_UteTempMax_inblås(1), a == Answer::Yes ? -10.0f : -5.0f);
        prompt.clear();
    }
    // A supply temperature above the lowest indoor temperature: No sets it to that temperature.
    open();
    type("invalue_1", QStringLiteral("25"));
    prompt.answer(Answer::No);
    ok();
    EXPECT_EQ(hvac.Kr_SupplyAirTemp_low(1), 20.0f);
}

TEST_F(UnitWindow, AUnitWithoutCoolingKeepsItsMarkAndALowSpeedFlowStaysBelowTheFullFlow)
{
    open();
    get<QCheckBox>("AC")->setChecked(false);
    EXPECT_EQ(get("invalue_3")->text(), QStringLiteral("-999"));
    EXPECT_EQ(get("invalue_0")->text(), QStringLiteral("-999"));
    get<QCheckBox>("TwoFS")->setChecked(true);
    get<QComboBox>("SelSortMinFlow")->setCurrentIndex(9);  // percent
    type("MinFlowExc", QStringLiteral("150"));
    type("invalue_8", QStringLiteral("-80"));
    ok();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(hvac.Kr_SupplyAirTemp_high(1), -999.0f);
    EXPECT_EQ(hvac.Bl_AC(1), 0);
    EXPECT_LE(hvac.Kr_MinFlow(1, 0), hvac.Kr_SupplyAirFlow_Max(1));
    EXPECT_EQ(hvac.Kr_DFlowBreak(1, 1), -50.0f);
}

TEST_F(UnitWindow, DemandControlRestoresTheBreakpointsHoweverItIsSwitched)
{
    open();
    type("invalue_2", QStringLiteral("-7"));
    type("invalue_4", QStringLiteral("12"));
    QCheckBox* demand = get<QCheckBox>("DiffrentInAirTemp_0");
    demand->setChecked(true);  // by keyboard or by code: no mouse press
    EXPECT_EQ(get("invalue_2")->text(), QStringLiteral(" -99"));
    demand->setChecked(false);
    EXPECT_EQ(get("invalue_2")->text(), QStringLiteral("-7"));
    EXPECT_EQ(get("invalue_4")->text(), QStringLiteral("12"));
}

TEST_F(UnitWindow, NaturalDraughtStoresItsLeakageAfterTheQuestion)
{
    hvac.Kr_Systemval(1) = 5;
    for (Answer a : {Answer::No, Answer::Yes}) {
        open();
        type("leaking", QStringLiteral("2"));
        type("leakfakt", QStringLiteral("1"));
        prompt.answer(a);
        ok();
        EXPECT_EQ(leaking, 2.0f);
        EXPECT_EQ(leaking2, a == Answer::No ? 2.0f : 1.0f);
        EXPECT_EQ(hvac.Kr_HygienFlow(1, 1), 0.0f);
        EXPECT_EQ(hvac.Kr_FlowExcData(1, 5), QStringLiteral("0"));
        prompt.clear();
    }
}

TEST_F(UnitWindow, EveryTextComesFromTheLanguageAndFitsTheScreen)
{
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    for (int kind : {1, 5}) {
        for (auto* language : {&swedish, &english}) {
            hvac.Kr_Systemval(1) = std::int16_t(kind);
            open(1, &language->texts());
            const QStringList unbound = testing::UnboundTexts(*window, language->texts());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            EXPECT_LE(window->sizeHint().width(), 1366);
            EXPECT_LE(window->sizeHint().height(), 740);
            window->adjustSize();
            testing::SaveScreenshot(*window, QStringLiteral("v_cav_%1_%2").arg(kind).arg(language == &swedish ? "sv" : "en"));
        }
    }
}

TEST_F(UnitWindow, TheHygieneFlowCalculatorHandsItsFlowsToTheOk)
{
    open();
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("CalcHygFlow")), nullptr);

    // 45 persons on the 600 m² at 10 l/s each: 0.75 l/s m².
    ProjectLoads gains;
    gains.Ll_Max_rumstyper = 1;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            gains.Lv_Load(1, 5, p, s, 1) = 45;
            gains.Lv_SamEne(1, 2, p, s, 1) = 1;
        }
    loads = &gains;
    hvac.Kr_Systemval(1) = 2;
    open();
    get<QPushButton>("CalcHygFlow")->click();
    HygFlowCalcForm* calc = window->hygieneCalculator();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(calc->isVisible());
    calc->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(get<QComboBox>("SelSortHygDay_0")->currentIndex(), 0);
    EXPECT_EQ(get<QComboBox>("SelSortHygNight_0")->currentIndex(), 0);
    // Nothing reaches the working copies before the unit's OK.
    EXPECT_NE(hvac.Kr_HygienFlow(1, 2), 0.75f);
    ok();
    EXPECT_FLOAT_EQ(hvac.Kr_HygienFlow(1, 1), 0.75f);
    EXPECT_FLOAT_EQ(hvac.Kr_HygienFlow(1, 2), 0.75f);
}

}  // namespace
}  // namespace kr7

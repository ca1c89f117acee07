#include "input/air_handling_unit/v_cav.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/settings/language.h"
#include "input/air_treatment/hyg_flow_calc_form.h"
#include "model/hvac/special_inair.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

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
    float area = 600;  // heated floor area, m²
    float autoFlowValue = 0.5f;  // the flow the calculation would use, l/s m²
    bool coolon = true;          // the system window's requirement of a highest temperature
    int captionText = 0;         // the caption the climate-control window gives the window
    bool workholi = true;        // the system window's workday/holiday split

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
    // The program's advanced input and the last calculation's air-path figures for the loss panel.
    bool advancedInput = false;
    std::function<ahu::UnitClassTemperatures(int, int, int)> unitTemperatures;

    void open(int day = 1, const Texts* texts = nullptr)
    {
        UnitWindowSetting s;
        s.loads = loads;
        s.showTemperatureView = advancedInput;
        s.unitTemperatures = unitTemperatures;
        s.USERDAY_I = day;
        s.Kr_Totalyta = area;
        s.coolon = coolon;
        s.Kr_VOLYM = 1800;
        s.captionText = captionText;
        s.workholi = workholi;
        s.tvarde0 = QStringLiteral("20");
        s.necessaryFlow = [] { return 0.35f; };
        s.autoFlow = [this](float) { return autoFlowValue; };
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
        T* c = window->findChild<T*>(QString::fromUtf8(name));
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

// The system's caption names the day type after three blanks: the holiday always, the workday only while
// the system window splits the week into workdays and holidays.
TEST_F(UnitWindow, TheSystemCaptionNamesTheDayTypeOnlyWhereTheWeekIsSplit)
{
    struct Case { int day; bool split; const char* caption; };
    for (const Case c : {Case{1, true, "CAV-SYSTEM   Vardag"}, Case{1, false, "CAV-SYSTEM   "},
                         Case{2, false, "CAV-SYSTEM   Helgdag"}, Case{2, true, "CAV-SYSTEM   Helgdag"}}) {
        workholi = c.split;
        open(c.day);
        EXPECT_EQ(get<QLabel>("sysnamn")->text().toStdString(), c.caption) << c.day << c.split;
    }
}

TEST_F(UnitWindow, OkStoresTheDayTypeIntoTheWorkingCopiesWithTheirLimits)
{
    open();
    EXPECT_EQ(get("MaxFlowExc")->text(), QStringLiteral("1000"));
    EXPECT_EQ(get<QComboBox>("SelSortMaxFlow")->currentIndex(), 7);
    type("MaxFlowExc", QStringLiteral("2000"));
    EXPECT_EQ(get("invalueMaxFlow")->text(), kr7::testing::InLocale("0.92593"));
    type("invalue_4", QStringLiteral("70"));
    type("invalue_5", QStringLiteral("120"));
    type("fantal", kr7::testing::InLocale("1.5"));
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

// The unit takes any fan power and temperature a Single holds, and an efficiency up to far beyond
// 100 % (which its OK limits); only a negative fan power or leakage, or an efficiency no unit can have, is
// refused when the field is left. OK stores what was typed.
TEST_F(UnitWindow, AnyPossibleValueIsTakenAndAnImpossibleOneRefused)
{
    open();
    testing::ExpectTypedValues(*window, prompt,
                               {{"fantal", 1500, true},
                                {"fantal", -1, false},
                                {"invalue_4", 120, true},
                                {"invalue_1", -60, true},
                                {"invalue_5", 1001, false},
                                {"invalue_5", -1001, false}});
    ok();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(hvac.Kr_Fantal(1), 1500.0f);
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
    // The low-speed flow keeps two significant digits: 1000 m³/h on 600 m² is 0.46 l/s m².
    get<QComboBox>("SelSortMinFlow")->setCurrentIndex(7);
    type("MinFlowExc", QStringLiteral("1000"));
    EXPECT_EQ(get("invalueMinFlow")->text(), kr7::testing::InLocale("0.46"));
}

// A right click on the full flow tells it in l/s m², whatever unit it is typed in: 1000 m³/h is
// 1000 / 3.6 = 277.8 l/s, on 600 m² 0.46 l/s m², on 2400 m² 0.12 l/s m².
TEST_F(UnitWindow, ARightClickOnTheFullFlowTellsItPerSquareMetre)
{
    for (auto [floor, perM2] : {std::pair{600.0f, 0.46}, std::pair{2400.0f, 0.12}}) {
        area = floor;
        prompt.clear();
        open();
        QLineEdit* full = get("MaxFlowExc");
        ASSERT_EQ(get<QComboBox>("SelSortMaxFlow")->currentIndex(), 7);
        emit full->customContextMenuRequested(QPoint(2, 2));
        ASSERT_FALSE(prompt.messages().isEmpty());
        EXPECT_EQ(prompt.messages().last(), QString::fromUtf8("Fullflödet= i detta fallet = ") +
                                                QLocale().toString(perM2, 'f', 2) + QStringLiteral(" l/s.m2"))
            << floor;
    }
}

// While the night operation is not the user's to choose, the day's hygiene flow follows what is typed
// for the night; while the box is free, ticked or not, the day keeps its own. OK converts the copy.
TEST_F(UnitWindow, ANightHygieneFlowIsCopiedToTheDayWhileTheNightOperationIsDisabled)
{
    struct Case {
        int kind;
        int nightFan;
        float activeNightCooling;
        bool copied;
    };
    for (const Case c : {Case{1, 1, 0, false}, Case{1, 0, 0, false}, Case{4, 0, 0, true}, Case{2, 1, 1, true}}) {
        hvac.Kr_Systemval(1) = std::int16_t(c.kind);
        hvac.Kr_NightFan(1) = std::int16_t(c.nightFan);
        hvac.Bl_ForcedNightCool(1) = c.activeNightCooling;
        hvac.Kr_FlowExcSort(1, 3) = hvac.Kr_FlowExcSort(1, 4) = 0;
        hvac.Kr_FlowExcData(1, 3) = QStringLiteral("0.2");
        hvac.Kr_FlowExcData(1, 4) = QStringLiteral("0.1");
        window.reset();
        open();
        window->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(get<QCheckBox>("nightfan")->isEnabledTo(window.get()), !c.copied) << c.kind;
        type("HygNightExc_0", kr7::testing::InLocale("0.3"));
        EXPECT_EQ(get("HygDayExc_0")->text(), c.copied ? kr7::testing::InLocale("0.3") : QStringLiteral("0.2")) << c.kind;
        if (!c.copied)
            continue;
        // Both rows are shown, so OK stores both as typed.
        ok();
        ASSERT_TRUE(accepted) << prompt.messages().join(u'|').toStdString();
        EXPECT_FLOAT_EQ(hvac.Kr_HygienFlow(1, 1), 0.3f) << c.kind;
        EXPECT_FLOAT_EQ(hvac.Kr_HygienFlow(1, 2), 0.3f) << c.kind;
    }
}

// The automatic full flow is shown, in l/s m², in the base box of the calculated flow too, and the
// calculated flow is read out with its unit: 0.35 l/s m² on 600 m² is 210 l/s = 756 m³/h, shown to two
// digits as 760.
TEST_F(UnitWindow, TheCalculatedFlowShowsTheAutomaticFlowAndReadsOutItsUnit)
{
    open();
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.35"));
    auto* sort = get<QComboBox>("CalcSort");
    sort->setCurrentIndex(7);
    EXPECT_EQ(get("Flödes_Visning_1")->text(), QStringLiteral("760"));
    EXPECT_EQ(get<QLabel>("selflowfrcap_1")->text(), QString::fromUtf8("760 m³/h"));
    get<QCheckBox>("Auto_flow")->setChecked(true);
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.5"));
    EXPECT_EQ(get("invalueMaxFlow")->text(), kr7::testing::InLocale("0.5"));
    EXPECT_TRUE(get<QLabel>("selflowfrcap_1")->isVisibleTo(window.get()));
    // The automatic value covers the full flow's box and its unit list.
    EXPECT_FALSE(get("MaxFlowExc")->isEnabled());
    EXPECT_FALSE(get<QComboBox>("SelSortMaxFlow")->isEnabled());
    // Another unit of the calculated flow works the necessary flow out afresh at the stored supply-air
    // temperature: 0.35 l/s m² on 600 m² is 210 l/s, not the automatic 0.5 (300 l/s).
    sort->setCurrentIndex(3);
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.35"));
    EXPECT_EQ(get("Flödes_Visning_1")->text(), QStringLiteral("210"));
    // So after a typed supply-air temperature has shown its own flow there.
    type("invalue_1", QStringLiteral("15"));
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.5"));
    sort->setCurrentIndex(7);
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.35"));
    EXPECT_EQ(get("Flödes_Visning_1")->text(), QStringLiteral("760"));
    // An exhaust-air unit has no calculated flow of its own to express in a unit.
    hvac.Kr_Systemval(1) = 4;
    open();
    EXPECT_FALSE(get<QComboBox>("CalcSort")->isVisibleTo(window.get()));
    EXPECT_FALSE(get<QLabel>("selflowfrcap_1")->isVisibleTo(window.get()));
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

TEST_F(UnitWindow, LeakageRatesShowTheirFlowPerAreaAndTheirCurve)
{
    hvac.Kr_Systemval(1) = 5;
    open();
    // The frame says why it asks for the leakage.
    EXPECT_EQ(get<QLabel>("NaturalDraughtNotice")->text(),
              QStringLiteral("Detta val innebär att det inte finns någon mekanisk ventilation i byggnaden"));
    EXPECT_TRUE(get<QLabel>("NaturalDraughtNotice")->isVisibleTo(get<QWidget>("Frame1")));
    type("leaking", kr7::testing::InLocale("0.5"));
    type("leakfakt", kr7::testing::InLocale("0.6"));
    // 0.5 changes an hour of 1800 m³ on 600 m²: 0.5 × 1800 / 600 / 3.6 = 0.4167 l/s m².
    EXPECT_EQ(get<QLabel>("leakingexpl")->text(), kr7::testing::InLocale("(= 0.42 l/s,m²)"));
    EXPECT_EQ(get<QLabel>("leakfaktexpl")->text(), kr7::testing::InLocale("(= 0.50 l/s,m²)"));
    // The curve runs from about 0.65 at -25 °C down to 0.5 at +20 °C: the axis from 0.5 to 0.7.
    EXPECT_EQ(get<QLabel>("LeakText_4")->text().section(u' ', 0, 0), kr7::testing::InLocale("0.7000"));
    EXPECT_EQ(get<QLabel>("LeakText_2")->text().section(u' ', 0, 0), kr7::testing::InLocale("0.5000"));
    type("leaking", QString());
    EXPECT_EQ(get<QLabel>("leakingexpl")->text(), kr7::testing::InLocale("(= 0.00 l/s,m²)"));
}

// A rate typed beyond what a Single holds draws nothing new: the diagram stops silently at it, and leaving
// the box refuses the text with one message, the rate and its diagram kept; OK stores the rate kept.
TEST_F(UnitWindow, ALeakageRateBeyondASingleLeavesTheDiagramAndIsRefused)
{
    hvac.Kr_Systemval(1) = 5;
    for (const char* box : {"leaking", "leakfakt"}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(box) + " " + bad);
            leaking = 0.5f;
            leaking2 = 0.6f;
            open();
            const QString top = get<QLabel>("LeakText_4")->text();
            QLineEdit* b = get(box);
            const QString shown = b->text();
            b->setFocus();
            QApplication::processEvents();
            prompt.clear();
            testing::TypeInto(b, QString::fromLatin1(bad));
            emit b->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(b->text(), shown);
            EXPECT_EQ(get<QLabel>("LeakText_4")->text(), top);
            ok();
            EXPECT_TRUE(accepted);
            EXPECT_EQ(leaking, 0.5f);
            EXPECT_EQ(leaking2, 0.6f);
        }
    }
}

// A natural-draught building's support ventilation shows the unit's SFP in a box of its own: what is no
// possible fan power is refused there when the box is left, with one message, and the SFP kept.
TEST_F(UnitWindow, TheSupportVentilationsFanPowerRefusesWhatIsNoFanPower)
{
    hvac.Kr_Systemval(1) = 5;
    hvac.Kr_HygienExist(1) = 1;
    for (const char* bad : {"1e40", "-1", "NaN", "x"}) {
        SCOPED_TRACE(bad);
        open();
        QLineEdit* b = get("Fantal2");
        ASSERT_TRUE(b->isVisible());
        b->setFocus();
        QApplication::processEvents();
        prompt.clear();
        testing::TypeInto(b, QString::fromLatin1(bad));
        emit b->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(b->text(), QStringLiteral("2"));
        EXPECT_EQ(get("fantal")->text(), QStringLiteral("2"));
        ok();
        EXPECT_TRUE(accepted);
        EXPECT_EQ(hvac.Kr_Fantal(1), 2.0f);
    }
}

TEST_F(UnitWindow, TheIntakeAirCurveIsEditedInTheSpecialPanelAndStoredOnOk)
{
    for (int k = 0; k <= 12; ++k)
        hvac.Kr_SpecialInairV(1, k) = float(k);
    hvac.Kr_SpecialInairI(1, 4) = 1;  // the site window's switch: not the unit's
    for (bool accept : {false, true}) {
        open();
        auto* set = get<QPushButton>("SpecialInairSet");
        EXPECT_FALSE(set->isVisibleTo(window.get()));
        get<QCheckBox>("SpecialInair")->setChecked(true);
        EXPECT_TRUE(set->isVisibleTo(window.get()));
        set->click();
        auto* panel = get<QWidget>("SpecialInairPanel");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(get("SpecialInairValue_2")->text(), QStringLiteral("2"));
        EXPECT_FALSE(get<QCheckBox>("MoreFlowWinter")->isVisibleTo(window.get()));
        type("SpecialInairValue_2", QStringLiteral("-5,5"));
        type("SpecialInairValue_0", QStringLiteral("0"));
        get<QPushButton>("SpecialInairOK")->click();
        EXPECT_FALSE(panel->isVisible());
        if (accept)
            ok();
        else
            get<QPushButton>("cancel_0")->click();
        EXPECT_EQ(hvac.Kr_SpecialInairV(1, 2), accept ? -5.5f : 2.0f);
        EXPECT_EQ(hvac.Kr_SpecialInairV(1, 0), accept ? 0.0f : 0.0f);
        EXPECT_EQ(hvac.Kr_SpecialInairV(1, 3), 3.0f);
        EXPECT_EQ(hvac.Kr_SpecialInairI(1, 1), accept ? 1 : 0);
        EXPECT_EQ(hvac.Kr_SpecialInairI(1, 4), 1);
    }
}

// The special panel's boxes take any number a Single holds and refuse every other text as it is typed
// and left: one message naming the box, the box and its slot keep the value they held, and OK stores that
// value, never an infinity. The panel's own OK refuses a box that was not left. Typed into box 0 of the
// outdoor-controlled flow with "Högre flöde vintertid" set, the slot kept is the swapped one (5).
TEST_F(UnitWindow, TheSpecialPanelsBoxesRefuseWhatIsNoNumberAndTheirSlotsKeepTheirValues)
{
    struct Case {
        const char* opener;  // the set-up button the user clicks
        const char* box;
        int slot;  // the slot that box edits
    };
    for (const Case c : {Case{"SpecialInairSet", "SpecialInairValue_2", 2}, Case{"outdtcafSET", "SpecialInairValue_0", 5}}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "abc", ""}) {
            SCOPED_TRACE(std::string(c.box) + " " + bad);
            for (int k = 0; k <= 12; ++k)
                hvac.Kr_SpecialInairV(1, k) = float(k);
            hvac.Kr_SpecialInairV(1, 4) = 20;  // the higher first: more flow in winter, C in slot 5
            hvac.Kr_SpecialInairV(1, 5) = 10;
            hvac.Kr_SpecialInairI(1, ahu::IntakeCurveSwitch) = 1;
            hvac.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = 1;
            open();
            get<QPushButton>(c.opener)->click();
            auto* panel = get<QWidget>("SpecialInairPanel");
            ASSERT_TRUE(panel->isVisible());
            const float before = hvac.Kr_SpecialInairV(1, c.slot);
            QLineEdit* b = get(c.box);
            const QString shown = b->text();
            b->setFocus();
            QApplication::processEvents();
            prompt.clear();
            testing::TypeInto(b, QString::fromLatin1(bad));
            if (!*bad) {
                // Emptied: the selected text deleted.
                QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(b, &del);
            }
            ASSERT_EQ(b->text(), QString::fromLatin1(bad));
            emit b->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(b->text(), shown);
            // Not left: the panel's OK refuses it and stays open.
            b->setFocus();
            QApplication::processEvents();
            prompt.clear();
            b->setText(QString::fromLatin1(bad));
            get<QPushButton>("SpecialInairOK")->click();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(b->text(), shown);
            get<QPushButton>("SpecialInairOK")->click();
            EXPECT_FALSE(panel->isVisible());
            ok();
            EXPECT_TRUE(accepted);
            EXPECT_EQ(hvac.Kr_SpecialInairV(1, c.slot), before);
        }
    }
}

TEST_F(UnitWindow, TheOutdoorControlledFlowExcludesTheOtherChoicesAndKeepsItsOrder)
{
    hvac.Bl_TwoFlow(1) = 1;
    hvac.Kr_MinFlow(1, 0) = 0.2f;
    hvac.Kr_FlowExcData(1, 2) = QStringLiteral("0.2");
    hvac.Kr_SpecialInairV(1, 4) = 20;  // low-speed flow at 20 °C, full flow at 10 °C: more flow in winter
    hvac.Kr_SpecialInairV(1, 5) = 10;
    open();
    auto* two = get<QCheckBox>("TwoFS");
    EXPECT_TRUE(two->isChecked());
    get<QCheckBox>("outdtcaf")->setChecked(true);
    EXPECT_FALSE(two->isChecked());
    EXPECT_FALSE(two->isEnabled());
    EXPECT_FALSE(get<QCheckBox>("DiffrentInAirTemp_0")->isEnabled());
    EXPECT_TRUE(get<QWidget>("Explain_6")->isVisibleTo(window.get()));
    get<QPushButton>("outdtcafSET")->click();
    EXPECT_EQ(get("SpecialInairValue_0")->text(), QStringLiteral("10"));
    EXPECT_EQ(get("SpecialInairValue_1")->text(), QStringLiteral("20"));
    EXPECT_EQ(get("SpecialInairValue_3")->text(), QStringLiteral("1000 m³/h"));
    EXPECT_FALSE(get("SpecialInairValue_3")->isEnabled());
    auto* winter = get<QCheckBox>("MoreFlowWinter");
    EXPECT_TRUE(winter->isChecked());
    // C of a winter function is the temperature of the full flow: slot 5.
    type("SpecialInairValue_0", QStringLiteral("5"));
    get<QPushButton>("SpecialInairOK")->click();
    // The intake-air curve opened next is never mirrored: C goes to slot 0.
    get<QCheckBox>("SpecialInair")->setChecked(true);
    get<QPushButton>("SpecialInairSet")->click();
    EXPECT_FALSE(winter->isChecked());
    type("SpecialInairValue_0", QStringLiteral("-3"));
    get<QPushButton>("SpecialInairOK")->click();
    ok();
    EXPECT_EQ(hvac.Kr_SpecialInairV(1, 4), 20.0f);
    EXPECT_EQ(hvac.Kr_SpecialInairV(1, 5), 5.0f);
    EXPECT_EQ(hvac.Kr_SpecialInairV(1, 0), -3.0f);
    EXPECT_EQ(hvac.Kr_SpecialInairI(1, 2), 1);
    EXPECT_EQ(hvac.Bl_TwoFlow(1), 0);
    EXPECT_FLOAT_EQ(hvac.Kr_MinFlow(1, 0), 0.2f);  // the flow at the low end is stored
}

TEST_F(UnitWindow, EditingTheSupplyTemperatureEstimatesTheCoolingPower)
{
    hvac.Bl_UserFlowSel(1) = -1;  // the flow the calculation chooses
    float kept = -1;
    for (bool recovery : {false, true}) {
        UnitWindowSetting s;
        s.Kr_Totalyta = 600;
        s.Kr_VOLYM = 1800;
        s.autoFlow = [](float) { return 0.5f; };
        s.designOutdoorTemp = 30;
        s.coolDimTemp = 26;
        s.Kr_MaxCoolPowerResult = &kept;
        window = std::make_unique<V_CAV>(UnitWorkingCopies{&hvac, &leaking, &leaking2}, s, prompt, swedish.texts());
        window->Show();
        get<QCheckBox>("CoolReGen")->setChecked(recovery);
        type("invalue_1", QStringLiteral("17"));
        // 1215.6 × 1.3 × (30 - 17) × 0.5 / 1000 = 10.27; the recovered (30 - 26) × 75 % takes 3 K off:
        // 1215.6 × 1.3 × 10 × 0.5 / 1000 = 7.90.
        EXPECT_EQ(get("maxcoolmp")->text(), recovery ? QStringLiteral("8") : QStringLiteral("10"));
        EXPECT_EQ(kept, recovery ? 8.0f : 10.0f);
        EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.5"));
    }
    // Above the hottest outdoor temperature nothing is cooled.
    type("invalue_1", QStringLiteral("35"));
    EXPECT_EQ(get("maxcoolmp")->text(), QStringLiteral("0"));
    // A supply temperature typed without the automatic flow cools nothing the window can estimate.
    get<QCheckBox>("Auto_flow")->setChecked(false);
    type("invalue_1", QStringLiteral("15"));
    EXPECT_EQ(get("maxcoolmp")->text(), QStringLiteral("0"));
}

TEST_F(UnitWindow, CoolingSwitchedBackOnRestoresTheUpperLimit)
{
    open();
    auto* ac = get<QCheckBox>("AC");
    ac->setChecked(false);
    EXPECT_EQ(get("invalue_3")->text(), QStringLiteral("-999"));
    get("invalue_4")->setText(QStringLiteral("3"));
    ac->setChecked(true);
    EXPECT_EQ(get("invalue_4")->text(), QStringLiteral("15"));
    EXPECT_EQ(get("invalue_3")->text(), get("invalue_1")->text());
    // Ticking it while the temperature is not the mark leaves both as they are.
    type("invalue_3", QStringLiteral("19"));
    ac->setChecked(false);
    ac->setChecked(true);
    EXPECT_EQ(get("invalue_3")->text(), get("invalue_1")->text());
}

TEST_F(UnitWindow, ActiveNightCoolingForcesTheNightOperationExceptOnACavUnit)
{
    for (std::int16_t kind : {std::int16_t(1), std::int16_t(2)}) {
        hvac.Kr_Systemval(1) = kind;
        hvac.Kr_NightFan(1) = 0;
        hvac.Bl_ForcedNightCool(1) = 0;
        open();
        auto* night = get<QCheckBox>("nightfan");
        auto* ank = get<QCheckBox>("ANK");
        const QString caption = night->text();
        if (kind == 2) {
            // A VAV unit without night operation offers no active night cooling until it runs at night.
            EXPECT_FALSE(ank->isEnabled());
            night->setChecked(true);
            EXPECT_TRUE(ank->isEnabled());
            night->setChecked(false);
            ank->setEnabled(true);
        }
        ank->setChecked(true);
        EXPECT_EQ(night->isChecked(), kind == 2) << kind;
        EXPECT_EQ(night->isEnabled(), kind == 1) << kind;
        EXPECT_EQ(night->text() == caption, kind == 1) << kind;
        ank->setChecked(false);
        EXPECT_TRUE(night->isEnabled());
        EXPECT_EQ(night->isChecked(), kind == 2) << kind;
        EXPECT_EQ(night->text(), caption);
        EXPECT_TRUE(get<QWidget>("Explain_10")->isVisibleTo(window.get()) || kind == 1);
        ok();
        EXPECT_EQ(hvac.Kr_NightFan(1), kind == 2 ? 1 : 0) << kind;
        EXPECT_EQ(hvac.Kr_ForcedNightCool_OFF(1), 17.0f);
    }
}

TEST_F(UnitWindow, OnlyTheLowSpeedAtNightHidesTheBreakPointAndTheNightSwitch)
{
    hvac.Bl_TwoFlow(1) = 1;
    hvac.Kr_NightFan(1) = 1;
    hvac.Pv_BrytPunkt(1) = 1;
    open();
    auto* low = get<QCheckBox>("FFnatt");
    EXPECT_TRUE(low->isVisibleTo(window.get()));
    EXPECT_TRUE(get<QWidget>("Explain_8")->isVisibleTo(window.get()));
    low->setChecked(true);
    EXPECT_FALSE(get<QWidget>("Explain_8")->isVisibleTo(window.get()));
    EXPECT_FALSE(get<QCheckBox>("nightfan")->isVisibleTo(window.get()));
    ok();
    EXPECT_EQ(hvac.Pv_BrytPunkt(1), 2);
    EXPECT_EQ(hvac.Kr_NightOnlyLowFlow(1), 1);
}

TEST_F(UnitWindow, SwitchingTheNightOperationReReadsTheNightHygieneFlow)
{
    hvac.Kr_FlowExcSort(1, 4) = 7;  // m³/h
    hvac.Kr_FlowExcData(1, 4) = QStringLiteral("360");
    // 360 m³/h on 600 m²: 360 / 3.6 / 600 = 0.1667 l/s m²; on 2400 m² 0.04167; two digits.
    for (auto [floor, perM2] : {std::pair{600.0f, QStringLiteral("0.17")}, std::pair{2400.0f, QStringLiteral("0.042")}}) {
        area = floor;
        open();
        get<QCheckBox>("nightfan")->setChecked(true);
        get<QCheckBox>("nightfan")->setChecked(false);
        EXPECT_EQ(get("invalueHygNight_0")->text(), kr7::testing::InLocale(perM2)) << floor;
        EXPECT_TRUE(get<QWidget>("Explain_10")->isVisibleTo(window.get()));
    }
}

TEST_F(UnitWindow, HelpButtonsExplainTheirControlBySystemKind)
{
    const Texts& t = swedish.texts();
    struct Case { std::int16_t kind; int button; QString text; };
    for (const Case& c : {
             Case{2, 9, t.Strings(3295)}, Case{1, 10, t.Strings(3296)}, Case{3, 11, t.Strings(3297)},
             Case{1, 11, t.Strings(3298)}, Case{1, 17, t.Strings(3304)}, Case{2, 17, t.Strings(3305)},
             Case{1, 20, t.Strings(1523) + QLatin1Char('\n') + t.Strings(3310)}, Case{1, 21, t.Strings(3309)},
             Case{1, 1, t.Strings(3287)}, Case{1, 41, t.Strings(302)}, Case{1, 43, t.Strings(302)},
             Case{5, 34, t.Strings(5567)},
         }) {
        hvac.Kr_Systemval(1) = c.kind;
        open();
        prompt.clear();
        get<QPushButton>(QStringLiteral("hlp_%1").arg(c.button).toUtf8().constData())->click();
        ASSERT_EQ(prompt.messages().size(), 1) << c.button;
        EXPECT_EQ(prompt.messages().front(), c.text) << c.kind << " " << c.button;
    }
    // The demand-controlled temperature's frame explains itself as its check box does.
    hvac.Kr_Systemval(1) = 1;
    open();
    for (const char* button : {"hlp_39", "hlp_40"}) {
        prompt.clear();
        get<QPushButton>(button)->click();
        ASSERT_EQ(prompt.messages().size(), 1) << button;
        EXPECT_EQ(prompt.messages().front(),
                  t.Strings(5569) + get<QCheckBox>("DiffrentInAirTemp_0")->text() + t.Strings(5570));
    }
    open();
    prompt.clear();
    get<QPushButton>("hlp_35")->click();
    EXPECT_EQ(prompt.shown().front().title, t.Strings(7727));
    // A button goes with its control: no two-speed fan on a VAV unit, no help for it either.
    hvac.Kr_Systemval(1) = 2;
    open();
    EXPECT_FALSE(get<QPushButton>("hlp_12")->isVisibleTo(window.get()));
    EXPECT_TRUE(get<QPushButton>("hlp_9")->isVisibleTo(window.get()));
}

TEST_F(UnitWindow, TheFlowDiagramFollowsTheFlowsAndShowsItsExamples)
{
    hvac.Kr_NightFan(1) = 0;
    hvac.Kr_FlowExcSort(1, 1) = 0;
    hvac.Kr_FlowExcData(1, 1) = QStringLiteral("2");
    hvac.Kr_SupplyAirFlow_Max(1) = 2;
    hvac.Kr_FlowExcSort(1, 4) = 0;
    hvac.Kr_FlowExcData(1, 4) = QStringLiteral("1");
    hvac.Kr_HygienFlow(1, 2) = 1;
    open();
    auto* pic = get<PictureBox>("FanPic");
    ASSERT_TRUE(pic->isVisibleTo(window.get()));
    // Night hygiene 1.0 of the full 2.0: black at 50 % at night, full flow by day.
    EXPECT_EQ(pic->Point(40, 50), 0x000000u);
    EXPECT_EQ(pic->Point(130, 100), 0x000000u);
    EXPECT_EQ(pic->Point(40, 75), 0xC0C0C0u);  // night background above the night level
    // Night operation runs the full flow all night.
    get<QCheckBox>("nightfan")->setChecked(true);
    EXPECT_EQ(pic->Point(40, 100), 0x000000u);
    EXPECT_EQ(pic->Point(40, 50), 0xC0C0C0u);
    get<QPushButton>("hlp_29")->click();
    EXPECT_TRUE(get<QWidget>("Forkl1")->isVisible());
    EXPECT_TRUE(prompt.messages().isEmpty());
    get<QPushButton>("CancelBeskrfan")->click();
    EXPECT_FALSE(get<QWidget>("Forkl1")->isVisible());
}

// A hygiene-flow SFP that followed the curve, taken off it, starts from the curve's value at that flow:
// with S 2, Val1 0.2 and n 2 the day's hygiene flow 1 of the full 2 gives 2 × (0.2 + 0.8 × 0.5²) = 0.8 and
// the night's 0.5 of 2 gives 2 × (0.2 + 0.8 × 0.25²) = 0.5 kW/(m³/s). The unit's OK, after the panel was
// closed with its Cancel, stores that value without a message.
TEST_F(UnitWindow, AHygieneSfpTakenOffTheCurveStartsFromTheCurvesValue)
{
    struct Case {
        const char* box;
        const char* byCurve;
        const char* shown;
        float day, night;
    };
    const std::array<Case, 2> cases{{{"SFP_FlowData_M_1", "SFP_FlowData_MCH_1", "0.8", 0.8f, -999.0f},
                                     {"SFP_FlowData_M_2", "SFP_FlowData_MCH_2", "0.5", -999.0f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        hvac.Kr_SFPAdvanced(1, 0) = 1;
        hvac.Kr_SFP_ZeroFlow(1) = 0.2f;
        hvac.Kr_SFP_ExponentType(1) = 0;
        hvac.Kr_SFP_Exponent(1) = 2;
        hvac.Kr_Sfp_HygDay(1) = -999;
        hvac.Kr_SFP_HygNight(1) = -999;
        hvac.Kr_FlowExcSort(1, 1) = 0;
        hvac.Kr_FlowExcData(1, 1) = QStringLiteral("2");
        hvac.Kr_SupplyAirFlow_Max(1) = 2;
        hvac.Kr_FlowExcSort(1, 3) = 0;
        hvac.Kr_FlowExcData(1, 3) = QStringLiteral("1");
        hvac.Kr_FlowExcSort(1, 4) = 0;
        hvac.Kr_FlowExcData(1, 4) = QStringLiteral("0.5");
        hvac.Kr_HygienFlow(1, 1) = 1;
        hvac.Kr_HygienFlow(1, 2) = 0.5f;
        open();
        get<QPushButton>("SFPAdvancedCom")->click();
        ASSERT_TRUE(get<QWidget>("SFPSpec")->isVisible());
        ASSERT_EQ(get("SFP_FlowData_M_0")->text(), QStringLiteral("2"));
        ASSERT_EQ(get(c.box)->text(), QStringLiteral("-"));
        get<QCheckBox>(c.byCurve)->click();
        EXPECT_TRUE(get(c.box)->isEnabled());
        EXPECT_EQ(get(c.box)->text(), kr7::testing::InLocale(c.shown));
        get<QPushButton>("SpecFanCancel")->click();
        ok();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(QStringLiteral(" | ")).toStdString();
        EXPECT_FLOAT_EQ(hvac.Kr_Sfp_HygDay(1), c.day);
        EXPECT_FLOAT_EQ(hvac.Kr_SFP_HygNight(1), c.night);
    }
}

TEST_F(UnitWindow, TheSfpPanelShowsThePartFlowsAndIsStoredWithTheUnit)
{
    hvac.Kr_SFPAdvanced(1, 0) = 1;
    hvac.Kr_SFP_ZeroFlow(1) = 0.2f;
    hvac.Kr_SFP_ExponentType(1) = 0;
    hvac.Kr_SFP_Exponent(1) = 2;
    hvac.Kr_Sfp_HygDay(1) = -999;
    hvac.Kr_SFP_HygNight(1) = 1.5f;
    open();
    auto* spec = get<QPushButton>("SFPAdvancedCom");
    EXPECT_TRUE(spec->isVisibleTo(window.get()));
    spec->click();
    EXPECT_TRUE(get<QWidget>("SFPSpec")->isVisible());
    // S 2, Val1 0.2, n 2: 2 × (0.2 + 0.8 × f²) at half, a quarter, a tenth and no flow.
    EXPECT_EQ(get("SFP_FlowData_M_0")->text(), QStringLiteral("2"));
    const std::array<const char*, 4> parts{"SFPSpechelp_M_0", "SFPSpechelp_M_1", "SFPSpechelp_M_2", "SFPSpechelp_M_3"};
    const std::array<QString, 4> expected{QStringLiteral("0.8"), QStringLiteral("0.5"), QStringLiteral("0.4"),
                                          QStringLiteral("0.4")};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(get<QLabel>(parts[k])->text(), kr7::testing::InLocale(expected[k])) << k;
    EXPECT_EQ(get("SFP_FlowData_M_1")->text(), QStringLiteral("-"));
    EXPECT_TRUE(get<QCheckBox>("SFP_FlowData_MCH_1")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("SFP_FlowData_MCH_2")->isChecked());
    // The SFP typed in the panel is the unit's SFP; SetSFP reaches the panel.
    type("SFP_FlowData_M_0", QStringLiteral("3"));
    EXPECT_EQ(get("fantal")->text(), QStringLiteral("3"));
    window->SetSFP(1.234f);
    EXPECT_EQ(get("SFP_FlowData_M_0")->text(), kr7::testing::InLocale("1.23"));
    // A fan power typed at the night's hygiene flow is stored as typed, however large.
    type("SFP_FlowData_M_2", QStringLiteral("5000"));
    // A speed-controlled fan's exponent 2.5 keeps its decimals.
    get<QRadioButton>("SFP_ExponentType_M_2")->click();
    EXPECT_FALSE(get("SFP_Exponent_M")->isEnabled());
    get<QPushButton>("SpecFanCancel")->click();
    ok();
    EXPECT_EQ(hvac.Kr_SFP_ExponentType(1), 2);
    EXPECT_EQ(hvac.Kr_SFP_Exponent(1), 2.5f);
    EXPECT_FLOAT_EQ(hvac.Kr_Fantal(1), 1.23f);
    EXPECT_EQ(hvac.Kr_Sfp_HygDay(1), -999.0f);
    EXPECT_EQ(hvac.Kr_SFP_HygNight(1), 5000.0f);
    EXPECT_EQ(hvac.Kr_SFPAdvanced(1, 0), 1.0f);
}

// The fan-power curve's flow axis reads the maximum flow the panel works with and then the caption of
// the window's calculated flow with its unit, as that caption stands at each drawing.
TEST_F(UnitWindow, TheFanPowerCurveQuotesTheCalculatedFlowsCaption)
{
    hvac.Kr_SFPAdvanced(1, 0) = 1;
    hvac.Kr_SFP_ZeroFlow(1) = 0.2f;
    hvac.Kr_SFP_Exponent(1) = 2;
    open();
    get<QComboBox>("CalcSort")->setCurrentIndex(7);
    ASSERT_EQ(get<QLabel>("selflowfrcap_1")->text(), QString::fromUtf8("760 m³/h"));
    get<QPushButton>("SFPAdvancedCom")->click();
    auto* axis = get<QLabel>("FanPowerText_1");
    const QString maxFlow = FormatByMagnitude(NumValueSimple(get("invalueMaxFlow")->text()));
    EXPECT_EQ(axis->text(), maxFlow + QString::fromUtf8(" 760 m³/h"));
    EXPECT_TRUE(axis->isVisibleTo(window.get()));
    // Another unit of the calculated flow: the next drawing quotes its caption.
    get<QComboBox>("CalcSort")->setCurrentIndex(5);
    const QString caption = get<QLabel>("selflowfrcap_1")->text();
    ASSERT_TRUE(caption.endsWith(QString::fromUtf8("m³/s"))) << caption.toStdString();
    type("SFP_ZeroFlow_M", kr7::testing::InLocale("0.3"));
    EXPECT_EQ(axis->text(), maxFlow + QLatin1Char(' ') + caption);
}

// A text that is no number a Single holds, typed into an SFP box (the unit's, the support ventilation's or
// one of the SFP panel's), is refused by name when the user leaves the box, which shows its value again;
// the curve drawn on the way to it ends quietly, and OK stores the values the boxes held.
TEST_F(UnitWindow, TheSfpBoxesRefuseWhatIsNoNumberAndKeepTheirValues)
{
    hvac.Kr_SFPAdvanced(1, 0) = 1;
    hvac.Kr_SFP_ZeroFlow(1) = 0.2f;
    hvac.Kr_SFP_Exponent(1) = 2;
    hvac.Kr_Sfp_HygDay(1) = -999;
    hvac.Kr_SFP_HygNight(1) = 1.5f;
    auto tryTexts = [&](const std::vector<const char*>& boxes) {
        for (const char* name : boxes)
            for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
                SCOPED_TRACE(std::string(name) + " " + typed);
                QLineEdit* box = get(name);
                ASSERT_TRUE(box->isVisible());
                ASSERT_TRUE(box->isEnabled());
                const QString before = box->text();
                prompt.clear();
                box->setFocus();
                EXPECT_NO_THROW(testing::TypeInto(box, QString::fromLatin1(typed)));
                emit box->editingFinished();
                EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
                EXPECT_EQ(box->text(), before);
            }
    };
    open();
    get<QPushButton>("SFPAdvancedCom")->click();
    // While the day hygiene flow's SFP follows the curve its box is no input; cleared, it is one.
    EXPECT_FALSE(get("SFP_FlowData_M_1")->isEnabled());
    EXPECT_TRUE(get("SFP_FlowData_M_2")->isEnabled());
    tryTexts({"SFP_FlowData_M_0", "SFP_FlowData_M_2", "SFP_ZeroFlow_M", "SFP_Exponent_M"});
    get<QCheckBox>("SFP_FlowData_MCH_1")->setChecked(false);
    EXPECT_TRUE(get("SFP_FlowData_M_1")->isEnabled());
    get<QCheckBox>("SFP_FlowData_MCH_1")->setChecked(true);
    get<QPushButton>("SpecFanCancel")->click();
    tryTexts({"fantal"});
    ok();
    ASSERT_EQ(closed, 1) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(hvac.Kr_Fantal(1), 2.0f);
    EXPECT_EQ(hvac.Kr_Sfp_HygDay(1), -999.0f);
    EXPECT_EQ(hvac.Kr_SFP_HygNight(1), 1.5f);
    EXPECT_EQ(hvac.Kr_SFP_ZeroFlow(1), 0.2f);
    EXPECT_EQ(hvac.Kr_SFP_Exponent(1), 2.0f);

    // The support ventilation of a natural-draught building shows the unit's SFP in a box of its own.
    for (int d = 1; d <= 2; ++d) {
        hvac.Kr_Systemval(d) = 5;
        hvac.Kr_HygienExist(d) = 1;
    }
    open();
    tryTexts({"Fantal2"});
    ok();
    ASSERT_EQ(closed, 2) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(hvac.Kr_Fantal(1), 2.0f);
}

// The fans' temperature-rise table stores nothing: a number too large for it, typed into any of its boxes,
// leaves it usable, and the next number typed gives its figures.
TEST_F(UnitWindow, TheTemperatureRiseTableStaysUsableAfterANumberTooLarge)
{
    open();
    get<QPushButton>("Avanze")->click();
    get<QToolButton>("Look")->click();
    for (const char* name : {"ViewTempPart", "ViewTempSFPI", "ViewTempMinEff", "ViewTempExponent", "ViewTempFlow_0",
                             "ViewTempFlow_2", "ViewTempFlow_3"})
        for (const char* typed : {"1e40", "1e400"}) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            QLineEdit* box = get(name);
            const QString before = box->text();
            box->setFocus();
            EXPECT_NO_THROW(testing::TypeInto(box, QString::fromLatin1(typed)));
            EXPECT_NO_THROW(box->setText(before));
        }
    // 2 kW/(m³/s), all of it friction: 2000 / 1215.6 = 1.645 K at the maximum flow.
    type("ViewTempFlow_0", kr7::testing::InLocale("1.00"));
    type("ViewTempPart", QStringLiteral("100"));
    type("ViewTempSFPI", QStringLiteral("2"));
    EXPECT_EQ(get<QLabel>("ViewTempTemp_0")->text(), kr7::testing::InLocale("1.645"));
}

TEST_F(UnitWindow, SupplyControlByCoolingDemandIsKeptOnlyForACavUnitWithoutCooling)
{
    for (bool cooling : {false, true}) {
        hvac.Bl_AC(1) = cooling ? -1 : 0;
        hvac.Kr_SupplyAirTemp_high(1) = cooling ? 18.0f : -999.0f;
        hvac.Kr_SupplyTempByDemand(1) = 1;
        open();
        auto* demand = get<QCheckBox>("STemp");
        EXPECT_EQ(demand->isVisibleTo(window.get()), !cooling);
        EXPECT_EQ(demand->isChecked(), !cooling);
        ok();
        EXPECT_EQ(hvac.Kr_SupplyTempByDemand(1), cooling ? 0 : 1) << cooling;
    }
    // Controlled by the cooling demand, the unit has two supply temperatures again.
    hvac.Bl_AC(1) = 0;
    hvac.Kr_SupplyAirTemp_high(1) = -999.0f;
    hvac.Kr_SupplyTempByDemand(1) = 0;
    open();
    EXPECT_EQ(get("invalue_3")->text(), QStringLiteral("-999"));
    get<QCheckBox>("STemp")->setChecked(true);
    EXPECT_EQ(get("invalue_3")->text(), get("invalue_1")->text());
}

// The loss panel takes any fan power and any lowest temperature before the recovery; a negative fan
// power, or a share or efficiency far beyond the whole, is refused.
TEST_F(UnitWindow, TheLossPanelTakesAnyPossibleValue)
{
    open();
    get<QPushButton>("Avanze")->click();
    ASSERT_TRUE(get<QWidget>("AdvancedPic")->isVisible());
    testing::ExpectTypedValues(*window, prompt,
                               {{"Lees_8", 1500, true},
                                {"Lees_8", -1, false},
                                {"LowLimit", -150, true},
                                {"LowLimit", 120, true},
                                {"InFan_EngEff", 1001, false},
                                {"Lees_7", 1001, false}});
}

// A motor outside the duct loses (1 - 90 %) of its half of the unit's SFP: 2 kW/(m³/s) give 0.10, and an
// SFP set from the SFP window while the loss panel is open (4) gives 0.20 at the next calculation.
TEST_F(UnitWindow, TheMotorLossFollowsTheUnitsSfpWhileTheLossPanelIsOpen)
{
    for (int d = 1; d <= 2; ++d)
        for (int c = 3; c <= 4; ++c) {
            hvac.Kr_Details(d, c, 1) = 90;
            hvac.Kr_Details(d, c, 2) = 90;
            hvac.Kr_Details(d, c, 3) = 1;
            hvac.Kr_Details(d, c, 4) = 1;  // in a heated space
        }
    open();
    get<QPushButton>("Avanze")->click();
    auto* motor = get<QLabel>("DiffTemp_8");
    EXPECT_EQ(motor->text(), kr7::testing::InLocale("0.10") + QString::fromUtf8(" kW/(m³/s)"));
    window->SetSFP(4);
    type("InFan_EngEff", QStringLiteral("90"));
    type("Lees_0", QStringLiteral("1"));
    EXPECT_EQ(motor->text(), kr7::testing::InLocale("0.20") + QString::fromUtf8(" kW/(m³/s)"));
}

TEST_F(UnitWindow, TheLossPanelKeepsTheSharesAtAHundredAndIsStoredWithTheUnit)
{
    const std::array<float, 6> shares{0, 5, 35, 25, 5, 0};
    for (bool accept : {false, true}) {
        for (int k = 0; k < 3; ++k) {
            hvac.Kr_Details(1, 1, k + 1) = shares[std::size_t(k)];
            hvac.Kr_Details(1, 2, k + 1) = shares[std::size_t(k + 3)];
        }
        open();
        get<QPushButton>("Avanze")->click();
        auto* panel = get<QWidget>("AdvancedPic");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(get("Lees_6")->text(), kr7::testing::InLocale("30.0"));
        // 40 % to the surroundings: the excess -10 % spread over the six in proportion.
        type("Lees_6", QStringLiteral("40"));
        const std::array<QString, 6> expected{QStringLiteral("0.00"), QStringLiteral("4.29"), QStringLiteral("30.00"),
                                              QStringLiteral("21.43"), QStringLiteral("4.29"), QStringLiteral("0.00")};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(get(QStringLiteral("Lees_%1").arg(i).toUtf8().constData())->text(), kr7::testing::InLocale(expected[std::size_t(i)])) << i;
        // A bad number is refused by name and the panel stays open.
        type("InFan_EngEff", QStringLiteral("x"));
        prompt.clear();
        get<QPushButton>("AdvancedOk")->click();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(prompt.messages().size(), 1);
        type("InFan_EngEff", QStringLiteral("80"));
        get<QPushButton>("AdvancedOk")->click();
        EXPECT_FALSE(panel->isVisible());
        if (accept)
            ok();
        else
            get<QPushButton>("cancel_0")->click();
        EXPECT_FLOAT_EQ(hvac.Kr_Details(1, 1, 2), accept ? 4.29f : 5.0f);
        EXPECT_FLOAT_EQ(hvac.Kr_Details(1, 2, 1), accept ? 21.43f : 25.0f);
        EXPECT_FLOAT_EQ(hvac.Kr_Details(1, 3, 1), accept ? 80.0f : hvac.Kr_Details(1, 3, 1));
    }
}

TEST_F(UnitWindow, TheLossPanelPresetsFillItWithoutStoring)
{
    open();
    get<QPushButton>("Avanze")->click();
    get<QPushButton>("AdvancedZero")->click();
    EXPECT_EQ(get("Lees_6")->text(), kr7::testing::InLocale("100.0"));
    EXPECT_EQ(get("InFan_EngEff")->text(), QStringLiteral("100"));
    EXPECT_EQ(get<QLabel>("DiffTemp_6")->text(), kr7::testing::InLocale("0.00°C"));
    get<QPushButton>("AdvancedDefault")->click();
    EXPECT_EQ(get("Lees_2")->text(), QStringLiteral("35"));
    EXPECT_EQ(get("Lees_6")->text(), kr7::testing::InLocale("30.0"));
    get<QPushButton>("AdvancedCancel")->click();
    const ProjectHvac before = hvac;
    ok();
    EXPECT_EQ(hvac.Kr_Details(1, 1, 3), before.Kr_Details(1, 1, 3));
}

// The loss table of day type 1 with the standard values: shares 0, 5, 35 and 25, 5, 0, both fans 90 %
// and 90 % after the exchanger with the motor in the duct.
void StandardLosses(ProjectHvac& h, int kind = 1)
{
    const std::array<float, 6> shares{0, 5, 35, 25, 5, 0};
    for (int k = 0; k < 3; ++k) {
        h.Kr_Details(1, 1, k + 1) = kind == 4 ? 0.0f : shares[std::size_t(k)];
        h.Kr_Details(1, 2, k + 1) = kind == 4 ? (k == 0 ? 100.0f : 0.0f) : shares[std::size_t(k + 3)];
    }
    for (int fan : {3, 4}) {
        h.Kr_Details(1, fan, 1) = 90;
        h.Kr_Details(1, fan, 2) = 90;
        h.Kr_Details(1, fan, 3) = 1;
        h.Kr_Details(1, fan, 4) = 0;
    }
    h.Kr_Systemval(1) = std::int16_t(kind);
}

// The panel's drawing: each fan on the side of the exchanger where it sits (the supply air flows from
// the left, the exhaust air from the right), the exhaust-air unit's one fan in the duct from the room
// whatever its option says, and the exchanger with its formula only while the unit recovers heat.
TEST_F(UnitWindow, TheLossPanelDrawsEachFanOnItsSideOfTheExchanger)
{
    auto x = [&](const char* name) {
        get<QWidget>("UnitSchematic")->layout()->activate();
        return get<QWidget>(name)->mapTo(window.get(), QPoint()).x();
    };
    auto shown = [&](const char* name) { return get<QWidget>(name)->isVisibleTo(window.get()); };
    StandardLosses(hvac);
    open();
    get<QPushButton>("Avanze")->click();
    ASSERT_TRUE(shown("VVX"));
    EXPECT_TRUE(shown("Fan_0"));
    EXPECT_GT(x("Fan_0"), x("VVX"));  // supply fan after the exchanger: on its room side
    EXPECT_LT(x("Fan_1"), x("VVX"));  // exhaust fan after the exchanger: on its outdoor side
    EXPECT_EQ(get<QLabel>("Tv_4")->text(), swedish.texts().Strings(5535) + QStringLiteral(" = 75 %"));
    get<QRadioButton>("InFan_position_0")->click();
    get<QRadioButton>("ExhaustFan_position_0")->click();
    EXPECT_LT(x("Fan_0"), x("VVX"));
    EXPECT_GT(x("Fan_1"), x("VVX"));
    get<QPushButton>("AdvancedCancel")->click();
    get<QPushButton>("cancel_0")->click();

    // Without heat recovery no exchanger is drawn, and the fans need no side.
    hvac.Kr_Verkningsgrad(1) = 0;
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_FALSE(shown("VVX"));
    EXPECT_FALSE(shown("Tv_4"));
    EXPECT_FALSE(shown("InFan_position_0"));
    testing::SaveScreenshot(*window, QStringLiteral("v_cav_losses_no_exchanger"));
    get<QPushButton>("cancel_0")->click();

    StandardLosses(hvac, 4);
    hvac.Kr_Verkningsgrad(1) = 75;
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_FALSE(shown("Fan_0"));
    EXPECT_FALSE(shown("VVX"));
    EXPECT_FALSE(shown("Duct_1_5"));
    EXPECT_TRUE(shown("Fan_1"));
    EXPECT_LT(x("Fan_1"), x("Lees_3"));  // at the outlet end of the duct from the room
    EXPECT_GT(x("Fan_1") + get<QWidget>("Fan_1")->width(), x("Lees_3") - 60);
    get<QRadioButton>("ExhaustFan_position_1")->setChecked(true);
    type("ExhaustFan_FanEff", QStringLiteral("80"));
    EXPECT_GT(x("Fan_1"), x("Duct_1_5"));
    EXPECT_TRUE(get<QWidget>("Fan_1")->geometry().intersects(get<QWidget>("DuctSlot_1_3")->geometry()));
    testing::SaveScreenshot(*window, QStringLiteral("v_cav_losses_exhaust_only"));
    get<QPushButton>("cancel_0")->click();
}

// A motor outside the duct: the fan's heat share takes the fan's own efficiency alone, the motor's loss
// shows in kW per m³/s of air beside the fan with the arrow of its heat leaving the air (entering it for
// an efficiency above 100 %). Hand figures for SFP 2 kW/(m³/s), supply motor 80 % and fan 90 % in a
// heated space, exhaust 90 % and 90 % in the duct, shares 0, 5, 35, 25, 5, 0:
//   ηs = 0.72, ηe = 0.81, L = 1 - (0.72 + 0.81) / 2 = 0.235, K = 10 · 2 / 1215.6 = 0.016453 K per %,
//   T = (1 - L) · K = 0.012586 K per %, hs = 1 - 0.90 = 0.10, he = 1 - 0.81 = 0.19;
//   supply duct after the exchanger (35 + 100 · 0.10) · T = 0.566 K, exhaust duct from the room
//   25 · T = 0.315 K, supply fan 100 · 0.81/1.53 · 0.235 · 0.10/0.28 · K = 0.073 K, exhaust fan
//   100 · 0.72/1.53 · 0.235 · 0.19/0.19 · K = 0.182 K, supply motor 2 · (1 - 0.80) / 2 = 0.20 kW/(m³/s).
TEST_F(UnitWindow, AMotorOutsideTheDuctShowsItsLossAndTheWayOfItsHeat)
{
    auto shown = [&](const char* name) { return get<QWidget>(name)->isVisibleTo(window.get()); };
    auto text = [&](const char* name) { return get<QLabel>(name)->text(); };
    StandardLosses(hvac);
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_FALSE(shown("DiffTemp_8"));
    EXPECT_FALSE(shown("Fange_0"));
    type("InFan_EngEff", QStringLiteral("80"));
    get<QRadioButton>("InFan_EngHeat_1")->click();
    EXPECT_EQ(text("DiffTemp_2"), kr7::testing::InLocale("0.57°C"));
    EXPECT_EQ(text("DiffTemp_3"), kr7::testing::InLocale("0.31°C"));
    EXPECT_EQ(text("DiffTemp_6"), kr7::testing::InLocale("0.07°C"));
    EXPECT_EQ(text("DiffTemp_7"), kr7::testing::InLocale("0.18°C"));
    EXPECT_TRUE(shown("DiffTemp_8"));
    EXPECT_EQ(text("DiffTemp_8"), kr7::testing::InLocale("0.20 kW/(m³/s)"));
    EXPECT_TRUE(shown("Fange_0"));
    EXPECT_FALSE(shown("Fange_2"));
    EXPECT_FALSE(shown("DiffTemp_9"));
    // The motor loss stands beside the supply fan.
    EXPECT_EQ(get<QWidget>("DiffTemp_8")->parentWidget(), get<QWidget>("FanInfo_0"));
    type("InFan_EngEff", QStringLiteral("120"));
    EXPECT_TRUE(shown("Fange_2"));
    EXPECT_FALSE(shown("Fange_0"));
    get<QRadioButton>("InFan_EngHeat_0")->click();
    EXPECT_FALSE(shown("DiffTemp_8"));
    EXPECT_FALSE(shown("Fange_0"));
    get<QPushButton>("cancel_0")->click();
}

// The loss panel's figures are per volume of air (the SFP in kW per m³/s): the floor area the flows are
// given on changes none of them.
TEST_F(UnitWindow, TheLossPanelFiguresDoNotDependOnTheFloorArea)
{
    StandardLosses(hvac);
    std::vector<QStringList> seen;
    for (float a : {600.0f, 2400.0f}) {
        area = a;
        open();
        get<QPushButton>("Avanze")->click();
        get<QRadioButton>("InFan_EngHeat_2")->click();
        QStringList figures;
        for (int i = 0; i <= 10; ++i)
            figures << get<QLabel>(QStringLiteral("DiffTemp_%1").arg(i).toUtf8().constData())->text();
        seen.push_back(figures);
        get<QPushButton>("cancel_0")->click();
    }
    EXPECT_EQ(seen[0], seen[1]);
    // SFP 2: the supply motor's 10 % loss outside the duct is 2 · 0.10 / 2 = 0.10 kW per m³/s of air.
    EXPECT_EQ(seen[0][8], kr7::testing::InLocale("0.10 kW/(m³/s)"));
    area = 600;
}

// The presets fill the panel with no low limit and say which supply-air temperature their figures
// start from; the exhaust-air unit shows that label only then.
TEST_F(UnitWindow, ThePresetsSetNoLowLimitAndNameTheirSupplyTemperature)
{
    for (int kind : {1, 4}) {
        StandardLosses(hvac, kind);
        hvac.Kr_LowLimit(1) = 5;
        open();
        get<QPushButton>("Avanze")->click();
        EXPECT_EQ(get("LowLimit")->text(), QStringLiteral("5"));
        EXPECT_EQ(get<QWidget>("DiffTemp_11")->isVisibleTo(window.get()), kind == 1);
        get<QPushButton>("AdvancedZero")->click();
        EXPECT_EQ(get("LowLimit")->text(), QStringLiteral("-99"));
        EXPECT_TRUE(get<QWidget>("DiffTemp_11")->isVisibleTo(window.get()));
        EXPECT_EQ(get<QLabel>("DiffTemp_11")->text(), QStringLiteral("inbl.temp=16°C"));
        type("LowLimit", QStringLiteral("3"));
        get<QPushButton>("AdvancedDefault")->click();
        EXPECT_EQ(get("LowLimit")->text(), QStringLiteral("-99"));
        EXPECT_EQ(get<QLabel>("DiffTemp_11")->text(), swedish.texts().Strings(5553) + QStringLiteral(" 16°C"));
        EXPECT_EQ(get("Lees_6")->text(), kind == 1 ? kr7::testing::InLocale("30.0") : kr7::testing::InLocale("0.0"));
        // Nothing is stored without the panel's OK.
        get<QPushButton>("AdvancedCancel")->click();
        ok();
        EXPECT_EQ(hvac.Kr_LowLimit(1), 5.0f) << kind;
    }
}

// The loss panel's fan temperature-rise table: filled from the window, the SFP along the calculator's own
// curve, a rise per volume of air that the flow does not multiply.
TEST_F(UnitWindow, TheTemperatureRiseTableFollowsItsSfpCurveAndKeepsTheMaximumFlowOnTop)
{
    hvac.Kr_FlowExcSort(1, 1) = 5;  // m³/s
    hvac.Kr_FlowExcData(1, 1) = QStringLiteral("1");
    open();
    get<QPushButton>("Avanze")->click();
    get<QToolButton>("Look")->click();
    auto* table = window->findChild<QFrame*>(QStringLiteral("ViewTemp"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(get("ViewTempFlow_0")->text(), get("MaxFlowExc")->text());
    EXPECT_EQ(get("ViewTempSFPI")->text(), QStringLiteral("2"));
    auto label = [&](const char* name) { return get<QLabel>(name)->text(); };
    // The window opens the table with the whole of the fans' pressure drop as friction: 2 kW/(m³/s) warm
    // the air by 2000 / 1215.6 = 1.645 K.
    EXPECT_EQ(get("ViewTempPart")->text(), QStringLiteral("100"));
    EXPECT_EQ(label("ViewTempTemp_0"), kr7::testing::InLocale("1.645"));
    type("ViewTempFlow_0", kr7::testing::InLocale("1.00"));
    type("ViewTempPart", QStringLiteral("50"));
    EXPECT_EQ(label("ViewTempTemp_0"), kr7::testing::InLocale("0.823"));
    EXPECT_EQ(get("ViewTempFlow_1")->text(), kr7::testing::InLocale("0.50"));
    EXPECT_EQ(get("ViewTempFlow_4")->text(), kr7::testing::InLocale("0.10"));
    // 2 × ((0.5 × 0.7)³ + 0.3) / (0.7³ + 0.3) = 1.0665 and 2 × ((0.1 × 0.7)³ + 0.3) / 0.643 = 0.9342, each
    // warming the air by half its power per volume of air (0.5 × 1.0665 / 1.2156 = 0.439 K).
    EXPECT_EQ(label("ViewTempSFP_1"), kr7::testing::InLocale("1.07"));
    EXPECT_EQ(label("ViewTempTemp_1"), kr7::testing::InLocale("0.439"));
    EXPECT_EQ(label("ViewTempSFP_4"), kr7::testing::InLocale("0.93"));
    EXPECT_EQ(label("ViewTempTemp_4"), kr7::testing::InLocale("0.384"));

    // A part flow above the maximum raises the maximum and with it the half and the tenth.
    type("ViewTempFlow_0", kr7::testing::InLocale("0.5"));
    type("ViewTempFlow_2", kr7::testing::InLocale("0.6"));
    EXPECT_EQ(get("ViewTempFlow_0")->text(), kr7::testing::InLocale("0.60"));
    EXPECT_EQ(get("ViewTempFlow_1")->text(), kr7::testing::InLocale("0.30"));
    EXPECT_EQ(get("ViewTempFlow_4")->text(), kr7::testing::InLocale("0.06"));

    struct Case { const char* box; QString text; const char* cell; QString shown; };
    for (const Case& c : {
             Case{"ViewTempExponent", QStringLiteral("0"), "ViewTempSFP_4", QStringLiteral("2.00")},
             Case{"ViewTempPart", QStringLiteral("0"), "ViewTempTemp_0", QStringLiteral("0.000")},
             Case{"ViewTempSFPI", QString(), "ViewTempSFP_1", QStringLiteral("0.10")},
             Case{"ViewTempMinEff", QStringLiteral("150"), "ViewTempSFP_1", QStringLiteral("0.10")},
         }) {
        type(c.box, c.text);
        EXPECT_EQ(label(c.cell), kr7::testing::InLocale(c.shown)) << c.box;
    }
    get<QPushButton>("ViewTempCancel")->click();
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(get<QFrame>("AdvancedPic")->isVisible());
}

// The temperature-rise table counts its flows in m³/s of the whole unit: flows shown in l/s m² or m³/h
// come over converted with the floor area, so the part flows keep their share of the maximum flow.
TEST_F(UnitWindow, TheTemperatureRiseTableTakesTheFlowsInCubicMetresPerSecond)
{
    struct Case { float area; const char* max; const char* day; const char* night; };
    // 1.5 l/s m² on 600 m²: 1.5 × 600 / 1000 = 0.9 m³/s; the hygiene flows 0.35 and 0.2 l/s m² 0.21 and
    // 0.12 m³/s. On 2400 m² four times as much. 1000 m³/h are 0.278 m³/s whatever the area.
    for (const Case& c : {Case{600, "0.9", "0.21", "0.12"}, Case{2400, "3.6", "0.84", "0.48"}}) {
        area = c.area;
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_FlowExcSort(d, 1) = 0;
            hvac.Kr_FlowExcData(d, 1) = QStringLiteral("1.5");
            hvac.Kr_SupplyAirFlow_Max(d) = 1.5f;
            hvac.Kr_FlowExcSort(d, 3) = 0;
            hvac.Kr_FlowExcSort(d, 4) = 0;
            hvac.Kr_HygienFlow(d, 1) = 0.35f;
            hvac.Kr_HygienFlow(d, 2) = 0.2f;
            hvac.Kr_FlowExcData(d, 3) = QStringLiteral("0.35");
            hvac.Kr_FlowExcData(d, 4) = QStringLiteral("0.2");
        }
        open();
        get<QPushButton>("Avanze")->click();
        get<QToolButton>("Look")->click();
        EXPECT_EQ(get("ViewTempFlow_0")->text(), kr7::testing::InLocale(c.max)) << c.area;
        EXPECT_EQ(get("ViewTempFlow_2")->text(), kr7::testing::InLocale(c.day)) << c.area;
        EXPECT_EQ(get("ViewTempFlow_3")->text(), kr7::testing::InLocale(c.night)) << c.area;
        // The SFP at the day hygiene flow follows its share of the maximum flow, 0.21 / 0.9 = 0.2333 on
        // either area: 2 × ((0.2333 × 0.7)³ + 0.3) / 0.643 = 2 × 0.30436 / 0.643 = 0.9467.
        EXPECT_EQ(get<QLabel>("ViewTempSFP_2")->text(), kr7::testing::InLocale("0.95")) << c.area;
        // The rise is per volume of air: all of 2 kW/(m³/s) as friction, 1.645 K on either area.
        EXPECT_EQ(get<QLabel>("ViewTempTemp_0")->text(), kr7::testing::InLocale("1.645")) << c.area;
        get<QPushButton>("AdvancedCancel")->click();
        get<QPushButton>("cancel_0")->click();
    }
    area = 600;
    for (int d = 1; d <= 2; ++d) {
        hvac.Kr_FlowExcSort(d, 1) = 7;
        hvac.Kr_FlowExcData(d, 1) = QStringLiteral("1000");
    }
    open();
    get<QPushButton>("Avanze")->click();
    get<QToolButton>("Look")->click();
    EXPECT_EQ(get("ViewTempFlow_0")->text(), kr7::testing::InLocale("0.278"));
}

// The loss panel's temperature view shows the last calculation's air path of the outdoor temperature in
// its box, only with the program's advanced input.
TEST_F(UnitWindow, TheTemperatureViewShowsTheCalculatedAirPathOfAClass)
{
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_FALSE(get<QWidget>("SeTempView")->isVisibleTo(window.get()));

    std::vector<std::pair<int, int>> asked;
    advancedInput = true;
    unitTemperatures = [&](int day, int cls, int part) {
        asked.emplace_back(cls, part);
        EXPECT_EQ(day, 2);
        ahu::UnitClassTemperatures t;
        t.supply = {cls / 2.0f, 1, 12, 14, 17};
        t.exhaust = {22, 22.5f, 8, 9};
        t.exchangerHeat = 5;
        t.fanRise = 2;
        return t;
    };
    open(2);
    get<QPushButton>("Avanze")->click();
    ASSERT_TRUE(get<QWidget>("SeTempView")->isVisible());
    auto label = [&](const char* name) { return get<QLabel>(name)->text(); };
    EXPECT_EQ(label("Intemp_0"), kr7::testing::InLocale("0.00"));
    EXPECT_EQ(label("Intemp_11"), kr7::testing::InLocale("11.00"));
    EXPECT_EQ(label("Intemp_5"), kr7::testing::InLocale("0.00"));
    EXPECT_EQ(label("Intemp_6"), kr7::testing::InLocale("5.00"));
    EXPECT_EQ(label("Uttemp_5"), kr7::testing::InLocale("-14.50"));
    EXPECT_EQ(label("Uttemp_7"), QStringLiteral("-"));
    EXPECT_EQ(label("ChTemp_1"), kr7::testing::InLocale("5%=0.10"));
    // The legend gives the units: °C for the temperatures and their differences, W/m² of floor for heat
    // and cooling.
    EXPECT_EQ(label("ChTemp_4"), swedish.texts().Strings(5528) + QStringLiteral(" [°C]"));
    EXPECT_EQ(label("ChTemp_5"), swedish.texts().Strings(5529) + QStringLiteral(" [W/m²]"));
    EXPECT_EQ(label("ChTemp_6"), swedish.texts().Strings(5530) + QStringLiteral(" [W/m²]"));
    EXPECT_EQ(label("ChTemp_7"), QStringLiteral("dT [°C]"));

    struct Case { QString typed; int cls; };
    for (const Case& c : {Case{QStringLiteral("0.7"), 1}, Case{QStringLiteral("-0.2"), -1},
                          Case{QStringLiteral("-60"), -100}, Case{QStringLiteral("1e40"), 100}, Case{QString(), 0}}) {
        type("FtempT", c.typed);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().first, c.cls) << c.typed.toStdString();
    }
    type("FtempT", kr7::testing::InLocale("9.8"));
    get<QPushButton>("st_1")->click();
    EXPECT_EQ(get("FtempT")->text(), kr7::testing::InLocale("10.3"));
    EXPECT_EQ(asked.back(), std::make_pair(20, 1));
    get<QPushButton>("st_0")->click();
    get<QPushButton>("st_0")->click();
    EXPECT_EQ(get("FtempT")->text(), kr7::testing::InLocale("9.3"));
    get<QRadioButton>("DayS_1")->click();
    EXPECT_EQ(asked.back(), std::make_pair(18, 2));
    EXPECT_LE(window->height(), 740);
    EXPECT_LE(window->width(), 1366);
    testing::SaveScreenshot(*window, QStringLiteral("v_cav_seetemp_sv"));
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    open(2, &english.texts());
    get<QPushButton>("Avanze")->click();
    const QStringList unbound = testing::UnboundTexts(*window, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(*window, QStringLiteral("v_cav_seetemp_en"));
}

TEST_F(UnitWindow, TheRowPanelsAnswerTheMouseBySystemKind)
{
    auto send = [&](const char* row, QEvent::Type type) {
        QMouseEvent e(type, QPointF(2, 2), QPointF(2, 2), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(get<QWidget>(row), &e);
    };
    // A click on a row of a CAV unit makes the day hygiene flow the night one; a VAV unit keeps both.
    struct Case { std::int16_t kind; bool copied; };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        hvac.Kr_Systemval(1) = c.kind;
        open();
        get("invalueHygNight_0")->setText(kr7::testing::InLocale("0.3"));
        get("invalueHygDay_0")->setText(kr7::testing::InLocale("0.7"));
        send("Explain_7", QEvent::MouseButtonPress);
        EXPECT_EQ(get("invalueHygDay_0")->text(), c.copied ? kr7::testing::InLocale("0.3") : kr7::testing::InLocale("0.7")) << c.kind;
    }
    // Moving over a supply-air temperature row shows the supply-air picture, but not on an exhaust-air unit.
    for (std::int16_t kind : {1, 4}) {
        hvac.Kr_Systemval(1) = kind;
        open();
        auto* pic = get<QWidget>("pic");
        pic->hide();
        send("Explain_1", QEvent::MouseMove);
        EXPECT_EQ(pic->isVisibleTo(window.get()), kind == 1) << kind;
    }
}

TEST_F(UnitWindow, TheLossPanelsHelpButtonsExplainThePanelAndTheSensor)
{
    const Texts& t = swedish.texts();
    for (auto [button, number] : {std::pair{37, 5537}, std::pair{38, 5568}}) {
        open();
        get<QPushButton>("Avanze")->click();
        prompt.clear();
        get<QPushButton>(QStringLiteral("hlp_%1").arg(button).toUtf8().constData())->click();
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(prompt.messages().front(), t.Strings(number));
    }
    // The sensor's button goes with the sensor's box: an exhaust-air unit has neither.
    hvac.Kr_Systemval(1) = 4;
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_FALSE(get<QPushButton>("hlp_38")->isVisibleTo(window.get()));
    EXPECT_TRUE(get<QPushButton>("hlp_37")->isVisibleTo(window.get()));
}

// The window open over a change of language shows what it shows when opened in the new one: the captions
// its system kind and state choose (the night-time minimum flow of a VAV unit, the flows by day and night
// of an exhaust-air unit, the rows of a unit without cooling that quote its supply temperature), the
// percent unit of the unit lists, the leakage diagram's values, the caption and the special panel's texts.
TEST_F(UnitWindow, AWindowOpenOverAChangeOfLanguageShowsTheTextsOfTheNewOne)
{
    // Every text the window shows, by control; combo boxes with all their entries.
    const auto shown = [this] {
        QStringList texts{window->windowTitle()};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->objectName().isEmpty())
                continue;
            QString t;
            if (auto* l = qobject_cast<QLabel*>(w))
                t = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                t = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                t = g->title();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i)
                    t += c->itemText(i) + u'|';
            else
                continue;
            texts << w->objectName() + QStringLiteral(": ") + t;
        }
        texts.sort();
        return texts;
    };
    struct Case {
        std::int16_t kind;
        std::int16_t cooling;
        float outdoorFlow;
        const char* panel;  // a panel open over the change, or none
        const char* then = nullptr;  // a button of that panel clicked before the change
        bool advanced = false;       // the program's advanced input (the loss panel's temperature view)
    };
    captionText = 3385;
    // The SFP panel, and the loss panel with and without a heat exchanger, after its zero preset.
    hvac.Kr_SFPAdvanced(1, 0) = 1;
    for (const Case c : {Case{1, 0, 0, "SpecialInairSet"}, Case{2, -1, 0, nullptr}, Case{3, -1, 0, nullptr},
                         Case{4, 0, 1, "outdtcafSET"}, Case{5, 0, 0, nullptr}, Case{1, 0, 0, "SFPAdvancedCom"},
                         Case{2, -1, 0, "Avanze", nullptr, true}, Case{4, 0, 0, "Avanze", "AdvancedZero", true}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + (c.panel ? c.panel : "") + " " + (c.then ? c.then : ""));
        advancedInput = c.advanced;
        hvac.Kr_Systemval(1) = c.kind;
        hvac.Bl_AC(1) = c.cooling;
        hvac.Kr_NightFan(1) = 1;
        hvac.Kr_SpecialInairI(1, ahu::IntakeCurveSwitch) = 1;
        hvac.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = std::int16_t(c.outdoorFlow);
        hvac.Kr_FlowExcSort(1, 2) = 9;  // the low-speed flow in percent
        ShippedLanguage language{QStringLiteral("Svenska.cod")};
        ASSERT_TRUE(language.loaded());
        const auto openPanel = [&] {
            if (c.panel)
                get<QPushButton>(c.panel)->click();
            if (c.then)
                get<QPushButton>(c.then)->click();
        };
        open(1, &language.texts());
        openPanel();
        QStringList former;
        for (int n = Language::FirstText; n <= Language::LastText; ++n)
            former << language.texts().Strings(n);
        QString english = QStringLiteral("English.cod");
        ASSERT_EQ(language.language().SetLanguage(english), 2);
        FollowLanguageInWindows(*window, language.texts(), former);
        const QStringList switched = shown();
        const QStringList unbound = testing::UnboundTexts(*window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        open(1, &language.texts());
        openPanel();
        const QStringList fresh = shown();
        EXPECT_EQ(switched.join(u'\n').toStdString(), fresh.join(u'\n').toStdString());
        window.reset();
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
            if (kind == 1) {
                get<QCheckBox>("outdtcaf")->setChecked(true);
                get<QPushButton>("outdtcafSET")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_flowpanel_%1").arg(language == &swedish ? "sv" : "en"));
                get<QPushButton>("SpecialInairOK")->click();
                get<QCheckBox>("SpecialInair")->setChecked(true);
                get<QPushButton>("SpecialInairSet")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_intakepanel_%1").arg(language == &swedish ? "sv" : "en"));
                get<QPushButton>("SpecialInairOK")->click();
                get<QPushButton>("hlp_29")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_examples_%1").arg(language == &swedish ? "sv" : "en"));
                get<QPushButton>("CancelBeskrfan")->click();
                get<QCheckBox>("SFPAdvanced")->setChecked(true);
                get<QPushButton>("SFPAdvancedCom")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_sfp_%1").arg(language == &swedish ? "sv" : "en"));
                get<QPushButton>("SpecFanCancel")->click();
                get<QPushButton>("Avanze")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_loss_%1").arg(language == &swedish ? "sv" : "en"));
                get<QToolButton>("Look")->click();
                testing::SaveScreenshot(*window, QStringLiteral("v_cav_risetable_%1").arg(language == &swedish ? "sv" : "en"));
                get<QPushButton>("ViewTempCancel")->click();
                const QStringList sfpUnbound = testing::UnboundTexts(*window, language->texts());
                EXPECT_TRUE(sfpUnbound.isEmpty()) << sfpUnbound.join(u'\n').toStdString();
                const QStringList panelUnbound = testing::UnboundTexts(*window, language->texts());
                EXPECT_TRUE(panelUnbound.isEmpty()) << panelUnbound.join(u'\n').toStdString();
            }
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
    testing::SaveScreenshot(*window, QStringLiteral("v_cav_hygcalc_sv"));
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

// The supply-air temperatures are tested against the lowest allowed indoor temperature in the order of
// their boxes: the highest temperature (box 0, which shows the value of box 3) first. One question per
// OK; No corrects the box asked about, the others are stored as they are.
TEST_F(UnitWindow, OnlyTheFirstSupplyTemperatureAboveTheHeatingLimitIsAskedAbout)
{
    struct Case { Answer answer; float low, high; };
    for (const Case& c : {Case{Answer::No, 25, 20}, Case{Answer::Yes, 25, 22}}) {
        open();
        type("invalue_1", QStringLiteral("25"));
        type("invalue_3", QStringLiteral("22"));
        ASSERT_EQ(get("invalue_0")->text(), QStringLiteral("22"));
        prompt.clear();
        prompt.answer(c.answer);
        ok();
        EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(hvac.Kr_SupplyAirTemp_low(1), c.low);
        EXPECT_EQ(hvac.Kr_SupplyAirTemp_high(1), c.high);
    }
    // An exhaust-air unit shows no supply-air temperatures and is not asked about them.
    hvac.Kr_Systemval(1) = 4;
    hvac.Kr_SupplyAirTemp_low(1) = 23;
    open();
    prompt.clear();
    ok();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(hvac.Kr_SupplyAirTemp_low(1), 23.0f);
}

// A hygiene row the window does not show keeps the full flow as its text, in the full flow's unit, so that
// the row shows a flow in its own unit when a later system kind offers it.
TEST_F(UnitWindow, AHiddenHygieneRowKeepsTheFullFlowInItsUnit)
{
    for (int k : {5, 6}) {
        hvac.Kr_FlowExcData(1, k) = QStringLiteral("0.3");
        hvac.Kr_FlowExcSort(1, k) = 0;
    }
    open();
    ASSERT_FALSE(get("HygDayExc_1")->isVisibleTo(window.get()));
    ok();
    for (int k : {5, 6}) {
        EXPECT_EQ(hvac.Kr_FlowExcData(1, k), QStringLiteral("1000")) << k;
        EXPECT_EQ(hvac.Kr_FlowExcSort(1, k), 7) << k;
    }
}

// The outdoor-temperature-controlled flow of an exhaust-air unit and of water-borne cooling: the two-speed
// choice is written only where the flow is controlled so.
TEST_F(UnitWindow, TheTwoSpeedChoiceIsStoredOnlyWithTheOutdoorControlledFlow)
{
    hvac.Kr_Systemval(1) = 4;
    hvac.Bl_TwoFlow(1) = 1;
    open();
    ASSERT_FALSE(get<QCheckBox>("outdtcaf")->isChecked());
    ok();
    EXPECT_EQ(hvac.Bl_TwoFlow(1), 1);
    open();
    get<QCheckBox>("outdtcaf")->setChecked(true);
    ok();
    EXPECT_EQ(hvac.Bl_TwoFlow(1), 0);
    EXPECT_EQ(hvac.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch), 1);

    // Water-borne cooling with the flow switched on in the project: its hygiene flow is the day flow, the
    // day hygiene text is cleared.
    hvac.Kr_Systemval(1) = 3;
    hvac.Kr_HygienFlow(1, 1) = 0.8f;
    hvac.Kr_FlowExcData(1, 3) = QStringLiteral("0.8");
    hvac.Kr_FlowExcSort(1, 3) = 0;
    hvac.Bl_TwoFlow(1) = 1;
    open();
    ASSERT_TRUE(get<QCheckBox>("outdtcaf")->isChecked());
    ok();
    EXPECT_EQ(hvac.Bl_TwoFlow(1), 0);  // the two-speed fan is off with the controlled flow
    EXPECT_FLOAT_EQ(hvac.Kr_HygienFlow(1, 1), 0.8f);
    EXPECT_EQ(hvac.Kr_FlowExcData(1, 3), QStringLiteral("0"));
    EXPECT_EQ(hvac.Kr_FlowExcSort(1, 3), 0);
}

// A flow that cannot be held once converted (a floor area next to nothing) ends OK with the unit's
// input-error message; the window stays open and the working copies keep what they held.
TEST_F(UnitWindow, AFlowBeyondRangeEndsOkWithAMessageAndWritesNothing)
{
    area = 1e-30f;
    open();
    get<QComboBox>("SelSortMaxFlow")->setCurrentIndex(3);  // l/s
    type("MaxFlowExc", QStringLiteral("10000000000"));
    const ProjectHvac before = hvac;
    prompt.clear();
    ok();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, swedish.texts().Strings(3331));
    EXPECT_EQ(prompt.shown()[0].title, swedish.texts().Strings(3315));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(hvac.Kr_SupplyAirFlow_Max(1), before.Kr_SupplyAirFlow_Max(1));
    EXPECT_EQ(hvac.Kr_FlowExcData(1, 1), before.Kr_FlowExcData(1, 1));
    area = 600;
}

// A flow typed in m³/h reaches its base value in l/s per m² of floor at OK: five significant digits for the
// full flow, two for the others, at either floor area.
TEST_F(UnitWindow, OkConvertsTheTypedFlowsPerSquareMetreOfFloor)
{
    struct Case { float area; float full, low; };
    // 1000 m³/h / 3.6 / area: 0.462963 l/s m² on 600 m², 0.115741 on 2400 m²; 500 m³/h: 0.231481 and
    // 0.0578704.
    for (const Case& c : {Case{600, 0.46296f, 0.23f}, Case{2400, 0.11574f, 0.058f}}) {
        area = c.area;
        hvac.Bl_TwoFlow(1) = 1;
        hvac.Kr_FlowExcSort(1, 2) = 7;
        hvac.Kr_FlowExcData(1, 2) = QStringLiteral("500");
        open();
        ok();
        EXPECT_FLOAT_EQ(hvac.Kr_SupplyAirFlow_Max(1), c.full) << c.area;
        EXPECT_FLOAT_EQ(hvac.Kr_MinFlow(1, 0), c.low) << c.area;
    }
    area = 600;
}

// A mouse move as the window system delivers it: to the widget under the point, which keeps it unless it
// tracks the mouse.
void moveOver(QWidget& window, QWidget& target, QPoint at = {})
{
    const QPoint local = at.isNull() ? target.rect().center() : at;
    const QPointF inWindow = target.mapTo(&window, local);
    QMouseEvent e(QEvent::MouseMove, inWindow, target.mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &e);
}

// The value boxes of the supply air: the mirrored pairs, the whole text selected on entry, the limits kept
// in order, and the necessary flow of an edit in l/s m² cut to whole hundredths.
TEST_F(UnitWindow, TheSupplyAirBoxesMirrorKeepTheirOrderAndShowTheFlowOfAnEdit)
{
    autoFlowValue = 0.4567f;
    open();
    type("invalue_3", QStringLiteral("19"));
    EXPECT_EQ(get("invalue_0")->text(), QStringLiteral("19"));
    type("invalue_1", QStringLiteral("17"));
    EXPECT_EQ(get("invalue_6")->text(), QStringLiteral("17"));
    // The first box two significant digits, the second the flow cut to hundredths.
    EXPECT_EQ(get("Flödes_Visning_0")->text(), kr7::testing::InLocale("0.46"));
    EXPECT_EQ(get("Flödes_Visning_1")->text(), kr7::testing::InLocale("0.45"));
    // Entering a box selects its text, so that typing replaces it.
    QLineEdit* box = get("invalue_5");
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), box->text());

    struct Case { const char* left; const char* typed; const char* other; const char* before; const char* after; };
    for (const Case& c : {Case{"invalue_2", "15", "invalue_4", "10", "15"}, Case{"invalue_4", "5", "invalue_2", "10", "5"}}) {
        get(c.other)->setText(QString::fromLatin1(c.before));
        type(c.left, QString::fromLatin1(c.typed));
        get("invalue_5")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(get(c.other)->text(), QString::fromLatin1(c.after)) << c.left;
    }
}

// The supply-air picture answers the mouse as the window system delivers it: its captions show it, the
// picture itself takes it away, and the frame of demand control redraws it.
TEST_F(UnitWindow, TheSupplyAirPictureAnswersTheMouseOverItsCaptionsItselfAndItsFrame)
{
    open();
    window->resize(window->sizeHint());
    QApplication::processEvents();
    auto* pic = get<PictureBox>("pic");
    // Over the picture, also where a caption of it lies.
    const QPoint onCaption = pic->findChild<QLabel*>(QStringLiteral("supplylabel_5"))->geometry().center();
    moveOver(*window, *pic, onCaption);
    EXPECT_FALSE(pic->isVisible());
    moveOver(*window, *get<QLabel>("airtemptext_2"));
    EXPECT_TRUE(pic->isVisible());
    moveOver(*window, *pic, onCaption);
    EXPECT_FALSE(pic->isVisible());

    get<QCheckBox>("DiffrentInAirTemp_0")->setChecked(true);
    pic->show();
    // A mean deviation written by code does not redraw; the mouse over the frame does, with the black
    // curve beside the red one.
    const double x = 4000, y = 840;
    const std::uint32_t before = pic->Point(x, y);
    get("invalue_7")->setText(QStringLiteral("1"));
    EXPECT_EQ(pic->Point(x, y), before);
    auto* frame = get<QWidget>("DiffrentInAirTempFr");
    moveOver(*window, *frame, QPoint(frame->width() - 4, frame->height() - 4));
    EXPECT_EQ(pic->Point(x, y), 0u);
}

// The fans' inputs recalculate the losses at once; SetFans recalculates only while the first share box is
// being typed in.
TEST_F(UnitWindow, TheFansRecalculateAtOnceAndSetFansOnlyForTheFirstShare)
{
    const std::array<float, 6> shares{0, 5, 35, 25, 5, 0};
    for (int k = 0; k < 3; ++k) {
        hvac.Kr_Details(1, 1, k + 1) = shares[std::size_t(k)];
        hvac.Kr_Details(1, 2, k + 1) = shares[std::size_t(k + 3)];
    }
    for (int fan : {3, 4})
        for (int column : {1, 2})
            hvac.Kr_Details(1, fan, column) = 90;
    hvac.Kr_Details(1, 3, 3) = 1.0f;
    hvac.Kr_Details(1, 3, 4) = 2.0f;
    hvac.Kr_Details(1, 4, 3) = 0.0f;
    hvac.Kr_Details(1, 4, 4) = 1.0f;
    open();
    get<QPushButton>("Avanze")->click();
    EXPECT_TRUE(get<QRadioButton>("InFan_position_1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("InFan_EngHeat_2")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("ExhaustFan_position_0")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("ExhaustFan_EngHeat_1")->isChecked());
    EXPECT_EQ(get<QLabel>("InAirFanFramel_1")->text(), QStringLiteral("%"));

    const QString rise = get<QLabel>("DiffTemp_6")->text();
    type("InFan_FanEff", QStringLiteral("50"));
    EXPECT_NE(get<QLabel>("DiffTemp_6")->text(), rise);

    // Shares written by code while another box has the focus wait for the next recalculation.
    for (bool firstShare : {false, true}) {
        type(firstShare ? "Lees_0" : "InFan_EngEff", get(firstShare ? "Lees_0" : "InFan_EngEff")->text());
        const QString shown = get<QLabel>("DiffTemp_2")->text();
        get("Lees_2")->setText(firstShare ? QStringLiteral("20") : QStringLiteral("10"));
        EXPECT_EQ(get<QLabel>("DiffTemp_2")->text(), shown);
        window->SetFans();
        EXPECT_EQ(get<QLabel>("DiffTemp_2")->text() != shown, firstShare) << firstShare;
    }
}

// The SFP panel's exponent choices write their exponent, and its equation carries Val2 as the exponent.
TEST_F(UnitWindow, TheSfpPanelsExponentChoicesWriteTheirExponent)
{
    hvac.Kr_SFPAdvanced(1, 0) = 1;
    open();
    get<QPushButton>("SFPAdvancedCom")->click();
    EXPECT_EQ(get<QLabel>("SFPSpecLabel_6")->text(), swedish.texts().Strings(7732));
    EXPECT_EQ(get<QLabel>("SFPSpecLabel_7")->text(), QStringLiteral("Val2"));
    EXPECT_EQ(get<QLabel>("SFPSpechelp_Label_4")->text(), swedish.texts().Strings(7739));
    const QString half = QStringLiteral("2") + QLocale::system().decimalPoint() + QStringLiteral("5");
    type("SFP_Exponent_M", kr7::testing::InLocale("1.7"));
    struct Case { int option; QString exponent; bool enabled; };
    for (const Case& c : {Case{1, QStringLiteral("2"), false}, Case{2, half, false}, Case{3, QStringLiteral("3"), false},
                          Case{0, QStringLiteral("3"), true}}) {
        get<QRadioButton>(QStringLiteral("SFP_ExponentType_M_%1").arg(c.option).toLatin1().constData())->click();
        EXPECT_EQ(get("SFP_Exponent_M")->text(), c.exponent) << c.option;
        EXPECT_EQ(get("SFP_Exponent_M")->isEnabled(), c.enabled) << c.option;
    }
}

// The special panel shows the fixed sketch of its four values beside the explanation.
TEST_F(UnitWindow, TheSpecialPanelShowsItsSketch)
{
    open();
    get<QCheckBox>("SpecialInair")->setChecked(true);
    get<QPushButton>("SpecialInairSet")->click();
    auto* sketch = get<PictureBox>("SpecialInairSketch");
    ASSERT_TRUE(sketch->isVisible());
    // The rising function: the low level left of C, the high level right of D.
    EXPECT_EQ(sketch->Point(650, 2025), 0x0000FFu);
    EXPECT_EQ(sketch->Point(1900, 1025), 0x0000FFu);
}

// A typed SFP at a hygiene flow of half the maximum flow marks that flow with a grey line at 50 % of the
// flow axis; by the equation it is not marked.
TEST_F(UnitWindow, ATypedHygieneSfpMarksItsFlowOnTheCurve)
{
    for (bool typed : {true, false}) {
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_FlowExcSort(d, 1) = 0;
            hvac.Kr_FlowExcData(d, 1) = QStringLiteral("0.8");
            hvac.Kr_SupplyAirFlow_Max(d) = 0.8f;
            for (int slot : {3, 4}) {
                hvac.Kr_FlowExcSort(d, slot) = 0;
                hvac.Kr_FlowExcData(d, slot) = QStringLiteral("0.4");
            }
            hvac.Kr_HygienFlow(d, 1) = hvac.Kr_HygienFlow(d, 2) = 0.4f;
            hvac.Kr_SFPAdvanced(d, 0) = 1;
            hvac.Kr_SFP_ZeroFlow(d) = 0.2f;
            hvac.Kr_SFP_Exponent(d) = 2;
            hvac.Kr_Sfp_HygDay(d) = typed ? 1.5f : -999.0f;
            hvac.Kr_SFP_HygNight(d) = -999.0f;
        }
        open();
        get<QPushButton>("SFPAdvancedCom")->click();
        // S 2 kW/(m³/s) at 0.8 l/s m²: 1.6 W/m² at full flow, 0.32 at none; half the flow 0.64 W/m², the
        // typed 1.5 at 0.4 l/s m² 0.6 W/m². Above the curve at x = 50 only the grey line is drawn.
        auto* fan = get<PictureBox>("FanPower");
        bool grey = false;
        for (double x = 48.5; x <= 51.5; x += 0.1)
            grey = grey || fan->Point(x, 1.3) == 0xC0C0C0u;
        EXPECT_EQ(grey, typed) << typed;
        get<QPushButton>("cancel_0")->click();
    }
}


TEST_F(UnitWindow, AVavUnitRunningAtNightOffersItsLowestFlowAtNight)
{
    for (std::int16_t d = 1; d <= 2; ++d) {
        hvac.Kr_Systemval(d) = 2;
        hvac.Kr_NightFan(d) = 1;
        hvac.Kr_NightOnlyLowFlow(d) = 0;
    }
    open();
    auto* low = get<QCheckBox>("FFnatt");
    auto* night = get<QCheckBox>("nightfan");
    EXPECT_TRUE(low->isVisibleTo(window.get()));
    EXPECT_TRUE(low->isEnabled());
    EXPECT_EQ(low->text(), swedish.texts().Strings(3283));
    // Without night operation there is no night flow to choose.
    night->setChecked(false);
    EXPECT_FALSE(low->isVisibleTo(window.get()));
    night->setChecked(true);
    EXPECT_TRUE(low->isVisibleTo(window.get()));
    low->setChecked(true);
    ok();
    EXPECT_EQ(hvac.Kr_NightOnlyLowFlow(1), 1);

    // Opened on a unit that does not run at night, the box is not offered.
    hvac.Kr_NightFan(1) = 0;
    hvac.Kr_NightOnlyLowFlow(1) = 0;
    open();
    EXPECT_FALSE(get<QCheckBox>("FFnatt")->isVisibleTo(window.get()));
}

TEST_F(UnitWindow, EveryKindOfUnitOffersTheAutomaticFlowWhileThereIsCooling)
{
    for (std::int16_t kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        for (std::int16_t d = 1; d <= 2; ++d) {
            hvac.Kr_Systemval(d) = kind;
            hvac.Bl_UserFlowSel(d) = -1;
        }
        coolon = true;
        open();
        auto* automatic = get<QCheckBox>("Auto_flow");
        EXPECT_TRUE(automatic->isVisibleTo(window.get()));
        EXPECT_TRUE(automatic->isChecked());
        // Unticked, the full flow is the user's to type again.
        automatic->setChecked(false);
        EXPECT_TRUE(get<QLineEdit>("MaxFlowExc")->isEnabled());
        window->close();

        coolon = false;
        open();
        EXPECT_FALSE(get<QCheckBox>("Auto_flow")->isVisibleTo(window.get()));
        EXPECT_FALSE(get<QCheckBox>("Auto_flow")->isChecked());
        window->close();
    }
}

}  // namespace
}  // namespace kr7

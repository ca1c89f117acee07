#include "input/air_handling_unit/v_cav.h"
#include "core/testing/locale_numbers.h"
#include "input/air_handling_unit/unit_schematic.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/schedules/power_sche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "model/hvac/special_inair.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// A CAV unit on 600 m² with a fan schedule on workdays, opened over the system window's copies.
struct UnitPanels : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    ProjectHvac hvac;
    float leaking = 0.5f, leaking2 = 0.6f;
    ShemaGrupp program;
    std::array<ShemaRef, 2> fans{};
    bool schedulesChanged = false;
    int pending = 0;
    QStringList aktivForm;
    FönsteröppningarRecord airing;
    bool sfpOption = false;
    // The highest allowed indoor temperature that the system window hands over (999: none).
    float coolDimTemp = 26;
    float area = 600;  // heated floor area, m², under a 3 m ceiling
    const ProjectLoads* loads = nullptr;  // the project's internal gains, when the test gives them
    bool coolon = true;  // the system window's highest-temperature requirement
    struct Printed { QImage picture; double width = 0, height = 0; QString title; };
    std::vector<Printed> printed;
    ScheduleWindowsHost host;
    std::unique_ptr<PowerSche> editor;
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
        for (int d = 0; d < 2; ++d) {
            fans[std::size_t(d)] = std::make_shared<Shema>();
            fans[std::size_t(d)]->Namn = d == 0 ? QStringLiteral("Kontor") : QStringLiteral("Helg");
        }
        editor = std::make_unique<PowerSche>(prompt, swedish.texts(), host);
    }

    void open(int day = 1, const Texts* texts = nullptr)
    {
        UnitWindowSetting s;
        s.USERDAY_I = day;
        s.Kr_Totalyta = area;
        s.Kr_VOLYM = 3 * area;
        s.tvarde0 = QStringLiteral("20");
        s.autoFlow = [](float) { return 0.5f; };
        s.schedules = &program;
        s.loads = loads;
        s.scheduleEditor = [this] { return editor.get(); };
        s.pendingChange = [this] { ++pending; };
        s.airing = &airing;
        s.SFPSpecOption = sfpOption;
        s.coolDimTemp = coolDimTemp;
        s.coolon = coolon;
        s.aktivForm = [this](const QString& f) { aktivForm << f; };
        s.launch = [](const QString&) {};
        s.printSheet = [this](const QImage& p, double w, double h, const QString& t) { printed.push_back({p, w, h, t}); };
        UnitWorkingCopies copies{&hvac, &leaking, &leaking2, nullptr, &fans, &schedulesChanged};
        window = std::make_unique<V_CAV>(copies, s, prompt, texts ? *texts : swedish.texts());
        window->Show();
    }
    template <typename T = QLineEdit>
    T* get(const char* name)
    {
        T* c = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    bool shown(const char* name) { return get<QWidget>(name)->isVisibleTo(window.get()); }
    void type(const char* name, const QString& text)
    {
        QLineEdit* b = get(name);
        b->setFocus();
        QApplication::processEvents();
        b->setText(text);
    }
    void ok() { get<QPushButton>("OK_0")->click(); }
    const Texts& t() { return swedish.texts(); }
};

TEST_F(UnitPanels, TheFanScheduleIsRenamedDeletedAndEditedInTheWindowsOwnCopy)
{
    open();
    // A CAV unit with a workday schedule: the panel shows it, the fans run at night by it.
    EXPECT_TRUE(shown("EditSh"));
    EXPECT_TRUE(shown("DelSh"));
    EXPECT_EQ(get("NamnSh")->text(), QStringLiteral("Kontor"));
    EXPECT_TRUE(get<QCheckBox>("nightfan")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("nightfan")->isEnabled());
    EXPECT_EQ(aktivForm, QStringList{QStringLiteral("V_CAV")});

    // Renamed and cancelled: the system window's schedules stay as they were.
    get("NamnSh")->setText(QStringLiteral("Nytt"));
    get<QPushButton>("cancel_0")->click();
    EXPECT_EQ(fans[0]->Namn, QStringLiteral("Kontor"));
    EXPECT_FALSE(schedulesChanged);
    EXPECT_EQ(aktivForm.last(), QString());

    // Renamed and accepted: the system window takes the set, the day type runs by its schedule.
    open();
    get("NamnSh")->setText(QStringLiteral("Nytt"));
    ok();
    EXPECT_TRUE(schedulesChanged);
    ASSERT_TRUE(fans[0]);
    EXPECT_EQ(fans[0]->Namn, QStringLiteral("Nytt"));
    EXPECT_EQ(hvac.Bl_DetaljFan(1).Set, 1);

    // Delete answered No keeps it, Yes removes it; both mark the project as changed.
    schedulesChanged = false;
    open();
    prompt.answer(Answer::No);
    get<QPushButton>("DelSh")->click();
    EXPECT_EQ(prompt.messages().last(), t().Strings(3136));
    EXPECT_EQ(pending, 1);
    EXPECT_GT(window->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    prompt.answer(Answer::Yes);
    get<QPushButton>("DelSh")->click();
    EXPECT_EQ(pending, 2);
    EXPECT_EQ(window->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    EXPECT_FALSE(shown("EditSh"));
    EXPECT_TRUE(get<QCheckBox>("nightfan")->isEnabled());
    ok();
    EXPECT_FALSE(fans[0]);
    ASSERT_TRUE(fans[1]);  // the holiday's schedule untouched
    EXPECT_EQ(fans[1]->Namn, QStringLiteral("Helg"));
    EXPECT_EQ(hvac.Bl_DetaljFan(1).Set, 0);

    // The editor makes a new schedule in the window's set and refreshes the window with its OK.
    open();
    EXPECT_FALSE(shown("EditSh"));
    get<QPushButton>("tid")->click();
    EXPECT_EQ(editor->ID()->text(), QStringLiteral("9"));
    editor->Ok_Click();
    EXPECT_GT(window->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    EXPECT_TRUE(shown("EditSh"));
}

// The fan schedule's editor can show the project's other schedules too: a lighting that varies over the
// year offers its summer and its winter schedule, as the project's internal gains say.
TEST_F(UnitPanels, TheFanEditorsProjectSchedulePanelOffersBothSeasonsOfAVaryingLoad)
{
    ProjectLoads lv;
    lv.LI_Different_in_Year(1, 1, 1) = 1;
    loads = &lv;
    for (auto [season, name] : {std::pair{1, "Sommar"}, std::pair{2, "Vinter"}}) {
        Shema s;
        s.Namn = QString::fromUtf8(name);
        ASSERT_TRUE(program.Tilldela_PShema(prompt, t(), 1, 1, season, 1, s));
    }
    open();
    get<QPushButton>("tid")->click();
    ASSERT_TRUE(editor->isVisible());
    editor->findChild<QAction*>(QStringLiteral("MNU_Arch_Loa_lok"))->trigger();
    // The room is room 1 once the fans are chosen; then the lighting of that room.
    editor->findChild<QRadioButton*>(QStringLiteral("FrType_0"))->click();
    editor->findChild<QRadioButton*>(QStringLiteral("FrType_1"))->click();
    EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("Frame_SameYear"))->isVisible());
    editor->findChild<QRadioButton*>(QStringLiteral("Frår_2"))->click();
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("Fr_g_text"))->text(), QStringLiteral("Vinter"));
    editor->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
}

TEST_F(UnitPanels, AVavUnitHasNoFanScheduleAndACavUnitWithoutOneKeepsItsNightSwitch)
{
    hvac.Kr_Systemval(1) = 2;
    open();
    EXPECT_TRUE(shown("HideSchema"));
    EXPECT_EQ(window->Kr_ShemaGrupp().ExistShema(1, 0, 1, 1), 0);
    ok();
    EXPECT_FALSE(fans[0]);
    hvac.Kr_Systemval(1) = 1;
    hvac.Kr_NightFan(1) = 0;
    open();
    EXPECT_FALSE(shown("HideSchema"));
    EXPECT_FALSE(shown("Shedule"));
    EXPECT_FALSE(get<QCheckBox>("nightfan")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("nightfan")->isEnabled());
}

TEST_F(UnitPanels, TheCoolingSourceAndTheCaptionsFollowTheCoolingMachine)
{
    open();
    auto* ac = get<QCheckBox>("AC");
    EXPECT_FALSE(shown("Label9"));
    EXPECT_TRUE(get<QRadioButton>("kylmaskin_0")->isChecked());
    EXPECT_EQ(get<QLabel>("airtemptext_0")->text(), t().Strings(542));
    // District cooling is the factor 1; the chiller offers 2.5 again.
    get<QRadioButton>("kylmaskin_1")->setChecked(true);
    EXPECT_EQ(get("kylfaktor")->text(), QStringLiteral("1"));
    EXPECT_FALSE(shown("kylfaktor"));
    get<QRadioButton>("kylmaskin_0")->setChecked(true);
    EXPECT_EQ(get("kylfaktor")->text(), kr7::testing::InLocale("2.5"));
    EXPECT_TRUE(shown("arssort"));
    // Without cooling a cover stands over the choice and the rows quote the one supply temperature.
    ac->setChecked(false);
    EXPECT_TRUE(shown("Label9"));
    EXPECT_FALSE(shown("kylmaskin_0"));
    EXPECT_FALSE(shown("invalue_4"));
    EXPECT_EQ(get<QLabel>("airtemptext_3")->text(), t().Strings(3271) + QStringLiteral("16") + t().Strings(3272));
    EXPECT_EQ(get<QLabel>("airtemptext_0")->text(), t().Strings(3273) + QStringLiteral("16°C"));
    type("invalue_1", QStringLiteral("17"));
    EXPECT_EQ(get<QLabel>("airtemptext_0")->text(), t().Strings(3273) + QStringLiteral("17°C"));
    // A factor read as exactly 1 opens as district cooling, 0.99 as a chiller.
    for (auto [factor, district] : {std::pair{1.0f, true}, std::pair{0.99f, false}}) {
        hvac.Kr_CoolFactor(1) = factor;
        open();
        EXPECT_EQ(get<QRadioButton>("kylmaskin_1")->isChecked(), district) << factor;
        EXPECT_EQ(shown("kylfaktor"), !district) << factor;
        ok();
        EXPECT_FLOAT_EQ(hvac.Kr_CoolFactor(1), factor);
    }
    // Free cooling (of water-borne cooling) shows its temperature only when used.
    hvac.Kr_Systemval(1) = 3;
    open();
    EXPECT_FALSE(shown("CTTD"));
    get<QCheckBox>("FreeCooling")->setChecked(true);
    EXPECT_TRUE(shown("CTTD"));
    EXPECT_TRUE(shown("FreeCoolingLabel"));
}

// Free cooling is the water circuit's: only water-borne cooling offers it, and the other kinds keep what
// they hold, which no calculation of theirs reads.
TEST_F(UnitPanels, OnlyWaterBorneCoolingOffersFreeCooling)
{
    for (std::int16_t kind = 1; kind <= 5; ++kind) {
        hvac.Kr_Systemval(1) = kind;
        hvac.Bl_FreeCool(1) = 1;
        hvac.Kr_FreeCoolTemp(1) = 12;
        open();
        EXPECT_EQ(shown("Explain_3"), kind == 3) << kind;
        EXPECT_EQ(shown("FreeCooling"), kind == 3) << kind;
        EXPECT_EQ(shown("CTTD"), kind == 3) << kind;
        ok();
        EXPECT_EQ(hvac.Bl_FreeCool(1), 1) << kind;
        EXPECT_FLOAT_EQ(hvac.Kr_FreeCoolTemp(1), 12) << kind;
    }
}

// Where the cooling machine is offered: a CAV unit chooses it, a VAV unit and water-borne cooling always
// cool (water-borne cooling still explains it), an exhaust-air unit never does, whatever it held; without a
// highest allowed temperature the machine, its factor and the calculated flow's caption are not offered.
TEST_F(UnitPanels, TheCoolingMachineIsOfferedBySystemKindAndHighestTemperature)
{
    struct Case { std::int16_t kind; float highest; bool machineShown, helpShown, ticked, factorShown; };
    for (const Case& c : {Case{1, 26, true, true, true, true}, Case{2, 26, false, false, true, true},
                          Case{3, 26, false, true, true, true}, Case{4, 26, false, false, false, false},
                          Case{1, 999, false, false, true, false}}) {
        hvac.Kr_Systemval(1) = c.kind;
        hvac.Bl_AC(1) = -1;
        coolDimTemp = c.highest;
        open();
        const std::string at = std::to_string(c.kind) + " " + std::to_string(c.highest);
        EXPECT_EQ(shown("AC"), c.machineShown) << at;
        EXPECT_EQ(shown("hlp_11"), c.helpShown) << at;
        EXPECT_EQ(get<QCheckBox>("AC")->isChecked(), c.ticked) << at;
        EXPECT_EQ(shown("kylfaktor"), c.factorShown) << at;
        if (c.highest == 999) {
            EXPECT_FALSE(shown("Kylfaktorlabel"));
            EXPECT_FALSE(shown("selflowfrcap_0"));
            EXPECT_FALSE(shown("hlp_18"));
        }
        ok();
        EXPECT_EQ(hvac.Bl_AC(1), c.ticked ? 1 : 0) << at;
    }
}

// The calculated flow is in view on every unit with supply air, also without a cooling requirement of the
// system window; its caption "necessary flow" only on a cooling CAV or VAV unit.
TEST_F(UnitPanels, TheCalculatedFlowsCaptionFollowsTheSystemKindAndTheCooling)
{
    struct Case { std::int16_t kind; bool coolon, caption; };
    for (const Case& c : {Case{1, true, true}, Case{2, true, true}, Case{3, true, false}, Case{1, false, false},
                          Case{2, false, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.coolon ? " cooling" : " no cooling"));
        hvac.Kr_Systemval(1) = c.kind;
        hvac.Bl_AC(1) = -1;
        coolon = c.coolon;
        open();
        EXPECT_TRUE(shown("Flödes_Visning_1"));
        EXPECT_EQ(shown("selflowfrcap_0"), c.caption);
    }
}

// Switching the cooling machine off keeps the calculated flow in view without its caption, and marks the
// second supply-air temperature as none; a VAV unit without a highest-temperature requirement does so at
// opening, and its OK stores the mark.
TEST_F(UnitPanels, WithoutCoolingTheSecondSupplyTemperatureIsMarkedNone)
{
    open();
    EXPECT_TRUE(shown("selflowfrcap_0"));
    get<QCheckBox>("AC")->setChecked(false);
    EXPECT_FALSE(shown("selflowfrcap_0"));
    EXPECT_TRUE(shown("selflowfrcap_1"));
    EXPECT_TRUE(shown("Flödes_Visning_1"));
    EXPECT_EQ(get("invalue_3")->text(), QStringLiteral("-999"));
    get<QCheckBox>("AC")->setChecked(true);
    EXPECT_TRUE(shown("selflowfrcap_0"));

    hvac.Kr_Systemval(1) = 2;
    coolon = false;
    coolDimTemp = 999;
    open();
    EXPECT_FALSE(get<QCheckBox>("AC")->isChecked());
    EXPECT_EQ(get("invalue_3")->text(), QStringLiteral("-999"));
    ok();
    EXPECT_EQ(hvac.Kr_SupplyAirTemp_high(1), -999.0f);
    EXPECT_EQ(hvac.Bl_AC(1), 0);
}

// The captions of the night operation: water-borne cooling names its hidden low-speed box as no fans at
// night, and a two-speed CAV unit's low-speed row, shown again by clearing "only the low speed at night",
// names the low level.
TEST_F(UnitPanels, TheNightOperationCaptionsFollowTheSystemKind)
{
    EXPECT_EQ(t().Strings(3484), QStringLiteral("Endast minflöde nattid"));
    open();
    EXPECT_EQ(get<QCheckBox>("FFnatt")->text(), t().Strings(3484));
    EXPECT_EQ(get<QCheckBox>("ANK")->text(), t().Strings(3483));
    EXPECT_EQ(get<QCheckBox>("CoolReGen")->text(), t().Strings(3487));
    EXPECT_EQ(get<QLabel>("Kylfaktorlabel")->text(), t().Strings(3261));
    hvac.Kr_Systemval(1) = 3;
    open();
    EXPECT_EQ(get<QCheckBox>("FFnatt")->text(), QStringLiteral("Fläktdrift ej under nattid"));
    EXPECT_FALSE(shown("FFnatt"));
    hvac.Kr_Systemval(1) = 1;
    hvac.Bl_TwoFlow(1) = 1;
    hvac.Kr_NightFan(1) = 1;
    hvac.Kr_NightOnlyLowFlow(1) = 0;
    open();
    get<QCheckBox>("FFnatt")->setChecked(true);
    EXPECT_EQ(get<QLabel>("lowflowtext")->text(), t().Strings(3277));
    EXPECT_FALSE(shown("Explain_8"));
    get<QCheckBox>("FFnatt")->setChecked(false);
    EXPECT_EQ(get<QLabel>("lowflowtext")->text(), t().Strings(2584));
    EXPECT_TRUE(shown("Explain_8"));
}

// The explanations come in the information window under its own heading; the controllable heat recovery
// and the free-cooling switch have theirs.
TEST_F(UnitPanels, ExplanationsComeUnderTheInformationHeading)
{
    open();
    prompt.clear();
    get<QPushButton>("hlp_22")->click();
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text, t().Strings(1523) + QLatin1Char('\n') + t().Strings(3310));
    EXPECT_EQ(prompt.shown().front().title, t().Strings(1816));
    prompt.clear();
    window->hlp_Click(13);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text, t().Strings(3300));
    EXPECT_FALSE(t().Strings(3300).isEmpty());
}

TEST_F(UnitPanels, WaterBorneCoolingKeepsItsCoolingPowerLimit)
{
    hvac.Kr_Systemval(1) = 3;
    hvac.Kr_MaximeraCoolingPower(1) = 1;
    hvac.Kr_MaxCoolingPower(1) = 120;
    open();
    EXPECT_FALSE(shown("Explain_12"));
    EXPECT_FALSE(shown("AC"));
    ok();
    EXPECT_EQ(hvac.Kr_MaximeraCoolingPower(1), 1);
    EXPECT_EQ(hvac.Kr_MaxCoolingPower(1), 120.0f);
}

TEST_F(UnitPanels, TheSupplyAirPicturePopsUpOverTheTemperatureBoxes)
{
    open();
    auto* pic = get<QWidget>("pic");
    auto move = [](QObject* o) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(o, &e);
    };
    move(window.get());
    EXPECT_FALSE(pic->isVisibleTo(window.get()));
    for (const char* box : {"invalue_2", "invalue_5"}) {
        move(window.get());
        move(get(box));
        EXPECT_EQ(pic->isVisibleTo(window.get()), QByteArray(box) == "invalue_2") << box;
    }
    // The demand-controlled temperature's "visa" shows it as well.
    get<QCheckBox>("DiffrentInAirTemp_0")->setChecked(true);
    move(window.get());
    get<QPushButton>("ssh")->click();
    EXPECT_TRUE(pic->isVisibleTo(window.get()));
}

TEST_F(UnitPanels, TheNightCoolingParametersAreOfferedWhileItIsOn)
{
    hvac.Kr_Systemval(1) = 2;
    hvac.Kr_NightFan(1) = 1;
    open();
    EXPECT_FALSE(shown("AktivNattkylaParameter"));
    get<QCheckBox>("ANK")->setChecked(true);
    EXPECT_TRUE(shown("AktivNattkylaParameter"));
    EXPECT_EQ(get<QPushButton>("AktivNattkylaParameter")->text(), t().Strings(3263));
    get<QCheckBox>("ANK")->setChecked(false);
    EXPECT_FALSE(shown("AktivNattkylaParameter"));
}

TEST_F(UnitPanels, TheSupportVentilationShowsTheSfpAndTheSpecButtonFollowsTheOption)
{
    hvac.Kr_Systemval(1) = 5;
    hvac.Kr_HygienExist(1) = 1;
    open();
    EXPECT_TRUE(shown("Fantal2"));
    EXPECT_FALSE(shown("fantal"));
    EXPECT_EQ(get("Fantal2")->text(), QStringLiteral("2"));
    get("Fantal2")->setText(kr7::testing::InLocale("1.7"));
    EXPECT_EQ(get("fantal")->text(), kr7::testing::InLocale("1.7"));
    window->SetSFP(1.234f);
    EXPECT_EQ(get("Fantal2")->text(), kr7::testing::InLocale("1.23"));
    ok();
    EXPECT_FLOAT_EQ(hvac.Kr_Fantal(1), 1.23f);
    // The option offers "Spec." while the detailed switch is off.
    hvac.Kr_Systemval(1) = 1;
    for (bool option : {false, true}) {
        sfpOption = option;
        open();
        EXPECT_EQ(shown("SFPAdvancedCom"), option);
    }
}

TEST_F(UnitPanels, AnExhaustUnitWarnsOfTheWindowAiring)
{
    hvac.Kr_Systemval(1) = 4;
    open();
    EXPECT_FALSE(shown("Warning_1"));
    airing.TempHigh = 23;
    airing.TempLow = 21;
    airing.Öppningsgr(0, 0) = 0.2f;   // day, high
    airing.Öppningsgr(1, 1) = -0.1f;  // night, low: any share counts
    open();
    ASSERT_TRUE(shown("Warning_1"));
    auto s = [this](int n) { return t().Strings(n); };
    EXPECT_EQ(get<QLabel>("Warning_1")->text(),
              s(5557) + "\n" + s(5558) + "23" + s(5559) + "20" + s(5560) + s(5561) + "0" + s(5562) + "\n" + s(5563) +
                  "21" + s(5564) + "0" + s(5560) + s(5561) + "-10" + s(5562));
    EXPECT_EQ(get<QLabel>("Warning_0")->text(), get<QLabel>("Warning_1")->text());
}

TEST_F(UnitPanels, TheLeakageDetailsAreStoredOnlyWhileTheirPanelIsOpen)
{
    hvac.Kr_Systemval(1) = 5;
    hvac.Kr_Details(1, 6, 2) = 3;
    open();
    EXPECT_FALSE(shown("Details6"));
    get<QPushButton>("Details6Set")->click();
    EXPECT_EQ(get("Krt_DetailsT_1")->text(), QStringLiteral("3"));
    get("Krt_DetailsT_4")->setText(QStringLiteral("abc"));
    ok();
    EXPECT_EQ(window->isVisible(), true);  // refused with a message, nothing stored
    EXPECT_EQ(hvac.Kr_Details(1, 5, 6), 0.0f);
    get("Krt_DetailsT_4")->setText(kr7::testing::InLocale("7.5"));
    ok();
    EXPECT_EQ(hvac.Kr_Details(1, 5, 6), 1.0f);
    EXPECT_EQ(hvac.Kr_Details(1, 6, 5), 7.5f);
    EXPECT_EQ(hvac.Kr_Details(1, 6, 2), 3.0f);
    // Opened again it shows the panel; closed before OK, the details go.
    open();
    EXPECT_TRUE(shown("Details6"));
    get<QPushButton>("Details6Noset")->click();
    ok();
    EXPECT_EQ(hvac.Kr_Details(1, 5, 6), 0.0f);
    EXPECT_EQ(hvac.Kr_Details(1, 6, 5), 0.0f);
}

// A leakage detail that is no number is refused with one message, as the box is left and at OK, and the
// box shows the value it held again, which OK then stores.
TEST_F(UnitPanels, ARefusedLeakageDetailKeepsTheValueItHeld)
{
    hvac.Kr_Systemval(1) = 5;
    hvac.Kr_Details(1, 6, 5) = 7.5f;
    for (bool leave : {true, false}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "abc", ""}) {
            SCOPED_TRACE(std::string(bad) + (leave ? " left" : " at OK"));
            open();
            get<QPushButton>("Details6Set")->click();
            QLineEdit* b = get("Krt_DetailsT_4");
            const QString held = b->text();
            ASSERT_EQ(held, kr7::testing::InLocale("7.5"));
            prompt.clear();
            type("Krt_DetailsT_4", QString::fromLatin1(bad));
            if (leave)
                emit b->editingFinished();
            else
                ok();
            EXPECT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(b->text(), held);
            EXPECT_TRUE(window->isVisible());
            ok();
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(hvac.Kr_Details(1, 6, 5), 7.5f);
            EXPECT_EQ(hvac.Kr_Details(1, 5, 6), 1.0f);
        }
    }
}

// The two leakage rates typed while the detail panel is open are stored with the details, after the
// question of their order, as they are with the panel closed.
TEST_F(UnitPanels, TheLeakageTypedWhileTheDetailsAreOpenIsStoredWithThem)
{
    hvac.Kr_Systemval(1) = 5;
    for (Answer a : {Answer::No, Answer::Yes}) {
        leaking = 0.5f;
        leaking2 = 0.6f;
        open();
        get<QPushButton>("Details6Set")->click();
        type("leaking", QStringLiteral("2"));
        type("leakfakt", QStringLiteral("1"));
        prompt.clear();
        prompt.answer(a);
        ok();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(hvac.Kr_Details(1, 5, 6), 1.0f);
        EXPECT_EQ(leaking, 2.0f);
        EXPECT_EQ(leaking2, a == Answer::No ? 2.0f : 1.0f);
    }
}

TEST_F(UnitPanels, APercentFlowIsAShareOfTheLargestFlow)
{
    // 50 % of the largest of the full flow 0.46296 and the hygiene flows, taken to two decimals.
    hvac.Bl_TwoFlow(1) = 1;
    hvac.Kr_FlowExcSort(1, 2) = 9;
    hvac.Kr_FlowExcData(1, 2) = QStringLiteral("50");
    hvac.Kr_HygienFlow(1, 2) = 0.2f;
    open();
    EXPECT_EQ(get("invalueMinFlow")->text(), kr7::testing::InLocale("0.23"));
}

TEST_F(UnitPanels, ActivationKeepsWhatWasTypedAndTheOtherWindowsEdits)
{
    open();
    type("MaxFlowExc", QStringLiteral("1234"));
    get<QCheckBox>("SpecialInair")->setChecked(true);
    window->Kr_VVXCav.data(1, 4) = 66;  // as the advanced heat-recovery window leaves it
    window->Form_Activate();
    EXPECT_EQ(get("MaxFlowExc")->text(), QStringLiteral("1234"));
    EXPECT_TRUE(get<QCheckBox>("SpecialInair")->isChecked());
    EXPECT_EQ(window->Kr_VVXCav.data(1, 4), 66.0f);
    ok();
    // 1234 m³/h on 600 m²: 1234 / 3.6 / 600 = 0.57130 l/s m².
    EXPECT_FLOAT_EQ(hvac.Kr_SupplyAirFlow_Max(1), 0.5713f);
    EXPECT_EQ(hvac.Kr_FlowExcData(1, 1), QStringLiteral("1234"));
}

TEST_F(UnitPanels, TheLossPanelPrintsItsStateOnASheet)
{
    open();
    get<QPushButton>("Avanze")->click();
    get("Lees_1")->setText(QStringLiteral("7"));
    get<QRadioButton>("InFan_position_0")->setChecked(true);
    get<QPushButton>("PrintL")->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].title, t().Strings(7335));
    EXPECT_NEAR(printed[0].width, 17.6, 0.01);
    EXPECT_GT(printed[0].height, 5.0);
    EXPECT_FALSE(printed[0].picture.isNull());
    QWidget* form = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("PrintCAVLoss"))
            form = w;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LeesLa_1"))->text(), QStringLiteral("7"));
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("InFan_position_0"))->styleSheet().contains("#000000"));
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("InFan_position_1"))->styleSheet().contains("#c0c0c0"));
    // The drawing as the panel shows it: the exchanger and the supply fan before it, on its outdoor side.
    auto* drawn = form->findChild<UnitSchematic*>(QStringLiteral("UnitSchematic"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->fanSide(0), UnitSchematic::OutdoorSide);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("VVX"))->isVisibleTo(form),
              get<QWidget>("VVX")->isVisibleTo(window.get()));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("DiffTemp_1"))->text(), get<QLabel>("DiffTemp_1")->text());
    if (const QByteArray folder = qgetenv("KR7_SCREENSHOTS"); !folder.isEmpty())
        printed[0].picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/v_cav_printed_sheet.png"));
    // A second print shows the panel as it is now.
    get<QRadioButton>("InFan_position_1")->setChecked(true);
    get<QPushButton>("PrintL")->click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(drawn->fanSide(0), UnitSchematic::RoomSide);
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("InFan_position_1"))->styleSheet().contains("#000000"));
    // Printing leaves the panel open as it was.
    EXPECT_TRUE(get<QWidget>("AdvancedPic")->isVisible());
}

TEST_F(UnitPanels, TheNewRowsComeFromTheLanguageInBothLanguages)
{
    ShippedLanguage english{QStringLiteral("English.cod")};
    ASSERT_TRUE(english.loaded());
    airing.Öppningsgr(0, 0) = 0.2f;
    for (int kind : {1, 5, 4}) {
        for (auto* language : {&swedish, &english}) {
            const QString lang = language == &swedish ? QStringLiteral("sv") : QStringLiteral("en");
            hvac.Kr_Systemval(1) = std::int16_t(kind);
            hvac.Kr_HygienExist(1) = 1;
            open(1, &language->texts());
            if (kind == 5)
                get<QPushButton>("Details6Set")->click();
            if (kind == 1) {
                // Cooling on is the wider state: its hint is measured first.
                window->layout()->activate();
                EXPECT_LE(window->sizeHint().width(), 1366) << lang.toStdString();
                get<QCheckBox>("AC")->setChecked(false);
                window->layout()->activate();
            }
            const QStringList unbound = testing::UnboundTexts(*window, language->texts());
            EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
            EXPECT_LE(window->sizeHint().width(), 1366) << kind << lang.toStdString();
            EXPECT_LE(window->sizeHint().height(), 740) << kind << lang.toStdString();
            window->adjustSize();
            testing::SaveScreenshot(*window, QStringLiteral("v_cav_panels_%1_%2").arg(kind).arg(lang));
        }
    }
}

// What the window opens with, by system kind: an exhaust-air or natural-draught unit has neither a cooling
// machine nor heat recovery, whatever the copies held from an earlier kind, and its OK stores them off;
// the flow diagram shows for every kind; the help buttons follow the kind.
TEST_F(UnitPanels, TheOpeningFollowsTheSystemKind)
{
    struct Case {
        std::int16_t kind;
        bool cooling;      // the cooling machine stored by OK
        float efficiency;  // the heat-recovery efficiency stored by OK, %
        bool sfpHelp;      // help of the SFP, the efficiency and the advanced recovery
        bool examples;     // the flow diagram's examples
        bool coolingHelp;  // help of the cooling machine
    };
    for (const Case& c : {Case{1, true, 75, true, true, true}, Case{2, true, 75, true, true, false},
                          Case{3, true, 75, false, false, true}, Case{4, false, 0, false, false, false},
                          Case{5, false, 0, false, false, false}}) {
        SCOPED_TRACE(c.kind);
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_Systemval(d) = c.kind;
            hvac.Bl_AC(d) = -1;
            hvac.Kr_Verkningsgrad(d) = 75;
            hvac.Kr_HygienExist(d) = 1;
            hvac.Kr_HygienFlow(d, 1) = hvac.Kr_HygienFlow(d, 2) = 0.35f;
        }
        fans[0] = nullptr;
        open();
        EXPECT_TRUE(shown("FanPic"));
        EXPECT_EQ(shown("hlp_29"), c.examples);
        for (const char* help : {"hlp_15", "hlp_5", "hlp_35"})
            EXPECT_EQ(shown(help), c.sfpHelp && c.kind != 5) << help;
        EXPECT_EQ(shown("hlp_11"), c.coolingHelp);
        if (c.kind >= 4) {
            EXPECT_EQ(get("invalue_5")->text(), QStringLiteral("0"));
        }
        ok();
        EXPECT_EQ(hvac.Bl_AC(1) != 0, c.cooling);
        EXPECT_FLOAT_EQ(hvac.Kr_Verkningsgrad(1), c.efficiency);
        // The other day type is not touched.
        EXPECT_EQ(hvac.Bl_AC(2), -1);
    }
}

// An exhaust-air unit names its flows as air flows by day and night and shows no night operation. A fan
// schedule it still holds runs its fans at night: the hidden box is ticked and OK stores it; without one
// the night operation is off.
TEST_F(UnitPanels, AnExhaustAirUnitShowsItsAirFlowsAndNoNightOperation)
{
    for (const bool schedule : {true, false}) {
        SCOPED_TRACE(schedule);
        hvac.Kr_Systemval(1) = 4;
        hvac.Kr_NightFan(1) = schedule ? 0 : 1;
        hvac.Kr_HygienFlow(1, 1) = hvac.Kr_HygienFlow(1, 2) = 0.35f;
        if (!schedule)
            fans[0] = nullptr;
        open();
        EXPECT_EQ(get<QLabel>("Hygtext_0")->text(), t().Strings(7721));
        EXPECT_EQ(get<QLabel>("Hygtext_1")->text(), t().Strings(7722));
        auto* night = get<QCheckBox>("nightfan");
        EXPECT_FALSE(night->isVisibleTo(window.get()));
        EXPECT_FALSE(shown("hlp_17"));
        EXPECT_FALSE(night->isEnabled());
        EXPECT_EQ(night->isChecked(), schedule);
        EXPECT_EQ(night->text(), t().Strings(3276));
        if (schedule) {
            EXPECT_FALSE(get<QCheckBox>("FFnatt")->isChecked());
            EXPECT_TRUE(shown("Explain_10"));
        }
        ok();
        EXPECT_EQ(hvac.Kr_NightFan(1), schedule ? 1 : 0);
    }
}

// The activation turns each flow typed in its unit into l/s per m² of the heated floor: a flow of the
// whole building shrinks with the floor, air changes under the same ceiling do not, and a percent is a
// share of the larger hygiene flow of a water-borne cooling unit.
TEST_F(UnitPanels, ActivationTurnsTheTypedFlowsIntoFlowsPerSquareMetreOfFloor)
{
    struct Case {
        float area;      // m²
        int unit;        // of the low-speed flow
        const char* low; // as typed
        const char* lowBase, *dayBase, *nightBase;  // l/s m², two significant digits
    };
    // 1000 m³/h / 3.6 / A; 2 ach × 3 m / 3.6; 500 l/s / A; 50 % of the larger hygiene flow 0.8 l/s m².
    for (const Case& c : {Case{600, 7, "1000", "0.46", "1.7", "0.83"}, Case{2400, 7, "1000", "0.12", "1.7", "0.21"},
                          Case{600, 9, "50", "0.4", "1.7", "0.83"}, Case{2400, 9, "50", "0.4", "1.7", "0.21"}}) {
        SCOPED_TRACE(c.area);
        area = c.area;
        hvac.Kr_Systemval(1) = 3;
        hvac.Kr_HygienFlow(1, 1) = 0.5f;
        hvac.Kr_HygienFlow(1, 2) = 0.8f;
        hvac.Kr_FlowExcSort(1, 2) = std::int16_t(c.unit);
        hvac.Kr_FlowExcData(1, 2) = QString::fromLatin1(c.low);
        hvac.Kr_FlowExcSort(1, 3) = 8;
        hvac.Kr_FlowExcData(1, 3) = QStringLiteral("2");
        hvac.Kr_FlowExcSort(1, 4) = 3;
        hvac.Kr_FlowExcData(1, 4) = QStringLiteral("500");
        open();
        EXPECT_EQ(get("invalueMinFlow")->text(), kr7::testing::InLocale(c.lowBase));
        EXPECT_EQ(get("invalueHygDay_0")->text(), kr7::testing::InLocale(c.dayBase));
        EXPECT_EQ(get("invalueHygNight_0")->text(), kr7::testing::InLocale(c.nightBase));
    }
}

// OK stores what the boxes hold, case by case: the supply-air control by cooling demand as its box stands;
// an exhaust-air unit's outdoor-controlled flow has no break point; a natural-draught unit's field 2 takes
// the day text the window opened with.
TEST_F(UnitPanels, OkStoresEachSystemKindsFieldsAsTheyStand)
{
    {
        SCOPED_TRACE("demand control beside a cooling machine ticked in the window");
        hvac.Bl_AC(1) = 0;
        open();
        ASSERT_TRUE(shown("STemp"));
        get<QCheckBox>("STemp")->setChecked(true);
        get<QCheckBox>("AC")->setChecked(true);
        ok();
        EXPECT_EQ(hvac.Kr_SupplyTempByDemand(1), 1);
    }
    {
        SCOPED_TRACE("exhaust air with the outdoor-controlled flow");
        hvac.Kr_Systemval(1) = 4;
        hvac.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = 1;
        hvac.Kr_DFlowBreak(1, 1) = 5;
        open();
        ASSERT_TRUE(get<QCheckBox>("outdtcaf")->isChecked());
        get("invalue_8")->setText(QStringLiteral("12"));
        ok();
        EXPECT_FLOAT_EQ(hvac.Kr_DFlowBreak(1, 1), 5);
        hvac.Kr_SpecialInairI(1, ahu::OutdoorFlowSwitch) = 0;
    }
    {
        // Its minimum flow is shown and enters the calculation: an edit of it is stored.
        SCOPED_TRACE("water-borne cooling without the outdoor-controlled flow");
        hvac.Kr_Systemval(1) = 3;
        hvac.Kr_FlowExcSort(1, 2) = 0;
        open();
        ASSERT_TRUE(shown("MinFlowExc"));
        get("MinFlowExc")->setText(kr7::testing::InLocale("0.2"));
        ok();
        EXPECT_FLOAT_EQ(hvac.Kr_MinFlow(1, 0), 0.2f);
    }
    {
        SCOPED_TRACE("natural draught with support ventilation");
        hvac.Kr_Systemval(1) = 5;
        hvac.Kr_HygienExist(1) = 1;
        hvac.Kr_FlowExcSort(1, 5) = 0;
        hvac.Kr_FlowExcData(1, 5) = QStringLiteral("0.3");
        open();
        get("HygDayExc_1")->setText(kr7::testing::InLocale("0.5"));
        ok();
        EXPECT_EQ(hvac.Kr_FlowExcData(1, 5), kr7::testing::InLocale("0.5"));
        EXPECT_EQ(hvac.Kr_FlowExcData(1, 2), QStringLiteral("0.3"));
    }
}

// A day type whose advanced heat-recovery switch is off may still hold settings that the run reads whatever
// the switch ("no heating after the heat recovery", the duct transmissions), as a system file or an older
// project file leaves them: opening the unit window and pressing OK keeps them. Unticking the box by hand
// wipes them.
TEST_F(UnitPanels, OpeningTheWindowWipesNoHeatRecoverySettingsOnlyUntickingDoes)
{
    hvac.Kr_VerkningsgradVariUse(1, 1) = 0;
    hvac.Kr_VerkningsgradVariUse(1, 4) = 1;
    hvac.Kr_VerkningsgradVariUse(1, 5) = 1;
    hvac.Kr_VerkningsgradVariabel(1, 0, 5) = 12;
    open();
    ASSERT_FALSE(get<QCheckBox>("AdvancedVVX")->isChecked());
    ok();
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(1, 4), 1.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(1, 5), 1.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradVariabel(1, 0, 5), 12.0f);
    open();
    get<QCheckBox>("AdvancedVVX")->setChecked(true);
    get<QCheckBox>("AdvancedVVX")->setChecked(false);
    ok();
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(1, 4), 0.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradVariabel(1, 0, 5), 0.0f);
}

// Without a highest allowed temperature the active night cooling stays, its help about cooling goes.
TEST_F(UnitPanels, WithoutAHighestTemperatureTheNightCoolingHasNoHelp)
{
    for (bool requirement : {true, false}) {
        coolon = requirement;
        open();
        EXPECT_TRUE(shown("ANK"));
        EXPECT_EQ(shown("hlp_18"), requirement);
    }
}

}  // namespace
}  // namespace kr7

#include "input/climate_control/v_val.h"
#include "core/base/message_boxes.h"
#include "core/files/binary_file.h"

#include "core/settings/language.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/kept_file.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/schedules/shema_grupp.h"
#include "model/hvac/climate_system_file.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class V_VALTest : public ::testing::Test {
protected:
    V_VALTest()
    {
        ProjectHvac& h = project.hvac;
        for (int d = 1; d <= 2; ++d) {
            h.Kr_Systemval(d) = 1;
            h.Lv_MinTillatenTemp(d, 1) = 21;
            h.Lv_MinTillatenTemp(d, 2) = 18;
            h.Lv_MaxTillatenTemp(d, 1) = 26;
            h.Lv_MaxTillatenTemp(d, 2) = 27;
            h.Lv_BörTemp(d, 1) = 24;
            h.Lv_BörTemp(d, 2) = 25;
            h.Kr_CoolPowerLimit(d) = 100;
            h.Kr_SupplyAirTemp_low(d) = 16;
            h.Kr_SupplyAirFlow_Dim(d) = 2.0f;
            h.Kr_SupplyAirFlow_Max(d) = 2.0f;
            h.Kr_Fantal(d) = 2.0f;
            h.Kr_Sfp_HygDay(d) = 1.0f;
            h.Kr_SFP_HygNight(d) = 1.0f;
            h.Bl_ACnight(d) = 1;
        }
        project.building.Kr_Totalyta = 200;
    }
    std::unique_ptr<V_VAL> open(const Texts& texts)
    {
        V_VALHooks hooks;
        hooks.project = [this]() -> ProjectModel& { return project; };
        hooks.schedules = [this] { return &schedules; };
        hooks.showNoClimateSystem = [this]() -> std::int16_t& { return showNone; };
        hooks.designPowers = [this] { return powers; };
        hooks.systemMenus = [this](bool diagram, bool energy) { menus = {diagram, energy}; };
        hooks.opened = [this] { ++locks; };
        hooks.closed = [this] { --locks; };
        hooks.stored = [this](bool changed) { stores.push_back(changed); };
        hooks.systemFolder = [this] { return folder.path(); };
        hooks.openUnitWindow = [this](int dayType, int) { unitOpenings.push_back(dayType); };
        auto w = std::make_unique<V_VAL>(std::move(hooks), prompt, texts);
        w->Show();
        return w;
    }
    std::unique_ptr<V_VAL> open() { return open(swedish.texts()); }
    template <typename T>
    static T* control(V_VAL& w, const char* name)
    {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QLineEdit* box(V_VAL& w, int i) { return control<QLineEdit>(w, QStringLiteral("tvarde_%1").arg(i).toLatin1()); }
    static void click(V_VAL& w, const char* name) { control<QAbstractButton>(w, name)->click(); }
    // Answers the next fix dialog with option `index` once it is shown (-1: closes it without one).
    void answerFix(int index)
    {
        QTimer::singleShot(0, [index] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("Fixit") && top->isVisible()) {
                    if (index < 0)
                        top->close();
                    else
                        top->findChild<QRadioButton*>(QStringLiteral("Select_%1").arg(index))->click();
                }
        });
    }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectModel project;
    ShemaGrupp schedules;
    std::int16_t showNone = 0;
    std::pair<float, float> powers{12.34f, 12.0f};
    std::pair<bool, bool> menus{false, false};
    int locks = 0;
    std::vector<bool> stores;
    std::vector<int> unitOpenings;  // the day types the unit window was opened for
    QTemporaryDir folder;
};

TEST_F(V_VALTest, OpensOnTheProjectsSystemAndOkWithoutEditsChangesNothing)
{
    const ProjectHvac before = project.hvac;
    auto w = open();
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(*w, "SYSTEMVAL_0")->isVisible());
    EXPECT_TRUE(control<QCheckBox>(*w, "coolon")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "heaton")->isChecked());
    EXPECT_EQ(box(*w, 1)->text(), "26");
    EXPECT_EQ(box(*w, 11)->text(), "27");
    EXPECT_TRUE(control<QRadioButton>(*w, "Setpoint_on_0")->isChecked());
    EXPECT_EQ(w->memory().Memory_TVarde(1, 11), "27");
    // Design powers to the tenth above.
    EXPECT_EQ(control<QLabel>(*w, "dimcool")->text(), kr7::testing::InLocale("12.4"));
    EXPECT_EQ(control<QLabel>(*w, "dimheat")->text(), kr7::testing::InLocale("12.1"));
    EXPECT_TRUE(menus.first && menus.second);
    click(*w, "OK_0");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(locks, 0);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_FALSE(stores[0]);
    EXPECT_TRUE(project.hvac == before);
}

TEST_F(V_VALTest, OkStoresTheTypedTemperaturesAndCancelNothing)
{
    {
        auto w = open();
        box(*w, 0)->setText("20,5");
        box(*w, 11)->setText("28");
        click(*w, "Cancel");
        EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 21.0f);
        EXPECT_EQ(locks, 0);
        EXPECT_TRUE(stores.empty());
    }
    auto w = open();
    box(*w, 0)->setText("20,5");
    box(*w, 11)->setText("28");
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 20.5f);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 2), 28.0f);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_TRUE(stores[0]);
}

TEST_F(V_VALTest, ABadTemperatureIsRefusedAndNothingStored)
{
    for (const char* bad : {"tjugo", "", "1e40", "-1000"}) {
        prompt.clear();
        auto w = open();
        box(*w, 0)->setText(QString::fromLatin1(bad));
        click(*w, "OK_0");
        EXPECT_TRUE(w->isVisible()) << bad;
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 21.0f) << bad;
        EXPECT_EQ(box(*w, 0)->text(), "21") << bad;
        click(*w, "Cancel");
    }
    EXPECT_TRUE(stores.empty());
}

// A highest allowed temperature far above the usual (no upper limit in practice) is stored as typed.
TEST_F(V_VALTest, AnyHighTemperatureIsStoredAsTyped)
{
    auto w = open();
    box(*w, 1)->setText(QStringLiteral("1500"));
    click(*w, "OK_0");
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 1500.0f);
}

TEST_F(V_VALTest, TheFixDialogMendsAPairOrGivesUp)
{
    struct Case { int answer; float low, high; bool stored; };
    for (const Case& c : {Case{0, 20, 20, true}, Case{1, 22, 22, true}, Case{2, 20, 22, true}, Case{4, 21, 26, false},
                          Case{-1, 21, 26, false}}) {
        stores.clear();
        auto w = open();
        box(*w, 0)->setText("22");
        box(*w, 1)->setText("20");
        // Set-point mode off: only the lowest and highest are compared.
        control<QRadioButton>(*w, "Setpoint_on_1")->click();
        answerFix(c.answer);
        click(*w, "OK_0");
        EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), c.low) << c.answer;
        EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), c.high) << c.answer;
        EXPECT_EQ(stores.size(), c.stored ? 1u : 0u) << c.answer;
        EXPECT_EQ(w->isVisible(), !c.stored) << c.answer;
        w->reject();
        project.hvac.Lv_MinTillatenTemp(1, 1) = 21;
        project.hvac.Lv_MaxTillatenTemp(1, 1) = 26;
    }
}

// Each question of the fix dialog in its own words, with the fourth option hidden; a fix starts the checks
// again, so that with the day and the night both out of order the night is asked about next instead of
// being stored with its lowest above its highest (21 and 19 °C).
TEST_F(V_VALTest, EveryFixStartsTheChecksAgainUntilBothColumnsAreInOrder)
{
    struct Asked { QString question; QStringList options; bool fourthHidden; };
    std::vector<Asked> asked;
    std::function<void(std::vector<int>)> answer = [&](std::vector<int> answers) {
        QTimer::singleShot(0, [&, answers] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("Fixit") && top->isVisible()) {
                    Asked a{top->findChild<QLabel*>(QStringLiteral("Texts"))->text(), {},
                            top->findChild<QRadioButton*>(QStringLiteral("Select_3"))->isHidden()};
                    for (int i : {0, 1, 2, 4})
                        a.options << top->findChild<QRadioButton*>(QStringLiteral("Select_%1").arg(i))->text();
                    asked.push_back(a);
                    if (answers.size() > 1)
                        answer(std::vector<int>(answers.begin() + 1, answers.end()));
                    top->findChild<QRadioButton*>(QStringLiteral("Select_%1").arg(answers.front()))->click();
                    return;
                }
        });
    };
    const Texts& t = english.texts();
    auto texts = [&t](std::initializer_list<int> numbers) {
        QStringList l;
        for (int n : numbers)
            l << t.Strings(n);
        return l;
    };

    {
        auto w = open(t);
        box(*w, 0)->setText("22");
        box(*w, 1)->setText("20");
        box(*w, 10)->setText("21");
        box(*w, 11)->setText("19");
        control<QRadioButton>(*w, "Setpoint_on_1")->click();
        answer({0, 0});
        click(*w, "OK_0");
        ASSERT_EQ(asked.size(), 2u);
        for (const Asked& a : asked) {
            EXPECT_EQ(a.question, t.Strings(3357));
            EXPECT_EQ(a.options, texts({3358, 3359, 3360, 3361}));
            EXPECT_TRUE(a.fourthHidden);
        }
        EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 20.0f);
        EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 2), 19.0f);
        EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 2), 19.0f);
    }

    // In set-point mode: the lowest above the highest by day, then the set point above the highest the
    // fix left, then the lowest above the set point at night, each question in its words; the last answer
    // gives up.
    asked.clear();
    stores.clear();
    auto w = open(t);
    box(*w, 0)->setText("24");
    box(*w, 1)->setText("22");
    box(*w, 2)->setText("26");
    box(*w, 10)->setText("20");
    box(*w, 11)->setText("27");
    box(*w, 12)->setText("19");
    control<QRadioButton>(*w, "Setpoint_on_0")->click();
    answer({0, 1, 4});
    click(*w, "OK_0");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].question, t.Strings(3357));
    EXPECT_EQ(asked[1].question, t.Strings(3362));
    EXPECT_EQ(asked[1].options, texts({3363, 3364, 3365, 3361}));
    EXPECT_EQ(asked[2].question, t.Strings(3366));
    EXPECT_EQ(asked[2].options, texts({3367, 3368, 3369, 3361}));
    EXPECT_EQ(box(*w, 0)->text(), "22");
    EXPECT_EQ(box(*w, 1)->text(), "26");
    EXPECT_EQ(box(*w, 10)->text(), "20");
    EXPECT_TRUE(stores.empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(V_VALTest, AGiveUpOnTheHolidayStoresNeitherDayType)
{
    project.kr.HVACDAY = 1;
    auto w = open();
    EXPECT_TRUE(control<QPushButton>(*w, "Week_1")->isVisible());
    box(*w, 0)->setText("20");
    click(*w, "Week_1");
    EXPECT_EQ(w->WeekType, 2);
    box(*w, 10)->setText("30");
    click(*w, "Week_0");
    EXPECT_EQ(box(*w, 0)->text(), "20");
    answerFix(4);
    click(*w, "OK_0");
    // The holiday was shown for the question; nothing of either day type is stored.
    EXPECT_EQ(w->WeekType, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 21.0f);
    EXPECT_TRUE(stores.empty());
    box(*w, 10)->setText("19");
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 20.0f);
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(2, 2), 19.0f);
}

TEST_F(V_VALTest, ChoosingAKindSetsItsDefaults)
{
    auto w = open();
    // Exhaust air: no cooling, the airing button, hygiene flows of 0.5.
    click(*w, "SYSTEMVAL_4");
    EXPECT_FALSE(control<QCheckBox>(*w, "coolon")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, "coolon")->isEnabled());
    EXPECT_EQ(box(*w, 1)->text(), "999");
    EXPECT_FALSE(box(*w, 1)->isVisible());
    EXPECT_TRUE(control<QPushButton>(*w, "extrem_knapp")->isVisible());
    EXPECT_EQ(w->systemSet().hvac.Kr_Details(1, 2, 1), 100.0f);
    EXPECT_EQ(w->systemSet().hvac.Kr_SFP_FlowData3(1), 1.0f);
    EXPECT_EQ(w->systemSet().hvac.Kr_HygienFlow(1, 1), 0.5f);
    EXPECT_FALSE(menus.first);
    // The warning shows after a change of kind once the window is open.
    EXPECT_TRUE(control<QLabel>(*w, "FrameOfWarning_Label")->isVisible());
    EXPECT_EQ(control<QLabel>(*w, "FrameOfWarning_Label")->text(),
              QStringLiteral("Parametrar för systemet är ändrade!\nOm du vill återgå till tidigare system måste du gå "
                             "ur denna meny med avbryt!"));
    // CAV with cooling off: the highest temperatures start as the lowest, the cooling box ticks.
    click(*w, "SYSTEMVAL_1");
    EXPECT_TRUE(control<QCheckBox>(*w, "coolon")->isChecked());
    EXPECT_EQ(w->systemSet().hvac.Lv_MaxTillatenTemp(1, 1), 22.0f);
    EXPECT_EQ(w->systemSet().hvac.Kr_Verkningsgrad(1), 70.0f);
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Kr_Systemval(1), 1);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 22.0f);
    EXPECT_EQ(project.hvac.Kr_Verkningsgrad(1), 70.0f);
}

TEST_F(V_VALTest, CoolingOffMakesTheHighestTemperaturesUnused)
{
    auto w = open();
    control<QCheckBox>(*w, "coolon")->click();
    EXPECT_TRUE(control<QRadioButton>(*w, "Setpoint_on_1")->isChecked());
    EXPECT_FALSE(box(*w, 2)->isVisible());
    EXPECT_EQ(box(*w, 11)->text(), "999");
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 999.0f);
    EXPECT_EQ(project.hvac.Lv_BörTemp(1, 2), 999.0f);
    EXPECT_EQ(project.hvac.Kr_SupplyAirFlow_Max(1), 1.0f);
}

TEST_F(V_VALTest, TickingCoolingWithoutASystemOrCoolingPowerGivesItAHundredWattsPerSquareMetre)
{
    struct Case {
        Integer kind;
        float limit;
        bool told;
        float stored;  // W/m² of floor after OK
    };
    const Case cases[] = {{0, 0, true, 100}, {0, 50, false, 50}, {1, 0, false, 0}};
    for (const Case& c : cases) {
        for (int d = 1; d <= 2; ++d) {
            project.hvac.Kr_Systemval(d) = c.kind;
            project.hvac.Kr_CoolPowerLimit(d) = c.limit;
            for (int p = 1; p <= 2; ++p) {
                project.hvac.Lv_MaxTillatenTemp(d, p) = 999;
                project.hvac.Lv_BörTemp(d, p) = -999;
            }
        }
        auto w = open();
        auto* coolon = control<QCheckBox>(*w, "coolon");
        ASSERT_FALSE(coolon->isChecked()) << c.kind;
        box(*w, 1)->setText(QStringLiteral("30"));
        prompt.clear();
        coolon->click();
        EXPECT_EQ(box(*w, 1)->text(), "22") << c.kind << ' ' << c.limit;
        EXPECT_EQ(box(*w, 11)->text(), "22") << c.kind << ' ' << c.limit;
        // The set-point row shows whichever regulation is chosen.
        EXPECT_TRUE(box(*w, 2)->isVisible()) << c.kind << ' ' << c.limit;
        EXPECT_TRUE(control<QRadioButton>(*w, "Setpoint_on_1")->isChecked()) << c.kind << ' ' << c.limit;
        EXPECT_EQ(prompt.messages().size(), c.told ? 1 : 0) << c.kind << ' ' << c.limit;
        click(*w, "OK_0");
        EXPECT_FLOAT_EQ(project.hvac.Kr_CoolPowerLimit(1), c.stored) << c.kind << ' ' << c.limit;
        EXPECT_FLOAT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 22.0f) << c.kind << ' ' << c.limit;
    }
}

// Ticking cooling goes by the kind chosen in the window: a project whose CAV system is turned into no
// system, without cooling power, gets the hundred watts per square metre as well.
TEST_F(V_VALTest, TickingCoolingGoesByTheKindChosenInTheWindow)
{
    showNone = 1;
    for (int d = 1; d <= 2; ++d) {
        project.hvac.Kr_CoolPowerLimit(d) = 0;
        for (int p = 1; p <= 2; ++p) {
            project.hvac.Lv_MaxTillatenTemp(d, p) = 999;
            project.hvac.Lv_BörTemp(d, p) = -999;
        }
    }
    auto w = open();
    ASSERT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_1")->isChecked());
    click(*w, "SYSTEMVAL_0");
    ASSERT_EQ(w->systemSet().hvac.Kr_Systemval(1), 0);
    auto* coolon = control<QCheckBox>(*w, "coolon");
    ASSERT_FALSE(coolon->isChecked());
    prompt.clear();
    coolon->click();
    EXPECT_EQ(prompt.messages().size(), 1);
    click(*w, "OK_0");
    EXPECT_FLOAT_EQ(project.hvac.Kr_CoolPowerLimit(1), 100.0f);
    EXPECT_EQ(project.hvac.Kr_Systemval(1), 0);
}

TEST_F(V_VALTest, HeatingTickedStartsFrom22AndUntickedIsUnused)
{
    auto w = open();
    auto* heaton = control<QCheckBox>(*w, "heaton");
    heaton->setFocus();
    EXPECT_EQ(box(*w, 0)->text(), "21");
    heaton->click();
    EXPECT_EQ(box(*w, 0)->text(), "-999");
    EXPECT_FALSE(box(*w, 0)->isVisible());
    heaton->click();
    EXPECT_EQ(box(*w, 10)->text(), "22");
}

TEST_F(V_VALTest, TheCoolingLimitShownInKilowattsIsStoredPerSquareMetre)
{
    // 100 W/m² of floor is 0.1 kW per m²: the whole building's kW follow the floor area.
    struct Case { float area; const char* shownKW; const char* typedKW; float storedWPerM2; };
    const Case cases[] = {{200, "20", "30", 150}, {600, "60", "90", 150}, {2400, "240", "120", 50}};
    for (const Case& c : cases) {
        project.building.Kr_Totalyta = c.area;
        project.hvac.Kr_CoolPowerLimit(1) = project.hvac.Kr_CoolPowerLimit(2) = 100;
        auto w = open();
        control<QRadioButton>(*w, "sort_1")->click();
        auto* limit = control<QLineEdit>(*w, "komcool_0");
        EXPECT_EQ(limit->text(), c.shownKW) << c.area;
        EXPECT_EQ(control<QLabel>(*w, "sorttext_0")->text(), "kW");
        // Switching back and forth does not add to the value.
        control<QRadioButton>(*w, "sort_0")->click();
        EXPECT_EQ(limit->text(), "100") << c.area;
        control<QRadioButton>(*w, "sort_1")->click();
        EXPECT_EQ(limit->text(), c.shownKW) << c.area;
        limit->setText(c.typedKW);
        click(*w, "OK_0");
        EXPECT_FLOAT_EQ(project.hvac.Kr_CoolPowerLimit(1), c.storedWPerM2) << c.area;
        EXPECT_FLOAT_EQ(project.hvac.Kr_CoolPowerLimit(2), c.storedWPerM2) << c.area;
    }
}

// The ventilation's share follows the day type on show: switching to a day type of another kind takes
// that day type's own highest temperature, not the one the other day type left in the boxes.
TEST_F(V_VALTest, TheVentilationShareFollowsTheDayTypeShown)
{
    powers = {50.0f, 12.0f};
    project.kr.HVACDAY = 1;
    project.hvac.Kr_Systemval(2) = 2;
    project.hvac.Lv_MaxTillatenTemp(2, 1) = project.hvac.Lv_MaxTillatenTemp(2, 2) = 24;
    project.hvac.Lv_BörTemp(2, 1) = project.hvac.Lv_BörTemp(2, 2) = 24;
    // Workday (26 - 16) K x 2 l/s m² x 1.2156 = 24.312 W/m², holiday (24 - 16) K x 2 x 1.2156 = 19.45 W/m²,
    // each to the tenth above.
    auto w = open(english.texts());
    auto share = [&] { return control<QLabel>(*w, "ventcool")->text(); };
    EXPECT_EQ(share(), kr7::testing::InLocale("24.4"));
    for (int round = 0; round < 2; ++round) {
        click(*w, "Week_1");
        EXPECT_EQ(box(*w, 1)->text(), "24");
        EXPECT_EQ(share(), kr7::testing::InLocale("19.5")) << round;
        click(*w, "Week_0");
        EXPECT_EQ(box(*w, 1)->text(), "26");
        EXPECT_EQ(share(), kr7::testing::InLocale("24.4")) << round;
    }
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 26.0f);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(2, 1), 24.0f);
    EXPECT_EQ(project.hvac.Kr_Systemval(2), 2);
}

// Switching between a day type without cooling and one with it shows and keeps each day type's own
// highest temperatures: the cooling switch set for the day type shown puts no default over them.
TEST_F(V_VALTest, SwitchingDayTypesKeepsTheHighestTemperaturesOfEach)
{
    project.kr.HVACDAY = 1;
    project.hvac.Kr_Systemval(1) = 4;
    project.hvac.Lv_MaxTillatenTemp(1, 1) = project.hvac.Lv_MaxTillatenTemp(1, 2) = 999;
    project.hvac.Lv_BörTemp(1, 1) = project.hvac.Lv_BörTemp(1, 2) = 999;
    project.hvac.Lv_MaxTillatenTemp(2, 1) = 24;
    project.hvac.Lv_MaxTillatenTemp(2, 2) = 25;
    auto w = open();
    EXPECT_FALSE(control<QCheckBox>(*w, "coolon")->isChecked());
    for (int round = 0; round < 2; ++round) {
        click(*w, "Week_1");
        EXPECT_TRUE(control<QCheckBox>(*w, "coolon")->isChecked()) << round;
        EXPECT_EQ(box(*w, 1)->text(), "24") << round;
        EXPECT_EQ(box(*w, 11)->text(), "25") << round;
        click(*w, "Week_0");
        EXPECT_FALSE(control<QCheckBox>(*w, "coolon")->isChecked()) << round;
        EXPECT_EQ(box(*w, 1)->text(), "999") << round;
    }
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(2, 1), 24.0f);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(2, 2), 25.0f);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 999.0f);
}

// Showing the other day type is no choice of its kind: an exhaust-air holiday keeps its own hygiene flows,
// which only choosing the kind sets to 0.5 l/s m².
TEST_F(V_VALTest, ShowingAnExhaustAirDayTypeKeepsItsFlows)
{
    project.kr.HVACDAY = 1;
    project.hvac.Kr_Systemval(2) = 4;
    project.hvac.Kr_HygienFlow(2, 1) = 0.8f;
    project.hvac.Kr_HygienFlow(2, 2) = 0.4f;
    project.hvac.Lv_MaxTillatenTemp(2, 1) = project.hvac.Lv_MaxTillatenTemp(2, 2) = 999;
    project.hvac.Lv_BörTemp(2, 1) = project.hvac.Lv_BörTemp(2, 2) = 999;
    auto w = open();
    click(*w, "Week_1");
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_4")->isChecked());
    EXPECT_FLOAT_EQ(w->systemSet().hvac.Kr_HygienFlow(2, 1), 0.8f);
    click(*w, "Week_0");
    click(*w, "Week_1");
    click(*w, "OK_0");
    EXPECT_FLOAT_EQ(project.hvac.Kr_HygienFlow(2, 1), 0.8f);
    EXPECT_FLOAT_EQ(project.hvac.Kr_HygienFlow(2, 2), 0.4f);
    EXPECT_EQ(project.hvac.Kr_Systemval(2), 4);
    // Choosing the kind for the day type shown does set them.
    auto again = open();
    click(*again, "Week_1");
    click(*again, "SYSTEMVAL_1");
    click(*again, "SYSTEMVAL_4");
    EXPECT_FLOAT_EQ(again->systemSet().hvac.Kr_HygienFlow(2, 1), 0.5f);
    again->reject();
}

// What every control shows of itself: visible, enabled, chosen; and what a box holds.
QStringList ControlStates(V_VAL& w)
{
    QStringList states;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString s = c->objectName() + (c->isVisibleTo(&w) ? " shown" : " hidden") +
                    (c->isEnabled() ? " enabled" : " disabled");
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
            s += b->isChecked() ? " chosen" : " not chosen";
        if (auto* e = qobject_cast<QLineEdit*>(c))
            s += " [" + e->text() + "]";
        states << s;
    }
    states.sort();
    return states;
}

// The window is one for the whole run: an opening shows what the project holds, as a window that was
// never opened would, whatever an earlier opening hid, disabled or chose before its Cancel.
TEST_F(V_VALTest, EveryOpeningShowsTheProjectAloneWhateverTheLastOneLeft)
{
    // No requirement on the highest temperature: the help of the VAV and water-cooling kinds is disabled.
    project.hvac.Lv_MaxTillatenTemp(1, 1) = 999;
    auto w = open();
    EXPECT_FALSE(control<QPushButton>(*w, "hlp_2")->isEnabled());
    control<QCheckBox>(*w, "heaton")->click();  // heating off hides the lowest temperatures
    EXPECT_TRUE(box(*w, 0)->isHidden());
    click(*w, "SYSTEMVAL_4");                   // exhaust air: cooling off and disabled
    click(*w, "Cancel");
    project.hvac.Lv_MaxTillatenTemp(1, 1) = 26;
    w->Show();
    auto fresh = open();
    EXPECT_EQ(ControlStates(*w), ControlStates(*fresh));
    EXPECT_TRUE(box(*w, 0)->isVisible());
    EXPECT_TRUE(control<QPushButton>(*w, "hlp_2")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(*w, "coolon")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_1")->isChecked());
    click(*fresh, "Cancel");
    click(*w, "Cancel");
}

// The ventilation's share of the cooling: the design flow carries 1215.6 J/(m³ K) from the lowest supply
// temperature up to the highest allowed indoor temperature, in the window's power unit.
TEST_F(V_VALTest, TheVentilationShareIsTheCoolingTheSupplyAirCarries)
{
    powers = {50.0f, 12.0f};
    // (26 - 16) K x 2 l/s m² x 1.2156 = 24.312 W/m², shown to the tenth above.
    struct Case { float area; const char* perArea; const char* building; };
    for (const Case& c : {Case{600, "24.4", "14.6"}, Case{2400, "24.4", "58.4"}}) {
        project.building.Kr_Totalyta = c.area;
        auto w = open(english.texts());
        auto* share = control<QLabel>(*w, "ventcool");
        EXPECT_EQ(share->text(), kr7::testing::InLocale(c.perArea)) << c.area;
        control<QRadioButton>(*w, "sort_1")->click();
        w->ShowClimateSystem();
        // 24.312 W/m² x 600 m² = 14.59 kW; x 2400 m² = 58.35 kW.
        EXPECT_EQ(share->text(), kr7::testing::InLocale(c.building)) << c.area;
        EXPECT_EQ(control<QLabel>(*w, "sorttext_3")->text(), "kW");
        w->reject();
    }
    // The supply air's cooling at the design flow, whatever the design cooling power of the last
    // calculation.
    powers = {12.34f, 12.0f};
    auto w = open(english.texts());
    EXPECT_EQ(control<QLabel>(*w, "ventcool")->text(), kr7::testing::InLocale("24.4"));
    w->reject();
}

// A system fetched from a file is shown by its kind and its temperatures.
TEST_F(V_VALTest, AFetchedSystemShowsTheControlsOfItsKind)
{
    auto w = open(english.texts());
    auto shown = [&](const char* name) { return !control<QWidget>(*w, name)->isHidden(); };
    auto enabled = [&](const char* name) { return control<QWidget>(*w, name)->isEnabled(); };
    auto checked = [&](const char* name) { return control<QAbstractButton>(*w, name)->isChecked(); };
    // The system set as a file leaves it, shown the way the file panel shows it: the window's own
    // handlers held while the controls are set.
    auto fetch = [&](int kind, float workdayHigh, float holidayHigh = 26, float setPoint = 24) {
        ProjectHvac& h = w->systemSet().hvac;
        h.Kr_Systemval(1) = h.Kr_Systemval(2) = std::int16_t(kind);
        h.Lv_MaxTillatenTemp(1, 1) = workdayHigh;
        h.Lv_MaxTillatenTemp(2, 1) = holidayHigh;
        h.Lv_BörTemp(1, 1) = setPoint;
        const std::int16_t useMenu = w->UseMenu;
        w->UseMenu = 0;
        w->ShowClimateSystem();
        w->UseMenu = useMenu;
    };
    // Exhaust air: the airing button and its help; the highest temperature comes back with the workday's.
    fetch(4, 26);
    EXPECT_FALSE(enabled("coolon"));
    EXPECT_TRUE(shown("extrem_knapp"));
    EXPECT_TRUE(shown("hlp_5"));
    EXPECT_TRUE(shown("tvarde_1"));
    // CAV without a highest temperature: unticked, 999 behind the hidden box, no VAV or water cooling;
    // only 999 itself also locks their help.
    fetch(1, 999);
    EXPECT_FALSE(checked("coolon"));
    EXPECT_FALSE(shown("tvarde_1"));
    EXPECT_EQ(box(*w, 1)->text(), "999");
    EXPECT_FALSE(enabled("SYSTEMVAL_2"));
    EXPECT_FALSE(enabled("hlp_2"));
    fetch(1, 150);
    EXPECT_FALSE(enabled("SYSTEMVAL_3"));
    EXPECT_TRUE(enabled("hlp_3"));
    // VAV needs the requirement: without it the CAV is chosen.
    fetch(2, 120);
    EXPECT_TRUE(checked("SYSTEMVAL_1"));
    // No set point; a kind out of range is no system.
    fetch(1, 26, 26, -999);
    EXPECT_FALSE(checked("Setpoint_on_0"));
    fetch(1, 120, 26, -999);
    EXPECT_FALSE(checked("Setpoint_on_0"));
    EXPECT_FALSE(shown("tvarde_2"));
    fetch(7, 26);
    EXPECT_TRUE(checked("SYSTEMVAL_0"));
    // The holiday shows its own values from the memory, 999 for a holiday without a highest temperature.
    fetch(1, 26, 100);
    click(*w, "Week_1");
    EXPECT_EQ(box(*w, 1)->text(), "999");
    w->reject();
}

// "Ändra Parametrar i systemet" opens the unit window for every kind of system, the CAV unit included,
// with the copies its kind forces.
TEST_F(V_VALTest, TheParametersButtonOpensTheUnitWindowOfEveryKind)
{
    for (int kind = 1; kind <= 5; ++kind) {
        unitOpenings.clear();
        project.hvac.Kr_Systemval(1) = std::int16_t(kind);
        project.hvac.Bl_TwoFlow(1) = 0;
        project.hvac.Bl_AC(1) = 0;
        project.hvac.Bl_ForcedNightCool(1) = 1;
        auto w = open();
        click(*w, "WorkMode_0");
        ASSERT_EQ(unitOpenings.size(), 1u) << kind;
        EXPECT_EQ(unitOpenings[0], 1) << kind;
        const ProjectHvac& s = w->systemSet().hvac;
        EXPECT_EQ(s.Bl_TwoFlow(1), kind == 2 ? -1 : 0) << kind;
        EXPECT_EQ(s.Bl_AC(1), kind == 3 ? -1 : 0) << kind;
        EXPECT_EQ(s.Bl_ForcedNightCool(1), kind >= 4 ? 0.0f : 1.0f) << kind;
        // Nothing reaches the project before the window's own OK.
        EXPECT_EQ(project.hvac.Bl_AC(1), 0) << kind;
        click(*w, "Cancel");
    }
}

// "Ändra Parametrar i systemet" with a highest temperature that holds no number (or none a Single holds)
// tells it as OK does and opens no unit window; the working copy keeps the temperature it had.
TEST_F(V_VALTest, TheParametersButtonRefusesATemperatureThatIsNoNumber)
{
    for (const char* bad : {"1e40", "1e400", "tjugo"}) {
        unitOpenings.clear();
        auto w = open();
        ASSERT_TRUE(control<QCheckBox>(*w, "coolon")->isChecked()) << bad;
        const QString shown = box(*w, 1)->text();
        const float kept = w->systemSet().hvac.Lv_MaxTillatenTemp(1, 1);
        box(*w, 1)->setText(QString::fromLatin1(bad));
        prompt.clear();
        click(*w, "WorkMode_0");
        EXPECT_TRUE(unitOpenings.empty()) << bad;
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_EQ(box(*w, 1)->text(), shown) << bad;
        EXPECT_EQ(w->systemSet().hvac.Lv_MaxTillatenTemp(1, 1), kept) << bad;
        click(*w, "Cancel");
    }
}

TEST_F(V_VALTest, TheCavHelpTellsOfTheSupplyTemperatureByDemandInTheWindowsLanguage)
{
    for (const auto* language : {&swedish, &english}) {
        auto w = open(language->texts());
        prompt.clear();
        click(*w, "hlp_1");
        ASSERT_EQ(prompt.messages().size(), 1);
        const QString shown = prompt.messages().front();
        EXPECT_EQ(shown, language->texts().Strings(3375) + QLatin1Char('\n') + language->texts().Strings(6040));
        EXPECT_FALSE(language->texts().Strings(6040).isEmpty());
        // The help comes in the program's information window, with its title; so does the heating
        // limit's explanation, which never leaves its box ticked.
        kr7::testing::ScriptedPrompt infobox;
        MessageBoxes::ShowInfobox(infobox, language->texts(), shown);
        EXPECT_EQ(prompt.shown().front().title, infobox.shown().front().title);
        EXPECT_FALSE(prompt.shown().front().title.isEmpty());
        prompt.clear();
        auto* heatLimit = w->findChild<QCheckBox*>(QStringLiteral("HeatLimit"));
        heatLimit->click();
        EXPECT_FALSE(heatLimit->isChecked());
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown().front().text, language->texts().Strings(3373));
        EXPECT_EQ(prompt.shown().front().title, infobox.shown().front().title);
        click(*w, "Cancel");
    }
}

TEST_F(V_VALTest, TheSolarLoadIsKeptOutOfSightAndTheAiringButtonTellsWhetherAiringIsUsed)
{
    // The solar load belongs to the gains window: here it only follows the project, unseen.
    for (const Integer solar : {Integer(-1), Integer(0)}) {
        project.kr.SOLBELASTNING = solar;
        auto w = open();
        auto* sollast = control<QCheckBox>(*w, "Sollast");
        EXPECT_FALSE(sollast->isVisible());
        EXPECT_EQ(sollast->isChecked(), solar != 0);
        click(*w, "OK_0");
        EXPECT_EQ(project.kr.SOLBELASTNING, solar);
    }
    // The airing button: its own caption while no window is opened, another and a colour once one is,
    // whichever way.
    project.hvac.Kr_Systemval(1) = project.hvac.Kr_Systemval(2) = 5;
    const float degrees[] = {0.0f, 0.5f, -0.25f};
    for (const float degree : degrees) {
        project.Fönsteröppningar.Öppningsgr(1, 1) = degree;
        auto w = open();
        auto* airing = control<QPushButton>(*w, "extrem_knapp");
        EXPECT_TRUE(airing->isVisible());
        EXPECT_EQ(airing->text(), swedish.texts().Strings(degree != 0 ? 3264 : 3253)) << degree;
        EXPECT_EQ(airing->styleSheet().contains(QStringLiteral("#ffc080")), degree != 0) << degree;
        click(*w, "Cancel");
    }
}

TEST_F(V_VALTest, NoSystemShowsItsChoiceAndTheSplitTurnsTheHolidayIntoACopy)
{
    project.hvac.Kr_Systemval(1) = 0;
    project.hvac.Kr_Systemval(2) = 3;
    auto w = open();
    EXPECT_EQ(showNone, 1);
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_0")->isChecked());
    EXPECT_FALSE(control<QPushButton>(*w, "WorkMode_0")->isVisible());
    project.hvac.Bl_UserFlowSel(1) = -1;
    project.hvac.Bl_UserFlowSel(2) = 1;
    w->sett(1);
    w->sett(2);
    ASSERT_EQ(w->memory().Memory_UserFlowSel(2), 1);
    control<QCheckBox>(*w, "workholi")->click();
    EXPECT_EQ(w->systemSet().hvac.Kr_Systemval(2), 0);
    // The holiday's flow choice and the window's memory of it are the workday's.
    EXPECT_EQ(w->systemSet().hvac.Bl_UserFlowSel(2), -1);
    EXPECT_EQ(w->memory().Memory_UserFlowSel(2), -1);
    click(*w, "Week_1");
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_0")->isChecked());
    click(*w, "OK_0");
    EXPECT_EQ(project.kr.HVACDAY, 1);
    EXPECT_EQ(project.hvac.Kr_Systemval(2), 0);
}

// The split turned off while the holiday is shown: the workday is the system that stays, and the window
// shows it; what it showed of the holiday would otherwise be edited for a day type OK copies over.
TEST_F(V_VALTest, TurningTheSplitOffWhileTheHolidayIsShownShowsTheWorkday)
{
    project.kr.HVACDAY = 1;
    project.hvac.Lv_MinTillatenTemp(1, 1) = 20;
    project.hvac.Lv_MinTillatenTemp(2, 1) = 16;
    auto w = open();
    click(*w, "Week_1");
    ASSERT_EQ(box(*w, 0)->text(), "16");
    control<QCheckBox>(*w, "workholi")->click();
    EXPECT_EQ(box(*w, 0)->text(), "20");
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 1), 20.0f);
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(2, 1), 20.0f);
}

// The window is centred over the main window when it opens and again at every activation, also after the
// user moved it.
TEST_F(V_VALTest, TheWindowIsCentredWhenItOpensAndAtEveryActivation)
{
    V_VALHooks hooks;
    hooks.project = [this]() -> ProjectModel& { return project; };
    hooks.schedules = [this] { return &schedules; };
    hooks.showNoClimateSystem = [this]() -> std::int16_t& { return showNone; };
    hooks.designPowers = [this] { return powers; };
    int centred = 0;
    hooks.centerInMain = [&centred](QWidget&) { ++centred; };
    V_VAL w(std::move(hooks), prompt, swedish.texts());
    w.Show();
    EXPECT_EQ(centred, 1);
    w.move(w.pos() + QPoint(50, 40));
    for (int i = 0; i < 2; ++i) {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    }
    EXPECT_EQ(centred, 3);
    w.reject();
}

TEST_F(V_VALTest, ASystemSavedAndLoadedIntoAnotherProjectGivesTheSameSystem)
{
    project.kr.HVACDAY = 1;
    project.hvac.Kr_SFP_Exponent(1) = 2.5f;
    const QString path = folder.filePath(QStringLiteral("kontor.krs"));
    {
        auto w = open();
        click(*w, "SYSTEMVAL_2");
        box(*w, 0)->setText("20");
        click(*w, "Week_1");
        control<QCheckBox>(*w, "coolon")->click();
        prompt.file(path);
        click(*w, "Adm_0");
        EXPECT_EQ(control<QListWidget>(*w, "SystemFromFile_0")->count(), 1);
        click(*w, "OK_0");
    }
    const ProjectModel saved = project;
    // Another project: other temperatures and kinds, no split.
    project = ProjectModel();
    project.building.Kr_Totalyta = 300;
    project.hvac.Kr_Systemval.fill(4);
    auto w = open();
    prompt.file(path);
    click(*w, "Adm_1");
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_2")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "workholi")->isChecked());
    EXPECT_EQ(box(*w, 0)->text(), "20");
    // Nothing reaches the project before OK.
    EXPECT_EQ(project.hvac.Kr_Systemval(1), 4);
    click(*w, "OK_0");
    const ProjectHvac& a = saved.hvac;
    const ProjectHvac& b = project.hvac;
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(b.Kr_Systemval(d), a.Kr_Systemval(d)) << d;
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(b.Lv_MinTillatenTemp(d, p), a.Lv_MinTillatenTemp(d, p)) << d << p;
            EXPECT_EQ(b.Lv_MaxTillatenTemp(d, p), a.Lv_MaxTillatenTemp(d, p)) << d << p;
            EXPECT_EQ(b.Lv_BörTemp(d, p), a.Lv_BörTemp(d, p)) << d << p;
        }
        EXPECT_EQ(b.Kr_Verkningsgrad(d), a.Kr_Verkningsgrad(d)) << d;
        EXPECT_EQ(b.Kr_Details, a.Kr_Details);
    }
    EXPECT_EQ(b.Lv_MaxTillatenTemp(2, 1), 999.0f);
    EXPECT_FLOAT_EQ(b.Kr_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(project.kr.HVACDAY, 1);
}

// A system fetched from its file shows and stores the file's night temperatures as well as its day
// ones: the night boxes do not keep the temperatures the window opened with.
TEST_F(V_VALTest, AFetchedSystemBringsItsNightTemperaturesToo)
{
    const QString path = folder.filePath(QStringLiteral("natt.krs"));
    project.hvac.Lv_MinTillatenTemp(1, 2) = 16;
    project.hvac.Lv_BörTemp(1, 2) = 23;
    {
        auto w = open();
        prompt.file(path);
        click(*w, "Adm_0");
        w->reject();
    }
    project.hvac.Lv_MinTillatenTemp(1, 2) = 18;
    project.hvac.Lv_BörTemp(1, 2) = 25;
    auto w = open();
    EXPECT_EQ(box(*w, 10)->text(), "18");
    prompt.file(path);
    click(*w, "Adm_1");
    EXPECT_EQ(box(*w, 10)->text(), "16");
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MinTillatenTemp(1, 2), 16.0f);
    EXPECT_EQ(project.hvac.Lv_BörTemp(1, 2), 23.0f);
}

// A system with cooling fetched into a window on a system without: the window's own handlers stay out of
// the way while it is shown (ticking the requirement would put 22 °C into both highest-temperature
// boxes), the set-point choice shows again, and the ventilation's share is that of the system fetched.
TEST_F(V_VALTest, ASystemWithCoolingFetchedOverOneWithoutKeepsItsOwnTemperatures)
{
    const QString path = folder.filePath(QStringLiteral("kyla.krs"));
    for (int d = 1; d <= 2; ++d) {
        project.hvac.Lv_MaxTillatenTemp(d, 1) = 25;
        project.hvac.Lv_MaxTillatenTemp(d, 2) = 28;
        project.hvac.Lv_BörTemp(d, 1) = 23;
        project.hvac.Lv_BörTemp(d, 2) = 26;
    }
    {
        auto w = open(english.texts());
        prompt.file(path);
        click(*w, "Adm_0");
        w->reject();
    }
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            project.hvac.Lv_MaxTillatenTemp(d, p) = project.hvac.Lv_BörTemp(d, p) = 999;
    auto w = open(english.texts());
    ASSERT_FALSE(control<QCheckBox>(*w, "coolon")->isChecked());
    ASSERT_TRUE(control<QRadioButton>(*w, "Setpoint_on_0")->isHidden());
    prompt.file(path);
    click(*w, "Adm_1");
    EXPECT_TRUE(control<QCheckBox>(*w, "coolon")->isChecked());
    EXPECT_EQ(box(*w, 1)->text(), "25");
    EXPECT_EQ(box(*w, 11)->text(), "28");
    EXPECT_EQ(box(*w, 2)->text(), "23");
    EXPECT_FALSE(control<QRadioButton>(*w, "Setpoint_on_0")->isHidden());
    EXPECT_FALSE(control<QRadioButton>(*w, "Setpoint_on_1")->isHidden());
    EXPECT_TRUE(control<QRadioButton>(*w, "Setpoint_on_0")->isChecked());
    // (25 - 16) K x 2 l/s m² x 1.2156 = 21.88 W/m², to the tenth above; the project's 999 °C would give 2390.
    EXPECT_EQ(control<QLabel>(*w, "ventcool")->text(), kr7::testing::InLocale("21.9"));
    click(*w, "OK_0");
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 1), 25.0f);
    EXPECT_EQ(project.hvac.Lv_MaxTillatenTemp(1, 2), 28.0f);
    EXPECT_EQ(project.hvac.Lv_BörTemp(1, 1), 23.0f);
}

// The file panel: "Spara" and "Hämta" ask in the climate-control folder for system files, and a file of
// the list is taken when the user says yes to the question about it.
TEST_F(V_VALTest, TheFilePanelAsksForSystemFilesInTheirFolderAndTheListOffersThem)
{
    auto w = open();
    const QString filter = QStringLiteral("klimathållningssystem (*.krs)|*.krs|Alla filer (*.*)|*.*");
    prompt.clear();
    prompt.file(folder.filePath(QStringLiteral("vav")));
    click(*w, "Adm_0");
    ASSERT_FALSE(prompt.shown().empty());
    const auto& save = prompt.shown().front();
    EXPECT_EQ(save.kind, kr7::testing::ScriptedPrompt::Kind::Save);
    EXPECT_EQ(save.text, "Spara system");
    EXPECT_EQ(save.folder, folder.path());
    EXPECT_EQ(save.choices, QStringList({"*.krs", filter}));
    // The name without its extension gets it.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("vav.krs"))));
    auto* list = control<QListWidget>(*w, "SystemFromFile_0");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "vav.krs");
    prompt.clear();
    prompt.file(std::nullopt);  // the user cancels
    click(*w, "Adm_1");
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().front().kind, kr7::testing::ScriptedPrompt::Kind::Open);
    EXPECT_EQ(prompt.shown().front().text, "Hämta system");
    EXPECT_EQ(prompt.shown().front().folder, folder.path());
    EXPECT_EQ(prompt.shown().front().choices, QStringList({"*.krs", filter}));
    // The list: "No" keeps the window's system, "Yes" takes the file's.
    click(*w, "SYSTEMVAL_4");
    prompt.clear();
    prompt.answer(Answer::No);
    emit list->itemClicked(list->item(0));
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().front().text, "Vill du byta till system på filen vav.krs");
    EXPECT_EQ(prompt.shown().front().title, "System från fil");
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_4")->isChecked());
    prompt.answer(Answer::Yes);
    emit list->itemClicked(list->item(0));
    EXPECT_TRUE(control<QRadioButton>(*w, "SYSTEMVAL_1")->isChecked());
    click(*w, "Cancel");
}

// "Spara" gives a name typed without an extension "krs"; a system file of that name is replaced only after
// a yes to the program's question (the dialog asked about the name as typed), and a no writes nothing.
TEST_F(V_VALTest, SavingReplacesTheSystemFileItsExtensionNamesOnlyAfterAYes)
{
    const kr7::testing::KeptFile file(folder.filePath(QStringLiteral("vav.krs")));
    ASSERT_TRUE(file.kept());
    const auto kept = [&] { return file.kept(); };
    auto w = open();
    prompt.clear();
    prompt.file(folder.filePath(QStringLiteral("vav")));
    prompt.answer(Answer::No);
    click(*w, "Adm_0");
    EXPECT_TRUE(prompt.showed(swedish.texts().Strings(2359)));
    EXPECT_TRUE(kept());
    prompt.clear();
    prompt.file(folder.filePath(QStringLiteral("vav")));
    prompt.answer(Answer::Yes);
    click(*w, "Adm_0");
    EXPECT_FALSE(kept());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("vav"))));
    click(*w, "Cancel");
}

// A system is saved with the temperatures the boxes show: a box that holds no number, or one too large
// for the file, is told before a file is asked for, and no file is written.
TEST_F(V_VALTest, ASystemWithATemperatureThatIsNoNumberIsNotSaved)
{
    const QString path = folder.filePath(QStringLiteral("bad.krs"));
    for (const char* bad : {"1e40", "tjugo"}) {
        auto w = open();
        box(*w, 0)->setText(QString::fromLatin1(bad));
        prompt.clear();
        prompt.file(path);
        click(*w, "Adm_0");
        EXPECT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_FALSE(QFile::exists(path)) << bad;
        EXPECT_EQ(box(*w, 0)->text(), "21") << bad;
        // Saved now, the file holds the lowest temperature the box shows again.
        prompt.clear();
        prompt.file(path);
        click(*w, "Adm_0");
        ASSERT_TRUE(QFile::exists(path)) << bad;
        BinaryFile f;
        ASSERT_TRUE(f.open(path, BinaryFile::Mode::Read));
        EXPECT_EQ(ReadClimateSystemFile(f).set.hvac.Lv_MinTillatenTemp(1, 1), 21.0f) << bad;
        f.close();
        QFile::remove(path);
        click(*w, "Cancel");
    }
}

TEST_F(V_VALTest, ADamagedOrForeignFileChangesNothing)
{
    const QString path = folder.filePath(QStringLiteral("zoner.krs"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KRS0701\r\nzon 1\r\n");
    }
    auto w = open();
    const ClimateSystemSet before = w->systemSet();
    prompt.file(path);
    click(*w, "Adm_1");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(path));
    EXPECT_TRUE(w->systemSet() == before);
    // The list offers the file; choosing it asks first.
    auto* list = control<QListWidget>(*w, "SystemFromFile_0");
    ASSERT_EQ(list->count(), 1);
    prompt.answer(Answer::No);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(prompt.messages().size(), 2);
    EXPECT_TRUE(w->systemSet() == before);
}

TEST_F(V_VALTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        project.kr.HVACDAY = 1;
        auto w = open(language->texts());
        w->resize(w->sizeHint());
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
        kr7::testing::SaveScreenshot(*w, QStringLiteral("v_val_%1").arg(language == &swedish ? "sv" : "en"));
        w->reject();
    }
}

}  // namespace
}  // namespace kr7

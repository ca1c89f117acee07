#include "input/climate_control/heat_exchanger_advanced.h"

#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_window_texts.h"
#include "input/air_handling_unit/v_cav.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The advanced heat recovery of the workday of a CAV unit with a 70 % heat recovery, on 600 m².
struct HeatExchangerAdvancedTest : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectHvac hvac;
    ProjectBuilding building;
    Array<float, 1> curve{{0, 2}};
    float leaking = 0, leaking2 = 0;
    std::unique_ptr<V_CAV> unit;
    std::unique_ptr<HeatExchangerAdvanced> w;

    void open(const Texts& texts, float area = 600)
    {
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_Systemval(d) = 1;
            hvac.Kr_SupplyAirFlow_Max(d) = 1;
            hvac.Kr_FlowExcData(d, 1) = QStringLiteral("1");
            hvac.Kr_Fantal(d) = 2;
            hvac.Kr_SupplyAirTemp_low(d) = 16;
            hvac.Kr_SupplyAirTemp_high(d) = 18;
            hvac.Bl_UserFlowSel(d) = 1;
            hvac.Kr_Verkningsgrad(d) = 70;
            hvac.Kr_VerkningsgradVariUse(d, 1) = 1;
        }
        UnitWindowSetting s;
        s.Kr_Totalyta = area;
        s.Kr_VOLYM = 3 * area;
        s.launch = [](const QString&) {};
        unit = std::make_unique<V_CAV>(UnitWorkingCopies{&hvac, &leaking, &leaking2, &curve}, s, prompt, texts);
        unit->Show();
        // The unit window's button hands its efficiency over first.
        unit->Kr_VVXCav.data(1, 4) = 70;
        w = std::make_unique<HeatExchangerAdvanced>(*unit, building, prompt, texts);
        w->Show();
    }
    template <typename T = QLineEdit>
    T* get(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString drop(double v) { return Format(v, QStringLiteral("0.00")); }
};

// The temperatures take any value and the loss coefficients and the test flow any that is not negative; an
// efficiency is a share of 0..100 %.
TEST_F(HeatExchangerAdvancedTest, AnyTemperatureIsTakenAndAShareBeyondTheWholeRefused)
{
    open(english.texts());
    get<QCheckBox>("VariVerk")->setChecked(true);
    testing::ExpectTypedValues(*w, prompt,
                               {{"VGRAD_2", -150, true}, {"VGRAD_3", 120, true}, {"VGRAD_0", 101, false}, {"VGRAD_1", -1, false}});
}

// Every number box refuses, when it is left, a text that is no number a Single holds (1e40, 1e400, NaN, a
// letter): one message and the box back on its number.
TEST_F(HeatExchangerAdvancedTest, EachBoxRefusesWhatIsNoNumberAndKeepsItsLastOne)
{
    open(english.texts());
    for (const char* s : {"VariVerk", "Desi", "HeatLossings"})
        get<QCheckBox>(s)->setChecked(true);
    QStringList names = {"VGRAD_0", "VGRAD_1", "VGRAD_2", "VGRAD_3", "VGRAD_4", "VGRAD_5", "VGRAD_6",
                         "Trans_Temp_2", "Trans_Temp_5", "V2u", "V1u_0", "V1u_1", "V1u_2", "V1u_3"};
    for (int i = 0; i < 6; ++i)
        names << QStringLiteral("Trans_Val_%1").arg(i);
    for (const QString& name : names) {
        QLineEdit* b = get(name.toUtf8().constData());
        ASSERT_TRUE(b->isVisible()) << name.toStdString();
        const QString before = b->text();
        for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
            prompt.clear();
            kr7::testing::TypeInto(b, QString::fromLatin1(typed));
            emit b->editingFinished();
            EXPECT_EQ(prompt.messages().size(), 1) << name.toStdString() << " " << typed;
            EXPECT_EQ(b->text(), before) << name.toStdString() << " " << typed;
        }
    }
    get<QCheckBox>("VariVerk")->setChecked(false);
    QLineEdit* efficiency = get("VGRAD_7");
    ASSERT_TRUE(efficiency->isVisible());
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        prompt.clear();
        kr7::testing::TypeInto(efficiency, QString::fromLatin1(typed));
        emit efficiency->editingFinished();
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        EXPECT_EQ(efficiency->text(), "70") << typed;
    }
}

TEST_F(HeatExchangerAdvancedTest, TheCoveredRowsFollowTheirSwitches)
{
    open(english.texts());
    // A constant efficiency: the one row with the unit's efficiency.
    EXPECT_TRUE(get<QWidget>("VariVerkFr")->isVisible());
    EXPECT_FALSE(get<QWidget>("VariVerkInputs")->isVisible());
    EXPECT_EQ(get("VGRAD_7")->text(), "70");
    get<QCheckBox>("VariVerk")->setChecked(true);
    EXPECT_TRUE(get<QWidget>("VariVerkInputs")->isVisible());
    get("VGRAD_0")->setText("50");
    get<QCheckBox>("VariVerk")->setChecked(false);
    EXPECT_EQ(get("VGRAD_0")->text(), "70");
    EXPECT_EQ(get("VGRAD_1")->text(), "70");
    EXPECT_EQ(get("VGRAD_2")->text(), "0");
    EXPECT_EQ(get("VGRAD_3")->text(), "20");
    // Clearing the reduction sets it to 0 % below -99 °C; the panel DesiFr covers its row meanwhile.
    EXPECT_TRUE(get<QWidget>("DesiFr")->isVisible());
    EXPECT_FALSE(get<QWidget>("DesiRow")->isVisible());
    get<QCheckBox>("Desi")->setChecked(true);
    EXPECT_FALSE(get<QWidget>("DesiFr")->isVisible());
    EXPECT_TRUE(get<QWidget>("DesiRow")->isVisible());
    get("VGRAD_5")->setText("10");
    get<QCheckBox>("Desi")->setChecked(false);
    EXPECT_EQ(get("VGRAD_5")->text(), "0");
    EXPECT_EQ(get("VGRAD_4")->text(), "-99");
    EXPECT_FALSE(get<QWidget>("DesiRow")->isVisible());
    EXPECT_TRUE(get<QWidget>("DesiFr")->isVisible());
}

TEST_F(HeatExchangerAdvancedTest, TheDuctLossesTestAtTheNewProjectsValues)
{
    open(english.texts());
    // The panel HeatLoss covers the loss rows while the duct walls are not in use.
    EXPECT_TRUE(get<QWidget>("HeatLoss")->isVisible());
    EXPECT_FALSE(get<QWidget>("HeatLossRows")->isVisible());
    get<QCheckBox>("HeatLossings")->setChecked(true);
    EXPECT_FALSE(get<QWidget>("HeatLoss")->isVisible());
    EXPECT_TRUE(get<QWidget>("HeatLossRows")->isVisible());
    // 1 l/s m² on 600 m² carries 729.36 W/°C: 10 W/°C from 18 °C to -20 °C is 0.52 K, from 24 °C 0.60 K.
    get<QCheckBox>("Trans_If_0")->setChecked(true);
    get("Trans_Val_0")->setText("10");
    get<QCheckBox>("Trans_If_3")->setChecked(true);
    get("Trans_Val_3")->setText("10");
    get("Trans_Val_4")->setText("10");  // not ticked: not shown, not counted
    EXPECT_EQ(get<QLabel>("V1_0")->text(), drop(0.52));
    EXPECT_EQ(get<QLabel>("V1_3")->text(), drop(0.60));
    EXPECT_FALSE(get<QLabel>("V1_4")->isVisible());
    EXPECT_EQ(get<QLabel>("V2_0")->text(), drop(0.52));
    EXPECT_EQ(get<QLabel>("V2_1")->text(), drop(0.60));
    get("V2u")->setText("0");
    EXPECT_EQ(get<QLabel>("V1_0")->text(), drop(0));
    EXPECT_EQ(get<QLabel>("V2_1")->text(), drop(0));
    // A number too large to hold, on its way into a box, shows no drop and stops nothing.
    EXPECT_NO_THROW(get("Trans_Val_0")->setText("1e400"));
    EXPECT_NO_THROW(get("V2u")->setText("1e400"));
    EXPECT_EQ(get<QLabel>("V1_0")->text(), drop(0));
}

// The drop is per the building's whole air flow: four times the floor area carries four times the heat.
TEST_F(HeatExchangerAdvancedTest, TheDropFollowsTheFloorArea)
{
    open(english.texts(), 2400);
    get<QCheckBox>("HeatLossings")->setChecked(true);
    get<QCheckBox>("Trans_If_0")->setChecked(true);
    get("Trans_Val_0")->setText("40");
    // 1 l/s m² on 2400 m² carries 2917.44 W/°C: 40 W/°C from 18 °C to -20 °C is 0.52 K.
    EXPECT_EQ(get<QLabel>("V1_0")->text(), drop(40 * 38 / 2917.44));
    get("Trans_Val_0")->setText("10");
    EXPECT_EQ(get<QLabel>("V1_0")->text(), drop(0.13));
}

TEST_F(HeatExchangerAdvancedTest, OkWritesTheUnitsWorkingCopyCancelAndABadNumberDoNot)
{
    open(english.texts());
    const AdvancedRecovery before = unit->Kr_VVXCav;
    get("VGRAD_7")->setText("75");
    get("V2u")->setText("2");
    get<QPushButton>("CANCEL")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(unit->Kr_VVXCav.data(1, 4), 70.0f);
    EXPECT_EQ(building.Kr_VVXTestFlow, 1.0f);
    EXPECT_EQ(unit->findChild<QLineEdit*>(QStringLiteral("invalue_5"))->text(), "70");

    w->Show();
    get("VGRAD_7")->setText("1e40");
    get<QPushButton>("OK")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(prompt.shown().empty());
    EXPECT_EQ(unit->Kr_VVXCav.data(1, 4), 70.0f);

    // A constant efficiency is stored over -10 to 10 °C whatever the hidden boxes hold.
    get("VGRAD_7")->setText("75");
    get("VGRAD_2")->setText("-30");
    get<QCheckBox>("NoHeat")->setChecked(true);
    get<QCheckBox>("FiLimit")->setChecked(true);
    get("VGRAD_6")->setText("2");
    get<QCheckBox>("HeatLossings")->setChecked(true);
    get<QCheckBox>("Trans_If_2")->setChecked(true);
    get("Trans_Val_2")->setText("5");
    get("Trans_Temp_2")->setText("12");
    get("V1u_0")->setText("-15");
    get<QPushButton>("OK")->click();
    EXPECT_FALSE(w->isVisible());
    const AdvancedRecovery& r = unit->Kr_VVXCav;
    EXPECT_EQ(r.data(0, 1), -10.0f);
    EXPECT_EQ(r.data(1, 1), 10.0f);
    EXPECT_EQ(r.data(0, 2), 75.0f);
    EXPECT_EQ(r.data(1, 2), 75.0f);
    EXPECT_EQ(r.data(1, 4), 75.0f);
    EXPECT_EQ(r.data(0, 4), 2.0f);
    EXPECT_EQ(r.limit, 1.0f);
    EXPECT_EQ(r.settings(4), 1.0f);
    EXPECT_EQ(r.settings(7), 1.0f);
    EXPECT_EQ(r.data(0, 7), 5.0f);
    EXPECT_EQ(r.data(1, 7), 12.0f);
    EXPECT_EQ(r.data(1, 5), 1.0f);
    EXPECT_EQ(building.Kr_VVXTestUte, -15.0f);
    EXPECT_EQ(unit->findChild<QLineEdit*>(QStringLiteral("invalue_5"))->text(), "75");
    EXPECT_NE(before.data(1, 4), r.data(1, 4));
    // The unit window's OK brings it into the system's working copy.
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(1, 4), 0.0f);
    ASSERT_TRUE(unit->Ok_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(1, 4), 1.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradVariabel(1, 0, 7), 5.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradLimit(1), 1.0f);
    EXPECT_EQ(hvac.Kr_Verkningsgrad(1), 75.0f);
    EXPECT_EQ(hvac.Kr_VerkningsgradVariUse(2, 4), 0.0f);
}

TEST_F(HeatExchangerAdvancedTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        get<QCheckBox>("VariVerk")->setChecked(true);
        get<QCheckBox>("Desi")->setChecked(true);
        get<QCheckBox>("HeatLossings")->setChecked(true);
        get<QCheckBox>("Trans_If_0")->setChecked(true);
        get("Trans_Val_0")->setText("10");
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("heat_exchanger_%1").arg(language == &swedish ? "sv" : "en"));
        w->reject();
    }
}

// The switches, the duct-wall paths and the reduction row carry the program's own Swedish captions.
TEST_F(HeatExchangerAdvancedTest, TheDuctWallPathsHaveTheirOwnSwedishCaptions)
{
    open(swedish.texts());
    EXPECT_EQ(get<QCheckBox>("HeatLossings")->text(), QStringLiteral("Transmission i lufttrumv\u00e4ggar"));
    EXPECT_EQ(get<QCheckBox>("FullUse")->text(), QString::fromUtf8("K\u00f6r alltid v\u00e4rme\u00e5tervinning fullt"));
    EXPECT_EQ(get<QCheckBox>("NoHeat")->text(), QString::fromUtf8("Ingen v\u00e4rme efter v\u00e4rme\u00e5tervinning"));
    EXPECT_EQ(get<QCheckBox>("Desi")->text(),
              QString::fromUtf8("Minskning av verkningsgrad n\u00e4r temperatur p\u00e5 avluft vid l\u00e4gre utetemp"));
    EXPECT_EQ(get<QLabel>("Label32")->text(),
              QString::fromUtf8("Minskning av verkningsgrad n\u00e4r temperatur p\u00e5 avluft \u00e4r l\u00e4gre \u00e4n"));
    const char* const paths[] = {
        "Transmissionsf\u00f6rluster till uteluft p\u00e5 tilluftskanal",
        "Transmissionsf\u00f6rluster till mark p\u00e5 tilluftskanal",
        "Transmissionsf\u00f6rluster till fixtemperatur p\u00e5 tilluftskanal",
        "Transmissionsf\u00f6rluster till uteluft p\u00e5 fr\u00e5nluftskanal",
        "Transmissionsf\u00f6rluster till mark p\u00e5 fr\u00e5nluftskanal",
        "Transmissionsf\u00f6rluster till fixtemperatur p\u00e5 fr\u00e5nluftskanal",
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(get<QCheckBox>(QStringLiteral("Trans_If_%1").arg(i).toUtf8().constData())->text(),
                  QString::fromUtf8(paths[i]))
            << i;
    // The loss rows' heading, their two sums and the exhaust-duct test row, in the window's own words.
    const std::pair<const char*, const char*> labels[] = {
        {"Label2", "Temperatur s\u00e4nkning [\u00b0C]"},
        {"V2text_0", "summma tilluft"},
        {"V2text_1", "summma fr\u00e5nluft"},
        {"V1utext_4", "Temperaturi fr\u00e5nluftskanal [\u00b0C]"},
        {"V1utext_0", " Luftfl\u00f6de  [l/s m\u00b2]"},
    };
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(get<QLabel>(name)->text(), QString::fromUtf8(caption)) << name;
    // The window's caption, the test block's heading and the buttons read the window's own words too.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Advanced Heat exchanger"));
    EXPECT_EQ(get<QGroupBox>("Label3")->title(), QStringLiteral("Test vi nedanst\u00e5ende temperaturer"));
    EXPECT_EQ(NumberFields::withoutAccelerators(get<QPushButton>("OK")->text()), QStringLiteral("OK"));
    EXPECT_EQ(get<QPushButton>("CANCEL")->text(), QStringLiteral("CANCEL"));
    w->reject();
}

}  // namespace
}  // namespace kr7

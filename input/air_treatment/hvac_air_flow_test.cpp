#include "input/air_treatment/hvac_dialogs.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/air_treatment/air_diagram.h"
#include "input/air_treatment/hvac_losses.h"
#include "model/project/project_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The air-flow dialog of the hub, on the climate-control window's working copy of a CAV system whose
// workday has a full flow of 2 l/s m² and a hygiene flow of 0.35 l/s m².
class HvacAirFlowTest : public ::testing::Test {
protected:
    HvacAirFlowTest()
    {
        for (int d = 1; d <= 2; ++d) {
            copy.Kr_Systemval(d) = 1;
            KR7_2012_HVAC& o = copy.HvacDayData(d);
            o.SetFromOld(d, copy.Bl_TwoFlow, copy.Kr_Systemval, d);
            o.MaxFlow1 = 2.0f;
            o.MaxFlow2 = 1.5f;
            o.HygFlow1 = 0.35f;
            o.HygFlow2 = 0.25f;
            o.MinFlow1 = 1.0f;
            o.MinFlowBreakPoint1 = 10.0f;
        }
    }
    std::unique_ptr<HVAC> openHub(const Texts& texts)
    {
        HvacDialogsContext c{prompt,
                             texts,
                             [this] { return &copy; },
                             [] { return 1; },
                             [this] { return area; },
                             [this] { return 3 * area; },
                             [this](int) { return necessary; },
                             {}};
        auto hub = std::make_unique<HVAC>(c);
        EXPECT_TRUE(hub->Show());
        return hub;
    }
    // Opens the air-flow dialog from the hub's button: 0 the whole day, 1 the day part, 2 the night part.
    HVAC_AirFlow& openFlow(HVAC& hub, int button)
    {
        hub.findChild<QPushButton*>(QStringLiteral("Flow_%1").arg(button))->click();
        QApplication::processEvents();
        return hub.airFlow();
    }
    template <typename T>
    static T* control(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString text(QWidget& w, const char* name) { return control<QLineEdit>(w, name)->text(); }
    static bool shown(QWidget& w, const char* name) { return control<QWidget>(w, name)->isVisibleTo(&w); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectHvac copy;
    float necessary = 1.234f;
    float area = 100;
};

TEST_F(HvacAirFlowTest, OpensFromTheHubOnTheDayTypesFlowsByTheSystem)
{
    struct Case {
        int kind;
        bool full, hygiene, outdoorSwitch, controlPoints;
    };
    for (const Case& c : {Case{1, true, false, false, false}, Case{2, true, true, true, true},
                          Case{3, false, true, false, false}, Case{4, false, true, false, false},
                          Case{5, false, false, false, false}}) {
        copy.Kr_Systemval(1) = std::int16_t(c.kind);
        auto hub = openHub(swedish.texts());
        HVAC_AirFlow& f = openFlow(*hub, 1);
        ASSERT_TRUE(f.isVisible()) << c.kind;
        EXPECT_EQ(shown(f, "MaxFlow"), c.full) << c.kind;
        EXPECT_EQ(shown(f, "Auto_flow"), c.full) << c.kind;
        EXPECT_EQ(shown(f, "HygFlow"), c.hygiene) << c.kind;
        EXPECT_EQ(shown(f, "OutdoorTempFlow"), c.outdoorSwitch) << c.kind;
        EXPECT_EQ(shown(f, "ControlPoints"), c.controlPoints) << c.kind;
        // A one-speed fan: no low-speed flow.
        EXPECT_FALSE(shown(f, "MinFlow")) << c.kind;
        EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("2")) << c.kind;
        EXPECT_EQ(text(f, "HygFlow"), kr7::testing::InLocale("0.35")) << c.kind;
        control<QPushButton>(f, "Cancel")->click();
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(HvacAirFlowTest, ComingBackToTheDialogShowsTheFanTypeChosenInTheHubMeanwhile)
{
    auto hub = openHub(swedish.texts());
    HVAC_AirFlow& f = openFlow(*hub, 1);
    EXPECT_FALSE(shown(f, "MinFlow"));
    // The hub's two-speed fan, chosen while the dialog stays open; then the user goes back to the dialog.
    control<QRadioButton>(*hub, "Fantype_1")->click();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activate);
    EXPECT_TRUE(shown(f, "MinFlow"));
    EXPECT_EQ(text(f, "MinFlow"), QStringLiteral("1"));
    EXPECT_TRUE(shown(f, "MinFlowBreakPoint"));
    EXPECT_EQ(text(f, "MinFlowBreakPoint"), QStringLiteral("10"));
    // Back to one speed: the low-speed group goes again.
    control<QRadioButton>(*hub, "Fantype_0")->click();
    QApplication::sendEvent(&f, &activate);
    EXPECT_FALSE(shown(f, "MinFlow"));
}

TEST_F(HvacAirFlowTest, TheNightPartShowsTheDayPartsFlowsFixedAndItsOwnHygieneFlow)
{
    copy.HvacDayData(1).Fantype = 1;
    auto hub = openHub(swedish.texts());
    HVAC_AirFlow& f = openFlow(*hub, 2);
    EXPECT_TRUE(shown(f, "NightInstuction"));
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("2"));
    EXPECT_FALSE(control<QLineEdit>(f, "MaxFlow")->isEnabled());
    EXPECT_TRUE(shown(f, "MinFlow"));
    EXPECT_FALSE(control<QLineEdit>(f, "MinFlow")->isEnabled());
    EXPECT_TRUE(shown(f, "OnlyNightLowFlow"));
    EXPECT_TRUE(control<QCheckBox>(f, "OnlyNightLowFlow")->isEnabled());
    // The day part again: a fresh state.
    HVAC_AirFlow& day = openFlow(*hub, 1);
    EXPECT_FALSE(shown(day, "NightInstuction"));
    EXPECT_TRUE(control<QLineEdit>(day, "MaxFlow")->isEnabled());
    EXPECT_FALSE(shown(day, "OnlyNightLowFlow"));
}

TEST_F(HvacAirFlowTest, TheAutomaticFlowIsShownInTheChosenUnitAndNothingIsStored)
{
    const ProjectHvac before = copy;
    auto hub = openHub(swedish.texts());
    const KR7_2012_HVAC work = hub->current();
    HVAC_AirFlow& f = openFlow(*hub, 1);
    auto* automatic = control<QCheckBox>(f, "Auto_flow");
    auto* unit = control<QComboBox>(f, "SelSortMaxFlow");
    automatic->click();
    // 1.234 l/s m² cut to two significant digits.
    EXPECT_EQ(text(f, "MaxFlow"), kr7::testing::InLocale("1.2"));
    EXPECT_FALSE(control<QLineEdit>(f, "MaxFlow")->isEnabled());
    // m³/h m²: 4.4424; m³/h over 100 m²: 444.24.
    unit->setCurrentIndex(2);
    EXPECT_EQ(text(f, "MaxFlow"), kr7::testing::InLocale("4.4"));
    unit->setCurrentIndex(7);
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("440"));
    // The automatic flow off: the stored full flow again, and a unit choice leaves the number.
    automatic->click();
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("2"));
    EXPECT_TRUE(control<QLineEdit>(f, "MaxFlow")->isEnabled());
    unit->setCurrentIndex(3);
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("2"));

    // A share of the full flow needs a full flow: a box without a positive number gives no figure.
    unit->setCurrentIndex(9);
    for (const char* bad : {"abc", "", "0", "-2"}) {
        control<QLineEdit>(f, "MaxFlow")->setText(QString::fromLatin1(bad));
        automatic->setChecked(true);
        EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("-")) << bad;
        automatic->setChecked(false);
    }
    // With the stored 2 l/s m² as the whole, 1.234 is 61.7 %, cut to 61.
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("2"));
    automatic->setChecked(true);
    EXPECT_EQ(text(f, "MaxFlow"), QStringLiteral("61"));

    // OK and Cancel only close it: neither the hub's copy nor the window's copy changes.
    control<QPushButton>(f, "Ok")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(hub->current() == work);
    HVAC_AirFlow& again = openFlow(*hub, 0);
    control<QLineEdit>(again, "HygFlow")->setText(QStringLiteral("9"));
    control<QPushButton>(again, "Cancel")->click();
    EXPECT_TRUE(hub->current() == work);
    control<QPushButton>(*hub, "Cancel")->click();
    EXPECT_TRUE(copy == before);
}

// The automatic flow of the whole building follows the floor area; per m² it stays as it is.
TEST_F(HvacAirFlowTest, TheAutomaticFlowOfTheBuildingFollowsTheFloorArea)
{
    // 1.234 l/s m² x 3.6: 4.4424 m³/h m²; on 600 m² 2665.4 m³/h, on 2400 m² 10662 m³/h, each cut to two
    // significant digits; 3 m of height gives 1.48 air changes an hour at both.
    struct Case { float area; const char* perArea; const char* building; const char* changes; };
    for (const Case& c : {Case{600, "4.4", "2600", "1.4"}, Case{2400, "4.4", "10000", "1.4"}}) {
        area = c.area;
        auto hub = openHub(english.texts());
        HVAC_AirFlow& f = openFlow(*hub, 1);
        control<QCheckBox>(f, "Auto_flow")->click();
        auto* unit = control<QComboBox>(f, "SelSortMaxFlow");
        unit->setCurrentIndex(2);
        EXPECT_EQ(text(f, "MaxFlow"), kr7::testing::InLocale(c.perArea)) << c.area;
        unit->setCurrentIndex(7);
        EXPECT_EQ(text(f, "MaxFlow"), QString::fromLatin1(c.building)) << c.area;
        unit->setCurrentIndex(8);
        EXPECT_EQ(text(f, "MaxFlow"), kr7::testing::InLocale(c.changes)) << c.area;
        // The help comes in the information box.
        prompt.clear();
        control<QPushButton>(f, "hlp_7")->click();
        ASSERT_FALSE(prompt.messages().isEmpty());
        EXPECT_TRUE(prompt.messages().last().contains(english.texts().Strings(3293)));
        control<QPushButton>(f, "Cancel")->click();
        control<QPushButton>(*hub, "Cancel")->click();
    }
}

TEST_F(HvacAirFlowTest, EveryTextComesFromTheLanguageFiles)
{
    copy.Kr_Systemval(1) = 2;
    copy.HvacDayData(1).Fantype = 1;
    for (auto* language : {&swedish, &english}) {
        auto hub = openHub(language->texts());
        HVAC_AirFlow& f = openFlow(*hub, 1);
        f.adjustSize();
        kr7::testing::SaveScreenshot(f, language == &swedish ? QStringLiteral("hvac_air_flow_sv")
                                                             : QStringLiteral("hvac_air_flow_en"));
        EXPECT_TRUE(kr7::testing::UnboundTexts(f, language->texts()).isEmpty())
            << kr7::testing::UnboundTexts(f, language->texts()).join(u'|').toStdString();
        EXPECT_LE(f.sizeHint().width(), 1366);
        EXPECT_LE(f.sizeHint().height(), 740);
    }
}

TEST_F(HvacAirFlowTest, TheControlPointsShowTheFlowsAndTemperaturesBesideTheirCurve)
{
    // A VAV system: the control points are offered; the project's points are -20 °C and +20 °C.
    for (int d = 1; d <= 2; ++d) {
        copy.Kr_Systemval(d) = 2;
        copy.HvacDayData(d).SetFromOld(d, copy.Bl_TwoFlow, copy.Kr_Systemval, d);
        copy.HvacDayData(d).MaxFlow1 = 2.0f;
        copy.HvacDayData(d).HygFlow1 = 0.35f;
    }
    auto hub = openHub(swedish.texts());
    HVAC_AirFlow& f = openFlow(*hub, 1);
    ASSERT_TRUE(shown(f, "ControlPoints"));
    control<QPushButton>(f, "ControlPoints")->click();
    QApplication::processEvents();
    HVAC_AirFlow_Control& c = f.control();
    ASSERT_TRUE(c.isVisible());
    EXPECT_EQ(c.HighFlow->text(), text(f, "MaxFlow"));
    EXPECT_EQ(c.LowFlow->text(), text(f, "HygFlow"));
    EXPECT_EQ(c.HighTemp->text(), QStringLiteral("-20"));
    EXPECT_EQ(c.LowTemp->text(), QStringLiteral("20"));
    EXPECT_EQ(c.SelSortFlow->currentIndex(), control<QComboBox>(f, "SelSortMaxFlow")->currentIndex());
    EXPECT_EQ(c.TimePeriod->text(), QStringLiteral("Dagtid"));
    // The axis texts: the flow, the outdoor temperature and its unit.
    EXPECT_EQ(control<QLabel>(c, "Label1")->text(), QStringLiteral("Luftflöde"));
    EXPECT_EQ(control<QLabel>(c, "Label2")->text().trimmed(), QStringLiteral("Utetemp [°C]"));
    EXPECT_EQ(control<QLabel>(c, "Label3")->text().trimmed(), QStringLiteral("[°C]"));
    // The curve is drawn: a blue line falls from the full flow to the low flow.
    ASSERT_TRUE(c.FlowCurve->isVisible());
    int blue = 0;
    const QImage& picture = c.FlowCurve->picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            if (p.blue() > 200 && p.red() < 100 && p.green() < 100)
                ++blue;
        }
    EXPECT_GT(blue, 50);
    // It shows and computes; both buttons only close it.
    const ProjectHvac before = copy;
    control<QPushButton>(c, "Ok")->click();
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(copy == before);
}

TEST_F(HvacAirFlowTest, TheHubsDialogsOpenAgainInTheirDesignStateAfterTheyWereClosed)
{
    auto hub = openHub(swedish.texts());
    auto open = [&hub](const char* button, const char* name) -> HvacInfoDialog& {
        hub->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QApplication::processEvents();
        HvacInfoDialog& d = hub->dialog(QString::fromLatin1(name));
        EXPECT_TRUE(d.isVisible()) << name;
        return d;
    };
    for (const char* closing : {"Ok", "Cancel"}) {
        HvacInfoDialog& recovery = open("Exchanger", "HVAC_HeatExchange");
        EXPECT_FALSE(control<QRadioButton>(recovery, "AdvancedVVX_1")->isChecked()) << closing;
        EXPECT_FALSE(shown(recovery, "AvanceradHR")) << closing;
        EXPECT_EQ(text(recovery, "VGRAD_0"), QString()) << closing;
        control<QRadioButton>(recovery, "AdvancedVVX_1")->click();
        control<QLineEdit>(recovery, "VGRAD_0")->setText(QStringLiteral("80"));
        control<QCheckBox>(recovery, "FullUse")->click();
        control<QPushButton>(recovery, closing)->click();
        EXPECT_FALSE(recovery.isVisible()) << closing;

        HvacInfoDialog& temp = open("Command1_1", "HVAC_AirTemp");
        EXPECT_EQ(text(temp, "invalue_0"), QString()) << closing;
        EXPECT_EQ(temp.TimePeriod->text(), QStringLiteral("Dagtid")) << closing;
        control<QLineEdit>(temp, "invalue_0")->setText(QStringLiteral("18"));
        control<QPushButton>(temp, closing)->click();
    }
    // A dialog still open is only brought up again, with what the user typed in it.
    HvacInfoDialog& recovery = open("Exchanger", "HVAC_HeatExchange");
    control<QLineEdit>(recovery, "VGRAD_0")->setText(QStringLiteral("70"));
    HvacInfoDialog& again = open("Exchanger", "HVAC_HeatExchange");
    EXPECT_EQ(&again, &recovery);
    EXPECT_EQ(text(again, "VGRAD_0"), QStringLiteral("70"));
}

}  // namespace
}  // namespace kr7

#include "input/climate_control/sfp_window.h"

#include "core/ui/typed_values_test_support.h"
#include "core/ui/number_fields.h"
#include "core/numbers/number_format.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "input/air_handling_unit/v_cav.h"
#include "model/hvac/fan_power.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// The chart names the units at the ends of its axes in its own words.
TEST(SfpChart, TheAxesNameTheirUnitsInTheChartsOwnWords)
{
    const kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    const SfpChartData c = SfpChart(1, 1, 2.0f, false, 1.0f, 0.75f, 0.5f, 0.6f);
    EXPECT_EQ(swedish.texts().Strings(c.flowUnitText), QStringLiteral("[l/s.m2)]"));
    EXPECT_EQ(swedish.texts().Strings(c.sfpUnitText), QStringLiteral("[kW/(m³/s)]"));
}

TEST(SfpChart, NiceAxesAndTheCurveOfEachMode)
{
    struct Axis { double v, end, label; };
    for (const Axis& a : {Axis{25, 30, 10}, Axis{0.95, 1, 1}, Axis{2.6, 3, 1}, Axis{1.2, 2, 1}}) {
        const SfpAxis x = SfpNiceAxis(a.v);
        EXPECT_DOUBLE_EQ(x.end, a.end) << a.v;
        EXPECT_DOUBLE_EQ(x.label, a.label) << a.v;
        EXPECT_DOUBLE_EQ(x.grid, a.label / 10) << a.v;
    }
    // Linear: break 0.5, design 1, limit 0.6, design SFP 2.0; tested at 0.75.
    SfpChartData c = SfpChart(1, 1, 2.0f, false, 1.0f, 0.75f, 0.5f, 0.6f);
    ASSERT_TRUE(c.shown);
    EXPECT_NEAR(c.testSfp, 1.3, 1e-6);
    EXPECT_EQ(c.curve, (QPolygonF{{0, 0.6f}, {0.5, 0.6f}, {1, 2}}));
    // A test flow above the design flow widens the x axis to it.
    c = SfpChart(6, 1, 2.0f, false, 1.2f, 2.6f, 0, 0);
    EXPECT_DOUBLE_EQ(c.x.end, 3);
    EXPECT_EQ(c.curve, (QPolygonF{{0, 2}, {1.2f, 2}}));
    // A variable air volume with speed control: the flow ratio to 1.5, marked in the first legend line.
    c = SfpChart(0, 2, 2.0f, true, 1.0f, 0.5f, 0, 0);
    EXPECT_NEAR(c.testSfp, 2.0 * std::pow(0.5, 1.5), 1e-5);
    EXPECT_TRUE(c.legendChecked[0]);
    EXPECT_FALSE(c.legendChecked[1]);
    // Mode 4 with the highest SFP at ten times the design SFP reaches up to the curve at 1 % of the flow.
    c = SfpChart(4, 1, 2.0f, false, 1.0f, 0, 0, 20.0f);
    EXPECT_GT(c.y.end, 2.0);
    // No design SFP or flow, or no mode: nothing is shown.
    EXPECT_FALSE(SfpChart(1, 1, 0, false, 1, 0, 0, 0).shown);
    EXPECT_FALSE(SfpChart(1, 1, 2, false, 0, 0, 0, 0).shown);
    EXPECT_FALSE(SfpChart(-1, 1, 2, false, 1, 0, 0, 0).shown);
}

TEST(SfpPercentChart, TheOlderChartInPercentOfTheDesignValues)
{
    // Design SFP 2.0 at the design flow 1 l/s m²; the test SFP is read off the percent curve.
    struct Case {
        const char* what;
        int mode, systemKind;
        bool speedControl;
        float testFlow, breakFlow, limit;
        double sfp;
    };
    const Case cases[] = {
        // 50 % to 100 % of the flow rises from 30 % (0.6 of 2.0) to 100 %: 75 % gives 65 %.
        {"linear", 1, 1, false, 0.75f, 0.5f, 0.6f, 1.3},
        {"standard of a CAV is constant", 0, 1, true, 0.5f, 0, 0, 2.0},
        {"standard of a VAV with speed control", 0, 2, true, 0.5f, 0, 0, 2.0 * std::pow(0.5, 1.5)},
        {"standard of a VAV without", 0, 2, false, 0.5f, 0, 0, 1.0},
        // Below 25 % the whole SFP is capped: 3.16 % + 4^2.5 % = 35.2 % under a cap of 50 %, then of 25 %.
        {"speed-controlled under its cap", 4, 1, false, 0.1f, 0, 1.0f, 2.0 * (100 * std::pow(0.1, 1.5) + 32) / 100},
        {"speed-controlled at its cap", 4, 1, false, 0.1f, 0, 0.5f, 0.5},
        {"vane-controlled above 25 %", 5, 1, false, 0.5f, 0, 0.5f, 1.0},
        // Below the break flow the limit; above it the rise to the power 1 from the break flow on.
        {"vane with a lowest SFP, below the break", 3, 1, false, 0.3f, 0.5f, 0.6f, 0.6},
        {"vane with a lowest SFP, above the break", 3, 1, false, 0.75f, 0.5f, 0.6f, 0.6 + 1.4 * 25.0 / 50},
    };
    for (const Case& c : cases) {
        const SfpPercentChartData d = SfpPercentChart(c.mode, c.systemKind, 2.0f, c.speedControl, 1.0f, c.testFlow,
                                                      c.breakFlow, c.limit);
        ASSERT_TRUE(d.shown) << c.what;
        EXPECT_NEAR(d.testSfp, c.sfp, 1e-4) << c.what;
        EXPECT_NEAR(d.testSfpPercent, 100 * c.sfp / 2.0, 1e-3) << c.what;
        EXPECT_NEAR(d.testPercent, 100 * c.testFlow, 1e-3) << c.what;
    }
    // The newer routine caps only the rise: the two charts part below 25 %.
    EXPECT_NEAR(GetSFP_foraflow(4, 1, 2.0f, 0, 1.0f, 0.1f, 0, 0.5f), 2.0 * std::pow(0.1, 1.5) + 0.5, 1e-4);
    // No test flow: no markers. No design flow or SFP: nothing drawn, the design SFP tested.
    EXPECT_EQ(SfpPercentChart(1, 1, 2.0f, false, 1.0f, 0, 0.5f, 0.6f).testPercent, 0.0);
    for (const SfpPercentChartData& d : {SfpPercentChart(1, 1, 2.0f, false, 0, 0.5f, 0.5f, 0.6f),
                                         SfpPercentChart(1, 1, 0, false, 1.0f, 0.5f, 0.5f, 0.6f)}) {
        EXPECT_FALSE(d.shown);
        EXPECT_TRUE(d.curve.isEmpty());
        EXPECT_EQ(d.testSfp, d.dimSfp);
    }
    // The linear curve runs from the limit at the break flow to the design point.
    EXPECT_EQ(SfpPercentChart(1, 1, 2.0f, false, 1.0f, 0, 0.5f, 0.6f).curve.size(), 3);
}

// The fan-power window on an air-handling unit window of a CAV unit: design flow 1 l/s m², SFP 2.0.
struct SfpWindowTest : ::testing::Test {
    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectHvac hvac;
    Array<float, 1> curve{{0, 2}};
    float leaking = 0, leaking2 = 0;
    std::unique_ptr<V_CAV> unit;

    float area = 600;

    void open(const Texts& texts)
    {
        for (int d = 1; d <= 2; ++d) {
            hvac.Kr_Systemval(d) = 1;
            hvac.Kr_SupplyAirFlow_Max(d) = 1;
            hvac.Kr_FlowExcSort(d, 1) = 0;
            hvac.Kr_FlowExcData(d, 1) = QStringLiteral("1");
            hvac.Kr_Fantal(d) = 2;
            hvac.Kr_SupplyAirTemp_low(d) = 16;
            hvac.Kr_SupplyAirTemp_high(d) = 18;
            hvac.Bl_UserFlowSel(d) = 1;
        }
        curve(0) = 1;
        curve(1) = 0.6f;
        curve(2) = 0.5f;
        UnitWindowSetting s;
        s.Kr_Totalyta = area;
        s.Kr_VOLYM = 3 * area;
        s.launch = [](const QString&) {};
        unit = std::make_unique<V_CAV>(UnitWorkingCopies{&hvac, &leaking, &leaking2, &curve}, s, prompt, texts);
        unit->Show();
    }
    template <typename T = QLineEdit>
    static T* get(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

// Flows typed in m³/h for the whole building are l/s per m² of floor by the building's floor area; the SFP
// (kW per m³/s) at a share of the design flow is the same whatever the area.
// The fan powers and flows take any value that is not negative; a negative one is refused.
TEST_F(SfpWindowTest, AnyFanPowerAndFlowThatIsNotNegativeIsTaken)
{
    open(english.texts());
    V_CAV_SFP_12 w(*unit, 2, prompt, english.texts());
    w.Show();
    testing::ExpectTypedValues(w, prompt,
                               {{"DimSFP_", 1500, true}, {"BreakSFP_", 2e6, true}, {"BreakSFP_", -1, false}, {"TestFlöde", 2e6, true}});
}

// In modes 4 and 5 the limit is the highest SFP: a refused limit is told by that name, and the limit the
// mode starts from, ten times the design SFP, is a number the box holds even for the largest design SFP.
TEST_F(SfpWindowTest, TheHighestSfpIsToldByItsNameAndStartsAsANumberTheBoxHolds)
{
    open(english.texts());
    V_CAV_SFP_12 w(*unit, 1, prompt, english.texts());
    w.Show();
    get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(4);
    ASSERT_EQ(get<QLabel>(w, "Label4")->text(), english.texts().Strings(4614));
    EXPECT_EQ(get(w, "BreakSFP_")->text(), "20");
    struct Case { int mode; int name; };
    for (const Case& c : {Case{4, 4614}, Case{5, 4614}, Case{2, 4613}}) {
        get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(c.mode);
        prompt.clear();
        testing::TypeInto(get(w, "BreakSFP_"), "-1");
        emit get(w, "BreakSFP_")->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1) << c.mode;
        EXPECT_TRUE(prompt.messages().last().contains(QLatin1Char('"') + english.texts().Strings(c.name) + QLatin1Char('"')))
            << c.mode << " " << prompt.messages().last().toStdString();
    }
    get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(1);
    prompt.clear();
    testing::TypeInto(get(w, "DimSFP_"), "1e38");
    emit get(w, "DimSFP_")->editingFinished();
    ASSERT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(5);
    const std::optional<double> preset = ReadNumberField(get(w, "BreakSFP_")->text(), 0, 3.4028234663852886e38);
    ASSERT_TRUE(preset.has_value()) << get(w, "BreakSFP_")->text().toStdString();
    EXPECT_GT(*preset, 1e38);
    get<QPushButton>(w, "OK")->click();
    EXPECT_FALSE(w.isVisible()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(std::isfinite(unit->Kr_SFP_CurveCav(1)));
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 5.0f);
}

// The older window's limit is the highest SFP in modes 4 and 5 as well: a refused limit is told by that
// name there and by the lowest SFP's in the other modes.
TEST_F(SfpWindowTest, TheOlderWindowTellsTheHighestSfpByItsName)
{
    open(english.texts());
    V_CAV_SFP old(*unit, 1, prompt, english.texts());
    old.Show();
    struct Case { int mode; int name; };
    for (const Case& c : {Case{4, 4614}, Case{5, 4614}, Case{1, 4613}, Case{3, 4613}}) {
        get<QComboBox>(old, "SelectSFPMode")->setCurrentIndex(c.mode);
        EXPECT_EQ(get<QLabel>(old, "Label4")->text(), english.texts().Strings(c.name)) << c.mode;
        prompt.clear();
        testing::TypeInto(get(old, "SFPV0"), "-1");
        emit get(old, "SFPV0")->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1) << c.mode;
        EXPECT_TRUE(prompt.messages().last().contains(QLatin1Char('"') + english.texts().Strings(c.name) + QLatin1Char('"')))
            << c.mode << " " << prompt.messages().last().toStdString();
    }
    old.reject();
}

TEST_F(SfpWindowTest, FlowsInCubicMetresPerHourArePerSquareMetreOfTheFloorArea)
{
    for (const float a : {600.0f, 2400.0f}) {
        area = a;
        open(english.texts());
        get<QComboBox>(*unit, "SelSortMaxFlow")->setCurrentIndex(7);
        get(*unit, "MaxFlowExc")->setText("2160");
        unit->findChild<QCheckBox*>(QStringLiteral("FreqContr"))->setChecked(true);
        curve(0) = 0;
        unit->Kr_SFP_CurveCav(0) = 0;
        V_CAV_SFP_12 w(*unit, 2, prompt, english.texts());
        w.Show();
        // 2160 m³/h is 600 l/s: 1 l/s m² on 600 m², 0.25 on 2400 m².
        EXPECT_NEAR(w.DimFlow, 600.0f / a, 1e-5) << a;
        get<QComboBox>(w, "TestFlödeSort")->setCurrentIndex(7);
        get(w, "TestFlöde")->setText("1080");
        EXPECT_NEAR(w.TestFlow, 300.0f / a, 1e-5) << a;
        EXPECT_EQ(get<QLabel>(w, "Flowinfo_1")->text(), Format(300.0 / a, QStringLiteral("0.00")) + " l/s m²") << a;
        // Half the design flow with speed control: 2.0 × 0.5^1.5 kW/(m³/s).
        EXPECT_NEAR(w.TestSFP, 2.0 * std::pow(0.5, 1.5), 1e-4) << a;
        // OK leaves the design flow in m³/h.
        get<QPushButton>(w, "OK")->click();
        EXPECT_EQ(get(*unit, "MaxFlowExc")->text(), "2160") << a;
        EXPECT_EQ(get<QComboBox>(*unit, "SelSortMaxFlow")->currentIndex(), 7) << a;
        unit.reset();
    }
}

// The two legend lines of each mode, in the chart's own words; the first line of modes 4 and 5 goes on
// in the second and ends with a blank.
TEST_F(SfpWindowTest, EachModeNamesItsCurveInTheLegend)
{
    open(swedish.texts());
    const QString power15 = QString::fromUtf8("SFP varierar med flödet upphöjt till 1.5");
    const QString power1 = QString::fromUtf8("SFP varierar med flödet upphöjt till 1");
    const QString constant = QString::fromUtf8("SFP är konstant");
    const QString above25 = QString::fromUtf8("då flödet är större än 25% av dim flöde");
    struct Case { int kind, mode; bool speed; QString first, second; };
    const Case cases[] = {
        {2, 0, true, "(X) " + power15, "( ) " + power1},
        {2, 0, false, "( ) " + power15, "(X) " + power1},
        {1, 0, false, constant, ""},
        {1, 1, false, QString::fromUtf8("SFP varierar linjärt"), ""},
        {1, 2, false, power15, ""},
        {1, 3, false, power1, ""},
        {1, 4, false, power15 + " ", above25},
        {1, 5, false, power1 + " ", above25},
        {1, 6, false, constant, ""},
    };
    for (const Case& c : cases) {
        V_CAV_SFP_12 w(*unit, c.kind, prompt, swedish.texts());
        w.Show();
        get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(c.mode);
        if (c.mode == 0)
            get<QCheckBox>(w, "FreqContr")->setChecked(c.speed);
        EXPECT_EQ(get<QLabel>(w, "Desc_0")->text(), c.first) << c.kind << " " << c.mode;
        EXPECT_EQ(get<QLabel>(w, "Desc_1")->text(), c.second) << c.kind << " " << c.mode;
        w.reject();
    }
}

TEST_F(SfpWindowTest, OkAndTheTestButtonsWriteIntoTheUnitWindowCancelDoesNot)
{
    open(english.texts());
    ASSERT_NE(get<QPushButton>(*unit, "SFP_set"), nullptr);
    V_CAV_SFP_12 w(*unit, 1, prompt, english.texts());
    w.Show();
    // It opens on the stored mode, limit and break flow.
    EXPECT_EQ(get<QComboBox>(w, "SelectSFPMode")->currentIndex(), 1);
    EXPECT_EQ(get(w, "BreakSFP_")->text(), kr7::testing::InLocale("0.6"));
    // The chart writes its scales in Arial.
    EXPECT_EQ(get<QWidget>(w, "SFPGraph")->font().family(), QStringLiteral("Arial"));
    get(w, "TestFlöde")->setText(kr7::testing::InLocale("0.75"));
    EXPECT_NEAR(w.TestSFP, 1.3f, 1e-5);
    EXPECT_EQ(get<QLabel>(w, "TestResultat")->text(),
              english.texts().Strings(4622) + Format(1.3, QStringLiteral("0.00")) + " " + english.texts().Strings(4612));
    // Cancel stores nothing.
    get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(3);
    get<QPushButton>(w, "cancel")->click();
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 1.0f);
    // "Put in the SFP" writes the tested SFP and the curve settings.
    w.Show();
    get(w, "TestFlöde")->setText(kr7::testing::InLocale("0.75"));
    get<QPushButton>(w, "SaveTest_0")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(get(*unit, "fantal")->text(), Format(1.3, QStringLiteral("0.00")));
    EXPECT_EQ(unit->Kr_SFP_CurveCav(1), 0.6f);
    // A bad number is refused and nothing is stored.
    w.Show();
    get<QComboBox>(w, "SelectSFPMode")->setCurrentIndex(2);
    get(w, "BreakSFP_")->setText("1e40");
    get<QPushButton>(w, "OK")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(prompt.shown().empty());
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 1.0f);
    // A number too large to hold, as typed: the figures read it as 0 and go on, OK refuses it.
    get(w, "BreakSFP_")->setText(kr7::testing::InLocale("0.8"));
    prompt.clear();
    EXPECT_NO_THROW(get(w, "TestFlöde")->setText("1e400"));
    EXPECT_NO_THROW(get(w, "DimSFP_")->setText("1e400"));
    get<QPushButton>(w, "OK")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(prompt.shown().empty());
    get(w, "TestFlöde")->setText(kr7::testing::InLocale("0.75"));
    get(w, "DimSFP_")->setText("2");
    // OK stores the mode; the unit window's OK brings the curve into its working copy.
    get(w, "BreakSFP_")->setText(kr7::testing::InLocale("0.8"));
    get<QPushButton>(w, "OK")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 2.0f);
    EXPECT_EQ(curve(0), 1.0f);
    ASSERT_TRUE(unit->Ok_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(curve(0), 2.0f);
    EXPECT_EQ(curve(1), 0.8f);
}

TEST_F(SfpWindowTest, TheOlderWindowOpensFromTheNewerAndStoresOnItsOwnOk)
{
    open(english.texts());
    V_CAV_SFP_12 w(*unit, 1, prompt, english.texts());
    w.Show();
    get<QPushButton>(w, "Old")->click();
    QDialog* old = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("V_CAV_SFP") && top->isVisible())
            old = static_cast<QDialog*>(top);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(w.isVisible());
    // It opens on the stored curve: linear, limit 0.6, break flow 0.5 l/s m².
    EXPECT_EQ(get<QComboBox>(*old, "SelectSFPMode")->currentIndex(), 1);
    EXPECT_EQ(get<QComboBox>(*old, "SelectSFPMode")->count(), 6);
    EXPECT_EQ(get(*old, "SFPV0")->text(), kr7::testing::InLocale("0.6"));
    get(*old, "TestFlöde")->setText(kr7::testing::InLocale("0.75"));
    EXPECT_EQ(get<QLabel>(*old, "TestResultat")->text(),
              english.texts().Strings(4622) + Format(1.3, QStringLiteral("0.00")) + " " + english.texts().Strings(4612));
    // A bad number is refused and nothing is stored.
    get(*old, "SFPV0")->setText("abc");
    get<QPushButton>(*old, "OK")->click();
    EXPECT_TRUE(old->isVisible());
    EXPECT_FALSE(prompt.shown().empty());
    EXPECT_EQ(unit->Kr_SFP_CurveCav(1), 0.6f);
    // Cancel stores nothing.
    get<QComboBox>(*old, "SelectSFPMode")->setCurrentIndex(3);
    get<QPushButton>(*old, "cancel")->click();
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 1.0f);
    // "Put in flow and SFP": the test flow becomes the unit's design flow, chosen by hand.
    get<QPushButton>(w, "Old")->click();
    EXPECT_TRUE(old->isVisible());
    get<QComboBox>(*old, "SelectSFPMode")->setCurrentIndex(3);
    get(*old, "SFPV0")->setText(kr7::testing::InLocale("0.8"));
    get(*old, "TestFlöde")->setText(kr7::testing::InLocale("0.75"));
    get<QPushButton>(*old, "SaveTest_1")->click();
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(get(*unit, "MaxFlowExc")->text(), kr7::testing::InLocale("0.75"));
    EXPECT_FALSE(get<QCheckBox>(*unit, "Auto_flow")->isChecked());
    // 0.8 up to 0.5 l/s m², rising to 2.0 at 1: 0.75 gives 1.4.
    EXPECT_EQ(get(*unit, "fantal")->text(), Format(1.4, QStringLiteral("0.00")));
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 3.0f);
    EXPECT_EQ(unit->Kr_SFP_CurveCav(1), 0.8f);
    EXPECT_EQ(unit->Kr_SFP_CurveCav(2), 0.5f);
    // A stored constant curve, which has no entry here, opens without a mode and is kept by OK.
    unit->Kr_SFP_CurveCav(0) = 6;
    get<QPushButton>(w, "Old")->click();
    EXPECT_EQ(get<QComboBox>(*old, "SelectSFPMode")->currentIndex(), -1);
    get<QPushButton>(*old, "OK")->click();
    EXPECT_EQ(unit->Kr_SFP_CurveCav(0), 6.0f);
    w.reject();
}

TEST_F(SfpWindowTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        open(language->texts());
        V_CAV_SFP_12 w(*unit, 1, prompt, language->texts());
        w.Show();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(w, QStringLiteral("sfp_%1").arg(language == &swedish ? "sv" : "en"));
        kr7::testing::SaveScreenshot(*unit, QStringLiteral("unit_sfp_%1").arg(language == &swedish ? "sv" : "en"));
        V_CAV_SFP old(*unit, 1, prompt, language->texts());
        old.Show();
        old.findChild<QLineEdit*>(QStringLiteral("TestFlöde"))->setText(kr7::testing::InLocale("0.75"));
        const QStringList unboundOld = kr7::testing::UnboundTexts(old, language->texts());
        EXPECT_TRUE(unboundOld.isEmpty()) << unboundOld.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(old, QStringLiteral("sfp_old_%1").arg(language == &swedish ? "sv" : "en"));
        old.reject();
    }
}

}  // namespace
}  // namespace kr7

#include "input/uvalue/trans_form.h"

#include "core/testing/locale_numbers.h"
#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct TransmissionWindow : ::testing::Test {
    ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    std::unique_ptr<TransForm> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        TransFormSource source;
        source.tables.indoorTemp = [](int, int, int) { return 21.0f; };
        source.tables.dayPartTemp = [](int, int c) { return c / 2.0f; };
        source.tables.dayPartHours = [](int p, int c) { return c == 0 ? (p == 1 ? 1000.0f : 2000.0f) : 0.0f; };
        source.tables.slabUnderTemp = [](int, int) { return 8.0f; };
        source.tables.leakageLoss = [](int, double, double) { return 50.0f; };
        source.buildingUA = {0.1f, 0.2f, 0.05f};
        source.totalArea = 100;
        window = std::make_unique<TransForm>(source, prompt, swedish.texts());
    }
    QLineEdit* box(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QString result(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
};

// The temperatures are any temperature, the conductances any that is not negative.
TEST_F(TransmissionWindow, AnyTemperatureAndAnyConductanceThatIsNotNegativeIsTaken)
{
    window->show();
    testing::ExpectTypedValues(*window, prompt,
                               {{"Temp", 80, true}, {"UA_3", -60, true}, {"UA_0", 2000, true}, {"UA_0", -1, false}});
}

// A change of language while the window is open gives the results their unit in the loaded language.
TEST_F(TransmissionWindow, TheResultsFollowAChangeOfLanguage)
{
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    TransFormSource source;
    source.tables.dayPartTemp = [](int, int c) { return c / 2.0f; };
    source.tables.dayPartHours = [](int p, int c) { return c == 0 ? (p == 1 ? 1000.0f : 2000.0f) : 0.0f; };
    source.buildingUA = {0.1f, 0.2f, 0.05f};
    source.totalArea = 100;
    TransForm w(source, prompt, language.texts());
    ASSERT_TRUE(w.findChild<QLabel*>("Trans_1_1")->text().endsWith(QString::fromUtf8(" kWh/m².år")));
    QString english = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(english), 2);
    w.followLanguage();
    EXPECT_EQ(w.findChild<QLabel*>("Trans_1_1")->text(), kr7::testing::InLocale("4.0 kWh/m².year"));
    // Day and night at 0 °C, 20 °C indoors, 8 °C under the slab: 0.2 × 20 K × 3000 h + 0.1 × 20 K × 3000 h
    // + 0.05 × 12 K × 3000 h = 19 800 Wh per m² of floor.
    EXPECT_EQ(w.findChild<QLabel*>("Trans_s_0")->text(), kr7::testing::InLocale("19.8 kWh/m2"));
}

TEST_F(TransmissionWindow, OpensWithTheBuildingsConductancesAndCalculates)
{
    EXPECT_EQ(window->windowTitle(), "Beräkna transmission");
    EXPECT_EQ(box("UA_1")->text(), kr7::testing::InLocale("0.20"));
    EXPECT_EQ(box("UA_0")->text(), kr7::testing::InLocale("0.10"));
    EXPECT_EQ(box("UA_3")->text(), kr7::testing::InLocale("8.0"));
    EXPECT_EQ(box("UA_4")->text(), kr7::testing::InLocale("0.50"));
    // Damped: 0.2 × 20 K × 1000 h by day = 4 kWh/m².
    EXPECT_EQ(result("Trans_1_1"), kr7::testing::InLocale("4.0 kWh/m².år"));
    EXPECT_EQ(result("Trans_1_2"), kr7::testing::InLocale("8.0 kWh/m².år"));
    EXPECT_EQ(result("Trans_1_0"), kr7::testing::InLocale("12.0 kWh/m².år"));
    // The conductances are per m² of floor, and their units say so.
    for (int i : {1, 2, 3, 5})
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Sort_%1").arg(i))->text(), QString("W/(° C·m²)")) << i;
}

TEST_F(TransmissionWindow, ZeroConductancesGiveZeroAndTheBuildingModeHidesTheInputs)
{
    for (int i : {0, 1, 2, 4})
        box(QStringLiteral("UA_%1").arg(i))->setText("0");
    for (const char* r : {"Trans_1_0", "Trans_2_1", "Trans_3_2", "Trans_4_0"})
        EXPECT_EQ(result(r), kr7::testing::InLocale("0.0 kWh/m².år")) << r;
    EXPECT_EQ(result("Trans_s_0"), kr7::testing::InLocale("0.0 kWh/m2"));
    window->show();
    window->findChild<QCheckBox*>("ADV")->setChecked(true);
    EXPECT_FALSE(box("Temp")->isVisible());
    EXPECT_NE(result("Trans_1_0"), QString("0.0 kWh/m².år"));
}

// A conductance the window accepts but whose heat loss is beyond what its table of results holds never
// shows as 0.0 kWh/m².år: a figure too large says so, a figure that fits is the number it is.
TEST_F(TransmissionWindow, AHeatLossTooLargeForItsTableSaysSoInsteadOfZero)
{
    const QString tooLarge = swedish.texts().Strings(9510);
    for (int i : {0, 2, 4})
        box(QStringLiteral("UA_%1").arg(i))->setText("0");
    box("UA_1")->setText(kr7::testing::InLocale("1e38"));
    // Damped by day: 1e38 × 20 K × 1000 h = 2e42 Wh per m² of floor, beyond single precision.
    EXPECT_EQ(result("Trans_1_1"), tooLarge);
    EXPECT_EQ(result("Trans_1_0"), tooLarge);
    EXPECT_EQ(result("Trans_s_0"), tooLarge);
    // 1e30 × 20 K × 1000 h = 2e34 Wh = 2e31 kWh per m² of floor fits, and shows as that number.
    box("UA_1")->setText(kr7::testing::InLocale("1e30"));
    EXPECT_NE(result("Trans_1_1"), tooLarge);
    EXPECT_TRUE(result("Trans_1_1").startsWith(QStringLiteral("2")) && result("Trans_1_1").size() > 20) << result("Trans_1_1").toStdString();
}

TEST_F(TransmissionWindow, ABadNumberIsNamed)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    box("Temp")->setFocus();
    box("Temp")->setText("abc");
    box("UA_0")->setFocus();  // leaves the field
    EXPECT_TRUE(prompt.showed("Inumhustemperatur")) << prompt.messages().join('|').toStdString();
}

TEST_F(TransmissionWindow, Screenshot)
{
    window->show();
    testing::SaveScreenshot(*window, QStringLiteral("trans_form"));
}

}  // namespace
}  // namespace kr7

#include "input/climate_control/calc_return_air.h"

#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/form_translation.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class ReturnAirTest : public ::testing::Test {
protected:
    std::unique_ptr<Calc_ReturnAir> open(const Texts& texts)
    {
        ReturnAirHooks h;
        h.project = [this]() -> ProjectModel& { return project; };
        h.toClimateWindow = [this](float e) {
            if (!climateWindowOpen)
                return false;
            climateWindowValue = e;
            return true;
        };
        h.stored = [this] { ++stores; };
        auto w = std::make_unique<Calc_ReturnAir>(std::move(h), prompt, texts);
        w->Show();
        return w;
    }
    static QLineEdit* edit(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString result(float e) const { return english.texts().Strings(7565).arg(PlainText(DynamicValue(e), QLocale())); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectModel project;
    bool climateWindowOpen = false;
    float climateWindowValue = -1;
    int stores = 0;
};

// Open in Swedish, the window tells its result in English once English is chosen.
TEST_F(ReturnAirTest, AChangeOfLanguageReachesTheResultSentence)
{
    kr7::testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    auto w = open(language.texts());
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(),
              swedish.texts().Strings(7565).arg(PlainText(DynamicValue(50.0f), QLocale())));
    QString name = QStringLiteral("English.cod");
    ASSERT_EQ(language.language().SetLanguage(name), 2);
    QWidget main;
    FollowLanguageInWindows(main, language.texts(), {});
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(), result(50));
}

// What the model keeps for the next opening after Cancel or the close box is what the boxes hold, and a
// box's last number where its text is no number it takes (not 1e4, typed on the way to 1e40).
TEST_F(ReturnAirTest, CancelKeepsTheTypedNumbersButNoneARefusedTextPassedOn)
{
    for (const bool closeBox : {false, true}) {
        auto w = open(english.texts());
        kr7::testing::TypeInto(edit(*w, "SupFlow_Text"), QStringLiteral("3"));
        kr7::testing::TypeInto(edit(*w, "ExtTemp_Text"), QStringLiteral("1e40"));
        if (closeBox)
            w->close();
        else
            w->findChild<QPushButton*>("Cancel")->click();
        EXPECT_EQ(w->model().SupFlow, 3.0f) << closeBox;
        EXPECT_EQ(w->model().ExtTemp, 23.0f) << closeBox;
        w->Show();
        EXPECT_EQ(edit(*w, "ExtTemp_Text")->text(), "23") << closeBox;
        EXPECT_EQ(edit(*w, "SupFlow_Text")->text(), "3") << closeBox;
        edit(*w, "SupFlow_Text")->setText("2");
        w->reject();
    }
}

TEST_F(ReturnAirTest, TheFirstOpeningShowsHalfTheAirReturned)
{
    auto w = open(english.texts());
    EXPECT_EQ(edit(*w, "InletFlow_Text")->text(), "1");
    EXPECT_EQ(edit(*w, "SupTemp_Text")->text(), kr7::testing::InLocale("11.5"));
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(), result(50));
    EXPECT_FALSE(w->findChild<QLabel*>("OverAirLineText")->isVisible());
    // Every line is drawn, the smallest flow 20 wide.
    EXPECT_EQ(w->schematic().lineWidth[ReturnAirSchematic::Re], 20);
    EXPECT_EQ(w->schematic().lineWidth[ReturnAirSchematic::Sup], 40);
}

// In Swedish the schematic's names and the two result sentences read the window's own words, the per cent
// sign right after the number.
TEST_F(ReturnAirTest, InSwedishTheSchematicAndTheResultSentencesReadTheWindowsOwnWords)
{
    auto w = open(swedish.texts());
    const std::pair<const char*, const char*> names[] = {
        {"Outdoor_Label", "Ute"}, {"Building_Label", "Byggnad"}, {"Exhaust_Label", "Frånluft"},
        {"Supply_Label", "Tillluft"}, {"OverAirLineLabel", "Via läckage"}, {"FlowSort_Label", "Val av flödessort"}};
    for (const auto& [name, text] : names)
        EXPECT_EQ(w->findChild<QLabel*>(QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(),
              QStringLiteral("Detta motsvarar en total effektivitet på 50% på en värmeväxlare."));
    w->findChild<QComboBox*>("FlowSort_Combo")->setCurrentIndex(1);
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(),
              QStringLiteral("Detta motsvarar en effektivitet på 50% på en värmeväxlare."));
}

TEST_F(ReturnAirTest, FlowsHoldTogetherAndLeakageShows)
{
    auto w = open(english.texts());
    edit(*w, "ReFlow_Text")->setText("3");
    EXPECT_EQ(edit(*w, "ExtFlow_Text")->text(), "3");
    edit(*w, "ExtFlow_Text")->setText("2");
    EXPECT_EQ(edit(*w, "ReFlow_Text")->text(), "2");
    edit(*w, "ReFlow_Text")->setText("1");
    edit(*w, "SupFlow_Text")->setText("3");
    EXPECT_TRUE(w->findChild<QLabel*>("OverAirLineText")->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("OverAirLineText")->text(), kr7::testing::InLocale("1.00"));
    EXPECT_EQ(w->schematic().leakage, 1);
    edit(*w, "SupFlow_Text")->setText("1");
    // The return flow equals the supply flow: no outdoor air.
    EXPECT_EQ(w->schematic().lineWidth[ReturnAirSchematic::Inlet], 0);
    EXPECT_EQ(w->schematic().leakage, -1);
    // The unit only labels the flows: the efficiency stays, told in the unit choice's own sentence until
    // the next input is recalculated.
    const QString before = w->findChild<QLabel*>("ResLabel")->text();
    ASSERT_EQ(before, result(99.9f));
    w->findChild<QComboBox*>("FlowSort_Combo")->setCurrentIndex(2);
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(),
              english.texts().Strings(7515).arg(PlainText(DynamicValue(99.9f), QLocale())));
    EXPECT_EQ(w->findChild<QLabel*>("ExtFlow_LabelS")->text(), english.texts().Strings(7549));
    edit(*w, "ExtTemp_Text")->setText("24");
    edit(*w, "ExtTemp_Text")->setText("23");
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(), before);
}

// A flow may run either way: a negative supply flow is taken and its arrow turns; a temperature is any
// number; only an efficiency outside 0..100 % is refused.
TEST_F(ReturnAirTest, FlowsTakeEitherDirectionAndOnlyAnEfficiencyHasLimits)
{
    auto w = open(english.texts());
    edit(*w, "SupFlow_Text")->setText("-2");
    EXPECT_EQ(w->schematic().lineDirection[ReturnAirSchematic::Sup], -1);
    edit(*w, "ExtTemp_Text")->setText("150");
    edit(*w, "InletTemp_Text")->setText("-120");
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(ReturnAirTest, OkHandsTheEfficiencyToTheClimateWindowOrTheProject)
{
    project.hvac.Kr_Verkningsgrad.fill(80);
    {
        climateWindowOpen = true;
        auto w = open(english.texts());
        w->findChild<QPushButton*>("Ok")->click();
        EXPECT_EQ(climateWindowValue, 50.0f);
        EXPECT_EQ(project.hvac.Kr_Verkningsgrad(1), 80.0f);
        EXPECT_EQ(stores, 0);
    }
    climateWindowOpen = false;
    auto w = open(english.texts());
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(project.hvac.Kr_Verkningsgrad(1), 50.0f);
    EXPECT_EQ(project.hvac.Kr_Verkningsgrad(2), 50.0f);
    EXPECT_EQ(stores, 1);
    // A bad number is refused and nothing is handed on.
    w = open(english.texts());
    edit(*w, "ExtTemp_Text")->setText("varm");
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(stores, 1);
    // The exhaust as cold as the outdoor air recovers nothing.
    edit(*w, "ExtTemp_Text")->setText("0");
    EXPECT_EQ(w->findChild<QLabel*>("ResLabel")->text(), result(0));
}

TEST_F(ReturnAirTest, AHeatExchangerRaisesTheEfficiency)
{
    auto w = open(english.texts());
    w->findChild<QCheckBox*>("BeforeVXX_use")->click();
    EXPECT_TRUE(w->findChild<QLabel*>("TempAfterVXX_2")->isVisible());
    EXPECT_NE(w->findChild<QLabel*>("ResLabel")->text(), result(50));
    EXPECT_GT(w->model().Efficency2, 0.0f);
}

TEST_F(ReturnAirTest, TheOutdoorAirExchangerShowsTemperaturesOnlyWhileItHasAirOnBothSides)
{
    auto w = open(english.texts());
    auto* after = w->findChild<QLabel*>("TempAfterVXX_3");
    auto* before = w->findChild<QLabel*>("TempBeforeVXX_3");
    w->findChild<QCheckBox*>("AfterVXX_use")->click();
    EXPECT_TRUE(after->isVisible());
    EXPECT_TRUE(before->isVisible());
    auto* panel = w->findChild<QWidget*>("Picture1");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // All the extract air returned: nothing is left to preheat the outdoor air with; the exchanger's
    // panel goes with it.
    edit(*w, "ReFlow_Text")->setText("2");
    EXPECT_FALSE(after->isVisible());
    EXPECT_FALSE(before->isVisible());
    EXPECT_FALSE(w->schematic().exchanger3);
    EXPECT_FALSE(panel->isVisible());
    edit(*w, "ReFlow_Text")->setText("1");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(after->isVisible());
    EXPECT_TRUE(before->isVisible());
    EXPECT_TRUE(w->schematic().exchanger3);
    // The supply air all return air: no outdoor air passes the exchanger.
    edit(*w, "SupFlow_Text")->setText("1");
    EXPECT_FALSE(after->isVisible());
    EXPECT_FALSE(panel->isVisible());
    // Switched off, the labels stay hidden whatever the flows.
    edit(*w, "SupFlow_Text")->setText("2");
    w->findChild<QCheckBox*>("AfterVXX_use")->click();
    EXPECT_FALSE(after->isVisible());
}

TEST_F(ReturnAirTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        auto w = open(language->texts());
        w->findChild<QCheckBox*>("BeforeVXX_use")->click();
        w->findChild<QCheckBox*>("AfterVXX_use")->click();
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        kr7::testing::SaveScreenshot(*w, QStringLiteral("return_air_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7

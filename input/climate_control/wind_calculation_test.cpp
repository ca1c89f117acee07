/*
 * Drives the window through its own widgets, found by object name, and compares the shown texts,
 * the project and the hook counters with worked figures. A small building in the fixture gives
 * round sums, and open() joins a new window to it with hooks that record their calls. Tests that
 * need a second opening either show the same window again or make another on the same project.
 * Expected numbers go through the locale, so they hold with a decimal comma or a decimal point.
 */
#include "input/climate_control/wind_calculation.h"

#include "core/ui/typed_values_test_support.h"
#include "core/settings/language.h"
#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

// The project, the prompt and the texts belong to the fixture and the window to the test body, so
// the window is destroyed before the things it refers to. The counters add up over all windows
// opened in one test.
class WindCalculationTest : public ::testing::Test {
protected:
    WindCalculationTest()
    {
        auto& b = project.building;
        // The four walls, the roof and the base add up to 300 + 200 + 200 + 100 + 100 + 100 = 1000
        // m², the envelope area expected below.
        b.Kr_Wall(0, 0) = 300;
        b.Kr_Wall(1, 0) = 200;
        b.Kr_Wall(2, 0) = 200;
        b.Kr_Wall(3, 0) = 100;
        b.Kr_Roof(0) = 100;
        b.Kr_Base(0) = 100;
        // Volume, area and Kr_Floor(3) give the window its height: 3000 * 2 / 600 = 10.
        b.Kr_VOLYM = 3000;
        b.Kr_Totalyta = 600;
        b.Kr_Floor(3) = 2;
        // The leakage starts at a value that differs from the results expected below, so a test
        // can tell whether anything was stored.
        b.Kr_Leaking = 0.2f;
        b.Kr_Leaking2 = 0.2f;
    }
    // Returns a window that is already shown and loaded. The language flags are separate from the
    // texts, so a test can combine English words with the Estonian rule.
    std::unique_ptr<WindCalculation_II> open(const Texts& texts, bool swedish = false, bool estonian = false)
    {
        WindCalculationHooks h;
        h.project = [this]() -> ProjectModel& { return project; };
        h.swedish = [swedish] { return swedish; };
        h.estonian = [estonian] { return estonian; };
        // Records whether the window was still open at the moment of the call. window_ is set
        // before Show() and follows the window opened last.
        h.stored = [this] {
            ++stores;
            openWhileCalculated = window_ && window_->isVisible();
        };
        h.inputsKept = [this] { ++kept; };
        auto w = std::make_unique<WindCalculation_II>(std::move(h), prompt, texts);
        window_ = w.get();
        w->Show();
        return w;
    }
    // Gives null for a name that no line edit bears. The name is read as UTF-8, as the window
    // does, so that höjd is found.
    static QLineEdit* edit(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }

    kr7::testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    kr7::testing::ScriptedPrompt prompt;
    ProjectModel project;
    int stores = 0;
    int kept = 0;
    WindCalculation_II* window_ = nullptr;
    bool openWhileCalculated = false;
};

// Follows the whole path: defaults, a part taken out and put back, storing, and a second opening
// after the building has changed.
TEST_F(WindCalculationTest, APressureTestPutIntoTheBuilding)
{
    auto w = open(english.texts());
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), kr7::testing::InLocale("1000.0"));
    EXPECT_EQ(edit(*w, "höjd")->text(), kr7::testing::InLocale("10.0"));
    EXPECT_EQ(edit(*w, "Flow")->text(), "0.6");
    // The start value of 0.6 l/s per m² over 1000 m² is 600 l/s at the test pressure. The flow in
    // box 3 is 64.63 l/s, and 64.63 * 3.6 / 3000 = 0.078 air changes an hour, shown as 0.08.
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), kr7::testing::InLocale("0.08"));
    EXPECT_EQ(edit(*w, "ResultatText_7")->text(), kr7::testing::InLocale("0.12"));
    EXPECT_EQ(edit(*w, "ResultatText_3")->text(), kr7::testing::InLocale("64.63"));
    // Without the roof the envelope is smaller.
    w->findChild<QCheckBox*>("Part_4")->click();
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), kr7::testing::InLocale("900.0"));
    // The roof is ticked again before storing; otherwise the stored leakage would be that of 900
    // m².
    w->findChild<QCheckBox*>("Part_4")->click();
    w->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(w->isVisible());
    // The rounded 0.08 is expected, not 0.078: the building receives the figure as shown.
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking, 0.08f);
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking2, 0.12f);
    EXPECT_NEAR(project.building.Kr_Leakfakt, 11.18f, 0.01f);
    EXPECT_EQ(stores, 1);
    EXPECT_TRUE(openWhileCalculated);  // the calculation runs before the window closes
    // The next opening starts from what was kept, the roof box included.
    project.building.Kr_Roof(0) = 200;
    w->Show();
    // The roof grew from 100 to 200, so 1100.0 shows both that its box is still ticked and that
    // the areas are read anew from the building.
    EXPECT_EQ(edit(*w, "Surroundingarea")->text(), kr7::testing::InLocale("1100.0"));
}

// An area, a volume, a test flow, a height, a test pressure and a wind speed take any size that is not
// negative, a temperature difference any value; a negative height, area or flow is refused.
TEST_F(WindCalculationTest, AnyPossibleInputIsTakenAndANegativeHeightRefused)
{
    auto w = open(english.texts());
    // The third entry tells whether the value is taken. The large values guard against an upper
    // limit being set on a field, and the negative ones check the lower limit of 0.
    testing::ExpectTypedValues(*w, prompt,
                               {{"höjd", 1500, true},
                                {"höjd", -1, false},
                                {"FloorArea", 2e9, true},
                                {"BuildinVolume", 3e10, true},
                                {"Surroundingarea", 2e9, true},
                                {"Surroundingarea", -1, false},
                                {"Flow", 2e9, true},
                                {"Flow", -0.5, false},
                                {"Temp", 150, true},
                                {"PressureMeasurment", 2e5, true},
                                {"AverageWindValue", 2e4, true}});
}

TEST_F(WindCalculationTest, TheHelpButtonShowsTheRegulationTextExceptInEstonian)
{
    for (const bool estonian : {false, true}) {
        // English texts are used in both rounds, so the empty text can only come from the Estonian
        // hook and not from a language file.
        auto w = open(english.texts(), false, estonian);
        auto* panel = w->findChild<QWidget*>(QStringLiteral("BBRTEXTShow"));
        auto* text = w->findChild<QLabel*>(QStringLiteral("BBRTEXT"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(panel->isVisible());
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(text->text(), estonian ? QString() : english.texts().Strings(7527)) << estonian;
        w->findChild<QPushButton*>(QStringLiteral("textq"))->click();
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(WindCalculationTest, OkKeepsTheInputsInTheProjectForTheNextOpening)
{
    auto w = open(english.texts());
    edit(*w, "Flow")->setText("2160");
    w->findChild<QComboBox*>("MyFlowSort")->setCurrentIndex(3);
    edit(*w, "Temp")->setText("25");
    w->findChild<QRadioButton*>("AverageWind_0")->click();
    // The base starts ticked, so this click takes its 100 m² out and the envelope kept below is
    // 900.
    w->findChild<QCheckBox*>("Part_5")->click();
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_FALSE(w->isVisible());
    // Only the inputs: the leakage stays, nothing is calculated.
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking, 0.2f);
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(kept, 1);
    const PressureTestInputs& in = project.pressureTest;
    EXPECT_EQ(in.Bl_WindCalcStored, -1);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(0), 600);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(1), 3000);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(2), 2160);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(3), 3);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(4), 50);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(6), 900);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(7), 10);
    EXPECT_FLOAT_EQ(in.Kr_WindCalcIn(8), 25);
    EXPECT_EQ(in.Bl_WindCalcIn(0), -1);
    EXPECT_EQ(in.Bl_WindCalcIn(1), 0);
    // The parts start at index 4, so 8 is Part_4, still ticked, and 9 is Part_5, clicked off
    // above.
    EXPECT_EQ(in.Bl_WindCalcIn(8), 1);
    EXPECT_EQ(in.Bl_WindCalcIn(9), 0);
    // OK with nothing new keeps the project as it is.
    w->Show();
    // The inputs loaded from the project must come back equal from the fields, or this second OK
    // would count as a change and call the hook again.
    w->findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(kept, 1);

    // Another window on the project (as after the program was started again) opens on them; area and
    // volume are the building's as it is now.
    project.building.Kr_Totalyta = 2400;
    project.building.Kr_VOLYM = 12000;
    auto again = open(english.texts());
    EXPECT_EQ(edit(*again, "Flow")->text(), "2160");
    EXPECT_EQ(again->findChild<QComboBox*>("MyFlowSort")->currentIndex(), 3);
    EXPECT_EQ(edit(*again, "Temp")->text(), "25");
    EXPECT_TRUE(again->findChild<QRadioButton*>("AverageWind_0")->isChecked());
    EXPECT_FALSE(again->findChild<QCheckBox*>("Part_5")->isChecked());
    EXPECT_EQ(edit(*again, "FloorArea")->text(), "2400");
    EXPECT_EQ(edit(*again, "BuildinVolume")->text(), "12000");
    // 2160 m³/h is 600 l/s at 50 Pa; the windy site's 10 Pa gives (10/C)^(2/3)/2, shown in m³/h.
    const double C = 50 / std::pow(600.0, 1.5);
    // C is about 0.0034, so Qw is 205.2 / 2 = 102.6 l/s, or about 369.4 m³/h. Over 2400 m² that is
    // 0.15 and over a volume of 12000 it is 0.03 air changes an hour.
    const double Qw = std::pow(10 / C, 2.0 / 3.0) / 2;
    EXPECT_EQ(edit(*again, "ResultatText_3")->text(), Format(3.6 * Qw, QStringLiteral("0.00"), QLocale()));
    EXPECT_EQ(edit(*again, "ResultatText_2")->text(), Format(3.6 * Qw / 2400, QStringLiteral("0.00"), QLocale()));
    EXPECT_EQ(edit(*again, "ResultatText_0")->text(), Format(3.6 * Qw / 12000, QStringLiteral("0.00"), QLocale()));

    // Kept choices with no site option on give no result.
    project.pressureTest.Bl_WindCalcIn(0) = 0;
    // Option 0 was the one kept on, so none is left. The window must not fall back to its default
    // option 1, which would show a result for a site nobody chose.
    auto none = open(english.texts());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(none->findChild<QRadioButton*>(QStringLiteral("AverageWind_%1").arg(i))->isChecked()) << i;
    EXPECT_EQ(none->findChild<QLabel*>("Result_1")->text(), "?");
    EXPECT_EQ(edit(*none, "ResultatText_7")->text(), Format(0.0, QStringLiteral("0.00"), QLocale()));
}

// The list and the title share one cell, so exactly one of them may be visible. The title's text
// is checked in both languages, even where it is hidden.
TEST_F(WindCalculationTest, WithoutTheRegulationValueATitleLiesOverTheStartValues)
{
    for (bool sv : {true, false}) {
        auto w = open(sv ? swedish.texts() : english.texts(), sv);
        EXPECT_EQ(w->findChild<QComboBox*>("Startvalue")->isVisible(), sv);
        EXPECT_EQ(w->findChild<QWidget*>("Vind_P")->isVisible(), !sv);
        EXPECT_EQ(w->findChild<QLabel*>("Vind_L")->text(), (sv ? swedish : english).texts().Strings(7512));
    }
}

TEST_F(WindCalculationTest, NoTestOrABadNumberStoresNothing)
{
    auto w = open(english.texts());
    // A test pressure of 0 gives no valid result: the headings turn to a question mark and the
    // boxes show zero.
    edit(*w, "PressureMeasurment")->setText("0");
    EXPECT_EQ(w->findChild<QLabel*>("Result_1")->text(), "?");
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), kr7::testing::InLocale("0.00"));
    edit(*w, "PressureMeasurment")->setText("50");
    // A word counts as a flow of 0 while it is being typed, so the result is zero. The button then
    // checks the field, reports it once and keeps the window open.
    edit(*w, "Flow")->setText("mycket");
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), kr7::testing::InLocale("0.00"));
    w->findChild<QPushButton*>("Command2")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 1);
    EXPECT_FLOAT_EQ(project.building.Kr_Leaking, 0.2f);
    EXPECT_EQ(stores, 0);
}

TEST_F(WindCalculationTest, InSwedishTheRegulationValueLocksTheParts)
{
    auto w = open(swedish.texts(), true);
    EXPECT_EQ(w->findChild<QComboBox*>("Startvalue")->currentIndex(), 1);
    EXPECT_FALSE(w->findChild<QCheckBox*>("Part_0")->isEnabled());
    w->findChild<QRadioButton*>("AverageWind_3")->click();
    // With the last site option the whole tested flow counts: 0.6 * 1000 = 600 l/s, and 600 * 3.6
    // / 3000 = 0.72 air changes an hour.
    EXPECT_EQ(edit(*w, "ResultatText_0")->text(), Format(0.72, QStringLiteral("0.00"), QLocale()));
}

TEST_F(WindCalculationTest, ShownAgainWhileOpenItKeepsWhatWasTypedAndAfterClosingShowsWhatIsStored)
{
    auto w = open(english.texts());
    const QString stored = edit(*w, "Flow")->text();
    edit(*w, "Flow")->setText(kr7::testing::InLocale("3.5"));
    w->Show();
    EXPECT_EQ(edit(*w, "Flow")->text(), kr7::testing::InLocale("3.5"));
    // Closing by other means than a button keeps nothing, so the next opening shows the start
    // value again instead of the typed 3.5.
    w->close();
    w->Show();
    EXPECT_EQ(edit(*w, "Flow")->text(), stored);
    EXPECT_EQ(stores, 0);
}

// The expected words are compared letter by letter with the Swedish language file, spaces and full
// stops included, so the two can only change together.
TEST_F(WindCalculationTest, InSwedishTheStoreButtonTheHeadingsAndTheUnitsReadTheWindowsOwnWords)
{
    auto w = open(swedish.texts(), true);
    auto* store = w->findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* heading = w->findChild<QLabel*>(QStringLiteral("Result_7"));
    auto* windHeading = w->findChild<QLabel*>(QStringLiteral("Result_0"));
    ASSERT_TRUE(store && heading && windHeading);
    EXPECT_EQ(windHeading->text(), QStringLiteral("Omsättningar per timma beroende på vindtryck."));
    EXPECT_EQ(store->text(), QStringLiteral("Lägg in dessadata i byggnaden"));
    EXPECT_EQ(heading->text(), QStringLiteral("Omsättningar per timma beroende på vindtryck och termiskeffekt."));
    // The flow units and the result headings, in l/s and in m³/h, as the window builds them.
    auto* units = w->findChild<QComboBox*>(QStringLiteral("MyFlowSort"));
    // The order is checked as well as the words, because the index is what is calculated with and
    // kept in the project.
    ASSERT_EQ(units->count(), 4);
    EXPECT_EQ(units->itemText(0), QStringLiteral("l/s och m² omslutningsarea"));
    EXPECT_EQ(units->itemText(1), QStringLiteral("m³/h och m² omslutningsarea"));
    EXPECT_EQ(units->itemText(2), QStringLiteral("l/s Totalt"));
    EXPECT_EQ(units->itemText(3), QStringLiteral("m³/h Totalt"));
    auto result = [&w](int i) { return w->findChild<QLabel*>(QStringLiteral("Result_%1").arg(i))->text(); };
    EXPECT_EQ(result(1), QStringLiteral(" Luftflöde [l/s och m² omslutningsarea]"));
    EXPECT_EQ(result(2), QStringLiteral(" Luftflöde [l/s och m² Uppvärmd area]"));
    EXPECT_EQ(result(3), QStringLiteral(" Luftflöde [l/s Totalt]"));
    // Choosing another unit is enough to rebuild the headings; no field has to change. The second
    // bracket belongs to the text used for the last two headings in m³/h, so the first heading has
    // just one.
    units->setCurrentIndex(1);
    EXPECT_EQ(result(1), QStringLiteral(" Luftflöde [m³/h och m² omslutningsarea]"));
    EXPECT_EQ(result(2), QStringLiteral(" Luftflöde [[m³/h och m² Uppvärmd area]"));
    EXPECT_EQ(result(3), QStringLiteral(" Luftflöde [[m³/h Totalt]"));
}

TEST_F(WindCalculationTest, EveryTextComesFromTheLanguageFiles)
{
    for (auto* language : {&swedish, &english}) {
        // The Swedish flag goes with the Swedish texts, so the list of start values is covered in
        // one round and the title over it in the other.
        auto w = open(language->texts(), language == &swedish);
        // Gathers the texts that are not taken from the language in use and prints them one to a
        // line if the check fails.
        const QStringList unbound = kr7::testing::UnboundTexts(*w, language->texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The limits apply to the size the layout asks for, in both languages, so longer captions
        // that push the window past them fail here.
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
        kr7::testing::SaveScreenshot(*w, QStringLiteral("wind_calculation_%1").arg(language == &swedish ? "sv" : "en"));
    }
}

}  // namespace
}  // namespace kr7

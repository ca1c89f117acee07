/*
 * Drives three result windows the way a user would and checks what they show and store: the number
 * table, the average air flows and the corrections. Each test fills a result in memory, builds the
 * window on it, finds the widgets by object name and then reads texts, results and messages.
 * Messages gather in the scripted prompt, so a test that provokes one clears it before the next
 * step counts them. Several tests repeat their steps for both language files.
 */
#include "results/figures/average_flow.h"
#include "core/testing/locale_numbers.h"
#include "results/figures/change_results.h"
#include "results/figures/number_table_view.h"

#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

// The first letter tells the tests which language is loaded, and the first two go into the names
// of the screenshots, so a further file needs its own beginning.
const char* const LanguageFiles[] = {"Svenska.cod", "English.cod"};

// Takes the figures in the order day, night, total, but stores them under the day parts 1, 2 and
// 0. Energies are in Wh per m², so 1000 is shown as 1 kWh.
void fill(FysikalClass& q, float day, float night, float total, float pday, float pnight, float ptotal)
{
    q.setEne(1, day);
    q.setEne(2, night);
    q.setEne(0, total);
    q.setMaxeff(1, pday);
    q.setMaxeff(2, pnight);
    q.setMaxeff(0, ptotal);
}

// A result with figures in every row the table shows.
void fillResult(ResultatClass& r)
{
    // A factor that differs from row to row (1, 2.5, 4 and so on), so that a figure shown in the
    // wrong row is noticed. The first row's total is 1500, shown as 1.5.
    float f = 1;
    for (const auto& row : figures::NumberTableRows()) {
        // Row 21 is left out because its figures are set at the end without the factor 1000. The
        // factor still moves on for it, so later rows keep their values.
        if (row.row != 21)
            fill(*r.quantity(row.quantity), 1000 * f, 500 * f, 1500 * f, f, f / 2, f);
        f += 1.5f;
    }
    // The net needs are round figures the number table test looks for: the heating total 60000 is
    // shown as "60" and the cooling total 4000 as "4".
    fill(*r.BuildingHeat(), 40000, 20000, 60000, 20, 10, 20);
    fill(*r.BuildingCool(), 3000, 1000, 4000, 8, 4, 8);
    // These are shown as they stand, 24 as "24". Day parts 2 and 0 are equal on purpose: the
    // number table test expects the green of a met requirement at exact equality.
    r.BBR()->setEne(1, 24);
    r.BBR()->setEne(2, 80);
    r.BBR()->setEne(0, 80);
}

// The settings are built on env, so env must stay declared before them: members are constructed in
// the order of declaration. Each test gets a fresh fixture, so no result or message carries over
// from another.
class FigureWindowsTest : public ::testing::Test {
protected:
    FigureWindowsTest() : settings(env) {}
    SettingsEnvironment env;
    ProgramSettings settings;
    ResultatClass result;
    ScriptedPrompt prompt;
};

// The "?" of a heating or a cooling row, and of the net heating and cooling need, explains it in words
// of its own group in every sentence: the cooling coil's explanation says nothing of heat alone.
TEST_F(FigureWindowsTest, TheHelpOfAHeatingOrCoolingRowSpeaksOfItsOwnGroup)
{
    fillResult(result);
    settings.ShowBuildingNetNeed = 1;
    const struct {
        const char* button;
        bool cooling;
    } rows[] = {{"HelpE_0", false}, {"HelpE_1", false}, {"HelpE_3", false},  {"HelpE_4", false},
                {"HelpE_12", true}, {"HelpE_13", true}, {"HelpE_14", true},  {"HelpE_15", true},
                {"Help_N_0", true}, {"Help_N_1", false}};
    for (const char* file : LanguageFiles) {
        SCOPED_TRACE(file);
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        // Chooses the word to look for further down; the buttons and rows are the same in both
        // languages.
        const bool swedish = QString::fromLatin1(file).startsWith(u'S');
        NumberTableView view(prompt, language.texts());
        figures::NumberTableSource source;
        source.settings = &settings;
        source.latest = &result;
        source.totalArea = 600;
        source.numberText = [](int, double v) { return Format(v, QStringLiteral("0")); };
        // Set -1 stands for the latest result in the source, so no store of saved sets is needed
        // here.
        view.Dataval_Click(source, -1, QStringLiteral("Energi [kWh/m²]"));
        view.show();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.button);
            auto* help = view.findChild<QPushButton*>(QString::fromLatin1(row.button));
            ASSERT_NE(help, nullptr);
            help->click();
            // Word stems, so that inflected and compound words count too: "kyl" is found in
            // "kylbatteri" and "heat" in "heating". The comparison below ignores case, since a
            // sentence may begin with the word.
            const QString group = row.cooling ? (swedish ? QStringLiteral("kyl") : QStringLiteral("cool"))
                                              : (swedish ? QStringLiteral("värm") : QStringLiteral("heat"));
            // The help joins its sentences with line breaks and each is checked alone, so one good
            // sentence cannot cover for another. An empty help text splits into one empty part and
            // fails as well.
            const QString shown = view.findChild<QLabel*>(QStringLiteral("HelpText_0"))->text();
            for (const QString& sentence : shown.split(u'\n'))
                EXPECT_TRUE(sentence.contains(group, Qt::CaseInsensitive)) << sentence.toStdString();
        }
    }
}

TEST_F(FigureWindowsTest, NumberTableShowsTheRowsAndTheVerdict)
{
    fillResult(result);
    settings.Precentation_Mode_G = 1;
    settings.StaplesPropESort = 1;
    settings.ResDecimals = 1;
    settings.ShowBuildingNetNeed = 1;
    for (const char* file : LanguageFiles) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        NumberTableView view(prompt, language.texts());
        figures::NumberTableSource source;
        source.settings = &settings;
        source.latest = &result;
        source.totalArea = 600;
        // Builds the pattern from the number of decimals: 1 gives "0.0" and 2 gives "0.00". Zero
        // needs its own case, or the pattern would end in a bare point.
        source.numberText = [](int decimals, double v) {
            return Format(v, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0'));
        };
        view.Dataval_Click(source, -1, QStringLiteral("Energi [kWh/m²]"));
        view.placeRows(result, true);
        view.resize(view.sizeHint());
        view.show();

        // The first row has factor 1, so its total of 1500 Wh is 1.5 kWh, with the one decimal set
        // in ResDecimals.
        EXPECT_EQ(view.cell("Restot_E", 0)->text(), Format(1.5, QStringLiteral("0.0")));
        // The regulation row's edition as plain text.
        EXPECT_EQ(view.cell("Resdag_E", 21)->text(), QStringLiteral("24"));
        // A building value equal to its requirement meets it: green, as on the regulation panel.
        EXPECT_TRUE(view.cell("Restot_E", 21)->styleSheet().contains(QColor(0, 128, 0).name()));
        // The net needs come out without decimals here although the table above shows one.
        EXPECT_EQ(view.cell("Restot_N", 0)->text(), QStringLiteral("4"));   // cooling need
        EXPECT_EQ(view.cell("Restot_N", 1)->text(), QStringLiteral("60"));  // heating need
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Desc_N_0"))->text(), language.texts().Strings(1497));
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("Desc_E_5"))->text(), language.texts().Strings(7419));
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'\n').toStdString();

        const QStringList unbound = testing::UnboundTexts(view, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(view.sizeHint().height(), 740);
        testing::SaveScreenshot(view, QStringLiteral("number_table_%1").arg(QString::fromLatin1(file).left(2)));

        // The "?" of a row explains it; the help panel's Cancel hides it again.
        view.findChild<QPushButton*>(QStringLiteral("HelpE_0"))->click();
        auto* helpMenu = view.findChild<QWidget*>(QStringLiteral("HelpMenu"));
        ASSERT_TRUE(helpMenu->isVisible());
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("HelpText_0"))->text(),
                  language.texts().Strings(2907) + u'\n' + language.texts().Strings(3230));
        EXPECT_TRUE(testing::UnboundTexts(view, language.texts()).isEmpty());
        // Pressed while the first help is still open: the panel must take the new row's text
        // without being closed in between.
        view.findChild<QPushButton*>(QStringLiteral("Help_N_0"))->click();
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("HelpText_0"))->text(),
                  language.texts().Strings(2906) + u'\n' + language.texts().Strings(3230));
        view.findChild<QPushButton*>(QStringLiteral("HelpCancel"))->click();
        EXPECT_FALSE(helpMenu->isVisible());
        // A click on either of its texts, or on the panel itself beside them, hides it too.
        for (const char* part : {"HelpText_0", "HelpText_1", "HelpMenu"}) {
            view.findChild<QPushButton*>(QStringLiteral("HelpE_0"))->click();
            ASSERT_TRUE(helpMenu->isVisible());
            QWidget* target = view.findChild<QWidget*>(QString::fromLatin1(part));
            // The panel's own corner lies outside both texts and the button.
            const QPointF at = target == helpMenu ? QPointF(1, 1) : QPointF(2, 2);
            // Makes sure that the part is the panel itself or lies directly in it, so the click is
            // known to land inside the help.
            ASSERT_TRUE(target == helpMenu || target->parentWidget() == helpMenu);
            // Only the release is sent, so the release alone must hide the panel. The position is
            // given both within the widget and on the screen, as the event needs the two.
            QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(target, &release);
            EXPECT_FALSE(helpMenu->isVisible()) << part;
        }
        // A click on the panel's text puts it away too.
        view.findChild<QPushButton*>(QStringLiteral("HelpE_20"))->click();
        ASSERT_TRUE(helpMenu->isVisible());
        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("HelpText_0"))->text(), language.texts().Strings(302));
        QLabel* helpText = view.findChild<QLabel*>(QStringLiteral("HelpText_0"));
        // This time a whole click, press and then release. The left button counts as held during
        // the press but no longer at the release, hence the differing button states.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, QPointF(2, 2), helpText->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(helpText, &click);
        }
        EXPECT_FALSE(helpMenu->isVisible());

        // A stored set without a store is a fault the table reports with its own title.
        view.Dataval_Click(source, 3, QStringLiteral("x"));
        // Set 3 was asked for while the source names no store. Exactly one message must appear,
        // and it is cleared so that the next language can again expect none.
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("ResSiff-dataval"));
        prompt.clear();
    }
}

TEST_F(FigureWindowsTest, AverageFlowShowsTheChosenKind)
{
    AverageFlowTable table;
    // Each value spells out its own indices: averaging kind 3, day part 2 and day kind 2 give
    // 3.22. Two indices exchanged in the window would therefore show another number.
    for (int t = 0; t <= 3; ++t)
        for (int part = 0; part <= 2; ++part)
            for (int kind = 0; kind <= 2; ++kind)
                table.values(t, part, kind) = float(t) + 0.1f * float(part) + 0.01f * float(kind);
    for (const char* file : LanguageFiles) {
        ShippedLanguage language{QString::fromLatin1(file)};
        AverageFlow w(table, language.texts());
        w.show();
        auto value = [&](int i) { return w.findChild<QLabel*>(QStringLiteral("Value_%1").arg(i))->text(); };
        // Row weekdays (day kind 1): daytime, night-time, whole day.
        EXPECT_EQ(value(0), Format(0.11, QStringLiteral("0.00")));
        // Label 2 is the weekdays' whole day, day part 0 and day kind 1, hence 0.01. Label 8 is
        // the mean's whole day, where all three indices are 0.
        EXPECT_EQ(value(2), Format(0.01, QStringLiteral("0.00")));
        EXPECT_EQ(value(8), Format(0.0, QStringLiteral("0.00")));
        w.findChild<QListWidget*>(QStringLiteral("TypeOfFlowS"))->setCurrentRow(3);
        // Label 4 is row 1, column 1: weekends at night. Choosing list row 3 must refill the grid
        // without any further call.
        EXPECT_EQ(value(4), Format(3.22, QStringLiteral("0.00")));
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("average_flow_%1").arg(QString::fromLatin1(file).left(2)));
        w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
}

// Adds the floor area. The window holds it by reference, so the tests read this member after OK to
// see what was stored. It starts at 600 m² in each test.
class ChangeResultsTest : public FigureWindowsTest {
protected:
    QLineEdit* box(QWidget& w, const QString& name) { return w.findChild<QLineEdit*>(name); }
    float area = 600;
};

TEST_F(ChangeResultsTest, OkWithoutEditsKeepsEveryFigureExactly)
{
    // Figures with more digits than the three decimals shown. If OK wrote the texts back,
    // 1234.5678 would return from "1.235" as 1235.
    fill(*result.HeatRad(), 1234.5678f, 98.7654f, 1333.3332f, 12.34567f, 1.23456f, 12.34567f);
    fill(*result.BuildingHeat(), 55555.55f, 1, 2, 3, 4, 5.55555f);
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ChangeResults w(result, area, prompt, language.texts());
    w.show();
    EXPECT_EQ(box(w, QStringLiteral("EnergyDay_0"))->text(), Format(1.235, QStringLiteral("0.000")));
    w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Compared for equality rather than nearness, since even the smallest rounding would mean that
    // an untouched box was written.
    EXPECT_EQ(result.HeatRad()->Ene(1), 1234.5678f);
    EXPECT_EQ(result.HeatRad()->Maxeff(0), 12.34567f);
    EXPECT_EQ(result.BuildingHeat()->Ene(1), 55555.55f);
    EXPECT_EQ(area, 600.0f);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// The floor area is any above 0, the figures divide by it.
TEST_F(ChangeResultsTest, AnyFloorAreaAbove0IsTaken)
{
    ShippedLanguage language{QStringLiteral("English.cod")};
    ChangeResults w(result, area, prompt, language.texts());
    w.show();
    // Each entry names a box, a typed value and whether it is to be accepted: 0 is refused, while
    // 0.005 and two billion are taken.
    testing::ExpectTypedValues(w, prompt, {{"totyta", 0, false}, {"totyta", 0.005, true}, {"totyta", 2e9, true}});
}

TEST_F(ChangeResultsTest, AnEditAndOkChangeTheResultAndTheArea)
{
    ShippedLanguage language{QStringLiteral("English.cod")};
    int changed = 0;
    ChangeResults w(result, area, prompt, language.texts());
    w.projectChanged = [&] { ++changed; };
    w.show();
    // The comma has to be read as a decimal mark although the English texts are loaded. 42.5 kWh
    // is stored as 42500 Wh, while the power below is stored without conversion.
    box(w, QStringLiteral("EnergyTotal_19"))->setText(QStringLiteral("42,5"));
    box(w, QStringLiteral("PowerSet_20"))->setText(kr7::testing::InLocale("7.25"));
    box(w, QStringLiteral("totyta"))->setText(QStringLiteral("750"));
    w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(result.BuildingHeat()->Ene(0), 42500.0f);  // row 19 is the heating need
    EXPECT_EQ(result.BuildingCool()->Maxeff(0), 7.25f);  // row 20 the cooling need
    EXPECT_EQ(area, 750.0f);
    // Two figures and the area changed, yet the project is marked once: the call depends on the
    // area alone.
    EXPECT_EQ(changed, 1);
}

TEST_F(ChangeResultsTest, CancelAndBadValuesChangeNothing)
{
    fill(*result.FanPart(), 100, 50, 150, 2, 1, 2);
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    {
        // The block ends the first window before the loop opens others on the same result.
        ChangeResults w(result, area, prompt, language.texts());
        w.show();
        box(w, QStringLiteral("EnergyDay_10"))->setText(QStringLiteral("9"));
        w.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(result.FanPart()->Ene(1), 100.0f);
    // No number, an empty box and a number beyond the allowed range. All three must stop OK.
    for (const char* bad : {"abc", "", "1e40"}) {
        ChangeResults w(result, area, prompt, language.texts());
        w.show();
        // A good edit in a box that comes before the bad one. The 100 checked after the loop shows
        // that a refusal also holds back the good edits, so nothing is half stored.
        box(w, QStringLiteral("EnergyDay_10"))->setText(QStringLiteral("9"));
        // Set directly, so the bad text is still in the box when OK is pressed and it is OK that
        // has to refuse it. NumberBoxesRefuseWhatIsNoFiniteFigure covers the refusal on leaving a
        // box.
        box(w, QStringLiteral("PowerNight_10"))->setText(QString::fromLatin1(bad));
        w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_NE(w.result(), QDialog::Accepted) << bad;
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        // Text 8335 is the caption of row 10, so the message tells the user which row to correct.
        EXPECT_TRUE(prompt.messages()[0].contains(language.texts().Strings(8335))) << bad;
        prompt.clear();
    }
    EXPECT_EQ(result.FanPart()->Ene(1), 100.0f);
    EXPECT_EQ(result.FanPart()->Maxeff(2), 1.0f);
}

// The whole building's figures are those of the area in the box: a typed area stays there while the
// view switches, and OK in the per-m² view then stores it. An area the box cannot take is told, and the
// figures take the project's.
TEST_F(ChangeResultsTest, TheWholeBuildingViewShowsTheFiguresOfTheAreaTyped)
{
    fill(*result.HeatRad(), 50000, 0, 50000, 20, 0, 20);  // 50 kWh/m², 20 W/m²
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ChangeResults w(result, area, prompt, language.texts());
    w.show();
    auto* showalls = w.findChild<QCheckBox*>(QStringLiteral("Showalls"));
    testing::TypeInto(box(w, QStringLiteral("totyta")), QStringLiteral("700"));
    showalls->setChecked(true);
    // 50 kWh/m² x 700 m² = 35 MWh; 20 W/m² x 700 m² = 14 kW.
    EXPECT_EQ(box(w, QStringLiteral("EnergyTotal_0"))->text(), Format(35.0, QStringLiteral("0.000")));
    EXPECT_EQ(box(w, QStringLiteral("PowerSet_0"))->text(), Format(14.0, QStringLiteral("0.000")));
    EXPECT_EQ(box(w, QStringLiteral("totyta"))->text(), QStringLiteral("700"));
    showalls->setChecked(false);
    EXPECT_EQ(box(w, QStringLiteral("totyta"))->text(), QStringLiteral("700"));
    EXPECT_EQ(box(w, QStringLiteral("EnergyTotal_0"))->text(), Format(50.0, QStringLiteral("0.000")));
    w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(area, 700.0f);
    // Switching views rewrote the boxes twice, but the remembered texts were renewed with them, so
    // OK finds no edited figure and leaves the 50000 alone.
    EXPECT_EQ(result.HeatRad()->Ene(0), 50000.0f);
    EXPECT_TRUE(prompt.messages().isEmpty());

    // A new window on the area just stored: from here 700 is the project's value that a refused
    // entry falls back to.
    ChangeResults again(result, area, prompt, language.texts());
    again.show();
    auto* showallsAgain = again.findChild<QCheckBox*>(QStringLiteral("Showalls"));
    for (const char* bad : {"x", "1e40", "1e400", "NaN"}) {
        SCOPED_TRACE(bad);
        testing::TypeInto(box(again, QStringLiteral("totyta")), QString::fromLatin1(bad));
        showallsAgain->setChecked(true);
        // One message for each switch: the bad area is reported once, then the box returns to 700
        // and the figures are 50 x 700 = 35 MWh.
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(prompt.messages()[0].contains(language.texts().Strings(8344)));
        EXPECT_EQ(box(again, QStringLiteral("totyta"))->text(), PlainText(DynamicValue(700.0f)));
        EXPECT_EQ(box(again, QStringLiteral("EnergyTotal_0"))->text(), Format(35.0, QStringLiteral("0.000")));
        // The tick must be taken away again, or the next setChecked(true) would change nothing and
        // the area would not be checked.
        showallsAgain->setChecked(false);
        prompt.clear();
    }
    EXPECT_EQ(area, 700.0f);
}

// In Swedish the rows are captioned in the window's own words, spelling included.
TEST_F(ChangeResultsTest, InSwedishTheRowsCarryTheWindowsOwnCaptions)
{
    ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ChangeResults w(result, area, prompt, language.texts());
    // Rows are named by their number in the object names. Row 2 is the one shown row without an
    // entry here.
    const std::pair<int, const char*> captions[] = {
        {0, "Värme radiatorer"},           {1, "Värme Värmebatt"},        {3, "Värme total"},
        {4, "Värme återvinning"},          {6, "El kylmaskiner vattenkrets"}, {7, "El kylmaskiner allmänn"},
        {8, "El belysning"},               {9, "El maskiner"},            {10, "El fläktar"},
        {11, "Extra el"},                  {12, "El total"},              {14, "Kyla vattenkrets"},
        {15, "Kyla kylbatt"},              {16, "Kyla total"},            {17, "Kyla återvinning"},
        {19, "Byggnadesn nettobehov värmebehov"}, {20, "Byggnadens nettobehov kylbehov"},
    };
    for (const auto& [row, caption] : captions)
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("TypeOfResult_%1").arg(row))->text(), QString::fromUtf8(caption)) << row;
}

// Every number box of the window refuses what is no finite number in its range, with a message naming
// it, and keeps the figure it showed; nothing is written.
TEST_F(ChangeResultsTest, NumberBoxesRefuseWhatIsNoFiniteFigure)
{
    fill(*result.LightPart(), 12000, 3000, 15000, 8, 2, 8);
    ShippedLanguage language{QStringLiteral("English.cod")};
    // Energy, power and area boxes, each with four bad entries and a new window every time, so no
    // pass depends on what an earlier one left.
    for (const char* name : {"EnergyDay_7", "EnergyTotal_7", "PowerNight_7", "PowerSet_7", "totyta"}) {
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(name) + " " + bad);
            ChangeResults w(result, area, prompt, language.texts());
            w.show();
            QLineEdit* b = box(w, QString::fromLatin1(name));
            const QString before = b->text();
            testing::TypeInto(b, QString::fromLatin1(bad));
            // Stands for leaving the box, the moment at which the entry is checked. The box must
            // then show its former text again.
            emit b->editingFinished();
            ASSERT_EQ(prompt.messages().size(), 1);
            EXPECT_EQ(b->text(), before);
            prompt.clear();
            w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
            // After the refusal OK goes through without a message: the box holds the text it was
            // filled with, so there is nothing bad to refuse and nothing to write. The figures
            // checked after the loops confirm it.
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_TRUE(prompt.messages().isEmpty());
            prompt.clear();
        }
    }
    EXPECT_EQ(result.LightPart()->Ene(1), 12000.0f);
    EXPECT_EQ(result.LightPart()->Ene(0), 15000.0f);
    EXPECT_EQ(result.LightPart()->Maxeff(2), 2.0f);
    EXPECT_EQ(result.LightPart()->Maxeff(0), 8.0f);
    EXPECT_EQ(area, 600.0f);
}

TEST_F(ChangeResultsTest, WholeBuildingViewShowsTotalsAndRefusesToWriteBack)
{
    // For the 600 m² of the fixture these become 50 x 600 = 30000 kWh or 30 MWh, and 20 x 600 =
    // 12000 W or 12 kW.
    fill(*result.HeatRad(), 50000, 0, 50000, 20, 0, 20);
    for (const char* file : LanguageFiles) {
        ShippedLanguage language{QString::fromLatin1(file)};
        ChangeResults w(result, area, prompt, language.texts());
        w.show();
        w.findChild<QCheckBox*>(QStringLiteral("Showalls"))->setChecked(true);
        EXPECT_EQ(w.showMode(), 2);
        EXPECT_EQ(box(w, QStringLiteral("EnergyTotal_0"))->text(), Format(30.0, QStringLiteral("0.000")));
        EXPECT_EQ(box(w, QStringLiteral("PowerSet_0"))->text(), Format(12.0, QStringLiteral("0.000")));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("EnergySort_0"))->text(), language.texts().Strings(8825));
        // An edit made in the building view. OK must answer with the one message and store
        // nothing: taken as a per-m² figure, 1 would be written as 1000 Wh.
        box(w, QStringLiteral("EnergyTotal_0"))->setText(QStringLiteral("1"));
        w.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_EQ(prompt.messages(), QStringList{language.texts().Strings(8347)});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(result.HeatRad()->Ene(0), 50000.0f);
        prompt.clear();
        // Back in the per-m² view the boxes are filled from the result set, which also throws away
        // the typed 1, so the second language starts from the same figures.
        w.findChild<QCheckBox*>(QStringLiteral("Showalls"))->setChecked(false);
        const QStringList unbound = testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_LE(w.sizeHint().height(), 740);
        testing::SaveScreenshot(w, QStringLiteral("change_results_%1").arg(QString::fromLatin1(file).left(2)));
    }
    // The kinds end at 4, so 5 is the first that has no factor.
    EXPECT_EQ(ChangeResults::Stra(5, 1), QStringLiteral("XXX"));
    // The whole building's figures follow the area: 50 kWh/m² and 20 W/m² in 2400 m².
    area = 2400;
    // No texts are needed for the last check, which looks only at numbers: 50 x 2400 gives 120 MWh
    // and 20 x 2400 gives 48 kW.
    const testing::MapTexts plain{};
    ChangeResults w(result, area, prompt, plain);
    w.findChild<QCheckBox*>(QStringLiteral("Showalls"))->setChecked(true);
    EXPECT_EQ(box(w, QStringLiteral("EnergyTotal_0"))->text(), Format(120.0, QStringLiteral("0.000")));
    EXPECT_EQ(box(w, QStringLiteral("PowerSet_0"))->text(), Format(48.0, QStringLiteral("0.000")));
}

}  // namespace
}  // namespace kr7

/*
 * Drives the input window through its named child widgets, much as a user would, and compares the
 * outcome with the record behind it. Each case builds a fresh record, a scripted prompt that
 * collects the messages and a source of texts, then the window; the window keeps references to all
 * three, so they are declared before it and outlive it. Edits go into boxes named row_column, a
 * click on "Ok", "Cancel" or "DrawEffekts" follows, and the checks look at the record, the
 * messages and the texts shown. `LastCalculation` supplies a small run for the drawing cases.
 */
#include "input/building_dialogs/controlled_area.h"

#include "core/testing/locale_numbers.h"
#include "input/building_dialogs/balance_picture.h"

#include "core/ui/typed_values_test_support.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/external_building_part.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QImage>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using kr7::ControlledArea;
using kr7::envelope::ExternalBuildingPart;

// The case columns' heads carry their own numbers 2, 3, 0 and 1 from left to right: day and night of the
// winter, then of the summer.
TEST(ControlledAreaWindow, TheCaseHeadsCarryTheirOwnNumbersFromLeftToRight)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    // The texts are numbered by case column, 8634 for column 0 up to 8637 for column 3, while the
    // heads' own numbers start with the summer. The head of column 2, the summer day, is therefore
    // Iternalhead_0.
    kr7::testing::MapTexts texts{{8634, "Dag vinter"}, {8635, "Natt vinter"}, {8636, "Dag sommar"}, {8637, "Natt sommar"}};
    ControlledArea window(space, prompt, texts);
    // The positions compared below exist once the layout has run, which showing the window brings
    // about.
    window.show();
    const std::pair<const char*, const char*> heads[] = {
        {"Iternalhead_2", "Dag vinter"}, {"Iternalhead_3", "Natt vinter"}, {"Iternalhead_0", "Dag sommar"}, {"Iternalhead_1", "Natt sommar"}};
    // Starts below any position inside the window, so the first head passes even at x = 0. After
    // that each head must lie strictly to the right of the one before.
    int left = -1;
    for (const auto& [name, caption] : heads) {
        auto* head = window.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(head, nullptr) << name;
        EXPECT_EQ(head->text(), QString::fromUtf8(caption)) << name;
        // Mapped to the window because a label's own x counts from its parent, and two heads with
        // different parents could not be compared by it.
        const int x = head->mapTo(&window, QPoint(0, 0)).x();
        EXPECT_GT(x, left) << name;
        left = x;
    }
    EXPECT_NE(window.findChild<QPushButton*>("Ok"), nullptr);
}

TEST(ControlledAreaWindow, ShowsTheRecordAndStoresItOnOk)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{8620, "Kontrollerat utrymme"}};
    ControlledArea window(space, prompt, texts);
    EXPECT_EQ(window.windowTitle(), "Kontrollerat utrymme");
    auto* uval = window.findChild<QLineEdit*>("UVal_6");
    ASSERT_NE(uval, nullptr);
    // The box shows the number in the system's locale, so the decimal sign may be a comma. The
    // record's float 0.2 is slightly off as a double, about 0.200000003; seven significant digits
    // bring it back to 0.2.
    EXPECT_EQ(uval->text(), QLocale::system().toString(0.2, 'g', 7));
    // A new record is not all zeros: these are its own starting values, shown because the
    // constructor has already filled the window.
    EXPECT_EQ(window.findChild<QLineEdit*>("Maxtemp_1")->text(), "40");
    EXPECT_TRUE(window.findChild<QCheckBox*>("BuildingtempLoc")->isChecked());

    // One surface box, one case box and one check box are changed, so a single OK has to carry all
    // three kinds of control into the record.
    window.findChild<QLineEdit*>("Area_6")->setText("12");
    window.findChild<QLineEdit*>("flow_0")->setText("30");
    window.findChild<QCheckBox*>("FlowTempLoc")->setChecked(true);
    window.findChild<QPushButton*>("Ok")->click();
    EXPECT_FLOAT_EQ(space.Area(6), 12);
    EXPECT_FLOAT_EQ(space.Flow(0), 30);
    EXPECT_EQ(space.FlowTempLogic, 1);
    // This box was not touched. OK reads it back all the same, so the shown text must return the
    // value it was made from.
    EXPECT_FLOAT_EQ(space.Uval(6), 0.2f);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

// An area, a U-value, a flow or a load takes any size that is not negative and a temperature any value;
// a negative size or a share above 1 is refused. OK stores what was typed.
TEST(ControlledAreaWindow, AnyPossibleValueIsStoredAndAnImpossibleOneRefused)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{8620, "Kontrollerat utrymme"}};
    ControlledArea window(space, prompt, texts);
    window.show();
    // Each entry is a box, the value typed and whether it must be accepted. The order matters for
    // flow_0, which first refuses -1 and then takes 2e6, the value expected in the record below.
    // AirCooling is a share, so 1.5 is refused although it would be a fair number in the other
    // rows.
    kr7::testing::ExpectTypedValues(window, prompt,
                                    {{"Area_0", -1, false},
                                     {"flow_0", -1, false},
                                     {"Area_6", 2e6, true},
                                     {"UVal_6", 150, true},
                                     {"flow_0", 2e6, true},
                                     {"Maxtemp_0", 150, true},
                                     {"LowTemp_0", -150, true},
                                     {"Internalload_0", 2e6, true},
                                     {"AirCooling_0", 1.5, false}});
    // This OK must go through without a message, so no refused value may be left in a box by now.
    window.findChild<QPushButton*>("Ok")->click();
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(space.Area(6), 2e6f);
    EXPECT_FLOAT_EQ(space.Uval(6), 150);
    EXPECT_FLOAT_EQ(space.Flow(0), 2e6f);
    EXPECT_FLOAT_EQ(space.MaxTemp(0), 150);
    EXPECT_FLOAT_EQ(space.LowTemp(0), -150);
}

// Every box the user can type in, given a number beyond a Single, beyond a double, "NaN" or a letter: OK
// names it in one message, the window stays open and the record keeps every value.
TEST(ControlledAreaWindow, EveryBoxRefusesWhatNoSingleHoldsAndTheRecordKeepsItsValues)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{8620, "Kontrollerat utrymme"}};
    ControlledArea window(space, prompt, texts);
    window.show();
    // Takes every number the boxes can reach: 7 surfaces with 6 values and 4 case columns with 9,
    // which makes 42 + 36 = 78. A row added to the window has to be added here too, or a change to
    // it goes unnoticed.
    auto record = [&space] {
        std::vector<float> v;
        for (int i = 0; i <= 6; ++i)
            for (float x : {space.Area(i), space.Uval(i), space.GlasPart(i), space.ShadeWarm(i), space.ShadeCold(i), space.Temp(i)})
                v.push_back(x);
        for (int k = 0; k <= 3; ++k)
            for (float x : {space.Flow(k), space.FlowTemp(k), space.LowTemp(k), space.StartAirtempcooltemp(k),
                            space.StopAirtempcooltemp(k), space.MaxTemp(k), space.AirCooling(k), space.Internalload(k),
                            space.InternalloadE(k)})
                v.push_back(x);
        return v;
    };
    const std::vector<float> before = record();
    int tried = 0;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // Hidden, disabled and read-only boxes are passed over, since the user cannot type in
        // them.
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        ++tried;
        const QString shown = box->text();
        // 1e40 fits a double but not a float, whose limit is about 3.4e38; 1e400 is beyond a
        // double as well. "NaN" may parse as a number yet has no usable value, and "x" is no
        // number at all.
        for (const char* bad : {"1e40", "1e400", "NaN", "x"}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + bad);
            // Messages add up in the prompt, so they are cleared before each try; the count of 1
            // below then belongs to this text alone.
            prompt.clear();
            box->setText(QString::fromLatin1(bad));
            window.findChild<QPushButton*>("Ok")->click();
            EXPECT_EQ(prompt.messages().size(), 1);
            EXPECT_TRUE(window.isVisible());
            // Compared exactly, value by value. A NaN that slipped into the record would also fail
            // here, because NaN is not equal to itself.
            EXPECT_EQ(record(), before);
            // Puts the opening text back, so that each round has a single bad entry whatever OK
            // did with the refused one.
            box->setText(shown);
        }
    }
    // The 32 surface boxes shown (the new record uses the building's temperature) and at least column 0
    // of the nine case rows.
    EXPECT_GE(tried, 32 + 9);
    window.findChild<QPushButton*>("Cancel")->click();
}

TEST(ControlledAreaWindow, CancelLeavesTheRecord)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts;
    ControlledArea window(space, prompt, texts);
    // An edit followed by Cancel alone is dropped. After "Draw" it would stay, as a later case
    // shows.
    window.findChild<QLineEdit*>("Area_0")->setText("99");
    window.findChild<QPushButton*>("Cancel")->click();
    EXPECT_FLOAT_EQ(space.Area(0), 0);
}

TEST(ControlledAreaWindow, ARefusedBoxNamesItselfAndLeavesTheRecord)
{
    // The shipped language file is loaded because the message is checked for the real row and
    // column texts.
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    ControlledArea window(space, prompt, swedish.texts());
    window.findChild<QLineEdit*>("Area_0")->setText("40");
    // What is typed in a ticked column is carried over to the columns that are not ticked. With
    // all three ticked the bad share stays in column 2, so the message has one column to name.
    window.findChild<QCheckBox*>("Visil_2")->setChecked(true);
    window.findChild<QCheckBox*>("Visil_1")->setChecked(true);
    window.findChild<QCheckBox*>("Visil_3")->setChecked(true);
    window.findChild<QLineEdit*>("AirCooling_2")->setText("-1e308");
    window.findChild<QPushButton*>("Ok")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    // The message names the box as its row text, a comma and its column text; 8636 is the text of
    // column 2.
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(8644) + ", " + swedish.texts().Strings(8636)))
        << prompt.messages().front().toStdString();
    // The 40 typed in Area_0 was valid, yet it is not stored: one refused box keeps the whole
    // window out of the record.
    EXPECT_FLOAT_EQ(space.Area(0), 0);
    EXPECT_FLOAT_EQ(space.AirCooling(2), 0.5f);
    // The refused box goes back to the record's value, 0.5 in a new record, instead of keeping the
    // bad text.
    EXPECT_EQ(window.findChild<QLineEdit*>("AirCooling_2")->text(), QLocale::system().toString(0.5));
    EXPECT_NE(window.result(), QDialog::Accepted);
}

namespace {
// Finds a number box by its object name. findChild gives nullptr for an unknown name and the
// callers use the result unchecked, so a renamed box ends the test run with a crash rather than a
// failed check.
QLineEdit* box(ControlledArea& w, const QString& name)
{
    return w.findChild<QLineEdit*>(name);
}
}  // namespace

TEST(ControlledAreaWindow, CopySetAndZeroOfTheSurfaceColumns)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{9927, "Copy a column first"}};
    ControlledArea window(space, prompt, texts);
    // Nothing has been copied yet, CopiedColumn being -1, so "Set" has no source and tells the
    // user instead of changing the column.
    window.findChild<QPushButton*>("Set_4")->click();
    ASSERT_EQ(prompt.messages(), QStringList{"Copy a column first"});
    box(window, "Area_2")->setText("15");
    box(window, "UVal_2")->setText(kr7::testing::InLocale("0.3"));
    // Gives the target column a temperature of its own, to show further down that "Set" leaves
    // that row alone.
    box(window, "Temp_4")->setText("7");
    window.findChild<QPushButton*>("Copy_2")->click();
    // One copy serves any number of targets: column 2 goes into 4 and then into 5 without being
    // copied again.
    window.findChild<QPushButton*>("Set_4")->click();
    window.findChild<QPushButton*>("Set_5")->click();
    for (const char* column : {"4", "5"}) {
        EXPECT_EQ(box(window, QStringLiteral("Area_%1").arg(column))->text(), "15");
        EXPECT_EQ(box(window, QStringLiteral("UVal_%1").arg(column))->text(), kr7::testing::InLocale("0.3"));
        EXPECT_EQ(box(window, QStringLiteral("ShadeCold_%1").arg(column))->text(), box(window, "ShadeCold_2")->text());
    }
    EXPECT_EQ(box(window, "Temp_4")->text(), "7");
    window.findChild<QPushButton*>("Zero_4")->click();
    EXPECT_EQ(box(window, "Area_4")->text(), "0");
    EXPECT_EQ(box(window, "GlasPart_4")->text(), "0");
    // "Zero" does not write 0 in every row: area and glass part become 0, but the summer shading
    // becomes 1.
    EXPECT_EQ(box(window, "ShadeWarm_4")->text(), "1");
    // Still the one message from the first "Set"; the copy, the later sets and the zeroing added
    // none.
    EXPECT_EQ(prompt.messages().size(), 1);
    // The window has not been shown, so isVisible() would be false for every box. isVisibleTo()
    // tells whether the box would appear once the window does, which is what hiding it decides.
    EXPECT_FALSE(box(window, "GlasPart_5")->isVisibleTo(&window));
    EXPECT_FALSE(box(window, "Temp_0")->isVisibleTo(&window));
}

TEST(ControlledAreaWindow, CaseColumnsFollowColumnZeroUntilEnabled)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts;
    // Counts the runs of the callback that OK starts after storing the record.
    int calculations = 0;
    ControlledArea window(space, prompt, texts, nullptr, [&calculations] { ++calculations; });
    window.Show();
    // The record's own cases differ: their columns open enabled. Clearing them takes column 0's values.
    for (int k = 1; k <= 3; ++k)
        window.findChild<QCheckBox*>(QStringLiteral("Visil_%1").arg(k))->setChecked(false);
    // With the three boxes clear, a text typed in column 0 must appear in all the columns at once,
    // without OK.
    box(window, "LowTemp_0")->setText("12");
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(box(window, QStringLiteral("LowTemp_%1").arg(k))->text(), "12") << k;
    EXPECT_FALSE(box(window, "LowTemp_2")->isEnabled());
    window.findChild<QCheckBox*>("Visil_2")->setChecked(true);
    EXPECT_TRUE(box(window, "LowTemp_2")->isEnabled());
    // A ticked column leads the clear ones as well, on either side of it: 18 in column 2 also goes
    // to columns 1 and 3. Column 0 never takes a value from another column, so it stays at 12.
    box(window, "LowTemp_2")->setText("18");
    EXPECT_EQ(box(window, "LowTemp_1")->text(), "18");
    EXPECT_EQ(box(window, "LowTemp_3")->text(), "18");
    EXPECT_EQ(box(window, "LowTemp_0")->text(), "12");
    // Clearing the box gives up the column's own values: 18 is replaced by column 0's 12.
    window.findChild<QCheckBox*>("Visil_2")->setChecked(false);
    EXPECT_FALSE(box(window, "LowTemp_2")->isEnabled());
    EXPECT_EQ(box(window, "LowTemp_2")->text(), "12");

    // Own values of the summer night are stored, and opening again keeps them.
    window.findChild<QCheckBox*>("Visil_3")->setChecked(true);
    box(window, "LowTemp_3")->setText("5");
    EXPECT_EQ(box(window, "LowTemp_1")->text(), "5");  // carried over to the columns that follow
    // The clear column 1, which had just taken 5 from column 3, now takes 13 from column 0, while
    // the ticked column 3 keeps its 5. The last edit in a leading column decides what a clear one
    // holds, hence the 13 stored for column 1 below.
    box(window, "LowTemp_0")->setText("13");
    EXPECT_EQ(box(window, "LowTemp_3")->text(), "5");
    window.findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(calculations, 1);
    EXPECT_FLOAT_EQ(space.LowTemp(3), 5);
    EXPECT_FLOAT_EQ(space.LowTemp(1), 13);
    // Opening again works the ticks out from the values: column 3 holds 5 against 13 in column 0
    // and opens ticked, column 1 equals column 0 and opens clear.
    window.Show();
    EXPECT_TRUE(window.findChild<QCheckBox*>("Visil_3")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox*>("Visil_1")->isChecked());
    // Pressing OK without an edit must keep the 5, which a wrongly cleared column 3 would have
    // lost to column 0's 13. It still starts a calculation, the second one.
    window.findChild<QPushButton*>("Ok")->click();
    EXPECT_FLOAT_EQ(space.LowTemp(3), 5);
    EXPECT_EQ(calculations, 2);
}

TEST(ControlledAreaWindow, TheSourceSwitchesHideTheirBoxes)
{
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts;
    ControlledArea window(space, prompt, texts);
    window.Show();
    auto* returnTemp = window.findChild<QCheckBox*>("FlowTempLoc");
    EXPECT_TRUE(box(window, "FlowTemp_0")->isVisible());
    // click() toggles the box as a user does. Ticked, it hides the air temperature in all four
    // columns, the ticked and the clear ones alike.
    returnTemp->click();
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(box(window, QStringLiteral("FlowTemp_%1").arg(k))->isVisible()) << k;
    returnTemp->click();
    EXPECT_TRUE(box(window, "FlowTemp_2")->isVisible());
    auto* buildingTemp = window.findChild<QCheckBox*>("BuildingtempLoc");
    // The click below toggles, so the test needs the box ticked at this point; otherwise it would
    // hide the temperatures instead of showing them.
    ASSERT_TRUE(buildingTemp->isChecked());
    EXPECT_FALSE(box(window, "Temp_6")->isVisible());
    buildingTemp->click();
    EXPECT_TRUE(box(window, "Temp_5")->isVisible());
    // The row's label is hidden and shown together with its boxes, so no caption is left without a
    // row.
    EXPECT_TRUE(window.findChild<QLabel*>("Label9")->isVisible());
}

TEST(ControlledAreaWindow, ShowsOneLanguageAndFitsASmallScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        ExternalBuildingPart space;
        kr7::testing::ScriptedPrompt prompt;
        ControlledArea window(space, prompt, language.texts());
        window.Show();
        // Run on a filled window, so that texts set while loading are checked along with those set
        // in the constructor.
        const QStringList unbound = kr7::testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        EXPECT_EQ(window.windowTitle(), language.texts().Strings(8620));
        // Winter over the first two cases, summer over the last two.
        for (const auto& [name, text] : {std::pair{"CaseGroup_0", 3128}, std::pair{"CaseGroup_1", 3130}}) {
            auto* group = window.findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(group, nullptr) << name;
            EXPECT_TRUE(group->isVisible()) << name;
            EXPECT_EQ(group->text(), language.texts().Strings(text)) << name;
        }
        // Checked per language, because longer captions widen the layout. The minimum size is what
        // counts: below it the layout does not let the window shrink.
        EXPECT_LE(window.minimumSizeHint().width(), 1366) << file;
        EXPECT_LE(window.minimumSizeHint().height(), 700) << file;
        // The part before the dot names the picture, so Svenska.cod gives controlled_area_Svenska.
        kr7::testing::SaveScreenshot(window, QStringLiteral("controlled_area_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

namespace {

// The latest calculation's tables: classes 0..3 at -10, -2, 0 and 1 °C in both day parts, 100 hours
// each, and the building at 21 °C.
struct LastCalculation {
    // The tables have room for classes -100 to 100, of which the constructor fills 0 to 3. A case
    // that needs more fills them itself and passes its own class range.
    kr7::Array<float, 2> out{{0, 2}, {-100, 100}};
    kr7::Array<float, 2> cum{{0, 2}, {-100, 100}};
    kr7::Array<float, 3> indoor{{1, 2}, {-2, 2}, {-100, 100}};
    kr7::Array<float, 2> hours{{0, 2}, {-100, 100}};
    kr7::envelope::BuildingValues building;
    LastCalculation()
    {
        const float temps[] = {-10, -2, 0, 1};
        for (int i = 0; i <= 3; ++i)
            for (int p = 1; p <= 2; ++p) {
                // The day part p runs over 1 and 2, although the table starts at 0.
                out(p, i) = temps[i];
                hours(p, i) = 100;
                indoor(1, p, i) = 21;
            }
    }
    // Gives the window a source that builds the run anew at each "Draw". The function holds a
    // pointer to this object, so the object has to outlive every window it is handed to. The run
    // covers classes 0 to 3, the ones filled above.
    ControlledArea::LastRun source()
    {
        return [this]() -> std::optional<kr7::envelope::AttachedSpaceRun> {
            return kr7::envelope::AttachedSpaceRun{
                {out, cum, indoor, 1, [](int, int, float) { return 0.0f; }, building}, 0, 3, hours};
        };
    }
};

// Reads a box's text by its object name, mostly for the totals that "Draw" writes. The name must
// exist, as the result of findChild is used unchecked.
QString text(ControlledArea& w, const char* name)
{
    return w.findChild<QLineEdit*>(QLatin1String(name))->text();
}

}  // namespace

TEST(ControlledAreaWindow, DrawBeforeACalculationTellsTheUserAndChangesNothing)
{
    // Without a source of results, and with one that has no run yet.
    for (const bool source : {false, true}) {
        SCOPED_TRACE(source);
        ExternalBuildingPart space;
        kr7::testing::ScriptedPrompt prompt;
        kr7::testing::MapTexts texts{{9234, "Calculate first"}};
        ControlledArea window(space, prompt, texts);
        // A source that is set but returns an empty optional must behave just as no source at all.
        if (source)
            window.setLastRun([] { return std::optional<kr7::envelope::AttachedSpaceRun>{}; });
        window.Show();
        box(window, "Area_0")->setText("10");
        window.findChild<QPushButton*>("DrawEffekts")->click();
        EXPECT_EQ(prompt.messages(), QStringList{"Calculate first"});
        // The typed 10 is valid but does not reach the record: without a run "Draw" stops before
        // it stores anything.
        EXPECT_FLOAT_EQ(space.Area(0), 0);
        EXPECT_TRUE(text(window, "HeatingDay").isEmpty());
        auto* picture = dynamic_cast<kr7::BalancePicture*>(window.findChild<QWidget*>("Picture1"));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->drawing().lines.empty());
    }
}

TEST(ControlledAreaWindow, DrawShowsTheYearsTotalsAndKeepsTheValuesAfterCancel)
{
    LastCalculation calc;
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts;
    int calculations = 0;
    ControlledArea window(space, prompt, texts, nullptr, [&calculations] { ++calculations; });
    window.setLastRun(calc.source());
    window.Show();
    // A 10 m² roof of U 1 without glass: below its lowest temperature (5 °C by day, 10 °C by night) the
    // space needs 10 × (lowest − outdoor) − 20 W.
    box(window, "Area_0")->setText("10");
    // The U-value and the glass part are typed as well, so that the sums below do not hang on a
    // new record's starting values.
    box(window, "UVal_0")->setText("1");
    box(window, "GlasPart_0")->setText("0");
    window.findChild<QPushButton*>("DrawEffekts")->click();
    EXPECT_TRUE(prompt.messages().isEmpty());
    // By day the lowest temperature is 5 °C, so the class at -10 °C needs 10 × 15 − 20 = 130 W and
    // the one at 1 °C needs 10 × 4 − 20 = 20 W. The four classes add up to 230 W, times 100 h is
    // 23,000 Wh, or 0.023 MWh. With two decimals the box shows 0.02, and the night's 0.043 shows
    // 0.04.
    const QLocale locale;
    // Day (130 + 50 + 30 + 20) × 100 Wh, night (180 + 100 + 80 + 70) × 100 Wh.
    EXPECT_EQ(text(window, "HeatingDay"), locale.toString(0.023, 'f', 2));
    EXPECT_EQ(text(window, "Heatingnight"), locale.toString(0.043, 'f', 2));
    EXPECT_EQ(text(window, "Coolingday"), locale.toString(0.0, 'f', 2));
    EXPECT_EQ(text(window, "Coolingnight"), locale.toString(0.0, 'f', 2));
    auto* picture = dynamic_cast<kr7::BalancePicture*>(window.findChild<QWidget*>("Picture1"));
    // More lines than passLines counts means that the drawing holds something besides those.
    EXPECT_GT(picture->drawing().lines.size(), picture->drawing().passLines);
    EXPECT_FLOAT_EQ(space.Area(0), 10);

    // Drawing again gives the same picture.
    const QImage first = picture->grab().toImage();
    window.findChild<QPushButton*>("DrawEffekts")->click();
    // Compared pixel by pixel: a second "Draw" has to replace the first, and lines added on top of
    // the old ones would show here.
    EXPECT_EQ(picture->grab().toImage(), first);
    kr7::testing::SaveScreenshot(window, QStringLiteral("controlled_area_balance"));

    // What was drawn stays in the record when the window is cancelled; no calculation runs.
    window.findChild<QPushButton*>("Cancel")->click();
    EXPECT_FLOAT_EQ(space.Area(0), 10);
    EXPECT_FLOAT_EQ(space.Uval(0), 1);
    // "Draw" stores the values but leaves the calculation alone; the callback belongs to OK.
    EXPECT_EQ(calculations, 0);
}

TEST(ControlledAreaWindow, DrawRefusesABadBoxAndDrawsNothing)
{
    kr7::testing::ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    ASSERT_TRUE(swedish.loaded());
    LastCalculation calc;
    ExternalBuildingPart space;
    kr7::testing::ScriptedPrompt prompt;
    ControlledArea window(space, prompt, swedish.texts());
    window.setLastRun(calc.source());
    window.Show();
    // A good value beside the bad one, in another column, to show that "Draw" stores all or
    // nothing just as OK does.
    box(window, "Area_1")->setText("12");
    box(window, "UVal_0")->setText("1e40");
    window.findChild<QPushButton*>("DrawEffekts")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages().front().contains(swedish.texts().Strings(8629))) << prompt.messages().front().toStdString();
    EXPECT_FLOAT_EQ(space.Area(1), 0);
    EXPECT_FLOAT_EQ(space.Uval(0), 1);
    // The totals stay empty, so a refused "Draw" shows no figures that belong to other input.
    EXPECT_TRUE(text(window, "Coolingday").isEmpty());
    EXPECT_TRUE(dynamic_cast<kr7::BalancePicture*>(window.findChild<QWidget*>("Picture1"))->drawing().lines.empty());
}

TEST(ControlledAreaWindow, TheBalanceDiagramInEachLanguage)
{
    // A year from -20 °C to 25 °C with the building at 21 °C; a glazed space on the south side.
    LastCalculation calc;
    // Overwrites the four classes from the constructor and extends the run to 91 classes, half a
    // degree apart.
    for (int i = -40; i <= 50; ++i)
        for (int p = 1; p <= 2; ++p) {
            // The day is 1.5 degrees warmer than the class and the night as much colder: class -40
            // gives -18.5 and -21.5 °C, class 50 gives 26.5 and 23.5 °C.
            calc.out(p, i) = float(i) / 2 + (p == 1 ? 1.5f : -1.5f);
            // Rises evenly from 0 at class -40 to 100 at class 50; class 5, halfway, gets 50.
            calc.cum(p, i) = float(i + 40) * 100.0f / 90;
            calc.hours(p, i) = 60;
            // The building keeps 21 °C up to class 0 and then warms by 0.1 degree per class,
            // reaching 26 °C at class 50.
            calc.indoor(1, p, i) = 21 + std::max(0.0f, float(i) / 10);
        }
    // Written out here because source() passes classes 0 to 3 and a function that returns 0. This
    // one passes -40 to 50 and a function that grows with the temperature, from 0 at -20 °C to 45
    // at 25 °C. It refers to calc, which is declared outside the loop and so serves both windows.
    auto source = [&calc]() -> std::optional<kr7::envelope::AttachedSpaceRun> {
        return kr7::envelope::AttachedSpaceRun{
            {calc.out, calc.cum, calc.indoor, 1, [](int, int, float t) { return std::max(0.0f, 20 + t); }, calc.building},
            -40, 50, calc.hours};
    };
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        ExternalBuildingPart space;
        kr7::testing::ScriptedPrompt prompt;
        ControlledArea window(space, prompt, language.texts());
        window.setLastRun(source);
        window.Show();
        box(window, "Area_0")->setText("2");
        box(window, "Area_1")->setText("1");
        box(window, "UVal_1")->setText("2");
        box(window, "Area_6")->setText("1");
        window.findChild<QPushButton*>("DrawEffekts")->click();
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        // Looked at after drawing, so that texts which "Draw" puts in the window are covered too.
        const QStringList unbound = kr7::testing::UnboundTexts(window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        // A filled box is enough here; the figures themselves are worked out in the case with the
        // single roof.
        EXPECT_FALSE(text(window, "HeatingDay").isEmpty());
        kr7::testing::SaveScreenshot(window, QStringLiteral("controlled_area_drawn_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
    }
}

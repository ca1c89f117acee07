/*
 * Drives a FacadeValueRow through its real boxes and option buttons, with a scripted prompt
 * answering its questions. The fixture builds a wall row with row number 2, and the last test
 * swaps it for a window row. Tests load the values {1, 2, 3, 4}, all different, so that the result
 * shows which facade a copy came from.
 */
#include "input/construction/facade_value_row.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/number_fields.h"
#include "core/ui/test_texts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Box = FacadeValueRow::Box;
using testing::ScriptedPrompt;

struct FacadeRow : ::testing::Test {
    // The texts 7 and 336 form the field name "U-värden, Söder Fasad" that the refusal test looks
    // for.
    testing::MapTexts texts{{7, QStringLiteral("U-värden")}, {336, QStringLiteral("Söder Fasad")},
                             {NumberFieldMessageText, QStringLiteral("%1: %2 .. %3")}};
    ScriptedPrompt prompt;
    QWidget host;
    QVBoxLayout* layout = new QVBoxLayout(&host);
    NumberFields fields{prompt, texts, &host};
    bool verify = true;
    std::vector<std::pair<int, int>> changes;
    FacadeValueRow* row = nullptr;

    void make(FacadeValueRow::Kind kind)
    {
        FacadeValueRow::Captions captions;
        captions.title = 7;
        row = new FacadeValueRow(2, kind, captions, fields, prompt, texts, &host);
        layout->addWidget(row);
        // Reads verify at the time of each question, so a test can switch it after the row is
        // made.
        row->verifyChanges = [this] { return verify; };
        // Records each reported mode change, so that tests can tell a change by option button from
        // a mere loading of values.
        row->modeChanged = [this](int from, int to) { changes.emplace_back(from, to); };
        host.show();
    }
    void SetUp() override { make(FacadeValueRow::Kind::Walls); }

    QString text(Box b) const { return row->box(b)->text(); }
    // Types into a box and leaves it.
    void type(Box b, const QString& t)
    {
        // setText does not emit editingFinished, so the signal is emitted by hand to run the same
        // handlers as leaving the box.
        row->box(b)->setText(t);
        emit row->box(b)->editingFinished();
    }
    void choose(int mode) { row->option(mode)->click(); }
    // isHidden reports the panel's own state, whether or not the windows around it are visible.
    bool shown(int mode) const { return !row->panel(mode)->isHidden(); }
};

TEST_F(FacadeRow, ControlsAreNamedAsArraysOfTheirRow)
{
    for (const char* name : {"Panel_ay_2", "a_val_1_2", "a_val_2_2", "a_val_4_2", "Panel1_2", "Panel2_2", "Panel4_2",
                             "v0_2", "vns0_2", "vov0_2", "vs0_2", "vo0_2", "vv0_2", "vn0_2"})
        EXPECT_NE(host.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(FacadeRow, AStoredRowShowsItsModeAndThePairsTakeSouthAndEast)
{
    row->showValues({1, 2, 3, 4}, 2);
    EXPECT_EQ(row->mode(), 2);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(4));
    EXPECT_TRUE(row->option(2)->isChecked());
    EXPECT_EQ(text(Box::Vns0), "1");
    EXPECT_EQ(text(Box::Vov0), "2");
    EXPECT_EQ(text(Box::V0), "1");
    // West and north keep 3 and 4 although the pair boxes show 1 and 2: loading does not spread
    // the pairs.
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(FacadeRow, AnUnknownStoredModeShowsNoPanelAndKeepsTheValues)
{
    row->showValues({1, 2, 3, 4}, 0);
    EXPECT_EQ(row->mode(), 0);
    for (int mode : {1, 2, 4}) {
        EXPECT_FALSE(shown(mode));
        EXPECT_FALSE(row->option(mode)->isChecked());
    }
    // With mode 0 no shared box is shown, so there is nothing to copy into the facades.
    row->copyShownToFacades();
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 3, 4}));
}

TEST_F(FacadeRow, TheAllFacadesValueIsReadWithEitherDecimalSignAndSpread)
{
    row->showValues({1, 2, 3, 4}, 1);
    type(Box::V0, QStringLiteral("2,5"));
    // All seven boxes change, the hidden ones included, since the value runs from V0 through the
    // pairs to the facades.
    for (int b = 0; b < FacadeValueRow::BoxCount; ++b)
        EXPECT_EQ(text(Box(b)), kr7::testing::InLocale("2.5")) << b;
    EXPECT_EQ(row->values(), (std::array<float, 4>{2.5f, 2.5f, 2.5f, 2.5f}));
}

TEST_F(FacadeRow, PairValuesFeedTheirTwoFacadesOnly)
{
    row->showValues({1, 2, 3, 4}, 2);
    type(Box::Vov0, QStringLiteral("7"));
    // East and west take the 7, while south and north keep their different values.
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 7, 7, 4}));
    // A wall row does not spread upward, so the all-facades box keeps the south value it was
    // loaded with.
    EXPECT_EQ(text(Box::V0), "1");
}

TEST_F(FacadeRow, ABadNumberIsRefusedWithTheFieldsNameAndChangesNothing)
{
    row->showValues({1, 2, 3, 4}, 4);
    // A text that is no number, an empty one, and a number beyond the range of float, which ends
    // near 3.4e38.
    for (const char* bad : {"abc", "", "1e40"}) {
        prompt.clear();
        type(Box::Vs0, QString::fromLatin1(bad));
        // Exactly one message: the row's own handler stays silent and leaves the refusal to the
        // field's check.
        ASSERT_EQ(prompt.messages().size(), 1) << bad;
        EXPECT_TRUE(prompt.messages().front().contains(QStringLiteral("U-värden, Söder Fasad"))) << bad;
        EXPECT_EQ(text(Box::Vs0), "1") << bad;
        EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 3, 4})) << bad;
    }
}

// From each facade to pairs: the facade values are replaced by the pair values, after a question that the
// wall rows ask always and honour only while changes are verified.
TEST_F(FacadeRow, FromEachFacadeToPairsAsksFirst)
{
    struct Case {
        bool verify;
        Answer answer;
        int mode;
        // The expected south box: 9 is the typed value that survives a refusal, 1 the pair value
        // that replaces it. The third case answers no with verification off, and the change still
        // goes through.
        const char* south;
    } cases[] = {{true, Answer::Yes, 2, "1"}, {true, Answer::No, 4, "9"}, {false, Answer::No, 2, "1"}};
    for (const Case& c : cases) {
        row->showValues({1, 2, 3, 4}, 4);
        // In a wall row the 9 stays in the south box and does not reach Vns0, which still holds 1.
        type(Box::Vs0, QStringLiteral("9"));
        verify = c.verify;
        prompt.clear();
        prompt.answer(c.answer);
        choose(2);
        EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(1974)});
        // The program's own question box, with its yes and "no (go back)" buttons.
        EXPECT_EQ(prompt.shown().front().choices, (QStringList{texts.Strings(2069), texts.Strings(2068)}));
        EXPECT_EQ(row->mode(), c.mode);
        EXPECT_TRUE(row->option(c.mode)->isChecked());
        EXPECT_TRUE(shown(c.mode));
        EXPECT_EQ(text(Box::Vs0), c.south);
        if (c.mode == 2) {
            // South and north take 1 from Vns0, east and west 2 from Vov0.
            EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 2, 1}));
        }
    }
}

TEST_F(FacadeRow, ToOneValueForAllTakesTheSouthValueAskingOnlyWhileVerified)
{
    verify = false;
    row->showValues({1, 2, 3, 4}, 4);
    choose(1);
    // Unlike the change to pairs, this one shows no question at all while verification is off.
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(row->mode(), 1);
    EXPECT_EQ(text(Box::V0), "1");
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 1, 1, 1}));
    // A single entry, from the click; showValues does not report a mode change.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 1}}));

    // Verified and refused: the pairs stay.
    verify = true;
    row->showValues({1, 2, 3, 4}, 2);
    prompt.answer(Answer::No);
    choose(1);
    EXPECT_EQ(prompt.messages(), QStringList{texts.Strings(1972)});
    EXPECT_EQ(prompt.shown().front().choices, (QStringList{texts.Strings(2069), texts.Strings(2068)}));
    EXPECT_EQ(row->mode(), 2);
    // The click had already checked option 1, so the refusal must have moved the selection back.
    EXPECT_TRUE(row->option(2)->isChecked());
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 3, 4}));
}

TEST_F(FacadeRow, BackToEachFacadeShowsTheFacadeBoxesWithoutAQuestion)
{
    row->showValues({1, 2, 3, 4}, 1);
    choose(4);
    EXPECT_TRUE(shown(4));
    EXPECT_TRUE(prompt.messages().isEmpty());
    // The four values survive mode 1, because V0 was only displayed and never left.
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 2, 3, 4}));
    // Another window selects a mode by code: the row follows as after a click.
    prompt.answer(Answer::Yes);
    // setChecked emits toggled just as a click does, so the wall row asks its question and needs
    // the answer prepared above.
    row->option(2)->setChecked(true);
    EXPECT_EQ(row->mode(), 2);
}

TEST_F(FacadeRow, WindowRowsSpreadUpwardAndTakeSouthAndEastForThePairs)
{
    // The wall row from SetUp goes first, since the new row uses the same number and so the same
    // object names.
    delete row;
    make(FacadeValueRow::Kind::Windows);
    verify = false;
    row->showValues({1, 2, 3, 4}, 4);
    type(Box::Vo0, QStringLiteral("6"));
    // Leaving the east box fills the east/west and all-facades boxes; west keeps its 3 until the
    // mode changes.
    EXPECT_EQ(text(Box::Vov0), "6");
    EXPECT_EQ(text(Box::V0), "6");
    choose(2);
    EXPECT_TRUE(prompt.messages().isEmpty());
    // West takes the 6 from east and north the 1 from south.
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 6, 6, 1}));
    EXPECT_EQ(text(Box::Vns0), "1");
    EXPECT_EQ(text(Box::Vov0), "6");
    // A governed row copies the same way without a question.
    row->showValues({1, 2, 3, 4}, 4);
    row->follow(4, 1);
    EXPECT_EQ(row->mode(), 1);
    // All four facades take the south value, as they would after the row's own change to one
    // value.
    EXPECT_EQ(row->values(), (std::array<float, 4>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace kr7

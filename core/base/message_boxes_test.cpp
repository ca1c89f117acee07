/*
 * Runs MessageBoxes against a scripted prompt instead of dialogs. Each test queues the answers or
 * the closing of a box, calls a method, then compares BoxAnswer and what the prompt recorded as
 * shown.
 */
#include "core/base/message_boxes.h"

#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

#include <QMap>

namespace kr7 {
namespace {

// Holds only the captions that the checks compare. Another number, such as TextCancel (287), gives
// an empty text, because QMap::value returns a default value for a missing key.
class ButtonTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        static const QMap<int, QString> table{{2069, QStringLiteral("&JA ")},
                                              {2068, QStringLiteral("&NEJ (Återgå)")},
                                              {2067, QStringLiteral("&Ingen mer kontroll !")},
                                              {1816, QStringLiteral("Information")}};
        return table.value(n);
    }
};

TEST(MessageBoxes, TheQuestionBoxAnswersInTheValuesCallersStore)
{
    struct Case {
        bool offerNoCheck;
        Answer pressed;  // yes: first button, no: second, cancel: third
        std::int16_t boxAnswer;
    };
    // The same cancel is expected to give 0 with two buttons and 12 with three, since only
    // offerNoCheck adds a button at index 2.
    const Case cases[] = {
        {false, Answer::Yes, -1}, {false, Answer::No, 0},
        // Without the third button a cancel can only mean the box was closed: no.
        {false, Answer::Cancel, 0},
        {true, Answer::Yes, -1}, {true, Answer::No, 0}, {true, Answer::Cancel, 12},
    };
    for (const Case& c : cases) {
        testing::ScriptedPrompt prompt;
        ButtonTexts texts;
        // New boxes for each case, so an answer left by the case before cannot make this one pass.
        MessageBoxes boxes(prompt, texts);
        prompt.answer(c.pressed);
        EXPECT_EQ(boxes.OkForm(QStringLiteral("Fortsätta?"), c.offerNoCheck), c.boxAnswer);
        EXPECT_EQ(boxes.BoxAnswer, c.boxAnswer);
        // ASSERT stops the test here, as shown()[0] below would read past the end of an empty
        // list.
        ASSERT_EQ(prompt.shown().size(), 1u);
        // The order counts as well as the texts: OkForm reads index 0 as yes and index 1 as no.
        QStringList expected{QStringLiteral("&JA "), QStringLiteral("&NEJ (Återgå)")};
        if (c.offerNoCheck)
            expected << QStringLiteral("&Ingen mer kontroll !");
        EXPECT_EQ(prompt.shown()[0].choices, expected);
        EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Fortsätta?"));
    }
}

TEST(MessageBoxes, AClosedQuestionLeavesTheLastAnswerStanding)
{
    // The third button under a caption of its own is shown disabled; closing the box answers nothing, so
    // the answer of the box before stands, whatever it was.
    for (const std::int16_t before : {BoxAnswers::Yes, BoxAnswers::No, BoxAnswers::NoMoreChecks}) {
        testing::ScriptedPrompt prompt;
        ButtonTexts texts;
        MessageBoxes boxes(prompt, texts);
        // Stands for the answer of an earlier box. Trying all three values shows that closing the
        // box neither resets the answer nor puts a fixed one in its place.
        boxes.BoxAnswer = before;
        prompt.closeBox();
        EXPECT_EQ(boxes.OkForm(QStringLiteral("Andelar?"), false, QStringLiteral("Skala om")), before);
        ASSERT_EQ(prompt.shown().size(), 1u);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(prompt.shown()[0].choices,
                  (QStringList{QStringLiteral("&JA "), QStringLiteral("&NEJ (Återgå)"), QStringLiteral("Skala om")}));
        EXPECT_EQ(prompt.shown()[0].disabledChoice, 2);
    }
}

TEST(MessageBoxes, EveryShowingOfTheQuestionWaitsForItsOwnAnswer)
{
    testing::ScriptedPrompt prompt;
    ButtonTexts texts;
    MessageBoxes boxes(prompt, texts);
    // Both answers are queued before the first question: yes gives -1 for the first, and cancel,
    // the third button here, gives 12 for the second.
    prompt.answer(Answer::Yes).answer(Answer::Cancel);
    EXPECT_EQ(boxes.OkForm(QStringLiteral("Rum 1?"), true), BoxAnswers::Yes);
    EXPECT_EQ(boxes.OkForm(QStringLiteral("Rum 2?"), true), BoxAnswers::NoMoreChecks);
    // An OkForm that reused its last answer would leave one of the two in the queue.
    EXPECT_EQ(prompt.unused(), 0u);
    EXPECT_EQ(prompt.messages(), (QStringList{QStringLiteral("Rum 1?"), QStringLiteral("Rum 2?")}));
}

TEST(MessageBoxes, TheWarningShowsItsHeadingAndAnswersNo)
{
    testing::ScriptedPrompt prompt;
    ButtonTexts texts;
    MessageBoxes boxes(prompt, texts);
    // Starts from yes because BoxAnswer is no by default; otherwise the check below would pass
    // even if MesForm never set it.
    boxes.BoxAnswer = BoxAnswers::Yes;
    boxes.MesForm(QStringLiteral("Varning"), QStringLiteral("Filen saknas"));
    EXPECT_EQ(boxes.BoxAnswer, BoxAnswers::No);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Varning"));
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
}

TEST(MessageBoxes, TheHelpBoxShowsItsTextUnderItsHeadingAndLeavesTheAnswer)
{
    testing::ScriptedPrompt prompt;
    ButtonTexts texts;
    MessageBoxes boxes(prompt, texts);
    // Neither the starting value nor one that MesForm sets, so any write to BoxAnswer by the help
    // box would show.
    boxes.BoxAnswer = BoxAnswers::NoMoreChecks;
    boxes.Infobox(QStringLiteral("Ingen förklaring finns för denna rad."));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Ingen förklaring finns för denna rad."));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Information"));
    EXPECT_EQ(prompt.shown()[0].buttons, Buttons::Ok);
    EXPECT_EQ(boxes.BoxAnswer, BoxAnswers::NoMoreChecks);
}

}  // namespace
}  // namespace kr7

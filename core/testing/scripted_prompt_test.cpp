#include "core/testing/scripted_prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using kr7::Answer;
using kr7::Buttons;
using kr7::Icon;
using kr7::testing::ScriptedPrompt;

TEST(ScriptedPrompt, AnswersInOrderAndRecordsEverything)
{
    ScriptedPrompt p;
    p.answer(Answer::No).input(QStringLiteral("12,5")).file(QStringLiteral("/tmp/a.kr7")).file(std::nullopt);
    p.inform(QStringLiteral("Saved."));
    EXPECT_EQ(p.message(QStringLiteral("Save changes?"), Buttons::YesNoCancel, Icon::Question), Answer::No);
    EXPECT_EQ(p.inputBox(QStringLiteral("Area"), {}, {}), QStringLiteral("12,5"));
    EXPECT_EQ(p.openFile({QStringLiteral("Open"), {}, {}, {}}), QStringLiteral("/tmp/a.kr7"));
    EXPECT_EQ(p.saveFile({QStringLiteral("Save"), {}, {}, {}}), std::nullopt);
    EXPECT_EQ(p.unused(), 0u);
    EXPECT_EQ(p.messages(), (QStringList{QStringLiteral("Saved."), QStringLiteral("Save changes?")}));
    EXPECT_TRUE(p.showed(QStringLiteral("changes")));
    EXPECT_EQ(p.shown()[0].title, QStringLiteral("KR7"));
    EXPECT_EQ(p.shown()[1].icon, Icon::Question);
}

TEST(ScriptedPrompt, UnexpectedQuestionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt p;
            p.message(QStringLiteral("Delete?"), Buttons::YesNo, Icon::Question, {});
        },
        "Unexpected question");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt p;
            p.answer(Answer::Yes);
            p.inputBox(QStringLiteral("Name"), {}, {});
        },
        "another kind");
}

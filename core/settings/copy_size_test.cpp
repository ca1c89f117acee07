/*
 * Checks that a size preset writes its nine fields as typed lines and gets the same values back.
 * Each case builds its own typed value files on a scripted prompt, which records the questions
 * that a damaged file would raise.
 */
#include "core/settings/copy_size.h"

#include "core/files/typed_value_file.h"
#include "core/settings/language.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(CopySize, NineLinesAndBack)
{
    testing::ScriptedPrompt prompt;
    Language texts;
    texts.SetInitLanguage("English");
    TypedValueFile out(prompt, texts.startupTexts());
    CopySizeClass preset;
    EXPECT_EQ(preset.Fileing(out, 1, "P1"), 1);
    EXPECT_EQ(QString::fromLatin1(out.bytes()).split("\r\n", Qt::SkipEmptyParts),
              (QStringList{"P1Name\tUndifined", "P1Fontsize\t12", "P1FontName\tArial", "P1FontBold\tFalse",
                           "P1FontItalic\tFalse", "P1Height\t5000", "P1Width\t10000", "P1Legend\tTrue",
                           "P1BW\tFalse"}));

    // FontItalic and Height keep their defaults, the rest differs. 9.5 and 14000.25 are exact as
    // float, so the comparisons for equality hold after the trip through text.
    CopySizeClass changed;
    changed.Name = "Bred";
    changed.Fontsize = 9.5f;
    changed.FontName = "DejaVu Sans";
    changed.FontBold = true;
    changed.Width = 14000.25f;
    changed.Legend = false;
    changed.BW = true;
    TypedValueFile out2(prompt, texts.startupTexts());
    changed.Fileing(out2, 1, "mvarstaplesizedata(1)");

    TypedValueFile in(prompt, texts.startupTexts());
    in.openReadBytes(out2.bytes());
    CopySizeClass read;
    EXPECT_EQ(read.Fileing(in, 2, "mvarstaplesizedata(1)"), 1);
    EXPECT_EQ(read.Name, "Bred");
    EXPECT_EQ(read.Fontsize, 9.5f);
    EXPECT_EQ(read.FontName, "DejaVu Sans");
    EXPECT_TRUE(read.FontBold);
    EXPECT_FALSE(read.FontItalic);
    EXPECT_EQ(read.Height, 5000.0f);
    EXPECT_EQ(read.Width, 14000.25f);
    EXPECT_FALSE(read.Legend);
    EXPECT_TRUE(read.BW);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(CopySize, FileEndingEarlyStopsAfterOneQuestion)
{
    testing::ScriptedPrompt prompt;
    Language texts;
    texts.SetInitLanguage("English");
    TypedValueFile in(prompt, texts.startupTexts());
    // The data ends after two fields. The third one, FontName, raises the question and returns a
    // status other than 1, and Fileing then skips the remaining fields: they keep their defaults
    // and no second question comes.
    in.openReadBytes("PName\tSmal\r\nPFontsize\t6\r\n");
    prompt.answer(Answer::Yes);
    CopySizeClass read;
    EXPECT_EQ(read.Fileing(in, 2, "P"), 6);
    EXPECT_EQ(read.Name, "Smal");
    EXPECT_EQ(read.Fontsize, 6.0f);
    EXPECT_EQ(read.FontName, "Arial");
    EXPECT_EQ(prompt.messages().size(), 1);
}

}  // namespace
}  // namespace kr7

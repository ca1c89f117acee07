/*
 * Exercises ExcelResults_Class in memory: its starting values, its two ways of addressing a
 * choice, its copying and its comparison. A fresh selection is built for each scenario, changed
 * through a field or a setter, and judged by reading it back or by Different, which answers EQUAL
 * or the name of a differing field. Calls that may have to report a bad index take a
 * ScriptedPrompt, which supplies the answer and records what was shown.
 */
#include "output/excel/excel_results.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

TEST(ExcelResults, ANewSelectionIsTheResetOneWithEveryItemChosenInIndexOrder)
{
    ExcelResults_Class a;
    ExcelResults_Class b;
    EXPECT_EQ(a.Different(b), QStringLiteral("EQUAL"));
    ScriptedPrompt prompt;
    // Group 0 addresses the top-level choices and groups 1 to 6 the sub-selections. Group answers
    // 1 for a chosen item where Order gives its stored place, here 4 and further down 20.
    EXPECT_EQ(a.Group(prompt, 0, 3), 1);
    EXPECT_EQ(a.Order(prompt, 0, 3), 4);
    EXPECT_EQ(a.Group(prompt, 2, -1), 1);
    EXPECT_EQ(a.Order(prompt, 2, -1), 20);
    const int counts[] = {20, 20, 20, 14, 18, 2};
    for (int g = 1; g <= 6; ++g) {
        EXPECT_EQ(a.sub(g, -2), 1);
        EXPECT_EQ(a.sub(g, -1), counts[g - 1]);
        // Runs to 25, the last valid item index, so the unused slots are checked too: group 6 has
        // 2 items, hence 1, 2 and then zeros.
        for (int k = 0; k <= 25; ++k)
            EXPECT_EQ(a.sub(g, k), k < counts[g - 1] ? k + 1 : 0) << g << ' ' << k;
    }
    EXPECT_EQ(a.Orientation, QStringLiteral("Portrait"));
    EXPECT_EQ(a.TemplateName, QStringLiteral("Ny mall för export av data"));
    EXPECT_TRUE(a.KR7Fil.endsWith(QStringLiteral("Proj.kr7")));
    EXPECT_TRUE(a.Exceldok.endsWith(QStringLiteral("Proj.xlsx")));
    // Valid indices must not bring up a message.
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(ExcelResults, GroupAndOrderStoreTheSameNumber)
{
    ExcelResults_Class s;
    ScriptedPrompt prompt;
    s.setGroup(prompt, 1, 5, 7);
    EXPECT_EQ(s.Order(prompt, 1, 5), 7);
    // Index 2 at the top level is BoughtEnergy, so the write must also show in that field.
    s.setOrder(prompt, 0, 2, 0);
    EXPECT_EQ(s.Group(prompt, 0, 2), 0);
    EXPECT_EQ(s.BoughtEnergy, 0);
    // Inside a valid group the index runs from -2 to 25. One step outside throws instead of asking
    // the user, unlike a bad group or top-level index.
    EXPECT_THROW(s.Order(prompt, 3, 26), SubscriptError);
    EXPECT_THROW(s.setGroup(prompt, 3, -3, 1), SubscriptError);
}

TEST(ExcelResults, ABadGroupOrTopIndexIsReportedAndCancelSetsTheBreakFlag)
{
    // Top-level indices run from 0 to 5, so 6 and -1 are just outside; valid groups end at 6.
    // Texts are compared whole, including which number each one ends with.
    const struct {
        int op;  // 0 Order get, 1 Group get, 2 Order let, 3 Group let
        int g, i;
        const char* text;
    } cases[] = {
        {0, 0, 6, "Can't find order(0) in Class ExcelResults_Class with index 6"},
        {0, 7, 1, "Can't find order(1-6) in Class ExcelResults_Class with subindex 7"},
        {1, 0, -1, "Can't find Group(0) in Class ExcelResults_Class with index -1"},
        {1, -1, 4, "Can't find Group(1-6) in Class ExcelResults_Class with index 4"},
        {2, 0, 6, "Can't set order(0) in Class ExcelResults_Class with index 6"},
        {2, 9, 0, "Can't set order(1-6) in Class ExcelResults_Class with subindex 9"},
        {3, 0, 8, "Can't set Group(0) in Class ExcelResults_Class with index 8"},
        {3, 8, 2, "Can't set Group(1-6) in Class ExcelResults_Class with subindex 8"},
    };
    for (const auto& c : cases) {
        // Both answers get their own selection, so a break flag set by Cancel cannot carry over
        // into the next check.
        for (Answer answer : {Answer::Ok, Answer::Cancel}) {
            ExcelResults_Class s;
            const ExcelResults_Class before;
            ScriptedPrompt prompt;
            prompt.answer(answer);
            if (c.op == 0)
                EXPECT_EQ(s.Order(prompt, c.g, c.i), -9999);
            else if (c.op == 1)
                EXPECT_EQ(s.Group(prompt, c.g, c.i), -9999);
            else if (c.op == 2)
                s.setOrder(prompt, c.g, c.i, 3);
            else
                s.setGroup(prompt, c.g, c.i, 3);
            // Must stop here on failure, because the lines below read element 0.
            ASSERT_EQ(prompt.shown().size(), 1u) << c.text;
            EXPECT_EQ(prompt.shown()[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Ofullständigt"));
            EXPECT_EQ(prompt.shown()[0].buttons, Buttons::OkCancel);
            EXPECT_EQ(s.Break_Local, answer == Answer::Cancel) << c.text;
            // A refused write leaves the values alone. The comparison also holds after Cancel, so
            // Break_Local is not part of it.
            EXPECT_EQ(s.Different(before), QStringLiteral("EQUAL")) << c.text;
        }
    }
}

TEST(ExcelResults, CopyOfCopiesAllButTheLayoutFlagsThatAreNotCompared)
{
    ExcelResults_Class source;
    source.Orientation = QStringLiteral("Landscape");
    source.HeatBalance_Option = 1;
    source.setSub(4, -2, 0);
    source.TemplateName = QStringLiteral("Mall");
    source.Powerneed = 0;
    source.setSub(1, -1, 5);
    source.setSub(3, 7, 0);
    source.KörningsID = QStringLiteral("K1");
    source.Act_NrOfRun = 3;
    source.NextFreeColumn = 12;
    ExcelResults_Class copy;
    // Set opposite to the source's 1, so a copied flag would be noticed.
    copy.HeatBalance_Option = 0;
    EXPECT_NE(copy.Different(source), QStringLiteral("EQUAL"));
    copy.CopyOf(source);
    EXPECT_EQ(copy.Different(source), QStringLiteral("EQUAL"));
    // Different ignores Orientation, so EQUAL alone would not prove that it was copied.
    EXPECT_EQ(copy.Orientation, QStringLiteral("Landscape"));
    EXPECT_EQ(copy.HeatBalance_Option, 0);
    EXPECT_EQ(copy.sub(4, -2), 1);
    EXPECT_EQ(copy.NextFreeColumn, 12);
}

TEST(ExcelResults, DifferentNamesTheFirstDifference)
{
    // Each row makes one change, so the first difference is the only one. Names must match
    // exactly, including the space after TemplateName, and the number in parentheses is the item
    // index. Item 5 of group 6 lies beyond that group's count of 2 and so goes unnoticed, whereas
    // item 12 of group 4 lies within its 14.
    const struct {
        void (*change)(ExcelResults_Class&);
        const char* name;
    } cases[] = {
        {[](ExcelResults_Class& s) { s.MakeExcelSheet = 1; }, "MakeExcelSheet"},
        {[](ExcelResults_Class& s) { s.TemplateName = QStringLiteral("x"); }, "TemplateName "},
        {[](ExcelResults_Class& s) { s.BuildingParam = 0; }, "BuildingParam"},
        {[](ExcelResults_Class& s) { s.setSub(1, 0, 9); }, "EnergyNeed_Sub_(0)"},
        {[](ExcelResults_Class& s) { s.setSub(2, -1, 3); }, "PowerNeed_Sub_(-1)"},
        {[](ExcelResults_Class& s) { s.setSub(4, 12, 0); }, "HeatBalance_Sub_(12)"},
        {[](ExcelResults_Class& s) { s.Kommentar = QStringLiteral("ABC"); }, "Kommentar"},
        {[](ExcelResults_Class& s) { s.NextFreeColumn = 6; }, "NextFreeColumn"},
        // Not compared.
        {[](ExcelResults_Class& s) { s.Orientation = QStringLiteral("Landscape"); }, "EQUAL"},
        {[](ExcelResults_Class& s) { s.setSub(5, -2, 0); }, "EQUAL"},
        {[](ExcelResults_Class& s) { s.setSub(6, 5, 3); }, "EQUAL"},
    };
    for (const auto& c : cases) {
        ExcelResults_Class a;
        const ExcelResults_Class b;
        c.change(a);
        EXPECT_EQ(a.Different(b), QString::fromUtf8(c.name));
    }
}

}  // namespace
}  // namespace kr7

/*
 * Exercises ShemaGrupp from its public side: slots allocated by reading and by assigning, the two
 * ways of removal, the templates, the deep copy, the limit of 99 slots and the index bounds. A
 * combination leads to a slot number and the slot to a schedule, while a flag and a count are kept
 * apart from both, so the tests read these back separately after a call. Messages go to a scripted
 * prompt and are recognised by their text number. Each test starts from a new set, since gtest
 * builds the fixture anew.
 */
#include "model/schedules/shema_grupp.h"

#include "core/base/texts.h"
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Puts the number into the text, so that a test can tell from the prompt which message was shown:
// 2953 becomes "text 2953".
class Texts9 : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("text %1").arg(n); }
};

struct ShemaGruppTest : ::testing::Test {
    testing::ScriptedPrompt prompt;
    Texts9 texts;
    ShemaGrupp gs;
};

TEST_F(ShemaGruppTest, ReadingAMissingScheduleCreatesOneOnce)
{
    const ShemaRef a = gs.LShema(prompt, texts, 1, 2, 1, 5);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->Mat(0, 1), 1.0f);
    EXPECT_EQ(gs.L_Antal(1), 1);
    EXPECT_EQ(gs.ExistShema(1, 2, 1, 5), 1);
    // The second read must return the same object; a new one with equal values would lose changes
    // made through the first reference.
    EXPECT_EQ(gs.LShema(prompt, texts, 1, 2, 1, 5), a);
    EXPECT_EQ(gs.L_Antal(1), 1);
    EXPECT_EQ(gs.L_Antal(2), 0);
}

TEST_F(ShemaGruppTest, ASlotNumberWithoutScheduleGivesNothing)
{
    // Only the number is written: slot 7 holds no schedule, and LShema answers null instead of
    // filling it, so the count stays 0.
    gs.setExistShema(1, 1, 1, 3, 7);
    EXPECT_EQ(gs.LShema(prompt, texts, 1, 1, 1, 3), nullptr);
    EXPECT_EQ(gs.L_Antal(1), 0);
}

TEST_F(ShemaGruppTest, PresetSlotNumberIsNotMarkedTaken)
{
    gs.setExistShema(1, 1, 1, 3, 1);
    auto own = std::make_shared<Shema>();
    // The combination already has number 1, so setLShema stores into that slot without allocating
    // and its flag stays unset. The next allocation still finds slot 1 free and gives it to typ 2.
    ASSERT_TRUE(gs.setLShema(prompt, texts, 1, 1, 1, 3, own));
    EXPECT_EQ(gs.slotShema(1, 1), own);
    // Another combination may take the same slot, as the project reader expects.
    gs.LShema(prompt, texts, 1, 2, 1, 3);
    EXPECT_EQ(gs.ExistShema(1, 2, 1, 3), 1);
}

TEST_F(ShemaGruppTest, CompactingRemovalMovesTheLastSlot)
{
    gs.LShema(prompt, texts, 1, 1, 1, 1);
    gs.LShema(prompt, texts, 1, 1, 1, 2);
    const ShemaRef third = gs.LShema(prompt, texts, 1, 1, 1, 3);
    // Slots 1, 2 and 3 are taken. Removing the first moves the schedule of slot 3 into slot 1 and
    // changes the number of its combination from 3 to 1; slot 3 ends up empty and the count drops
    // to 2.
    ASSERT_TRUE(gs.RemoveShema(prompt, texts, 1, 1, 1, 1));
    EXPECT_EQ(gs.ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(gs.ExistShema(1, 1, 1, 3), 1);
    EXPECT_EQ(gs.slotShema(1, 1), third);
    EXPECT_EQ(gs.slotFlag(1, 3), 0);
    EXPECT_EQ(gs.slotShema(1, 3), nullptr);
    EXPECT_EQ(gs.L_Antal(1), 2);
}

TEST_F(ShemaGruppTest, CompactingRemovalFindsLocalCooling)
{
    gs.LShema(prompt, texts, 1, 1, 1, 1);
    const ShemaRef cooling = gs.LShema(prompt, texts, 1, -1, 1, 1);
    // The last slot belongs to typ -1. A search for its owner that began at typ 0 would miss it
    // and end in message 2954.
    ASSERT_TRUE(gs.RemoveShema(prompt, texts, 1, 1, 1, 1));
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(gs.ExistShema(1, -1, 1, 1), 1);
    EXPECT_EQ(gs.slotShema(1, 1), cooling);
}

TEST_F(ShemaGruppTest, NewSetHasDayAndNightTemplates)
{
    gs.Initialize();
    ASSERT_EQ(gs.G_Antal, 2);
    const ShemaRef day = gs.GShema(1);
    EXPECT_EQ(day->Namn, QStringLiteral("Day"));
    // Avg only returns stored results, so CalcAver has to run before it is read.
    day->CalcAver();
    EXPECT_FLOAT_EQ(day->Avg(1), 1);
    EXPECT_FLOAT_EQ(day->Avg(2), 0);
    EXPECT_EQ(gs.GShema(2)->Namn, QStringLiteral("Night"));
    EXPECT_FLOAT_EQ(gs.GShema(2)->Mat(0, 1), 1);
}

TEST_F(ShemaGruppTest, CheckAllKeepsTheTemplatesOfASetWithoutLocalSchedules)
{
    gs.Initialize();
    // No combination refers to a slot, which is the case where the local part is emptied. G_Antal
    // must survive that; RemoveShema_All below does bring it to 0.
    gs.CheckShema_All();
    EXPECT_EQ(gs.G_Antal, 2);
    EXPECT_EQ(gs.GShema(1)->Namn, QStringLiteral("Day"));
    gs.RemoveShema_All();
    EXPECT_EQ(gs.G_Antal, 0);
}

TEST_F(ShemaGruppTest, FullSetRefusesInsteadOfOverwritingTheLastSlot)
{
    for (int r = 1; r <= 99; ++r)
        gs.LShema(prompt, texts, 1, 1, 1, r);
    const ShemaRef last = gs.slotShema(1, 99);
    // The name marks slot 99, so that an assignment written over the last slot would show.
    last->Namn = QStringLiteral("keep");
    Shema other;
    other.Namn = QStringLiteral("new");
    // The refusal leaves the combination at 0 and the count at 99. Text 9214 appears besides 2953
    // because the search passes the slots above 90 before it finds that none is free.
    EXPECT_FALSE(gs.Tilldela_PShema(prompt, texts, 1, 1, 2, 1, other));
    EXPECT_EQ(gs.slotShema(1, 99)->Namn, QStringLiteral("keep"));
    EXPECT_EQ(gs.ExistShema(1, 1, 2, 1), 0);
    EXPECT_EQ(gs.L_Antal(1), 99);
    EXPECT_TRUE(prompt.showed(QStringLiteral("text 9214")));
    EXPECT_TRUE(prompt.showed(QStringLiteral("text 2953")));
    EXPECT_EQ(gs.LShema(prompt, texts, 1, 2, 2, 1), nullptr);
}

TEST_F(ShemaGruppTest, AssignmentWarnsForEachSlotBeyondTheNinetiethItLooksAt)
{
    struct Case { int taken; int warnings; int slot; };
    // Taken slots, expected messages, expected slot. With 92 taken the search looks at slots 91,
    // 92 and 93 and warns for each; with 89 taken it stops at slot 90 without a warning.
    for (const Case c : {Case{89, 0, 90}, Case{90, 1, 91}, Case{92, 3, 93}}) {
        SCOPED_TRACE(c.taken);
        gs = ShemaGrupp();
        prompt = testing::ScriptedPrompt();
        for (int r = 1; r <= c.taken; ++r)
            gs.LShema(prompt, texts, 1, 1, 1, r);
        // LShema has filled up to 92 slots without a message: the warning comes with assignment,
        // not with creation by reading.
        ASSERT_TRUE(prompt.messages().isEmpty());
        Shema s;
        ASSERT_TRUE(gs.Tilldela_PShema(prompt, texts, 1, 2, 1, 1, s));
        EXPECT_EQ(gs.ExistShema(1, 2, 1, 1), c.slot);
        EXPECT_EQ(prompt.messages().size(), c.warnings);
        for (const QString& m : prompt.messages())
            EXPECT_EQ(m, QStringLiteral("text 9214"));
    }
}

TEST_F(ShemaGruppTest, AssignmentCopiesIntoTheSetsOwnSchedule)
{
    Shema s;
    s.Namn = QStringLiteral("kv");
    s.Ntal = 1;
    s.Mat(1, 0) = 600;
    s.Mat(1, 1) = 3;
    s.Mat(2, 0) = 1440;
    s.MinTVärde = 60;
    ASSERT_TRUE(gs.Tilldela_PShema(prompt, texts, 2, 3, 1, QStringLiteral("12 kontor"), s));
    const ShemaRef stored = gs.LShema(prompt, texts, 2, 3, 1, 12);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Namn, QStringLiteral("kv"));
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 3);
    // The source has 60 here, but MinTVärde is not among the copied fields, so the stored schedule
    // keeps 0.
    EXPECT_FLOAT_EQ(stored->MinTVärde, 0);
    s.Mat(1, 1) = 8;
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 3);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST_F(ShemaGruppTest, DeepCopyRenumbersSlotsAndKeepsLocalCooling)
{
    gs.Initialize();
    gs.setExistShema(1, 1, 1, 4, 4);
    gs.setLShema(prompt, texts, 1, 1, 1, 4, std::make_shared<Shema>());
    // Slot 7 lies above the count of 5 set below. A copy that ran over slots 1 to the count would
    // miss it.
    gs.setExistShema(1, -1, 1, 2, 7);
    auto cooling = std::make_shared<Shema>();
    cooling->Namn = QStringLiteral("kyl");
    gs.setLShema(prompt, texts, 1, -1, 1, 2, cooling);
    gs.L_Antal(1) = 5;
    ShemaGrupp copy;
    gs.tilldela_NyShemagrupp(copy, prompt, texts);
    EXPECT_EQ(copy.G_Antal, 2);
    EXPECT_NE(copy.GShema(1), gs.GShema(1));
    EXPECT_EQ(copy.GShema(1)->Namn, QStringLiteral("Day"));
    // The count is carried over as it stands, although the two schedules land in slots 1 and 2.
    EXPECT_EQ(copy.L_Antal(1), 5);
    const int coolingSlot = copy.ExistShema(1, -1, 1, 2);
    ASSERT_GE(coolingSlot, 1);
    // The order in which the two are renumbered is left open; only the range 1 to 2 is required.
    EXPECT_LE(coolingSlot, 2);
    EXPECT_EQ(copy.slotShema(1, coolingSlot)->Namn, QStringLiteral("kyl"));
    EXPECT_NE(copy.slotShema(1, coolingSlot), cooling);
    EXPECT_GE(copy.ExistShema(1, 1, 1, 4), 1);
    EXPECT_LE(copy.ExistShema(1, 1, 1, 4), 2);
}

TEST_F(ShemaGruppTest, RemovalsWithAndWithoutRenumbering)
{
    gs.LShema(prompt, texts, 1, 1, 1, 1);
    gs.LShema(prompt, texts, 1, 1, 1, 2);
    // Clears the number and the flag but leaves the count at 2, so L_Antal need not equal the
    // number of taken slots.
    gs.RemoveShema_(1, 1, 1, 1);
    EXPECT_EQ(gs.ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(gs.slotFlag(1, 1), 0);
    EXPECT_EQ(gs.L_Antal(1), 2);
    // The next allocation reuses the free slot.
    gs.LShema(prompt, texts, 1, 3, 1, 9);
    EXPECT_EQ(gs.ExistShema(1, 3, 1, 9), 1);

    // A count that points past every combination: the compacting removal refuses with a message.
    ShemaGrupp odd;
    odd.LShema(prompt, texts, 1, 1, 1, 1);
    odd.LShema(prompt, texts, 1, 1, 1, 2);
    // The schedule to move would now sit in slot 5, which no combination points to.
    odd.L_Antal(1) = 5;
    EXPECT_FALSE(odd.RemoveShema(prompt, texts, 1, 1, 1, 1));
    EXPECT_TRUE(prompt.showed(QStringLiteral("text 2954")));
    EXPECT_EQ(odd.ExistShema(1, 1, 1, 1), 1);
}

TEST_F(ShemaGruppTest, IndexesOutsideTheirBoundsRaise)
{
    EXPECT_THROW(gs.LShema(prompt, texts, 3, 1, 1, 1), SubscriptError);
    EXPECT_THROW(gs.LShema(prompt, texts, 1, 4, 1, 1), SubscriptError);
    EXPECT_THROW(gs.ExistShema(1, 1, 0, 1), SubscriptError);
    EXPECT_THROW(gs.GShema(101), SubscriptError);
    // The bounds errors must come before a slot is allocated, so the count is still 0.
    EXPECT_EQ(gs.L_Antal(1), 0);
}

}  // namespace
}  // namespace kr7

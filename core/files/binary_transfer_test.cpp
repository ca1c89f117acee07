/*
 * Exercises the transfers against a file in memory, with a scripted prompt that records messages
 * and an exit that throws instead of ending the process. Round trips save a list of values,
 * rewind, and load into fresh variables in the same order; reaching the end of the file then shows
 * that loading consumed exactly the bytes that saving produced. Refusals are checked by both the
 * recorded text and the unchanged size of the buffer.
 */
#include "core/files/binary_transfer.h"

#include "core/testing/scripted_prompt.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

struct Ended : std::exception {};
// Throwing satisfies [[noreturn]], because control never comes back to the caller, and lets
// EXPECT_THROW observe the exit while the test process lives on.
class RecordingExit : public ProgramExit {
public:
    [[noreturn]] void endNow() override { throw Ended(); }
};

// The buffer is declared before the file because the file is built on its address; members are
// constructed in this order and destroyed in reverse.
struct Memory {
    QBuffer buffer;
    BinaryFile file{&buffer};
    Memory() { buffer.open(QIODevice::ReadWrite); }
    // Saving and loading share the buffer's one position, so a test must rewind between them.
    void rewind() { buffer.seek(0); }
};

// Bears the one type name that FileHandleValue accepts. The same two calls, cost then name, serve
// both directions, which keeps the order of saving and loading equal.
class Measure : public FileHandledObject {
public:
    QString typeName() const override { return QStringLiteral("TotalAnalysÅtgärdClass"); }
    void FileHandler(std::int16_t direction, BinaryFile& file) override
    {
        // Messages about the inner fields end here and do not reach the prompt of the calling
        // test.
        ScriptedPrompt p;
        FileHandleValue(direction, file, cost, p);
        FileHandleValue(direction, file, name, p);
    }
    float cost = 0;
    QString name;
};

// Can file itself as far as its base class goes, but has a name that is not accepted; a call of
// its FileHandler fails the test.
class Other : public FileHandledObject {
public:
    QString typeName() const override { return QStringLiteral("OtherClass"); }
    void FileHandler(std::int16_t, BinaryFile&) override { ADD_FAILURE() << "not to be filed"; }
};

TEST(FileHandleValue, EveryAllowedKindRoundTrips)
{
    std::int16_t i = -2;
    bool b = true;
    float s = 2.5f;
    // Beyond 32767, so a value squeezed into two bytes would not come back equal. The fractions
    // used here are exact in binary, which permits comparison by equality.
    std::int32_t l = 70000;
    double date = 36526.5;
    QString text = QStringLiteral("Växjö");
    Measure m;
    m.cost = 12.5f;
    m.name = QStringLiteral("Tilläggsisolering");
    DynamicValue dyn(std::int16_t(9));

    Memory mem;
    ScriptedPrompt prompt;
    // Each ValueRef refers to the variable itself, so the loading loop below can fill its
    // variables through the copies in the list.
    for (ValueRef v : {ValueRef(i), ValueRef(b), ValueRef(s), ValueRef(l), ValueRef(asDate(date)), ValueRef(text),
                       ValueRef(m), ValueRef(dyn)})
        FileHandleValue(0, mem.file, v, prompt);
    EXPECT_TRUE(prompt.shown().empty());
    // Little-endian Integers: -2 is fe ff, and true is stored as -1, ff ff.
    EXPECT_EQ(mem.buffer.data().left(4), QByteArray::fromHex("feffffff"));

    std::int16_t i2 = 0;
    bool b2 = false;
    float s2 = 0;
    std::int32_t l2 = 0;
    double date2 = 0;
    QString text2;
    Measure m2;
    // Must start as an Integer, because the present kind determines what is read.
    DynamicValue dyn2(std::int16_t(0));
    mem.rewind();
    for (ValueRef v : {ValueRef(i2), ValueRef(b2), ValueRef(s2), ValueRef(l2), ValueRef(asDate(date2)),
                       ValueRef(text2), ValueRef(m2), ValueRef(dyn2)})
        FileHandleValue(1, mem.file, v, prompt);
    EXPECT_EQ(i2, -2);
    EXPECT_TRUE(b2);
    EXPECT_EQ(s2, 2.5f);
    EXPECT_EQ(l2, 70000);
    EXPECT_EQ(date2, 36526.5);
    EXPECT_EQ(text2, text);
    EXPECT_EQ(m2.cost, 12.5f);
    EXPECT_EQ(m2.name, m.name);
    EXPECT_EQ(dyn2, DynamicValue(std::int16_t(9)));
    EXPECT_TRUE(mem.file.atEnd());
}

TEST(FileHandleValue, DynamicValuesTravelAsTheirPresentKind)
{
    DynamicValue values[4] = {DynamicValue(true), DynamicValue(2.5f), DynamicValue(QStringLiteral("Åre")),
                              DynamicValue(std::int32_t(70000))};
    Memory mem;
    ScriptedPrompt prompt;
    for (DynamicValue& v : values)
        FileHandleValue(0, mem.file, v, prompt);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(mem.buffer.data().left(6), QByteArray::fromHex("ffff00002040"));  // -1, then 2.5 as Single

    // Other values but the same kinds in the same order as those saved; the kinds are not in the
    // file.
    DynamicValue back[4] = {DynamicValue(false), DynamicValue(0.0f), DynamicValue(QString()), DynamicValue(std::int32_t(0))};
    mem.rewind();
    for (DynamicValue& v : back)
        FileHandleValue(1, mem.file, v, prompt);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(back[k], values[k]) << k;
        // Checked apart from the value, so the test does not depend on whether == tells kinds
        // apart.
        EXPECT_EQ(back[k].kind(), values[k].kind()) << k;
    }
    EXPECT_TRUE(mem.file.atEnd());
}

TEST(FileHandleValue, UnsupportedKindsMoveNothingAndSaySo)
{
    Memory mem;
    ScriptedPrompt prompt;
    // A bare double counts as Double and is refused; only asDate makes it a Date.
    double d = 1.0;
    Other o;
    DynamicValue empty;
    FileHandleValue(0, mem.file, d, prompt);
    FileHandleValue(1, mem.file, o, prompt);
    FileHandleValue(0, mem.file, empty, prompt);
    EXPECT_EQ(mem.buffer.data().size(), 0);
    EXPECT_EQ(prompt.messages(), QStringList({QStringLiteral("When saving, can't at the moment handel type Double"),
                                              QStringLiteral("When loading, can't at the moment handel type OtherClass"),
                                              QStringLiteral("When saving, can't at the moment handel type Empty")}));
}

TEST(FileHandleValue, OtherDirectionsDoNothing)
{
    Memory mem;
    ScriptedPrompt prompt;
    // Double would bring a message with direction 0 or 1, so silence shows that the direction is
    // tested first.
    double d = 1.0;
    FileHandleValue(2, mem.file, d, prompt);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(TransferBinaryValue, ReadsOnlyForReadAndRefusesLongAndDate)
{
    Memory mem;
    ScriptedPrompt prompt;
    std::int16_t i = 5;
    TransferBinaryValue(mem.file, QStringLiteral("read"), i, prompt);  // lower case writes
    EXPECT_EQ(mem.buffer.data(), QByteArray::fromHex("0500"));
    mem.rewind();
    std::int16_t back = 0;
    TransferBinaryValue(mem.file, QStringLiteral("Read"), back, prompt);
    EXPECT_EQ(back, 5);

    std::int32_t l = 1;
    double date = 1;
    Measure m;
    TransferBinaryValue(mem.file, QStringLiteral("Save"), l, prompt);
    TransferBinaryValue(mem.file, QStringLiteral("Read"), asDate(date), prompt);
    TransferBinaryValue(mem.file, QStringLiteral("Read"), m, prompt);
    EXPECT_EQ(prompt.messages(), QStringList({QStringLiteral("Save value type Long"), QStringLiteral("Read value type Date"),
                                              QStringLiteral("Read value type TotalAnalysÅtgärdClass")}));
    // Still just the two bytes of the Integer 5: the refused Long added nothing.
    EXPECT_EQ(mem.buffer.data().size(), 2);
}

TEST(TransferBinaryValue, BooleanReadsAnyNonZeroAsTrue)
{
    Memory mem;
    // Neither 0 nor the -1 that saving true produces, so this tells a non-zero test from a
    // comparison with -1.
    mem.file.writeInteger(3);
    mem.rewind();
    ScriptedPrompt prompt;
    bool b = false;
    TransferBinaryValue(mem.file, QStringLiteral("Read"), b, prompt);
    EXPECT_TRUE(b);
}

TEST(CheckIndexInFile, InsideTheRangeIsQuiet)
{
    ScriptedPrompt prompt;
    RecordingExit exit;
    // The two calls sit on the upper and the lower bound, both of which belong to the range.
    EXPECT_TRUE(CheckIndexInFile(5, 1, 5, QStringLiteral("f"), QStringLiteral("l"), 3, false, prompt, exit));
    EXPECT_TRUE(CheckIndexInFile(1, 1, 5, QStringLiteral("f"), QStringLiteral("l"), 3, false, prompt, exit));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(CheckIndexInFile, OutsideAsksAndNoGivesFalse)
{
    struct Case {
        std::int16_t value;
        const char* tail;
    };
    // One value just above 1..5 and one below it, to reach both endings of the text. The prompt is
    // new in each round, so exactly one question is expected.
    for (const Case& c : {Case{6, " and cant be greater then 5"}, Case{-1, " and cant be less then 1"}}) {
        ScriptedPrompt prompt;
        RecordingExit exit;
        prompt.answer(Answer::No);
        EXPECT_FALSE(CheckIndexInFile(c.value, 1, 5, QStringLiteral("lib.dat"), QStringLiteral("3;x"), 12, false,
                                      prompt, exit));
        // An ASSERT, since the lines below index the first entry.
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text,
                  QStringLiteral("You have wrong index in the file \"lib.dat\"\r\n on row 12 ( 3;x )\r\n it is ") +
                      QString::number(c.value) + QLatin1String(c.tail) +
                      QStringLiteral("\r\nDo you whant to end the program?"));
        EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Error in conversion"));
        EXPECT_EQ(prompt.shown()[0].buttons, Buttons::YesNo);
    }
}

TEST(CheckIndexInFile, YesEndsAndAutomaticModeIsSilent)
{
    ScriptedPrompt prompt;
    RecordingExit exit;
    prompt.answer(Answer::Yes);
    EXPECT_THROW(CheckIndexInFile(6, 1, 5, QString(), QString(), 1, false, prompt, exit), Ended);
    ScriptedPrompt quiet;
    // The same bad index as above, but in automatic mode: no question, no exit, only false.
    EXPECT_FALSE(CheckIndexInFile(6, 1, 5, QString(), QString(), 1, true, quiet, exit));
    EXPECT_TRUE(quiet.shown().empty());
}

TEST(MessageAndEnd, EndsOnlyWithFlagOne)
{
    ScriptedPrompt prompt;
    RecordingExit exit;
    MessageAndEnd(0, QStringLiteral("a"), prompt, exit);
    EXPECT_THROW(MessageAndEnd(1, QStringLiteral("b"), prompt, exit), Ended);
    // Both texts were recorded, so the message with flag 1 was shown before the exit threw.
    EXPECT_EQ(prompt.messages(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

}  // namespace
}  // namespace kr7

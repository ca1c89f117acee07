/*
 * Checks the typed value files mostly in memory: fields are written and compared as bytes, or read
 * from bytes given in the test. A scripted prompt supplies the answers to questions and records
 * the messages shown, so the tests can also check that nothing was asked. Several variables start
 * with a value that differs from the expected one, which tells a stored result from an untouched
 * variable. The last test takes the same path through a real file in a temporary folder.
 */
#include "core/files/typed_value_file.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// Knows only texts 50 and 51, the question and its title. Any other number gives an empty text, so
// a question asked with a wrong number would fail the comparison in the end-of-file test.
class StartupTexts : public Texts {
public:
    QString Strings(int n) const override
    {
        return n == 50 ? QStringLiteral("The settings file is damaged. Make a new one?")
                       : n == 51 ? QStringLiteral("Settings file") : QString();
    }
};

// The order of the members matters: file keeps references to prompt and texts, so these must be
// declared first to be constructed before it and destroyed after it.
struct Fixture {
    ScriptedPrompt prompt;
    StartupTexts texts;
    TypedValueFile file{prompt, texts};
};

TEST(TypedValueFile, WritesEachTypeByItsTypeText)
{
    Fixture f;
    // The path is never touched, because this test does not call commit().
    f.file.openWrite(QStringLiteral("unused"));
    float width = 2.5f;
    bool off = false;
    bool on = true;
    std::int16_t n = -3;
    std::int32_t big = 100000;
    QString name = QStringLiteral("Växjö");
    float huge = 1e20f;
    EXPECT_EQ(FilingValue(f.file, width, 1, QStringLiteral("Single"), QStringLiteral("Width")), 1);
    FilingValue(f.file, off, 1, QStringLiteral("Boolean"), QStringLiteral("Off"));
    FilingValue(f.file, on, 1, QStringLiteral("Boolean"), QStringLiteral("On"));
    FilingValue(f.file, n, 1, QStringLiteral("Integer"), QStringLiteral("N"));
    FilingValue(f.file, big, 1, QStringLiteral("Long"), QStringLiteral("Big"));
    FilingValue(f.file, name, 1, QStringLiteral("String"), QStringLiteral("Name"));
    FilingValue(f.file, huge, 1, QStringLiteral("Single"), QStringLiteral("Huge"));
    // One byte stands for each accented letter, e4 for ä and f6 for ö. The float 1e20 takes the
    // exponent form.
    EXPECT_EQ(f.file.bytes(), QByteArray("Width\t2.5\r\nOff\tFalse\r\nOn\tTrue\r\nN\t-3\r\nBig\t100000\r\n"
                                         "Name\tV\xe4xj\xf6\r\nHuge\t1E+20\r\n"));
    EXPECT_TRUE(f.prompt.shown().empty());
}

// Files each variable under a type text that does not match its kind, then reads three of them
// back.
TEST(TypedValueFile, IntegerLongAndStringWriteTheValuesOwnText)
{
    Fixture f;
    f.file.openWrite(QStringLiteral("unused"));
    bool flag = true;
    std::int32_t big = 100000;
    float half = 2.5f;
    std::int16_t n = -1;
    // "Long" does not turn the Boolean into -1; its own text "True" is written.
    FilingValue(f.file, flag, 1, QStringLiteral("Long"), QStringLiteral("StaplesPropBW"));
    // 100000 is beyond a 16-bit integer, yet "Integer" writes all its digits, because the type
    // text does not narrow the value.
    FilingValue(f.file, big, 1, QStringLiteral("Integer"), QStringLiteral("Big"));
    FilingValue(f.file, half, 1, QStringLiteral("String"), QStringLiteral("Half"));
    FilingValue(f.file, n, 1, QStringLiteral("Boolean"), QStringLiteral("Flag"));
    EXPECT_EQ(f.file.bytes(), QByteArray("StaplesPropBW\tTrue\r\nBig\t100000\r\nHalf\t2.5\r\nFlag\tTrue\r\n"));

    // The written bytes serve as input. Opening for reading replaces the list of lines but leaves
    // the write buffer as it is.
    f.file.openReadBytes(f.file.bytes());
    bool flag2 = false;
    std::int32_t big2 = 0;
    float half2 = 0;
    // The variable's kind decides here: flag2 is a bool and takes "True", although the type text
    // says "Long".
    FilingValue(f.file, flag2, 2, QStringLiteral("Long"), QString());
    FilingValue(f.file, big2, 2, QStringLiteral("Integer"), QString());
    FilingValue(f.file, half2, 2, QStringLiteral("String"), QString());
    EXPECT_TRUE(flag2);
    EXPECT_EQ(big2, 100000);
    EXPECT_EQ(half2, 2.5f);
}

TEST(TypedValueFile, SingleTextHasSevenDigitsAndAPoint)
{
    struct Case {
        float value;
        const char* text;
    };
    // The edges of the plain form: 1234567 fits in seven digits, while 12345678 needs eight and
    // becomes 1.234568E+07 after rounding. On the small side 0.0001 stays plain and 0.00001 turns
    // to 1E-05.
    for (const Case& c : {Case{2.5f, "2.5"}, Case{0.0f, "0"}, Case{-0.25f, "-0.25"}, Case{1234567.0f, "1234567"},
                          Case{12345678.0f, "1.234568E+07"}, Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"},
                          Case{1.0f / 3.0f, "0.3333333"}, Case{100.0f, "100"}, Case{21.1f, "21.1"}})
        EXPECT_EQ(SingleText(c.value), QLatin1String(c.text)) << c.text;
}

TEST(TypedValueFile, ReadsBackInOrderWithoutComparingKeys)
{
    Fixture f;
    // The second key matches no field and is read all the same. The last line has two values, of
    // which FilingValue asks for one, so name gets "a" and "b" is dropped.
    f.file.openReadBytes("Width\t2.5\r\nWrongKey\tTrue\r\nN\t3.5\r\nM\t2.5\r\nName\ta\tb\r\n");
    float width = 0;
    bool flag = false;
    std::int16_t n = 0, m = 0;
    QString name;
    // Each ValueRef refers to a local variable above, so the loop fills those variables through
    // it.
    for (auto [v, type] : {std::pair<ValueRef, const char*>{width, "Single"}, {flag, "Boolean"}, {n, "Integer"},
                           {m, "Integer"}, {name, "String"}})
        EXPECT_EQ(FilingValue(f.file, v, 2, QLatin1String(type), QStringLiteral("ignored")), 1);
    EXPECT_EQ(width, 2.5f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(n, 4);  // halves to even
    EXPECT_EQ(m, 2);
    EXPECT_EQ(name, QStringLiteral("a"));
}

TEST(TypedValueFile, BooleanIsTrueOnlyForExactlyTrue)
{
    Fixture f;
    // Lines that end in a bare LF are split as well. The lower-case "true" is not the exact word
    // and gives false, although a starts as true.
    f.file.openReadBytes("A\ttrue\nB\tTrue\n");
    bool a = true, b = false;
    FilingValue(f.file, a, 2, QStringLiteral("Boolean"), QStringLiteral("A"));
    FilingValue(f.file, b, 2, QStringLiteral("Boolean"), QStringLiteral("B"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST(TypedValueFile, TheEndOfTheFileAsksOnceAndGivesTheAnswer)
{
    Fixture f;
    // One line for three fields: the first call reads 1, the second finds the end and asks, and
    // the changed status stops the loop before the third. So the question appears once.
    f.file.openReadBytes("A\t1\r\n");
    std::int16_t a = 0, b = 7;
    f.prompt.answer(Answer::Yes);
    std::int16_t status = 1;
    int calls = 0;
    for (ValueRef v : {ValueRef(a), ValueRef(b), ValueRef(b)}) {
        if (status != 1)
            break;
        ++calls;
        status = FilingValue(f.file, v, 2, QStringLiteral("Integer"), QStringLiteral("k"));
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(status, 6);
    EXPECT_EQ(a, 1);
    // Past the end nothing is stored, so b keeps the 7 it started with.
    EXPECT_EQ(b, 7);
    ASSERT_EQ(f.prompt.shown().size(), 1u);
    EXPECT_EQ(f.prompt.shown()[0].text, f.texts.Strings(50));
    EXPECT_EQ(f.prompt.shown()[0].title, f.texts.Strings(51));
    EXPECT_EQ(f.prompt.shown()[0].buttons, Buttons::YesNo);

    Fixture g;
    g.file.openReadBytes("");
    g.prompt.answer(Answer::No);
    EXPECT_EQ(FilingValue(g.file, a, 2, QStringLiteral("Integer"), QStringLiteral("k")), 7);

    Fixture closed;
    closed.file.openReadBytes("");
    // Cancel is neither Yes nor No, and it ends as 7, the same as No.
    closed.prompt.answer(Answer::Cancel);
    EXPECT_EQ(GetInfoFromFile(closed.file, 1, a), QStringLiteral("Corrupt inifile 7"));
}

TEST(TypedValueFile, ALineWithoutTabLeavesTheValueAndGoesOn)
{
    Fixture f;
    f.file.openReadBytes("no tab here\r\nB\t5\r\n");
    std::int16_t a = 9, b = 0;
    // The line without a tab is used up here, which is why the next call finds "B".
    EXPECT_EQ(GetInfoFromFile(f.file, 1, a), QStringLiteral("NoIndata"));
    EXPECT_EQ(a, 9);
    EXPECT_EQ(FilingValue(f.file, b, 2, QStringLiteral("Integer"), QStringLiteral("B")), 1);
    EXPECT_EQ(b, 5);
}

TEST(TypedValueFile, GetInfoFromFileCutsUpToEightValues)
{
    Fixture f;
    // Nine values follow the first key, one more than can be cut, so the "9" is never stored.
    f.file.openReadBytes("Key\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\nK2\tx\ty\r\n");
    QString v1, v2, v3, v8;
    QString skip;
    // Values 4 to 7 all go to skip, each overwriting the one before, so that "8" lands in v8.
    EXPECT_EQ(GetInfoFromFile(f.file, 8, v1, {&v2, &v3, &skip, &skip, &skip, &skip, &v8}), QStringLiteral("Key"));
    EXPECT_EQ(v1, QStringLiteral("1"));
    EXPECT_EQ(v2, QStringLiteral("2"));
    EXPECT_EQ(v3, QStringLiteral("3"));
    EXPECT_EQ(v8, QStringLiteral("8"));
    QString w1, w2 = QStringLiteral("old"), w3 = QStringLiteral("old");
    // Three values are asked for and the line holds two, so w3 is not reached and keeps "old".
    EXPECT_EQ(GetInfoFromFile(f.file, 3, w1, {&w2, &w3}), QStringLiteral("K2"));
    EXPECT_EQ(w1, QStringLiteral("x"));
    EXPECT_EQ(w2, QStringLiteral("y"));
    EXPECT_EQ(w3, QStringLiteral("old"));
}

TEST(TypedValueFile, InfoOfFollowsTheVariablesKind)
{
    ScriptedPrompt prompt;
    DynamicValue empty;
    // An empty DynamicValue takes the text as a String; "12" does not become a number.
    InfoOf(empty, QStringLiteral("12"), prompt);
    EXPECT_EQ(empty, DynamicValue(QStringLiteral("12")));
    DynamicValue integer(std::int16_t(0));
    // The leading number is 12.5, and rounding halves to even gives 12.
    InfoOf(integer, QStringLiteral("12.5abc"), prompt);
    EXPECT_EQ(integer, DynamicValue(std::int16_t(12)));
    std::int32_t l = 0;
    // Text without a leading number counts as 0 and shows no message.
    InfoOf(l, QStringLiteral("x"), prompt);
    EXPECT_EQ(l, 0);
    EXPECT_TRUE(prompt.shown().empty());
    double d = 1;
    // A plain double is not among the kinds InfoOf stores: the text is dropped, d stays 1 and a
    // message names the kind.
    InfoOf(d, QStringLiteral("2"), prompt);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("Error in InfoOf due to type=Double")});
    std::int16_t i = 0;
    // 40000 lies above 32767, the largest 16-bit value.
    EXPECT_THROW(InfoOf(i, QStringLiteral("40000"), prompt), OverflowError);
    InfoOf(i, QStringLiteral("True"), prompt);  // a -1/0 flag filed as "Boolean"
    EXPECT_EQ(i, -1);
    InfoOf(i, QStringLiteral("False"), prompt);
    EXPECT_EQ(i, 0);
}

TEST(TypedValueFile, UnknownTypeTextsSaySoInBothDirections)
{
    Fixture f;
    f.file.openWrite(QStringLiteral("unused"));
    double d = 1;
    // The status is 1 although nothing was written; the message is the only sign.
    EXPECT_EQ(FilingValue(f.file, d, 1, QStringLiteral("Double"), QStringLiteral("D")), 1);
    f.file.openReadBytes("D\t1\r\n");
    EXPECT_EQ(FilingValue(f.file, d, 2, QStringLiteral("Double"), QStringLiteral("D")), 1);
    EXPECT_TRUE(f.file.bytes().isEmpty());
    EXPECT_EQ(f.prompt.messages(), QStringList({QStringLiteral("Type Double is not implemented"),
                                                QStringLiteral("Type Double is not implemented")}));
    // The refused read did not consume its line.
    EXPECT_FALSE(f.file.atEnd());
}

TEST(TypedValueFile, VersionHeaderBeginsWithTheVersionAsTwoBytes)
{
    Fixture f;
    f.file.openWrite(QStringLiteral("unused"));
    // 20161 = 78 * 256 + 193, with the low byte first.
    f.file.writeLine(IniFileVersionHeader(20161));
    const QByteArray b = f.file.bytes();
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 193);
    EXPECT_EQ(static_cast<unsigned char>(b[1]), 78);
    EXPECT_EQ(b.mid(2), QByteArray("   Version of program:20161\r\n"));
    // 20071 = 78 * 256 + 103. Here the characters are checked before they are encoded to bytes.
    const QString h = IniFileVersionHeader(20071);
    EXPECT_EQ(h.at(0).unicode(), 103);
    EXPECT_EQ(h.at(1).unicode(), 78);
}

TEST(TypedValueFile, CommitWritesTheWholeFileAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KR7.INI"));
    Fixture f;
    f.file.openWrite(path);
    // The header has no key and tab, so it goes through writeLine() and not FilingValue.
    f.file.writeLine(IniFileVersionHeader(20071));
    QString lang = QStringLiteral("SVENSKA");
    float x = 0.1f;
    FilingValue(f.file, lang, 1, QStringLiteral("String"), QStringLiteral("DefinedLanguage:"));
    FilingValue(f.file, x, 1, QStringLiteral("Single"), QStringLiteral("X"));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(f.file.commit());

    Fixture r;
    ASSERT_TRUE(r.file.openRead(path));
    // Steps over the header; otherwise the first FilingValue would take that line as its field.
    r.file.readLine();
    QString lang2;
    float x2 = 0;
    FilingValue(r.file, lang2, 2, QStringLiteral("String"), QString());
    FilingValue(r.file, x2, 2, QStringLiteral("Single"), QString());
    EXPECT_EQ(lang2, lang);
    // 0.1f is written as "0.1", which reads back as the same float.
    EXPECT_EQ(x2, x);
    EXPECT_TRUE(r.file.atEnd());
    EXPECT_FALSE(r.file.openRead(dir.filePath(QStringLiteral("missing"))));
}

}  // namespace
}  // namespace kr7

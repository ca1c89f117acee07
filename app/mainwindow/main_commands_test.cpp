/*
 * Checks the dump texts, their writing to disk, the search for a calculator and the choice of the
 * building input. Small lambdas stand in for the trace table and for starting programs, and a
 * scripted prompt gives the answers and records what was shown, so no window or calculator opens.
 * The cases that write use a temporary folder of their own.
 */
#include "app/mainwindow/main_commands.h"

#include "core/testing/disk_full.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace kr7;

TEST(DebugDump, ClassTemperaturesAreWrittenShortWithTheLocalesSign)
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case { int c; const char* sv; const char* en; };
    // The cases cover both signs of a half, where the zero before the separator goes, and class 0,
    // where it has to stay. Class 101 shows that the function itself has no upper bound; the limit
    // of 100 belongs to the dump's trace lookup.
    for (const Case& k : {Case{1, " ,5", " .5"}, Case{-1, "-,5", "-.5"}, Case{0, " 0", " 0"}, Case{3, " 1,5", " 1.5"},
                          Case{-20, "-10", "-10"}, Case{101, " 50,5", " 50.5"}}) {
        EXPECT_EQ(DumpClassTemperature(k.c, swedish), QString::fromLatin1(k.sv)) << k.c;
        EXPECT_EQ(DumpClassTemperature(k.c, english), QString::fromLatin1(k.en)) << k.c;
    }
}

TEST(DebugDump, OneLinePerClassAroundTheClimatesRangeWithTheLastDigitOfEachCode)
{
    kr7::testing::MapTexts texts{{184, QStringLiteral("Kolumn")}, {185, QStringLiteral("Temp")}};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Equal lowest and highest class: two rulers and three class lines.
    const QString one = DebugDumpText(texts, 4, 4, [](int, int column) { return column; }, english);
    QStringList lines = one.split(QStringLiteral("\r\n"));
    // Two rulers, classes 3, 4 and 5, and the empty piece that split leaves after the last CR LF
    // make six. The first class line is therefore class 3, written as 1.5.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Kolumn\t    00         10")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Temp\t1234567890 1234567890")));
    const QString codes = lines[2].section(QLatin1Char('\t'), 1);
    EXPECT_EQ(lines[2].section(QLatin1Char('\t'), 0, 0), QStringLiteral(" 1.5 "));
    // 124 digits and the 12 blanks after columns 10, 20 and so on up to 120.
    EXPECT_EQ(codes.size(), 136);
    EXPECT_TRUE(codes.startsWith(QStringLiteral("1234567890 1234567890 ")));
    // Columns 121..124 end the line, after the blank behind column 120.
    EXPECT_TRUE(codes.endsWith(QStringLiteral("1234567890 1234")));

    // Classes outside the trace table give 0 and are not asked for.
    int asked = 0;
    // The range -100 to -99 gives rows for -101 to -98. The row for -101 lies outside the table
    // and has to be zeros without a call, which leaves three rows of 124 calls each, 372 in all.
    const QString edge = DebugDumpText(texts, -100, -99, [&](int c, int) { ++asked; EXPECT_GE(c, -100); return 7; }, english);
    lines = edge.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2 + 4 + 1);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("-50.5 \t0000000000 ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("-50 \t7777777777 ")));
    EXPECT_EQ(asked, 3 * 124);
}

// The debug window's table: two rulers, then one line per class from one below the lowest to one above
// the highest, the class as a print of a number writes it and one digit for each of the 70 steps.
TEST(DebugDump, TheBalanceJumpTableHasItsRulersAndOneDigitPerStep)
{
    kr7::testing::MapTexts texts{{184, QStringLiteral("Column")}, {185, QStringLiteral("Temp")}};
    const QString text = BalanceJumpText(texts, -2, 1, [](int c, int step) { return c == 0 ? step : 0; });
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Classes -3 to 2 are six lines, so with the two rulers and the tail there are nine pieces.
    // Class c stands at index c + 5: class 0 at 5, the only row with codes other than 0, and class
    // 2 at 7.
    ASSERT_EQ(lines.size(), 2 + (1 - -2 + 3) + 1);  // the last line end leaves an empty tail
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("Column\t1       10       20       30       40       50       60       70"));
    EXPECT_EQ(lines[1], QStringLiteral("Temp\t") + QStringLiteral("1234567890").repeated(7));
    EXPECT_EQ(lines[2], QStringLiteral("-3 \t") + QString(70, QLatin1Char('0')));
    EXPECT_EQ(lines[5], QStringLiteral(" 0 \t") + QStringLiteral("1234567890").repeated(7));
    EXPECT_EQ(lines[7], QStringLiteral(" 2 \t") + QString(70, QLatin1Char('0')));
    // The digits stand under the ruler.
    EXPECT_EQ(lines[5].indexOf(QLatin1Char('\t')) + 1 + 69, lines[5].size() - 1);
}

TEST(DebugDump, IsWrittenInPlaceOfAnEarlierOne)
{
    QTemporaryDir dir;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{8268, QStringLiteral("Not written %1: %2")}};
    const QString path = dir.filePath(QStringLiteral("KR7_deb.TXT"));
    ASSERT_TRUE(WriteDebugDump(path, QStringLiteral("first"), prompt, texts));
    ASSERT_TRUE(WriteDebugDump(path, QStringLiteral("second\r\n"), prompt, texts));
    EXPECT_EQ(kr7::testing::fileBytes(path), QByteArray("second\r\n"));
    EXPECT_TRUE(prompt.shown().empty());
}

// A full disk, a missing folder and a folder in the way: the old dump stays and the user is told why.
TEST(DebugDump, ADumpThatCannotBeWrittenKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    kr7::testing::MapTexts texts{{8268, QStringLiteral("Not written %1: %2")}};
    const QString path = dir.filePath(QStringLiteral("KR7_deb.TXT"));
    const QByteArray old(6000, 'o');
    ASSERT_TRUE(kr7::testing::putFileBytes(path, old));
    const QString big(6000, QLatin1Char('n'));
    const QString inTheWay = dir.filePath(QStringLiteral("folder.TXT"));
    // The folder in the way is not empty, so it cannot simply give place to a file of the same
    // name.
    ASSERT_TRUE(QDir().mkpath(QDir(inTheWay).filePath(QStringLiteral("inside"))));
    struct Case {
        const char* name;
        QString path;
        bool fullDisk;
    };
    for (const Case& c : {Case{"full disk", path, true},
                          Case{"missing folder", dir.filePath(QStringLiteral("no/such/KR7_deb.TXT")), false},
                          Case{"folder in the way", inTheWay, false}}) {
        SCOPED_TRACE(c.name);
        kr7::testing::ScriptedPrompt prompt;
        bool ok = true;
        {
            // The optional sets up the full disk for the first case only. The inner block ends it
            // before the checks, so the other cases and the reading of the files below meet a
            // normal disk.
            std::optional<kr7::testing::DiskFull> disk;
            if (c.fullDisk)
                disk.emplace(1000);
            ok = WriteDebugDump(c.path, big, prompt, texts);
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(prompt.shown().size(), 1u);
        const QString prefix = QStringLiteral("Not written ") + QDir::toNativeSeparators(c.path) + QStringLiteral(": ");
        EXPECT_TRUE(prompt.shown()[0].text.startsWith(prefix)) << prompt.shown()[0].text.toStdString();
        // Something has to follow the colon: a message with an empty reason would still pass the
        // prefix check.
        EXPECT_GT(prompt.shown()[0].text.size(), prefix.size());
    }
    EXPECT_EQ(kr7::testing::fileBytes(path), old);
    // Besides the old dump no other file may be left in the folder, such as a half-written or
    // temporary one from a failed attempt.
    EXPECT_EQ(kr7::testing::filesIn(dir.path()), QStringList{QStringLiteral("KR7_deb.TXT")});
}

TEST(Calculator, TheFirstCalculatorThatStartsIsTheOne)
{
    QStringList tried;
    EXPECT_TRUE(StartCalculator([&](const QString& p) { tried << p; return tried.size() == 2; }));
    EXPECT_EQ(tried, CalculatorPrograms().mid(0, 2));
    tried.clear();
    EXPECT_FALSE(StartCalculator([&](const QString& p) { tried << p; return false; }));
    EXPECT_EQ(tried, CalculatorPrograms());
}

TEST(BuildingCommand, LeavingADrawnBuildingForTheNumericInputIsAskedFirst)
{
    kr7::testing::MapTexts texts{{LeaveDrawingText, QStringLiteral("Lämna ritningen?")}};
    struct Case {
        std::int32_t graphic, inUse;
        std::optional<Answer> answer;  // nothing when no question is expected
        BuildingInput expected;
        std::int32_t inUseAfter;
    };
    // With graphic input a drawn geometry stays in use (1 stays 1) and nothing is asked. With
    // numeric input only the answer Yes clears it; No has to leave the 1 in place.
    for (const Case& c : {Case{1, 0, std::nullopt, BuildingInput::GeometryEditor, 0},
                          Case{1, 1, std::nullopt, BuildingInput::GeometryEditor, 1},
                          Case{0, 0, std::nullopt, BuildingInput::Construction, 0},
                          Case{0, 1, Answer::No, BuildingInput::Nothing, 1},
                          Case{0, 1, Answer::Yes, BuildingInput::Construction, 0}}) {
        kr7::testing::ScriptedPrompt prompt;
        if (c.answer) {
            prompt.answer(*c.answer);
        }
        std::int32_t inUse = c.inUse;
        EXPECT_EQ(ChooseBuildingInput(c.graphic, inUse, prompt, texts), c.expected) << c.graphic << c.inUse;
        EXPECT_EQ(inUse, c.inUseAfter) << c.graphic << c.inUse;
        // The number of messages is checked also where none is expected, so a needless question
        // fails the test even if the result is right.
        ASSERT_EQ(prompt.messages().size(), c.answer ? 1u : 0u) << c.graphic << c.inUse;
        if (c.answer) {
            EXPECT_EQ(prompt.messages().front(), QStringLiteral("Lämna ritningen?"));
        }
    }
}

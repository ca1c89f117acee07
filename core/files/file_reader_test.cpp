/*
 * Checks keyed reading on a small template file, on generated files at the line limit and on a
 * shipped report diagram. Most of it turns on the reader's memory of the last line found: the
 * order of the reads within a test matters, and moving one can change which line a short key
 * finds. The other checks cover the kind a number is stored in and what is kept when a line or a
 * whole file cannot be read.
 */
#include "core/files/file_reader.h"

#include "core/base/errors.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
const QString kSign = QStringLiteral("¤");

// A fresh reader for each test, so no test inherits another's current line. The prompt is declared
// before the reader because members are built in that order and the reader keeps a reference to
// it.
struct Loaded {
    ScriptedPrompt prompt;
    FileReader reader{prompt};
    Loaded() { reader.load(testing::sourcePath(QStringLiteral("core/files/testdata/template.txt"))); }
};

TEST(FileReader, SearchGoesOnFromTheLastLineFound)
{
    Loaded l;
    EXPECT_EQ(l.reader.lineCount(), 7);
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("B"), kSign), QStringLiteral("2"));
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("A"), kSign), QStringLiteral("3"));  // A2 begins with A
    // The same answer again, because a search includes the line it last stopped on.
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("A"), kSign), QStringLiteral("3"));
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("A\xa4"), kSign), QStringLiteral("1"));  // wraps to the top
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("Missing"), kSign), QString());
    // ReadStr gives an empty text both for a key that is not found and for a line without a split
    // sign.
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("NoSign"), kSign), QString());
    // Searches that find nothing stay silent; the prompt is used for a file that cannot be loaded.
    EXPECT_TRUE(l.prompt.shown().empty());
}

TEST(FileReader, IndexedKeys)
{
    Loaded l;
    EXPECT_EQ(FileReader::ArrayStr(QStringLiteral("Serie"), 3), QStringLiteral("Serie(3)"));
    EXPECT_EQ(l.reader.ReadStrA(QStringLiteral("Serie"), 3, kSign), QStringLiteral("12.5"));
    // Holding a Single from the start, the variable must still be a Single after the read.
    DynamicValue value(0.0f);
    QString text;
    l.reader.GetData_Index(QStringLiteral("Serie"), 3, kSign, value, text);
    EXPECT_EQ(value, DynamicValue(12.5f));
    EXPECT_EQ(text, QStringLiteral("Värme"));
    // There is no line for index 4, so the value read for index 3 stays.
    l.reader.GetData_Index(QStringLiteral("Serie"), 4, kSign, value, text);
    EXPECT_EQ(value, DynamicValue(12.5f));

    // Three variables hold no kind and take the number as it comes; y1 holds an Integer and must
    // stay one.
    DynamicValue x0, y0, x1, y1(std::int16_t(0));
    l.reader.GetData_Scale(QStringLiteral("Scale"), 1, kSign, x0, y0, x1, y1);
    EXPECT_EQ(x0.toDouble(), -10.0);
    EXPECT_EQ(x1.toDouble(), 30.0);
    EXPECT_EQ(y1, DynamicValue(std::int16_t(100)));
}

TEST(FileReader, FontLineOrItsDefaults)
{
    Loaded l;
    QString name;
    // The starting values differ from those of the font line and from the defaults, so a variable
    // left unset would be noticed.
    DynamicValue size(0.0f), effect(std::int16_t(9)), colour(std::int32_t(9)), style(std::int16_t(9));
    l.reader.GetData_Font(QStringLiteral("Font"), kSign, name, size, effect, colour, style);
    EXPECT_EQ(name, QStringLiteral("Times"));
    EXPECT_EQ(size, DynamicValue(12.0f));
    EXPECT_EQ(effect, DynamicValue(std::int16_t(1)));
    EXPECT_EQ(colour, DynamicValue(std::int32_t(255)));
    EXPECT_EQ(style, DynamicValue(std::int16_t(2)));
    l.reader.GetData_Font(QStringLiteral("NoFont"), kSign, name, size, effect, colour, style);
    EXPECT_EQ(name, QStringLiteral("Arial"));
    EXPECT_EQ(size, DynamicValue(10.0f));
    EXPECT_EQ(effect, DynamicValue(std::int16_t(0)));
}

TEST(FileReader, AMissingFileKeepsTheLines)
{
    Loaded l;
    l.reader.load(QStringLiteral("/no/such/file.txt"));
    EXPECT_EQ(l.prompt.messages(), QStringList{QStringLiteral("Cant find the file:/no/such/file.txt")});
    // The reader still answers from the template after the failed load.
    EXPECT_EQ(l.reader.ReadStr(QStringLiteral("B"), kSign), QStringLiteral("2"));
}

TEST(FileReader, TooManyLinesIsASubscriptErrorAndKeepsTheLines)
{
    Loaded l;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One line over the limit, 10000 in all.
    f.write(QByteArray("x\r\n").repeated(FileReader::MaxLines + 1));
    // Closing writes out what the file object still buffers, so the reader sees the whole file.
    f.close();
    EXPECT_THROW(l.reader.load(path), SubscriptError);
    EXPECT_EQ(l.reader.lineCount(), 7);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("x\r\n").repeated(FileReader::MaxLines));
    f.close();
    l.reader.load(path);
    // Exactly 9999 lines are accepted, which also shows that the line end after the last "x" does
    // not count as the start of another line.
    EXPECT_EQ(l.reader.lineCount(), FileReader::MaxLines);
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The keys are asked for in the order of the file, so each search goes on from the line before.
TEST(FileReader, TheShippedReportDiagramReadsInFileOrder)
{
    ScriptedPrompt prompt;
    FileReader reader(prompt);
    reader.load(testing::sourcePath(QStringLiteral("data/Reports/Standard.KR7ReportDiagram")));
    ASSERT_TRUE(prompt.shown().empty());
    EXPECT_EQ(reader.ReadStr(QStringLiteral("LegendName"), kSign), QStringLiteral("Standard"));
    EXPECT_EQ(reader.ReadStr(QStringLiteral("SerieCount"), kSign), QStringLiteral("2"));
    EXPECT_EQ(reader.ReadStrA(QStringLiteral("SerieFillColor"), 2, kSign), QStringLiteral("65280"));
    DynamicValue x0, y0, x1, y1;
    reader.GetData_Scale(QStringLiteral("G.Scale"), 1, kSign, x0, y0, x1, y1);
    EXPECT_EQ(x1.toDouble(), 8000.0);
    EXPECT_EQ(y1.toDouble(), 5000.0);
    QString font;
    DynamicValue size, effect, colour, style;
    // The key must stand at the beginning of a line, so "G.Font(1)" does not answer for "Font(1)".
    reader.GetData_Font(FileReader::ArrayStr(QStringLiteral("Font"), 1), kSign, font, size, effect, colour, style);
    // Arial is also the default name; it is the size 14, not the default 10, that proves the line
    // was found.
    EXPECT_EQ(font, QStringLiteral("Arial"));
    EXPECT_EQ(size.toDouble(), 14.0);  // the legend's font, after the chart's "G.Font(1)"
}

}  // namespace
}  // namespace kr7

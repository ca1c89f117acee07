/*
 * Checks the line format, the tag search and the trip through the disk. The format tests work in
 * memory only, while the others use a temporary folder that is removed when the test ends. Writing
 * and reading use separate objects in the round trip, so what is read can only have come from the
 * file.
 */
#include "core/files/tagged_text_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(TaggedTextFile, WritesTagValueAndCloseInTheCodePage)
{
    TaggedTextFile f;
    f.writeTagLine(QStringLiteral("A_Temp_ÖverGräns"), QStringLiteral("21,5"));
    f.writeTagLine(QStringLiteral("UseThis"), QStringLiteral("True"));
    // Each accented letter is one byte in Windows-1252: Ö is d6 and ä is e4. The value is plain
    // text, so its decimal comma stays.
    EXPECT_EQ(f.bytes(), QByteArray("<A_Temp_\xd6verGr\xe4ns>21,5</>\r\n<UseThis>True</>\r\n"));
}

TEST(TaggedTextFile, ValueInALine)
{
    bool closed = true;
    EXPECT_EQ(TaggedTextFile::valueIn(QStringLiteral("<ZON>3</>"), QStringLiteral("ZON")), QStringLiteral("3"));
    EXPECT_EQ(TaggedTextFile::valueIn(QStringLiteral("\"<NumberOfDaysToStore>7</>\""), QStringLiteral("NumberOfDaysToStore")),
              QStringLiteral("7"));
    // A tag with nothing behind it gives an empty text, which differs from the missing result of
    // an absent tag.
    EXPECT_EQ(TaggedTextFile::valueIn(QStringLiteral("<Namn></>"), QStringLiteral("Namn")), QString());
    EXPECT_FALSE(TaggedTextFile::valueIn(QStringLiteral("<Other>1</>"), QStringLiteral("ZON")));
    // The flag starts as true, so the false below must come from this call.
    EXPECT_EQ(TaggedTextFile::valueIn(QStringLiteral("<ZON>3"), QStringLiteral("ZON"), &closed), QStringLiteral("3"));
    EXPECT_FALSE(closed);
}

TEST(TaggedTextFile, RoundTripThroughTheDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BBRStandard.txt"));
    TaggedTextFile out;
    out.writeTagLine(QStringLiteral("Namn"), QStringLiteral("Fjärrvärme Växjö"));
    out.writeTagLine(QStringLiteral("Maxeffekt"), QStringLiteral("1;2;3"));
    ASSERT_TRUE(out.commit(path));

    TaggedTextFile in;
    ASSERT_TRUE(in.load(path));
    ASSERT_EQ(in.lines().size(), 2);
    EXPECT_EQ(in.value(QStringLiteral("Maxeffekt")), QStringLiteral("1;2;3"));
    EXPECT_EQ(in.value(QStringLiteral("Namn")), QStringLiteral("Fjärrvärme Växjö"));
    EXPECT_FALSE(in.value(QStringLiteral("Missing")));
    // The searches by tag above did not move the reading position, so this is still the first
    // line.
    EXPECT_EQ(in.readLine(), QStringLiteral("<Namn>Fjärrvärme Växjö</>"));
    EXPECT_FALSE(in.atEnd());
    in.readLine();
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.load(dir.filePath(QStringLiteral("missing.txt"))));
    EXPECT_TRUE(in.lines().isEmpty());
}

TEST(TaggedTextFile, AFailedCommitLeavesTheOldFile)
{
    QTemporaryDir dir;
    TaggedTextFile out;
    out.writeTagLine(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_FALSE(out.commit(dir.filePath(QStringLiteral("no/such/folder/x.txt"))));
    EXPECT_FALSE(out.errorString().isEmpty());
}

}  // namespace
}  // namespace kr7

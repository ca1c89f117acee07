/*
 * Checks the binary form of a climate link record against buffers in memory, then against the
 * shipped link file. One filled record serves the buffer tests: it is written and read back, kept
 * through a wrong mark, and cut off inside a field. The shipped file is read from its count to its
 * end, so a record read with the wrong length would put the later reads out of step.
 */
#include "core/files/file_link.h"

#include "core/base/errors.h"
#include "core/testing/paths.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Gives every field a value other than its default, so a field that is not written or not read
// back shows in the comparison.
FileLink_Class sample()
{
    FileLink_Class r;
    r.FileName = QStringLiteral("1010 Östersund.CLM");
    r.Description = QStringLiteral("Östersund, 312 m ö.h.");
    r.OrtName = QStringLiteral("Östersund");
    r.IdNr = 1010;
    r.BBR21_Index = 1;
    r.FEBY_Index = 6;
    r.FileGeneration = 2;
    r.FileIdText = QStringLiteral("KR7 1010");
    r.Korr_officiell = -1;
    r.Korr_Index = 3;
    r.Korr_Value = -0.5f;
    r.BBR15Zon = 1;
    r.BBR19Zon = 1;
    r.TypeCode = 7;
    r.Altitude = 312;
    r.Latitude = 63.18f;
    r.Longitude = 14.629f;
    r.Humidity = 80;
    r.FileTemp = -26;
    r.Average_Temperature = 2.7f;
    return r;
}

TEST(FileLink, RoundTripsEveryField)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile file(&buffer);
    const FileLink_Class r = sample();
    r.storefile(file, 3);
    // Ten Integers (20 bytes), one Long (4) and seven Singles (28) make the fixed 52; each of the
    // four strings adds 2 bytes plus 2 per character.
    const qsizetype strings = 2 * (r.FileName.size() + r.OrtName.size() + r.FileIdText.size() + r.Description.size() + 4);
    EXPECT_EQ(buffer.size(), 52 + strings);
    // 9898 is hexadecimal 26AA, stored low byte first; record number 3 follows as 03 00.
    EXPECT_EQ(buffer.data().left(4), QByteArray::fromHex("aa260300"));
    buffer.seek(0);
    FileLink_Class back;
    EXPECT_EQ(back.LoadFile(file), 3);
    EXPECT_EQ(back, r);
    EXPECT_TRUE(file.atEnd());
}

TEST(FileLink, AWrongMarkReadsTwoBytesOnly)
{
    QBuffer buffer;
    // These bytes begin with 9899, one above the mark.
    buffer.setData(QByteArray::fromHex("ab260300"));
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    FileLink_Class r = sample();
    EXPECT_EQ(r.LoadFile(file), -1);
    EXPECT_EQ(file.pos(), 2);
    EXPECT_EQ(r, sample());
}

TEST(FileLink, AShortRecordIsAFileErrorAfterTheFieldsRead)
{
    QBuffer full;
    full.open(QIODevice::ReadWrite);
    BinaryFile out(&full);
    sample().storefile(out, 1);
    QBuffer cut;
    // The last 10 bytes hold Average_Temperature, FileTemp and half of Humidity, so reading fails
    // inside Humidity, after TypeCode has been set.
    cut.setData(full.data().left(full.size() - 10));
    cut.open(QIODevice::ReadOnly);
    BinaryFile in(&cut);
    FileLink_Class r;
    EXPECT_THROW(r.LoadFile(in), FileError);
    EXPECT_EQ(r.OrtName, QStringLiteral("Östersund"));
    EXPECT_EQ(r.TypeCode, 7);
}

TEST(FileLink, TheShippedLinkFileReadsWhole)
{
    BinaryFile file;
    ASSERT_TRUE(file.open(testing::sourcePath(QStringLiteral("data/Climate/Standard_Link.prn")), BinaryFile::Mode::Read));
    ASSERT_EQ(file.readInteger(), 2);  // the count, tagged as an Integer
    const std::int16_t count = file.readInteger();
    ASSERT_GT(count, 0);
    QStringList places;
    for (std::int16_t i = 1; i <= count; ++i) {
        FileLink_Class r;
        // Records are numbered from 1 without gaps; a mismatch ends the test, since later reads
        // would start at the wrong place.
        ASSERT_EQ(r.LoadFile(file), i);
        EXPECT_TRUE(r.FileName.startsWith(QString::number(r.IdNr) + QLatin1Char(' ')));
        EXPECT_TRUE(r.FEBY_Index >= 1 && r.FEBY_Index <= 26);
        EXPECT_TRUE(r.BBR19Zon >= 1 && r.BBR19Zon <= 3);
        EXPECT_TRUE(r.Latitude > 55 && r.Latitude < 69);
        places << r.OrtName;
    }
    EXPECT_TRUE(places.contains(QStringLiteral("Malmö")));
    EXPECT_TRUE(places.contains(QStringLiteral("Östersund")));
    file.readInteger();  // BBR_Ask
    EXPECT_TRUE(file.atEnd());
}

}  // namespace
}  // namespace kr7

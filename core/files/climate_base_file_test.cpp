/*
 * Checks the base part of a climate file byte by byte at fixed offsets, then the saving of it to
 * disk. The layout tests set a few table cells and look for them where the loops of
 * ClimateBaseBytes should put them; the saving tests use a temporary directory and compare what
 * replaces an older file, or what remains after a failure.
 */
#include "core/files/climate_base_file.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Owns the tables, while tables() hands out pointers into them, so a Climate must outlive the
// result. The arrays start at zero, on which the first test relies.
struct Climate {
    Array<std::int16_t, 3> hours{{0, 2}, {0, 12}, {-100, 100}};
    Array<float, 2> curves{{0, 3}, {0, 40}};
    Array<float, 4> solar{{1, 3}, {1, 2}, {0, 4}, {-4, 4}};
    ClimateBaseTables tables() const
    {
        ClimateBaseTables t;
        // Four different bytes reveal the byte order: the low byte 01 comes first.
        t.Kv_ClimateFileHead = {0x04030201, -1};
        t.Kv_ClassHours = &hours;
        t.Kv_DurationCurves = &curves;
        t.Kv_SolarCurves = &solar;
        return t;
    }
};

TEST(ClimateBaseFile, AllZeroTablesGiveTheFixedLayout)
{
    Climate c;
    const QByteArray b = ClimateBaseBytes(c.tables());
    ASSERT_EQ(b.size(), ClimateBaseFileSize);
    EXPECT_EQ(b.left(8), QByteArray::fromHex("01020304ffffffff"));
    EXPECT_EQ(b.mid(8, 4020 + 328), QByteArray(4020 + 328, '\0'));
    // 1111 is 0x0457, low byte first; likewise 2222 below is 0x08ae.
    EXPECT_EQ(b.mid(4356, 2), QByteArray::fromHex("5704"));
    EXPECT_EQ(b.mid(4358, 360), QByteArray(360, '\0'));
    EXPECT_EQ(b.mid(4718, 2), QByteArray::fromHex("ae08"));
}

// The casts to unsigned char prevent sign extension: bytes f6 ff give 0xfff6, which is -10.
std::int16_t integerAt(const QByteArray& b, qsizetype at)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

TEST(ClimateBaseFile, ValuesLandInTheirPlaces)
{
    Climate c;
    c.hours(1, 1, -100) = 7;
    c.hours(2, 5, -100) = 8;
    c.hours(1, 3, 100) = 9;
    c.hours(0, 1, 0) = 99;   // day part 0 is not saved
    c.hours(1, 6, 0) = 99;   // nor group 6
    c.curves(0, 0) = 12.34f;
    c.curves(2, 0) = 0.25f;
    c.curves(1, 0) = 0.75f;
    c.curves(3, 40) = -1.0f;
    c.solar(1, 1, 0, -4) = 5.0f;
    c.solar(3, 1, 0, -4) = 1.5f;
    c.solar(3, 2, 4, 4) = 2.5f;
    ClimateBaseTables t = c.tables();
    t.SunCurveCase = 3;
    const QByteArray b = ClimateBaseBytes(t);
    EXPECT_EQ(integerAt(b, 8), 7);
    // Day part 1 takes 5 * 2 = 10 bytes, and group 5 of day part 2 lies 4 * 2 = 8 further on.
    EXPECT_EQ(integerAt(b, 8 + 18), 8);
    // Class 100 is the 201st, each class takes 20 bytes, and group 3 starts 4 bytes into its
    // class.
    EXPECT_EQ(integerAt(b, 8 + 200 * 20 + 4), 9);
    // Counting the whole table shows that neither 99 slipped in anywhere.
    int nonZero = 0;
    for (qsizetype i = 8; i < 4028; i += 2)
        nonZero += integerAt(b, i) != 0;
    EXPECT_EQ(nonZero, 3);
    EXPECT_EQ(integerAt(b, 4028), 123);
    EXPECT_EQ(integerAt(b, 4030), 2);  // curve 2: 2.5 to even
    EXPECT_EQ(integerAt(b, 4032), 8);  // curve 1: 7.5 to even
    // Each point takes 8 bytes and curve 3 comes last, so this is the final Integer before the
    // 1111 at 4356.
    EXPECT_EQ(integerAt(b, 4028 + 40 * 8 + 6), -10);
    QBuffer buf;
    buf.setData(b);
    buf.open(QIODevice::ReadOnly);
    BinaryFile f(&buf);
    f.seek(4358);
    // The 1.5 of set 3, not the 5.0 at the same place in set 1, so SunCurveCase was followed.
    EXPECT_EQ(f.readSingle(), 1.5f);
    // The last of 90 Singles starts 89 * 4 = 356 bytes into the table.
    f.seek(4358 + 356);
    EXPECT_EQ(f.readSingle(), 2.5f);
}

TEST(ClimateBaseFile, AnOverflowWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sun.kli"));
    Climate c;
    // Tenfold this is 40000, above 32767. The bytes are built before the file is opened, so the
    // throw leaves no file behind.
    c.curves(1, 5) = 4000.0f;
    EXPECT_THROW(SaveSunFile(path, c.tables()), OverflowError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ClimateBaseFile, AFileWithFurtherCurveBlocksIsReplacedWhole)
{
    // An older file of that name with the blocks of the two further reflection cases behind its base
    // part: kept, they would be read back in place of the curves just saved.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sun.kli"));
    QByteArray further;
    {
        QBuffer buffer(&further);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile out(&buffer);
        for (std::int16_t marker : {std::int16_t(20061), std::int16_t(20062)}) {
            out.writeInteger(marker);
            for (int i = 0; i < 90; ++i)
                out.writeSingle(5000.0f);
            out.writeInteger(2222);
        }
    }
    {
        // The inner scope closes the file, so its contents are written out before SaveSunFile
        // replaces it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(ClimateBaseFileSize, 'x') + further);
    }
    Climate c;
    c.solar(1, 1, 0, -4) = 1.5f;
    SaveSunFile(path, c.tables());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    EXPECT_EQ(all.size(), ClimateBaseFileSize);
    EXPECT_EQ(all, ClimateBaseBytes(c.tables()));
}

TEST(ClimateBaseFile, AShorterFileIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sun.kli"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("short");
    }
    Climate c;
    SaveSunFile(path, c.tables());
    EXPECT_EQ(QFile(path).size(), ClimateBaseFileSize);
    // The tables are the ones just saved with success, so the error comes from the missing
    // directory.
    EXPECT_THROW(SaveSunFile(dir.filePath(QStringLiteral("no/such/sun.kli")), c.tables()), FileError);
}

}  // namespace
}  // namespace kr7

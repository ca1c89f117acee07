/*
 * Writes small hour-data files into a temporary folder and checks what the reader makes of them:
 * hours, shares and errors.
 */
#include "results/month/hour_data_file.h"

#include "core/base/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct HourData : ::testing::Test {
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("TimdataOut.txt"));
    // 201 lines; the class -5 line as given, the others all zeros.
    void write(const QString& classMinus5, int lines = 201)
    {
        // The file is closed when f leaves scope, so the reader finds it complete; a second call
        // replaces what the first wrote.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i) {
            const int c = i - 100;
            f.write((c == -5 ? classMinus5 : QStringLiteral("%1\t0").arg(c)).toLatin1() + "\r\n");
        }
    }
};

TEST_F(HourData, AClassLineGivesItsHoursAndShares)
{
    // The 999 and the 7 stand after December's 188, where the reader has stopped.
    write(QStringLiteral("-5\t876\t112\t98\t101\t80\t45\t12\t0\t0\t20\t70\t150\t188\t999\t7"));
    const HourDataTables t = ReadTimdataOut(path);
    EXPECT_EQ(t.hours(-5, 0), 876);
    EXPECT_EQ(t.hours(-5, 1), 112);
    EXPECT_EQ(t.hours(-5, 12), 188);
    EXPECT_FLOAT_EQ(t.shares(-5, 0), 876.0f);
    EXPECT_FLOAT_EQ(t.shares(-5, 1), 112.0f / 876.0f);
    EXPECT_FLOAT_EQ(t.shares(-5, 2), 98.0f / 876.0f);
    // A class without hours has no shares.
    EXPECT_EQ(t.hours(20, 0), 0);
    EXPECT_FLOAT_EQ(t.shares(20, 3), 0.0f);
}

TEST_F(HourData, ShortOrMissingFilesGiveNothing)
{
    // Nothing has been written yet, so the file is missing.
    EXPECT_THROW(ReadTimdataOut(path), FileError);
    // 150 lines reach class 49: the reader fails at class 50, although the -5 line was already
    // read.
    write(QStringLiteral("-5\t1"), 150);
    EXPECT_THROW(ReadTimdataOut(path), FileError);
    // 40000 is above 32767, the largest 16-bit count.
    write(QStringLiteral("-5\t40000"));
    EXPECT_THROW(ReadTimdataOut(path), OverflowError);
    // Halves go to the even neighbour; a short line leaves its other months at 0.
    write(QStringLiteral("-5\t10.5\t3.5"));
    const HourDataTables t = ReadTimdataOut(path);
    EXPECT_EQ(t.hours(-5, 0), 10);
    EXPECT_EQ(t.hours(-5, 1), 4);
    EXPECT_EQ(t.hours(-5, 2), 0);
}

}  // namespace

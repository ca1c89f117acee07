/*
 * Checks the text splitter, the cut at code 0, the time stamp and the free-space query against
 * small fixed inputs. The splitter's first test uses one list for several calls, so its later
 * checks also show that entries are overwritten from the front.
 */
#include "core/files/system_helpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(SplitToArray, PiecesIncludeEmptyOnes)
{
    // Ten entries are more than any call here needs; a call writes only as many as it finds
    // pieces.
    Array<QString, 1> parts({1, 10});
    EXPECT_EQ(SplitToArray(QStringLiteral("a\t\tb"), parts, QStringLiteral("\t")), 3);
    EXPECT_EQ(parts(1), QStringLiteral("a"));
    EXPECT_EQ(parts(2), QString());
    EXPECT_EQ(parts(3), QStringLiteral("b"));
    // Even an empty text gives one piece, because what remains after the last separator is stored
    // as well.
    EXPECT_EQ(SplitToArray(QString(), parts, QStringLiteral(";")), 1);
    EXPECT_EQ(parts(1), QString());
    EXPECT_EQ(SplitToArray(QStringLiteral("whole"), parts, QStringLiteral(";")), 1);
    EXPECT_EQ(parts(1), QStringLiteral("whole"));
    EXPECT_EQ(SplitToArray(QStringLiteral("x;"), parts, QStringLiteral(";")), 2);
    EXPECT_EQ(parts(2), QString());
}

TEST(SplitToArray, AShortListIsASubscriptErrorBeforeWriting)
{
    Array<QString, 1> parts({1, 2});
    parts(2) = QStringLiteral("kept");
    // Three pieces meet two entries: "a" and "b" are stored, then parts(3) raises. A failed call
    // therefore leaves the list partly filled, and "kept" is gone.
    EXPECT_THROW(SplitToArray(QStringLiteral("a;b;c"), parts, QStringLiteral(";")), SubscriptError);
    EXPECT_EQ(parts(1), QStringLiteral("a"));
    EXPECT_EQ(parts(2), QStringLiteral("b"));
}

TEST(TextBeforeNull, CutsAtTheFirstZero)
{
    // Without a character of code 0 the result is empty, not the whole text.
    EXPECT_EQ(TextBeforeNull(QStringLiteral("abc")), QString());
    EXPECT_EQ(TextBeforeNull(QString(QChar(0)) + QStringLiteral("abc")), QString());
    EXPECT_EQ(TextBeforeNull(QStringLiteral("ab") + QChar(0) + QStringLiteral("c") + QChar(0)), QStringLiteral("ab"));
}

TEST(TimeStampText, FourteenDigits)
{
    // Month, day, minute and second are padded to two digits, so the stamp keeps its length.
    EXPECT_EQ(TimeStampText(QDateTime(QDate(2016, 1, 3), QTime(14, 5, 9))), QStringLiteral("20160103140509"));
    EXPECT_EQ(TimeStampText().size(), 14);
}

// The temporary folder has space also where the mount table does not list it (a chroot or container):
// the file system itself is asked.
TEST(DiskFreeSpace, AnExistingFolderHasSpaceAMissingOneNone)
{
    EXPECT_GT(DiskFreeSpace(QDir::tempPath()), 0.0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_GT(DiskFreeSpace(dir.path()), 0.0);
    EXPECT_EQ(DiskFreeSpace(QStringLiteral("/no/such/drive/")), 0.0);
    EXPECT_EQ(DiskFreeSpace(QStringLiteral("Q:\\")), 0.0);
}

}  // namespace
}  // namespace kr7

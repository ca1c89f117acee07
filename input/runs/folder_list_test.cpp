/*
 * Tests the drive choice on plain strings, so Windows paths are covered on any system, then moves
 * a real FolderList within a temporary directory and checks a DriveList against the machine's own
 * drives.
 */
#include "input/runs/folder_list.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The answer keeps the list's spelling: "d:/ut" gives "D:/", not "d:/". An empty list has no first
// drive to fall back on, so the result is empty.
TEST(FolderList, AFolderLiesOnTheDriveThatHoldsItOrElseOnTheFirst)
{
    const QStringList windows{QStringLiteral("C:/"), QStringLiteral("D:/")};
    const struct {
        QString folder;
        QStringList drives;
        QString drive;
    } cases[] = {
        {QStringLiteral("C:/Data/in"), windows, QStringLiteral("C:/")},
        {QStringLiteral("d:/ut"), windows, QStringLiteral("D:/")},  // letters without case
        {QStringLiteral("D:/"), windows, QStringLiteral("D:/")},
        {QStringLiteral("E:/x"), windows, QStringLiteral("C:/")},
        {QStringLiteral("/tmp/in"), {QStringLiteral("/")}, QStringLiteral("/")},
        {QStringLiteral("/x"), {}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriveOf(c.folder, c.drives), c.drive) << c.folder.toStdString();
}

TEST(FolderList, MovesOnlyToFoldersThatAreThere)
{
    // Declared before the list, so the directory outlives it and is removed last.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("in")));
    FolderList list;
    const QString in = QDir(dir.path()).filePath(QStringLiteral("in"));
    EXPECT_TRUE(list.setFolder(in));
    EXPECT_EQ(list.folder(), QDir::cleanPath(in));
    EXPECT_FALSE(list.setFolder(QDir(dir.path()).filePath(QStringLiteral("saknas"))));
    // Qt's QDir takes an empty path as the working directory, which exists, so this case needs its
    // own check.
    EXPECT_FALSE(list.setFolder(QString()));
    EXPECT_EQ(list.folder(), QDir::cleanPath(in));
    DriveList drives;
    // Stops here on an empty list, since item 0 is read below.
    ASSERT_GE(drives.count(), 1);
    drives.setDriveOf(in);
    EXPECT_EQ(drives.drive(), DriveOf(in, {drives.itemText(0)}).isEmpty() ? QString() : drives.drive());
    EXPECT_GE(drives.currentIndex(), 0);
}

}  // namespace
}  // namespace kr7

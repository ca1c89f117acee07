/*
 * Tests the choice between a user's copy and the installed file, on real files in a temporary
 * folder that is new for each test.
 */
#include "core/files/data_folders.h"

#include "core/testing/disk_full.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The members are built in the order they are declared, so root must stand before folders, whose
// paths lie inside it. SetUp makes just the installed folder; the user's stays missing until put
// or writable makes it.
struct DataFoldersTest : ::testing::Test {
    QTemporaryDir root;
    DataFolders folders{root.filePath(QStringLiteral("installed")), root.filePath(QStringLiteral("user/lib"))};

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folders.installed)); }
    void put(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(testing::putFileBytes(QDir(folder).filePath(name), bytes));
    }
};

TEST_F(DataFoldersTest, TheUsersCopyIsReadBeforeTheInstalledOne)
{
    EXPECT_EQ(folders.readable(QStringLiteral("Lib [Svenska].KRI")), QString());
    put(folders.installed, QStringLiteral("Lib [Svenska].KRI"), "installed");
    // The spelling differs from the stored one, so where the file system minds letter case this
    // goes through the folder listing.
    EXPECT_EQ(testing::fileBytes(folders.readable(QStringLiteral("LIB [SVENSKA].kri"))), QByteArray("installed"));
    put(folders.user, QStringLiteral("lib [svenska].kri"), "own");
    EXPECT_EQ(testing::fileBytes(folders.readable(QStringLiteral("Lib [Svenska].KRI"))), QByteArray("own"));
}

TEST_F(DataFoldersTest, AChangedCopyGoesIntoTheUsersFolderOnly)
{
    put(folders.installed, QStringLiteral("Lib [Svenska].KRI"), "installed");
    // The user's folder does not exist yet: it is made.
    const QString first = folders.writable(QStringLiteral("Lib [Svenska].KRI"));
    EXPECT_EQ(first, QDir(folders.user).filePath(QStringLiteral("Lib [Svenska].KRI")));
    EXPECT_TRUE(QFileInfo(folders.user).isDir());
    // A user copy under another case keeps its name.
    put(folders.user, QStringLiteral("lib [svenska].kri"), "own");
    EXPECT_EQ(folders.writable(QStringLiteral("Lib [Svenska].KRI")),
              QDir(folders.user).filePath(QStringLiteral("lib [svenska].kri")));
    // Asking for a writable path must add nothing to the installed folder.
    EXPECT_EQ(testing::filesIn(folders.installed), QStringList{QStringLiteral("Lib [Svenska].KRI")});
    // With an empty user folder, writable returns before it makes or searches a folder.
    const DataFolders installedOnly{folders.installed, {}};
    EXPECT_EQ(installedOnly.writable(QStringLiteral("x")), QString());
}

}  // namespace
}  // namespace kr7

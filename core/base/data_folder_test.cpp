#include "core/base/data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace kr7 {
namespace {

// The program's data folder is found from where the program lies: data/ beside it (the build tree, a
// copied program folder) before <prefix>/share/kr7 of an installed <prefix>/bin/kr7.
TEST(DataFolder, BesideTheProgramOrInTheInstallationsShareFolder)
{
    struct Case {
        const char* what;
        bool beside;
        bool installed;
        const char* found;   // relative to the root; empty: none
        bool installedProgram;  // the program runs from its installation
    };
    const Case cases[] = {
        {"the build tree", true, false, "bin/data", false},
        {"an installation", false, true, "share/kr7", true},
        {"both: the folder beside the program", true, true, "bin/data", false},
        {"neither", false, false, "", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QDir r(root.path());
        ASSERT_TRUE(r.mkpath(QStringLiteral("bin")));
        if (c.beside) {
            ASSERT_TRUE(r.mkpath(QStringLiteral("bin/data")));
        }
        if (c.installed) {
            ASSERT_TRUE(r.mkpath(QStringLiteral("share/kr7")));
        }
        const QString expected = *c.found ? QDir::cleanPath(r.filePath(QString::fromLatin1(c.found))) : QString();
        EXPECT_EQ(findDataFolder(r.filePath(QStringLiteral("bin"))), expected) << c.what;
        EXPECT_EQ(isInstalledProgram(r.filePath(QStringLiteral("bin"))), c.installedProgram) << c.what;
    }
}

TEST(DataFolder, TheMessageNamesBothPlaces)
{
    const QString text = missingDataFolderMessage(QStringLiteral("/opt/kr7/bin"));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QStringLiteral("/opt/kr7/bin/data")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QStringLiteral("/opt/kr7/share/kr7")))) << text.toStdString();
}

}  // namespace
}  // namespace kr7

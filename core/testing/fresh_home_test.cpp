// Every test starts as in a process of its own, also when one process runs all the tests of an
// executable: an empty home, the standard folders out of test mode, the working folder the run started
// in. Each of the two tests leaves all three changed, so whichever runs second sees what the first left.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<QString> firstWorkingFolder;

void startsAfreshAndLeavesTraces()
{
    const QDir home = QDir::home();
    EXPECT_TRUE(home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << home.path().toStdString();
    EXPECT_TRUE(home.path().startsWith(QDir::tempPath())) << home.path().toStdString();
    EXPECT_FALSE(QStandardPaths::isTestModeEnabled());
    if (!firstWorkingFolder)
        firstWorkingFolder = QDir::currentPath();
    EXPECT_EQ(QDir::currentPath().toStdString(), firstWorkingFolder->toStdString());

    // A settings file of the user's, as the file dialog and the registry copy keep theirs, lies in this
    // home and holds nothing of the test before.
    {
        QSettings user(QStringLiteral("KR7 test"), QStringLiteral("fresh home"));
        EXPECT_TRUE(user.fileName().startsWith(home.path() + QLatin1Char('/'))) << user.fileName().toStdString();
        EXPECT_FALSE(user.contains(QStringLiteral("left")));
        user.setValue(QStringLiteral("left"), QStringLiteral("behind"));
        user.sync();
        EXPECT_EQ(user.status(), QSettings::NoError);
    }

    QStandardPaths::setTestModeEnabled(true);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(config.startsWith(home.path())) << config.toStdString();
    ASSERT_TRUE(QDir().mkpath(config));
    QFile ini(QDir(config).filePath(QStringLiteral("KR7.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("left behind");
    ini.close();
    static QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
}

TEST(FreshHome, TheFirstTestLeavesNothingForTheNext) { startsAfreshAndLeavesTraces(); }

TEST(FreshHome, TheNextTestLeavesNothingForTheFirst) { startsAfreshAndLeavesTraces(); }

}  // namespace

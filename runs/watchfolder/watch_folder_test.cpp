/*
 * Runs single ticks on temporary folders with a calculation that only returns a fixed outcome,
 * then looks at the log line, the folders and the next tick. Fixed times make the dated folder and
 * the stamp predictable. Within each test the same skip set goes to every tick, as RunTick relies
 * on it to remember files it could not move.
 */
#include "runs/watchfolder/watch_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::watchfolder {
namespace {

// The file is closed on return, so it is complete before a tick sees it. A failing ASSERT here
// leaves only this helper, not the test that called it.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kr7");
}

TEST(WatchFolder, AFileIsCalculatedLoggedAndMovedIntoItsDatedFolder)
{
    QTemporaryDir in, out;
    Touch(QDir(in.path()).filePath(QStringLiteral("a.kr7")));
    Touch(QDir(in.path()).filePath(QStringLiteral("notes.txt")));
    // A folder with the ending of a project file must not be taken for one.
    QDir(in.path()).mkdir(QStringLiteral("folder.kr7"));
    const QDateTime now(QDate(2016, 5, 1), QTime(12, 34, 56));
    QStringList calculated;
    QSet<QString> skip;
    const Tick t = RunTick(in.path(), out.path(), now, 17,
                           [&](const QString& path) {
                               calculated << path;
                               return Calculated{true, QStringLiteral("Passed")};
                           },
                           skip);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.movedTo, QDir(out.path()).filePath(QStringLiteral("OUTKR7_20160501/20160501123456_a.kr7")));
    EXPECT_TRUE(QFile::exists(t.movedTo));
    EXPECT_TRUE(t.logLine.startsWith(QStringLiteral("Calcylation User=17 Time ")));
    EXPECT_TRUE(t.logLine.endsWith(QStringLiteral(" File:a.kr7 Result:Passed")));
    // One call only: neither the text file nor the folder reached the calculation.
    EXPECT_EQ(calculated.size(), 1);
    // Nothing left but what is no project file.
    const Tick none = RunTick(in.path(), out.path(), now, 17, {}, skip);
    EXPECT_FALSE(none.found);
}

TEST(WatchFolder, AFileThatFailsIsLoggedAndAMoveThatFailsIsNotTakenUpAgain)
{
    QTemporaryDir in, out;
    Touch(QDir(in.path()).filePath(QStringLiteral("bad.kr7")));
    // The last second of the day, so that one second more gives the next day's folder name at the
    // end of the test.
    const QDateTime now(QDate(2016, 5, 1), QTime(23, 59, 59));
    QSet<QString> skip;
    const Tick t = RunTick(in.path(), out.path(), now, 1,
                           [](const QString&) { return Calculated{false, QStringLiteral("The file cannot be read")}; }, skip);
    EXPECT_TRUE(t.logLine.endsWith(QStringLiteral(" File:bad.kr7 Result:The file cannot be read")));
    // A file that could not be read is moved all the same and does not come up again.
    EXPECT_FALSE(t.movedTo.isEmpty());

    // An output folder that does not exist: the file stays and the next tick passes it over.
    Touch(QDir(in.path()).filePath(QStringLiteral("c.kr7")));
    // Named but never created: a tick makes the dated folder, not the output folder above it.
    const QString missing = QDir(out.path()).filePath(QStringLiteral("nowhere"));
    const Tick stuck = RunTick(in.path(), missing, now, 1, [](const QString&) { return Calculated{true, QStringLiteral("Passed")}; }, skip);
    EXPECT_TRUE(stuck.movedTo.isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(in.path()).filePath(QStringLiteral("c.kr7"))));
    EXPECT_TRUE(stuck.logLine.contains(QStringLiteral("Result:Passed (not moved to ")));
    // c.kr7 is still in the folder, so only its name in the skip set keeps it from being found.
    // The empty calculation is not reached.
    EXPECT_FALSE(RunTick(in.path(), missing, now, 1, {}, skip).found);
    EXPECT_EQ(DatedFolderName(now.addSecs(1)), QStringLiteral("OUTKR7_20160502"));
}

}  // namespace
}  // namespace kr7::watchfolder

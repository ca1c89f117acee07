// Every project file that ships with the program (the type buildings in both languages and the scenario
// buildings) holds values its windows accept: it opens without a value brought into range, and the
// check before a run finds nothing in it, so a new user's first run is never refused.
#include "tools/tool_run.h"

#include "model/project/input_ranges.h"
#include "project/file/project_file.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(ShippedProjects, EveryShippedProjectLiesInTheRangesItsWindowsAccept)
{
    const QDir data(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    QStringList files;
    for (const char* folder : {"TypeBuildings", "Scenario"})
        for (const QFileInfo& f : QDir(data.filePath(QString::fromLatin1(folder))).entryInfoList({QStringLiteral("*.kr7")}, QDir::Files))
            files << f.filePath();
    ASSERT_GE(files.size(), 6 + 5);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        tools::ToolRun r(QCoreApplication::applicationDirPath());
        ASSERT_TRUE(r.open(path)) << r.prompt.shown.join(QLatin1Char('|')).toStdString();
        const QString brought = r.texts.Strings(ProjectFileText::InputsBroughtIntoRange);
        for (const QString& shown : r.prompt.shown)
            EXPECT_FALSE(shown.startsWith(brought)) << shown.toStdString();
        const auto outside = FirstInputOutsideRange(r.project, r.texts);
        EXPECT_FALSE(outside) << outside->name.toStdString() << " = " << outside->value;
    }
}

}  // namespace
}  // namespace kr7

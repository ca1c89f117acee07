#include "app/windows/recent_files_memory.h"

#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(RecentFilesMemory, RangeChecksOfWholeNumbers)
{
    const QLocale c(QLocale::C);
    struct Case {
        const char* text;
        std::int32_t value;
    };
    for (const Case& k : {Case{"3", 3}, Case{"7", -1}, Case{"x", -1}, Case{"", -1}, Case{"2.5", 2}, Case{"3.5", 4},
                          Case{"0.6", 1}})
        EXPECT_EQ(LONGCHECK(QString::fromLatin1(k.text), 1, 5, -1, c), k.value) << k.text;
    EXPECT_EQ(LONGCHECK(QStringLiteral("7"), 1, 5), 0);
    EXPECT_EQ(INTEGERCHECK(QStringLiteral("40000"), 0, 100000, 9, c), 9);  // beyond 16 bits
    EXPECT_EQ(LONGCHECK(QStringLiteral("40000"), 0, 100000, 9, c), 40000);
}

TEST(RecentFilesMemory, OkStoresTheRowsAndCorrectsTheNumberInUse)
{
    QTemporaryDir dir;
    SettingsEnvironment env;
    env.programFolder = dir.path();
    env.tempFolder = dir.path();
    env.registryFolder = dir.filePath(QStringLiteral("registry"));
    ProgramSettings s(env);
    const QLocale c(QLocale::C);
    s.setProjectFileMemoryNrMax(5);
    s.ProjectFileMemoryNrAct = 3;
    for (int i = 1; i <= 3; ++i)
        s.projectFileMemoryEntry(i) = QStringLiteral("old%1.kr7").arg(i);
    // A largest number outside 1..14 keeps the setting; a number in use above it is ignored and then cut
    // to the rows written; an added row never edited is stored as it stands.
    StoreFileMemory(s, {QStringLiteral("a.kr7"), QString(), QStringLiteral("++++++")}, QStringLiteral("20"),
                    QStringLiteral("9"), c);
    EXPECT_EQ(s.ProjectFileMemoryNrMax(), 5);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 2);
    EXPECT_EQ(s.projectFileMemoryEntry(1), QStringLiteral("a.kr7"));
    EXPECT_EQ(s.projectFileMemoryEntry(2), QStringLiteral("++++++"));
    EXPECT_EQ(s.projectFileMemoryEntry(3), QStringLiteral("old3.kr7"));
    // All rows removed: nothing in use, the stored paths stay.
    StoreFileMemory(s, {}, QStringLiteral("5"), QStringLiteral("0"), c);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 0);
    EXPECT_EQ(s.projectFileMemoryEntry(1), QStringLiteral("a.kr7"));
}

}  // namespace
}  // namespace kr7

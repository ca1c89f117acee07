#include "core/settings/recent_projects.h"

#include "core/base/array.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace kr7 {
namespace {

// The list as the settings object keeps it.
struct ListHolder {
    std::int32_t ProjectFileMemoryNrAct = 0;
    std::int32_t max = 5;
    Array<QString> entries{Bounds{0, 15}};
    QString& projectFileMemoryEntry(int i) { return entries(i); }
    std::int32_t ProjectFileMemoryNrMax() const { return max; }

    void set(const QStringList& list)
    {
        ProjectFileMemoryNrAct = static_cast<std::int32_t>(list.size());
        for (int i = 0; i < list.size(); ++i)
            entries(i + 1) = list[i];
    }
    QStringList list() const
    {
        QStringList l;
        for (int i = 1; i <= ProjectFileMemoryNrAct; ++i)
            l << entries(i);
        return l;
    }
};

struct Menu : RecentFilesMenu {
    bool separators = false;
    std::map<int, bool> visible;
    std::map<int, QString> caption;
    std::map<int, QString> tip;
    std::map<std::pair<int, int>, QString> areas;
    QString area(int kind, int entry) { return areas[std::make_pair(kind, entry)]; }
    void setSeparatorsVisible(bool v) override { separators = v; }
    void setEntryVisible(int e, bool v) override { visible[e] = v; }
    void setEntryCaption(int e, const QString& c) override { caption[e] = c; }
    void setEntryToolTip(int e, const QString& t) override { tip[e] = t; }
    void setFileMemmoryArea(int k, int e, const QString& t) override { areas[{k, e}] = t; }
};

TEST(RecentProjects, NewestFirst)
{
    ListHolder s;
    s.set({"A", "B", "C"});
    int saved = 0;
    EXPECT_EQ(SetMemory(s, "B", [&] { ++saved; }), 2);
    EXPECT_EQ(s.list(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(SetMemory(s, "D", [&] { ++saved; }), -1);
    EXPECT_EQ(s.list(), (QStringList{"D", "B", "A", "C"}));
    EXPECT_EQ(saved, 2);
    // Case is ignored; the stored text becomes the new one.
    EXPECT_EQ(SetMemory(s, "a"), 3);
    EXPECT_EQ(s.list(), (QStringList{"a", "D", "B", "C"}));
    SetMemory(s, "E");
    EXPECT_EQ(SetMemory(s, "F"), -1);
    EXPECT_EQ(s.list(), (QStringList{"F", "E", "a", "D", "B"}));
}

TEST(RecentProjects, ListOfOne)
{
    ListHolder s;
    s.max = 1;
    for (const QString p : {"A", "B", "B", "C"}) {
        SetMemory(s, p);
        EXPECT_EQ(s.list(), QStringList{p});
    }
}

TEST(RecentProjects, EntriesByIndex)
{
    ListHolder s;
    s.set({"A", "B"});
    EXPECT_EQ(ProjectFileMemory(s, 0), QString());
    EXPECT_EQ(ProjectFileMemory(s, 6), QString());
    EXPECT_EQ(ProjectFileMemory(s, 3), "B");
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 3);
    setProjectFileMemory(s, 5, "E");
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 5);
    setProjectFileMemory(s, 6, "X");
    EXPECT_EQ(s.entries(6), QString());
}

TEST(RecentProjects, MenuEntries)
{
    ListHolder s;
    const QString longFolder = "/" + QString(69, 'f');
    s.set({"C:\\Projekt\\Hus.kr7", "", "/home/u/Kontor.KR7", "plain.kr7", longFolder + "/Skola.kr7"});
    Menu menu;
    SetIndivid(s, menu);
    EXPECT_TRUE(menu.separators);
    EXPECT_EQ(s.ProjectFileMemoryNrAct, 4);
    EXPECT_EQ(menu.caption[1], "Hus (C:\\Projekt)");
    EXPECT_EQ(menu.caption[2], "Kontor (/home/u)");
    EXPECT_EQ(menu.caption.count(3), 0u);
    EXPECT_EQ(menu.tip[3], "plain.kr7");
    EXPECT_EQ(menu.caption[4], "Skola (" + longFolder.left(60) + "...)");
    EXPECT_EQ(menu.area(1, 2), "/home/u/Kontor.KR7");
    EXPECT_EQ(menu.area(2, 2), "/home/u");
    EXPECT_EQ(menu.area(3, 2), "Kontor.KR7");
    EXPECT_EQ(menu.area(2, 3), QString());
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(menu.visible[i], i <= 4) << i;

    ListHolder empty;
    Menu none;
    SetIndivid(empty, none);
    EXPECT_FALSE(none.separators);
    EXPECT_FALSE(none.visible[1]);
    EXPECT_FALSE(none.visible[15]);
}

TEST(RecentProjects, ShortName)
{
    EXPECT_EQ(sh_name(1, "C:\\a.kr7"), "&1 C:\\a.kr7");
    const QString path = "C:\\Projekt\\Mycket\\Lang\\Sokvag\\Hus.kr7";
    const QString full = "&2 " + path;
    EXPECT_EQ(sh_name(2, path), full.left(10) + "..." + full.right(17));
}

}  // namespace
}  // namespace kr7

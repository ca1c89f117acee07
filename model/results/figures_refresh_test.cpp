/*
 * Checks the table choice, the identification texts and the row offsets against fixed expected
 * values, using a map of texts in place of a language file.
 */
#include "model/results/figures_refresh.h"

#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7::figures {
namespace {

TEST(FiguresRefresh, TableKindAndHeadingByView)
{
    struct Case {
        int G, D, PE, current, kind, mode1;
    };
    // Views 4 and 5 must return current, here 5 and 2. Heading modes outside views 1 to 3 are G -
    // 2, so view 0 expects -2 and view 6 expects 4.
    const std::vector<Case> cases = {
        {0, 2, 1, 5, 0, -2}, {1, 2, 1, 5, 2, 1}, {2, 1, 1, 5, 1, 2}, {3, 2, 1, 5, 4, 2}, {3, 3, 1, 5, 3, 1},
        {3, 4, 1, 5, 4, 2},  {3, 0, 1, 5, 0, 2}, {6, 1, 0, 5, 5, 4}, {6, 1, 2, 5, 6, 4}, {4, 1, 1, 5, 5, 2},
        {5, 1, 1, 2, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableKind(c.G, c.D, c.PE, c.current), c.kind) << c.G << "," << c.D;
        EXPECT_EQ(HeadingArguments(c.G, c.D), std::make_pair(c.mode1, 1)) << c.G << "," << c.D;
    }
}

TEST(FiguresRefresh, IdentificationTexts)
{
    const testing::MapTexts texts{{2893, "no file"}, {4357, "Nytt projekt"}, {4353, "Typbyggnad 3 "},
                                  {5259, "Nytt kontor"}};
    EXPECT_EQ(ProjectFileText({}, texts), QStringLiteral("no file"));
    EXPECT_EQ(ProjectFileText(QStringLiteral("a.kr7"), texts), QStringLiteral("a.kr7"));
    // One state is changed step by step, so each expectation depends on the assignments before it.
    StartState s;
    s.StartProjectKind = 5;
    s.StartProjectName = QStringLiteral("Skola");
    // Equal stamps mean no change since start-up, so kind 5 joins text 4353 and the name.
    s.ProjectChangeStamp = s.StartChangeStamp = 260504100000.0;
    EXPECT_EQ(ProjectStateText(s, texts), QStringLiteral("Typbyggnad 3 Skola"));
    s.ProjectChangeStamp = 260504100112.0;
    EXPECT_EQ(ProjectStateText(s, texts), QStringLiteral("260504100112"));
    s.ProjectChangeStamp = 999999999999.0;
    EXPECT_EQ(ProjectStateText(s, texts), QStringLiteral("Nytt projekt"));
    // Both stamps now hold 999999999999 and are equal, so the start kind decides and not the
    // new-project text.
    s.StartChangeStamp = 999999999999.0;
    s.StartProjectKind = 2;
    EXPECT_EQ(ProjectStateText(s, texts), QStringLiteral("Nytt kontor"));
    s.StartProjectKind = 9;
    EXPECT_EQ(ProjectStateText(s, texts), std::nullopt);
}

TEST(FiguresRefresh, RowsCloseUpWithoutTheirContent)
{
    const RowPlaces none = PlaceRows(false, false, false);
    EXPECT_EQ(none.top.at(3), 1260);
    EXPECT_EQ(none.top.at(10), 3360);
    // Row 11 is 3960 - 300, closing the gap of the absent row 40.
    EXPECT_EQ(none.top.at(11), 3660);
    EXPECT_FALSE(none.solarCollectorRow || none.solarCellRow || none.districtCoolingRow);
    const RowPlaces all = PlaceRows(true, true, true);
    // The height differs by the three optional rows together: 300 + 300 + 555 = 1155.
    EXPECT_EQ(all.tableHeight - none.tableHeight, 1155);
    EXPECT_EQ(all.top.at(20), 1260);
    EXPECT_EQ(all.top.at(21), 300 + 1095 + 555 + 1365 + 5780);
}

}  // namespace
}  // namespace kr7::figures

/*
 * Fills an edit record with figures that name their own origin, turns it, and reads off where each
 * figure ended up. One test pins the direction of the three turns and what must stay put; the
 * other chains turns until the building faces its first way again.
 */
#include "model/envelope/facade_rotation.h"

#include <gtest/gtest.h>

namespace kr7::envelope {
namespace {

// Every figure tells its facade and quantity: 100 × facade + quantity (+ 10 for the windows).
BuildingEditValues Numbered()
{
    BuildingEditValues e;
    for (int f = 0; f <= 3; ++f) {
        for (int q = 0; q <= 3; ++q)
            e.Kr_WallEdit(f, q) = float(100 * f + q);
        // Includes the fifth window figure, which RotateFacades must leave alone.
        for (int q = 0; q <= 4; ++q)
            e.Kr_WindowEdit(f, q) = float(100 * f + 10 + q);
    }
    for (int f = 0; f <= 5; ++f) {
        e.Kr_PortAreaEdit(f) = float(1000 + f);
        e.Kr_PortUValEdit(f) = float(2000 + f);
    }
    e.Kr_RoofEdit(0) = 77;
    return e;
}

// Compares every figure that Numbered sets. Exact comparison works because figures are only moved,
// never recalculated.
bool Same(const BuildingEditValues& a, const BuildingEditValues& b)
{
    for (int f = 0; f <= 3; ++f) {
        for (int q = 0; q <= 3; ++q)
            if (a.Kr_WallEdit(f, q) != b.Kr_WallEdit(f, q))
                return false;
        for (int q = 0; q <= 4; ++q)
            if (a.Kr_WindowEdit(f, q) != b.Kr_WindowEdit(f, q))
                return false;
    }
    for (int f = 0; f <= 5; ++f)
        if (a.Kr_PortAreaEdit(f) != b.Kr_PortAreaEdit(f) || a.Kr_PortUValEdit(f) != b.Kr_PortUValEdit(f))
            return false;
    return a.Kr_RoofEdit(0) == b.Kr_RoofEdit(0);
}

TEST(FacadeRotation, TheSouthFacadeBecomesTheChosenOneWithItsWallWindowsAndDoors)
{
    // For the quarter turns the two facade numbers differ, so a table with its direction reversed
    // would fail.
    const struct {
        FacadeTurn turn;
        int southGoesTo;
        int newSouthFrom;
    } cases[] = {{FacadeTurn::SouthToEast, 1, 2}, {FacadeTurn::SouthToWest, 2, 1}, {FacadeTurn::SouthToNorth, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.turn));
        BuildingEditValues e = Numbered();
        RotateFacades(e, c.turn);
        // Quantity 2 of the old south, 100 * 0 + 2.
        EXPECT_EQ(e.Kr_WallEdit(c.southGoesTo, 2), 2);
        EXPECT_EQ(e.Kr_WindowEdit(c.southGoesTo, 3), 13);
        EXPECT_EQ(e.Kr_PortAreaEdit(c.southGoesTo), 1000);
        EXPECT_EQ(e.Kr_PortUValEdit(c.southGoesTo), 2000);
        EXPECT_EQ(e.Kr_WallEdit(0, 0), 100 * c.newSouthFrom);
        // The window's fifth figure, the doors 4 and 5 and the roof stay.
        EXPECT_EQ(e.Kr_WindowEdit(0, 4), 14);
        EXPECT_EQ(e.Kr_PortAreaEdit(4), 1004);
        EXPECT_EQ(e.Kr_PortUValEdit(5), 2005);
        EXPECT_EQ(e.Kr_RoofEdit(0), 77);
    }
}

TEST(FacadeRotation, TurnsThatAddUpToAWholeTurnGiveTheFiguresBack)
{
    const BuildingEditValues start = Numbered();
    BuildingEditValues e = start;
    RotateFacades(e, FacadeTurn::SouthToNorth);
    // Shows that Same does notice a turn, without which the later checks would prove little.
    EXPECT_FALSE(Same(e, start));
    RotateFacades(e, FacadeTurn::SouthToNorth);
    EXPECT_TRUE(Same(e, start));
    // Continues from the restored record, so each chain again begins at `start`.
    RotateFacades(e, FacadeTurn::SouthToEast);
    RotateFacades(e, FacadeTurn::SouthToWest);
    EXPECT_TRUE(Same(e, start));
    for (int i = 0; i < 4; ++i)
        RotateFacades(e, FacadeTurn::SouthToEast);
    EXPECT_TRUE(Same(e, start));
}

}  // namespace
}  // namespace kr7::envelope

/*
 * Checks the priority page's rules without a window, by arranging pages for units that differ in
 * the consumers they serve. unitServing sets the three consumer flags and pageWith arranges a page
 * with given first priorities; tests that need other starting ticks fill the page themselves and
 * call PriorSet. Some pages are also stored back into a unit to check the connect code.
 */
#include "model/heatproduction/prior_page.h"

#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

PrimärEnergiUnits unitServing(int rad, int vent, int water)
{
    // The unit keeps its constructor values for everything but the three flags, among them first
    // priority for all consumers. PriorSet does not read those priorities, so they matter just
    // where PriorPageOf is used.
    PrimärEnergiUnits u;
    u.DoRad = static_cast<std::int16_t>(rad);
    u.DoVent = static_cast<std::int16_t>(vent);
    u.DoWater = static_cast<std::int16_t>(water);
    return u;
}

// A page in work mode `mode` with the row 1 ticks given, arranged.
PriorPage pageWith(const PrimärEnergiUnits& u, int mode, std::array<bool, 3> row1, bool solar = false)
{
    PriorPage p;
    p.workMode = mode;
    // row1 counts from 0 and the page from 1. Rows 2 and 3 start empty.
    for (int c = 1; c <= 3; ++c)
        p.tick[1][std::size_t(c)] = row1[std::size_t(c - 1)];
    PriorSet(p, u, solar);
    return p;
}

TEST(PriorPage, AUnitOfOneConsumerHeatsItFirstAndAlone)
{
    const PrimärEnergiUnits u = unitServing(0, 0, 1);
    PriorPage p;
    // Mode 2 and the ticks in rows 2 and 3 contradict a unit of hot water alone; the rules must
    // replace the mode and clear both rows.
    p.workMode = 2;
    p.tick[2][1] = true;
    p.tick[3][2] = true;
    PriorSet(p, u, false);
    EXPECT_EQ(p.workMode, 1);
    EXPECT_EQ(p.dayAccShown, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(p.tick[1], (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(p.tick[2], (std::array<bool, 4>{}));
    EXPECT_EQ(p.tick[3], (std::array<bool, 4>{}));
    EXPECT_TRUE(p.infoShown);
    EXPECT_EQ(p.infoText, 3061);
    EXPECT_FALSE(p.solarCellsShown);
}

TEST(PriorPage, ASolarCellUnitShowsItsOptionsInWorkModeOne)
{
    PrimärEnergiUnits u = unitServing(0, 0, 0);
    u.Solarcell_2 = 1;
    PriorPage p;
    // Mode 3 would tick all of row 1 and hide the frames, so the test also shows that the mode is
    // replaced before it is acted on.
    p.workMode = 3;
    PriorSet(p, u, false);
    EXPECT_EQ(p.workMode, 1);
    EXPECT_TRUE(p.infoShown);
    EXPECT_TRUE(p.solarCellsShown);
    EXPECT_EQ(p.solarCell, (std::array<bool, 2>{false, true}));
}

TEST(PriorPage, WorkModesOffAndAllAtOnce)
{
    const PrimärEnergiUnits u = unitServing(1, 1, 1);
    // Two ticks go in and none may remain, as mode 0 clears row 1. Mode 3 below is the opposite
    // case: it starts empty and must end with all three.
    const PriorPage off = pageWith(u, 0, {true, true, false});
    EXPECT_TRUE(off.imageOff);
    EXPECT_EQ(off.frameShown, (std::array<bool, 4>{}));
    EXPECT_EQ(off.dayAccShown, (std::array<bool, 3>{}));
    EXPECT_EQ(off.tick[1], (std::array<bool, 4>{}));

    const PriorPage all = pageWith(u, 3, {false, false, false});
    EXPECT_EQ(all.tick[1], (std::array<bool, 4>{false, true, true, true}));
    EXPECT_EQ(all.frameShown, (std::array<bool, 4>{}));
    EXPECT_EQ(all.dayAccShown, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(all.dayAccText[0], 5502);

    // A copy takes the stored values because u is const; storing the two pages in turn shows that
    // the second replaces the first one's code.
    PrimärEnergiUnits stored = u;
    StorePriorPage(off, stored);
    EXPECT_EQ(stored.Connect, 0);
    StorePriorPage(all, stored);
    EXPECT_EQ(stored.Connect, 123);
}

TEST(PriorPage, VentilationFollowsTheRadiatorsInWorkModeTwo)
{
    const PrimärEnergiUnits u = unitServing(1, 1, 1);
    // Ventilation is left unticked on purpose: the first pass must tick it and the second finds
    // nothing more to change.
    const PriorPage p = pageWith(u, 2, {true, false, false});
    EXPECT_TRUE(p.tick[1][2]);
    EXPECT_FALSE(p.ventilationBoxShown);
    EXPECT_EQ(p.radiatorBoxText, 5432);
    // Radiators and ventilation first: hot water alone can be second.
    EXPECT_TRUE(p.frameShown[2]);
    EXPECT_TRUE(p.locked[1][1]);
    EXPECT_TRUE(p.locked[2][1]);
    EXPECT_FALSE(p.locked[2][3]);
    PrimärEnergiUnits stored = u;
    StorePriorPage(p, stored);
    EXPECT_EQ(stored.Connect, 12);
}

TEST(PriorPage, RowsOpenAsTheFirstPrioritiesLeaveConsumersOver)
{
    const PrimärEnergiUnits u = unitServing(1, 1, 1);
    // All three first: rows 2 and 3 stay hidden.
    PriorPage p = pageWith(u, 1, {true, true, true});
    EXPECT_FALSE(p.frameShown[2]);
    EXPECT_FALSE(p.frameShown[3]);

    // Two first: row 2 opens with them cleared and locked, row 3 never.
    p = pageWith(u, 1, {true, true, false});
    EXPECT_TRUE(p.frameShown[2]);
    EXPECT_FALSE(p.frameShown[3]);
    EXPECT_TRUE(p.locked[2][1]);
    EXPECT_TRUE(p.locked[2][2]);
    EXPECT_FALSE(p.locked[2][3]);

    // Radiators alone first: locked in row 1, row 2 opens; row 3 hides while both others are second.
    p = pageWith(u, 1, {true, false, false});
    EXPECT_TRUE(p.locked[1][1]);
    EXPECT_TRUE(p.frameShown[2]);
    EXPECT_TRUE(p.frameShown[3]);
    // Ticks are set directly and PriorSet is called again, on a page that already carries locks
    // and frames from the earlier arrangement. Radiators are locked in row 2, so these two ticks
    // fill it.
    p.tick[2][2] = true;
    p.tick[2][3] = true;
    PriorSet(p, u, false);
    EXPECT_FALSE(p.frameShown[3]);

    // Ventilation alone second: row 3 opens with hot water the one box left.
    p.tick[2][3] = false;
    PriorSet(p, u, false);
    EXPECT_TRUE(p.frameShown[3]);
    // Element 0 is the unused index; radiators are locked as first and ventilation as second.
    EXPECT_EQ(p.locked[3], (std::array<bool, 4>{false, true, true, false}));
    EXPECT_TRUE(p.imageSplit[1]);
}

TEST(PriorPage, ABoxTickedByTheUserIsClearedInTheOtherRows)
{
    const PrimärEnergiUnits u = unitServing(1, 1, 1);
    PriorPage p = pageWith(u, 1, {true, false, false});
    // Hot water is ticked in two rows at once. The row passed to PriorBoxReleased decides which
    // tick stays, not the order in which they were set.
    p.tick[3][3] = true;
    p.tick[2][3] = true;
    PriorBoxReleased(p, 2, u, false);
    EXPECT_TRUE(p.tick[2][3]);
    EXPECT_FALSE(p.tick[1][3]);
    EXPECT_FALSE(p.tick[3][3]);
}

TEST(PriorPage, ASolarKindAccumulatesOverTheDayOnEveryConsumer)
{
    const PrimärEnergiUnits u = unitServing(1, 1, 1);
    const PriorPage solar = pageWith(u, 1, {true, false, false}, true);
    // No accumulation was ticked beforehand, so the three true values come from the solar rule
    // alone.
    EXPECT_EQ(solar.dayAcc, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(solar.dayAccLocked, (std::array<bool, 3>{true, true, true}));
    const PriorPage plain = pageWith(u, 1, {true, false, false});
    EXPECT_EQ(plain.dayAccLocked, (std::array<bool, 3>{}));
}

TEST(PriorPage, AnUnknownConnectCodeShowsAndStoresAsEachTypeSeparately)
{
    PrimärEnergiUnits u = unitServing(1, 1, 1);
    u.Connect = 7;
    // PriorPageOf is needed here because it translates the connect code; PriorSet does not look at
    // it.
    const PriorPage p = PriorPageOf(u, false);
    EXPECT_EQ(p.workMode, 1);
    StorePriorPage(p, u);
    EXPECT_EQ(u.Connect, 1);
}

}  // namespace
}  // namespace kr7

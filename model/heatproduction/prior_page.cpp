/*
 * Turns a unit's priorities, work mode and day accumulation into an editable page and back, and
 * works out what that page shows and allows. PriorPageOf fills the page from the unit and
 * PriorBoxReleased applies a tick of the user; both end in PriorSet, which repeats arrangeOnce
 * until ticks and work mode stand still. The rules read those two page fields, the unit's flags
 * and the solar kind, and derive frames, locks, pictures and captions from them. StorePriorPage
 * writes the choices back to the unit.
 */
#include "model/heatproduction/prior_page.h"

#include "model/heatproduction/production_unit.h"

#include <cmath>

namespace kr7 {

namespace {

// The information texts over the page: a unit that serves one consumer, a solar-cell unit.
constexpr int OneConsumerInfoText = 3061;
constexpr int SolarCellInfoText = 6962;

// Pictures count from 0 and frames from 1, so imageSplit[0] belongs to row 1 and goes with
// frameShown[2]. Row 2 starts as passing nothing on; arrangeOnce may change that picture
// afterwards when row 3 opens, so its own assignment has to come after this call.
void openRow2(PriorPage& p)
{
    p.imageSplit[0] = true;
    p.imageNoSplit[0] = false;
    p.frameShown[2] = true;
    p.imageSplit[1] = false;
    p.imageNoSplit[1] = true;
}

// One pass of the rules over the page as it stands.
void arrangeOnce(PriorPage& p, const PrimärEnergiUnits& u, bool solarKind)
{
    auto& t = p.tick;
    p.imageOff = false;
    p.framesEnabled = true;

    // With flags of 0 or 1 the sum is the number of consumers served: hot water alone gives 0 + 0
    // + 1 = 1, which leaves no order to choose.
    const int s = u.DoRad + u.DoVent + u.DoWater;
    if (s == 1) {
        p.dayAccShown = {u.DoRad == 1, u.DoVent == 1, u.DoWater == 1};
        p.infoText = OneConsumerInfoText;
        p.workMode = 1;
        t[1][1] = u.DoRad == 1;
        t[1][2] = u.DoVent == 1;
        t[1][3] = u.DoWater == 1;
        for (int r = 2; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                t[r][c] = false;
        p.infoShown = true;
        p.solarCellsShown = false;
        return;
    }
    if (s == 0) {
        p.dayAccShown = {false, false, false};
        p.infoText = SolarCellInfoText;
        // Set before the switch below, so a unit without consumers takes the default branch
        // whatever mode the page had.
        p.workMode = 1;
        p.infoShown = true;
        p.solarCell = {u.Solarcell_1 != 0, u.Solarcell_2 != 0};
        p.solarCellsShown = true;
    } else {
        p.infoShown = false;
        p.solarCellsShown = false;
    }

    std::array<int, 4> count{};
    switch (p.workMode) {
    case 0:
        p.dayAccShown = {false, false, false};
        p.frameShown = {false, false, false, false};
        for (int c = 1; c <= 3; ++c)
            t[1][c] = false;
        p.imageOff = true;
        return;
    case 3:
        p.dayAccShown = {true, false, false};
        p.dayAccText[0] = 5502;
        p.frameShown = {false, false, false, false};
        for (int c = 1; c <= 3; ++c)
            t[1][c] = true;
        return;
    case 2:
        // Box 2 is hidden in this mode, so its tick has to copy the radiators'. The copy counts as
        // a changed tick and makes PriorSet run another pass.
        if (t[1][2] != t[1][1])
            t[1][2] = t[1][1];
        p.dayAccShown = {true, false, true};
        p.dayAccText[0] = 5368;
        p.dayAccText[2] = 5366;
        p.frameShown = {false, true, false, false};
        p.radiatorBoxText = 5432;
        p.ventilationBoxShown = false;
        // Ventilation is left out because it goes with the radiators; a row therefore counts at
        // most 2 here, against 3 in the default branch.
        for (int r = 1; r <= 3; ++r)
            count[std::size_t(r)] = int(t[r][1]) + int(t[r][3]);
        break;
    default:
        p.dayAccShown = {true, true, true};
        p.dayAccText = {5367, 5369, 5366};
        p.frameShown = {false, true, false, false};
        p.radiatorBoxText = 5431;
        p.ventilationBoxShown = true;
        for (int r = 1; r <= 3; ++r)
            count[std::size_t(r)] = int(t[r][1]) + int(t[r][2]) + int(t[r][3]);
        break;
    }

    // A solar kind accumulates over the day on every consumer.
    if (solarKind) {
        p.dayAcc = {true, true, true};
        p.dayAccLocked = {true, true, true};
    } else {
        p.dayAccLocked = {false, false, false};
    }

    // Old locks go before new ones are set; otherwise a box would stay locked after the tick that
    // locked it is gone.
    for (auto& row : p.locked)
        row.fill(false);
    p.frameShown[2] = false;
    p.frameShown[3] = false;
    p.imageSplit[0] = false;
    p.imageNoSplit[0] = true;

    auto& l = p.locked;
    // The pair and hot water are just two choices, so whichever is first leaves the other as the
    // one candidate for row 2, and row 3 stays hidden.
    if (count[1] == 1 && p.workMode == 2) {
        if (t[1][1]) {
            l[1][1] = true;
            t[2][1] = false;
            l[2][1] = true;
            l[2][3] = false;
        } else {
            l[1][3] = true;
            t[2][3] = false;
            l[2][3] = true;
            l[2][1] = false;
        }
        openRow2(p);
        return;
    }
    if (count[1] == 1) {
        // The last first-priority consumer cannot be taken away, nor given a second priority.
        const int k = int(t[1][1]) + 2 * int(t[1][2]) + 3 * int(t[1][3]);
        // A single tick makes the weighted sum equal to its consumer number: hot water alone gives
        // 0 + 0 + 3 = 3.
        l[1][std::size_t(k)] = true;
        l[2][std::size_t(k)] = true;
        openRow2(p);
    } else if (count[1] == 2) {
        if (p.workMode == 2)
            return;
        for (int c = 1; c <= 3; ++c) {
            if (t[1][c])
                t[2][c] = false;
            l[2][c] = t[1][c];
        }
        // With two consumers first the third can only be second: row 3 stays hidden.
        openRow2(p);
        return;
    } else {
        // None or all three are first. Rows 2 and 3 stay hidden as reset above, and row 1 is left
        // unlocked.
        return;
    }

    // A consumer is settled in row 2 when it is ticked there or locked as already first. Radiators
    // first with ventilation and hot water second fills the row, so nothing is left for row 3.
    bool rowTwoFull = true;
    for (int c = 1; c <= 3; ++c)
        rowTwoFull = rowTwoFull && (t[2][c] || l[2][c]);
    if (rowTwoFull) {
        p.frameShown[3] = false;
        return;
    }
    for (int c = 1; c <= 3; ++c) {
        if (t[1][c] != t[2][c])
            t[3][c] = false;
        // With radiators first and ventilation second, boxes 1 and 2 are locked and hot water
        // stays free.
        l[3][c] = t[1][c] || t[2][c];
    }
    p.frameShown[3] = true;
    const bool anySecond = t[2][1] || t[2][2] || t[2][3];
    p.imageSplit[1] = anySecond;
    p.imageNoSplit[1] = !anySecond;
    p.imageNoSplit[2] = anySecond;
}

}  // namespace

int WorkModeOfConnect(std::int16_t connect)
{
    switch (connect) {
    case 0: return 0;
    case 12: return 2;
    case 123: return 3;
    default: return 1;
    }
}

// Reverses WorkModeOfConnect for the four known codes. A code such as 7 loads as mode 1 and is
// stored as 1, so it does not survive a load and a store.
std::int16_t ConnectOfWorkMode(int workMode)
{
    static constexpr std::array<std::int16_t, 4> codes{0, 1, 12, 123};
    return workMode >= 0 && workMode <= 3 ? codes[std::size_t(workMode)] : std::int16_t(1);
}

void PriorSet(PriorPage& page, const PrimärEnergiUnits& unit, bool solarKind)
{
    // Every box or option a pass changes is arranged anew, as its own change handler would; the page
    // settles within a few passes (a bound keeps a rule that never settled from looping).
    for (int pass = 0; pass < 16; ++pass) {
        const auto ticks = page.tick;
        const int mode = page.workMode;
        arrangeOnce(page, unit, solarKind);
        // Comparing ticks and mode is enough, since no other page field carries a decision from
        // one pass to the next.
        if (page.tick == ticks && page.workMode == mode)
            break;
    }
}

void PriorBoxReleased(PriorPage& page, int row, const PrimärEnergiUnits& unit, bool solarKind)
{
    if (row < 1 || row > 3)
        return;
    // The released row wins: hot water ticked in row 2 loses its ticks in rows 1 and 3. This must
    // precede PriorSet, which counts the ticks of row 1.
    for (int c = 1; c <= 3; ++c)
        if (page.tick[std::size_t(row)][std::size_t(c)])
            for (int r = 1; r <= 3; ++r)
                if (r != row)
                    page.tick[std::size_t(r)][std::size_t(c)] = false;
    PriorSet(page, unit, solarKind);
}

PriorPage PriorPageOf(const PrimärEnergiUnits& unit, bool solarKind)
{
    PriorPage p;
    p.workMode = WorkModeOfConnect(unit.Connect);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            p.tick[std::size_t(r)][std::size_t(c)] = unit.Prior(r, c) != 0;
    // The page counts consumers from 0 here, the unit from 1.
    for (int k = 0; k < 3; ++k)
        p.dayAcc[std::size_t(k)] = std::nearbyint(unit.DayAcc(k + 1)) != 0;
    PriorSet(p, unit, solarKind);
    return p;
}

// Ticks are stored for all three rows, including rows the page hides at the moment.
void StorePriorPage(const PriorPage& page, PrimärEnergiUnits& unit)
{
    unit.Connect = ConnectOfWorkMode(page.workMode);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            unit.Prior(r, c) = page.tick[std::size_t(r)][std::size_t(c)] ? 1 : 0;
    for (int k = 0; k < 3; ++k)
        unit.setDayAcc(k + 1, page.dayAcc[std::size_t(k)] ? 1.0f : 0.0f);
}

}  // namespace kr7

// The priority page of the energy supply editor as data: which consumers a unit heats in its three
// priority rows, its work mode and day accumulation, and what of it the page shows, locks and captions
// so that only consistent choices can be made. The window copies this state to and from its controls;
// the rules live here so they run and are tested without a window.
#pragma once

#include <array>
#include <cstdint>

namespace kr7 {

class PrimärEnergiUnits;

// Consumers 1 radiators, 2 ventilation, 3 hot water; rows 1..3, row 1 heated first.
struct PriorPage {
    // Index [row][consumer], both 1..3 (index 0 unused).
    std::array<std::array<bool, 4>, 4> tick{};
    std::array<std::array<bool, 4>, 4> locked{};
    // Frames of the rows 1..3 (index 0 unused).
    std::array<bool, 4> frameShown{false, true, false, false};
    bool framesEnabled = true;
    // Box 2 (ventilation) of every row: hidden while radiators and ventilation go together.
    bool ventilationBoxShown = true;
    // Caption of box 1 of every row: radiators alone, or radiators and ventilation.
    int radiatorBoxText = 5431;
    // Day accumulation per consumer 0..2.
    std::array<bool, 3> dayAccShown{true, true, true};
    std::array<bool, 3> dayAcc{};
    std::array<bool, 3> dayAccLocked{};
    std::array<int, 3> dayAccText{5367, 5369, 5493};
    // Pictures: heat passing on to the next row (rows 1, 2), not passing on (rows 1..3), unit off.
    std::array<bool, 2> imageSplit{};
    std::array<bool, 3> imageNoSplit{true, false, false};
    bool imageOff = false;
    // The information panel over the page and the solar-cell strip on it.
    bool infoShown = false;
    int infoText = 0;
    bool solarCellsShown = false;
    std::array<bool, 2> solarCell{};
    // Work mode 0 off, 1 each consumer separately, 2 radiators and ventilation together, 3 all together.
    int workMode = 1;
};

// The work mode of a unit's connect code and the code of a work mode (0, 1, 12, 123); a code of no
// mode shows as each consumer separately.
int WorkModeOfConnect(std::int16_t connect);
std::int16_t ConnectOfWorkMode(int workMode);

// The page as the unit holds it: ticks, work mode and day accumulation, then arranged.
PriorPage PriorPageOf(const PrimärEnergiUnits& unit, bool solarKind);

// Arranges the page for a unit that serves the consumers doRad/doVent/doWater (its kind's flags),
// with the solar-cell options of the unit and whether the kind menu names the solar kind. Every box
// or option the rules change is arranged anew until the page settles.
void PriorSet(PriorPage& page, const PrimärEnergiUnits& unit, bool solarKind);

// The user released the mouse over box `consumer` of row `row`: every consumer ticked in that row is
// cleared in the other two rows; the page is then arranged again.
void PriorBoxReleased(PriorPage& page, int row, const PrimärEnergiUnits& unit, bool solarKind);

// Stores the page into the unit: priorities, connect code and day accumulation.
void StorePriorPage(const PriorPage& page, PrimärEnergiUnits& unit);

}  // namespace kr7

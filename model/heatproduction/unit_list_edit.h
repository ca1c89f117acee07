// The editing of a heat supply's unit list that the energy supply editor does on its working copy: the
// unit count typed into its box, a new unit put in before or after a chosen unit, a unit taken out and
// a unit moved one place. Only the references in the places change; the unit objects keep their values.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class Primärenergi;
class PrimärEnergiUnits;

// The language texts of the unit-count messages: below 0, above 25.
inline constexpr int UnitCountBelowZeroText = 5504;
inline constexpr int UnitCountAboveMaxText = 5505;

// A unit count typed into the box, read as the box is left.
struct UnitCountEntry {
    std::int16_t count = 0;  // 0..25
    int message = 0;         // 0, UnitCountBelowZeroText or UnitCountAboveMaxText
};
// The text read leniently (comma or point, the leading number, no number = 0), held to 0..25 and
// rounded to a whole number, halves to the even neighbour; a value outside 0..25 names its message.
UnitCountEntry ReadUnitCountOnLeaving(const QString& text);
// The count the list follows while the text is typed: the same reading, above 25 taken as 25 and below
// 1 taken as 1 (the list always holds one unit).
std::int16_t ReadUnitCountWhileTyping(const QString& text);
// The count the editor's OK hands back: the same reading held to 0..25.
std::int16_t ReadUnitCountOnOk(const QString& text);

// Where a new unit goes: before (after == false) or after the unit of list row `row` (0-based); with
// no row chosen (-1, an empty list) it becomes unit 1.
int NewUnitPosition(int row, bool after, int unitCount);

// Puts a new unit into place p of a heat supply of NrOfUnits units: the count grows by one, the unit
// object of the new last place (a new unit where that place is empty; an object left there from a
// lowered count is used again) moves to place p and the units from p on move one place down. p is
// held to 1..the new count. Returns the unit now at p; null when the supply holds 25 units already.
std::shared_ptr<PrimärEnergiUnits> InsertUnitAt(Primärenergi& supply, int p);

// Takes unit d out of the first `listed` units: the others close up in their order, the place behind
// the last of them is emptied, and UnitNr becomes their number, which is returned. A d outside
// 1..listed removes nothing and gives the listed count.
std::int16_t RemoveUnitAt(Primärenergi& supply, int d, int listed);

// Moves the unit of list row `row` one place up (toward unit 1) or down; nothing at either end.
void MoveUnitUp(Primärenergi& supply, int row);
void MoveUnitDown(Primärenergi& supply, int row);

}  // namespace kr7

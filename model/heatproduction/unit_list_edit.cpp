/*
 * Turns the text of the unit-count box into a count and edits the unit places of a supply. The
 * three readers share one lenient parse and differ in how they hold its result to a range. List
 * rows count from 0 and unit places from 1, so NewUnitPosition and the two moves convert between
 * them, while InsertUnitAt and RemoveUnitAt take places.
 */
#include "model/heatproduction/unit_list_edit.h"

#include "core/numbers/num_value.h"
#include "model/heatproduction/primar_energi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kr7 {

namespace {

// The box's number, leniently read; a text too large to hold counts as beyond every limit.
double unitCountValue(const QString& text)
{
    try {
        const double v = NumValueSimple(text);
        return std::isfinite(v) ? v : 1e9;
    } catch (...) {
        // The size is lost once the parse throws, so only the sign decides which limit the text
        // lies beyond.
        return text.trimmed().startsWith(u'-') ? -1e9 : 1e9;
    }
}

std::int16_t roundCount(double v)
{
    return static_cast<std::int16_t>(std::nearbyint(std::clamp(v, -1e6, 1e6)));
}

}  // namespace

UnitCountEntry ReadUnitCountOnLeaving(const QString& text)
{
    const double v = unitCountValue(text);
    // The limits are tested before rounding: 25.4 gives 25 with the message, though it would round
    // to 25 anyway.
    if (v < 0)
        return {0, UnitCountBelowZeroText};
    if (v > Primärenergi::MaxUnits)
        return {Primärenergi::MaxUnits, UnitCountAboveMaxText};
    return {roundCount(v), 0};
}

std::int16_t ReadUnitCountWhileTyping(const QString& text)
{
    const std::int16_t n = roundCount(std::min(unitCountValue(text), double(Primärenergi::MaxUnits)));
    return n > 1 ? n : std::int16_t(1);
}

std::int16_t ReadUnitCountOnOk(const QString& text)
{
    return roundCount(std::clamp(unitCountValue(text), 0.0, double(Primärenergi::MaxUnits)));
}

int NewUnitPosition(int row, bool after, int unitCount)
{
    if (row < 0)
        return 1;
    // Row 1 is unit 2: before it gives place 2, after it place 3.
    return std::clamp(row + (after ? 2 : 1), 1, std::max(1, unitCount + 1));
}

std::shared_ptr<PrimärEnergiUnits> InsertUnitAt(Primärenergi& supply, int p)
{
    if (supply.NrOfUnits >= Primärenergi::MaxUnits)
        return nullptr;
    const int n = std::max<int>(supply.NrOfUnits, 0) + 1;
    supply.NrOfUnits = static_cast<std::int16_t>(n);
    std::shared_ptr<PrimärEnergiUnits> fresh = supply.Unit(n);
    if (!fresh)
        fresh = supply.newUnit();
    p = std::clamp(p, 1, n);
    // Runs from the end down, so each unit is copied before its place is overwritten; A, B, C with
    // p = 2 becomes A, fresh, B, C.
    for (int i = n; i > p; --i)
        supply.setUnit(i, supply.Unit(i - 1));
    supply.setUnit(p, fresh);
    return fresh;
}

std::int16_t RemoveUnitAt(Primärenergi& supply, int d, int listed)
{
    listed = std::clamp(listed, 0, int(Primärenergi::MaxUnits));
    if (d < 1 || d > listed)
        return static_cast<std::int16_t>(listed);
    std::vector<std::shared_ptr<PrimärEnergiUnits>> kept;
    for (int i = 1; i <= listed; ++i)
        if (i != d)
            kept.push_back(supply.Unit(i));
    int c = 0;
    for (const auto& unit : kept)
        supply.setUnit(++c, unit);
    // Without this the last unit would stand in two places after the shift.
    supply.setUnit(c + 1, nullptr);
    supply.UnitNr = static_cast<std::int16_t>(c);
    return supply.UnitNr;
}

void MoveUnitUp(Primärenergi& supply, int row)
{
    // Row 0 asks for places 0 and 1; the end of the list is left to SwitchUnit.
    supply.SwitchUnit(row, row + 1);
}

void MoveUnitDown(Primärenergi& supply, int row)
{
    supply.SwitchUnit(row + 1, row + 2);
}

}  // namespace kr7

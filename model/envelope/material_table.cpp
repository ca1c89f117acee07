/*
 * Copies the library's materials into rows, lets them be added, removed and sorted there, and
 * copies them back in their new order. load stamps each row with the library number it came from,
 * and the stamp travels with the row through sort and remove. writeBack uses the stamps to build a
 * table from old number to new, which newNumber then reads for one layer at a time.
 */
#include "model/envelope/material_table.h"

#include "core/base/conversions.h"
#include "model/envelope/material.h"

#include <algorithm>
#include <cmath>

namespace kr7::envelope {

namespace {

// The library's thickness in whole mm; one beyond the Integer range keeps its nearest end.
std::int16_t wholeMillimetres(float thickness)
{
    // NaN compares false with both bounds and so comes through the clamp unchanged, which is why
    // it is tested afterwards. A thickness of 40000 is already 32767 when CInt gets it.
    const double clamped = std::clamp(double(thickness), -32768.0, 32767.0);
    return std::isnan(clamped) ? 0 : CInt(clamped);
}

}  // namespace

void MaterialTable::load(Material& library)
{
    rows.clear();
    for (int i = 0; i < library.NrOfMaterial && i < MaxRows; ++i) {
        const MaterialSpec& m = *library.Lists(i);
        MaterialRow row;
        row.Name = m.Name;
        row.Lambda = m.Lambda;
        row.Thickness = wholeMillimetres(m.Thickness);
        row.Types = m.Types == -1 ? 1 : m.Types;
        row.loadNr = std::int16_t(i);
        row.Pattern = m.Pattern;
        row.BaseColor = m.BaseColor;
        row.FrontColor = m.FrontColor;
        rows.push_back(row);
    }
}

bool MaterialTable::add(const QString& name)
{
    if (int(rows.size()) >= MaxRows)
        return false;
    MaterialRow row;
    row.Name = name;
    rows.push_back(row);
    return true;
}

void MaterialTable::remove(int row)
{
    if (row >= 0 && row < int(rows.size()))
        rows.erase(rows.begin() + row);
}

void MaterialTable::sort()
{
    // By character code of the upper-cased names: Ä (C4) before Å (C5) before Ö (D6).
    std::stable_sort(rows.begin(), rows.end(), [](const MaterialRow& a, const MaterialRow& b) {
        return QString::compare(a.Name.toUpper(), b.Name.toUpper(), Qt::CaseSensitive) < 0;
    });
}

std::vector<std::int16_t> MaterialTable::writeBack(Material& library) const
{
    library.NrOfMaterial = std::int16_t(rows.size());
    // Removed rows are not visited below, so their entries keep -99. An added row has loadNr -1
    // and gets no entry.
    std::vector<std::int16_t> moved(MaxRows, -99);
    for (int c = 0; c < int(rows.size()); ++c) {
        const MaterialRow& row = rows[c];
        MaterialSpec& m = *library.Lists(c);
        m.Name = row.Name;
        m.Lambda = row.Lambda;
        m.Types = row.Types;
        m.Thickness = float(row.Thickness);
        m.Pattern = row.Pattern;
        m.BaseColor = row.BaseColor;
        m.FrontColor = row.FrontColor;
        if (row.loadNr >= 0 && row.loadNr < MaxRows)
            moved[row.loadNr] = std::int16_t(c);
    }
    return moved;
}

std::optional<std::int16_t> MaterialTable::newNumber(std::int16_t oldNr, const std::vector<std::int16_t>& moved)
{
    if (oldNr == -1)
        return oldNr;
    // The range tests come first, so that moved is not indexed with a number outside it.
    if (oldNr < 0 || oldNr >= int(moved.size()) || moved[oldNr] == -99)
        return std::nullopt;
    return moved[oldNr];
}

}  // namespace kr7::envelope

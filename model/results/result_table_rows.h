// The row layout the month and detailed result tables share: rows 0..15 and 36..37 show the energy of one
// result quantity each, rows 16..23 the primary energy of four uses for two production units; the month
// table's row 38 the solar cells' electricity.
#pragma once

#include "model/results/resultat.h"

#include <cstdint>

namespace kr7::result_rows {

struct QuantityRow {
    int row;
    ResultatClass::Quantity quantity;
};

using Q = ResultatClass::Quantity;

inline constexpr QuantityRow QuantityRows[] = {
    {0, Q::HeatRad},         {1, Q::HeatBatt},   {2, Q::HotWater},       {3, Q::TotalHeat}, {4, Q::HeatHX},
    {5, Q::CoolMachWaterEl}, {6, Q::CoolMachEl}, {7, Q::LightPart},      {8, Q::AuxPart},   {9, Q::FanPart},
    {10, Q::ExtraEl},        {11, Q::ElTotal},   {12, Q::CoolMachWater}, {13, Q::CoolBatt}, {14, Q::CoolTotal},
    {15, Q::CoolHX},
};
// The quantity rows after the primary-energy rows.
inline constexpr QuantityRow LateRows[] = {{36, Q::PersonPart}, {37, Q::SolarPart}};
// The solar cells' electricity, which the electricity total is less of: the month table shows it in its
// electricity group, so that the group's rows add up to its total.
inline constexpr QuantityRow SolarCellRow = {38, Q::SolCellPart};

// Uses of the primary-energy rows, in row order: radiators, ventilation, hot water, total.
inline constexpr std::int16_t PrimaryUses[] = {1, 2, 3, 0};

// Every quantity row, rows 0..15 first.
template <class Fn>
void forEachQuantityRow(Fn&& fn)
{
    for (const QuantityRow& r : QuantityRows)
        fn(r);
    for (const QuantityRow& r : LateRows)
        fn(r);
    fn(SolarCellRow);
}

}  // namespace kr7::result_rows

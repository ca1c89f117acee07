#include "engine/driver/run_tables.h"

#include "model/project/sol_last_data.h"

#include <array>
#include <type_traits>
#include <utility>

namespace kr7 {

RunTables::RunTables()
    : InternalShadeByDir({0, 5}),
      Pv_HygienFlowStart({0, 3}),
      Kr_SupplyAirFlow_Need({1, 2}),
      Lv_ActualInDoorTemp({0, 1}),
      Lv_InDoorTemp_Min({1, 2}, {-100, 100}, {-2, 2}),
      Lv_InDoorTemp_Max({1, 2}, {-100, 100}, {-2, 2}),
      Lv_InDoorTemp_Set({1, 2}, {-100, 100}, {-2, 2}),
      Lv_BalansTemp({1, 2}, {0, 1}, {-100, 100}),
      Kv_MinTempClass({0, 2}),
      Kv_MaxTempClass({0, 2}),
      Lv_MonthCutOffFactor({0, 10}, {0, 12}),
      Lv_GroundSideTemp({0, 2}, {1, 2}, {-100, 100}),
      Lv_GroundSideTempMax({0, 2}, {1, 2}),
      Lv_IntakeAirTemp({0, 2}, {1, 2}, {-100, 100}),
      Lv_MonthCutOffClass({0, 2}, {0, 8}, {-100, 100}),
      Lv_MonthCutOffWeight({0, 2}, {0, 8}, {-100, 100}),
      Kv_UseHours({0, 2}, {-100, 100}),
      Pv_ClassHeat80({0, 2}),
      Pv_ClassHeat20({0, 2})
{
    Pv_ClassHeat80.fill(-999);
    Pv_ClassHeat20.fill(-999);
    // Indoor steps: no diagram marker, the design flow in both day parts.
    Lv_DiagramMarks.fill(101.0f);
    Lv_FlowFactor.fill(1.0f);
}

namespace {

// The reset moves the horizons aside and back; a move that copied would cost what it saves.
static_assert(std::is_nothrow_move_constructible_v<shading::HorizonRunTables> &&
              std::is_nothrow_move_assignable_v<shading::HorizonRunTables>);

// The largest tables of a run, which start all zero: the unit values of the cases and the heat-production
// tables by class, well over a megabyte together.
template <typename Fn>
void forEachLargeZeroTable(RunTables& t, const RunTables& shape, Fn&& fn)
{
    fn(t.Lv_UnitCaseValues, shape.Lv_UnitCaseValues);
    fn(t.Lv_UnitCaseStart, shape.Lv_UnitCaseStart);
    for (int day = 1; day <= 2; ++day)
        fn(t.caseBalance.Kvi_HeatGenW(day), shape.caseBalance.Kvi_HeatGenW(day));
    HeatClassTables& heat = t.caseBalance.heatTables;
    const HeatClassTables& heatShape = shape.caseBalance.heatTables;
    for (int c = heat.UnitClassBalance.lbound(); c <= heat.UnitClassBalance.ubound(); ++c) {
        fn(heat.UnitClassBalance(c), heatShape.UnitClassBalance(c));
        fn(heat.UnitClassProduction(c), heatShape.UnitClassProduction(c));
    }
}

template <typename T, int N>
std::array<Bounds, N> boundsOf(const Array<T, N>& a)
{
    std::array<Bounds, N> b;
    for (int d = 0; d < N; ++d)
        b[static_cast<std::size_t>(d)] = a.bounds(d + 1);
    return b;
}

// A fresh set of tables whose large zero tables hold no element and whose horizons are an empty shell
// (moved from), which the reset never copies.
RunTables withoutLargeZeroTables(const RunTables& fresh)
{
    RunTables lean = fresh;
    forEachLargeZeroTable(lean, fresh, [](auto& table, const auto&) { table = std::decay_t<decltype(table)>(); });
    [[maybe_unused]] const shading::HorizonRunTables taken = std::move(lean.horizons);
    return lean;
}

}  // namespace

void RunTables::reset()
{
    // Copied from one untouched set of tables made once: the copy reuses the storage this object
    // already has, so a run allocates nothing here and parallel runs don't queue for the system's
    // memory map. The large zero tables are not copied but zeroed where they lie, which moves half the
    // memory a copy of them would.
    // The horizons, four copies of a sky view each, are not copied either: they stay where they lie and
    // are forgotten, since the run takes the project's horizons before its loops.
    static const RunTables fresh;
    static const RunTables lean = withoutLargeZeroTables(fresh);
    shading::HorizonRunTables kept = std::move(horizons);
    *this = lean;
    horizons = std::move(kept);
    horizons.forget();
    forEachLargeZeroTable(*this, fresh, [](auto& table, const auto& shape) { table.redimBounds(boundsOf(shape)); });
}

}  // namespace kr7

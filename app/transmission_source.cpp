/*
 * Wraps the results of a calculation run as callables that a transmission estimate can query by
 * index. The table lookups read the run through a raw pointer at call time, so the RunTables must
 * outlive the returned source; the leakage context is instead kept alive by shared ownership.
 * Indexes outside a table give a fixed or computed fallback.
 */
#include "app/transmission_source.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/envelope_loss.h"
#include "engine/driver/run_tables.h"
#include "engine/hvac/leakage_loss.h"
#include "model/envelope/transmission_estimate.h"
#include "model/project/project_model.h"

#include <initializer_list>

namespace kr7 {

namespace {

template <typename Table>
bool within(const Table& table, std::initializer_list<int> index)
{
    // Dimensions are numbered from 1, and both bounds are inclusive.
    int d = 1;
    for (int i : index) {
        if (i < table.lbound(d) || i > table.ubound(d))
            return false;
        ++d;
    }
    return true;
}

}  // namespace

TransFormSource TransmissionSourceOfRun(const RunTables& run, const ProjectModel& project,
                                        std::shared_ptr<const CalcContext> leakage, int dayType)
{
    const RunTables* t = &run;
    TransFormSource source;
    source.tables.indoorTemp = [t](int u, int p, int c) {
        return within(t->Lv_InDoorTempCase, {u, p, c}) ? t->Lv_InDoorTempCase(u, p, c) : 20.0f;
    };
    source.tables.dayPartTemp = [t](int p, int c) {
        // Outside the table, c counts half degrees: c = -7 gives -3.5. The float divisor keeps the
        // half.
        return within(t->climateStep.Kv_MeanOutTemp, {p, c}) ? t->climateStep.Kv_MeanOutTemp(p, c) : c / 2.0f;
    };
    source.tables.dayPartHours = [t](int p, int c) {
        return within(t->climateStep.Kv_FikHours, {p, c}) ? t->climateStep.Kv_FikHours(p, c) : 0.0f;
    };
    source.tables.slabUnderTemp = [t](int p, int c) {
        // The fixed first index 0 is checked too, so a table starting at 1 there would always
        // yield 8.0.
        return within(t->Lv_GroundSideTemp, {0, p, c}) ? t->Lv_GroundSideTemp(0, p, c) : 8.0f;
    };
    source.tables.leakageLoss = [leakage](int p, double Ti, double To) {
        // Dereferenced only when called, so leakage must be non-null by then.
        return GetLeakageLoss(*leakage, std::int16_t(p), Ti, To);
    };
    source.tables.weekendInUse = run.Pl_DetailMode != 0;
    source.totalArea = project.building.Kr_Totalyta;
    // Reads source.totalArea, so the assignment above must come first.
    source.buildingUA = envelope::BuildingConductances(
        project.building, [t](int d) { return t->envelopeLoss.Um.Net_Direction_UA(d); }, source.totalArea);
    source.dayType = dayType;
    return source;
}

}  // namespace kr7

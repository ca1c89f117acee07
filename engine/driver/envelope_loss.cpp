#include "engine/driver/envelope_loss.h"

#include "engine/driver/calc_context.h"
#include "engine/hvac/leakage_loss.h"

#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"

#include <cmath>

namespace kr7 {

void SetEnvelopeAreas(CalcContext& ctx)
{
    const auto& b = ctx.project.building;
    EnvelopeLossTables& t = ctx.tables.envelopeLoss;
    double walls = 0;
    for (int i = 0; i <= 3; ++i)
        walls += b.Kr_Wall(i, 0);
    t.Kr_TotalOmgivningsyta = CSng(double(b.Kr_Roof(0)) + walls);

    // Both sides of the floor of every storey: 2 · storeys added once for each whole square metre of the
    // floor area per storey, a Single sum as the floor loop forms it.
    float inner = CSng(walls);
    const double perStorey = b.Kr_Floor(0);
    const double storeys2 = 2.0 * b.Kr_Floor(3);
    if (perStorey >= 1) {
        const double whole = std::floor(perStorey);
        if (whole <= 1e7) {
            for (double i = 1; i <= whole; ++i)
                inner = CSng(double(inner) + storeys2);
        } else {
            inner = CSng(double(inner) + storeys2 * whole);  // far beyond any building: no step by step
        }
    }
    t.Lv_InnerSurfaceArea = inner;
}

namespace {

// The UA of each envelope part from the project's average-U-value record (a copy of it, recomputed) and
// building values, and the ground UA in `baseUA`. `wasUnset`: the table held no total yet, and a record
// without one then gives the small stand-in values instead (false is returned; `baseUA` is untouched).
bool FillPartUA(const ProjectModel& project, envelope::UmClass& um, const envelope::BuildingEditValues& noEdit,
                Prompt& prompt, bool wasUnset, Array<float, 1>& ua, float& baseUA)
{
    const auto& b = project.building;
    um = project.envelope.Um;
    const std::int16_t hasTotal = um.IntegratedCalc(0, {b, noEdit, prompt});
    if (wasUnset && hasTotal != 1) {
        for (int i = 0; i <= 4; ++i)
            ua(i) = 0.002f;
        ua(6) = 0.1f;
        ua(8) = 0;
        ua(0) = 0;
        return false;
    }
    for (int i = 0; i <= 3; ++i) {
        ua(i) = um.Net_Direction_UA(i + 1);
        ua(i + 9) = CSng(double(b.Kr_Window(i, 2)) * b.Kr_Window(i, 0) + double(b.Kr_PortUVal(i)) * b.Kr_PortArea(i));
    }
    ua(4) = um.Total_UA(0);
    ua(5) = um.Total_UA(5);
    ua(6) = CSng(double(ua(0)) + ua(1) + ua(2) + ua(3) + ua(4));
    ua(8) = CSng(double(ua(9)) + ua(10) + ua(11) + ua(12));
    baseUA = um.Total_UA(5);
    return true;
}

}  // namespace

void SetTotalUA(CalcContext& ctx)
{
    RunTables& s = ctx.tables;
    EnvelopeLossTables& t = s.envelopeLoss;
    auto& ua = s.Lv_PartUA;

    const bool wasUnset = ua(6) == -1.0f;
    // The project's record keeps its own derived values: the run recomputes a copy of it.
    if (FillPartUA(ctx.project, t.Um, t.noEdit, ctx.prompt, wasUnset, ua, s.Lv_BaseUA)) {
        if (ctx.keep.Pl_ParamStudy == 1)
            ua(6) = CSng(double(ua(6)) * ctx.keep.Pv_ParamFactorUA);
        if (ua(6) < 0.1f)
            ua(6) = s.Lv_BaseUA;
    }
    if (ctx.keep.Pl_ScenarioItem(ScenarioItemEnvelopeUA) == 1)
        ua(6) = CSng(double(ua(6)) * ctx.keep.Pv_ScenarioFactor(ScenarioItemEnvelopeUA));
}

float BuildingHeatLossFactor(const ProjectModel& project, Prompt& prompt)
{
    envelope::UmClass um;
    const envelope::BuildingEditValues noEdit;
    Array<float, 1> ua{{0, 12}};
    float baseUA = 0;
    // As a run takes it (its table starts cleared, never unset): a part sum below 0.1 W/K gives way to the
    // ground's UA.
    FillPartUA(project, um, noEdit, prompt, false, ua, baseUA);
    if (ua(6) < 0.1f)
        ua(6) = baseUA;
    return CSng(double(ua(6)) + ua(8));
}

void SetClassLossFactors(CalcContext& ctx, std::int16_t mode, std::int16_t c)
{
    const RunTables& s = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    float day, night;
    if (mode == 0) {
        if (s.Lv_InDoorTemp_Max(d, c, 1) < 100) {
            day = s.Lv_InDoorTemp_Max(d, c, 1);
            night = s.Lv_InDoorTemp_Max(d, c, 2);
        } else {
            day = s.Lv_InDoorTemp_Min(d, c, 1);
            night = s.Lv_InDoorTemp_Min(d, c, 2);
        }
    } else {
        day = s.Lv_ActualInDoorTemp(0);
        night = s.Lv_ActualInDoorTemp(1);
    }
    if (day > 50)
        day = 50;
    if (night > 50)
        night = 50;
    if (day < s.Lv_InDoorTemp_Min(d, c, 1))
        day = s.Lv_InDoorTemp_Min(d, c, 1);
    if (night < s.Lv_InDoorTemp_Min(d, c, 2))
        night = s.Lv_InDoorTemp_Min(d, c, 2);
    CalcClassLossFactors(ctx, day, night, c);
}

void CalcClassLossFactors(CalcContext& ctx, float Tday, float Tnight, std::int16_t c)
{
    RunTables& s = ctx.tables;
    const double S = double(s.Lv_PartUA(8)) + s.Lv_PartUA(6);
    if (double(CSng(S)) <= 0.1) {
        for (int part = 0; part <= 1; ++part) {
            s.Lv_LossResistance(part, c) = 1E15f;
            s.Lv_LossFactor(part, c) = 1E-15f;
        }
        return;
    }
    const float area = ctx.project.building.Kr_Totalyta;
    if (area == 0)
        throw DivisionByZeroError(QStringLiteral("CalcClassLossFactors: Kr_Totalyta"));
    const float outdoor = CSng(c / 2.0);

    const float dayLeak = GetLeakageLoss(ctx, 1, Tday, outdoor);
    s.envelopeLoss.Lv_LeakLoss(c, 0) = dayLeak;
    s.Lv_LossFactor(0, c) = CSng((S + dayLeak) / area);
    const float nightLeak = GetLeakageLoss(ctx, 2, Tnight, outdoor);
    s.Lv_LossFactor(1, c) = CSng((S + nightLeak) / area);

    for (int part = 0; part <= 1; ++part) {
        if (s.Lv_LossFactor(part, c) != 0) {
            s.Lv_LossResistance(part, c) = CSng(1.0 / s.Lv_LossFactor(part, c));
        } else {
            s.Lv_LossResistance(part, c) = 1E15f;
            s.Lv_LossFactor(part, c) = 1E-15f;
        }
    }
}

void PresetClassTemps(CalcContext& ctx)
{
    RunTables& s = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    auto preset = [&](int from, int to, const Array<float, 3>& limit) {
        for (int c = from; c <= to; ++c) {
            s.Lv_BalansTemp(d, 0, c) = 0;
            s.Lv_BalansTemp(d, 1, c) = 0;
            s.Lv_InDoorTempCase(d, 1, c) = limit(d, c, 1);
            s.Lv_InDoorTempCase(d, 0, c) = limit(d, c, 1);
            s.Lv_InDoorTempCase(d, 2, c) = limit(d, c, 2);
            s.Lv_InDoorTempCase(d, -1, c) = limit(d, c, 2);
        }
    };
    preset(-100, 0, s.Lv_InDoorTemp_Min);
    preset(0, 100, s.Lv_InDoorTemp_Max);

    ClimateStepTables& k = s.climateStep;
    k.Kv_FikHoursTotal(0) = 0;
    // Each part's hours summed in double precision, stored as a Single.
    for (int part = 1; part <= 2; ++part) {
        double total = 0;
        for (int c = -100; c <= 100; ++c)
            total += k.Kv_FikHours(part, c);
        k.Kv_FikHoursTotal(part) = float(total);
    }

    ResultatClass& r = ctx.results.CalcResult;
    r.CoolCh()->setEne(1, 0);
    r.BuildingHeat()->setEne(1, 0);
    r.CoolCh()->setEne(2, 0);
    r.BuildingHeat()->setEne(2, 0);
}

}  // namespace kr7

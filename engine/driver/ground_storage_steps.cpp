#include "engine/driver/ground_storage_steps.h"
#include "model/hvac/special_inair.h"

#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/arithmetic.h"

#include <cmath>

namespace kr7 {

namespace {

// The special intake-air curve of day type d is in force when it is switched on and its two outdoor ends
// lie apart, or lie together with equal intake temperatures (a flat curve). Ends exactly 0.01 apart
// satisfy neither test.
bool IntakeCurveUsed(const ProjectHvac& hvac, std::int16_t d)
{
    if (hvac.Kr_SpecialInairI(d, ahu::IntakeCurveSwitch) != 1)
        return false;
    const auto& O = hvac.Kr_SpecialInairV;
    const double ends = std::fabs(float(O(d, 1) - O(d, 0)));
    const double temps = std::fabs(float(O(d, 3) - O(d, 2)));
    return ends > 0.01 || (ends < 0.01 && temps < 0.01);
}

float IntakeOnCurve(const ProjectHvac& hvac, std::int16_t d, float M)
{
    const auto& O = hvac.Kr_SpecialInairV;
    const float O0 = O(d, 0), O1 = O(d, 1), O2 = O(d, 2), O3 = O(d, 3);
    if (O0 > M)
        return O2;
    if (O1 < M)
        return O3;
    // Both ends equal to M: at and below the lower end the curve gives its lower temperature.
    if (O1 == O0)
        return O2;
    return O2 + (M - O0) / (O1 - O0) * (O3 - O2);
}

float Quotient(float a, float b)
{
    if (b == 0.0f)
        throw DivisionByZeroError(QStringLiteral("storage level"));
    return a / b;
}

}  // namespace

void CalcGroundAndIntakeTemps(CalcContext& ctx)
{
    RunTables& s = ctx.tables;
    const ProjectModel& project = ctx.project;
    const auto& base = project.building.Kr_Base;
    const auto& basement = project.envelope.ProjectEnvelope.Base.Basement;
    const ClimateStepTables& t = s.climateStep;

    // The basement's Outdoor record holds the walls above ground, its Ground record those in the ground.
    s.Pv_UpperWallUA = basement.Outdoor.Uval * basement.Outdoor.Area;
    s.Pv_LowerWallUA = basement.Ground.Uval * basement.Ground.Area;
    s.Pv_WallUASum = s.Pv_UpperWallUA + s.Pv_LowerWallUA;
    const float D = s.Pv_WallUASum > 0 ? s.Pv_UpperWallUA / s.Pv_WallUASum : 0.0f;
    s.Pv_UpperWallShare = D;

    // The ground UA is the slab's area times its U-value, as the envelope's UA has it.
    const float K = base(0) * base(2);
    if (D > 0) {
        s.Pv_BaseUAOutdoor = D * K;
        s.Pv_BaseUAGround = (1 - D) * K;
        s.Lv_BaseUA = s.Pv_BaseUAGround + s.Pv_BaseUAOutdoor;
    } else {
        s.Pv_BaseUAOutdoor = 0;
        s.Pv_BaseUAGround = K;
        s.Lv_BaseUA = K;
    }

    const float A = s.Pv_UpperWallUA + s.Pv_BaseUAOutdoor;
    const float B = s.Pv_LowerWallUA + s.Pv_BaseUAGround;
    // Without any ground UA nothing flows either way; the weight of a ground-facing UA keeps the plane
    // at the ground temperature instead of ending the run.
    const float w = (B + A) != 0.0f ? A / (B + A) : 0.0f;

    const float G = base(3);
    const float X = project.kr.Kr_BaseFloor_AirInfluence;
    for (int p = 1; p <= 2; ++p) {
        for (int c = -100; c <= 100; ++c) {
            const float M = t.Kv_MeanOutTemp(p, c);
            s.Lv_GroundSideTemp(0, p, c) = w * M + (1 - w) * G;
            s.Lv_GroundSideTemp(1, p, c) = (1 - X) * G + X * M;
            s.Lv_GroundSideTemp(2, p, c) = (1 - D) * G + D * M;
        }
        const int k = int(Int(2 * double(t.Kv_MaxTempFik(p))));
        for (int j = 0; j <= 2; ++j)
            s.Lv_GroundSideTempMax(j, p) = s.Lv_GroundSideTemp(j, p, k);
    }

    const std::int16_t d = ctx.USERDAY_I;
    const ProjectHvac& hvac = project.hvac;
    const bool curve = IntakeCurveUsed(hvac, d);
    for (int c = -100; c <= 100; ++c)
        for (int p = 1; p <= 2; ++p) {
            const float M = t.Kv_MeanOutTemp(p, c);
            s.Lv_IntakeAirTemp(d, p, c) = curve ? IntakeOnCurve(hvac, d, M) : M;
        }
}

void CalcFanHeatRises(const CalcContext& ctx, float& t1, float& t2, float& t3, float& m, float& e,
                      const float& f, float& R)
{
    const std::int16_t d = ctx.USERDAY_I;
    const ProjectHvac& hvac = ctx.project.hvac;
    auto S = [&](int k, int j) { return hvac.Kr_Details(d, k, j); };

    const float a = float((double(S(4, 2)) * S(4, 1) + double(S(3, 2)) * S(3, 1)) / 20000);
    // Temperature rise of the air (K): the fan power over the heat capacity of air, 1215.6 J/(m³·K).
    const double V = double(f) / 1215.6 * 1000 * a * hvac.Kr_Fantal(d);
    t1 = float(V * S(1, 1) / 100);
    t2 = float(V * S(1, 2) / 100);
    t3 = float(V * S(1, 3) / 100);
    if (S(3, 4) == 0) {
        m = float(V * float(1 - double(S(3, 2)) * S(3, 1) / 10000) / 2);
    } else {
        m = float(V * float(1 - double(S(3, 2)) / 100) / 2);
        e = S(3, 4) == 1.0f ? float(V * float(1 - double(S(3, 1)) / 100) / 2) : 0.0f;
    }
    if (S(3, 3) == 0)
        t1 = t1 + m;
    else
        t3 = t3 + m;
    R = float(V * S(5, 1) / 100);
}

namespace {

// The storage efficiency for the storage value S.
float storageEfficiency(const CalcContext& ctx, float S, float p, float q, float r)
{
    // The heaviness selection of the construction window; 3 is the user's own storage value.
    if (ctx.project.kr.Lv_InternalMassMode != 3) {
        if (S == 0)
            return 1.0f;
        if (S < float(600000.0 / 2))
            return p;
        if (S <= float(2500000.0 / 2))
            return q;
        return r;
    }
    // No storage keeps the whole gain, also where the lowest level is 0.
    if (S <= 0)
        return 1.0f;
    const RunTables& s = ctx.tables;
    const float L1 = s.Pv_StoreLevel1, L2 = s.Pv_StoreLevel2, L3 = s.Pv_StoreLevel3;
    double x;
    if (S > L3)
        return float(LimitToRange(0.5, r - float(r - 0.5) * Quotient(S, L3), r));
    if (S > L2) {
        x = q - float(q - r) * Quotient(S - L2, L3 - L2);
        return float(LimitToRange(r, x, q));
    }
    if (S > L1) {
        x = p - float(p - q) * Quotient(S - L1, L2 - L1);
        return float(LimitToRange(q, x, p));
    }
    x = 1 - float(1 - p) * Quotient(S, L1);
    return float(LimitToRange(p, x, 1));
}

}  // namespace

float GetStorageEfficiency(const CalcContext& ctx, const float& p, const float& q, const float& r)
{
    return storageEfficiency(ctx, ctx.project.building.Lv_MaxStoreEffekt, p, q, r);
}

void SetStorageEfficiency(CalcContext& ctx)
{
    const float p = 0.72f, q = 0.7f, r = 0.67f;
    const float efficiency = storageEfficiency(ctx, StoreEffektOf(ctx.project.building), p, q, r);
    ctx.tables.Pv_StoreEfficiency = efficiency;
    ctx.tables.Pv_StoreLossShare = 1 - efficiency;
}

}  // namespace kr7

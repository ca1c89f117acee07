#include "engine/aggregation/free_heat.h"

#include "engine/aggregation/free_heat_parts.h"
#include "engine/aggregation/month_weighting.h"
#include "engine/driver/calc_context.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

namespace kr7 {

namespace {

constexpr int TextOutdoorTempColumn = 1176;
constexpr int TextFreeHeatDayColumn = 1177;
constexpr int TextFreeHeatNightColumn = 1178;

// Nominal hours a year of the day part (10 h a day) and the night part (14 h a day).
constexpr float DayPartYearHours = 3650;
constexpr float NightPartYearHours = 5110;

// The seasonal value of a load: the second season at a cumulative share of the year of 20 % or less,
// the first at 70 % or more, on a straight line between.
float Seasonal(float share, float season2, float season1)
{
    return CSng(InterpolateClamped(share, 20, 70, season2, season1));
}

// True while the building does not operate all year, so the month operating shares of the whole
// building (row 0) weigh every load as well.
bool PartYearOperation(const RunTables& t) { return t.MonthDistrub_Factors(0, 0) < 0.9999f; }

// S(row, c): the month operating share of a row weighted by the share of the class's hours in each
// month (and by the building's own month share while it does not operate all year).
float MonthWeightedShare(const RunTables& t, int row, int c)
{
    const auto& T = t.MonthDistrub_Factors;
    const auto& share = t.climateStep.Kv_MonthShare;
    const bool partYear = PartYearOperation(t);
    float s = 0;
    for (int m = 1; m <= 12; ++m) {
        float term = T(row, m) * share(0, m, c);
        if (partYear)
            term *= T(0, m);
        s += term;
    }
    return s;
}

}  // namespace

float GetClassSolarGain(CalcContext& ctx, std::int16_t dayPart, std::int16_t cls)
{
    const auto& P = ctx.tables.Lv_PowerSet;
    const std::int16_t d = ctx.USERDAY_I;
    const float x = 2 * ctx.tables.climateStep.Kv_MeanOutTemp(dayPart, cls);
    const double e = Int(x);
    if (!(e >= -100 && e <= 100))
        throw SubscriptError(QStringLiteral("GetClassSolarGain: class position %1").arg(double(x)));
    const int low = static_cast<int>(e);
    const int high = low + 1 < 100 ? low + 1 : 100;
    const float gLow = P(d, 4, dayPart, low);
    const float gHigh = P(d, 4, dayPart, high);
    return CSng(gLow * (low + 1 - x) + gHigh * (x - low));
}

void ScaleFreeHeatMonthParts(CalcContext& ctx, float dayScale, float nightScale)
{
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = ctx.results.MonthResults(ctx.USERDAY_I, m);
        for (const FysikalPtr& q : {r.SolarPart(), r.PersonPart()}) {
            q->setEne(1, q->Ene(1) * dayScale);
            q->setEne(2, q->Ene(2) * nightScale);
            q->setEne(0, q->Ene(1) + q->Ene(2));
        }
    }
}

void CalcFreeHeatGains(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const ProjectModel& project = ctx.project;
    const ResultatClass& result = ctx.results.CalcResult;
    const std::int16_t d = ctx.USERDAY_I;
    const std::int16_t L = t.Kv_MinTempClass(0);
    const std::int16_t H = t.Kv_MaxTempClass(0);
    const auto& T = t.MonthDistrub_Factors;
    const auto& F = t.climateStep.Kv_FikPartOfYear;
    const auto& monthShare = t.climateStep.Kv_MonthShare;
    const auto& caseHours = t.Kv_UseHours;
    auto& P = t.Lv_PowerSet;
    auto& Y = t.freeHeat.Kr_FreeHeatYear;
    const std::int16_t monthRun = project.kr.MonthDistrub_Control(1);
    const bool partYear = PartYearOperation(t);

    // The month parts are booked afresh below.
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = ctx.results.MonthResults(d, m);
        for (const FysikalPtr& q : {r.SolarPart(), r.PersonPart()}) {
            q->setEne(1, 0);
            q->setEne(2, 0);
        }
    }
    for (int e : {4, 5, 8, 9})
        for (int p = 1; p <= 2; ++p)
            Y(d, e, p) = 0;
    float counted[3] = {0, 0, 0};

    // Month energies of the internal loads, which the month balance reads with the month operating times.
    if (monthRun == 1) {
        auto& E = t.freeHeat.Kr_MonthGainEnergy;
        for (std::int16_t k = 1; k <= 3; ++k) {
            for (std::int16_t p = 1; p <= 2; ++p) {
                const float season2 = result.Exch(k, 2)->Ene(p);
                const float season1 = result.Exch(k, 1)->Ene(p);
                for (int m = 1; m <= 12; ++m) {
                    E(p, k, m) = 0;
                    for (int c = L; c <= H; ++c) {
                        const float share = monthShare(0, m, c);
                        if (share <= 0)
                            continue;
                        const float g = Seasonal(F(p, c), season2, season1);
                        const float h = partYear ? t.climateStep.Kv_FikHours(p, c) * T(0, m) : caseHours(p, c);
                        E(p, k, m) += g * share * h;
                    }
                }
            }
        }
    }

    const bool solarLoad = project.kr.SOLBELASTNING != 0;
    const bool paramStudy = ctx.keep.Pl_ParamStudy == 1;
    const NamedUnit& personPart = ResultUnit<"PersonPart">();
    const NamedUnit& solarPart = ResultUnit<"SolarPart">();
    for (std::int16_t c = L; c <= H; ++c) {
        for (std::int16_t p = 1; p <= 2; ++p) {
            const float f = F(p, c);
            P(d, 0, p, c) = 0;
            for (std::int16_t k = 1; k <= 3; ++k) {
                const float g = Seasonal(f, result.Exch(k, 2)->Ene(p), result.Exch(k, 1)->Ene(p));
                P(d, k, p, c) = monthRun > 0 ? g * MonthWeightedShare(t, k, c) : g;
                P(d, 0, p, c) += P(d, k, p, c);
            }
            P(d, 0, p, c) += t.hotWaterPower.Lv_HotWaterGain(p, 0, c);
            if (solarLoad) {
                const float r = MaxSingle(0.0f, GetClassSolarGain(ctx, p, c));
                // The solar gain takes the month operating share of the sun (row 4) only at the switch's
                // second level; at the first the month operating times weigh the loads alone.
                P(d, 0, p, c) += monthRun > 1 ? r * MonthWeightedShare(t, 4, c) : r;
            } else {
                P(d, 4, p, c) = 0;
            }
            t.Pv_ClassValue(c, p) = t.climateStep.Kv_MeanOutTemp(p, c);
            t.Pv_ClassValue(c, p + 4) = P(d, 0, p, c);
            if (paramStudy)
                P(d, 0, p, c) *= ctx.keep.ParamGainFactor;

            const float h = caseHours(p, c);
            if (ctx.keep.Bl_ViewInput == 1) {
                const float q = P(d, 2, p, c);
                Y(d, 5, p) = MaxSingle(Y(d, 5, p), q);
                AddGainPart(ctx, personPart, q, h, c, p, 0, 0);
                Y(d, 4, p) += q * h;
                const float r = MaxSingle(0.0f, GetClassSolarGain(ctx, p, c));
                Y(d, 9, p) = MaxSingle(Y(d, 9, p), r);
                AddGainPart(ctx, solarPart, r, h, c, p, 0, 0);
                Y(d, 8, p) += r * h;
            } else {
                const float q = Seasonal(f, result.user(2, 2)->Eff(p), result.user(2, 1)->Eff(p));
                Y(d, 5, p) = MaxSingle(Y(d, 5, p), q);
                AddGainPart(ctx, personPart, P(d, 2, p, c), h, c, p, 0, 0);
                Y(d, 4, p) += q * h;
                if (p == 1) {
                    // Without the stored heat shown, the share of the day's solar surplus that the
                    // building stores moves into the night part (spread over its longer hours).
                    const float a = MaxSingle(0.0f, GetClassSolarGain(ctx, 1, c));
                    const float b = MaxSingle(0.0f, GetClassSolarGain(ctx, 2, c));
                    const float delta = a - b;
                    const float share = t.Pv_StoreLossShare;
                    const float aMoved = a + share * delta;
                    const float bMoved = b - share * delta / 1.925f;
                    Y(d, 9, 1) = MaxSingle(Y(d, 9, 1), aMoved);
                    AddGainPart(ctx, solarPart, aMoved, caseHours(1, c), c, 1, 0, 0);
                    Y(d, 8, 1) += aMoved * caseHours(1, c);
                    Y(d, 9, 2) = MaxSingle(Y(d, 9, 2), bMoved);
                    AddGainPart(ctx, solarPart, bMoved, caseHours(2, c), c, 2, 0, 0);
                    Y(d, 8, 2) += bMoved * caseHours(2, c);
                }
            }
            counted[p] += h;
        }
    }

    // The cases cover the hours the climate counts; the month parts are brought to the nominal hours of
    // the day parts, unless the month operating periods already cut the year short.
    float f1 = 1, f2 = 1;
    if (!(partYear && monthRun > 0)) {
        f1 = counted[1] > 0 ? DayPartYearHours / counted[1] : 1;
        f2 = counted[2] > 0 ? NightPartYearHours / counted[2] : 1;
    }
    ScaleFreeHeatMonthParts(ctx, f1, f2);
    Y(d, 4, 1) *= f1;
    Y(d, 8, 1) *= f1;
    Y(d, 4, 2) *= f2;
    Y(d, 8, 2) *= f2;

    t.dayCourse.Pv_ClassValueText(1) = ctx.texts.Strings(TextOutdoorTempColumn);
    t.dayCourse.Pv_ClassValueText(2) = ctx.texts.Strings(TextOutdoorTempColumn);
    t.dayCourse.Pv_ClassValueText(5) = ctx.texts.Strings(TextFreeHeatDayColumn);
    t.dayCourse.Pv_ClassValueText(6) = ctx.texts.Strings(TextFreeHeatNightColumn);
}

void ApplyFreeHeatLimits(CalcContext& ctx)
{
    RunTables& t = ctx.tables;
    const std::int16_t d = ctx.USERDAY_I;
    const std::int16_t L = t.Kv_MinTempClass(0);
    const std::int16_t H = t.Kv_MaxTempClass(0);
    const auto& outTemp = t.climateStep.Kv_MeanOutTemp;
    const auto& caseHours = t.Kv_UseHours;
    const float Q1 = t.climateStep.Kv_FikYearFactor(1);
    const float Q2 = t.climateStep.Kv_FikYearFactor(2);
    auto& Y = t.freeHeat.Kr_FreeHeatYear;
    const float solarLimit = ctx.project.kr.Kr_FreeSolarHeat;
    const float personLimit = ctx.project.kr.Kr_FreePersonalHeat;

    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& r = ctx.results.MonthResults(d, m);
        for (const FysikalPtr& q : {r.SolarPart(), r.PersonPart()})
            for (int i = 0; i <= 2; ++i)
                q->setEne(i, 0);
    }

    Y(d, 8, 1) = Y(d, 8, 2) = Y(d, 9, 1) = Y(d, 9, 2) = 0;
    const QString solarPart = QStringLiteral("SolarPart");
    for (std::int16_t c = L; c <= H; ++c) {
        for (std::int16_t p = 1; p <= 2; ++p) {
            if (!(outTemp(p, c) <= solarLimit))
                continue;
            const float r = MaxSingle(0.0f, GetClassSolarGain(ctx, p, c));
            const float h = caseHours(p, c);
            Y(d, 9, p) = MaxSingle(Y(d, 9, p), r);
            Y(d, 8, p) += r * h;
            AddGainPart(ctx, solarPart, r, h, c, p, 0, 0);
        }
    }
    Y(d, 8, 1) *= Q1;
    Y(d, 8, 2) *= Q2;

    Y(d, 4, 1) = Y(d, 4, 2) = Y(d, 5, 1) = Y(d, 5, 2) = 0;
    const QString personPart = QStringLiteral("PersonPart");
    for (std::int16_t c = L; c <= H; ++c) {
        for (std::int16_t p = 1; p <= 2; ++p) {
            if (!(outTemp(p, c) <= personLimit))
                continue;
            const float q = t.Lv_PowerSet(d, 2, p, c);
            const float h = caseHours(p, c);
            Y(d, 5, p) = MaxSingle(Y(d, 5, p), q);
            Y(d, 4, p) += q * h;
            AddGainPart(ctx, personPart, q, h, c, p, 0, 0);
        }
    }
    Y(d, 4, 1) *= Q1;
    Y(d, 4, 2) *= Q2;

    ScaleFreeHeatMonthParts(ctx, Q1, Q2);
}

}  // namespace kr7

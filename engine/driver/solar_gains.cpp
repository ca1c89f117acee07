#include "engine/driver/solar_gains.h"

#include "engine/driver/calc_context.h"
#include "engine/driver/solar_factor.h"
#include "engine/shading/horizon_run.h"

#include "model/climate/climate_class.h"
#include "model/envelope/omgivning.h"
#include "model/project/project_model.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace kr7 {

namespace {

// Hours of the night part over hours of the day part.
constexpr double NightOverDay = 1.4;

// The first error of a run is shown; every error leaves the run incomplete. The calculation never ends
// the program: the message goes to the prompt, which collects it during a run.
void reportError(CalcContext& ctx, const RuntimeError& e, const QString& title, const QString& caseText = {})
{
    ctx.tables.markIncomplete(ctx.texts.Strings(9300));
    if (ctx.tables.solar.errorShown)
        return;
    ctx.tables.solar.errorShown = true;
    QString text = ctx.texts.Strings(9300) + QLatin1Char('\n') + e.message();
    if (!caseText.isEmpty())
        text += QLatin1Char('\n') + caseText;
    ctx.prompt.message(text, Buttons::Ok, Icon::Exclamation, title);
}

// The windows' outdoor shading of direction q at t: point 0 up to the first temperature, point 1 above
// the second, a straight line between when the two are more than 0.01 apart.
struct WindowShade {
    float direct = 1;
    float diffuse = 1;
};
WindowShade windowShade(const envelope::BuildingValues& b, int q, float t)
{
    const float on = q == 0 ? b.Kr_Roof(7) : float(b.Bl_Avskuggning(q - 1));
    if (on == 0)
        return {};
    // The shading tables count the roof windows as group 0 and the facades south, east, west and north
    // as groups 1..4: the direction's own number.
    const float T0 = b.Kr_ShadeOnTemp(q, 0);
    const float T1 = b.Kr_ShadeOnTemp(q, 1);
    WindowShade s{b.Kr_ShadeFaktorDir(q, 0), b.Kr_ShadeFaktorDiff(q, 0)};
    if (float(T0 + 0.01) < T1 && T0 < t && t <= T1) {
        const float x = (t - T0) / (T1 - T0);
        s.direct += x * (b.Kr_ShadeFaktorDir(q, 1) - s.direct);
        s.diffuse += x * (b.Kr_ShadeFaktorDiff(q, 1) - s.diffuse);
    }
    if (t > T1)
        s = {b.Kr_ShadeFaktorDir(q, 1), b.Kr_ShadeFaktorDiff(q, 1)};
    return s;
}

// The radiation of one direction at one temperature through the windows' and the horizon's shading,
// direct and diffuse, and the day part's shares of each, once worked out: the day and the night part of a
// class differ only in the share they take.
struct SolarFactors {
    float direct = 0;
    float diffuse = 0;
    float dayShareDirect = 0;
    float dayShareDiffuse = 0;
};

SolarFactors solarFactors(CalcContext& ctx, std::int16_t q, float t)
{
    const ProjectModel& project = ctx.project;
    const auto& b = project.building;
    const SolarGainTables& solar = ctx.tables.solar;
    const float lo = ctx.tables.climateStep.Kv_Temp20(1);
    const float hi = ctx.tables.climateStep.Kv_Temp80(1);

    SolarFactors f;
    const WindowShade w = windowShade(b, q, t);
    // Winter shares at the 20 % point, summer shares at the 80 % point; the night part has the rest.
    const auto& share = solar.sun.SolDayShare;
    f.dayShareDirect = shading::InterpolateTwoPoints(t, share(1, q, 2), share(1, q, 1), lo, hi);
    f.dayShareDiffuse = shading::InterpolateTwoPoints(t, share(2, q, 2), share(2, q, 1), lo, hi);
    const shading::HorizonShade h = shading::BuildingShade(ctx.tables.horizons, q, t, lo, hi);

    const float Gd = GetVstreck(ctx, q, 1, t);
    const float Gf = GetVstreck(ctx, q, 2, t);
    // The ground's reflection is not held back by the windows' shading.
    const float refl = (Gd + Gf) * project.kr.Kv_MarkReflektion;
    f.direct = h.direct * (Gd * w.direct);
    f.diffuse = h.diffuse * (Gf * w.diffuse + refl);
    if (project.kv.SVEBY16 > 0) {
        if (ctx.climateObject) {
            f.direct *= ctx.climateObject->D.RadCorrection(1);
            f.diffuse *= ctx.climateObject->D.RadCorrection(2);
        } else {
            ctx.tables.markIncomplete(ctx.texts.Strings(9313));
        }
    }
    return f;
}

// The glazed area of facade direction q (1..4) in m², its windows' shares of the facades that face it.
float facadeGlazing(const CalcContext& ctx, std::int16_t q)
{
    const auto& b = ctx.project.building;
    float glazing = 0;
    for (int f = 1; f <= 4; ++f)
        glazing += ctx.tables.solar.FacadeDirWeight(q, f) * b.Kr_Window(f - 1, 1) * b.Kr_Window(f - 1, 0) *
                   b.Kr_Window(f - 1, 3) / 100;
    return glazing;
}

// The glazed area times the solar factor of direction q: the roof windows for q = 0, the facades'
// windows that face q otherwise, m².
float glazingOf(const CalcContext& ctx, std::int16_t q)
{
    const auto& b = ctx.project.building;
    if (q == 0)
        return b.Kr_Roof(3) * b.Kr_Roof(4) * b.Kr_Roof(5) / 100;
    return facadeGlazing(ctx, q);
}

// The day part's shares of the direct and the diffuse term in day part p. The night part takes what the
// day part leaves, spread over its own hours by the step's night spread.
struct PartShares {
    float direct, diffuse;
};
PartShares partShares(const SolarGainTables& solar, std::int16_t p, std::int16_t q, const SolarFactors& f)
{
    if (p == 2)
        return {(1 - f.dayShareDirect) * solar.NightSpread(1, q), (1 - f.dayShareDiffuse) * solar.NightSpread(2, q)};
    return {f.dayShareDirect, f.dayShareDiffuse};
}

// Stores the direct and diffuse terms of direction q in day part p under class storeClass and gives the
// gain, W.
float storeTerms(SolarGainTables& solar, std::int16_t p, std::int16_t q, std::int16_t storeClass,
                 const SolarFactors& f, float glazing)
{
    const int base = 18 * (p - 1);
    solar.SolGainByClass(base + 6 + q, storeClass) = f.direct;
    solar.SolGainByClass(base + 12 + q, storeClass) = f.diffuse;
    const PartShares F = partShares(solar, p, q, f);
    return (F.direct * f.direct + f.diffuse * F.diffuse) * glazing;
}

// The solar gain of direction q in day part p at t, W; the direct and diffuse radiation are stored by
// class.
float sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass)
{
    const SolarFactors f = solarFactors(ctx, q, t);
    return storeTerms(ctx.tables.solar, p, q, storeClass, f, glazingOf(ctx, q));
}

// The factors of every direction (0..4) and class (-100..100).
using ClassFactors = std::array<std::array<SolarFactors, 5>, 201>;

// The night spread of each direction and kind. The solar curve gives the sun of the day hours; the day
// part keeps its share of it, and what it leaves the building gives off in the night part. The night
// part's classes lie at the nights' colder temperatures and have their own hours, so a fixed spread
// (the hours of the day part over those of the night part) does not give off what the day part left: a
// west facade, whose share moves from the whole of its sun in winter to half of it in summer, got 4 to
// 7 % less than its sun in the year. The spread is the year's sum of what the day part leaves over the
// day part's class hours against the same over the night part's class hours, each class taken at the
// mean temperature of its hours as the year's booking takes it; so the day's sun is given off once,
// whatever the share.
void setNightSpread(CalcContext& ctx, const ClassFactors& f)
{
    SolarGainTables& solar = ctx.tables.solar;
    const auto& hours = ctx.tables.Kv_UseHours;
    const auto& meanTemp = ctx.tables.climateStep.Kv_MeanOutTemp;
    for (std::int16_t q = 0; q <= 4; ++q)
        for (int k = 1; k <= 2; ++k) {
            const auto left = [&](int c) {
                const SolarFactors& x = f[static_cast<std::size_t>(c + 100)][static_cast<std::size_t>(q)];
                return k == 1 ? double(1 - x.dayShareDirect) * x.direct : double(1 - x.dayShareDiffuse) * x.diffuse;
            };
            double sum[3] = {0, 0, 0};
            for (int p = 1; p <= 2; ++p)
                for (int c = -100; c <= 100; ++c) {
                    const float h = hours(p, c);
                    if (!(h > 0))
                        continue;
                    const double x = 2.0 * double(meanTemp(p, c));
                    const int low = std::clamp(int(std::floor(x)), -100, 100);
                    const int high = std::min(low + 1, 100);
                    sum[p] += double(h) * (left(low) * (low + 1 - x) + left(high) * (x - low));
                }
            solar.NightSpread(k, q) = sum[2] > 0 ? float(sum[1] / sum[2]) : float(1 / NightOverDay);
        }
}

}  // namespace

float OrientationWeights(float angle, Array<float, 2>& W)
{
    float a = envelope::NormalisedAngle(angle);
    W.fill(0);
    // As the angle grows, facade 1 turns from south through west and north to east; the pairs are
    // (direction, facade).
    struct Pair {
        int e, f;
    };
    static constexpr Pair sets[4][4] = {
        {{1, 1}, {2, 2}, {4, 4}, {3, 3}},
        {{1, 2}, {2, 4}, {4, 3}, {3, 1}},
        {{1, 4}, {2, 3}, {4, 1}, {3, 2}},
        {{1, 3}, {2, 1}, {4, 2}, {3, 4}},
    };
    const float u = a / 90;
    const int quadrant = std::clamp(int(a / 90), 0, 3);
    const float first = float(quadrant + 1) - u;
    const float second = u - float(quadrant);
    for (const Pair& s : sets[quadrant])
        W(s.e, s.f) = first;
    for (const Pair& s : sets[(quadrant + 1) % 4])
        W(s.e, s.f) = second;
    return a;
}

void Sol2a(CalcContext& ctx)
{
    try {
        SolarGainTables& solar = ctx.tables.solar;
        solar.ByggnadsVinkel = OrientationWeights(ctx.project.envelope.omgivning.ByggnadsVinkel, solar.FacadeDirWeight);
        solar.ByggnadsVinkelSet = true;
    } catch (const RuntimeError& e) {
        reportError(ctx, e, QStringLiteral("Module:GLOBAL-Sol(2a)"));
    }
}

namespace {

void reportSol2Error(CalcContext& ctx, const RuntimeError& e, std::int16_t p, float t)
{
    const QString caseText = ctx.texts.Strings(9303).arg(ctx.locale.toString(double(t), 'g', 6)).arg(p);
    reportError(ctx, e, QStringLiteral("Module:GLOBAL-Sol(2)"), caseText);
}

float sol2Reported(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass)
{
    try {
        return sol2(ctx, p, q, t, storeClass);
    } catch (const RuntimeError& e) {
        reportSol2Error(ctx, e, p, t);
        return 0;
    }
}

}  // namespace

float Sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass)
{
    return sol2Reported(ctx, p, q, t, storeClass);
}

float Sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t)
{
    std::int16_t c = 0;
    try {
        c = CInt(2.0 * double(t));
    } catch (const RuntimeError& e) {
        reportError(ctx, e, QStringLiteral("Module:GLOBAL-Sol(2)"),
                    ctx.texts.Strings(9303).arg(ctx.locale.toString(double(t), 'g', 6)).arg(p));
        return 0;
    }
    return Sol2(ctx, p, q, t, c);
}

void Sol4(CalcContext& ctx)
{
    try {
        const ProjectModel& project = ctx.project;
        const float area = project.building.Kr_Totalyta;
        if (!(area > 0))
            throw DivisionByZeroError();
        Sol2a(ctx);
        const bool shifted = project.hvac.Kr_SpecialInairI(1, 4) == 1;
        const float shift = project.hvac.Kr_SpecialInairV(1, 12);
        auto& G = ctx.tables.solar.SolGainByClass;
        const std::int16_t d = ctx.USERDAY_I;
        // The glazed areas hold for the whole day type.
        std::array<float, 5> glazing{};
        for (std::int16_t q = 0; q <= 4; ++q)
            glazing[static_cast<std::size_t>(q)] = glazingOf(ctx, q);
        // The day and the night part take the same factors; one that fails gives 0 to both and is told
        // once, as it would be when worked out again.
        ClassFactors factors{};
        for (int T = -100; T <= 100; ++T) {
            float t = float(T / 2.0);
            if (shifted)
                t = float(LimitToRange(-50, double(T / 2.0) - shift, 50));
            for (std::int16_t q = 0; q <= 4; ++q) {
                try {
                    factors[static_cast<std::size_t>(T + 100)][static_cast<std::size_t>(q)] = solarFactors(ctx, q, t);
                } catch (const RuntimeError& e) {
                    reportSol2Error(ctx, e, 1, t);
                }
            }
        }
        setNightSpread(ctx, factors);
        for (int T = -100; T <= 100; ++T) {
            for (std::int16_t p = 1; p <= 2; ++p) {
                const int base = 18 * (p - 1);
                float gains = 0, direct = 0, diffuse = 0;
                for (std::int16_t q = 0; q <= 4; ++q) {
                    // The direct and diffuse terms stay with the class whose gain they make up, also when
                    // the site's temperature correction moves the temperature to another class.
                    const SolarFactors& f = factors[static_cast<std::size_t>(T + 100)][static_cast<std::size_t>(q)];
                    const float g = storeTerms(ctx.tables.solar, p, q, std::int16_t(T), f,
                                               glazing[static_cast<std::size_t>(q)]);
                    G(base + q, T) = g;
                    gains += g;
                    direct += G(base + 6 + q, T);
                    diffuse += G(base + 12 + q, T);
                }
                G(base + 5, T) = gains;
                G(base + 11, T) = direct;
                G(base + 17, T) = diffuse;
                // A parametric study scales the solar power of the cases; the solar graphs keep showing
                // the gains through the windows as they are.
                float power = gains / area;
                if (ctx.keep.Pl_ParamStudy == 1)
                    power *= ctx.keep.ParamSolarFactor;
                ctx.tables.Lv_PowerSet(d, 4, p, T) = power;
            }
        }
    } catch (const RuntimeError& e) {
        reportError(ctx, e, QStringLiteral("Module:GLOBAL-Sol(4)"));
    }
}

}  // namespace kr7

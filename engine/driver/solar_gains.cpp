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
    bool known = false;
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
    f.known = true;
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

// The solar gain of direction q in day part p at t, W; the direct and diffuse radiation are stored by
// class. factors, when given, holds the direction's factors at t once worked out; glazing, when given,
// the direction's facadeGlazing.
float sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass,
           SolarFactors* factors = nullptr, const float* glazing = nullptr)
{
    SolarFactors own;
    SolarFactors& f = factors ? *factors : own;
    if (!f.known)
        f = solarFactors(ctx, q, t);
    // The solar curve is the mean radiation of the 10 day hours. What the day part does not take is
    // given off over the 14 night hours: as a power it is spread 1.4 times thinner, so that the day's
    // solar heat is counted once, 10 x day + 14 x night = 10 x the unsplit gain.
    const float Fdir = p == 2 ? float((1 - f.dayShareDirect) / NightOverDay) : f.dayShareDirect;
    const float Fdif = p == 2 ? float((1 - f.dayShareDiffuse) / NightOverDay) : f.dayShareDiffuse;
    const float DIR = f.direct;
    const float DIF = f.diffuse;
    SolarGainTables& solar = ctx.tables.solar;
    const int base = 18 * (p - 1);
    solar.SolGainByClass(base + 6 + q, storeClass) = DIR;
    solar.SolGainByClass(base + 12 + q, storeClass) = DIF;

    const float res = Fdir * DIR + DIF * Fdif;
    const auto& b = ctx.project.building;
    if (q == 0)
        return res * b.Kr_Roof(3) * b.Kr_Roof(4) * b.Kr_Roof(5) / 100;
    return res * (glazing ? *glazing : facadeGlazing(ctx, q));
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

float sol2Reported(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass,
                   SolarFactors* factors, const float* glazing = nullptr)
{
    try {
        return sol2(ctx, p, q, t, storeClass, factors, glazing);
    } catch (const RuntimeError& e) {
        const QString caseText =
            ctx.texts.Strings(9303).arg(ctx.locale.toString(double(t), 'g', 6)).arg(p);
        reportError(ctx, e, QStringLiteral("Module:GLOBAL-Sol(2)"), caseText);
        return 0;
    }
}

}  // namespace

float Sol2(CalcContext& ctx, std::int16_t p, std::int16_t q, float t, std::int16_t storeClass)
{
    return sol2Reported(ctx, p, q, t, storeClass, nullptr);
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
        // The facades' glazed areas hold for the whole day type.
        std::array<float, 5> glazing{};
        for (std::int16_t q = 1; q <= 4; ++q)
            glazing[static_cast<std::size_t>(q)] = facadeGlazing(ctx, q);
        for (int T = -100; T <= 100; ++T) {
            float t = float(T / 2.0);
            if (shifted)
                t = float(LimitToRange(-50, double(T / 2.0) - shift, 50));
            // The day and the night part take the same factors; one that fails gives 0 to both and is
            // told once, as it would be when worked out again.
            SolarFactors factors[5];
            for (std::int16_t p = 1; p <= 2; ++p) {
                const int base = 18 * (p - 1);
                float gains = 0, direct = 0, diffuse = 0;
                for (std::int16_t q = 0; q <= 4; ++q) {
                    // The direct and diffuse terms stay with the class whose gain they make up, also when
                    // the site's temperature correction moves the temperature to another class.
                    const float g = sol2Reported(ctx, p, q, t, std::int16_t(T), &factors[q],
                                                 &glazing[static_cast<std::size_t>(q)]);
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

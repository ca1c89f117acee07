#include "engine/driver/solar_collector.h"

#include "engine/driver/solar_cell_sun.h"

#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/production_unit.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/plan_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kr7 {

void NormaliseCollectorAngle(float& phi)
{
    // What is no number is drawn as 0.
    if (!std::isfinite(phi)) {
        phi = 0;
        return;
    }
    // Far beyond one turn, taking away 360 at a time no longer changes a Single (from about 1e10 on) and
    // would never end: the whole turns go at once, to the same place in the circle.
    if (std::fabs(phi) > 1e6f) {
        double r = std::fmod(double(phi), 360.0);
        if (phi < 0) {
            r = r < 0 ? r + 360 : 0.0;
            phi = r >= 360 ? 0.0f : float(r);
        } else {
            phi = r == 0 ? 360.0f : float(r);
        }
        return;
    }
    while (phi < 0)
        phi += 360;
    while (phi > 360)
        phi -= 360;
}

std::array<CollectorPoint, 21> CollectorArcPoints(float phi)
{
    std::array<CollectorPoint, 21> points;
    for (int i = -10; i <= 10; ++i) {
        const float a = phi + float(4 * i);
        points[std::size_t(i + 10)] = {Cosinus(a), Sinus(a)};
    }
    return points;
}

CollectorDirectionNames CollectorDirections(float phi, const Texts& texts)
{
    // The facing and the opposite direction of each 45° sector, from south through west, north and east.
    // Every sector names its directions in the user's language.
    static constexpr int names[8][2] = {{620, 617}, {7346, 7349}, {619, 618}, {7347, 7348},
                                        {617, 620}, {7349, 7346}, {618, 619}, {7348, 7347}};
    int sector = 0;
    if (phi >= 22.5f && phi < 337.5f)
        sector = int((phi - 22.5f) / 45) + 1;
    sector = std::clamp(sector, 0, 7);
    return {texts.Strings(names[sector][0]), texts.Strings(names[sector][1])};
}

namespace {

// Hours of a class over the whole day.
float hoursOf(const SolarGainTableInputs& in, int c) { return in.Kv_FikHours(1, c) + in.Kv_FikHours(2, c); }

struct PassResult {
    double energy = 0;  // Wh
    float peak = 0;     // W
};

// A working copy of the unit, set up for a pass and prepared for the calculation.
PrimärEnergiUnits workingCopy(const PrimärEnergiUnits& unit, const std::function<void(PrimärEnergiUnits&)>& setUp)
{
    PrimärEnergiUnits copy;
    copy.CopyOf(&unit);
    setUp(copy);
    // The copy takes the unit's description only; its angles must be worked out before it produces.
    copy.Right();
    return copy;
}

PassResult produce(const PrimärEnergiUnits& u, const SolarGainTableInputs& in, int from, int to, bool positiveOnly)
{
    PassResult r;
    if (in.hourSun && !in.hourSun->empty()) {
        // The sun of the climate's hours, over the classes the calculation goes through, each class's
        // power its catch over its own hours; the year holds the whole sun of the hours.
        const std::optional<SurfaceSunClasses> sun =
            SolarSurfaceSunOf(u, *in.hourSun, in.Kv_MinTempClass, in.Kv_MaxTempClass);
        if (sun) {
            for (int c = std::max(-100, int(in.Kv_MinTempClass)); c <= std::min(100, int(in.Kv_MaxTempClass)); ++c) {
                const SolarClassCatch caught = SolarCatchOfClass(u, *sun, std::int16_t(c), in.tables);
                const double e = caught[1][0] + caught[2][0];
                r.energy += e;
                const double hours = sun->hours(0, c);
                if (hours > 0)
                    r.peak = std::max(r.peak, float(e / hours));
            }
            return r;
        }
    }
    for (int c = from; c <= to; ++c) {
        const float p = u.SolarProdFast(std::int16_t(c), in.tables);
        if (positiveOnly && !(p > 0))
            continue;
        r.energy += double(hoursOf(in, c)) * p;
        r.peak = std::max(r.peak, p);
    }
    return r;
}

struct Passes {
    PassResult loss_free, no_losses, own;
};

Passes firstThree(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in)
{
    Passes p;
    const PrimärEnergiUnits a = workingCopy(unit, [](PrimärEnergiUnits& u) {
        u.Heater_TypeNr = 3;
        u.SolarEfficiencyDiffuse = 1.0f;
        u.SolarEfficiencyDirect = 1.0f;
        u.SolarUValue = 0;
        u.SolarMediaMass = 0;
    });
    // The last class of the fictitious range is left out of the loss-free irradiation.
    p.loss_free = produce(a, in, in.Kv_MinTempClass, in.Kv_MaxTempClass - 1, false);
    const PrimärEnergiUnits b = workingCopy(unit, [](PrimärEnergiUnits& u) {
        u.SolarUValue = 0;
        u.SolarMediaMass = 0;
    });
    p.no_losses = produce(b, in, in.Kv_MinTempClassReal, in.Kv_MaxTempClassReal, false);
    const PrimärEnergiUnits c = workingCopy(unit, [](PrimärEnergiUnits& u) { u.Heater_TypeNr = 3; });
    p.own = produce(c, in, in.Kv_MinTempClassReal, in.Kv_MaxTempClassReal, true);
    return p;
}

// Texts 0..7 of both tables.
std::array<QString, 10> commonTexts(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in, const Passes& p)
{
    const float A = unit.SolarArea;
    const bool area = A > 0.001f;
    const auto f = [&](double v, const char* pattern) { return Format(v, QString::fromLatin1(pattern), in.locale); };
    const QString none = QStringLiteral("-");
    std::array<QString, 10> t;
    t[0] = area ? f(p.loss_free.peak / A, "0") : none;
    t[1] = f(p.loss_free.peak / 1000.0, "0.0");
    t[2] = area ? f(p.no_losses.peak / A, "0") : none;
    t[3] = area ? f(p.own.peak / A, "0") : none;
    t[4] = area ? f(p.loss_free.energy / A / 1000, "0") : none;
    t[5] = area ? f(p.no_losses.energy / A / 1000, "0") : none;
    t[6] = area ? f(p.own.energy / A / 1000, "0") : none;
    t[7] = f(p.own.energy / 1000000, "0.0");
    return t;
}

}  // namespace

QString CollectorYearMWh(double kWh, const QLocale& locale)
{
    const double size = kWh / 1000000;
    const char* pattern = size < 10 ? "0.0000" : size < 100 ? "0.000" : size < 1000 ? "0.00" : size < 10000 ? "0.0" : "0";
    return Format(kWh / 1000, QString::fromLatin1(pattern), locale);
}

std::array<QString, 10> FillSolarGainTable(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in)
{
    const Passes p = firstThree(unit, in);
    std::array<QString, 10> t = commonTexts(unit, in, p);
    if (unit.SolarOptimation == 1.0f) {
        // Hot water only: what the collector gives is what is taken up.
        t[8] = t[6];
        t[9] = t[7];
        return t;
    }
    // What the building's loads take up of the collector's heat, class by class, in kWh.
    PrimärEnergiUnits u = workingCopy(unit, [](PrimärEnergiUnits&) {});
    Array<float, 2> need({1, 2}, {1, 3}), prod({1, 2}, {1, 3}), cons({1, 2}, {1, 3});
    double W = 0;
    for (int c = in.Kv_MinTempClassReal; c <= in.Kv_MaxTempClassReal; ++c) {
        if (!(in.Lv_UnitLoadB(1, c) + in.Lv_UnitLoadC(1, c) + in.Lv_UnitLoadA(1, c) > 0))
            continue;
        for (int dp = 1; dp <= 2; ++dp) {
            need(dp, 1) = in.Lv_UnitLoadB(dp, c);
            need(dp, 2) = in.Lv_UnitLoadC(dp, c);
            need(dp, 3) = in.Lv_UnitLoadA(dp, c);
        }
        prod.fill(0);
        cons.fill(0);
        float ackPower = 0, toMuch = 0;
        u.CalcForTemp(nullptr, std::int16_t(c), need, prod, cons, ackPower, toMuch, in.tables);
        W += double(prod(1, 1) + prod(1, 2) + prod(1, 3)) * in.Kv_FikHours(1, c) +
             double(prod(2, 1) + prod(2, 2) + prod(2, 3)) * in.Kv_FikHours(2, c);
    }
    const float A = unit.SolarArea;
    t[8] = A > 0.001f ? Format(W / A, QStringLiteral("0.0"), in.locale) : QStringLiteral("-");
    t[9] = CollectorYearMWh(W, in.locale);
    return t;
}

std::array<QString, 10> FillSolarGainTableFast(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in)
{
    const Passes p = firstThree(unit, in);
    std::array<QString, 10> t = commonTexts(unit, in, p);
    // The unit's own fast production over the real classes, Wh (of the unit prepared as the
    // calculation prepares it).
    const PrimärEnergiUnits own = workingCopy(unit, [](PrimärEnergiUnits&) {});
    const double F = produce(own, in, in.Kv_MinTempClassReal, in.Kv_MaxTempClassReal, false).energy;
    const float A = unit.SolarArea;
    if (A > 0)
        t[8] = Format(F / 1000 / A, QStringLiteral("0.0"), in.locale);
    t[9] = Format(F / 1000, QStringLiteral("0.0"), in.locale);
    return t;
}

}  // namespace kr7

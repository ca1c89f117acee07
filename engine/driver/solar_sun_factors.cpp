#include "engine/driver/solar_sun_factors.h"

#include "engine/driver/calc_context.h"

#include "model/climate/climate_class.h"
#include "model/project/project_model.h"

#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

namespace kr7 {

namespace {

// Percentage of the table at the latitude: a straight line between the two 10° bands around it, the
// upper band from 90° on.
float atLatitude(double phi, const Array5<std::int16_t>& T, int k, int d, int s, int c)
{
    if (!(phi > 0))
        return 1;
    const auto band = [&](int n) { return double(T(k, d, s - 1, c, n)); };
    int n = 8;
    while (n > 0 && !(phi > 10.0 * n))
        --n;
    return float(InterpolateDescending(phi, 10.0 * (n + 1), 10.0 * n, band(n + 1), band(n)));
}

// The storage column of a heat-storage value (class 1, 2 or 3), 0 above 4000000 where the day and the
// night part share evenly.
int storageColumn(float P)
{
    if (P > 4000000.0f)
        return 0;
    if (P < 300000.0f)
        return 1;
    if (P <= 1250000.0f)
        return 2;
    return 3;
}

// Constants b and a of the per-direction factor for light, normal and heavy buildings (direction 0..5).
struct DirConstants {
    double b, a;
};
constexpr DirConstants light[6] = {{0.73, 0.07}, {0.75, 0.08}, {0.68, 0.11}, {0.6, 0.21}, {0.65, 0.07}, {0.73, 0.07}};
constexpr DirConstants normal[6] = {{0.67, 0.13}, {0.68, 0.15}, {0.64, 0.07}, {0.55, 0.26}, {0.6, 0.12}, {0.67, 0.15}};
constexpr DirConstants heavy[6] = {{0.65, 0.15}, {0.66, 0.17}, {0.6, 0.03}, {0.56, 0.25}, {0.59, 0.13}, {0.65, 0.15}};

float dirFactor(int i, float P, double g)
{
    if (P < 99000.0f) {
        const auto [b, a] = light[i];
        return MinSingle(0.9, b + a * g + 0.1 - MinSingle(0.1, double(P) / 100000 * 0.1));
    }
    if (P < 300000.0f)
        return float(light[i].b + light[i].a * g);
    if (P <= 1250000.0f)
        return float(normal[i].b + normal[i].a * g);
    if (P <= 2020000.0f)
        return float(heavy[i].b + heavy[i].a * g);
    const auto [b, a] = heavy[i];
    return MaxSingle(0.5, b - double(P) / 2000000 * 0.03 + a * g);
}

}  // namespace

void CalcSunFactors(const SunFactorInputs& in, SunFactorTables& out)
{
    const double phi = in.latitude;
    const float P = in.Lv_MaxStoreEffekt;
    const int column = storageColumn(P);
    auto& L = out.SolLastAtLatitude;
    auto& S = out.SolDayShare;
    for (int d = 1; d <= 5; ++d) {
        const double g = in.InternalShadeByDir(d);
        for (int s = 1; s <= 2; ++s) {
            for (int c = 0; c <= 3; ++c)
                for (int k = 1; k <= 2; ++k)
                    L(k, d, s, c) = atLatitude(phi, in.SolLastTable, k, d, s, c);
            // The no-storage column stands for the windows with internal shading.
            const double X = L(1, d, s, 0) / 100.0;
            const double Y = L(2, d, s, 0) / 100.0;
            const double v = column == 0 ? 0.5 : L(1, d, s, column) / 100.0;
            const double w = column == 0 ? 0.5 : L(2, d, s, column) / 100.0;
            S(1, d, s) = float((1 - g) * v + g * X);
            S(2, d, s) = float((1 - g) * w + g * Y);
        }
        for (int k = 1; k <= 2; ++k)
            S(k, d, 0) = S(k, d, 2) - S(k, d, 1);
    }
    // The roof has the horizontal's shares.
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 2; ++k) {
            for (int c = 0; c <= 3; ++c)
                L(k, 0, s, c) = L(k, 5, s, c);
            S(k, 0, s) = S(k, 5, s);
        }
    for (int i = 0; i <= 5; ++i)
        out.SolDirFactor(i) = dirFactor(i, P, in.InternalShadeByDir(i));
}

void CalcSunFactors(CalcContext& ctx)
{
    if (!ctx.climateObject) {
        ctx.tables.markIncomplete(ctx.texts.Strings(9313));
        return;
    }
    const SunFactorInputs in{ctx.climateObject->Latitude, ctx.project.building.Lv_MaxStoreEffekt,
                             ctx.tables.InternalShadeByDir, ctx.project.kr.Pv_SolLastFlyttningFacLat};
    CalcSunFactors(in, ctx.tables.solar.sun);
}

void StoreSunFactors(const SunFactorTables& t, ProjectBuilding& kr)
{
    for (int k = 1; k <= 2; ++k)
        for (int d = 0; d <= 5; ++d) {
            // The roof's season difference is not computed; the project keeps its own.
            for (int s = d == 0 ? 1 : 0; s <= 2; ++s)
                kr.Pv_SolLastFlyttningFacN(k, d, s) = t.SolDayShare(k, d, s);
            for (int s = 1; s <= 2; ++s)
                for (int c = 0; c <= 3; ++c)
                    kr.Pv_SolLastFlyttningFac(k, d, s - 1, c) = t.SolLastAtLatitude(k, d, s, c);
        }
    for (int i = 0; i <= 5; ++i)
        kr.Pv_SolLastFlyttning(i) = t.SolDirFactor(i);
}

}  // namespace kr7

/*
 * Moves the sun through every second day of a year, hour by hour, and adds up radiation twice: in
 * full in TotalCounter, and reduced to what the horizon lets through in ShadeCounter. Draw first
 * lays the horizon's parts into SkyView, then has SetSunPaths supply the latitude and the
 * reference days that sort days into periods, and last has SetShadingFactors divide the sums. The
 * sums are indexed by radiation type (1 direct, 2 diffuse), direction (0 horizontal, then south,
 * east, west, north) and period (1 summer, 2 winter, 0 the remaining days). In the factors, period
 * 0 means the whole year instead.
 */
#include "engine/shading/horizon_calculation.h"

#include "engine/shading/sun_geometry.h"
#include "model/shading/shading_factor.h"

#include "core/base/conversions.h"

#include <cmath>
#include <vector>

namespace kr7::shading {

namespace {

void progress(const ShadingRun& run, float pos)
{
    if (run.SetAct)
        run.SetAct(pos);
}

// The sky cells (azimuth from south, degrees) whose diffuse radiation reaches each direction, in steps
// of 3 degrees with both ends included; the elevations are 0, 3, .., 90 for every direction.
const std::vector<int>& diffuseAzimuths(int d)
{
    static const auto range = [](int from, int to) {
        std::vector<int> z;
        for (int a = from; a <= to; a += 3)
            z.push_back(a);
        return z;
    };
    // The order is that of the direction index, so d must lie in 0..4. The lists are built on the
    // first call and kept, which keeps the returned reference valid.
    static const std::vector<int> azimuths[5] = {
        range(-180, 180),
        range(-90, 90),
        range(-180, 0),
        range(0, 180),
        [&] {
            // North lies across the seam at 180 degrees and needs two pieces, which gives 62
            // azimuths against 61 for the other facades.
            auto z = range(-180, -90);
            const auto west = range(90, 180);
            z.insert(z.end(), west.begin(), west.end());
            return z;
        }(),
    };
    return azimuths[d];
}

// Year period of simulated day n with the summer reference day S and the winter one W: 2 winter (a
// winter window past day 365 goes on at day 1), 1 summer, 0 neither.
int periodOf(int n, int S, int W)
{
    // With W = 355 the window is days 338 to 373: the first test catches 338 to 365 and the second
    // days 1 to 8. Winter is tested first and so wins any overlap.
    if ((W - 17 <= n && n <= W + 18) || n <= W + 18 - 365)
        return 2;
    if (S - 17 <= n && n <= S + 18)
        return 1;
    return 0;
}

}  // namespace

ReferenceDays SetSunPaths(ShadingFactor& h, float siteLatitudeDeg)
{
    h.LattitudeDeg = siteLatitudeDeg;
    h.Lattitude = CSng(h.LattitudeDeg / 180.0 * Pi);

    // Reference days: the first with the highest noon sun, and the first with the lowest (or the first
    // day of polar night).
    int S = 170, W = 365;
    float best = 0, worst = 10000;
    for (int n = 1; n <= 365; ++n) {
        h.Decl1 = static_cast<float>(Declination(n));
        // The clamp makes all days without a noon sun tie at 0, and the strict comparison below
        // then keeps the first of them.
        const float v = max(0.0f, Altitude(h.Decl1, h.Lattitude, 0.0f));
        if (v > best) {
            best = v;
            S = n;
        }
        if (v < worst) {
            worst = v;
            W = n;
        }
    }

    // The search used Decl1 as scratch, so it has to be set again for the summer day.
    h.Decl1 = static_cast<float>(Declination(S));
    h.Decl2 = static_cast<float>(Declination(W));
    h.Decla(0) = h.Decl1;
    // Seven paths at even steps of about 22.8 days from the summer day towards midwinter; with S =
    // 172, k = 4 gives day 263.
    for (int k = 1; k <= 7; ++k)
        h.Decla(k) = static_cast<float>(Declination(CLng(S + k * 365.0 / 16.0)));
    h.Decla(8) = h.Decl2;
    return ReferenceDays{S, W};
}

void Draw(ShadingFactor& h, float siteLatitudeDeg, const ShadingRun& run)
{
    // Mode: factors typed by hand stay as they are.
    if (run.manual) {
        if (run.showManualMode)
            run.showManualMode(true);
        return;
    }
    if (run.showManualMode)
        run.showManualMode(false);

    progress(run, -100);
    // The sky starts fully open, so nothing of an earlier run remains before the parts are laid
    // in. NrOfPart() is the last index, not a count.
    h.SkyView.fill(1.0f);
    progress(run, 1);
    for (int i = 0; i <= h.NrOfPart(); ++i)
        h.Part(i).SetSky(h.SkyView);
    progress(run, 2);
    progress(run, 3);
    h.TotalCounter.fill(0.0f);
    h.ShadeCounter.fill(0.0f);

    const ReferenceDays days = SetSunPaths(h, siteLatitudeDeg);
    const int S = days.summer, W = days.winter;
    progress(run, 4);

    auto& T = h.TotalCounter;
    auto& H = h.ShadeCounter;
    const auto& sky = h.SkyView;
    // Skipping every other day thins both sums alike, and the factors depend only on their ratio.
    for (int n = 1; n <= 365; n += 2) {
        if (run.stopRequested && run.stopRequested())
            break;
        const int p = periodOf(n, S, W);
        progress(run, static_cast<float>(n / 3.65));
        // From here Decl1 follows the simulated day and ends at the last one; the summer value
        // remains in Decla(0).
        h.Decl1 = static_cast<float>(Declination(n));
        for (int k = 0; k <= 24; ++k) {
            const int hour = 15 * (k - 12);
            // The hour angle, 0 at noon, also serves as the sun's azimuth; c shifts it to
            // SkyView's columns from 0. At k = 9 the hour angle is -45 and c is 135.
            const int c = hour + 180;
            const float w = static_cast<float>(hour / 180.0 * Pi);
            const float a = Altitude(h.Decl1, h.Lattitude, w);
            // Written as a negation so that an altitude that is not a number is skipped too.
            if (!(a > 0))
                continue;
            const double A = a / Pi * 180.0;
            const int e = std::max(0, static_cast<int>(CInt(A + 0.42)));
            // This equals the sine of the altitude, the share of a beam that falls on a horizontal
            // surface: about 0.5 at 30 degrees.
            const double s = std::cos(a - Pi / 2);
            const float sf = static_cast<float>(s);

            T(1, 0, p) += sf;
            H(1, 0, p) += static_cast<float>(s * sky(c, e));

            for (int d = 0; d <= 4; ++d) {
                float total = T(2, d, p), shaded = H(2, d, p);
                for (int el = 0; el <= 90; el += 3) {
                    // Sky cells weigh 1 at the horizon, 1.5 at 45 degrees and 2 at the zenith.
                    const float weight = static_cast<float>(1 + el / 90.0f);
                    const float ws = static_cast<float>(weight * s);
                    for (int z : diffuseAzimuths(d)) {
                        total += ws;
                        // For a fully open cell this rounds to the same float as ws, so an open
                        // horizon gives a ratio of exactly 1, which the tests compare without
                        // tolerance.
                        shaded += static_cast<float>(s * (weight * sky(z + 180, el)));
                    }
                }
                T(2, d, p) = total;
                H(2, d, p) = shaded;
            }

            // Direct radiation on the two facades that face the sun's quarter of the sky.
            int first, second;
            // x1 and x2 are angles whose absolute cosine is the beam's share on that facade. At
            // hour angle -45, c = 135 gives 225 and 135, so east and south get 0.707 each; at noon
            // south gets 1 and west about 0.
            double x1, x2;
            if (hour < -90) {
                first = 2, x1 = c + 90, second = 4, x2 = c - 180;
            } else if (hour < 0) {
                first = 2, x1 = c + 90, second = 1, x2 = c;
            } else if (hour < 90) {
                first = 3, x1 = c + 90, second = 1, x2 = c;
            } else {
                first = 3, x1 = c + 90, second = 4, x2 = c - 180;
            }
            for (auto [d, x] : {std::pair{first, x1}, std::pair{second, x2}}) {
                const float f = static_cast<float>(std::fabs(std::cos(x / 180.0 * Pi)));
                SumIt(T(1, d, p), f);
                SumIt(H(1, d, p), sky(c, e) * f);
            }
        }
    }
    // Direction 0 gathers the most sky cells and so the largest sums, which makes it the one to
    // test. The throw comes before the factors are derived, so they keep their earlier values.
    if (!std::isfinite(T(2, 0, 0)) || !std::isfinite(T(2, 0, 1)) || !std::isfinite(T(2, 0, 2)))
        throw OverflowError(QStringLiteral("horizon sums"));

    progress(run, 5);
    SetShadingFactors(h);
    if (run.drawDiagram)
        run.drawDiagram();
    progress(run, 256);
}

void SetShadingFactors(ShadingFactor& h)
{
    auto& F = h.ShadingFactors;
    const auto& T = h.TotalCounter;
    const auto& H = h.ShadeCounter;
    const float diffuseShare = 0.8f;
    // Taken as the remainder so that the two shares add up to exactly 1.
    const float directShare = 1.0f - diffuseShare;
    for (int d = 0; d <= 4; ++d) {
        const float T1 = T(1, d, 1) + T(1, d, 0) + T(1, d, 2);
        const float H1 = H(1, d, 1) + H(1, d, 0) + H(1, d, 2);
        // The whole-year factor comes first because the two seasons fall back on it, and direct
        // comes before diffuse because diffuse mixes it in: a direct factor of 0.5 and an open sky
        // share of 0.75 give 0.2 x 0.5 + 0.8 x 0.75 = 0.7.
        F(1, d, 0) = T1 > 0 ? H1 / T1 : 1.0f;
        F(1, d, 1) = T(1, d, 1) > 0 ? H(1, d, 1) / T(1, d, 1) : F(1, d, 0);
        F(1, d, 2) = T(1, d, 2) > 0 ? H(1, d, 2) / T(1, d, 2) : F(1, d, 0);
        const float T2 = T(2, d, 1) + T(2, d, 0) + T(2, d, 2);
        const float H2 = H(2, d, 1) + H(2, d, 0) + H(2, d, 2);
        F(2, d, 0) = T2 > 0 ? directShare * F(1, d, 0) + diffuseShare * (H2 / T2) : 1.0f;
        F(2, d, 1) = T(2, d, 1) > 0 ? diffuseShare * (H(2, d, 1) / T(2, d, 1)) + directShare * F(1, d, 1) : F(2, d, 0);
        F(2, d, 2) = T(2, d, 2) > 0 ? diffuseShare * (H(2, d, 2) / T(2, d, 2)) + directShare * F(1, d, 2) : F(2, d, 0);
    }
}

}  // namespace kr7::shading

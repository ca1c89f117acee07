/*
 * Turns a project's window, facade and floor data into the figures for one temperature class.
 * SunDisplayClass supplies the class, and SunDisplayFigures halves it to get the temperature for
 * the caller's solar lookup. Radiation is rounded only in its output copies: the grid is formed
 * from the unrounded values, and its sums then from the rounded cells.
 */
#include "engine/driver/sun_display.h"

#include "engine/driver/solar_gains.h"

#include "core/base/errors.h"

#include <QString>

#include <cmath>

namespace kr7 {

namespace {

// Rounded down to three and to two decimals.
double r3(double x) { return std::floor(1000.0 * x) / 1000.0; }
double r2(double x) { return std::floor(100.0 * x) / 100.0; }
double ratio(double part, double whole) { return whole != 0 ? 100.0 * part / whole : 0.0; }
// A Single as the display shows it (seven significant digits) read back as a number.
double shown(float v) { return QString::number(double(v), 'g', 7).toDouble(); }

}  // namespace

int SunDisplayClass(double temperature)
{
    // The negated test also catches NaN, which fails both comparisons. The 0 returned is also the
    // ordinary class of 0 up to 0.5 °C, so the result alone does not tell the two apart.
    if (!(temperature >= -50.0 && temperature <= 50.0))
        return 0;
    // Floor matters below zero: -3.3 gives -6.6 and so class -7, where a plain cast would give -6.
    return int(std::floor(2.0 * temperature));
}

SunAreaBlock SunDisplayAreas(const SunDisplayProject& p)
{
    SunAreaBlock b;
    double windows = 0, facades = 0;
    for (int f = 0; f < 4; ++f) {
        const double w = p.window(f, 0), a = p.facadeArea[std::size_t(f)];
        b.window[std::size_t(f)] = float(w);
        b.facade[std::size_t(f)] = float(a);
        b.windowShare[std::size_t(f)] = float(ratio(w, a));
        b.windowPerFloor[std::size_t(f)] = float(ratio(w, p.floorArea));
        windows += w;
        facades += a;
    }
    b.floorArea = p.floorArea;
    // A ratio of the sums, not a mean of the facades' ratios, so a large facade counts for more
    // than a small one.
    b.totalShare = float(ratio(windows, facades));
    b.totalPerFloor = float(ratio(windows, p.floorArea));
    return b;
}

SunFigures SunDisplayFigures(const SunDisplayProject& p, int c,
                             const std::function<float(int direction, int kind, float temperature)>& vstreck)
{
    SunFigures out;
    out.temperatureClass = c;
    out.classTemperature = float(std::floor(5.0 * c) / 10.0);
    const float theta = float(c) / 2.0f;
    Array<float, 2> w{{1, 4}, {1, 4}};
    OrientationWeights(p.orientation, w);
    std::array<double, 4> dir{}, dif{};
    for (int f = 0; f < 4; ++f)
        out.solarFactor[std::size_t(f)] = float(r2(p.window(f, 1)));
    for (int d = 0; d < 4; ++d) {
        dir[std::size_t(d)] = vstreck(d + 1, 1, theta);
        const double diffuse = vstreck(d + 1, 2, theta);
        dif[std::size_t(d)] = diffuse + (dir[std::size_t(d)] + diffuse) * double(p.groundReflectance);
        out.direct[std::size_t(d)] = float(r3(dir[std::size_t(d)]));
    }
    for (int d = 0; d < 4; ++d)
        out.diffuse[std::size_t(d)] = float(r3(dif[std::size_t(d)]));
    if (p.floorArea == 0) {
        out.gridError = DivisionByZeroError(QStringLiteral("SunDisplay")).description();
        return out;
    }
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 2; ++k)
            for (int f = 0; f < 4; ++f) {
                const double I = k == 0 ? dir[std::size_t(d)] : dif[std::size_t(d)];
                // The facade's glazed area times its solar factor, in m², per m² of floor.
                const double v = I * double(w(d + 1, f + 1)) * double(p.window(f, 1)) * double(p.window(f, 0)) *
                                 double(p.window(f, 3)) * 10.0 / double(p.floorArea);
                // The glass share is a percentage, so the factor 10 above and the 1000 here
                // together divide by 100, with the rounding down in between: 710.4 becomes 710 and
                // then 0.71.
                const float cell = float(std::floor(v) / 1000.0);
                (k == 0 ? out.directCell : out.diffuseCell)[std::size_t(d)][std::size_t(f)] = cell;
            }
    // The sums add the cells as they are shown, rounded.
    for (int f = 0; f < 4; ++f) {
        // shown() drops the binary tail that a widened float carries, so that cells of 2.22 and
        // 0.71 add up to 2.93.
        double sum = 0;
        for (int d = 0; d < 4; ++d)
            sum += shown(out.directCell[std::size_t(d)][std::size_t(f)]) + shown(out.diffuseCell[std::size_t(d)][std::size_t(f)]);
        out.facadeSum[std::size_t(f)] = sum;
        out.total += sum;
    }
    return out;
}

}  // namespace kr7

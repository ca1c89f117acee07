/*
 * Paints a sky diagram with sun paths, and a small graph of three factors, through a QPainter.
 * Both drawings map a world with y pointing up onto the target themselves, leave the painter's own
 * transform alone, and save and restore its state. GColor colours the sky cells. BadSkyViewCell
 * looks for values out of range in the same grid, but DrawSkyDiagram does not call it, so that
 * check is the caller's.
 */
#include "output/reports/horizon_drawing.h"

#include "engine/shading/sun_geometry.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/ui/picture_box.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr std::uint32_t White = 0xFFFFFF, Grey = 0x808080, DarkGrey = 0x202020, Black = 0;

// Red goes into the lowest byte: rgb(255, 0, 0) is 0x0000FF. A part outside 0 to 255 would spill
// into other bytes.
std::uint32_t rgb(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// Maps world coordinates (x right, y up) onto a target rectangle.
QTransform worldToTarget(const QRectF& target, double left, double top, double right, double bottom)
{
    const double sx = target.width() / (right - left);
    // Negative when top is above bottom, which turns y over: for 110 to -10 on a target 240 high
    // it is -2, so y 110 lands on the target's top edge and -10 on its bottom edge.
    const double sy = target.height() / (bottom - top);
    return QTransform(sx, 0, 0, sy, target.left() - left * sx, target.top() - top * sy);
}

void fill(QPainter& p, const QTransform& t, double x1, double y1, double x2, double y2, std::uint32_t color)
{
    p.fillRect(t.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()), colorFromNumber(color));
}

void line(QPainter& p, const QTransform& t, double x1, double y1, double x2, double y2)
{
    // The points are mapped before drawing, so the pen width is not stretched along with the
    // world.
    p.drawLine(t.map(QPointF(x1, y1)), t.map(QPointF(x2, y2)));
}

}  // namespace

std::uint32_t GColor(double v)
{
    if (v == 1)
        return White;
    if (v > 1)
        return rgb(255, 255, 0);
    if (v == 0)
        return Black;
    if (v < 0)
        return rgb(255, 0, 0);
    // 0.5 gives grey 128; the cap keeps values just below 1, whose product can round to 256,
    // within a byte.
    const int g = std::min<int>(255, CInt(256 * v));
    return rgb(g, g, g);
}

std::int32_t SetColor(double RED, double BLUE, double GREEN)
{
    return CLng(RED * 65536 + BLUE * 256 + GREEN);
}

std::uint32_t GetColor(double a, const float (&n)[8])
{
    int band = 0;
    // Searching downwards finds the highest limit that a exceeds, so the limits must ascend. A
    // value equal to a limit belongs to the band below it.
    for (int i = 7; i >= 0; --i)
        if (a > n[i]) {
            band = i + 1;
            break;
        }
    if (band == 0)
        return rgb(0, 0, 0);
    if (band == 8)
        return rgb(0, 255, 0);
    const double lo = n[band - 1], hi = n[band];
    if (hi == lo)
        throw DivisionByZeroError();
    // The place within the band: with n[1] = 10 and n[2] = 20, a = 12 gives 51 and so rgb(255, 51,
    // 0).
    const int s = CInt(std::clamp(255 * (a - lo) / (hi - lo), 0.0, 255.0));
    switch (band) {
    case 1: return rgb(s, 0, 0);
    case 2: return rgb(255, s, 0);
    case 3: return rgb(255, 255, s);
    case 4: return rgb(255 - s, 255 - s, 255);
    case 5: return rgb(0, 0, 255 - s);
    case 6: return rgb(0, s, 0);
    default: return rgb(0, 255, s);
    }
}

std::optional<SkyCell> BadSkyViewCell(const ShadingFactor& h)
{
    const float lowest = -0.01f;
    for (int i = 0; i <= 359; ++i)
        for (int j = 0; j <= 89; ++j) {
            const float v = h.SkyView(i, j);
            // Written as a negation so that NaN, which fails both comparisons, is reported too.
            if (!(v >= lowest && v <= 1.0f))
                return SkyCell{i, j, v};
        }
    return std::nullopt;
}

void DrawSkyDiagram(QPainter& p, const QRectF& target, const ShadingFactor& h, bool coarse, bool drawMap)
{
    const QTransform t = worldToTarget(target, -190, 110, 190, -10);
    p.save();
    if (drawMap) {
        fill(p, t, -190, 110, 190, -10, White);
        fill(p, t, -180, 90, 180, 0, Grey);
        if (coarse) {
            // Each block takes the value of its lowest corner cell, not a mean. Values out of
            // range show red or yellow here, while the fine map clamps them to black or white.
            for (int I = 0; I <= 350; I += 10)
                for (int J = 0; J <= 80; J += 10)
                    fill(p, t, I - 180, J, I - 170, J + 10, GColor(h.SkyView(I, J)));
        } else {
            // One pixel per cell, row 89 at the top, drawn over the cells' centred places.
            QImage map(360, 90, QImage::Format_RGB32);
            for (int I = 0; I <= 359; ++I)
                for (int J = 0; J <= 89; ++J)
                    map.setPixelColor(I, 89 - J, colorFromNumber(GColor(std::clamp(h.SkyView(I, J), 0.0f, 1.0f))));
            // The half-degree shift centres each column on its direction: column 0 covers -180.5
            // to -179.5.
            p.drawImage(t.mapRect(QRectF(QPointF(-180.5, 90), QPointF(179.5, 0)).normalized()), map);
        }
    }
    // Axes: the horizon bar, the direction ticks, the grid lines every 90 degrees with elevation ticks.
    fill(p, t, -180, -0.25, 180, 0.25, Black);
    for (int X = -180; X <= 180; X += 10)
        fill(p, t, X - 0.25, 0, X + 0.25, -3, Black);
    for (int X = -180; X <= 180; X += 90) {
        fill(p, t, X - 0.25, 0, X + 0.25, 90, Black);
        for (int Y = 0; Y <= 90; Y += 10)
            fill(p, t, X - 1.5, Y - 0.25, X + 1.5, Y + 0.25, Black);
    }
    // The sun paths of the nine declinations, by hour angle.
    struct Pen {
        int width;
        std::uint32_t color;
        Qt::PenStyle style;
    };
    const Pen pens[9] = {{4, Black, Qt::DashLine},    {1, Black, Qt::DashLine},    {2, DarkGrey, Qt::DashLine},
                         {1, Black, Qt::DashLine},    {4, DarkGrey, Qt::DashLine}, {1, Black, Qt::DotLine},
                         {2, DarkGrey, Qt::DotLine},  {1, Black, Qt::DotLine},     {4, Black, Qt::DotLine}};
    float previous[9];
    const auto altitude = [&](int K, float hourAngle) {
        try {
            // A sun below the horizon is held at 0, so the night part of a path runs along the
            // horizon bar.
            return std::max(0.0f, static_cast<float>(shading::Altitude(h.Decla(K), h.Lattitude, hourAngle) /
                                                     shading::Pi * 180.0));
        } catch (const RuntimeError&) {
            // The zenith cosine rounded to just above 1: the sun stands overhead.
            return 90.0f;
        }
    };
    for (int K = 0; K <= 8; ++K)
        previous[K] = altitude(K, static_cast<float>(shading::Pi));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The clock time goes on by a tenth of an hour, the tenths added up: the steps end at 23.9 hours, so
    // each path ends at the hour angle 178.5 degrees.
    for (double T = 1; T <= 24; T += 0.1) {
        // 15 degrees for each hour from noon, before or after: 10 and 14 o'clock both give 30
        // degrees.
        const float hourAngle = CSng(CSng(std::fabs(T - 12) * 15) * shading::Pi / 180);
        for (int K = 0; K <= 8; ++K) {
            const float next = altitude(K, hourAngle);
            p.setPen(QPen(colorFromNumber(pens[K].color), pens[K].width, pens[K].style));
            // 12.1 is noon plus one step, so it must change with the step: at T = 13 the segment
            // runs from x 13.5 to 15.
            line(p, t, 15 * (T - 12.1), previous[K], 15 * (T - 12), next);
            previous[K] = next;
        }
    }
    p.restore();
}

QFont PrintedPictureFont(const QFont& base, double pixelsPerCm)
{
    // 8 points are 8/72 inch, 2.54 cm an inch; rounded up, so that the print is never smaller.
    QFont font(base);
    // At 100 pixels per cm this is 28.2, rounded up to 29.
    font.setPixelSize(int(std::ceil(8.0 / 72.0 * 2.54 * pixelsPerCm)));
    return font;
}

// The curve holds w up to x 20, runs straight to y0 at 50 and on to s at 80, then stays level. The
// factors are fractions: w = 0.8 and y0 = 0.4 give 60 at x 35.
void DrawFactorBox(QPainter& p, const QRectF& target, float w, float y0, float s)
{
    const QTransform t = worldToTarget(target, -10, 110, 110, -10);
    p.save();
    fill(p, t, -10, 110, 110, -10, White);
    for (int x = 0; x <= 100; x += 10) {
        p.setPen(QPen(colorFromNumber(Grey), x % 50 == 0 ? 2 : 1));
        line(p, t, 0, x, 100, x);
    }
    p.setPen(QPen(colorFromNumber(Grey), 2));
    for (int X : {0, 20, 80, 100})
        line(p, t, X, 0, X, 100);
    p.setPen(QPen(colorFromNumber(Black), 2));
    line(p, t, 0, 100 * w, 20, 100 * w);
    line(p, t, 20, 100 * w, 50, 100 * y0);
    line(p, t, 50, 100 * y0, 80, 100 * s);
    line(p, t, 80, 100 * s, 100, 100 * s);
    p.restore();
}

}  // namespace kr7

// The collector's two pictures: something is drawn, the caller's angle is normalised, and the compass
// view names the directions.
#include "output/reports/solar_collector_drawing.h"

#include "core/base/texts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// Pixels that are neither white nor transparent.
int drawnPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

TEST(SolarCollectorDrawing, BothViewsDrawAndNormaliseTheAngle)
{
    NumberTexts texts;
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::red);
    float direction = -90;
    float tilt = 405;
    {
        QPainter painter(&image);
        const CollectorDirectionNames names = DrawOrientationDiagram(painter, QRectF(0, 0, 120, 60), direction, texts);
        DrawInclinationDiagram(painter, QRectF(0, 60, 120, 60), tilt);
        EXPECT_EQ(names.front, QStringLiteral("T618"));  // 270°: east
        EXPECT_EQ(names.back, QStringLiteral("T619"));
    }
    EXPECT_FLOAT_EQ(direction, 270);
    EXPECT_FLOAT_EQ(tilt, 45);
    EXPECT_GT(drawnPixels(image.copy(0, 0, 120, 60)), 100);
    EXPECT_GT(drawnPixels(image.copy(0, 60, 120, 60)), 100);
    // The whole target is cleared first.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace kr7

#include "input/runs/scenario_window.h"

#include <QImage>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The bars of the scenario window stand on an axis from 0 to 600 kWh/m² of floor; a case above that
// raises the top, so that its bar ends inside the plotting area with its value under the axis, not cut
// off at the top edge.
TEST(ScenarioBarsTest, ABarAboveSixHundredKilowattHoursRaisesTheTopOfTheAxis)
{
    for (const double value : {300000.0, 900000.0}) {
        SCOPED_TRACE(value);
        ScenarioBars bars;
        bars.resize(400, 300);
        bars.clear(2);
        bars.add(value);
        bars.add(150000.0);
        const QImage picture = bars.grab().toImage();
        const QRect area = bars.plotArea().toRect();
        // Each bar's first filled row from the top: the larger stands to the top of its axis, the
        // other to its share of it.
        const auto firstFilled = [&](int x) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (picture.pixelColor(x, y) != QColor(Qt::white) && picture.pixelColor(x, y) != QColor(224, 224, 224))
                    return y;
            return -1;
        };
        const double top = std::max(600000.0, value);
        const struct {
            int x;
            double v;
        } columns[] = {{area.left() + area.width() / 4, value}, {area.left() + 3 * area.width() / 4, 150000.0}};
        for (const auto& c : columns)
            EXPECT_NEAR(firstFilled(c.x), area.bottom() - c.v / top * area.height(), 3.0) << c.v;
    }
}

}  // namespace
}  // namespace kr7

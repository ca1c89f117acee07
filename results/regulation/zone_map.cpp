/*
 * Paints a country's outline scaled to the widget and, for the Swedish divisions, a coloured dot
 * for each table place whose zone is 1 to 4. The setters only store their value and request a
 * repaint, so their order doesn't matter; paintEvent works out extent, scale and colours afresh. A
 * dot's colour takes two steps: OptionOf turns the four-zone number into an option counted from
 * the south, and ColourOf turns that into a colour index.
 */
#include "results/regulation/zone_map.h"

#include "model/climate/sveby16_places.h"
#include "rules/bbr/specific_energy.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

QColor colourOf(std::uint32_t rgb)
{
    // Red sits in the lowest byte, so 0x0000FF is pure red, not blue.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

}  // namespace

ZoneMap::ZoneMap(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(110, 170);
}

void ZoneMap::setOutlines(std::vector<MapOutline> rings)
{
    rings_ = std::move(rings);
    update();
}

void ZoneMap::setDivision(int zones)
{
    zones_ = zones;
    update();
}

// Coarser divisions merge southern zones: with three, zones 3 and 4 both give option 0; with two,
// zones 2 to 4 do.
int ZoneMap::OptionOf(int zone4, int zones)
{
    switch (zones) {
    case 2: return zone4 == 1 ? 1 : 0;                       // north, south
    case 3: return 3 - std::clamp(zone4, 1, 3);              // zone III is option 0
    default: return 4 - std::clamp(zone4, 1, 4);             // zone IV is option 0
    }
}

int ZoneMap::ColourOf(int option, int zones)
{
    // The window's bars: two zones red and blue, three red, green and blue, four from yellow.
    switch (zones) {
    // Skips index 2, so the northernmost option has index 3 in each division.
    case 2: return option == 0 ? 1 : 3;
    case 3: return option + 1;
    default: return option;
    }
}

void ZoneMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QString country = zones_ == 0 ? QStringLiteral("Estonia") : QStringLiteral("Sweden");
    const std::vector<MapOutline> rings = OutlinesOf(rings_, country);
    // The extent of the country, in degrees; longitudes are shortened by the cosine of the mean latitude.
    double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
    for (const MapOutline& r : rings)
        for (const QPointF& q : r.points) {
            west = std::min(west, q.x()), east = std::max(east, q.x());
            south = std::min(south, q.y()), north = std::max(north, q.y());
        }
    if (rings.empty()) {
        if (zones_ == 0)
            return;
        // Places are still drawn without an outline, so they need a real extent in place of the
        // inverted start values.
        west = 10.5, east = 24.5, south = 55.0, north = 69.5;
    }
    const double shrink = std::cos((south + north) / 2 * M_PI / 180);
    const double w = (east - west) * shrink, h = north - south;
    // The tighter direction decides, leaving at least 4 pixels on each side.
    const double scale = std::min((width() - 8) / w, (height() - 8) / h);
    const double left = (width() - w * scale) / 2, top = (height() - h * scale) / 2;
    auto at = [&](double lon, double lat) {
        return QPointF(left + (lon - west) * shrink * scale, top + (north - lat) * scale);
    };
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(QColor(245, 245, 245));
    for (const MapOutline& r : rings) {
        QPainterPath path;
        for (std::size_t i = 0; i < r.points.size(); ++i) {
            const QPointF q = at(r.points[i].x(), r.points[i].y());
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        path.closeSubpath();
        p.drawPath(path);
    }
    if (zones_ == 0)
        return;
    p.setPen(QPen(QColor(90, 90, 90), 0.5));
    // The radius is 0.35 degrees of latitude, but at least 3 pixels.
    const double dot = std::max(3.0, scale * 0.35);
    for (int i = 0; i < Sveby16PlaceRowCount; ++i) {
        const Sveby16PlaceRow& place = Sveby16PlaceRows[i];
        // OptionOf would give even these numbers an option, and so a misleading colour.
        if (place.zone < 1 || place.zone > 4)
            continue;
        p.setBrush(colourOf(BBRCOLOR(ColourOf(OptionOf(place.zone, zones_), zones_))));
        p.drawEllipse(at(place.longitude, place.latitude), dot, dot);
    }
}

}  // namespace kr7

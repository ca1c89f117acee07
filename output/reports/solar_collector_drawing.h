// The two small pictures of a solar-collector unit: the compass view of its orientation and the side
// view of its tilt, painted with QPainter into any target (the energy-supply window, the solar print
// page). Both draw on a square of -2..2 user units around the target's centre; the compass view has y
// growing downward, the tilt view y growing upward.
#pragma once

#include "engine/driver/solar_collector.h"

#include <QRectF>

class QPainter;

namespace kr7 {

class Texts;

// The compass view at direction angle phi (normalised in place, as the caller's field shows it) and the
// names of the facing and the opposite direction.
CollectorDirectionNames DrawOrientationDiagram(QPainter& painter, const QRectF& target, float& phi, const Texts& texts);

// The side view at tilt phi (normalised in place): the collector plane and four chords parallel to it.
void DrawInclinationDiagram(QPainter& painter, const QRectF& target, float& phi);

}  // namespace kr7

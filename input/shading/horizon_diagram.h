// The horizon diagram: ten small factor boxes (direct and diffuse radiation for the horizontal surface
// and the four facades: the winter, whole-year and summer factor as one curve, with the winter and the
// summer value as numbers) and the sky diagram (the sky-view map over direction and elevation, the
// horizon bar, ticks and grid, and the sun paths of nine declinations). Drawn with QPainter from a
// snapshot of the horizon, so that they redraw at any size.
#pragma once

#include "model/shading/shading_factor.h"
#include "output/reports/horizon_drawing.h"

#include <functional>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QPainter;

namespace kr7 {

class Prompt;
class Texts;

// The sky diagram as a widget ("DRW").
class SkyDiagram : public QWidget {
public:
    explicit SkyDiagram(QWidget* parent = nullptr);
    // Shows h; with drawMap false (factors typed by hand) the map keeps what it showed before.
    void display(const ShadingFactor& h, bool coarse, bool drawMap);
    const ShadingFactor& shown() const { return horizon_; }
    bool mapDrawn() const { return mapDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShadingFactor horizon_;
    bool coarse_ = false;
    bool mapDrawn_ = false;
};

// One factor box ("Result_k") with its winter and summer numbers ("SomV_k", "VinV_k").
class FactorDiagram : public QWidget {
public:
    FactorDiagram(int index, QWidget* parent = nullptr);
    void setFactors(float winter, float year, float summer, const QLocale& locale);
    QLabel* winterLabel() const { return winter_; }
    QLabel* summerLabel() const { return summer_; }
    // Top of a number label in the box's coordinates (-10 at the bottom, 110 at the top): below a high
    // curve, above a low one.
    static int labelTop(float value) { return value > 0.5f ? 40 : 80; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLabels();
    QLabel* winter_;
    QLabel* summer_;
    float values_[3] = {1, 1, 1};
};

// The help pictures of the horizon editor: an example horizon of a house and a row of trees, its sky
// diagram as the editor draws it (the sun paths at 59.33 degrees north).
ShadingFactor ExampleHorizon(const Texts& texts);
QPixmap ExampleSkyPicture(const ShadingFactor& example, QSize size);

// Fills the ten boxes (direct 0..4, diffuse 5..9) and the sky diagram from h. When the fine map meets a
// sky-view value it cannot show, the message says which and the map is left out; false then. A fine map
// drawn stores each sky-view value as it shows it, within 0..1, back into h. `progress` (may be empty) is
// told the steps of a running progress display: 6 before each direction's two boxes, 7 and 7 + column /
// 1000 for each column of the fine map, 8, 9 and 10 after the map, 11 and 12 for the axes.
bool DrawHorizonDiagram(ShadingFactor& h, SkyDiagram& sky, FactorDiagram* const (&boxes)[10], bool coarse,
                        Prompt& prompt, const Texts& texts, const QLocale& locale,
                        const std::function<void(float)>& progress = {});

}  // namespace kr7

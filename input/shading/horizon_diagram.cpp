/*
 * Shows a horizon's shading factors in ten small boxes and its sky view as a map with sun paths.
 * DrawHorizonDiagram fills the boxes first, then checks and clamps the fine sky view, and last
 * hands the horizon to the sky diagram. The widgets keep their own values and repaint from them,
 * so a later change to the horizon shows only after another call. The example functions build a
 * small calculated horizon and draw it into a pixmap without a widget.
 */
#include "input/shading/horizon_diagram.h"

#include "input/shading/horizon_texts.h"

#include "engine/shading/horizon_calculation.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace kr7 {

// ---- SkyDiagram ----

SkyDiagram::SkyDiagram(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DRW"));
    setMinimumSize(380, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SkyDiagram::display(const ShadingFactor& h, bool coarse, bool drawMap)
{
    // Until a map has been drawn the whole horizon is taken over even without one, so that the
    // diagram has something to show. After that, a call without a map leaves mapDrawn_ true and
    // the old map in place.
    if (drawMap || !mapDrawn_) {
        horizon_ = h;
        coarse_ = coarse;
        mapDrawn_ = drawMap;
    } else {
        // The map keeps its former state; the sun paths follow the horizon's declinations.
        horizon_.Decla = h.Decla;
        horizon_.Lattitude = h.Lattitude;
    }
    update();
}

void SkyDiagram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    DrawSkyDiagram(p, QRectF(rect()), horizon_, coarse_, mapDrawn_);
}

// ---- FactorDiagram ----

FactorDiagram::FactorDiagram(int index, QWidget* parent)
    : QWidget(parent), winter_(new QLabel(this)), summer_(new QLabel(this))
{
    setObjectName(QStringLiteral("Result_%1").arg(index));
    winter_->setObjectName(QStringLiteral("SomV_%1").arg(index));
    summer_->setObjectName(QStringLiteral("VinV_%1").arg(index));
    setMinimumSize(90, 60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FactorDiagram::setFactors(float winter, float year, float summer, const QLocale& locale)
{
    values_[0] = winter;
    values_[1] = year;
    values_[2] = summer;
    winter_->setText(EditableNumberText(double(winter), 'f', 2, locale));
    summer_->setText(EditableNumberText(double(summer), 'f', 2, locale));
    winter_->adjustSize();
    summer_->adjustSize();
    // Placing comes after adjustSize because the summer label is set by its right edge and needs
    // its new width.
    placeLabels();
    update();
}

void FactorDiagram::placeLabels()
{
    // Turns box coordinates, 110 at the top and -10 at the bottom, into pixels: a value of 0.3 has
    // its label top at 80, so (110 - 80) / 120 puts it a quarter of the way down.
    auto y = [this](int top) { return int((110.0 - top) / 120.0 * height()); };
    winter_->move(int(0.05 * width()), y(labelTop(values_[0])));
    summer_->move(int(0.95 * width()) - summer_->width(), y(labelTop(values_[2])));
}

void FactorDiagram::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void FactorDiagram::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawFactorBox(p, QRectF(rect()), values_[0], values_[1], values_[2]);
}

bool DrawHorizonDiagram(ShadingFactor& h, SkyDiagram& sky, FactorDiagram* const (&boxes)[10], bool coarse,
                        Prompt& prompt, const Texts& texts, const QLocale& locale,
                        const std::function<void(float)>& progress)
{
    const auto step = [&progress](float pos) {
        if (progress)
            progress(pos);
    };
    // With factors typed by hand the boxes keep their curves, the sky view is neither checked nor
    // changed, and the result is true.
    const bool computed = h.Manual == 0;
    if (computed)
        for (int i = 0; i <= 4; ++i) {
            step(6);
            // r picks the row of boxes and i the direction: r = 2 with i = 3 fills box 8. The last
            // index of ShadingFactors is 2 for winter, 0 for the year and 1 for summer, hence the
            // order of the arguments.
            for (int r = 1; r <= 2; ++r)
                boxes[i + 5 * (r - 1)]->setFactors(h.ShadingFactors(r, i, 2), h.ShadingFactors(r, i, 0),
                                                   h.ShadingFactors(r, i, 1), locale);
        }
    bool drawn = true;
    if (computed)
        step(7);
    if (computed && !coarse) {
        // The check must come before the clamping below, which would hide an out-of-range value.
        // By now the boxes are filled, so a bad cell costs only the map.
        if (const auto bad = BadSkyViewCell(h)) {
            prompt.inform(texts.Strings(horizon_text::BadSkyView)
                              .arg(locale.toString(double(bad->value)))
                              .arg(bad->column)
                              .arg(bad->row),
                          Icon::Exclamation);
            drawn = false;
        } else {
            // The fine map keeps the sky view as it shows it: a value a hair below 0 becomes 0.
            for (int i = 0; i <= 359; ++i) {
                step(7 + float(i) / 1000);
                for (int j = 0; j <= 89; ++j)
                    h.SkyView(i, j) = std::clamp(h.SkyView(i, j), 0.0f, 1.0f);
            }
        }
    }
    if (computed) {
        step(8);
        step(9);
        step(10);
    }
    step(11);
    step(12);
    // Called in every case, so that the sun paths follow the horizon even when the map is left
    // out.
    sky.display(h, coarse, computed && drawn);
    return drawn;
}

ShadingFactor ExampleHorizon(const Texts& texts)
{
    ShadingFactor h;
    h.Reset(texts);
    // A house to the south-east, wholly opaque, and a row of trees to the south-west that lets half through.
    ShadingFactorData house;
    // Directions count from south, negative towards the east.
    house.AngleLow = -60;
    house.AngleHigh = -20;
    house.TopAngleLow = house.TopAngleHigh = 25;
    house.OpacTopAngleLow = house.OpacTopAngleHigh = house.OpacBottomAngleLow = house.OpacBottomAngleHigh = 1;
    // The house has to be added first: the editor's help sketches read it as part 1.
    h.AddPart(house);
    ShadingFactorData trees;
    trees.AngleLow = 20;
    trees.AngleHigh = 80;
    trees.TopAngleLow = 15;
    trees.TopAngleHigh = 30;
    trees.OpacTopAngleLow = trees.OpacTopAngleHigh = trees.OpacBottomAngleLow = trees.OpacBottomAngleHigh = 0.5f;
    h.AddPart(trees);
    // Calculated only once both parts are in, since the picture is drawn from the finished sky
    // view.
    shading::Draw(h, 59.33f);
    return h;
}

QPixmap ExampleSkyPicture(const ShadingFactor& example, QSize size)
{
    QPixmap picture(size);
    // A new pixmap has undefined content until it is filled.
    picture.fill(Qt::white);
    QPainter p(&picture);
    DrawSkyDiagram(p, QRectF(picture.rect()), example, false, true);
    return picture;
}

}  // namespace kr7

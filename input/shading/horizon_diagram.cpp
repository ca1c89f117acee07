#include "input/shading/horizon_diagram.h"

#include "input/shading/horizon_texts.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QLabel>
#include <QPainter>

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
    winter_->setText(locale.toString(double(winter), 'f', 2));
    summer_->setText(locale.toString(double(summer), 'f', 2));
    winter_->adjustSize();
    summer_->adjustSize();
    placeLabels();
    update();
}

void FactorDiagram::placeLabels()
{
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

bool DrawHorizonDiagram(const ShadingFactor& h, SkyDiagram& sky, FactorDiagram* const (&boxes)[10], bool coarse,
                        Prompt& prompt, const Texts& texts, const QLocale& locale)
{
    const bool computed = h.Manual == 0;
    if (computed)
        for (int i = 0; i <= 4; ++i)
            for (int r = 1; r <= 2; ++r)
                boxes[i + 5 * (r - 1)]->setFactors(h.ShadingFactors(r, i, 2), h.ShadingFactors(r, i, 0),
                                                   h.ShadingFactors(r, i, 1), locale);
    bool drawn = true;
    if (computed && !coarse) {
        if (const auto bad = BadSkyViewCell(h)) {
            prompt.inform(texts.Strings(horizon_text::BadSkyView)
                              .arg(locale.toString(double(bad->value)))
                              .arg(bad->column)
                              .arg(bad->row),
                          Icon::Exclamation);
            drawn = false;
        }
    }
    sky.display(h, coarse, computed && drawn);
    return drawn;
}

}  // namespace kr7

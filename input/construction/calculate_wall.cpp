/*
 * Runs a dialog with two halves that share no data: a drawing of wall strips that follows the
 * mouse, and a list of layers whose resulting U-value is recomputed as the layers are edited. A
 * strip count typed in sends fresh strips to the pane, and the pane answers a hit through its
 * marked callback, which fills the strip, row and sample labels. The layer boxes write straight
 * into the layer selected in the list, while showing_ keeps them from writing back when code fills
 * them. Strip geometry, hit test and mean come from the envelope functions; the code here converts
 * coordinates, paints and passes values on.
 */
#include "input/construction/calculate_wall.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/project/input_ranges.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TextTitle = 8118,
    TextStrips = 8119,
    TextName = 8120,
    TextUValue = 8121,
    TextArea = 8122,
    TextResult = 8123,
    TextCancel = 8124,
    TextAddLayer = 8125,
    TextLayers = 8126,
};
// The layer list holds at most this many layers.
constexpr int MaxLayers = 200;

// Styles outside 2 to 7 give NoBrush, so such a rectangle is drawn as a bare outline.
Qt::BrushStyle brushOf(int style)
{
    switch (style) {
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

QBrush brushOf(const envelope::MSkikt& r)
{
    return QBrush(colorFromNumber(std::uint32_t(r.color)), brushOf(r.Style));
}

}  // namespace

WallSectionPane::WallSectionPane(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // mark nothing.
    setMouseTracking(true);
    setMinimumSize(360, 240);
}

void WallSectionPane::setStrips(std::vector<std::vector<envelope::MSkikt>> strips)
{
    strips_ = std::move(strips);
    // The old mark may point to a strip or row that the new set lacks, and paintEvent indexes
    // strips_ with it, so it is dropped together with the old strips.
    marked_ = {0, 0};
    update();
}

QPointF WallSectionPane::toWidget(double x, double y) const
{
    // Stretches the 120 by 100 drawing area over the widget, each axis with its own scale: x = -10
    // falls on the left edge, x = 50 on the middle (60 / 120) and x = 110 on the right edge.
    return QPointF((x + 10) / 120 * width(), y / 100 * height());
}

QPointF WallSectionPane::toDrawing(const QPointF& p) const
{
    // The inverse of toWidget: a point at a fifth of the width gives 0.2 * 120 - 10 = 14.
    return QPointF(p.x() / width() * 120 - 10, p.y() / height() * 100);
}

bool WallSectionPane::markAt(double x, double y)
{
    const auto hit = envelope::WallStripAt(strips_, x, y);
    if (!hit)
        return false;
    // Strip and row count from 1, which leaves 0 free for "none"; hence the minus ones wherever
    // strips_ is indexed.
    marked_ = *hit;
    update();
    // Runs at each hit, also when the pointer stays inside the same rectangle. The callback may be
    // unset.
    if (marked)
        marked(hit->first, hit->second, strips_[hit->first - 1][hit->second - 1]);
    return true;
}

void WallSectionPane::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = toDrawing(event->position());
    // The answer is not needed: when the pointer is over no rectangle, the earlier mark and labels
    // stay.
    markAt(at.x(), at.y());
}

void WallSectionPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (const auto& strip : strips_)
        for (const envelope::MSkikt& r : strip) {
            p.setPen(Qt::black);
            p.setBrush(brushOf(r));
            p.drawRect(QRectF(toWidget(r.Xmin, r.Ymin), toWidget(r.Xmax, r.Ymax)));
        }
    // Painted after the strips, so that the circle lies on top of the marked rectangle.
    if (marked_.first > 0) {
        const envelope::MSkikt& r = strips_[marked_.first - 1][marked_.second - 1];
        const QPointF a = toWidget(r.Xmin, r.Ymin), b = toWidget(r.Xmax, r.Ymax);
        // Half the shorter side in pixels keeps the circle inside: 60 by 40 gives a radius of 20.
        const double radius = std::min(b.x() - a.x(), b.y() - a.y()) / 2;
        p.setBrush(brushOf(r));
        p.drawEllipse((a + b) / 2, radius, radius);
    }
}

CalculateWall::CalculateWall(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("CalculateWall"));
    setProperty("Tag", TextTitle);
    setModal(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("AntalSkikt"), TextStrips), 0, 0);
    NrOfPane_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("NrOfPane"));
    grid->addWidget(NrOfPane_, 0, 1);
    // The strip and row under the pointer; empty until the pointer is over one.
    skt_ = Named(new QLabel(this), QStringLiteral("skt"));
    vps_ = Named(new QLabel(this), QStringLiteral("vps"));
    vpp_ = Named(new QLabel(this), QStringLiteral("vpp"));
    vpp_->setFixedSize(40, 24);
    auto* hover = new QHBoxLayout;
    hover->addWidget(skt_);
    hover->addWidget(vps_);
    hover->addWidget(vpp_);
    hover->addStretch();
    grid->addLayout(hover, 0, 2, 1, 2);
    Pane_ = Named(new WallSectionPane(this), QStringLiteral("Pane"));
    grid->addWidget(Pane_, 1, 0, 1, 4);

    grid->addWidget(Named(new QLabel(this), QStringLiteral("LayerListLabel"), TextLayers), 2, 0);
    layerList_ = Named(new QListWidget(this), QStringLiteral("LayerList"));
    layerList_->setMaximumHeight(110);
    grid->addWidget(layerList_, 3, 0, 4, 2);
    auto* add = Named(new QPushButton(this), QStringLiteral("AddLayer"), TextAddLayer);
    grid->addWidget(add, 7, 0, Qt::AlignLeft);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("NamnL"), TextName), 3, 2);
    NameText_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("NameText"));
    grid->addWidget(NameText_, 3, 3);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), TextUValue), 4, 2);
    UValText_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("UValText"));
    grid->addWidget(UValText_, 4, 3);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), TextArea), 5, 2);
    AreaText_ = Named(new QLineEdit(QStringLiteral("-"), this), QStringLiteral("AreaText"));
    grid->addWidget(AreaText_, 5, 3);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label4"), TextResult), 6, 2);
    Resulttesx_ = Named(new QLabel(this), QStringLiteral("Resulttesx"));
    grid->addWidget(Resulttesx_, 6, 3);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), TextCancel);
    cancel->setProperty("CancelsInput", true);
    grid->addWidget(cancel, 7, 3, Qt::AlignRight);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, [this] { addLayer(); });
    fields_.addHeld(NrOfPane_, TextStrips, 0, 100);
    // While the box gives no value, the strips drawn before stay.
    connect(NrOfPane_, &QLineEdit::textChanged, this, [this] {
        if (const auto n = fields_.value(NrOfPane_))
            Pane_->setStrips(envelope::WallStrips(int(*n)));
    });
    Pane_->marked = [this](int strip, int row, const envelope::MSkikt& r) {
        skt_->setText(QString::number(strip));
        vps_->setText(QString::number(row));
        QPixmap sample(vpp_->size());
        // A pattern brush paints only its lines and a new pixmap has undefined content, so the
        // sample gets a white ground first.
        sample.fill(Qt::white);
        QPainter p(&sample);
        p.fillRect(sample.rect(), brushOf(r));
        vpp_->setPixmap(sample);
    };
    // The edit boxes work on the current layer, the one selected in the list.
    fields_.add(
        UValText_, TextUValue, input_ranges::UValue.min, input_ranges::UValue.max, [this] { return current().uValue; }, [this](double v) { current().uValue = v; });
    fields_.add(
        AreaText_, TextArea, input_ranges::Area.min, input_ranges::Area.max, [this] { return current().area; }, [this](double v) { current().area = v; });
    // A number that is accepted reaches the layer and the result at once; otherwise both keep the
    // last good value.
    connect(UValText_, &QLineEdit::textChanged, this, [this] {
        if (showing_)
            return;
        if (const auto v = fields_.value(UValText_)) {
            current().uValue = *v;
            Calc();
        }
    });
    connect(AreaText_, &QLineEdit::textChanged, this, [this] {
        if (showing_)
            return;
        if (const auto v = fields_.value(AreaText_)) {
            current().area = *v;
            Calc();
        }
    });
    connect(NameText_, &QLineEdit::textChanged, this, [this](const QString& name) {
        if (showing_)
            return;
        current().name = name;
        // The list item holds its own copy of the name and has to be changed along with the layer.
        if (QListWidgetItem* item = layerList_->currentItem())
            item->setText(name);
    });
    // Connected before the first row is selected below, since that selection is what first fills
    // the boxes.
    connect(layerList_, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });

    // Load: one layer.
    layers_.push_back({QStringLiteral("1"), 0, 0});
    layerList_->addItem(layers_.back().name);
    layerList_->setCurrentRow(0);
    SetFormLanguageTexts(*this, texts);
    Calc();
}

envelope::WallLayer& CalculateWall::current()
{
    // With no row selected currentRow() is -1 and the clamp gives the first layer. The upper bound
    // must not fall below 0, so layers_ must hold at least one layer. The returned reference lasts
    // only until the next push_back.
    const int row = std::clamp(layerList_->currentRow(), 0, int(layers_.size()) - 1);
    return layers_[std::size_t(row)];
}

void CalculateWall::showCurrent()
{
    // setText emits textChanged at once; without the flag the handlers would write the shown text
    // back into the layer and recompute halfway through the filling.
    showing_ = true;
    const envelope::WallLayer& l = current();
    NameText_->setText(l.name);
    UValText_->setText(NumberFieldText(l.uValue));
    AreaText_->setText(NumberFieldText(l.area));
    showing_ = false;
}

void CalculateWall::addLayer()
{
    if (int(layers_.size()) >= MaxLayers)
        return;
    // The name is the layer's position: after one layer comes "2". The layer must be stored before
    // its row is selected, because the selection runs showCurrent, and current() would otherwise
    // clamp to the layer before it.
    layers_.push_back({QString::number(layers_.size() + 1), 0, 0});
    layerList_->addItem(layers_.back().name);
    layerList_->setCurrentRow(int(layers_.size()) - 1);
    Calc();
}

// Works from the whole list each time: 0.2 over an area of 10 and 0.4 over 30 give (2 + 12) / 40 =
// 0.35.
void CalculateWall::Calc() { Resulttesx_->setText(envelope::LayersUValueText(layers_, QLocale())); }

}  // namespace kr7

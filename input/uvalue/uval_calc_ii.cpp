/*
 * Edits a copy of a wall construction through a drawing to scale. A left press on a layer or its
 * numbered slot goes through hit to ShowSegment, which makes that layer current and opens its
 * panel; from there a second panel can fill the layer from a library material. Both panels write
 * to the layer named by CurrentPart and CurrentLayer in work_ and then redraw, and Ok_Click copies
 * work_ back into the stored construction. build must run before Form_Load, which fills the
 * controls it makes. Code that fills controls sets loading_ and calls the handlers it needs
 * itself.
 */
#include "input/uvalue/uval_calc_ii.h"

#include "core/base/conversions.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "model/envelope/material.h"
#include "model/envelope/uvalue_calc.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

constexpr int CaptionText = 9603;
constexpr int AreaCountText = 9642;
constexpr int LayerCountText = 9643;
constexpr int ThicknessText = 659;
constexpr int LambdaText = 9647;
// First of eight consecutive texts, 9651 to 9658, in the same order as the styles in brushOf. A
// pattern's number is also its place in both pattern lists, so the three orders have to stay
// equal.
constexpr int FirstPatternText = 9651;
constexpr int LayerNrText = 9659;
constexpr int LayerText = 9660;
constexpr int ConductanceText = 9661;
// The captions of the material panel's two colour boxes.
constexpr int MaterialColourTexts[2] = {9644, 5761};
// Upper limit of both count boxes, the areas as well as the layers.
constexpr int MaxLayers = 256;

// Heights of the band under the wall at the window's load size, in the drawing's 0..100 scale.
constexpr double WallBottom = 15, SlotTop = 10, NumberTop = 7;

// The lowest byte is red, then green, then blue: 255 gives pure red, and 0xFF8000 gives red 0,
// green 128, blue 255. Bits above the third byte are ignored.
QColor colourOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// The fill patterns by number: solid, transparent, horizontal, vertical, upward and downward diagonal,
// cross, diagonal cross.
Qt::BrushStyle brushOf(int pattern)
{
    static const Qt::BrushStyle styles[8] = {Qt::SolidPattern, Qt::NoBrush,       Qt::HorPattern,   Qt::VerPattern,
                                             Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // A number outside the table gives no brush, so the base colour painted beneath shows
    // unpatterned.
    return pattern >= 0 && pattern < 8 ? styles[pattern] : Qt::NoBrush;
}

// The button itself carries the colour number, in the property "rgb"; the style sheet merely shows
// it. A chosen colour therefore waits on the button until storeLayer or storeMaterial reads it
// with swatchOf.
void setSwatch(QPushButton* swatch, std::int32_t rgb)
{
    swatch->setProperty("rgb", rgb);
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colourOf(rgb).name()));
}
// A button whose property was never set reads as 0, which is black.
std::int32_t swatchOf(const QPushButton* swatch) { return swatch->property("rgb").toInt(); }

}  // namespace

// A small sample of a layer's look: the pattern in the front colour over the base colour.
class PatternPreview : public QWidget {
public:
    explicit PatternPreview(QWidget* parent) : QWidget(parent) { setFixedSize(60, 30); }
    // The look is kept in the widget and painted at the next paint event, so calling this
    // repeatedly while several controls change costs little.
    void setLook(std::int32_t base, std::int32_t front, int pattern)
    {
        base_ = base, front_ = front, pattern_ = pattern;
        update();
    }
    std::int32_t base_ = 0xFFFFFF, front_ = 0;
    int pattern_ = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The outline is drawn one pixel beyond the rectangle's size to the right and below, so
        // the rectangle is made one pixel smaller to keep those two edges inside the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, colourOf(base_));
        p.setPen(QPen(Qt::black, 1));
        // Hatched brushes leave the gaps between their lines unpainted, which lets the base colour
        // through. The solid pattern hides the base colour entirely.
        p.setBrush(QBrush(colourOf(front_), brushOf(pattern_)));
        p.drawRect(r);
    }
};

// The drawing: the layers of one area to scale, numbered below. x is mm of wall with a tenth of the
// wall as margin on each side, y runs from 0 at the bottom to 100 at the top.
class WallPicture : public QWidget {
public:
    explicit WallPicture(QWidget* parent) : QWidget(parent)
    {
        // Without tracking, moves arrive only while a button is held, and the pointer could not
        // change on mere hovering.
        setMouseTracking(true);
        setMinimumSize(320, 240);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }
    // The construction drawn (its accessors are not const).
    envelope::UValue_Class* wall = nullptr;
    // The area drawn. DrawWall copies CurrentPart here before it asks for a repaint.
    int part = 0;
    // Asked at each paint, so the band under the wall follows the window's height without being
    // stored here. Without it the load-size heights are used.
    std::function<Uval_calc_II::Band()> band;
    // Receives a left press in the drawing's own units, mm of wall and 0..100 upwards, and not in
    // pixels.
    std::function<void(double, double)> pressed;

    // The sum of the area's layer thicknesses. With no wall, no layers or only zero thicknesses it
    // gives 1, because toScreen divides by it and the pointer positions are scaled with it.
    double width_mm() const
    {
        double w = 0;
        for (int i = 0; wall && i < wall->NrOfLayer(part); ++i)
            w += wall->LayerThickness(part, i);
        return w > 0 ? w : 1;
    }
    // The wall and its two margins make 1.2 wall widths. For a 400 mm wall in a picture 480 pixels
    // wide, x = 0 lands at pixel 40 and x = 400 at pixel 440; y = 100 is the top row. The mouse
    // handlers hold the inverse of this formula and must change with it.
    QPointF toScreen(double x, double y) const
    {
        const double w = width_mm();
        return {(x + 0.1 * w) / (1.2 * w) * width(), (100 - y) / 100 * height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!wall)
            return;
        envelope::UValue_Class& c = *wall;
        QPainter p(this);
        const int n = c.NrOfLayer(part);
        const double w = width_mm();
        const Uval_calc_II::Band b = band ? band() : Uval_calc_II::Band{WallBottom, SlotTop, NumberTop};
        double left = 0;
        for (int i = 0; i < n; ++i) {
            const double t = c.LayerThickness(part, i);
            // y grows upwards in the drawing, so height 100 is the rectangle's top and wallBottom
            // its lower edge.
            const QRectF r(toScreen(left, 100), toScreen(left + t, b.wallBottom));
            p.fillRect(r, colourOf(c.LayerBaseColor(part, i)));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QBrush(colourOf(c.LayerFrontColor(part, i)), brushOf(c.LayerPattern(part, i))));
            p.drawRect(r);
            // The layer fans out to an equal slot with its number below the wall.
            const double s = w / n;
            // Slots are equally wide so that the numbers of thin layers do not collide. Layers of
            // 100 and 300 mm get slots of 200 mm each, and the boundary at 100 mm in the wall is
            // led to 200 mm at the slots.
            p.drawLine(toScreen(i * s, b.slotTop), toScreen(left, b.wallBottom));
            p.drawLine(toScreen((i + 1) * s, b.slotTop), toScreen(left + t, b.wallBottom));
            const QString number = QString::number(i + 1);
            const QPointF centre = toScreen((i + 0.5) * s, b.numberTop);
            // Text is placed by its baseline, so the ascent is added to put the top of the number
            // at numberTop, and half its width is taken off to centre it in the slot.
            p.drawText(QPointF(centre.x() - p.fontMetrics().horizontalAdvance(number) / 2.0,
                               centre.y() + p.fontMetrics().ascent()),
                       number);
            left += t;
        }
    }
    // Near a layer's left edge (or with the right button held) the pointer shows that the layer can
    // be taken.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        bool near = e->buttons() & Qt::RightButton;
        if (!near && wall) {
            const double w = width_mm();
            // The inverse of toScreen for x: pixel 40 of 480 with a 400 mm wall gives 40 / 480 *
            // 480 - 40 = 0 mm.
            const double x = e->position().x() / width() * 1.2 * w - 0.1 * w;
            double left = 0;
            for (int i = 0; i < wall->NrOfLayer(part) && !near; ++i) {
                // The reach is 10 mm of wall, not 10 pixels, so it looks wider on a thin wall.
                // Left edges are tested, and the right edge of the last layer is not.
                near = std::fabs(x - left) < 10;
                left += wall->LayerThickness(part, i);
            }
        }
        setCursor(near ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Converts the press to drawing units and passes it on; the picture does not know which layer
    // was meant, as hit decides that.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !pressed)
            return;
        const double w = width_mm();
        const double x = e->position().x() / width() * 1.2 * w - 0.1 * w;
        const double y = 100 - e->position().y() / height() * 100;
        pressed(x, y);
    }
};

Uval_calc_II::Uval_calc_II(envelope::UValue_Class& stored, envelope::Material& library, Prompt& prompt,
                           const Texts& texts, UvalCalcIIHooks hooks, QWidget* parent)
    : QDialog(parent),
      stored_(stored),
      library_(library),
      prompt_(prompt),
      texts_(texts),
      hooks_(std::move(hooks)),
      fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("Uval_calc_II"));
    setProperty("Tag", CaptionText);
    // The widgets must exist before the language texts are set, and Form_Load comes last because
    // it reads and fills them.
    build();
    SetFormLanguageTexts(*this, texts_);
    Form_Load();
}

QString Uval_calc_II::text(int n) const { return texts_.Strings(n); }

void Uval_calc_II::build()
{
    auto* columns = new QHBoxLayout(this);
    picture_ = Named(new WallPicture(this), QStringLiteral("WallPic"));
    // The picture points at the working copy and does not own it, so edits show at the next
    // repaint without being handed over.
    picture_->wall = &work_;
    picture_->pressed = [this](double x, double y) { hit(x, y); };
    picture_->band = [this] { return LabelBand(); };
    columns->addWidget(picture_, 3);

    auto* side = new QVBoxLayout;
    columns->addLayout(side, 2);
    auto* counts = new QFormLayout;
    areas_ = Named(new QLineEdit(this), QStringLiteral("AntOmr"));
    counts->addRow(Named(new QLabel(this), QStringLiteral("AntOmrLabel"), AreaCountText), areas_);
    areaChoice_ = Named(new QComboBox(this), QStringLiteral("Delval"));
    counts->addRow(areaChoice_);
    side->addLayout(counts);
    auto* description = Named(new QGroupBox(QStringLiteral("Beskrivning"), this), QStringLiteral("DelValFrame"), 983);
    auto* descriptionLayout = new QFormLayout(description);
    layers_ = Named(new QLineEdit(description), QStringLiteral("AntLag"));
    descriptionLayout->addRow(Named(new QLabel(description), QStringLiteral("AntLagLabel"), LayerCountText), layers_);
    // Left empty here; layerCountChanged fills it with one label for each layer.
    captions_ = new QVBoxLayout;
    descriptionLayout->addRow(captions_);
    side->addWidget(description);

    // The layer panel.
    layerPanel_ = Named(new QGroupBox(this), QStringLiteral("SkiktEgenskaper"));
    auto* lp = new QGridLayout(layerPanel_);
    layerTitle_ = Named(new QLabel(layerPanel_), QStringLiteral("SkiktDescript"));
    lp->addWidget(layerTitle_, 0, 0, 1, 3);
    for (int i = 0; i < 2; ++i) {
        swatches_[i] = Named(new QPushButton(layerPanel_), QStringLiteral("Colur_%1").arg(i));
        swatches_[i]->setFixedSize(40, 20);
        lp->addWidget(Named(new QLabel(layerPanel_), QStringLiteral("ColurLabel_%1").arg(i), 9644 + i), 1 + i, 0);
        lp->addWidget(swatches_[i], 1 + i, 1);
        connect(swatches_[i], &QPushButton::clicked, this, [this, i] { chooseSwatch(swatches_[i]); });
    }
    pattern_ = Named(new QComboBox(layerPanel_), QStringLiteral("Mönsterval"));
    lp->addWidget(Named(new QLabel(layerPanel_), QStringLiteral("MönstervalLabel"), 9646), 3, 0);
    lp->addWidget(pattern_, 3, 1);
    preview_ = Named(new PatternPreview(layerPanel_), QStringLiteral("Test"));
    lp->addWidget(preview_, 3, 2);
    const int dataTexts[2] = {ThicknessText, LambdaText};
    const char* units[2] = {"[mm]", "[W/m,°C]"};
    for (int i = 0; i < 2; ++i) {
        dataIn_[i] = Named(new QLineEdit(layerPanel_), QStringLiteral("DataIn_%1").arg(i));
        lp->addWidget(Named(new QLabel(layerPanel_), QStringLiteral("DataInLabel_%1").arg(i), dataTexts[i]), 4 + i, 0);
        lp->addWidget(dataIn_[i], 4 + i, 1);
        lp->addWidget(new QLabel(QString::fromUtf8(units[i]), layerPanel_), 4 + i, 2);
    }
    result_ = Named(new QLabel(layerPanel_), QStringLiteral("Skiktresultat"));
    lp->addWidget(result_, 6, 0, 1, 3);
    auto* chooseMaterial = Named(new QPushButton(layerPanel_), QStringLiteral("MaterialCom"), 9648);
    auto* layerOk = Named(new QPushButton(layerPanel_), QStringLiteral("SkiktOk_0"), 16);
    auto* layerCancel = Named(new QPushButton(layerPanel_), QStringLiteral("SkiktOk_1"), 15);
    lp->addWidget(chooseMaterial, 7, 0);
    lp->addWidget(layerOk, 7, 1);
    lp->addWidget(layerCancel, 7, 2);
    // The panel covers almost the whole window, so an empty row and column take the spare room and
    // keep the fields together at the top left.
    lp->setRowStretch(8, 1);
    lp->setColumnStretch(3, 1);
    // The panel lies over the drawing and the other controls, outside any layout, so it needs a
    // filled background to hide them. placePanels gives it its size.
    layerPanel_->setAutoFillBackground(true);

    // The material panel.
    materialPanel_ = Named(new QGroupBox(this), QStringLiteral("MaterialValFrame"));
    auto* mp = new QGridLayout(materialPanel_);
    materials_ = Named(new QComboBox(materialPanel_), QStringLiteral("MatLista"));
    mp->addWidget(Named(new QLabel(materialPanel_), QStringLiteral("MatListaLabel"), 9648), 0, 0);
    mp->addWidget(materials_, 0, 1, 1, 2);
    // The four boxes hold, in order, the material's number, name, thickness and lambda;
    // showMaterial and storeMaterial rely on these positions.
    const int matTexts[4] = {9649, 683, 9650, 685};
    for (int i = 0; i < 4; ++i) {
        matData_[i] = Named(new QLineEdit(materialPanel_), QStringLiteral("MatData_%1").arg(i));
        mp->addWidget(Named(new QLabel(materialPanel_), QStringLiteral("MatDataLabel_%1").arg(i), matTexts[i]), 1 + i, 0);
        mp->addWidget(matData_[i], 1 + i, 1, 1, 2);
    }
    // storeMaterial reads the number back from this box as the layer's LayerStdNr, so it must stay
    // what showMaterial wrote.
    matData_[0]->setReadOnly(true);
    for (int i = 0; i < 2; ++i) {
        matColours_[i] = Named(new QPushButton(materialPanel_), QStringLiteral("MatData_%1").arg(5 + i));
        matColours_[i]->setFixedSize(40, 20);
        mp->addWidget(Named(new QLabel(materialPanel_), QStringLiteral("MatColourLabel_%1").arg(i), MaterialColourTexts[i]), 5 + i, 0);
        mp->addWidget(matColours_[i], 5 + i, 1);
        connect(matColours_[i], &QPushButton::clicked, this, [this, i] { chooseSwatch(matColours_[i]); });
    }
    matPattern_ = Named(new QComboBox(materialPanel_), QStringLiteral("Mönsterval_STD"));
    mp->addWidget(Named(new QLabel(materialPanel_), QStringLiteral("MönstervalSTDLabel"), 9646), 7, 0);
    mp->addWidget(matPattern_, 7, 1);
    matPreview_ = Named(new PatternPreview(materialPanel_), QStringLiteral("Shape1"));
    mp->addWidget(matPreview_, 7, 2);
    auto* matOk = Named(new QPushButton(materialPanel_), QStringLiteral("MaterialValCommand_3"), 16);
    auto* matCancel = Named(new QPushButton(materialPanel_), QStringLiteral("MaterialValCommand_4"), 15);
    mp->addWidget(matOk, 8, 1);
    mp->addWidget(matCancel, 8, 2);
    mp->setRowStretch(9, 1);
    mp->setColumnStretch(3, 1);
    materialPanel_->setAutoFillBackground(true);
    materialPanel_->hide();
    side->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("Ok"), 16);
    side->addWidget(ok);

    // The counts start at 1, so an area and a layer are always asked for, while thickness and
    // lambda may be zero.
    fields_.addHeld(areas_, AreaCountText, 1, MaxLayers);
    fields_.addHeld(layers_, LayerCountText, 1, MaxLayers);
    fields_.addHeld(dataIn_[0], ThicknessText, 0, input_ranges::SingleMax);
    fields_.addHeld(dataIn_[1], LambdaText, 0, input_ranges::SingleMax);
    fields_.addHeld(matData_[2], 9650, 0, input_ranges::SingleMax);
    fields_.addHeld(matData_[3], 685, 0, input_ranges::SingleMax);

    onChange(areas_, [this] { areaCountChanged(); }, &loading_);
    onChange(layers_, [this] { layerCountChanged(); }, &loading_);
    // An emptied list reports index -1, which must not become the current area.
    onChange(areaChoice_, [this](int i) {
        if (i >= 0)
            CurrentPart = i;
    }, &loading_);
    for (QLineEdit* box : dataIn_)
        onChange(box, [this] { showConductance(); }, &loading_);
    onChange(materials_, [this](int item) { showMaterial(item); }, &loading_);
    // The samples follow the pattern and colour choices.
    connect(pattern_, &QComboBox::currentIndexChanged, this, [this] { showPreviews(); });
    // Both pattern lists are connected without the loading mark, so the samples also follow when
    // code sets the pattern.
    connect(matPattern_, &QComboBox::currentIndexChanged, this, [this] { showPreviews(); });
    // Both numbers are checked before anything is stored. If one fails, the panel stays open and
    // the layer is untouched.
    connect(layerOk, &QPushButton::clicked, this, [this] {
        if (!fields_.check(dataIn_[0]) || !fields_.check(dataIn_[1]))
            return;
        storeLayer();
        layerPanel_->hide();
    });
    connect(layerCancel, &QPushButton::clicked, this, [this] { layerPanel_->hide(); });
    connect(chooseMaterial, &QPushButton::clicked, this, [this] {
        // A number outside the library falls back to item 0. With 31 items, material 29 gives item
        // 30, while 30 or more gives item 0.
        const int nr = work_.LayerStdNr(CurrentPart, CurrentLayer);
        // Item k holds material k - 1, as in the layer calculator's list.
        const int item = nr >= -1 && nr + 1 < materials_->count() ? nr + 1 : 0;
        // Setting a list to the item it already shows sends no signal, so the fields are then
        // filled by a direct call. Otherwise values typed earlier and cancelled would still stand
        // there.
        if (materials_->currentIndex() == item)
            showMaterial(item);
        else
            materials_->setCurrentIndex(item);
        layerPanel_->hide();
        materialPanel_->show();
    });
    connect(matOk, &QPushButton::clicked, this, [this] {
        if (!fields_.check(matData_[2]) || !fields_.check(matData_[3]))
            return;
        storeMaterial();
    });
    // Nothing is written, and the layer panel stays hidden too, so the drawing comes back into
    // view.
    connect(matCancel, &QPushButton::clicked, this, [this] { materialPanel_->hide(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    resize(900, 600);
}

// Lays both panels over the whole window, since no layout does it. The layer panel is raised last
// and lies on top should both be visible.
void Uval_calc_II::placePanels()
{
    // 10 twips at the screen's 15 twips a pixel, and never less than a pixel.
    const int margin = std::max(1, qRound(10.0 / 15.0));
    const QRect inner = rect().adjusted(margin, margin, -margin, -margin);
    materialPanel_->setGeometry(inner);
    layerPanel_->setGeometry(inner);
    materialPanel_->raise();
    layerPanel_->raise();
}

// The panels do not resize by themselves, and the band's heights depend on the window's height, so
// both are renewed here.
void Uval_calc_II::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placePanels();
    DrawWall();
}

void Uval_calc_II::Form_Load()
{
    // Taken before the user can resize the window; LabelBand measures later heights against it.
    LoadScaleHeight = height();
    work_.CopyOf(stored_);
    {
        // The boxes and lists are filled under the mark, so the count handlers are called by hand
        // afterwards. The area count goes first because it settles CurrentPart, which the layer
        // count writes to.
        auto mark = loading_.set();
        pattern_->clear();
        matPattern_->clear();
        for (int i = 0; i < 8; ++i) {
            pattern_->addItem(text(FirstPatternText + i));
            matPattern_->addItem(text(FirstPatternText + i));
        }
        materials_->clear();
        for (int n = -1; n <= library_.NrOfMaterial - 1; ++n)
            materials_->addItem(library_.Lists(n)->Name);
        areas_->setText(QStringLiteral("1"));
        layers_->setText(QStringLiteral("8"));
    }
    areaCountChanged();
    layerCountChanged();
    ShowSegment(0, 0);
    placePanels();
}

// Makes the working copy and the area list agree with the count box. An unreadable count changes
// nothing, and a count of 1 hides the list and makes area 0 current.
void Uval_calc_II::areaCountChanged()
{
    const std::optional<double> value = fields_.value(areas_);
    if (!value)
        return;
    const int n = CInt(*value);
    auto mark = loading_.set();
    if (n > 1) {
        // Names are given from the old count upwards, so this must run before NrOfPart is set.
        // Going from 2 to 4 names "FasadDel 3" and "FasadDel 4" and keeps the first two. An area
        // dropped and added again gets its standard name.
        for (int p = work_.NrOfPart; p <= n - 1; ++p)
            work_.PartName(p) = QStringLiteral("FasadDel ") + QString::number(p + 1);
        work_.NrOfPart = std::int16_t(n);
        // Refilling the list moves its index to -1 and then to 0. The mark keeps that from
        // overwriting CurrentPart, which is still needed below.
        areaChoice_->clear();
        for (int p = 0; p < n; ++p)
            areaChoice_->addItem(work_.PartName(p));
        // The current area is kept if it still exists, otherwise the last one is taken: area index
        // 3 with a new count of 2 becomes 1.
        areaChoice_->setCurrentIndex(std::min(CurrentPart, n - 1));
        CurrentPart = areaChoice_->currentIndex();
        areaChoice_->show();
    } else {
        work_.NrOfPart = 1;
        CurrentPart = 0;
        areaChoice_->hide();
    }
    picture_->part = CurrentPart;
}

// Sets the layer count of the current area and rebuilds the captions to match. DrawWall then
// writes their texts, pairing caption i with layer i, so the two counts have to agree.
void Uval_calc_II::layerCountChanged()
{
    const std::optional<double> value = fields_.value(layers_);
    if (!value)
        return;
    work_.NrOfLayer(CurrentPart) = CInt(*value);
    // The captions of the layers, one a line.
    while (QLayoutItem* item = captions_->takeAt(0)) {
        // takeAt hands over the layout item but does not delete the label it holds, so both are
        // deleted.
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < work_.NrOfLayer(CurrentPart); ++i)
        captions_->addWidget(Named(new QLabel(this), QStringLiteral("SkiktBeskrivning_%1").arg(i)));
    DrawWall();
}

// Scales the band inversely to the window's height, so that it keeps about the same height in
// pixels. Loaded at 600 and shrunk to 300 the scale is 2, and the wall's bottom moves from 15 to
// 30 of 100. The tiny addend avoids a division by zero.
Uval_calc_II::Band Uval_calc_II::LabelBand() const
{
    // A window shrunk far below its load height pins the band at the top of the picture.
    const double scale = LoadScaleHeight / (height() + 1e-6);
    return {std::min(100.0, WallBottom * scale), std::min(100.0, SlotTop * scale), std::min(100.0, NumberTop * scale)};
}

// Brings the picture and the captions in line with the working copy; whatever changes a layer has
// to call it afterwards.
void Uval_calc_II::DrawWall()
{
    picture_->part = CurrentPart;
    for (int i = 0; i < captions_->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(captions_->itemAt(i)->widget()))
            label->setText(text(LayerText) + QString::number(i + 1) + QLatin1Char(' ') + work_.LayerName(CurrentPart, i));
    picture_->update();
}

// Makes the layer current and loads its panel from the working copy, discarding values typed there
// but not stored. The conductance and samples are refreshed explicitly at the end, as the boxes
// are filled under the mark.
void Uval_calc_II::ShowSegment(int part, int layer)
{
    CurrentPart = part;
    CurrentLayer = layer;
    auto mark = loading_.set();
    layerPanel_->show();
    layerTitle_->setText(text(LayerNrText) + QString::number(layer + 1));
    setSwatch(swatches_[0], work_.LayerBaseColor(part, layer));
    setSwatch(swatches_[1], work_.LayerFrontColor(part, layer));
    // A pattern number outside 0..7 is shown as the nearest entry, and storing the layer then
    // writes that entry's number.
    pattern_->setCurrentIndex(std::clamp<int>(work_.LayerPattern(part, layer), 0, 7));
    dataIn_[0]->setText(PlainText(DynamicValue(work_.LayerThickness(part, layer))));
    dataIn_[1]->setText(PlainText(DynamicValue(work_.LayerLambda(part, layer))));
    showConductance();
    showPreviews();
}

// Works from the boxes and not from the stored layer, so the figure follows the typing before OK.
// An empty or unreadable box counts as 0.
void Uval_calc_II::showConductance()
{
    const double d = fields_.value(dataIn_[0]).value_or(0);
    const double lambda = fields_.value(dataIn_[1]).value_or(0);
    result_->setText(text(ConductanceText) + Format(envelope::LayerConductance(float(d), float(lambda)), QStringLiteral("0.000"))
                     + QStringLiteral(" W/m²,°C"));
}

// Leaves the layer's name and material number as they are, so a layer whose thickness or colour is
// changed still refers to the material it came from.
void Uval_calc_II::storeLayer()
{
    work_.LayerBaseColor(CurrentPart, CurrentLayer) = swatchOf(swatches_[0]);
    work_.LayerFrontColor(CurrentPart, CurrentLayer) = swatchOf(swatches_[1]);
    // A list without a choice has index -1, which is stored as pattern 0.
    work_.LayerPattern(CurrentPart, CurrentLayer) = std::int16_t(std::max(0, pattern_->currentIndex()));
    work_.LayerThickness(CurrentPart, CurrentLayer) = float(fields_.value(dataIn_[0]).value_or(0));
    work_.LayerLambda(CurrentPart, CurrentLayer) = float(fields_.value(dataIn_[1]).value_or(0));
    DrawWall();
}

// Fills the material panel from the library for a list item. Item 0 is material -1, and an emptied
// list sends -1, which is ignored.
void Uval_calc_II::showMaterial(int item)
{
    if (item < 0)
        return;
    const int nr = item - 1;
    const envelope::MaterialSpec& m = *library_.Lists(nr);
    auto mark = loading_.set();
    matData_[0]->setText(QString::number(nr));
    matData_[1]->setText(m.Name);
    matData_[2]->setText(PlainText(DynamicValue(m.Thickness)));
    matData_[3]->setText(PlainText(DynamicValue(m.Lambda)));
    setSwatch(matColours_[0], m.BaseColor);
    setSwatch(matColours_[1], m.FrontColor);
    matPattern_->setCurrentIndex(std::clamp<int>(m.Pattern, 0, 7));
    showPreviews();
}

// Copies the panel's values into the current layer. Changes typed here reach the layer and not the
// library. They are in the working copy at once, so the layer panel's cancel button afterwards
// does not take them back.
void Uval_calc_II::storeMaterial()
{
    const int p = CurrentPart, l = CurrentLayer;
    work_.LayerName(p, l) = matData_[1]->text();
    work_.LayerPattern(p, l) = std::int16_t(std::max(0, matPattern_->currentIndex()));
    work_.LayerBaseColor(p, l) = swatchOf(matColours_[0]);
    work_.LayerFrontColor(p, l) = swatchOf(matColours_[1]);
    work_.LayerThickness(p, l) = float(fields_.value(matData_[2]).value_or(0));
    work_.LayerLambda(p, l) = float(fields_.value(matData_[3]).value_or(0));
    work_.LayerStdNr(p, l) = std::int16_t(matData_[0]->text().toInt());
    materialPanel_->hide();
    // Reloads the layer panel, which would otherwise still hold the values from before the
    // material was chosen.
    ShowSegment(p, l);
    DrawWall();
}

// Serves the colour buttons of both panels. When the hook returns no colour, the button keeps the
// one it had.
void Uval_calc_II::chooseSwatch(QPushButton* swatch)
{
    if (!hooks_.chooseColour)
        return;
    if (const std::optional<std::int32_t> colour = hooks_.chooseColour(swatchOf(swatch)))
        setSwatch(swatch, *colour);
    showPreviews();
}

void Uval_calc_II::showPreviews()
{
    preview_->setLook(swatchOf(swatches_[0]), swatchOf(swatches_[1]), std::max(0, pattern_->currentIndex()));
    matPreview_->setLook(swatchOf(matColours_[0]), swatchOf(matColours_[1]), std::max(0, matPattern_->currentIndex()));
}

// Finds the layer at a point in drawing units. From 20 upwards the true layer widths count, up to
// 10 the equal slots, and between them nothing is hit. With layers of 100 and 300 mm, x = 150 is
// the second layer at y = 50 but the first slot at y = 5.
void Uval_calc_II::hit(double x, double y)
{
    const int n = work_.NrOfLayer(CurrentPart);
    if (y >= 20) {
        double c = 0;
        for (int i = 0; i < n; ++i) {
            const double t = work_.LayerThickness(CurrentPart, i);
            // Both ends are included, so a press exactly on a shared edge takes the layer to the
            // left. Presses in the side margins match no layer.
            if (c <= x && x <= c + t) {
                ShowSegment(CurrentPart, i);
                return;
            }
            c += t;
        }
    }
    if (y > 10 || n <= 0)
        return;
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += work_.LayerThickness(CurrentPart, i);
    const double s = total / n;
    for (int i = 0; i < n; ++i) {
        if (i * s <= x && x <= (i + 1) * s) {
            ShowSegment(CurrentPart, i);
            return;
        }
    }
}

// Renews the texts put together in code, which carry numbers or names besides the language text.
// The pattern entries are renamed in place, since refilling the lists would lose the chosen
// pattern.
void Uval_calc_II::followLanguage()
{
    {
        auto mark = loading_.set();
        for (QComboBox* list : {pattern_, matPattern_})
            for (int i = 0; i < list->count() && i < 8; ++i)
                list->setItemText(i, text(FirstPatternText + i));
    }
    layerTitle_->setText(text(LayerNrText) + QString::number(CurrentLayer + 1));
    showConductance();
    DrawWall();
}

void Uval_calc_II::Ok_Click()
{
    // The copy is made before the dialog closes, so the caller finds the finished construction as
    // soon as the dialog reports acceptance.
    stored_.CopyOf(work_);
    accept();
}

}  // namespace kr7

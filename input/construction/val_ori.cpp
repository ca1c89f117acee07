#include "input/construction/val_ori.h"

#include "input/solar/skift_fasad.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"
#include "model/project/construction_working_copy.h"
#include "model/project/input_ranges.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TextTurnedTowards = 2146,
    TextDegrees = 2147,
    TextEast = 1848,
    TextWest = 1847,
    TextOrientation = 845,
    TextSwap = 2145,
    TextOk = 286,
    TextNorthSide = 1870,
    TextSouthSide = 1872,
};
// The step buttons stop at 45 degrees either way.
constexpr double StepLimit = 45;

}  // namespace

OrientationPicture::OrientationPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(180, 180); }

void OrientationPicture::setSideNames(const QString& north, const QString& south)
{
    north_ = north;
    south_ = south;
    update();
}

void OrientationPicture::DrawOrientation(double degrees)
{
    // Only within 45 degrees either side of south does the plan follow the angle.
    const double whole = std::nearbyint(degrees + 1440);
    const double rest = std::fmod(whole, 360.0);
    if (rest >= 46 && rest <= 314)
        return;
    angle_ = degrees;
    update();
}

void OrientationPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!angle_)
        return;
    // User scale -700..700 both ways, y upwards.
    const double side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(side / 1400, -side / 1400);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 0);
    p.setPen(pen);
    p.drawLine(QPointF(0, -400), QPointF(0, 400));
    p.drawLine(QPointF(400, 0), QPointF(-400, 0));
    const double r = *angle_ / 180 * 3.1416;
    auto corner = [r](double at) { return QPointF(400 * std::cos(r + at), 400 * std::sin(r + at)); };
    const double corners[5] = {0.7854, 2.3562, 3.927, 5.4978, 0.7854};
    const QColor colours[4] = {Qt::blue, Qt::black, Qt::red, Qt::black};  // north, west, south, east
    for (int i = 0; i < 4; ++i) {
        pen.setColor(colours[i]);
        pen.setWidthF(0);  // line width 1
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(corner(corners[i]), corner(corners[i + 1]));
    }
    // The side names outside the north and south sides, upright.
    p.resetTransform();
    p.setPen(Qt::black);
    auto label = [&](const QString& text, double radius, double direction) {
        const double x = width() / 2.0 + radius * std::cos(r + direction) * side / 1400;
        const double y = height() / 2.0 - radius * std::sin(r + direction) * side / 1400;
        const QRectF box(x - 60, y - 10, 120, 20);
        p.drawText(box, Qt::AlignCenter, text);
    };
    label(north_, 550, 1.5708);
    label(south_, 500, -1.5708);
}

Val_ori::Val_ori(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, QWidget* parent)
    : ConstructionPartDialog(copy, prompt, texts, {}, parent, QStringLiteral("Val_ori"), 0)
{
    setModal(true);
    auto* grid = new QGridLayout(this);
    auto* frame = Named(new QGroupBox(this), QStringLiteral("PicRam"), TextOrientation);
    auto* fl = new QVBoxLayout(frame);
    Pic_ = Named(new OrientationPicture(frame), QStringLiteral("Pic"));
    fl->addWidget(Pic_);
    grid->addWidget(frame, 0, 0, 3, 1);

    auto* line = new QHBoxLayout;
    line->addWidget(Named(new QLabel(this), QStringLiteral("tex"), TextTurnedTowards));
    Vadestr_ = Named(new QLineEdit(this), QStringLiteral("Vadestr"));
    Vadestr_->setMaximumWidth(70);
    line->addWidget(Vadestr_);
    line->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), TextDegrees));
    line->addStretch();
    grid->addLayout(line, 0, 1);
    auto* steps = new QHBoxLayout;
    auto* west = Named(new QPushButton(this), QStringLiteral("VÄSTER"), TextWest);
    auto* east = Named(new QPushButton(this), QStringLiteral("ÖSTER"), TextEast);
    steps->addWidget(west);
    steps->addWidget(east);
    steps->addStretch();
    grid->addLayout(steps, 1, 1);
    connect(west, &QPushButton::clicked, this, [this] { step(-1); });
    connect(east, &QPushButton::clicked, this, [this] { step(1); });
    // The facade swap rearranges the facades by quarter turns.
    auto* swap = Named(new QPushButton(this), QStringLiteral("byt"), TextSwap);
    connect(swap, &QPushButton::clicked, this, [this] { byt_Click(); });
    grid->addWidget(swap, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    addButtons(grid, 3, 2, "ok", TextOk, "Cancel", [this] { ok(); }, false);

    fields_.addHeld(Vadestr_, TextOrientation, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    connect(Vadestr_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto angle = ReadNumberField(text, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max))
            Pic_->DrawOrientation(*angle);
    });
    TranslatePartWindow(*this, texts);
    Pic_->setSideNames(texts.Strings(TextNorthSide), texts.Strings(TextSouthSide));
    // Load: the angle of the construction window.
    if (auto* vink = ownerControl<QLineEdit>("vink"))
        Vadestr_->setText(vink->text());
}

void Val_ori::step(int degrees)
{
    // A box holding no number is told and shows its angle again; the step starts from that angle.
    if (!fields_.check(Vadestr_))
        return;
    double angle = ReadNumberField(Vadestr_->text(), input_ranges::AnyFinite.min, input_ranges::AnyFinite.max).value_or(0) + degrees;
    // Each button stops at the limit it steps towards; an angle typed beyond the other one moves a degree.
    if (degrees > 0)
        angle = std::min(angle, StepLimit);
    else
        angle = std::max(angle, -StepLimit);
    Vadestr_->setText(NumberFieldText(angle));
    // The plan is drawn at once.
    QApplication::processEvents();
}

void Val_ori::byt_Click()
{
    // The orientation window waits while the facades are turned; after a turn it closes too, the
    // angle unchanged.
    setEnabled(false);
    skift_fasad dialog(copy_.edit, texts_, this);
    const bool turned = dialog.exec() == QDialog::Accepted;
    setEnabled(true);
    if (turned)
        reject();
}

void Val_ori::ok()
{
    if (!fields_.checkAll())
        return;
    const double angle = *fields_.value(Vadestr_);
    {
        // The hourglass while the angle goes to the construction window, which keeps it in its field and
        // checks it on its own OK.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Pointer {
            ~Pointer() { QApplication::restoreOverrideCursor(); }
        } pointer;
        if (angle != copy_.ByggnadsVinkelEdit)
            if (auto* vink = ownerControl<QLineEdit>("vink"))
                vink->setText(NumberFieldText(angle));
    }
    accept();
}

}  // namespace kr7

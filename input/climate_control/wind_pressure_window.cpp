#include "input/climate_control/wind_pressure_window.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/project/input_ranges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The designer's values of the boxes 0..30 (15 and 16 take no part).
const char* const defaultText[31] = {"5",   "0.7", "100", "0.5", "100", "1.2", "100", "0.6", "100", "1.2", "50",
                                     "0.6", "50",  "-0.3", "0",  "12",  "100", "",    "",    "",    "",    "",
                                     "",    "",    "",    "8",   "100", "20",  "45",  "45",  "20"};

}  // namespace

WindPressureView::WindPressureView(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setMinimumSize(400, 190);
}

namespace {

// Degrees to radians as the drawings take them.
constexpr double drawingPi = 3.14;

// The height of a slope's line where it starts: 100 less the rise over the picture's width.
double slopeStart(double pitch) { return 100 - 100 * std::fabs(std::tan(pitch * drawingPi / 180)); }

bool slopeDrawn(double pitch) { return pitch >= 0 && pitch < 100; }

// A picture with a user scale: x from 0 to width, y from 0 to height growing upwards.
struct Scale {
    QRectF area;
    double width, height;
    QPointF at(double x, double y) const
    {
        return {area.left() + x / width * area.width(), area.bottom() - y / height * area.height()};
    }
    QRectF box(double x0, double y0, double x1, double y1) const { return QRectF(at(x0, y1), at(x1, y0)).normalized(); }
};

const QColor outside(192, 192, 192);

}  // namespace

double WindPressureView::EavePosition(double pitch, int side)
{
    if (!slopeDrawn(pitch))
        return 0;
    const double s = slopeStart(pitch);
    if (side > 0)
        return s < 0 ? 100 - 10000 / (100 - s) : 0;
    return s < 0 ? 10000 / (100 - s) : 100;
}

QRectF WindPressureView::arrowPicture() const
{
    const double top = fontMetrics().height() + 8;
    const double side = std::min(width() / 2.0 * 0.4, height() - top - 10);
    return {8, top + (height() - top - 10 - side) / 2, side, side};
}

QRectF WindPressureView::roofPicture(int side) const
{
    const double top = fontMetrics().height() + 8;
    // Square, so that a slope shows its pitch; the house under the two takes a little less height.
    const double w = std::min((width() / 2.0 - 16) / 2, (height() - top - 10) / 1.8);
    const double left = width() / 2.0 + 8 + (width() / 2.0 - 16 - 2 * w) / 2;
    return {left + side * w, top, w, w};
}

QRectF WindPressureView::housePicture() const
{
    const QRectF roof = roofPicture(0);
    return {roof.left(), roof.bottom(), 2 * roof.width(), 0.8 * roof.width()};
}

void WindPressureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QColor ink = palette().color(QPalette::WindowText);
    const QFontMetricsF fm(font());
    p.setPen(ink);
    p.drawText(QPointF(8, fm.ascent() + 4), texts_.Strings(3189));
    p.drawText(QPointF(width() / 2.0 + 8, fm.ascent() + 4), texts_.Strings(3190));

    // Plan: wall 1 faces the arrow on the left, wall 2 is on the right, walls 3 and 4 at the top and bottom.
    const QRectF arrowArea = arrowPicture();
    const QRectF plan(arrowArea.right() + 6, arrowArea.top() + arrowArea.height() * 0.15,
                      std::max(20.0, width() / 2.0 - arrowArea.right() - 20), arrowArea.height() * 0.7);
    p.fillRect(plan, Qt::white);
    p.setPen(QPen(ink, 1));
    p.drawRect(plan);
    p.setPen(QPen(QColor(0, 0, 192), 3));
    p.drawLine(plan.topLeft(), plan.bottomLeft());

    // The wind arrow: the shaft from the left edge at the angle of incidence, two barbs 5 degrees off it.
    p.fillRect(arrowArea, Qt::white);
    const Scale arrow{arrowArea, 110, 110};
    const double a = incidence * drawingPi / 180;
    const QPointF start(0, incidence > 0 ? 100 - 100 * std::sin(a) : 100);
    const QPointF tip = start + QPointF(100 * std::cos(a), 100 * std::sin(a));
    const double barb = 5 * drawingPi / 180;
    const QPointF barbs[2] = {start + 85 * QPointF(std::cos(a + barb), std::sin(a + barb)),
                              start + 85 * QPointF(std::cos(a - barb), std::sin(a - barb))};
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPen& pen : {QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap), QPen(ink, 2, Qt::SolidLine, Qt::RoundCap)}) {
        p.setPen(pen);
        p.drawLine(arrow.at(start.x(), start.y()), arrow.at(tip.x(), tip.y()));
        for (const QPointF& b : barbs)
            p.drawLine(arrow.at(b.x(), b.y()), arrow.at(tip.x(), tip.y()));
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // The roof slopes: the outside above each slope's line is grey, column by column.
    const double pitches[2] = {windwardPitch, leewardPitch};
    for (int k = 0; k < 2; ++k) {
        const Scale roof{roofPicture(k), 100, 100};
        p.fillRect(roof.area, Qt::white);
        const double pitch = pitches[k];
        if (!slopeDrawn(pitch))
            continue;
        const double s = slopeStart(pitch);
        auto lineAt = [&](double x) { return k == 0 ? s + (100 - s) * x / 100 : 100 + (s - 100) * x / 100; };
        for (int i = 0; i <= 100; ++i) {
            const double y = std::clamp(lineAt(i), 0.0, 100.0);
            p.fillRect(roof.box(i, y, std::min(i + 1, 100), 100), outside);
        }
        p.setPen(QPen(ink, 1));
        // The line between where it enters and leaves the picture.
        const double x0 = k == 0 ? EavePosition(pitch, 1) : 0, x1 = k == 0 ? 100 : EavePosition(pitch, -1);
        p.drawLine(roof.at(x0, std::clamp(lineAt(x0), 0.0, 100.0)), roof.at(x1, std::clamp(lineAt(x1), 0.0, 100.0)));
    }

    // The house under the roof: its walls stand where the slopes meet the eaves.
    const Scale house{housePicture(), 200, 1};
    p.fillRect(house.area, Qt::white);
    const double L0 = EavePosition(windwardPitch, 1), L1 = EavePosition(leewardPitch, -1);
    p.fillRect(house.box(0, 0, L0, 1), outside);
    p.fillRect(house.box(100 + L1, 0, 200, 1), outside);
    p.setPen(QPen(ink, 1));
    for (double x : {L0, 100 + L1, 0.0, 199.5})
        p.drawLine(house.at(x, 0), house.at(x, 1));
    p.fillRect(house.box(0, 0, 200, 0.01).adjusted(0, -1, 0, 0), Qt::black);
    const Scale windward{roofPicture(0), 100, 100}, leeward{roofPicture(1), 100, 100};
    p.drawLine(windward.at(0, 0), windward.at(0, 100));
    p.drawLine(leeward.at(99.5, 0), leeward.at(99.5, 100));
}

WindPressure::WindPressure(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("WindPressure"));
    setProperty("Tag", 3945);
    for (int i = 0; i < 31; ++i) {
        Indata_[std::size_t(i)] = Named(new QLineEdit(this), QStringLiteral("Indata_%1").arg(i));
        Indata_[std::size_t(i)]->setMaximumWidth(80);
    }
    // The hidden boxes of the original stay out of sight: they take no part.
    for (int i : {15, 16, 26})
        Indata_[std::size_t(i)]->hide();
    for (int i = 17; i <= 24; ++i)
        Indata_[std::size_t(i)]->setReadOnly(true);
    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* inputs = new QGridLayout;
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field) {
        inputs->addWidget(label, row, 0);
        inputs->addWidget(field, row, 1);
        ++row;
    };
    addRow(Named(new QLabel(this), QStringLiteral("Label_0"), 3171), Indata_[0]);
    LokFor_ = Named(new QComboBox(this), QStringLiteral("LokFor"));
    fillTerrains();
    addRow(Named(new QLabel(this), QStringLiteral("Label_1"), 3180), LokFor_);
    addRow(Named(new QLabel(this), QStringLiteral("Label_2"), 3176), Indata_[25]);
    addRow(Named(new QLabel(this), QStringLiteral("Label_3"), 3177), Indata_[27]);
    addRow(Named(new QLabel(this), QStringLiteral("Label_4"), 3178), Indata_[28]);
    inputs->addWidget(Indata_[29], row - 1, 2);
    addRow(Named(new QLabel(this), QStringLiteral("Label_5"), 3179), Indata_[30]);
    AutoForm_ = Named(new QCheckBox(this), QStringLiteral("AutoForm"), 3186);
    AutoForm_->setChecked(true);
    inputs->addWidget(AutoForm_, row++, 0, 1, 3);
    left->addLayout(inputs);

    auto* parts = new QGridLayout;
    parts->addWidget(Named(new QLabel(this), QStringLiteral("Label_6"), 3199), 0, 0);
    parts->addWidget(Named(new QLabel(this), QStringLiteral("Label_7"), 3172), 0, 1);
    parts->addWidget(Named(new QLabel(this), QStringLiteral("Label_8"), 3173), 0, 2);
    parts->addWidget(Named(new QLabel(this), QStringLiteral("Label_9"), 3175), 0, 3);
    constexpr int partText[7] = {3191, 3192, 3193, 3194, 3195, 3196, 3197};
    for (int i = 1; i <= 7; ++i) {
        parts->addWidget(Named(new QLabel(this), QStringLiteral("Part_%1").arg(i), partText[i - 1]), i, 0);
        parts->addWidget(Indata_[std::size_t(2 * i - 1)], i, 1);
        parts->addWidget(Indata_[std::size_t(2 * i)], i, 2);
        parts->addWidget(Indata_[std::size_t(16 + i)], i, 3);
    }
    parts->addWidget(Named(new QLabel(this), QStringLiteral("Part_8"), 3198), 8, 0);
    parts->addWidget(Indata_[24], 8, 3);
    parts->setColumnStretch(0, 1);
    left->addLayout(parts);
    left->addStretch(1);
    page->addLayout(left);

    auto* right = new QVBoxLayout;
    view_ = Named(new WindPressureView(texts_, this), QStringLiteral("Picture"));
    right->addWidget(view_, 1);
    for (int i = 0; i < 2; ++i) {
        ResLabel_[std::size_t(i)] = Named(new QLabel(this), QStringLiteral("ResLabel_%1").arg(i));
        QFont bold = ResLabel_[std::size_t(i)]->font();
        bold.setBold(true);
        ResLabel_[std::size_t(i)]->setFont(bold);
        right->addWidget(ResLabel_[std::size_t(i)]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = Named(new QPushButton(this), QStringLiteral("Ok"), 287);
    close->setProperty("CancelsInput", true);
    buttons->addWidget(close);
    right->addLayout(buttons);
    page->addLayout(right, 1);

    // The inputs are numbers; a refused text gives back the last accepted one. An area share and a height
    // are not negative; the wind speed enters squared, so it takes any sign; the angle of incidence is only
    // wrapped by whole turns, and the pitches and the ridge direction are taken within -90..90 degrees by
    // the calculation. Beyond that no size is refused.
    constexpr double any = input_ranges::SingleMax;
    fields_.addHeld(Indata_[0], 3171, -any, any);
    for (int i = 1; i <= 7; ++i) {
        fields_.addHeld(Indata_[std::size_t(2 * i - 1)], 3172, -any, any);
        fields_.addHeld(Indata_[std::size_t(2 * i)], 3173, 0, any);
    }
    fields_.addHeld(Indata_[25], 3176, 0, any);
    fields_.addHeld(Indata_[27], 3177, -any, any);
    fields_.addHeld(Indata_[28], 3178, -any, any);
    fields_.addHeld(Indata_[29], 3178, -any, any);
    fields_.addHeld(Indata_[30], 3179, -any, any);
    for (int i = 0; i < 31; ++i)
        if (i < 17 || i == 25 || i >= 27)
            onChange(Indata_[std::size_t(i)], [this] {
                if (ReadyToWork)
                    CalculatePressures();
            });
    onChange(LokFor_, [this] {
        if (ReadyToWork)
            CalculatePressures();
    });
    onChange(AutoForm_, [this] {
        if (ReadyToWork)
            CalculatePressures();
    });
    onClick(close, [this] { reject(); });
    SetFormLanguageTexts(*this, texts_);
}

void WindPressure::fillTerrains()
{
    const int chosen = LokFor_->currentIndex();
    const QSignalBlocker block(LokFor_);
    LokFor_->clear();
    for (int n = 3181; n <= 3185; ++n)
        LokFor_->addItem(texts_.Strings(n));
    LokFor_->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

void WindPressure::defaults()
{
    ReadyToWork = false;
    for (int i = 0; i < 31; ++i)
        Indata_[std::size_t(i)]->setText(QString::fromLatin1(defaultText[i]));
    AutoForm_->setChecked(true);
    // Each opening fills the terrain list anew, in the language of the moment, and starts at its first entry.
    fillTerrains();
    LokFor_->setCurrentIndex(0);
}

void WindPressure::followLanguage()
{
    fillTerrains();
    if (isVisible() && ReadyToWork)
        CalculatePressures();
}

void WindPressure::Show()
{
    // Only an opening starts from the defaults: shown again while open, it keeps what the user has typed.
    if (!isVisible()) {
        defaults();
        CalculatePressures();
    }
    show();
    raise();
    activateWindow();
}

void WindPressure::CalculatePressures()
{
    ReadyToWork = false;
    auto value = [this](int i) { return fields_.value(Indata_[std::size_t(i)]).value_or(0.0); };
    const double alpha = value(27);
    const double theta1 = std::clamp(value(28), -90.0, 90.0), theta2 = std::clamp(value(29), -90.0, 90.0);
    const double phi = std::clamp(value(30), -90.0, 90.0);
    const bool automatic = AutoForm_->isChecked();
    if (automatic) {
        double angles[4] = {alpha, alpha - 180, alpha + 90, alpha - 90};
        double factors[7] = {SetFormFactorWall(angles[0]), SetFormFactorWall(angles[1]), SetFormFactorWall(angles[2]),
                             SetFormFactorWall(angles[3]), RoofFormFactor(true, theta1, phi),
                             RoofFormFactor(false, theta2, phi), 0.0};
        for (int i = 1; i <= 7; ++i)
            Indata_[std::size_t(2 * i - 1)]->setText(Format(factors[i - 1], QStringLiteral("0.00"), QLocale()));
    }
    for (int i = 1; i <= 7; ++i)
        Indata_[std::size_t(2 * i - 1)]->setEnabled(!automatic);
    WindPressureInput in;
    in.windSpeed = value(0);
    in.terrain = LokFor_->currentIndex();
    in.height = value(25);
    in.points = 100;
    for (int i = 1; i <= 7; ++i) {
        // The factors enter as the boxes show them.
        in.factor[std::size_t(i - 1)] = value(2 * i - 1);
        in.area[std::size_t(i - 1)] = value(2 * i);
    }
    result_ = kr7::CalculatePressures(in);
    const QString none = QStringLiteral("-");
    for (int i = 1; i <= 7; ++i) {
        const auto& p = result_.pressure[std::size_t(i - 1)];
        Indata_[std::size_t(16 + i)]->setText(p ? Format(*p, QStringLiteral("0.00"), QLocale()) : none);
    }
    Indata_[24]->setText(result_.inside ? Format(*result_.inside, QStringLiteral("0.00"), QLocale()) : none);
    ResLabel_[0]->setText(texts_.Strings(3187).arg(
        result_.envelope ? Format(std::fabs(*result_.envelope), QStringLiteral("0.0"), QLocale()) : none));
    ResLabel_[1]->setText(texts_.Strings(3188).arg(
        result_.inside ? Format(std::fabs(*result_.inside), QStringLiteral("0.0"), QLocale()) : none));
    view_->incidence = alpha;
    // The picture shows the pitches as the calculation takes them.
    view_->windwardPitch = theta1;
    view_->leewardPitch = theta2;
    view_->update();
    ReadyToWork = true;
}

}  // namespace kr7

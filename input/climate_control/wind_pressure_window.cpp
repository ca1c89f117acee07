#include "input/climate_control/wind_pressure_window.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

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

constexpr double pi = 3.14159265358979;
// The designer's values of the boxes 0..30 (15 and 16 take no part).
const char* const defaultText[31] = {"5",   "0.7", "100", "0.5", "100", "1.2", "100", "0.6", "100", "1.2", "50",
                                     "0.6", "50",  "-0.3", "0",  "12",  "100", "",    "",    "",    "",    "",
                                     "",    "",    "",    "8",   "100", "20",  "45",  "45",  "20"};

}  // namespace

WindPressureView::WindPressureView(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts)
{
    setMinimumSize(380, 170);
}

void WindPressureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double W = width(), H = height();
    const QFontMetricsF fm(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPointF(8, fm.ascent() + 4), texts_.Strings(3189));
    p.drawText(QPointF(W / 2 + 8, fm.ascent() + 4), texts_.Strings(3190));
    // Plan: the house with the wind arrow meeting wall 1 (left) at the angle of incidence.
    const QRectF house(W * 0.22, H * 0.3, W * 0.2, H * 0.5);
    p.fillRect(house, QColor(0xE0, 0xE0, 0xE0));
    p.drawRect(house);
    const double a = incidence * pi / 180;
    const QPointF tip(house.left() - 4, house.center().y());
    const QPointF start = tip - QPointF(std::cos(a), -std::sin(a)) * (W * 0.17);
    p.setPen(QPen(Qt::blue, 2.5));
    p.drawLine(start, tip);
    for (double side : {-1.0, 1.0}) {
        const double b = a + side * 25 * pi / 180;
        p.drawLine(tip, tip - QPointF(std::cos(b), -std::sin(b)) * 12);
    }
    // Side view: the walls and the two roof slopes.
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    const double left = W * 0.6, right = W * 0.92, ground = H * 0.92, eaves = H * 0.62;
    p.fillRect(QRectF(left, eaves, right - left, ground - eaves), QColor(0xE0, 0xE0, 0xE0));
    p.drawRect(QRectF(left, eaves, right - left, ground - eaves));
    const double half = (right - left) / 2;
    auto rise = [half](double pitch) { return std::tan(std::clamp(pitch, 0.0, 80.0) * pi / 180) * half; };
    const double ridge = std::max(H * 0.2, eaves - std::max(rise(windwardPitch), rise(leewardPitch)));
    const QPointF top(left + half, std::max(ridge, eaves - rise(windwardPitch)));
    const QPointF top2(left + half, std::max(ridge, eaves - rise(leewardPitch)));
    p.drawLine(QPointF(left, eaves), top);
    p.drawLine(top2, QPointF(right, eaves));
    if (top != top2)
        p.drawLine(top, top2);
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
    LokFor_->addItems({texts_.Strings(3181), texts_.Strings(3182), texts_.Strings(3183), texts_.Strings(3184),
                       texts_.Strings(3185)});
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

    // The inputs are numbers in a range; a refused text gives back the last accepted one.
    fields_.addHeld(Indata_[0], 3171, 0, 100);
    for (int i = 1; i <= 7; ++i) {
        fields_.addHeld(Indata_[std::size_t(2 * i - 1)], 3172, -10, 10);
        fields_.addHeld(Indata_[std::size_t(2 * i)], 3173, 0, 1e6);
    }
    fields_.addHeld(Indata_[25], 3176, 0, 1000);
    fields_.addHeld(Indata_[27], 3177, -360, 360);
    fields_.addHeld(Indata_[28], 3178, -90, 90);
    fields_.addHeld(Indata_[29], 3178, -90, 90);
    fields_.addHeld(Indata_[30], 3179, -90, 90);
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

void WindPressure::defaults()
{
    ReadyToWork = false;
    for (int i = 0; i < 31; ++i)
        Indata_[std::size_t(i)]->setText(QString::fromLatin1(defaultText[i]));
    AutoForm_->setChecked(true);
    LokFor_->setCurrentIndex(0);
}

void WindPressure::Show()
{
    defaults();
    CalculatePressures();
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
    view_->windwardPitch = theta1;
    view_->leewardPitch = theta2;
    view_->update();
    ReadyToWork = true;
}

}  // namespace kr7

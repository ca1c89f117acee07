#include "input/air_handling_unit/sfp_spec_panel.h"

#include "model/project/input_ranges.h"

#include <algorithm>
#include <exception>

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "model/envelope/construction_rules.h"
#include "model/hvac/unit_fan_curve.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

enum : int {
    SpecTextOk = 286, SpecTextCancel = 287, SpecTextSfp = 3262, SpecTextByCurve = 7731, SpecTextEquation = 7732,
    SpecTextVal1 = 7733, SpecTextVal2 = 7734, SpecTextOwn = 7735, SpecTextNoSpeed = 7736, SpecTextSpeed = 7737,
    SpecTextNoLosses = 7738, SpecTextAt50 = 7739, SpecTextAt25 = 7740, SpecTextAt10 = 7741, SpecTextAt0 = 7742,
    SpecTextUnit = 7989, SpecTextExponentName = 2116,
};

double Read(const QLineEdit* b) { return NumValueSimple(b->text()); }

}  // namespace

SfpSpecPanel::SfpSpecPanel(const Texts& texts, QWidget* window) : QFrame(window), texts_(texts)
{
    setObjectName(QStringLiteral("SFPSpec"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* title = Named(new QLabel(this), QStringLiteral("SFPSpecLabel_0"), SpecTextSfp);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);

    auto* g = new QGridLayout;
    v->addLayout(g);
    for (int i = 0; i < 3; ++i) {
        SFPSpecLabel_[std::size_t(i + 1)] = Named(new QLabel(this), QStringLiteral("SFPSpecLabel_%1").arg(i + 1));
        SFPSpecLabel_[std::size_t(i + 1)]->setProperty("DataText", true);
        g->addWidget(SFPSpecLabel_[std::size_t(i + 1)], i, 0);
        SFP_FlowData_M_[i] = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("SFP_FlowData_M_%1").arg(i));
        SFP_FlowData_M_[i]->setMaximumWidth(90);
        g->addWidget(SFP_FlowData_M_[i], i, 1);
        g->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpecUnit_%1").arg(i), SpecTextUnit), i, 2);
        if (i > 0) {
            SFP_FlowData_MCH_[i] = Named(new QCheckBox(this), QStringLiteral("SFP_FlowData_MCH_%1").arg(i), SpecTextByCurve);
            g->addWidget(SFP_FlowData_MCH_[i], i, 3);
        }
    }
    g->setColumnStretch(4, 1);
    {
        // The equation with its exponent Val2 raised over the flow term.
        auto* equation = new QHBoxLayout;
        equation->setSpacing(0);
        equation->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpecLabel_6"), SpecTextEquation));
        auto* exponent = Named(new QLabel(this), QStringLiteral("SFPSpecLabel_7"), SpecTextExponentName);
        QFont small = exponent->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        exponent->setFont(small);
        equation->addWidget(exponent, 0, Qt::AlignTop);
        equation->addStretch();
        v->addLayout(equation);
    }
    auto* vals = new QGridLayout;
    v->addLayout(vals);
    vals->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpecLabel_4"), SpecTextVal1), 0, 0);
    SFP_ZeroFlow_M_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("SFP_ZeroFlow_M"));
    SFP_ZeroFlow_M_->setMaximumWidth(90);
    vals->addWidget(SFP_ZeroFlow_M_, 0, 1);
    auto* range = Named(new QLabel(QStringLiteral("[ 0 - 1 ]"), this), QStringLiteral("SFPRange"));
    range->setProperty("DataText", true);
    vals->addWidget(range, 0, 2);
    vals->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpecLabel_5"), SpecTextVal2), 1, 0);
    SFP_Exponent_M_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("SFP_Exponent_M"));
    SFP_Exponent_M_->setMaximumWidth(90);
    vals->addWidget(SFP_Exponent_M_, 1, 1);
    auto* options = new QVBoxLayout;
    const std::array<int, 4> optionTexts{SpecTextOwn, SpecTextNoSpeed, SpecTextSpeed, SpecTextNoLosses};
    for (int k = 0; k < 4; ++k) {
        SFP_ExponentType_M_[std::size_t(k)] =
            Named(new QRadioButton(this), QStringLiteral("SFP_ExponentType_M_%1").arg(k), optionTexts[std::size_t(k)]);
        options->addWidget(SFP_ExponentType_M_[std::size_t(k)]);
        connect(SFP_ExponentType_M_[std::size_t(k)], &QRadioButton::clicked, this, [this, k] { exponentType(k); });
    }
    vals->addLayout(options, 1, 2, 2, 1);
    vals->setColumnStretch(3, 1);

    auto* bottom = new QHBoxLayout;
    v->addLayout(bottom);
    auto* parts = new QGridLayout;
    bottom->addLayout(parts);
    const std::array<int, 4> partTexts{SpecTextAt50, SpecTextAt25, SpecTextAt10, SpecTextAt0};
    for (int k = 0; k < 4; ++k) {
        // The labels are numbered 4, 0, 1, 2 beside the values 0 to 3.
        const int labelIndex = k == 0 ? 4 : k - 1;
        parts->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpechelp_Label_%1").arg(labelIndex),
                               partTexts[std::size_t(k)]),
                         k, 0);
        SFPSpechelp_M_[std::size_t(k)] = Named(new QLabel(this), QStringLiteral("SFPSpechelp_M_%1").arg(k));
        SFPSpechelp_M_[std::size_t(k)]->setProperty("DataText", true);
        parts->addWidget(SFPSpechelp_M_[std::size_t(k)], k, 1);
        parts->addWidget(Named(new QLabel(this), QStringLiteral("SFPSpechelp_Unit_%1").arg(k), SpecTextUnit), k, 2);
    }
    FanPower_ = Named(new PictureBox(this), QStringLiteral("FanPower"));
    FanPower_->setFixedSize(360, 180);
    bottom->addWidget(FanPower_);
    bottom->addStretch();
    v->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QStringLiteral("SpecFanOk"), SpecTextOk);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("SpecFanCancel"), SpecTextCancel);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // Ok leaves the panel open; what it holds is stored with the unit.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    for (int i = 0; i < 3; ++i)
        onChange(SFP_FlowData_M_[i], [this] { DrawFanel(); });
    // While the fan power at a hygiene flow follows the curve its box is no input. Taken off the curve, a
    // box that holds no number (the "-" of a value that followed it) starts from the curve's value at its
    // flow: the user sees what the unit ran with, and the unit's OK does not refuse a text never typed.
    for (int i = 1; i <= 2; ++i)
        connect(SFP_FlowData_MCH_[i], &QCheckBox::toggled, SFP_FlowData_M_[i], [this, i](bool byCurve) {
            QLineEdit* box = SFP_FlowData_M_[std::size_t(i)];
            box->setEnabled(!byCurve);
            if (!byCurve && !WholeNumber(box->text()))
                box->setText(PlainText(DynamicValue(curveSfpAtRow(i))));
        });
    onChange(SFP_ZeroFlow_M_, [this] { DrawFanel(); });
    onChange(SFP_Exponent_M_, [this] { DrawFanel(); });
    hide();
}

void SfpSpecPanel::load(float zeroFlow, int exponentType, float exponent, float sfpHygDay, float sfpHygNight)
{
    SFP_ZeroFlow_M_->setText(PlainText(DynamicValue(zeroFlow)));
    SFP_Exponent_M_->setText(PlainText(DynamicValue(exponent)));
    const int option = std::clamp(exponentType, 0, 3);
    SFP_ExponentType_M_[std::size_t(option)]->setChecked(true);
    SFP_Exponent_M_->setEnabled(option == 0);
    const std::array<float, 2> hyg{sfpHygDay, sfpHygNight};
    for (int i = 1; i <= 2; ++i) {
        // Below -990 the SFP at the hygiene flow follows the curve.
        const bool byCurve = !(hyg[std::size_t(i - 1)] >= -990);
        SFP_FlowData_M_[i]->setText(byCurve ? QStringLiteral("-") : PlainText(DynamicValue(hyg[std::size_t(i - 1)])));
        SFP_FlowData_MCH_[i]->setChecked(byCurve);
        SFP_FlowData_M_[i]->setEnabled(!byCurve);
    }
}

void SfpSpecPanel::exponentType(int option)
{
    // "2", "2.5" in the system's decimal sign, "3".
    static const std::array<double, 4> exponents{0, 2, 2.5, 3};
    if (option > 0)
        SFP_Exponent_M_->setText(PlainText(DynamicValue(exponents[std::size_t(option)])));
    SFP_Exponent_M_->setEnabled(option == 0);
    DrawFanel();
}

void SfpSpecPanel::open(const std::array<float, 3>& flows, const std::array<int, 3>& captionTexts,
                        const std::array<QString, 3>& cubicMetresPerSecond)
{
    SpecFanFlow = flows;
    captionTexts_ = captionTexts;
    rowFlows_ = cubicMetresPerSecond;
    captions();
    setGeometry(parentWidget()->rect());
    show();
    raise();
    DrawFanel();
}

void SfpSpecPanel::captions()
{
    for (std::size_t i = 0; i < 3; ++i)
        if (captionTexts_[i] > 0)
            SFPSpecLabel_[i + 1]->setText(texts_.Strings(captionTexts_[i]) + QStringLiteral(" (") + rowFlows_[i] +
                                          QStringLiteral(" m3/s)"));
}

void SfpSpecPanel::followLanguage()
{
    // The rows keep the flows of the last opening. The curve is drawn again by the unit window, once the
    // caption its flow axis quotes is in the new language.
    captions();
}

float SfpSpecPanel::zeroFlow() const { return float(Read(SFP_ZeroFlow_M_)); }

int SfpSpecPanel::exponentType() const
{
    for (int k = 0; k < 4; ++k)
        if (SFP_ExponentType_M_[std::size_t(k)]->isChecked())
            return k;
    return 0;
}

float SfpSpecPanel::exponent() const { return float(Read(SFP_Exponent_M_)); }

namespace {
// A typed fan power at a hygiene flow is kept within what a run takes, as the unit's other values are.
float hygieneFanPower(double typed)
{
    const InputRange r = input_ranges::HygieneFanPower;
    return std::isfinite(typed) ? float(std::clamp(typed, r.min, r.max)) : float(r.min);
}
}  // namespace

float SfpSpecPanel::sfpHygDay() const
{
    return SFP_FlowData_MCH_[1]->isChecked() ? -999.0f : hygieneFanPower(Read(SFP_FlowData_M_[1]));
}

float SfpSpecPanel::sfpHygNight() const
{
    return SFP_FlowData_MCH_[2]->isChecked() ? -999.0f : hygieneFanPower(Read(SFP_FlowData_M_[2]));
}

float SfpSpecPanel::curveSfpAtRow(int row) const
{
    // The SFP the curve gives at the row's flow as a share of the maximum flow; the SFP at the maximum
    // flow where there is no maximum flow to share, and 0 where the boxes give no finite value.
    try {
        const double S = Read(SFP_FlowData_M_[0]), V1 = Read(SFP_ZeroFlow_M_), n = Read(SFP_Exponent_M_);
        const double q = SpecFanFlow[0];
        const double f = q > 0 ? SpecFanFlow[std::size_t(row)] / q : 1.0;
        const double sfp = std::isfinite(f) && f >= 0 ? ahu::SfpAtShare(S, V1, n, f) : S;
        const float value = float(sfp);
        return std::isfinite(value) ? value : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

void SfpSpecPanel::DrawFanel()
{
    // A run-time error while drawing (a number beyond what the drawing can hold, typed on the way to a
    // value the box refuses) ends the drawing quietly; what was drawn stays.
    try {
        drawCurve();
    } catch (const std::exception&) {
    }
}

void SfpSpecPanel::drawCurve()
{
    const double S = Read(SFP_FlowData_M_[0]), V1 = Read(SFP_ZeroFlow_M_), n = Read(SFP_Exponent_M_);
    const double q = SpecFanFlow[0];
    const ahu::FanPowerRange range = ahu::FanPowerCurveRange(S, V1, n, q);
    const double top = range.top, bottom = range.bottom, r = top - bottom;
    PictureBox& p = *FanPower_;
    p.Cls();
    for (QLabel* l : p.findChildren<QLabel*>())
        l->hide();
    if (!(0.05 * r > 0) || !std::isfinite(r))
        return;
    p.Scale(-5, top + 0.05 * r, 105, bottom - 0.05 * r);
    p.setDrawWidth(1);
    p.FilledBox(-4, bottom - 0.04 * r, 104, top + 0.04 * r, 0xFFFFFF);
    const std::uint32_t grey = 0xC0C0C0;
    for (double y : {top, (top + bottom) / 2, bottom})
        p.Line(0, y, 100, y, grey);
    p.Line(0, top, 0, bottom, grey);
    for (int x = 0; x <= 100; x += 10)
        p.Line(x, bottom, x, bottom + 0.04 * r, grey);
    // The texts: the flow axis in % of the maximum flow (the maximum flow in l/s m², then the caption of the
    // window's calculated flow), the power axis in W/m².
    const std::array<std::pair<QPointF, QString>, 5> texts{{
        {{-2, bottom + 0.2 * r}, QStringLiteral("0")},
        {{60, bottom + 0.2 * r}, kr7::FormatByMagnitude(q) + QLatin1Char(' ') + (flowCaption ? flowCaption() : QString())},
        {{-5, bottom + 0.06 * r}, kr7::FormatByMagnitude(bottom)},
        {{-5, (top + bottom) / 2 + 0.06 * r}, kr7::FormatByMagnitude((top + bottom) / 2)},
        {{-5, top + 0.06 * r}, kr7::FormatByMagnitude(top) + QStringLiteral(" [W/m²]")},
    }};
    for (int i = 0; i < int(texts.size()); ++i) {
        const QString name = QStringLiteral("FanPowerText_%1").arg(i);
        QLabel* l = p.findChild<QLabel*>(name);
        if (!l) {
            l = Named(new QLabel(&p), name);
            l->setProperty("DataText", true);
        }
        l->setText(texts[std::size_t(i)].second);
        l->adjustSize();
        QPoint at = p.toPixels(texts[std::size_t(i)].first.x(), texts[std::size_t(i)].first.y()).toPoint();
        at.setX(std::clamp(at.x(), 0, std::max(0, p.width() - l->width())));
        l->move(at);
        l->show();
    }
    double px = 0, py = S * V1 * q;
    for (int i = 1; i <= 100; ++i) {
        const double y = q * ahu::SfpAtShare(S, V1, n, i / 100.0);
        if (!std::isfinite(y))
            break;
        p.Line(px, py, i, y, 0x000000);
        px = i;
        py = y;
    }
    // A typed SFP at a hygiene flow: where that flow and its power lie.
    for (int i = 1; i <= 2; ++i) {
        if (SFP_FlowData_MCH_[i]->isChecked() || q == 0)
            continue;
        const double x = SpecFanFlow[std::size_t(i)] / q * 100;
        const double y = SpecFanFlow[std::size_t(i)] * Read(SFP_FlowData_M_[i]);
        p.Line(x, bottom, x, top, grey);
        p.Line(0, y, x, y, grey);
    }
    const std::array<double, 3> shares{0.5, 0.25, 0.1};
    for (int k = 0; k < 3; ++k)
        SFPSpechelp_M_[std::size_t(k)]->setText(
            Format(ahu::SfpAtShare(S, V1, n, shares[std::size_t(k)]), QStringLiteral("0.0")));
    SFPSpechelp_M_[3]->setText(Format(S * V1, QStringLiteral("0.0")));
}

}  // namespace kr7

#include "input/climate_control/unbal_flows.h"

#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "engine/hvac/return_air.h"
#include "model/project/input_ranges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr7 {

namespace {

constexpr int UnbalTextCaption = 7586;
constexpr int UnbalTextSupply = 7588;
constexpr int UnbalTextExhaust = 7589;
constexpr int UnbalTextResult = 7590;
constexpr int UnbalTextReferredTo = 7591;
constexpr int UnbalTextAtFlow = 7592;
constexpr int UnbalTextEfficiency = 3258;
constexpr int UnbalTextOk = 286;

}  // namespace

UnbalFlows::UnbalFlows(Prompt& prompt, const Texts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("UnbalFlows"));
    setProperty("Tag", UnbalTextCaption);
    auto* grid = new QGridLayout(this);
    SF_ = Named(new QLineEdit(this), QStringLiteral("SF"));
    EF_ = Named(new QLineEdit(this), QStringLiteral("EF"));
    Eff_ = Named(new QLineEdit(this), QStringLiteral("Eff"));
    for (QLineEdit* b : {SF_, EF_, Eff_})
        b->setMaximumWidth(90);
    SelSortMinFlow_ = Named(new QComboBox(this), QStringLiteral("SelSortMinFlow"));
    // Unit symbols read the same in every language.
    SelSortMinFlow_->setProperty("DataText", true);
    fillUnits();
    Label2_ = Named(new QLabel(this), QStringLiteral("Label2"));
    Label2_->setProperty("DataText", true);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1_0"), UnbalTextSupply), 0, 0);
    grid->addWidget(SF_, 0, 1);
    grid->addWidget(SelSortMinFlow_, 0, 2, 2, 1, Qt::AlignVCenter);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1_1"), UnbalTextExhaust), 1, 0);
    grid->addWidget(EF_, 1, 1);
    grid->addWidget(Label2_, 0, 3, 2, 1, Qt::AlignVCenter);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("E"), UnbalTextEfficiency), 2, 0);
    grid->addWidget(Eff_, 2, 1);
    Label3_ = Named(new QLabel(this), QStringLiteral("Label3"));
    // It names the flow typed and its unit.
    Label3_->setProperty("DataText", true);
    grid->addWidget(Label3_, 2, 2, 1, 2);
    reslab_ = Named(new QLabel(this), QStringLiteral("reslab"));
    QFont bold = reslab_->font();
    bold.setBold(true);
    reslab_->setFont(bold);
    grid->addWidget(reslab_, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), UnbalTextOk);
    buttons->addWidget(ok);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    // No value is out of reach (a flow's sign and an efficiency beyond 0..100 % go into the formula as
    // typed), but a box must hold a number a Single can: the same three numbers the formula reads.
    fields_.addHeld(SF_, UnbalTextSupply, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    fields_.addHeld(EF_, UnbalTextExhaust, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    fields_.addHeld(Eff_, UnbalTextEfficiency, input_ranges::AnyFinite.min, input_ranges::AnyFinite.max);
    for (QLineEdit* b : {SF_, EF_, Eff_})
        onChange(b, [this] { Eff_Change(); });
    onChange(SelSortMinFlow_, [this] {
        Label2_->setText(SelSortMinFlow_->currentText());
        Eff_Change();
    });
    onClick(ok, [this] { accept(); });
    SetFormLanguageTexts(*this, texts_);
}

void UnbalFlows::Show()
{
    // Only an opening starts from the defaults: shown again while open, it keeps what the user has typed.
    // Each opening fills the unit list anew, in the language chosen now.
    // The boxes are written as the window writes them, so that each keeps its default as the number it
    // goes back to.
    if (!isVisible()) {
        const QSignalBlocker units(SelSortMinFlow_);
        SF_->setText(QStringLiteral("5"));
        EF_->setText(QStringLiteral("5"));
        Eff_->setText(QStringLiteral("80"));
        fillUnits();
        SelSortMinFlow_->setCurrentIndex(0);
    }
    Label2_->setText(SelSortMinFlow_->currentText());
    Eff_Change();
    show();
    raise();
    activateWindow();
}

void UnbalFlows::fillUnits()
{
    const QSignalBlocker block(SelSortMinFlow_);
    const int chosen = std::max(0, SelSortMinFlow_->currentIndex());
    SelSortMinFlow_->clear();
    for (std::int16_t sort = 0; sort <= 11; ++sort)
        SelSortMinFlow_->addItem(AirFlowSortText(sort, texts_));
    SelSortMinFlow_->setCurrentIndex(chosen);
}

void UnbalFlows::followLanguage()
{
    fillUnits();
    Label2_->setText(SelSortMinFlow_->currentText());
    Eff_Change();
}

void UnbalFlows::Eff_Change()
{
    // Read as the user types: a text that is no number, or too large to hold, counts as 0 until the box
    // refuses it when it is left; a number beyond the single range counts as its largest value.
    auto value = [](const QLineEdit* b) {
        const double v = NumValueOrZero(b->text());
        constexpr double largest = std::numeric_limits<float>::max();
        return float(std::isnan(v) ? 0.0 : std::clamp(v, -largest, largest));
    };
    const float S = value(SF_), X = value(EF_);
    const float qmax = std::fabs(MaxSingle(S, X));
    const float qmin = std::fabs(MinSingle(S, X));
    // The same exchanger as the return-air unit's: beyond the range of the exponential the efficiency
    // has reached its limit, the flow ratio.
    const float eta = RetAir_Class().UnbalFlow(qmin, qmax, value(Eff_));
    const bool supplyReference = std::fabs(S) >= std::fabs(X);
    reslab_->setText(texts_.Strings(UnbalTextResult) + Format(eta, QStringLiteral("0.0")) + QStringLiteral("% ") +
                     texts_.Strings(UnbalTextReferredTo) + QStringLiteral(" ") +
                     texts_.Strings(supplyReference ? UnbalTextSupply : UnbalTextExhaust));
    Label3_->setText(QStringLiteral("% ") + texts_.Strings(UnbalTextAtFlow) + QStringLiteral(" ") +
                     (supplyReference ? SF_->text() : EF_->text()) + QStringLiteral(" ") + Label2_->text());
}

}  // namespace kr7

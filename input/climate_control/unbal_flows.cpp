#include "input/climate_control/unbal_flows.h"

#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "engine/hvac/return_air.h"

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
    : QDialog(parent), prompt_(prompt), texts_(texts)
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
    for (std::int16_t sort = 0; sort <= 11; ++sort)
        SelSortMinFlow_->addItem(AirFlowSortText(sort, texts_));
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
    if (!isVisible()) {
        const QSignalBlocker a(SF_), b(EF_), c(Eff_), d(SelSortMinFlow_);
        SF_->setText(QStringLiteral("5"));
        EF_->setText(QStringLiteral("5"));
        Eff_->setText(QStringLiteral("80"));
        SelSortMinFlow_->setCurrentIndex(0);
    }
    Label2_->setText(SelSortMinFlow_->currentText());
    Eff_Change();
    show();
    raise();
    activateWindow();
}

void UnbalFlows::Eff_Change()
{
    // Read as every input box is read, so that a number too large to hold stops nothing; a number beyond
    // the single range counts as its largest value.
    auto value = [this](const QLineEdit* b) {
        const double v = NumValue(b->text(), prompt_, texts_).toDouble();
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

/*
 * Maps one float of the climate to three radio buttons and back. Form_Load picks the button from
 * the stored factor, and Ok_Click writes the factor of the button then chosen; between the two the
 * climate is not touched. The constructor only builds the widgets, so Form_Load must run before
 * the window is shown, which Show sees to.
 */
#include "input/air_treatment/latent_cool.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "model/climate/climate_class.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kr7 {

namespace {

enum : int {
    TitleText = 9333,
    HeadingText = 3761,
    StandardText = 3762,
    HumidText = 3763,
    OwnText = 3764,
    OkText = 247,     // "ok"
    CancelText = 8124,  // "cancel"
};

}  // namespace

LatentCool::LatentCool(Prompt& prompt, const Texts& texts, ClimateClass& climate, QWidget* parent)
    : QDialog(parent), climate_(climate), fields_(prompt, texts, this)
{
    setObjectName(QStringLiteral("LatentCool"));
    setProperty("Tag", int(TitleText));
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), HeadingText), 0, 0, 1, 2);
    const int captions[3] = {StandardText, HumidText, OwnText};
    for (int i = 0; i < 3; ++i) {
        OptionD_[std::size_t(i)] = Named(new QRadioButton(this), QStringLiteral("OptionD_%1").arg(i), captions[i]);
        // Row 0 holds the heading, so the third option lands in row 3 beside its input box.
        grid->addWidget(OptionD_[std::size_t(i)], i + 1, 0);
    }
    OptionDvalue_ = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("OptionDvalue"));
    OptionDvalue_->setMaximumWidth(90);
    grid->addWidget(OptionDvalue_, 3, 1);
    // The own value is kept in its box until OK; only a chosen own value is checked there. It has no
    // limits beyond what the factor can hold.
    fields_.addHeld(OptionDvalue_, OwnText, -LatentFactorMax, LatentFactorMax);
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), CancelText);
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    grid->addWidget(ok, 4, 0);
    grid->addWidget(cancel, 4, 1);
    // OK goes to Ok_Click and not straight to accept, since a refused value has to keep the window
    // open.
    connect(ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts);
}

void LatentCool::Form_Load()
{
    const float f = climate_.Fuktkompensering;
    // Clears an own value left from an earlier opening when a fixed factor is now in force.
    OptionDvalue_->setText(QStringLiteral("0"));
    // Exact comparison works because OK stores these same constants; 0.31 already counts as an own
    // value.
    if (f == StandardLatentFactor) {
        OptionD_[0]->setChecked(true);
    } else if (f != HumidLatentFactor) {
        OptionD_[2]->setChecked(true);
        OptionDvalue_->setText(NumberFieldText(double(f)));
    } else {
        OptionD_[1]->setChecked(true);
    }
}

void LatentCool::Show()
{
    Form_Load();
    exec();
}

void LatentCool::Ok_Click()
{
    if (OptionD_[0]->isChecked()) {
        climate_.Fuktkompensering = StandardLatentFactor;
    } else if (OptionD_[1]->isChecked()) {
        climate_.Fuktkompensering = HumidLatentFactor;
    } else if (OptionD_[2]->isChecked()) {
        // A refused own value leaves the window open and the factor as it was.
        if (!fields_.checkAll())
            return;
        // checkAll has passed, so a value is there, and the field's limits keep it within float
        // range.
        climate_.Fuktkompensering = static_cast<float>(*fields_.value(OptionDvalue_));
    }
    accept();
}

}  // namespace kr7

/*
 * Asks which direction the present south facade is to take and turns the caller's edit values on
 * OK. A radio click only records the choice; ok_Click applies it and accepts, while cancel rejects
 * without touching the values. They are held by reference, so they must outlive the dialog.
 */
#include "input/solar/skift_fasad.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {
enum : int {
    BecomesText = 3014,
    EastText = 3013,
    WestText = 3012,
    NorthText = 1871,
    OkText = 286,
    CancelText = 287,
};
}  // namespace

skift_fasad::skift_fasad(envelope::BuildingEditValues& edit, const Texts& texts, QWidget* parent)
    : QDialog(parent), edit_(edit)
{
    setObjectName(QStringLiteral("skift_fasad"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), BecomesText));
    const int captions[3] = {EastText, WestText, NorthText};
    for (int i = 0; i < 3; ++i) {
        fasad[i] = Named(new QRadioButton(this), QStringLiteral("fasad_%1").arg(i), captions[i]);
        layout->addWidget(fasad[i]);
        connect(fasad[i], &QRadioButton::clicked, this, [this, i] { fasad_Click(i); });
    }
    // setChecked does not emit clicked, so fasad_Click does not run here; the marked button agrees
    // with choice_ because that starts at 1.
    fasad[0]->setChecked(true);
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok"), OkText);
    auto* cancel = Named(new QPushButton(this), QStringLiteral("cancel"), CancelText);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormLanguageTexts(*this, texts);
    // The dialog has no caption of its own.
    setWindowTitle(QStringLiteral(" "));
}

void skift_fasad::fasad_Click(int index)
{
    // Buttons count from 0 and turns from 1: fasad_1, west, gives choice 2.
    choice_ = index + 1;
}

void skift_fasad::ok_Click()
{
    // Turns the values as they stand now, so a second call would turn them further.
    RotateFacades(edit_, envelope::FacadeTurn(choice_));
    accept();
}

}  // namespace kr7

/*
 * Puts five exclusive radio buttons in a dialog and hands the index of a clicked one to the
 * drawPart callback, which redraws while the wait cursor shows. The bottom button passes -1 and
 * then accepts the dialog. The widgets get their text numbers while they are built, so the
 * language texts are applied last in the constructor.
 */
#include "results/views/show_energy.h"

#include "core/ui/form_translation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kr7 {

namespace {

enum ShowEnergyText {
    SeCaption = 2955,
    SeCancel = 287,
    SePrompt = 2961,
};
// Sub-areas 0..4 from the top: regained energy, heating coil, cooling coil, radiators, supply-air cooling.
constexpr int SelectionTexts[5] = {2960, 2959, 2958, 2957, 2956};

}  // namespace

ShowEnergy::ShowEnergy(ShowEnergyContext context, QWidget* parent) : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("ShowEnergy"));
    setProperty("Tag", int(SeCaption));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        selection_[std::size_t(i)] = Named(new QRadioButton(this), QStringLiteral("selection_%1").arg(i), SelectionTexts[i]);
        group->addButton(selection_[std::size_t(i)], i);
        layout->addWidget(selection_[std::size_t(i)]);
        // The clicked signal comes from the button the user picks; toggled would also fire for the
        // one that loses its mark and redraw twice.
        connect(selection_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { Selection_Click(i); });
    }
    auto* bottom = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), QStringLiteral("ok_knapp"), SeCancel);
    connect(ok, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
    bottom->addWidget(ok);
    bottom->addStretch(1);
    bottom->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), SePrompt));
    layout->addLayout(bottom);
    SetFormLanguageTexts(*this, c_.texts);
}

void ShowEnergy::Selection_Click(int index)
{
    // Calling an empty std::function throws, so a missing callback ends here.
    if (index < 0 || index > 4 || !c_.drawPart)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c_.drawPart(std::int16_t(index));
    QApplication::restoreOverrideCursor();
}

void ShowEnergy::OK_knapp_Click()
{
    if (c_.drawPart)
        c_.drawPart(-1);
    accept();
}

}  // namespace kr7

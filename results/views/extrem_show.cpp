/*
 * Puts one more button on the shared extreme-value panel; a click runs the caller's callback, and
 * when the dialog it returns finishes, the panel runs Form_Activate again.
 */
#include "results/views/extrem_show.h"

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace kr7 {

namespace {
constexpr int ShowChartText = 5926;
}

Extrem_Show::Extrem_Show(ExtremeWindowContext context, std::function<QDialog*()> showExt, QWidget* parent)
    : ExtremePanelWindow(std::move(context), QStringLiteral("Extrem_Show"), parent), showExt_(std::move(showExt))
{
    ShowExt = Named(new QPushButton(Knapp_ram), QStringLiteral("ShowExt"), ShowChartText);
    // The cast is unchecked, so the base constructor must already have given Knapp_ram a grid
    // layout.
    static_cast<QGridLayout*>(Knapp_ram->layout())->addWidget(ShowExt, 3, 1, Qt::AlignRight);
    connect(ShowExt, &QPushButton::clicked, this, [this] { ShowExt_Click(); });
}

void Extrem_Show::activated()
{
    ShowExt->show();
    ExtremePanelWindow::activated();
}

void Extrem_Show::ShowExt_Click()
{
    // Calling an empty std::function would throw.
    if (!showExt_)
        return;
    // Each click connects anew; single-shot keeps a reused dialog from running Form_Activate once
    // per earlier click.
    if (QDialog* twin = showExt_())
        connect(twin, &QDialog::finished, this, [this] { Form_Activate(); }, Qt::SingleShotConnection);
}

}  // namespace kr7

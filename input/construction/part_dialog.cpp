/*
 * Holds references to the working copy, the prompt and the texts, so these must outlive the
 * dialog. addButtons builds the button row and leaves checking and storing to the ok handler it is
 * given. That handler finishes through confirm, which reports and closes, while Cancel goes
 * straight to reject and reports nothing.
 */
#include "input/construction/part_dialog.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "input/construction/part_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace kr7 {

namespace {
constexpr int TextCalculator = 8142;
}

ConstructionPartDialog::ConstructionPartDialog(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts,
                                               PartDialogHooks hooks, QWidget* owner, const QString& name,
                                               int titleText)
    : QDialog(owner), copy_(copy), prompt_(prompt), texts_(texts), hooks_(std::move(hooks)), owner_(owner),
      fields_(prompt, texts, this)
{
    setObjectName(name);
    if (titleText != 0)
        setProperty("Tag", titleText);
}

void ConstructionPartDialog::confirm(bool changed, bool stored)
{
    // The hook runs before accept, so the construction window hears of the change while this
    // dialog is still open; an empty hook is skipped.
    if (hooks_.confirmed)
        hooks_.confirmed(changed, stored);
    accept();
}

void ConstructionPartDialog::addButtons(QGridLayout* grid, int row, int columns, const char* okName, int okText,
                                        const char* cancelName, std::function<void()> ok, bool withCalculator)
{
    auto* buttons = new QHBoxLayout;
    if (withCalculator && hooks_.startCalculator) {
        auto* calc = Named(new QPushButton(this), QStringLiteral("Calc"), TextCalculator);
        calc->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));
        connect(calc, &QPushButton::clicked, this, [this] { hooks_.startCalculator(); });
        buttons->addWidget(calc);
    }
    buttons->addStretch();
    AddOkCancel(buttons, this, QString::fromLatin1(cancelName), std::move(ok), [this] { reject(); });
    // AddOkCancel returns nothing, so its button is found by the name Ok it was just given, which
    // must happen before the renaming.
    auto* okButton = findChild<QPushButton*>(QStringLiteral("Ok"));
    okButton->setObjectName(QString::fromLatin1(okName));
    okButton->setProperty("Tag", okText);
    grid->addLayout(buttons, row, 0, 1, columns);
}

}  // namespace kr7

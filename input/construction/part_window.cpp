#include "input/construction/part_window.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace kr7 {

namespace {
constexpr int TextComesLater = 8200;
constexpr int TextCalculator = 7599;
}

QPushButton* ComesLaterButton(QWidget* parent, const QString& name, int textNumber, const Texts& texts)
{
    auto* b = Named(new QPushButton(parent), name, textNumber);
    b->setEnabled(false);
    b->setProperty("ComesLater", true);
    b->setToolTip(texts.Strings(TextComesLater));
    return b;
}

void RestoreComesLaterTips(QWidget& window, const Texts& texts)
{
    for (auto* b : window.findChildren<QPushButton*>())
        if (b->property("ComesLater").toBool())
            b->setToolTip(texts.Strings(TextComesLater));
}

ConstructionPartWindow::ConstructionPartWindow(Bygg_kon& owner, Prompt& prompt, const Texts& texts,
                                               const QString& name, int titleText)
    // A window of its own beside the construction window, not its child: disabling the construction
    // window must not disable this one.
    : QDialog(owner.parentWidget()), owner_(owner), prompt_(prompt), texts_(texts), fields_(prompt, texts, this)
{
    setObjectName(name);
    if (titleText != 0)
        setProperty("Tag", titleText);
    setModal(false);
}

void ConstructionPartWindow::open()
{
    owner_.setEnabled(false);
    SetFormLanguageTexts(*this, texts_);
    show();
    raise();
    activateWindow();
}

void ConstructionPartWindow::done(int result)
{
    QDialog::done(result);
    owner_.setEnabled(true);
}

void ConstructionPartWindow::confirm(const QString& fullName, const QString& shortForm, bool inputChanged)
{
    owner_.partConfirmed(fullName, shortForm, inputChanged);
    accept();
}

ConstructionWorkingCopy& ConstructionPartWindow::copy() const { return owner_.workingCopy(); }

QPushButton* ConstructionPartWindow::calculatorButton()
{
    if (!owner_.calculator())
        return nullptr;
    auto* calc = Named(new QPushButton(QStringLiteral("\u2211"), this), QStringLiteral("Calc"));
    calc->setToolTip(texts_.Strings(TextCalculator));
    calc->setFixedWidth(32);
    connect(calc, &QPushButton::clicked, this, [this] { owner_.calculator()(); });
    return calc;
}

QPushButton* ConstructionPartWindow::addOkCancel(QGridLayout* grid, int row, int column, const char* okName,
                                                 int okText, const char* cancelName, int cancelText,
                                                 bool withCalculator)
{
    auto* buttons = new QHBoxLayout;
    if (QPushButton* calc = withCalculator ? calculatorButton() : nullptr)
        buttons->addWidget(calc);
    buttons->addStretch();
    auto* ok = Named(new QPushButton(this), QString::fromLatin1(okName), okText);
    auto* cancel = Named(new QPushButton(this), QString::fromLatin1(cancelName), cancelText);
    // Going to Cancel checks no number field.
    cancel->setProperty("CancelsInput", true);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, row, 0, 1, column);
    return ok;
}

}  // namespace kr7

/*
 * Builds and runs the pieces that part windows have in common. Controls are created with a name
 * and mostly a text number but no caption, and TranslatePartWindow fills in the words later, so it
 * has to run after the controls exist. WaitForOneTick is the exception to plain construction: it
 * runs a nested event loop inside the caller's handler.
 */
#include "input/construction/part_window.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kr7 {

namespace {

enum : int {
    TextOk = 286,
    TextCancel = 287,
    TextInputError = 1980,
    TextComesLater = 8200,
};

}  // namespace

void TranslatePartWindow(QWidget& window, const Texts& texts)
{
    SetFormLanguageTexts(window, texts);
    // The translation gives buttons their captions as tooltips.
    for (auto* b : window.findChildren<QPushButton*>())
        if (b->property("ComesLater").toBool())
            b->setToolTip(texts.Strings(TextComesLater));
}

// Sets only the mark; the tooltip appears when TranslatePartWindow runs afterwards.
void MarkComesLater(QPushButton* button)
{
    button->setEnabled(false);
    button->setProperty("ComesLater", true);
}

QWidget* PartRowTitle(QWidget* parent, int row, int title, int help, std::function<void()> onHelp)
{
    auto* head = new QWidget(parent);
    auto* l = new QHBoxLayout(head);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = Named(new QLabel(head), QStringLiteral("RowTitle_%1").arg(row), title);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    l->addWidget(label);
    // Row 2 with help 40 gives the names RowTitle_2 and ask_40.
    auto* ask = Named(new QPushButton(QStringLiteral("?"), head), QStringLiteral("ask_%1").arg(help));
    ask->setFixedWidth(28);
    QObject::connect(ask, &QPushButton::clicked, head, std::move(onHelp));
    l->addWidget(ask);
    l->addStretch();
    return head;
}

void AddOkCancel(QBoxLayout* layout, QWidget* window, const QString& cancelName, std::function<void()> ok,
                 std::function<void()> cancel)
{
    auto* okButton = Named(new QPushButton(window), QStringLiteral("Ok"), TextOk);
    okButton->setDefault(true);
    auto* cancelButton = Named(new QPushButton(window), cancelName, TextCancel);
    cancelButton->setProperty("CancelsInput", true);
    QObject::connect(okButton, &QPushButton::clicked, window, std::move(ok));
    QObject::connect(cancelButton, &QPushButton::clicked, window, std::move(cancel));
    layout->addWidget(okButton, 0, Qt::AlignBottom);
    layout->addWidget(cancelButton, 0, Qt::AlignBottom);
}

void RefusePartInput(Prompt& prompt, const Texts& texts, int first, int second)
{
    prompt.message(texts.Strings(first) + QLatin1Char('\n') + texts.Strings(second), Buttons::Ok, Icon::Critical,
                   texts.Strings(TextInputError));
}

bool WaitForOneTick(QDialog& window, QTimer& timer, const bool& ticked)
{
    bool closed = false;
    const QMetaObject::Connection closing =
        QObject::connect(&window, &QDialog::finished, &window, [&closed] { closed = true; });
    // A window closed meanwhile must not be deleted under the handler that waits (the option button that
    // started the change is still being clicked): it goes once that handler has returned.
    const bool deleteOnClose = window.testAttribute(Qt::WA_DeleteOnClose);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    timer.start();
    // Sleeps until an event arrives, so ticked has to be set by a handler that this loop runs; if
    // it is already true on entry, nothing is waited for.
    while (!ticked && !closed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The lambda refers to the local closed, so the connection must not outlive this call.
    QObject::disconnect(closing);
    window.setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
    // Closing wins: if the tick and the close arrive in the same pass, the result is still false.
    if (!closed)
        return true;
    timer.stop();
    // The close happened while the attribute was off, so Qt did not delete the window then; the
    // deletion is queued here instead.
    if (deleteOnClose)
        window.deleteLater();
    return false;
}

}  // namespace kr7

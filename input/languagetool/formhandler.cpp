/*
 * A modal dialog whose buttons run operations on the language file of another window, the client.
 * offerLanguageTool sets the client and then runs the dialog, and showEvent translates the
 * dialog's own texts before it appears. The button handlers pass the work on to StdLang_Class and
 * do nothing while there is no client.
 */
#include "input/languagetool/formhandler.h"

#include "core/base/prompt.h"
#include "core/settings/std_lang.h"
#include "input/languagetool/form_texts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kr7 {

namespace {

// Positions of the design are in twips; 15 twips make a pixel on a 96 dpi screen.
QRect twips(int left, int top, int width, int height)
{
    // Integer division drops any remainder; the values used here are multiples of 15, so 3855 by
    // 255 twips is exactly 257 by 17 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace

Formhandler::Formhandler(StdLang_Class& texts, Prompt& prompt, QWidget* parent)
    : QDialog(parent), texts_(texts), prompt_(prompt)
{
    setObjectName(QStringLiteral("Formhandler"));
    setWindowTitle(QStringLiteral("Formhandler"));
    setFixedSize(4560 / 15, 4560 / 15);
    setModal(true);

    formName_ = new QLabel(this);
    formName_->setObjectName(QStringLiteral("FormName"));
    formName_->setGeometry(twips(360, 360, 3855, 255));

    auto* command1 = new QPushButton(QStringLiteral("Delet same row"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twips(480, 840, 3375, 375));
    connect(command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Stored before any translation, because showEvent uses these captions as lookup keys each
    // time.
    captions_.push_back({command1, command1->text()});

    // index is the number of the file operation, not the place in the list.
    struct Button { int index; const char* caption; int left, top, width, height; };
    constexpr Button buttons[] = {
        {1, "put in keycodes (english)", 2280, 1560, 1575, 495},
        {0, "Create language file", 480, 2160, 1575, 495},
        {2, "put in text (language)", 2280, 2160, 1575, 495},
        {3, "Make the file english", 480, 2880, 1575, 495},
        {4, "Make the standard file english", 480, 3600, 3375, 495},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QStringLiteral("LangCreate_%1").arg(b.index));
        button->setGeometry(twips(b.left, b.top, b.width, b.height));
        // Copied because the lambda outlives the loop variable.
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { LangCreate_Click(index); });
        captions_.push_back({button, button->text()});
    }
}

void Formhandler::setClientForm(QWidget* client)
{
    // The QPointer turns null when the client is destroyed, so the handlers' test also covers a
    // closed and deleted window.
    client_ = client;
    formName_->setText(client ? client->objectName() : QString());
}

void Formhandler::showEvent(QShowEvent* event)
{
    // The tool's own texts come from its own language file at each opening, starting from its fixed
    // captions, so that they follow a change of language made while the tool was closed.
    setWindowTitle(QStringLiteral("Formhandler"));
    for (const auto& [button, caption] : captions_)
        qobject_cast<QPushButton*>(button)->setText(caption);
    // FormName is a named label like any other, so SetForm would translate the client's name too;
    // it is put back afterwards.
    const QString clientName = formName_->text();
    SetForm(texts_, *this, prompt_);
    formName_->setText(clientName);
    QDialog::showEvent(event);
}

void Formhandler::LangCreate_Click(int index)
{
    if (!client_)
        return;
    // The rows are read from the client at the click, for every operation, so they hold the texts
    // it shows at that moment.
    texts_.CreateFile(windowRows(*client_, prompt_), static_cast<std::int16_t>(index));
}

void Formhandler::Command1_Click()
{
    if (!client_)
        return;
    texts_.DeleteSameRows(client_->objectName());
}

bool offerLanguageTool(const QMouseEvent& event, QWidget& client, Formhandler& tool)
{
    if (event.button() != Qt::RightButton)
        return false;
    // The client must be set before exec, which returns only when the dialog is closed. How it was
    // closed makes no difference to the result.
    tool.setClientForm(&client);
    tool.exec();
    return true;
}

}  // namespace kr7

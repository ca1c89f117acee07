/*
 * Builds a frameless tool window with a close box in its top left corner and a read-only text box,
 * white on dark red. showAt fills, places and shows it; closing it also destroys it, so a new one
 * is built for the next showing.
 */
#include "input/construction/key_info.h"

#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>

namespace kr7 {

namespace {
constexpr int TextClose = 3421;
}

KeyInfo::KeyInfo(const Texts& texts, QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KeyInfo"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 12, 12);
    Check3D1_ = Named(new QCheckBox(this), QStringLiteral("Check3D1"), TextClose);
    grid->addWidget(Check3D1_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    Text_ = Named(new QPlainTextEdit(this), QStringLiteral("Text"));
    Text_->setReadOnly(true);
    QPalette red = Text_->palette();
    red.setColor(QPalette::Base, QColor(128, 0, 0));
    red.setColor(QPalette::Text, Qt::white);
    Text_->setPalette(red);
    Text_->setFixedSize(243, 73);
    grid->addWidget(Text_, 1, 1);
    SetFormLanguageTexts(*this, texts);
    // Only the box shows; its caption is its tooltip.
    Check3D1_->setToolTip(Check3D1_->text());
    // Cleared only after the translated caption has gone into the tooltip; the other order would
    // leave the tooltip empty.
    Check3D1_->setText(QString());
    connect(Check3D1_, &QCheckBox::clicked, this, &QWidget::close);
    // The deletion follows the close through the event loop, so a holder needs a pointer that
    // turns null by itself, as Kon_floor's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
}

void KeyInfo::showAt(const QPoint& topLeft, const QString& text)
{
    Text_->setPlainText(text);
    move(topLeft);
    show();
}

QString KeyInfo::text() const { return Text_->toPlainText(); }

}  // namespace kr7

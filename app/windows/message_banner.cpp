#include "app/windows/message_banner.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

namespace {
constexpr int DesignText = 2052;
// The banner stands 50 twips left of and 300 twips above the main window's centre (15 twips a pixel).
constexpr int LeftOfCentre = 50 / 15, AboveCentre = 300 / 15;
}  // namespace

Message::Message(const Texts& texts, QWidget& mainWindow) : QFrame(&mainWindow), main_(mainWindow)
{
    setObjectName(QStringLiteral("Message"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    // The label carries no tag: a translation of the main window must not write over the caller's text.
    Text = Named(new QLabel(texts.Strings(DesignText), this), QStringLiteral("Text"));
    Text->setAlignment(Qt::AlignCenter);
    QFont font = Text->font();
    font.setPointSize(12);
    Text->setFont(font);
    layout->addWidget(Text);
    Stopme = new QTimer(this);
    Stopme->setObjectName(QStringLiteral("Stopme"));
    Stopme->setSingleShot(true);
    Stopme->setInterval(1200);
    connect(Stopme, &QTimer::timeout, this, &QWidget::hide);
    // The texts shown are the file's own news.
    Text->setProperty("DataText", true);
    hide();
    main_.installEventFilter(this);
}

QPoint BoxPlaceOverMainWindow(const QSize& mainWindow, const QSize& box)
{
    return {(mainWindow.width() - box.width()) / 2 - LeftOfCentre, (mainWindow.height() - box.height()) / 2 - AboveCentre};
}

void Message::place()
{
    move(BoxPlaceOverMainWindow(main_.size(), size()));
}

bool Message::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &main_ && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

void Message::showText(const QString& text)
{
    Stopme->stop();
    Text->setText(text);
    adjustSize();
    place();
    show();
    raise();
    // The reader works on while the banner is up: it is drawn now, not when the work is done.
    repaint();
}

void Message::stopSoon()
{
    if (isVisible())
        Stopme->start();
}

void ShowFileInformation(QWidget& mainWindow, const Texts& texts, const QString& text)
{
    auto* banner = mainWindow.findChild<Message*>(QStringLiteral("Message"), Qt::FindDirectChildrenOnly);
    if (!banner) {
        if (text.isEmpty())
            return;
        banner = new Message(texts, mainWindow);
    }
    if (text.isEmpty())
        banner->stopSoon();
    else
        banner->showText(text);
}

void HideFileInformation(QWidget& mainWindow)
{
    if (auto* banner = mainWindow.findChild<Message*>(QStringLiteral("Message"), Qt::FindDirectChildrenOnly)) {
        banner->Stopme->stop();
        banner->hide();
    }
}

}  // namespace kr7

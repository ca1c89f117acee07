#include "app/startup/present.h"

#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// Tags of the entries: the three type buildings, last saved, open project, reset, restore.
constexpr std::array<int, 7> kEntryTags{4361, 4362, 4365, 4364, 4366, 8151, 8152};

}  // namespace

Present::Present(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts)
{
    setObjectName(QStringLiteral("Present"));
    setProperty("Tag", 8150);
    setWindowTitle(QString::number(8150));

    auto* layout = new QVBoxLayout(this);
    MyFront = Named(new QLabel(QStringLiteral("KR⁷"), this), QStringLiteral("MyFront"));
    QFont big = MyFront->font();
    big.setPointSize(big.pointSize() * 4);
    big.setBold(true);
    MyFront->setFont(big);
    MyFront->setAlignment(Qt::AlignCenter);
    layout->addWidget(MyFront);

    Panel3D1 = Named(new QWidget(this), QStringLiteral("Panel3D1"));
    auto* panel = new QVBoxLayout(Panel3D1);
    VadSker = Named(new QLabel(QString::number(2383), Panel3D1), QStringLiteral("VadSker"), 2383);
    VadSker->setAlignment(Qt::AlignCenter);
    panel->addWidget(VadSker);
    layout->addWidget(Panel3D1);

    auto* menu = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = Named(new QPushButton(QString::number(kEntryTags[i]), this),
                               QStringLiteral("TextIn_%1").arg(i), kEntryTags[i]);
        b->setMinimumWidth(260);
        b->setVisible(false);
        b->installEventFilter(this);
        b->setMouseTracking(true);
        connect(b, &QPushButton::clicked, this, [this, i] { TextIn_Click(i); });
        TextIn[i] = b;
        // Type buildings in the first row, the other choices below.
        if (i < 3)
            menu->addWidget(b, 0, i);
        else if (i < 5)
            menu->addWidget(b, 1, i - 3);
        else
            menu->addWidget(b, 2, i - 5);
    }
    layout->addLayout(menu);
    DERST_0 = Named(new QLabel(QString::number(4367), this), QStringLiteral("DERST_0"), 4367);
    DERST_0->setWordWrap(true);
    DERST_0->setVisible(false);
    layout->addWidget(DERST_0);
    DERSTCheck = Named(new QCheckBox(QString::number(4356), this), QStringLiteral("DERSTCheck"), 4356);
    DERSTCheck->setVisible(false);
    layout->addWidget(DERSTCheck);

    NewVersionSquar = Named(new QFrame(this), QStringLiteral("NewVersionSquar"));
    auto* offer = new QHBoxLayout(NewVersionSquar);
    Label4_0 = Named(new QLabel(QString::number(8175), NewVersionSquar), QStringLiteral("Label4_0"), 8175);
    Label4_1 = Named(new QLabel(NewVersionSquar), QStringLiteral("Label4_1"));
    UppdateDO = Named(new QPushButton(QString::number(8176), NewVersionSquar), QStringLiteral("UppdateDO"), 8176);
    offer->addWidget(Label4_0);
    offer->addWidget(Label4_1, 1);
    offer->addWidget(UppdateDO);
    NewVersionSquar->setVisible(false);
    connect(UppdateDO, &QPushButton::clicked, this, [this] {
        if (update)
            update();
    });
    layout->addWidget(NewVersionSquar);

    auto* bottom = new QHBoxLayout;
    NewVersionX_0 = Named(new QLabel(this), QStringLiteral("NewVersionX_0"));
    Released = Named(new QLabel(this), QStringLiteral("Released"));
    ShutDown = Named(new QPushButton(QString::number(4354), this), QStringLiteral("ShutDown"), 4354);
    connect(ShutDown, &QPushButton::clicked, this, &Present::ShutDown_Click);
    bottom->addWidget(NewVersionX_0);
    bottom->addWidget(Released);
    bottom->addStretch();
    bottom->addWidget(ShutDown);
    layout->addLayout(bottom);

    TimerBase = new QTimer(this);
    TimerBase->setObjectName(QStringLiteral("TimerBase"));
    TimerBase->setInterval(1000);
    connect(TimerBase, &QTimer::timeout, this, [this] { TimerBaseV = 1; });

    SetFormLanguageTexts(*this, texts_);
}

void Present::showProgress(const QString& text)
{
    VadSker->setText(text);
    QCoreApplication::processEvents();
}

void Present::offerUpdate(const QString& availability)
{
    Label4_1->setText(availability);
    NewVersionSquar->setVisible(true);
}

void Present::showMenu()
{
    MyFront->setVisible(false);
    Panel3D1->setVisible(false);
    for (QPushButton* b : TextIn)
        b->setVisible(true);
    DERST_0->setVisible(true);
    DERSTCheck->setVisible(true);
    // The splash was sized for its picture and progress text: the window grows to hold the menu.
    adjustSize();
}

void Present::runMenu()
{
    if (TimerBase->isActive() && TimerBaseV == 0) {
        QEventLoop loop;
        connect(TimerBase, &QTimer::timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    showMenu();
}

void Present::waitForChoice()
{
    waiting_ = true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (SelType != 0)
            loop.quit();
    });
    poll.start();
    if (SelType == 0)
        loop.exec();
    waiting_ = false;
}

void Present::visaAllDara(int index)
{
    if (index == WxT)
        return;
    WxT = index >= 0 && index <= 6 ? index : -1;
    highlight(WxT);
}

void Present::highlight(int index)
{
    // The entry under the mouse stands out light; the others stay dark.
    for (int i = 0; i <= 4; ++i) {
        const bool on = i == index;
        TextIn[i]->setStyleSheet(on ? QStringLiteral("background:#ffffff; color:#000000;")
                                    : QStringLiteral("background:#000950; color:#ffffff;"));
    }
    TextIn[6]->setStyleSheet(index == 6 ? QStringLiteral("background:#800000; color:#ffffff;")
                                        : QStringLiteral("background:#ff0000; color:#ffffff;"));
}

void Present::TextIn_Click(int index)
{
    SetMode = index;
    SelType = 2;
}

void Present::ShutDown_Click()
{
    SetMode = EndChosen;
    SelType = 2;
    hide();
}

void Present::closeEvent(QCloseEvent* event)
{
    // Closing the form while the start-up waits for a choice ends the program, as the end button does.
    if (waiting_) {
        SetMode = EndChosen;
        SelType = 2;
    }
    QDialog::closeEvent(event);
}

void Present::reject()
{
    // Escape: as closing the form.
    if (waiting_) {
        SetMode = EndChosen;
        SelType = 2;
    }
    QDialog::reject();
}

bool Present::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        for (int i = 0; i < 7; ++i)
            if (watched == TextIn[i])
                visaAllDara(i);
    return QDialog::eventFilter(watched, event);
}

}  // namespace kr7

/*
 * Builds the start form from Qt widgets and takes it through its phases: progress texts, the
 * shrinking splash, the menu, and notices laid over them. Clicks on entries, pictures and the end
 * button meet in makeChoice, which stores SetMode and SelType and ends the nested event loop run
 * by waitForChoice. The waiting_ flag decides what a close, Escape or a stray click means at that
 * moment. Showing progress processes events, so a click can change this state in the middle of a
 * start-up step.
 */
#include "app/startup/present.h"

#include "core/settings/language.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

namespace kr7 {

namespace {

// Tags of the entries: the three type buildings, last saved, open project, reset, restore.
constexpr std::array<int, 7> kEntryTags{4361, 4362, 4365, 4364, 4366, 8151, 8152};

// The same colour stands as #000950 in highlight's style sheets, so a change here needs one there
// too, or pictures and text entries no longer match.
const QColor kDark(0x00, 0x09, 0x50);
constexpr int DeleteRegText = 9357;
constexpr int EditionCaptionText = 5063;

// The picture of a start-menu entry: an office block, a house, a school, a saved document or an open
// folder, light on the menu's dark colour, dark on white while the entry is marked.
class EntryPicture : public QWidget {
public:
    // The kind is the entry's index in EnergiPic. Kinds 0 to 3 have their own drawing; any other
    // value gets the open folder.
    EntryPicture(int kind, QWidget* parent) : QWidget(parent), kind_(kind)
    {
        setMinimumSize(120, 80);
        setCursor(Qt::PointingHandCursor);
    }
    // Called on release and may stay empty; the constructor of Present sets it to pass on the
    // picture's index.
    std::function<void()> clicked;
    void setLit(bool lit)
    {
        if (lit_ != lit) {
            lit_ = lit;
            update();
        }
    }

protected:
    // Accepting the press keeps it from travelling up to the form, whose own mousePressEvent would
    // call dismiss.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // As with a button, the click counts when the mouse is released over the picture; dragging out
    // before the release cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), lit_ ? QColor(Qt::white) : kDark);
        // Drawn on a 120 x 80 grid, centred.
        const double scale = std::min(width() / 120.0, height() / 80.0);
        // The offset is applied before the scale, so it is in widget pixels. A widget of 240 x 100
        // gets scale min(2, 1.25) = 1.25, a drawing 150 x 100 pixels large, and an offset of 45
        // across and 0 down.
        p.translate((width() - 120 * scale) / 2, (height() - 80 * scale) / 2);
        p.scale(scale, scale);
        const QColor ink = lit_ ? kDark : QColor(Qt::white);
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        switch (kind_) {
        case 0:  // office block
            p.drawRect(QRectF(40, 8, 40, 66));
            // The windows start at x 45, 56.5 and 68 and at y 13 to 61 in steps of 12, so the last
            // one ends at 75, 68, inside the block's 80, 74.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    p.fillRect(QRectF(45 + col * 11.5, 13 + row * 12, 7, 7), ink);
            break;
        case 1:  // dwelling
            p.drawPolygon(QPolygonF({QPointF(24, 40), QPointF(60, 12), QPointF(96, 40)}));
            p.drawRect(QRectF(32, 40, 56, 34));
            p.drawRect(QRectF(54, 54, 12, 20));
            p.fillRect(QRectF(38, 47, 11, 9), ink);
            p.fillRect(QRectF(71, 47, 11, 9), ink);
            break;
        case 2:  // school
            p.drawRect(QRectF(10, 32, 100, 42));
            // The lower row leaves out columns 3 and 4, which would cover x 51 to 70 and so
            // overlap the door at x 54 to 66.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 8; ++col)
                    if (!(row == 1 && (col == 3 || col == 4)))
                        p.fillRect(QRectF(15 + col * 12, 38 + row * 16, 7, 8), ink);
            p.drawRect(QRectF(54, 58, 12, 16));
            p.drawLine(QPointF(104, 32), QPointF(104, 6));
            p.fillRect(QRectF(104, 6, 12, 8), ink);
            break;
        case 3: {  // the last saved project
            QPainterPath sheet;
            sheet.moveTo(40, 6);
            sheet.lineTo(70, 6);
            sheet.lineTo(82, 18);
            sheet.lineTo(82, 74);
            sheet.lineTo(40, 74);
            sheet.closeSubpath();
            p.drawPath(sheet);
            p.drawPolyline(QPolygonF({QPointF(70, 6), QPointF(70, 18), QPointF(82, 18)}));
            for (int line = 0; line < 4; ++line)
                p.drawLine(QPointF(47, 30 + line * 10), QPointF(75, 30 + line * 10));
            break;
        }
        default: {  // open a project
            QPainterPath folder;
            folder.moveTo(22, 20);
            folder.lineTo(48, 20);
            folder.lineTo(54, 28);
            folder.lineTo(98, 28);
            folder.lineTo(98, 70);
            folder.lineTo(22, 70);
            folder.closeSubpath();
            p.drawPath(folder);
            p.drawPolygon(QPolygonF({QPointF(22, 70), QPointF(34, 40), QPointF(108, 40), QPointF(98, 70)}));
            break;
        }
        }
    }

private:
    int kind_;
    bool lit_ = false;
};

}  // namespace

// Fills gaps without overwriting a language's own wording. A text that is still its bracketed
// number, such as <4354>, counts as a gap, while "open project" under 4366 is kept.
void SetStartFormDefaultTexts(Language& language)
{
    static const std::pair<int, const char*> defaults[] = {
        {4354, "Avsluta KR7"},
        {4355, "Steg i sekvens"},
        {4356, "Visa inte denna meny vid startupp"},
        {4357, "Nytt projekt"},
        {4358, "Filen"},
        {4359, " kan ej hittas! Som startvärden används inbyggd kontortyp."},
        {4361, "typkontor"},
        {4362, "typbostad"},
        {4363, "typskola"},
        {4364, "senaste sparade"},
        {4365, "kontorstyp"},
        {4366, "öppna projekt"},
        {4367, "Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val"},
    };
    // The wordings hold Swedish letters, hence the UTF-8 conversion. The numbers must fit in 16
    // bits, which these do.
    for (const auto& [n, text] : defaults)
        SetMissingLanguageText(language, std::int16_t(n), QString::fromUtf8(text));
}

// Texts is kept by reference and must outlive the form. The widgets are owned by their Qt parents,
// so the member pointers are never deleted here. Most captions are first set to their text number,
// and the last call of the constructor replaces them with the language's wording.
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
    // The pictures choose their entries as the texts do: the type buildings above their texts, the last
    // saved and the open project above theirs.
    for (int i = 0; i < 5; ++i) {
        auto* picture = new EntryPicture(i, this);
        picture->setObjectName(QStringLiteral("EnergiPic_%1").arg(i));
        picture->setVisible(false);
        // The filter lets the form see the pointer enter the picture, which eventFilter turns into
        // a call of visaAllDara.
        picture->installEventFilter(this);
        picture->clicked = [this, i] { TextIn_Click(i); };
        EnergiPic[std::size_t(i)] = picture;
        // Pictures 0 to 2 take row 0, columns 0 to 2, and pictures 3 and 4 take row 2, columns 0
        // and 1. Picture 4 thus sits right above text entry 4, which is in row 3, column 1.
        menu->addWidget(picture, i < 3 ? 0 : 2, i < 3 ? i : i - 3);
    }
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
            menu->addWidget(b, 1, i);
        else if (i < 5)
            menu->addWidget(b, 3, i - 3);
        else
            menu->addWidget(b, 4, i - 5);
    }
    layout->addLayout(menu);
    DERST_0 = Named(new QLabel(QString::number(4367), this), QStringLiteral("DERST_0"), 4367);
    DERST_0->setWordWrap(true);
    DERST_0->setVisible(false);
    layout->addWidget(DERST_0);
    DERSTCheck = Named(new QCheckBox(QString::number(4356), this), QStringLiteral("DERSTCheck"), 4356);
    DERSTCheck->setVisible(false);
    layout->addWidget(DERSTCheck);
    NewVersionX_1 = Named(new QLabel(this), QStringLiteral("NewVersionX_1"));
    layout->addWidget(NewVersionX_1);
    Label2Programstart_step_2 = Named(new QLabel(this), QStringLiteral("Label2Programstart_step_2"));
    Label2Programstart_step_2->setVisible(false);
    layout->addWidget(Label2Programstart_step_2);

    NewVersionSquar = Named(new QFrame(this), QStringLiteral("NewVersionSquar"));
    auto* offer = new QHBoxLayout(NewVersionSquar);
    Label4_0 = Named(new QLabel(QString::number(8175), NewVersionSquar), QStringLiteral("Label4_0"), 8175);
    Label4_1 = Named(new QLabel(NewVersionSquar), QStringLiteral("Label4_1"));
    // The offer carries the server's release text: shown as it is, never as rich text.
    Label4_1->setTextFormat(Qt::PlainText);
    UppdateDO = Named(new QPushButton(QString::number(8176), NewVersionSquar), QStringLiteral("UppdateDO"), 8176);
    offer->addWidget(Label4_0);
    offer->addWidget(Label4_1, 1);
    offer->addWidget(UppdateDO);
    NewVersionSquar->setVisible(false);
    // Here update is the form's std::function member, which hides QWidget::update. It is looked up
    // at the click, so it can be set after construction, and the button does nothing while it is
    // empty.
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
    DeleteReg = Named(new QPushButton(QString::number(DeleteRegText), this), QStringLiteral("DeleteReg"), DeleteRegText);
    connect(DeleteReg, &QPushButton::clicked, this, [this] {
        if (deleteOldStarts)
            deleteOldStarts();
    });
    // The edition's caption in the program's language; its code stays as it is.
    Label2 = Named(new QLabel(QStringLiteral("Utgåva"), this), QStringLiteral("Label2"), EditionCaptionText);
    Label8 = Named(new QLabel(QStringLiteral("A 070801"), this), QStringLiteral("Label8"));
    Label8->setProperty("DataText", true);
    for (int i = 0; i < 2; ++i) {
        pip[std::size_t(i)] = Named(new QFrame(this), QStringLiteral("pip_%1").arg(i));
        pip[std::size_t(i)]->setFixedSize(12, 12);
        setStatusLight(i, QColor(128, 128, 128));
    }
    bottom->addWidget(pip[0]);
    bottom->addWidget(pip[1]);
    bottom->addWidget(Label2);
    bottom->addWidget(Label8);
    bottom->addWidget(NewVersionX_0);
    bottom->addWidget(Released);
    bottom->addStretch();
    bottom->addWidget(DeleteReg);
    bottom->addWidget(ShutDown);
    layout->addLayout(bottom);

    // The message panel lies over the whole form while it shows a notice.
    Message = Named(new QFrame(this), QStringLiteral("Message"));
    Message->setAutoFillBackground(true);
    // The panel is in no layout of the form, so its place must be set by hand: showMessage does it
    // when the notice appears, resizeEvent while it is up.
    auto* message = new QVBoxLayout(Message);
    MessageText = Named(new QLabel(Message), QStringLiteral("MessageText"));
    MessageText->setWordWrap(true);
    MessageText->setAlignment(Qt::AlignCenter);
    MessageText->setProperty("DataText", true);
    MessageOk = Named(new QPushButton(QString::number(16), Message), QStringLiteral("MessageOk"), 16);
    message->addStretch();
    message->addWidget(MessageText);
    message->addWidget(MessageOk, 0, Qt::AlignCenter);
    message->addStretch();
    Message->setVisible(false);
    connect(MessageOk, &QPushButton::clicked, this, &Present::MessageOk_Click);
    TimerShutdown = new QTimer(this);
    TimerShutdown->setObjectName(QStringLiteral("TimerShutdown"));
    TimerShutdown->setInterval(20000);
    // Single shot, so a notice times out once; showMessage starts the time afresh for each notice.
    TimerShutdown->setSingleShot(true);
    connect(TimerShutdown, &QTimer::timeout, this, &Present::endMessage);

    // A click on the splash picture takes the picture away; a click elsewhere puts the form away.
    MyFront->installEventFilter(this);

    TimerBase = new QTimer(this);
    TimerBase->setObjectName(QStringLiteral("TimerBase"));
    TimerBase->setInterval(1000);
    // The timer is not started here. This connection is made before the one in runMenu, and Qt
    // calls slots in the order of connection, so TimerBaseV is already 1 when the waiting loop
    // there is told to quit.
    connect(TimerBase, &QTimer::timeout, this, [this] { TimerBaseV = 1; });

    // Must come after the widgets are built: it goes over the finished form, and a widget added
    // later would keep its number as its caption.
    SetFormLanguageTexts(*this, texts_);
}

// An index other than 0 or 1 is ignored. The style rule names the light by its object name so that
// it applies to that frame alone, and the radius of 6 turns the 12 pixel square into a round
// light.
void Present::setStatusLight(int index, const QColor& colour)
{
    if (index < 0 || index > 1)
        return;
    QFrame* light = pip[std::size_t(index)];
    light->setProperty("fillColour", colour);
    light->setStyleSheet(QStringLiteral("QFrame#%1 { background:%2; border:1px solid #000000; border-radius:6px; }")
                             .arg(light->objectName(), colour.name()));
}

// Processing events lets the label repaint while the start-up holds the thread, but it also
// delivers clicks and keys. The end button may therefore be pressed inside this call, so a caller
// should look at endChosen after it.
void Present::showProgress(const QString& text)
{
    VadSker->setText(text);
    progressShown_ << text;
    QCoreApplication::processEvents();
}

// An empty text hides the label. Events are processed here too, with the same effects as in
// showProgress.
void Present::showStage(const QString& text)
{
    Label2Programstart_step_2->setText(text);
    Label2Programstart_step_2->setVisible(!text.isEmpty());
    QCoreApplication::processEvents();
}

void Present::offerUpdate(const QString& availability)
{
    Label4_1->setText(availability);
    NewVersionSquar->setVisible(true);
}

// Does not animate if the picture is already hidden, for example by a click on it. The inner size
// is read once at the start, so the proportions hold even if the form's layout changes on the way.
void Present::shrinkSplash()
{
    const QSize inner = contentsRect().size();
    if (MyFront->isVisible() && inner.height() > 0) {
        // 100 twips at 15 twips a pixel.
        constexpr double Step = 100.0 / 15.0;
        // With an inner height of 400 the heights run 400, 393, 386 and so on, about 6.67 less
        // each time. The loop stops below 1, after some 60 steps, so no empty size is ever set.
        for (double h = inner.height(); h >= 1.0; h -= Step) {
            MyFront->setFixedSize(int(h / inner.height() * inner.width()), int(h));
            QCoreApplication::processEvents();
        }
    }
    MyFront->setVisible(false);
    // setFixedSize set both the minimum and the maximum; this lifts them, or the label would stay
    // fixed at its last tiny size.
    MyFront->setMinimumSize(0, 0);
    MyFront->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The order matters: entries must be visible before adjustSize measures them, and the form must
// have its new size before it is centred.
void Present::showMenu()
{
    MyFront->setVisible(false);
    Panel3D1->setVisible(false);
    for (QPushButton* b : TextIn)
        b->setVisible(true);
    for (QWidget* picture : EnergiPic)
        picture->setVisible(true);
    DERST_0->setVisible(true);
    DERSTCheck->setVisible(true);
    // The entries start dark; the one under the mouse turns light.
    highlight(WxT);
    // The splash was sized for its picture and progress text: the window grows to hold the menu, and
    // stays on the screen. A splash put away comes back with the menu.
    adjustSize();
    keepOnScreen();
    if (!isVisible())
        show();
}

// On a work area 1366 wide starting at 0, a frame of 1000 goes to x 183. A frame of 1500 would
// give -67, which the maximum raises to 0, so it runs over on the right instead.
void Present::keepOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Centred in the work area; a form larger than it keeps its top left corner inside.
    const int x = std::max(area.left(), area.left() + (area.width() - frame.width()) / 2);
    const int y = std::max(area.top(), area.top() + (area.height() - frame.height()) / 2);
    move(x, y);
}

// Does not wait: the caller goes on at once and anything that must follow the answer belongs in
// acknowledged. A notice still up loses its callback here, as the member is overwritten.
void Present::showMessage(const QString& text, std::function<void()> acknowledged)
{
    Go = 0;
    acknowledged_ = std::move(acknowledged);
    MessageText->setText(text);
    // Needed on each call because resizeEvent leaves a hidden panel at its old size.
    Message->setGeometry(rect());
    Message->setVisible(true);
    Message->raise();
    TimerShutdown->start();
}

void Present::MessageOk_Click()
{
    endMessage();
}

// Shared end for the OK button and the time-out, whichever comes first.
void Present::endMessage()
{
    TimerShutdown->stop();
    Message->setVisible(false);
    // Go is already 1 when the notice has been answered, so a late OK ends here and the callback
    // does not run twice.
    if (Go != 0)
        return;
    Go = 1;
    // The callback is taken out of the member, and Go set, before it runs. It can then call
    // showMessage itself without its new notice or callback being wiped out afterwards.
    if (std::function<void()> done = std::exchange(acknowledged_, {}))
        done();
}

// With no unload set the form is just hidden, and showMenu shows it again.
void Present::dismiss()
{
    // The menu waits for a choice and a notice for its answer: a stray click or key changes nothing.
    if (waiting_ || Message->isVisible())
        return;
    if (unload)
        unload();
    else
        hide();
}

void Present::keyPressEvent(QKeyEvent* event)
{
    // Escape is the form's close; the keys that work the buttons stay theirs.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        // QDialog turns Escape into reject, and Return and Enter into a click on the default
        // button. Passing them on keeps them from reaching dismiss.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    dismiss();
}

// Labels and plain panels leave a press unhandled, so Qt hands it up to the form. That is how a
// click on VadSker lands here, while buttons and entry pictures take their own.
void Present::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    dismiss();
}

void Present::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    keepOnScreen();
}

void Present::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (Message->isVisible())
        Message->setGeometry(rect());
}

void Present::runMenu()
{
    // Waits for the next tick only if the timer runs and has not ticked yet; the wait is then at
    // most one interval. With TimerBaseV already 1 the menu comes at once.
    if (TimerBase->isActive() && TimerBaseV == 0) {
        QEventLoop loop;
        connect(TimerBase, &QTimer::timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    showMenu();
}

void Present::waitForChoice()
{
    // A choice made earlier, such as the end button during the start-up, is answered without
    // waiting. Nothing in this class sets SelType back to 0, so a second wait on the same form
    // also returns at once unless the caller resets it.
    if (SelType != 0)
        return;
    // As a modal window waits: the choice itself ends the wait.
    waiting_ = true;
    QEventLoop loop;
    choiceLoop_ = &loop;
    loop.exec();
    // The loop lives on this function's stack, so the pointer must be cleared before returning;
    // makeChoice would otherwise call quit on a destroyed loop.
    choiceLoop_ = nullptr;
    waiting_ = false;
}

// Works with or without a wait in progress. SelType tells that a choice was made, since SetMode 0
// is both its initial value and the first entry. A later call replaces the earlier choice.
void Present::makeChoice(int mode)
{
    SetMode = mode;
    SelType = 2;
    if (choiceLoop_)
        choiceLoop_->quit();
}

// Changes WxT without restyling anything; showMenu is what reads it for the first highlight. From
// 2, an index of 7 or -5 gives -1, and 6 gives 6.
void Present::visaAllDara(int index)
{
    if (index == WxT)
        return;
    WxT = index >= 0 && index <= 6 ? index : -1;
}

// Leaves WxT alone, so the lit entry and WxT can differ.
void Present::TextIn_MouseMove(int index)
{
    highlight(index);
}

// An index of -1 darkens entries 0 to 4. Entry 5 is never styled here, though pointing at it
// darkens those five, and entry 6 has its own pair of reds. Leaving an entry is not handled, so it
// stays lit until the pointer enters another text entry.
void Present::highlight(int index)
{
    // The entry under the mouse stands out light; the others stay dark.
    for (int i = 0; i <= 4; ++i) {
        const bool on = i == index;
        // The header knows the pictures as plain QWidget because their class is local to this
        // source file. The cast holds as long as EnergiPic contains the objects the constructor
        // put there.
        static_cast<EntryPicture*>(EnergiPic[std::size_t(i)])->setLit(on);
        TextIn[i]->setStyleSheet(on ? QStringLiteral("background:#ffffff; color:#000000;")
                                    : QStringLiteral("background:#000950; color:#ffffff;"));
    }
    TextIn[6]->setStyleSheet(index == 6 ? QStringLiteral("background:#800000; color:#ffffff;")
                                        : QStringLiteral("background:#ff0000; color:#ffffff;"));
}

// The index is stored directly as SetMode, so the button order must match the Entry values.
void Present::TextIn_Click(int index)
{
    makeChoice(index);
}

// Unlike closing the form, this notes the end of the program even when no wait is running, so
// endChosen can report it during the start-up.
void Present::ShutDown_Click()
{
    makeChoice(EndChosen);
    hide();
}

void Present::closeEvent(QCloseEvent* event)
{
    // Closing the form while the start-up waits for a choice ends the program, as the end button does.
    if (waiting_)
        makeChoice(EndChosen);
    QDialog::closeEvent(event);
}

// Outside a wait no choice is recorded and the dialog just hides.
void Present::reject()
{
    // Escape: as closing the form.
    if (waiting_)
        makeChoice(EndChosen);
    QDialog::reject();
}

bool Present::eventFilter(QObject* watched, QEvent* event)
{
    // Enter events are observed but not consumed: they go on to the base class and the widget. A
    // text entry lights up, while a picture only updates WxT.
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i < 7; ++i) {
            if (watched == TextIn[i])
                TextIn_MouseMove(i);
            else if (i < 5 && watched == EnergiPic[std::size_t(i)])
                visaAllDara(i);
        }
    } else if (watched == MyFront && event->type() == QEvent::MouseButtonPress) {
        MyFront->setVisible(false);
        // Returning true stops the press here. Passed on, it would reach the form's
        // mousePressEvent and put the whole form away instead of just the picture.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kr7

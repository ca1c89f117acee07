/*
 * Builds the about, update-log and welcome windows in code, giving the widgets names and text
 * numbers first and the language texts once they all exist. The about and welcome windows write
 * the user's choices straight into the shared settings object, which must outlive them. What
 * reaches beyond a window goes through function members that the owner may set after construction;
 * an unset one is skipped. The log window fills its list from a download that reports back later.
 * The welcome window keeps the address of its caller's state between the load and the click.
 */
#include "app/windows/info_windows.h"

#include "app/windows/check_update.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace kr7 {

// The minor numbers 0 and 999 are marks and do not appear in the text; with minor 1 and revision 0
// the line is "2016:1:0".
QString AboutVersionLine(std::int16_t minor, std::int16_t revision)
{
    if (minor == 0)
        return QStringLiteral("2016 Beta:%1").arg(revision);
    if (minor == 999)
        return QStringLiteral("2016 Alfa:%1").arg(revision);
    return QStringLiteral("2016:%1:%2").arg(minor).arg(revision);
}

namespace {

const QColor PictureInk(0, 64, 128);

// A building of two storeys with its windows and a sun above the roof.
QPixmap BuildingPicture()
{
    QPixmap picture(120, 96);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(PictureInk, 2));
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(98, 16), 9, 9);
    // Without this the house would be filled with the sun's yellow.
    p.setBrush(Qt::NoBrush);
    QPainterPath house;
    house.moveTo(14, 88);
    house.lineTo(14, 42);
    house.lineTo(54, 14);
    house.lineTo(94, 42);
    house.lineTo(94, 88);
    house.closeSubpath();
    p.drawPath(house);
    p.setBrush(QColor(190, 220, 250));
    // Columns start at x 22, 46 and 70 and rows at y 48 and 68, so the last window ends at 84 by
    // 80, inside the walls at 94 and the floor at 88.
    for (int storey = 0; storey < 2; ++storey)
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(22 + column * 24, 48 + storey * 20, 14, 12));
    return picture;
}

// The program's mark: "KR⁷" in the picture ink.
QPixmap MarkPicture(const QFont& base)
{
    QPixmap picture(120, 56);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = base;
    font.setBold(true);
    // Set in pixels, not points, so the mark fits the 56-pixel picture at any screen resolution.
    font.setPixelSize(36);
    p.setFont(font);
    p.setPen(PictureInk);
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("KR⁷"));
    return picture;
}

}  // namespace

QString StartVersionLine(const QString& version, std::int16_t minor, std::int16_t revision)
{
    if (minor == 0)
        return version + QStringLiteral(" 2016Beta:%1").arg(revision);
    if (minor == 999)
        return version + QStringLiteral(" 2016Alfa:%1").arg(revision);
    return version + QStringLiteral(" 2016:%1:%2").arg(minor).arg(revision);
}

Present1::Present1(ProgramSettings& settings, const Texts& texts, std::int16_t minor, std::int16_t revision,
                   const QString& comment, QString homePage, QWidget* parent)
    : QDialog(parent), settings_(settings), homePage_(std::move(homePage))
{
    setObjectName(QStringLiteral("Present1"));
    setProperty("Tag", 122);
    auto* layout = new QVBoxLayout(this);
    Label4 = Named(new QLabel(this), QStringLiteral("Label4"));
    QFont big = Label4->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    Label4->setFont(big);
    layout->addWidget(Label4);
    auto* version = new QHBoxLayout;
    Label1_0 = Named(new QLabel(this), QStringLiteral("Label1_0"), 2431);
    version->addWidget(Label1_0);
    for (int i = 0; i < 2; ++i) {
        Versionstext[i] = Named(new QLabel(this), QStringLiteral("Versionstext_%1").arg(i));
        Versionstext[i]->setProperty("DataText", true);
        version->addWidget(Versionstext[i]);
    }
    version->addStretch();
    layout->addLayout(version);
    auto* pictures = new QHBoxLayout;
    Image2 = Named(new QLabel(this), QStringLiteral("Image2"));
    Image2->setPixmap(BuildingPicture());
    // The pointer over the picture is the ordinary one, whatever the link beside it showed.
    Image2->setCursor(Qt::ArrowCursor);
    Image3 = Named(new QLabel(this), QStringLiteral("Image3"));
    Image3->setPixmap(MarkPicture(font()));
    pictures->addWidget(Image2);
    pictures->addWidget(Image3);
    pictures->addStretch();
    layout->addLayout(pictures);
    CheckVersionStatus = Named(new QCheckBox(this), QStringLiteral("CheckVersionStatus"), 8179);
    layout->addWidget(CheckVersionStatus);
    auto* buttons = new QHBoxLayout;
    HomePage = Named(new QPushButton(this), QStringLiteral("HomePage"), 2377);
    HomePage->setFlat(true);
    HomePage->setCursor(Qt::PointingHandCursor);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 287);
    buttons->addWidget(HomePage);
    buttons->addStretch();
    buttons->addWidget(Cancel);
    layout->addLayout(buttons);

    // A press on the pictures or the version lines closes nothing; the background, the headings and
    // Cancel close the window.
    for (QWidget* w : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image3),
                       static_cast<QWidget*>(Versionstext[0]), static_cast<QWidget*>(Versionstext[1])})
        w->setAttribute(Qt::WA_NoMousePropagation);
    SetFormLanguageTexts(*this, texts);
    Label4->setText(texts.Strings(2431) + QStringLiteral(" 2016"));
    Versionstext[0]->setText(AboutVersionLine(minor, revision));
    // The release comment belongs to the two marked kinds of release; for others the label is
    // emptied and hidden.
    Versionstext[1]->setText(minor == 0 || minor == 999 ? comment : QString());
    Versionstext[1]->setVisible(minor == 0 || minor == 999);
    // Set before toggled is connected. The other way round, opening the window would already write
    // the setting, turning a stored value above 1 into 1.
    CheckVersionStatus->setChecked(settings_.CheckVersionStatus >= 1);

    connect(CheckVersionStatus, &QCheckBox::toggled, this,
            [this](bool on) { settings_.CheckVersionStatus = on ? 1 : 0; });
    connect(HomePage, &QPushButton::clicked, this, [this] {
        QApplication::beep();
        if (openAddress)
            openAddress(homePage_);
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Qt passes a press that a label ignores on to its parent, so clicks on the headings arrive here
// too; the labels with propagation switched off keep theirs.
void Present1::mousePressEvent(QMouseEvent* event)
{
    // A click on the window's background closes it.
    reject();
    event->accept();
}

// Any key that the focused child leaves unhandled closes the window. The base class is not called,
// so the dialog's own key handling does not run.
void Present1::keyPressEvent(QKeyEvent* event)
{
    reject();
    event->accept();
}

// This event comes both when the window gains and when it loses activation; isActiveWindow lets
// only the gain through.
void Present1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && SetCurrentForm)
        SetCurrentForm(this);
    QDialog::changeEvent(event);
}

ShowUpdateLog::ShowUpdateLog(const UpdateSettings& settings, Prompt& prompt, const Texts& texts, bool fetch,
                             QWidget* parent)
    : QDialog(parent), prompt_(prompt), texts_(texts)
{
    setObjectName(QStringLiteral("ShowUpdateLog"));
    setProperty("Tag", 8181);
    auto* layout = new QVBoxLayout(this);
    Label1 = Named(new QLabel(this), QStringLiteral("Label1"), 8182);
    ListOfUpdate = Named(new QListWidget(this), QStringLiteral("ListOfUpdate"));
    ListOfUpdate->setMinimumSize(520, 240);
    SelectedUnit = Named(new QLabel(this), QStringLiteral("SelectedUnit"));
    SelectedUnit->setWordWrap(true);
    SelectedUnit->setProperty("DataText", true);
    // The server's log texts as they are, never as rich text (which could load local files as pictures).
    SelectedUnit->setTextFormat(Qt::PlainText);
    Reset = Named(new QPushButton(this), QStringLiteral("Reset"), 8183);
    layout->addWidget(Label1);
    layout->addWidget(ListOfUpdate, 1);
    layout->addWidget(SelectedUnit);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Reset);
    layout->addLayout(row);
    SetFormLanguageTexts(*this, texts_);
    // Follows the current row and not the mouse click, so moving through the list with the keys
    // shows the entries as well.
    connect(ListOfUpdate, &QListWidget::currentRowChanged, this, &ShowUpdateLog::ListOfUpdate_Click);
    connect(Reset, &QPushButton::clicked, this, [this] { prompt_.message(texts_.Strings(8184)); });

    if (!fetch) {
        // Without a download there is nothing to wait for, so answered() is true from the start;
        // load can still be called with a line.
        answered_ = true;
        return;
    }
    // The log comes while the window is up; one that cannot be fetched leaves the list empty, without a
    // message.
    fetch_ = std::make_unique<FileFetch>(settings.url(kUpdateLogPath),
                                         QDir(settings.workFolder).filePath(QStringLiteral("ViewLogdata.php")),
                                         settings.timeoutMs, kUpdateLogMaxBytes);
    // The callback uses this window, and the window owns the fetch. A failed fetch also counts as
    // answered, so whoever waits on answered() is not left waiting; only the first line of a
    // fetched body is used.
    fetch_->start([this](const FileFetch::Result& r) {
        answered_ = true;
        if (!r.fetched)
            return;
        QTextStream stream(r.body);
        load(stream.readLine());
    });
}

// Defined here because the header only declares FileFetch, and the unique_ptr needs the complete
// type to delete it.
ShowUpdateLog::~ShowUpdateLog() = default;

QString ShowUpdateLog::listLine(const UpdateLogEntry& e) const
{
    return e.version + QLatin1Char(' ') + texts_.Strings(8186) + QLatin1Char(':') + e.date + QLatin1Char(' ')
           + e.description.left(50);
}

QString ShowUpdateLog::countLine() const
{
    return QString::number(entries_.size()) + texts_.Strings(8185);
}

// List row i must stay entries_[i], as the click and the language change both index by row. The
// count replaces any entry text shown before. loaded_ tells a log that came with no entries, whose
// count is 0, from one that never came.
void ShowUpdateLog::load(const QString& line)
{
    ListOfUpdate->clear();
    entries_ = ParseUpdateLog(line);
    for (const UpdateLogEntry& e : entries_)
        ListOfUpdate->addItem(listLine(e));
    SelectedUnit->setText(countLine());
    loaded_ = true;
}

// Changes the item texts in place instead of filling the list again, so the current row survives
// and its entry can be written anew below.
void ShowUpdateLog::followLanguage()
{
    for (int i = 0; i < ListOfUpdate->count() && i < int(entries_.size()); ++i)
        ListOfUpdate->item(i)->setText(listLine(entries_[std::size_t(i)]));
    if (const int row = ListOfUpdate->currentRow(); row >= 0)
        ListOfUpdate_Click(row);
    else if (loaded_)
        SelectedUnit->setText(countLine());
}

void ShowUpdateLog::ListOfUpdate_Click(int row)
{
    // Qt reports row -1 when no line is current, for instance after the list was cleared.
    if (row < 0 || row >= int(entries_.size()))
        return;
    const UpdateLogEntry& e = entries_[std::size_t(row)];
    SelectedUnit->setText(texts_.Strings(2431) + QLatin1Char(' ') + e.version + QLatin1Char('\n') + texts_.Strings(8186)
                          + QLatin1Char(' ') + e.date + QLatin1Char('\n') + texts_.Strings(8188) + QLatin1Char('\n')
                          + e.description);
}

namespace {

// Lengths of the welcome window are laid down in twips; the screen has 15 of them to a pixel.
constexpr int WelcomeTwipsPerPixel = 15;
constexpr int WelcomePanelWidth = 9525, WelcomePanelHeight = 6645;
constexpr int WelcomeLeftMargin = 11760, WelcomeTopMargin = 5775;

// Three cases, in twips across the width. A 28800 window has room for panel and margin (21285), so
// half the remaining 7515 is added to the margin: 15517. At 19200 it has not, and the panel goes
// to the right edge at 9675. At 9000 the window is narrower than the panel: 0. The first two cases
// meet without a jump where the room is exactly used up.
int PanelEdge(int window, int panel, int margin)
{
    if (panel + margin < window)
        return (window - panel - margin) / 2 + margin;
    if (window > panel)
        return window - panel;
    return 0;
}

}  // namespace

QPoint WelcomePanelOrigin(int windowWidth, int windowHeight, int panelWidth, int panelHeight)
{
    return {PanelEdge(windowWidth, panelWidth, WelcomeLeftMargin), PanelEdge(windowHeight, panelHeight, WelcomeTopMargin)};
}

Welcome::Welcome(ProgramSettings& settings, const Texts& texts, QWidget* parent)
    : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("Welcome"));
    setProperty("Tag", 772);
    // The picture band across the top; the panel stands over it where they meet.
    BKPIC = Named(new QLabel(this), QStringLiteral("BKPIC"));
    BKPIC->setScaledContents(true);
    FR = Named(new QFrame(this), QStringLiteral("FR"));
    // The sizes divide evenly, to 635 by 443 pixels. Being fixed, they are already right when
    // layOut reads them before the panel has been shown.
    FR->setFixedSize(WelcomePanelWidth / WelcomeTwipsPerPixel, WelcomePanelHeight / WelcomeTwipsPerPixel);
    FR->setAutoFillBackground(true);
    auto* grid = new QGridLayout(FR);
    Label1 = Named(new QLabel(FR), QStringLiteral("Label1"), 1278);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    Label1->setFont(big);
    grid->addWidget(Label1, 0, 0, 1, 2, Qt::AlignCenter);
    const int tags[4] = {5209, 5210, 7035, 7036};
    for (int i = 0; i < 4; ++i) {
        SelectFrame2[i] = Named(new QFrame(FR), QStringLiteral("SelectFrame2_%1").arg(i));
        SelectFrame2[i]->setFrameShape(QFrame::Box);
        SelectFrame2[i]->setLineWidth(3);
        auto* inside = new QVBoxLayout(SelectFrame2[i]);
        PrecentationMode[i] = Named(new QPushButton(SelectFrame2[i]), QStringLiteral("PrecentationMode_%1").arg(i), tags[i]);
        PrecentationMode[i]->setMinimumSize(260, 110);
        // The state pointer is looked up at the click, not when connecting. Before any Form_Load
        // it is null, and the state is then written to a local that is dropped.
        connect(PrecentationMode[i], &QPushButton::clicked, this, [this, i] {
            std::int32_t unloaded = 0;
            PrecentationMode_Click(i, welcomeState_ ? *welcomeState_ : unloaded);
        });
        inside->addWidget(PrecentationMode[i]);
        // Two buttons to a row below the heading: button 3 goes to row 2, column 1.
        grid->addWidget(SelectFrame2[i], 1 + i / 2, i % 2);
    }
    Precentation_Mode_Select = Named(new QCheckBox(FR), QStringLiteral("Precentation_Mode_Select"), 7034);
    grid->addWidget(Precentation_Mode_Select, 3, 0, 1, 2);
    Frame2 = Named(new QFrame(this), QStringLiteral("Frame2"), 7032);
    auto* modes = new QHBoxLayout(Frame2);
    const int modeTags[2] = {5207, 5208};
    for (int i = 0; i < 2; ++i) {
        SelectFrame1[i] = Named(new QFrame(Frame2), QStringLiteral("SelectFrame1_%1").arg(i));
        auto* inside = new QVBoxLayout(SelectFrame1[i]);
        IndataMode[i] = Named(new QPushButton(SelectFrame1[i]), QStringLiteral("IndataMode_%1").arg(i), modeTags[i]);
        connect(IndataMode[i], &QPushButton::clicked, this, [this, i] { IndataMode_Click(i); });
        inside->addWidget(IndataMode[i]);
        modes->addWidget(SelectFrame1[i]);
    }
    // Children hidden explicitly stay hidden when the window is shown. Form_Load brings the panel
    // back once it has been placed.
    Frame2->hide();
    FR->hide();
    SetFormLanguageTexts(*this, texts);
}

void Welcome::IndataMode_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    inputMode_ = index;
    for (int i = 0; i < 2; ++i)
        SelectFrame1[i]->setFrameShape(i == index ? QFrame::Box : QFrame::NoFrame);
}

// Lays out explicitly as well, since setGeometry brings no immediate resizeEvent when the size is
// unchanged or the window is still hidden.
void Welcome::Form_Resize()
{
    // The window covers the whole work area of the main window.
    if (QWidget* area = parentWidget(); area && geometry() != area->rect())
        setGeometry(area->rect());
    layOut();
}

// Pixels are turned into twips for the placing rule and back again for the move. The band is a
// third as high as it is wide, and raise keeps the panel in front of it.
void Welcome::layOut()
{
    const int t = WelcomeTwipsPerPixel;
    const QPoint at = WelcomePanelOrigin(width() * t, height() * t, FR->width() * t, FR->height() * t);
    FR->move(at.x() / t, at.y() / t);
    BKPIC->setGeometry(0, 0, width(), width() / 3);
    FR->raise();
}

void Welcome::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Sees the parent's events only while installed on it as an event filter. The event is passed on,
// so the parent still handles its own resize.
bool Welcome::eventFilter(QObject* watched, QEvent* event)
{
    // The work area changed its size under the window: it follows.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Form_Resize();
    return QWidget::eventFilter(watched, event);
}

// The reference is kept for later clicks, so the caller's variable must live as long as the window
// can be clicked.
bool Welcome::Form_Load(std::int32_t& welcomeState)
{
    GoOn = 0;
    welcomeState_ = &welcomeState;
    if (welcomeState < 899)
        welcomeState = 900;
    if (settings_.Precentation_Mode_Select == 1) {
        // The stored presentation is used without asking; the option stays as it is.
        welcomeState = 1002;
        // Must come before the click call, which writes the check box and inputMode_ back into the
        // settings; an unticked box would switch the stored option off.
        Precentation_Mode_Select->setChecked(true);
        inputMode_ = settings_.Indata_Mode;
        // The stored view as it is: one the results window chose (6, the energy supply) marks no
        // button and stays the view.
        PrecentationMode_Click(settings_.Precentation_Mode_G, welcomeState);
        return false;
    }
    Form_Resize();
    // A stored view that is none of the four buttons' marks none of them.
    select(settings_.Precentation_Mode_G);
    Precentation_Mode_Select->setChecked(settings_.Precentation_Mode_Select == 1);
    inputMode_ = settings_.Indata_Mode;
    IndataMode_Click(std::clamp(inputMode_, 0, 1));
    // The click above set inputMode_ to the clamped value just to mark a button. Taking the stored
    // one again keeps, say, a 3 from being saved as 1 when a presentation is chosen.
    inputMode_ = settings_.Indata_Mode;
    FR->show();
    return true;
}

// The style names the frame by its object name, so frames and labels inside it get no border.
// Unmarked frames have a transparent border of the same width, which keeps the contents from
// shifting when the mark moves.
void Welcome::select(int index)
{
    choice_ = index;
    for (int i = 0; i < 4; ++i)
        SelectFrame2[i]->setStyleSheet(i == index ? QStringLiteral("QFrame#%1 { border: 3px solid #1e6fd0; }").arg(SelectFrame2[i]->objectName())
                                                  : QStringLiteral("QFrame#%1 { border: 3px solid transparent; }").arg(SelectFrame2[i]->objectName()));
}

// The index is stored unchecked, so a view outside the four buttons passes through. Settings and
// GoOn are written before done runs, so it finds the choice in place. It must not delete this
// window, because close() still follows.
void Welcome::PrecentationMode_Click(int index, std::int32_t& welcomeState)
{
    select(index);
    welcomeState = 1001;
    settings_.Precentation_Mode_G = index;
    settings_.Precentation_Mode_Select = Precentation_Mode_Select->isChecked() ? 1 : 0;
    settings_.Indata_Mode = inputMode_;
    GoOn = 1;
    if (done)
        done();
    close();
}

}  // namespace kr7

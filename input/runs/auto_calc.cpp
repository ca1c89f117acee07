#include "input/runs/auto_calc.h"

#include "input/runs/folder_list.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace kr7 {

namespace {

// The window is a service tool of the test window. Its captions and state words are the tool's own
// English words, in the language chosen; the folders and the log are data.
constexpr int NotMadeText = 4585;
constexpr int WatchPropertiesText = 8882, WatchExitText = 8883, WatchGoText = 8884, WatchInfilesText = 8885, WatchOutfilesText = 8886,
              WatchMakeDirText = 8887, WatchOkText = 8888, WatchCancelText = 8889, WatchHaltText = 8890, WatchTakeFolderText = 8891,
              WatchDriveText = 8892, WatchFolderText = 8893, WatchStopText = 8894, WatchRunningText = 8895, WatchProcessingText = 8896,
              WatchIdleText = 8897;

// A fixed text is marked as data, so that a change of language leaves it as it is.
template <typename Control>
Control* Fixed(Control* control)
{
    control->setProperty("DataText", true);
    return control;
}

// A button shown by its picture only, with a tip (a language text) that says what it hands over.
QPushButton* PictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, int tip)
{
    auto* b = Fixed(Named(new QPushButton(parent), name));
    b->setIcon(parent->style()->standardIcon(picture));
    b->setProperty("TipText", tip);
    return b;
}

// A button or a label whose caption is a language text.
QPushButton* CaptionButton(QWidget* parent, const QString& name, int caption)
{
    return Named(new QPushButton(parent), name, caption);
}

QLabel* CaptionLabel(QWidget* parent, const QString& name, int caption)
{
    return Named(new QLabel(parent), name, caption);
}

// A label that holds data (a folder): its caption is kept through a change of language.
QLabel* DataLabel(QWidget* parent, const QString& name, const char* caption)
{
    return Fixed(Named(new QLabel(QString::fromLatin1(caption), parent), name));
}

}  // namespace

AutoCalc::AutoCalc(AutoCalcContext context, QWidget* parent) : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("AutoCalc"));
    setWindowTitle(QStringLiteral("AutoCalc"));
    // The window's own page, and the settings panel that covers it when it is shown.
    pages_ = new QStackedLayout(this);
    mainPage_ = new QWidget(this);
    pages_->addWidget(mainPage_);
    auto* top = new QVBoxLayout(mainPage_);
    auto* head = new QHBoxLayout;
    // The state pictures at one place: stopped, processing, idle.
    const QStyle::StandardPixmap pictures[3] = {QStyle::SP_MediaStop, QStyle::SP_MediaPlay, QStyle::SP_MediaPause};
    for (int i = 0; i < 3; ++i) {
        RunningMode[i] = Named(new QLabel(this), QStringLiteral("RunningMode_%1").arg(i));
        RunningMode[i]->setPixmap(style()->standardIcon(pictures[i]).pixmap(32, 32));
        head->addWidget(RunningMode[i]);
    }
    for (int i = 0; i < 2; ++i) {
        Activity[i] = Fixed(Named(new QLabel(this), QStringLiteral("Activity_%1").arg(i)));
        head->addWidget(Activity[i]);
    }
    head->addStretch(1);
    // Properties over the halt picture, Exit over Go.
    auto* control = CaptionButton(this, QStringLiteral("Control"), WatchPropertiesText);
    auto* exit = CaptionButton(this, QStringLiteral("ExitButton"), WatchExitText);
    auto* halt = PictureButton(this, QStringLiteral("HaltButton"), QStyle::SP_MediaStop, WatchHaltText);
    auto* go = CaptionButton(this, QStringLiteral("GoButton"), WatchGoText);
    auto* buttons = new QGridLayout;
    buttons->addWidget(control, 0, 0);
    buttons->addWidget(exit, 0, 1);
    buttons->addWidget(halt, 1, 0);
    buttons->addWidget(go, 1, 1);
    head->addLayout(buttons);
    top->addLayout(head);
    auto* folders = new QGridLayout;
    folders->addWidget(CaptionLabel(this, QStringLiteral("PlaceForInfilesL_0"), WatchInfilesText), 0, 0);
    folders->addWidget(CaptionLabel(this, QStringLiteral("PlaceForOutfilesL_0"), WatchOutfilesText), 0, 1);
    PlaceForInfiles = DataLabel(this, QStringLiteral("PlaceForInfiles"), "PlaceForInfiles");
    PlaceForOutfiles = DataLabel(this, QStringLiteral("PlaceForOutfiles"), "PlaceForOutfiles");
    InFiles = Named(new QListWidget(this), QStringLiteral("InFiles"));
    OutFiles = Named(new QListWidget(this), QStringLiteral("OutFiles"));
    for (QWidget* w : std::initializer_list<QWidget*>{PlaceForInfiles, PlaceForOutfiles, InFiles, OutFiles})
        w->setProperty("DataText", true);
    folders->addWidget(PlaceForInfiles, 1, 0);
    folders->addWidget(PlaceForOutfiles, 1, 1);
    folders->addWidget(InFiles, 2, 0);
    folders->addWidget(OutFiles, 2, 1);
    top->addLayout(folders, 1);
    LoggList = Named(new QListWidget(this), QStringLiteral("LoggList"));
    LoggList->setProperty("DataText", true);
    top->addWidget(LoggList, 1);

    // The settings panel: Ok and Cancel at the top, the in-folder on the left and the output folder on
    // the right, each with its text box, Make this Dir., the copy from its folder list, its drive list and
    // its folder list; between them the buttons that hand a drive or a folder from one side to the other.
    ControlPanel = Named(new QWidget(this), QStringLiteral("ControlPanel"));
    auto* panelTop = new QVBoxLayout(ControlPanel);
    auto* okRow = new QHBoxLayout;
    auto* ok = CaptionButton(ControlPanel, QStringLiteral("OkButton"), WatchOkText);
    auto* cancel = CaptionButton(ControlPanel, QStringLiteral("CancelButton"), WatchCancelText);
    okRow->addWidget(ok);
    okRow->addWidget(cancel);
    okRow->addStretch(1);
    panelTop->addLayout(okRow);
    auto* panel = new QGridLayout;
    panelTop->addLayout(panel, 1);
    PlaceForInfilesIn = Named(new QLineEdit(QStringLiteral("-"), ControlPanel), QStringLiteral("PlaceForInfilesIn"));
    PlaceForOutfilesIn = Named(new QLineEdit(QStringLiteral("-"), ControlPanel), QStringLiteral("PlaceForOutfilesIn"));
    auto* makeIn = CaptionButton(ControlPanel, QStringLiteral("MakeInDir"), WatchMakeDirText);
    auto* makeOut = CaptionButton(ControlPanel, QStringLiteral("MakeOutDir"), WatchMakeDirText);
    auto* settin = PictureButton(ControlPanel, QStringLiteral("Settin"), QStyle::SP_ArrowUp, WatchTakeFolderText);
    auto* settout = PictureButton(ControlPanel, QStringLiteral("Settout"), QStyle::SP_ArrowUp, WatchTakeFolderText);
    InDrive = new DriveList(ControlPanel);
    InDrive->setObjectName(QStringLiteral("InDrive"));
    OutDrive = new DriveList(ControlPanel);
    OutDrive->setObjectName(QStringLiteral("OutDrive"));
    InDir = new FolderList(ControlPanel);
    InDir->setObjectName(QStringLiteral("InDir"));
    OutDir = new FolderList(ControlPanel);
    OutDir->setObjectName(QStringLiteral("OutDir"));
    const struct {
        int column;
        const char* heading;
        int text;
        QLineEdit* box;
        QPushButton* make;
        QPushButton* copy;
        DriveList* drive;
        FolderList* dir;
    } sides[] = {{0, "PlaceForInfilesL_1", WatchInfilesText, PlaceForInfilesIn, makeIn, settin, InDrive, InDir},
                 {2, "PlaceForOutfilesL_1", WatchOutfilesText, PlaceForOutfilesIn, makeOut, settout, OutDrive, OutDir}};
    for (const auto& side : sides) {
        panel->addWidget(CaptionLabel(ControlPanel, QString::fromLatin1(side.heading), side.text), 0, side.column);
        auto* boxRow = new QHBoxLayout;
        boxRow->addWidget(side.box, 1);
        boxRow->addWidget(side.make);
        boxRow->addWidget(side.copy);
        panel->addLayout(boxRow, 1, side.column);
        panel->addWidget(side.drive, 2, side.column);
        panel->addWidget(side.dir, 3, side.column);
        panel->setColumnStretch(side.column, 1);
    }
    auto* leftDrive = PictureButton(ControlPanel, QStringLiteral("LeftDriveIs"), QStyle::SP_ArrowLeft, WatchDriveText);
    auto* rightDrive = PictureButton(ControlPanel, QStringLiteral("RightDriveIs"), QStyle::SP_ArrowRight, WatchDriveText);
    auto* leftDir = PictureButton(ControlPanel, QStringLiteral("LeftDirIs"), QStyle::SP_ArrowLeft, WatchFolderText);
    auto* rightDir = PictureButton(ControlPanel, QStringLiteral("RightDirIs"), QStyle::SP_ArrowRight, WatchFolderText);
    auto* driveButtons = new QHBoxLayout;
    driveButtons->addWidget(leftDrive);
    driveButtons->addWidget(rightDrive);
    panel->addLayout(driveButtons, 2, 1);
    auto* dirButtons = new QVBoxLayout;
    dirButtons->addStretch(1);
    dirButtons->addWidget(leftDir);
    dirButtons->addWidget(rightDir);
    dirButtons->addStretch(1);
    panel->addLayout(dirButtons, 3, 1);
    panel->setRowStretch(3, 1);
    pages_->addWidget(ControlPanel);
    pages_->setCurrentWidget(mainPage_);

    // A chosen drive moves its folder list to that drive's root.
    connect(InDrive, &QComboBox::currentTextChanged, this, [this](const QString& drive) { InDir->setDrive(drive); });
    connect(OutDrive, &QComboBox::currentTextChanged, this, [this](const QString& drive) { OutDir->setDrive(drive); });
    connect(leftDrive, &QPushButton::clicked, this, [this] { InDrive->setCurrentText(OutDrive->drive()); });
    connect(rightDrive, &QPushButton::clicked, this, [this] { OutDrive->setCurrentText(InDrive->drive()); });
    connect(leftDir, &QPushButton::clicked, this, [this] { showFolder(InDrive, InDir, OutDir->folder()); });
    connect(rightDir, &QPushButton::clicked, this, [this] { showFolder(OutDrive, OutDir, InDir->folder()); });
    connect(settin, &QPushButton::clicked, this, [this] { PlaceForInfilesIn->setText(QDir::toNativeSeparators(InDir->folder())); });
    connect(settout, &QPushButton::clicked, this, [this] { PlaceForOutfilesIn->setText(QDir::toNativeSeparators(OutDir->folder())); });

    CheckForInfilesTimer = new QTimer(this);
    CheckForInfilesTimer->setInterval(1000);
    connect(CheckForInfilesTimer, &QTimer::timeout, this, [this] { CheckForInfilesTimer_Timer(); });
    connect(go, &QPushButton::clicked, this, [this] { GoButton_Click(); });
    connect(halt, &QPushButton::clicked, this, [this] { HaltButton_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.exitProgram)
            c_.exitProgram();
    });
    connect(control, &QPushButton::clicked, this, [this] { Control_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    connect(makeIn, &QPushButton::clicked, this, [this] { MakeInDir_Click(); });
    connect(makeOut, &QPushButton::clicked, this, [this] { MakeOutDir_Click(); });
    translate();
    IndicateRunState(0);
}

void AutoCalc::translate()
{
    SetFormLanguageTexts(*this, c_.texts);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (const QVariant tip = b->property("TipText"); tip.isValid())
            b->setToolTip(c_.texts.Strings(tip.toInt()));
}

void AutoCalc::followLanguage()
{
    translate();
    IndicateRunState(state_);
}

void AutoCalc::showEvent(QShowEvent* event)
{
    translate();
    IndicateRunState(state_);
    if (c_.hideMenus)
        c_.hideMenus(true);
    // The in-folder starts at a folder of the watch folder's own, made on first use, so that Go takes
    // up only files put there for it and never a project of the user's; the output folder is the watch
    // folder's own too until another is chosen. A folder that cannot be made is no folder: nothing is
    // taken up until one is chosen.
    const QString own = c_.watchFolder ? QDir::cleanPath(c_.watchFolder()) : QString();
    auto ownFolder = [&own](const char* name) {
        const QString folder = QDir(own).filePath(QString::fromLatin1(name));
        return !own.isEmpty() && QDir().mkpath(folder) ? folder : QStringLiteral("-");
    };
    PlaceForInfiles->setText(ownFolder("In"));
    if (!outChosen_)
        PlaceForOutfiles->setText(ownFolder("Out"));
    listFolders();
    QWidget::showEvent(event);
}

void AutoCalc::closeEvent(QCloseEvent* event)
{
    // Closing ends the run and gives the main window its menus back.
    HaltButton_Click();
    if (c_.hideMenus)
        c_.hideMenus(false);
    QWidget::closeEvent(event);
}

QString AutoCalc::inFolder() const { return PlaceForInfiles->text(); }
QString AutoCalc::outFolder() const { return PlaceForOutfiles->text(); }
bool AutoCalc::running() const { return CheckForInfilesTimer->isActive(); }

void AutoCalc::IndicateRunState(int state)
{
    if (state < 0 || state > 2)
        return;
    state_ = state;
    for (int i = 0; i < 3; ++i)
        RunningMode[i]->setVisible(i == state);
    static constexpr int first[3] = {WatchStopText, WatchRunningText, WatchRunningText};
    static constexpr int second[3] = {0, WatchProcessingText, WatchIdleText};
    Activity[0]->setText(c_.texts.Strings(first[state]));
    Activity[1]->setText(second[state] == 0 ? QString() : c_.texts.Strings(second[state]));
}

void AutoCalc::GoButton_Click()
{
    IndicateRunState(1);
    CheckForInfilesTimer->start();
}

void AutoCalc::HaltButton_Click()
{
    CheckForInfilesTimer->stop();
    IndicateRunState(0);
}

void AutoCalc::OkButton_Click()
{
    PlaceForInfiles->setText(PlaceForInfilesIn->text().trimmed());
    PlaceForOutfiles->setText(PlaceForOutfilesIn->text().trimmed());
    outChosen_ = true;
    pages_->setCurrentWidget(mainPage_);
    listFolders();
}

void AutoCalc::Control_Click()
{
    // The boxes and the lists start at the folders in use (so that Ok without a change keeps them), the
    // lists at the first drive when there is none.
    for (auto [folder, box, drive, dir] : {std::tuple{inFolder(), PlaceForInfilesIn, InDrive, InDir},
                                           std::tuple{outFolder(), PlaceForOutfilesIn, OutDrive, OutDir}}) {
        box->setText(folder == QLatin1String("-") ? folder : QDir::toNativeSeparators(folder));
        showFolder(drive, dir, QFileInfo(folder).isDir() && folder != QLatin1String("-") ? folder : drive->itemText(0));
    }
    pages_->setCurrentWidget(ControlPanel);
}

void AutoCalc::CancelButton_Click() { pages_->setCurrentWidget(mainPage_); }

void AutoCalc::makeFolder(QLineEdit* box, DriveList* drive, FolderList* list)
{
    const QString path = box->text().trimmed();
    if (path.isEmpty() || path == QLatin1String("-"))
        return;
    // A folder that is there already is simply taken; one that is not is made with every folder above
    // it that is missing.
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path)) {
        c_.prompt.message(c_.texts.Strings(NotMadeText).arg(path), Buttons::Ok, Icon::Exclamation);
        return;
    }
    showFolder(drive, list, path);
}

void AutoCalc::showFolder(DriveList* drive, FolderList* list, const QString& folder)
{
    // The drive follows without moving the list to its root.
    const QSignalBlocker block(drive);
    drive->setDriveOf(folder);
    list->setFolder(folder);
}

void AutoCalc::MakeInDir_Click() { makeFolder(PlaceForInfilesIn, InDrive, InDir); }

void AutoCalc::MakeOutDir_Click() { makeFolder(PlaceForOutfilesIn, OutDrive, OutDir); }

void AutoCalc::listFolders()
{
    auto fill = [](QListWidget* list, const QString& folder) {
        list->clear();
        if (folder.isEmpty() || folder == QLatin1String("-"))
            return;
        list->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
    };
    fill(InFiles, inFolder());
    fill(OutFiles, outFolder());
}

void AutoCalc::CheckForInfilesTimer_Timer()
{
    if (busy_)
        return;
    busy_ = true;
    IndicateRunState(1);
    // "-" names no folder (an untouched box): nothing is looked for there.
    if (inFolder() == QLatin1String("-")) {
        IndicateRunState(2);
        busy_ = false;
        return;
    }
    const watchfolder::Tick t = watchfolder::RunTick(inFolder(), outFolder(), c_.now ? c_.now() : QDateTime::currentDateTime(),
                                                     c_.installationNumber, c_.calculate, skip_);
    if (t.found)
        LoggList->addItem(t.logLine);
    listFolders();
    IndicateRunState(2);
    busy_ = false;
}

}  // namespace kr7

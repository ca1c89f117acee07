/*
 * Builds and runs the modal start dialog where the user picks the language and the folder the
 * program works from. The question comes first, and answering No swaps it for the folder choice,
 * while the LanguageOnly kind keeps just the flags and one button. The root-folder box holds the
 * choice: editing it moves the folder list and fills the drive box, and a click in the list writes
 * back to it. Form_Load sets the texts, once at construction and again after each flag press. The
 * outcome leaves through rootDir(), StatusString, the settings and the dialog's result code, which
 * is a rejection for the two end buttons.
 */
#include "app/first_start_dialog.h"

#include "core/settings/language.h"
#include "core/settings/program_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kr7 {

namespace {

// The start texts of the window (Language::LStrings).
enum StartText {
    // The values are text numbers passed to LStrings, so changing one changes the words on screen.
    // OkText labels the buttons inside the folder and network panels; OkButtonText labels the one
    // that finishes the folder choice and, under LanguageOnly, the question's button.
    OkText = 5,
    TitleText = 10,
    EndProgramText = 15,
    QuestionText = 29,
    NoText = 30,
    YesText = 31,
    RootHeadingText = 32,
    StandardFolderText = 33,
    BrowseText = 34,
    MakeStandardText = 35,
    OkButtonText = 36,
    EndKr7Text = 37,
    DriveText = 38,
    FolderText = 39,
    WrongFolderText = 40,
};

// The flags drawn on the language buttons: 0 the United Kingdom's, 1 Sweden's.
QPixmap flagPicture(int index)
{
    const int w = 48;
    const int h = 30;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == 1) {
        pixmap.fill(QColor(0x00, 0x6a, 0xa7));
        // On the 48 by 30 picture the upright bar starts at x = 15 and is 6 wide, and the level
        // bar starts at y = 12 and is 6 high, so both arms of the cross are equally thick.
        p.fillRect(QRectF(w * 5.0 / 16, 0, w * 2.0 / 16, h), QColor(0xfe, 0xcc, 0x00));
        p.fillRect(QRectF(0, h * 4.0 / 10, w, h * 2.0 / 10), QColor(0xfe, 0xcc, 0x00));
        return pixmap;
    }
    pixmap.fill(QColor(0x01, 0x21, 0x69));
    // The layers must be painted in this order, since each covers part of the one before: white
    // diagonals 6 wide, red diagonals 2 wide, a white cross 10 wide, then a red cross 6 wide that
    // leaves a white edge of 2 on each side.
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), h / 15.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.fillRect(QRectF(w / 2.0 - h / 6.0, 0, h / 3.0, h), Qt::white);
    p.fillRect(QRectF(0, h / 3.0, w, h / 3.0), Qt::white);
    p.fillRect(QRectF(w / 2.0 - h / 10.0, 0, h / 5.0, h), QColor(0xc8, 0x10, 0x2e));
    p.fillRect(QRectF(0, h * 0.4, w, h / 5.0), QColor(0xc8, 0x10, 0x2e));
    return pixmap;
}

// Returns the widget with its own type, so that it can be created, named and stored in one
// expression. The object names matter at run time: DefaultWindowNo_Click finds the folder choice
// by its name.
template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The comparison ignores case because flag_Click stores the name in capitals, while the setting
// may hold it in another form such as "Svenska".
bool isSwedish(const ProgramSettings& settings)
{
    return settings.Language().DefinedLanguage.toLower() == QLatin1String("svenska");
}

}  // namespace

// Gives the text for the drive box: "C:\KR7" yields "C", and "\\server\share\folder" yields
// "\\server\share". A path with neither a colon nor a double backslash, such as "/srv/kr7", yields
// nullopt, and the caller then leaves the box alone.
std::optional<QString> DriveOfRootFolder(const QString& root)
{
    if (root.size() >= 2 && root[1] == QLatin1Char(':'))
        return root.left(1);
    // A colon further in also ends a drive name, so a name longer than one letter is returned
    // whole, without its colon.
    const qsizetype colon = root.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return root.left(colon);
    if (!root.contains(QLatin1String("\\\\")))
        return std::nullopt;
    // "\\server\share\folder": the backslash after the server name, then the one after the share name.
    const qsizetype afterServer = root.indexOf(QLatin1Char('\\'), 2);
    // With "\\server" alone there is no share to show yet, hence no result.
    if (afterServer < 0)
        return std::nullopt;
    // In "\\server\share\folder" the two backslashes are found at 8 and 14, so the first 14
    // characters are kept. When nothing follows the share name, the whole text is already the
    // share.
    const qsizetype afterShare = root.indexOf(QLatin1Char('\\'), afterServer + 1);
    return afterShare < 0 ? root : root.left(afterShare);
}

FirstStartDialog::FirstStartDialog(ProgramSettings& settings, QWidget* parent, Kind kind)
    : QDialog(parent), settings_(settings), kind_(kind)
{
    setObjectName(QStringLiteral("FirstWindow"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // The question, with the language flags.
    DefaultWindow = named(new QFrame(this), QStringLiteral("DefaultWindow"));
    DefaultWindow->setFrameShape(QFrame::StyledPanel);
    auto* question = new QGridLayout(DefaultWindow);
    DefaultWindowInfo_0 = named(new QLabel(DefaultWindow), QStringLiteral("DefaultWindowInfo_0"));
    DefaultWindowInfo_1 = named(new QLabel(DefaultWindow), QStringLiteral("DefaultWindowInfo_1"));
    DefaultWindowInfo_1->setProperty("DataText", true);
    QFont bold = DefaultWindowInfo_1->font();
    bold.setBold(true);
    DefaultWindowInfo_1->setFont(bold);
    question->addWidget(DefaultWindowInfo_0, 0, 0, 1, 3);
    question->addWidget(DefaultWindowInfo_1, 1, 0, 1, 3);
    DefaultWindowOk = named(new QPushButton(DefaultWindow), QStringLiteral("DefaultWindowOk"));
    // Enter answers Yes. The No button and the flags give up autoDefault, otherwise whichever of
    // them had the focus would take over the Enter key.
    DefaultWindowOk->setDefault(true);
    DefaultWindowNo = named(new QPushButton(DefaultWindow), QStringLiteral("DefaultWindowNo"));
    DefaultWindowNo->setAutoDefault(false);
    question->addWidget(DefaultWindowOk, 2, 0);
    question->addWidget(DefaultWindowNo, 2, 1);
    auto* flags = new QHBoxLayout;
    // Sweden's flag is placed first, but the indexes keep their meaning: 1 is Swedish and 0
    // English in flagPicture, flag_Click and Form_Load alike.
    for (int i : {1, 0}) {
        // Each flag sits in a frame that is drawn round the chosen language's flag only.
        SelectLanguage_[i] = named(new QFrame(DefaultWindow), QStringLiteral("SelectLanguage_%1").arg(i));
        SelectLanguage_[i]->setLineWidth(2);
        auto* inFrame = new QHBoxLayout(SelectLanguage_[i]);
        inFrame->setContentsMargins(3, 3, 3, 3);
        flag_[i] = named(new QPushButton(SelectLanguage_[i]), QStringLiteral("flag_%1").arg(i));
        flag_[i]->setIcon(QIcon(flagPicture(i)));
        flag_[i]->setIconSize(QSize(48, 30));
        flag_[i]->setFlat(true);
        flag_[i]->setAutoDefault(false);
        flag_[i]->setCheckable(true);
        // The language's own name, for a screen reader: the flag is the caption.
        flag_[i]->setAccessibleName(i == 1 ? QStringLiteral("Svenska") : QStringLiteral("English"));
        inFrame->addWidget(flag_[i]);
        connect(flag_[i], &QPushButton::clicked, this, [this, i] { flag_Click(i); });
        flags->addWidget(SelectLanguage_[i]);
    }
    flags->addStretch();
    question->addLayout(flags, 3, 0, 1, 3);
    layout->addWidget(DefaultWindow);

    // The folder choice under the question.
    auto* choice = new QWidget(this);
    choice->setObjectName(QStringLiteral("FolderChoice"));
    auto* grid = new QGridLayout(choice);
    grid->setContentsMargins(0, 0, 0, 0);
    ResultL = named(new QLabel(choice), QStringLiteral("ResultL"));
    grid->addWidget(ResultL, 0, 0, 1, 3);
    // The box shows the separators of the platform; rootDir() turns them back into forward slashes
    // before the path is used or stored.
    RootDir = named(new QLineEdit(QDir::toNativeSeparators(settings_.SROOTDIR), choice), QStringLiteral("RootDir"));
    RootDir->setMinimumWidth(360);
    grid->addWidget(RootDir, 1, 0, 1, 3);
    Change_to_standard = named(new QPushButton(choice), QStringLiteral("Change_to_standard"));
    Change = named(new QPushButton(choice), QStringLiteral("Change"));
    for (QPushButton* b : {Change_to_standard, Change})
        b->setAutoDefault(false);
    grid->addWidget(Change_to_standard, 2, 0);
    grid->addWidget(Change, 2, 1);
    DefaultCheck = named(new QCheckBox(choice), QStringLiteral("DefaultCheck"));
    DefaultCheck->setChecked(true);
    grid->addWidget(DefaultCheck, 3, 0, 1, 3);

    // The folder panel: a drive or network share and the folders under it.
    ChangeWindow = named(new QFrame(choice), QStringLiteral("ChangeWindow"));
    ChangeWindow->setFrameShape(QFrame::StyledPanel);
    auto* folderGrid = new QGridLayout(ChangeWindow);
    DriveL = named(new QLabel(ChangeWindow), QStringLiteral("DriveL"));
    ShowDrive = named(new QLineEdit(ChangeWindow), QStringLiteral("ShowDrive"));
    ShowDrive->installEventFilter(this);
    DirL = named(new QLabel(ChangeWindow), QStringLiteral("DirL"));
    folders_ = new QFileSystemModel(this);
    // Files are filtered out, so any row the user clicks can go into the root-folder box as a
    // folder.
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders_->setRootPath(QString());
    ShowDir = named(new QTreeView(ChangeWindow), QStringLiteral("ShowDir"));
    ShowDir->setModel(folders_);
    // Column 0 holds the name; the columns after it, such as size and date, are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column)
        ShowDir->hideColumn(column);
    ShowDir->header()->hide();
    ShowDir->setMinimumHeight(160);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // miss the clicks.
    ShowDir->viewport()->installEventFilter(this);
    ChangeWindowOk = named(new QPushButton(ChangeWindow), QStringLiteral("ChangeWindowOk"));
    ChangeWindowOk->setAutoDefault(false);
    folderGrid->addWidget(DriveL, 0, 0);
    folderGrid->addWidget(ShowDrive, 0, 1);
    folderGrid->addWidget(DirL, 1, 0, Qt::AlignTop);
    folderGrid->addWidget(ShowDir, 1, 1);
    folderGrid->addWidget(ChangeWindowOk, 2, 1, Qt::AlignRight);
    ChangeWindow->setVisible(false);
    grid->addWidget(ChangeWindow, 4, 0, 1, 3);

    // The network panel: a share typed into the drive box is looked up here.
    NetAdress = named(new QFrame(choice), QStringLiteral("NetAdress"));
    NetAdress->setFrameShape(QFrame::StyledPanel);
    auto* net = new QHBoxLayout(NetAdress);
    confirm = named(new QPushButton(NetAdress), QStringLiteral("confirm"));
    confirm->setAutoDefault(false);
    confirmInfo = named(new QLabel(NetAdress), QStringLiteral("confirmInfo"));
    net->addWidget(confirm);
    net->addWidget(confirmInfo, 1);
    NetAdress->setVisible(false);
    grid->addWidget(NetAdress, 5, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    Ok = named(new QPushButton(choice), QStringLiteral("Ok"));
    ends = named(new QPushButton(choice), QStringLiteral("ends"));
    EndProgram = named(new QPushButton(choice), QStringLiteral("EndProgram"));
    for (QPushButton* b : {ends, EndProgram})
        b->setAutoDefault(false);
    buttons->addWidget(Ok);
    buttons->addStretch();
    buttons->addWidget(ends);
    buttons->addWidget(EndProgram);
    grid->addLayout(buttons, 6, 0, 1, 3);
    // Hidden by the question until it is answered No.
    choice->setVisible(false);
    layout->addWidget(choice);

    connect(DefaultWindowOk, &QPushButton::clicked, this, &FirstStartDialog::DefaultWindowOk_Click);
    connect(DefaultWindowNo, &QPushButton::clicked, this, &FirstStartDialog::DefaultWindowNo_Click);
    connect(Change, &QPushButton::clicked, this, &FirstStartDialog::Change_Click);
    connect(Change_to_standard, &QPushButton::clicked, this, &FirstStartDialog::Change_to_standard_Click);
    connect(ChangeWindowOk, &QPushButton::clicked, this, &FirstStartDialog::ChangeWindowOk_Click);
    connect(confirm, &QPushButton::clicked, this, &FirstStartDialog::confirm_Click);
    connect(Ok, &QPushButton::clicked, this, &FirstStartDialog::Ok_Click);
    connect(ends, &QPushButton::clicked, this, &FirstStartDialog::ends_Click);
    connect(EndProgram, &QPushButton::clicked, this, &FirstStartDialog::ends_Click);
    connect(RootDir, &QLineEdit::textChanged, this, &FirstStartDialog::RootDir_Change);

    // An installed program runs from its installation: the question about its folder and the way to
    // another folder are not shown, the flags and the button that goes on are.
    if (kind_ == LanguageOnly)
        for (QWidget* w : {static_cast<QWidget*>(DefaultWindowInfo_0), static_cast<QWidget*>(DefaultWindowInfo_1),
                           static_cast<QWidget*>(DefaultWindowNo)})
            w->setVisible(false);

    // Form_Load writes to nearly every widget and therefore has to come after all of them are
    // created. The root-folder box got its text before its signal was connected, so RootDir_Change
    // is called by hand to place the folder list and the drive box the first time.
    Form_Load();
    RootDir_Change();
}

QString FirstStartDialog::rootDir() const
{
    return QDir::fromNativeSeparators(RootDir->text().trimmed());
}

// Sets all texts from the current language and can be run repeatedly. It leaves the root-folder
// box, the drive box and the folder list alone, so changing the language does not lose a folder
// already chosen.
void FirstStartDialog::Form_Load()
{
    const Language& lang = settings_.Language();
    setWindowTitle(lang.LStrings(TitleText));
    DefaultWindowInfo_0->setText(lang.LStrings(QuestionText));
    DefaultWindowInfo_1->setText(QDir::toNativeSeparators(settings_.SROOTDIR));
    // Without the question the button is OK, not Yes.
    DefaultWindowOk->setText(lang.LStrings(kind_ == LanguageOnly ? OkButtonText : YesText));
    DefaultWindowNo->setText(lang.LStrings(NoText));
    ResultL->setText(lang.LStrings(RootHeadingText));
    Change_to_standard->setText(lang.LStrings(StandardFolderText));
    Change->setText(lang.LStrings(BrowseText));
    DefaultCheck->setText(lang.LStrings(MakeStandardText));
    Ok->setText(lang.LStrings(OkButtonText));
    ends->setText(lang.LStrings(EndKr7Text));
    EndProgram->setText(lang.LStrings(EndProgramText));
    DriveL->setText(lang.LStrings(DriveText));
    DirL->setText(lang.LStrings(FolderText));
    ChangeWindowOk->setText(lang.LStrings(OkText));
    confirm->setText(lang.LStrings(OkText));
    // The message is translated only while it is showing; an empty label means that no lookup has
    // failed since it was last cleared.
    if (!confirmInfo->text().isEmpty())
        confirmInfo->setText(lang.LStrings(WrongFolderText));

    // The frame of the current language's flag: Swedish, else English.
    const bool swedish = isSwedish(settings_);
    for (int i = 0; i < 2; ++i) {
        // True for exactly one flag: with Swedish, i = 1 gives true == true and i = 0 gives false
        // == true; with any other language, i = 0 gives false == false and is chosen.
        const bool chosen = (i == 1) == swedish;
        SelectLanguage_[i]->setFrameShape(chosen ? QFrame::Box : QFrame::NoFrame);
        flag_[i]->setChecked(chosen);
    }
}

void FirstStartDialog::flag_Click(int index)
{
    Language& lang = settings_.Language();
    const bool swedish = isSwedish(settings_);
    const bool english = lang.DefinedLanguage.toLower() == QLatin1String("english");
    // Only the other language's flag acts. Under any third language name the English flag is the one
    // framed, and it takes English: the program speaks the language whose flag the user pressed.
    if ((index == 0 && !english) || (index == 1 && !swedish)) {
        const QString name = index == 0 ? QStringLiteral("ENGLISH") : QStringLiteral("SVENSKA");
        lang.DefinedLanguage = name;
        lang.SetInitLanguage(name);
    }
    // Needed even when the language stays the same: the buttons are checkable, so pressing the
    // chosen flag has just unchecked it, and this checks it again.
    Form_Load();
}

// Nothing has to be copied, because the folder in the question is SROOTDIR itself and the
// root-folder box was filled from it too. StatusString is left as it was.
void FirstStartDialog::DefaultWindowOk_Click()
{
    // Yes: the program runs from the folder shown.
    accept();
}

void FirstStartDialog::DefaultWindowNo_Click()
{
    // Under LanguageOnly the folder choice must stay closed even if this slot is called without
    // its hidden button.
    if (kind_ == LanguageOnly)
        return;
    DefaultWindow->setVisible(false);
    // The folder choice is not kept in a member, so this name must match the one given in the
    // constructor; otherwise findChild returns null and the call fails.
    findChild<QWidget*>(QStringLiteral("FolderChoice"))->setVisible(true);
    adjustSize();
}

void FirstStartDialog::Change_Click()
{
    ChangeWindow->setVisible(true);
    // The result is not needed: if the box names no reachable folder, the panel opens with the
    // list where it last stood.
    pointFolderList(rootDir());
    adjustSize();
}

void FirstStartDialog::Change_to_standard_Click()
{
    // A changed text triggers RootDir_Change, which brings the folder list and the drive box
    // along.
    RootDir->setText(QDir::toNativeSeparators(settings_.SROOTDIR));
}

void FirstStartDialog::ChangeWindowOk_Click()
{
    // There is no choice to transfer here, since each click in the list has already written its
    // folder to the root-folder box.
    ChangeWindow->setVisible(false);
    adjustSize();
}

// Moves the list's current row to the folder and returns false, with the list untouched, if the
// folder is empty, does not exist or is unknown to the model. It never writes to the root-folder
// box, so the box can call it on every keystroke without its text being changed under the user.
bool FirstStartDialog::pointFolderList(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QModelIndex index = folders_->index(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    if (!index.isValid())
        return false;
    ShowDir->setCurrentIndex(index);
    ShowDir->scrollTo(index);
    return true;
}

QString FirstStartDialog::folderListFolder() const
{
    return folders_->filePath(ShowDir->currentIndex());
}

void FirstStartDialog::RootDir_Change()
{
    // A text that names no reachable folder leaves the folder list and the drive box as they are.
    const QString text = RootDir->text().trimmed();
    if (!pointFolderList(text))
        return;
    // Setting the text from code causes no key release, so this does not start ShowDrive_KeyUp.
    if (const std::optional<QString> drive = DriveOfRootFolder(text))
        ShowDrive->setText(*drive);
}

void FirstStartDialog::ShowDrive_KeyUp()
{
    QString path = ShowDrive->text();
    // A network path only opens the network panel. The lookup waits for its button, so a
    // half-typed share name is not searched for at every key.
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"))) {
        NetAdress->setVisible(true);
        return;
    }
#ifdef Q_OS_WIN
    // Typing "C" gives "C:\", the form that names the root of the drive.
    path += QStringLiteral(":\\");
#endif
    // Elsewhere the drive box holds the folder a drive is mounted on.
    if (QFileInfo(path).isDir())
        pointFolderList(path);
}

void FirstStartDialog::ShowDir_MouseUp()
{
    const QString folder = folderListFolder();
    // The folder is empty when the list has no current row, and the box then keeps its text.
    if (!folder.isEmpty())
        RootDir->setText(QDir::toNativeSeparators(folder));
}

void FirstStartDialog::confirm_Click()
{
    const QString share = ShowDrive->text();
    // On failure the panel stays open with the message, so the user can correct the share and try
    // again.
    if (share.isEmpty() || !QFileInfo(share).isDir()) {
        confirmInfo->setText(settings_.Language().LStrings(WrongFolderText));
        return;
    }
    // This only moves the list; the root-folder box changes when a folder in it is clicked.
    pointFolderList(share);
    NetAdress->setVisible(false);
    confirmInfo->clear();
}

void FirstStartDialog::Ok_Click()
{
    // With the box unchecked or the folder empty, the settings keep their standard folder, and
    // rootDir() still returns what was typed.
    if (DefaultCheck->isChecked() && !rootDir().isEmpty()) {
        // The folder becomes the program's standard place, with the program file in it.
        const QString program = QFileInfo(settings_.SROOTDIRTOT).fileName();
        // The file name was read from the old full path beforehand, as the next assignment
        // replaces it. With "C:/KR7/KR7.EXE" and the folder "D:/Calc", the new full path is
        // "D:/Calc/KR7.EXE".
        settings_.SROOTDIR = rootDir();
        settings_.SROOTDIRTOT = QDir(rootDir()).filePath(program.isEmpty() ? QStringLiteral("KR7.EXE") : program);
        madeStandard_ = true;
    }
    StatusString = QStringLiteral("Selected");
    accept();
}

void FirstStartDialog::ends_Click()
{
    StatusString = QStringLiteral("End");
    // The base class must be named here: this class's own reject() accepts, so a plain call would
    // let the program go on instead of ending it.
    QDialog::reject();
}

void FirstStartDialog::reject()
{
    // The title bar's close (or Escape) ends the wait as Yes does: the program goes on from the folder
    // in the root-folder box.
    QDialog::accept();
}

// Watches the drive box and the folder list without consuming their events; both still reach the
// widgets through the base class result. The list's slot is queued so that it reads the current
// row after the tree has finished handling the mouse release.
bool FirstStartDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ShowDrive && event->type() == QEvent::KeyRelease)
        ShowDrive_KeyUp();
    else if (watched == ShowDir->viewport() && event->type() == QEvent::MouseButtonRelease)
        QMetaObject::invokeMethod(this, &FirstStartDialog::ShowDir_MouseUp, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

}  // namespace kr7

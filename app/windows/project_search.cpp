/*
 * Builds a window for browsing to a project file and shows the data at the head of the file
 * picked. A choice of drive or folder goes through setFolder, which stores folder_ and refills
 * both lists, while a change of the mask refills the file list alone. A new current row in File1
 * leads to File1_Click, which reads the file through preview_ and writes the labels. folder_ and
 * the text of Pattern are the shared state, and the two radio buttons act just by writing that
 * text. Form_Load has to follow the constructor, because it supplies the language texts and the
 * first folder.
 */
#include "app/windows/project_search.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"
#include "project/file/project_preview.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kr7 {

namespace {

// Numbers of texts in the language table, looked up through texts_.Strings or handed to Named for
// a label. CaptionText serves twice, as the form's Tag and as the window title set in Form_Load.
constexpr int CaptionText = 3050;
constexpr int DriveLabelText = 5101;
constexpr int NoFileText = 3060;         // "No File: "
constexpr int NotAProjectText = 8480;    // "The file is not a KR7 project file:"
constexpr int PartReadText = 8022;       // "Only a part of the file could be read: "
// Files from this version on name their climate file and site in texts.
constexpr float ClimateTextsVersion = 200201.0f;

// Makes a label for text that comes from a file and not from the language table, which is why it
// gets no text number. The user can select the text with the mouse to copy it.
QLabel* dataLabel(QWidget* parent, const QString& name)
{
    auto* l = Named(new QLabel(parent), name);
    l->setProperty("DataText", true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The first punctuation of a locale format: the locale's separator there.
QChar separatorOf(const QString& format, QChar fallback)
{
    // The apostrophe is passed over because locale formats use it to quote literal text. For
    // "yyyy-MM-dd" the result is "-", for "HH:mm" it is ":", and a format without punctuation
    // gives the fallback.
    for (const QChar c : format)
        if (c.isPunct() && c != QLatin1Char('\''))
            return c;
    return fallback;
}

}  // namespace

// The texts, the prompt and the preview are kept as references, so they must outlive the window.
// Qt::Window makes it a window of its own even when it has a parent.
SökProjekt::SökProjekt(const Texts& texts, Prompt& prompt, ProjectFilePreview& preview, QString projectFolder,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), prompt_(prompt), preview_(preview),
      projectFolder_(std::move(projectFolder))
{
    setObjectName(QStringLiteral("SökProjekt"));
    setProperty("Tag", CaptionText);
    auto* outer = new QHBoxLayout(this);

    // Browsing: drive, folder, mask and files.
    auto* browse = new QGridLayout;
    // Swedish says "Enhet" for a drive and for a heat unit alike; English needs a word for each, so the
    // drive label has a text of its own beside the unit's.
    browse->addWidget(Named(new QLabel(this), QStringLiteral("DriveL"), DriveLabelText), 0, 0);
    // The drives are filled in before the signals are connected below. The first item added
    // becomes the current one, and with the connection in place that would already call setFolder.
    Drive1 = Named(new QComboBox(this), QStringLiteral("Drive1"));
    Drive1->setProperty("DataText", true);
    // The item shows the path with the platform's separators but carries it with "/", the form
    // that setFolder compares with.
    for (const QFileInfo& drive : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()), drive.absoluteFilePath());
    browse->addWidget(Drive1, 0, 1);
    browse->addWidget(Named(new QLabel(this), QStringLiteral("DirL"), 3058), 1, 0);
    DirPath = Named(new QLineEdit(this), QStringLiteral("DirPath"));
    DirPath->setReadOnly(true);
    DirPath->setProperty("DataText", true);
    browse->addWidget(DirPath, 1, 1);
    Dir1 = Named(new QListWidget(this), QStringLiteral("Dir1"));
    browse->addWidget(Dir1, 2, 0, 1, 2);
    browse->addWidget(Named(new QLabel(this), QStringLiteral("PatternL"), 3057), 3, 0);
    // This mask is only a start value: Form_Load replaces it with "*.kr7".
    Pattern = Named(new QLineEdit(QStringLiteral("*.*"), this), QStringLiteral("Pattern"));
    browse->addWidget(Pattern, 3, 1);
    PatternIsKr7 = Named(new QRadioButton(this), QStringLiteral("PatternIsKr7"), 3051);
    PatternIsAll = Named(new QRadioButton(this), QStringLiteral("PatternIsAll"), 3052);
    browse->addWidget(PatternIsKr7, 4, 0, 1, 2);
    browse->addWidget(PatternIsAll, 5, 0, 1, 2);
    browse->addWidget(Named(new QLabel(this), QStringLiteral("FileL"), 1121), 6, 0, 1, 2);
    File1 = Named(new QListWidget(this), QStringLiteral("File1"));
    browse->addWidget(File1, 7, 0, 1, 2);
    browse->setRowStretch(2, 1);
    browse->setRowStretch(7, 2);
    outer->addLayout(browse, 1);

    // What identifies the file picked.
    auto* shown = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(Named(new QLabel(this), QStringLiteral("MainVersionL"), 2431), 0, 0);
    MainVersion = dataLabel(this, QStringLiteral("MainVersion"));
    PartVersion = dataLabel(this, QStringLiteral("PartVersion"));
    auto* version = new QHBoxLayout;
    version->addWidget(MainVersion);
    version->addWidget(PartVersion);
    version->addStretch();
    grid->addLayout(version, 0, 1);
    grid->addWidget(Named(new QLabel(this), QStringLiteral("DatumL"), 3056), 1, 0);
    Datum = dataLabel(this, QStringLiteral("Datum"));
    grid->addWidget(Datum, 1, 1);
    CreatorName = dataLabel(this, QStringLiteral("CreatorName"));
    grid->addWidget(CreatorName, 2, 0, 1, 2);
    shown->addLayout(grid);
    auto* textBox = new QGroupBox(this);
    auto* textsLayout = new QVBoxLayout(textBox);
    // The object names run from beskriv_0 to beskriv_9, in the order of the descriptions that
    // File1_Click copies in.
    for (std::size_t i = 0; i < beskriv.size(); ++i) {
        // Each shows its language text until a file's own text replaces it.
        beskriv[i] = Named(new QLabel(textBox), QStringLiteral("beskriv_%1").arg(i), 3053);
        beskriv[i]->setMinimumWidth(360);
        textsLayout->addWidget(beskriv[i]);
    }
    shown->addWidget(textBox);
    // These two labels also begin with a language text and are marked as data only when a file
    // fills them.
    ClimateFilename = Named(new QLabel(this), QStringLiteral("ClimateFilename"), 3055);
    Actklimatort = Named(new QLabel(this), QStringLiteral("Actklimatort"), 3054);
    shown->addWidget(ClimateFilename);
    shown->addWidget(Actklimatort);
    shown->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), 15);
    buttons->addWidget(Cancel);
    shown->addLayout(buttons);
    outer->addLayout(shown, 1);

    // The index is -1 when the box has no current item, and then there is no drive to go to.
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setFolder(Drive1->itemData(index).toString());
    });
    // Activating ".." gives a path such as "/a/b/..", which setFolder reduces to "/a".
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        setFolder(QDir(folder_).absoluteFilePath(item->data(Qt::UserRole).toString()));
    });
    // clicked fires for the user's choice but not for setChecked, so Form_Load can mark a button
    // without this running. The new text then filters the list through textChanged.
    connect(PatternIsKr7, &QRadioButton::clicked, this, [this] { Pattern->setText(QStringLiteral("*.kr7")); });
    connect(PatternIsAll, &QRadioButton::clicked, this, [this] { Pattern->setText(QStringLiteral("*.*")); });
    // Every change of the mask filters the list anew, as the user types.
    connect(Pattern, &QLineEdit::textChanged, this, [this] { applyPattern(); });
    // The name is empty when the list loses its current row, and there is no file to preview then.
    // The arrow keys change the row too, so they preview files just as the mouse does.
    connect(File1, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty())
            File1_Click(name);
    });
    connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
    resize(860, 560);
}

void SökProjekt::Form_Load()
{
    SetFormLanguageTexts(*this, texts_);
    setWindowTitle(texts_.Strings(CaptionText));
    // Without the blocker the new mask would fill the file list while folder_ is still empty.
    // setFolder at the end fills it once, with both mask and folder in place.
    const QSignalBlocker block(Pattern);
    Pattern->setText(QStringLiteral("*.kr7"));
    PatternIsKr7->setChecked(true);
    // A project folder that is missing, or is not a folder, gives way to the user's home folder.
    setFolder(QFileInfo(projectFolder_).isDir() ? projectFolder_ : QDir::homePath());
}

// Every change of folder passes through here, so that the path line, the drive and both lists
// agree. folder_ is set first because fillFolders and fillFiles read it.
void SökProjekt::setFolder(const QString& folder)
{
    folder_ = QDir(folder).absolutePath();
    DirPath->setText(QDir::toNativeSeparators(folder_));
    // The drive list follows the folder (its own change comes back here with the same drive).
    for (int i = 0; i < Drive1->count(); ++i)
        if (folder_.startsWith(Drive1->itemData(i).toString(), Qt::CaseInsensitive)) {
            // Without the blocker the selection would call setFolder with the root of the drive
            // and so throw away the folder just chosen.
            const QSignalBlocker block(Drive1);
            Drive1->setCurrentIndex(i);
        }
    fillFolders();
    fillFiles();
}

void SökProjekt::fillFolders()
{
    Dir1->clear();
    const QDir dir(folder_);
    // A root has nothing above it, so it gets no "..". Elsewhere the entry is added by hand to
    // stand first, and NoDotAndDotDot keeps the listing from adding it again.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        up->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub, Dir1);
        item->setData(Qt::UserRole, sub);
    }
}

void SökProjekt::applyPattern()
{
    fillFiles();
}

void SökProjekt::fillFiles()
{
    // Clearing the list changes its current row. The blocker keeps a refill from starting a
    // preview.
    const QSignalBlocker block(File1);
    File1->clear();
    // "*.*" is every file, also one without an extension; several masks are parted by ";".
    QStringList masks;
    // "*.kr7; plain" gives the masks "*.kr7" and "plain": empty parts are dropped and blanks
    // around a mask are cut off.
    for (const QString& m : Pattern->text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString mask = m.trimmed();
        masks << (mask == QLatin1String("*.*") ? QStringLiteral("*") : mask);
    }
    // This has to come before the filter is set, because QDir takes an empty filter list to mean
    // every file. An empty mask thus lists nothing.
    if (masks.isEmpty())
        return;
    QDir dir(folder_);
    dir.setNameFilters(masks);
    // The mask matches whatever the letter case ("*.kr7" finds "KONTOR.KR7" too).
    File1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString SökProjekt::oldSiteName(int number)
{
    static const char* const sites[] = {"MALMÖ", "VÄXJÖ", "GÖTEBORG", "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};
    // The limit follows the six entries above: 2 gives "GÖTEBORG", while -1 and 6 give an empty
    // string, which File1_Click takes as no site to show.
    if (number < 0 || number > 5)
        return {};
    return QString::fromUtf8(sites[number]);
}

// Checks run from the cheapest on: is it a file, can its head be read, was the head read to its
// end. The first two failures return before any label is touched, so the labels go on showing the
// file previewed before.
void SökProjekt::File1_Click(const QString& fileName)
{
    const QString path = QDir(folder_).filePath(fileName);
    const QFileInfo info(path);
    // The list is not refreshed when the disk changes, so a file in it may be gone by now.
    if (!info.isFile()) {
        prompt_.message(texts_.Strings(NoFileText) + QDir::toNativeSeparators(path), Buttons::Ok);
        return;
    }
    const std::optional<ProjectFileHead> head = preview_.read(path);
    if (!head) {
        // A blank is added here because this text ends at its colon, while the one for a missing
        // file brings its own.
        prompt_.message(texts_.Strings(NotAProjectText) + QLatin1Char(' ') + QDir::toNativeSeparators(path),
                        Buttons::Ok, Icon::Exclamation);
        return;
    }
    // The version is one number with the part in its last two digits: 201605 is split into 2016
    // and 5. The part is shown without a leading zero.
    const auto v = static_cast<std::int32_t>(head->version);
    MainVersion->setText(QString::number(v / 100));
    PartVersion->setText(QString::number(v % 100));
    const QLocale locale = QLocale::system();
    const QChar date = separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('-'));
    const QChar time = separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    // The order year, month, day is fixed and only the separators follow the system's locale. They
    // stand in quotes so that the date format takes them as plain characters: with "-" and ":" the
    // result looks like 2016-03-09 14:05:30.
    Datum->setText(info.lastModified().toString(QStringLiteral("yyyy'%1'MM'%1'dd hh'%2'mm'%2'ss").arg(date, time)));
    if (head->complete) {
        CreatorName->setText(head->savedBy);
        for (std::size_t i = 0; i < beskriv.size(); ++i) {
            beskriv[i]->setText(head->descriptions[i]);
            // From here on the label holds the file's words and no longer a language text, so it
            // is marked as data.
            beskriv[i]->setProperty("DataText", true);
        }
        if (head->version >= ClimateTextsVersion) {
            ClimateFilename->setText(head->climateFile);
            Actklimatort->setText(head->climateSite);
            ClimateFilename->setProperty("DataText", true);
            Actklimatort->setProperty("DataText", true);
        } else if (const QString site = oldSiteName(head->siteNumber); !site.isEmpty()) {
            Actklimatort->setText(site);
            Actklimatort->setProperty("DataText", true);
        }
        return;
    }
    // A file older than the walk knows, or one that ends early, shows its version and date only.
    prompt_.message(texts_.Strings(PartReadText) + QDir::toNativeSeparators(path), Buttons::Ok, Icon::Information);
}

}  // namespace kr7

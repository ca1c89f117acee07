#include "app/windows/manual_store.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/settings/registry.h"
#include "core/ui/form_translation.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr7 {

namespace ManualStoreText {
constexpr int Caption = 9273, Drives = 4956, Folders = 4957, Files = 1121, FileName = 4556;
constexpr int LoadButton = 7094, SaveButton = 4901, ClearButton = 4958, CancelButton = 246;
constexpr int NoFile = 4959, AskLoad = 4960, LoadTitle = 4961, AskOverwrite = 4962, AskSave = 4963, SaveTitle = 4964,
              Removed = 4965, RemovedTail = 4966, NoneFound = 4967;
}  // namespace ManualStoreText

QString RecordedProgramName(const QVariant& value)
{
    QString name;
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        for (qsizetype i = 0; i < bytes.size(); i += 2) {
            if (bytes[i] == '.')
                break;
            name += QChar(uchar(bytes[i]));
        }
        return name;
    }
    const QString text = value.toString();
    for (const QChar ch : text) {
        if (ch == u'.')
            break;
        name += QChar(ch.cell());
    }
    return name;
}

std::int16_t CheckReg(Registry& registry, const QString& key)
{
    if (!registry.keyExists(RegRoot::CurrentUser, key))
        return 0;
    // Only the numbered values are tried, the number of values itself included.
    const int count = int(registry.valueNames(RegRoot::CurrentUser, key).size());
    std::int16_t deleted = 0;
    for (int i = 0; i <= count; ++i) {
        const QString name = QString::number(i);
        if (!registry.valueExists(RegRoot::CurrentUser, key, name))
            continue;
        if (!RecordedProgramName(registry.rawValue(RegRoot::CurrentUser, key, name)).toUpper().contains(QLatin1String("KR7")))
            continue;
        registry.deleteValue(RegRoot::CurrentUser, key, name);
        if (!registry.valueExists(RegRoot::CurrentUser, key, name))
            ++deleted;
    }
    return deleted;
}

int ClearDialogHistory(Registry& registry)
{
    int n = 0;
    for (const char* key : DialogHistoryKeys)
        n += CheckReg(registry, QString::fromLatin1(key));
    const QString openSave = QString::fromLatin1(OpenSaveHistoryKey);
    const QString projects = openSave + QStringLiteral("\\kr7");
    if (registry.keyExists(RegRoot::CurrentUser, openSave) && registry.keyExists(RegRoot::CurrentUser, projects)) {
        registry.DeleteRegKey(RegRoot::CurrentUser, projects);
        if (!registry.keyExists(RegRoot::CurrentUser, projects))
            ++n;
    }
    return n;
}

ManualSaveandStore::ManualSaveandStore(ManualStoreContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context))
{
    setObjectName(QStringLiteral("ManualSaveandStore"));
    setProperty("Tag", ManualStoreText::Caption);
    auto* outer = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    Drive1 = Named(new QComboBox(this), QStringLiteral("Drive1"));
    Dir1 = Named(new QListWidget(this), QStringLiteral("Dir1"));
    File1 = Named(new QListWidget(this), QStringLiteral("File1"));
    // The lists show the names of the disk.
    for (QWidget* w : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        w->setProperty("DataText", true);
    Dir1->setMinimumSize(260, 260);
    File1->setMinimumSize(260, 260);
    lists->addWidget(Named(new QLabel(this), QStringLiteral("Label1"), ManualStoreText::Drives), 0, 0);
    lists->addWidget(Drive1, 1, 0);
    lists->addWidget(Named(new QLabel(this), QStringLiteral("Label2"), ManualStoreText::Folders), 2, 0);
    lists->addWidget(Dir1, 3, 0);
    lists->addWidget(Named(new QLabel(this), QStringLiteral("Label3"), ManualStoreText::Files), 2, 1);
    lists->addWidget(File1, 3, 1);
    lists->setRowStretch(3, 1);
    outer->addLayout(lists, 1);
    outer->addWidget(Named(new QLabel(this), QStringLiteral("Label4"), ManualStoreText::FileName));
    Text1 = Named(new QLineEdit(this), QStringLiteral("Text1"));
    outer->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    Load = Named(new QPushButton(this), QStringLiteral("Load"), ManualStoreText::LoadButton);
    Save = Named(new QPushButton(this), QStringLiteral("Save"), ManualStoreText::SaveButton);
    Clera_memory = Named(new QPushButton(this), QStringLiteral("Clera_memory"), ManualStoreText::ClearButton);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), ManualStoreText::CancelButton);
    buttons->addWidget(Load);
    buttons->addWidget(Save);
    buttons->addWidget(Clera_memory);
    buttons->addStretch();
    buttons->addWidget(Cancel);
    outer->addLayout(buttons);
    // Enter in the path box does not press a button.
    for (QPushButton* b : {Load, Save, Clera_memory, Cancel})
        b->setAutoDefault(false);

    connect(Load, &QPushButton::clicked, this, &ManualSaveandStore::Load_Click);
    connect(Save, &QPushButton::clicked, this, &ManualSaveandStore::Save_Click);
    connect(Clera_memory, &QPushButton::clicked, this, &ManualSaveandStore::Clera_memory_Click);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setDirPath(Drive1->itemData(index).toString());
    });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirPath(item->data(Qt::UserRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, &ManualSaveandStore::fileClicked);
    connect(File1, &QListWidget::itemActivated, this, &ManualSaveandStore::fileClicked);

    SetFormLanguageTexts(*this, c_.texts);
    setWindowTitle(c_.texts.Strings(ManualStoreText::Caption));

    // The disks, then what the window remembers of its last use.
    {
        const QSignalBlocker quiet(Drive1);
        for (const QFileInfo& drive : QDir::drives())
            Drive1->addItem(QDir::toNativeSeparators(drive.absolutePath()), drive.absolutePath());
    }
    if (!c_.memory.drive.isEmpty())
        setDrive(c_.memory.drive);
    else if (Drive1->count() > 0)
        setDirPath(Drive1->itemData(0).toString());
    if (!c_.memory.folder.isEmpty())
        setDirPath(c_.memory.folder);
    if (!c_.memory.fileFolder.isEmpty())
        setFilePath(c_.memory.fileFolder);
    if (!c_.memory.path.isEmpty())
        Text1->setText(c_.memory.path);
}

void ManualSaveandStore::setDrive(const QString& drive)
{
    const int index = Drive1->findData(drive);
    if (index < 0)
        return;
    if (index == Drive1->currentIndex())
        setDirPath(drive);
    else
        Drive1->setCurrentIndex(index);
}

void ManualSaveandStore::setDirPath(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    dirPath_ = dir.absolutePath();
    const QSignalBlocker quiet(Dir1);
    Dir1->clear();
    // The folder's way from its disk, then its own folders one step further in.
    QStringList way;
    for (QDir up = dir; ; ) {
        way.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& p : way) {
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, Dir1);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + sub.fileName(), Dir1);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    setFilePath(dirPath_);
}

void ManualSaveandStore::setFilePath(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    filePath_ = dir.absolutePath();
    File1->clear();
    File1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void ManualSaveandStore::fileClicked(QListWidgetItem* item)
{
    if (item)
        Text1->setText(QDir::toNativeSeparators(QDir(filePath_).filePath(item->text())));
}

QString ManualSaveandStore::typedPath() const
{
    const QString typed = QDir::fromNativeSeparators(Text1->text().trimmed());
    return typed.isEmpty() ? QString() : QFileInfo(typed).absoluteFilePath();
}

void ManualSaveandStore::remember()
{
    c_.memory.drive = Drive1->currentData().toString();
    c_.memory.folder = dirPath_;
    c_.memory.fileFolder = filePath_;
    c_.memory.path = Text1->text();
}

void ManualSaveandStore::Load_Click()
{
    const QString path = typedPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        c_.prompt.message(c_.texts.Strings(ManualStoreText::NoFile));
        return;
    }
    if (c_.prompt.message(c_.texts.Strings(ManualStoreText::AskLoad) + QDir::toNativeSeparators(path), Buttons::YesNo,
                          Icon::Question, c_.texts.Strings(ManualStoreText::LoadTitle))
        != Answer::Yes)
        return;
    remember();
    if (c_.load && !c_.load(path))
        return;
    accept();
}

void ManualSaveandStore::Save_Click()
{
    const QString path = typedPath();
    // No name, nothing to save to.
    if (path.isEmpty())
        return;
    const bool exists = QFileInfo::exists(path);
    if (c_.prompt.message(c_.texts.Strings(exists ? ManualStoreText::AskOverwrite : ManualStoreText::AskSave) + QDir::toNativeSeparators(path),
                          Buttons::YesNo, Icon::Question, c_.texts.Strings(ManualStoreText::SaveTitle))
        != Answer::Yes)
        return;
    remember();
    if (c_.save)
        c_.save(path);
    accept();
}

void ManualSaveandStore::Clera_memory_Click()
{
    int n = 0;
    if (const std::unique_ptr<Registry> registry = c_.registry ? c_.registry() : nullptr)
        n = ClearDialogHistory(*registry);
    if (n != 0)
        c_.prompt.message(c_.texts.Strings(ManualStoreText::Removed) + QString::number(n) + c_.texts.Strings(ManualStoreText::RemovedTail));
    else
        c_.prompt.message(c_.texts.Strings(ManualStoreText::NoneFound));
}

}  // namespace kr7

#include "input/runs/folder_list.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

namespace kr7 {

QString DriveOf(const QString& folder, const QStringList& drives)
{
    // A path that names its drive letter is whole as it stands.
    const bool lettered = folder.size() >= 2 && folder[1] == u':' && folder[0].isLetter();
    const QString path = QDir::cleanPath(lettered ? folder : QFileInfo(folder).absoluteFilePath());
    // Drive letters compare without case, as the system does.
    QString best;
    for (const QString& d : drives) {
        const QString root = QDir::cleanPath(d);
        const bool holds = root == QLatin1String("/") ? path.startsWith(u'/')
                                                      : path.compare(root, Qt::CaseInsensitive) == 0
                                                            || path.startsWith(root + u'/', Qt::CaseInsensitive);
        if (holds && root.size() > best.size())
            best = d;
    }
    return best.isEmpty() && !drives.isEmpty() ? drives.first() : best;
}

FolderList::FolderList(QWidget* parent) : QTreeView(parent)
{
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    setModel(model_);
    // Only the names of the folders.
    for (int c = 1; c < model_->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    // The folders' names are the file system's, not texts of the window.
    setProperty("DataText", true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid())
            folder_ = model_->filePath(index);
    });
}

bool FolderList::setFolder(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    const QString drive = DriveOf(folder, [] {
        QStringList drives;
        for (const QFileInfo& d : QDir::drives())
            drives << d.absoluteFilePath();
        return drives;
    }());
    model_->setRootPath(drive);
    setRootIndex(model_->index(drive));
    const QModelIndex at = model_->index(folder);
    setCurrentIndex(at);
    scrollTo(at);
    folder_ = folder;
    return true;
}

void FolderList::setDrive(const QString& drive) { setFolder(drive); }

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    for (const QFileInfo& d : QDir::drives())
        addItem(d.absoluteFilePath());
    setProperty("DataText", true);
}

void DriveList::setDriveOf(const QString& folder)
{
    QStringList drives;
    for (int i = 0; i < count(); ++i)
        drives << itemText(i);
    setCurrentIndex(int(drives.indexOf(DriveOf(folder, drives))));
}

}  // namespace kr7

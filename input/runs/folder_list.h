// A drive list and a folder list of the system's own: the drives Qt knows (C:, D: on Windows, the root
// elsewhere) and the folders of one drive as a tree, one of them the current folder.
#pragma once

#include <QComboBox>
#include <QTreeView>

class QFileSystemModel;

namespace kr7 {

class FolderList : public QTreeView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The current folder, as the user chose it in the list or setFolder put it.
    QString folder() const { return folder_; }
    // Moves to a folder and shows its drive; false, changing nothing, when there is no such folder.
    bool setFolder(const QString& path);
    // Moves to the root of a drive.
    void setDrive(const QString& drive);

private:
    QFileSystemModel* model_ = nullptr;
    QString folder_;
};

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    QString drive() const { return currentText(); }
    // Chooses the drive a folder lies on.
    void setDriveOf(const QString& folder);
};

// The drive of the list that a folder lies on (the first drive when none holds it).
QString DriveOf(const QString& folder, const QStringList& drives);

}  // namespace kr7

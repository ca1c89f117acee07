// The developer's manual store and load: the project loaded from or saved to a path typed or picked
// from drive, folder and file lists, without the file dialog; and the removal of what the program's
// files left in the history of the system's file dialogs.
#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kr7 {

class Prompt;
class Registry;
class Texts;

// What the window remembers for the rest of the run, written when a load or save is confirmed.
struct ManualStoreMemory {
    QString drive, folder, fileFolder, path;
};

struct ManualStoreContext {
    const Texts& texts;
    Prompt& prompt;
    ManualStoreMemory& memory;
    // Opens the file as one the user chose; false when the user kept the open project after all.
    std::function<bool(const QString& path)> load;
    // Makes the path the project's file and saves the project there.
    std::function<void(const QString& path)> save;
    // The registry whose file-dialog history is cleaned; null when it cannot be opened.
    std::function<std::unique_ptr<Registry>()> registry;
};

// The file-dialog history keys under the current user, in the order they are cleaned, and the key
// whose subkey "kr7" holds the history of project files.
inline constexpr const char* DialogHistoryKeys[] = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\LastVisitedPidlMRU",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\LastVisitedPidlMRULegacy",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\FirstFolder",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\CIDSizeMRU",
};
inline constexpr const char* OpenSaveHistoryKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\OpenSavePidlMRU";

// The program name a history value starts with: the low bytes of its UTF-16 text up to the first ".".
QString RecordedProgramName(const QVariant& value);
// Deletes the numbered values 0..count of a key under the current user whose recorded program name
// holds "KR7" (in any case); the number deleted. A key that cannot be opened gives 0.
std::int16_t CheckReg(Registry& registry, const QString& key);
// The whole clean-up: the four keys, then the subkey "kr7" of the open/save history (1 when deleted).
int ClearDialogHistory(Registry& registry);

class ManualSaveandStore : public QDialog {
    Q_OBJECT
public:
    explicit ManualSaveandStore(ManualStoreContext context, QWidget* parent = nullptr);

    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;
    QPushButton* Load;
    QPushButton* Save;
    QPushButton* Clera_memory;
    QPushButton* Cancel;

    // The folder the folder list stands in, and the one the file list shows.
    QString dirPath() const { return dirPath_; }
    QString filePath() const { return filePath_; }
    void setDrive(const QString& drive);
    void setDirPath(const QString& folder);
    void setFilePath(const QString& folder);

    void Load_Click();
    void Save_Click();
    void Clera_memory_Click();

private:
    // The path of the text box, a bare file name taken in the current folder.
    QString typedPath() const;
    void remember();
    void fileClicked(QListWidgetItem* item);

    ManualStoreContext c_;
    QString dirPath_, filePath_;
};

}  // namespace kr7

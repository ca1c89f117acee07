// The first-start window: shown once, when the program has never run for this user. It asks whether the
// program shall run from the folder it shows (Yes); No shows the folder choice under the question: the
// folder typed, picked from a folder list under a drive or network share, or set back to the standard
// folder, with the option of making it the program's standard place (OK). The flags switch the start-up
// texts between Swedish and English; the end buttons end the program. An installed program (its data in
// <prefix>/share/kr7, read-only and shared by every user) has no folder of its own to ask about: its
// window shows the flags and an OK button only.
#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace kr7 {

class ProgramSettings;

// What the drive box shows for a root folder: the drive letter of "C:\...", the text before a ":"
// elsewhere, or the server and share of a network path ("\\server\share\..."); nothing for a text of
// none of these forms (the drive box then keeps what it shows).
std::optional<QString> DriveOfRootFolder(const QString& root);

class FirstStartDialog : public QDialog {
    Q_OBJECT
public:
    enum Kind { Full, LanguageOnly };
    explicit FirstStartDialog(ProgramSettings& settings, QWidget* parent = nullptr, Kind kind = Full);

    // "Start" while open and after Yes, "Selected" after OK, "End" after an end button or a close from the
    // title bar.
    QString StatusString = QStringLiteral("Start");
    // The folder the root-folder text holds.
    QString rootDir() const;
    // True when OK made the folder the program's standard place (the program is to be registered there).
    bool madeStandard() const { return madeStandard_; }

    // The flags: 0 English, 1 Swedish.
    void flag_Click(int index);
    void DefaultWindowOk_Click();
    void DefaultWindowNo_Click();
    void Change_Click();
    void Change_to_standard_Click();
    void ChangeWindowOk_Click();
    // A key released in the drive box.
    void ShowDrive_KeyUp();
    // The mouse released on the folder list.
    void ShowDir_MouseUp();
    void confirm_Click();
    void Ok_Click();
    void ends_Click();
    // Escape or the title bar's close: ends as the end button does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void RootDir_Change();
    // Points the folder list at a folder; false when there is no such folder.
    bool pointFolderList(const QString& folder);
    QString folderListFolder() const;

    ProgramSettings& settings_;
    Kind kind_;
    bool madeStandard_ = false;

    QFrame* DefaultWindow;
    QLabel* DefaultWindowInfo_0;
    QLabel* DefaultWindowInfo_1;
    QPushButton* DefaultWindowOk;
    QPushButton* DefaultWindowNo;
    QFrame* SelectLanguage_[2];
    QPushButton* flag_[2];

    QLabel* ResultL;
    QLineEdit* RootDir;
    QPushButton* Change_to_standard;
    QPushButton* Change;
    QCheckBox* DefaultCheck;
    QPushButton* Ok;
    QPushButton* ends;
    QPushButton* EndProgram;

    QFrame* ChangeWindow;
    QLabel* DriveL;
    QLineEdit* ShowDrive;
    QLabel* DirL;
    QTreeView* ShowDir;
    QFileSystemModel* folders_;
    QPushButton* ChangeWindowOk;

    QFrame* NetAdress;
    QPushButton* confirm;
    QLabel* confirmInfo;
};

}  // namespace kr7

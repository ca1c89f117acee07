// The file-choice window: asks the user to find a data file that is missing, to go on without it, or
// to end the program. It writes its answers into the settings object's answer fields and is shown
// modally, so the caller simply waits for it.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class Prompt;
class ProgramSettings;
struct UiState;

// How alike two file names begin: 0 when their first letters differ (letter case ignored), else the
// length of their common beginning plus one, at most the shorter length plus two.
int ANTALBOKSTÄVER(QString a, QString b);

class StartSelectFile : public QDialog {
    Q_OBJECT
public:
    StartSelectFile(ProgramSettings& settings, UiState& state, Prompt& prompt, QWidget* parent = nullptr);

    // The named controls, filled by the data-file locator before the window is shown.
    QPushButton* Skip_this_search_Run_KR7_without_the_file;
    QCheckBox* Use_this_as_the_default_directory;
    QListWidget* File1;
    QPushButton* end_program;
    QPushButton* Change;
    QLineEdit* DirPath;
    QLabel* Standard_plats_för_filer;
    QPushButton* Ok;
    QLabel* Descript;
    QLabel* FileNameT;
    QLabel* Missing_file_for;
    QLabel* SELECT_FILE;
    // The heading of the window and the flags of the start language: 0 English, 1 Swedish, 2 German.
    QLabel* Label3;
    std::array<QLabel*, 3> flag{};
    // Wipe the program's settings: Reset asks first and ends the program, Reset_All keeps the window
    // open and asks nothing.
    QPushButton* Reset;
    QPushButton* Reset_All;

    // The file list's pattern ("*.KRI") and the open dialog's title and filter.
    QString pattern;
    QString dialogTitle;
    QString dialogFilter;

    // What the end-program button does (the application ends the program).
    std::function<void()> endProgram;

    // Lists the folder of DirPath and selects the entry whose name comes closest to FileNameT.
    void fillList();
    // The folder text changed (typed or set): a whole file path is cut to its folder, a folder that
    // does not exist gives way to the one listed, and the list follows.
    void folderTextChanged();
    // What each activation does: shows the flag of the start language (a language without one is noted
    // in the program's language log) and lists the folder again.
    void Form_Activate();

    void Ok_Click();
    void Skip_Click();
    void Change_Click();
    void end_program_Click();
    void Reset_Click();
    void Reset_All_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    bool askToWipe(const QString& swedish, const QString& english);
    void removeSettingsFiles();

    ProgramSettings& settings_;
    UiState& state_;
    Prompt& prompt_;
    QString shownFolder_;  // the folder the list shows
};

}  // namespace kr7

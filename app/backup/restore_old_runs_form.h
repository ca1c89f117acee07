// The window that lists the run backups of the per-user data folder, newest first, and reloads the one
// chosen; it also sets for how many days run backups are kept, and opens a project file of an older
// program version.
#pragma once

#include "core/ui/form_translation.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kr7 {

class NumberFields;
class ProgramBackup_Class;
class Prompt;
class Texts;

struct RestoreOldRunsHooks {
    // Reads the run backup as the open project and recalculates it.
    std::function<void(const QString& path)> restoreRun;
    // Opens a project file with the field of version 2016-02 (the Open command).
    std::function<void()> openVersion201602;
    // The window that opens a project at a chosen version date; the button is hidden without it.
    std::function<void()> openVersionDateWindow;
};

class Restore_OldRuns_Form : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    Restore_OldRuns_Form(ProgramBackup_Class& backup, Prompt& prompt, const Texts& texts, RestoreOldRunsHooks hooks,
                         QWidget* parent = nullptr);
    ~Restore_OldRuns_Form() override;

    QLabel* Label2;
    QListWidget* AllBackupFiles_ListBox;
    QLabel* Label1;
    QLineEdit* NumberOfDays_TextBox;
    QPushButton* NumberOfDays_CommandButton;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Ok_CommandButton;
    QPushButton* Cancel_CommandButton;

    // The full paths of the list's rows.
    const QStringList& paths() const { return paths_; }

    void NumberOfDays_CommandButton_Click();
    void Ok_CommandButton_Click();
    void Command1_Click();

    // A change of language while the window is open: the rows name file and action in the new one.
    void followLanguage() override;

private:
    void fill();

    ProgramBackup_Class& backup_;
    Prompt& prompt_;
    const Texts& texts_;
    RestoreOldRunsHooks hooks_;
    NumberFields* fields_;
    double days_ = 1;
    QStringList paths_;
    QStringList names_;
};

}  // namespace kr7

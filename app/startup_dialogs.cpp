/*
 * Each method runs one modal dialog to its end and then copies the answer out of it, because the
 * dialog is destroyed on return. The result of exec() is not used; StatusString tells how the
 * dialog was left.
 */
#include "app/startup_dialogs.h"

#include "app/first_start_dialog.h"
#include "app/settings_file_dialog.h"

namespace kr7 {

StartupWindows::FirstStart StartupDialogs::firstStart(ProgramSettings& settings)
{
    FirstStartDialog dialog(settings, parent_, installed_ ? FirstStartDialog::LanguageOnly : FirstStartDialog::Full);
    dialog.exec();
    FirstStart answer;
    // Yes, OK and a close from the title bar go on; the end buttons end the program.
    answer.endProgram = dialog.StatusString == QLatin1String("End");
    // Both are filled in even when endProgram is true.
    answer.rootDir = dialog.rootDir();
    answer.registerProgram = dialog.madeStandard();
    return answer;
}

StartupWindows::SettingsFileChoice StartupDialogs::chooseSettingsFile(const QStringList& info,
                                                                      const QStringList& options,
                                                                      const QString& forceText)
{
    IniFileselector dialog(info, options, forceText, parent_);
    dialog.exec();
    // A StatusString of "2" gives choice 2; text that is no whole number gives -1.
    SettingsFileChoice choice;
    bool ok = false;
    const int n = dialog.StatusString.toInt(&ok);
    choice.choice = ok ? n : -1;
    choice.force = dialog.Force();
    return choice;
}

}  // namespace kr7

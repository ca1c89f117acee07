#include "app/startup_dialogs.h"

#include "app/first_start_dialog.h"
#include "app/settings_file_dialog.h"

namespace kr7 {

StartupWindows::FirstStart StartupDialogs::firstStart(ProgramSettings& settings)
{
    FirstStartDialog dialog(settings, parent_);
    dialog.exec();
    FirstStart answer;
    answer.endProgram = dialog.StatusString != QLatin1String("Selected");
    answer.rootDir = dialog.rootDir();
    return answer;
}

StartupWindows::SettingsFileChoice StartupDialogs::chooseSettingsFile(const QStringList& info,
                                                                      const QStringList& options,
                                                                      const QString& forceText)
{
    IniFileselector dialog(info, options, forceText, parent_);
    dialog.exec();
    SettingsFileChoice choice;
    bool ok = false;
    const int n = dialog.StatusString.toInt(&ok);
    choice.choice = ok ? n : -1;
    choice.force = dialog.Force();
    return choice;
}

}  // namespace kr7

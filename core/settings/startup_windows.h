// The windows the settings start-up waits on: the first-start window and the choice between two settings
// files. The desktop program shows them as modal dialogs; tests answer from a script. A window closed from
// its title bar answers as its Cancel does.
#pragma once

#include <QString>
#include <QStringList>

namespace kr7 {

class ProgramSettings;

class StartupWindows {
public:
    virtual ~StartupWindows() = default;

    struct FirstStart {
        bool endProgram = false;  // the user chose to end the program
        QString rootDir;          // the folder the window's text box holds at the end
        bool registerProgram = false;  // the folder was made the standard place: the program is registered there
    };
    // The first-start window: shows the program folder (settings.SROOTDIR) with the start-up texts of the
    // settings' language. Confirming it with the box for the standard place ticked stores the folder in
    // SROOTDIR and SROOTDIRTOT. Its language buttons switch the start-up texts between Swedish and English;
    // the language they leave in the settings' Language object is the language of the run and of the new
    // settings file.
    virtual FirstStart firstStart(ProgramSettings& settings) = 0;

    struct SettingsFileChoice {
        int choice = -1;  // 0, 1 or 2: the option clicked; -1: none (closed)
        int force = 0;    // the "do not ask this any more" box: 1 ticked, 0 not
    };
    // The choice between the standard settings file and the one in the start folder. info: the four label
    // texts (items 0..3); options: the three option texts; forceText: the check box text.
    virtual SettingsFileChoice chooseSettingsFile(const QStringList& info, const QStringList& options,
                                                  const QString& forceText) = 0;
};

}  // namespace kr7

// The application object: it owns the program-wide objects of a run (the settings, the main window; the
// heat-production model and the result sets as they come) and hands them to the windows.
#pragma once

#include "app/qt_prompt.h"
#include "core/settings/settings_parts.h"

#include <QString>

#include <memory>

namespace kr7 {

class Grunden;
class ProgramSettings;
class StartupWindows;

// How a run starts its settings.
struct StartSetup {
    // The command-line text; "RESET" (any case) forgets the registry copy and the settings file.
    QString command;
    // The windows the start-up waits on; null: the program's own dialogs.
    StartupWindows* windows = nullptr;
    // Where the registry copy lives: empty for the user's registry, else a folder of its own.
    QString registryFolder;
    // False: a run without start-up windows: a first start takes the program folder as it is, and a
    // second settings file in the start folder is left alone.
    bool interactive = true;

    // The desktop program: its dialogs and the user's registry.
    static StartSetup desktop(const QString& command);
    // A run that asks nothing at start-up and keeps its registry copy in the given folder.
    static StartSetup quiet(const QString& registryFolder);
};

class Application {
public:
    // programFolder: the folder of the executable; the data folder lies beside it. Without a prompt of
    // the caller's, the application talks to the user through dialogs. Without a setup, the start-up
    // asks nothing and keeps its registry copy in the program's temporary folder.
    explicit Application(QString programFolder, Prompt* prompt = nullptr);
    Application(QString programFolder, Prompt* prompt, StartSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up: the data folder, the settings (settings file, language texts), the main window.
    // False when the program cannot or is not to start; the reason has been shown.
    bool start();

    Grunden& mainWindow() { return *mainWindow_; }
    ProgramSettings& settings() { return *settings_; }
    Prompt& prompt() { return *prompt_; }
    const QString& programFolder() const { return programFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

private:
    QString programFolder_;
    QString dataFolder_;
    QtPrompt qtPrompt_;
    Prompt* prompt_;
    StartSetup setup_;
    class ProgramEnvironment;
    std::unique_ptr<ProgramEnvironment> environment_;
    std::unique_ptr<ProgramSettings> settings_;
    std::unique_ptr<Grunden> mainWindow_;
};

}  // namespace kr7

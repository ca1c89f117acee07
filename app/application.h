// The application object: it owns the program-wide objects of a run (the main window now; settings,
// the heat-production model and the result sets as they come) and hands them to the windows.
#pragma once

#include "app/qt_prompt.h"

#include <QString>

#include <memory>

namespace kr7 {

class Grunden;

class Application {
public:
    // programFolder: the folder of the executable; the data folder lies beside it. Without a prompt of
    // the caller's, the application talks to the user through dialogs.
    explicit Application(QString programFolder, Prompt* prompt = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up. False when the program cannot start; the reason has been shown.
    bool start();

    Grunden& mainWindow() { return *mainWindow_; }
    Prompt& prompt() { return *prompt_; }
    const QString& programFolder() const { return programFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

private:
    QString programFolder_;
    QString dataFolder_;
    QtPrompt qtPrompt_;
    Prompt* prompt_;
    std::unique_ptr<Grunden> mainWindow_;
};

}  // namespace kr7

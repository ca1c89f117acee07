// What the climate windows work on and what they call of the rest of the program. The application
// object fills it in; a hook left empty is not called.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace kr7 {

class ClimateClass;
class ProgramSettings;
class ProjectModel;
class Prompt;
class Texts;
struct ClimateTables;

struct ClimateWindowHooks {
    // Reads the climate of the project's choice (its climate number, or its Sveby place when it has one)
    // into the current climate and the climate tables.
    std::function<void(std::int32_t&)> readClimateFile;
    // Marks the project as changed, names the cause of the next calculation, runs it with the program's
    // heat-production model and redraws the result diagrams.
    std::function<void()> StampProjectChange;
    std::function<void(const QString&)> setCalcCause;
    std::function<void()> calculate;
    std::function<void()> RedrawResultDiagrams;
    // The results window shows the latest calculation at its next display.
    std::function<void()> refreshResults;
    // The window becomes the main window's current window (the Edit menu works on it).
    std::function<void(QWidget*)> SetCurrentForm;
    // Shows a help text in the small information window.
    std::function<void(const QString&)> showHelp;
    // Puts a text on the clipboard.
    std::function<void(const QString&)> copyText;
    // Asks for a folder (title, starting folder); nothing when the user cancels.
    std::function<std::optional<QString>(const QString&, const QString&)> chooseFolder;
};

struct ClimateWindowContext {
    ProjectModel& project;
    ClimateClass& climate;
    ClimateTables& tables;
    ProgramSettings& settings;
    Prompt& prompt;
    const Texts& texts;
    ClimateWindowHooks hooks;
    // The climate folder (the folder table's climate entry).
    QString climateFolder() const;
    // The chosen language's name, which names the description files beside a climate file.
    QString language() const;
    // True in the Estonian regional setting: the site window shows its Estonia map from the start.
    bool estonian = false;
};

}  // namespace kr7

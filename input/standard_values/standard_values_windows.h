// The standard input values window of the program, made on first use and kept for the run, and the
// entry that opens it.
#pragma once

#include "input/standard_values/set_indata.h"

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class WindowOpeners;

struct StandardValuesWindowsContext {
    ProjectModel& project;
    Prompt& prompt;
    const Texts& texts;
    // The window and people libraries the pages offer; readLibraries reads them when first needed.
    std::function<const WindowTypeTable&()> windowLibrary;
    const PeopleTable& people;
    std::function<void()> readLibraries;
    const ShemaGrupp* schedules = nullptr;
    SetIndataHooks hooks;
    QWidget* mainWindow = nullptr;
};

class StandardValuesWindows {
public:
    explicit StandardValuesWindows(StandardValuesWindowsContext context);
    ~StandardValuesWindows();
    StandardValuesWindows(const StandardValuesWindows&) = delete;
    StandardValuesWindows& operator=(const StandardValuesWindows&) = delete;

    SetIndata& standardValues();
    // The window once made, else null.
    SetIndata* madeStandardValues() const { return standardValues_.get(); }
    // Reads the libraries and shows the window.
    void open();

private:
    StandardValuesWindowsContext c_;
    std::unique_ptr<SetIndata> standardValues_;
};

// The standard values of the building menu (MNUTypeIndata).
void registerStandardValuesWindows(WindowOpeners& openers, StandardValuesWindows& windows);

}  // namespace kr7

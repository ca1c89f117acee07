// The internal-gains window of the program, made on first use and kept for the run, and the entry that
// opens it.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class PowerSche;
class ProjectModel;
class Prompt;
class ScheduleWindowsHost;
class ShemaGrupp;
class Texts;
class User;
class WindowOpeners;

struct InternalGainsWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    ScheduleWindowsHost& host;
    // The program's schedule set and the schedule editor the window's schedule buttons open.
    ShemaGrupp& scheduleSet;
    std::function<PowerSche&()> scheduleEditor;
    ProjectModel& project;
    // The main window, which shows the hourglass while the window fills; may be null.
    QWidget* mainWindow = nullptr;
};

class InternalGainsWindows {
public:
    explicit InternalGainsWindows(InternalGainsWindowsContext context);
    ~InternalGainsWindows();
    InternalGainsWindows(const InternalGainsWindows&) = delete;
    InternalGainsWindows& operator=(const InternalGainsWindows&) = delete;

    User& user();
    // The window while it is open, else null.
    User* openUser() const;
    void open();

private:
    InternalGainsWindowsContext c_;
    std::unique_ptr<User> user_;
};

// The entry MNUBuilding > MNUBuilding_user.
void registerInternalGainsWindows(WindowOpeners& openers, InternalGainsWindows& windows);

}  // namespace kr7

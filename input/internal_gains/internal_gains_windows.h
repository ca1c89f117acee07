// The internal-gains and extra-electricity windows of the program, made on first use and kept for the
// run, and the entries that open them.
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
class ExtraElList;
class ExtraElWindow;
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
    // True when the window is the main window's current form, which its Edit menu acts on.
    std::function<bool(const QWidget*)> isCurrentForm;
    // The diagram line colour (a Windows colour value, 0xBBGGRR) of lighting (0), persons (1) and
    // machines (2), which the window's row frames share; empty: the window's own colours.
    std::function<std::int32_t(int)> gainLineColour;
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

    ExtraElWindow& extraElectricity();
    // How the extra-electricity window prints its working list (the program's print engine).
    void setExtraElPrint(std::function<void(const ExtraElList&)> print);
    // Edit > Delete: deletes the active extra electricity user while that window is the current form.
    void deleteInCurrentForm();
    // Another project is open: an open extra-electricity window shows its list.
    void projectReplaced();

private:
    InternalGainsWindowsContext c_;
    std::unique_ptr<User> user_;
    std::unique_ptr<ExtraElWindow> extraEl_;
    std::function<void(const ExtraElList&)> extraElPrint_;
};

// The entries MNUBuilding > MNUBuilding_user, MNU_Extrael and Edit > MNUEdit_delete.
void registerInternalGainsWindows(WindowOpeners& openers, InternalGainsWindows& windows);

}  // namespace kr7

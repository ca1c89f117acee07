// The schedule windows' host over the program's shared window routines: the main window, the change
// stamp and the calculation hook of MainModule.
#pragma once

#include "input/schedules/schedule_host.h"

namespace kr7 {

class MainModule;

class MainModuleScheduleHost : public ScheduleWindowsHost {
public:
    explicit MainModuleScheduleHost(MainModule& module) : module_(module) {}

    void setMainWindowEnabled(bool enabled) override;
    void UnlockMainMenus() override;
    void lockMainMenusFor(const void* owner) override;
    void unlockMainMenusFor(const void* owner) override;
    void enableFiguresEntry() override;
    void StampProjectChange() override;
    void setPendingChange() override;
    void calculate(const QString& origin) override;
    void SetCurrentForm(QWidget* window) override;
    void resetMainPointer() override;
    void centerInMain(QWidget& window, QSize size = {}) override;

private:
    MainModule& module_;
};

}  // namespace kr7

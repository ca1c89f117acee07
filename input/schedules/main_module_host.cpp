/*
 * Passes the schedule windows' requests on to the MainModule it was given, which must outlive the
 * host because the host keeps a plain reference. Enabling the main window, enabling its figures
 * entry and resetting the pointer do nothing while the module has no main window.
 */
#include "input/schedules/main_module_host.h"

#include "core/ui/main_module.h"

#include <QAction>

namespace kr7 {

void MainModuleScheduleHost::setMainWindowEnabled(bool enabled)
{
    if (module_.main)
        module_.main->widget().setEnabled(enabled);
}

void MainModuleScheduleHost::UnlockMainMenus() { module_.UnlockMainMenus(); }

void MainModuleScheduleHost::lockMainMenusFor(const void* owner) { module_.LockMainMenus(owner); }

void MainModuleScheduleHost::unlockMainMenusFor(const void* owner) { module_.UnlockMainMenus(owner); }

void MainModuleScheduleHost::enableFiguresEntry()
{
    if (!module_.main)
        return;
    if (QAction* figures = menuItem(module_.main->widget(), QStringLiteral("MNUHelp_ShowResInSiff")))
        figures->setEnabled(true);
}

void MainModuleScheduleHost::StampProjectChange() { module_.StampProjectChange(); }

void MainModuleScheduleHost::setPendingChange() { module_.project.PendingChange = true; }

// The tag is written before the hook runs, so a hook that reads it finds the new origin. With no
// hook set, the tag alone changes.
void MainModuleScheduleHost::calculate(const QString& origin)
{
    // The origin names the backup that the calculation takes first; without one the name stays.
    if (!origin.isEmpty())
        module_.project.BackupTag = origin;
    if (module_.hooks.calculate)
        module_.hooks.calculate();
}

void MainModuleScheduleHost::SetCurrentForm(QWidget* window) { module_.SetCurrentForm(window); }

void MainModuleScheduleHost::centerInMain(QWidget& window, QSize size)
{
    // A default QSize is -1 by -1 and so not valid, which leaves the size to the module; 0 by 0
    // counts as valid.
    if (size.isValid())
        module_.CenterFormInMain(window, size.width(), size.height());
    else
        module_.CenterFormInMain(window);
}

void MainModuleScheduleHost::resetMainPointer()
{
    if (module_.main)
        module_.main->widget().unsetCursor();
}

}  // namespace kr7

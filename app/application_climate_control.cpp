// The application object's part that gives the climate-control and air-flow windows what they need of
// the program: the settings, the main window's menus, the results of the last calculation and the
// recalculation.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "input/climate_control/climate_control_windows.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"

#include <QAction>

#include <algorithm>

namespace kr7 {

std::unique_ptr<ClimateControlWindows> Application::makeClimateControlWindows()
{
    V_VALHooks h;
    h.schedules = [this] { return &scheduleSet(); };
    h.showNoClimateSystem = [this]() -> std::int16_t& { return settings_->ShowNoClimateSystem; };
    h.designPowers = [this] {
        // The larger of the two day parts' powers of the last calculation; cooling powers are negative.
        const ResultatClass& r = resultSets_->CalcResult;
        float cool = 0, heat = 0;
        if (const FysikalPtr& q = r.CoolCh())
            cool = std::max(-q->Eff(1), -q->Eff(2));
        if (const FysikalPtr& q = r.BuildingHeat())
            heat = std::max(q->Eff(1), q->Eff(2));
        return std::pair{cool, heat};
    };
    h.systemMenus = [this](bool diagram, bool energyHelp) {
        if (QAction* a = mainWindow_->findChild<QAction*>(QStringLiteral("MNUDiagramtyp_Klimat_Temp")))
            a->setEnabled(diagram);
        if (QAction* a = mainWindow_->findChild<QAction*>(QStringLiteral("MNUHelp_ShowEnergy")))
            a->setVisible(energyHelp);
    };
    h.opened = [this] {
        module_->LockMainMenus(&climateControlWindows_->system());
        mainWindow_->unsetCursor();
    };
    h.closed = [this] { module_->UnlockMainMenus(&climateControlWindows_->system()); };
    h.stored = [this](bool changed) {
        // Nothing changed: the results stand as they are.
        if (changed)
            calculateAfterInput(QStringLiteral("Klimathållningssystem"), 2);
    };
    h.airingChanged = [this] { module_->StampProjectChange(); };
    h.rememberFlowUnit = [this](int item, int sort) { settings_->setSortIndexExc(item, QString::number(sort)); };
    h.systemFolder = [this] {
        const AdressSpecPtr folder = settings_->Adress().ClimateControl();
        return folder ? folder->Dir : QString();
    };
    return std::make_unique<ClimateControlWindows>(ClimateControlWindowsContext{
        *project_, *prompt_, settings_->Language(), std::move(h),
        [this](const QString& origin, int runs) { calculateAfterInput(origin, runs); },
        [this] { return settings_->DefinedLanguage().toUpper() == QStringLiteral("SVENSKA"); }});
}

}  // namespace kr7

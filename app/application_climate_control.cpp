// The application object's part that makes the climate-control system window and connects it to the
// project, the settings, the main window's menus and the calculation.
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

void Application::installClimateControl()
{
    V_VALHooks h;
    h.project = [this]() -> ProjectModel& { return *project_; };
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
        module_->LockMainMenus(climateControl_->system.get());
        mainWindow_->unsetCursor();
    };
    h.closed = [this] { module_->UnlockMainMenus(climateControl_->system.get()); };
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
    climateControl_ = std::make_unique<ClimateControlWindows>();
    climateControl_->system = std::make_unique<V_VAL>(std::move(h), *prompt_, settings_->Language());
    mainWindow_->connectEntry("MNUVkv", [this] {
        // A second choice of the entry brings the open window forward with what the user typed.
        if (climateControl_->system->isVisible()) {
            climateControl_->system->raise();
            climateControl_->system->activateWindow();
        } else {
            climateControl_->system->Show();
        }
    });

    WindCalculationHooks w;
    w.project = [this]() -> ProjectModel& { return *project_; };
    w.swedish = [this] { return settings_->DefinedLanguage().toUpper() == QStringLiteral("SVENSKA"); };
    w.stored = [this] { calculateAfterInput(QStringLiteral("FönsterAnalys"), 1); };
    climateControl_->leakage = std::make_unique<WindCalculation_II>(std::move(w), *prompt_, settings_->Language());
    mainWindow_->connectEntry("MNUprov", [this] { climateControl_->leakage->Show(); });

    ReturnAirHooks r;
    r.toClimateWindow = [this](float efficiency) {
        // The climate-control window takes it for the day type it shows, and stores it with its own OK.
        if (!climateControl_->system->isVisible())
            return false;
        climateControl_->system->takeRecoveryEfficiency(efficiency);
        return true;
    };
    r.project = [this]() -> ProjectModel& { return *project_; };
    r.stored = [this] { calculateAfterInput(QStringLiteral("Återluft"), 1); };
    climateControl_->returnAir = std::make_unique<Calc_ReturnAir>(std::move(r), *prompt_, settings_->Language());
    mainWindow_->connectEntry("REturnAir", [this] { climateControl_->returnAir->Show(); });

    climateControl_->windPressure = std::make_unique<WindPressure>(*prompt_, settings_->Language());
    mainWindow_->connectEntry("MNUWindPressur", [this] { climateControl_->windPressure->Show(); });
}

}  // namespace kr7

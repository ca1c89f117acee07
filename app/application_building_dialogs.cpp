// The application object's part that makes the building input dialogs and connects them to the
// project and the results window.
#include "app/application.h"

#include "app/grunden.h"

#include "input/building_dialogs/building_dialogs.h"
#include "core/settings/program_settings.h"
#include "engine/driver/run_tables.h"
#include "engine/driver/solar_factor.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/building_dialogs/byggnad.h"
#include "input/building_dialogs/schema_viewer.h"
#include "input/building_dialogs/select_num_or_graph.h"
#include "input/building_dialogs/small_tools.h"
#include "input/schedules/power_sche.h"
#include "input/building_dialogs/set_leakage.h"
#include "project/services/project_services.h"
#include "project/geometry/kr7_arch_file.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_places.h"
#include "rules/bbr/run_check.h"
#include "model/results/calc_results.h"
#include "model/project/project_model.h"
#include "project/services/project_sections.h"
#include "results/window/res.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kr7 {

// The windows are windows of their own, not children of the main window, which some windows disable.
// Their entries are the folder's (registerBuildingDialogs).
void Application::installBuildingDialogs()
{
    buildingDialogs_ = std::make_unique<BuildingDialogs>();
    BuildingDialogs& d = *buildingDialogs_;

    d.makeBBROptions = [this] {
        BBROptionsSources s;
        s.totalArea = [this] { return project_->building.Kr_Totalyta; };
        s.climateZone = [this] {
            return int(RegulationZoneOfClimate(project_->kv.SVEBY16, climate_->Latitude, climate_->Longitude));
        };
        // The run books its energies and powers into its own copy of the heat supply, never into the
        // project's: the power is the last calculation's, as the check took it.
        s.maxElectricPower = [this] {
            return calculated_ && heatModel_ ? ElectricHeatingPower(*heatModel_, project_->building.Kr_Totalyta) : 0.0f;
        };
        // The flows the check takes from the last calculation, each kind its own; nothing calculated
        // has none.
        s.airFlow = [this](int kind) {
            return calculated_ && kind >= 0 && kind <= 2
                       ? RegulationAirFlows(*runTables_, *project_)[std::size_t(kind)]
                       : 0.0f;
        };
        s.dvutAirFlow = [this] { return calculated_ ? DesignWinterAirFlow(*runTables_) : 0.0f; };
        // The own mean flow is the one the check takes (the specific-energy window's own value).
        s.ownAirFlow = [this] { return RegulationAirFlows(*runTables_, *project_)[3]; };
        s.storeOwnAirFlow = [this](float flow) { project_->kr.BBRMinne(12) = flow; };
        s.electricity = [this](int row) -> float {
            if (!calculated_)
                return 0;
            const ResultatClass& r = resultSets_->CalcResult;
            const FysikalPtr& q = row == 0 ? r.LightPart() : row == 1 ? r.AuxPart() : r.ExtraEl();
            return q ? q->Ene(0) : 0.0f;
        };
        s.standardValuesFile = [] {
            // The user's data folder may not exist yet on a first save.
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            QDir().mkpath(folder);
            return QDir(folder).filePath(QStringLiteral("BBRStandard.txt"));
        };
        s.openUrl = [this](const QString& url) { desktop().openAddress(url); };
        s.committed = [this] {
            if (res_)
                res_->BBR_Calc();
        };
        s.changed = [this] {
            // The specific-energy window starts from the project's regulation choices: they follow the new
            // settings, so that window neither shows nor, on its OK, puts back the older choices. The
            // installed power there stays the user's own: the settings hold no checked power of their own.
            ProjectBuilding& kr = project_->kr;
            const float installedPower = kr.BBRMinne(4);
            sections_->CurrentBBR.PutToLegacy(kr.BBRMinne, kr.BBR_Text);
            kr.BBRMinne(4) = installedPower;
            module_->StampProjectChange();
            // New settings are checked against the calculated building at once.
            if (calculated_)
                calculateAfterInput(QStringLiteral("BBR_Options"), 1);
        };
        s.closed = [this] { buildingDialogs_->BBROptionsClosed = true; };
        auto w = std::make_unique<BBR_Options>(sections_->CurrentBBR, std::move(s), *prompt_, settings_->Language());
        return w;
    };
    d.makeSetLeakage = [this] {
        SetLeakageHooks hooks;
        hooks.newInput = [this] { project_->file.Pl_NewResultPending = 1; };
        hooks.changed = [this] { module_->StampProjectChange(); };
        return std::make_unique<SetLeakage>(geometry_->arch->lists(), *prompt_, settings_->Language(), std::move(hooks));
    };
    d.makeByggnad = [this] {
        auto values = [this] {
            ProjectBuilding& kr = project_->kr;
            // The zone factor is the sixth regulation value, element 6 of the 1-based array.
            return ByggnadValues{&kr.Kr_Byggnad_Typ(0), &kr.Kr_Byggnad_Typ(1), &kr.Pl_ClimateZone, &kr.BBRMinne(6)};
        };
        auto w = std::make_unique<Byggnad>(values, *prompt_, settings_->Language(),
                                           [this] { module_->StampProjectChange(); });
        return w;
    };
    d.makeSelectNumOrGraph = [this] {
        // A window of the main window's, which it stays in front of while it asks.
        auto w = std::make_unique<SelectNumOrGraph>(settings_->Language(), [this] { return state_.GraphicInputMode == 1; },
                                                    mainWindow_.get());
        // The change of input mode: to the drawing, or to the numeric input, which leaves the drawing out
        // of use; the building command then opens the matching window.
        w->setConvert([this](bool toGraphic) {
            state_.GraphicInputMode = toGraphic ? 1 : 0;
            if (!toGraphic && project_->kr.BL_ArchFileUsed != 0) {
                project_->kr.BL_ArchFileUsed = 0;
                module_->StampProjectChange();
            }
            if (QAction* entry = mainWindow_->findChild<QAction*>(QStringLiteral("MNUBuilding_kon_sel_graf")))
                entry->setChecked(toGraphic);
        });
        return w;
    };
    d.makeViewerEditor = [this] {
        auto editor = std::make_unique<PowerSche>(*prompt_, settings_->Language(), scheduleWindowsHost());
        configureScheduleEditor(*editor);
        return editor;
    };
    d.makeSchemaViewer = [this] {
        SchemaViewerSources s;
        s.roomTypes = [this] { return int(project_->lv.Ll_Max_rumstyper); };
        s.differentInYear = [this](int D, int typ, int Rum) { return int(project_->lv.LI_Different_in_Year(D, typ, Rum)); };
        // The fans follow the climate-control system's day split, the loads the internal use's.
        s.fanHolidaySchedules = [this] { return int(project_->kr.HVACDAY); };
        s.loadHolidaySchedules = [this] { return int(project_->kr.USERDAY); };
        s.flowControlType = [this](int D) { return int(project_->hvac.Kr_Systemval(std::clamp(D, 1, 2))); };
        s.view = [this](ScheduleEditorCaller& caller, const QString& code, std::int16_t nr) {
            PowerSche& editor = buildingDialogs_->viewerEditor();
            editor.setCaller(&caller);
            editor.ID()->setText(code);
            editor.ScheNr = nr;
            editor.settings.USERDAY_I = caller.TimeZone();
            editor.Show();
        };
        auto w = std::make_unique<Schema_Viewer>(scheduleSet(), std::move(s), *prompt_, settings_->Language());
        return w;
    };
    d.makeBerInreTyngd = [this] { return std::make_unique<BerInreTyngd>(settings_->Language()); };
    d.makeSpcialesign = [this] { return std::make_unique<Spcialesign>(settings_->Language()); };
    d.makeControlledArea = [this] {
        auto w = std::make_unique<ControlledArea>(project_->envelope.ProjectAttachedSpace, *prompt_, settings_->Language(),
                                                  nullptr, [this] {
                                                      // OK recalculates as the main window's recalculation does.
                                                      mainWindow_->setCursor(Qt::WaitCursor);
                                                      activeProject_.BackupTag = QStringLiteral("Byggnadsyta");
                                                      calculate();
                                                      module_->RedrawResultDiagrams();
                                                      mainWindow_->unsetCursor();
                                                  });
        connectControlledAreaRun(*w);
        w->setChanged([this] { module_->StampProjectChange(); });
        return w;
    };
    if (res_)
        res_->sources().openRegulationSettings = [this] { buildingDialogs_->openBBROptions(); };
}

void Application::connectControlledAreaRun(ControlledArea& window)
{
    window.setLastRun([this]() -> std::optional<envelope::AttachedSpaceRun> {
        // The diagram reads the tables of the latest full calculation; before one there is nothing to draw.
        const RunTables& t = *runTables_;
        if (!calculated_ || t.Kv_MinTempClass(0) > t.Kv_MaxTempClass(0))
            return std::nullopt;
        // The day type the windows show: 1 weekday, 2 holiday.
        const std::int16_t dayType = state_.USERDAY_I == 2 ? 2 : 1;
        // A fault in the solar curves is shown once per drawing.
        auto shown = std::make_shared<bool>(false);
        auto solar = [this, shown](int direction, int kind, float temperature) {
            const ClimateStepTables& step = runTables_->climateStep;
            const SolarCurveInputs in{climateTables_->Kv_SolarCurves, climateTables_->Kv_ClimateAdjust(0),
                                      project_->kv.Kv_VstreckTyp,     project_->kr.Pv_SolLagringFac,
                                      step.Pv_StorageClass,           step.Kv_SolTempRange(0),
                                      project_->kr.SOLBELASTNING,    &step.Kv_SolStorageKeep};
            return GetVstreck(in, direction, kind, temperature, *prompt_, settings_->Language(), shown.get());
        };
        return envelope::AttachedSpaceRun{{t.climateStep.Kv_MeanOutTemp, t.climateStep.Kv_FikPartOfYear,
                                           t.Lv_InDoorTempCase, dayType, std::move(solar), project_->building},
                                          t.Kv_MinTempClass(0),
                                          t.Kv_MaxTempClass(0),
                                          t.Kv_UseHours};
    });
}

}  // namespace kr7

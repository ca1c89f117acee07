// The application object's wiring of the folders' windows: each folder's windows object gets what its
// windows need of the program-wide objects, and each folder registers its openers in the table.
#include "app/application.h"
#include "app/combined_run_host.h"
#include "model/climate/climate_info.h"

#include "app/grunden.h"
#include "app/mainwindow/main_commands.h"
#include "app/mainwindow/program_commands.h"
#include "app/test_function_form.h"
#include "app/windows/program_windows.h"
#include "core/base/message_boxes.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "core/settings/std_lang.h"
#include "core/ui/data_file_locator.h"
#include "core/ui/form_translation.h"
#include "core/ui/window_openers.h"
#include "core/ui/window_stacking.h"
#include "engine/driver/driver.h"
#include "engine/driver/building_demand.h"
#include "model/shading/shading_factor.h"
#include "engine/driver/run_tables.h"
#include "input/air_treatment/air_treatment_windows.h"
#include "input/building_dialogs/building_dialogs.h"
#include "input/building_dialogs/controlled_area.h"
#include "input/climate/climate_windows.h"
#include "input/climate_data/climate_data_menu.h"
#include "input/construction/construction_windows.h"
#include "input/geometry/geometry_windows.h"
#include "input/ground/ground_window.h"
#include "input/hotwater/hot_water_menu.h"
#include "model/hvac/climate_system.h"
#include "output/reports/extra_electrical_report.h"
#include "model/internal_gains/extra_el_list.h"
#include "input/internal_gains/internal_gains_windows.h"
#include "input/internal_gains/user.h"
#include "input/languagetool/form_texts.h"
#include "input/languagetool/formhandler.h"
#include "input/languagetool/language_windows.h"
#include "input/schedules/month_print.h"
#include "input/schedules/schedule_windows.h"
#include "input/shading/horizon_menu.h"
#include "engine/shading/horizon_run.h"
#include "input/standard_values/standard_values_windows.h"
#include "input/thermal_bridges/thermal_bridge_windows.h"
#include "input/climate_control/climate_control_windows.h"
#include "input/energy_supply/energy_supply_windows.h"
#include "input/heatproduction/heat_production_windows.h"
#include "input/heatproduction/heat_pump_test_window.h"
#include "input/solar/solar_windows.h"
#include "engine/driver/solar_factor.h"
#include "core/files/climate_base_file.h"
#include "core/files/safe_write.h"
#include "core/base/errors.h"
#include "input/type_buildings/type_building_windows.h"
#include "output/reports/material_list.h"
#include "input/uvalue/uvalue_windows.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_tables.h"
#include "input/air_treatment/air_flow_profile.h"
#include "model/climate/own_climate.h"
#include "model/envelope/ground_input.h"
#include "model/envelope/material.h"
#include "model/envelope/omgivning.h"
#include "model/library/description_libraries.h"
#include "model/project/project_model.h"
#include "model/project/type_building_rescale.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "output/reports/solar_collector_page.h"
#include "output/reports/geometry_description_print.h"
#include "output/reports/thermal_bridge_sheets.h"
#include "project/backup/program_backup.h"
#include "project/file/number_text.h"
#include "project/file/run_backups.h"
#include "project/services/project_services.h"
#include "project/template/template_file.h"
#include "results/figures/figure_menus.h"
#include "results/month/month_data_window.h"
#include "results/views/analysis_windows.h"
#include "results/views/balance_views.h"
#include "results/regulation/regulation_windows.h"
#include "input/solar/sol_load_windows.h"
#include "results/window/res.h"
#include "results/window/results_menu.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace kr7 {

namespace {
// The title of the construction window's printed U-value summary.
constexpr int ConstructionSummaryTitle = 3755;
}  // namespace

void Application::installMenus()
{
    Grunden& main = *mainWindow_;
    openers_ = std::make_unique<WindowOpeners>();
    installWindows();
    registerProgramCommands(*openers_, *this);
    registerProgramWindows(*openers_, *this);
    openers_->connectMenus(main);
    // The diagram kinds show the results window's diagrams.
    main.showDiagramView = [this] { res_->ViewDurationSelect_Click(); };
    // The entries that show what the program holds: the recent projects, the horizon's delete entry and
    // the undo entry (while an older backup generation exists).
    SetIndivid(*settings_, main);
    showHorizonDeleteEntry();
    ShowRestorePos();
    // The entries put in after the first translation take their language texts too.
    SetFormLanguageTexts(main, settings_->Language());
}

void Application::installWindows()
{
    WindowOpeners& openers = *openers_;
    const Texts& texts = settings_->Language();

    scheduleWindows_ = std::make_unique<ScheduleWindows>(ScheduleWindowsContext{
        *prompt_, texts, scheduleWindowsHost(), monthWindowsHost(), monthTables_,
        [this] {
            const ProjectBuilding& kr = project_->kr;
            monthTables_.MonthDistrub_Control = kr.MonthDistrub_Control;
            monthTables_.MonthDistrub_FactorsInd = kr.MonthDistrub_FactorsInd;
            monthTables_.MonthDistrub_Factors = kr.MonthDistrub_Factors;
            monthTables_.DaysOnMonth = kr.DaysOnMonth;
        },
        monthPrint_.get(), people_, [this] { readPeopleLibrary(); }, project_->kr.Lv_PersonVärmeValue, persolInputs_,
        [this](PersolInputs& in) {
            // The free heat of persons and sun of the latest calculation, per m² of floor, for the
            // current user day, and the day-type splits that make the view show a week's mean.
            in.USERDAY_I = state_.USERDAY_I;
            in.Bl_TwoZone = project_->kr.USERDAY;
            in.ClimateHolidaySplit = project_->kr.HVACDAY;
            const auto& year = runTables_->freeHeat.Kr_FreeHeatYear;
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 10; ++k)
                    for (int p = 1; p <= 2; ++p)
                        in.GainSummaryTable(d, k, p) = year(d, k - 1, p);
        }});
    registerScheduleWindows(openers, *scheduleWindows_);

    internalGainsWindows_ = std::make_unique<InternalGainsWindows>(InternalGainsWindowsContext{
        *prompt_, texts, scheduleWindowsHost(), scheduleSet(), [this]() -> PowerSche& { return scheduleEditor(); }, *project_,
        mainWindow_.get(), [this](const QWidget* w) {
            return module_->state.CurrentForm == w || module_->state.PreviousForm == w;
        },
        [this](int kind) { return settings_->LineColor(2, kind); }});
    registerInternalGainsWindows(openers, *internalGainsWindows_);
    internalGainsWindows_->setExtraElPrint([this](const ExtraElList& list) {
        try {
            printEngine_->InitPrint();
            PrintoutExtraElectrical(*printEngine_, sheetHeaderSource(), settings_->Language(), list.Krt_ExtraEl,
                                    list.Krt_Antal_ExtraEl, 0);
        } catch (const RuntimeError& e) {
            printEngine_->printer().KillDoc();
            prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation, QStringLiteral("PRINTOUT EXTRA ELECTRICAL"));
        }
    });

    hotWaterWindows_ = std::make_unique<HotWaterWindows>(HotWaterWindowsContext{
        [this] { return hotWaterProject(); }, [this] { return hotWaterEnvironment(); }, hotWaterHooks(),
        [this] { return &project_->kr.HVACDAY; }, [this] { return &project_->kr.USERDAY; }, texts, *prompt_,
        [this] { return settings_->languageEnvironment().YearWord; }, mainWindow_.get(),
        [this] { return &runTables_->Pl_DetailMode; }, [this] { CopySystemWorkdayToHoliday(project_->hvac); },
        [this] { CopySchedulesWorkdayToHoliday(project_->lv, scheduleSet(), *prompt_, settings_->Language()); }});
    registerHotWaterWindows(openers, *hotWaterWindows_);

    horizonWindows_ = std::make_unique<HorizonWindows>(HorizonWindowsContext{
        [this](std::int16_t mode) -> ShadingFactor& {
            return mode == 2 ? project_->CollectorHorizon : project_->BuildingHorizon;
        },
        horizonHooks(), *prompt_, texts, mainWindow_.get(), [this] { showHorizonDeleteEntry(); },
        [this] {
            module_->StampProjectChange();
            project_->file.Pl_NewResultPending = 1;
            activeProject_.BackupTag = QStringLiteral("EditSunDelete");
            mainWindow_->setCursor(Qt::WaitCursor);
            if (module_->hooks.calculate)
                module_->hooks.calculate();
            mainWindow_->unsetCursor();
        }});
    registerHorizonWindows(openers, *horizonWindows_);

    geometryWindows_ = std::make_unique<GeometryWindows>(GeometryWindowsContext{
        [this] { return geometryEditorContext(); }, [this] { prepareGeometry(); },
        [this] { return state_.GraphicInputMode != 0; }, [this] { state_.GraphicInputMode = 1; }, mainWindow_.get()});
    registerGeometryWindows(openers, *geometryWindows_);

    ownClimate_ = std::make_unique<OwnClimateState>();
    climateDataWindows_ = std::make_unique<ClimateDataWindows>(
        [this] {
            ClimateDataContext ctx{*climate_, *climateTables_, *project_, *ownClimate_, *prompt_, settings_->Language(),
                                     dynamic_cast<const ClimateLibClass*>(settings_->Climate().get()),
                                     QLocale::system(), {}};
            // A changed climate follows the road of every input change: stamp, name, one calculation.
            // An open construction window shows figures of the old climate: it is closed, and the next
            // opening builds it again from the project.
            ctx.applyClimateChange = [this](const QString& changeText) {
                mainWindow_->setCursor(Qt::WaitCursor);
                module_->StampProjectChange();
                if (Bygg_kon* construction = constructionWindows_ ? constructionWindows_->madeConstruction() : nullptr;
                    construction && construction->isVisible())
                    construction->reject();
                activeProject_.BackupTag = changeText;
                if (module_->hooks.calculate)
                    module_->hooks.calculate();
                mainWindow_->unsetCursor();
            };
            return ctx;
        },
        mainWindow_.get());
    registerClimateDataWindows(openers, *climateDataWindows_);

    installUValueWindows();
    registerUValueWindows(openers, *uvalueWindows_);

    registerResultsWindowEntries(openers, *res_, *mainWindow_);
    resultFigureWindows_ = std::make_unique<ResultFigureWindows>(ResultFigureWindowsContext{
        *prompt_, texts, mainWindow_.get(),
        [this]() -> const AverageFlowTable& {
            // The average air flows the latest calculation left; nothing calculated yet shows zeros.
            if (calculated_)
                averageFlows_.values = runTables_->caseBalance.Lv_AverageFlows;
            return averageFlows_;
        },
        resultSets_->CalcResult, project_->building.Kr_Totalyta, [this] { module_->StampProjectChange(); },
        [this] { saveCorrectedProjectAs(); }});
    registerResultFigureWindows(openers, *resultFigureWindows_);

    monthTableWindows_ = std::make_unique<MonthTableWindows>(
        MonthDataContext{*prompt_, texts, *settings_,
                         [this]() -> std::optional<MonthTableInputs> {
                             if (!calculated_ || !heatModel_)
                                 return std::nullopt;
                             return MonthTableInputs{&resultSets_->CalcResult, &resultSets_->MonthResults,
                                                     heatModel_.get(), runTables_->Pl_DetailMode != 0,
                                                     project_->building.Kr_Totalyta, state_.USERDAY_I,
                                                     project_->kr.HVACDAY, project_->hvac.Kr_CoolFactor(1),
                                                     project_->hvac.Kr_CoolFactor(2)};
                         },
                         printEngine_.get(), [this] { return sheetHeaderSource(); }},
        mainWindow_.get());
    registerMonthTableWindows(openers, *monthTableWindows_);

    languageWindows_ = std::make_unique<LanguageWindows>(LanguageWindowsContext{
        *prompt_, texts, *stdLang_, settings_->languageEnvironment().Benämningar(),
        [this] {
            // The result quantities take their names anew, through the user's words.
            renameResults();
            module_->RefreshSystemView();
        },
        [this] {
            if (module_->hooks.calculate)
                module_->hooks.calculate();
        }});
    registerLanguageWindows(openers, *languageWindows_);

    constructionWindows_ = std::make_unique<ConstructionWindows>(ConstructionWindowsContext{
        *project_, *prompt_, texts, constructionHooks(), mainWindow_.get(),
        [this] { return state_.GraphicInputMode != 0; }, [this] { geometryWindows_->open(); },
        [this] {
            const std::int32_t drawn = project_->kr.BL_ArchFileUsed;
            if (ChooseBuildingInput(state_.GraphicInputMode, project_->kr.BL_ArchFileUsed, *prompt_, settings_->Language())
                == BuildingInput::Nothing)
                return false;
            // The project no longer uses its drawing: a change to save; the editor goes behind the results.
            if (project_->kr.BL_ArchFileUsed != drawn) {
                module_->StampProjectChange();
                if (GraphMenu* editor = geometryWindows_->madeEditor())
                    editor->hide();
                res_->show();
            }
            return true;
        }});
    registerConstructionWindows(openers, *constructionWindows_);

    ThermalBridgeWindowsContext bridges{*project_, *prompt_, texts, mainWindow_.get(), {}, {}};
    bridges.print = thermalBridgePrint();
    // The drawn building's thermal bridges changed: the change takes its road, as the construction
    // window's OK does.
    bridges.drawnBridgesChanged = [this] { calculateAfterInput(QStringLiteral("Köldbryggor"), 2); };
    thermalBridgeWindows_ = std::make_unique<ThermalBridgeWindows>(std::move(bridges));
    registerThermalBridgeWindows(openers, *thermalBridgeWindows_);

    typeBuildingWindows_ =
        std::make_unique<TypeBuildingWindows>(TypeBuildingWindowsContext{*prompt_, texts, typeBuildingHooks(), mainWindow_.get()});
    registerTypeBuildingWindows(openers, *typeBuildingWindows_);

    SetIndataHooks standardHooks;
    standardHooks.opened = [this] {
        module_->LockMainMenus(standardValuesWindows_->madeStandardValues());
        mainWindow_->unsetCursor();
    };
    standardHooks.closed = [this] { module_->UnlockMainMenus(standardValuesWindows_->madeStandardValues()); };
    // The standard values are calculated twice after they went in.
    standardHooks.stored = [this](const QString& origin) { calculateAfterInput(origin, 2); };
    standardHooks.putPersonHeat = [this](int d, int p, int s, int room, const QString& value) {
        User* gains = internalGainsWindows_->openUser();
        if (!gains)
            return false;
        gains->PutLoad(2, d, p, s, room, value);
        return true;
    };
    standardHooks.openGains = [this]() -> std::optional<OpenGainsState> {
        User* gains = internalGainsWindows_->openUser();
        if (!gains)
            return std::nullopt;
        return OpenGainsState{gains->TWOZONE() != 0, gains->Lv_PersonAntal() != 0, &gains->WorkingShemaGrupp(),
                              [gains](int d, int r) { return gains->WorkingDifferentInYear(d, 2, r) == 1; },
                              [gains](int r) { return gains->Get_Lvt_diff_area(r); }};
    };
    standardHooks.putWindowValue = [this](int target, bool uValue, float value) {
        Bygg_kon* construction = constructionWindows_->madeConstruction();
        if (!construction || !construction->isVisible())
            return false;
        if (construction->putWindowValue(target, uValue, value))
            return true;
        // With the roof window closed the roof data of the open construction window take the value too;
        // the project's roof values take it as well.
        if (target == 4)
            construction->putRoofWindowValueToCopy(uValue, value);
        return false;
    };
    standardValuesWindows_ = std::make_unique<StandardValuesWindows>(StandardValuesWindowsContext{
        *project_, *prompt_, texts,
        [this]() -> const WindowTypeTable& {
            if (!windowLibrary_)
                windowLibrary_ = std::make_unique<WindowTypeTable>();
            return *windowLibrary_;
        },
        people_,
        [this] {
            readPeopleLibrary();
            readWindowLibrary();
        },
        &scheduleSet(), std::move(standardHooks), mainWindow_.get()});
    registerStandardValuesWindows(openers, *standardValuesWindows_);

    installClimateWindows();
    registerClimateWindows(openers, *climateWindows_);

    installBuildingDialogs();
    registerBuildingDialogs(openers, *buildingDialogs_);

    climateControlWindows_ = makeClimateControlWindows();
    registerClimateControlWindows(openers, *climateControlWindows_);

    energySupplyWindows_ = std::make_unique<EnergySupplyWindows>(
        EnergySupplyContext{*prompt_, texts, [this]() -> const PrimEnergyData* { return heatPlants_.get(); },
                            [this] { return settings_->DefinedLanguage().toUpper() == QStringLiteral("ENGLISH"); },
                            [this] {
                                // The calculation after the editor's OK with its automatic backup first.
                                RunWithBackup([this] { runTables_->reset(); },
                                              [this] { programBackup().SaveBackup(project_->file.Pl_ReadVersionField != 0); },
                                              [this] {
                                                  // The backup is named by the energy supply's own words in the
                                                  // restore window's texts.
                                                  calculateAfterInput(stdLang_->S_FirstLarge(QStringLiteral("EnergyProduce"),
                                                                                             QStringLiteral("Restore_OldRuns_Form")),
                                                                      1);
                                              });
                            },
                            [this] { return climateControlWindows_->fluidPowerHelp(); },
                            // The tariff window on the edited unit's own tariff, modal, without the
                            // results window's recalculation: the editor's OK calculates.
                            [this](Taxesystem_Class& tariff) {
                                Fjarrvarmetaxa& w = heatProductionWindows_->tariffWindow();
                                w.Edit(tariff, QString());
                                return w.exec() == QDialog::Accepted;
                            },
                            [this] { return settings_->Adress().DirName(QStringLiteral("Project"), *prompt_); },
                            [this] { return settings_->CurrencyName; },
                            [this]() -> std::int16_t& { return EnergySiffM2; },
                            [this] { return state_.DebugFlag != 0; },
                            [this, tx = &texts](const PrimärEnergiUnits& unit, QWidget* parent) {
                                HeatPumpTest w(unit, *tx, *prompt_, parent);
                                const Array<float, 2> outdoor = runTables_->caseBalance.heatTables.ClassPartTemperature;
                                w.setOutdoorTemperatures([outdoor](int d, int c) { return outdoor(d, c); });
                                // "Auto" fetches the needs of the last calculation; without one they are 0.
                                const BuildingClassDemand demand = lastBuildingDemand();
                                w.setPowerNeeds([demand](int use, int d, int c) { return demand.demand(d, use, c); });
                                // The editor has already put its controls into the unit; the test
                                // prepares itself from them once it stands.
                                HeatPumpTestSource source;
                                source.limitedPower = unit.LimitedPower;
                                source.limitedPowerTypeData = unit.LimitedPowerTypeData;
                                source.limitedPowerInputType = unit.LimitedPowerType;
                                source.fuelName = unit.Fuel().Name;
                                source.fuelNameShort = unit.Fuel().NameShort;
                                source.fuelSort = unit.Sort;
                                source.fuelEnergy = unit.Energy;
                                source.fuelPrice = unit.Fuel().Price();
                                w.setSource(source);
                                w.setRecalculationGuard(state_.HeatPumpTestGuard);
                                w.exec();
                            },
                            [this] { return lastBuildingDemand(); },
                            [this] { horizonWindows_->open(2); },
                            [this, tx = &texts](const PrimärEnergiUnits& unit, int nr, const std::array<QString, 10>& gains) {
                                const QString title = tx->Strings(SolarUnitTitle(unit));
                                try {
                                    printEngine_->InitPrint();
                                    PrintBlanketHeader(*printEngine_, sheetHeaderSource(), title, 1, QString());
                                    const SolarCollectorPage page =
                                        SolarCollectorPageOf(unit, nr, heatPlants_.get(), gains, project_->BuildingHorizon,
                                                             project_->CollectorHorizon, *tx);
                                    PrintSolarCollectorPage(*printEngine_, page, 5, *tx);
                                    printEngine_->printer().EndDoc();
                                } catch (const RuntimeError& e) {
                                    printEngine_->printer().KillDoc();
                                    prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation, title);
                                }
                            }},
        [this]() -> Primärenergi& { return project_->heatProduction; },
        [this] {
            ElPrices p{};
            for (int k = 0; k < 6; ++k)
                p[std::size_t(k)] = project_->kr.ElPriceTable(k);
            return p;
        },
        [this](const ElPrices& p) {
            // The next calculation takes a new result set, changed or not; the prices act on it.
            project_->file.Pl_NewResultPending = 1;
            for (int k = 0; k < 6; ++k)
                project_->kr.ElPriceTable(k) = p[std::size_t(k)];
        },
        mainWindow_.get());
    energySupplyWindows_->centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    registerEnergySupplyWindows(openers, *energySupplyWindows_);

    heatProductionWindows_ = std::make_unique<HeatProductionWindows>(HeatProductionWindowsContext{
        *prompt_, texts, [this]() -> Primärenergi& { return project_->heatProduction; },
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); },
        // The tariff window's OK from the results window calculates twice in succession and stamps the
        // project, whether or not the tariff changed.
        [this](const QString& origin, bool changed) { calculateAfterInput(origin, 2, changed); },
        [this] { return settings_->Adress().DirName(QStringLiteral("HeatPlant"), *prompt_); },
        [this] { module_->StampProjectChange(); }, mainWindow_.get(),
        [this](HeatModelRef& model, bool solar) { return calculateAside(model, solar); },
        [this](const Primärenergi& model) {
            // A trial of the window's copy: shown in the results window, the project left as it is.
            activeProject_.BackupTag = QStringLiteral("System");
            calculate(&model);
            if (res_)
                res_->select_staple();
        },
        [this] { energySupplyWindows_->openHeatPumpWindow(); }});
    registerHeatProductionWindows(openers, *heatProductionWindows_);

    solarWindows_ = std::make_unique<SolarWindows>(sunWindowContext(), sunEditorContext(), mainWindow_.get());
    registerSolarWindows(openers, *solarWindows_);

    airTreatmentWindows_ = std::make_unique<AirTreatmentWindows>(
        AirTreatmentWindowsContext{*prompt_, texts, *climate_, mainWindow_.get(),
                                   [this]() -> const ClimateTables& { return *climateTables_; },
                                   [this] { return airFlowProfile(); },
                                   [this] { return climateSystemCopy(); },
                                   [this] { return int(state_.USERDAY_I); },
                                   [this] { return project_->building.Kr_Totalyta; },
                                   [this] { return project_->building.Kr_VOLYM; },
                                   [this] { return project_->building.Kr_Base(3); },
                                   [this](int dayType) { return necessaryAirFlow(dayType); },
                                   [this](int dayType, int cls) { return lossesRunValues(dayType, cls); }});
    registerAirTreatmentWindows(openers, *airTreatmentWindows_);

    installAnalysisWindows();
    registerAnalysisWindows(openers, *analysisWindows_);
    installBalanceViews();
    registerBalanceViews(openers, *balanceViews_);
    installEnergyBalanceWindows();
    installFeby12Windows();
    installTotalAnalysisWindows();
    installEconomyWindows();
    installSolLoadWindows();
    registerSolLoadWindows(openers, *solLoadWindows_);
    installRegulationWindows();
    registerRegulationWindows(openers, *regulationWindows_);
    installExcelWindows();
    installDataExchangeWindows();
    installPlantWindows();
    installCurveExportWindows();
    installPrintWindows();
    installReportGenerator();
}

AirFlowProfileData Application::airFlowProfile() const
{
    AirFlowProfileData d;
    const RunTables& t = *runTables_;
    d.flow = t.Lv_AirFlowCase;
    for (int part = 1; part <= 2; ++part)
        for (int c = -100; c <= 100; ++c)
            d.classTemp(part, c) = t.climateStep.Kv_MeanOutTemp(part, c);
    d.lo = t.Kv_MinTempClass(0);
    d.hi = t.Kv_MaxTempClass(0);
    d.holidays = WorkHolidayFlag(*project_) != 0;
    return d;
}

PowerSche& Application::scheduleEditor()
{
    PowerSche& editor = scheduleWindows_->scheduleEditor();
    if (!editor.settings.authorityDir)
        configureScheduleEditor(editor);
    return editor;
}

void Application::configureScheduleEditor(PowerSche& editor)
{
    editor.settings.authorityDir = [this] { return templateFolder(); };
    editor.settings.climateDir = [this] {
        const AdressSpecPtr climate = settings_->Adress().Climate();
        return climate ? climate->Dir : QString();
    };
    // The climate entry follows the folder of a chosen template file where it is marked to.
    editor.settings.templateFileChosen = [this](const QString& file) {
        const AdressSpecPtr climate = settings_->Adress().Climate();
        if (climate && climate->Update == 1)
            climate->Dir = QFileInfo(file).absolutePath();
    };
}

QString Application::templateFolder() const
{
    const AdressSpecPtr authority = settings_->Adress().Authority();
    return authority ? authority->Dir : QString();
}

MonthCutOffs& Application::monthCutOffs()
{
    return scheduleWindows_->monthCutOffs();
}

PerList& Application::perList()
{
    return scheduleWindows_->perList();
}

User& Application::internalGains()
{
    return internalGainsWindows_->user();
}

ExtraElWindow& Application::extraElectricity()
{
    return internalGainsWindows_->extraElectricity();
}

Formhandler& Application::languageTool()
{
    return languageWindows_->languageTool();
}

void Application::showLanguageTool(QWidget& window)
{
    Formhandler& tool = languageTool();
    tool.setClientForm(&window);
    tool.exec();
}

void Application::translateFromWindowFile(QWidget& window)
{
    SetFormFromWindowFile(*stdLang_, window, *prompt_);
}

BenamningarWindow& Application::benamningar()
{
    return languageWindows_->benamningar();
}

ControlledArea& Application::controlledArea()
{
    return buildingDialogs_->controlledArea();
}

Bygg_kon& Application::buildingConstruction()
{
    return constructionWindows_->construction();
}

UM& Application::averageUValue()
{
    return thermalBridgeWindows_->averageUValue();
}

SetIndata& Application::standardValues()
{
    return standardValuesWindows_->standardValues();
}

EasyInput& Application::typeBuildingStart()
{
    return typeBuildingWindows_->typeBuildingStart();
}

GraphMenu& Application::geometryEditor()
{
    return geometryWindows_->geometryEditor();
}

ChangeResults* Application::changeResultsWindow()
{
    return resultFigureWindows_->changeResultsWindow();
}

ByggKonHooks Application::constructionHooks()
{
    ByggKonHooks hooks;
    // The construction window's OK calculates twice: the diagrams' curves of the run before are then the
    // changed building's.
    hooks.stored = [this](const QString& origin) { calculateAfterInput(origin, 2); };
    hooks.resultPending = [this] {
        project_->file.Pl_NewResultPending = 1;
        if (res_)
            res_->select_staple();
    };
    hooks.pendingChange = [this] { return activeProject_.PendingChange; };
    hooks.systemOfDay = [this] { return int(project_->hvac.Kr_Systemval(state_.USERDAY_I == 2 ? 2 : 1)); };
    hooks.geometryFromDrawing = [this] { return state_.GraphicInputMode != 0; };
    hooks.useNumericInput = [this] {
        state_.GraphicInputMode = 0;
        if (QAction* a = mainWindow_->findChild<QAction*>(QStringLiteral("MNUBuilding_kon_sel_graf")))
            a->setChecked(false);
    };
    hooks.opened = [this] {
        module_->LockMainMenus(constructionWindows_->madeConstruction());
        mainWindow_->unsetCursor();
    };
    hooks.closed = [this] { module_->UnlockMainMenus(constructionWindows_->madeConstruction()); };
    hooks.verifyChanges = [this] { return settings_->CheckChange != 0; };
    hooks.reflectionVariants = [this] { return int(climateTables_->Kv_SolarCurveSet); };
    hooks.climateClassRange = [this](int dayPart) {
        return std::pair<int, int>{runTables_->Kv_MinTempClass(dayPart), runTables_->Kv_MaxTempClass(dayPart)};
    };
    hooks.groundConstructionChosen = [this] { return ExploringMarkerExists(programFolder_); };
    hooks.recordAction = [this](const QString& action) {
        programBackup().SetAux_One(action, [this](const QString& key) {
            return stdLang_->S_FirstLarge(key, QStringLiteral("Restore_OldRuns_Form"));
        });
    };
    hooks.startCalculator = [this] { StartCalculatorOrTell(*prompt_, settings_->Language()); };
    hooks.regulationText = [this] { openers_->open(QStringLiteral("bbrview")); };
    hooks.centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    hooks.centerAcrossMain = [this](QWidget& window) { module_->CenterFormAcrossMain(window); };
    hooks.shadeLimitTemps = [this] {
        return std::pair<float, float>{runTables_->climateStep.Kv_Temp20(1), runTables_->climateStep.Kv_Temp80(1)};
    };
    hooks.shadingChanged = [this] { module_->StampProjectChange(); };
    hooks.slabCalculator = [this](std::function<void(const QString&)> receiver) {
        uvalueWindows_->openSlabCalculatorFor(std::move(receiver), true);
    };
    hooks.printSummary = [this](const envelope::EnvelopeSummary& s) {
        const Texts& texts = settings_->Language();
        PrintBridgeSummarySheet(*printEngine_, sheetHeaderSource(), s, texts, texts.Strings(ConstructionSummaryTitle));
    };
    hooks.printThermalBridges = thermalBridgePrint();
    return hooks;
}

UmItegatedPrint Application::thermalBridgePrint()
{
    UmItegatedPrint print;
    print.input = [this](envelope::UmClass& um, const envelope::EnvelopeSummary& s) {
        PrintBridgeInputSheet(*printEngine_, sheetHeaderSource(), um, s, settings_->Language(), *prompt_);
    };
    print.summary = [this](const envelope::EnvelopeSummary& s) {
        PrintBridgeSummarySheet(*printEngine_, sheetHeaderSource(), s, settings_->Language());
    };
    return print;
}

EasyInputHooks Application::typeBuildingHooks()
{
    EasyInputHooks hooks;
    hooks.libraryFolder = [this] {
        // The shipped library holds the type buildings of each language in a folder of the language's
        // name; a library of the user's own is the folder itself.
        const QString library = settings_->Adress().DirName(QStringLiteral("TypeBuild"), *prompt_);
        const QString language = settings_->DefinedLanguage().trimmed();
        for (const QString& entry : QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!language.isEmpty() && entry.compare(language, Qt::CaseInsensitive) == 0)
                return QDir(library).filePath(entry);
        return library;
    };
    hooks.sites = [this] {
        // The numbered climate files, then the old built-in ones, as their folders list them; each under
        // the place's name as the climate index writes it (with its letters å, ä, ö), and a climate
        // whose place another climate of the list already bears under its number as well, so that no
        // two entries read alike.
        std::vector<ClimateSiteEntry> sites;
        const ClimateFolders folders = ClimateFolders::of(settings_->Adress());
        ClimatInfoClass index;
        if (const AdressSpecPtr climate = settings_->Adress().Climate())
            index.ReadFile(*climate);
        const std::pair<QString, QString> kinds[] = {{folders.Climate, QStringLiteral("*.clm")},
                                                     {folders.ClimateKLM, QStringLiteral("*.klm")}};
        QStringList taken;
        for (const auto& [folder, pattern] : kinds) {
            if (folder.isEmpty())
                continue;
            for (QString name : QDir(folder).entryList({pattern}, QDir::Files)) {
                const std::int32_t nr = ClimateClass::CheckSiteNr(name);
                QString text = ClimateClass::CheckFilenameId(nr, name);
                if (const int at = index.indexOfId(nr); at >= 0 && !index.Name(std::int16_t(at)).trimmed().isEmpty())
                    text = index.Name(std::int16_t(at)).trimmed();
                if (taken.contains(text, Qt::CaseInsensitive))
                    text += QStringLiteral(" (%1)").arg(nr);
                taken << text;
                sites.push_back({nr, text});
            }
        }
        return sites;
    };
    hooks.start = [this](const TypeBuildingStart& s) { startFromTypeBuilding(s); };
    hooks.figures = [this]() -> std::optional<TypeBuildingFigures> {
        TypeBuildingFigures f;
        const envelope::BuildingValues& b = project_->building;
        for (int d = 0; d <= 3; ++d) {
            f.wallArea[std::size_t(d)] = b.Kr_Wall(d, 0);
            f.wallU[std::size_t(d)] = b.Kr_Wall(d, 2);
            f.windowArea[std::size_t(d)] = b.Kr_Window(d, 0);
        }
        f.simpVal = project_->kr.Pv_SimpVal;
        f.heavyClass = GetIndoorHeavyClass(b.Lv_MaxStoreEffekt);
        // The powers of the latest calculation (none yet: zero).
        if (calculated_) {
            const ResultatClass& r = resultSets_->CalcResult;
            for (int part = 1; part <= 2; ++part) {
                f.lighting[std::size_t(part - 1)] = r.user(1, 0)->Eff(part);
                f.persons[std::size_t(part - 1)] = r.user(2, 0)->Eff(part);
                f.equipment[std::size_t(part - 1)] = r.user(3, 0)->Eff(part);
            }
        }
        return f;
    };
    hooks.saveProjectAs = [this](const QString& path) {
        // The open project is written into the library; it keeps its own file name and change state.
        const QString own = activeProject_.Ps_AktuelProjectFile;
        const double changed = activeProject_.ChangeStamp, saved = activeProject_.SavedStamp;
        activeProject_.Ps_AktuelProjectFile = path;
        const bool written = saveProjectFile();
        activeProject_.Ps_AktuelProjectFile = own;
        activeProject_.ChangeStamp = changed;
        activeProject_.SavedStamp = saved;
        activeToModel();
        return written;
    };
    return hooks;
}

GraphMenuContext Application::geometryEditorContext()
{
    GraphMenuContext ctx;
    // An open or a new project may replace the section: the editor asks for it each time.
    ctx.archOf = [this]() -> geometry::KR7ArchFile& { return *geometry_->arch; };
    ctx.projectModel = &geometry_->editor;
    ctx.building = &project_->building;
    ctx.omgivning = &project_->envelope.omgivning;
    ctx.prompt = prompt_;
    ctx.texts = &settings_->Language();
    ctx.stampChange = [this] { module_->StampProjectChange(); };
    ctx.editLeakage = [this](int actLeakage, std::function<void()> rebuildLists) {
        buildingDialogs().openLeakage(actLeakage, std::move(rebuildLists));
    };
    // The construction descriptions' calculators return their values into that window.
    ctx.specCalculators.layers = [this](ConstructSpec& spec, int index) {
        uvalueWindows_->openLayerCalculatorFor([&spec](const QString& u) { spec.SetUVal(u); }, index);
    };
    ctx.specCalculators.slab = [this](ConstructSpec& spec) {
        uvalueWindows_->openSlabCalculatorFor([&spec](const QString& u) { spec.SetUVal(u); }, true);
    };
    ctx.specCalculators.windowList = [this](ConstructSpec& spec) {
        uvalueWindows_->openWindowListFor(
            [&spec](const QString& u, const QString& g) { spec.SetWindowValues(u, g); });
    };
    ctx.calculate = [this] {
        project_->kr.BL_ArchFileUsed = 1;
        project_->file.Pl_NewResultPending = 1;
        // Accepted values from the drawing make the drawing the building's input again, also when the
        // numeric input was chosen while the editor stayed open.
        state_.GraphicInputMode = 1;
        if (QAction* entry = mainWindow_->findChild<QAction*>(QStringLiteral("MNUBuilding_kon_sel_graf")))
            entry->setChecked(true);
        activeProject_.BackupTag = QStringLiteral("Grafisk meny 1");
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    };
    ctx.showResults = [this] {
        res_->show();
        res_->raise();
    };
    ctx.hideResults = [this] { res_->hide(); };
    ctx.showCombinedRunResult = [this] { combinedRun().showResult(); };
    ctx.print = [this](const std::vector<geometry::DescriptionPage>& pages) {
        printEngine_->InitPrint();
        PrintGeometryDescription(*printEngine_, sheetHeaderSource(), pages);
        printEngine_->printer().EndDoc();
    };
    ctx.openGeometryFile = [this] { return openGeometryFile(); };
    ctx.editThermalBridges = [this](QWidget& editor) { thermalBridgeWindows_->openForDrawing(editor); };
    return ctx;
}

bool Application::openGeometryFile()
{
    const Texts& texts = settings_->Language();
    FileChoice choice;
    choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
    choice.fileName = QStringLiteral("*.kr7_graph");
    // The geometry files, then all files, in the user's language.
    choice.filter = texts.Strings(5261) + QStringLiteral(";;") + texts.Strings(7828);
    const std::optional<QString> chosen = prompt_->openFile(choice);
    if (!chosen || chosen->isEmpty())
        return false;
    geometry::GraphMenuModel editor;
    std::unique_ptr<geometry::KR7ArchFile> section = templates::LoadGeometryFile(*chosen, editor, *prompt_, texts);
    // A file that is no geometry file leaves the project's geometry as it was.
    if (!section)
        return false;
    geometry_->arch = std::move(section);
    geometry_->editor = std::move(editor);
    // The drawing read is the project's now: a change to save.
    module_->StampProjectChange();
    return true;
}

void Application::MNUFile_save_graph_Click()
{
    if (!module_->AskSaveChanges(1))
        return;
    const Texts& texts = settings_->Language();
    FileChoice choice;
    choice.title = texts.Strings(220);
    choice.folder = settings_->Adress().DirName(QStringLiteral("Project"), *prompt_);
    choice.fileName = QStringLiteral("*.kr7_graph");
    choice.filter = texts.Strings(5261);
    const std::optional<QString> chosen =
        SaveFileWithExtension(*prompt_, choice, QStringLiteral("kr7_graph"), texts.Strings(2359));
    if (!chosen || chosen->isEmpty())
        return;
    templates::SaveGeometryFile(*chosen, *geometry_->arch, geometry_->editor, *prompt_, texts);
}

void Application::prepareGeometry()
{
    // A default geometry of the building values only when the editor has never been started for the
    // project: a drawing left for the numeric input is still there when the drawing is chosen again.
    // A geometry with no body and no construction at all holds nothing drawn either, whatever the flag
    // says (a template, or a project saved from one, of a building never drawn carries such a section):
    // the editor opened on the empty plot, and a body drawn there took the empty section's defaults,
    // U 1 for every wall, window and roof, no windows and no leakage, over the numeric input without a
    // word. Bodies the user took away leave their constructions, so that plot stays empty.
    const geometry::KR7ArchFile& arch = *geometry_->arch;
    const bool nothingDrawn = arch.CubeNr == 0 && arch.ConstructNr() == 0 && arch.FasadeDataNr() == 0;
    if (project_->kr.BL_GraphmenuStarted == 0 || nothingDrawn) {
        geometry_->arch->NewSet(project_->building, project_->kr.BL_GraphmenuStarted, geometry_->editor, *prompt_);
        project_->kr.BL_ArchFileUsed = 1;
    }
}

void Application::installUValueWindows()
{
    UvalCalcHooks hooks;
    // While the construction window is open the calculators write into its working copy.
    auto constructionOpen = [this] { return constructionWindows_ && constructionWindows_->madeConstruction() && constructionWindows_->madeConstruction()->isVisible(); };
    // An open part window takes its own part's value into its box: its OK stores what it shows, so a
    // value put into the working copy beneath it would be written over.
    hooks.activeConstruction = [this, constructionOpen] {
        if (!constructionOpen())
            return ActiveConstruction::None;
        switch (constructionWindows_->madeConstruction()->Pl_ActiveConstructForm()) {
        case 2: return ActiveConstruction::Wall;
        case 3: return ActiveConstruction::Roof;
        case 4: return ActiveConstruction::Ground;
        default: return ActiveConstruction::Building;
        }
    };
    // Opened over the wall window, the calculator ticks the facades of the wall window's U-value box
    // that has the focus.
    hooks.wallWindowParts = [this] {
        const auto choice = constructionWindows_->madeConstruction()->wallWindowUValueChoice();
        return choice ? envelope::WallWindowFacades(choice->first, choice->second) : envelope::UValueParts{};
    };
    hooks.wallWindow = [this](const envelope::UValueParts& parts, const QString& text) {
        constructionWindows_->madeConstruction()->putWallUValues({parts[1], parts[2], parts[3], parts[4]}, text);
    };
    // OK without a ticked part or a sender still tells the results window that the input changed.
    hooks.inputChanged = [this] { project_->file.Pl_NewResultPending = 1; };
    hooks.roofWindow = [this](const QString& text) { constructionWindows_->madeConstruction()->putRoofUValue(text); };
    hooks.groundWindow = [this](const QString& text) { constructionWindows_->madeConstruction()->putSlabUValue(text); };
    hooks.workingCopy = [this, constructionOpen] {
        return constructionOpen() ? &constructionWindows_->madeConstruction()->workingCopy() : nullptr;
    };
    hooks.recalculate = [this](const QString& reason) {
        mainWindow_->setCursor(Qt::WaitCursor);
        module_->StampProjectChange();
        activeProject_.BackupTag = reason;
        if (module_->hooks.calculate)
            module_->hooks.calculate();
        if (res_)
            res_->select_staple();
        mainWindow_->unsetCursor();
    };
    hooks.SetCurrentForm = [this](QWidget* w) { module_->SetCurrentForm(w); };
    // Constructions are offered in the material library's folder, unless that is the program's own: a
    // user cannot write there, so they go to the user's own folder of constructions.
    hooks.materialFolder = [this] {
        const AdressSpecPtr entry = settings_->Adress().Material();
        return writableFolder(entry ? entry->Dir : QString(), QStringLiteral("Constructions"));
    };
    auto library = [this]() -> envelope::Material& {
        // The start sequence reads the library; a program started without it offers the built-in list.
        if (!materialLibrary_) {
            materialLibrary_ = std::make_unique<envelope::Material>();
            materialLibrary_->Initialize(settings_->Language());
        }
        return *materialLibrary_;
    };
    hooks.printMaterials = [this, library](int value) {
        printEngine_->InitPrint();
        PrintoutUValue(*printEngine_, sheetHeaderSource(), settings_->Language(), library(), value);
    };
    UvalplattaHooks slabHooks;
    slabHooks.workingCopy = hooks.workingCopy;
    slabHooks.projectGround = [this](float u) {
        ProjectModel& p = *project_;
        envelope::PutSlabUValue(p.envelope.ProjectEnvelope.Base,
                                {p.building.Kr_Base, p.kr.Kr_CellarWall, p.kr.Kr_BaseFloor_AirInfluence}, u);
    };
    slabHooks.groundWindow = [this, constructionOpen](const QString& text) {
        return constructionOpen() && constructionWindows_->madeConstruction()->putSlabUValue(text);
    };
    WinListHooks listHooks;
    listHooks.workingCopy = hooks.workingCopy;
    listHooks.windowForm = [constructionOpen, this](const std::array<bool, 4>& facades, const QString& u, const QString& g) {
        if (!constructionOpen())
            return false;
        Bygg_kon& construction = *constructionWindows_->madeConstruction();
        // One window type for all four facades: the window window shows it as one value where it can.
        if (facades[0] && facades[1] && facades[2] && facades[3]) {
            if (!construction.putWindowTextAllFacades(true, u))
                return false;  // no window form open
            construction.putWindowTextAllFacades(false, g);
            return true;
        }
        bool taken = false;
        for (int k = 0; k < 4; ++k) {
            if (!facades[std::size_t(k)])
                continue;
            if (!construction.putWindowText(k, true, u))
                return false;  // no window form open
            construction.putWindowText(k, false, g);
            taken = true;
        }
        return taken;
    };
    listHooks.inputChanged = hooks.inputChanged;
    listHooks.selectResult = [this] {
        if (res_)
            res_->select_staple();
    };
    listHooks.recalculate = [this, recalculate = hooks.recalculate](const QString& reason) {
        recalculate(reason);
        module_->RedrawResultDiagrams();
    };
    auto windowTypes = [this]() -> const WindowTypeTable& {
        // The start sequence reads the window library; a program started without it reads it now.
        if (!windowLibrary_) {
            windowLibrary_ = std::make_unique<WindowTypeTable>();
            if (const AdressSpecPtr e = settings_->Adress().Window(); e && e->FileName.isEmpty())
                e->FileName = QStringLiteral("Window [Selected language].KRI");
            std::unique_ptr<QFile> file;
            QString description = settings_->Language().Strings(1425);
            if (locator_->OpenFileAtNear(file, QStringLiteral("Window"), QStringLiteral("INPUT"), description) == 1 && file) {
                file.reset();
                windowLibrary_->read(locator_->locatedPath(), settings_->Language().Strings(1427));
            }
        }
        return *windowLibrary_;
    };
    EditUvalHooks materialHooks;
    // A changed library goes into the user's own folder; the installed library is never written.
    materialHooks.storeLibrary = [this, library] {
        library();
        materialChanged_ = true;
        return storeMaterialLibrary();
    };
    materialHooks.print = [this](const std::vector<envelope::MaterialRow>& rows, const std::function<void()>& started,
                                 const std::function<bool()>& aborted) {
        try {
            printEngine_->InitPrint();
            started();
            PrintMaterialList(*printEngine_, sheetHeaderSource(), settings_->Language(), rows, aborted);
        } catch (const RuntimeError& e) {
            printEngine_->printer().KillDoc();
            prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation);
        }
    };
    uvalueWindows_ = std::make_unique<UValueWindows>(UValueWindowsContext{*settings_, project_->building, library, *prompt_,
                                                                          settings_->Language(), mainWindow_.get(), hooks,
                                                                          slabHooks, windowTypes, listHooks, materialHooks});
}

void Application::installClimateWindows()
{
    ClimateWindowHooks hooks;
    hooks.readClimateFile = [this](std::int32_t& n) { readClimateFile(n); };
    hooks.StampProjectChange = [this] { module_->StampProjectChange(); };
    hooks.setCalcCause = [this](const QString& cause) { activeProject_.BackupTag = cause; };
    hooks.calculate = [this] {
        if (module_->hooks.calculate)
            module_->hooks.calculate();
    };
    hooks.RedrawResultDiagrams = [this] { module_->RedrawResultDiagrams(); };
    // A site window's OK ends in the results window, which keeps the new result in its column.
    hooks.refreshResults = [this] {
        if (res_)
            res_->select_staple();
    };
    hooks.SetCurrentForm = [this](QWidget* w) { module_->SetCurrentForm(w); };
    hooks.showHelp = [this](const QString& text) { MessageBoxes::ShowModalHelp(*prompt_, settings_->Language(), text); };
    hooks.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    hooks.chooseFolder = [this](const QString& title, const QString& start) -> std::optional<QString> {
        const QString folder = QFileDialog::getExistingDirectory(OpeningWindow(mainWindow_.get()), title, start);
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    };
    ClimateWindowContext context{*project_, *climate_, *climateTables_, *settings_, *prompt_, settings_->Language(), hooks};
    context.estonian = settings_->DefinedLanguage().compare(QLatin1String("EESTI"), Qt::CaseInsensitive) == 0;
    climateWindows_ = std::make_unique<ClimateWindows>(std::move(context), mainWindow_.get());
}

SunWindowContext Application::sunWindowContext()
{
    auto project = [this] {
        SunDisplayProject p;
        const auto& b = project_->building;
        p.floorArea = b.Kr_Totalyta;
        for (int f = 0; f < 4; ++f) {
            for (int j = 0; j < 4; ++j)
                p.window(f, j) = b.Kr_Window(f, j);
            p.facadeArea[std::size_t(f)] = b.Kr_Wall(f, 0);
        }
        p.groundReflectance = project_->kr.Kv_MarkReflektion;
        // Shown as the calculation reads it (0..360), so that an OK without a change stores nothing.
        p.orientation = envelope::ShownAngle(project_->envelope.omgivning.ByggnadsVinkel);
        return p;
    };
    // The factors of the last calculation, which takes the internal shading and the heat storage the
    // project has now; the project's own copy follows them only at an activation or from the solar load
    // distribution window.
    auto relocation = [this] {
        std::array<float, 4> r{};
        for (int i = 0; i < 4; ++i)
            r[std::size_t(i)] = calculated_ ? runTables_->solar.sun.SolDirFactor(i + 1)
                                            : project_->kr.Pv_SolLastFlyttning(i + 1);
        return r;
    };
    // A fault in the solar curves is shown once per opening of the display.
    auto shown = std::make_shared<bool>(false);
    auto vstreck = [this, shown](int direction, int kind, float temperature) {
        return lastRunVstreck(direction, kind, temperature, shown.get());
    };
    // The display starts no calculation: the results stay those of the last one until the next. The
    // project is marked as changed, so that the question before the program ends or another project
    // opens keeps the new angle and reflectance.
    auto store = [this](float angle, float reflectance) {
        project_->envelope.omgivning.ByggnadsVinkel = angle;
        project_->kr.Kv_MarkReflektion = reflectance;
        module_->StampProjectChange();
    };
    auto opening = [shown] { *shown = false; };
    return SunWindowContext{*prompt_, settings_->Language(), project, relocation, vstreck, store, opening};
}

SunEditorContext Application::sunEditorContext()
{
    auto save = [this](const QString& path) {
        ClimateBaseTables t;
        t.Kv_ClimateFileHead = climateTables_->Kv_ClimateFileHead;
        t.Kv_ClassHours = &climateTables_->Kv_ClassHours;
        t.Kv_DurationCurves = &climateTables_->Kv_DurationCurves;
        t.Kv_SolarCurves = &climateTables_->Kv_SolarCurves;
        t.SunCurveCase = project_->kv.Kv_VstreckTyp;
        try {
            SaveSunFile(path, t);
            return true;
        } catch (const RuntimeError& e) {
            ShowWriteFailed(*prompt_, settings_->Language(), path, e.message());
            return false;
        }
    };
    auto range = [this] {
        const ClimateStepTables& step = runTables_->climateStep;
        return std::pair<float, float>{step.Kv_MinTempReal(0), step.Kv_MaxTempReal(0)};
    };
    return SunEditorContext{*prompt_,
                            settings_->Language(),
                            [this]() -> Array<float, 4>& { return climateTables_->Kv_SolarCurves; },
                            [this] { return project_->kv.Kv_VstreckTyp; },
                            range,
                            save,
                            [this] {
                                module_->UnlockMainMenus();
                                // The curves belong to the climate file just written, not to the
                                // project: the project stays as saved.
                                calculateAfterInput(QStringLiteral("Editsun"), 1, false);
                            }};
}

float Application::lastRunVstreck(int direction, int kind, float temperature, bool* shown)
{
    const ClimateStepTables& step = runTables_->climateStep;
    const SolarCurveInputs in{climateTables_->Kv_SolarCurves, climateTables_->Kv_ClimateAdjust(0),
                              project_->kv.Kv_VstreckTyp,     project_->kr.Pv_SolLagringFac,
                              step.Pv_StorageClass,           step.Kv_SolTempRange(0),
                              project_->kr.SOLBELASTNING,    &step.Kv_SolStorageKeep};
    return GetVstreck(in, direction, kind, temperature, *prompt_, settings_->Language(), shown);
}

BuildingClassDemand Application::lastBuildingDemand()
{
    BuildingClassDemand b = BuildingDemandOf(*runTables_);
    auto shown = std::make_shared<bool>(false);
    b.tables.GetVstreck = [this, shown](int direction, int kind, float temperature) {
        return lastRunVstreck(direction, kind, temperature, shown.get());
    };
    b.tables.InterpolateTwoPoints = [this](float T, float lowValue, float highValue) {
        const ClimateStepTables& step = runTables_->climateStep;
        return shading::InterpolateTwoPoints(T, lowValue, highValue, step.Kv_Temp20(1), step.Kv_Temp80(1));
    };
    auto view = [](const ShadingFactor& horizon) {
        HorizonView v;
        v.Actual = horizon.Actual;
        v.ShadingFactors = [f = horizon.ShadingFactors](int type, int direction, int period) { return f(type, direction, period); };
        return v;
    };
    b.tables.BuildingHorizon = view(project_->BuildingHorizon);
    b.tables.CollectorHorizon = view(project_->CollectorHorizon);
    b.hourSun = &climateTables_->Kv_HourSun;
    return b;
}

}  // namespace kr7

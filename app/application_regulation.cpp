// The application object's wiring of the specific-energy windows: they read the project's regulation
// choices, the last calculation and the last check, and the specific-energy window's OK puts its
// choices into the project and the regulation settings and calculates.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "engine/driver/envelope_um.h"
#include "engine/driver/run_tables.h"
#include "input/building_dialogs/bbr_options.h"
#include "input/building_dialogs/building_dialogs.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/climate/map_outlines.h"
#include "model/climate/sveby16_places.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "model/results/regulation_rule.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "project/services/project_sections.h"
#include "results/regulation/regulation_windows.h"
#include "rules/bbr/swedish_rules.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace kr7 {

void Application::installRegulationWindows()
{
    auto print = [this](const QImage& page, const QString& title) {
        printEngine_->InitPrint();
        PrintBlanketHeader(*printEngine_, sheetHeaderSource(), title, std::int16_t{1}, QString());
        // The report at 1.6 cm from the left and 5 cm from the top, at most 18 cm wide.
        const double cmPerPixel = 2.54 / 96.0;
        double width = std::min(18.0, page.width() * cmPerPixel);
        double height = 0, left = 1.6, top = 5.0;
        std::int16_t slot = 1;
        printEngine_->PrintPicture(page, page.width() * cmPerPixel, page.height() * cmPerPixel, left, top, slot, width,
                                   height);
        printEngine_->printer().EndDoc();
    };
    auto openPage = [this] { desktop().openAddress(QString::fromLatin1(BBRInformationAddress)); };
    auto placeZone = [](int place) -> int {
        return place > 0 && place <= Sveby16PlaceRowCount ? Sveby16PlaceRows[place - 1].zone : 0;
    };

    BBRText12Context full{*prompt_, settings_->Language(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    // The regional setting: 2 under the Estonian language, where the edition list is locked and the
    // older-edition commands open nothing.
    full.siteSetting = [this] {
        return settings_->DefinedLanguage().compare(QLatin1String("EESTI"), Qt::CaseInsensitive) == 0 ? 2 : 0;
    };
    // While a combined run's figures show, the combined building is checked with the regulation choices
    // and climate of its zone file calculated last, never with those of the project that happens to be open.
    auto regulationProject = [this]() -> const ProjectModel& {
        return combinedBuilding_ && combinedBuilding_->regulation.project ? *combinedBuilding_->regulation.project
                                                                          : *project_;
    };
    auto regulationClimate = [this]() -> const ClimateTables& {
        return combinedBuilding_ && combinedBuilding_->regulation.climate ? *combinedBuilding_->regulation.climate
                                                                          : *climateTables_;
    };
    full.load = [regulationProject, regulationClimate] {
        const ProjectModel& p = regulationProject();
        SpecificEnergyChoices c;
        for (int i = 0; i < 15; ++i)
            c.values[std::size_t(i)] = p.kr.BBRMinne(i + 1);
        for (int i = 0; i < 3; ++i)
            c.choice[std::size_t(i)] = p.kr.BBR_Text(i);
        c.zone2006 = regulationClimate().Kv_BBRZone2006;
        c.zone2008 = regulationClimate().Kv_BBRZone2008;
        return c;
    };
    // The choices into the project where they differ from what it holds; true when they did. A combined
    // building is shown with its zone file's choices, which are no input of the open project: that keeps
    // its own, and the combined figures stay.
    auto storeChoices = [this, load = full.load](const SpecificEnergyChoices& c) {
        if (combinedBuilding_ && combinedBuilding_->regulation.project)
            return false;
        if (load() == c)
            return false;
        for (int i = 0; i < 15; ++i)
            project_->kr.BBRMinne(i + 1) = c.values[std::size_t(i)];
        for (int i = 0; i < 3; ++i)
            project_->kr.BBR_Text(i) = c.choice[std::size_t(i)];
        climateTables_->Kv_BBRZone2006 = c.zone2006;
        climateTables_->Kv_BBRZone2008 = c.zone2008;
        module_->StampProjectChange();
        return true;
    };
    full.storeChoices = [storeChoices](const SpecificEnergyChoices& c) { storeChoices(c); };
    full.store = [this, storeChoices](const SpecificEnergyChoices& c) {
        if (combinedBuilding_ && combinedBuilding_->regulation.project)
            return;
        const bool stored = storeChoices(c);
        // A settings OK may have put the choices into the project already: the regulation settings take
        // them now in any case, and the building is calculated again where anything changed.
        const BBR_Class before = sections_->CurrentBBR;
        sections_->CurrentBBR.SetFromLegacy(project_->kr.BBRMinne, project_->kv.SVEBY16);
        if (stored || !(sections_->CurrentBBR == before))
            calculateAfterInput(QStringLiteral("BBRText12"), 1);
    };
    // The building the last result is of: a combined run's combined building while its figures show.
    full.Kr_Totalyta = [this] { return resultFloorArea(); };
    full.svebyPlace = [regulationProject] { return int(regulationProject().kv.SVEBY16); };
    full.placeZone = placeZone;
    full.averageFlows = [this] {
        const std::array<float, 4> all = resultAverageFlows();
        return std::array<float, 3>{all[1], all[2], all[3]};
    };
    full.dvutFlow = [this] { return resultDvutFlow(); };
    full.result = [this]() -> const ResultatClass* { return calculated_ ? &resultSets_->CalcResult : nullptr; };
    full.heat = [regulationProject]() -> const Primärenergi* { return &regulationProject().heatProduction; };
    full.heatOfRun = [this]() -> const Primärenergi* { return calculated_ ? heatModel_.get() : nullptr; };
    full.coolingFactorOne = [this, regulationProject] {
        const int day = std::clamp<int>(state_.USERDAY_I, 1, 2);
        return regulationProject().hvac.Kr_CoolFactor(day) == 1.0f;
    };
    full.averageU = [this, regulationProject](bool& overfull) {
        return CalcBridgeUA(regulationProject(), *prompt_, overfull);
    };
    auto climateName = [this] {
        return combinedBuilding_ && combinedBuilding_->regulation.site ? combinedBuilding_->regulation.site->Name
                                                                       : climate_->Name;
    };
    full.climateName = climateName;
    full.mapOutlines = [this] { return MapOutlinesPath(settings_->Adress().Climate()->Dir); };
    full.print = print;
    full.choosePrinter = [this] { return printEngine_->ShowPrinter(); };
    full.debugMode = [this] { return state_.DebugFlag != 0; };
    full.openRegulationPage = openPage;

    BBRText13Context compact{settings_->Language(), {}, {}, {}, {}, {}, {}, {}};
    compact.checked = [this]() -> const BBR_Class& { return sections_->CheckedBBR; };
    // The latest result carries the check's edition only when the check judged that run; a combined
    // building is judged by no check of its own.
    compact.hasCheck = [this] {
        return calculated_ && RegulationChecked(resultSets_->CalcResult.BBR()->Ene(1)) &&
               sections_->CheckedBBR.Byggnads_Kod != 0;
    };
    compact.climateName = climateName;
    compact.Kr_Totalyta = [this] { return resultFloorArea(); };
    compact.openSettingsAndWait = [this] {
        // The settings window is modal here: the report is filled again when it closes, by any way.
        BBR_Options& w = buildingDialogs_->bbrOptions();
        buildingDialogs_->BBROptionsClosed = false;
        w.Load();
        w.exec();
    };
    compact.print = print;
    compact.openRegulationPage = openPage;

    // The normal-use window's values go to the check's normal-use values, which no file holds.
    auto putNormalUse = [this](const BEN_Class& values) { sections_->CurrentBBR.BEN.CopyOf(values); };
    regulationWindows_ = std::make_unique<RegulationWindows>(
        RegulationWindowsContext{std::move(full), std::move(compact), mainWindow_.get(), putNormalUse});
}

Swedish_Roules_Class& Application::regulationRules()
{
    if (!regulationRules_) {
        regulationRules_ = std::make_unique<Swedish_Roules_Class>();
        // The user's own link file first, then the one of the climate folder.
        const QString name = QStringLiteral("Standard_Link.prn");
        const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
        const QString shipped = QDir(settings_->Adress().Climate()->Dir).filePath(name);
        regulationRules_->LoadLinkFile({own, shipped}, *prompt_, settings_->Language());
    }
    return *regulationRules_;
}

}  // namespace kr7

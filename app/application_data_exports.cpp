// The application object's wiring of the building import and the input-data export: the import puts a
// workbook's building into the open project, reads the climate of its place and recalculates; the
// export reads the project, its schedules and climate and writes nothing into them.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_places.h"
#include "model/project/project_model.h"
#include "output/excel/building_import_window.h"
#include "output/export/input_data_window.h"

#include <QLocale>

namespace kr7 {

void Application::installDataExchangeWindows()
{
    BuildingImportContext c{*prompt_, settings_->Language(), [this]() -> ProjectModel& { return *project_; },
                            {}, {}, {}, {}, mainWindow_.get()};
    c.placeNames = [this] {
        const AdressSpecPtr entry = settings_->Adress().Climate();
        PrepareSvebyPlaces(*climate_, entry ? entry->Dir : QString(), *prompt_);
        QStringList names;
        for (std::int16_t n = 1; n <= climate_->D.NrOfSite; ++n)
            names << climate_->D.SiteName(n, 0);
        return names;
    };
    c.readClimate = [this] {
        std::int32_t n = 0;
        readClimateFile(n);
        // The reader names the climate after the place it read; anything else means it kept the old one.
        return climate_->Name.startsWith(project_->kv.Ps_Sveby16SiteName + QStringLiteral("(Sveby"));
    };
    c.calculate = [this](const QString& label) {
        // Twice in succession, as the main window's recalculation: the diagrams' curves of the run before
        // are then the imported building's.
        calculateAfterInput(label, 2);
        // The diagrams show the imported building's results, not the ones before it.
        module_->RedrawResultDiagrams();
    };
    c.folder = [this] { return settings_->Adress().DirName(QStringLiteral("Project"), *prompt_); };
    buildingImport_ = std::make_unique<BuildingImportWindows>(std::move(c));
    registerBuildingImportWindows(*openers_, *buildingImport_);

    InputExportContext e{*prompt_, settings_->Language(), {}, {}, {}, {}, mainWindow_.get()};
    e.sources = [this] {
        return InputExportSources{*project_, scheduleSet(), settings_->Language(), climate_->Name, state_.USERDAY_I,
                                  settings_->languageEnvironment().YearWord, QLocale(), {}};
    };
    e.folder = [this] { return settings_->Adress().DirName(QStringLiteral("Project"), *prompt_); };
    e.opened = [this](const void* owner) {
        module_->LockMainMenus(owner);
        mainWindow_->unsetCursor();
    };
    e.closed = [this](const void* owner) { module_->UnlockMainMenus(owner); };
    inputExport_ = std::make_unique<InputExportWindows>(std::move(e));
    registerInputExportWindows(*openers_, *inputExport_);
}

}  // namespace kr7

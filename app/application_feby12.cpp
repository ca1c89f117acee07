// The application object's wiring of the FEBY12 criteria windows: they edit the project's FEBY12 record
// and read the project, its climate site's standard-climate link and the last calculation.
#include "app/application.h"

#include "app/grunden.h"
#include "core/files/file_link.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"
#include "engine/driver/envelope_um.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/reports/sheet_header.h"
#include "project/services/project_sections.h"
#include "rules/bbr/swedish_rules.h"
#include "rules/feby12/criteria.h"
#include "results/feby12/feby12_windows.h"

#include <QDir>

namespace kr7 {

void Application::installFeby12Windows()
{
    Feby12WindowContext c{*prompt_, settings_->Language(), {}, {}, {}, printEngine_.get(), {}, {}};
    c.record = [this]() -> FEBY12_class& { return sections_->FEBY12; };
    // The last calculation's figures; each calculation makes a new heat production.
    const auto runFigures = [this] {
        return feby12::RunFigures{calculated_ ? &resultSets_->CalcResult : nullptr, calculated_ ? heatModel_.get() : nullptr};
    };
    c.inputs = [this, runFigures] {
        // The climate site's FEBY12 station and zone come from its standard-climate link. A standard-climate
        // place keeps the number of the climate read before it, so its own name, position and zone decide.
        FEBY12SiteLink site = regulationRules().SiteLink(climate_->SiteNr);
        const std::int16_t place = project_->kv.SVEBY16;
        const SVEBY16_DataClass& places = climate_->D;
        if (place >= 1 && place <= places.NrOfSite)
            site = feby12::PlaceSiteLink(sections_->FEBY12, places.SiteName(place, 0), places.Latitude(place),
                                         places.Longitud(place), int(places.BBR(place)));
        const double um = CalcBridgeUA(*project_, *prompt_);
        std::optional<float> ua;
        if (um >= 0)
            ua = float(um);
        return feby12::CriteriaInputsOf(*project_, calculated_ ? runTables_.get() : nullptr, runFigures(), ua, site);
    };
    c.runFigures = runFigures;
    c.stampChange = [this] { module_->StampProjectChange(); };
    c.header = [this] { return sheetHeaderSource(); };
    feby12Windows_ = std::make_unique<Feby12Windows>(std::move(c), mainWindow_.get());
    registerFeby12Windows(*openers_, *feby12Windows_);
}

}  // namespace kr7

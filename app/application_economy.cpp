// The application object's wiring of the economy: the economy and price windows, and the two
// alternatives of the economy comparison, refreshed after every calculation and every OK of the economy
// window from the project's economy records and the last calculation's year.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"
#include "input/economy/economy_windows.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/reports/sheet_header.h"

namespace kr7 {

EconomyYear Application::economyYear() const
{
    if (!calculated_)
        return {};
    return EconomyYearOf(resultSets_->CalcResult, resultFloorArea());
}

void Application::refreshEconomy()
{
    // The year of the figures shown (the combined building's while a combined run stands in for the
    // calculation), priced at the central prices when they are shared.
    economy_.refresh(economyYear(), EconomyInputsInForce(project_->KalkylInst, SharedCentralPrices(*settings_)),
                     project_->RefKalkyl);
}

void Application::installEconomyWindows()
{
    EkonomiContext c{*prompt_, settings_->Language(), *settings_, {}, {}, {}, {}, {}, nullptr, {}};
    c.project = [this]() -> ProjectModel& { return *project_; };
    c.year = [this]() -> std::optional<EconomyYear> { return economyYear(); };
    c.dayType = [this] { return state_.USERDAY_I; };
    c.stored = [this] {
        module_->StampProjectChange();
        refreshEconomy();
    };
    c.resultPending = [this] { project_->file.Pl_NewResultPending = 1; };
    c.printEngine = printEngine_.get();
    c.header = [this] { return sheetHeaderSource(); };
    // The program's comparison of alternatives lives for the run; no project file holds it.
    GlobalMultiCalkyl_ = std::make_unique<MultiCalkyl>(settings_->Language().Strings(3663));
    auto fetch = [this]() -> std::optional<MultiFetchSource> {
        if (!calculated_)
            return std::nullopt;
        return MultiFetchSource::of(resultSets_->CalcResult, resultFloorArea(), heatModel_.get());
    };
    economyWindows_ = std::make_unique<EconomyWindows>(std::move(c), *GlobalMultiCalkyl_, [this] { refreshEconomy(); },
                                                       std::move(fetch), mainWindow_.get());
    registerEconomyWindows(*openers_, *economyWindows_);
}

}  // namespace kr7

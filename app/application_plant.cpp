// The application object's wiring of the result views: they read the tables and the heat-production
// model of the last calculation with the project values beside them, and write nothing back.
#include "app/application.h"
#include "app/combined_run_host.h"
#include "app/runs_host.h"

#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "core/base/conversions.h"
#include "input/languagetool/formhandler.h"
#include "model/climate/climate_class.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "output/reports/sheet_header.h"
#include "results/views/plant/plant_windows.h"
#include "results/views/result_view_windows.h"

#include <cmath>

namespace kr7 {

// Fills one context of callbacks for each group of result windows, moves it into the object that
// owns those windows, and registers that object with the window openers. The callbacks run later,
// so they see the program's state at the moment a window asks and not as it was at installation.
// Figures of a run pass through calculated_ and come out null or empty while it is unset; project
// values are read live either way. The settings, prompt and openers are dereferenced here, so they
// must exist before the call.
void Application::installPlantWindows()
{
    PlantStatusContext plant{*prompt_, settings_->Language(), {}, {}, {}, nullptr, {}, {}};
    plant.tables = [this] {
        PlantTables t;
        t.run = calculated_ ? runTables_.get() : nullptr;
        t.Kr_Totalyta = project_->building.Kr_Totalyta;
        for (int d = 1; d <= 2; ++d)
            t.Kr_Systemval[d] = project_->hvac.Kr_Systemval(d);
        t.weekendSplit = WorkHolidayFlag(*project_) != 0;
        return t;
    };
    plant.languageTool = [this](QWidget& window) { showLanguageTool(window); };
    plant.windowTexts = [this](QWidget& window) { translateFromWindowFile(window); };
    plant.ductLosses = [this](int dayType) {
        // The climate-control system's heat-recovery details: kind 2 of item 5 switches the duct-wall
        // transmission, items 5..7 the losses to the outdoor air, the ground and a fixed temperature.
        const ProjectHvac& h = project_->hvac;
        DuctLossSettings d;
        d.wallTransmission = h.Kr_VerkningsgradVariabel(dayType, 1, 5) == 1;
        // Index i stands for item 5 + i: 0 is the outdoor air, 1 the ground, 2 the fixed
        // temperature. The switch and the UA value of a loss must come from the same item.
        for (int i = 0; i < 3; ++i) {
            d.on[i] = h.Kr_VerkningsgradVariUse(dayType, 5 + i) == 1;
            d.UA[i] = h.Kr_VerkningsgradVariabel(dayType, 0, 5 + i);
        }
        // For item 7 kind 1 holds a temperature, while for item 5 the same kind is the on/off
        // switch read above.
        d.fixedTemp = h.Kr_VerkningsgradVariabel(dayType, 1, 7);
        d.groundTemp = project_->building.Kr_Base(3);
        return d;
    };
    // Taken once, unlike the callbacks: the print engine must already exist, and replacing it
    // later would leave the windows with the old pointer.
    plant.printEngine = printEngine_.get();
    plant.header = [this] { return sheetHeaderSource(); };
    plantWindows_ = std::make_unique<PlantWindows>(std::move(plant));
    registerPlantWindows(*openers_, *plantWindows_);

    ResultCoEnergyContext heat{settings_->Language(), *settings_, {}, {}};
    // A borrowed pointer: heatModel_ keeps the ownership, and a new calculation makes a new model,
    // so it is to be asked for again and not kept.
    heat.heatModel = [this]() -> const Primärenergi* { return calculated_ ? heatModel_.get() : nullptr; };
    heat.totalArea = [this] { return resultFloorArea(); };

    PowerShowContext powers{settings_->Language(), {}, {}, {}, {}};
    powers.unitPowers = [this]() -> const Array<Array<float, 4>, 1>* {
        return calculated_ ? &runTables_->caseBalance.Kvi_HeatGenW : nullptr;
    };
    powers.unitNames = [this] {
        QStringList names;
        // A number without a unit adds an empty name, so that entry u - 1 stays unit u: with unit
        // 2 of 3 absent, the third name is still at index 2.
        if (calculated_ && heatModel_)
            for (int u = 1; u <= heatModel_->UnitNr; ++u)
                names << (heatModel_->Unit(u) ? heatModel_->Unit(u)->Name : QString());
        return names;
    };
    powers.totalArea = [this] { return project_->building.Kr_Totalyta; };
    powers.weekendSplit = [this] { return WorkHolidayFlag(*project_) != 0; };

    DetailedDayContext day{settings_->Language(), {}};
    day.inputs = [this] {
        DetailedDayInputs in;
        // Leaves before the run tables and the climate are touched; the window then gets the
        // default inputs.
        if (!calculated_)
            return in;
        const RunTables& t = *runTables_;
        in.balance = &t.caseBalance.Lv_BalanceByTemp;
        in.useHours = &t.Kv_UseHours;
        in.yearHours = &t.climateStep.Kv_FikHours;
        // The class of the frequency row: the climate's first day at the run's heaviness.
        const float first = climate_->OutdoorTempDay(1, 0, t.climateStep.Kv_HeavinessRow);
        // Classes are half degrees: 3.2 degrees gives 6.4 and so class 6. A reading of 1000 or
        // more in size is no temperature and gives -999.
        in.frequencyClass = std::abs(first) < 1000 ? CInt(2.0 * first) : -999;
        return in;
    };
    DayPatternContext pattern{settings_->Language(), {}, {}, {}, nullptr};
    pattern.run = [this]() -> const RunTables* { return calculated_ ? runTables_.get() : nullptr; };
    pattern.userDay = [this] { return int(state_.USERDAY_I); };
    // The order is set point, highest, lowest. They come from the project as it stands now, so an
    // edit after the run shows here beside the run's older figures.
    pattern.limits = [this](int U) {
        const ProjectHvac& h = project_->hvac;
        return std::array<float, 3>{h.Lv_BörTemp(U, 1), h.Lv_MaxTillatenTemp(U, 1), h.Lv_MinTillatenTemp(U, 1)};
    };
    // The four contexts are moved from here, so their callbacks must all be set above this point.
    resultViewWindows_ = std::make_unique<ResultViewWindows>(
        ResultViewContext{std::move(heat), std::move(powers), std::move(day), std::move(pattern),
                          ShowEnergyContext{settings_->Language(), [this](std::int16_t part) {
                                                module_->DrawClimateDiagramPart(part);
                                            }}});
    registerResultViewWindows(*openers_, *resultViewWindows_);
    combinedRun_ = std::make_unique<CombinedRunHost>(*this);
    registerCombinedRun(*openers_, *combinedRun_);
    runs_ = std::make_unique<RunsHost>(*this);
    registerRuns(*openers_, *runs_);
}

// Valid only after installPlantWindows has run, since the pointer is dereferenced unchecked.
ResultViewWindows& Application::resultViewWindows() { return *resultViewWindows_; }

PlantWindows& Application::plantWindows() { return *plantWindows_; }

}  // namespace kr7

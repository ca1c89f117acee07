// The application object's wiring of the result views: they read the tables and the heat-production
// model of the last calculation with the project values beside them, and write nothing back.
#include "app/application.h"

#include "core/ui/window_openers.h"
#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "input/languagetool/formhandler.h"
#include "model/project/project_model.h"
#include "output/reports/sheet_header.h"
#include "results/views/plant/plant_windows.h"
#include "results/views/result_view_windows.h"

namespace kr7 {

void Application::installPlantWindows()
{
    PlantStatusContext plant{*prompt_, settings_->Language(), {}, {}, {}, nullptr, {}};
    plant.tables = [this] {
        PlantTables t;
        t.run = calculated_ ? runTables_.get() : nullptr;
        t.Kr_Totalyta = project_->building.Kr_Totalyta;
        for (int d = 1; d <= 2; ++d)
            t.Kr_Systemval[d] = project_->hvac.Kr_Systemval(d);
        t.weekendSplit = WorkHolidayFlag(*project_) != 0;
        return t;
    };
    plant.languageTool = [this](QWidget& window) {
        Formhandler& tool = languageTool();
        tool.setClientForm(&window);
        tool.exec();
    };
    plant.ductLosses = [this](int dayType) {
        // The climate-control system's heat-recovery details: kind 2 of item 5 switches the duct-wall
        // transmission, items 5..7 the losses to the outdoor air, the ground and a fixed temperature.
        const ProjectHvac& h = project_->hvac;
        DuctLossSettings d;
        d.wallTransmission = h.Kr_VerkningsgradVariabel(dayType, 1, 5) == 1;
        for (int i = 0; i < 3; ++i) {
            d.on[i] = h.Kr_VerkningsgradVariUse(dayType, 5 + i) == 1;
            d.UA[i] = h.Kr_VerkningsgradVariabel(dayType, 0, 5 + i);
        }
        d.fixedTemp = h.Kr_VerkningsgradVariabel(dayType, 1, 7);
        d.groundTemp = project_->building.Kr_Base(3);
        return d;
    };
    plant.printEngine = printEngine_.get();
    plant.header = [this] { return sheetHeaderSource(); };
    plantWindows_ = std::make_unique<PlantWindows>(std::move(plant));
    registerPlantWindows(*openers_, *plantWindows_);

    ResultCoEnergyContext heat{settings_->Language(), *settings_, {}, {}};
    heat.heatModel = [this]() -> const Primärenergi* { return calculated_ ? heatModel_.get() : nullptr; };
    heat.totalArea = [this] { return project_->building.Kr_Totalyta; };
    resultViewWindows_ = std::make_unique<ResultViewWindows>(std::move(heat));
}

ResultViewWindows& Application::resultViewWindows() { return *resultViewWindows_; }

PlantWindows& Application::plantWindows() { return *plantWindows_; }

}  // namespace kr7

// The application object's wiring of the plant status view: it reads the tables of the last
// calculation with the project values beside them, and writes nothing back.
#include "app/application.h"

#include "core/ui/window_openers.h"
#include "engine/driver/driver.h"
#include "engine/driver/run_tables.h"
#include "input/languagetool/formhandler.h"
#include "model/project/project_model.h"
#include "results/views/plant/plant_windows.h"

namespace kr7 {

void Application::installPlantWindows()
{
    PlantStatusContext plant{*prompt_, settings_->Language(), {}, {}};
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
    plantWindows_ = std::make_unique<PlantWindows>(std::move(plant));
    registerPlantWindows(*openers_, *plantWindows_);
}

PlantWindows& Application::plantWindows() { return *plantWindows_; }

}  // namespace kr7

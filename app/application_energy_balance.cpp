// The application object's wiring of the energy balance windows: they read the result sets, the run's
// hot-water copy and the case tables of the last calculation, and the climate's flags.
#include "app/application.h"

#include "app/grunden.h"
#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "engine/driver/run_tables.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"
#include "model/project/project_model.h"
#include "output/reports/sheet_header.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance_windows.h"
#include "results/views/temp_balance_window.h"

#include <cmath>

namespace kr7 {

void Application::installEnergyBalanceWindows()
{
    EnergyBalanceContext c;
    c.results = [this]() -> CalcResultSets& { return *resultSets_; };
    // The share of the hot water's heat that stays in the building, as the last run used it.
    c.heatBalance = [this] { return runTables_->HotWater.HeatBalance; };
    c.dayType = [this] { return int(state_.USERDAY_I); };
    c.stationFile = [this] { return climateTables_->Kv_MonthDataOk == 1; };
    c.detailedTemperatures = [this] { return climate_->DetaljedTemp; };
    c.dayInputs = [this] {
        balance::DayBalanceInputs in;
        in.balanceByTemp = &runTables_->caseBalance.Lv_BalanceByTemp;
        in.useHours = &runTables_->Kv_UseHours;
        in.climateHours = [this](int part, int cls) {
            return float(runTables_->climateStep.Kv_ClimateHours(part, 1, cls));
        };
        in.dayTemperature = [this](int day) {
            if (!climate_->DetaljedTemp)
                return -999.0f;
            try {
                return climate_->OutdoorTempDay(1, std::int16_t(day), runTables_->climateStep.Kv_HeavinessRow);
            } catch (const std::exception&) {
                return -999.0f;
            }
        };
        in.Kr_Totalyta = project_->building.Kr_Totalyta;
        return in;
    };
    // The part of the day and the unit the outdoor-temperature window last showed.
    c.viewPeriod = [this] { return int(std::lround(state_.TempBalanceOption(0))); };
    c.viewUnit = [this] { return int(std::lround(state_.TempBalanceOption(5))); };
    c.texts = &settings_->Language();
    c.prompt = prompt_;
    c.printEngine = printEngine_.get();
    c.header = [this] { return sheetHeaderSource(); };
    const QString temperatureEntry = QStringLiteral("MNUEnergyBalanceTemp");
    c.hasTemperatureWindow = [this, temperatureEntry] { return openers_->contains(temperatureEntry); };
    c.openTemperatureWindow = [this, temperatureEntry](bool modal) {
        // From the monthly and the daily window it is modal: the daily window closes once it has closed.
        // The yearly window, which has closed itself, leaves it modeless.
        if (balanceViews_) {
            EnergybalanceTemp& w = balanceViews_->tempBalance();
            if (!w.isVisible()) {
                w.Form_Load();
                if (modal) {
                    w.exec();
                    return;
                }
                w.setWindowModality(Qt::NonModal);
                w.show();
                w.raise();
                w.activateWindow();
                return;
            }
        }
        openers_->open(temperatureEntry);
    };
    energyBalanceWindows_ = std::make_unique<EnergyBalanceWindows>(std::move(c), mainWindow_.get());
    registerEnergyBalanceWindows(*openers_, *energyBalanceWindows_);
}

}  // namespace kr7

// The windows of the climate-control system and the air flows that the main window opens, made on first
// use and kept for the run, and the entries that open them.
#pragma once

#include "engine/hvac/fluid_power.h"
#include "input/climate_control/v_val.h"
#include "model/hvac/loss_panel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QImage;
class QWidget;

namespace kr7 {

class Calc_ReturnAir;
class CalculateMaxPower_fromFluid;
class AktivnattkylaForm;
class HeatExchangerAdvanced;
class PowerSche;
class V_CAV;
class ProjectModel;
class Prompt;
class Texts;
class UnbalFlows;
class V_CAV_SFP_12;
class WindCalculation_II;
class WindPressure;
class WindowOpeners;

struct ClimateControlWindowsContext {
    ProjectModel& project;
    Prompt& prompt;
    const Texts& texts;
    // What the climate-control window needs of the program besides the project.
    V_VALHooks systemHooks;
    // Stamps the project and calculates it `runs` times, the calculation named by `origin`.
    std::function<void(const QString& origin, int runs)> calculate;
    // The program speaks Swedish.
    std::function<bool()> swedish;
    // The air-handling unit window's flow proposals for a day type at a supply-air temperature (l/s m²):
    // the necessary flow when `necessary`, else the flow the calculation would take as the automatic full
    // flow; 0 when the calculation cannot give one.
    std::function<float(int dayType, float supplyTemp, bool necessary)> unitFlow;
    // The hottest outdoor temperature of the last calculation's climate, °C.
    std::function<float()> hottestOutdoorTemp;
    // Marks the project as changed without a calculation.
    std::function<void()> stamp;
    // The last calculation's air-path figures of a day type, outdoor-temperature class and day part, for the
    // unit window's loss panel, and whether the program's advanced input shows them.
    std::function<ahu::UnitClassTemperatures(int dayType, int cls, int dayPart)> unitTemperatures;
    std::function<bool()> advancedInput;
    // The schedule editor, which edits the unit's fan schedule; prints a picture under a sheet header with
    // a title (the unit's loss panel); marks the project's pending change (a fan schedule deleted).
    std::function<PowerSche*()> scheduleEditor;
    std::function<void(const QImage& picture, double widthCm, double heightCm, const QString& title)> printSheet;
    std::function<void()> pendingChange;
    // The program's mode text (`Ps_RunMode`); none: the window has no mode to set.
    QString* Ps_RunMode = nullptr;
    // The language text tool pointed at a window, shown modally (a right click on the fluid-power window).
    std::function<void(QWidget& window)> languageTool;
    // Places a window over the middle of the main window (the air-handling unit window as it opens).
    std::function<void(QWidget& window)> centerInMain;
    // The program speaks Estonian.
    std::function<bool()> estonian;
    // Translates a window from its own language file when it has one (the fluid-power window).
    std::function<void(QWidget& window)> windowTexts;
};

class ClimateControlWindows {
public:
    explicit ClimateControlWindows(ClimateControlWindowsContext context);
    ~ClimateControlWindows();
    ClimateControlWindows(const ClimateControlWindows&) = delete;
    ClimateControlWindows& operator=(const ClimateControlWindows&) = delete;

    V_VAL& system();
    WindCalculation_II& leakage();
    Calc_ReturnAir& returnAir();
    WindPressure& windPressure();
    // The air-handling unit window of the last opening from the climate-control window; none before.
    V_CAV* unit() { return unit_.get(); }
    UnbalFlows& unbalancedFlows();

    // Opens the climate-control window; when it is open already it comes forward with what was typed.
    void openSystem();
    // The energy supply editor's calculation help: the power a flow of air or water carries, for the
    // winter and the summer limit of a heat source, each when chosen (kW).
    std::pair<std::optional<float>, std::optional<float>> fluidPowerHelp();

private:
    // The climate-control window's "Ändra Parametrar i systemet": the unit window of the day type on the
    // window's working copies, the climate-control window disabled while it is open.
    void openUnit(int dayType, int captionText);
    // A button of the unit window that opens one of its own dialogs.
    void launchFromUnit(const QString& button);

    ClimateControlWindowsContext c_;
    std::unique_ptr<V_VAL> system_;
    std::unique_ptr<WindCalculation_II> leakage_;
    std::unique_ptr<Calc_ReturnAir> returnAir_;
    std::unique_ptr<WindPressure> windPressure_;
    std::unique_ptr<V_CAV> unit_;
    // What the unit window keeps for the rest of the program run: its cooling-power estimate and the upper
    // outdoor limit of the supply-air temperature remembered while the cooling machine is off.
    float Kr_MaxCoolPowerResult_ = 0;
    float Kr_ACDesignTemp_ = 0;
    // The name of the active climate input window ("V_CAV" while the unit window is open).
    QString Ps_AktivForm_;
    std::unique_ptr<UnbalFlows> unbalancedFlows_;
    std::unique_ptr<V_CAV_SFP_12> fanPower_;
    std::unique_ptr<HeatExchangerAdvanced> heatExchanger_;
    std::unique_ptr<AktivnattkylaForm> nightCooling_;
    // The calculator keeps what was entered for the rest of the run.
    CalculateMaxPFF_Class fluidCalculator_;
    std::unique_ptr<CalculateMaxPower_fromFluid> fluidPower_;
};

// The climate-control system (MNUVkv), the pressure test (MNUprov), the wind pressure (MNUWindPressur)
// and return air (REturnAir).
void registerClimateControlWindows(WindowOpeners& openers, ClimateControlWindows& windows);

}  // namespace kr7

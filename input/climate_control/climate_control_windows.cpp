#include "input/climate_control/climate_control_windows.h"

#include "core/ui/window_openers.h"
#include "input/air_handling_unit/v_cav.h"
#include "input/climate_control/aktivnattkyla_form.h"
#include "input/climate_control/calc_return_air.h"
#include "input/climate_control/fluid_power_window.h"
#include "input/climate_control/heat_exchanger_advanced.h"
#include "input/climate_control/sfp_window.h"
#include "input/climate_control/unbal_flows.h"
#include "input/climate_control/wind_calculation.h"
#include "input/climate_control/wind_pressure_window.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/project/project_model.h"

#include <QLineEdit>

namespace kr7 {

namespace {
constexpr int RunModeUnitWindow = 3382;     // the mode while the unit window opens
constexpr int RunModeAverageLevels = 181;   // the mode that shows the fan schedule's average levels
}  // namespace

ClimateControlWindows::ClimateControlWindows(ClimateControlWindowsContext context) : c_(std::move(context))
{
    c_.systemHooks.project = [this]() -> ProjectModel& { return c_.project; };
    c_.systemHooks.openUnitWindow = [this](int dayType, int captionText) { openUnit(dayType, captionText); };
}

void ClimateControlWindows::openUnit(int dayType, int captionText)
{
    V_VAL& sys = system();
    ClimateSystemSet& set = sys.systemSet();
    UnitWorkingCopies copies{&set.hvac, &set.Kr_Leaking, &set.Kr_Leaking2, &set.Kr_SFP_Curve, &sys.fanSchedules(),
                             &sys.schedulesChangedMark()};
    UnitWindowSetting s;
    s.USERDAY_I = dayType;
    s.workholi = sys.workholiTicked();
    s.coolon = sys.coolonTicked();
    s.tvarde0 = sys.lowestDayTemperatureText();
    s.Kr_Totalyta = c_.project.building.Kr_Totalyta;
    s.Kr_VOLYM = c_.project.building.Kr_VOLYM;
    s.loads = &c_.project.lv;
    if (c_.unitFlow) {
        s.autoFlow = [this, dayType](float supplyTemp) { return c_.unitFlow(dayType, supplyTemp, false); };
        // The necessary flow at the supply-air temperature the project holds, as the calculation has it.
        s.necessaryFlow = [this, dayType] {
            return c_.unitFlow(dayType, c_.project.hvac.Kr_SupplyAirTemp_low(dayType), true);
        };
    }
    if (c_.hottestOutdoorTemp)
        s.designOutdoorTemp = c_.hottestOutdoorTemp();
    // The highest allowed indoor temperature of the day; none without that requirement.
    s.coolDimTemp = 999;
    if (const auto* highest = sys.findChild<QLineEdit*>(QStringLiteral("tvarde_1")); highest && s.coolon)
        s.coolDimTemp = float(NumValueSimple(highest->text()));
    s.Kr_MaxCoolPowerResult = &Kr_MaxCoolPowerResult_;
    s.Kr_ACDesignTemp = &Kr_ACDesignTemp_;
    s.launch = [this](const QString& button) { launchFromUnit(button); };
    s.unitTemperatures = c_.unitTemperatures;
    s.showTemperatureView = c_.advancedInput && c_.advancedInput();
    s.schedules = c_.systemHooks.schedules ? c_.systemHooks.schedules() : nullptr;
    s.scheduleEditor = c_.scheduleEditor;
    s.pendingChange = c_.pendingChange;
    s.printSheet = c_.printSheet;
    s.centerInMain = c_.centerInMain;
    // The caption names the kind of system the unit serves, as the climate-control window chose it.
    s.captionText = captionText;
    s.airing = &c_.project.Fönsteröppningar;
    s.aktivForm = [this](const QString& form) { Ps_AktivForm_ = form; };
    s.closed = [this](bool) {
        if (system_)
            system_->setEnabled(true);
        // The unit window's own dialogs edit its boxes: they go with it.
        if (fanPower_)
            fanPower_->hide();
        if (heatExchanger_)
            heatExchanger_->hide();
    };
    // A new opening starts from the working copies as they are now; the window of the previous opening
    // is closed already (the climate-control window is disabled while one is open).
    // The fan schedule's average levels show only in the program mode of text 181, in the first language.
    s.averageLevelsShown = [this] {
        return c_.Ps_RunMode && *c_.Ps_RunMode == c_.texts.Strings(RunModeAverageLevels) && c_.swedish && c_.swedish();
    };
    // The dialogs of the previous unit window hold on to it: they are dropped before it is.
    fanPower_.reset();
    heatExchanger_.reset();
    unit_ = std::make_unique<V_CAV>(copies, std::move(s), c_.prompt, c_.texts);
    sys.setEnabled(false);
    // The mode text names the opening of the unit window while it lasts.
    const QString previousMode = c_.Ps_RunMode ? *c_.Ps_RunMode : QString();
    if (c_.Ps_RunMode)
        *c_.Ps_RunMode = c_.texts.Strings(RunModeUnitWindow);
    unit_->Show();
    if (c_.Ps_RunMode)
        *c_.Ps_RunMode = previousMode;
}

void ClimateControlWindows::launchFromUnit(const QString& button)
{
    if (button == QLatin1String("extrem_knapp")) {
        unbalancedFlows().Show();
    } else if (button == QLatin1String("SFP_set") && unit_ && system_) {
        // One fan-power window for each unit window, made on first use: it edits that window's boxes.
        if (!fanPower_) {
            const int kind = system_->systemSet().hvac.Kr_Systemval(unit_->USERDAY_I());
            fanPower_ = std::make_unique<V_CAV_SFP_12>(*unit_, kind, c_.prompt, c_.texts);
        }
        fanPower_->Show();
    } else if (button == QLatin1String("AdvancedVVX_Set") && unit_) {
        // The window starts from the efficiency on the unit window's screen.
        if (const auto* efficiency = unit_->findChild<QLineEdit*>(QStringLiteral("invalue_5")))
            unit_->Kr_VVXCav.data(1, 4) = float(NumValueSimple(efficiency->text()));
        heatExchanger_ = std::make_unique<HeatExchangerAdvanced>(*unit_, c_.project.kr, c_.prompt, c_.texts);
        heatExchanger_->Show();
    } else if (button == QLatin1String("AktivNattkylaParameter") && unit_ && system_) {
        if (!nightCooling_) {
            AktivnattkylaForm::Hooks h;
            h.changed = [this] {
                if (c_.stamp)
                    c_.stamp();
            };
            // The unit window waits while the parameters are edited.
            h.closed = [this] {
                if (unit_)
                    unit_->setEnabled(true);
            };
            h.newInput = [this] { c_.project.file.Pl_NewResultPending = 1; };
            h.centerInMain = c_.centerInMain;
            nightCooling_ = std::make_unique<AktivnattkylaForm>(c_.project.AktivNattKyla, std::move(h), c_.prompt, c_.texts);
        }
        // The system's limits as the climate-control window holds them for the unit's day type.
        const ProjectHvac& h = system_->systemSet().hvac;
        const int d = unit_->USERDAY_I();
        const NightCoolingSystemLimits limits{h.Lv_MinTillatenTemp(d, 1), h.Lv_MaxTillatenTemp(d, 1),
                                              h.Kr_SupplyAirTemp_low(d), h.Kr_SupplyAirTemp_high(d)};
        unit_->setEnabled(false);
        nightCooling_->Show(limits);
    }
}

std::pair<std::optional<float>, std::optional<float>> ClimateControlWindows::fluidPowerHelp()
{
    if (!fluidPower_)
        fluidPower_ = std::make_unique<CalculateMaxPower_fromFluid>(
            fluidCalculator_, [this] { return c_.project.building.Kr_Totalyta; }, c_.prompt, c_.texts);
    fluidPower_->setLanguageTool(c_.languageTool);
    fluidPower_->setWindowTexts(c_.windowTexts);
    return fluidPower_->Ask();
}

UnbalFlows& ClimateControlWindows::unbalancedFlows()
{
    if (!unbalancedFlows_)
        unbalancedFlows_ = std::make_unique<UnbalFlows>(c_.prompt, c_.texts);
    return *unbalancedFlows_;
}

ClimateControlWindows::~ClimateControlWindows() = default;

V_VAL& ClimateControlWindows::system()
{
    if (!system_)
        system_ = std::make_unique<V_VAL>(c_.systemHooks, c_.prompt, c_.texts);
    return *system_;
}

void ClimateControlWindows::openSystem()
{
    V_VAL& w = system();
    if (w.isVisible()) {
        w.raise();
        w.activateWindow();
    } else {
        w.Show();
    }
}

WindCalculation_II& ClimateControlWindows::leakage()
{
    if (!leakage_) {
        WindCalculationHooks h;
        h.project = [this]() -> ProjectModel& { return c_.project; };
        h.swedish = c_.swedish;
        h.estonian = c_.estonian;
        h.stored = [this] {
            if (c_.calculate)
                c_.calculate(QStringLiteral("FönsterAnalys"), 1);
        };
        h.inputsKept = [this] {
            if (c_.stamp)
                c_.stamp();
        };
        leakage_ = std::make_unique<WindCalculation_II>(std::move(h), c_.prompt, c_.texts);
    }
    return *leakage_;
}

Calc_ReturnAir& ClimateControlWindows::returnAir()
{
    if (!returnAir_) {
        ReturnAirHooks h;
        h.toClimateWindow = [this](float efficiency) {
            // The unit window, open over the climate-control window, shows it in the box its own OK stores;
            // written behind it into the climate-control window, that OK would overwrite it.
            if (unit_ && Ps_AktivForm_ == QLatin1String("V_CAV"))
                if (auto* box = unit_->findChild<QLineEdit*>(QStringLiteral("invalue_5"))) {
                    box->setText(PlainText(DynamicValue(efficiency)));
                    return true;
                }
            // The open climate-control window takes it for the day type it shows and stores it with its OK.
            if (!system_ || !system_->isVisible())
                return false;
            system_->takeRecoveryEfficiency(efficiency);
            return true;
        };
        h.project = [this]() -> ProjectModel& { return c_.project; };
        // The project is marked as changed, so that the efficiency is not lost unsaved; it takes effect at
        // the next calculation, which the user starts.
        h.stored = [this] {
            if (c_.stamp)
                c_.stamp();
        };
        returnAir_ = std::make_unique<Calc_ReturnAir>(std::move(h), c_.prompt, c_.texts);
    }
    return *returnAir_;
}

WindPressure& ClimateControlWindows::windPressure()
{
    if (!windPressure_)
        windPressure_ = std::make_unique<WindPressure>(c_.prompt, c_.texts);
    return *windPressure_;
}

void registerClimateControlWindows(WindowOpeners& openers, ClimateControlWindows& windows)
{
    openers.add(QStringLiteral("MNUVkv"), [&windows] { windows.openSystem(); });
    openers.add(QStringLiteral("MNUprov"), [&windows] { windows.leakage().Show(); });
    openers.add(QStringLiteral("MNUWindPressur"), [&windows] { windows.windPressure().Show(); });
    openers.add(QStringLiteral("REturnAir"), [&windows] { windows.returnAir().Show(); });
}

}  // namespace kr7

// The application object's part that gives the climate-control and air-flow windows what they need of
// the program: the settings, the main window's menus, the results of the last calculation and the
// recalculation.
#include "app/application.h"

#include "app/grunden.h"
#include "core/numbers/units.h"
#include "core/settings/adress.h"
#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "engine/driver/calc_context.h"
#include "engine/hvac/air_flow_control.h"
#include "engine/hvac/design_flow.h"
#include "engine/hvac/hvac_run.h"
#include "input/climate_control/climate_control_windows.h"
#include "input/climate_control/v_val.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "project/services/project_sections.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"

#include <QAction>
#include <QLocale>

#include <algorithm>

namespace kr7 {

ProjectHvac* Application::climateSystemCopy()
{
    if (!climateControlWindows_)
        return nullptr;
    V_VAL& window = climateControlWindows_->system();
    return window.isVisible() ? &window.systemSet().hvac : nullptr;
}

namespace {

// The design-flow proposal of the air-handling windows at the hottest class of the last run. It follows
// the highest allowed indoor temperature of the day as it stands typed in the open climate-control
// window, so that the proposal answers what the user is editing; with that window closed, as the project
// holds it.
std::optional<float> ProposedFlow(CalcContext& ctx, ClimateControlWindows* windows, float supplyTemp)
{
    const std::int16_t peakClass = hvac::OutTempMaxClass(ctx, 0);
    if (windows) {
        const V_VAL& system = windows->system();
        if (system.isVisible())
            return hvac::CalcAirFlowForm(
                ctx, supplyTemp, peakClass, 1,
                float(NumValue(system.highestDayTemperatureText(), ctx.prompt, ctx.texts).toDouble()));
    }
    return hvac::CalcAirFlowForm(ctx, supplyTemp, peakClass, 1);
}

}  // namespace

float Application::necessaryAirFlow(int dayType)
{
    // As the unit window's proposal: from the calculation at the hottest class of the last run, on copies
    // of the run's tables, so that what the results window shows of the run stays as it was.
    RunTables tables = *runTables_;
    RunKeep keep = runKeep_;
    CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), tables, keep, *prompt_,
                    settings_->Language());
    ctx.climateObject = climate_.get();
    ctx.USERDAY_I = std::int16_t(dayType);
    return ProposedFlow(ctx, climateControlWindows_.get(), project_->hvac.Kr_SupplyAirTemp_low(dayType)).value_or(0.0f);
}

namespace {

// What the last calculation found along the unit's air paths in one case (day type, day part, class): the
// mean outdoor temperature of the class's day part, the points along the supply and exhaust paths, the
// heat and cooling of the exchanger and the coils as kept at the end of the day type, and the fans'
// whole rise. The one reading of these for the unit window's loss panel and the losses window. Where no
// case of the class was calculated the path points keep their mark 99.
ahu::UnitClassTemperatures UnitTemperaturesOf(const RunTables& r, int dayType, int cls, int part)
{
    const int d = std::clamp(dayType, 1, 2);
    const int p = std::clamp(part, 1, 2);
    const int c = std::clamp(cls, -100, 100);
    ahu::UnitClassTemperatures t;
    t.supply = {r.climateStep.Kv_MeanOutTemp(p, c), r.Lv_SupplyTemp1(d, p, c), r.Lv_SupplyTemp2(d, p, c),
                r.Lv_SupplyTemp3(d, p, c), r.Lv_SupplyAirTemp(d, p, c)};
    t.exhaust = {r.Lv_InDoorTempCase(d, p, c), r.Lv_ExhaustTemp1(d, p, c), r.Lv_ExhaustTemp2(d, p, c),
                 r.Lv_ExhaustTemp3(d, p, c)};
    t.exchangerHeat = r.aggregation.Kr_ClassHeatPower(d, 0, p, c);
    t.coilHeat = r.aggregation.Kr_ClassHeatPower(d, 1, p, c);
    t.exchangerCool = r.caseBalance.Lv_CoolHXPower(d, p, c);
    t.coilCool = r.aggregation.Kr_ClassCoolPower(d, 0, p, c);
    // The case tables keep the fans' rise of the latest day type only; the day type's own copy holds it.
    t.fanRise = r.Lv_DayFanRise(d, p, c);
    return t;
}

}  // namespace

std::optional<ahu::UnitClassTemperatures> Application::lossesRunValues(int d, int c) const
{
    // The losses window shows the day part (1) of the day type, and nothing for a class no case reached.
    const ahu::UnitClassTemperatures t = UnitTemperaturesOf(*runTables_, d, c, 1);
    if (t.supply[1] == 99.0f)
        return std::nullopt;
    return t;
}

std::unique_ptr<ClimateControlWindows> Application::makeClimateControlWindows()
{
    V_VALHooks h;
    h.benActive = [this] { return sections_->CurrentBBR.BEN.Active(); };
    h.schedules = [this] { return &scheduleSet(); };
    h.showNoClimateSystem = [this]() -> std::int16_t& { return settings_->ShowNoClimateSystem; };
    h.designPowers = [this] {
        // The larger of the two day parts' powers of the last calculation; cooling powers are negative.
        const ResultatClass& r = resultSets_->CalcResult;
        float cool = 0, heat = 0;
        if (const FysikalPtr& q = r.CoolCh())
            cool = std::max(-q->Eff(1), -q->Eff(2));
        if (const FysikalPtr& q = r.BuildingHeat())
            heat = std::max(q->Eff(1), q->Eff(2));
        return std::pair{cool, heat};
    };
    h.systemMenus = [this](bool diagram, bool energyHelp) {
        if (QAction* a = mainWindow_->findChild<QAction*>(QStringLiteral("MNUDiagramtyp_Klimat_Temp")))
            a->setEnabled(diagram);
        if (QAction* a = mainWindow_->findChild<QAction*>(QStringLiteral("MNUHelp_ShowEnergy")))
            a->setVisible(energyHelp);
    };
    h.opened = [this] {
        module_->LockMainMenus(&climateControlWindows_->system());
        mainWindow_->unsetCursor();
    };
    h.closed = [this] { module_->UnlockMainMenus(&climateControlWindows_->system()); };
    h.stored = [this](bool changed) {
        // OK calculates, twice, whether or not a value changed (the results may be missing or stale); only
        // a change stamps the project.
        calculateAfterInput(QStringLiteral("Klimathållningssystem"), 2, changed);
    };
    h.airingChanged = [this] { module_->StampProjectChange(); };
    h.centerInMain = [this](QWidget& window) { module_->CenterFormInMain(window); };
    h.rememberFlowUnit = [this](int item, int sort) { settings_->setSortIndexExc(item, QString::number(sort)); };
    h.systemFolder = [this] {
        const AdressSpecPtr folder = settings_->Adress().ClimateControl();
        return folder ? folder->Dir : QString();
    };
    // The unit window's proposals come from the calculation at the hottest class of the last run. They
    // work on copies of the run's tables, so what the results window shows of the run stays as it was.
    auto unitFlow = [this](int dayType, float supplyTemp, bool necessary) {
        RunTables tables = *runTables_;
        RunKeep keep = runKeep_;
        CalcContext ctx(*project_, *climateTables_, *resultSets_, scheduleSet(), tables, keep, *prompt_,
                        settings_->Language());
        ctx.climateObject = climate_.get();
        ctx.USERDAY_I = std::int16_t(dayType);
        const std::int16_t peakClass = hvac::OutTempMaxClass(ctx, 0);
        const std::optional<float> f =
            necessary ? ProposedFlow(ctx, climateControlWindows_.get(), supplyTemp)
                      : hvac::CalcAirFlow(ctx, 0, supplyTemp, hvac::OutTempPeak(ctx, 0), peakClass, 1);
        return f.value_or(0.0f);
    };
    // The window's OK computes each day type's design flow as the calculation would at the hottest class,
    // from the project as it is being committed.
    h.calcAirFlow = [unitFlow](int dayType, float supplyTemp) { return unitFlow(dayType, supplyTemp, false); };
    return std::make_unique<ClimateControlWindows>(ClimateControlWindowsContext{
        *project_, *prompt_, settings_->Language(), std::move(h),
        [this](const QString& origin, int runs) { calculateAfterInput(origin, runs); },
        [this] { return settings_->DefinedLanguage().toUpper() == QStringLiteral("SVENSKA"); }, std::move(unitFlow),
        [this] { return runTables_->climateStep.Kv_MaxTempReal(0); }, [this] { module_->StampProjectChange(); },
        [this](int dayType, int cls, int part) { return UnitTemperaturesOf(*runTables_, dayType, cls, part); },
        // The options' advanced input shows the loss panel's temperature view.
        [this] { return advancedInput(); }, [this]() -> PowerSche* { return &scheduleEditor(); },
        [this](const QImage& picture, double widthCm, double heightCm, const QString& title) {
            printUnitSheet(picture, widthCm, heightCm, title);
        },
        [this] { activeProject_.PendingChange = true; }, &state_.Ps_RunMode,
        [this](QWidget& window) { showLanguageTool(window); },
        [this](QWidget& window) { module_->CenterFormInMain(window); },
        [this] { return settings_->DefinedLanguage().toUpper() == QStringLiteral("EESTI"); },
        [this](QWidget& window) { translateFromWindowFile(window); }});
}

void Application::printUnitSheet(const QImage& picture, double widthCm, double heightCm, const QString& title)
{
    // The air-handling unit's loss panel on one sheet under the page header.
    try {
        printEngine_->InitPrint();
        PrintBlanketHeader(*printEngine_, sheetHeaderSource(), title, std::int16_t{1}, QString());
        double left = 1.6, top = 5.0, width = 0, height = 0;
        std::int16_t slot = 1;
        printEngine_->PrintPicture(picture, widthCm, heightCm, left, top, slot, width, height);
        printEngine_->printer().EndDoc();
    } catch (const RuntimeError& e) {
        printEngine_->printer().KillDoc();
        prompt_->message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

void Application::systemTypeMenus(std::int16_t kind, bool oldFile)
{
    // A project read while the program ends leaves the menus as they are.
    if (endRequested_ || !mainWindow_)
        return;
    QAction* diagram = mainWindow_->findChild<QAction*>(QStringLiteral("MNUDiagramtyp_Klimat_Temp"));
    QAction* energyHelp = mainWindow_->findChild<QAction*>(QStringLiteral("MNUHelp_ShowEnergy"));
    // The climate diagram exists for the air-borne and water-borne systems; any other kind leaves it.
    if (diagram && kind >= 0 && kind <= 5)
        diagram->setEnabled(kind >= 1 && kind <= 3);
    // The energy help belongs to the air-handling systems alone; an old file's body never shows it.
    if (energyHelp)
        energyHelp->setVisible(!oldFile && (kind == 1 || kind == 2));
}

QString Application::significantText(double value, int digits) const
{
    // Plain form without thousands separator, in the user's own decimal sign.
    return SignificantStr(static_cast<float>(value), digits, settings_ ? settings_->SDECIMAL : QString());
}

void Application::reportMessage(const QString& text)
{
    Ps_LastMessage_ = text;
    // The automatic calculation of dropped project files runs without anyone to answer.
    if (runKeep_.Pl_AutoCalc == 1)
        return;
    prompt_->message(text, Buttons::Ok, Icon::None);
}

}  // namespace kr7

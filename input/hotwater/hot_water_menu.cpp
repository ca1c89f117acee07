/*
 * Opens the hot-water windows and ties them to the menu entry and the launcher. Each opening asks
 * the context for the project and environment again, builds the window on the stack and stays in
 * exec() until it closes, so nothing of a window outlives its call.
 */
#include "input/hotwater/hot_water_menu.h"

#include "input/hotwater/hot_water_ben.h"
#include "input/hotwater/hot_water_form.h"
#include "input/hotwater/hot_water_ii_form.h"
#include "model/hotwater/hot_water.h"

#include "core/ui/window_openers.h"

namespace kr7 {

// Only Menu 1 leads to the detailed window; 0 or another value takes openHotWater. An empty
// callback makes the click do nothing.
void MNUQtvv_Click(const HotWater_Class& projectHotWater, const std::function<void()>& openHotWater,
                   const std::function<void()>& openDetailed)
{
    const auto& open = projectHotWater.Menu == 1 ? openDetailed : openHotWater;
    if (open)
        open();
}

void HotWaterWindows::openHotWater()
{
    const HotWaterEnvironment env = c_.environment();
    HotWater window(c_.project(), env, c_.texts, c_.prompt, c_.hooks, c_.yearWord(), c_.mainWindow);
    window.exec();
}

void HotWaterWindows::openHotWaterBen()
{
    const HotWaterEnvironment env = c_.environment();
    HotWater_BEN window(c_.project(), env, c_.texts, c_.prompt, c_.hooks, c_.yearWord(), c_.mainWindow);
    window.exec();
}

void HotWaterWindows::openDetailedHotWater()
{
    const HotWaterEnvironment env = c_.environment();
    DetailedHotWaterHooks hooks;
    // Fills just the base part with the shared hooks; the fields of the detailed window follow one
    // by one.
    static_cast<HotWaterWindowHooks&>(hooks) = c_.hooks;
    // Calling an empty std::function throws, so a getter that was not supplied yields a null
    // pointer instead.
    hooks.ClimateWorkdayHolidaySplit = c_.climateWorkdayHolidaySplit ? c_.climateWorkdayHolidaySplit() : nullptr;
    hooks.UseWorkdayWeekendSplit = c_.useWorkdayWeekendSplit ? c_.useWorkdayWeekendSplit() : nullptr;
    hooks.openSimpleWindow = [this] { openHotWater(); };
    hooks.TwoDayTypeCalc = c_.twoDayTypeCalc ? c_.twoDayTypeCalc() : nullptr;
    hooks.CopySystemWorkdayToHoliday = c_.copySystemWorkdayToHoliday;
    hooks.CopySchedulesWorkdayToHoliday = c_.copySchedulesWorkdayToHoliday;
    HotWater_II_Form window(c_.project(), env, c_.texts, c_.prompt, hooks, c_.mainWindow);
    window.exec();
}

void registerHotWaterWindows(WindowOpeners& openers, HotWaterWindows& windows)
{
    // The callbacks hold windows by reference, so it must outlive openers. Menu is read at each
    // trigger, so a changed model counts from the next click.
    openers.addMenuEntry({{QStringLiteral("MNUEDit_m15"), 55, QString()},
                          {QStringLiteral("MNUQtvv"), 818, QStringLiteral("Tappvarmvatten")}},
                         [&windows] {
                             MNUQtvv_Click(windows.projectHotWater(), [&windows] { windows.openHotWater(); },
                                           [&windows] { windows.openDetailedHotWater(); });
                         });
    openers.add(QStringLiteral("Varmvatten version 2017"), [&windows] { windows.openHotWaterBen(); });
}

}  // namespace kr7

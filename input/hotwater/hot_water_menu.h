// The hot-water windows of the program and the entries that open them. The main window's hot-water entry
// opens the detailed hot-water window while the detailed model is the one in force (Menu 1) and the
// hot-water window otherwise. The windows are modal: each opening makes one, which applies to the
// project on OK.
#pragma once

#include "input/hotwater/hot_water_window_hooks.h"
#include "model/hotwater/hot_water_environment.h"
#include "model/hotwater/hot_water_project.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace kr7 {

class HotWater_Class;
class Prompt;
class Texts;
class WindowOpeners;

struct HotWaterWindowsContext {
    // The open project's hot-water objects and the tables of the last calculation, at each opening.
    std::function<HotWaterProject()> project;
    std::function<HotWaterEnvironment()> environment;
    HotWaterWindowHooks hooks;
    // The project's workday/holiday splits of the climate-control system and of the use, which the
    // detailed window sets.
    std::function<std::int16_t*()> climateWorkdayHolidaySplit;
    std::function<std::int16_t*()> useWorkdayWeekendSplit;
    const Texts& texts;
    Prompt& prompt;
    // The word for "year" of the chosen language.
    std::function<QString()> yearWord;
    QWidget* mainWindow = nullptr;
    // The flag of the last calculation that both day types ran, and the copies that give the holiday the
    // workday's system and load schedules when the detailed window first makes it a day type of its own.
    std::function<std::int16_t*()> twoDayTypeCalc;
    std::function<void()> copySystemWorkdayToHoliday;
    std::function<void()> copySchedulesWorkdayToHoliday;
};

class HotWaterWindows {
public:
    explicit HotWaterWindows(HotWaterWindowsContext context) : c_(std::move(context)) {}

    void openHotWater();
    void openDetailedHotWater();
    // The hot-water model of the open project, whose Menu decides which window the entry opens.
    const HotWater_Class& projectHotWater() const { return c_.project().ProjectHotWater; }
    // The normalised hot-water window of the test-function window.
    void openHotWaterBen();

private:
    HotWaterWindowsContext c_;
};

// What the main window's hot-water command opens.
void MNUQtvv_Click(const HotWater_Class& projectHotWater, const std::function<void()>& openHotWater,
                   const std::function<void()>& openDetailed);

// MNUEDit_m15 ("&Indata") > MNUQtvv, made where the menus lack it, and the launcher's "Varmvatten version 2017".
void registerHotWaterWindows(WindowOpeners& openers, HotWaterWindows& windows);

}  // namespace kr7

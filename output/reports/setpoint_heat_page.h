// The set-point heat page of a printout: the design heating power recomputed from the project's
// design-power settings, its inputs as ticked or empty check boxes and its results in a day and a night
// column.
#pragma once

#include "engine/driver/design_power.h"

#include <cstdint>
#include <functional>

namespace kr7 {

class PrintEngine;
class ProjectModel;
struct DesignPowerSettings;
struct SheetHeaderSource;

struct SetpointHeatInputs {
    // The day type whose lowest permitted indoor temperature the page uses (USERDAY_I).
    std::int16_t USERDAY_I = 1;
    // The envelope's UA value of the last calculation, W/°C.
    float envelopeUA = 0;
    // The design-power calculation of the record; its errors end the page.
    std::function<DimEffektData(const DimEffektData&)> calculate;
};

// The record the page passes to the calculation, from the settings (a gain mask of 0 is read as 126).
DimEffektData SetpointHeatRecord(const DesignPowerSettings& s, const ProjectModel& project,
                                 const SetpointHeatInputs& inputs);

// Draws the page under its sheet header on the current page; it neither starts nor ends a page. A gain
// mask of 0 is stored back as 126. An error is shown ("PRINTOUT SETPOINT HEAT") and ends the page where
// it is.
void PrintoutSetpointHeat(PrintEngine& engine, const SheetHeaderSource& header, const ProjectModel& project,
                          DesignPowerSettings& settings, const SetpointHeatInputs& inputs);

}  // namespace kr7

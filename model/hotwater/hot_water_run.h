// The hot-water step of a calculation run, for the calculation driver: limits that are not set are
// taken from the climate, and the detailed model (when it is the one in force) prepares its heat per
// class. The choice of model (Menu) is the user's and is left as it is.
#pragma once

#include "model/hotwater/hot_water.h"

namespace kr7 {

class Prompt;
class Texts;

// The outdoor temperature at which the whole day's cumulative share of the hourly climate passes
// `percent` within the climate's classes (a class k covers k/2 - 0.5 to k/2 °C, the crossing on a straight
// line within it), cut for display; -999 (unset) when the share never passes it, as with a climate of
// fewer hours than a year.
float OutdoorTempAtCumulativeShare(const HotWaterEnvironment& env, float percent);

// The surroundings of the hot-water installation for the losses: the heated zone at the mean
// temperatures of the day part and of the night part that a calculation found (indoor(d, 1, c) and
// indoor(d, 2, c) by day type d and class c), 20 °C where none has been found, and the unheated space at
// the outdoor temperature of the class.
void SetHotWaterSurroundings(HotWaterEnvironment& env, const Array<float, 3>* indoor);

// Replaces an unset summer limit by the 80 % temperature and an unset winter limit by the 20 % one,
// then runs PreSet.
void PrepareHotWaterForRun(HotWater_Class& hotWater, HotWaterEnvironment& env, Prompt& prompt, const Texts& texts);

}  // namespace kr7

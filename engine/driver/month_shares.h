// The month operating periods of the building in the calculation. The calculation works over outdoor
// classes, not months: a month in which the building is closed takes away the share of each class's hours
// that falls in that month. The per-class factors follow from the run's month shares of the classes
// (the climate step's Kv_MonthShare) and the building's month operating shares of the project
// (MonthDistrub_Factors); the use hours of each class are its fictitious hours times that factor.
#pragma once

namespace kr7 {

struct CalcContext;

// For rows 0..6 of the month operating shares P (project MonthDistrub_Factors): the hour-weighted mean of
// the building's share P(0, m) over the months of each class (RunTables::Lv_MonthCutOffClass, planes 1
// and 2, with the weights in Lv_MonthCutOffWeight; a class whose weight is 0.01 or less keeps its plain
// sum), the month sums of the class shares times the external users' share (project MonthPart_Factors,
// rows 0..6, month 0 their year sum), and the yearly mean of each row in its month 0. Month 0 of those
// rows is not read anywhere else: the monthly window and the printout work from the entered values.
void CalcMonthCutOffClass(CalcContext& ctx);

// Use hours (RunTables::Kv_UseHours) and the 20 % and 80 % classes (Pv_ClassHeat20, Pv_ClassHeat80).
// The month factors apply when the month operating periods are switched on and the climate gives its
// hours by month; without hours by month the classes have no month shares, and the use hours stay the
// fictitious hours.
void SetUseHours(CalcContext& ctx);

}  // namespace kr7

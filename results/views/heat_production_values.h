// The figures of the heat production distribution window: the heat each production unit delivered in the
// last calculation, or the energy it bought for it, by consumer, month, week part and day part.
// Headless: the window shows what these functions give.
//
// The calculation leaves per unit and case the power a unit delivered and bought for each consumer
// (RunTables::caseBalance.Kvi_HeatGenW, W per m² of floor); the getters weigh one case's power by the
// hours its outdoor-temperature class has in a day part and month. Consumers: 0 all, 1 radiator heat,
// 2 ventilation heating, 3 hot water. Day parts 1 day, 2 night; day types (WeekIn) 1 workdays,
// 2 weekends and holidays, 0 standing for 1. EnergyType 0 the delivered heat, anything else the energy
// bought for it.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

struct HeatGenInputs {
    const Array<Array<float, 4>, 1>* Kvi_HeatGenW = nullptr;  // (day type)(unit 1..26, slot 1..6, day part, class)
    const Array<float, 2>* Kv_FikHours = nullptr;             // (day part 0..2, class)
    const Array<float, 3>* Kv_FikMonthPart = nullptr;         // (0..2, month 0..12, class -100..101); plane 0
    std::int16_t AnyWorkHolidaySplit = 0;                     // workdays and weekends calculated apart
    std::int16_t HotWaterYearProfile = 0;                     // hot-water use follows the month factors
    const Array<float, 1>* HotWaterMonthFactor = nullptr;     // 0..13; 1..12 the months
    std::int16_t Kv_FikLow = 0;                               // the classes with hours (whole day)
    std::int16_t Kv_FikHigh = 0;
};

// The energy of one case: month, day part Day, class FTempI and day type WeekIn.
double GetEnergyFor_Std(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int Consumer, int Month, int FTempI,
                        int EnergyType);
double GetEnergyFor_Std_AllUnits(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer, int Month,
                                 int FTempI, int EnergyType);
double GetEnergyFor_Std_AllUnits_User(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer,
                                      int Month, int FTempI, int EnergyType);
double GetEnergyFor_Std_AllUnits_All(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer,
                                     int Month, int FTempI, int EnergyType);
double GetEnergyFor_Std_AllUnits_One(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int Consumer, int Month,
                                     int FTempI, int EnergyType);
double GetEnergyFor_Std_OneUnits_User(const HeatGenInputs& in, int WeekIn, int Day, int MaxUnit, int Consumer,
                                      int Month, int FTempI, int EnergyType);
double GetEnergyFor_Std_One(const HeatGenInputs& in, int WeekIn, int Day, int Unit, int Consumer, int Month,
                            int FTempI, int EnergyType);

// The window's value store HeatValues(consumer 0..3, unit 0..25, day part 0..2, week part 0..2, month 0..12).
// Consumer 0 and unit 0 stand for the selection (all consumers or units when none is chosen); the other
// consumers and units hold their own share of it.
class HeatValueStore {
public:
    HeatValueStore();
    double& operator()(int k, int u, int d, int w, int m) { return values_(k)(u, d, w, m); }
    double operator()(int k, int u, int d, int w, int m) const { return values_(k)(u, d, w, m); }

private:
    Array<Array<double, 4>, 1> values_{{0, 3}};
};

struct HeatSelection {
    int Unit = 0;        // 0 all units, 1..N one unit
    int Consumer = 0;    // 0 all consumers, 1..3 one
    int EnergyType = 0;  // 0 delivered heat, 1 energy bought
};

// Rebuilds the value store for a selection from the calculation (months 1..12; month 0 stays 0). With the
// week-part split the workdays and weekends take their own day types; otherwise the one calculated day
// type is shared 5/7 and 2/7. `scale` turns the getters' Wh per m² into the table's unit (the floor area
// over 1000 gives kWh for the building).
HeatValueStore ComputeHeatValues(const HeatGenInputs& in, int NrOfUnits, const HeatSelection& selection, bool split,
                                 double scale);

// The table position of a week or day part: 0 gives 3 (the sum), 1 and 2 themselves, others -1.
int Codex(int index);
// A table cell's text: "0" for 0, no decimals above 99, one above 9, two above 0.0099, else four.
QString FourDigit(double value, const QLocale& locale = QLocale::system());

}  // namespace kr7

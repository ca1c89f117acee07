// The figures of the heat production curves window: each production unit's power need, produced and
// bought power, heat ratio and power from source against the outdoor-temperature class, converted to the
// chosen unit, stacked in priority order where the quantity adds up, and the value scale of the picture.
// Headless: the window draws what these functions give.
//
// The units' results are PrimärEnergiUnits::DayPower(kind 1..5, period 0..2, consumer 0..3, class
// -100..100): kinds 1 power need, 2 produced power, 3 bought power, 5 power from source in W per m² of
// floor, 4 the heat ratio in kWh/kWh.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

namespace kr7 {

// The display units of the window's unit list.
enum HeatCurveUnit : int {
    CurveWPerM2 = 0,
    CurveKwPerM2 = 1,
    CurveW = 2,
    CurveKw = 3,
    CurveMw = 4,
    CurveGw = 5,
    CurveTemperature = 6,
    CurveRatio = 7,
};

struct HeatCurveConversion {
    int unit = CurveWPerM2;      // the list index; below 0 when nothing is chosen
    bool periodChosen = true;    // a day period is chosen
    float Kr_Totalyta = 0;       // floor area, m²
    float MaxSumPower = 0;       // the power (W/m²) at which the supply line reaches DimSupplyTemp
    float DimSupplyTemp = 50;    // °C
};

// A result value (W/m² of floor) in the chosen unit: per m² as it is, for the building times the floor
// area (0 without a floor area). The supply-line temperature of a straight heating curve for the unit
// "temperature": 20 °C at no load, DimSupplyTemp at MaxSumPower (W/m² like the value).
float GetV(float value, const HeatCurveConversion& c);

// The top, the label step and the label format of the value axis for the largest value drawn.
struct HeatCurveScale {
    float top = 0;
    float step = 0;
    QString format;
};
HeatCurveScale HeatCurveScaleOf(float largest);

// The labels of the value axis: every step above 0 that stands at least half a step below the top, then
// the top itself followed by a blank and the unit. 0 has no label.
struct HeatCurveAxisLabel {
    float y = 0;
    QString text;
};
std::vector<HeatCurveAxisLabel> HeatCurveValueLabels(const HeatCurveScale& scale, const QString& unit,
                                                     const QLocale& locale = QLocale::system());

// One unit as the curves see it: whether it is a solar-cell unit, and its converted value at a class
// (0 outside the classes -100..100 the results cover).
struct HeatCurveUnitValues {
    bool solar = false;
    std::function<float(int cls)> g;
};

// Whether the units' values are drawn stacked in priority order: produced and bought power and power from
// source add up; a need, a ratio and a temperature do not.
bool StackedCurves(int kind, int unit);

// The top of unit I's (1-based) curve at class t, and the foot of its bar.
float CurveValue(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int I, int t);
float BarFoot(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int I, int t);

// The largest value of the classes first..last: of the stacked sums, or of the single units where the
// curves are not stacked; the solar-cell units are a pass of their own when they are shown.
float LargestCurveValue(const std::vector<HeatCurveUnitValues>& units, int kind, int unit, int first, int last,
                        bool withSolarCells);

}  // namespace kr7

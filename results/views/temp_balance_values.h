// The figures of the temperature balance window: the building's heat balance of the last calculation
// split by outdoor-temperature class, in one of four units, as the window's stacked bars, its storage
// row and its table at one chosen temperature. Headless: the window draws what these functions give.
//
// A class c stands for c/2 °C of the damped (fictive) outdoor temperature, -100..100. Balance parts are
// the second index of the case balance's per-class table (Lv_BalanceByTemp, W per m² of floor area):
// 1 radiator heat, 2 heating coil, 3 solar radiation, 4 persons, 5 fans, 6 equipment, 7 lighting,
// 8..10 cooling (negative), 11..15 transmission through facade, windows, doors, roof and ground slab,
// 16 ventilation, 17 air leakage, 20 heat to drained water, 21 heat from tap water, 22 drain losses.
// Units: 0 W/m², 1 Wh/m², 2 kW, 3 (and any other) kWh; the energy units give the year's energy of the
// part within the class and day part.
#pragma once

#include "core/base/array.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kr7 {

struct TempBalanceInputs {
    const Array<float, 3>* Kv_FikBalance = nullptr;  // (day part 0..2, part 0..25, class -100..101)
    const Array<float, 2>* Kv_FikHours = nullptr;    // (day part 0..2, class -100..100), hours a year
    std::int16_t Kv_FikLow = 0;                      // lowest and highest class with hours (whole day)
    std::int16_t Kv_FikHigh = 0;
    float Kr_Totalyta = 0;                           // floor area, m²
};

inline constexpr int TempBalanceColumns = 22;
inline constexpr int TempBalanceStorageColumn = 21;
inline constexpr int TempBalanceImbalanceColumn = 22;

// The balance part of chart column 1..20; above 22 (999 for column 0, 9999 otherwise) for no part.
std::int16_t GetIndexOfCurve(int column);

// The value of balance part `variable` in class FTempI for a day part, in unit SortType.
float SetDataForTemp(const TempBalanceInputs& in, int variable, int FTempI, int DayType, int SortType);

// The classes the chart draws for the two temperature texts' values (°C): each doubled, limited to the
// classes -100..100 and rounded to a class, halves to even. Nothing when the range is empty.
struct ClassRange {
    int first = 0;
    int last = 0;
    int count() const { return last - first + 1; }
};
std::optional<ClassRange> TempBalanceClassRange(double fromCelsius, double toCelsius);

// The table's temperature limited to -50..50 °C, and its class (halves to even).
double LimitTableTemperature(double celsius);
int TableClass(double celsius);

// Storage of each day part 0..2 and class of the climate: minus the sum of parts 1..17 in the unit.
// (day part 0..2, class -100..100)
Array<float, 2> StorageByClassOf(const TempBalanceInputs& in, int unit);

// The grid of the chart: one row per class of the range, its caption (c/2 with the locale's decimal sign
// and "C") and the values of columns 1..22 (storage = minus the sum of the parts 1..17, imbalance 0).
struct TempBalanceGrid {
    ClassRange range;
    QStringList categories;
    Array<float, 2> cells{{1, 1}, {1, TempBalanceColumns}};  // (row 1..R, column 1..22)
};
TempBalanceGrid TempBalanceGridOf(const TempBalanceInputs& in, ClassRange range, int dayPart, int unit,
                                  const QLocale& locale = QLocale::system());

// The hours a year of a class: day (1), night (2) or both (0).
float ClassHours(const TempBalanceInputs& in, int dayPart, int cls);

}  // namespace kr7

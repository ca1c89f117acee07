// The rules of the total-analysis window that need no window: the run-time estimate, the cost text,
// the text of a measure's row, the measure count typed into the window, deleting, copying and
// reordering measures, the favourite packages and the service-life classes.
#pragma once

#include "core/base/texts.h"
#include "model/totalanalysis/total_analys.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kr7::total_window {

inline constexpr int EstimatePartsText = 5204;  // the pieces of the estimate
inline constexpr int CostUnitsText = 5205;      // 11 entries
inline constexpr int RowGroupsText = 5206;      // 3 entries

// The largest number of measures the measure table holds with room for the reference case and one
// more slot.
inline constexpr int MaxMeasures = TotalAnalysMeasureSlots::Count - 2;

// The estimated time of a run of n measures, stepping from the most profitable measure or trying all
// combinations, and the number of simulations it takes.
struct Estimate {
    QString text;
    int simulations = 0;
};
Estimate CheckAnalyseTime(const Texts& texts, double n, bool stepping, const QLocale& locale);

// A cost followed by the text of its unit code: ShowCost(2, 12) is "2(12)".
QString ShowCost(float kost, int sort, const Texts& texts, const QLocale& locale);

// The row of measure n: "3 - Tilläggsisolering Tillhör Skallgrupp 2 (Tak)". `groupName` names group g
// of kind k. An empty slot shows its number alone.
QString MeasureRow(const TotalAnalysClass& a, int n, const Texts& texts,
                   const std::function<QString(int kind, int g)>& groupName);

// The measure count of the count box: its leading number (a point as the decimal sign) rounded
// halves to even, 0 without one, and kept within 0..MaxMeasures.
int MeasureCount(const QString& text);
// The number of service-life classes of the count box: its leading number read with a comma or a point
// as the decimal sign, rounded halves to even, 0 without one; far beyond the 25 classes it stays 26 so
// the box still corrects it to 25.
int ServiceLifeCountOf(const QString& text);

// The measures in a new order: order[k] is the old position (0 for measure 1) of new measure k + 1.
// A position named again or outside the list is skipped; the measures not named follow in their order.
void Reorder(TotalAnalysClass& a, const std::vector<int>& order);

// Applies the stop rates again to the steps of the last run, with no new simulation: the ordinary
// steps are kept up to the first one below its limits, then, when heat goes last, the heat steps up
// to the first one below theirs, moved up behind the kept ordinary steps. The steps move with all
// their results and stored cases; the measures keep their places. AntalImplementeringar and
// AntalÅtgärderValda become the number of steps kept.
void ReassessSteps(TotalAnalysClass& a);

// The package of five alternative rock-source heat pumps, one exclusion group "Värmepump".
void SetHeatPumpPackage(TotalAnalysClass& a);

// What a favourite's package reference asks for.
enum class FavouriteKind { None, Template, Preset, HeatPumps, Unknown };
FavouriteKind KindOfFavourite(const QString& ref);
// Applies a preset package code ("¤SKN", ...) or the heat pumps; false for any other reference.
bool ApplyStandardPackage(TotalAnalysClass& a, const QString& ref, float roofArea, const QLocale& locale);

// The service-life classes being edited: classes 1..count of years and colours (0..25).
struct ServiceLives {
    int count = 0;
    std::array<float, 26> years{};
    std::array<std::int32_t, 26> colours{};
};
ServiceLives ServiceLivesOf(const TotalAnalysClass& a);
// Removes every later class whose years equal an earlier one's; the earlier stays. Gives, for each
// class 1..count before, the class it is now (index 0 unused).
std::vector<int> RemoveEqualServiceLives(ServiceLives& lives);
// Stores the classes and the diagram switches in the analysis; each measure moves to the class its
// own class became, so no measure points at another class or beyond the count.
void StoreServiceLives(TotalAnalysClass& a, ServiceLives lives, bool useColours, bool drawLines);

}  // namespace kr7::total_window

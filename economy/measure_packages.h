// The preset measure packages of the total analysis: the typical energy-saving measures of an office,
// a school under renovation and an apartment block, each with its type, parameters, investment and unit,
// service-life class, groups, reference and information text. A package replaces the analysis's
// measures, sets the three service-life classes, its groups and the solar area (the roof) and leaves
// everything else of the analysis as it was. New offices, renovated offices and new schools share the
// office package; new and renovated apartment blocks the apartment-block package.
//
// Solar heating and solar cells take the analysis's solar types (SolarCollectorType, SolarCellType).
// The window measures of the office and school packages take the solar factor 0.30 and the U-value 1
// that their information text gives, and the "Tätare klimatskal" measures tighten the building (the
// air-leakage measure type) as their texts say, rather than scaling the facades' U-value. Each measure
// takes the sub-type its name and text describe: the school's added facade insulation is a layer of
// 200 mm mineral wool on the facades (U 0.185 for the layer), not a window change; the apartment block's
// better ventilation fans lower the SFP by 1 kW/(m³/s) rather than setting the air flow to -1 l/s·m², and
// its change to district cooling is that sub-type, not an SFP reduction of nothing. The lighting measures
// halve the lighting energy, as their text says, in summer and winter, by day and by night, not on
// summer days alone.
#pragma once

#include <QLocale>

namespace kr7 {

class TotalAnalysClass;

// `roofArea` is the building's roof area Kr_Roof(0), the solar area of the package; numbers are written
// with the decimal sign of `locale`.
void Set_Kontor_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());
void Set_Kontor_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());
void Set_Skola_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());
void Set_Skola_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());
void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());
void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& a, float roofArea, const QLocale& locale = QLocale::system());

}  // namespace kr7

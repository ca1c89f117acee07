// What the energy-supply window and the solar print page show of a solar-collector unit: the compass
// orientation and the tilt of the collector as two small diagrams, and a table of key figures: the peak
// irradiance and powers and the yearly energies per m² and in total, from the collector's fast production
// estimate over the outdoor classes of the year and from what the building's heat loads take up.
//
// The drawing itself is output code; here are the figures and the geometry the drawings are made of.
#pragma once

#include "core/base/array.h"
#include "model/climate/hour_sun.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace kr7 {

class PrimärEnergiUnits;
class Texts;
struct HeatClassTables;

// An angle of the diagrams brought into 0..360 in place: 360 is added while it is below 0 and taken
// away while it is above 360, so 360 itself stays 360. An angle of very many turns loses its whole
// turns at once; one that is no number becomes 0.
void NormaliseCollectorAngle(float& phi);

// The 21 points of the diagrams on the unit circle, from phi - 40° to phi + 40° in steps of 4°: element
// i + 10 is P(i) = (cos(phi + 4i), sin(phi + 4i)), i = -10..10. The point opposite is -P(i).
struct CollectorPoint {
    float x = 0, y = 0;
};
std::array<CollectorPoint, 21> CollectorArcPoints(float phi);

// The names of the direction the collector faces and of the opposite one. The angle counts from south
// (0) through west (90) and north (180) to east (270); each of the eight directions holds 45° around it
// (22.5 belongs to south-west, 337.5 to south).
struct CollectorDirectionNames {
    QString front;
    QString back;
};
CollectorDirectionNames CollectorDirections(float phi, const Texts& texts);

// What the table reads besides the unit: the fictitious hours of the day and the night part (part 0..2,
// class -100..100) with the class ranges of the fictitious and of the real distribution, the three heat
// loads that the case heat balance leaves for the heat-production units (day part 1..2, class), in kW
// for the building, and the heat-production model's class tables that the unit's solar estimate reads.
struct SolarGainTableInputs {
    const Array<float, 2>& Kv_FikHours;
    std::int16_t Kv_MinTempClass = 0, Kv_MaxTempClass = 0;
    std::int16_t Kv_MinTempClassReal = 0, Kv_MaxTempClassReal = 0;
    const Array<float, 2>& Lv_UnitLoadA;
    const Array<float, 2>& Lv_UnitLoadB;
    const Array<float, 2>& Lv_UnitLoadC;
    HeatClassTables& tables;
    QLocale locale = QLocale::system();
    // The climate's hours, when it has them: the solar cells' table then takes the sun of the hours, as
    // the calculation does.
    const ClimateHourSunTable* hourSun = nullptr;
};

// A yearly energy in kWh shown in MWh: four decimals below 10 000 MWh, three below 100 000, two below
// 1 000 000, one below 10 000 000 and none above.
QString CollectorYearMWh(double kWh, const QLocale& locale);

// The ten texts, "-" for the figures per m² when the collector has no area (0.001 m² or less):
// 0 peak irradiance on a loss-free collector, W/m²; 1 the same power, kW; 2 peak output without heat
// losses, W/m²; 3 peak output, W/m²; 4..6 the yearly energies of the three, kWh/m²; 7 the yearly output,
// MWh; 8 and 9 the yearly heat the building's loads take up, kWh/m² and MWh (6 and 7 again when the
// collector serves hot water only). The unit itself is not changed: every pass works on a copy.
std::array<QString, 10> FillSolarGainTable(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in);
// The same, but 8 and 9 are the collector's own yearly production by the fast method. On a climate with
// hours (in.hourSun) every figure is that of the sun of the hours on the surface, as the calculation
// books the solar cells' electricity: rows 4..7 are then what the cells catch over the year.
std::array<QString, 10> FillSolarGainTableFast(const PrimärEnergiUnits& unit, const SolarGainTableInputs& in);

}  // namespace kr7

// The requirement tables of the Swedish building-regulation editions, one module per group of
// editions (BBR16 up to 18, BBR19 for 19 to 21, BBR22 from 22), and the three requirement lines that
// the regulation settings window shows for the current choices.
//
// A lookup takes the building code (building type number × 100 + larger-than-50-m² flag × 10 +
// electric-heating flag) and the 1-based climate zone. A code or zone that the module's table does not
// hold gives a negative marker, -(10 × code + K + zone), instead of a limit.
#pragma once

#include "model/regulation/bbr_class.h"

#include <QString>

namespace kr7 {

// The module that serves an edition number.
BBREdition BBREditionFor(int version);

// Climate zones and building types of a module; a number outside the list gives "klimatzon:" or
// "Byggnadstyp:" followed by the number.
int ZonNr(BBREdition edition);
QString ZonNamn(BBREdition edition, int zone);
int BuildNr(BBREdition edition);
QString BuildNamn(BBREdition edition, int type);

// Limits and additions (Singles).
float MaxSpecifikaEnergianvändning(BBREdition edition, int code, int zone);  // kWh/m² and year
float TilläggFörHögtLuftflöde(BBREdition edition, int code, int zone);       // kWh/m² per l/s·m²
float MaxInstalleradEffekt(BBREdition edition, int code, int zone);          // kW
float TilläggFörStorArea(BBREdition edition, int code, int zone);            // kW per m² above 130 m²
float TilläggFörHögtLuftflöde_DVUT(BBREdition edition, int code, int zone);  // kW per m² per l/s·m²
float U_medel(BBREdition edition, int code, int zone);                       // W/m²·°C
float Luftläckage(BBREdition edition, int code, int zone);

// The counted flow above 0.35 l/s·m² (at most 0.65) and the area above 130 m².
float Get_ÖverLuftflöde(float q);
float Get_A_Temp_ÖverGräns(float A);

// The building code of a 0-based building position and the two flags.
int BBRBuildingCode(int buildingPosition, int largerThan50, int electric);

// The values of the three requirement lines.
struct BBRLimitValues {
    float energy = 0, energyFlowAddition = 0, energyTotal = 0;                       // kWh/m²
    float power = 0, powerAreaAddition = 0, powerFlowAddition = 0, powerTotal = 0;   // kW
    float um = 0;                                                                    // W/m²·°C
};

// The requirement lines for an edition number, building code and zone, with the building's mean air
// flow and its air flow at the design outdoor temperature (l/s·m²) and the floor area (m²). The
// flow addition to the installed power is per m² of floor area, so it is multiplied by the area, as
// the check itself counts it.
BBRLimitValues ComputeBBRLimits(int version, int code, int zone, float airFlow, float dvutFlow, float area);

}  // namespace kr7

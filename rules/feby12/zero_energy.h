// The zero-energy balance of the FEBY12 criteria worked out from the last calculation: the energy
// bought per carrier (electricity, other fuels, district heating) while its automatic state is on, and
// the balance of bought against produced energy. The stored record is never changed by a reading: the
// balance in use is a copy with the automatic values filled in, the same however often it is asked for.
//
// Energies are kWh per m² of heated floor area and year.
#pragma once

#include "model/passivehouse/feby12.h"

namespace kr7 {

class ResultatClass;
class Primärenergi;
class PrimärEnergiUnits;

namespace feby12 {

// What the automatic values read of the last calculation; either may be missing before the first one,
// and then counts as nothing bought.
struct RunFigures {
    const ResultatClass* year = nullptr;
    const Primärenergi* heat = nullptr;
};

enum class Carrier { Electricity, OtherFuels, DistrictHeating };

// The bought energy of a carrier: for electricity the electricity of the year result (cooling machines,
// lighting, equipment, fans, extra electricity) and the heat-production units that burn electricity
// (fuel 3); for district heating the units of fuel 1; for other fuels every other unit.
float BoughtEnergy(Carrier carrier, const RunFigures& run);
// The delivered energy of a carrier that the passive-house and mini-energy-house limits are set for: the
// bought energy without the household (or the business's) electricity of lighting and equipment, which
// these criteria leave out of the building's delivered energy. Other carriers are as bought.
float DeliveredEnergy(Carrier carrier, const RunFigures& run);
// The part of it that the heat-production units bought (a heat pump's electricity, the district heat,
// the fuels), kWh per m².
float ProductionBought(Carrier carrier, const RunFigures& run);

// The balance with every automatic bought energy worked out (district cooling has none and keeps what
// is stored; a produced energy is never automatic).
FEBY12_Nollenergihus_Class ZeroEnergyInUse(const FEBY12_Nollenergihus_Class& stored, const RunFigures& run);

// Bought minus produced energy of a carrier, and that weighted by the carrier's factor.
float Balans(const FEBY12_Nollenergihus_E_Class& e);
float Balans_Qvote(const FEBY12_Nollenergihus_E_Class& e);
// The sums of the four carriers' bought and produced energies, unweighted, and their difference.
float E_Sum_Till(const FEBY12_Nollenergihus_Class& z);
float E_Sum_Från(const FEBY12_Nollenergihus_Class& z);
float E_Balans(const FEBY12_Nollenergihus_Class& z);

}  // namespace feby12
}  // namespace kr7

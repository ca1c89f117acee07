// The inner steps of the class end and of the closing of a day type, apart from the stages so that each
// can be checked with the inputs it reads.
#pragma once

#include "engine/case_balance/case_call.h"
#include "engine/case_balance/case_parts.h"

namespace kr7::casebalance {

// Books the solar-cell electricity of every solar-cell unit of the heat production for the class: the
// units in list order, each unit's share stored before the next one is worked out (a later unit covers
// only what the earlier ones left).
void BookSolarCells(CaseCall& cc, const SolarCellClass& in);

// After the first day type: keeps the heat production's unit energies and the units' class figures that
// the second day type starts from.
void KeepUnitEnergies(CaseCall& cc);

// At the end of a day-type pass: bills every unit whose price uses its district-heating tariff with the
// unit's bought power of the pass.
void BillTariffUnits(CaseCall& cc);

// The electricity tariff of the project by day part 1..2 and season column 1..3, currency per Wh.
Array<float, 2> ElectricityTariff(const CalcContext& ctx);

}  // namespace kr7::casebalance

// The figures of the specific-energy window: the limit tables of editions 22 and 24, the requirement of
// the chosen edition, zone and building category for a dwelling or premises (with the allowances for a
// high outdoor-air flow, a large floor area and the installed electric power), the installed electric
// heating power of the heat production, and the energy breakdown of a result set by heat, cooling,
// property electricity and business or household electricity, by year, day and night. The window
// composes its lines from these figures; nothing here reads a control.
#pragma once

#include "core/base/array.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kr7 {

class Primärenergi;
class ResultatClass;

// Edition codes of the window's regulation list (its index).
enum SpecificEnergyEdition : int {
    EditionBBR15 = 0,
    EditionBBR16 = 1,
    EditionBBR19 = 2,
    EditionBBR20 = 3,
    EditionBBR21 = 4,
    EditionBBR22 = 5,
    EditionBBR24 = 6,
    EditionEstonia = 7,
};

// Building categories of editions 22 and 24 (the category list's index).
enum SpecificEnergyCategory : int {
    CategorySmallHouse = 0,
    CategorySmallHouseUnder50 = 1,
    CategoryApartments = 2,
    CategorySmallApartments = 3,
    CategoryPremises = 4,
    CategoryPremisesUnder50 = 5,
};

// The limit tables by building category (0..9) and zone number (0..4, 1 the northernmost); 9999 where
// an edition sets no such requirement. All 0 until SetStandard fills an edition.
struct SpecificEnergyLimitTables {
    SpecificEnergyLimitTables();
    Array<float, 2> EnergyReq, EnergyReqEl, UmReq, PowerReq, PowerAreaAdd, PowerFlowAdd, FlowEnergyAdd, FlowEnergyAddEl;

    // Fills the tables of editions 22 and 24 (code 5 or 6); other codes change nothing, since the views
    // of the older editions hold their limits themselves.
    void SetStandard(int index);
};

// The colour of a zone option (0 the southernmost) as red + 256 × green + 65536 × blue; white for any
// other index.
std::uint32_t BBRCOLOR(int index);
// A stored zone of the 2006 (1, 2) or 2008 (1..3) division as a zone option; other values give the
// stored choice.
int ZI2006(int zon, int storedChoice);
int ZI2008(int zon, int storedChoice);
// The zone number (1 north .. 4 south) of a zone option under an edition; nothing where the option has
// none (edition 15, option 3 before edition 22).
std::optional<int> ZoneNumberOfOption(int edition, int option);

// The power limit the energy supply editor gives a unit that is held to no power (1E+20 kW).
inline constexpr float NoPowerLimit = 1e19f;

// The electric heating power of the heat production's electric units, kW of the building of floorArea
// m²: a unit's power limit, where a heat pump or electric boiler with a limited power of another kind
// counts its limit divided by the kind's value, and a unit held to no power its largest bought
// electric power.
float InstalledElecticalPower(const Primärenergi& heat, float floorArea);

// What decides the requirement.
struct RequirementInputs {
    int edition = EditionBBR24;
    bool dwelling = false;      // editions 15..21: the dwelling option (else premises)
    int category = CategoryPremises;  // editions 22, 24
    int zoneOption = 0;         // the chosen zone option, 0 the southernmost
    bool electric = false;
    float Kr_Totalyta = 0;      // the project's Atemp, m²
    float windowArea = 0;       // the Atemp box, m²
    float dvutFlow = 0;         // outdoor-air flow at DVUT, l/s,m²
    float meanFlow = 0;         // mean outdoor-air flow, l/s,m²
};

struct RequirementFigures {
    bool known = false;               // the edition and zone option have limits
    bool premises = false;
    int EnergyLimitValue = 0;         // kWh/m² and year; 9999: no requirement
    float FlowEnergyCoefficient = 0;  // kWh/m² per l/s,m² above 0.35
    float FlowEnergyAddition = 0;     // kWh/m² (premises)
    int ZoneNumber = 0;               // 0 where the edition has no numbered zone
    float MaxFlow = 0, MeanFlow = 0;  // l/s,m² as counted (the mean capped at 1)
    bool power = false;               // electric heating with a power limit
    float powerBase = 0;              // kW
    float areaAddition = 0;           // kW
    float flowAddition = 0;           // kW
    float PowerLimit = 0;             // kW
    bool areaQuoted = false;          // the window's area agrees with the project's
    float umMax = -1;                 // W/m²K; -1 where the view states none

    bool noRequirement() const { return EnergyLimitValue == 9999; }
    // The specific-energy requirement with the flow allowance of premises.
    float energyRequirement() const { return premises ? float(EnergyLimitValue) + FlowEnergyAddition : float(EnergyLimitValue); }
};

RequirementFigures EvaluateRequirement(const RequirementInputs& in, const SpecificEnergyLimitTables& tables);

// The energy breakdown, kWh/m²: value(row, part), part 0 the year, 1 day, 2 night. Rows: 0 cooling
// machines on the water circuit, 1 air-cooling machines, 2 property lighting, 3 property equipment,
// 4 fans, 5 extra users, 6 property electricity, 7 business/household equipment, 8 business/household
// lighting, 9 business/household electricity, 10 radiators, 11 supply-air heating, 12 hot water,
// 13 specific energy use, 14 heat, 16 district cooling, 17 cooling, 18 property electricity unweighted
// (Estonian rules), 19 solar cells (subtracted), 20 own cooling (subtracted).
struct EnergyBreakdownInputs {
    float lightShare = 0, auxShare = 0;  // % counted as property electricity
    bool electric = false;               // cooling machines count once, else three times
    float ownCooling = 0;                // kWh/m²
    bool fromHeatUnits = false;          // heat from the production units (year only)
    const Primärenergi* heat = nullptr;  // its bought energy per m² of floor
    // The Estonian rules: all cooling of the building when the unit's cooling factor is 1 (else none),
    // lighting and equipment wholly property electricity, the cooling machines once, and the year's
    // property electricity weighted by 1.5 (row 18 the unweighted sum).
    bool estonia = false;
    bool coolingFactorOne = false;
};

struct EnergyBreakdown {
    static constexpr int Rows = 21;
    std::array<std::array<float, 3>, Rows> value{};
    std::array<std::array<bool, 3>, Rows> shown{};  // the figures the breakdown fills
    float operator()(int row, int part) const { return value[std::size_t(row)][std::size_t(part)]; }
};

EnergyBreakdown CalcEnergyBreakdown(const ResultatClass& result, const EnergyBreakdownInputs& in);

}  // namespace kr7

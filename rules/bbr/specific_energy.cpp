#include "rules/bbr/specific_energy.h"

#include "rules/bbr/bbr_check.h"

#include "core/base/errors.h"
#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_editions.h"
#include "model/results/resultat.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

bool swedish(int edition) { return edition >= EditionBBR15 && edition <= EditionBBR24; }

float energyOf(const ResultatClass& r, Q q, int part)
{
    const FysikalPtr& f = r.quantity(q);
    return f ? f->Ene(part) / 1000.0f : 0.0f;
}

}  // namespace

SpecificEnergyLimitTables::SpecificEnergyLimitTables()
{
    for (Array<float, 2>* t : {&EnergyReq, &EnergyReqEl, &UmReq, &PowerReq, &PowerAreaAdd, &PowerFlowAdd,
                               &FlowEnergyAdd, &FlowEnergyAddEl})
        *t = Array<float, 2>({0, 9}, {0, 4});
}

void SpecificEnergyLimitTables::SetStandard(int index)
{
    if (index != EditionBBR22 && index != EditionBBR24)
        return;
    // The window's own limits of editions 22 and 24, by category (0..5) and zone number (1..4). They
    // are those of the check's edition tables but for the small variants: a one-family house and
    // premises of at most 50 m² have no energy requirement of their own without electric heating and
    // no power limit, their Um limit is 0.33, and electric premises of at most 50 m² keep 55 kWh/m² in
    // zone IV.
    using Zones = std::array<float, 4>;
    auto all = [](float v) { return Zones{v, v, v, v}; };
    const Zones none = all(9999), power{5.5f, 5.0f, 4.5f, 4.5f}, area{0.035f, 0.03f, 0.025f, 0.025f};
    const Zones energy[6] = {{130, 110, 90, 80}, none, {115, 100, 80, 75}, {125, 110, 90, 80}, {105, 90, 70, 65}, none};
    const Zones energyEl[6] = {{95, 75, 55, 50}, none, {85, 65, 50, 45}, {90, 70, 55, 50}, {85, 65, 50, 45}, {95, 75, 55, 55}};
    const float um[6] = {0.4f, 0.33f, 0.4f, 0.4f, 0.6f, 0.33f};
    for (int c = 0; c <= 5; ++c) {
        const bool premises = c == CategoryPremises || c == CategoryPremisesUnder50;
        const bool small = c == CategorySmallHouseUnder50 || c == CategoryPremisesUnder50;
        const Zones powerBase = small ? none : power;
        const Zones flowPower = premises ? Zones{0.03f, 0.026f, 0.022f, 0.022f} : all(0);
        const Zones flowEnergy = premises ? Zones{110, 90, 70, 70} : all(0);
        const Zones flowEnergyEl = premises ? Zones{65, 55, 45, 45} : all(0);
        for (int z = 1; z <= 4; ++z) {
            const std::size_t k = std::size_t(z - 1);
            EnergyReq(c, z) = energy[c][k];
            EnergyReqEl(c, z) = energyEl[c][k];
            UmReq(c, z) = um[c];
            PowerReq(c, z) = powerBase[k];
            PowerAreaAdd(c, z) = area[k];
            PowerFlowAdd(c, z) = flowPower[k];
            FlowEnergyAdd(c, z) = flowEnergy[k];
            FlowEnergyAddEl(c, z) = flowEnergyEl[k];
        }
    }
}

std::uint32_t BBRCOLOR(int index)
{
    auto rgb = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + 256 * g + 65536 * b; };
    switch (index) {
    case 0: return rgb(255, 255, 65);
    case 1: return rgb(255, 65, 65);
    case 2: return rgb(65, 197, 125);
    case 3: return rgb(65, 149, 209);
    default: return rgb(255, 255, 255);
    }
}

int ZI2006(int zon, int storedChoice)
{
    switch (zon) {
    case 1: return 1;
    case 2: return 0;
    default: return storedChoice;
    }
}

int ZI2008(int zon, int storedChoice)
{
    switch (zon) {
    case 1: return 2;
    case 2: return 1;
    case 3:
    case 4: return 0;
    default: return storedChoice;
    }
}

std::optional<int> ZoneNumberOfOption(int edition, int option)
{
    if (edition == EditionBBR22 || edition == EditionBBR24) {
        if (option >= 0 && option <= 3)
            return 4 - option;
        return std::nullopt;
    }
    if (edition >= EditionBBR16 && edition <= EditionBBR21 && option >= 0 && option <= 2)
        return 3 - option;
    return std::nullopt;
}

float InstalledElecticalPower(const Primärenergi& heat, float floorArea)
{
    float sum = 0;
    for (int k = 1; k <= heat.UnitNr; ++k) {
        const auto unit = heat.Unit(k);
        if (!unit || unit->Fuel().nr != 3)
            continue;
        if (unit->LimitedPower >= NoPowerLimit) {
            // A unit held to no power has no limit to state: its installed power is the largest electric
            // power it bought in the calculation (W per m² of floor), for the whole building.
            sum += float(floor_units::buildingKW(unit->MaxPower_Electric(0), floorArea));
            continue;
        }
        const bool limitedKind = (unit->Heater_Nr == 6 || unit->Heater_Nr == 1) && unit->LimitedPowerType != 0;
        // A limit of another kind whose value is 0 says nothing of the electric power: the limit counts.
        if (limitedKind && unit->LimitedPowerTypeData != 0)
            sum += unit->LimitedPower / unit->LimitedPowerTypeData;
        else
            sum += unit->LimitedPower;
    }
    return sum;
}

namespace {

// Edition 15 has two zones of its own (option 0 south, 1 north) that the edition tables do not hold.
struct Edition15 {
    int dwelling, dwellingEl, premises, flowCoefficient;
};
constexpr Edition15 Edition15Zones[2] = {{110, 75, 100, 70}, {130, 95, 120, 90}};
// Edition 16's premises with other heating, by zone option (III, II, I).
constexpr int Edition16PremisesLimits[3] = {100, 120, 140};

// The edition module and building code of an older edition's view.
int olderCode(int edition, bool dwelling, bool electric)
{
    // BBR16 knows "Bostad" (1) and "Lokal" (2); BBR19 "Småhus", "Flerbostadshus" and "Lokal" (3).
    const int type = edition == EditionBBR16 ? (dwelling ? 1 : 2) : (dwelling ? 1 : 3);
    return 100 * type + 10 + (electric ? 1 : 0);
}

void premisesFlowAllowance(RequirementFigures& f, const RequirementInputs& in)
{
    // The counted mean flow is at most 1 l/s,m², so the allowance is at most 0.65 × the coefficient.
    f.FlowEnergyAddition = std::max((std::min(in.meanFlow, 1.0f) - 0.35f) * f.FlowEnergyCoefficient, 0.0f);
}

}  // namespace

RequirementFigures EvaluateRequirement(const RequirementInputs& in, const SpecificEnergyLimitTables& t)
{
    RequirementFigures f;
    if (!swedish(in.edition))
        return f;
    const bool modern = in.edition == EditionBBR22 || in.edition == EditionBBR24;
    f.premises = modern ? (in.category == CategoryPremises || in.category == CategoryPremisesUnder50) : !in.dwelling;
    f.MeanFlow = in.meanFlow;
    f.MaxFlow = in.dvutFlow;
    const float At = in.Kr_Totalyta;

    if (modern) {
        const std::optional<int> zone = ZoneNumberOfOption(in.edition, in.zoneOption);
        const int c = in.category;
        if (!zone || c < 0 || c > 5)
            return f;
        const int z = *zone;
        f.known = true;
        f.ZoneNumber = z;
        f.MeanFlow = std::min(in.meanFlow, 1.0f);
        f.umMax = t.UmReq(c, z);
        if (in.electric) {
            f.EnergyLimitValue = int(std::lround(t.EnergyReqEl(c, z)));
            f.FlowEnergyCoefficient = t.FlowEnergyAddEl(c, z);
            f.power = true;
            f.powerBase = t.PowerReq(c, z);
            if (At > 130)
                f.areaAddition = (At - 130) * t.PowerAreaAdd(c, z);
            // Only the premises of normal size have the flow allowance on their power.
            if (c == CategoryPremises && in.dvutFlow > 0.35f)
                f.flowAddition = t.PowerFlowAdd(c, z) * (in.dvutFlow - 0.35f) * At;
            f.PowerLimit = f.powerBase + f.areaAddition + f.flowAddition;
        } else {
            f.EnergyLimitValue = int(std::lround(t.EnergyReq(c, z)));
            f.FlowEnergyCoefficient = t.FlowEnergyAdd(c, z);
        }
        if (f.premises)
            premisesFlowAllowance(f, in);
        f.areaQuoted = std::fabs(in.windowArea - At) < 0.01f;
        return f;
    }

    if (in.edition == EditionBBR15) {
        if (in.zoneOption < 0 || in.zoneOption > 1)
            return f;
        const Edition15& row = Edition15Zones[in.zoneOption];
        f.known = true;
        if (in.dwelling) {
            f.EnergyLimitValue = in.electric ? row.dwellingEl : row.dwelling;
        } else {
            f.EnergyLimitValue = row.premises;
            f.FlowEnergyCoefficient = float(row.flowCoefficient);
            premisesFlowAllowance(f, in);
        }
        return f;
    }

    // Editions 16 to 21 from the edition tables: option 0 is zone III, 2 zone I.
    const std::optional<int> zone = ZoneNumberOfOption(in.edition, in.zoneOption);
    if (!zone)
        return f;
    const int z = *zone;
    const BBREdition e = BBREditionFor(in.edition == EditionBBR16 ? 16 : 19);
    const int code = olderCode(in.edition, in.dwelling, in.electric);
    f.known = true;
    f.ZoneNumber = z;
    f.EnergyLimitValue = int(std::lround(MaxSpecifikaEnergianvändning(e, code, z)));
    // Premises of edition 16 heated otherwise than by electricity: the window states 100, 120 and 140
    // kWh/m² for zones III, II and I, ten above the check's own table.
    if (in.edition == EditionBBR16 && f.premises && !in.electric)
        f.EnergyLimitValue = Edition16PremisesLimits[in.zoneOption];
    f.FlowEnergyCoefficient = TilläggFörHögtLuftflöde(e, code, z);
    f.umMax = in.dwelling ? U_medel(e, code, z) : -1.0f;
    if (in.electric) {
        f.power = true;
        f.powerBase = MaxInstalleradEffekt(e, code, z);
        f.areaQuoted = std::fabs(in.windowArea - At) < 0.01f;
        const float A = f.areaQuoted ? in.windowArea : At;
        f.areaAddition = TilläggFörStorArea(e, code, z) * std::max(A - 130.0f, 0.0f);
        if (f.premises)
            f.flowAddition = std::max(in.dvutFlow - 0.35f, 0.0f) * TilläggFörHögtLuftflöde_DVUT(e, code, z) * At;
        f.PowerLimit = f.powerBase + f.areaAddition + f.flowAddition;
    }
    if (f.premises)
        premisesFlowAllowance(f, in);
    return f;
}

EnergyBreakdown CalcEnergyBreakdown(const ResultatClass& r, const EnergyBreakdownInputs& in)
{
    EnergyBreakdown b;
    auto set = [&b](int row, int part, float v) {
        b.value[std::size_t(row)][std::size_t(part)] = v;
        b.shown[std::size_t(row)][std::size_t(part)] = true;
    };
    const float coolingWeight = in.estonia || in.electric ? 1.0f : 3.0f;
    // Columns of the sums: property electricity, business/household electricity, heat, cooling.
    std::array<float, 3> property{}, household{}, heat{}, cooling{};

    const bool coolingCounted = !in.estonia || in.coolingFactorOne;
    for (int k = 0; k <= 2; ++k) {
        if (!coolingCounted)
            break;
        cooling[std::size_t(k)] = in.estonia ? energyOf(r, Q::CoolTotal, k)
                                             : energyOf(r, Q::CoolMachDi, k) + energyOf(r, Q::CoolMachWaterDi, k);
    }
    set(16, 0, cooling[0]);
    if (coolingCounted && in.ownCooling != 0) {
        cooling[0] -= in.ownCooling;
        set(20, 0, in.ownCooling);
    }

    struct Part {
        int row;
        Q q;
        float weight;
    };
    const Part propertyRows[] = {
        {0, Q::CoolMachWaterEl, coolingWeight},
        {1, Q::CoolMachEl, coolingWeight},
        {2, Q::LightPart, in.estonia ? 1.0f : in.lightShare / 100.0f},
        {3, Q::AuxPart, in.estonia ? 1.0f : in.auxShare / 100.0f},
        {4, Q::FanPart, 1.0f},
        {5, Q::ExtraEl, 1.0f},
    };
    for (const Part& p : propertyRows)
        for (int k = 0; k <= 2; ++k) {
            const float v = energyOf(r, p.q, k) * p.weight;
            property[std::size_t(k)] += v;
            set(p.row, k, v);
        }
    // The solar cells lower the year's property electricity by the property electricity they met at the
    // same time, counted as the rows count it; never below 0.
    const PropertyElectricityWeights weights = {in.estonia ? 1.0f : in.lightShare / 100.0f,
                                                in.estonia ? 1.0f : in.auxShare / 100.0f,
                                                1.0f,
                                                1.0f,
                                                coolingWeight,
                                                coolingWeight,
                                                0.0f};
    const float solar = SolarCellPropertyCredit(r, weights, property[0]);
    property[0] -= solar;
    set(19, 0, solar);
    for (int k = 0; k <= 2; ++k)
        set(6, k, property[std::size_t(k)]);
    const float weight = in.estonia ? 1.5f : 1.0f;
    if (in.estonia) {
        set(18, 0, property[0]);
        set(6, 0, float(double(property[0]) * 1.5));
    }

    const Part householdRows[] = {
        {7, Q::AuxPart, (100.0f - in.auxShare) / 100.0f},
        {8, Q::LightPart, (100.0f - in.lightShare) / 100.0f},
    };
    for (const Part& p : householdRows)
        for (int k = 0; k <= 2; ++k) {
            const float v = energyOf(r, p.q, k) * p.weight;
            household[std::size_t(k)] += v;
            set(p.row, k, v);
        }
    for (int k = 0; k <= 2; ++k)
        set(9, k, household[std::size_t(k)]);

    if (!in.fromHeatUnits || !in.heat) {
        const Part heatRows[] = {{10, Q::HeatRad, 1.0f}, {11, Q::HeatBatt, 1.0f}, {12, Q::HotWater, 1.0f}};
        for (const Part& p : heatRows)
            for (int k = 0; k <= 2; ++k) {
                const float v = energyOf(r, p.q, k);
                heat[std::size_t(k)] += v;
                set(p.row, k, v);
            }
        for (int k = 0; k <= 2; ++k)
            set(14, k, heat[std::size_t(k)]);
    } else {
        // The units' bought energy is per m² of floor already: no floor area enters.
        const Primärenergi& h = *in.heat;
        for (int q = 1; q <= 3; ++q) {
            float S = 0;
            for (int u = 1; u <= h.UnitNr; ++u)
                if (h.Unit(u))
                    S += float(floor_units::kWhPerM2(h.BoughtEnergy(0, q, u)));
            heat[0] += S;
            set(9 + q, 0, S);
        }
        // Only the year is known by unit: day and night take 10 and 14 hours of it.
        heat[1] = heat[0] * 10.0f / 24.0f;
        heat[2] = heat[0] * 14.0f / 24.0f;
        set(14, 0, heat[0]);
    }
    set(17, 0, cooling[0]);
    for (int k = 0; k <= 2; ++k) {
        const double el = k == 0 ? double(property[0]) * weight : double(property[std::size_t(k)]);
        set(13, k, float(double(heat[std::size_t(k)]) + el + double(cooling[std::size_t(k)])));
    }
    return b;
}

}  // namespace kr7

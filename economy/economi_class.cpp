/*
 * Turns a year's energy use, prices and rates into yearly costs and present values for the current
 * building and for a reference to compare it with. EconomyPair::refresh drives the path: year
 * result to MWh, inputs with the prices in force, SetPrecent, then SetRef, which reads the object
 * SetPrecent has just filled. Both setters derive the costs from the energies and prices and end
 * with Calc, which works on the fields as they stand. Energy costs and present values are each
 * rounded down to whole kronor before they are summed.
 */
#include "economy/economi_class.h"

#include "core/settings/program_settings.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

float PresentValue(double cost, double change, double interest, double period, float* factor)
{
    const float f = float((interest / 100.0 + 1.0) / (change / 100.0 + 1.0));
    // The caller gets f even when the checks below make the result 0.
    if (factor)
        *factor = f;
    // Written as negated comparisons so that NaN fails them too: a NaN period gives 0 instead of
    // reaching pow.
    if (!(period >= 0.0) || !std::isfinite(f) || !(f > 0.0f))
        return 0.0f;
    double value;
    // Equal rates would make the other branch 0 / 0. As f is a Single, rates close enough for f to
    // round to 1 also come here.
    if (f == 1.0f)
        value = double(float(period) * float(cost));
    else
        value = (1.0 - std::pow(double(f), -period)) * cost / (double(f) - 1.0);
    if (!std::isfinite(value))
        return 0.0f;
    return float(std::floor(value));
}

EconomyYear EconomyYearOf(const ResultatClass& year, float Kr_Totalyta)
{
    const auto e = [&year](ResultatClass::Quantity q) {
        const FysikalPtr& x = year.quantity(q);
        return double(x->Ene(1)) + double(x->Ene(2));
    };
    using Q = ResultatClass::Quantity;
    // Wh per m² times m² gives Wh, and a million Wh is one MWh: 50000 Wh/m² over 2000 m² is 100
    // MWh.
    const double toMWh = double(Kr_Totalyta) / 1000000.0;
    EconomyYear y;
    y.heat = e(Q::TotalHeat) * toMWh;
    y.electricity = e(Q::ElTotal) * toMWh;
    y.cooling = (e(Q::CoolMachDi) + e(Q::CoolMachWaterDi)) * toMWh;
    return y;
}

namespace {

// Single-precision products, as the yearly costs have always been worked out: 100 MWh at 0.9 kr/kWh
// costs 90000 kr, not the 89999 of the exact product of the stored Single 0.9.
float EnergyCost(float energyMWh, float price)
{
    const float cost = energyMWh * 1000.0f * price;
    return std::floor(cost);
}

}  // namespace

// The sums add present values that are already rounded. The four calls all write Rent, which ends
// up holding the factor for the maintenance change. The investment is added undiscounted.
void EconomiClass::Calc()
{
    HeatNuValue = PresentValue(HeatCost, HeatAlteration, InterestRate, LifeTime, &Rent);
    ElectricalNuValue = PresentValue(ElectricalCost, ElectricalAlteration, InterestRate, LifeTime, &Rent);
    CoolingNuValue = PresentValue(CoolingCost, CoolingAlteration, InterestRate, LifeTime, &Rent);
    MantinenceNuValue = PresentValue(MantinenceCost, MantinenceAlteration, InterestRate, LifeTime, &Rent);
    OpNuvalue = HeatNuValue + ElectricalNuValue + CoolingNuValue + MantinenceNuValue;
    TotalNuvalue = OpNuvalue + Investment;
}

void EconomiClass::SetPrecent(const EconomyYear& year, const KalkylInstRecord& d)
{
    HeatEnergy = float(year.heat);
    HeatPrice = d.EnergyCost(0);
    HeatAlteration = d.Energiprisökning(0);
    HeatCost = EnergyCost(HeatEnergy, HeatPrice);
    ElectricalEnergy = float(year.electricity);
    ElectricalPrice = d.EnergyCost(1);
    ElectricalAlteration = d.Energiprisökning(1);
    ElectricalCost = EnergyCost(ElectricalEnergy, ElectricalPrice);
    CoolingEnergy = float(year.cooling);
    CoolingPrice = d.EnergyCost(2);
    CoolingAlteration = d.Energiprisökning(2);
    CoolingCost = EnergyCost(CoolingEnergy, CoolingPrice);
    // Maintenance is a yearly sum, not an energy times a price, so it bypasses EnergyCost and its
    // price is 0.
    Mantinence = MantinenceCost = d.kostnadt;
    MantinencePrice = 0;
    MantinenceAlteration = d.Energiprisökning(3);
    OpCost = HeatCost + ElectricalCost + CoolingCost + Mantinence;
    Investment = d.InvestCost;
    InterestRate = d.Kalkylränta;
    LifeTime = d.Kalkylperiod;
    // Both alternatives carry their whole cost, so DiffTotalCost compares like with like.
    TotalCost = OpCost + Investment;
    Calc();
}

void EconomiClass::SetRef(const EconomiClass& p, const RefKalkylRecord& r)
{
    // The four locks work independently. Energies, maintenance and investment have no lock and
    // come from the stored reference in either case.
    if (r.Ökningsfix) {
        HeatAlteration = r.ökning(0);
        ElectricalAlteration = r.ökning(1);
        CoolingAlteration = r.ökning(2);
        MantinenceAlteration = r.ökning(3);
    } else {
        HeatAlteration = p.HeatAlteration;
        ElectricalAlteration = p.ElectricalAlteration;
        CoolingAlteration = p.CoolingAlteration;
        MantinenceAlteration = p.MantinenceAlteration;
    }
    if (r.prisfix) {
        HeatPrice = r.pris(0);
        ElectricalPrice = r.pris(1);
        CoolingPrice = r.pris(2);
        MantinencePrice = r.Kost(3);
    } else {
        HeatPrice = p.HeatPrice;
        ElectricalPrice = p.ElectricalPrice;
        CoolingPrice = p.CoolingPrice;
        MantinencePrice = p.MantinencePrice;
    }
    InterestRate = r.rentfix ? r.Ränta : p.InterestRate;
    LifeTime = r.periodfix ? r.Period : p.LifeTime;
    HeatEnergy = r.värmemängd;
    ElectricalEnergy = r.elmängd;
    CoolingEnergy = r.kylmängd;
    HeatCost = EnergyCost(HeatEnergy, HeatPrice);
    ElectricalCost = EnergyCost(ElectricalEnergy, ElectricalPrice);
    CoolingCost = EnergyCost(CoolingEnergy, CoolingPrice);
    Mantinence = MantinenceCost = r.Mantinence;
    Investment = r.Investment;
    OpCost = HeatCost + ElectricalCost + CoolingCost + Mantinence;
    TotalCost = OpCost + Investment;
    Calc();
}

std::optional<CentralPrices> SharedCentralPrices(const ProgramSettings& s)
{
    if (s.CostSame == 0)
        return std::nullopt;
    return CentralPrices{s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool};
}

KalkylInstRecord EconomyInputsInForce(const KalkylInstRecord& d, const std::optional<CentralPrices>& shared)
{
    // Works on a copy, so the project's own prices remain unchanged behind the shared ones.
    KalkylInstRecord r = d;
    if (shared) {
        r.EnergyCost(0) = shared->heat;
        r.EnergyCost(1) = shared->electricity;
        r.EnergyCost(2) = shared->cooling;
    }
    return r;
}

void EconomyPair::refresh(const ProjectModel& project, const ResultatClass* year,
                          const std::optional<CentralPrices>& shared)
{
    // Without a year the current object's energy costs become 0, but its maintenance and
    // investment still count.
    refresh(year ? EconomyYearOf(*year, project.building.Kr_Totalyta) : EconomyYear{},
            EconomyInputsInForce(project.KalkylInst, shared), project.RefKalkyl);
}

float EconomiClass::PayBackTime(const EconomiClass& other) const
{
    // With a total present value 100 lower on an investment of 50 the result is 2; a dearer object
    // gives a negative figure.
    if (Investment > 0.01f)
        return (other.TotalNuvalue - TotalNuvalue) / Investment;
    return 0.0f;
}

}  // namespace kr7

/*
 * Answers the report's requests for economy figures by passing each enumerator on to the matching
 * field or comparison of an economy record. Nothing is calculated or stored here: values are read
 * from the record at the moment of the call, so a record that is refreshed later shows its new
 * figures. The project's pair of alternatives is worked out once, on construction, and then read
 * through two such views.
 */
#include "output/reportgen/report_economy.h"

namespace kr7 {

// The view keeps only the address of the record, which must therefore outlive it. A new enumerator
// needs its own case here, or it reads as 0.
double EconomyFigures::figure(Figure which) const
{
    const EconomiClass& e = *e_;
    switch (which) {
    case Figure::HeatPrice: return e.HeatPrice;
    case Figure::HeatAlteration: return e.HeatAlteration;
    case Figure::HeatCost: return e.HeatCost;
    case Figure::ElectricalPrice: return e.ElectricalPrice;
    case Figure::ElectricalAlteration: return e.ElectricalAlteration;
    case Figure::ElectricalCost: return e.ElectricalCost;
    case Figure::CoolingPrice: return e.CoolingPrice;
    case Figure::CoolingAlteration: return e.CoolingAlteration;
    case Figure::CoolingCost: return e.CoolingCost;
    case Figure::MantinenceCost: return e.MantinenceCost;
    case Figure::MantinenceAlteration: return e.MantinenceAlteration;
    case Figure::InterestRate: return e.InterestRate;
    case Figure::LifeTime: return e.LifeTime;
    case Figure::OpCost: return e.OpCost;
    case Figure::OpNuvalue: return e.OpNuvalue;
    case Figure::Investment: return e.Investment;
    case Figure::TotalNuvalue: return e.TotalNuvalue;
    }
    return 0.0;
}

double EconomyFigures::diff(Diff which, const ReportEconomy& reference) const
{
    // The reference arrives as the general interface, but the comparisons need the record behind
    // it. The cast gives null for another kind of alternative, and the answer is then 0.
    const auto* other = dynamic_cast<const EconomyFigures*>(&reference);
    if (!other)
        return 0.0;
    const EconomiClass& e = *e_;
    const EconomiClass& r = *other->e_;
    // Every comparison is called on this alternative with the reference as its argument;
    // exchanging e and r would compare the other way round.
    switch (which) {
    case Diff::DiffOpCost: return e.DiffOpCost(r);
    case Diff::DiffOpNuvalue: return e.DiffOpNuvalue(r);
    case Diff::DiffInvestment: return e.DiffInvestment(r);
    case Diff::DiffTotalNuvalue: return e.DiffTotalNuvalue(r);
    case Diff::PayBackTime: return e.PayBackTime(r);
    case Diff::DiffHeatEnergy: return e.DiffHeatEnergy(r);
    case Diff::DiffHeatPrice: return e.DiffHeatPrice(r);
    case Diff::DiffHeatAlteration: return e.DiffHeatAlteration(r);
    case Diff::DiffHeatCost: return e.DiffHeatCost(r);
    case Diff::DiffHeatNuValue: return e.DiffHeatNuValue(r);
    case Diff::DiffElectricalEnergy: return e.DiffElectricalEnergy(r);
    case Diff::DiffElectricalPrice: return e.DiffElectricalPrice(r);
    case Diff::DiffElectricalAlteration: return e.DiffElectricalAlteration(r);
    case Diff::DiffElectricalCost: return e.DiffElectricalCost(r);
    case Diff::DiffElectricalNuValue: return e.DiffElectricalNuValue(r);
    case Diff::DiffCoolingEnergy: return e.DiffCoolingEnergy(r);
    case Diff::DiffCoolingPrice: return e.DiffCoolingPrice(r);
    case Diff::DiffCoolingAlteration: return e.DiffCoolingAlteration(r);
    case Diff::DiffCoolingCost: return e.DiffCoolingCost(r);
    case Diff::DiffCoolingNuValue: return e.DiffCoolingNuValue(r);
    case Diff::DiffMantinence: return e.DiffMantinence(r);
    case Diff::DiffMantinencePrice: return e.DiffMantinencePrice(r);
    case Diff::DiffMantinenceAlteration: return e.DiffMantinenceAlteration(r);
    case Diff::DiffMantinenceCost: return e.DiffMantinenceCost(r);
    case Diff::DiffMantinenceNuValue: return e.DiffMantinenceNuValue(r);
    case Diff::DiffInterestRate: return e.DiffInterestRate(r);
    case Diff::DiffLifeTime: return e.DiffLifeTime(r);
    }
    return 0.0;
}

// By the time the body runs, current_ and reference_ already hold the addresses of the two records
// inside pair_, so refresh fills what they point to. This needs pair_ to be declared before them.
// In a copied object both would still point into the source's pair_, so copying has to stay
// deleted.
ProjectEconomy::ProjectEconomy(const ProjectModel& project, const ResultatClass* year,
                               const std::optional<CentralPrices>& shared)
{
    pair_.refresh(project, year, shared);
}

}  // namespace kr7

// The economy of one alternative of the building: per energy carrier (heat, electricity, cooling, other
// maintenance) the yearly energy, price, real price change, yearly cost and present value over the
// calculation period, and for the whole the interest, period, investment, operating cost and total
// present value. The program keeps two: the current object (the building as last calculated, filled by
// SetPrecent) and the reference object (the stored reference under its locks, filled by SetRef).
// The Diff members give the argument's value minus this object's value: called on the current object
// with the reference, each is the reference minus the current object.
#pragma once

#include "model/project/project_model.h"

#include <optional>

namespace kr7 {

class ProgramSettings;
class ResultatClass;

// The program's central energy prices of the price window, kr/kWh of heat, electricity and cooling.
struct CentralPrices {
    float heat = 0;
    float electricity = 0;
    float cooling = 0;
};
// The central prices when the price window's "use the same values in all menus" is ticked: then they
// price the current object everywhere and its own prices wait unused; nothing otherwise.
std::optional<CentralPrices> SharedCentralPrices(const ProgramSettings& settings);
// The current object's inputs as they are priced: the project's own, with the three energy prices
// replaced by the central ones when those are shared.
KalkylInstRecord EconomyInputsInForce(const KalkylInstRecord& EkonomiData, const std::optional<CentralPrices>& shared);

// The present value of a yearly cost over `period` years at `interest` percent with the cost changing
// by `change` percent a year, rounded down to whole kronor. One rule for every period: with the factor
// f = (1 + interest/100) / (1 + change/100) held as a Single, period × cost when f is exactly 1, else
// cost × (1 − f^−period) / (f − 1) with a real power (a period below one year discounts its share of the
// year's cost the same way). A period below 0 gives 0; a factor that is not a positive finite number
// (interest or change of −100 % or below) gives 0. `factor`, when given, receives f.
float PresentValue(double cost, double change, double interest, double period, float* factor = nullptr);

// The year energies the economy prices, in MWh for the whole building. The heat is the building's total
// heat, priced at a price per kWh of heat whatever produces it.
struct EconomyYear {
    double heat = 0;        // TotalHeat
    double electricity = 0; // ElTotal
    double cooling = 0;     // cooling of the machines: CoolMachDi + CoolMachWaterDi
};

// E(q) = Ene(1) + Ene(2) of each quantity in Wh per m², times the floor area, in MWh.
EconomyYear EconomyYearOf(const ResultatClass& year, float Kr_Totalyta);

class EconomiClass {
public:
    float HeatEnergy = 0, HeatPrice = 0, HeatAlteration = 0, HeatCost = 0, HeatNuValue = 0;
    float ElectricalEnergy = 0, ElectricalPrice = 0, ElectricalAlteration = 0, ElectricalCost = 0,
          ElectricalNuValue = 0;
    float CoolingEnergy = 0, CoolingPrice = 0, CoolingAlteration = 0, CoolingCost = 0, CoolingNuValue = 0;
    float Mantinence = 0, MantinencePrice = 0, MantinenceAlteration = 0, MantinenceCost = 0,
          MantinenceNuValue = 0;
    float InterestRate = 0;
    float LifeTime = 0;
    float Investment = 0;
    float TotalCost = 0;
    float OpCost = 0;
    float Rent = 0;
    float OpNuvalue = 0;
    float TotalNuvalue = 0;

    // The four present values, OpNuvalue and TotalNuvalue from the fields as they stand.
    void Calc();
    // The current object: energies from the year, prices, changes, maintenance, investment, interest
    // and period from the project's economy inputs.
    void SetPrecent(const EconomyYear& year, const KalkylInstRecord& EkonomiData);
    // The reference object: the stored reference, each unlocked quantity taken from Precent.
    void SetRef(const EconomiClass& Precent, const RefKalkylRecord& EkonomiRefData);

#define KR7_ECONOMY_DIFF(X) \
    float Diff##X(const EconomiClass& other) const { return other.X - X; }
    KR7_ECONOMY_DIFF(HeatEnergy)
    KR7_ECONOMY_DIFF(HeatPrice)
    KR7_ECONOMY_DIFF(HeatAlteration)
    KR7_ECONOMY_DIFF(HeatCost)
    KR7_ECONOMY_DIFF(HeatNuValue)
    KR7_ECONOMY_DIFF(ElectricalEnergy)
    KR7_ECONOMY_DIFF(ElectricalPrice)
    KR7_ECONOMY_DIFF(ElectricalAlteration)
    KR7_ECONOMY_DIFF(ElectricalCost)
    KR7_ECONOMY_DIFF(ElectricalNuValue)
    KR7_ECONOMY_DIFF(CoolingEnergy)
    KR7_ECONOMY_DIFF(CoolingPrice)
    KR7_ECONOMY_DIFF(CoolingAlteration)
    KR7_ECONOMY_DIFF(CoolingCost)
    KR7_ECONOMY_DIFF(CoolingNuValue)
    KR7_ECONOMY_DIFF(Mantinence)
    KR7_ECONOMY_DIFF(MantinencePrice)
    KR7_ECONOMY_DIFF(MantinenceAlteration)
    KR7_ECONOMY_DIFF(MantinenceCost)
    KR7_ECONOMY_DIFF(MantinenceNuValue)
    KR7_ECONOMY_DIFF(InterestRate)
    KR7_ECONOMY_DIFF(LifeTime)
    KR7_ECONOMY_DIFF(Investment)
    KR7_ECONOMY_DIFF(OpCost)
    KR7_ECONOMY_DIFF(TotalCost)
    KR7_ECONOMY_DIFF(OpNuvalue)
    KR7_ECONOMY_DIFF(TotalNuvalue)
#undef KR7_ECONOMY_DIFF

    // The other's total present value less this one's, per krona of this one's investment; 0 when this
    // investment is 0.01 or less.
    float PayBackTime(const EconomiClass& other) const;

    bool operator==(const EconomiClass&) const = default;
};

// The program's two alternatives, refreshed together: the current object first, the reference from it.
struct EconomyPair {
    EconomiClass EconomiCurrent;
    EconomiClass EconomiReference;
    void refresh(const EconomyYear& year, const KalkylInstRecord& EkonomiData, const RefKalkylRecord& EkonomiRefData)
    {
        EconomiCurrent.SetPrecent(year, EkonomiData);
        EconomiReference.SetRef(EconomiCurrent, EkonomiRefData);
    }
    // From a project's own economy records and the year result of its own calculation; without a year
    // result (not calculated) the energies are 0. Shared central prices price the current object in
    // place of the project's own.
    void refresh(const ProjectModel& project, const ResultatClass* year,
                 const std::optional<CentralPrices>& shared = std::nullopt);
};

}  // namespace kr7

#include "rules/feby12/zero_energy.h"

#include "model/heatproduction/bought_energy.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

namespace kr7::feby12 {

float ProductionBought(Carrier carrier, const RunFigures& run)
{
    if (!run.heat)
        return 0;
    const ProductionPurchases p = BoughtByCarrier(*run.heat);
    switch (carrier) {
    case Carrier::Electricity: return p.electricity;
    case Carrier::DistrictHeating: return p.districtHeating;
    case Carrier::OtherFuels: return p.otherFuels;
    }
    return 0;
}

namespace {

// The electricity of the year result, kWh per m², the day part and the night part in turn; with
// household false without lighting and equipment.
float YearElectricity(const RunFigures& run, bool household)
{
    float s = 0;
    if (!run.year)
        return s;
    const ResultatClass& y = *run.year;
    for (std::int16_t p = 1; p <= 2; ++p)
        for (const FysikalPtr* q : {&y.CoolMachWaterEl(), &y.CoolMachEl(), &y.LightPart(), &y.AuxPart(),
                                    &y.FanPart(), &y.ExtraEl()})
            if (household || (q != &y.LightPart() && q != &y.AuxPart()))
                s += (*q)->Ene(p) / 1000;
    return s;
}

}  // namespace

float BoughtEnergy(Carrier carrier, const RunFigures& run)
{
    const float s = carrier == Carrier::Electricity ? YearElectricity(run, true) : 0.0f;
    return s + ProductionBought(carrier, run);
}

float DeliveredEnergy(Carrier carrier, const RunFigures& run)
{
    // An electrically heated dwelling of 105 kWh/m² heating, 14 lighting, 14 equipment and 11 fans read
    // 143.9 kWh/m² against a limit of 27: the household's lighting and equipment alone exceed every
    // electrically heated limit (25 to 29 kWh/m²), which is set for the building's own energy.
    const float s = carrier == Carrier::Electricity ? YearElectricity(run, false) : 0.0f;
    return s + ProductionBought(carrier, run);
}

FEBY12_Nollenergihus_Class ZeroEnergyInUse(const FEBY12_Nollenergihus_Class& stored, const RunFigures& run)
{
    FEBY12_Nollenergihus_Class z = stored;
    if (z.E_el_.Till_Auto != 0)
        z.E_el_.Till = BoughtEnergy(Carrier::Electricity, run);
    if (z.E_ö_.Till_Auto != 0)
        z.E_ö_.Till = BoughtEnergy(Carrier::OtherFuels, run);
    if (z.E_fjv_.Till_Auto != 0)
        z.E_fjv_.Till = BoughtEnergy(Carrier::DistrictHeating, run);
    return z;
}

float Balans(const FEBY12_Nollenergihus_E_Class& e) { return e.Till - e.Från; }

float Balans_Qvote(const FEBY12_Nollenergihus_E_Class& e) { return (e.Till - e.Från) * e.Qvote; }

float E_Sum_Till(const FEBY12_Nollenergihus_Class& z) { return z.E_ö_.Till + z.E_el_.Till + z.E_fjv_.Till + z.E_kyla_.Till; }

float E_Sum_Från(const FEBY12_Nollenergihus_Class& z) { return z.E_ö_.Från + z.E_el_.Från + z.E_fjv_.Från + z.E_kyla_.Från; }

float E_Balans(const FEBY12_Nollenergihus_Class& z) { return E_Sum_Till(z) - E_Sum_Från(z); }

}  // namespace kr7::feby12

#include "rules/feby12/zero_energy.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

namespace kr7::feby12 {

namespace {

bool OfCarrier(Carrier carrier, int fuel)
{
    switch (carrier) {
    case Carrier::Electricity: return fuel == 3;
    case Carrier::DistrictHeating: return fuel == 1;
    case Carrier::OtherFuels: return fuel != 1 && fuel != 3;
    }
    return false;
}

}  // namespace

float BoughtPerM2(const PrimärEnergiUnits& unit, float booked)
{
    // The heat model books what a unit bought in thousandths of its fuel's measure per m² of floor
    // (Wh/m² for a fuel sold by the kWh); the measure turns into kWh by its name, or by the fuel's
    // energy content for a measure that is no energy.
    const float q = booked / 1000;
    const QString sort = unit.Sort.toLower();
    if (sort == QStringLiteral("wh"))
        return q / 1000;
    if (sort == QStringLiteral("kwh"))
        return q;
    if (sort == QStringLiteral("mwh"))
        return q * 1000;
    if (sort == QStringLiteral("gwh"))
        return q * 1000000;
    return q * unit.Energy;
}

float ProductionBought(Carrier carrier, const RunFigures& run)
{
    float s = 0;
    if (run.heat) {
        const Primärenergi& h = *run.heat;
        for (int i = 1; i <= h.UnitNr; ++i) {
            const std::shared_ptr<PrimärEnergiUnits> unit = h.Unit(i);
            if (!unit || unit->Use != 1 || !OfCarrier(carrier, unit->FuelNr))
                continue;
            s += BoughtPerM2(*unit, h.Energy(0, 0, 3, i));
        }
    }
    return s;
}

float BoughtEnergy(Carrier carrier, const RunFigures& run)
{
    float s = 0;
    if (carrier == Carrier::Electricity && run.year) {
        const ResultatClass& y = *run.year;
        for (std::int16_t p = 1; p <= 2; ++p)
            for (const FysikalPtr* q : {&y.CoolMachWaterEl(), &y.CoolMachEl(), &y.LightPart(), &y.AuxPart(),
                                        &y.FanPart(), &y.ExtraEl()})
                s += (*q)->Ene(p) / 1000;
    }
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

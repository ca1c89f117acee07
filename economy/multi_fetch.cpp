#include "economy/multi_fetch.h"

#include "model/heatproduction/floor_units.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

MultiFetchSource MultiFetchSource::of(const ResultatClass& year, float Kr_Totalyta, const Primärenergi* heat)
{
    const auto e = [&year](ResultatClass::Quantity q) {
        const FysikalPtr& x = year.quantity(q);
        return double(x->Ene(1)) + double(x->Ene(2));
    };
    using Q = ResultatClass::Quantity;
    MultiFetchSource s;
    s.heat = e(Q::TotalHeat);
    s.electricity = e(Q::ElTotal);
    s.cooling = e(Q::CoolMachDi) + e(Q::CoolMachWaterDi);
    s.floor = Kr_Totalyta;
    if (heat)
        for (int k = 1; k <= heat->UnitNr; ++k) {
            const auto unit = heat->Unit(k);
            if (!unit)
                continue;
            // The model keeps per m² of floor; the column takes the building's year.
            const double kWh = floor_units::buildingKWh(heat->BoughtEnergy(0, 0, k), Kr_Totalyta);
            const double content = unit->BoughtEnergyContent();
            const double amount = content > 0 ? kWh / content : 0.0;
            s.units.push_back({float(amount), unit->Sort, unit->Price().Value(0), float(kWh)});
        }
    return s;
}

float FetchMWh(double whPerM2, float floor)
{
    return float(std::floor(floor_units::buildingKWh(whPerM2, floor)) / 1000.0);
}

MultiFetchSettings FetchColumn(MultiCalkyl& calk, int c, const MultiFetchSource& s, std::int16_t costSame,
                               float energyCostHeat)
{
    MultiFetchSettings changed;
    const int r = c == 4 ? 0 : 4;
    calk.EnergyCostHPrim(c) = 0;
    if (calk.EqualEnergyprice == 1)
        calk.EnergyCostH(c) = calk.EnergyCostH(r);
    else if (costSame == 1)
        calk.EnergyCostH(c) = energyCostHeat;
    calk.energivE(c) = FetchMWh(s.electricity, s.floor);
    calk.energivC(c) = FetchMWh(s.cooling, s.floor);
    if (calk.FetchOption == 0) {
        calk.energivh(c) = FetchMWh(s.heat, s.floor);
    } else if (calk.FetchOption == 1) {
        if (s.units.size() > 1) {
            // Several units: the column carries the year's heat cost, at the price 1.
            double cost = 0;
            for (const MultiFetchSource::Unit& u : s.units)
                cost += double(u.amount) * double(u.price);
            calk.energivh(c) = float(std::round(cost));
            calk.EnergyCostH(c) = 1;
            calk.EnergyCostHPrim(c) = -1;
            calk.EqualEnergyprice = 0;
            changed.CostSame = 0;
        } else {
            const MultiFetchSource::Unit u = s.units.empty() ? MultiFetchSource::Unit{} : s.units.front();
            const QString sort = u.sort.toLower();
            // With no production unit nothing is bought: no heat, and no fuel whose price would switch the
            // shared and equal prices off.
            const bool energy = s.units.empty() || sort == QStringLiteral("wh") || sort == QStringLiteral("kwh") ||
                                sort == QStringLiteral("mwh") || sort == QStringLiteral("gwh");
            if (energy) {
                // Bought energy, MWh, whatever multiple of Wh the fuel is counted in.
                calk.energivh(c) = u.kWh / 1000.0f;
            } else {
                // A fuel counted in its own unit, priced per unit of it.
                calk.energivh(c) = u.amount;
                calk.EnergyCostHPrim(c) = u.price;
                calk.EqualEnergyprice = 0;
                changed.CostSame = 0;
            }
            changed.EnergyCostHeat = calk.EnergyCostH(c);
        }
    }
    calk.Calc(0);
    return changed;
}

}  // namespace kr7

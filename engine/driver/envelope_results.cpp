#include "engine/driver/envelope_results.h"

#include "model/heatproduction/primar_energi.h"
#include "model/results/resultat.h"

#include <cmath>

namespace kr7 {

void BalanceTransmissionGroups(ResultatClass& CalcResult)
{
    struct Group {
        int first, last, total;
    };
    static constexpr Group groups[] = {{2, 5, 6}, {7, 10, 11}, {12, 15, 16}, {17, 20, 21}, {22, 23, 24}};
    for (int k = 0; k <= 2; ++k)
        for (const Group& g : groups) {
            double sum = 0;
            for (int j = g.first; j <= g.last; ++j)
                sum += CalcResult.Transmission(1, j)->Ene(k);
            if (std::fabs(sum) <= 0.0001)
                continue;
            const double f = CalcResult.Transmission(1, g.total)->Ene(k) / sum;
            for (int j = g.first; j <= g.last; ++j) {
                FysikalClass& part = *CalcResult.Transmission(1, j);
                part.setEne(k, part.Ene(k) * f);
            }
        }
}

void TransferBbrResults(ResultatClass& CalcResult, const CombinedTable& Combined, const Bbr24Figures& bbr)
{
    // The heat-production model keeps its energies per m² of floor in Wh/m², the unit of the result set's
    // energies, so they are copied as they are. The solar-collector heat is the model's heater sum (-2) of
    // energy type 2; the other uses are the whole plant's (0) final energy of type 3.
    struct Row {
        const FysikalPtr& quantity;
        int unit, group, type;
    };
    const Row rows[] = {
        {CalcResult.PrimEnergy_Radiator(), 0, 1, 3},
        {CalcResult.PrimEnergy_Ventilation(), 0, 2, 3},
        {CalcResult.PrimEnergy_Hotwater(), 0, 3, 3},
        {CalcResult.PrimEnergy_Total(), 0, 0, 3},
        {CalcResult.PrimEnergy_SolarCollector(), -2, 0, 2},
    };
    for (int k = 0; k <= 2; ++k) {
        for (const Row& r : rows)
            r.quantity->setEne(k, Combined(r.unit, r.group, k, r.type));
        for (const Row& r : rows)
            r.quantity->setEff(k, 0);
        for (const Row& r : rows)
            r.quantity->setMaxeff(k, 0);
    }
    FysikalClass& BBR = *CalcResult.BBR();
    BBR.setEne(0, bbr.SpecifikEnergi);
    BBR.setEne(1, bbr.Version);
    BBR.setEne(2, bbr.SpecifikEnergi_Krav);
}

void TransferBbrResults(ResultatClass& CalcResult, const Primärenergi& heat, const Bbr24Figures& bbr)
{
    TransferBbrResults(
        CalcResult, [&heat](int p, int q, int r, int s) { return heat.Combined(p, q, r, s); }, bbr);
}

}  // namespace kr7

// What the end of a run puts into its year result set besides the energy balance: the transmission parts
// brought to their group totals, the primary energy per use and the figures of the regulation check.
#pragma once

#include <functional>

namespace kr7 {

class Primärenergi;
class ResultatClass;

// Rescales the parts of each transmission group of CalcResult (parts 2..5, 7..10, 12..15, 17..20 and 22..23
// of Transmission(1, ·)) so that their energies add up to the group's total part (6, 11, 16, 21, 24), for
// the whole day and both day parts. A group whose parts add up to 0.0001 or less in size stays as it is;
// a negative sum is rescaled like any other.
void BalanceTransmissionGroups(ResultatClass& CalcResult);

// The three figures of the current regulation edition's check that the result set carries in its BBR
// quantity: the building's specific energy use, the edition and the requirement on the specific energy
// use. Figures the check has not set are 0.
struct Bbr24Figures {
    double SpecifikEnergi = 0;
    float Version = 0;
    double SpecifikEnergi_Krav = 0;
};

// The combined table of the heat-production model: (unit -2..25, heating group, day period, energy type).
using CombinedTable = std::function<float(int Unit, int HeatingGroup, int DayPeriod, int EnergyType)>;

// Copies the primary energy per use (radiators, ventilation, hot water, total, solar collectors) for the
// whole day and both day parts into the energies of CalcResult's primary-energy quantities, with their
// powers and largest powers 0, and the regulation figures into the energies of BBR (its powers stay).
void TransferBbrResults(ResultatClass& CalcResult, const CombinedTable& Combined, const Bbr24Figures& bbr);
void TransferBbrResults(ResultatClass& CalcResult, const Primärenergi& heat, const Bbr24Figures& bbr);

}  // namespace kr7

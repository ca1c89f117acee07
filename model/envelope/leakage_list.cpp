/*
 * Computes the leakage curve of one description and keeps the editable copy of the project's list.
 * A diagram is built from validity, variation factor, largest leakage and scale, in that order,
 * and an invalid pair stops after the first step. The working list is loaded, edited and stored;
 * each entry's origin links it to its stored position, and store uses these links to redirect the
 * constructions before it overwrites the list.
 */
#include "model/envelope/leakage_list.h"

#include "model/envelope/descriptions.h"

#include <cmath>
#include <map>

namespace kr7::envelope {

double LeakageVariation(double L0, double L20)
{
    // Keeps the division away from zero; such a description gets a flat curve at L0, whatever L20
    // is.
    if (std::fabs(L0) <= 0.01)
        return 0;
    // L20 is the leakage at a difference of 20 degrees, so LeakageAt with this k gives L20 back
    // there. For 0.1 and 0.2: (2 - 1) / 4.4721 × 100 = 22.3607.
    return (L20 / L0 - 1) / std::sqrt(20.0) * 100;
}

double LeakageAt(double L0, double k, double dT)
{
    return L0 * (1 + k * std::sqrt(dT) / 100);
}

bool LeakageValid(double L0, double L20)
{
    return !(L0 < 0 || L0 > L20);
}

LeakageScale LeakageScaleFor(double Lmax)
{
    struct Band {
        double above, top, step;
    };
    static const Band bands[] = {{1000, 10000, 1000}, {500, 1000, 100}, {200, 500, 50}, {100, 200, 20},
                                 {50, 100, 10},       {20, 50, 5},      {10, 20, 2},    {5, 10, 1},
                                 {2, 5, 0.5},         {1, 2, 0.2},      {0.5, 1, 0.1},  {0.2, 0.5, 0.05},
                                 {0.1, 0.2, 0.02},    {0.01, 0.1, 0.01}};
    // The bands run from high to low and the first match wins, so their order matters. A value on
    // a limit belongs to the lower band: 0.5 gives top 0.5, not 1. Values of 0.01 or less match
    // none.
    for (const Band& b : bands)
        if (Lmax > b.above)
            return {b.top, b.step};
    return {1000, 100};
}

LeakageDiagram LeakageDiagramOf(double L0, double L20)
{
    LeakageDiagram d;
    d.valid = LeakageValid(L0, L20);
    if (!d.valid)
        return d;
    d.k = LeakageVariation(L0, L20);
    // The coldest point, -30 °C, is 50 degrees from the indoor air: 0.1 with k 22.3607 gives
    // 0.2581.
    d.Lmax = L0 * (d.k * std::sqrt(50.0) / 100 + 1);
    d.scale = LeakageScaleFor(d.Lmax);
    for (int i = 0; i < 15; ++i) {
        const double x = -30 + 5 * i;
        d.outdoor[std::size_t(i)] = x;
        d.leakage[std::size_t(i)] = LeakageAt(L0, d.k, std::fabs(20 - x));
    }
    return d;
}

void LeakageWorkingList::load(KR7ArchLists& lists)
{
    entries_.clear();
    for (int i = 1; i <= lists.LeakageNr(); ++i) {
        const LeakageData& l = lists.Leakage(i);
        entries_.push_back({l.Name, l.Data1, l.Data2, i});
    }
}

bool LeakageWorkingList::add(const QString& name)
{
    if (count() >= Capacity)
        return false;
    entries_.push_back({name, 0, 0, 0});
    return true;
}

bool LeakageWorkingList::remove(int slot)
{
    if (count() < 2 || slot < 1 || slot > count())
        return false;
    entries_.erase(entries_.begin() + (slot - 1));
    return true;
}

void LeakageWorkingList::store(KR7ArchLists& lists)
{
    // Where each stored description went; a stored one that is not in the list was deleted.
    std::map<int, int> moved;
    // New entries have origin 0 and are left out, since no construction can refer to them yet.
    for (int slot = 1; slot <= count(); ++slot)
        if (at(slot).origin > 0)
            moved[at(slot).origin] = slot;
    for (int i = 1; i <= lists.ConstructNr(); ++i) {
        ConstructData& c = lists.Construct(i);
        if (c.LeakageRef < 0)
            continue;
        // References count from 0 and origins from 1, hence the + 1 here and the - 1 below. After
        // the second of three is deleted, reference 2 looks up origin 3, finds slot 2 and becomes
        // 1.
        const auto to = moved.find(c.LeakageRef + 1);
        if (to != moved.end())
            c.LeakageRef = std::int16_t(to->second - 1);
        else if (c.LeakageRef + 1 <= lists.LeakageNr())
            c.LeakageRef = -1;
    }
    // Must follow the renumbering, which compares references with the old count.
    lists.setLeakageNr(std::int16_t(count()));
    for (int slot = 1; slot <= count(); ++slot) {
        LeakageEntry& e = at(slot);
        LeakageData& l = lists.Leakage(slot);
        l.Name = e.name;
        l.Data1 = e.data1;
        l.Data2 = e.data2;
        // The entry now stands at this position; with the old origin a second store would renumber
        // the references wrongly.
        e.origin = slot;
    }
}

}  // namespace kr7::envelope

/*
 * Computes each user's power and energy and keeps the working list's count and entries in step.
 * Entries from the count upwards may hold old values, so every loop stops at the count. An edit
 * goes through copyIn, changes to the working list and then commit; totals reads the stored
 * Effekt, so ApplyPowerRule has to run after a change of data.
 */
#include "model/internal_gains/extra_el_list.h"

#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

// The power, cut down (towards minus infinity) to three decimals, on the Single product and in Single.
float powerCut(float x) { return TruncTo3Decimals(x); }

}  // namespace

void ApplyPowerRule(ExtraElUser& u)
{
    switch (u.typ) {
    case 0:
        u.Effekt = powerCut(u.Data_1 * u.Antal);
        break;
    case 1:
        u.Effekt = powerCut(u.Data_2 * u.Data_1 * u.Antal);
        break;
    case 2:
        // Pa × m³/s is W; the percent (× 100) and kW (/ 1000) together make the 10: 500 Pa × 2
        // m³/s at 50 % is 2 kW.
        if (std::fabs(u.Data_3) <= 1e-6f)
            u.Effekt = 0.0f;
        else
            u.Effekt = powerCut(u.Data_2 * u.Data_1 / u.Data_3 / 10.0f * u.Antal);
        break;
    default:
        break;
    }
}

float EntryEnergy(const ExtraElUser& u) { return u.Effekt * u.Drifttid / 1000.0f; }

void ExtraElList::copyIn(const ProjectBuilding& kr)
{
    Krt_Antal_ExtraEl = std::clamp<std::int16_t>(kr.Kr_Antal_ExtraEl, 0, ExtraElProjectCapacity);
    for (int k = 0; k < Krt_Antal_ExtraEl; ++k)
        Krt_ExtraEl(k) = kr.Kr_ExtraEl(k);
}

bool ExtraElList::append()
{
    if (Krt_Antal_ExtraEl >= ExtraElProjectCapacity)
        return false;
    ++Krt_Antal_ExtraEl;
    // The slot may still hold a removed user, so it is reset to the defaults.
    Krt_ExtraEl(Krt_Antal_ExtraEl - 1) = ExtraElUser();
    return true;
}

bool ExtraElList::remove(int k)
{
    if (k < 0 || k >= Krt_Antal_ExtraEl)
        return false;
    for (int i = k; i + 1 < Krt_Antal_ExtraEl; ++i)
        Krt_ExtraEl(i) = Krt_ExtraEl(i + 1);
    --Krt_Antal_ExtraEl;
    return true;
}

ExtraElTotals ExtraElList::totals() const
{
    ExtraElTotals t;
    for (int k = 0; k < Krt_Antal_ExtraEl; ++k) {
        t.power += Krt_ExtraEl(k).Effekt;
        t.energy += EntryEnergy(Krt_ExtraEl(k));
    }
    return t;
}

bool ExtraElList::differs(const ProjectBuilding& kr) const
{
    // Comparing the counts first also keeps the loop within the entries of both lists.
    if (kr.Kr_Antal_ExtraEl != Krt_Antal_ExtraEl)
        return true;
    for (int k = 0; k < Krt_Antal_ExtraEl; ++k)
        if (!(kr.Kr_ExtraEl(k) == Krt_ExtraEl(k)))
            return true;
    return false;
}

bool ExtraElList::commit(ProjectBuilding& kr) const
{
    if (!differs(kr))
        return false;
    kr.Kr_Antal_ExtraEl = Krt_Antal_ExtraEl;
    for (int k = 0; k < Krt_Antal_ExtraEl; ++k)
        kr.Kr_ExtraEl(k) = Krt_ExtraEl(k);
    return true;
}

}  // namespace kr7

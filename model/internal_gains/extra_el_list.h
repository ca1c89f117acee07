// The extra electricity users: the power rule of each input type, the totals, and the operations of
// the extra-electricity window on its working list (copy in, append, remove, change test, commit).
// The calculation reads only the count, Effekt and Drifttid of the project's list.
#pragma once

#include "model/project/project_model.h"

#include "core/base/array.h"

namespace kr7 {

// The most users the project's list holds (slots 0..100).
inline constexpr int ExtraElProjectCapacity = 101;

// Sets the user's Effekt (kW) from its data: type 0 Data_1 × Antal; type 1 Data_2 × Data_1 × Antal;
// type 2 (Pa, m³/s, %) Data_2 × Data_1 / Data_3 / 10 × Antal, 0 when the efficiency is about 0. Each
// cut down to three decimals. Another type keeps its Effekt.
void ApplyPowerRule(ExtraElUser& user);

// The user's energy, MWh per year.
float EntryEnergy(const ExtraElUser& user);

struct ExtraElTotals {
    float power = 0;    // kW
    float energy = 0;   // MWh per year
};

// The working list of the extra-electricity window.
class ExtraElList {
public:
    Array<ExtraElUser, 1> Krt_ExtraEl{{0, ExtraElProjectCapacity - 1}};
    std::int16_t Krt_Antal_ExtraEl = 0;

    // The project's list into the working list.
    void copyIn(const ProjectBuilding& kr);
    // Appends a user with the defaults; false when the list is full.
    bool append();
    // Removes entry k, the later ones moving up; nothing when k is not an entry.
    bool remove(int k);
    // The totals over the entries.
    ExtraElTotals totals() const;
    // True when the working list differs from the project's.
    bool differs(const ProjectBuilding& kr) const;
    // Writes the working list into the project when it differs; true when it did.
    bool commit(ProjectBuilding& kr) const;
};

}  // namespace kr7

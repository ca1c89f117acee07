// The economy reference's other maintenance and investment. The reference record's place in the
// project body has no room for them, so a project file carries them in a keyed record of the geometry
// section, which readers that do not know the record pass over; the body keeps its bytes.
#pragma once

#include "model/project/project_model.h"

namespace kr7 {

class BinaryFile;

struct RefKalkylExtra {
    float Mantinence = 0.0f;
    float Investment = 0.0f;

    static RefKalkylExtra of(const RefKalkylRecord& r) { return {r.Mantinence, r.Investment}; }
    void applyTo(RefKalkylRecord& r) const
    {
        r.Mantinence = Mantinence;
        r.Investment = Investment;
    }
    // Nothing to carry: a file without the record reads back the same.
    bool empty() const { return Mantinence == 0.0f && Investment == 0.0f; }
    bool operator==(const RefKalkylExtra&) const = default;

    // The keyed record: the id "1", the type "RefKalkylExtra", the Integer key count 2, the keys
    // "Mantinence" and "Investment" with Single values, and the end tag "RKEnd". Reading starts from
    // zeros; an unknown key is passed over; the end of the file ends the record with what was read.
    void write(BinaryFile& file) const;
    void read(BinaryFile& file);
};

}  // namespace kr7

// The kinds of the thermal bridges of the average U-value record that the record's own file section
// has no room for: for every entry of the area, length and point lists, how its numbers per surface
// are meant (Meas: 0 a number per surface, 1 a number per m² of the surface's net opaque area) and its
// detail number (Detalj). Without them a bridge entered per m² would come back from a file as a number
// per surface. They are stored as a keyed record of the geometry section, which readers that do not
// know the record pass over, so the U-value record itself keeps its bytes.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

struct UmBridgeKind {
    std::int16_t Meas = 0;
    std::int16_t Detalj = 0;
    bool operator==(const UmBridgeKind&) const = default;
};

struct UmBridgeKinds {
    // Entries 1..count of each list, in list order (element 0 is entry 1).
    std::vector<UmBridgeKind> area, length, point;

    bool empty() const { return area.empty() && length.empty() && point.empty(); }
    bool operator==(const UmBridgeKinds&) const = default;

    // The keyed record: the id "1", the type "UmBridgeKinds", the Integer key count, one key per list
    // ("Multi-Steps,AreaBridge", "Multi-Steps,LengthBridge", "Multi-Steps,PointBridge": Integer first
    // entry 1, Integer last entry, then Meas and Detalj of each entry as Integers) and the end tag
    // "UBEnd". Reading replaces the lists; an unknown key is passed over to the next key the reader
    // knows. A list range that is not 1..n with n at least 0 raises SubscriptError; the end of the
    // file ends the record with what was read.
    void write(BinaryFile& file) const;
    void read(BinaryFile& file);
};

}  // namespace kr7::envelope

// The project's air-leakage descriptions as the leakage window edits them: a working copy of the list
// that is written back in one step, the leakage model of one description (the leakage grows with the
// square root of the indoor-outdoor temperature difference) and the scale of its diagram.
//
// The constructions refer to a description by its position. Deleting a description moves the later
// ones up, so storing the list also renumbers the constructions' references: a construction keeps the
// description it had, and one whose description was deleted has none (-1).
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace kr7::envelope {

class KR7ArchLists;

// The variation factor k in per cent per square root of a degree: 0 when |L0| <= 0.01.
double LeakageVariation(double L0, double L20);
// The leakage at a temperature difference dT: L0 × (1 + k × √dT / 100).
double LeakageAt(double L0, double k, double dT);
// A description is valid when 0 <= L0 <= L20.
bool LeakageValid(double L0, double L20);

struct LeakageScale {
    double top = 0;
    double step = 0;
};
// The top of the diagram's scale and its grid step for the largest leakage shown.
LeakageScale LeakageScaleFor(double Lmax);

// The curve over the outdoor temperatures -30, -25, ..., 40 °C with the indoor air at 20 °C.
struct LeakageDiagram {
    bool valid = false;
    double k = 0;
    double Lmax = 0;  // at -30 °C
    LeakageScale scale;
    std::array<double, 15> outdoor{};
    std::array<double, 15> leakage{};
};
LeakageDiagram LeakageDiagramOf(double L0, double L20);

struct LeakageEntry {
    QString name;
    float data1 = 0;
    float data2 = 0;
    int origin = 0;  // its position in the stored list, 0 for a new one
};

class LeakageWorkingList {
public:
    static constexpr int Capacity = 255;

    void load(KR7ArchLists& lists);
    int count() const { return int(entries_.size()); }
    // Slot 1..count.
    LeakageEntry& at(int slot) { return entries_.at(std::size_t(slot - 1)); }
    const LeakageEntry& at(int slot) const { return entries_.at(std::size_t(slot - 1)); }
    // Appends a description with the name and both values 0; false when the list is full.
    bool add(const QString& name);
    // Removes slot, moving the later ones up; nothing when it is the only one or out of range.
    bool remove(int slot);
    // Writes the list into the project's lists and renumbers the constructions' references.
    void store(KR7ArchLists& lists);

private:
    std::vector<LeakageEntry> entries_;
};

}  // namespace kr7::envelope

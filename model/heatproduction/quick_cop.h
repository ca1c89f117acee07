// The quick COP test of a heat pump's data: at a typed outdoor temperature, the current heat-carrier
// temperature of each consumer and the brine temperature from the system-temperature curve, and the
// resulting COP of each consumer from the COP table, each box telling when its value lies outside the
// pump's limits. It works on the texts the editor shows, never on a unit.
#pragma once

#include "model/heatproduction/heat_pump_texts.h"

#include <QString>

#include <array>

namespace kr7 {

class Texts;

class QuickCopTest {
public:
    static constexpr int Boxes = 19;

    // Every box shows "-" until the test first runs.
    explicit QuickCopTest(const Texts& texts);

    // The heat-pump data texts 0..25 the results are computed from.
    void setEntries(const std::array<QString, HpTextCount>& entries) { entries_ = entries; }

    const QString& box(int index) const { return box_.at(std::size_t(index)); }
    // Writes box `index`, typed or computed; a text that differs from the box's recomputes the boxes
    // that depend on it, depth first.
    void write(int index, const QString& text);
    // Recomputes the boxes that depend on box `index`; the two outdoor boxes (0 and 5) are kept equal.
    void change(int index);
    // The box's text begins as the texts that stand for no value do.
    bool holdsNoValue(int index) const;

private:
    double entry(int e) const;
    double valueOf(int index) const;
    void tempAtOutdoor(int target, int input, int low, int high, int x1, int x2, int y1, int y2, int below, int above);
    void copAtBrine(int target, int input, int a, int b);
    QString text(int n) const;

    const Texts* texts_;
    std::array<QString, HpTextCount> entries_;
    std::array<QString, Boxes> box_;
};

}  // namespace kr7

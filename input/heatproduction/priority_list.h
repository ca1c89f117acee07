// The priority list of a unit in the heat-production system window: in which order the unit serves the
// radiator circuit, the ventilation coil and hot water, and which of them it serves at all. The list is
// shown twice, on the advanced panel's priority tab (rows 0..2) and in the simple panel (rows 3..5);
// both copies share this one state. The used boxes cascade into each other whenever a value changes,
// whether the user or the window set it.
#pragma once

#include "core/base/array.h"

#include <QObject>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QToolButton;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

class PriorityList : public QObject {
public:
    PriorityList(Prompt& prompt, const Texts& texts, QObject* parent = nullptr);

    // Priority 1..3 of the radiator circuit, the ventilation coil and hot water; a permutation of 1, 2, 3.
    int PriorRadHeatd = 1;
    int PriorVentHeatd = 2;
    int PriorHeatWaterd = 3;
    // 1 when the unit produces heat for that consumer.
    int ProduceRadHeatd = 1;
    int ProduceVentHeatd = 1;
    int ProduceHeatWaterd = 1;

    // The heading and three rows of one copy of the list: first 0 for the advanced panel's copy (arrows
    // 0 and 1), 3 for the simple panel's (arrows 2 and 3).
    QWidget* buildRows(int first, QWidget* parent);

    // Swaps rows 1 and 2 (arrows 0 and 2) or 2 and 3 (arrows 1 and 3), then writes the list.
    void Chorc_Click(int index);
    // The cascade of a used box whose value changed.
    void PrioUse_Click(int index);
    // Writes the consumer names into the rows by their priorities and the production flags into the boxes.
    void SetPrior();

    // The list from a unit's priority matrix (level 1..3, use 1 radiators, 2 ventilation, 3 hot water):
    // the consumers in the order of the lowest level at which they are served, those not served last.
    void takeFrom(const Array<std::int16_t, 2>& prior);
    // The list into a unit's matrix: each served consumer at its own level.
    void giveTo(Array<std::int16_t, 2>& prior) const;
    // True once the user changed the list since the last takeFrom.
    bool changed() const { return changed_; }

private:
    void set(int box, bool on);
    bool value(int box) const;
    void storeFlags(int index);

    Prompt& prompt_;
    const Texts& texts_;
    std::array<QCheckBox*, 6> PrioUse_{};
    std::array<QLabel*, 6> PriorName_{};
    std::array<QToolButton*, 4> Chorc_{};
    bool changed_ = false;
    int quiet_ = 0;  // inside SetPrior or takeFrom: the boxes move without the user
};

}  // namespace kr7

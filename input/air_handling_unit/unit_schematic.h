// The drawing of an air-handling unit in its loss panel and on the panel's printed sheet: the exhaust
// duct (room to outdoors, right to left) over the supply duct (outdoors to room), the heat exchanger
// spanning both with its four stripes and the points t1 to t4, a fan on each duct on the side of the
// exchanger where it sits, the room at the right end, and beside each duct section the share of the
// fans' losses released there with the temperature rise it gives. Beside each fan stand its own rise
// and, with the motor outside the duct, its motor loss and the arrow of the motor's heat.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QGridLayout;
class QLabel;

namespace kr7 {

class UnitSchematic : public QWidget {
    Q_OBJECT
public:
    // The side of the exchanger a fan is drawn on: toward the outdoors or toward the room.
    enum Side { OutdoorSide = 0, RoomSide = 1 };

    // `value` makes the widget that shows share i (0..5) beside its unit label and rise label.
    UnitSchematic(QWidget* parent, const std::function<QWidget*(QWidget* parent, int share)>& value);

    // The parts of a system kind: a unit with two fans (kinds 1..3) draws both ducts, the exchanger only
    // when it recovers heat; the exhaust-air unit (kind 4) its exhaust duct from the room alone.
    void layOut(int kind, bool exchanger);
    // Fan 0 (supply) or 1 (exhaust) drawn on a side of the exchanger.
    void placeFan(int fan, Side side);
    Side fanSide(int fan) const;
    // The same parts shown and the fans on the same sides as in `other` (for the printed copy).
    void copyLayout(const UnitSchematic& other);

    QLabel* rise(int i) const { return DiffTemp_[std::size_t(i)]; }  // 0..9
    QLabel* efficiencyLabel() const { return Tv4_; }

private:
    QGridLayout* grid_ = nullptr;
    std::array<QLabel*, 10> DiffTemp_{};
    QLabel* Tv4_ = nullptr;
    std::array<QWidget*, 2> Fan_{};
    std::array<QWidget*, 2> fanInfo_{};
    std::array<Side, 2> side_{RoomSide, OutdoorSide};
};

}  // namespace kr7

// The page of the heat-production system's supply and return temperatures: for the radiator circuit
// and the ventilation circuit the minimum point, the break points (room for eight) and the maximum
// point with their options and chart, and the hot-water supply temperature. The heat-production
// system window fills it from its working copy and shows it beside itself.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace kr7 {

class Primärenergi;
class SupplyCurveChart;
class Texts;

class Systemprint : public QWidget {
public:
    Systemprint(const Texts& texts, QWidget* parent = nullptr);

    // Fills the page from a heat-production model: section 1 the radiator circuit, section 2 the
    // ventilation circuit.
    void PrintIt(const Primärenergi& model);
    // The page's texts in the current language.
    void translate();

    // The value label of a point: section 0..1, row 0 the minimum point, 1..8 the break points, 9 the
    // maximum point; column 0 outdoor, 1 supply, 2 return temperature.
    QLabel* value(int section, int row, int column) const;
    SupplyCurveChart* chart(int section) const { return charts_[std::size_t(section)]; }

private:
    void fillSection(int section, const Primärenergi& model);

    const Texts& texts_;
    std::array<std::array<std::array<QLabel*, 3>, 10>, 2> values_{};
    std::array<std::array<QWidget*, 10>, 2> rowWidgets_{};
    std::array<QLabel*, 2> breaks_{};
    std::array<QCheckBox*, 2> returShow_{}, highConst_{}, lowConst_{};
    std::array<SupplyCurveChart*, 2> charts_{};
    std::array<std::array<QLabel*, 3>, 2> returnColumn_{};
    QLabel* FramWater_ = nullptr;
};

}  // namespace kr7

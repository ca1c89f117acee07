// The chart of a supply and return temperature curve: supply (and, when shown, return) temperature
// against the outdoor temperature, from the minimum point over the break points to the maximum point,
// with a level stretch of 5 °C beyond an end whose value is constant. Each axis takes the range of its
// own values.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace kr7 {

class Texts;

// The chart's data grid: one row per point, columns outdoor, supply, outdoor, return temperature
// (the last two only when the return temperature is shown).
struct SupplyCurveGrid {
    int columns = 2;
    std::vector<std::array<double, 4>> rows;
};

// One point of a curve: outdoor, supply and return temperature.
using CurvePoint = std::array<double, 3>;

// The grid of a curve with its minimum point, breaks break points (breakPoint(k), k = 1..breaks) and
// maximum point; low and high add the level stretches, withReturn the return columns.
SupplyCurveGrid MakeSupplyCurveGrid(const CurvePoint& minimum, const CurvePoint& maximum, int breaks,
                                    const std::function<CurvePoint(int)>& breakPoint, bool low, bool high,
                                    bool withReturn);

class SupplyCurveChart : public QWidget {
public:
    SupplyCurveChart(const Texts& texts, QWidget* parent = nullptr);

    void setGrid(SupplyCurveGrid grid);
    const SupplyCurveGrid& grid() const { return grid_; }
    QString xTitle() const;
    QString yTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Texts& texts_;
    SupplyCurveGrid grid_;
};

}  // namespace kr7

// The two drawings of the building-construction window: the house sketch with its storeys above and
// below ground and its roof, and the leakage curve over the outdoor temperature.
#pragma once

#include "model/envelope/construction_rules.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace kr7 {

class HouseSketch : public QWidget {
public:
    explicit HouseSketch(QWidget* parent = nullptr);
    // Storeys above ground are drawn up to 25 (at least 1), below ground up to 5; a roof with an attic
    // when `attic` is set.
    void setHouse(int above, int below, bool attic);
    int shownAbove() const { return above_; }
    int shownBelow() const { return below_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int above_ = 1;
    int below_ = 0;
    bool attic_ = false;
};

class LeakagePicture : public QWidget {
public:
    explicit LeakagePicture(QWidget* parent = nullptr);
    // The leakage without and at a 20 K temperature difference; unit follows the axis values.
    void setLeakage(double L0, double L20, const QString& unit);
    // The leakage without a temperature difference and its growth, % per square root of K.
    void setLeakageGrowth(double L0, double growth, const QString& unit);
    const envelope::LeakageCurve& curve() const { return curve_; }
    // The unit written after the value labels.
    const QString& unit() const { return unit_; }
    // Measured air changes drawn over the curve: a vertical line at the outdoor temperature (moved to
    // an indoor temperature of 20 °C) and a short mark at the air change, in the mark's colour.
    struct Mark {
        double outdoor = 0;
        double airChange = 0;
        QColor colour;
    };
    void setMarks(std::vector<Mark> marks);
    // The measurement window's drawing: the curve in steps of 0.1 K (the cusp at 20 °C shows) and a
    // light grey level line at the leakage without a temperature difference, with its value.
    void setMeasurementView(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double airChange(double outdoor) const;

    envelope::LeakageCurve curve_;
    double L0_ = 0;
    double growth_ = 0;
    bool measurementView_ = false;
    QString unit_;
    std::vector<Mark> marks_;
};

}  // namespace kr7

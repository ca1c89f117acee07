// The advanced unit panel of the heat-production system window: a unit's designation and fuel, and on
// four tabs its power curve, its efficiency curve, the orientation of a collector surface and the
// priority list. The unit's form binding fills and reads the panel by control name; each curve is a
// single value or a table of points shown three rows at a time, with four optional limits whose
// captions follow the curve's kind.
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/unit_form.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <cstdint>

class QLabel;
class QLineEdit;
class QScrollBar;
class QTabWidget;

namespace kr7 {

class Prompt;
class PriorityList;
class Texts;

// A small picture of a curve's points in the order they are stored.
class CurveChart : public QWidget {
public:
    CurveChart(const Array<float, 1>& xs, const Array<float, 1>& ys, QWidget* parent = nullptr);
    void setCount(int n);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Array<float, 1>& xs_;
    const Array<float, 1>& ys_;
    int count_ = 0;
};

class UnitPanel : public QWidget, public UnitForm {
public:
    UnitPanel(const Texts& texts, Prompt& prompt, QWidget* parent = nullptr);
    ~UnitPanel() override;

    // The list shared with the simple panel of the window.
    PriorityList& priority() { return *priority_; }

    // The window's part of the buttons "test": true for the power tab's, false for the efficiency tab's.
    std::function<void(bool power)> onTest;

    // UnitForm
    bool hasControl(const QString& name) const override;
    QString text(const QString& name) const override;
    void setText(const QString& name, const QString& text) override;
    std::int16_t checkValue(const QString& name) const override;
    void setCheckValue(const QString& name, std::int16_t value) override;
    void click(const QString& name) override;
    bool optionValue(const QString& array, std::int16_t index) const override;
    void setOptionValue(const QString& array, std::int16_t index) override;
    void optionClick(const QString& array, std::int16_t index) override;
    float table(const QString& name, int index) const override;
    void setTable(const QString& name, int index, float value) override;
    void SetPrior() override;

    // What each kind of curve shows, and the captions it writes.
    void PowerType_Click(std::int16_t index);
    void EffiType_Click(std::int16_t index);

    // The point tables: rebuild after a count change, scrolling, a row's visibility, a typed point, the
    // plus and minus buttons (0, 1 efficiency; 2, 3 power) and the sort of the power points.
    void NrOfPointP_KeyUp();
    void NrOfPointE_KeyUp();
    void PowerScroll_Change();
    void EffiScroll_Change();
    void Help12(int row, bool visible);
    void Help13(int row, bool visible);
    void MTempP_KeyUp(int row);
    void MPower_KeyUp(int row);
    void MTempE_KeyUp(int row);
    void MEffi_KeyUp(int row);
    void IncEffi_Click(int index);
    void SortP_Click();

    // The efficiency's unit captions after a change of the fuel unit: "kW/" and the unit.
    void FuelSort_Change();

    // The collector's direction and tilt: a named choice writes its angle, a typed angle selects its name.
    void DirectionOption_Click(int index);
    void RiktningDegree_Change();
    void InclinationDegree_Change();

private:
    struct Curve;
    struct CurveTab;
    void buildCurveTab(QWidget* tab, const CurveTab& t, Curve& curve, Array<float, 1>& temps,
                       Array<float, 1>& values);
    void buildPowerTab(QWidget* tab);
    void buildEffiTab(QWidget* tab);
    void buildSolarTab(QWidget* tab);
    void buildPriorityTab(QWidget* tab);
    QWidget* buildPoints(QWidget* parent, Curve& c, const QString& panel, const QString& countName,
                         const QString& countLabel, int countText, int valueText, int valueUnitText);
    QWidget* buildLimits(QWidget* parent, bool power);
    void rebuild(Curve& c);
    void rowOp(Curve& c, int row, bool visible);
    void scrolled(Curve& c);
    void pointEdit(Curve& c, int row, bool x);
    int visiblePoint(const Curve& c, int row) const;
    void caption(const QString& name, int textNumber);
    void showControls(const QStringList& names, bool visible);
    void selectByAngle(QLineEdit* box, int first, const std::array<int, 4>& angles, int count, int own);

    const Texts& texts_;
    Prompt& prompt_;
    PriorityList* priority_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    Array<float, 1> tempP_{{-2, 255}};
    Array<float, 1> power_{{-2, 255}};
    Array<float, 1> tempE_{{-2, 255}};
    Array<float, 1> effi_{{-2, 255}};
    std::unique_ptr<Curve> powerCurve_;
    std::unique_ptr<Curve> effiCurve_;
    int filling_ = 0;  // the window writes into its boxes: no point is stored from them
};

}  // namespace kr7

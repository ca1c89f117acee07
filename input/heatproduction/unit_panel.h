// The unit panel of the heat production system window: a unit's name and its power and efficiency
// settings, with the controls the unit's form binding reaches by name. The window that holds it (the
// heat production system window) sets the priority settings that the panel's labels show.
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/unit_form.h"

#include <QWidget>

#include <cstdint>

class QLabel;

namespace kr7 {

class Texts;

class UnitPanel : public QWidget, public UnitForm {
public:
    explicit UnitPanel(const Texts& texts, QWidget* parent = nullptr);

    // The priority settings the labels show: level 1..3, use 1..3 (1 radiators, 2 ventilation, 3 hot
    // water), 1 when the use is served at that level.
    Array<std::int16_t, 2> Prior{{1, 3}, {1, 3}};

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

    // The handlers of the option arrays: what each kind of curve shows.
    void PowerType_Click(std::int16_t index);
    void EffiType_Click(std::int16_t index);

private:
    Array<float, 1>& pointTable(const QString& name);
    const Array<float, 1>& pointTable(const QString& name) const;
    void show(const QStringList& names, bool visible);

    const Texts& texts_;
    Array<float, 1> tempP_{{-2, 255}};
    Array<float, 1> power_{{-2, 255}};
    Array<float, 1> tempE_{{-2, 255}};
    Array<float, 1> effi_{{-2, 255}};
};

}  // namespace kr7

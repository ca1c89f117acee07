// What a production unit needs of the window that shows its power and efficiency settings: controls
// reached by name (text boxes, check boxes, option arrays and their click handlers), the window's four
// point tables and its priority labels. The unit panel of the heat production system window
// implements it; the unit knows nothing else of the window.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class UnitForm {
public:
    virtual ~UnitForm() = default;

    // True when the window has a control of that name (an array element as "Name_3").
    virtual bool hasControl(const QString& name) const = 0;
    // A text box's text.
    virtual QString text(const QString& name) const = 0;
    virtual void setText(const QString& name, const QString& text) = 0;
    // A check box's value: 0 unticked, 1 ticked.
    virtual std::int16_t checkValue(const QString& name) const = 0;
    virtual void setCheckValue(const QString& name, std::int16_t value) = 0;
    // Runs the handler "<name>_Click" of a check box.
    virtual void click(const QString& name) = 0;
    // Option arrays: whether element index is set, setting it, and the array's click handler.
    virtual bool optionValue(const QString& array, std::int16_t index) const = 0;
    virtual void setOptionValue(const QString& array, std::int16_t index) = 0;
    virtual void optionClick(const QString& array, std::int16_t index) = 0;
    // The window's point tables "TempP", "POwer", "TempE" and "Effi", index -2..255.
    virtual float table(const QString& name, int index) const = 0;
    virtual void setTable(const QString& name, int index, float value) = 0;
    // Writes the priority labels.
    virtual void SetPrior() = 0;
};

}  // namespace kr7

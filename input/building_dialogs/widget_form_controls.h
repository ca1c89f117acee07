// A window's widgets as the envelope records see them when they fill a window or read it back: a
// control is found by its objectName without regard to letter case, Name_3 standing for Name(3).
// Line edits are text boxes, check boxes and radio buttons keep their values, combo boxes are lists.
#pragma once

#include "model/envelope/form_controls.h"

#include <QWidget>

#include <map>
#include <memory>

namespace kr7 {

class WidgetFormControls : public envelope::FormControls {
public:
    explicit WidgetFormControls(QWidget& window) : window_(window) {}
    ~WidgetFormControls() override;

    InputControl* control(const QString& name, int index = -1) override;
    void setValue(const QString& name, int index, std::int16_t value) override;
    int listIndex(const QString& name) override;
    void setListIndex(const QString& name, int position) override;
    int listCount(const QString& name) override;

    // The widget Name or Name_index, without regard to letter case; nullptr when the window has none.
    QWidget* find(const QString& name, int index = -1) const;

private:
    QWidget& window_;
    std::map<QWidget*, std::unique_ptr<InputControl>> adapters_;
};

}  // namespace kr7

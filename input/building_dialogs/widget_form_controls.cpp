/*
 * Lets code that knows form controls by name and index read and set Qt widgets. Each call looks
 * the widget up afresh by objectName; control() then wraps it in a small adapter for its type,
 * kept in a map and reused, while the list and value methods act on the widget directly. A missing
 * or unsuitable widget gives a neutral result instead of an error.
 */
#include "input/building_dialogs/widget_form_controls.h"

#include "core/ui/line_edit_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace kr7 {

namespace {

using LineEditControl = LineEditInput;

// Maps the three check states to 0, 1 and 2, the same numbers setValue() takes back.
class CheckBoxControl : public InputControl {
public:
    explicit CheckBoxControl(QCheckBox& box) : box_(box) {}
    QString typeName() const override { return QStringLiteral("CheckBox"); }
    std::int16_t value() const override
    {
        switch (box_.checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
        }
    }

private:
    QCheckBox& box_;
};

// A chosen radio button reads as -1, not 1. setValue() checks the button for any value but 0, so
// the number survives a round trip.
class OptionControl : public InputControl {
public:
    explicit OptionControl(QRadioButton& button) : button_(button) {}
    QString typeName() const override { return QStringLiteral("OptionButton"); }
    std::int16_t value() const override { return button_.isChecked() ? -1 : 0; }

private:
    QRadioButton& button_;
};

// Gives the text of the current entry; its position is read through listIndex().
class ComboControl : public InputControl {
public:
    explicit ComboControl(QComboBox& box) : box_(box) {}
    QString typeName() const override { return QStringLiteral("ComboBox"); }
    QString text() const override { return box_.currentText(); }

private:
    QComboBox& box_;
};

}  // namespace

WidgetFormControls::~WidgetFormControls() = default;

// A negative index means the bare name; ("Name", 3) looks for Name_3. The first match among the
// window's descendants wins, so names differing only in letter case would hide one another.
QWidget* WidgetFormControls::find(const QString& name, int index) const
{
    const QString wanted = index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index);
    for (QWidget* w : window_.findChildren<QWidget*>())
        if (w->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

InputControl* WidgetFormControls::control(const QString& name, int index)
{
    QWidget* w = find(name, index);
    if (!w)
        return nullptr;
    // This creates an empty slot even for a widget type without an adapter; such a slot stays
    // empty and is tried again on the next call. Adapters keep references to their widgets, so a
    // widget must outlive the use of its adapter.
    auto& slot = adapters_[w];
    if (!slot) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            slot = std::make_unique<LineEditControl>(*e);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            slot = std::make_unique<CheckBoxControl>(*c);
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            slot = std::make_unique<OptionControl>(*r);
        else if (auto* b = qobject_cast<QComboBox*>(w))
            slot = std::make_unique<ComboControl>(*b);
        else
            return nullptr;
    }
    // The map keeps ownership: callers must not delete the pointer, which stays valid as long as
    // this object.
    return slot.get();
}

// For a check box 0 clears, 2 sets the partial state and anything else, -1 included, checks it. A
// missing widget passes through the casts as null and is ignored.
void WidgetFormControls::setValue(const QString& name, int index, std::int16_t value)
{
    QWidget* w = find(name, index);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
    else if (auto* r = qobject_cast<QRadioButton*>(w))
        r->setChecked(value != 0);
}

// The result -1 means either no such combo box or nothing chosen in it.
int WidgetFormControls::listIndex(const QString& name)
{
    auto* b = qobject_cast<QComboBox*>(find(name));
    return b ? b->currentIndex() : -1;
}

void WidgetFormControls::setListIndex(const QString& name, int position)
{
    if (auto* b = qobject_cast<QComboBox*>(find(name)))
        b->setCurrentIndex(position);
}

int WidgetFormControls::listCount(const QString& name)
{
    auto* b = qobject_cast<QComboBox*>(find(name));
    return b ? b->count() : 0;
}

}  // namespace kr7

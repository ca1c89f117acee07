// The one way windows connect their handlers to their controls.
//
// The program's handlers run when a control changes, whether the user typed or code set the value:
// an input window that fills its controls from the model runs the same handlers as a user who types.
// So every handler is connected to the signal that also fires on a change made by code
// (textChanged, currentIndexChanged, toggled, valueChanged, currentRowChanged), never to the
// user-only ones (textEdited, activated).
//
// Handlers that set other controls would call each other in circles. A window guards against that the
// way its routines do: with an edit mark (EditMark: while it is set, handlers bound to it are skipped,
// e.g. while the window loads its values) or by asking which control has the focus
// (ActiveControlName: a handler that reacts to typing only when its own box is the focused one).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <type_traits>
#include <utility>

namespace kr7 {

// A window's edit mark. While it is set, the handlers bound with it do not run; a handler bound with
// it sets the mark while it runs, so the changes it makes to other controls do not call back.
class EditMark {
public:
    bool isSet() const { return depth_ > 0; }

    // Sets the mark for the lifetime of the returned object.
    class Scope {
    public:
        explicit Scope(EditMark& mark) : mark_(&mark) { ++mark_->depth_; }
        ~Scope() { if (mark_) --mark_->depth_; }
        Scope(Scope&& other) noexcept : mark_(std::exchange(other.mark_, nullptr)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        EditMark* mark_;
    };
    [[nodiscard]] Scope set() { return Scope(*this); }

private:
    int depth_ = 0;
};

// The objectName of the control that has (or last had) the focus in the control's window; empty when none.
QString ActiveControlName(const QWidget* anyControlOfTheWindow);

// The box selects its whole text when it gets the focus, so that what the user types replaces it; also
// after the click that gave it the focus and set the caret.
void SelectTextOnFocus(QLineEdit* box);

namespace binding_detail {

// Calls the handler with the signal's value, or without it when the handler takes none.
template <typename Handler, typename... Args>
void call(Handler& handler, Args... args)
{
    if constexpr (std::is_invocable_v<Handler&, Args...>)
        handler(args...);
    else
        handler();
}

template <typename Handler, typename... Args>
auto guarded(EditMark* mark, Handler handler)
{
    return [mark, handler = std::move(handler)](Args... args) mutable {
        if (mark) {
            if (mark->isSet())
                return;
            auto scope = mark->set();
            call<Handler, Args...>(handler, args...);
        } else {
            call<Handler, Args...>(handler, args...);
        }
    };
}

// Connects the control's change signal, whose arguments are Args, to the guarded handler.
template <typename... Args, typename Control, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Control* control, Signal signal, Handler handler, EditMark* mark)
{
    return QObject::connect(control, signal, control, guarded<Handler, Args...>(mark, std::move(handler)));
}

}  // namespace binding_detail

// A text box: the handler gets the new text.
template <typename Handler>
QMetaObject::Connection onChange(QLineEdit* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<const QString&>(box, &QLineEdit::textChanged, std::move(handler), mark);
}

// A multi-line text box: the handler gets no argument.
template <typename Handler>
QMetaObject::Connection onChange(QPlainTextEdit* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded(box, &QPlainTextEdit::textChanged, std::move(handler), mark);
}
template <typename Handler>
QMetaObject::Connection onChange(QTextEdit* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded(box, &QTextEdit::textChanged, std::move(handler), mark);
}

// A combo box: the handler gets the new index (-1 when cleared).
template <typename Handler>
QMetaObject::Connection onChange(QComboBox* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<int>(box, &QComboBox::currentIndexChanged, std::move(handler), mark);
}

// A list whose handler is the list's click: it runs on a change of the index, by code or by the user, and
// also when the user chooses the item that is already chosen (which changes no index). The choice of
// another item runs it once: its activation comes with its index change, within the same event.
template <typename Handler>
void onChoice(QComboBox* box, Handler handler, EditMark* mark = nullptr)
{
    auto changing = std::make_shared<bool>(false);
    binding_detail::connectGuarded<int>(
        box, &QComboBox::currentIndexChanged,
        [box, changing, handler](int index) mutable {
            *changing = true;
            QTimer::singleShot(0, box, [changing] { *changing = false; });
            handler(index);
        },
        mark);
    binding_detail::connectGuarded<int>(
        box, &QComboBox::activated,
        [changing, handler](int index) mutable {
            if (*changing) {
                *changing = false;
                return;
            }
            handler(index);
        },
        mark);
}

// A list box: the handler gets the new row.
template <typename Handler>
QMetaObject::Connection onChange(QListWidget* list, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<int>(list, &QListWidget::currentRowChanged, std::move(handler), mark);
}

// A check box or option button: the handler gets the new state; it runs when code sets the box too.
template <typename Handler>
QMetaObject::Connection onChange(QAbstractButton* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<bool>(box, &QAbstractButton::toggled, std::move(handler), mark);
}

// Spin boxes, sliders and scroll bars: the handler gets the new value.
template <typename Handler>
QMetaObject::Connection onChange(QSpinBox* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<int>(box, &QSpinBox::valueChanged, std::move(handler), mark);
}
template <typename Handler>
QMetaObject::Connection onChange(QDoubleSpinBox* box, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<double>(box, &QDoubleSpinBox::valueChanged, std::move(handler), mark);
}
template <typename Handler>
QMetaObject::Connection onChange(QAbstractSlider* bar, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded<int>(bar, &QAbstractSlider::valueChanged, std::move(handler), mark);
}

// A command button: the handler runs when it is clicked, by the user or by code (click()).
template <typename Handler>
QMetaObject::Connection onClick(QAbstractButton* button, Handler handler, EditMark* mark = nullptr)
{
    return binding_detail::connectGuarded(button, &QAbstractButton::clicked, std::move(handler), mark);
}

}  // namespace kr7

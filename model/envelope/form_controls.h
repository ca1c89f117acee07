// What the envelope records need of an input window when they fill it or read it back: its controls
// found by name (without regard to letter case) and index. The window layer adapts its widgets to this;
// tests use a table of fake controls.
#pragma once

#include "core/numbers/num_value.h"

#include <QString>

#include <cstdint>

namespace kr7::envelope {

class FormControls {
public:
    virtual ~FormControls() = default;
    // The control Name(index), or Name itself for index -1; nullptr when the window has none.
    virtual InputControl* control(const QString& name, int index = -1) = 0;
    // Sets a check box's value (0, 1) or chooses an option button (-1 chosen, 0 not).
    virtual void setValue(const QString& name, int index, std::int16_t value) = 0;
    // A list's selected position (-1 none), setting it, and its number of entries.
    virtual int listIndex(const QString& name) = 0;
    virtual void setListIndex(const QString& name, int position) = 0;
    virtual int listCount(const QString& name) = 0;
};

}  // namespace kr7::envelope

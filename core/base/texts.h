// Language texts by number, for code below the settings layer: the settings' language table
// implements it, tests give a small table of their own.
#pragma once

#include <QString>

namespace kr7 {

class Texts {
public:
    virtual ~Texts() = default;
    // Text number n of the loaded language file.
    virtual QString Strings(int n) const = 0;
};

}  // namespace kr7

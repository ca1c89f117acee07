// Change detection of the input windows' OK: a project variable takes a value, converted to the
// variable's type, and the caller learns whether it differed; an equal value leaves it untouched.
#pragma once

namespace kr7 {

template <typename T, typename U>
void SetIfChanged(T& target, const U& value, bool& changed)
{
    const T v = static_cast<T>(value);
    if (target == v)
        return;
    target = v;
    changed = true;
}

}  // namespace kr7

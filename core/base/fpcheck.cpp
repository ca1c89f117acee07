/*
 * Turns the floating-point status flags of the current thread into the program's errors, and sets
 * them aside during a pause.
 */
#include "core/base/fpcheck.h"

#include "core/base/errors.h"

#include <cfenv>

namespace kr7 {

FloatingPointPause::FloatingPointPause() : saved_(std::fetestexcept(FE_ALL_EXCEPT)) {}

FloatingPointPause::~FloatingPointPause()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    if (saved_ != 0)
        std::feraiseexcept(saved_);
}

void clearFloatingPointFaults()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void raiseFloatingPointFaults(const QString& stage)
{
    // Inexact and underflow are left out: ordinary rounding, as in 1.0 / 3.0, already sets the
    // inexact flag.
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_DIVBYZERO)
        throw DivisionByZeroError(stage);
    throw OverflowError(stage);
}

}  // namespace kr7

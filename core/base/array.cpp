/*
 * Builds the SubscriptError text for a failed array access; dimension 0 marks a wrong dimension
 * number, not an index.
 */
#include "core/base/array.h"

namespace kr7 {

void throwSubscript(int dimension, int index, int lower, int upper)
{
    throw SubscriptError(dimension == 0
        ? QStringLiteral("dimension %1 of 1..%2").arg(index).arg(upper)
        : QStringLiteral("index %1 of dimension %2 outside %3..%4").arg(index).arg(dimension).arg(lower).arg(upper));
}

}  // namespace kr7

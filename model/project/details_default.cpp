/*
 * Fills every kind with the common values first, then overwrites the kinds that differ, and looks
 * entries up by kind.
 */
#include "model/project/details_default.h"

namespace kr7 {

DetailsDefaultTable MakeDetailsDefault()
{
    DetailsDefaultTable t{{0, 9}, {1, 6}, {0, 6}};
    for (int i = 0; i <= 9; ++i) {
        t(i, 1, 1) = 0.0f;
        t(i, 1, 2) = 5.0f;
        t(i, 1, 3) = 35.0f;
        t(i, 2, 1) = 25.0f;
        t(i, 2, 2) = 5.0f;
        t(i, 2, 3) = 0.0f;
        t(i, 4, 1) = 90.0f;
        t(i, 4, 2) = 90.0f;
        t(i, 3, 1) = 90.0f;
        t(i, 3, 2) = 90.0f;
        t(i, 4, 3) = 1.0f;
        t(i, 4, 4) = 0.0f;
        t(i, 3, 3) = 1.0f;
        t(i, 3, 4) = 0.0f;
    }
    // Must follow the common loop, which would otherwise put the shares back.
    for (int j = 1; j <= 3; ++j) {
        t(0, 1, j) = 0.0f;
        t(0, 2, j) = 0.0f;
        t(4, 1, j) = 0.0f;
        t(4, 2, j) = 0.0f;
    }
    t(0, 4, 1) = t(0, 4, 2) = t(0, 3, 1) = t(0, 3, 2) = 100.0f;
    // Comes after the zeroing above, which clears this entry too.
    t(4, 2, 1) = 100.0f;
    return t;
}

float DetailsDefault(const DetailsDefaultTable& table, int kind, int component, int parameter)
{
    // Only the kind is checked; component and parameter must lie within the table's bounds.
    if (kind < table.lbound(1) || kind > table.ubound(1))
        return 0.0f;
    return table(kind, component, parameter);
}

}  // namespace kr7

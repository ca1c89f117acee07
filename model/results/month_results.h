// The month grid of result sets that a calculation fills: group (day type 1 workday, 2 holiday; group 0 is
// not written by the calculation) by month 0..12 (0 the whole year). A cell that holds no result set is
// created as a new, empty one the first time it is reached, so that reading it gives zeros.
#pragma once

#include "model/results/resultat.h"

#include "core/base/array.h"

#include <memory>

namespace kr7 {

class Texts;

class MonthResultGrid {
public:
    // texts, when given, names the result sets the grid creates; it must outlive the grid.
    explicit MonthResultGrid(const Texts* texts = nullptr);
    MonthResultGrid(const MonthResultGrid&) = delete;
    MonthResultGrid& operator=(const MonthResultGrid&) = delete;

    // The cell (group 0..2, month 0..12); kr7::SubscriptError outside.
    ResultatClass& operator()(int group, int month) const
    {
        // No shared-pointer copy: the calculation reaches a cell for every case and month.
        std::shared_ptr<ResultatClass>& c = cells_(group, month);
        if (!c) [[unlikely]]
            create(c);
        return *c;
    }
    std::shared_ptr<ResultatClass> cell(int group, int month) const;
    void setCell(int group, int month, std::shared_ptr<ResultatClass> set);

private:
    void create(std::shared_ptr<ResultatClass>& c) const;

    const Texts* texts_;
    mutable Array<std::shared_ptr<ResultatClass>, 2> cells_;
};

}  // namespace kr7

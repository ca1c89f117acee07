/*
 * Holds the grid's less frequent paths; a null pointer stored through setCell counts as an empty
 * cell, which the next access fills.
 */
#include "model/results/month_results.h"

namespace kr7 {

MonthResultGrid::MonthResultGrid(const Texts* texts) : texts_(texts), cells_({0, 2}, {0, 12}) {}

std::shared_ptr<ResultatClass> MonthResultGrid::cell(int group, int month) const
{
    (*this)(group, month);
    // The access above has filled an empty cell, so this pointer is never null.
    return cells_(group, month);
}

void MonthResultGrid::create(std::shared_ptr<ResultatClass>& c) const
{
    c = std::make_shared<ResultatClass>(texts_);
}

void MonthResultGrid::setCell(int group, int month, std::shared_ptr<ResultatClass> set)
{
    cells_(group, month) = std::move(set);
}

}  // namespace kr7

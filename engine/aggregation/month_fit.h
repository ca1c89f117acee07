// The months of a run's results add up to its year. Each month is balanced with its own climate and sun
// and the year with the year's, so the months' sums differ from the year's figures by a few per cent;
// the year is the figure of record, and every month shown is fitted to it.
#pragma once

namespace kr7 {

struct CalcContext;

// Fits the energies of the month results 1..12 of every single result quantity but the primary energy
// (which is a figure of the year) to the year result (the hot water's heat that does not reach the
// building follows the fitted hot water of each month), for the whole day and each day part apart: the
// months take the year's figure in proportion to their own, or an equal twelfth of it when their own
// add up to nothing. A month is the weekday's month result, with the holiday's added when the holiday is
// calculated as a day type of its own (both are fitted by the same factor); the months' own year cell
// MonthResults(1, 0) takes their new sums. A quantity whose months already add up to the year within
// 0.001 is left as it is, so the balance parts that the balance closing fitted keep their values.
void FitMonthsToYear(CalcContext& ctx);

}  // namespace kr7

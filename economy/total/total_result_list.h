// The result list of a running total analysis: sixteen columns side by side, one text per row in
// columns 0..14 (the measures tried in each step and the accumulated rows of the implemented steps)
// and a separate list of numbered failure texts in column 15. The run appends rows; a window shows
// them.
#pragma once

#include <QLocale>
#include <QStringList>

#include <array>

namespace kr7 {

class Texts;
class TotalAnalysClass;

// The profitability of a run of the single-measure analysis whose measure could not be applied or whose
// calculation could not end: below any other, so that the run is never chosen, and never shown.
inline constexpr float FailedRunProfitability = -1e30f;

struct TotalResultList {
    static constexpr int Columns = 16;

    std::array<QStringList, Columns> lists;
    int FelRäknare = 0;   // failure rows written so far
    QLocale locale = QLocale::system();
    const Texts* texts = nullptr;  // of the failure, refusal and fixed-place rows; must be set before a row

    void clear();
    int rows() const { return int(lists[1].size()); }
    // The row of measure m tried in step s (a failure row when it could not be applied).
    void WriteTest(const TotalAnalysClass& a, int m, int s);
    // The row of run r of the single-measure analysis: its number, its description and its figures; a
    // run that failed shows a failure row with the reason of measure m instead.
    void WriteRun(const TotalAnalysClass& a, int r, int m = 0);
    // Mode 0 the reference row, 1 a kept step, 2 no gain, 3 and 4 a rate below the requirement, 5 an
    // implemented step; other modes write nothing.
    void WriteResult(const TotalAnalysClass& a, int s, int mode);

private:
    void measureRow(const TotalAnalysClass& a, int m, int s);
    void add(int column, const QString& text) { lists[std::size_t(column)].append(text); }
};

}  // namespace kr7

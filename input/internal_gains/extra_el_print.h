// The print of the extra electricity users: one line per user with its description, number of units,
// operating time, the data of its input type with their units and its power, under the sheet header.
// The window's working list (its edits not yet stored included) prints 70 users a page, the project's
// list 60.
#pragma once

#include "model/project/project_model.h"
#include "output/reports/sheet_header.h"

#include <QLocale>
#include <QStringList>

#include <functional>

namespace kr7 {

class PrintEngine;
class Texts;

inline constexpr int ExtraElWorkingLinesPerPage = 70;
inline constexpr int ExtraElProjectLinesPerPage = 60;

// Which list a print shows: the extra-electricity window's working list or the project's list.
enum class ExtraElSource { Working, Project };

// The pages a list of `count` users takes; 0 for an empty list.
int ExtraElectricalPageCount(int count, ExtraElSource source = ExtraElSource::Working);

// The texts of one user's line: description, units, operating time, the data and the power.
struct ExtraElLineTexts {
    QString description, count, hours;
    QStringList data;
    QString power;
};
ExtraElLineTexts ExtraElLine(const ExtraElUser& user, const QLocale& locale = QLocale::system());

// How the print ends: the whole job, or (inside a longer printout) with its last page left open for the
// caller to end.
enum class ExtraElJobEnd { EndDocument, LeaveLastPage };

// Prints users 0..count-1 as one job; `aborted` is asked after every line (the user's stop), and a stopped
// print ends the job with the lines drawn so far. The caller has started the job (InitPrint). An empty
// list prints its header page.
void PrintoutExtraElectrical(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                             const Array<ExtraElUser, 1>& users, int count, ExtraElSource source,
                             const std::function<bool()>& aborted = {},
                             ExtraElJobEnd end = ExtraElJobEnd::EndDocument);

}  // namespace kr7

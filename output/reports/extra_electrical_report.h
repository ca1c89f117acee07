// The extra-electricity report: one line per extra electrical user with its number, description,
// units, operating time, the data of its input type with their units and its power, and a total line
// with the energy and the power of the whole list, under the sheet header on as many pages as the list
// needs. Mode 0 prints the extra-electricity window's working list (70 users a page from y 2.5), any
// other mode the project's list (60 users a page from y 6); the mode is also the sheet header's mode.
#pragma once

#include "model/project/project_model.h"
#include "output/reports/sheet_header.h"

#include <QLocale>
#include <QStringList>

#include <functional>

namespace kr7 {

class PrintEngine;
class Texts;

// The users a page of the mode holds.
int ExtraElLinesPerPage(int mode);

// The pages of a list of `count` users printed in `mode`; 0 for an empty list. A list that fills its last
// page exactly takes no further page: the total line fits below the last row.
int ExtraElectricalPageCount(int count, int mode);

// The texts of one user's line: description, units, operating time, the data and the power.
struct ExtraElLineTexts {
    QString description, count, hours;
    QStringList data;
    QString power;
};
ExtraElLineTexts ExtraElLine(const ExtraElUser& user, const Texts& texts, const QLocale& locale = QLocale::system());

// How the print ends: the whole job, or (inside a longer printout) with its last page left open for the
// caller to end.
enum class ExtraElJobEnd { EndDocument, LeaveLastPage };

// Prints users 0..count-1 of the list; `aborted` is asked after every line (the user's stop), and a
// stopped print ends the job with the lines drawn so far. The caller has started the job (InitPrint).
// An empty list prints its header page. On the preview page it draws nothing. Any error is shown
// ("PRINTOUT EXTRA ELECTRICAL") and ends the report.
void PrintoutExtraElectrical(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                             const Array<ExtraElUser, 1>& users, int count, int mode,
                             const std::function<bool()>& aborted = {},
                             ExtraElJobEnd end = ExtraElJobEnd::EndDocument);

}  // namespace kr7

/*
 * Loads a people file into a fixed table whose used length is shown by an end marker row instead
 * of a stored count. read clears the table and both flags before it opens the file, so nothing of
 * an earlier file survives. rowsInUse must be given the same marker text as read.
 */
#include "model/schedules/people_table.h"

#include "core/files/ansi_codec.h"

#include <QFile>

namespace kr7 {

bool PeopleTable::read(const QString& path, const QString& endMarker)
{
    rows = Array<PeopleRow, 1>({0, 100});
    truncated = false;
    damaged = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        rows(0).activity = endMarker;
        return false;
    }
    const QString text = fromAnsi(file.readAll());
    int n = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Once rows 0..99 are filled, the next non-empty line stops the loop with n at 100, and
        // row 100 takes the marker.
        if (n > 99) {
            truncated = true;
            break;  // the last row is kept for the end marker
        }
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            damaged = true;
        rows(n).activity = tab < 0 ? line : line.left(tab);
        rows(n).heat = tab < 0 ? QString() : line.mid(tab + 1);
        ++n;
    }
    rows(n).activity = endMarker;
    return true;
}

int PeopleTable::rowsInUse(const QString& endMarker) const
{
    for (int i = 0; i <= 100; ++i)
        if (rows(i).activity == endMarker)
            return i;
    return 100;
}

}  // namespace kr7

// The people table: typical activities with the heat that one person gives off (text as in the file,
// only its leading number counts). Rows 0..100; the row after the last one holds the end marker
// (language text 1427) as its activity.
#pragma once

#include "core/base/array.h"

#include <QString>

namespace kr7 {

struct PeopleRow {
    QString activity;
    QString heat;
};

class PeopleTable {
public:
    PeopleTable() = default;

    Array<PeopleRow, 1> rows{{0, 100}};

    // Reads a people description file (Windows-1252, one "activity<TAB>heat" line per row) and puts
    // the end marker after the last row. False when the file cannot be read; the table is then empty.
    bool read(const QString& path, const QString& endMarker);
    // The number of rows in use: the index of the first row whose activity is the end marker, at most 100.
    int rowsInUse(const QString& endMarker) const;
    // Set by read: lines beyond the 100 that fit were left out (truncated); a line held no tab between
    // the activity and its heat (damaged).
    bool truncated = false;
    bool damaged = false;
};

}  // namespace kr7

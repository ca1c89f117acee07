// The description libraries of window types and authority texts, one text file per language
// ("Window [Svenska].KRI", "Authority [Svenska].KRI"; Windows-1252, CR LF), read at start-up for the
// windows that offer their entries.
#pragma once

#include "core/base/array.h"

#include <QString>

namespace kr7 {

// A window type: its name and, as the file gives them, its U-value and solar factor.
struct WindowTypeRow {
    QString Name;
    QString UValueText;
    QString SolarFactorText;
};

// Rows 0..500; the row after the last type holds the end marker (language text 1427) as its name.
class WindowTypeTable {
public:
    static constexpr int LastRow = 500;
    Array<WindowTypeRow, 1> rows{{0, LastRow}};

    // Reads the file: each line a type, fields separated by tabs (name; U-value; solar factor, which
    // keeps any further tabs). Lines beyond the 500 that fit are left out; truncated is then set.
    // False when the file cannot be read: the table stays as it was.
    bool read(const QString& path, const QString& endMarker);
    // The number of types: the row of the end marker.
    int rowsInUse(const QString& endMarker) const;
    bool truncated = false;
};

// Authority texts in three columns (1..3) of rows 0..100. Each column ends with the items "-*-" and
// "§" after its last text.
class AuthorityTexts {
public:
    static constexpr int LastRow = 100;
    Array<QString, 2> items{{1, 3}, {0, LastRow}};

    // Reads the file: comma-separated items (an item in double quotes may hold commas); an item
    // "§1", "§2" or "§3" starts that column, items before the first go to column 1. A column holds at
    // most 99 texts; a marker with another column number, and the texts that follow it up to the next
    // good marker, are left out; damaged is then set, as it is for a marker that ends the file. False
    // when the file cannot be read.
    bool read(const QString& path);
    // The texts of a column, up to its end items.
    QStringList column(int c) const;
    bool damaged = false;
};

// Splits comma-separated text into items: an item ends at a comma or a line end; an item in double
// quotes may hold commas and line ends, and its quotes are no part of it (a doubled quote inside stands
// for one). Blanks around an unquoted item are removed.
QStringList SplitCommaItems(const QString& text);

}  // namespace kr7

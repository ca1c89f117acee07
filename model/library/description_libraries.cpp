/*
 * Reads the two library files into arrays of fixed size and marks where the entries end. Window
 * types go line by line through readLines into rows, with an end marker that rowsInUse later
 * searches for. Authority texts go through SplitCommaItems and are then dealt out to columns,
 * whose end items column looks for. Both read methods open the file before they touch the arrays,
 * so a failed read leaves the old contents.
 */
#include "model/library/description_libraries.h"

#include "core/files/ansi_codec.h"

#include <QFile>

namespace kr7 {

namespace {

// The lines of a text file; a line end after the last line starts no further line.
bool readLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = fromAnsi(file.readAll());
    // The pairs must go first: replacing single CRs first would turn each CR LF into two line ends
    // and add an empty line after every entry.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one line end is removed, so an empty last line still counts: "a\n\n" gives "a" and an
    // empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line, and an empty file would then count as one
    // type.
    lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return true;
}

}  // namespace

bool WindowTypeTable::read(const QString& path, const QString& endMarker)
{
    QStringList lines;
    if (!readLines(path, lines))
        return false;
    rows = Array<WindowTypeRow, 1>({0, LastRow});
    truncated = lines.size() > LastRow;
    int n = 0;
    for (const QString& line : lines) {
        // n stops at 500 at the latest, which keeps the last row free for the end marker.
        if (n >= LastRow)
            break;
        WindowTypeRow& row = rows(n);
        const qsizetype p1 = line.indexOf(QLatin1Char('\t'));
        if (p1 < 0) {
            row.Name = line;
        } else {
            row.Name = line.left(p1);
            const qsizetype p2 = line.indexOf(QLatin1Char('\t'), p1 + 1);
            // For "Treglas\t1.9\t0.68" p1 is 7 and p2 is 11, so the U-value is the 3 characters
            // from position 8.
            row.UValueText = p2 < 0 ? line.mid(p1 + 1) : line.mid(p1 + 1, p2 - p1 - 1);
            row.SolarFactorText = p2 < 0 ? QString() : line.mid(p2 + 1);
        }
        ++n;
    }
    rows(n).Name = endMarker;
    return true;
}

int WindowTypeTable::rowsInUse(const QString& endMarker) const
{
    for (int i = 0; i <= LastRow; ++i)
        if (rows(i).Name == endMarker)
            return i;
    return LastRow;
}

// Walks the text one character at a time. wasQuoted keeps a quoted item untrimmed and drops what
// stands between its closing quote and the next separator; pending says that an item is begun or
// owed, so "a," gives two items while an empty line gives none.
QStringList SplitCommaItems(const QString& text)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool wasQuoted = false;
    bool pending = false;
    auto finish = [&] {
        items << (wasQuoted ? item : item.trimmed());
        item.clear();
        wasQuoted = false;
        pending = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    item += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item += c;
            }
            continue;
        }
        // A quote opens a quoted item only when nothing but blanks came before it; in ab"c it is
        // an ordinary character.
        if (c == QLatin1Char('"') && item.trimmed().isEmpty() && !wasQuoted) {
            item.clear();
            quoted = true;
            wasQuoted = true;
            pending = true;
        } else if (c == QLatin1Char(',')) {
            finish();
            pending = true;  // a comma at the line's end leaves an empty item
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            if (pending || !item.isEmpty())
                finish();
        } else {
            if (!wasQuoted)
                item += c;
            pending = true;
        }
    }
    if (pending || !item.isEmpty())
        finish();
    return items;
}

bool AuthorityTexts::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList all = SplitCommaItems(fromAnsi(file.readAll()));
    items = Array<QString, 2>({1, 3}, {0, LastRow});
    damaged = false;
    int c = 1;
    int r = 0;
    bool skipping = false;
    // Needs two rows from r on. Texts stop at row 98, so r is at most 99 and the items land in
    // rows 99 and 100.
    auto close = [&] {
        items(c, r) = QStringLiteral("-*-");
        items(c, r + 1) = QStringLiteral("§");
    };
    bool endsWithMarker = false;
    for (const QString& item : all) {
        endsWithMarker = item.startsWith(QStringLiteral("§"));
        if (item.startsWith(QStringLiteral("§"))) {
            // While skipping, the column before the bad marker has already been closed.
            if (!skipping)
                close();
            // Only the character after the § is read; a lone § gives -1 and counts as a bad
            // marker.
            const int next = item.size() >= 2 ? item.at(1).digitValue() : -1;
            if (next < 1 || next > 3) {
                damaged = true;
                skipping = true;
                continue;
            }
            skipping = false;
            c = next;
            r = 0;
            continue;
        }
        if (skipping)
            continue;
        // Two rows stay free for the column's end items.
        if (r >= LastRow - 1) {
            damaged = true;
            continue;
        }
        items(c, r) = item;
        ++r;
    }
    if (!skipping)
        close();
    // A column marker must be followed by a text of its column.
    if (endsWithMarker)
        damaged = true;
    return true;
}

QStringList AuthorityTexts::column(int c) const
{
    QStringList texts;
    for (int r = 0; r <= LastRow; ++r) {
        const QString& t = items(c, r);
        // Only the pair ends the column; "-*-" alone is an ordinary text. The test on r keeps r +
        // 1 inside the array.
        if (t == QLatin1String("-*-") && r < LastRow && items(c, r + 1) == QStringLiteral("§"))
            break;
        texts << t;
    }
    return texts;
}

}  // namespace kr7

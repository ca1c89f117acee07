/*
 * Builds and searches lines of tag, value and closing mark, and moves them between disk and
 * memory. Loading decodes the whole file into a list of lines, which the tag search scans from the
 * top and the line reader walks with a position of its own. Writing collects encoded bytes in a
 * separate buffer, so written lines are not seen by the readers.
 */
#include "core/files/tagged_text_file.h"

#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"

#include <QFile>

namespace kr7 {

namespace {
const QString kClose = QStringLiteral("</>");
}

QString TaggedTextFile::tagLine(const QString& tag, const QString& value)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + value + kClose;
}

std::optional<QString> TaggedTextFile::valueIn(const QString& line, const QString& tag, bool* closed)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype at = line.indexOf(open);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + open.size();
    // The search starts behind the opening tag, so an earlier "</>" in the line cannot end the
    // value.
    const qsizetype end = line.indexOf(kClose, start);
    // Set only once the tag was found; for a line without it the caller's flag keeps its value.
    if (closed)
        *closed = end >= 0;
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

bool TaggedTextFile::load(const QString& path)
{
    error_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = f.errorString();
        // A failed load also drops the lines of an earlier one, so old values cannot pass for the
        // new file's.
        lines_.clear();
        next_ = 0;
        return false;
    }
    loadBytes(f.readAll());
    return true;
}

void TaggedTextFile::loadBytes(const QByteArray& bytes)
{
    lines_ = splitTextLines(fromAnsi(bytes));
    next_ = 0;
}

std::optional<QString> TaggedTextFile::value(const QString& tag) const
{
    for (const QString& line : lines_)
        if (auto v = valueIn(line, tag))
            return v;
    return std::nullopt;
}

QString TaggedTextFile::readLine()
{
    return atEnd() ? QString() : lines_[next_++];
}

void TaggedTextFile::writeLine(const QString& line)
{
    written_.append(toAnsi(line)).append("\r\n");
}

bool TaggedTextFile::commit(const QString& path)
{
    return WriteFileSafely(path, written_, &error_);
}

}  // namespace kr7

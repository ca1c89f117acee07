/*
 * Turns the report header's tables into lines of text and back, and gathers its standard labels in
 * one language. The templates in the header use readLines and numberOfLine to load and numberLine
 * and writeLines to store, so each pair must agree on line ends, code page and number form. No
 * state is kept between calls, and a file that cannot be opened or written raises FileError.
 */
#include "core/settings/report_header.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"

#include <QFile>
#include <QDir>

namespace kr7::report_header {

QString numberLine(std::int16_t value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

std::int16_t numberOfLine(const QString& line)
{
    return CInt(Val(line));
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.exists() ? FileError::PermissionDenied : FileError::FileNotFound, path);
    QString text = fromAnsi(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The CR LF after the last line leaves one empty piece, and just that one goes: an empty last
    // label still comes back as an empty line. An empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toAnsi(line);
        bytes += "\r\n";
    }
    // The old file stays unless the new one reached the disk whole; the system's reason is named.
    QString error;
    if (!WriteFileSafely(path, bytes, &error))
        throw FileError(FileError::DeviceIoError, QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
}

QString fixedLabel(int kind, const Texts& texts)
{
    switch (kind) {
    case 0: return texts.Strings(2469);
    case 1: return texts.Strings(2471);
    case 2: return texts.Strings(2472);
    case 3: return texts.Strings(1766);
    default: return {};
    }
}

StandardLabels StandardLabelsOf(const Texts& texts)
{
    StandardLabels l;
    for (int j = 0; j < StandardFields; ++j)
        l.fields[std::size_t(j)] = texts.Strings(FieldTexts[j]);
    for (int k = 0; k < 4; ++k)
        l.fixed[std::size_t(k)] = fixedLabel(k, texts);
    return l;
}

}  // namespace kr7::report_header

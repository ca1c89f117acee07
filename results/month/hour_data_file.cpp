/*
 * Reads the text line by line into the hours table, then derives the shares from the finished
 * hours in a second pass.
 */
#include "results/month/hour_data_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"

#include <QFile>
#include <QFileInfo>

namespace kr7 {

HourDataTables ReadTimdataOut(const QString& path)
{
    QFile file(path);
    // isFile() is false for a folder too, so a path to one counts as not found.
    if (!QFileInfo(path).isFile())
        throw FileError(FileError::FileNotFound, path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::PermissionDenied, path);
    HourDataTables t;
    for (int c = -100; c <= 100; ++c) {
        if (file.atEnd())
            throw FileError(FileError::InputPastEndOfFile, path);
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The table row comes from the line's place in the file, not from its first field, which k
        // + 1 steps over.
        for (int k = 0; k <= 12 && k + 1 < fields.size(); ++k)
            t.hours(c, k) = CInt(Val(fields[k + 1]));
    }
    for (int c = -100; c <= 100; ++c) {
        const float year = t.hours(c, 0);
        t.shares(c, 0) = year;
        for (int m = 1; m <= 12; ++m)
            t.shares(c, m) = year > 0 ? float(t.hours(c, m)) / year : 0.0f;
    }
    return t;
}

}  // namespace kr7

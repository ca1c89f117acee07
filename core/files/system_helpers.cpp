#include "core/files/system_helpers.h"

#include "core/base/conversions.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace kr7 {

double DiskFreeSpace(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0.0;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return 0.0;
    const qint64 free = storage.bytesAvailable();
    return free > 0 ? static_cast<double>(free) : 0.0;
}

QString TextBeforeNull(const QString& text)
{
    const qsizetype i = text.indexOf(QChar(0));
    return i < 0 ? QString() : text.left(i);
}

std::int16_t SplitToArray(const QString& text, Array<QString, 1>& parts, const QString& separator)
{
    int n = 0;
    QString rest = text;
    if (!separator.isEmpty()) {
        const QChar sep = separator.at(0);
        for (qsizetype i = rest.indexOf(sep); i >= 0; i = rest.indexOf(sep)) {
            ++n;
            parts(n) = rest.left(i);
            rest = rest.mid(i + 1);
        }
    }
    ++n;
    parts(n) = rest;
    return CInt(n);
}

QString TimeStampText()
{
    return TimeStampText(QDateTime::currentDateTime());
}

QString TimeStampText(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyyMMddHHmmss"));
}

}  // namespace kr7

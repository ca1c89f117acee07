#include "core/files/system_helpers.h"

#include "core/base/conversions.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace kr7 {

double DiskFreeSpace(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0.0;
    // The file system is asked for the path itself: the mount table (which QStorageInfo reads) may not
    // list it, as in a container or a chroot, and free space that cannot be found is no full disk.
    std::error_code error;
    const std::filesystem::space_info space =
        std::filesystem::space(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (error || space.available == static_cast<std::uintmax_t>(-1))
        return 0.0;
    return static_cast<double>(space.available);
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

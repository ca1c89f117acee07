#include "core/files/system_helpers.h"

#include "core/base/conversions.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace kr7 {

bool ProcessIsRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // Signal 0 only asks whether the process is there; one of another user's answers "not permitted".
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
#ifdef Q_OS_LINUX
    // A process that was killed stays a zombie until its parent has taken its end: it runs no more.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(')');
        if (name >= 0 && line.size() > name + 2 && (line.at(name + 2) == 'Z' || line.at(name + 2) == 'X'))
            return false;
    }
#endif
    return true;
#endif
}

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

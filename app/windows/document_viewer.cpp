/*
 * Hands a path or an address to the desktop and reports a failed opening of a file through a
 * callback. On Unix desktops other than macOS each call of OpenInViewer has its own process, which
 * deletes itself after it ends; elsewhere Qt answers at once.
 */
#include "app/windows/document_viewer.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace kr7 {

void OpenInViewer(const QString& path, QObject* owner, ViewerFailed failed, const QString& opener)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt's own service starts xdg-open detached and takes every start as a success, so a machine
    // without a PDF viewer would say nothing: the opener's exit code tells.
    auto* process = new QProcess(owner);
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Other errors are left to finished: a crash raises both signals, and answering here too would
    // call failed twice.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (failed)
            failed(std::nullopt);
    });
    // A crash has no usable exit code and is passed on as -1; an opener ending with 3 gives
    // failed(3).
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if ((code != 0 || status != QProcess::NormalExit) && failed)
            failed(status == QProcess::NormalExit ? code : -1);
    });
    process->start();
#else
    (void)owner;
    (void)opener;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && failed)
        failed(std::nullopt);
#endif
}

void SystemDesktop::openFile(const QString& path, ViewerFailed failed)
{
    OpenInViewer(path, &processes_, std::move(failed), opener_);
}

bool SystemDesktop::openAddress(const QString& address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

}  // namespace kr7

// Helpers of the tests on a real X display (the xcb tests, kr7_add_xcb_tests): waiting on the window
// manager, reading the clipboard as another program does, and the screen as the user sees it.
#pragma once

#include "app/application.h"
#include "app/grunden.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/ui/test_window_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace kr7::testing {

// Runs the event loop until `done` holds or `ms` milliseconds have passed; whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The program in that language ("Svenska", "English"), its main window maximized and in front with the
// keyboard.
inline ::testing::AssertionResult ShowInLanguage(Application& app, const char* language)
{
    QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
    if (app.settings().Language().SetLanguage(file) != 2)
        return ::testing::AssertionFailure() << "the language " << language << " could not be set";
    app.mainWindow().showMaximized();
    app.mainWindow().activateWindow();
    if (!WaitFor([&] { return QApplication::activeWindow() == &app.mainWindow(); }))
        return ::testing::AssertionFailure() << "the main window never came in front";
    return ::testing::AssertionSuccess();
}

// Lets the window manager and the server answer what was asked of them.
inline void Settle(int ms = 300)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// What another program finds on the clipboard: its formats, its text and its picture.
struct ClipboardSeen {
    bool read = false;
    QStringList formats;
    QString text;
    QImage image;
};

// Reads the clipboard from another process (kr7_clipboard_probe, beside the tests), while this one goes
// on answering the display's questions about what it holds.
inline ClipboardSeen ReadClipboardElsewhere()
{
    ClipboardSeen seen;
    QTemporaryDir folder;
    QProcess probe;
    probe.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7_clipboard_probe")),
                {folder.path()});
    if (!WaitFor([&] { return probe.state() == QProcess::NotRunning; }, 20000)) {
        probe.kill();
        probe.waitForFinished();
        ADD_FAILURE() << "the clipboard probe did not end";
        return seen;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        ADD_FAILURE() << "the clipboard probe failed: " << probe.readAllStandardError().toStdString();
        return seen;
    }
    seen.read = true;
    QFile formats(QDir(folder.path()).filePath(QStringLiteral("formats.txt")));
    if (formats.open(QIODevice::ReadOnly))
        seen.formats = QString::fromUtf8(formats.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QFile text(QDir(folder.path()).filePath(QStringLiteral("text.txt")));
    if (text.open(QIODevice::ReadOnly))
        seen.text = QString::fromUtf8(text.readAll());
    seen.image.load(QDir(folder.path()).filePath(QStringLiteral("image.png")));
    return seen;
}

// The whole screen as the user sees it, saved under KR7_SCREENSHOTS (when set) as <name>.png.
inline void SaveScreen(const QString& name)
{
    const QString folder = qEnvironmentVariable("KR7_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    Settle(200);
    QDir().mkpath(folder);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace kr7::testing

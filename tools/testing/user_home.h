// Points the user's folders (settings, registry copy, data, documents, cache) into one home folder, so a
// run of tests or benchmarks neither reads nor writes the real user's files, and no settings file of an
// earlier run (whose installation folders are gone) reaches the next.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>

namespace kr7::testing {

inline void useHome(const QString& home)
{
    const QByteArray root = QFile::encodeName(home);
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_STATE_HOME", root + "/.local/state");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    // QSettings takes its folder of the user's settings from the environment once, at its first use in
    // the process, and keeps it: without this a settings file of one home (the file dialog's, the
    // registry copy) would be read and written in the home of whichever test first used one.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, home + QStringLiteral("/.config"));
}

}  // namespace kr7::testing

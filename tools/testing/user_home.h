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
    // The user's settings of QSettings (the registry copy) follow as well: QSettings takes its folder
    // from the environment only once a process, so a later home would otherwise share the first one's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home + QStringLiteral("/.config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home + QStringLiteral("/.config"));
}

}  // namespace kr7::testing

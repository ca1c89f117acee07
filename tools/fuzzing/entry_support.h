// What the reader entries share: texts that are their numbers, the work folder's files and the total
// analysis's surroundings with a fixed clock.
#pragma once

#include "tools/fuzzing/reader_entries.h"

#include "core/base/texts.h"
#include "model/totalanalysis/total_analys.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

namespace kr7::fuzzing::support {

// Every language text is "T" and its number: the entries check behaviour, not wording.
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// An empty folder of that name below the work folder.
inline QString freshFolder(const ReaderRunPlace& place, const QString& name)
{
    QDir dir(QDir(place.workFolder).filePath(name));
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The total analysis of the program: its case files in the work folder, and a fixed clock for the
// measures it makes, so that every input starts from the same state.
inline TotalAnalysEnvironment analysisEnvironment(const QString& folder)
{
    TotalAnalysEnvironment env;
    env.tempFolder = folder;
    env.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
    env.clock = [] { return 42499.5; };
    return env;
}

}  // namespace kr7::fuzzing::support

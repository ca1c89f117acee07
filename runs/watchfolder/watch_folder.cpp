/*
 * Takes one project file at a time through calculation, logging and moving. RunTick drives the
 * other functions: it picks a file, hands its path to the caller's calculation, tries the move and
 * then writes the log line, which also tells of a failed move. Moving the file is what keeps the
 * next tick from finding it; when that fails, the caller's skip set does so instead and must
 * therefore be kept from tick to tick.
 */
#include "runs/watchfolder/watch_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr7::watchfolder {

std::optional<QString> FirstProjectFile(const QString& folder, const QSet<QString>& skip)
{
    const QDir dir(folder);
    // QDir takes an empty path as the working directory, so without the first test an unset folder
    // would search there.
    if (folder.isEmpty() || !dir.exists())
        return std::nullopt;
    const QStringList names = dir.entryList({QStringLiteral("*.kr7")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names)
        if (!skip.contains(name))
            return name;
    return std::nullopt;
}

QString DatedFolderName(const QDateTime& now) { return QStringLiteral("OUTKR7_") + now.toString(QStringLiteral("yyyyMMdd")); }

QString StampedName(const QDateTime& now, const QString& fileName)
{
    return now.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') + fileName;
}

QString LogLine(int installationNumber, const QDateTime& now, const QString& fileName, const QString& result,
                const QLocale& locale)
{
    return QStringLiteral("Calcylation User=") + QString::number(installationNumber) + QStringLiteral(" Time ") +
           locale.toString(now, QLocale::ShortFormat) + QStringLiteral(" File:") + fileName + QStringLiteral(" Result:") + result;
}

Tick RunTick(const QString& inFolder, const QString& outFolder, const QDateTime& now, int installationNumber,
             const Calculate& calculate, QSet<QString>& skip, const QLocale& locale)
{
    Tick t;
    const std::optional<QString> name = FirstProjectFile(inFolder, skip);
    if (!name)
        return t;
    t.found = true;
    t.fileName = *name;
    const QString source = QDir(inFolder).filePath(*name);
    // The calculation comes before the move because it reads the file at its source path. The
    // loaded flag is not consulted: a file that failed is moved like any other, its reason
    // standing in the result.
    const Calculated c = calculate ? calculate(source) : Calculated{};
    QString result = c.result;
    // The output folder must exist; the dated folder in it is made once a day.
    const QDir out(outFolder);
    const QString dated = out.filePath(DatedFolderName(now));
    bool moved = false;
    // mkdir fails for a folder that already exists, so isDir is asked first.
    if (!outFolder.isEmpty() && out.exists() && (QFileInfo(dated).isDir() || out.mkdir(DatedFolderName(now)))) {
        const QString target = QDir(dated).filePath(StampedName(now, *name));
        // The stamp counts whole seconds, so the same name can come up twice within one; the file
        // already there is kept and the move counts as failed.
        if (!QFileInfo::exists(target) && QFile::rename(source, target)) {
            t.movedTo = target;
            moved = true;
        }
    }
    if (!moved) {
        // The file stays where it is and is not taken up again while the run goes on.
        skip.insert(*name);
        result += QStringLiteral(" (not moved to ") + dated + QLatin1Char(')');
    }
    t.logLine = LogLine(installationNumber, now, *name, result, locale);
    return t;
}

}  // namespace kr7::watchfolder

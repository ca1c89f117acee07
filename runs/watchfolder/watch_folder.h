// The watch-folder run without its window: one tick takes the first project file of the in-folder,
// has it loaded and calculated, makes its log line and moves it into a dated folder of the output folder
// under a time-stamped name, so that the next tick does not find it again.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace kr7::watchfolder {

// The first plain "*.kr7" file of the folder in the file system's order (no folders, no hidden files),
// leaving out the names in `skip`.
std::optional<QString> FirstProjectFile(const QString& folder, const QSet<QString>& skip = {});

// "OUTKR7_" and the date as yyyyMMdd; the moved file's name: the stamp yyyyMMddHHmmss, "_" and its name.
QString DatedFolderName(const QDateTime& now);
QString StampedName(const QDateTime& now, const QString& fileName);

// "Calcylation User=", the installation number, " Time ", the date and time, " File:", the name and
// " Result:" with the outcome.
QString LogLine(int installationNumber, const QDateTime& now, const QString& fileName, const QString& result,
                const QLocale& locale = QLocale::system());

// What loading and calculating a file gave: whether it was loaded, and the outcome ("Passed", or the
// message that stopped it).
struct Calculated {
    bool loaded = false;
    QString result;
};
using Calculate = std::function<Calculated(const QString& path)>;

struct Tick {
    bool found = false;     // a file was taken up
    QString fileName;
    QString movedTo;        // where it went; empty when it could not be moved
    QString logLine;
};

// One tick. A file that cannot be loaded is logged with the reason and nothing is calculated for it; a
// file that cannot be moved is logged and left out of later ticks (`skip`).
Tick RunTick(const QString& inFolder, const QString& outFolder, const QDateTime& now, int installationNumber,
             const Calculate& calculate, QSet<QString>& skip, const QLocale& locale = QLocale::system());

}  // namespace kr7::watchfolder

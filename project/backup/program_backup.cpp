#include "project/backup/program_backup.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace kr7 {

namespace {

enum : int {
    TextFileNotFound = 8196,      // "Don't find the file "
    TextCannotStep = 8191,        // the title: the restore cannot step there
    TextCurrentIndex = 8192,      // the current index
    TextStoredRuns = 8193,        // the number of run backups
    TextStep = 8194,              // the step tried
};

const QString kDays = QStringLiteral("<NumberOfDaysToStore>");
const QString kStart = QStringLiteral("<DeleteWhenStart>");
const QString kEnd = QStringLiteral("<DeleteWhenEnd>");
const QString kStorage = QStringLiteral("<MinimumFreeStorage>");
const QString kClose = QStringLiteral("</>");

// The text between the tag and the next closing mark on the line; nothing when the line lacks either.
std::optional<QString> tagValue(const QString& line, const QString& tag)
{
    const qsizetype at = line.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + tag.size();
    const qsizetype end = line.indexOf(kClose, from);
    if (end < 0)
        return std::nullopt;
    return line.mid(from, end - from);
}

// A whole number of at least 0, or nothing: a value that is no number must not read as 0, which would
// delete every run backup.
std::optional<std::int32_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString quoted(const QString& tag, const QString& value)
{
    return QLatin1Char('"') + tag + value + kClose + QLatin1Char('"');
}

QString boolWord(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

bool isRunBackup(const QString& name)
{
    return name.endsWith(QLatin1String(".krb"));
}

// A run backup goes together with the notes it keeps beside itself.
bool removeRunBackup(const QString& file)
{
    const QFileInfo info(file);
    const QString notes = QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".rtf"));
    if (!QFile::remove(file))
        return false;
    QFile::remove(notes);
    return true;
}

// The date and time parts of a run backup's name, from its time stamp (characters 5 to 19).
struct StampParts {
    QString date;  // "12/4 2016"
    QString time;  // "09:30:15"
};

StampParts stampParts(const QString& fileName)
{
    const QString s = fileName.mid(4, 15);
    auto noLeadingZero = [](const QString& t) {
        return t.startsWith(QLatin1Char('0')) ? t.mid(1) : t;
    };
    StampParts p;
    p.date = noLeadingZero(s.mid(6, 2)) + QLatin1Char('/') + noLeadingZero(s.mid(4, 2)) + QLatin1Char(' ') + s.mid(0, 4);
    p.time = s.mid(9, 2) + QLatin1Char(':') + s.mid(11, 2) + QLatin1Char(':') + s.mid(13, 2);
    return p;
}

QByteArray markerText(qint64 pid, const QString& boot, const QString& project)
{
    return QByteArray::number(pid) + '\n' + boot.toUtf8() + '\n' + project.toUtf8() + '\n';
}

// Two names of one project file, whatever way of writing its path.
bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca.compare(cb, cs) == 0;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()).compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()), cs) == 0;
}

}  // namespace

std::optional<RunMarker> ReadRunMarker(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    bool ok = false;
    RunMarker marker;
    marker.pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || marker.pid <= 0)
        return std::nullopt;
    marker.boot = QString::fromUtf8(lines.value(1).trimmed());
    marker.project = QString::fromUtf8(lines.value(2));
    return marker;
}

bool ReadBackupSettings(const QString& path, BackupSettings& settings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (const auto v = tagValue(line, kDays))
            if (const auto n = wholeNumber(*v))
                settings.NumberOfDaysToStore = *n;
        if (const auto v = tagValue(line, kStart))
            if (const auto b = flag(*v))
                settings.DeleteWhenStart = *b;
        if (const auto v = tagValue(line, kEnd))
            if (const auto b = flag(*v))
                settings.DeleteWhenEnd = *b;
        if (const auto v = tagValue(line, kStorage))
            if (const auto n = wholeNumber(*v))
                settings.MinimumFreeStorage = *n;
    }
    return true;
}

bool WriteBackupSettings(const QString& path, const BackupSettings& settings, bool withStorage, QString* error)
{
    QString body = quoted(kDays, QString::number(settings.NumberOfDaysToStore)) + QStringLiteral("\r\n") +
                   quoted(kStart, boolWord(settings.DeleteWhenStart)) + QStringLiteral("\r\n") +
                   quoted(kEnd, boolWord(settings.DeleteWhenEnd)) + QStringLiteral("\r\n");
    if (withStorage)
        body += quoted(kStorage, QString::number(settings.MinimumFreeStorage)) + QStringLiteral("\r\n");
    // An emptied file would read as the defaults at the next start, which prune every run backup:
    // the old file stays unless the new one reached the disk whole.
    return WriteFileSafely(path, body.toLatin1(), error);
}

QString RunBackupListText(const QString& fileName)
{
    const StampParts p = stampParts(fileName);
    QString rest = fileName.mid(19);
    rest.chop(4);
    return p.date + QStringLiteral(" - ") + p.time + QLatin1Char(' ') + rest;
}

QString RunBackupRowText(const QString& fileName, const QString& fileWord, const QString& actionWord)
{
    const StampParts p = stampParts(fileName);
    QString suffix = QStringLiteral(" ");
    const qsizetype first = fileName.indexOf(QLatin1Char('&'));
    if (first >= 0) {
        QString after = fileName.mid(first + 1);
        if (after.endsWith(QLatin1String(".krb")))
            after.chop(4);
        const qsizetype second = after.indexOf(QLatin1Char('&'));
        if (second >= 0)
            suffix = QStringLiteral(" - ") + fileWord + QStringLiteral(" : ") + after.left(second) + QStringLiteral(" - ") +
                     actionWord + QStringLiteral(" : ") + after.mid(second + 1);
        else
            suffix = QStringLiteral(" - ") + after;
    }
    return p.date + QStringLiteral(" - ") + p.time + suffix;
}

ProgramBackup_Class::ProgramBackup_Class(QString area) : BackupFileArea(std::move(area)) {}

void ProgramBackup_Class::SetAux_One(const QString& idtext, const std::function<QString(const QString&)>& label)
{
    if (LastAction_Aux_1.isEmpty()) {
        LastAction_Aux_1 = label(idtext);
        return;
    }
    const QString shortLabel = label(idtext + QStringLiteral("_Short"));
    if (!LastAction_Aux_1.contains(shortLabel))
        LastAction_Aux_1 += QLatin1Char(',') + shortLabel;
}

void ProgramBackup_Class::SaveBackup(bool suspended)
{
    if (suspended)
        return;
    FileNameOfBackup = path(latestBackupName());
    QDir().mkpath(BackupFileArea);
    if (QFileInfo::exists(FileNameOfBackup))
        QFile::remove(FileNameOfBackup);
}

QString ProgramBackup_Class::path(const QString& name) const
{
    return QDir(BackupFileArea).filePath(name);
}

bool ProgramBackup_Class::StartProgram(const QDateTime& now)
{
    QDir().mkpath(BackupFileArea);
    // First whether a run before this one was interrupted; nothing is pruned before this is known. The
    // markers of programs that run now are theirs; an interrupted run's marker gives way to this
    // program's own.
    CrashDetect = false;
    InterruptedProjects.clear();
    for (const QString& marker : markers()) {
        const std::optional<RunMarker> run = ReadRunMarker(marker);
        if (marker == ownMarker_ || ofAnotherRunningProgram(run))
            continue;
        CrashDetect = true;
        if (run)
            InterruptedProjects << run->project;
        QFile::remove(marker);
    }
    if (ownMarker_.isEmpty() || !QFileInfo::exists(ownMarker_))
        for (int slot = 1; slot < 1000 && !writeOwnMarker(path(markerName(slot))); ++slot) {
        }

    BackupSettings settings;
    if (QFileInfo::exists(settingsPath())) {
        ReadBackupSettings(settingsPath(), settings);
    } else {
        WriteBackupSettings(settingsPath(), settings);
    }
    DeleteWhenStart = settings.DeleteWhenStart;
    DeleteWhenEnd = settings.DeleteWhenEnd;
    MinimumFreeStorage = settings.MinimumFreeStorage;

    // After an interrupted run every run backup stays available for the resume.
    if (!CrashDetect)
        prune(settings.NumberOfDaysToStore, now.date());

    backUpList = runBackups();
    BackUpList_NrOf = std::int16_t(backUpList.size());
    NewestFileDate = backUpList.isEmpty() ? QDateTime() : QFileInfo(path(backUpList.first())).lastModified();
    BackUpList_ActIndex = std::int16_t(BackUpList_NrOf - 1);
    return BackUpList_NrOf > 0 && CrashDetect;
}

QStringList ProgramBackup_Class::markers() const
{
    QStringList found;
    for (const QString& name : QDir(BackupFileArea).entryList({QStringLiteral("KR7_RUNNING*.tmp")}, QDir::Files))
        found << path(name);
    return found;
}

bool ProgramBackup_Class::ofAnotherRunningProgram(const std::optional<RunMarker>& marker) const
{
    // A marker of this process is of a run of it that did not end (the program object ended without
    // its end), and one of an earlier boot is of a process that no longer runs, whatever its id now.
    return marker && marker->pid != processId && marker->boot == bootId && processRuns && processRuns(marker->pid);
}

bool ProgramBackup_Class::writeOwnMarker(const QString& target)
{
    // Made whole under a name of its own and then given the marker's name, which fails when another
    // program took that name first: two programs starting at once never share one marker.
    QTemporaryFile part(path(QStringLiteral("KR7_MARKER_XXXXXX.part")));
    if (!part.open())
        return false;
    const QByteArray text = markerText(processId, bootId, ownProject_);
    if (part.write(text) != text.size() || !part.flush())
        return false;
    part.close();
    if (!part.rename(target))
        return false;
    part.setAutoRemove(false);
    ownMarker_ = target;
    return true;
}

void ProgramBackup_Class::NoteOpenProject(const QString& projectFile)
{
    if (ownMarker_.isEmpty() || projectFile == ownProject_)
        return;
    ownProject_ = projectFile;
    QSaveFile marker(ownMarker_);
    const QByteArray text = markerText(processId, bootId, ownProject_);
    if (marker.open(QIODevice::WriteOnly) && marker.write(text) == text.size())
        marker.commit();
}

bool ProgramBackup_Class::OfAnInterruptedRun(const QString& projectFile) const
{
    if (InterruptedProjects.isEmpty())
        return true;
    return std::any_of(InterruptedProjects.begin(), InterruptedProjects.end(), [&projectFile](const QString& p) {
        return p.isEmpty() ? projectFile.isEmpty() : sameFile(p, projectFile);
    });
}

bool ProgramBackup_Class::OpenInAnotherProgram(const QString& projectFile) const
{
    for (const QString& marker : markers()) {
        if (marker == ownMarker_)
            continue;
        const std::optional<RunMarker> other = ReadRunMarker(marker);
        if (ofAnotherRunningProgram(other) && sameFile(other->project, projectFile))
            return true;
    }
    return false;
}

void ProgramBackup_Class::prune(std::int32_t days, const QDate& today)
{
    for (const QString& name : runBackups()) {
        const QString file = path(name);
        const qint64 age = QFileInfo(file).lastModified().date().daysTo(today);
        if (age > days || days == 0)
            removeRunBackup(file);
    }
}

void ProgramBackup_Class::QuitSafe()
{
    if (!ownMarker_.isEmpty()) {
        QFile::remove(ownMarker_);
        ownMarker_.clear();
        return;
    }
    // Without a StartProgram: the markers this process made.
    for (const QString& marker : markers())
        if (const std::optional<RunMarker> m = ReadRunMarker(marker); m && m->pid == processId && m->boot == bootId)
            QFile::remove(marker);
}

bool ProgramBackup_Class::WriteIni()
{
    BackupSettings s{NumberOfDays, DeleteWhenStart, DeleteWhenEnd, MinimumFreeStorage};
    return WriteBackupSettings(settingsPath(), s, true);
}

bool ProgramBackup_Class::Option_Set(std::int32_t days, bool deleteWhenStart, bool deleteWhenEnd)
{
    NumberOfDays = days;
    DeleteWhenStart = deleteWhenStart;
    DeleteWhenEnd = deleteWhenEnd;
    BackupSettings s{NumberOfDays, DeleteWhenStart, DeleteWhenEnd, MinimumFreeStorage};
    return WriteBackupSettings(settingsPath(), s, false);
}

QStringList ProgramBackup_Class::runBackups() const
{
    QStringList names;
    const QStringList found =
        QDir(BackupFileArea).entryList({QStringLiteral("*.krb")}, QDir::Files, QDir::Name);
    for (const QString& name : found)
        if (isRunBackup(name))
            names << name;
    return names;
}

std::int16_t ProgramBackup_Class::RestoreIndex(std::int16_t index, const RestoreRun& restore, Prompt& prompt,
                                              const Texts& texts)
{
    if (index < 0 || index >= BackUpList_NrOf || index >= backUpList.size())
        return BackUpList_ActIndex;
    const QString& name = backUpList[index];
    const QString file = path(name);
    if (!QFileInfo(file).isFile()) {
        prompt.message(texts.Strings(TextFileNotFound) + name);
        return BackUpList_ActIndex;
    }
    try {
        LastAction = QStringLiteral("Återställning av backup 0 from ") +
                     QFileInfo(file).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (restore)
            restore(file);
    } catch (const std::exception&) {
        // The restore has said what went wrong; the current run backup stays the current one.
        return BackUpList_ActIndex;
    }
    return index;
}

void ProgramBackup_Class::DiffRestore(std::int16_t step, const RestoreRun& restore, Prompt& prompt, const Texts& texts)
{
    if (backUpList.isEmpty())
        return;
    // Any current entry may step, the oldest one too: only a step of 0 and a target before the oldest
    // entry are refused with the message.
    const int target = BackUpList_ActIndex + step;
    if (BackUpList_ActIndex >= 0 && step != 0 && target >= 0) {
        BackUpList_ActIndex = RestoreIndex(std::int16_t(target), restore, prompt, texts);
        return;
    }
    prompt.message(texts.Strings(TextCurrentIndex) + QString::number(BackUpList_ActIndex) + QLatin1Char('\n') +
                       texts.Strings(TextStoredRuns) + QString::number(BackUpList_NrOf) + QLatin1Char('\n') +
                       texts.Strings(TextStep) + QString::number(step),
                   Buttons::Ok, Icon::None, texts.Strings(TextCannotStep));
}

QStringList ProgramBackup_Class::FillList()
{
    QStringList rows;
    listedPaths_.clear();
    for (const QString& name : runBackups()) {
        if (listedPaths_.size() >= MaxListed)
            break;
        listedPaths_ << path(name);
        rows << RunBackupListText(name);
    }
    return rows;
}

int ProgramBackup_Class::DeleteSomeList(const QList<int>& selectedRows)
{
    int left = 0;
    for (int row = 0; row < listedPaths_.size(); ++row) {
        const QString& file = listedPaths_[row];
        if (!selectedRows.contains(row) || !file.endsWith(QLatin1String(".krb")) || !QFileInfo(file).isFile())
            continue;
        if (!removeRunBackup(file))
            ++left;
    }
    return left;
}

int ProgramBackup_Class::RemoveAll()
{
    int left = 0;
    for (const QString& name : runBackups())
        if (!removeRunBackup(path(name)))
            ++left;
    return left;
}

}  // namespace kr7

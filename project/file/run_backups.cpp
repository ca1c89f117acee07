#include "project/file/run_backups.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/safe_write.h"
#include "core/files/system_helpers.h"
#include "project/file/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>

namespace kr7 {

namespace {

// The dated copy needs more free room than this on the data folder's disk.
constexpr double RequiredFreeBytes = 1.0e9;

// Writing the newest backup: the writer's target is the backup while the flag is set.
struct WritingBackup {
    explicit WritingBackup(ProjectFileState& s) : state(s) { state.Pl_WritingBackup = -1; }
    ~WritingBackup() { state.Pl_WritingBackup = 0; }
    ProjectFileState& state;
};

}  // namespace

QString BackupNotesFile(const QString& backupFile)
{
    const QFileInfo info(backupFile);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".rtf"));
}

QString BackedUpProjectFile(const QString& headerPath, const QString& dataFolder)
{
    const QFileInfo file(headerPath);
    if (headerPath.isEmpty() || !file.isAbsolute() || file.suffix().compare(QLatin1String("kr7"), Qt::CaseInsensitive) != 0
        || !file.absoluteDir().exists())
        return {};
    const QString folder = QFileInfo(dataFolder).canonicalFilePath();
    if (!folder.isEmpty() && file.absoluteDir().canonicalPath() == folder)
        return {};
    return file.absoluteFilePath();
}

QString DatedBackupName(const QDateTime& moment, const QString& projectPath, const QString& actionText)
{
    QString name = projectPath;
    name.remove(QStringLiteral(".kr7"));
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    name = name.mid(cut + 1);
    if (projectPath.isEmpty())
        name = QStringLiteral("EjLagrad");
    QString text = QStringLiteral("KR7_") + moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("&") + name;
    if (!actionText.isEmpty())
        text += QStringLiteral("&") + actionText;
    return text + QStringLiteral(".krb");
}

void BackupProjectFiles(ProjectFileContext& ctx, const QDateTime& now)
{
    auto& fs = ctx.model.file;
    if (fs.Pl_ReadVersionField != 0)
        return;
    fs.Pl_WritingBackup = 0;
    const QDir folder(ctx.dataFolder);
    const QString dated = folder.filePath(DatedBackupName(now, fs.Ps_AktuelProjectFile, fs.Ps_ActionText));
    const QString newest = folder.filePath(QStringLiteral("KR7_BackUp.kr7"));
    const QString second = folder.filePath(QStringLiteral("KR7_BackUp_2.kr7"));
    const QString third = folder.filePath(QStringLiteral("KR7_BackUp_3.kr7"));
    // A data folder that takes no backup (read-only, a file in its place, a generation that cannot be
    // moved) is said once with the file and the reason, not before every run; the run goes on without
    // a backup and the generations stay as they are.
    namespace T = ProjectFileText;
    auto refused = [&](const QString& file, const QString& reason) {
        if (ctx.services.backupRefusalTold)
            return;
        ctx.services.backupRefusalTold = true;
        ctx.prompt.message(ctx.texts.Strings(T::SaveErrorFile) + QLatin1Char(' ') + QDir::toNativeSeparators(file)
                               + QLatin1Char('\n') + reason,
                           Buttons::Ok, Icon::Exclamation, ctx.texts.Strings(T::SaveErrorTitle));
    };
    if (!QDir().mkpath(ctx.dataFolder))
        return refused(ctx.dataFolder, ctx.texts.Strings(T::FolderCannotBeMade));
    // Whether the folder takes a file at all, before any generation is moved.
    {
        QTemporaryFile probe(folder.filePath(QStringLiteral("KR7_BackUp_XXXXXX.tmp")));
        if (!probe.open())
            return refused(newest, probe.errorString());
    }
    // Each generation takes its notes along: a generation never reads the notes of a newer one.
    for (const QString& file : {third, BackupNotesFile(third)})
        if (QFile::exists(file)) {
            QFile f(file);
            if (!f.remove())
                return refused(file, f.errorString());
        }
    for (const auto& [from, to] : {std::pair{second, third}, std::pair{newest, second}})
        for (const auto& [a, b] : {std::pair{from, to}, std::pair{BackupNotesFile(from), BackupNotesFile(to)}})
            if (QFile::exists(a)) {
                QFile f(a);
                if (!f.rename(b))
                    return refused(a, f.errorString());
            }
    // The previous state of the save flag belongs to the project; the backup is no save of it.
    const Integer fileError = fs.Pl_FileError;
    bool written = false;
    {
        WritingBackup writing(fs);
        written = WriteProjectFile(ctx);
    }
    fs.Pl_FileError = fileError;
    if (!written)
        return;
    ctx.services.backupRefusalTold = false;
    if (ctx.services.backupMade)
        ctx.services.backupMade();
    const double free = ctx.services.DiskFreeSpace ? ctx.services.DiskFreeSpace(ctx.dataFolder)
                                                   : kr7::DiskFreeSpace(ctx.dataFolder);
    if (free > RequiredFreeBytes && !QFile::exists(dated)) {
        // A dated copy that cannot be written is said; the copy replaces nothing and leaves no part of
        // itself, and the generations written stay as they are. The copy keeps the notes the newest
        // generation was written with beside itself (and no notes left by an earlier copy of its name).
        QString error;
        const QString notes = BackupNotesFile(newest), datedNotes = BackupNotesFile(dated);
        bool copied = CopyFileSafely(newest, dated, &error);
        if (copied && !QFile::exists(notes)) {
            QFile::remove(datedNotes);
        } else if (copied && !CopyFileSafely(notes, datedNotes, &error)) {
            QFile::remove(dated);  // the copy just written, which would read no notes of its own
            copied = false;
        }
        if (!copied) {
            ctx.prompt.message(ctx.texts.Strings(T::SaveErrorFile) + QLatin1Char(' ') + QDir::toNativeSeparators(dated) +
                                   QLatin1Char('\n') + error,
                               Buttons::Ok, Icon::Exclamation, ctx.texts.Strings(T::SaveErrorTitle));
        }
    }
}

void UndoGenerations::written(double changeStamp, const QDateTime& fileTime)
{
    stamps_[2] = stamps_[1];
    stamps_[1] = stamps_[0];
    stamps_[0] = changeStamp;
    times_[2] = times_[1];
    times_[1] = times_[0];
    times_[0] = fileTime;
}

bool UndoGenerations::stillOwn(int generation, const QDateTime& fileTime) const
{
    if (generation < 1 || generation > 3 || !stamps_[std::size_t(generation - 1)])
        return false;
    const QDateTime& own = times_[std::size_t(generation - 1)];
    return !own.isValid() || own == fileTime;
}

std::optional<UndoGenerations::Step> UndoGenerations::before(double currentStamp) const
{
    for (int g = 0; g < 3; ++g) {
        if (!stamps_[std::size_t(g)])
            return std::nullopt;
        if (*stamps_[std::size_t(g)] != currentStamp)
            return Step{g + 1, *stamps_[std::size_t(g)]};
    }
    return std::nullopt;
}

void UndoGenerations::wentBackTo(int generation)
{
    for (int moved = 1; moved < generation; ++moved) {
        stamps_[0] = stamps_[1];
        stamps_[1] = stamps_[2];
        stamps_[2].reset();
        times_[0] = times_[1];
        times_[1] = times_[2];
        times_[2] = QDateTime();
    }
}

bool DropNewestBackups(const QString& dataFolder, int count, QString* error)
{
    const QDir folder(dataFolder);
    const QString names[] = {folder.filePath(QStringLiteral("KR7_BackUp.kr7")), folder.filePath(QStringLiteral("KR7_BackUp_2.kr7")),
                             folder.filePath(QStringLiteral("KR7_BackUp_3.kr7"))};
    auto fail = [error](const QFile& f) {
        if (error)
            *error = QDir::toNativeSeparators(f.fileName()) + QStringLiteral(": ") + f.errorString();
        return false;
    };
    for (int step = 0; step < count; ++step) {
        for (const QString& file : {names[0], BackupNotesFile(names[0])}) {
            QFile newest(file);
            if (newest.exists() && !newest.remove())
                return fail(newest);
        }
        for (int g = 1; g < 3; ++g)
            for (const auto& [from, to] : {std::pair{names[g], names[g - 1]},
                                           std::pair{BackupNotesFile(names[g]), BackupNotesFile(names[g - 1])}}) {
                QFile older(from);
                if (older.exists() && !older.rename(to))
                    return fail(older);
            }
    }
    return true;
}

void RunWithBackup(const std::function<void()>& resetWorkTables, const std::function<void()>& saveBackup,
                   const std::function<void()>& calculate)
{
    if (resetWorkTables)
        resetWorkTables();
    if (saveBackup)
        saveBackup();
    if (calculate)
        calculate();
}

}  // namespace kr7

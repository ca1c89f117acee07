#include "project/file/project_file.h"

#include "project/file/project_body.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/message_boxes.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/safe_write.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/adress.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/settings/recent_projects.h"
#include "model/climate/climate_class.h"
#include "model/project/input_ranges.h"
#include "model/schedules/shema_grupp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>
#include <optional>

namespace kr7 {

namespace T = ProjectFileText;

namespace {

QString versionText(float v) { return QString::number(static_cast<double>(v), 'g', 10); }

// What an open may change besides the project model; put back when the read fails.
struct OpenSnapshot {
    explicit OpenSnapshot(ProjectFileContext& ctx) : model(ctx.model), names(ctx.names), settings(ctx.settings)
    {
        ctx.GS.tilldela_NyShemagrupp(schedules, ctx.prompt, ctx.texts);
    }

    void restore(ProjectFileContext& ctx)
    {
        ctx.model = model;
        ctx.names = names;
        settings.restore(ctx.settings);
        ctx.GS.RemoveShema_All();
        schedules.tilldela_NyShemagrupp(ctx.GS, ctx.prompt, ctx.texts);
    }

    ProjectModel model;
    BenämningarClass names;
    ProgramFileStateSnapshot settings;
    ShemaGrupp schedules;
};

}  // namespace

ProgramFileStateSnapshot::ProgramFileStateSnapshot(const ProgramSettings& settings)
    : fileVersion(settings.FileVersion), columns(settings.StaplesPropNrOfCol)
{
    for (int i = 0; i <= 5; ++i)
        partdesk[i] = settings.Partdesk(i);
    for (int V = -1; V <= 12; ++V) {
        auto layer = settings.LagerMaterial(V);
        layers[V + 1] = layer ? std::optional<LayerPart>(*layer) : std::nullopt;
    }
}

void ProgramFileStateSnapshot::restore(ProgramSettings& settings) const
{
    settings.FileVersion = fileVersion;
    settings.StaplesPropNrOfCol = columns;
    for (int i = 0; i <= 5; ++i)
        settings.setPartdesk(i, partdesk[i]);
    for (int V = -1; V <= 12; ++V)
        if (layers[V + 1])
            if (auto layer = settings.LagerMaterial(V))
                static_cast<LayerPart&>(*layer) = *layers[V + 1];
}

namespace {

void information(ProjectFileContext& ctx, const QString& text)
{
    if (ctx.services.information)
        ctx.services.information(text);
}

bool copyFileOver(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    return WriteFileSafely(target, in.readAll(), &error);
}

// One message: which file could not be saved, then why.
void saveError(ProjectFileContext& ctx, const QString& path, const QString& description)
{
    ctx.prompt.message(ctx.texts.Strings(T::SaveErrorFile) + QLatin1Char(' ') + QDir::toNativeSeparators(path) +
                           QStringLiteral("\n") + description,
                       Buttons::Ok, Icon::Exclamation, ctx.texts.Strings(T::SaveErrorTitle));
    ctx.model.file.Pl_FileError = -1;
}

}  // namespace

namespace {

// The first character of a locale's short format that is no part of a field, a quote or a blank.
QChar separatorOf(const QString& format, const QString& fieldLetters, QChar fallback)
{
    for (QChar c : format)
        if (!fieldLetters.contains(c) && c != QLatin1Char('\'') && c != QLatin1Char(' '))
            return c;
    return fallback;
}

}  // namespace

QString FileDateText(const QDateTime& moment, const QLocale& locale)
{
    const QString date = separatorOf(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("dMy"), QLatin1Char('/'));
    const QString time = separatorOf(locale.timeFormat(QLocale::ShortFormat), QStringLiteral("hHmszaAtp"), QLatin1Char(':'));
    return moment.toString(QStringLiteral("yyyy") + date + QStringLiteral("MM") + date + QStringLiteral("dd hh") + time
                           + QStringLiteral("mm") + time + QStringLiteral("ss"));
}

QString TemporaryCopyPath(const ProjectFileContext& ctx)
{
    return QDir(ctx.dataFolder).filePath(QStringLiteral("KR7LT.KR7"));
}

QString NewestBackupPath(const ProjectFileContext& ctx)
{
    return QDir(ctx.dataFolder).filePath(QStringLiteral("KR7_BackUp.kr7"));
}

namespace {

// Writes the project to target, its header naming headerPath; a failure's message names shownAs, the
// file the user knows.
bool writeProjectFile(ProjectFileContext& ctx, const QString& target, const QString& shownAs, const QString& headerPath)
{
    auto& fs = ctx.model.file;
    BinaryFile file;
    try {
        if (!file.open(target, BinaryFile::Mode::Write))
            throw FileError(FileError::PathFileAccessError, file.errorString());
        ctx.settings.FileVersion = static_cast<std::int32_t>(ProjectFileVersion);
        file.writeSingle(ProjectFileVersion);
        WriteProjectBody(file, ctx, headerPath, fs.Ps_AktuelProjectFile);
        if (!file.commit())
            throw FileError(FileError::DeviceIoError, file.errorString());
    } catch (const RuntimeError& e) {
        file.close();
        saveError(ctx, shownAs, e.message());
        return false;
    } catch (const std::exception& e) {
        file.close();
        saveError(ctx, shownAs, QString::fromLocal8Bit(e.what()));
        return false;
    }
    ctx.model.file.Pv_ProjectVersion = static_cast<std::int32_t>(ProjectFileVersion);
    fs.Pl_FileError = 0;
    return true;
}

}  // namespace

bool WriteProjectFile(ProjectFileContext& ctx, const QString& target)
{
    return writeProjectFile(ctx, target, target, target);
}

bool WriteProjectFile(ProjectFileContext& ctx)
{
    const auto& fs = ctx.model.file;
    if (fs.Pl_WritingBackup == 0)
        return WriteProjectFile(ctx, fs.Ps_AktuelProjectFile);
    // The newest backup's header names the project's own file, which it is a backup of: the resume of
    // an interrupted run takes the project up again under that name.
    const QString backup = NewestBackupPath(ctx);
    return writeProjectFile(ctx, backup, backup, fs.Ps_AktuelProjectFile);
}

bool SaveProject(ProjectFileContext& ctx)
{
    auto& fs = ctx.model.file;
    QDir().mkpath(ctx.dataFolder);
    const QString temporary = TemporaryCopyPath(ctx);
    if (!writeProjectFile(ctx, temporary, fs.Ps_AktuelProjectFile.isEmpty() ? temporary : fs.Ps_AktuelProjectFile,
                          temporary))
        return false;
    if (fs.Ps_AktuelProjectFile.isEmpty())
        return true;
    QString error;
    if (!copyFileOver(temporary, fs.Ps_AktuelProjectFile, error)) {
        saveError(ctx, fs.Ps_AktuelProjectFile, error);
        return false;
    }
    return true;
}

int OpenProjectFile(ProjectFileContext& ctx, const QString& path, int displayMode)
{
    auto& m = ctx.model;
    auto& fs = m.file;
    fs.Pl_FileError = 0;
    // The results' column picked last belongs to the project that was open: the next result asks again.
    fs.Pv_StapleIndex = -1;
    OpenSnapshot snapshot(ctx);

    BinaryFile file;
    float v = 0.0f;
    int status = 0;
    bool reading = false;
    bool bodyRead = false;  // the file is no 1995 project, whose body is not read
    auto fail = [&]() {
        information(ctx, {});
        const bool quiet = fs.Pl_Unattended != 0
            || (ctx.services.watchFolderActive && ctx.services.watchFolderActive());
        file.close();
        // The project stays as it was before the open: a half-read project under the new name could
        // later be saved over a good file.
        snapshot.restore(ctx);
        if (reading && ctx.services.readEnds)
            ctx.services.readEnds(false);
        reading = false;
        const bool noProjectYet = ctx.services.projectOpen && !ctx.services.projectOpen();
        if (!quiet)
            ctx.prompt.message(ctx.texts.Strings(T::ReadError) + QStringLiteral("\n")
                                   + ctx.texts.Strings(noProjectYet ? T::ReadErrorNewProject : T::ReadError2),
                               Buttons::Ok, Icon::Exclamation, ctx.texts.Strings(T::ReadErrorTitle) + QStringLiteral(")"));
        fs.Pl_FileError = -1;
        return 1;
    };

    try {
        if (!file.open(path, BinaryFile::Mode::Read))
            return fail();
        if (file.size() >= 4)
            v = file.readSingle();
        fs.Pv_ProjectVersion = WholeFromFile<std::int32_t>(v, WholeRounding::Nearest).value_or(0);
        if (!(v >= 199500.0f && v <= 300000.0f)) {
            ctx.prompt.message(ctx.texts.Strings(T::CannotReadAsProject).arg(QDir::toNativeSeparators(path)),
                               Buttons::Ok);
            file.close();
            fs.Pl_OpenFailed = -1;
            fs.Pl_FileError = -1;
            return 0;
        }
        const QString stamp = FileDateText(QFileInfo(path).lastModified(), QLocale::system());
        QString info;
        if (fs.Pl_Unattended == 0) {
            if (v >= 200201.0f) {
                info = ctx.texts.Strings(T::InfoHead) + QStringLiteral("\n") + ctx.texts.Strings(T::InfoVersion)
                    + versionText(v) + QStringLiteral("\n") + ctx.texts.Strings(T::InfoDate) + stamp;
                information(ctx, info);
            } else if (displayMode == 1) {
                const QString notice = ctx.texts.Strings(T::OldNotice) + versionText(v).left(4) + QStringLiteral(")\n\n")
                    + ctx.texts.Strings(T::OldNotice2) + QStringLiteral("\n\n")
                    + ctx.texts.Strings(T::OldNotice3) + QStringLiteral("\n\n")
                    + ctx.texts.Strings(T::OldNotice4) + QStringLiteral("\n\n")
                    + ctx.texts.Strings(T::OldNotice5) + QStringLiteral("\n\n")
                    + ctx.texts.Strings(T::InfoVersion) + versionText(v) + QStringLiteral("\n\n\n")
                    + ctx.texts.Strings(T::InfoDate) + stamp;
                if (ctx.services.waitNotice)
                    ctx.services.waitNotice(notice);
                else
                    ctx.prompt.message(notice, Buttons::Ok);
            }
        }
        // The body's readers may change v (an inner version field): what the file is was settled here.
        bodyRead = v >= 199601.0f;
        if (ctx.services.readBegins)
            ctx.services.readBegins();
        reading = true;
        // A file of 1995 is not read at all (below); any other starts from the defaults.
        const bool fromDefaults = v >= 199601.0f && ctx.services.startFromDefaults;
        if (fromDefaults)
            ctx.services.startFromDefaults(ctx);
        auto tag = [&](const char* range) {
            if (fs.Pl_Unattended == 0)
                information(ctx, info + QStringLiteral("\n") + ctx.texts.Strings(T::ReadingAs) + QLatin1String(range));
        };
        if (v < 199601.0f) {
            information(ctx, info + QStringLiteral("\n") + ctx.texts.Strings(T::ReadingAs) + QStringLiteral(" KR7-1995"));
            // The program's own yes/no question; the heading its caller gives it (text 192) the box keeps
            // hidden.
            MessageBoxes boxes(ctx.prompt, ctx.texts);
            if (boxes.OkForm(ctx.texts.Strings(T::Question1995) + versionText(v) + QStringLiteral("\n")
                             + ctx.texts.Strings(T::Question1995b))
                != BoxAnswers::Yes) {
                file.close();
                if (ctx.services.readEnds)
                    ctx.services.readEnds(false);
                information(ctx, {});
                fs.Pl_FileError = -1;
                return 1;
            }
            // Nothing of such a file is read: the project in memory stays as it was, but it no longer
            // belongs to a file, so that the next Save asks for a name instead of writing the previous
            // project's data over the old file.
            fs.Ps_AktuelProjectFile.clear();
            fs.Ps_StoredProjectFile.clear();
            status = 0;
        } else if (v < 199801.0f) {
            tag(" KR7-1996");
            status = ReadOldProjectBody(file, ctx, v);
        } else {
            if (v < 199901.0f) tag(" KR7-1998");
            else if (v < 200101.0f) tag(" KR7-2000");
            else if (v < 200301.0f) tag(" KR7-2002");
            else if (v < 210001.0f) tag(" KR7-2007");
            else if (v < 220001.0f) tag(" KR7-2200");
            else {
                if (fs.Pl_Unattended == 0)
                    ctx.prompt.message(ctx.texts.Strings(T::NewerVersion), Buttons::Ok);
                ctx.prompt.beep();
            }
            status = ReadProjectBody(file, ctx, v);
        }
        if (status == 0 && fromDefaults && ctx.services.typeDefaults)
            ctx.services.typeDefaults(m, m.kr.Kr_Byggnad_Typ(0));
    } catch (const std::exception&) {
        return fail();
    }
    if (status != 0)
        return fail();
    file.close();
    if (ctx.services.readEnds)
        ctx.services.readEnds(true);
    if (bodyRead)
        BringReadInputsIntoRange(ctx);
    // The opened project calculates with its own climate, whatever was loaded before (a standard-
    // climate place under the same climate number included); the reader skips a climate it holds.
    if (ctx.services.ReadClimateFile)
        ctx.services.ReadClimateFile(m.kv.Kr_ClimateSite);
    fs.Pl_FileError = 0;
    if (fs.Pl_Unattended == 0)
        information(ctx, {});
    return 1;
}

void BringReadInputsIntoRange(ProjectFileContext& ctx)
{
    ctx.services.broughtIntoRange.clear();
    const std::vector<InputOutsideRange> outside = BringInputsIntoRange(ctx.model, ctx.texts);
    if (outside.empty())
        return;
    // The values as the project holds them, Single ("1e+30", "-0.3").
    auto number = [](double value) { return PlainText(DynamicValue(static_cast<float>(value))); };
    QString text = ctx.texts.Strings(T::InputsBroughtIntoRange);
    // One value under one name in its window (a load the window holds for both day types of a building
    // with one) is named once.
    QStringList lines;
    for (const InputOutsideRange& input : outside) {
        const double taken = NearestInRange(input.value, input.range);
        const QString line = input.name + QStringLiteral(": ") + number(input.value) + QStringLiteral(" -> ") + number(taken);
        if (lines.contains(line))
            continue;
        lines << line;
        ctx.services.broughtIntoRange.push_back({input.name, number(input.value), taken});
    }
    for (const QString& line : lines)
        text += QLatin1Char('\n') + line;
    if (ctx.services.ReportMessage)
        ctx.services.ReportMessage(text);
    else
        ctx.prompt.message(text, Buttons::Ok, Icon::Exclamation);
}

int LoadProject(ProjectFileContext& ctx, int displayMode)
{
    auto& fs = ctx.model.file;
    fs.Pl_FileError = 0;
    fs.Pv_StapleIndex = -1;
    const QString path = fs.Ps_AktuelProjectFile;
    const QFileInfo info(path);
    if (path.isEmpty() || path.contains(QChar(0))) {
        ctx.prompt.message(ctx.texts.Strings(T::InvalidPath) + path, Buttons::Ok, Icon::None,
                           ctx.texts.Strings(T::MissingTitle));
        fs.Pl_FileError = -1;
        return 1;
    }
    if (!info.exists() || info.isDir()) {
        ctx.prompt.message(ctx.texts.Strings(T::Missing) + QStringLiteral("\r") + path + QStringLiteral(" !"), Buttons::Ok,
                           Icon::None, ctx.texts.Strings(T::MissingTitle));
        fs.Pl_OpenFailed = -1;
        fs.Pl_FileError = -1;
        return 1;
    }
    OpenProjectFile(ctx, path, displayMode);
    return 1;
}

int OpenProjectOrTemplate(ProjectFileContext& ctx, const QString& path, std::int16_t clearStoredResults,
                          int displayMode)
{
    auto& fs = ctx.model.file;
    const QFileInfo info(path);
    const QString folder = info.exists() ? info.absolutePath() : QString();
    AdressSpecPtr projectEntry;
    try {
        projectEntry = ctx.settings.Adress().Project();
    } catch (const std::exception&) {
        projectEntry = nullptr;
    }
    if (!folder.isEmpty() && projectEntry && projectEntry->Update != 0)
        projectEntry->Dir = folder;
    if (!info.exists())
        return 0;
    // The project's names before the open; a failed open gives them back.
    const QString oldTitle = fs.Ps_ProjectTitle;
    const QString oldStored = fs.Ps_StoredProjectFile;
    const QString oldPath = fs.Ps_AktuelProjectFile;
    fs.Ps_ProjectTitle = info.fileName();
    fs.Ps_StoredProjectFile = path;
    fs.Ps_AktuelProjectFile = path;
    // The file enters the recent-files list once it has been read (below): a file that could not be
    // read would otherwise stand first in the list, and the start's "last saved" would open it.
    if (path.right(3).toUpper() == QLatin1String("KR7")) {
        LoadProject(ctx, displayMode);
    } else if (ctx.services.LoadTemplateFile) {
        ctx.services.LoadTemplateFile(ctx, path);
    } else {
        // No template reader in this program: the file cannot be taken as a project.
        ctx.prompt.message(ctx.texts.Strings(T::NotAProject) + QLatin1Char(' ') + QDir::toNativeSeparators(path),
                           Buttons::Ok, Icon::Exclamation);
        fs.Pl_OpenFailed = -1;
        fs.Pl_FileError = -1;
    }
    if (fs.Pl_FileError == 0) {
        // The year result is the open project's until a file has been read in its place: a file that
        // could not be read leaves the project as it was, and its result with it, all of it (cleared
        // before the read, the electricity, hot water and internal loads would be 0 beside the heat).
        if (ctx.services.resetResultSet)
            ctx.services.resetResultSet();
        // A template is read into the open project, which stays without a file of its own: the list,
        // whose entries open as projects, names project files only.
        if (path.right(3).toUpper() == QLatin1String("KR7"))
            SetMemory(ctx.settings, path);
        if (ctx.services.activateProject)
            ctx.services.activateProject(clearStoredResults);
        if (projectEntry && projectEntry->Update == 1)
            projectEntry->Dir = folder;
    } else {
        fs.Ps_ProjectTitle = oldTitle;
        fs.Ps_StoredProjectFile = oldStored;
        fs.Ps_AktuelProjectFile = oldPath;
    }
    return 0;
}

float ReadBatchInput(ProjectFileContext& ctx, const QString& path)
{
    auto& area = ctx.model.building.Kr_Totalyta;
    const float kept = area;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ctx.prompt.message(ctx.texts.Strings(T::NoFile).arg(QDir::toNativeSeparators(path)), Buttons::Ok);
        return kept;
    }
    BinaryFile file;
    try {
        if (!file.open(path, BinaryFile::Mode::Read))
            return kept;
        file.readSingle();
        file.readString();
        for (int k = 0; k < 3; ++k) {
            for (int f = 0; f < 4; ++f) file.readSingle();
            file.readInteger();
        }
        for (int f = 0; f < 4; ++f) file.readSingle();
        for (int k = 0; k < 3; ++k) {
            for (int f = 0; f < 4; ++f) file.readSingle();
            file.readInteger();
        }
        for (int f = 0; f < 4; ++f) file.readSingle();
        for (int i = 0; i < 4; ++i) file.readInteger();
        for (int i = 0; i < 4 + 5 + 5 + 1 + 4; ++i) file.readSingle();
        file.readString();
        file.readInteger();
        const float value = file.readSingle();
        file.close();
        area = value;
        return value;
    } catch (const std::exception&) {
        file.close();
        return kept;
    }
}

}  // namespace kr7

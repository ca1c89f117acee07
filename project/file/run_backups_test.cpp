#include "project/file/run_backups.h"

#include "project/file/project_file.h"
#include "project/file/variable_dump.h"

#include "core/numbers/dynamic_value.h"
#include "core/settings/benamningar.h"
#include "core/settings/program_settings.h"
#include "core/testing/disk_full.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "model/climate/climate_class.h"
#include "model/schedules/shema_grupp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <vector>

#include "project/file/project_test_support.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::NumberTexts;

struct Backups : ::testing::Test {
    Backups()
    {
        env.programFolder = dir.path();
        env.tempFolder = dir.path();
        env.registryFolder = dir.filePath(QStringLiteral("registry"));
        settings = std::make_unique<ProgramSettings>(env);
    }
    ProjectFileContext context()
    {
        ProjectFileContext c{model, *settings, GS, names, climate, prompt, texts, USERDAY_I, data(), dir.path(), {}};
        c.services.DiskFreeSpace = [this](const QString&) { return freeBytes; };
        return c;
    }
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString inData(const QString& name) const { return QDir(data()).filePath(name); }
    QStringList datedCopies() const
    {
        return QDir(data()).entryList(QStringList{QStringLiteral("*.krb")}, QDir::Files);
    }

    QTemporaryDir dir;
    SettingsEnvironment env;
    std::unique_ptr<ProgramSettings> settings;
    ShemaGrupp GS;
    BenämningarClass names;
    ClimateClass climate;
    testing::ScriptedPrompt prompt;
    std::int16_t USERDAY_I = 1;
    NumberTexts texts;
    ProjectModel model;
    double freeBytes = 2.0e9;
};

TEST_F(Backups, TheDatedCopyIsNamedByMomentProjectAndAction)
{
    const QDateTime at(QDate(2016, 5, 2), QTime(14, 3, 5));
    EXPECT_EQ(DatedBackupName(at, QStringLiteral("C:\\Projekt\\Hus.kr7"), QStringLiteral("Load file")),
              QStringLiteral("KR7_20160502-140305&Hus&Load file.krb"));
    EXPECT_EQ(DatedBackupName(at, QStringLiteral("/home/a/Hus.kr7"), QString()), QStringLiteral("KR7_20160502-140305&Hus.krb"));
    EXPECT_EQ(DatedBackupName(at, QString(), QString()), QStringLiteral("KR7_20160502-140305&EjLagrad.krb"));
}

TEST_F(Backups, GenerationsRotateAndOneDatedCopyIsMadePerSecond)
{
    auto ctx = context();
    model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("Hus.kr7"));
    const QDateTime at(QDate(2016, 5, 2), QTime(14, 3, 5));
    BackupProjectFiles(ctx, at);
    EXPECT_TRUE(QFile::exists(inData(QStringLiteral("KR7_BackUp.kr7"))));
    EXPECT_FALSE(QFile::exists(inData(QStringLiteral("KR7_BackUp_2.kr7"))));
    EXPECT_EQ(datedCopies(), QStringList{QStringLiteral("KR7_20160502-140305&Hus.krb")});
    EXPECT_EQ(model.file.Pl_WritingBackup, 0);

    model.building.Kr_Totalyta = 111.0f;
    BackupProjectFiles(ctx, at);
    model.building.Kr_Totalyta = 222.0f;
    BackupProjectFiles(ctx, at.addSecs(1));
    EXPECT_TRUE(QFile::exists(inData(QStringLiteral("KR7_BackUp_3.kr7"))));
    EXPECT_EQ(datedCopies().size(), 2);
    // The newest generation holds the latest state, the oldest the first.
    model.file.Ps_AktuelProjectFile = inData(QStringLiteral("KR7_BackUp.kr7"));
    model.building.Kr_Totalyta = 0.5f;
    LoadProject(ctx, 0);
    EXPECT_EQ(model.building.Kr_Totalyta, 222.0f);
    model.file.Ps_AktuelProjectFile = inData(QStringLiteral("KR7_BackUp_2.kr7"));
    LoadProject(ctx, 0);
    EXPECT_EQ(model.building.Kr_Totalyta, 111.0f);
}

// The newest generation's header names the project's own file, the file a resume takes the project up
// under: read back, the stored path is that file (empty for a project without one). A header naming no
// project file of a folder that exists, or naming a file of the data folder (the backup itself, as an
// earlier edition wrote it), names none.
TEST_F(Backups, TheNewestGenerationNamesTheProjectFileItIsABackupOf)
{
    auto ctx = context();
    const QString own = dir.filePath(QStringLiteral("Hus.kr7"));
    for (const QString& project : {own, QString()}) {
        SCOPED_TRACE(project.toStdString());
        model.file.Ps_AktuelProjectFile = project;
        BackupProjectFiles(ctx, QDateTime(QDate(2016, 5, 2), QTime(14, 3, 5)));
        model.file.Ps_AktuelProjectFile = inData(QStringLiteral("KR7_BackUp.kr7"));
        model.file.Ps_StoredProjectFile = QStringLiteral("-");
        ASSERT_EQ(OpenProjectFile(ctx, model.file.Ps_AktuelProjectFile, 0), 1);
        EXPECT_EQ(model.file.Ps_StoredProjectFile, project);
        EXPECT_EQ(BackedUpProjectFile(model.file.Ps_StoredProjectFile, data()), project);
    }
    EXPECT_EQ(BackedUpProjectFile(inData(QStringLiteral("KR7_BackUp.kr7")), data()), QString());
    EXPECT_EQ(BackedUpProjectFile(inData(QStringLiteral("KR7LT.KR7")), data()), QString());
    EXPECT_EQ(BackedUpProjectFile(dir.filePath(QStringLiteral("borta/Hus.kr7")), data()), QString());
    EXPECT_EQ(BackedUpProjectFile(QStringLiteral("Hus.kr7"), data()), QString());
    EXPECT_EQ(BackedUpProjectFile(dir.filePath(QStringLiteral("Hus.kr7_graph")), data()), QString());
    EXPECT_EQ(BackedUpProjectFile(dir.filePath(QStringLiteral("HUS.KR7")), data()), dir.filePath(QStringLiteral("HUS.KR7")));
    // The save's own file names the temporary copy, as before.
    model.file.Ps_AktuelProjectFile = own;
    ASSERT_TRUE(SaveProject(ctx));
    ASSERT_EQ(OpenProjectFile(ctx, own, 0), 1);
    EXPECT_EQ(model.file.Ps_StoredProjectFile, TemporaryCopyPath(ctx));
}

// Two projects with notes of their own are backed up one after the other. Each generation and each
// dated copy, opened as a restore opens it, reads the notes it was written with, and the restored
// project saved under a name of its own takes them along.
TEST_F(Backups, EveryGenerationAndDatedCopyKeepsItsOwnNotes)
{
    const auto backUp = [&](const char* project, const QByteArray& words, const QDateTime& at) {
        const QString work = dir.filePath(QStringLiteral("work_%1.rtf").arg(QLatin1String(project)));
        ASSERT_TRUE(testing::putFileBytes(work, words));
        model = ProjectModel();
        model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("%1.kr7").arg(QLatin1String(project)));
        model.bs.Kr_NoteMode = 1;
        model.bs.Ps_NotesFile = work;
        model.bs.NotesTempFile = work;
        auto ctx = context();
        BackupProjectFiles(ctx, at);
    };
    const QDateTime at(QDate(2016, 5, 2), QTime(14, 3, 5));
    backUp("Kontor", "{\\rtf1 Kontor notes}", at);
    backUp("Skola", "{\\rtf1 Skola notes}", at.addSecs(1));
    ASSERT_EQ(datedCopies().size(), 2);

    const auto notesOf = [&](const QString& file) {
        model = ProjectModel();
        model.bs.NotesTempFile = dir.filePath(QStringLiteral("restored.rtf"));
        auto ctx = context();
        OpenProjectFile(ctx, file, 0);
        EXPECT_EQ(model.file.Pl_FileError, 0) << file.toStdString();
        EXPECT_EQ(model.bs.Kr_NoteMode, 1);
        return testing::fileBytes(model.bs.NotesTempFile);
    };
    EXPECT_EQ(notesOf(inData(QStringLiteral("KR7_BackUp.kr7"))), QByteArray("{\\rtf1 Skola notes}"));
    EXPECT_EQ(notesOf(inData(QStringLiteral("KR7_BackUp_2.kr7"))), QByteArray("{\\rtf1 Kontor notes}"));
    EXPECT_EQ(notesOf(inData(QStringLiteral("KR7_20160502-140306&Skola.krb"))), QByteArray("{\\rtf1 Skola notes}"));
    EXPECT_EQ(notesOf(inData(QStringLiteral("KR7_20160502-140305&Kontor.krb"))), QByteArray("{\\rtf1 Kontor notes}"));

    // Saved under a name of its own, the restored project keeps its notes beside it.
    auto ctx = context();
    const QString saved = dir.filePath(QStringLiteral("Kontor igen.kr7"));
    model.file.Ps_AktuelProjectFile = saved;
    ASSERT_TRUE(WriteProjectFile(ctx, saved));
    EXPECT_EQ(testing::fileBytes(dir.filePath(QStringLiteral("Kontor igen.rtf"))), QByteArray("{\\rtf1 Kontor notes}"));

    // Undo drops the newest generation: its notes go with it and the older generation's move up.
    ASSERT_TRUE(DropNewestBackups(data(), 1));
    EXPECT_EQ(notesOf(inData(QStringLiteral("KR7_BackUp.kr7"))), QByteArray("{\\rtf1 Kontor notes}"));
    EXPECT_FALSE(QFile::exists(inData(QStringLiteral("KR7_BackUp_2.rtf"))));
}

TEST_F(Backups, NoDatedCopyWithoutRoomAndNoBackupWhileRestoring)
{
    auto ctx = context();
    freeBytes = 1.0e9;
    BackupProjectFiles(ctx, QDateTime(QDate(2016, 5, 2), QTime(14, 3, 5)));
    EXPECT_TRUE(QFile::exists(inData(QStringLiteral("KR7_BackUp.kr7"))));
    EXPECT_TRUE(datedCopies().isEmpty());

    QFile::remove(inData(QStringLiteral("KR7_BackUp.kr7")));
    model.file.Pl_ReadVersionField = -1;
    BackupProjectFiles(ctx, QDateTime(QDate(2016, 5, 2), QTime(14, 3, 9)));
    EXPECT_FALSE(QFile::exists(inData(QStringLiteral("KR7_BackUp.kr7"))));
}

// A dated copy that cannot be written (here its name leads into a folder that is not there) is told
// with the file and the reason; the newest generation is written all the same and nothing else is
// left in the folder.
TEST_F(Backups, ADatedCopyThatCannotBeWrittenIsSaid)
{
    auto ctx = context();
    model.file.Ps_AktuelProjectFile = dir.filePath(QStringLiteral("Hus.kr7"));
    const QDateTime at(QDate(2016, 5, 2), QTime(14, 3, 5));
    ASSERT_TRUE(QDir().mkpath(data()));
    const QString dated = inData(DatedBackupName(at, model.file.Ps_AktuelProjectFile, QString()));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/Hus.krb")), dated));
    BackupProjectFiles(ctx, at);
    EXPECT_TRUE(QFile::exists(inData(QStringLiteral("KR7_BackUp.kr7"))));
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(texts.Strings(ProjectFileText::SaveErrorFile) + QLatin1Char(' ') +
                                                QDir::toNativeSeparators(dated) + QLatin1Char('\n')))
        << prompt.messages()[0].toStdString();
    EXPECT_GT(prompt.messages()[0].size(), (texts.Strings(ProjectFileText::SaveErrorFile) + dated).size() + 2);
    EXPECT_EQ(prompt.shown().back().title, texts.Strings(ProjectFileText::SaveErrorTitle));
    EXPECT_EQ(QDir(data()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QFileInfo(dated).fileName(), QStringLiteral("KR7_BackUp.kr7")}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

// A data folder that takes no backup is said once with the file and a reason, not before every run, and
// the generations there stay as they were; once a backup is written again a later refusal is said again.
TEST_F(Backups, ADataFolderThatTakesNoBackupIsSaidOnce)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;   // makes the folder refuse
        std::function<void()> mend;
        QString file;                  // the file the message names
        QString reason;                // the reason, when it is the program's own
    };
    const QString third = inData(QStringLiteral("KR7_BackUp_3.kr7"));
    const Case cases[] = {
        {"a file where the folder should be",
         [&] { ASSERT_TRUE(testing::putFileBytes(data(), "x")); }, [&] { QFile::remove(data()); }, data(),
         texts.Strings(ProjectFileText::FolderCannotBeMade)},
        {"an oldest generation that cannot be removed",
         [&] {
             ASSERT_TRUE(QDir().mkpath(third + QStringLiteral("/inside")));
             ASSERT_TRUE(testing::putFileBytes(inData(QStringLiteral("KR7_BackUp_2.kr7")), "second"));
         },
         [&] { QDir(third).removeRecursively(); }, third, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(data()).removeRecursively();
        QFile::remove(data());
        prompt.clear();
        auto ctx = context();
        c.spoil();
        const QDateTime at(QDate(2016, 5, 2), QTime(14, 3, 5));
        BackupProjectFiles(ctx, at);
        BackupProjectFiles(ctx, at.addSecs(1));
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        const QString head = texts.Strings(ProjectFileText::SaveErrorFile) + QLatin1Char(' ') + QDir::toNativeSeparators(c.file) + QLatin1Char('\n');
        EXPECT_TRUE(prompt.messages()[0].startsWith(head)) << prompt.messages()[0].toStdString();
        EXPECT_GT(prompt.messages()[0].size(), head.size()) << "no reason";
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(prompt.messages()[0].mid(head.size()), c.reason);
        }
        EXPECT_EQ(model.file.Pl_WritingBackup, 0);
        EXPECT_FALSE(QFileInfo(inData(QStringLiteral("KR7_BackUp.kr7"))).isFile());
        if (QFileInfo(data()).isDir()) {
            EXPECT_EQ(testing::fileBytes(inData(QStringLiteral("KR7_BackUp_2.kr7"))), QByteArray("second"));
        }
        // Mended, the backup is written; refused again later, it is said again.
        c.mend();
        BackupProjectFiles(ctx, at.addSecs(2));
        EXPECT_TRUE(QFileInfo(inData(QStringLiteral("KR7_BackUp.kr7"))).isFile());
        EXPECT_EQ(prompt.messages().size(), 1);
        QDir(data()).removeRecursively();
        c.spoil();
        BackupProjectFiles(ctx, at.addSecs(3));
        EXPECT_EQ(prompt.messages().size(), 2);
        c.mend();
    }
}

// Undo goes back to the newest generation of the open project that holds another state than the
// project's now; generations written before the project was opened are never gone back to.
TEST(UndoGenerationsTest, TheStateBeforeTheLastChangeIsTheNewestOtherGenerationOfTheOpenProject)
{
    struct Case {
        const char* what;
        std::vector<double> written;  // change stamps of the generations written, oldest first
        bool forgotAfter;              // another project was opened after them
        double now;                    // the project's change stamp now
        std::optional<int> generation;
        double stamp;
    };
    const Case cases[] = {
        {"nothing written", {}, false, 5, std::nullopt, 0},
        {"a change calculated", {4, 5}, false, 5, 2, 4},
        {"a change not yet calculated", {4}, false, 5, 1, 4},
        {"recalculations after the change", {4, 5, 5}, false, 5, 3, 4},
        {"no earlier state of the project", {5}, false, 5, std::nullopt, 0},
        {"only recalculations", {5, 5, 5}, false, 5, std::nullopt, 0},
        {"another project opened since", {4, 5}, true, 7, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoGenerations u;
        for (double s : c.written)
            u.written(s);
        if (c.forgotAfter)
            u.forget();
        const std::optional<UndoGenerations::Step> step = u.before(c.now);
        ASSERT_EQ(step.has_value(), c.generation.has_value());
        if (step) {
            EXPECT_EQ(step->generation, *c.generation);
            EXPECT_EQ(step->stamp, c.stamp);
        }
    }
    // Going back drops the newer generations: the state gone back to is the newest, and the one
    // before it comes next; nothing older than the generations kept comes back.
    UndoGenerations u;
    for (double s : {3.0, 4.0, 5.0})
        u.written(s);
    u.wentBackTo(2);
    ASSERT_TRUE(u.before(4).has_value());
    EXPECT_EQ(u.before(4)->generation, 2);
    EXPECT_EQ(u.before(4)->stamp, 3);
    u.wentBackTo(2);
    EXPECT_FALSE(u.before(3).has_value());
}

// A generation is this program's own while its file keeps the time it had when written (a rotation or
// a step back moves the time with the file); another program's write gives it another time.
TEST(UndoGenerationsTest, AGenerationAnotherProgramWroteIsNoLongerOwn)
{
    const QDateTime t1(QDate(2026, 5, 4), QTime(10, 0, 1)), t2 = t1.addSecs(1), t3 = t1.addSecs(2);
    UndoGenerations u;
    EXPECT_FALSE(u.stillOwn(1, t1));
    u.written(4, t1);
    u.written(5, t2);
    EXPECT_TRUE(u.stillOwn(1, t2));
    EXPECT_TRUE(u.stillOwn(2, t1));
    EXPECT_FALSE(u.stillOwn(1, t3));
    EXPECT_FALSE(u.stillOwn(2, t2));
    EXPECT_FALSE(u.stillOwn(3, t1));
    u.wentBackTo(2);
    EXPECT_TRUE(u.stillOwn(1, t1));
    // Written without a time: not compared.
    u.written(6);
    EXPECT_TRUE(u.stillOwn(1, t3));
    u.forget();
    EXPECT_FALSE(u.stillOwn(1, t1));
}

TEST_F(Backups, DroppingTheNewestGenerationsMovesTheOlderOnesUp)
{
    const QString names[] = {QStringLiteral("KR7_BackUp.kr7"), QStringLiteral("KR7_BackUp_2.kr7"),
                             QStringLiteral("KR7_BackUp_3.kr7")};
    auto fill = [&] {
        QDir().mkpath(data());
        for (int g = 0; g < 3; ++g) {
            QFile f(inData(names[g]));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray::number(g + 1));
        }
    };
    auto contents = [&](int g) {
        QFile f(inData(names[g]));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none");
    };
    fill();
    ASSERT_TRUE(DropNewestBackups(data(), 1));
    EXPECT_EQ(contents(0), "2");
    EXPECT_EQ(contents(1), "3");
    EXPECT_EQ(contents(2), "none");
    fill();
    ASSERT_TRUE(DropNewestBackups(data(), 2));
    EXPECT_EQ(contents(0), "3");
    EXPECT_EQ(contents(1), "none");
    EXPECT_EQ(contents(2), "none");
}

TEST_F(Backups, VariableDumpLines)
{
    auto ctx = context();
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(PrintVariableLine(DynamicValue(12.5f), QStringLiteral("x"), sv), QStringLiteral("x= 12,5 "));
    EXPECT_EQ(PrintVariableLine(DynamicValue(-3.0f), QStringLiteral("x"), sv), QStringLiteral("x=-3 "));
    EXPECT_EQ(PrintVariableLine(DynamicValue(), QStringLiteral("Bl_Vind"), sv), QStringLiteral("Bl_Vind="));
    model.lv.Ll_Max_rumstyper = 0.0f;
    // The building angle as the project holds it, a negative one too.
    model.envelope.omgivning.ByggnadsVinkel = -30.0f;
    const QStringList lines = ProjectVariableLines(ctx, sv);
    EXPECT_TRUE(lines.contains(ctx.texts.Strings(1610) + QStringLiteral("=-30 "))) << lines.join(u'|').toStdString();
    const qsizetype at = lines.indexOf(QStringLiteral("Ll_Max_rumstyper= 0 "));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.at(at + 1), QStringLiteral("I = 1 "));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kr_Antal_ExtraEl= 0 ")));
    EXPECT_EQ(lines.first(), QStringLiteral("v= 201605 "));
    EXPECT_EQ(lines.last(), QStringLiteral("v= 201605 "));
    ASSERT_TRUE(DumpProjectVariables(ctx, sv));
    EXPECT_TRUE(QFile::exists(inData(QStringLiteral("prfil.txt"))));
}

}  // namespace
}  // namespace kr7

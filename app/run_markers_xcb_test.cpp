// Two programs of one user at once, and a program killed as `kill -9` kills it, on the installation of
// the test: the other program is a process of its own (kr7_run_probe, beside the tests) with a project
// open; this process is the program the user starts next.
#include "app/wiring_fixture.h"
#include "core/testing/paths.h"
#include "app/xcb_test_support.h"
#include "app/startup/present.h"
#include "core/settings/language.h"
#include "core/ui/active_project.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"
#include "project/backup/program_backup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kr7 {
namespace {

QStringList linesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

// The other program: started on the installation with the project on its command line, running until
// it is killed.
class OtherProgram {
public:
    OtherProgram(const QString& root, const QString& project) : ready_(QDir(folder_.path()).filePath(QStringLiteral("ready")))
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7_run_probe")),
                       {root, QDir(root).filePath(QStringLiteral("registry")), project, QCoreApplication::organizationName(),
                        QCoreApplication::applicationName(),
                        QStandardPaths::isTestModeEnabled() ? QStringLiteral("1") : QStringLiteral("0"), ready_});
    }
    ~OtherProgram() { kill(); }

    // Whether it came up with the project open.
    bool started()
    {
        return testing::WaitFor([&] { return QFileInfo::exists(ready_) || process_.state() == QProcess::NotRunning; }, 90000) &&
               process_.state() == QProcess::Running;
    }
    qint64 pid() const { return process_.processId(); }
    // The user changes the lighting there: the change stamp and the lighting's energy once calculated.
    std::pair<double, float> change()
    {
        QFile go(ready_ + QStringLiteral(".change"));
        go.open(QIODevice::WriteOnly);
        go.close();
        const QString changed = ready_ + QStringLiteral(".changed");
        if (!testing::WaitFor([&] { return linesOf(changed).size() == 2; }, 60000))
            return {0, 0};
        const QStringList lines = linesOf(changed);
        return {lines[0].toDouble(), lines[1].toFloat()};
    }
    // As `kill -9`: the program gets no word of it.
    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(20000);
    }

private:
    QTemporaryDir folder_;
    QString ready_;
    QProcess process_;
};

// The school of the start menu saved as `path` by a program that then ends, on the installation in `root`.
::testing::AssertionResult SavedSchool(const QString& root, testing::ScriptedPrompt& prompt, const QString& path)
{
    std::unique_ptr<Application> maker = testing::StartFromTheMenu(root, prompt, QStringLiteral("TextIn_2"));
    if (!maker)
        return ::testing::AssertionFailure() << "the program did not start";
    prompt.file(path);
    menuItem(maker->mainWindow(), QStringLiteral("MNUFile_save_as"))->trigger();
    maker->removeRunMarker();
    if (!QFileInfo::exists(path))
        return ::testing::AssertionFailure() << prompt.messages().join(u'|').toStdString();
    return ::testing::AssertionSuccess();
}

// A second program started while the first runs: its start is no resume of an interrupted run, it says
// that the project is open in the first before it opens it too (in Swedish and in English; the user may
// go on), and its end leaves the first program's marker. The first program is then killed after a
// change: the next start offers "Återupta avbrutet projekt", which brings the project back as the user
// last had it in the first program, under its own file name, marked as changed.
TEST(RunMarkersOnX, ASecondProgramLeavesTheFirstsMarkerAndAKilledProgramIsResumedAsItsUserLastHadIt)
{
    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    const QString folder = testing::FreshUserOnStartMenuInstallation(root.path(), prompt);
    ASSERT_FALSE(folder.isEmpty());
    const QString area = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString project = QDir(folder).filePath(QStringLiteral("Skola Sundsvall.kr7"));
    ASSERT_TRUE(SavedSchool(root.path(), prompt, project));

    OtherProgram first(root.path(), project);
    ASSERT_TRUE(first.started());
    const QString firstMarker = QDir(area).filePath(ProgramBackup_Class::markerName());
    ASSERT_TRUE(testing::WaitFor([&] {
        const std::optional<RunMarker> m = ReadRunMarker(firstMarker);
        return m && m->pid == first.pid() && m->project == project;
    }));

    // The second program.
    {
        prompt.clear();
        std::unique_ptr<Application> second = testing::StartFromTheMenu(root.path(), prompt, QStringLiteral("TextIn_0"));
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second->startForm(), nullptr);
        EXPECT_EQ(second->startForm()->TextIn[Present::Restore]->text(), second->settings().Language().Strings(8152));
        second->mainWindow().showMaximized();
        testing::Settle();
        EXPECT_TRUE(QFileInfo::exists(QDir(area).filePath(ProgramBackup_Class::markerName(2))));
        for (const char* language : {"Svenska", "English"}) {
            SCOPED_TRACE(language);
            QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
            ASSERT_EQ(second->settings().Language().SetLanguage(file), 2);
            const bool goOn = QLatin1String(language) == QLatin1String("Svenska");
            const QString notice = second->settings().Language().Strings(8195).arg(QDir::toNativeSeparators(project));
            prompt.clear();
            if (second->activeProject().hasUnsavedChanges())
                prompt.answer(Answer::No);
            prompt.file(project).answer(goOn ? Answer::Yes : Answer::No);
            menuItem(second->mainWindow(), QStringLiteral("MNUFile_load"))->trigger();
            EXPECT_EQ(prompt.unused(), 0u);
            const auto told = std::find_if(prompt.shown().begin(), prompt.shown().end(),
                                           [&](const testing::ScriptedPrompt::Shown& s) { return s.text == notice; });
            ASSERT_NE(told, prompt.shown().end()) << prompt.messages().join(u'|').toStdString();
            EXPECT_EQ(told->buttons, Buttons::YesNo);
            EXPECT_EQ(told->defaultAnswer, std::optional<Answer>(Answer::No));
            // Yes opens it here too; No leaves the project that was open.
            if (goOn)
                EXPECT_EQ(second->activeProject().Ps_AktuelProjectFile, project);
            else
                EXPECT_EQ(prompt.shown().back().text, notice);
        }
        prompt.clear();
        if (second->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        menuItem(second->mainWindow(), QStringLiteral("MNUEdit_exit"))->trigger();
        EXPECT_TRUE(second->endRequested());
        second->removeRunMarker();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(area).filePath(ProgramBackup_Class::markerName(2))));
    ASSERT_TRUE(QFileInfo::exists(firstMarker));
    EXPECT_EQ(ReadRunMarker(firstMarker)->pid, first.pid());

    // The user changes the lighting in the first program, which is then killed.
    const auto [stamp, lighting] = first.change();
    ASSERT_GT(lighting, 0);
    first.kill();

    prompt.clear();
    std::unique_ptr<Application> next = testing::StartFromTheMenu(root.path(), prompt, QStringLiteral("TextIn_6"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->startForm(), nullptr);
    EXPECT_EQ(next->startForm()->TextIn[Present::Restore]->text(), next->settings().Language().Strings(8153));
    EXPECT_EQ(next->activeProject().Ps_AktuelProjectFile, project);
    EXPECT_EQ(next->activeProject().ProjectName, QStringLiteral("Skola Sundsvall.kr7"));
    EXPECT_TRUE(next->activeProject().hasUnsavedChanges());
    EXPECT_EQ(next->activeProject().ChangeStamp, stamp);
    EXPECT_FLOAT_EQ(next->resultSets().CalcResult.LightPart()->Ene(0), lighting);
    next->removeRunMarker();
    next.reset();
    QFile::remove(project);
    testing::RemoveSettingsFile();
}

// Two programs run, each with a project of its own; the first is killed after a change and the second,
// still running, then changes its own project, whose backup takes the place of the first's newest. The
// next start's "Återupta avbrutet projekt" brings back the killed program's project as its user last had
// it, under its own name, and not the project of the program that still runs.
TEST(RunMarkersOnX, AKilledProgramIsResumedWithItsOwnProjectWhereAnotherRunningProgramBackedUpItsOwnSince)
{
    QTemporaryDir root;
    testing::ScriptedPrompt prompt;
    const QString folder = testing::FreshUserOnStartMenuInstallation(root.path(), prompt);
    ASSERT_FALSE(folder.isEmpty());
    const QString school = QDir(folder).filePath(QStringLiteral("Skola Sundsvall.kr7"));
    const QString flats = QDir(folder).filePath(QStringLiteral("Flerbostadshus Göteborg.kr7"));
    ASSERT_TRUE(SavedSchool(root.path(), prompt, school));
    ASSERT_TRUE(QFile::copy(testing::sourcePath(QStringLiteral("data/TypeBuildings/Bostad [Svenska].kr7")), flats));

    OtherProgram first(root.path(), school);
    ASSERT_TRUE(first.started());
    OtherProgram second(root.path(), flats);
    ASSERT_TRUE(second.started());
    const auto [stamp, lighting] = first.change();
    ASSERT_GT(lighting, 0);
    first.kill();
    const auto [otherStamp, otherLighting] = second.change();
    ASSERT_GT(otherLighting, 0);
    ASSERT_NE(otherLighting, lighting);

    prompt.clear();
    std::unique_ptr<Application> next = testing::StartFromTheMenu(root.path(), prompt, QStringLiteral("TextIn_6"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->startForm(), nullptr);
    EXPECT_EQ(next->startForm()->TextIn[Present::Restore]->text(), next->settings().Language().Strings(8153));
    EXPECT_EQ(next->activeProject().Ps_AktuelProjectFile, school);
    EXPECT_TRUE(next->activeProject().hasUnsavedChanges());
    EXPECT_EQ(next->activeProject().ChangeStamp, stamp);
    EXPECT_FLOAT_EQ(next->resultSets().CalcResult.LightPart()->Ene(0), lighting);
    next->removeRunMarker();
    next.reset();
    second.kill();
    QFile::remove(school);
    QFile::remove(flats);
    testing::RemoveSettingsFile();
}

}  // namespace
}  // namespace kr7

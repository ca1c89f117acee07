// The program installed as a desktop program installs it (cmake --install into a fresh prefix): the
// installed kr7calc and the program's opening of a project file from the installed, read-only data give
// the figures of the build tree, the installed program starts and opens a shipped type building, and
// nothing is written into the prefix.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "core/settings/kr7_enviroment.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kr7 {
namespace {

// The build folder of this test program (<build>/bin/<test>) and the cmake that configured it.
QString buildFolder() { return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(".."))); }

QString cmakeOfBuild()
{
    QFile cache(QDir(buildFolder()).filePath(QStringLiteral("CMakeCache.txt")));
    if (cache.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!cache.atEnd()) {
            const QString line = QString::fromUtf8(cache.readLine()).trimmed();
            if (line.startsWith(QLatin1String("CMAKE_COMMAND:INTERNAL=")))
                return line.section(QLatin1Char('='), 1);
        }
    return QStandardPaths::findExecutable(QStringLiteral("cmake"));
}

// Every file and folder under root with its size, time stamp and permissions.
std::map<QString, QString> listing(const QString& root)
{
    std::map<QString, QString> all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        all[f.filePath()] = QStringLiteral("%1 %2 %3")
                                .arg(f.isDir() ? -1 : f.size())
                                .arg(f.lastModified().toMSecsSinceEpoch())
                                .arg(int(f.permissions()), 0, 16);
    }
    return all;
}

void setWritable(const QString& root, bool writable)
{
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                                           QFileDevice::WriteOther;
    std::vector<QString> entries{root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.push_back(it.next());
    for (const QString& e : entries) {
        QFile f(e);
        const QFileDevice::Permissions now = f.permissions();
        f.setPermissions(writable ? (now | QFileDevice::WriteOwner | QFileDevice::WriteUser) : (now & ~write));
    }
}

// Installs the build into prefix as a desktop program is installed; cmake's output when it failed.
std::string installInto(const QString& prefix)
{
    const QString cmake = cmakeOfBuild();
    if (cmake.isEmpty())
        return "no cmake";
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(cmake, {QStringLiteral("--install"), buildFolder(), QStringLiteral("--prefix"), prefix});
    if (!install.waitForFinished(100000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return "cmake --install failed: " + install.readAll().toStdString();
    return {};
}

// The build installed once into a fresh prefix for the tests of the installed program.
class InstalledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        failed_ = installInto(installedPrefix());
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(failed_.empty()) << failed_; }
    static QString installedPrefix() { return QDir(folder_->path()).filePath(QStringLiteral("usr")); }

private:
    static inline QTemporaryDir* folder_ = nullptr;
    static inline std::string failed_;
};

// kr7calc's figures of the type office, without the time the run took.
QJsonObject kr7calcOffice(const QString& kr7calc)
{
    QProcess run;
    run.start(kr7calc, {QStringLiteral("office")});
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return {};
    QJsonObject out = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    out.remove(QStringLiteral("run_ms"));
    return out;
}

// The user's settings, registry copy and data of the program, gone: the next start is a user's first.
void forgetUser()
{
    for (const char* folder : {".config/Tallbacken Data AB", ".local/share/Tallbacken Data AB", ".cache/Tallbacken Data AB"})
        QDir(QDir(QDir::homePath()).filePath(QString::fromLatin1(folder))).removeRecursively();
}

// The year figures (kWh/m² of floor and year) of the program started from programFolder on the project
// file named on its command line, as the desktop's double-click starts it; empty when it did not start
// or did not open the file.
std::map<std::string, float> openedFigures(const QString& programFolder, const QString& file, std::string* why)
{
    forgetUser();
    kr7::testing::ScriptedPrompt prompt;
    QTemporaryDir registry;
    // The first start of a user, confirmed, then the start on the file.
    {
        Application first(programFolder, &prompt, StartSetup::quiet(registry.path()));
        if (!first.start()) {
            *why = "the first start failed: " + prompt.messages().join(u'|').toStdString();
            return {};
        }
        first.removeRunMarker();
    }
    StartSetup setup = StartSetup::quiet(registry.path());
    setup.startSequence = true;
    setup.command = QLatin1Char('"') + file + QLatin1Char('"');
    Application app(programFolder, &prompt, setup);
    if (!app.start()) {
        *why = "the start failed: " + prompt.messages().join(u'|').toStdString();
        return {};
    }
    if (QFileInfo(app.activeProject().Ps_AktuelProjectFile) != QFileInfo(file)) {
        *why = "the open project is " + app.activeProject().Ps_AktuelProjectFile.toStdString();
        return {};
    }
    const ResultatClass& r = app.resultSets().CalcResult;
    std::map<std::string, float> figures{
        {"radiators", r.HeatRad()->Ene(0)},       {"heating coil", r.HeatBatt()->Ene(0)},
        {"hot water", r.HotWater()->Ene(0)},      {"heat", r.TotalHeat()->Ene(0)},
        {"electricity", r.ElTotal()->Ene(0)},     {"chillers", r.CoolMachEl()->Ene(0)},
        {"specific energy", r.BBR()->Ene(0)},
    };
    app.removeRunMarker();
    return figures;
}

TEST_F(InstalledProgram, AFreshPrefixRunsFromItsReadOnlyDataWithTheBuildTreesFigures)
{
    const QString prefix = installedPrefix();
    const QDir p(prefix);
    for (const char* file : {"bin/kr7", "bin/kr7calc", "share/kr7/KR7start.ini", "share/kr7/Language/English.cod",
                             "share/kr7/TypeBuildings/Kontor [English].kr7", "share/doc/kr7/kr7_manual English.PDF",
                             "share/doc/kr7/kr7_manual Svenska.PDF", "share/doc/kr7/copyright",
                             "share/doc/kr7/changelog.Debian.gz", "share/doc/kr7-data/copyright",
                             "share/doc/kr7-data/changelog.Debian.gz", "share/man/man1/kr7.1.gz",
                             "share/man/man1/kr7calc.1.gz",
                             "share/applications/kr7.desktop",
                             "share/mime/packages/kr7-project.xml", "share/icons/hicolor/16x16/apps/kr7.png",
                             "share/icons/hicolor/256x256/apps/kr7.png",
                             "share/icons/hicolor/48x48/mimetypes/application-x-kr7-project.png"})
        EXPECT_TRUE(QFileInfo(p.filePath(QString::fromUtf8(file))).isFile()) << file;
    // The manual's sources and the build's own marks stay in the build tree.
    EXPECT_FALSE(QFileInfo::exists(p.filePath(QStringLiteral("share/kr7/Manual"))));
    EXPECT_FALSE(QFileInfo::exists(p.filePath(QStringLiteral("share/kr7/Climate/.detailed"))));
    // The installation's association is the one the program would write for itself.
    {
        QFile mime(p.filePath(QStringLiteral("share/mime/packages/kr7-project.xml")));
        ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
        EXPECT_EQ(mime.readAll(), XdgAssociation::mimeDefinition());
        EXPECT_EQ(XdgAssociation::installedBeside(p.filePath(QStringLiteral("bin/kr7"))),
                  QDir::cleanPath(p.filePath(QStringLiteral("share"))));
    }

    setWritable(prefix, false);
    const std::map<QString, QString> before = listing(prefix);

    // kr7calc from the prefix reads the installed data and gives every figure of the build tree's.
    const QJsonObject built = kr7calcOffice(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kr7calc")));
    const QJsonObject installed = kr7calcOffice(p.filePath(QStringLiteral("bin/kr7calc")));
    ASSERT_FALSE(built.isEmpty());
    EXPECT_EQ(installed, built);
    EXPECT_EQ(installed.value(QStringLiteral("area_m2")).toDouble(), 600.0);

    // The program started from the prefix's bin folder opens the installed type office and calculates
    // it as the build tree's program does its own.
    std::string why;
    const QString office = QStringLiteral("TypeBuildings/Kontor [English].kr7");
    const std::map<std::string, float> fromBuild =
        openedFigures(QCoreApplication::applicationDirPath(),
                      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/") + office), &why);
    ASSERT_FALSE(fromBuild.empty()) << why;
    EXPECT_GT(fromBuild.at("heat"), 0.0f);
    const std::map<std::string, float> fromPrefix =
        openedFigures(p.filePath(QStringLiteral("bin")), p.filePath(QStringLiteral("share/kr7/") + office), &why);
    ASSERT_FALSE(fromPrefix.empty()) << why;
    EXPECT_EQ(fromPrefix, fromBuild);

    // The installed program itself starts without a screen on the type office of its data, and the
    // user's first calculation's backup shows it ran; it writes no association of its own.
    const QString home = QDir::homePath();
    forgetUser();
    {
        const QString registry = QDir(home).filePath(QStringLiteral(".config/Tallbacken Data AB/KR7_2016.conf"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(registry).absolutePath()));
        QFile first(registry);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
        first.write("[General]\nFirstDate=2026-01-01\n");
    }
    const QDir userData(QDir(home).filePath(QStringLiteral(".local/share/Tallbacken Data AB/KR7_2016")));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home);
    program.start(p.filePath(QStringLiteral("bin/kr7")), {p.filePath(QStringLiteral("share/kr7/") + office)});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running &&
           !(userData.exists(QStringLiteral("KR7_BackUp.kr7")) && userData.exists(QStringLiteral("KR7_RUNNING.tmp"))))
        program.waitForFinished(200);
    EXPECT_TRUE(userData.exists(QStringLiteral("KR7_BackUp.kr7")));
    // The project named on the command line is opened once the main window is up.
    program.waitForFinished(3000);
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(10000);
    EXPECT_FALSE(QFileInfo::exists(QDir(home).filePath(QStringLiteral(".local/share/applications/kr7.desktop"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(home).filePath(QStringLiteral(".local/share/mime/packages/kr7-project.xml"))));

    // Nothing was written into the prefix.
    const std::map<QString, QString> after = listing(prefix);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [path, stamp] : after) {
        const auto was = before.find(path);
        EXPECT_TRUE(was != before.end() && was->second == stamp) << path.toStdString();
    }
    setWritable(prefix, true);
}

// What a user's first start of the program in programFolder shows and leaves, when the desktop's "open
// with" names a project file: the texts of the first-start window as it was shown (its visible labels
// and buttons), the language the run then speaks and the project it has open.
struct FirstStartOnAFile {
    bool windowShown = false;
    QStringList shownTexts;
    QString language;
    QString openProject;
    QStringList messages;
};

FirstStartOnAFile firstStartOnAFile(const QString& programFolder, const QString& file, int flag)
{
    FirstStartOnAFile seen;
    // A fresh home but for the user's documents: no settings file, registry copy or data of any program.
    for (const char* folder : {".config", ".local", ".cache"})
        QDir(QDir(QDir::homePath()).filePath(QString::fromLatin1(folder))).removeRecursively();
    kr7::testing::ScriptedPrompt prompt;
    // The desktop program's start: its own dialogs and the user's registry copy (in the test's fresh
    // home), without the update check.
    StartSetup setup = StartSetup::desktop(QLatin1Char('"') + file + QLatin1Char('"'));
    setup.updateCheck = false;
    setup.programFile = QDir(programFolder).filePath(QStringLiteral("kr7"));
    Application app(programFolder, &prompt, setup);
    // The first-start window is looked for while the start runs, and no longer.
    QObject start;
    kr7::testing::WhenModalShownWithin(start, QStringLiteral("FirstWindow"), [&seen, flag](QDialog& w) {
        seen.windowShown = true;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisibleTo(&w) && !l->text().isEmpty())
                seen.shownTexts << l->text();
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isVisibleTo(&w) && !b->text().isEmpty())
                seen.shownTexts << b->text();
        // The language chosen by its flag, then the button that goes on.
        w.findChild<QPushButton*>(QStringLiteral("flag_%1").arg(flag))->click();
        w.findChild<QPushButton*>(QStringLiteral("DefaultWindowOk"))->click();
    });
    if (!app.start()) {
        seen.messages = prompt.messages();
        return seen;
    }
    seen.language = app.settings().DefinedLanguage();
    seen.openProject = QFileInfo(app.activeProject().Ps_AktuelProjectFile).absoluteFilePath();
    seen.messages = prompt.messages();
    app.removeRunMarker();
    return seen;
}

TEST_F(InstalledProgram, ItsFirstStartAsksOnlyTheLanguageAndThenOpensTheProjectTheDesktopNamed)
{
    const QString prefix = installedPrefix();
    const QDir p(prefix);
    // A project of the user's own, with a blank in its name, as a file manager hands it over.
    const QString project = QDir(QDir::homePath()).filePath(QStringLiteral("Documents/Mitt kontor.kr7"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(project).absolutePath()));
    ASSERT_TRUE(QFile::copy(p.filePath(QStringLiteral("share/kr7/TypeBuildings/Kontor [English].kr7")), project));

    const QString question = QStringLiteral("Do you want to start KR7 at the location");
    const QString swedishQuestion = QStringLiteral("Vill du starta KR7 i bibliotek");
    struct Case {
        const char* what;
        QString programFolder;
        QString dataFolder;
        bool asksForFolder;
        int flag;
        const char* language;
    };
    const Case cases[] = {
        // The installed program: its data lies read-only in <prefix>/share/kr7, shared by every user.
        {"installed, Swedish chosen", p.filePath(QStringLiteral("bin")), p.filePath(QStringLiteral("share/kr7")), false,
         1, "SVENSKA"},
        {"installed, English chosen or kept", p.filePath(QStringLiteral("bin")), p.filePath(QStringLiteral("share/kr7")), false,
         0, "ENGLISH"},
        // A program folder with its data beside it (the build tree) still offers another folder.
        {"program folder", QCoreApplication::applicationDirPath(),
         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")), true, 0, "ENGLISH"},
    };
    for (const Case& c : cases) {
        const FirstStartOnAFile seen = firstStartOnAFile(c.programFolder, project, c.flag);
        ASSERT_TRUE(seen.windowShown) << c.what << ": " << seen.messages.join(u'|').toStdString();
        const QString shown = seen.shownTexts.join(u'|');
        EXPECT_EQ(shown.contains(question) || shown.contains(swedishQuestion), c.asksForFolder) << c.what << ": " << shown.toStdString();
        EXPECT_EQ(shown.contains(QDir::toNativeSeparators(c.dataFolder)), c.asksForFolder) << c.what << ": " << shown.toStdString();
        // The window opens in the user's own language: a Swedish user sees the Swedish No.
        EXPECT_EQ(seen.shownTexts.contains(QStringLiteral("No (Change it)")) ||
                      seen.shownTexts.contains(QStringLiteral("Nej (Ändra det)")),
                  c.asksForFolder)
            << c.what;
        // The language chosen is the run's, and the project named is open and shown.
        EXPECT_EQ(seen.language.toUpper(), QLatin1String(c.language)) << c.what;
        EXPECT_EQ(seen.openProject, QFileInfo(project).absoluteFilePath()) << c.what;
        EXPECT_TRUE(seen.messages.isEmpty()) << c.what << ": " << seen.messages.join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace kr7

// The program's start-up: the application object from its construction to the main window shown and
// drawn, on the offscreen platform. The first start begins with an empty settings folder and registry
// (the settings file, the registry copy and the file association are made); a later start finds them.
// The installation is the data folder shipped beside this program, its folders linked into a program
// folder of each installation's own. The user's folders (where KR7.INI and the registry copy go) lie in
// a home of the installation's own too: a settings file left by an earlier installation would name a
// language folder that is gone, and the first start would not be a first start.
#include "app/application.h"
#include "core/base/prompt.h"
#include "tools/testing/user_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace kr7;

// A start-up that asks nothing; a question would be a fault of the benchmark's installation.
class SilentPrompt : public Prompt {
public:
    int shown = 0;
    Answer showMessage(const QString& text, Buttons, Icon, const QString&) override
    {
        if (shown++ == 0)
            std::fprintf(stderr, "start-up message: %s\n", qPrintable(text));
        return Answer::Ok;
    }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return {}; }
};

// A program folder whose data folder links the shipped data folders, and a user's home of its own.
struct Installation {
    QTemporaryDir root;
    QString registry = QDir(root.path()).filePath(QStringLiteral("registry"));
    QString dataHome = QDir(root.path()).filePath(QStringLiteral("share"));
    QString home = QDir(root.path()).filePath(QStringLiteral("home"));

    Installation()
    {
        QDir().mkpath(home);
        testing::useHome(home);
        const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
        const QDir data(QDir(root.path()).filePath(QStringLiteral("data")));
        QDir().mkpath(data.path());
        for (const QString& name : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(shipped.filePath(name), data.filePath(name));
    }

    StartSetup setup() const
    {
        StartSetup s = StartSetup::quiet(registry);
        s.registerFileType = true;
        s.associationDataHome = dataHome;
        return s;
    }
};

// Starts the program once; its time from construction to the main window drawn goes into seconds.
bool startOnce(Installation& installation, double& seconds)
{
    SilentPrompt prompt;
    QElapsedTimer clock;
    clock.start();
    auto app = std::make_unique<Application>(installation.root.path(), &prompt, installation.setup());
    const bool started = app->start();
    QCoreApplication::processEvents();
    seconds = double(clock.nsecsElapsed()) / 1e9;
    return started;
}

void BM_FirstStart(benchmark::State& state)
{
    for (auto _ : state) {
        Installation installation;
        double seconds = 0;
        if (!startOnce(installation, seconds)) {
            state.SkipWithError("the program did not start");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LaterStart(benchmark::State& state)
{
    Installation installation;
    double seconds = 0;
    if (!startOnce(installation, seconds)) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        if (!startOnce(installation, seconds)) {
            state.SkipWithError("the program did not start");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallbacken Data AB"));
    QApplication::setApplicationName(QStringLiteral("KR7_2016"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Another program of the user's for the tests of what runs at once and what a killed program leaves:
// the program started on the installation the test names, with a project file on its command line as a
// double-click starts it, its questions answered from a script. It then runs until it is ended (a test
// kills it), doing what the test asks through files beside `ready`:
//
//   kr7_run_probe <installation> <registry> <project> <organisation> <application> <test mode 0|1> <ready>
//
// Once started it writes `ready`; when the file `ready`.change appears it raises the day's lighting in
// Building > Internal gains by 5 W/m² (a change made and calculated as the user makes it) and writes
// `ready`.changed holding the change stamp and the lighting's energy (kWh a year of the building), one a
// line.
#include "app/application.h"
#include "app/wiring_fixture.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/active_project.h"
#include "model/results/calc_results.h"
#include "model/results/resultat.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

bool writeLines(const QString& path, const QStringList& lines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 8) {
        std::fprintf(stderr, "usage: kr7_run_probe <installation> <registry> <project> <organisation> <application> "
                             "<test mode 0|1> <ready>\n");
        return 2;
    }
    QCoreApplication::setOrganizationName(args[4]);
    QCoreApplication::setApplicationName(args[5]);
    QStandardPaths::setTestModeEnabled(args[6] == QLatin1String("1"));
    const QString ready = args[7];

    kr7::testing::ScriptedPrompt prompt;
    kr7::StartSetup setup = kr7::StartSetup::quiet(args[2]);
    setup.startSequence = true;
    setup.command = args[3];
    kr7::Application app(args[1], &prompt, setup);
    if (!app.start() || app.activeProject().Ps_AktuelProjectFile != args[3]) {
        std::fprintf(stderr, "the start failed: %s\n", qPrintable(prompt.messages().join(QLatin1Char('|'))));
        return 1;
    }
    if (!writeLines(ready, {QString::number(QCoreApplication::applicationPid())}))
        return 1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!QFileInfo::exists(ready + QStringLiteral(".change")))
            return;
        watch.stop();
        kr7::testing::RaiseTheLighting(app, prompt, 5);
        writeLines(ready + QStringLiteral(".changed"),
                   {QString::number(app.activeProject().ChangeStamp, 'f', 0),
                    QString::number(double(app.resultSets().CalcResult.LightPart()->Ene(0)), 'g', 9)});
    });
    watch.start(50);
    return QApplication::exec();
}

// Makes the pictures of the manual from the program itself: the program starts on a fresh installation
// in the language asked for, opens the type office as File > New does and calculates it, and each main
// window is opened from its menu entry and photographed on the screen with its frame. It needs a screen
// with a window manager and ImageMagick's `import`; tools/manual/make_pictures.sh runs it under Xvfb
// with openbox, once per language:
//
//     make_manual_pictures OUTPUT_FOLDER Svenska|English
//
// The pictures are OUTPUT_FOLDER/<name>.png (main_window, construction, internal_gains, climate_system,
// hot_water, heat_production, specific_energy, feby12). Exit code 0 when every picture was made.
#include "app/application.h"
#include "app/grunden.h"
#include "app/test_function_form.h"
#include "core/settings/program_settings.h"
#include "core/testing/paths.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/main_module.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace kr7;

namespace {

// Lets the window manager place and draw what was shown.
void settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window with its frame as the screen shows it, cut out of the whole screen.
bool photograph(QWidget& window, const QString& file)
{
    window.raise();
    window.activateWindow();
    settle(800);
    const QRect frame = window.frameGeometry().intersected(QRect(QPoint(0, 0), window.screen()->size()));
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    const int code = QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                  QStringLiteral("-crop"), crop, QStringLiteral("+repage"), file});
    if (code != 0)
        std::fprintf(stderr, "make_manual_pictures: import ended with %d for %s\n", code, qPrintable(file));
    return code == 0 && QFile::exists(file);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const QStringList args = qt.arguments();
    if (args.size() != 3 || (args[2] != QLatin1String("Svenska") && args[2] != QLatin1String("English"))) {
        std::fprintf(stderr, "usage: make_manual_pictures OUTPUT_FOLDER Svenska|English\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    // A fresh installation beside the shipped data, with settings of its own.
    // (The test mode's folders: the user's own settings and data are not touched.)
    QStandardPaths::setTestModeEnabled(true);
    for (const auto where : {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation})
        QDir(QStandardPaths::writableLocation(where)).removeRecursively();
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    if (!kr7::testing::copyShippedData(
            data, {QStringLiteral("Language"), QStringLiteral("HeatPlants"), QStringLiteral("Climate"),
                   QStringLiteral("People_Descript"), QStringLiteral("Window_Descript"),
                   QStringLiteral("Authority_Descript"), QStringLiteral("Material_Descript"),
                   QStringLiteral("TypeBuildings"), QStringLiteral("Manual"), QStringLiteral("Reports"),
                   QStringLiteral("Scenario")})
        || !QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/KR7start.ini")),
                        QDir(data).filePath(QStringLiteral("KR7start.ini")))) {
        std::fprintf(stderr, "make_manual_pictures: the shipped data could not be copied\n");
        return 1;
    }
    kr7::testing::ScriptedPrompt prompt;
    StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
    setup.startSequence = true;
    Application app(root.path(), &prompt, setup);
    if (!app.start()) {
        std::fprintf(stderr, "make_manual_pictures: the program did not start: %s\n", qPrintable(prompt.messages().join(u'|')));
        return 1;
    }
    app.settings().setDefinedLanguage(args[2].toUpper(), prompt);
    Grunden& main = app.mainWindow();
    main.showMaximized();
    settle(1000);
    // The type office, as File > New > Office makes it, calculated.
    menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
    main.MDIForm_Activate();
    settle(1500);

    int failed = 0;
    if (!photograph(main, out.filePath(QStringLiteral("main_window.png"))))
        ++failed;

    // A window opened from its entry: a modal one is photographed from inside its own loop and closed
    // with Cancel; a modeless one is photographed and closed.
    auto shoot = [&](const char* name, const std::function<void()>& open) {
        bool done = false;
        QTimer::singleShot(2500, &qt, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                w = QApplication::activeWindow();
            if (!w || w == &main) {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != &main && top->isVisible() && top->isWindow() && !top->objectName().isEmpty()
                        && top->objectName() != QLatin1String("qtooltip_label"))
                        w = top;
            }
            if (w && w != &main) {
                if (!photograph(*w, out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"))))
                    ++failed;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            } else {
                std::fprintf(stderr, "make_manual_pictures: no window for %s\n", name);
                ++failed;
            }
            done = true;
        });
        open();
        const QDeadlineTimer deadline(30000);
        while (!done && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        settle(500);
    };
    auto entry = [&](const char* name) { return [&main, name] { menuItem(main, QString::fromLatin1(name))->trigger(); }; };
    shoot("construction", entry("MNUBuilding_kon"));
    shoot("internal_gains", entry("MNUBuilding_user"));
    shoot("climate_system", entry("MNUVkv"));
    shoot("hot_water", entry("MNUQtvv"));
    shoot("heat_production", entry("MNU_HeatGeneration"));
    shoot("specific_energy", entry("MNUSpecEnergy"));
    shoot("feby12", [&app] {
        if (auto* b = app.testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_19")))
            b->click();
    });
    std::printf("make_manual_pictures: %s, %d failed\n", qPrintable(out.path()), failed);
    return failed == 0 ? 0 : 1;
}

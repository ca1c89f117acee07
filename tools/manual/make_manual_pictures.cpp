// Makes the pictures of the manual from the program itself: the program starts on a fresh installation
// in the language asked for, opens the type office as File > New does and calculates it, and each main
// window is opened from its menu entry and photographed. The build runs it on the offscreen platform,
// where each window is drawn into its picture as it is laid out (without the window manager's frame);
// on a screen with a window manager and ImageMagick's `import` (tools/manual/make_pictures.sh: Xvfb
// with openbox) each window is cut out of the screen with its frame:
//
//     make_manual_pictures OUTPUT_FOLDER Svenska|English
//
// The pictures are OUTPUT_FOLDER/<name>.png (main_window, construction, internal_gains, climate_system,
// hot_water, heat_production, specific_energy, feby12). OUTPUT_FOLDER/figures.txt holds the figures
// the pictures show, one "name<TAB>text" a line, as the windows show them: the main window's number
// table (table.<row>.<column>, the row's caption as table.<row>.caption), its heading (heading.1,
// heading.2), the regulation panel below it (panel.demand.<n>, panel.calculated.<n>) and the labels of the
// passive-house window (feby12.<label>).
// Exit code 0 when every picture was made.
#include "app/application.h"
#include "app/grunden.h"
#include "app/test_function_form.h"
#include "core/settings/program_settings.h"
#include "core/base/prompt.h"
#include "core/ui/main_module.h"
#include "results/figures/number_table_view.h"
#include "results/window/res.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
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

// Lets the window manager place and draw what was shown, and the program's own timers (the notice of a
// file read, the panels shown after a calculation) run, off-screen as well.
void settle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Nobody watches the run: a question is answered the way that changes nothing, and the messages are kept
// for the report of a start that failed.
class PicturePrompt : public Prompt {
public:
    QStringList messages;

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon, const QString&) override
    {
        messages << text;
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        default: return Answer::Cancel;
        }
    }
    std::optional<QString> askText(const QString& text, const QString&, const QString&) override
    {
        messages << text;
        return std::nullopt;
    }
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return std::nullopt; }
};

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The window with its frame as the screen shows it, cut out of the whole screen; off-screen, the window
// as it draws itself.
bool photograph(QWidget& window, const QString& file)
{
    if (offscreen()) {
        settle(300);
        const bool saved = window.grab().save(file, "PNG");
        if (!saved)
            std::fprintf(stderr, "make_manual_pictures: cannot write %s\n", qPrintable(file));
        return saved;
    }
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
    // A user of its own, in a temporary home: the developer's settings and data are not touched, and the
    // two languages' runs of a build do not meet.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "make_manual_pictures: no temporary folder: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    const QByteArray h = QFile::encodeName(home.path());
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_STATE_HOME", h + "/.local/state");
    // The figures in the windows are written as a user of that language sees them: the decimal sign
    // follows the system's locale, a Swedish one for the Swedish manual.
    const bool swedish = argc == 3 && QByteArray(argv[2]) == "Svenska";
    qputenv("LC_ALL", swedish ? "sv_SE.UTF-8" : "en_GB.UTF-8");
    QApplication qt(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallbacken Data AB"));
    QApplication::setApplicationName(QStringLiteral("KR7_2016"));
    const QStringList args = qt.arguments();
    if (args.size() != 3 || (args[2] != QLatin1String("Svenska") && args[2] != QLatin1String("English"))) {
        std::fprintf(stderr, "usage: make_manual_pictures OUTPUT_FOLDER Svenska|English\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    // The program beside its build's data folder, which it only reads, as a user's first start.
    PicturePrompt prompt;
    StartSetup setup = StartSetup::quiet(QDir(home.path()).filePath(QStringLiteral("registry")));
    setup.startSequence = true;
    Application app(QCoreApplication::applicationDirPath(), &prompt, setup);
    if (!app.start()) {
        std::fprintf(stderr, "make_manual_pictures: the program did not start: %s\n", qPrintable(prompt.messages.join(u'|')));
        return 1;
    }
    app.settings().setDefinedLanguage(args[2].toUpper(), prompt);
    Grunden& main = app.mainWindow();
    // Off-screen there is no screen to fill: the window takes the size of the screen the pictures were
    // first taken on, 1366 x 768 less the window manager's title bar.
    if (offscreen()) {
        main.resize(1366, 740);
        main.show();
    } else {
        main.showMaximized();
    }
    settle(1000);
    // The type office, as File > New > Office makes it, calculated.
    menuItem(main, QStringLiteral("MNUFile_new1"))->trigger();
    main.MDIForm_Activate();
    settle(1500);

    int failed = 0;
    if (!photograph(main, out.filePath(QStringLiteral("main_window.png"))))
        ++failed;
    QStringList figures;
    if (NumberTableView* table = app.resultsWindow().numberTable()) {
        for (int row = 0; row <= 40; ++row) {
            if (QLabel* caption = table->cell("Desc_E", row))
                figures << QStringLiteral("table.%1.caption\t%2").arg(row).arg(caption->text());
            const char* columns[][2] = {{"Restot_E", "total"}, {"Resdag_E", "day"}, {"Resnatt_E", "night"}};
            for (const auto& column : columns)
                if (QLabel* cell = table->cell(column[0], row))
                    figures << QStringLiteral("table.%1.%2\t%3").arg(row).arg(QLatin1String(column[1]), cell->text());
        }
    }
    for (int i = 1; i <= 2; ++i)
        if (auto* label = app.resultsWindow().findChild<QLabel*>(QStringLiteral("Text%1_0").arg(i)))
            figures << QStringLiteral("heading.%1\t%2").arg(i).arg(label->text());
    for (int i = 0; i < 3; ++i) {
        for (const auto& [name, key] : {std::pair{"BBR_Demand_%1", "demand"}, std::pair{"BBR_Simulated_%1", "calculated"}})
            if (auto* label = app.resultsWindow().findChild<QLabel*>(QString::fromLatin1(name).arg(i)))
                figures << QStringLiteral("panel.%1.%2\t%3").arg(QLatin1String(key)).arg(i).arg(label->text());
    }

    // A window opened from its entry: a modal one is photographed from inside its own loop and closed
    // with Cancel; a modeless one is photographed and closed.
    auto shoot = [&](const char* name, const std::function<void()>& open,
                     const std::function<void(QWidget&)>& read = {}) {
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
                if (read)
                    read(*w);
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
    }, [&figures](QWidget& w) {
        for (QLabel* label : w.findChildren<QLabel*>())
            if (!label->objectName().isEmpty() && !label->text().isEmpty())
                figures << QStringLiteral("feby12.%1\t%2").arg(label->objectName(), label->text().simplified());
    });
    QFile figuresFile(out.filePath(QStringLiteral("figures.txt")));
    if (!figuresFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || figuresFile.write((figures.join(u'\n') + u'\n').toUtf8()) < 0) {
        std::fprintf(stderr, "make_manual_pictures: cannot write %s\n", qPrintable(figuresFile.fileName()));
        ++failed;
    }
    std::printf("make_manual_pictures: %s, %d failed\n", qPrintable(out.path()), failed);
    return failed == 0 ? 0 : 1;
}

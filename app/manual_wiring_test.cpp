// Help > Manual in the running program: the PDF of the program's language, made by the build, is handed
// to the system's viewer; a program without its manual says so. The manual names the menus as the
// program shows them.
#include "app/wiring_fixture.h"
#include "app/heat_pump_fixture.h"
#include "app/windows/document_viewer.h"

#include "core/settings/program_settings.h"
#include "core/testing/shipped_language.h"
#include "core/testing/locale_numbers.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_windows.h"
#include "economy/total/total_run.h"
#include "economy/total/total_texts.h"
#include "model/totalanalysis/total_analys_atgard.h"
#include "core/ui/test_window_texts.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "model/envelope/uvalue_calc.h"
#include "model/geometry/cube_class.h"
#include "project/geometry/kr7_arch_file.h"
#include "project/services/project_services.h"

#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QApplication>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace kr7 {
namespace {

QString manualSection(const QString& manual, const QString& heading);

class ManualWiring : public testing::WiredProgram {
protected:
    explicit ManualWiring(QStringList folders = {QStringLiteral("Language"), QStringLiteral("People_Descript"),
                                                 QStringLiteral("Climate"), QStringLiteral("Manual")})
        : WiredProgram(std::move(folders))
    {
    }
    // The manual's message with the folder its second line names.
    QString manualMessage(const QString& folder)
    {
        const Texts& t = app->settings().Language();
        return t.Strings(239) + QLatin1Char('\n') + t.Strings(240).arg(folder) + QLatin1Char('\n') + t.Strings(241);
    }
    // The desktop the quiet run is given: it starts nothing and keeps what it was handed.
    KeptDesktop& desktop() { return dynamic_cast<KeptDesktop&>(app->desktop()); }
    // The manual's source of that language (Svenska, English); empty, and the test failed, when unread.
    static QString manualSource(const char* language)
    {
        QFile source(kr7::testing::sourcePath(QStringLiteral("data/Manual/%1.md").arg(QLatin1String(language))));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << language;
        return QString::fromUtf8(source.readAll());
    }
};

TEST_F(ManualWiring, HelpManualOpensThePdfOfTheProgramsLanguage)
{
    struct Case {
        const char* language;
        const char* file;
    };
    for (const Case& c : {Case{"SVENSKA", "kr7_manual Svenska.PDF"}, Case{"ENGLISH", "kr7_manual English.PDF"}}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(c.language), prompt);
        desktop().files.clear();
        prompt.clear();
        choose("MNUManual");
        const QStringList& opened = desktop().files;
        ASSERT_EQ(opened.size(), 1) << c.language;
        EXPECT_EQ(QFileInfo(opened[0]).fileName(), QString::fromLatin1(c.file)) << c.language;
        EXPECT_TRUE(QFileInfo(opened[0]).isFile()) << c.language;
        EXPECT_TRUE(prompt.shown().empty()) << c.language;
    }
}

// The manual's message: texts 239, 240 and 241 on three lines, an OK button, no icon and the program's
// own title; the second line names the folder of the manual.
TEST_F(ManualWiring, AManualTheViewerCannotOpenOrThatIsMissingIsReported)
{
    const QString folder = QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("Manual")));
    desktop().shows = false;
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        prompt.clear();
        if (missing) {
            ASSERT_TRUE(QDir(QDir(data).filePath(QStringLiteral("Manual"))).removeRecursively());
            EXPECT_TRUE(app->manualFile().isEmpty());
        }
        choose("MNUManual");
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(prompt.messages().front(), manualMessage(folder));
        EXPECT_EQ(prompt.shown().front().buttons, Buttons::Ok);
        EXPECT_EQ(prompt.shown().front().icon, Icon::None);
    }
    // The words of the language files.
    for (const auto& [file, first] : {std::pair{"English.cod", "The manual could not be opened."},
                                      std::pair{"Svenska.cod", "Manualen kunde inte öppnas."}}) {
        testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        EXPECT_EQ(language.texts().Strings(239), QString::fromUtf8(first)) << file;
        EXPECT_TRUE(language.texts().Strings(240).arg(folder).contains(folder)) << file;
    }
}

// Help > Manual on a machine whose opener cannot show a PDF file: the opener is missing, or it ends as
// xdg-open does without a PDF viewer (code 3), or it shows the file. Once it has given up the user is
// told, with the folder the manual lies in.
TEST_F(ManualWiring, AMachineWithoutAPdfViewerSaysSoAndWhereTheManualLies)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(app->manualFile()).absolutePath());
    ASSERT_FALSE(app->manualFile().isEmpty());
    struct Case {
        const char* what;
        bool shows;
        std::optional<int> code;
        bool told;
    };
    const Case cases[] = {{"no opener", false, std::nullopt, true}, {"no viewer", false, 3, true}, {"a viewer", true, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        desktop().shows = c.shows;
        desktop().exitCode = c.code;
        choose("MNUManual");
        if (!c.told) {
            EXPECT_TRUE(prompt.messages().empty()) << prompt.messages().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(prompt.messages().size(), 1);
        EXPECT_EQ(prompt.messages().front(), manualMessage(folder));
    }
}

// The system's desktop runs its opener without holding the program and tells, once the opener has
// given up, that it could not be started or the code it ended with; an opener that showed the file
// tells nothing. (The openers here are scripts of the test, no program of the desktop.)
TEST(SystemDesktopOpener, TellsAnOpenerThatCouldNotStartOrGaveUp)
{
    QTemporaryDir root;
    auto script = [&root](const char* name, int code) {
        const QString path = QDir(root.path()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArrayLiteral("#!/bin/sh\nexit ") + QByteArray::number(code) + '\n');
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    };
    struct Case {
        const char* what;
        QString opener;
        std::optional<std::optional<int>> told;  // none: nothing told
    };
    const Case cases[] = {{"no opener", QDir(root.path()).filePath(QStringLiteral("no-such-opener")), std::optional<int>()},
                          {"no viewer", script("opener-without-viewer", 3), std::optional<int>(3)},
                          {"a viewer", script("opener-with-viewer", 0), std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemDesktop desktop(c.opener);
        std::optional<std::optional<int>> told;
        desktop.openFile(QDir(root.path()).filePath(QStringLiteral("manual.pdf")),
                         [&told](std::optional<int> code) { told = code; });
        // Until the opener has ended: no process of it is left.
        const QDeadlineTimer deadline(60000);
        while (!desktop.processes().findChildren<QProcess*>().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        ASSERT_TRUE(desktop.processes().findChildren<QProcess*>().isEmpty());
        EXPECT_EQ(told, c.told);
    }
}

// A program without its manual says in which folder it belongs.
TEST_F(ManualWiring, AMissingManualNamesTheFolderItBelongsIn)
{
    ASSERT_TRUE(QDir(QDir(data).filePath(QStringLiteral("Manual"))).removeRecursively());
    choose("MNUManual");
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_EQ(prompt.messages().front().split(u'\n').value(1),
              app->settings().Language().Strings(240).arg(QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("Manual")))));
}

// A language without a manual of its own gets the English one.
TEST_F(ManualWiring, ALanguageWithoutItsManualGetsTheEnglishOne)
{
    ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("Manual/kr7_manual Svenska.PDF"))));
    app->settings().setDefinedLanguage(QStringLiteral("SVENSKA"), prompt);
    EXPECT_EQ(QFileInfo(app->manualFile()).fileName(), QStringLiteral("kr7_manual English.PDF"));
}

// The manual of each language names every menu of the menu bar as the program shows it in that language.
TEST_F(ManualWiring, TheManualNamesTheMenusAsTheProgramShowsThem)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        int menus = 0;
        for (QAction* a : app->mainWindow().menuBar()->actions()) {
            if (!a->isVisible() || !a->menu())
                continue;
            ++menus;
            const QString caption = kr7::WithoutAccessMarks(a->text());
            EXPECT_TRUE(manual.contains(QStringLiteral("**") + caption + QStringLiteral("**")))
                << language << ": " << caption.toStdString();
            // And the entries of each menu that work.
            for (QAction* e : a->menu()->actions()) {
                if (e->isSeparator() || !e->isVisible() || !e->isEnabled() || e->text().isEmpty()
                    || e->objectName().startsWith(QLatin1String("MNUFile_last")))
                    continue;
                QString entry = kr7::WithoutAccessMarks(e->text()).trimmed();
                if (entry.endsWith(QLatin1String("...")))
                    entry.chop(3);
                EXPECT_TRUE(manual.contains(entry, Qt::CaseInsensitive)) << language << ": " << caption.toStdString()
                                                                        << " > " << entry.toStdString();
            }
        }
        EXPECT_GE(menus, 8) << language;
    }
}

// The manual tells how a report's diagram finds its place in a template of the user's own, with the
// captions the report generator shows: a picture whose description is "idname:" and the reference name.
TEST_F(ManualWiring, TheManualTellsWhereAReportDiagramIsPutInATemplate)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        EXPECT_TRUE(manual.contains(QStringLiteral("idname:Energy")));
        EXPECT_TRUE(manual.contains(texts.Strings(4278) + QStringLiteral(" > ") + texts.Strings(8483)));
        EXPECT_TRUE(manual.contains(QStringLiteral("KR7_RTotal Heat_TBuildEng")));
    }
}

// File > Export > Results, the results table as a text file, is shown with all menus, as the main window's
// menu rules have it; the manual says so with the captions the program shows, and the road works.
TEST_F(ManualWiring, TheManualTellsWhereTheResultsExportIsShownAndTheRoadWorks)
{
    choose("MNUFile_new1");
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        auto caption = [&texts](int n) { return kr7::WithoutAccessMarks(texts.Strings(n)).trimmed(); };
        const QString sep = QStringLiteral(" > ");
        const QString allMenus = caption(117) + sep + caption(9350) + sep + caption(9353);
        const qsizetype at = manual.indexOf(QStringLiteral("- **") + caption(41) + QStringLiteral("**"));
        ASSERT_GE(at, 0);
        EXPECT_TRUE(manual.mid(at, 400).contains(allMenus));

        QAction* results = menuItem(app->mainWindow(), QStringLiteral("MNUFileExportResultat"));
        ASSERT_NE(results, nullptr);
        EXPECT_FALSE(results->isVisible());
        choose("MNU_ShowAllMenu");
        EXPECT_TRUE(results->isVisible());
        EXPECT_EQ(kr7::WithoutAccessMarks(results->text()).trimmed(), caption(41));
        const QString path = QDir(root.path()).filePath(QStringLiteral("resultat %1.txt").arg(QLatin1String(language)));
        prompt.file(path);
        results->trigger();
        EXPECT_TRUE(QFile::exists(path));
        choose("MNU_ShowAllMenu");
        EXPECT_FALSE(results->isVisible());
    }
}

// The manual says where the geometry editor is, with the captions the program shows, and its road
// works: all menus shown, File > Settings > Numerical or graphic input, Change to graphic mode, and then
// Building > Building envelope opens the geometry editor (before, it said the building envelope entry
// opens the editor, which opens the construction window until the graphic input is chosen).
TEST_F(ManualWiring, TheManualGivesTheRoadToTheGeometryEditorAndTheRoadWorks)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        // The drawing the language before changed to is given up: a new office.
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        EXPECT_EQ(prompt.unused(), 0u);
        app->settings().setDefinedLanguage(QString::fromLatin1(language).toUpper(), prompt);
        app->mainWindow().MDIForm_Activate();
        const Texts& texts = app->settings().Language();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        auto caption = [](int n, const Texts& t) { return kr7::WithoutAccessMarks(t.Strings(n)).trimmed(); };
        const QString sep = QStringLiteral(" > ");
        const QString allMenus = caption(117, texts) + sep + caption(9350, texts) + sep + caption(9353, texts);
        const QString choice = caption(30, texts) + sep + caption(7031, texts) + sep + caption(7330, texts);
        const QString building = caption(74, texts) + sep + caption(75, texts);
        for (const QString& road : {allMenus, choice, caption(5256, texts), building})
            EXPECT_TRUE(manual.contains(road)) << road.toStdString();

        // Building > Building envelope opens the construction window while the input is numeric.
        EXPECT_EQ(visibleWindowNamed("Graph_Menu"), nullptr);
        choose("MNU_ShowAllMenu");
        QAction* option = menuItem(app->mainWindow(), QStringLiteral("MNUOptionB"));
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isVisible());
        option->trigger();
        QWidget* select = visibleWindowNamed("SelectNumOrGraph");
        ASSERT_NE(select, nullptr);
        auto* convert = select->findChild<QPushButton*>(QStringLiteral("Convert"));
        ASSERT_NE(convert, nullptr);
        EXPECT_EQ(convert->text(), texts.Strings(5256));
        convert->click();
        choose("MNUBuilding_kon");
        QWidget* editor = visibleWindowNamed("Graph_Menu");
        ASSERT_NE(editor, nullptr);
        // The office never drawn starts as one body made from its numbers, of the size the manual gives.
        {
            geometry::KR7ArchFile& arch = *app->geometry().arch;
            ASSERT_EQ(arch.CubeNr, 1);
            const geometry::CubeClass& body = arch.Cube(1);
            const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
            const QLocale locale = swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c();
            auto f = [&locale](double x) { return locale.toString(x, 'f', 1); };
            const QString drawn = (swedish ? QStringLiteral("en byggnadskropp på %1 m × %2 m, %3 m hög")
                                           : QStringLiteral("one building body of %1 m × %2 m, %3 m high"))
                                      .arg(f(body.XL), f(body.YL), f(body.Height));
            // By hand: two facade groups of areas a and b on a slab of s m² give a body of height √(a·b / s)
            // and lengths a and b over that height.
            const auto& b = app->project().building;
            ASSERT_EQ(b.Bl_Wall(0), 2);
            const double height = std::sqrt(double(b.Kr_Wall(0, 0)) * b.Kr_Wall(1, 0) / b.Kr_Floor(0));
            EXPECT_NEAR(body.Height, height, 1e-4);
            EXPECT_NEAR(body.XL, b.Kr_Wall(0, 0) / height, 1e-4);
            EXPECT_NEAR(body.YL, b.Kr_Wall(1, 0) / height, 1e-4);
            auto g = [&locale](double x) { return locale.toString(x, 'g', 6); };
            const QString hand = QStringLiteral("√(%1 × %2 / %3) = %4 m").arg(g(b.Kr_Wall(0, 0)), g(b.Kr_Wall(1, 0)), g(b.Kr_Floor(0)),
                                                                            locale.toString(height, 'f', 2));
            std::printf("%s: %s, %s\n", language, drawn.toUtf8().constData(), hand.toUtf8().constData());
            const QString section = manualSection(manual, QString::fromUtf8(swedish ? "Geometriredigeringen" : "The geometry editor"));
            EXPECT_TRUE(section.contains(drawn)) << drawn.toStdString();
            EXPECT_TRUE(section.contains(hand)) << hand.toStdString();
            // Its walls hold the office's U-value, not the 1 of an empty drawing.
            EXPECT_NEAR(arch.Construct(3).Uval, app->project().building.Kr_Wall(0, 2), 1e-6);
        }
        editor->close();
        // Back to the numeric input, the menus as they were.
        option->trigger();
        if (QWidget* back = visibleWindowNamed("SelectNumOrGraph"))
            back->findChild<QPushButton*>(QStringLiteral("Convert"))->click();
        choose("MNU_ShowAllMenu");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &app->mainWindow() && top->isVisible() && top->isWindow())
                top->close();
    }
}

// The part of a manual under a heading ("Templates"), up to the next heading; empty, and the test
// failed, when the manual has no such heading.
QString manualSection(const QString& manual, const QString& heading)
{
    const QString head = QStringLiteral("\n### ") + heading + QLatin1Char('\n');
    const qsizetype at = manual.indexOf(head);
    EXPECT_GE(at, 0) << heading.toStdString();
    if (at < 0)
        return {};
    const qsizetype end = manual.indexOf(QStringLiteral("\n#"), at + head.size());
    return manual.mid(at, end < 0 ? -1 : end - at);
}

// A caption as the manual quotes it: without its access mark and without the dots of an entry that
// opens a window.
QString quoted(const QString& text)
{
    QString t = kr7::WithoutAccessMarks(text).trimmed();
    if (t.endsWith(QLatin1String("...")))
        t.chop(3);
    return t.trimmed();
}

// The steps of a project built from nothing each have their section in the manual of each language, and
// each section names the windows, tabs, buttons and boxes of that step with the program's own captions,
// as the language files give them.
TEST_F(ManualWiring, TheManualTellsEachStepOfANewProjectWithTheProgramsCaptions)
{
    struct Step {
        const char* sv;
        const char* en;
        std::vector<int> captions;
    };
    const Step steps[] = {
        {"Mallfiler", "Templates", {37, 32, 36, 2359}},
        {"Ångra", "Undo", {8166, 9714, 52, 8165}},
        {"Klimatskärmen", "The building envelope", {62, 9603, 9605, 9606, 9600, 3214, 3217, 3218, 2755, 3614}},
        {"Köldbryggor och medel-U-värdet", "Thermal bridges and the average U-value",
         {75, 3604, 4134, 4135, 4136, 4137, 4176, 4178, 4179, 9741, 4377, 4378, 4379, 4132, 3614}},
        {"Geometriredigeringen", "The geometry editor",
         {7031, 3546, 3548, 3549, 3552, 3553, 3554, 3547, 4012, 2298, 4100, 4013, 4076, 4085, 4079, 4082, 4081, 3563,
          2378, 8213, 32, 8227, 3604}},
        {"Solceller", "Solar cells",
         {2538, 6934, 5370, 5472, 5430, 5435, 5393, 691, 805, 806, 807, 5847, 5353, 5848, 7284, 1625, 6963, 2967, 3611,
          5423}},
        {"Ekonomi och totalanalys", "Economy and total analysis", {9348, 4727, 4780, 4728, 8963}},
        {"Rapporter", "Reports", {4278, 8483}},
    };
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
        testing::ShippedLanguageTable table{QString::fromLatin1(language) + QStringLiteral(".cod")};
        const Texts& texts = table.texts();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        for (const Step& step : steps) {
            const QString heading = QString::fromUtf8(swedish ? step.sv : step.en);
            const QString section = manualSection(manual, heading);
            for (int n : step.captions)
                EXPECT_TRUE(section.contains(quoted(texts.Strings(n)), Qt::CaseInsensitive))
                    << heading.toStdString() << ": " << n << " " << quoted(texts.Strings(n)).toStdString();
        }
        // The file type of templates in the project dialogs, as the dialogs offer it.
        const QString templates = texts.Strings(215).split(u'|').value(2);
        ASSERT_TRUE(templates.contains(QStringLiteral("(*.kri)"))) << templates.toStdString();
        EXPECT_TRUE(manualSection(manual, QString::fromUtf8(swedish ? "Mallfiler" : "Templates")).contains(templates))
            << templates.toStdString();
        // Undo's question, as the program words it around the moment of the change; no message follows
        // the undo any more.
        const QString question = texts.Strings(5111);
        const QString undo = manualSection(manual, QString::fromUtf8(swedish ? "Ångra" : "Undo"));
        EXPECT_TRUE(undo.contains(question.section(QStringLiteral("%1"), 0, 0))) << question.toStdString();
        EXPECT_TRUE(undo.contains(question.section(QStringLiteral("%1"), 1))) << question.toStdString();
        const QString undone = texts.Strings(9712);
        EXPECT_FALSE(undo.contains(undone.section(QStringLiteral("%1"), 1))) << undone.toStdString();
        // The file types of the project dialogs, as they offer them.
        const QString templateSection = manualSection(manual, QString::fromUtf8(swedish ? "Mallfiler" : "Templates"));
        for (int entry : {0, 4})
            EXPECT_TRUE(templateSection.contains(QLatin1Char('"') + texts.Strings(215).split(u'|').value(entry) + QLatin1Char('"')))
                << entry;
        // The manual measure of the total analysis: its type, its three savings and their units.
        const QString total = manualSection(manual, QString::fromUtf8(swedish ? "Ekonomi och totalanalys" : "Economy and total analysis"));
        EXPECT_TRUE(total.contains(texts.Strings(5187).split(u'|').value(0) + QLatin1String(" (") + texts.Strings(8963)));
        for (const QString& saving : texts.Strings(9577).split(u'|'))
            EXPECT_TRUE(total.contains(QLatin1Char('"') + saving + QLatin1Char('"'))) << saving.toStdString();
        const QStringList units = texts.Strings(9578).split(u'|');
        ASSERT_EQ(units.size(), 3);
        const QString inUnits = QStringLiteral("%1, %2 %3 %4").arg(units[0], units[1], swedish ? QStringLiteral("eller") : QStringLiteral("or"), units[2]);
        EXPECT_TRUE(total.contains(inUnits)) << inUnits.toStdString();
        EXPECT_TRUE(total.contains(QLatin1Char('"') + texts.Strings(4776).trimmed() + QLatin1Char('"')));
        EXPECT_TRUE(total.contains(texts.Strings(5623).section(QStringLiteral(": "), 1))) << texts.Strings(5623).toStdString();
        // A picture of the template that names no diagram of the report is said in the program's words.
        EXPECT_TRUE(texts.Strings(7186).contains(QStringLiteral("\"idname:%1\"")));
        EXPECT_TRUE(manualSection(manual, QString::fromUtf8(swedish ? "Rapporter" : "Reports")).contains(QStringLiteral("*.KR7ReportDiagram")));
        // The table of the program's own kinds of file has the templates and the geometry files.
        for (const char* kind : {"| *.kri |", "| *.kr7_graph |", "| *.KR7Report, *.KR7ReportDiagram |"})
            EXPECT_TRUE(manual.contains(QString::fromLatin1(kind))) << kind;
    }
}

// The figures the manual works out by hand are the program's own: the layered construction's U-value,
// the thermal-bridge summary of a wall, the geometry editor's plot and grid and its new building body.
TEST_F(ManualWiring, TheManualsWorkedFiguresAreThoseTheProgramWorksOut)
{
    // One layer of 100 mm with lambda 0.04 between the usual surface resistances.
    const float r = 0.04f + 100.0f / 0.04f / 1000.0f + 0.13f;
    // The south wall of the thermal-bridge example: 20 m², 4 m² of windows, 2 m² of doors, two joints.
    envelope::BuildingValues model;
    envelope::BuildingEditValues edit;
    edit.Kr_WallEdit(0, 0) = 20;
    edit.Kr_WallEdit(0, 2) = 0.2f;
    edit.Kr_WindowEdit(0, 0) = 4;
    edit.Kr_WindowEdit(0, 2) = 1.2f;
    edit.Kr_PortAreaEdit(0) = 2;
    edit.Kr_PortUValEdit(0) = 1.5f;
    envelope::UmClass bridges(&app->settings().Language());
    bridges.Exist = 0;
    bridges.Length_Bridge_Check(2);
    for (int i = 1; i <= 2; ++i) {
        bridges.setLength_Bridge_Uvalue(i, 0.1f * float(i));
        bridges.setLength_Bridge_Length(i, 5);
        bridges.setLength_Bridge_NumberPerDirection(1, i, 1);
    }
    const envelope::EnvelopeSummary summary = envelope::SummarizeWithBridges(bridges, model, edit, prompt);
    const auto& v = summary.value;
    const int south = 1;
    // By hand: 14 × 0.2 + 4 × 1.2 + 2 × 1.5 = 10.6; 0.1 × 5 + 0.2 × 5 = 1.5; 12.1 / 20 = 0.605.
    EXPECT_NEAR(v[envelope::UAWithoutBridges][south], 10.6, 1e-4);
    EXPECT_NEAR(v[envelope::LengthBridgeUA][south], 1.5, 1e-4);
    EXPECT_NEAR(v[envelope::SumUA][south], 12.1, 1e-4);
    EXPECT_NEAR(v[envelope::Um][south], 0.605, 1e-5);
    EXPECT_NEAR(summary.summaryUm(), 0.605, 1e-5);

    choose("MNUFile_new1");
    const geometry::KR7ArchFile& plot = *app->geometry().arch;
    const geometry::CubeClass body;
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
        const QLocale locale = swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        auto f = [&locale](double x, int decimals) { return locale.toString(x, 'f', decimals); };
        auto g = [&locale](double x) { return locale.toString(x, 'g', 6); };

        const QString envelopeText = manualSection(manual, QString::fromUtf8(swedish ? "Klimatskärmen" : "The building envelope"));
        const QString layer = QStringLiteral("1 / %1 = %2").arg(f(r, 2), f(1.0 / r, 4));
        EXPECT_TRUE(envelopeText.contains(layer)) << layer.toStdString();
        const QString shown = envelope::UValueCaption(r, locale);
        EXPECT_EQ(shown, f(0.374, 3));
        EXPECT_TRUE(envelopeText.contains((swedish ? QStringLiteral("som visas som ") : QStringLiteral("shown as ")) + shown))
            << shown.toStdString();

        const QString bridgeText =
            manualSection(manual, QString::fromUtf8(swedish ? "Köldbryggor och medel-U-värdet" : "Thermal bridges and the average U-value"));
        for (const QString& figure :
             {QStringLiteral("= %1 W/°C").arg(f(v[envelope::UAWithoutBridges][south], 1)),
              QStringLiteral("= %1 W/°C").arg(f(v[envelope::LengthBridgeUA][south], 1)),
              QStringLiteral("%1 W/°C").arg(f(v[envelope::SumUA][south], 1)),
              QStringLiteral("Um = %1 / %2 = %3 W/m²·°C")
                  .arg(f(v[envelope::SumUA][south], 1), g(v[envelope::TotalArea][south]), f(v[envelope::Um][south], 3))})
            EXPECT_TRUE(bridgeText.contains(figure)) << figure.toStdString();

        const QString editor = manualSection(manual, QString::fromUtf8(swedish ? "Geometriredigeringen" : "The geometry editor"));
        const QString plotSize =
            swedish ? QStringLiteral("Tomten är %1 m i öst-västlig riktning och %2 m i nord-sydlig").arg(g(plot.Lot_Width), g(plot.Lot_Length))
                    : QStringLiteral("The plot is %1 m east-west by %2 m north-south").arg(g(plot.Lot_Width), g(plot.Lot_Length));
        const QString grid = swedish ? QStringLiteral("stödlinjer står %1 m isär, var tionde fet: en ruta i rutnätet är %1 m × %1 m")
                                           .arg(g(plot.Lot_GridDraw))
                                     : QStringLiteral("guide lines stand %1 m apart, every %2th drawn bold: a square of the grid is %1 m × %1 m")
                                           .arg(g(plot.Lot_GridDraw))
                                           .arg(plot.Lot_GridDrawThick);
        EXPECT_EQ(plot.Lot_GridDrawThick, 10);  // "var tionde"
        const QString newBody =
            swedish ? QStringLiteral("byggnadskropp på %1 m × %2 m, %3 m hög i %4 våningsplan, med centrum i %5 m, %6 m")
                    : QStringLiteral("building body of %1 m × %2 m, %3 m high in %4 storeys, with its centre at %5 m, %6 m");
        for (const QString& figure : {plotSize, grid,
                                      newBody.arg(g(body.XL), g(body.YL), g(body.Height)).arg(body.NrFloor).arg(g(body.Xo), g(body.Yo))})
            EXPECT_TRUE(editor.contains(figure)) << figure.toStdString();
    }
}

// The roads the new sections give work in the program: Undo is a title of the menu bar without a menu,
// between Edit and Project id, that undoes at once; the building envelope has its Thermal bridges button;
// the layered construction's File menu holds the three entries the manual names and no other.
TEST_F(ManualWiring, TheRoadsOfTheNewSectionsWorkInTheProgram)
{
    choose("MNUFile_new1");
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        app->mainWindow().MDIForm_Activate();
        const Texts& texts = app->settings().Language();
        QStringList titles;
        for (QAction* a : app->mainWindow().menuBar()->actions())
            titles << a->objectName();
        const qsizetype undo = titles.indexOf(QStringLiteral("MnuBackUp_1"));
        ASSERT_GE(undo, 0);
        EXPECT_EQ(titles.indexOf(QStringLiteral("MNUEdit")), undo - 1);
        EXPECT_EQ(titles.indexOf(QStringLiteral("MNUFile_id")), undo + 1);
        QAction* undoTitle = app->mainWindow().menuBar()->actions().at(undo);
        EXPECT_EQ(undoTitle->menu(), nullptr);
        // No keyboard shortcut reaches it, as the manual says.
        EXPECT_TRUE(undoTitle->shortcut().isEmpty());
        EXPECT_EQ(quoted(undoTitle->text()).toStdString(), quoted(texts.Strings(8166)).toStdString());

        choose("MNUBuilding_kon");
        QWidget* construction = visibleWindowNamed<QWidget>("Bygg_kon");
        ASSERT_NE(construction, nullptr);
        auto* bridges = construction->findChild<QPushButton*>(QStringLiteral("BRIGES"));
        ASSERT_NE(bridges, nullptr);
        // The window's buttons stand in capitals.
        EXPECT_EQ(quoted(bridges->text()).toLower().toStdString(), quoted(texts.Strings(3604)).toLower().toStdString());
        construction->close();

        choose("MNUEdit_Ucalc");
        QWidget* calculator = visibleWindowNamed<QWidget>("Uval_calc");
        ASSERT_NE(calculator, nullptr);
        EXPECT_EQ(quoted(calculator->windowTitle()).toStdString(), quoted(texts.Strings(9603)).toStdString());
        auto* file = calculator->findChild<QMenu*>(QStringLiteral("MNUArkiv"));
        ASSERT_NE(file, nullptr);
        QStringList entries;
        for (QAction* a : file->actions())
            if (!a->isSeparator())
                entries << quoted(a->text());
        EXPECT_EQ(entries.join(u'|').toStdString(),
                  (QStringList{quoted(texts.Strings(9605)), quoted(texts.Strings(9606)), quoted(texts.Strings(9600))}).join(u'|').toStdString());
        calculator->close();
    }
}

// The total analysis's figures the manual works out are the program's: a manual heat saving of 10 MWh a
// year with district heating alone and beside a heat pump that delivers 60 % of 100 MWh, and the results
// window's rounding of 139 701 and 104 838 kWh.
TEST_F(ManualWiring, TheManualsTotalAnalysisFiguresAreThoseTheProgramWorksOut)
{
    TotalAnalysÅtgärdClass measure;
    measure.typ = 1;
    // 10 MWh of heat a year, nothing of electricity or cooling.
    for (const auto& [k, v] : {std::pair{1, "10"}, {2, "0"}, {3, "0"}, {5, "1"}, {6, "0"}, {7, "0"}})
        measure.setData(k, QString::fromLatin1(v));
    const float area = 600;
    // District heating alone: 100 000 kWh bought for 100 000 kWh delivered.
    ManualEnergies district{20000, 100000, 0, 0, 100000, 0};
    ApplyManualMeasure(measure, district, area, QLocale::c());
    EXPECT_NEAR(100000 - district.heat, 10000, 0.5);
    // A heat pump delivers 60 000 of the 100 000 kWh for 20 000 kWh of electricity; district heating 40 000.
    ManualEnergies pump{40000, 40000, 0, 20000, 100000, 60000};
    ApplyManualMeasure(measure, pump, area, QLocale::c());
    EXPECT_NEAR(40000 - pump.heat, 4000, 0.5);
    EXPECT_NEAR(pump.unitEl / 20000, 0.9, 1e-6);
    EXPECT_NEAR(40000 - pump.el, 2000, 0.5);

    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
        const QLocale locale = swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c();
        const QString total = manualSection(manualSource(language), QString::fromUtf8(swedish ? "Ekonomi och totalanalys" : "Economy and total analysis"));
        const QString saves = swedish ? QStringLiteral("10 MWh/år 10 000 kWh fjärrvärme om året") : QStringLiteral("10 MWh/year saves 10 000 kWh of district heating a year");
        const QString less = swedish ? QStringLiteral("10 % mindre el och fjärrvärmen 4 000 kWh mindre (10 000 kWh × 0,4)")
                                     : QStringLiteral("10 % less electricity and the district heating 4 000 kWh less (10 000 kWh × 0.4)");
        for (const QString& figure : {saves, less})
            EXPECT_TRUE(total.contains(figure)) << figure.toStdString();
        const QString shows = swedish ? QStringLiteral("(139 701 kWh visas som %1") : QStringLiteral("(139 701 kWh shows as %1");
        const QString as = swedish ? QStringLiteral(", 104 838 kWh som %1)") : QStringLiteral(", 104 838 kWh as %1)");
        const QString hundreds = swedish ? QStringLiteral("(12 345 kWh som %1)") : QStringLiteral("(12 345 kWh as %1)");
        for (const QString& figure : {shows.arg(GetRough(139701, locale)), as.arg(GetRough(104838, locale)),
                                      hundreds.arg(GetRough(12345, locale))})
            EXPECT_TRUE(total.contains(figure)) << figure.toStdString();
        EXPECT_EQ(GetRough(139701, locale), QStringLiteral("139000"));
    }
}

// The manual quotes what the program says when it saves a template, and names the solar cells' rows by
// the cells' own captions, as the language files give them: the message of a template's save (where it
// lies, what it holds, what it does not) and the refusal of a file that is neither a project nor a
// template; the cells' area, their irradiance and their catch, no longer under a collector's names.
TEST_F(ManualWiring, TheManualQuotesTheTemplatesMessagesAndTheCellsCaptions)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
        testing::ShippedLanguageTable table{QString::fromLatin1(language) + QStringLiteral(".cod")};
        const Texts& texts = table.texts();
        const QString manual = manualSource(language);
        ASSERT_FALSE(manual.isEmpty());
        // Texts the language files hold (a number they lack reads as "<number>").
        for (int n : {5143, 5144, 5146, 5148, 5064, 5065, 5066})
            ASSERT_NE(texts.Strings(n), QStringLiteral("<%1>").arg(n)) << n;
        const QString templates = manualSection(manual, QString::fromUtf8(swedish ? "Mallfiler" : "Templates"));
        const QString saved = texts.Strings(5143);
        for (const QString& quote : {QLatin1Char('"') + saved.section(QStringLiteral("%1"), 0, 0).trimmed() + QStringLiteral(" …"),
                                     QStringLiteral("… ") + saved.section(QStringLiteral("%1."), 1).trimmed() + QLatin1Char('"'),
                                     QLatin1Char('"') + texts.Strings(5144) + QLatin1Char('"'),
                                     QLatin1Char('"') + texts.Strings(5146) + QLatin1Char('"'),
                                     QStringLiteral("… ") + texts.Strings(5148).section(QStringLiteral("%1 "), 1).section(u'.', 0, 0) + QLatin1Char('.')})
            EXPECT_TRUE(templates.contains(quote)) << quote.toStdString();

        const QString cells = manualSection(manual, QString::fromUtf8(swedish ? "Solceller" : "Solar cells"));
        EXPECT_TRUE(cells.contains(QLatin1Char('(') + texts.Strings(5064) + QStringLiteral(", m²)")));
        for (int n : {5065, 5066, 5848})
            EXPECT_TRUE(cells.contains(QLatin1Char('"') + texts.Strings(n) + QLatin1Char('"'))) << n;
        // The collector's captions the cells no longer show.
        for (int n : {5441, 5372, 5421, 2999, 5394})
            EXPECT_FALSE(cells.contains(texts.Strings(n), Qt::CaseInsensitive)) << n;
    }
}

// The program with the heat plants' library, for the solar cells of the heat supply.
class ManualSolarCells : public ManualWiring {
protected:
    ManualSolarCells() : ManualWiring(basicData() << QStringLiteral("HeatPlants") << QStringLiteral("Manual")) {}
};

// The manual's example of solar cells is what the program gives: 200 m² of cells facing south at 45°, both
// efficiencies 0.16, on the type office of 600 m² of floor in the climate of the numbered station 57408
// (Sundsvall) with the station's hour file beside it: what Calculate in the heat-supply window shows, what
// the building uses of the cells (kWh per m² of floor and year, and kWh of the building) and what
// Data > Specific energy use credits (kWh per m² of floor and year).
TEST_F(ManualSolarCells, TheManualsExampleIsWhatTheProgramGives)
{
    choose("MNUFile_new1");
    prompt.clear();
    const QDir from(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
    const QDir to(QDir(data).filePath(QStringLiteral("Climate/Sveby16")));
    ASSERT_TRUE(QDir().mkpath(to.path()));
    for (const QString& f : from.entryList({QStringLiteral("*SvebySMHI.csv")}, QDir::Files))
        ASSERT_TRUE(QFile::exists(to.filePath(f)) || QFile::copy(from.filePath(f), to.filePath(f))) << f.toStdString();
    const double area = 600;
    ASSERT_TRUE(ScaleProject(app->project(), area / app->project().building.Kr_Totalyta));
    const int cells = testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    PrimärEnergiUnits& u = *app->project().heatProduction.Unit(cells);
    u.SolarEfficiencyDirect = u.SolarEfficiencyDiffuse = 0.16f;
    u.SolarInClin = 45;
    u.SolarDirection = 0;
    app->project().kv.SVEBY16 = 0;
    std::int32_t station = 57408;
    app->project().kv.Kr_ClimateSite = station;
    app->readClimateFile(station);
    app->calculate();
    // What the building uses of the cells, kWh per m² of floor and year.
    const double used = app->resultSets().CalcResult.SolCellPart()->Ene(0) / 1000.0;

    // Building > Heat production, the cells' unit, Calculate.
    choose("MNU_HeatGeneration");
    QWidget* w = visibleWindowNamed<QWidget>("EnergiTillforsel");
    ASSERT_NE(w, nullptr);
    w->findChild<QListWidget*>(QStringLiteral("SelectSystem"))->setCurrentRow(cells - 1);
    w->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(0);
    w->findChild<QPushButton*>(QStringLiteral("TestSolarcolectorkn"))->click();
    const auto shown = [w](int r) {
        const QLabel* l = w->findChild<QLabel*>(QStringLiteral("TestRes_%1").arg(r));
        return l ? testing::ShownNumber(l->text()) : -1.0;
    };
    const double sun = shown(4), caught = shown(5), all = shown(7);
    // The window has no box for the option that all caught electricity counts.
    QWidget* option = w->findChild<QWidget*>(QStringLiteral("SellEl"));
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isVisibleTo(w));
    prompt.answer(Answer::No);
    w->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    prompt.clear();

    // Data > Specific energy use.
    choose("MNUSpecEnergy");
    BBRText13& report = app->regulationWindows().compactReport();
    ASSERT_TRUE(report.isVisible());
    report.FillData();
    const QLabel* creditLabel = report.value(QStringLiteral("Solceller"));
    ASSERT_NE(creditLabel, nullptr);
    const double credit = testing::ShownNumber(creditLabel->text());
    report.close();
    std::printf("window: %.0f kWh/m2 on the cells, %.0f kWh/m2 caught, %.1f MWh; used %.2f kWh/m2 of floor (%.0f kWh); "
                "credited %.2f kWh/m2\n", sun, caught, all, used, used * area, credit);

    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        const bool swedish = QLatin1String(language) == QLatin1String("Svenska");
        QLocale locale = swedish ? QLocale(QLocale::Swedish, QLocale::Sweden) : QLocale::c();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        auto f = [&locale](double x, int decimals) { return locale.toString(x, 'f', decimals); };
        // A whole number of thousands with a space between, as the manual writes it.
        auto whole = [](double x) {
            QString t = QString::number(qRound64(x));
            for (qsizetype i = t.size() - 3; i > 0; i -= 3)
                t.insert(i, u' ');
            return t;
        };
        const QString section = manualSection(manualSource(language), QString::fromUtf8(swedish ? "Solceller" : "Solar cells"));
        const QString figures[] = {
            (swedish ? QStringLiteral("en möjlig total instrålad energi på %1 kWh/m² celler, en möjlig infångad energi på %2 kWh/m² (%1 × %3) och %4 MWh för alla celler (alla 200 m²")
                     : QStringLiteral("a possible total irradiated energy of %1 kWh/m² of cells, a possible collected energy of %2 kWh/m² (%1 × %3) and %4 MWh for all the cells (all 200 m²"))
                .arg(f(sun, 0), f(caught, 0), f(0.16, 2), f(all, 1)),
            (swedish ? QStringLiteral("byggnaden använder %1 kWh/m² golvarea av den (%2 kWh under året)")
                     : QStringLiteral("the building uses %1 kWh/m² of floor area of it (%2 kWh of the year)"))
                .arg(f(used, 2), whole(used * area)),
            (swedish ? QStringLiteral("tillgodoräknar %1 kWh/m² mot fastighetselen") : QStringLiteral("credits %1 kWh/m² against the property electricity"))
                .arg(f(credit, 2)),
        };
        for (const QString& figure : figures)
            EXPECT_TRUE(section.contains(figure)) << figure.toStdString();
        // The caught energy is the sun on the cells times their efficiency, and all the cells' the caught
        // energy per m² times their area.
        EXPECT_NEAR(caught, sun * 0.16, 0.5 + 1e-3 * caught);
        EXPECT_NEAR(all, caught * 200 / 1000, 0.05 + 0.5 * 200 / 1000.0);
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// Help > Manual through the system's own desktop service on a machine without the opener (a PDF viewer
// may be there, xdg-open is not): the user is told, in the program's language, where the manual lies, so
// that the viewer can be given it by hand. (The opener named is a path that does not exist: no program
// of the desktop is started.)
TEST(ManualWithoutOpener, HelpManualSaysWhereTheManualLiesInBothLanguages)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        QStandardPaths::setTestModeEnabled(true);
        testing::RemoveSettingsFile();
        QTemporaryDir root;
        const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
        ASSERT_TRUE(testing::copyShippedData(data, {QStringLiteral("Language"), QStringLiteral("People_Descript"),
                                                    QStringLiteral("Climate"), QStringLiteral("Manual")}));
        testing::ScriptedPrompt prompt;
        StartSetup setup = StartSetup::quiet(QDir(root.path()).filePath(QStringLiteral("registry")));
        setup.desktopOpener = std::make_shared<SystemDesktop>(QDir(root.path()).filePath(QStringLiteral("no-xdg-open")));
        auto app = std::make_unique<Application>(root.path(), &prompt, setup);
        ASSERT_TRUE(app->start());
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        const QString manual = QDir::toNativeSeparators(app->manualFile());
        ASSERT_FALSE(manual.isEmpty());
        prompt.clear();
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUManual"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        const QDeadlineTimer deadline(20000);
        while (prompt.messages().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(prompt.messages().size(), 1);
        const Texts& t = app->settings().Language();
        const QStringList lines = prompt.messages().front().split(u'\n');
        EXPECT_EQ(lines.value(0), t.Strings(239));
        EXPECT_EQ(lines.value(1), t.Strings(240).arg(QDir::toNativeSeparators(QFileInfo(manual).absolutePath())));
        EXPECT_TRUE(QFileInfo::exists(app->manualFile()));
        app.reset();
        testing::RemoveSettingsFile();
    }
}

}  // namespace
}  // namespace kr7

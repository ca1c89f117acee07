// Commands that find a main-window entry or opener by its name: every name written in the program's
// sources is an entry of the started program's main window, or an opener of its table. A name that
// matches nothing is a command that silently does nothing (an "Exit" that does not end the program).
#include "app/combined_run_host.h"
#include "app/grunden.h"
#include "app/heat_pump_fixture.h"
#include "core/settings/program_settings.h"
#include "app/mainwindow/menu_tree.h"
#include "app/runs_host.h"
#include "app/test_function_form.h"
#include "app/wiring_fixture.h"
#include "core/settings/program_settings.h"

#include "core/numbers/units.h"
#include "core/testing/paths.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/window_openers.h"
#include "input/runs/auto_calc.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "project/services/project_scale.h"
#include "results/views/combined/result_co_op.h"
#include "results/figures/number_table_view.h"
#include "results/window/option_res.h"
#include "results/window/res.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>

#include <QDirIterator>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace kr7 {
namespace {

struct Lookups {
    std::set<QString> entries;  // looked up as main-window entries
    std::set<QString> openers;  // run through the openers' table
};

QStringList literalsIn(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][A-Za-z0-9_]*)\""));
    QStringList out;
    for (auto m = literal.globalMatch(text); m.hasNext();)
        out << m.next().captured(1);
    return out;
}

// The argument text of the call whose opening bracket is at `open`.
QString argumentsAt(const QString& s, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (s[i] == u'(')
            ++depth;
        else if (s[i] == u')' && --depth == 0)
            return s.mid(open + 1, i - open - 1);
    }
    return {};
}

// The names an identifier stands for in a file: a loop over a list or an array, or a named constant.
QStringList namesOf(const QString& s, const QString& ident, qsizetype before)
{
    const QString id = QRegularExpression::escape(ident);
    // The nearest loop before the lookup that walks `ident` over a list or a named array.
    const QRegularExpression loop(QStringLiteral("for\\s*\\(\\s*const char\\s*\\*\\s*%1\\s*:\\s*(\\{[^}]*\\}|\\w+)\\s*\\)").arg(id));
    QRegularExpressionMatch last;
    for (auto m = loop.globalMatch(s.left(before)); m.hasNext();)
        last = m.next();
    if (last.hasMatch()) {
        const QString over = last.captured(1);
        if (over.startsWith(u'{'))
            return literalsIn(over);
        return namesOf(s, over, s.size());
    }
    const QRegularExpression array(QStringLiteral("\\b%1\\s*\\[\\s*\\]\\s*=\\s*(\\{[^}]*\\}|\"[^\"]*\")").arg(id));
    if (const auto m = array.match(s); m.hasMatch())
        return literalsIn(m.captured(1));
    return {};
}

// Every main-window lookup by name in one source file.
void scan(const QString& s, Lookups& out)
{
    // menuItem(main, name), setMenusEnabled(main, {names}, on) and findChild on the main window.
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:menuItem|setMenusEnabled)\\s*(\\()|\\bmain\\w*(?:_\\.get\\(\\))?\\s*(?:->|\\.)\\s*findChild<Q(?:Action|Menu)\\s*\\*>\\s*(\\()"));
    for (auto m = call.globalMatch(s); m.hasNext();) {
        const auto found = m.next();
        const qsizetype open = found.capturedStart(1) >= 0 ? found.capturedStart(1) : found.capturedStart(2);
        const QString args = argumentsAt(s, open);
        if (args.contains(QLatin1String("QWidget&")) || args.contains(QLatin1String("const QString&")))
            continue;  // the function's own definition or declaration
        for (const QString& n : literalsIn(args))
            out.entries.insert(n);
        static const QRegularExpression named(QStringLiteral("fromLatin1\\(\\s*(\\w+)\\s*\\)"));
        for (auto i = named.globalMatch(args); i.hasNext();)
            for (const QString& n : namesOf(s, i.next().captured(1), open))
                out.entries.insert(n);
    }
    static const QRegularExpression opener(
        QStringLiteral("\\bopeners(?:_->|\\(\\)\\.|\\.)(?:open|opener|contains)\\(\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
    for (auto m = opener.globalMatch(s); m.hasNext();)
        out.openers.insert(m.next().captured(1));
    // An opener run through a named text: the name it was given in the file.
    static const QRegularExpression byName(QStringLiteral("\\bopeners(?:_->|\\(\\)\\.|\\.)(?:open|opener|contains)\\(\\s*(\\w+)\\s*\\)"));
    for (auto m = byName.globalMatch(s); m.hasNext();) {
        const auto use = m.next();
        const QString ident = QRegularExpression::escape(use.captured(1));
        // The nearest declaration of that name before the call.
        const QRegularExpression given(
            QStringLiteral("\\bQString\\s+%1\\s*=\\s*QStringLiteral\\(\"([^\"]+)\"\\)").arg(ident));
        QRegularExpressionMatch last;
        for (auto g = given.globalMatch(s.left(use.capturedStart())); g.hasNext();)
            last = g.next();
        if (last.hasMatch())
            out.openers.insert(last.captured(1));
    }
}

Lookups scanProgram()
{
    Lookups out;
    for (const char* folder : {"app", "core", "input", "results", "output", "runs"}) {
        QDirIterator it(testing::sourcePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QFileInfo(path).fileName();
            if (name.contains(QLatin1String("_test")) || name.contains(QLatin1String("fixture")) ||
                name.startsWith(QLatin1String("test_")))
                continue;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                scan(QString::fromUtf8(f.readAll()), out);
        }
    }
    return out;
}

TEST(MenuLookups, TheScanFindsEachFormOfLookup)
{
    const struct {
        const char* source;
        std::set<QString> entries;
        std::set<QString> openers;
    } cases[] = {
        {"if (QAction* a = menuItem(*app.mainWindow_, QStringLiteral(\"MNUEdit_exit\"))) a->trigger();", {"MNUEdit_exit"}, {}},
        {"for (const char* name : {\"A1\", \"B2\"})\n  if (QAction* e = menuItem(main, QString::fromLatin1(name)))", {"A1", "B2"}, {}},
        {"const char* const Menus[] = {\"M1\", \"M2\"};\nvoid f() { for (const char* n : Menus) menuItem(w, QString::fromLatin1(n)); }",
         {"M1", "M2"}, {}},
        {"constexpr char Entry[] = \"E1\";\nauto* e = c_.mainWindow->findChild<QAction*>(QString::fromLatin1(Entry));", {"E1"}, {}},
        {"setMenusEnabled(main->widget(), {\"S1\", \"S2\"}, false);", {"S1", "S2"}, {}},
        {"QAction* menuItem(QWidget& mainWindow, const QString& name)", {}, {}},
        {"openers_->open(QStringLiteral(\"O1\")); a.openers_->opener(QStringLiteral(\"O2\"));", {}, {"O1", "O2"}},
        {"const QString entry = QStringLiteral(\"O3\");\nif (openers_->open(entry)) return;", {}, {"O3"}},
    };
    for (const auto& c : cases) {
        Lookups l;
        scan(QString::fromUtf8(c.source), l);
        EXPECT_EQ(l.entries, c.entries) << c.source;
        EXPECT_EQ(l.openers, c.openers) << c.source;
    }
}

struct MenuLookupsWired : testing::WiredProgram {
    MenuLookupsWired() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The results window's own copy: Screen options, its Copy button, then "Copy figures" of the copy
    // panel; what lands on the clipboard.
    QString copyFromTheResultsWindow()
    {
        Res& res = app->resultsWindow();
        if (!res.isVisible()) {
            ADD_FAILURE() << "the results window is not shown";
            return {};
        }
        choose("MNUScreenOptions");
        if (!res.optionRes()) {
            ADD_FAILURE() << "no result options";
            return {};
        }
        res.optionRes()->findChild<QPushButton*>(QStringLiteral("CopyP"))->click();
        auto* panel = res.findChild<QDialog*>(QStringLiteral("CopyPanel"));
        auto* figures = res.findChild<QPushButton*>(QStringLiteral("CopyFigures"));
        if (!panel || !panel->isVisible() || !figures) {
            ADD_FAILURE() << "the copy panel does not show its \"Copy figures\"";
            return {};
        }
        QApplication::clipboard()->clear();
        figures->click();
        return QApplication::clipboard()->text();
    }
};

TEST_F(MenuLookupsWired, EveryNameTheProgramLooksUpIsInTheMainWindowOrTheOpeners)
{
    const Lookups l = scanProgram();
    // The exit that the combined run and the watch folder run, and a share of the rest.
    EXPECT_TRUE(l.entries.count(QStringLiteral("MNUEdit_exit")));
    EXPECT_GT(l.entries.size(), 30u);
    for (const QString& name : l.entries)
        EXPECT_NE(menuItem(app->mainWindow(), name), nullptr) << name.toStdString();
    for (const QString& name : l.openers)
        EXPECT_TRUE(app->openers().contains(name)) << name.toStdString();
}

// The combined result window fits the screen in both languages, and its "Exit" ends the program as the
// main window's does.
TEST_F(MenuLookupsWired, TheCombinedResultWindowFitsAndItsExitEndsTheProgram)
{
    choose("MNUFile_new1");
    app->calculate();
    ResultCoOp& w = app->combinedRun().window();
    for (const char* language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        w.Batch_Load();
        w.sett();
        app->combinedRun().showResult();
        ASSERT_TRUE(w.isVisible());
        QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().width(), 1366);
        EXPECT_LE(w.frameGeometry().height(), 768 - 40);
        EXPECT_LE(w.minimumSizeHint().width(), 1366 - 20);
        testing::SaveScreenshot(w, QStringLiteral("combined_result_%1").arg(QString::fromLatin1(language).left(2)));
    }
    QAction* end = w.findChild<QAction*>(QStringLiteral("MNUEnd"));
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->isEnabled());
    end->trigger();
    EXPECT_TRUE(app->endRequested());
}

TEST_F(MenuLookupsWired, TheWatchFoldersExitEndsTheProgram)
{
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Auto Calculation Mode")));
    launcher.actions[QStringLiteral("Auto Calculation Mode")]();
    AutoCalc& w = app->runs().autoCalc();
    ASSERT_TRUE(w.isVisible());
    control<QPushButton>(w, QStringLiteral("ExitButton"))->click();
    EXPECT_TRUE(app->endRequested());
}

// The menu bar's menus open with Alt and their underlined letter in both languages, no two menus share a
// letter, and the common entries carry the platform's shortcuts.
TEST_F(MenuLookupsWired, TheMenusHaveTheirLettersAndTheCommonEntriesTheirShortcuts)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        std::map<QKeySequence, QString> taken;
        for (const MenuTreeEntry& e : MainMenuTree()) {
            if (e.level != 0 || e.tag == 0 || (e.flags & menu_flag::Hidden))
                continue;
            const QString caption = app->settings().Language().Strings(e.tag);
            const QKeySequence letter = QKeySequence::mnemonic(caption);
            if (QLatin1String(e.name) == QLatin1String("mnuFile")) {
                EXPECT_FALSE(letter.isEmpty()) << caption.toStdString();
            }
            if (letter.isEmpty())
                continue;
            const auto [at, fresh] = taken.emplace(letter, caption);
            EXPECT_TRUE(fresh) << caption.toStdString() << " and " << at->second.toStdString();
        }
    }
    const struct { const char* entry; QKeySequence::StandardKey key; } common[] = {
        {"MNUFile_load", QKeySequence::Open}, {"MNUFile_save", QKeySequence::Save},
        {"MNUFile_save_as", QKeySequence::SaveAs}, {"MNUPrint", QKeySequence::Print},
        {"MNUEdit_copy", QKeySequence::Copy}, {"MNUEdit_exit", QKeySequence::Quit},
    };
    for (const auto& c : common) {
        QAction* a = menuItem(app->mainWindow(), QString::fromLatin1(c.entry));
        ASSERT_NE(a, nullptr) << c.entry;
        EXPECT_TRUE(a->shortcuts().contains(QKeySequence(c.key)) || a->shortcut() == QKeySequence(c.key)) << c.entry;
    }
}

// "Copy figures" of the results window says once that the copied figures are not the charts' own, then
// puts the shown figures on the clipboard.
TEST_F(MenuLookupsWired, CopyFiguresOfTheResultsWindowCopiesItsFigures)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    app->calculate();
    const std::size_t shown = prompt.shown().size();
    const QString copied = copyFromTheResultsWindow();
    ASSERT_EQ(prompt.shown().size(), shown + 1);
    EXPECT_EQ(prompt.shown().back().text, QStringLiteral("Not correct !  "));
    EXPECT_FALSE(copied.isEmpty());
    EXPECT_TRUE(copied.contains(QRegularExpression(QStringLiteral("\\d")))) << copied.toStdString();
}

// Edit > Copy with one of the results window's buttons focused (a row's "?", a view button) copies what
// the window shows, its chart's figures, as with any other control of it but a text box: a button has no
// copy of its own, and the user who pressed one wants the results on the clipboard.
TEST_F(MenuLookupsWired, EditCopyOnAButtonOfTheResultsWindowCopiesWhatTheWindowShows)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    app->calculate();
    Res& res = app->resultsWindow();
    ASSERT_TRUE(res.isVisible());
    QPushButton* button = nullptr;
    for (QPushButton* b : res.findChildren<QPushButton*>())
        if (b->isVisibleTo(&res)) {
            button = b;
            break;
        }
    ASSERT_NE(button, nullptr);
    app->mainWindow().activateWindow();
    button->setFocus();
    QApplication::processEvents();
    QApplication::clipboard()->setText(QStringLiteral("keep me"));
    QAction* copy = menuItem(app->mainWindow(), QStringLiteral("MNUEdit_copy"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_NE(copied, QStringLiteral("keep me"));
    EXPECT_TRUE(copied.contains(QRegularExpression(QStringLiteral("\\d")))) << copied.toStdString();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// The copied figures hold every stored row, the radiators first, and the net needs under their own
// heading; the radiators' figure is the number table's, at either floor area.
TEST_F(MenuLookupsWired, CopiedFiguresHoldTheRadiatorRowAndHeadTheNetNeeds)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    const Texts& t = app->settings().Language();
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        choose("MNUDispEnergy");
        const QStringList lines = copyFromTheResultsWindow().split(u'\n');
        const qsizetype at = lines.indexOf(t.Strings(7075));  // the whole-day energy of the stored rows
        ASSERT_GE(at, 0);
        const int captions[] = {2892, 2889, 1542, 2872, 2891, 7066, 7065, 879, 881, 1476, 1545, 2872,
                                2883, 2890, 2872, 2891, 7081, 1497, 1500};
        ASSERT_GT(lines.size(), at + 2 + qsizetype(std::size(captions)));
        for (std::size_t i = 0; i < std::size(captions); ++i)
            EXPECT_EQ(lines[at + 2 + qsizetype(i)].section(u'\t', 0, 0), t.Strings(captions[i])) << i;
        // The radiators' whole-day energy as the number table shows it, in kWh/m² and year.
        const QString radiators = lines[at + 2].section(u'\t', 1, 1);
        const QString table = app->resultsWindow().numberTable()->cell("Restot_E", 0)->text();
        const double copied = QLocale::system().toDouble(radiators), shown = QLocale::system().toDouble(table);
        EXPECT_GT(shown, 1.0);
        EXPECT_NEAR(copied, shown, 0.5 * std::pow(10.0, -app->settings().ResDecimals)) << radiators.toStdString();
    }
}

// The copied figures name each chiller's electricity under its own figure, the water circuit's and the
// air cooling's, as the results window does, and end their rows with a line feed, which a spreadsheet
// takes as a new row; in kWh/m² of floor and in kWh of the building at either floor area.
TEST_F(MenuLookupsWired, CopiedFiguresGiveEachChillerItsOwnRowOfFigures)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    ProgramSettings& s = app->settings();
    const Texts& texts = s.Language();
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        ASSERT_GT(year.CoolMachWaterEl()->Ene(0), 0.0f);
        ASSERT_GT(year.CoolMachEl()->Ene(0), 0.0f);
        ASSERT_NE(year.CoolMachWaterEl()->Ene(0), year.CoolMachEl()->Ene(0));
        for (int sort : {1, 5}) {  // kWh/m², kWh
            SCOPED_TRACE(sort);
            s.StaplesPropESort = sort;
            const QString copied = copyFromTheResultsWindow();
            EXPECT_FALSE(copied.contains(u'\r'));
            const QStringList lines = copied.split(u'\n');
            // The whole-day energies of the stored rows, the first set.
            const qsizetype section = lines.indexOf(texts.Strings(7075));
            ASSERT_GE(section, 0);
            const auto figure = [&](int caption) -> std::optional<double> {
                for (qsizetype i = section + 2; i < lines.size() && i < section + 21; ++i) {
                    const QStringList cells = lines[i].split(u'\t');
                    if (cells.value(0) == texts.Strings(caption))
                        return QLocale::system().toDouble(cells.value(1));
                }
                return std::nullopt;
            };
            const std::optional<double> water = figure(7066), air = figure(7065);
            ASSERT_TRUE(water.has_value());
            ASSERT_TRUE(air.has_value());
            const double waterHand = EnergySortValue(year.CoolMachWaterEl()->Ene(0), sort, float(area));
            const double airHand = EnergySortValue(year.CoolMachEl()->Ene(0), sort, float(area));
            EXPECT_NEAR(*water / waterHand, 1.0, 1e-5);
            EXPECT_NEAR(*air / airHand, 1.0, 1e-5);
        }
    }
}

// The office with 200 m² of solar cells, all their electricity counted, at 600 and at 2400 m² of floor,
// figures in kWh of the building: the copied electricity rows are the building's own use, the remainder
// (fans and extra users, by hand from the year result) never below nothing, and the solar cells' row
// takes off what the year result says they make, so that the rows add up to the building's electricity
// total; the stored rows' whole-day energies the same.
TEST_F(MenuLookupsWired, CopiedFiguresTakeTheSolarCellsOffInARowOfTheirOwnAndAddUp)
{
    app->mainWindow().show();
    choose("MNUFile_new1");
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    app->project().heatProduction.Unit(cells)->NoLimitSolarCell = 1;
    ProgramSettings& s = app->settings();
    s.StaplesPropNrOfCol = 1;
    s.StaplesPropESort = 5;  // kWh of the building
    s.StaplesPropShowInternalElec = 1;
    const Texts& texts = s.Language();
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->project().heatProduction.Unit(cells)->SolarArea = 200.0f * float(area) / 600.0f;
        app->calculate();
        const ResultatClass& year = app->resultSets().CalcResult;
        const auto kWh = [area](const FysikalPtr& q) { return double(q->Ene(0)) * area / 1000.0; };
        const double made = kWh(year.SolCellPart()), total = kWh(year.ElTotal());
        const double fansAndExtra = kWh(year.FanPart()) + kWh(year.ExtraEl());
        ASSERT_GT(made, fansAndExtra);  // the cells make more than the fans and extra users use
        const QStringList lines = copyFromTheResultsWindow().split(u'\n');
        const auto figure = [&](qsizetype from, qsizetype to, int caption) -> std::optional<double> {
            for (qsizetype i = from; i < lines.size() && i < to; ++i) {
                const QStringList fields = lines[i].split(u'\t');
                if (fields.value(0) == texts.Strings(caption))
                    return QLocale::system().toDouble(fields.value(1));
            }
            return std::nullopt;
        };
        // The figure rows of the energy.
        const qsizetype energy = lines.indexOf(texts.Strings(2786));
        ASSERT_GE(energy, 0);
        double electricity = 0;
        for (int caption : {7019, 7017, 7029, 7030, 2538}) {
            const std::optional<double> v = figure(energy + 2, energy + 9, caption);
            ASSERT_TRUE(v) << caption;
            electricity += *v;
        }
        const double remainder = *figure(energy + 2, energy + 9, 7017), cellsRow = *figure(energy + 2, energy + 9, 2538);
        EXPECT_GE(remainder, 0.0);
        EXPECT_NEAR(remainder / fansAndExtra, 1.0, 1e-3);
        EXPECT_NEAR(-cellsRow / made, 1.0, 1e-5);
        EXPECT_NEAR(electricity, total, 1e-4 * made);
        // The stored rows' whole-day energies: the electric parts (rows 5 to 10) and the cells' row give the
        // electricity total under them.
        const qsizetype wholeDay = lines.indexOf(texts.Strings(7075));
        ASSERT_GE(wholeDay, 0);
        double parts = 0;
        for (qsizetype i = wholeDay + 2 + 5; i <= wholeDay + 2 + 11; ++i)
            parts += QLocale::system().toDouble(lines[i].section(u'\t', 1, 1));
        EXPECT_EQ(lines[wholeDay + 2 + 11].section(u'\t', 0, 0), texts.Strings(2538));
        EXPECT_EQ(lines[wholeDay + 2 + 12].section(u'\t', 0, 0), texts.Strings(2872));
        const double stored = QLocale::system().toDouble(lines[wholeDay + 2 + 12].section(u'\t', 1, 1));
        EXPECT_NEAR(parts, stored, 1e-4 * made);
        EXPECT_NEAR(stored / total, 1.0, 1e-5);
        std::printf("%d m2: cells %.0f kWh (year result %.0f, ratio %.5f), remainder %.0f kWh (fans and extra users "
                    "by hand %.0f, ratio %.5f; before: %.0f), electricity rows %.0f = total %.0f kWh\n",
                    area, -cellsRow, made, -cellsRow / made, remainder, fansAndExtra, remainder / fansAndExtra,
                    remainder - made, electricity, total);
    }
}

// On a first start the main window fills the screen; a stored placement is taken back, kept on screen.
TEST_F(MenuLookupsWired, TheMainWindowFillsTheScreenOnAFirstStartAndTakesBackItsPlace)
{
    Grunden& main = app->mainWindow();
    EXPECT_TRUE(main.isMaximized());
    const QRect free = main.screen()->availableGeometry();
    EXPECT_EQ(main.size(), free.size());

    main.showNormal();
    ProgramSettings& s = app->settings();
    const double perPixelX = 1440.0 / main.logicalDpiX(), perPixelY = 1440.0 / main.logicalDpiY();
    s.Grunden_WindowState = 0;
    s.Grunden_Left = std::int32_t(40 * perPixelX);
    s.Grunden_Top = std::int32_t(30 * perPixelY);
    s.Grunden_Width = std::int32_t(700 * perPixelX);
    s.Grunden_Height = std::int32_t(5000 * perPixelY);  // taller than any screen
    main.showPlaced(s);
    EXPECT_FALSE(main.isMaximized());
    EXPECT_EQ(main.width(), std::min(free.width(), std::max(700, main.minimumSizeHint().width())));
    EXPECT_LE(main.height(), free.height());
    EXPECT_FALSE(main.windowState() & Qt::WindowMinimized);

    // A window closed minimised stores it, and the next start shows it minimised at the same place.
    main.setWindowState(Qt::WindowMinimized);
    main.storePlacement(s);
    EXPECT_EQ(s.Grunden_WindowState, 1);
    main.showNormal();
    main.showPlaced(s);
    EXPECT_TRUE(main.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(main.isMaximized());
}

}  // namespace
}  // namespace kr7

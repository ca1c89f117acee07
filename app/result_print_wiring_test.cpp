// The printed result pages as the user reaches them: the result table of File > Print, the results
// window's print of its tables from the launcher, and the combined run's two print commands.
#include "app/print_wiring_fixture.h"

#include "app/combined_run_host.h"
#include "app/test_function_form.h"
#include "core/numbers/units.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/print/print_preview_window.h"
#include "output/print/print_view.h"
#include "results/views/combined/result_co_op.h"
#include "engine/driver/run_tables.h"
#include "core/ui/window_openers.h"
#include "project/services/project_scale.h"
#include "results/views/combined/res_siff.h"

#include "app/heat_pump_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <map>
#include <cmath>
#include <vector>

namespace kr7::testing {
namespace {

using ResultPrintWiring = PrintWiredProgram;

// A combined run of one area zone of 1000 m² in two time zones: the office's 5 days and the weekend's 2.
void twoTimeZones(zonelist::ZoneList& z, CombinedRunHost& host)
{
    z.Kr_ZonAntalTime = 2;
    z.Kr_ZonAntalArea = 1;
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("Kontor.kr7");
    z.Kr_BatchFiler(2, 1).Filname = QStringLiteral("Helg.kr7");
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).Time = 2;
    host.ZoneAreas(1) = 1000;
}

TEST_F(ResultPrintWiring, FilePrintPrintsTheResultTableOfTheLastCalculation)
{
    choose("MNUFile_new1");
    app->project().designPower.Bl_DimLocked = 1;
    printFromMenu([](PrintView& v) {
        QCheckBox* kind = v.findChild<QCheckBox*>(QStringLiteral("Qption_4"));
        ASSERT_TRUE(v.SSTab1->isTabVisible(1));
        v.SSTab1->setCurrentIndex(1);
        ASSERT_TRUE(kind->isVisibleTo(&v));
        kind->click();
        v.Ok_button->click();
    });
    ASSERT_NE(app->printPreview(), nullptr);
    savePages(app->printPreview()->document(), QStringLiteral("result_table_%1").arg(T(1022)));
    const QStringList texts = pageTexts(app->printPreview()->document(), 0);
    EXPECT_TRUE(texts.contains(T(6801))) << texts.join(u'|').toStdString();
    // The design-power figures are marked on the power head.
    EXPECT_TRUE(texts.contains(T(2570) + T(2519)));
    EXPECT_TRUE(texts.contains(app->resultSets().CalcResult.HeatRad()->Namn()));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

TEST_F(ResultPrintWiring, TheResultTableSpeaksTheChosenLanguage)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        // A new project calculated in the language names its result quantities in it.
        choose("MNUFile_new1");
        choose("MNU_TESTNEW");
        QPushButton* print = app->testFunctionForm().findChild<QPushButton*>(QStringLiteral("Meny_6"));
        ASSERT_NE(print, nullptr);
        print->click();
        ASSERT_NE(app->printPreview(), nullptr);
        const PrintDocument& d = app->printPreview()->document();
        savePages(d, QStringLiteral("result_table_%1").arg(QLatin1String(language)));
        const QStringList texts = pageTexts(d, 0);
        EXPECT_TRUE(texts.contains(T(6801))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(T(2572)));
        EXPECT_TRUE(texts.contains(app->resultSets().CalcResult.HeatRad()->Namn()));
    }
}

TEST_F(ResultPrintWiring, DiagramPagesPrintTheirDiagramsUnderTheirHeaders)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    const std::int16_t dayType = app->uiState().USERDAY_I;
    printFromMenu([](PrintView& v) {
        ASSERT_TRUE(v.SSTab1->isTabVisible(2));
        v.SSTab1->setCurrentIndex(2);
        // Weekday power need, day and night on one page; then the energy bar chart.
        for (const char* name : {"DurationCheck_2", "DurationCheck_12"}) {
            QCheckBox* box = v.findChild<QCheckBox*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisibleTo(&v)) << name;
            box->click();
        }
        EXPECT_EQ(v.ToBeWr->text(), QStringLiteral("2"));
        v.Ok_button->click();
    });
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& d = app->printPreview()->document();
    savePages(d, QStringLiteral("diagram_pages"));
    ASSERT_EQ(d.pageCount(), 2);
    const QStringList diagram = pageTexts(d, 0);
    EXPECT_TRUE(diagram.contains(T(2766))) << diagram.join(u'|').toStdString();
    EXPECT_TRUE(diagram.contains(T(2767) + QLatin1Char(' ') + T(2765)));
    int lines = 0;
    for (const PageOp& op : d.pages[0].ops)
        lines += op.kind == PageOp::Kind::Line ? 1 : 0;
    // Two framed diagrams with their grids and curves, not an empty page under the header.
    EXPECT_GT(lines, 40);
    EXPECT_TRUE(pageTexts(d, 1).contains(T(5240)));
    // The chart 2 cm below the page body's top, 10035 by 9000 twips.
    bool picture = false;
    for (const PageOp& op : d.pages[1].ops)
        if (op.kind == PageOp::Kind::Image) {
            picture = true;
            const PrintSurface& s = app->printEngine().printer();
            const QPointF o = s.toDevice(0, 0), u = s.toDevice(1, 1);
            EXPECT_NEAR((op.rect.top() - o.y()) / (u.y() - o.y()), 6.5, 0.05);
            EXPECT_NEAR(op.rect.height() / (u.y() - o.y()), 9000 / 567.0, 0.05);
        }
    EXPECT_TRUE(picture);
    // The run leaves the day type it found.
    EXPECT_EQ(app->uiState().USERDAY_I, dayType);
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
}

// A printed power-need diagram takes the automatic power scale of its own day type, whatever day type
// the main window shows and whichever page went before: on a school the weekdays' power balance takes
// the scale 20 and the holidays' the scale 1, so a weekday page on the holidays' scale would run its
// curves ten to twenty times past the frame, and a holiday page after a weekday page would lie flat.
TEST_F(ResultPrintWiring, EachPrintedDiagramTakesThePowerScaleOfItsOwnDayType)
{
    choose("MNUFile_new3");
    app->calculate();
    app->printEngine().KeepAllPages = 1;
    UiState& state = app->uiState();
    std::int16_t scale[3] = {0, 0, 0};
    for (std::int16_t day : {1, 2}) {
        state.USERDAY_I = day;
        app->mainModule().AutoScaleDiagrams();
        scale[day] = state.Pv_PowerScale;
    }
    EXPECT_EQ(scale[1], 20);
    EXPECT_EQ(scale[2], 1);
    // The figures the page writes: its axes' scales among them.
    const auto numbers = [](const PrintDocument& d, int page) {
        QStringList n;
        for (const QString& t : pageTexts(d, page))
            if (QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(t).hasMatch())
                n << t;
        return n;
    };
    const auto print = [&](std::int16_t shown, const QStringList& boxes) {
        state.USERDAY_I = shown;
        printKinds(boxes);
        return app->printPreview() ? app->printPreview()->document() : PrintDocument();
    };
    // Each day type printed alone while the main window shows it.
    const PrintDocument weekday = print(1, {QStringLiteral("DurationCheck_0")});
    const PrintDocument holiday = print(2, {QStringLiteral("DurationCheck_14")});
    ASSERT_EQ(weekday.pageCount(), 1);
    ASSERT_EQ(holiday.pageCount(), 1);
    ASSERT_NE(numbers(weekday, 0).join(u' '), numbers(holiday, 0).join(u' '));
    struct Case { std::int16_t shown; QStringList boxes; std::vector<const PrintDocument*> pages; };
    const Case cases[] = {
        {2, {QStringLiteral("DurationCheck_0")}, {&weekday}},
        {1, {QStringLiteral("DurationCheck_14")}, {&holiday}},
        {1, {QStringLiteral("DurationCheck_0"), QStringLiteral("DurationCheck_14")}, {&weekday, &holiday}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.join(u' ').toStdString() + " shown day type " + std::to_string(c.shown));
        const PrintDocument d = print(c.shown, c.boxes);
        ASSERT_EQ(d.pageCount(), int(c.pages.size()));
        for (std::size_t i = 0; i < c.pages.size(); ++i)
            EXPECT_EQ(numbers(d, int(i)).join(u' ').toStdString(), numbers(*c.pages[i], 0).join(u' ').toStdString()) << i;
    }
}

// Every indoor-temperature diagram printed from File > Print numbers its 40 degrees once on each side.
TEST_F(ResultPrintWiring, TheIndoorTemperatureDiagramWritesEachAxisFigureOnce)
{
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    printFromMenu([](PrintView& v) {
        for (QCheckBox* box : v.findChildren<QCheckBox*>())
            if (box->objectName().startsWith(QLatin1String("DurationCheck_")) && !box->isHidden() && box->isEnabled() &&
                !box->isChecked())
                box->click();
        v.Ok_button->click();
    });
    ASSERT_NE(app->printPreview(), nullptr);
    const PrintDocument& d = app->printPreview()->document();
    int diagrams = 0, titles = 0;
    for (int i = 0; i < d.pageCount(); ++i) {
        const QStringList texts = pageTexts(d, i);
        const int here = int(texts.count(T(1360)));
        if (here == 0)
            continue;
        diagrams += here;
        // The left axis and the right axis each write 40 once.
        EXPECT_EQ(texts.count(QStringLiteral("40")), 2 * here) << "page " << i;
        // The vertical title stands letter under letter, each clear of the one above.
        const QString title = T(544);
        const std::vector<PageOp>& ops = d.pages[std::size_t(i)].ops;
        for (std::size_t k = 0; k + std::size_t(title.size()) <= ops.size(); ++k) {
            bool match = true;
            for (qsizetype c = 0; c < title.size() && match; ++c)
                match = ops[k + std::size_t(c)].kind == PageOp::Kind::Text && ops[k + std::size_t(c)].text == title.mid(c, 1);
            if (!match)
                continue;
            ++titles;
            for (qsizetype c = 1; c < title.size(); ++c) {
                const QRectF above = ops[k + std::size_t(c - 1)].rect, letter = ops[k + std::size_t(c)].rect;
                EXPECT_GE(letter.top() - above.top(), 0.75 * above.height()) << "page " << i << " letter " << c;
            }
        }
    }
    EXPECT_GT(diagrams, 0);
    EXPECT_GT(titles, 0);
}

// The climate-control system diagram printed from File > Print ("Klimathållningssystem", "Dag") of a
// water-cooled system recovering 80 % of the heat: the red curve is the supply air after the heat
// exchanger, outdoor air + 0.8 × (exhaust air − outdoor air) in the cold classes, drawn 0.2 °C under
// it; and the legend has its first line and the lines of the air treatment, in the language chosen.
TEST_F(ResultPrintWiring, TheClimateSystemDiagramDrawsTheRecoveredSupplyAirAndItsLegend)
{
    for (const char* language : {"SVENSKA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        app->settings().setDefinedLanguage(QString::fromLatin1(language), prompt);
        choose("MNUFile_new1");
        ProjectHvac& h = app->project().hvac;
        ASSERT_EQ(h.Kr_Systemval(1), 3);
        h.Kr_Verkningsgrad(1) = 80;
        app->calculate();
        app->printEngine().KeepAllPages = 1;
        printFromMenu([](PrintView& v) {
            v.SSTab1->setCurrentIndex(2);
            QCheckBox* box = v.findChild<QCheckBox*>(QStringLiteral("DurationCheck_9"));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisibleTo(&v));
            box->click();
            v.Ok_button->click();
        });
        ASSERT_NE(app->printPreview(), nullptr);
        const PrintDocument& d = app->printPreview()->document();
        savePages(d, QStringLiteral("climate_system_day_%1").arg(QLatin1String(language)));
        ASSERT_EQ(d.pageCount(), 1);
        const QStringList texts = pageTexts(d, 0);
        for (int n : {2719, 7567, 2720, 2721, 2722})
            EXPECT_TRUE(texts.contains(T(n))) << n << " " << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.contains(T(2723))) << texts.join(u'|').toStdString();

        // The page's scale from the diagram's grid: 31 lines from 30 °C down to -30 °C, x 0..100.
        std::vector<double> gridY;
        double x0 = 0, x100 = 0;
        for (const PageOp& op : d.pages[0].ops)
            if (op.kind == PageOp::Kind::Line && op.color == 0xE0E0E0 && op.line.y1() == op.line.y2()) {
                gridY.push_back(op.line.y1());
                x0 = std::min(op.line.x1(), op.line.x2());
                x100 = std::max(op.line.x1(), op.line.x2());
            }
        std::sort(gridY.begin(), gridY.end());
        ASSERT_EQ(gridY.size(), 31u);
        const double top = gridY.front(), bottom = gridY.back();
        auto temperature = [&](double y) { return 30 - 60 * (y - top) / (bottom - top); };
        auto pageX = [&](double x) { return x0 + (x100 - x0) * x / 100; };

        const RunTables& t = app->runTables();
        const int k1 = t.Kv_MinTempClass(1);
        int checked = 0;
        for (int k = k1; k <= k1 + 12; ++k) {
            if (t.Lv_RecoveryEff(0, k) != 0.8f)
                continue;
            const double out = t.climateStep.Kv_MeanOutTemp(1, k);
            const double hand = out + 0.8 * (t.Lv_ExhaustTemp1(1, 1, k) - out);
            const double x = pageX(t.climateStep.Kv_FikPartOfYear(1, k));
            for (const PageOp& op : d.pages[0].ops) {
                if (op.kind != PageOp::Kind::Line || op.color != 0x0000FF || op.line.x1() == op.line.x2() ||
                    std::abs(op.line.x2() - x) > 1e-6 * (x100 - x0))
                    continue;
                EXPECT_NEAR(temperature(op.line.y2()), hand - 0.2, 0.05) << k;
                EXPECT_GT(hand - out, 10) << k;
                ++checked;
            }
        }
        EXPECT_GE(checked, 5);
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

TEST_F(ResultPrintWiring, TheLaunchersResultPrintPrintsTheTablesInOneDocument)
{
    choose("MNUFile_new1");
    choose("MNU_TESTNEW");
    TestFunctionForm& launcher = app->testFunctionForm();
    QPushButton* print = launcher.findChild<QPushButton*>(QStringLiteral("Meny_6"));
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_NE(app->printPreview(), nullptr);
    const QStringList texts = pageTexts(app->printPreview()->document(), 0);
    EXPECT_TRUE(texts.contains(T(6801))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(T(2570)));
}

TEST_F(ResultPrintWiring, TheCombinedRunPrintsItsBatchPageAndThenItsResults)
{
    choose("MNUFile_new1");
    CombinedRunHost& host = app->combinedRun();
    twoTimeZones(app->project().zones, host);
    host.CombinedRunShown = true;
    ResultCoOp& window = host.window();
    const struct {
        const char* entry;
        std::int16_t resPer;
        int title;
    } cases[] = {{"MNUPrintResHole", 1, 2564}, {"MNUPrintResPerM2", 0, 2566}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QAction* entry = window.findChild<QAction*>(QString::fromLatin1(c.entry));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        app->printEngine().KeepAllPages = 1;
        entry->trigger();
        ASSERT_NE(app->printPreview(), nullptr);
        const PrintDocument& d = app->printPreview()->document();
        savePages(d, QStringLiteral("combined_%1").arg(QLatin1String(c.entry)));
        ASSERT_EQ(d.pageCount(), 2);
        const QStringList batch = pageTexts(d, 0), results = pageTexts(d, 1);
        EXPECT_TRUE(batch.contains(T(2487))) << batch.join(u'|').toStdString();
        EXPECT_TRUE(batch.contains(QStringLiteral("Kontor.kr7 (1000m²)")));
        EXPECT_TRUE(batch.contains(QStringLiteral("5/7*(Kontor.kr7") + T(2463) + QStringLiteral("2/7*(Helg.kr7)")));
        // The results page stands on a page of its own under the combined run's header.
        EXPECT_TRUE(results.contains(T(c.title))) << results.join(u'|').toStdString();
        EXPECT_TRUE(results.contains(T(2456)));
        EXPECT_FALSE(results.contains(T(2487)));
        EXPECT_EQ(app->settings().ResPer_m2, c.resPer);
    }
    host.CombinedRunShown = false;
}

// While a combined run is loaded the results window's print button prints the table of its files first and
// the results on a page of their own, as the combined-run window's print commands do.
TEST_F(ResultPrintWiring, TheResultsWindowPrintsTheBatchPageFirstWhileACombinedRunIsLoaded)
{
    choose("MNUFile_new1");
    app->calculate();
    CombinedRunHost& host = app->combinedRun();
    twoTimeZones(app->project().zones, host);
    app->openers().open(QStringLiteral("ResSiff"));
    ResSiff& w = host.netDemand();
    app->printEngine().KeepAllPages = 1;
    for (bool combined : {false, true}) {
        SCOPED_TRACE(combined ? "combined run" : "one project");
        host.CombinedRunShown = combined;
        const std::size_t before = app->printPreviews().size();
        w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const PrintDocument& d = app->printPreview()->document();
        ASSERT_EQ(d.pageCount(), combined ? 2 : 1);
        const QStringList first = pageTexts(d, 0), last = pageTexts(d, d.pageCount() - 1);
        EXPECT_EQ(first.contains(T(2487)), combined) << first.join(u'|').toStdString();
        if (combined) {
            EXPECT_TRUE(first.contains(QStringLiteral("Kontor.kr7 (1000m²)")));
        }
        EXPECT_FALSE(last.contains(T(2487)));
        EXPECT_TRUE(last.contains(T(2570))) << last.join(u'|').toStdString();
        EXPECT_EQ(last.contains(T(2456)), combined);
    }
    host.CombinedRunShown = false;
}

// The results page on paper from the results window's print button, read back from its PDF: every energy
// figure of a row as the window shows it, in the building's unit and per m² of floor, at two floor areas.
TEST_F(ResultPrintWiring, TheResultsPagePrintsTheWindowsFiguresWithTheirUnitsAtTwoFloorAreas)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    const auto number = [](QString t) { return kr7::testing::ShownNumber(t.trimmed()); };
    choose("MNUFile_new1");
    std::map<std::pair<int, bool>, double> printedTotal;  // the whole day's total heat, by area and unit
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        ASSERT_NEAR(app->project().building.Kr_Totalyta, area, 0.01 * area);
        const float floor = app->project().building.Kr_Totalyta;
        app->openers().open(QStringLiteral("ResSiff"));
        ResSiff& w = app->combinedRun().netDemand();
        for (bool whole : {false, true}) {
            SCOPED_TRACE(whole ? "whole building" : "per m2");
            w.findChild<QRadioButton*>(QString::fromLatin1(whole ? "dataval_1" : "dataval_0"))->click();
            const std::size_t before = app->printPreviews().size();
            w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            ASSERT_EQ(app->printPreviews().size(), before + 1);
            const PrintDocument& d = app->printPreview()->document();
            ASSERT_EQ(d.pageCount(), 1);
            const QString pdf = QDir(root.path()).filePath(QStringLiteral("results_%1_%2.pdf").arg(area).arg(int(whole)));
            const QStringList lines = PdfLayoutText(d, pdf).split(u'\n');
            ASSERT_GT(lines.size(), 1);
            EXPECT_TRUE(lines.join(u'\n').contains(T(whole ? 2564 : 2566)));
            const QString unit = whole ? QStringLiteral("[MWh]")
                                       : QStringLiteral("[kWh/m²,") + app->settings().languageEnvironment().YearWord +
                                             QStringLiteral("]");
            // The energy rows of the heat band: window row, quantity.
            const struct {
                int row;
                FysikalPtr q;
            } rows[] = {{20, app->resultSets().CalcResult.TotalHeat()},
                        {11, app->resultSets().CalcResult.HeatRad()},
                        {35, app->resultSets().CalcResult.HotWater()}};
            for (const auto& r : rows) {
                SCOPED_TRACE(r.q->Namn().toStdString());
                // The energy row is the second line of the page with this name.
                QStringList named;
                for (const QString& l : lines)
                    if (l.trimmed().startsWith(r.q->Namn()))
                        named << l;
                ASSERT_EQ(named.size(), 2) << lines.join(u'\n').toStdString();
                QString line = named[1].trimmed().mid(r.q->Namn().size());
                ASSERT_TRUE(line.trimmed().endsWith(unit)) << line.toStdString();
                line = line.trimmed().chopped(unit.size());
                const QStringList figures = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                ASSERT_EQ(figures.size(), 3) << line.toStdString();
                const char* shown[3] = {"Resdag_%1", "Resnatt_%1", "Restot_%1"};
                const int parts[3] = {1, 2, 0};
                for (int c = 0; c < 3; ++c) {
                    // By hand: Wh/m² of floor times the floor area in MWh, or in kWh per m² of floor.
                    const double hand = whole ? r.q->Ene(parts[c]) * double(floor) / 1e6 : r.q->Ene(parts[c]) / 1e3;
                    const double printed = number(figures[c]);
                    const QString windowText = w.findChild<QLabel*>(QString::fromLatin1(shown[c]).arg(r.row))->text();
                    const double window = number(windowText);
                    // The window rounds to its own decimals; the page to three significant figures or more.
                    const qsizetype sign = std::max(windowText.indexOf(u'.'), windowText.indexOf(u','));
                    const int decimals = sign < 0 ? 0 : int(windowText.trimmed().size() - windowText.trimmed().indexOf(windowText[sign]) - 1);
                    EXPECT_NEAR(printed, hand, 0.005 * std::abs(hand) + 0.0015) << figures[c].toStdString();
                    EXPECT_NEAR(printed, window, 0.5 * std::pow(10.0, -decimals) + 0.005 * std::abs(hand) + 0.0015)
                        << figures[c].toStdString() << " " << windowText.toStdString();
                    if (r.row == 20 && c == 2) {
                        EXPECT_GT(hand, 0);
                        printedTotal[{area, whole}] = printed;
                    }
                }
            }
        }
        w.close();
    }
    // Per m² of floor the figure stays; for the building it grows with the floor.
    const double perFloor = printedTotal[std::pair(2400, false)] / printedTotal[std::pair(600, false)];
    const double building = printedTotal[std::pair(2400, true)] / printedTotal[std::pair(600, true)];
    EXPECT_NEAR(perFloor, 1.0, 0.03);
    EXPECT_NEAR(building, 4.0, 0.12);
}

// The result table of File > Print in the building's units, read back from its PDF at two floor areas:
// the largest power in kW and the energy in MWh of the year, each the figure per m² of floor times the
// floor area.
TEST_F(ResultPrintWiring, TheResultTablePrintsTheBuildingsFiguresInTheChosenUnitsAtTwoFloorAreas)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils (tools/dev.sh installs it)";
    const auto number = [](QString t) { return kr7::testing::ShownNumber(t.trimmed()); };
    choose("MNUFile_new1");
    app->printEngine().KeepAllPages = 1;
    app->settings().StaplesPropPSort = 3;  // kW
    app->settings().StaplesPropESort = 6;  // MWh
    app->settings().ResDecimals = 2;
    const QString powerUnit = PowerSortText(3);
    const QString energyUnit = EnergySortText(6, app->settings().languageEnvironment().YearWord);
    std::map<std::pair<int, int>, double> printed;  // the whole day's total heat: area, 0 power / 1 energy
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        const double floor = app->project().building.Kr_Totalyta;
        const std::size_t before = app->printPreviews().size();
        printFromMenu([](PrintView& v) {
            v.SSTab1->setCurrentIndex(1);
            v.findChild<QCheckBox*>(QStringLiteral("Qption_4"))->click();
            v.Ok_button->click();
        });
        ASSERT_EQ(app->printPreviews().size(), before + 1);
        const QString pdf = QDir(root.path()).filePath(QStringLiteral("table_%1.pdf").arg(area));
        const QStringList lines = PdfLayoutText(app->printPreview()->document(), pdf).split(u'\n');
        ASSERT_GT(lines.size(), 1);
        const FysikalPtr q = app->resultSets().CalcResult.TotalHeat();
        QStringList named;
        for (const QString& l : lines)
            if (l.trimmed().startsWith(q->Namn()))
                named << l.trimmed().mid(q->Namn().size()).trimmed();
        ASSERT_EQ(named.size(), 2) << lines.join(u'\n').toStdString();
        for (int energy : {0, 1}) {
            SCOPED_TRACE(energy);
            const QString unit = energy ? energyUnit : powerUnit;
            ASSERT_TRUE(named[energy].endsWith(unit)) << named[energy].toStdString();
            const QStringList figures = named[energy].chopped(unit.size()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            ASSERT_EQ(figures.size(), 3) << named[energy].toStdString();
            const int parts[3] = {1, 2, 0};
            for (int c = 0; c < 3; ++c) {
                // By hand: W/m² of floor times the floor area in kW, Wh/m² of floor times it in MWh.
                const double hand = energy ? q->Ene(parts[c]) * floor / 1e6 : q->Maxeff(parts[c]) * floor / 1e3;
                EXPECT_NEAR(number(figures[c]), hand, 0.006 + 1e-4 * std::abs(hand)) << figures[c].toStdString();
            }
            printed[{area, energy}] = number(figures[2]);
            EXPECT_GT(printed[std::pair(area, energy)], 0);
        }
    }
    // The energy grows with the floor. The largest power does not: the hot water's peak per m² falls as the
    // building grows (more users draw at once less often), so only the per-cell hand figures hold for it.
    EXPECT_NEAR(printed[std::pair(2400, 1)] / printed[std::pair(600, 1)], 4.0, 0.12);
}

// The printed result table of the office with 200 m² of solar cells: the energies hold the cells' row
// above the electricity total, and the electricity rows less the cells give the printed total in each of
// the three columns (MWh of the building a year), at 600 and at 2400 m² (the cells scaled with it); the
// cooling and free-heat rows follow a row lower and all of them are printed.
// The printing program with the heat-plant library, of which the solar cells are taken.
class CellsPrintWiring : public PrintWiredProgram {
protected:
    CellsPrintWiring() : PrintWiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
};

TEST_F(CellsPrintWiring, ThePrintedEnergiesHoldTheSolarCellsAndTheirElectricityAddsUp)
{
    const auto number = [](const QString& t) { return kr7::testing::ShownNumber(t); };
    choose("MNUFile_new1");
    ASSERT_GT(PutSolarCellsLast(*app, 200.0f), 1);
    app->printEngine().KeepAllPages = 1;
    app->settings().StaplesPropESort = 6;  // MWh
    app->settings().ResDecimals = 3;
    const QString energyUnit = EnergySortText(6, app->settings().languageEnvironment().YearWord);
    for (int area : {600, 2400}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        app->calculate();
        printFromMenu([](PrintView& v) {
            v.SSTab1->setCurrentIndex(1);
            v.findChild<QCheckBox*>(QStringLiteral("Qption_4"))->click();
            v.Ok_button->click();
        });
        const QString pdf = QDir(root.path()).filePath(QStringLiteral("cells_%1.pdf").arg(area));
        const QStringList raw = PdfLayoutText(app->printPreview()->document(), pdf).split(u'\n');
        // A long name wraps: its first part stands on the line before its figures.
        QStringList lines;
        for (int i = 0; i < raw.size(); ++i) {
            const QString t = raw[i].trimmed();
            if (i + 1 < raw.size() && !t.isEmpty() && !t.endsWith(energyUnit) &&
                raw[i + 1].trimmed().endsWith(energyUnit) && !raw[i + 1].trimmed().front().isDigit()) {
                lines << t + u' ' + raw[i + 1].trimmed();
                ++i;
            } else {
                lines << t;
            }
        }
        const ResultatClass& r = app->resultSets().CalcResult;
        // The energy line of a quantity: the last line that starts with its name and ends with the unit.
        const auto energies = [&](const FysikalClass& q) {
            std::vector<double> v;
            for (const QString& l : lines) {
                const QString t = l.trimmed();
                if (!t.startsWith(q.Namn()) || !t.endsWith(energyUnit))
                    continue;
                const QStringList figures = t.mid(q.Namn().size()).chopped(energyUnit.size())
                                                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                v.clear();
                for (const QString& f : figures)
                    v.push_back(number(f));
            }
            return v;
        };
        const std::vector<double> cells = energies(*r.SolCellPart());
        const std::vector<double> total = energies(*r.ElTotal());
        ASSERT_EQ(cells.size(), 3u) << lines.join(u'\n').toStdString();
        ASSERT_EQ(total.size(), 3u);
        for (std::size_t c = 0; c < 3; ++c) {
            double rows = -cells[c];
            for (const FysikalPtr& q : {r.CoolMachWaterEl(), r.CoolMachEl(), r.LightPart(), r.AuxPart(), r.FanPart(), r.ExtraEl()}) {
                const std::vector<double> e = energies(*q);
                ASSERT_EQ(e.size(), 3u) << q->Namn().toStdString()
                                       << "\n" << lines.join(u'\n').toStdString();
                rows += e[c];
            }
            EXPECT_NEAR(rows, total[c], 0.006 + 1e-4 * std::fabs(total[c])) << c;
        }
        EXPECT_NEAR(cells[2], r.SolCellPart()->Ene(0) * area / 1e6, 0.0006 + 1e-4 * cells[2]);
        // The rows below are all there.
        EXPECT_EQ(energies(*r.SolarPart()).size(), 3u);
        EXPECT_EQ(energies(*r.CoolHX()).size(), 3u);
    }
}

}  // namespace
}  // namespace kr7::testing

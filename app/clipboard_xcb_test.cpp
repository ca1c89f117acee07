// What the results window copies reaches the X clipboard, where another program (a spreadsheet, a word
// processor) reads it: the chart's picture, and its figures as rows of cells apart by tabs.
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "input/internal_gains/user.h"
#include "output/charts/bar_chart.h"
#include "output/print/print_preview_window.h"
#include "results/window/option_res.h"
#include "results/window/res.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QLocale>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace kr7 {
namespace {

struct ClipboardOnX : testing::WiredProgram {
    ClipboardOnX() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The results window of a calculated new project, in front, in that language.
    Res& calculatedResults(const char* language)
    {
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        EXPECT_EQ(app->settings().Language().SetLanguage(file), 2);
        app->mainWindow().showMaximized();
        choose("MNUFile_new1");
        app->calculate();
        Res& res = app->resultsWindow();
        EXPECT_TRUE(res.isVisible());
        app->mainWindow().activateWindow();
        EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }));
        testing::Settle();
        return res;
    }

    // The number table's first "?" and the explanation panel it opens.
    static std::pair<QPushButton*, QFrame*> explanationOf(Res& res)
    {
        auto* help = res.findChild<QPushButton*>(QStringLiteral("HelpE_1"));
        auto* panel = res.findChild<QFrame*>(QStringLiteral("HelpMenu"));
        EXPECT_NE(help, nullptr);
        EXPECT_NE(panel, nullptr);
        return {help, panel};
    }

    // Something else on the clipboard first, so that a copy that reaches nobody is seen.
    static void clipboardHoldsSomethingElse()
    {
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        ASSERT_EQ(testing::ReadClipboardElsewhere().text, QStringLiteral("something else"));
    }

    // The chart's picture and its figures, read by another program: a table whose rows have as many
    // cells as its first (the series' names over their columns), each figure a number of the user's
    // language, and every series of the chart there with its figure.
    static void expectChartAndFigures(const testing::ClipboardSeen& seen, const charts::BarChartSpec& spec)
    {
        ASSERT_TRUE(seen.read);
        EXPECT_TRUE(seen.formats.contains(QStringLiteral("text/plain"))) << seen.formats.join(u' ').toStdString();
        EXPECT_TRUE(seen.formats.contains(QStringLiteral("image/png"))) << seen.formats.join(u' ').toStdString();
        EXPECT_FALSE(seen.image.isNull());
        EXPECT_GT(seen.image.width(), 100);
        EXPECT_GT(seen.image.height(), 100);
        const QStringList rows = seen.text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        ASSERT_GE(rows.size(), 2) << seen.text.toStdString();
        const QStringList header = rows[0].split(u'\t');
        ASSERT_EQ(header.size(), qsizetype(spec.series.size()) + 1) << seen.text.toStdString();
        ASSERT_EQ(rows.size() - 1, spec.categories.size());
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(u'\t');
            ASSERT_EQ(cells.size(), header.size()) << rows[r].toStdString();
            for (qsizetype c = 1; c < cells.size(); ++c) {
                bool number = false;
                const double value = QLocale().toDouble(cells[c], &number);
                EXPECT_TRUE(number) << cells[c].toStdString();
                EXPECT_NEAR(value, spec.series[std::size_t(c - 1)].values[std::size_t(r - 1)], 1e-3)
                    << header[c].toStdString();
                EXPECT_EQ(header[c], spec.series[std::size_t(c - 1)].name);
            }
        }
    }
};

// Edit > Copy and Ctrl+C in the results window copy its chart, as soon as the results show: the chart
// holds the focus, also after a click on one of the window's views.
TEST_F(ClipboardOnX, EditCopyAndCtrlCInTheResultsWindowCopyTheChartAndItsFigures)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        const charts::BarChartSpec energy = res.chartEP().spec();
        ASSERT_FALSE(energy.series.empty());

        clipboardHoldsSomethingElse();
        choose("MNUEdit_copy");
        expectChartAndFigures(testing::ReadClipboardElsewhere(), energy);

        // The power bars, chosen with a click; then Ctrl+C from the keyboard.
        auto* power = res.findChild<QPushButton*>(QStringLiteral("ViewPowerStapleSelect"));
        ASSERT_NE(power, nullptr);
        QTest::mouseClick(power, Qt::LeftButton);
        testing::Settle();
        clipboardHoldsSomethingElse();
        QTest::keyClick(app->mainWindow().windowHandle(), Qt::Key_C, Qt::ControlModifier);
        testing::Settle();
        const testing::ClipboardSeen seen = testing::ReadClipboardElsewhere();
        expectChartAndFigures(seen, res.chartEP().spec());
        EXPECT_NE(seen.text, QStringLiteral("something else"));
        testing::SaveScreen(QStringLiteral("results_copy_%1").arg(QString::fromLatin1(language).left(2)));
    }
}

// The program's own message boxes and file dialogs, as a user meets them.
struct ClipboardOnXWithBoxes : ClipboardOnX {
    Prompt& programPrompt() override { return boxes; }
    void SetUp() override
    {
        ClipboardOnX::SetUp();
        boxes.setParent(&app->mainWindow());
    }
    // Runs the menu entry and closes the modal box or dialog it shows with that key, as a user does.
    void closeWhatOpens(const char* entry, Qt::Key key)
    {
        bool closed = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            EXPECT_TRUE(testing::WaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }));
            if (!box)
                return;
            EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == box; }));
            testing::Settle(200);
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            testing::Settle(200);
            closed = !box->isVisible();
            if (!closed)
                static_cast<QDialog*>(box)->reject();
        });
        choose(entry);
        EXPECT_TRUE(closed) << entry;
        // Every box the entry opened is closed, and the main window has the keyboard back.
        EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }));
        testing::Settle();
    }
    QtPrompt boxes;
};

// Whatever has the focus inside the results window, Edit > Copy and Ctrl+C copy the window's chart and
// its figures: after a click on the number table (its scroll area takes the focus), and after a message
// box closed or the Save As dialog cancelled from there (the focus comes back to the table).
TEST_F(ClipboardOnXWithBoxes, EditCopyAndCtrlCCopyTheChartAfterAClickOnTheTableOrABoxClosed)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        const charts::BarChartSpec energy = res.chartEP().spec();
        ASSERT_FALSE(energy.series.empty());
        auto* table = res.findChild<QScrollArea*>(QStringLiteral("VScroll"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->isVisible());
        auto clickTheTable = [&] {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
            testing::Settle();
        };
        const std::function<void()> roads[] = {
            clickTheTable,
            [&] { clickTheTable(); closeWhatOpens("Climate_1", Qt::Key_Return); },
            [&] { clickTheTable(); closeWhatOpens("MNUFile_save_as", Qt::Key_Escape); },
        };
        const char* names[] = {"a click on the number table", "an information box closed", "Save As cancelled"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            // Each road starts where the results come: the chart has the focus.
            res.chartEP().setFocus(Qt::OtherFocusReason);
            roads[i]();
            EXPECT_FALSE(QApplication::focusWidget() == &res.chartEP()) << "the road left the focus on the chart";
            clipboardHoldsSomethingElse();
            choose("MNUEdit_copy");
            expectChartAndFigures(testing::ReadClipboardElsewhere(), energy);
            res.chartEP().setFocus(Qt::OtherFocusReason);
            roads[i]();
            clipboardHoldsSomethingElse();
            QTest::keyClick(app->mainWindow().windowHandle(), Qt::Key_C, Qt::ControlModifier);
            testing::Settle();
            expectChartAndFigures(testing::ReadClipboardElsewhere(), energy);
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
        testing::SaveScreen(QStringLiteral("results_copy_after_boxes_%1").arg(QString::fromLatin1(language).left(2)));
    }
}

// Edit > Copy and Ctrl+C copy what the results window shows also where the focus is left by the roads
// a user takes between two copies: OK in an input window (the internal gains, whose OK calculates
// again), the undo question answered, and the number table's explanation panel opened from a row's "?".
TEST_F(ClipboardOnXWithBoxes, EditCopyAndCtrlCCopyTheChartAfterAnInputWindowUndoOrWithTheExplanationOpen)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        const auto [help, panel] = explanationOf(res);
        ASSERT_TRUE(help && panel);
        const std::function<void()> roads[] = {
            [&] {
                choose("MNUBuilding_user");
                User& gains = app->internalGains();
                ASSERT_TRUE(testing::WaitFor([&] { return gains.isVisible(); }));
                testing::Settle();
                QTest::mouseClick(gains.findChild<QPushButton*>(QStringLiteral("OK_knapp")), Qt::LeftButton);
                ASSERT_TRUE(testing::WaitFor([&] { return !gains.isVisible(); }));
                testing::Settle();
            },
            [&] { closeWhatOpens("MnuBackUp_1", Qt::Key_Escape); },
            [&] {
                QTest::mouseClick(help, Qt::LeftButton);
                testing::Settle();
                ASSERT_TRUE(panel->isVisible());
            },
        };
        const char* names[] = {"OK in the internal gains", "the undo question answered", "the explanation open"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            for (bool keyboard : {false, true}) {
                SCOPED_TRACE(keyboard ? "Ctrl+C" : "Edit > Copy");
                roads[i]();
                const charts::BarChartSpec energy = res.chartEP().spec();
                ASSERT_FALSE(energy.series.empty());
                clipboardHoldsSomethingElse();
                if (keyboard) {
                    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_C, Qt::ControlModifier);
                    testing::Settle();
                } else {
                    choose("MNUEdit_copy");
                }
                expectChartAndFigures(testing::ReadClipboardElsewhere(), energy);
                panel->hide();
            }
        }
        EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    }
}

// The number table's explanation panel, opened from a row's "?", closes with Escape and with Return, as
// with its Cancel, and leaves the results window in front.
TEST_F(ClipboardOnX, TheExplanationPanelClosesWithEscapeAndReturn)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        const auto [help, panel] = explanationOf(res);
        ASSERT_TRUE(help && panel);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(key);
            QTest::mouseClick(help, Qt::LeftButton);
            testing::Settle();
            ASSERT_TRUE(panel->isVisible());
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            testing::Settle();
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(res.isVisible());
            EXPECT_EQ(QApplication::activeWindow(), &app->mainWindow());
        }
    }
}

// A results window that shows no result: Edit > Copy with its number table in focus says so in a box,
// in the user's language, and leaves the clipboard as it was.
TEST_F(ClipboardOnXWithBoxes, EditCopyWithNoResultShownSaysTheResultsWindowShowsNothingToCopy)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        app->mainWindow().showMaximized();
        app->mainWindow().activateWindow();
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }));
        Res& res = app->resultsWindow();
        ASSERT_TRUE(res.isVisible());
        // The start calculates the project it opens; a window without a result is one whose chart is
        // empty.
        res.chartEP().setSpec({});
        testing::Settle();
        auto* table = res.findChild<QScrollArea*>(QStringLiteral("VScroll"));
        ASSERT_NE(table, nullptr);
        table->setFocus(Qt::MouseFocusReason);
        testing::Settle();
        clipboardHoldsSomethingElse();
        QString said;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            EXPECT_TRUE(testing::WaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }));
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                said = message->text();
                testing::SaveScreen(QStringLiteral("results_nothing_to_copy_%1").arg(QString::fromLatin1(language).left(2)));
                message->accept();
            } else if (box) {
                static_cast<QDialog*>(box)->reject();
            }
        });
        choose("MNUEdit_copy");
        EXPECT_EQ(said, app->settings().Language().Strings(8927));
        EXPECT_EQ(testing::ReadClipboardElsewhere().text, QStringLiteral("something else"));
    }
}

// Edit > Copy chart opens the copy-graph window, whose Copy puts the chart's picture and its figures on
// the clipboard.
TEST_F(ClipboardOnX, TheCopyGraphWindowPutsTheChartOnTheClipboard)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        calculatedResults(language);
        clipboardHoldsSomethingElse();
        choose("MNU_CopyGraph");
        QWidget* window = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (window = visibleWindowNamed("CopyGraphForm")) != nullptr; }));
        auto* chart = window->findChild<charts::BarChartView*>();
        ASSERT_NE(chart, nullptr);
        const charts::BarChartSpec spec = chart->spec();
        QAction* copy = window->findChild<QAction*>(QStringLiteral("MNUCopy"));
        ASSERT_NE(copy, nullptr);
        copy->trigger();
        const testing::ClipboardSeen seen = testing::ReadClipboardElsewhere();
        ASSERT_TRUE(seen.read);
        EXPECT_FALSE(seen.image.isNull());
        const QStringList rows = seen.text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), spec.categories.size() + 1) << seen.text.toStdString();
        for (const QString& row : rows)
            EXPECT_EQ(row.split(u'\t').size(), qsizetype(spec.series.size()) + 1) << row.toStdString();
    }
}

// The copy panel's "Copy figures" puts every figure of the shown result sets on the clipboard, a row of
// cells for each line; "Copy graph" the copy chart's picture.
TEST_F(ClipboardOnX, TheCopyPanelPutsTheFiguresAndTheGraphOnTheClipboard)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        choose("MNUScreenOptions");
        ASSERT_NE(res.optionRes(), nullptr);
        res.optionRes()->findChild<QPushButton*>(QStringLiteral("CopyP"))->click();
        auto* figures = res.findChild<QPushButton*>(QStringLiteral("CopyFigures"));
        auto* graph = res.findChild<QPushButton*>(QStringLiteral("CopyPanelOk"));
        ASSERT_NE(figures, nullptr);
        ASSERT_NE(graph, nullptr);
        clipboardHoldsSomethingElse();
        figures->click();
        testing::ClipboardSeen seen = testing::ReadClipboardElsewhere();
        const QStringList rows = seen.text.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_GT(rows.size(), 50) << seen.text.toStdString();
        int figureRows = 0;
        for (const QString& row : rows)
            figureRows += row.split(u'\t').size() >= 3;
        EXPECT_GT(figureRows, 40);
        clipboardHoldsSomethingElse();
        res.optionRes()->findChild<QPushButton*>(QStringLiteral("CopyP"))->click();
        graph->click();
        seen = testing::ReadClipboardElsewhere();
        EXPECT_FALSE(seen.image.isNull());
        if (res.optionRes() && res.optionRes()->isVisible())
            res.optionRes()->close();
    }
}

// The copy panel's "Print" leaves the printed chart's picture on the clipboard: another program pasting
// after the print gets the chart that went to the sheet, the energy chart or the power chart as chosen.
TEST_F(ClipboardOnX, PrintingTheCopyPanelsChartLeavesThePrintedPictureOnTheClipboard)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        Res& res = calculatedResults(language);
        res.CopyP_Click();
        auto* print = res.findChild<QPushButton*>(QStringLiteral("printmu2"));
        ASSERT_NE(print, nullptr);
        for (const char* choice : {"Selection_1", "Selection_0"}) {
            SCOPED_TRACE(choice);
            res.findChild<QAbstractButton*>(QString::fromLatin1(choice))->setChecked(true);
            clipboardHoldsSomethingElse();
            print->click();
            ASSERT_NE(app->printPreview(), nullptr);
            EXPECT_EQ(app->printPreview()->document().pageCount(), 1);
            const testing::ClipboardSeen seen = testing::ReadClipboardElsewhere();
            ASSERT_TRUE(seen.read);
            EXPECT_NE(seen.text, QStringLiteral("something else"));
            EXPECT_EQ(seen.image.size(), QSize(1690, 1340));
            app->printPreview()->close();
        }
    }
}

}  // namespace
}  // namespace kr7

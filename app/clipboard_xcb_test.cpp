// What the results window copies reaches the X clipboard, where another program (a spreadsheet, a word
// processor) reads it: the chart's picture, and its figures as rows of cells apart by tabs.
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "output/charts/bar_chart.h"
#include "results/window/option_res.h"
#include "results/window/res.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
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

}  // namespace
}  // namespace kr7

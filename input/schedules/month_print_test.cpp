/*
 * Drives the print button of the monthly window through its widgets and checks what the print
 * engine recorded. The fixture joins the stored tables, the print hook and the window, so a click
 * runs PrintMonthCutOffs with what the window holds at that moment. One test reads the finished
 * document; the other switches preview on and looks at the preview page instead.
 */
#include "input/schedules/month_print.h"

#include "output/print/print_view.h"
#include "output/reports/report_test_support.h"

#include "core/ui/test_texts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kr7 {
namespace {

// Members are built in the order declared. The window takes host, tables and the address of the
// print hook, so it has to come after them.
struct MonthPrintTest : reports_test::PrintFixture {
    testing::MapTexts texts{{2762, QStringLiteral("Ingen skrivare")}};
    ScheduleWindowsHost host;
    MonthDistrubTables tables;
    MonthPrint printing{engine, [this] {
                            SheetHeaderSource s;
                            s.project = &project;
                            s.ClimateName = QStringLiteral("Lund");
                            return s;
                        }};
    MonthCutOffs window{prompt, texts, host, tables, &printing};

    MonthPrintTest()
    {
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 9800, 9899);
        tables.newProject();
        window.Show();
    }
    void clickPrint() { window.findChild<QPushButton*>(QStringLiteral("Print"))->click(); }
    // Reads the first page only and dereferences the last document unchecked, so a test must first
    // assert that there is one.
    QStringList documentTexts()
    {
        QStringList t;
        for (const PageOp& op : engine.printer().lastDocument()->pages.front().ops)
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
};

TEST_F(MonthPrintTest, PrintButtonMakesAOnePageDocumentOfTheWindowsValues)
{
    engine.printer().clearLastDocument();
    window.TextArea(4, 3)->setText(QStringLiteral("37"));
    window.findChild<QRadioButton*>(QStringLiteral("Inputdata_1"))->click();
    window.TextArea(5, 2)->setText(QStringLiteral("14"));
    clickPrint();

    // PrintMonthCutOffs turns a RuntimeError into a prompt message, so an empty prompt shows that
    // the job did not end in its catch branch.
    EXPECT_TRUE(prompt.shown().empty());
    ASSERT_TRUE(engine.printer().lastDocument());
    EXPECT_EQ(engine.printer().lastDocument()->pageCount(), 1);
    EXPECT_FALSE(engine.printer().jobActive());
    const QStringList t = documentTexts();
    EXPECT_TRUE(t.contains(QStringLiteral("Månadsdrifttider")));
    // The page as a PDF, for looking at it, when KR7_SCREENSHOTS names a folder.
    if (const QString shots = qEnvironmentVariable("KR7_SCREENSHOTS"); !shots.isEmpty()) {
        EXPECT_TRUE(writePdf(*engine.printer().lastDocument(), shots + QStringLiteral("/month_page.pdf")));
        renderPageImage(*engine.printer().lastDocument(), 0, 900).save(shots + QStringLiteral("/month_page.png"));
    }
    EXPECT_TRUE(t.contains(QStringLiteral("14")));
    EXPECT_TRUE(t.contains(QStringLiteral("Drift för hela byggnaden olika kalendermånader [dagar i månaden]")));
    // The window's unsaved values are printed; the stored tables are untouched.
    EXPECT_EQ(tables.MonthDistrub_Control(2), 1);
    // Progress is shown from now on; the print dialog is usable again after the job.
    EXPECT_EQ(engine.ProgressShown, 1);
    EXPECT_TRUE(engine.printview().isEnabled());
    // isVisibleTo tells whether the panel would show if the dialog did, so the check also holds
    // while the dialog itself is off screen.
    EXPECT_FALSE(engine.printview().gholder->isVisibleTo(&engine.printview()));
}

TEST_F(MonthPrintTest, PreviewModeDrawsOnThePreviewPageAndSendsNothing)
{
    engine.printer().clearLastDocument();
    settings.prints().preview = true;
    clickPrint();
    EXPECT_FALSE(engine.printer().lastDocument());
    EXPECT_TRUE(settings.prints().preview);
    // Asked through hasPrintview, because the point is whether a print dialog exists at all after
    // a preview.
    EXPECT_FALSE(engine.hasPrintview());
    bool titled = false;
    for (const PageOp& op : engine.prePrintForm().Page.ops())
        titled = titled || op.text == QStringLiteral("Månadsdrifttider");
    EXPECT_TRUE(titled);
}

}  // namespace
}  // namespace kr7

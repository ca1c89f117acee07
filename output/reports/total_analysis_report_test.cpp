#include "output/reports/total_analysis_report.h"

#include "core/ui/picture_box.h"
#include "economy/measure_descriptions.h"
#include "model/totalanalysis/total_analys.h"
#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include <QDir>

namespace kr7 {
namespace {

struct TotalReport : reports_test::PrintFixture {
    TotalAnalysClass analysis{reports_test::SwedishAnalysisEnvironment()};
    MeasureDescriptionContext context;
    SheetHeaderSource header;
    PictureBox picture;
    TotalReport()
    {
        context.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
        context.shownMeasures = analysis.AntalÅtgärder;
        header.project = &project;
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 2557, 2560);
        reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 6867, 6877);
    }
    PrintDocument print()
    {
        engine.printer().clearLastDocument();
        PrintTotalAnalysMeasures(engine, header, analysis, context, settings.Language(), picture);
        EXPECT_TRUE(engine.printer().lastDocument());
        return engine.printer().lastDocument().value_or(PrintDocument{});
    }
    // Page units of a recorded box: pictures and texts stand in one coordinate system.
    QRectF onPage(const PageOp& op) { return pageRect(op.rect); }
    static std::vector<const PageOp*> of(const PrintPage& page, PageOp::Kind kind)
    {
        std::vector<const PageOp*> out;
        for (const PageOp& op : page.ops)
            if (op.kind == kind)
                out.push_back(&op);
        return out;
    }
    static bool has(const PrintPage& page, const QString& part)
    {
        for (const PageOp& op : page.ops)
            if (op.kind == PageOp::Kind::Text && op.text.contains(part))
                return true;
        return false;
    }
};

TEST_F(TotalReport, AnAnalysisWithoutMeasuresPrintsTheHeaderPageThenTheThreeDiagramsOnOnePage)
{
    analysis.AntalÅtgärder = 0;
    const PrintDocument d = print();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(has(d.pages[0], QStringLiteral("Duvoduzariru")));
    EXPECT_TRUE(of(d.pages[0], PageOp::Kind::Image).empty());
    EXPECT_TRUE(has(d.pages[1], QStringLiteral("Duvoduzariru")));
    const std::vector<const PageOp*> images = of(d.pages[1], PageOp::Kind::Image);
    ASSERT_EQ(images.size(), 3u);
    // Rows 1, 22 and 43, 18 cm wide at the picture's proportions; the captions at rows 20, 41 and 62.
    const double tops[] = {1.4, 9.8, 18.2};
    const double captions[] = {9.0, 17.4, 25.8};
    const char* texts[] = {"Figur: Totalanalys", "Figur: Före & Efter diagram Energiförbrukning",
                           "Figur: Före & Efter diagram Driftkostnader"};
    for (int k = 0; k < 3; ++k) {
        const QRectF r = onPage(*images[std::size_t(k)]);
        EXPECT_NEAR(r.top(), tops[k], 0.05) << k;
        EXPECT_NEAR(r.left(), 1.6, 0.05) << k;
        EXPECT_NEAR(r.width(), 18, 0.05) << k;
        EXPECT_NEAR(r.height(), 18.0 * 7155 / 17115, 0.05) << k;
        const PageOp* caption = nullptr;
        for (const PageOp& op : d.pages[1].ops)
            if (op.kind == PageOp::Kind::Text && op.text == QString::fromUtf8(texts[k]))
                caption = &op;
        ASSERT_NE(caption, nullptr) << texts[k];
        EXPECT_NEAR(onPage(*caption).top(), captions[k], 0.05) << k;
        EXPECT_NEAR(onPage(*caption).left(), 2, 0.05) << k;
        // The caption stands below its picture, on the paper.
        EXPECT_GT(onPage(*caption).top(), r.bottom());
        EXPECT_LE(caption->rect.bottom(), d.pageSize.height());
    }
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(d, 1, 1000).save(QDir(dir).filePath(QStringLiteral("total_report_diagrams.png")));
}

// The diagrams' texts print at 8 points or more, the smallest print of the program's pages: the first
// label of the profitability diagram's saving axis, in the picture's margin left of the diagram, is as
// tall on paper as a figure of 8 points (a digit is about seven tenths of its font's size).
// Every page's header carries the title of the language in use, as both language files write it.
TEST_F(TotalReport, EveryPageIsHeadedByTheTitleOfTheLanguageFiles)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(file), 2560, 2560);
        EXPECT_EQ(settings.Language().Strings(MeasureSheetTitleText), QStringLiteral("Duvoduzariru")) << file;
    }
    settings.Language().setStrings(MeasureSheetTitleText, QStringLiteral("Blad med åtgärder"));
    const PrintDocument d = print();
    ASSERT_GE(d.pageCount(), 2);
    for (const PrintPage& page : d.pages) {
        EXPECT_TRUE(has(page, QStringLiteral("Blad med åtgärder")));
        EXPECT_FALSE(has(page, QStringLiteral("Duvoduzariru")));
    }
}

TEST_F(TotalReport, TheDiagramsTextsPrintAtEightPointsOrMore)
{
    analysis.AntalÅtgärder = 0;
    const double before = picture.FontSize();
    const PrintDocument d = print();
    ASSERT_EQ(d.pageCount(), 2);
    const std::vector<const PageOp*> images = of(d.pages[1], PageOp::Kind::Image);
    ASSERT_EQ(images.size(), 3u);
    const QImage image = images[0]->image.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const double cmPerPixel = onPage(*images[0]).width() / image.width();
    // The rows of the margin's first dark text, from its top down to the first row without any.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height() && bottom < 0; ++y) {
        bool dark = false;
        for (int x = 0; x < int(0.15 * image.width()) && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
        if (dark && top < 0)
            top = y;
        if (!dark && top >= 0)
            bottom = y;
    }
    ASSERT_GE(top, 0);
    ASSERT_GT(bottom, top);
    const double points = (bottom - top) * cmPerPixel / 2.54 * 72;
    EXPECT_GE(points, 0.7 * 8.0 - 0.5) << "a digit of " << points << " points";
    // The window's own diagrams keep the picture's font.
    EXPECT_EQ(picture.FontSize(), before);
}

TEST_F(TotalReport, TheDiagramsBeginAPageOfTheirOwnAfterTheMeasures)
{
    ASSERT_EQ(analysis.AntalÅtgärder, 5);
    const PrintDocument d = print();
    ASSERT_GE(d.pageCount(), 2);
    const PrintPage& last = d.pages.back();
    EXPECT_EQ(of(last, PageOp::Kind::Image).size(), 3u);
    EXPECT_FALSE(has(last, QStringLiteral("Åtgärd nr ")));
    EXPECT_TRUE(has(d.pages[std::size_t(d.pageCount() - 2)], QStringLiteral("Åtgärd nr 5 : ")));
    for (int p = 0; p + 1 < d.pageCount(); ++p)
        EXPECT_TRUE(of(d.pages[std::size_t(p)], PageOp::Kind::Image).empty()) << p;
    // The picture holds the last diagram, at the size of the window's diagrams.
    EXPECT_EQ(picture.width(), TotalDiagramWidth);
    EXPECT_EQ(picture.height(), TotalDiagramHeight);
}

TEST_F(TotalReport, WithoutKeepingPagesTogetherTheDiagramsAreADocumentOfTheirOwn)
{
    engine.KeepAllPages = 0;
    analysis.AntalÅtgärder = 0;
    std::vector<int> pages;
    engine.printer().setSink([&pages](const PrintDocument& d) { pages.push_back(d.pageCount()); });
    PrintTotalAnalysMeasures(engine, header, analysis, context, settings.Language(), picture);
    EXPECT_EQ(pages, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace kr7

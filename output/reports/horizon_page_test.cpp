// The printed horizon page: the horizon's name as the title, a row per part, the diagram and the ten
// factor boxes as pictures, and a sky view the map cannot show reported without a crash.
#include "output/reports/horizon_page.h"
#include "output/reports/horizon_drawing.h"

#include "output/reports/report_test_support.h"

#include "model/shading/shading_factor.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kr7 {
namespace {

// A drawing surface that records the lines drawn with a dashed or a dotted pen: the sun paths of the sky
// diagram.
class SunPathLines : public QPaintDevice {
public:
    std::vector<QLineF> lines;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 760;
        case PdmHeight: return 240;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(SunPathLines& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                style_ = state.pen().style();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            if (style_ == Qt::DashLine || style_ == Qt::DotLine)
                owner_.lines.insert(owner_.lines.end(), lines, lines + count);
        }
        void drawPath(const QPainterPath&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

    private:
        SunPathLines& owner_;
        Qt::PenStyle style_ = Qt::SolidLine;
    };
    mutable Engine engine_{*this};
};

TEST(HorizonSkyDiagram, EachSunPathHasASegmentForEveryTenthOfAnHourTo239Tenths)
{
    ShadingFactor h;
    h.Lattitude = 59.33f / 180.0f * 3.14f;
    for (int k = 0; k <= 8; ++k)
        h.Decla(k) = 0.40906f - 0.1f * k;
    SunPathLines surface;
    {
        QPainter p(&surface);
        DrawSkyDiagram(p, QRectF(0, 0, 760, 240), h, false, false);
    }
    // Nine paths, one segment for each clock time 1.0, 1.1, .. 23.9 hours (the tenths added up).
    ASSERT_EQ(surface.lines.size(), 9u * 230u);
    double right = -1e9;
    for (const QLineF& l : surface.lines)
        right = std::max({right, l.x1(), l.x2()});
    // The diagram runs from -190 to 190 degrees across 760 pixels: the last segment ends at 178.5 degrees.
    EXPECT_NEAR(right, (178.5 + 190) / 380 * 760, 1e-6);
}

struct HorizonPageTest : reports_test::PrintFixture {
    ShadingFactor horizon;
    HorizonPageTest()
    {
        horizon.Reset(settings.Language());
        horizon.Name = QStringLiteral("Horisont för byggnad");
        ShadingFactorData p;
        p.Name = QStringLiteral("Grannhus");
        p.AngleLow = -45;
        p.AngleHigh = 30;
        p.TopAngleLow = p.TopAngleHigh = 20;
        horizon.AddPart(p);
        horizon.RebuildSkyView();
    }
    void print()
    {
        SheetHeaderSource header;
        header.project = &project;
        PrintHorizonPage(engine, header, horizon, false, 57.7f);
    }
};

TEST_F(HorizonPageTest, TitleRowsDiagramAndFactorBoxes)
{
    print();
    EXPECT_TRUE(prompt.shown().empty());
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Horisont för byggnad")));
    EXPECT_TRUE(t.contains(QStringLiteral("Grannhus")));
    EXPECT_TRUE(t.contains(QStringLiteral("-45")));
    EXPECT_TRUE(t.contains(QStringLiteral("1")));
    int images = 0;
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 11);
}

TEST_F(HorizonPageTest, ASkyViewTheMapCannotShowIsReported)
{
    horizon.SkyView(5, 5) = 3;
    print();
    EXPECT_EQ(prompt.shown().size(), 1u);
    int images = 0;
    for (const PageOp& op : ops())
        images += op.kind == PageOp::Kind::Image;
    EXPECT_EQ(images, 11);
}

// The parts table keeps inside the sheet header's frame (1.5 to 19.5 cm): its last column, the lower
// opacity at the stop angle, used to end beyond it.
TEST_F(HorizonPageTest, ThePartsTableEndsInsideTheFrame)
{
    settings.Language().setStrings(9477, QStringLiteral("LågTäthet"));
    print();
    double right = 0;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text && pageRect(op.rect).top() > 4.9 && pageRect(op.rect).top() < 14)
            right = std::max(right, pageRect(op.rect).right());
    EXPECT_GT(right, 18.0);
    EXPECT_LE(right, 19.5);
}

// Each factor box stands under its caption: the pictures are placed in the page units of the texts, so
// a caption's lower edge lies just over its box's upper edge and their left edges together, at the
// page scale the printer gives.
TEST_F(HorizonPageTest, EachFactorBoxStandsUnderItsCaption)
{
    reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 9400, 9480);
    reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 5812, 5821);
    print();
    ASSERT_NE(settings.prints().Scale_Y1, 1.0f);
    std::vector<QRectF> boxes, captions;
    QStringList captionTexts;
    for (const PageOp& op : ops()) {
        if (op.kind == PageOp::Kind::Image)
            boxes.push_back(pageRect(op.rect));
        else if (op.kind == PageOp::Kind::Text && (op.text.startsWith(QStringLiteral("Direkt ")) ||
                                                   op.text.startsWith(QStringLiteral("Diffus ")))) {
            captions.push_back(pageRect(op.rect));
            captionTexts << op.text;
        }
    }
    ASSERT_EQ(boxes.size(), 11u);
    ASSERT_EQ(captions.size(), 10u);
    // The page's own captions, word for word (two blanks in the diffuse south one).
    EXPECT_EQ(captionTexts, QStringList({QStringLiteral("Direkt Horisontell faktor"), QStringLiteral("Direkt Söder faktor"),
                                         QStringLiteral("Direkt Österl faktor"), QStringLiteral("Direkt Väster faktor"),
                                         QStringLiteral("Direkt Norrl faktor"), QStringLiteral("Diffus Horisontell faktor"),
                                         QStringLiteral("Diffus  Söder faktor"), QStringLiteral("Diffus Österl faktor"),
                                         QStringLiteral("Diffus Väster faktor"), QStringLiteral("Diffus Norrl faktor")}));
    for (std::size_t k = 0; k < 10; ++k) {
        const QRectF& box = boxes[k + 1];
        const QRectF& caption = captions[k];
        EXPECT_LE(caption.bottom(), box.top() + 0.05) << k;
        EXPECT_GT(caption.bottom(), box.top() - 0.5) << k;
        EXPECT_NEAR(caption.left(), box.left(), 0.5) << k;
    }
}

// The column headings keep inside their cells: on each line a heading ends left of the next heading's
// start (a heading too wide for its cell is broken into lines).
TEST_F(HorizonPageTest, TheColumnHeadingsKeepInsideTheirCells)
{
    reports_test::copyShippedTexts(settings.Language(), QStringLiteral("English.cod"), 9400, 9480);
    print();
    std::vector<QRectF> headings;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text && !op.text.isEmpty() && std::abs(pageRect(op.rect).center().y() - 5.65) < 0.4)
            headings.push_back(pageRect(op.rect));
    ASSERT_GE(headings.size(), 12u);
    std::sort(headings.begin(), headings.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    for (std::size_t i = 0; i < headings.size(); ++i)
        for (std::size_t j = i + 1; j < headings.size(); ++j)
            if (std::abs(headings[i].top() - headings[j].top()) < 0.05) {
                EXPECT_LE(headings[i].right(), headings[j].left()) << i << " " << j;
                break;
            }
}

// The diagram and the factor boxes end inside the sheet header's frame (1.5 to 19.5 cm), as the table does.
TEST_F(HorizonPageTest, ThePicturesEndInsideTheFrame)
{
    print();
    int images = 0;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image) {
            ++images;
            EXPECT_GE(pageRect(op.rect).left(), 1.5);
            EXPECT_LE(pageRect(op.rect).right(), 19.5 + 1e-6);
        }
    EXPECT_EQ(images, 11);
}

// A horizon whose sky view was never worked out (all cells 0, as a project file holds it before a
// calculation) prints the sky its parts give: open above a low neighbour, not hidden everywhere.
TEST_F(HorizonPageTest, ASkyViewNeverWorkedOutIsDrawnFromTheParts)
{
    horizon.SkyView.fill(0.0f);
    print();
    const PageOp* diagram = nullptr;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Image && !diagram)
            diagram = &op;
    ASSERT_NE(diagram, nullptr);
    const QImage& image = diagram->image;
    // High up in the sky, away from the sun paths' lines and the grid: open sky is white.
    int white = 0, counted = 0;
    for (int x = image.width() / 10; x < image.width() * 9 / 10; x += 7) {
        const QColor c = image.pixelColor(x, image.height() / 8);
        ++counted;
        if (c.lightness() > 200)
            ++white;
    }
    EXPECT_GT(white, counted * 3 / 4) << white << " of " << counted;
    EXPECT_TRUE(prompt.shown().empty());
}

// A horizon whose factors were typed by hand prints them in its ten boxes as it prints computed ones: not
// ten empty boxes showing "1.00", as a page that drew the boxes only for computed factors would.
TEST_F(HorizonPageTest, FactorsTypedByHandArePrintedInTheirBoxes)
{
    const auto boxesOf = [this](std::int16_t manual, float factor) {
        horizon.Manual = manual;
        for (int r = 0; r <= 2; ++r)
            for (int d = 0; d <= 4; ++d)
                for (int k = 0; k <= 2; ++k)
                    horizon.ShadingFactors(r, d, k) = factor;
        const std::size_t from = ops().size();
        print();
        std::vector<QImage> images;
        for (std::size_t i = from; i < ops().size(); ++i)
            if (ops()[i].kind == PageOp::Kind::Image)
                images.push_back(ops()[i].image);
        // The diagram first, then the ten boxes.
        EXPECT_EQ(images.size(), 11u);
        if (!images.empty())
            images.erase(images.begin());
        return images;
    };
    const std::vector<QImage> typed = boxesOf(1, 0.25f), computed = boxesOf(0, 0.25f), ones = boxesOf(1, 1.0f);
    ASSERT_EQ(typed.size(), 10u);
    ASSERT_EQ(computed.size(), 10u);
    ASSERT_EQ(ones.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_TRUE(typed[k] == computed[k]) << k;
        EXPECT_FALSE(typed[k] == ones[k]) << k;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

// The diagram drawing's steps go to the page's progress controls, each letting the waiting window events
// run: five for the factor boxes, one for the map, one a direction of the fine map, then the edges and
// sun paths, the ground and the frame. A coarse map has no direction steps, a manual horizon only the
// last two. Each of the two rows of the parts table lets them run too.
TEST_F(HorizonPageTest, TheDiagramsStepsReachThePagesProgressAndLetTheWindowsAnswer)
{
    struct Case {
        const char* name;
        bool coarse;
        std::int16_t manual;
        int fewest;
        int most;
    };
    constexpr int rows = 2;
    for (const Case c : {Case{"fine", false, 0, rows + 5 + 1 + 360 + 3 + 2, 100000}, Case{"coarse", true, 0, rows + 11, 359},
                         Case{"manual", false, 1, rows + 2, 10}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(horizon.NrOfPart() + 1, rows);
        horizon.Manual = c.manual;
        int runs = 0;
        QTimer ticks;
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [&runs] { ++runs; });
        ticks.start();
        HorizonPageProgress bar;
        bar.ActvBase = 2000;
        SheetHeaderSource header;
        header.project = &project;
        PrintHorizonPage(engine, header, horizon, c.coarse, 57.7f, &bar);
        ticks.stop();
        EXPECT_GE(runs, c.fewest);
        EXPECT_LE(runs, c.most);
        EXPECT_EQ(bar.ActV, QLocale::system().toString(12.0, 'f', 3));
        EXPECT_EQ(bar.ActvC, 2000.0);  // no run started on the page: the bar stands full
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The figures drawn into the page's pictures (the factor boxes' winter and summer values, the diagram's
// axis numbers) print at 8 points or more, the smallest print of the program's pages, at the pictures'
// resolution and at others.
TEST(HorizonPagePictures, TheirFiguresPrintAtEightPointsOrMore)
{
    for (const double pixelsPerCm : {40.0, 80.0, 118.11}) {
        const QFont font = PrintedPictureFont(QFont(), pixelsPerCm);
        const double points = font.pixelSize() / pixelsPerCm / 2.54 * 72;
        EXPECT_GE(points, 8.0) << pixelsPerCm;
        EXPECT_LT(points, 8.8) << pixelsPerCm;
    }
}

}  // namespace
}  // namespace kr7

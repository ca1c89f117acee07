/*
 * Drives the diagram primitives on real pictures, a preview page and a printer, and checks where
 * the ink lands and in what colour. Screen results are read back as pixels, paper results as the
 * operations the page recorded. One fixture owns the drawing state, the print settings and the
 * pictures; the drawing reads them afresh on each call, so a test changes a field and simply draws
 * again. Paper tests have to call onPaper first, since the target, page limits and text scale come
 * from the print settings.
 */
#include "output/charts/graph_primitives.h"

#include "core/base/errors.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace kr7;
using namespace kr7::testing;

namespace {

// Members are built in the order they stand here, and the later ones hold on to the earlier: the
// engine is built from the settings and the prompt, and the drawing refers to the state, the
// settings and the engine. Moving the drawing above any of these would bind it to objects not yet
// constructed.
struct Drawing : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    GraphState state{-1, 1, 1.0f, 40};
    std::map<int, std::unique_ptr<PictureBox>> pictures;
    PictureBox copyPicture;
    bool useCopy = false;
    // The drawing keeps references into `state`, not a copy, and the lookup runs at draw time.
    // That is why the picture map may still be empty here and is filled in SetUp.
    GraphDrawing drawing{GraphStateRefs::of(state), settings.prints(),
                         [this]() -> PictureBox& {
                             if (useCopy)
                                 return copyPicture;
                             auto it = pictures.find(state.VarakIndex);
                             // A number without a picture throws, as the lookup's contract asks;
                             // this is what the failure test relies on.
                             if (it == pictures.end())
                                 throw SubscriptError();
                             return *it->second;
                         },
                         &engine};

    void SetUp() override
    {
        for (int i : {1, 2}) {
            auto p = std::make_unique<PictureBox>();
            p->resize(800, 600);
            // 1200 units of height on 600 pixels make a pixel 1 unit wide and 2 high. The plotting
            // area keeps the coordinates the conversions produce, so tests can ask for points such
            // as (400, 500) directly.
            p->Scale(0, -200, 800, 1000);
            // The white ground gives the pixel checks a known colour to compare with.
            p->FilledBox(0, -200, 800, 1000, 0xFFFFFF);
            p->setFontSize(14);
            pictures[i] = std::move(p);
        }
        copyPicture.resize(400, 300);
        copyPicture.Scale(0, -205, 800, 1010);
    }

    PrinterProp& p() { return settings.prints(); }
    // Sends the following calls to the preview page or the printer. It can be called again within
    // a test to switch between them, because the target is chosen anew on each call.
    void onPaper(bool preview)
    {
        p().ActivePrint = 1;
        p().preview = preview;
        p().Min_X = 1.4f;
        p().Max_X = 19.7f;
        p().Min_Y = 0.0f;
        p().Max_Y = 28.35f;
        // With both scales at 1 the text sizes pass through the printer's span calculation
        // undivided.
        p().Scale_X1 = 1.0f;
        p().Scale_Y1 = 1.0f;
        engine.printer().setScaleCentimetres(0, 0);
        engine.prePrintForm().Page.setScaleCentimetres(0, 0);
    }
    // Keeps the recorded order, so index 0 is the first operation of that kind on the page.
    static std::vector<PageOp> opsOf(PageOp::Kind kind, const std::vector<PageOp>& ops)
    {
        std::vector<PageOp> out;
        for (const PageOp& op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
    // Whether any pixel of the picture in the user box is not white.
    // Whether anything but white was drawn in the box; a point off the picture (Point's -1) holds nothing.
    static bool inkIn(const PictureBox& picture, double x1, double y1, double x2, double y2)
    {
        // The step of 2 matches a pixel's height on the numbered pictures, while across it reads
        // every other column.
        for (double y = y1; y <= y2; y += 2)
            for (double x = x1; x <= x2; x += 2) {
                const std::uint32_t colour = picture.Point(x, y);
                if (colour != 0xFFFFFFu && colour != 0xFFFFFFFFu)
                    return true;
            }
        return false;
    }
};

TEST_F(Drawing, WhiteLinesAreBlackOnPaperOnly)
{
    drawing.GraphLine(0, 0, 100, 0, 0xFFFFFF);
    EXPECT_EQ(pictures[1]->Point(400, 500), 0xFFFFFFu);  // white on white: drawn as asked
    drawing.GraphLine(0, 0, 100, 0, 255);
    EXPECT_EQ(pictures[1]->Point(400, 500), 255u);

    for (bool preview : {true, false}) {
        onPaper(preview);
        drawing.GraphLine(0, 0, 100, 10, 0xFFFFFF);
        drawing.GraphBar(0, 0, 50, 10, 0xFFFFFF);
        const std::vector<PageOp>& ops =
            preview ? engine.prePrintForm().Page.ops() : engine.printer().currentPageOps();
        // Stops the test before the indexing below could reach into an empty list.
        ASSERT_EQ(opsOf(PageOp::Kind::Line, ops).size(), 1u) << preview;
        EXPECT_EQ(opsOf(PageOp::Kind::Line, ops)[0].color, 0u);
        EXPECT_EQ(opsOf(PageOp::Kind::FilledBox, ops)[0].color, 0u);
    }
}

TEST_F(Drawing, FirstLineTakesPictureOne)
{
    // GraphLine must raise 0 to 1 before it looks the picture up; the other way round the lookup
    // would throw for picture 0 and the line would be silently dropped. At y 10 the line lies at
    // 500 - 150 = 350.
    state.VarakIndex = 0;
    drawing.GraphLine(0, 10, 100, 10, 255);
    EXPECT_EQ(state.VarakIndex, 1);
    EXPECT_EQ(pictures[1]->Point(400, 350), 255u);
}

TEST_F(Drawing, PaperPlacesByColumnAndClampsOnThePrinter)
{
    onPaper(false);
    state.GraphPagePos = 3.0f;
    // In the right half x runs from 5 + 8 = 13 to 13 + 0.05 * 100 = 18 cm, within the page limits,
    // so the fitting leaves both ends alone.
    drawing.GraphLine(0, 0, 100, 0, 0);
    std::vector<PageOp> lines = opsOf(PageOp::Kind::Line, engine.printer().currentPageOps());
    ASSERT_EQ(lines.size(), 1u);
    const QPointF a = engine.printer().toDevice(13, 18.5);
    const QPointF b = engine.printer().toDevice(18, 18.5);
    EXPECT_NEAR(lines[0].line.x1(), a.x(), 1e-6);
    EXPECT_NEAR(lines[0].line.x2(), b.x(), 1e-6);
    EXPECT_NEAR(lines[0].line.y1(), a.y(), 1e-6);
    // A point beyond the page is held 0.01 cm inside it.
    state.GraphPagePos = 1.0f;
    // x 200 converts to 5 + 20 = 25 cm, past Max_X at 19.7, and is pulled back to 19.69. It is the
    // page's second line, hence index 1 below.
    drawing.GraphLine(0, 0, 200, 0, 0);
    lines = opsOf(PageOp::Kind::Line, engine.printer().currentPageOps());
    EXPECT_NEAR(lines[1].line.x2(), engine.printer().toDevice(19.69, 0).x(), 1e-3);
}

TEST_F(Drawing, TextsAlignOnEveryTarget)
{
    // Code 4 at x 98 ends the text at 14.8 cm on full-width paper.
    onPaper(true);
    PreviewPage& page = engine.prePrintForm().Page;
    drawing.GraphText(4, 98, 0, QStringLiteral("kWh"));
    std::vector<PageOp> texts = opsOf(PageOp::Kind::Text, page.ops());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].rect.right(), page.toDevice(14.8, 0).x(), 1.0);
    EXPECT_NEAR(texts[0].rect.top(), page.toDevice(0, 18.5).y(), 1e-6);

    // On the printer the span goes through the page fitting: code 2 stands the text on y.
    onPaper(false);
    Printer& printer = engine.printer();
    const double h = printer.TextHeight(QStringLiteral("kWh"));
    drawing.GraphText(2, 0, 0, QStringLiteral("kWh"));
    texts = opsOf(PageOp::Kind::Text, printer.currentPageOps());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].rect.left(), printer.toDevice(5, 0).x(), 1e-6);
    EXPECT_NEAR(texts[0].rect.top(), printer.toDevice(0, 18.5 - h).y(), 1e-3);
    // Any other code prints where the printer stands.
    const double x = printer.CurrentX, y = printer.CurrentY;
    // Code 7 has no alignment, so the point (50, 50) only has to convert to finite numbers and
    // otherwise has no effect on the place.
    drawing.GraphText(7, 50, 50, QStringLiteral("x"));
    texts = opsOf(PageOp::Kind::Text, printer.currentPageOps());
    EXPECT_NEAR(texts[1].rect.left(), printer.toDevice(x, y).x(), 1e-6);
    EXPECT_NEAR(texts[1].rect.top(), printer.toDevice(x, y).y(), 1e-6);
}

TEST_F(Drawing, VerticalTextStandsWhereTheAxisValueIs)
{
    // A title at 20 degrees stands at 200 on the screen, going down from there, one letter a line.
    PictureBox& picture = *pictures[1];
    // x 50 converts to 400 and each letter is centred there, so the ink is looked for 20 units to
    // either side.
    drawing.GraphTextVertical(0, 50, 20, QStringLiteral("kWh"));
    const double h1 = picture.TextHeight(QStringLiteral("k"));
    EXPECT_TRUE(inkIn(picture, 380, 200, 420, 200 + 3 * h1));
    EXPECT_FALSE(inkIn(picture, 330, 200 + 3 * h1 + 4, 470, 1000));
    EXPECT_FALSE(inkIn(picture, 330, -200, 470, 198));

    onPaper(true);
    PreviewPage& page = engine.prePrintForm().Page;
    drawing.GraphTextVertical(0, 0, 0, QStringLiteral("kWh"));
    const std::vector<PageOp> texts = opsOf(PageOp::Kind::Text, page.ops());
    // Each letter is printed by a call of its own, so three letters leave three operations.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("k"));
    EXPECT_EQ(texts[2].text, QStringLiteral("h"));
    for (const PageOp& op : texts)
        EXPECT_NEAR(op.rect.center().x(), page.toDevice(5, 0).x(), 1.0);
    EXPECT_GT(texts[1].rect.top(), texts[0].rect.top());
}

TEST_F(Drawing, VerticalTextOnThePrinterLeavesOutWhatDoesNotFit)
{
    onPaper(false);
    drawing.GraphTextVertical(0, 0, 0, QStringLiteral("kWh"));
    EXPECT_EQ(opsOf(PageOp::Kind::Text, engine.printer().currentPageOps()).size(), 3u);
    // A printable width narrower than a letter takes none of them.
    p().Max_X = p().Min_X + 0.01f;
    // PrintSetX now refuses the letters' spans and they are skipped. The page still holds the
    // three from the first call, so an unchanged count means nothing was added.
    drawing.GraphTextVertical(0, 0, 0, QStringLiteral("kWh"));
    EXPECT_EQ(opsOf(PageOp::Kind::Text, engine.printer().currentPageOps()).size(), 3u);
}

TEST_F(Drawing, ForeColourGoesToTheCurrentTarget)
{
    useCopy = true;
    // On the screen the colour goes to whichever picture the lookup returns, here the copy
    // picture, and picture 1 keeps its own.
    drawing.GraphForeColor(255);
    EXPECT_EQ(copyPicture.ForeColor, 255u);
    EXPECT_EQ(pictures[1]->ForeColor, 0u);
    useCopy = false;
    onPaper(false);
    drawing.GraphForeColor(0xFF00);
    EXPECT_EQ(engine.printer().ForeColor, 0xFF00u);
    // GraphText takes no colour; it prints in the one the surface holds from the call before.
    drawing.GraphText(0, 10, 0, QStringLiteral("x"));
    EXPECT_EQ(opsOf(PageOp::Kind::Text, engine.printer().currentPageOps())[0].color, 0xFF00u);
}

TEST_F(Drawing, FailuresEndLinesQuietlyAndReachTheCallerOfTexts)
{
    state.DiagramKind = 1;
    state.Pv_PowerScale = 0;
    // The scale is divided by as a double, so 0 yields a non-finite y instead of a trap, and the
    // line is left out.
    EXPECT_NO_THROW(drawing.GraphLine(0, 0, 100, 10, 255));
    // Texts check the scale up front and throw. Picture 1 exists, so the lookup that comes before
    // this check succeeds and the division error is the one seen.
    EXPECT_THROW(drawing.GraphText(0, 0, 10, QStringLiteral("x")), DivisionByZeroError);
    state.DiagramKind = -1;
    state.VarakIndex = 3;  // no such picture
    // With a temperature kind the scale no longer matters and the missing picture is the failure:
    // lines and boxes catch it inside, texts let it through.
    EXPECT_NO_THROW(drawing.GraphBar(0, 0, 100, 10, 255));
    EXPECT_THROW(drawing.GraphText(0, 0, 10, QStringLiteral("x")), SubscriptError);
}

}  // namespace

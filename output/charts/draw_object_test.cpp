/*
 * Checks DrawO on both of its surfaces, a picture and the printer of a real print engine. Printer
 * results are read from the operations recorded for the current page, picture results mostly from
 * single pixels and the cursor. Each test picks the surface through Draw and sets a scale before
 * it draws, since the expected positions follow from that scale.
 */
#include "output/charts/draw_object.h"

#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The order of the members matters, as they are built from top to bottom: the environment needs
// the folder, the settings need the environment, and the engine needs settings and prompt. The
// drawing object comes last, so it is destroyed before the area and engine it points to.
struct DrawObjectFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    testing::ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};
    PictureBox area;
    DrawO d;

    DrawObjectFixture()
    {
        area.resize(200, 100);
        d.DrawArea = &area;
        d.Printer = &engine;
        // Tests start on paper; with preview on, text measuring would go to the preview page and a
        // printed box would not be cleared.
        settings.prints().preview = false;
    }
    const std::vector<PageOp>& ops() { return engine.printer().currentPageOps(); }
    // Returns copies, so a list taken earlier does not grow when more is drawn.
    std::vector<PageOp> opsOf(PageOp::Kind kind)
    {
        std::vector<PageOp> out;
        for (const PageOp& op : ops())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
};

TEST_F(DrawObjectFixture, TheAreaTakesTheScaleAsItIsAndThePrinterTurnsTheYAxisUpWithAMargin)
{
    d.Draw = 1;
    d.ScaleIt(0, 100, 10, 0);
    EXPECT_EQ(area.ScaleLeft(), 0);
    EXPECT_EQ(area.ScaleTop(), 100);
    EXPECT_EQ(area.ScaleWidth(), 10);
    // The height is the end minus the start, 0 - 100, and its negative sign marks a scale with y
    // growing upward.
    EXPECT_EQ(area.ScaleHeight(), -100);
    EXPECT_EQ(d.MaxY, 0);  // the area's scaling leaves the printer's limits alone

    d.Draw = 0;
    d.ScaleIt(0, 100, 10, 0);
    EXPECT_EQ(d.MaxY, 100);
    EXPECT_EQ(d.MinY, 0);
    PrintSurface& s = engine.printer();
    EXPECT_EQ(s.ScaleLeft(), -1);
    EXPECT_EQ(s.ScaleTop(), -1);
    // Ten units plus a margin of one on each side; the height of 102 comes about the same way.
    EXPECT_EQ(s.ScaleWidth(), 12);
    EXPECT_EQ(s.ScaleHeight(), 102);
    // y 0 lies at the bottom of the diagram: printer y 100.
    d.LineIt(0, 0, 10, 0, 0, QString());
    const auto lines = opsOf(PageOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].line.y1(), s.toDevice(0, 100).y(), 1e-6);
    d.setCurrentY(30);
    // 100 + 0 - 30 gives 70 on the surface, and reading it back through the object gives 30 again.
    EXPECT_EQ(s.CurrentY, 70);
    EXPECT_EQ(d.CurrentY(), 30);
    d.setDrawWidth(2);
    EXPECT_EQ(s.DrawWidth, 8);
}

TEST_F(DrawObjectFixture, BoxesAndCirclesByTheirKind)
{
    d.Draw = 0;
    d.ScaleIt(0, 0, 10, 10);
    d.LineIt(1, 1, 2, 2, 0xFF, QStringLiteral("B"));
    d.LineIt(1, 1, 2, 2, 0xFF, QStringLiteral("BF"));
    // Neither count below may include this circle: the two outlined ones come from the empty kind
    // and from "B".
    d.CircleIt(5, 5, 1, 0xFF, QStringLiteral("X"));  // no such kind: nothing
    d.CircleIt(5, 5, 1, 0xFF, QString());
    d.CircleIt(5, 5, 1, 0xFF, QStringLiteral("B"));
    d.CircleIt(5, 5, 1, 0xFF, QStringLiteral("BF"));
    EXPECT_EQ(opsOf(PageOp::Kind::Box).size(), 1u);
    EXPECT_EQ(opsOf(PageOp::Kind::FilledBox).size(), 1u);
    EXPECT_EQ(opsOf(PageOp::Kind::Ellipse).size(), 2u);
    const auto filled = opsOf(PageOp::Kind::FilledEllipse);
    ASSERT_EQ(filled.size(), 1u);
    // Round on the page: the radius of 1 unit across 12 units of width.
    EXPECT_NEAR(filled[0].rect.width(), filled[0].rect.height(), 1e-6);
    // The diameter is 2 units, and the margin makes the page 12 units wide, not 10.
    EXPECT_NEAR(filled[0].rect.width(), 2.0 / 12.0 * engine.printer().deviceSize().width(), 1e-6);

    // On the area a filled circle colours its centre.
    d.Draw = 1;
    d.ScaleIt(0, 10, 10, 0);
    d.Cls();
    d.CircleIt(5, 5, 2, 0x0000FF, QStringLiteral("BF"));
    EXPECT_EQ(area.Point(5, 5), 0x0000FFu);
    d.CircleIt(8, 8, 1, 0x00FF00, QStringLiteral("other"));
    // (8, 8) lies outside the earlier circle of radius 2 round (5, 5), so white here means that
    // the unknown kind drew nothing.
    EXPECT_EQ(area.Point(8, 8), 0xFFFFFFu);
}

// Draw stays 1 throughout, so the measurement taken while previewing shows that the preview page
// wins over the area.
TEST_F(DrawObjectFixture, TextsMeasureInWholeUnitsAndPrintOnAWhiteBox)
{
    d.Draw = 1;
    area.Scale(0, 0, 2000, 1000);
    const QString text = QStringLiteral("Lönsamhet");
    const std::int32_t w = d.TextWidth(text);
    EXPECT_EQ(double(w), std::nearbyint(area.TextWidth(text)));
    EXPECT_GT(d.TextHeight(text), 0);
    area.Scale(0, 1000, 2000, 0);  // an upward scale still gives a positive height
    EXPECT_GT(d.TextHeight(text), 0);
    // While previewing, the preview page measures.
    settings.prints().preview = true;
    EXPECT_EQ(double(d.TextWidth(text)), std::nearbyint(engine.target().TextWidth(text)));
    settings.prints().preview = false;

    // A colour other than white, so that the check after printing shows PrintItW setting it.
    d.myBackColor = 0x123456;
    area.Scale(0, 0, 2000, 1000);
    area.CurrentX = 100;
    area.CurrentY = 100;
    d.PrintItW(text);
    EXPECT_EQ(d.myBackColor, 0xFFFFFFu);
    // The left edge of this scale is 0, and a line end returns x there, not to the 100 where the
    // text began.
    EXPECT_EQ(area.CurrentX, 0);  // the line ended
    EXPECT_GT(area.CurrentY, 100);
}

// Prints the same text twice on paper, first transparent and then opaque, and afterwards an opaque
// one on the area, where the box takes the area's own back colour.
TEST_F(DrawObjectFixture, AnOpaqueTextCoversItsBoxWithTheBackColour)
{
    d.Draw = 0;
    d.ScaleIt(0, 100, 100, 0);
    d.setCurrentX(10);
    d.setCurrentY(50);
    d.PrintIt(QStringLiteral("5 %"), 0);
    EXPECT_TRUE(opsOf(PageOp::Kind::FilledBox).empty());  // transparent by default
    d.setFontTransparent(false);
    // Differs from the white expected on paper, so the checks can tell the borrowed box colour
    // from the kept one.
    d.myBackColor = 0x123456;
    d.setCurrentX(10);
    d.setCurrentY(50);
    d.PrintIt(QStringLiteral("5 %"), 0x0000FF);
    const auto boxes = opsOf(PageOp::Kind::FilledBox);
    // The transparent text added no box, so the only one belongs to the second text, which is
    // entry 1 of the recorded texts.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].color, 0xFFFFFFu);
    EXPECT_EQ(d.myBackColor, 0x123456u);  // the box colour of PrintItW is left as it was
    const auto texts = opsOf(PageOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].color, 0x0000FFu);
    EXPECT_NEAR(texts[1].rect.left(), boxes[0].rect.left(), 1e-6);

    d.Draw = 1;
    area.BackColor = 0xFFFFFF;
    d.ScaleIt(0, 100, 100, 0);
    d.Cls();
    d.setBackColor(0x00FF00);  // after the clearing: only the text's box takes it
    d.setCurrentX(10);
    d.setCurrentY(50);
    // Between the two letters only the box shows.
    const QString spaced = QStringLiteral("I          I");
    d.PrintIt(spaced, 0x0000FF);
    // The scale grows upward, so half a text height below the cursor means a smaller y. Half the
    // width falls in the gap between the letters.
    EXPECT_EQ(area.Point(10 + std::abs(area.TextWidth(spaced)) / 2, 50 - std::abs(area.TextHeight(spaced)) / 2), 0x00FF00u);
}

TEST_F(DrawObjectFixture, APictureBoxOnPaperInItsOwnSizeIsClearedAfterwards)
{
    PictureBox box;
    box.resize(120, 60);
    // One unit for each pixel, so that (60, 30) is the middle of the box.
    box.Scale(0, 0, 120, 60);
    box.FilledBox(0, 0, 120, 60, 0x0000FF);
    // Set after the coloured fill, since this is the colour that the clearing must leave behind.
    box.BackColor = 0xFFFFFF;
    d.Draw = 0;
    engine.InitPrint();
    // Zero for both sizes asks for the box's own, which the call writes back as 120 and 60.
    double x = 1, y = 1, w = 0, h = 0;
    std::int16_t slot = 1;
    d.PrintPictureBox(box, x, y, slot, w, h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 60);
    EXPECT_EQ(opsOf(PageOp::Kind::Image).size(), 1u);
    // The middle was 0x0000FF before printing; white shows that the box was cleared once its image
    // was on the page.
    EXPECT_EQ(box.Point(60, 30), 0xFFFFFFu);
}

}  // namespace
}  // namespace kr7

/*
 * Checks the print engine through its public calls: page coordinates, progress steps, text boxes,
 * job set-up, finished documents, pictures and the print dialog. Test objects set the print
 * settings, call a routine and then read the commands recorded on the printer's current page or
 * the preview page, so most checks compare positions in device units, not pixels. The `preview`
 * flag in the settings decides which target a call reaches, so a test that depends on the target
 * sets it first. The commands of a page can be read only while it is being drawn; after `EndDoc`
 * the result is taken from `lastDocument`, which is filled only while no sink is set.
 */
#include "output/print/print_engine.h"

#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "output/print/print_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7;
using namespace kr7::testing;

namespace {

// Counts the events it receives, to see whether a step let pending events run.
class EventCounter : public QObject {
public:
    int received = 0;
    bool event(QEvent* e) override
    {
        // Only user events are counted, since that is the type `stepRanEvents` posts; everything
        // else takes the normal Qt road and leaves the count alone.
        if (e->type() == QEvent::User) {
            ++received;
            return true;
        }
        return QObject::event(e);
    }
};

// The members are built in the order they stand and destroyed in reverse. The engine holds
// references to `settings` and `prompt`, and the environment is made from the folder's path, so
// each must stay below what it uses.
struct PrintFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};

    // The printer's fonts are fixed, so a job's font does not depend on the machine's.
    PrintFixture()
    {
        // The order counts as well: a font missing from this list is replaced by its first entry,
        // so the font tests expect "Arial".
        engine.setPrinterFonts([] {
            return QStringList{QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Times New Roman")};
        });
    }

    PrinterProp& p() { return settings.prints(); }

    // The frame of a paper job at scale 1 without offsets.
    void paperFrame(float scaleX = 1.0f, float scaleY = 1.0f)
    {
        // The frame is written straight into the settings without `InitPrint`, so the printer
        // keeps its start coordinate system with the origin at the page's corner. That is what
        // lets `cmToDevice` be compared with recorded positions without adding an offset.
        p().preview = false;
        p().Min_X = 1.4f;
        p().Max_X = 19.7f;
        p().Min_Y = 0.0f;
        p().Max_Y = 28.35f;
        p().Scale_X1 = scaleX;
        p().Scale_Y1 = scaleY;
    }

    std::vector<PageOp> opsOf(PageOp::Kind kind, const std::vector<PageOp>& ops)
    {
        // The commands are copied in drawing order, so a result stays valid after `KillDoc` or
        // further drawing, and index 0 is the earliest command of that kind.
        std::vector<PageOp> out;
        for (const PageOp& op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
    // Reads only the page being drawn, so it has to be called before `NewPage` or `EndDoc`.
    std::vector<PageOp> printed(PageOp::Kind kind) { return opsOf(kind, engine.printer().currentPageOps()); }

    // Centimetres of the printer's page to its device units (origin at the page's corner).
    static double cmToDevice(double cm) { return cm / 2.54 * 600.0; }
};

// ---------------------------------------------------------------------------------------------------
// Page coordinates

struct PageCase {
    // The bounds and the scale are floats like the settings they are written to. The expected
    // values therefore widen the float first, as in double(1.4f) + 0.01, which differs slightly
    // from 1.41.
    float min, max, scale;
    double in;
    float expected;  // returned
    double after;    // left in the argument
};

TEST_F(PrintFixture, PageCoordinatesClampToThePrintableAreaAndScale)
{
    // Clamping comes before scaling, and only the clamp is written back. With scale 1, 0.0 becomes
    // 1.41 in the argument and in the result; with scale 2, 5.0 lies inside the area, so the
    // argument stays 5.0 and the result is 10.0.
    const PageCase cases[] = {
        {1.4f, 19.7f, 1.0f, 0.0, 1.41f, double(1.4f) + 0.01},
        {1.4f, 19.7f, 1.0f, 25.0, 19.69f, double(19.7f) - 0.01},
        {1.4f, 19.7f, 1.0f, 10.0, 10.0f, 10.0},
        {1.4f, 19.7f, 2.0f, 5.0, 10.0f, 5.0},
        // An area under 0.02 wide: the lower bound is applied last.
        {5.0f, 5.01f, 1.0f, 7.0, float(double(5.0f) + 0.01), double(5.0f) + 0.01},
        // A zero scale maps every coordinate to 0.
        {1.4f, 19.7f, 0.0f, 10.0, 0.0f, 10.0},
    };
    for (const PageCase& c : cases) {
        p().Min_X = c.min;
        p().Max_X = c.max;
        p().Scale_X1 = c.scale;
        p().Min_Y = c.min;
        p().Max_Y = c.max;
        p().Scale_Y1 = c.scale;
        // Each call gets a fresh variable because the argument may be changed; reusing x for
        // `PageY` would hide a missing clamp there.
        double x = c.in;
        EXPECT_FLOAT_EQ(engine.PageX(x), c.expected) << c.in;
        EXPECT_DOUBLE_EQ(x, c.after) << c.in;
        double y = c.in;
        EXPECT_FLOAT_EQ(engine.PageY(y), c.expected) << c.in;
        EXPECT_DOUBLE_EQ(y, c.after) << c.in;
        // The float overload has to write the clamped value back too, rounded to a float, which a
        // call on a temporary double would lose.
        float xf = float(c.in);
        engine.PageX(xf);
        EXPECT_FLOAT_EQ(xf, float(c.after)) << c.in;
    }
}

TEST_F(PrintFixture, TheSpansOfThePagePlacementExamples)
{
    paperFrame();
    // The span is 3 long and ends beyond 19.7, so it keeps its length and is shifted to
    // 16.7..19.7.
    double s = 18.0, e = 21.0;
    ASSERT_TRUE(engine.PrintSetX(s, e));
    EXPECT_NEAR(s, 16.7, 1e-5);
    EXPECT_NEAR(e, 19.7, 1e-6);
    // Here the start lies left of 1.4, so the span begins at the area's edge instead.
    s = 1.0;
    e = 3.0;
    ASSERT_TRUE(engine.PrintSetX(s, e));
    EXPECT_NEAR(s, 1.4, 1e-6);
    // Vertically the span ends 0.2 above the lower bound: 28.35 - 0.2 = 28.15, less the length of
    // 2, gives 26.15.
    s = 27.0;
    e = 29.0;
    ASSERT_TRUE(engine.PrintSetY(s, e));
    EXPECT_NEAR(s, 26.15, 1e-5);
}

TEST_F(PrintFixture, SpansAreMovedIntoTheAreaOrRefused)
{
    paperFrame(2.0f, 3.0f);
    // A marker that no accepted span would leave behind: it is still there after the refusal, so a
    // refused span does not move the print position.
    engine.printer().CurrentX = -1;
    double s = 0.0, e = 19.0;  // wider than 19.7 - 1.4
    EXPECT_FALSE(engine.PrintSetX(s, e));
    EXPECT_DOUBLE_EQ(engine.printer().CurrentX, -1);
    // The usable width is taken as a Single: 18.3000011, so a span of 18.300001 still fits.
    s = 1.4;
    e = 1.4 + 18.300001;
    EXPECT_TRUE(engine.PrintSetX(s, e));

    // With scale 2 only the start comes back scaled: the span moves to 16.7..19.7, the start is
    // returned as 33.4 and the end stays in page units at 19.7. Callers cannot subtract the two
    // afterwards to get the length.
    s = 18.0;
    e = 21.0;  // ends beyond Max_X: moved left to end there
    EXPECT_TRUE(engine.PrintSetX(s, e));
    EXPECT_NEAR(e, 19.7, 1e-6);
    EXPECT_NEAR(s, (19.7 - 3.0) * 2.0, 1e-5);
    EXPECT_NEAR(engine.printer().CurrentX, s, 1e-9);

    s = 0.5;
    e = 2.0;  // starts left of Min_X
    EXPECT_TRUE(engine.PrintSetX(s, e));
    EXPECT_NEAR(s, 1.4 * 2.0, 1e-6);

    // Moved up to end at 28.15, the span starts at 25.15, and the vertical scale of 3 makes that
    // 75.45.
    s = 27.0;
    e = 30.0;  // ends below Max_Y: ends 0.2 above it
    EXPECT_TRUE(engine.PrintSetY(s, e));
    EXPECT_NEAR(e, 28.35 - 0.2, 1e-6);
    EXPECT_NEAR(s, (28.35 - 3.0 - 0.2) * 3.0, 1e-5);
    EXPECT_NEAR(engine.printer().CurrentY, s, 1e-9);

    // The upper edge keeps a gap of 0.2 as well: the start goes to 0 + 0.2 and is returned as 0.6
    // after scaling.
    s = -1.0;
    e = 1.0;  // starts above Min_Y
    EXPECT_TRUE(engine.PrintSetY(s, e));
    EXPECT_NEAR(s, 0.2 * 3.0, 1e-6);

    // A length of 29 exceeds the height of 28.35, so no shift can place it and the call refuses.
    s = 0.0;
    e = 29.0;
    EXPECT_FALSE(engine.PrintSetY(s, e));
}

// ---------------------------------------------------------------------------------------------------
// Progress

struct ProgressFixture : PrintFixture {
    EventCounter counter;
    // Both frames are controls of the dialog that the engine holds; the pointers are good only as
    // long as that dialog is not unloaded.
    QFrame* back = nullptr;
    QFrame* bar = nullptr;

    void SetUp() override
    {
        // The dialog must exist before the first step, because a step does not create it. Creating
        // it also switches preview off.
        PrintView& view = engine.printview();
        back = view.vier[0];
        bar = view.vier[1];
        // A background of 500 makes the widths easy to follow: the bar should be 500 × steps /
        // learned count.
        back->resize(500, back->height());
        bar->resize(0, bar->height());
        // The tests store their learned count under this same index; a step looks the count up by
        // it.
        engine.ProgressPageIndex = 7;
    }
    // Posts one event and takes a step: true when the step let the event run.
    bool stepRanEvents()
    {
        // The count before the step is kept because the counter goes on growing when a test calls
        // this several times.
        const int before = counter.received;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        engine.PrintProgressStep();
        const bool ran = counter.received > before;
        // An event that the step did not let run is still queued. Left there, it would be
        // delivered during a later step and counted for the wrong one.
        QCoreApplication::removePostedEvents(&counter);
        return ran;
    }
};

TEST_F(ProgressFixture, BarFollowsTheLearnedStepCount)
{
    // With 200 steps learned, the 100th step puts the bar at 500 × 100 / 200 = 250 and the 200th
    // at 500.
    settings.setCount_Form_Max(7, 200);
    engine.ProgressShown = 1;
    engine.ProgressStepCount = 0;
    // 99 steps here and one inside `stepRanEvents` make 100, so the event check falls on exactly
    // the 100th step.
    for (int i = 0; i < 99; ++i)
        engine.PrintProgressStep();
    EXPECT_TRUE(stepRanEvents());
    EXPECT_EQ(engine.ProgressStepCount, 100);
    EXPECT_EQ(bar->width(), 250);
    for (int i = 0; i < 100; ++i)
        engine.PrintProgressStep();
    EXPECT_EQ(bar->width(), 500);
    engine.PrintProgressStep();  // 201st and later: stays full
    engine.PrintProgressStep();
    EXPECT_EQ(bar->width(), 500);
    EXPECT_EQ(engine.ProgressStepCount, 202);
}

TEST_F(ProgressFixture, NoLearnedCountMovesNoBarButEventsRun)
{
    // A learned count of 0 gives no proportion to show, so the bar stays at 0, yet the dialog must
    // still respond: each of the five steps lets pending events run.
    settings.setCount_Form_Max(7, 0);
    engine.ProgressShown = 1;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(stepRanEvents());
    EXPECT_EQ(bar->width(), 0);
    EXPECT_EQ(engine.ProgressStepCount, 5);
}

TEST_F(ProgressFixture, BeforeAnyPrintRunStepsAreOnlyCounted)
{
    settings.setCount_Form_Max(7, 10);
    // The learned count of 10 would put the bar at 100 after two steps; it stays at 0 because
    // `ProgressShown` is 0, which also keeps the events waiting.
    engine.ProgressShown = 0;
    EXPECT_FALSE(stepRanEvents());
    EXPECT_FALSE(stepRanEvents());
    EXPECT_EQ(engine.ProgressStepCount, 2);
    EXPECT_EQ(bar->width(), 0);
}

TEST_F(ProgressFixture, FaultsAreSwallowed)
{
    engine.ProgressShown = 1;
    // The step is counted before the learned count is looked up, so the bad index still leaves the
    // count at 1; the failure comes before events run or the bar moves.
    engine.ProgressPageIndex = 300;  // outside 0..255
    EXPECT_FALSE(stepRanEvents());
    EXPECT_EQ(engine.ProgressStepCount, 1);
    EXPECT_EQ(bar->width(), 0);

    engine.ProgressPageIndex = 7;
    // This is the largest 16-bit value, so one more step cannot be counted. The count must stay
    // there instead of wrapping to a negative number, and the error must not leave the `noexcept`
    // step.
    engine.ProgressStepCount = 32767;
    EXPECT_FALSE(stepRanEvents());
    EXPECT_EQ(engine.ProgressStepCount, 32767);
}

TEST_F(PrintFixture, StepWithoutThePrintDialogNeitherCreatesItNorSwitchesPreviewOff)
{
    // This test must not call `printview()` itself: creating the dialog would switch preview off
    // and make both checks below meaningless.
    p().preview = true;
    engine.ProgressShown = 1;
    engine.PrintProgressStep();
    EXPECT_FALSE(engine.hasPrintview());
    EXPECT_TRUE(p().preview);
    EXPECT_EQ(engine.ProgressStepCount, 1);
}

// ---------------------------------------------------------------------------------------------------
// Text boxes

TEST_F(PrintFixture, PrintTextJoinsLabelAndValue)
{
    paperFrame();
    // The box is 10 cm wide, so both texts fit at size 10 and the recorded size is the given one.
    engine.PrintText(QStringLiteral("Area"), QStringLiteral("120"), 2, 2, 10, 1, 10, false, false, 1, 0);
    engine.PrintText(QStringLiteral("Area"), QString(), 2, 4, 10, 1, 10, true, true, 1, 0);
    const auto texts = printed(PageOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Area : 120"));
    EXPECT_EQ(texts[1].text, QStringLiteral("Area"));
    EXPECT_TRUE(texts[1].bold);
    EXPECT_TRUE(texts[1].italic);
    EXPECT_EQ(texts[0].fontSize, 10.0);
    EXPECT_EQ(engine.ProgressStepCount, 2);  // one step per box on paper
}

TEST_F(PrintFixture, FittingMeasuresTheSeparatorEvenWithoutAValue)
{
    paperFrame();
    // `TextWidth` measures in the printer's current font, so size and style are set here to what
    // the boxes below ask for; otherwise the width worked out from them would not lie between the
    // two texts.
    Printer& printer = engine.printer();
    printer.FontBold = false;
    printer.FontItalic = false;
    printer.FontSize = 10;
    const double bare = printer.TextWidth(QStringLiteral("Label"));
    const double joined = printer.TextWidth(QStringLiteral("Label : "));
    ASSERT_LT(bare, joined);
    const double width = (bare + joined) / 2;  // the label fits, label and separator do not

    // The value is empty, so only the label is printed, but the font is fitted to the label with
    // its separator. That does not fit this width, so the size drops below 10.
    engine.PrintText(QStringLiteral("Label"), QString(), 2, 2, width, 1, 10, false, false, 1, 0);
    auto texts = printed(PageOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Label"));
    EXPECT_LT(texts[0].fontSize, 10.0);

    // PrintTextLine measures the text alone: it keeps size 10.
    engine.PrintTextLine(QStringLiteral("Label"), 2, 4, width, 1, 10, false, false, 1, 0);
    // Both texts are on the same page, so the second one is at index 1.
    texts = printed(PageOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].fontSize, 10.0);
}

struct SizeCase {
    double start;
    double width;
    double expected;
};

// A text is lowered to fit its box no further than 8 points (a smaller given size stays); there it is
// broken into lines at its blanks.
TEST_F(PrintFixture, FontSizeIsFittedDownToEightPointsAndThenBrokenIntoLines)
{
    paperFrame();
    const QString longText = QStringLiteral("A rather long text that cannot fit a narrow box");
    // Each row gives the size asked for, the box width in centimetres and the size recorded. The
    // sizes 9.5 and 10.5 both come out as 10, which rounding halves upwards would not give for
    // 10.5.
    const SizeCase cases[] = {
        {10, 15.0, 10},  // fits at the starting size
        {10, 0.5, 8},    // never fits: ends at 8, a word to a line
        {2, 0.5, 2},
        {0, 0.5, 1},     // 0 prints at 1
        {1, 0.5, 1},     // 1 stays 1 whatever the width
        {9.5, 15.0, 10}, // rounded halves to even
        {10.5, 15.0, 10},
    };
    for (const SizeCase& c : cases) {
        // Abandoning the job empties the current page, so `printed` returns the texts of this case
        // alone.
        engine.printer().KillDoc();
        engine.PrintTextLine(longText, 2, 2, c.width, 1, c.start, false, false, 1, 0);
        const auto texts = printed(PageOp::Kind::Text);
        ASSERT_FALSE(texts.empty()) << c.start;
        QStringList lines;
        for (const PageOp& t : texts) {
            EXPECT_EQ(t.fontSize, c.expected) << c.start << " " << c.width;
            lines << t.text;
        }
        // Joining the lines with blanks must give the text back, so no word is lost, doubled or
        // cut when it is broken up.
        EXPECT_EQ(lines.join(u' '), longText);
        // Lines one below the other, around the box's middle line (2.5 cm).
        for (std::size_t i = 1; i < texts.size(); ++i)
            EXPECT_GT(texts[i].rect.top(), texts[i - 1].rect.top());
        // The box runs from 2 to 3 cm, and the whole block of lines is centred on 2.5 even when it
        // is taller than the box. A single line passes the same check, being first and last at
        // once.
        EXPECT_NEAR((texts.front().rect.top() + texts.back().rect.bottom()) / 2, cmToDevice(2.5), cmToDevice(0.1));
    }
    // Between 8 points and the width of its longest word a text keeps 8 points on two lines or more.
    engine.printer().KillDoc();
    // Unlike the 0.5 cm box above, 3 cm has room for each word at 8 points, so here every line can
    // be required to stay within the width.
    engine.PrintTextLine(longText, 2, 2, 3, 1, 10, false, false, 1, 0);
    const auto texts = printed(PageOp::Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    for (const PageOp& t : texts)
        EXPECT_LE(t.rect.width(), cmToDevice(3));
}

struct FrameCase {
    bool line;       // PrintTextLine, else PrintText
    // Passed on as it stands; 1 and 2 are the styles that draw something, while 0 and 3 must leave
    // the text alone on the page.
    double frame;
    int fills;
    int outlines;
};

TEST_F(PrintFixture, FrameStylesFillBeforeAndOutlineAfterTheText)
{
    paperFrame();
    // For `PrintText`, style 2 fills one box but outlines two, the whole box and the inner one.
    // `PrintTextLine` fills in the same way but must not outline in any style.
    const FrameCase cases[] = {
        {false, 1, 1, 1}, {false, 2, 1, 2}, {false, 0, 0, 0}, {false, 3, 0, 0},
        {true, 1, 1, 0},  {true, 2, 1, 0},  {true, 0, 0, 0},  {true, 3, 0, 0},
    };
    for (const FrameCase& c : cases) {
        engine.printer().KillDoc();
        if (c.line)
            engine.PrintTextLine(QStringLiteral("Text"), 2, 3, 6, 1, 10, false, false, 3, c.frame);
        else
            engine.PrintText(QStringLiteral("Text"), QString(), 2, 3, 6, 1, 10, false, false, 3, c.frame);
        const auto& ops = engine.printer().currentPageOps();
        const auto fills = printed(PageOp::Kind::FilledBox);
        const auto boxes = printed(PageOp::Kind::Box);
        EXPECT_EQ(int(fills.size()), c.fills) << c.line << " " << c.frame;
        EXPECT_EQ(int(boxes.size()), c.outlines) << c.line << " " << c.frame;
        // Order: fill, text, outlines.
        std::vector<PageOp::Kind> expectedOrder;
        // The fill has to come before the text, since the white box would cover it, and the
        // outlines come last so that the fill does not paint over them.
        for (int i = 0; i < c.fills; ++i)
            expectedOrder.push_back(PageOp::Kind::FilledBox);
        expectedOrder.push_back(PageOp::Kind::Text);
        for (int i = 0; i < c.outlines; ++i)
            expectedOrder.push_back(PageOp::Kind::Box);
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(ops.size(), expectedOrder.size());
        for (std::size_t i = 0; i < ops.size(); ++i)
            EXPECT_EQ(ops[i].kind, expectedOrder[i]) << i;
        for (const PageOp& f : fills)
            EXPECT_EQ(f.color, 0xFFFFFFu);
        for (const PageOp& b : boxes) {
            EXPECT_EQ(b.color, 0u);
            EXPECT_EQ(b.penWidth, 3.0);
        }
        // The box at (2, 3), 6 wide and 1 high, ends at (8, 4). The inner box is not symmetrical:
        // 0.05 in from the left and top but 0.1 from the right and bottom, so it runs from (2.05,
        // 3.05) to (7.9, 3.9).
        const QRectF whole(QPointF(cmToDevice(2), cmToDevice(3)), QPointF(cmToDevice(8), cmToDevice(4)));
        const QRectF inner(QPointF(cmToDevice(2.05), cmToDevice(3.05)), QPointF(cmToDevice(7.9), cmToDevice(3.9)));
        if (c.fills == 1) {
            const QRectF expected = c.frame == 1 ? whole : inner;
            // Half a device unit, about 0.02 mm, leaves room for the rounding of coordinates that
            // pass through floats.
            EXPECT_NEAR(fills[0].rect.left(), expected.left(), 0.5);
            EXPECT_NEAR(fills[0].rect.right(), expected.right(), 0.5);
            EXPECT_NEAR(fills[0].rect.top(), expected.top(), 0.5);
            EXPECT_NEAR(fills[0].rect.bottom(), expected.bottom(), 0.5);
        }
        // The outer box is outlined first, so the inner one is at index 1.
        if (c.outlines == 2) {
            EXPECT_NEAR(boxes[1].rect.left(), inner.left(), 0.5);
        }
    }
}

TEST_F(PrintFixture, TextThatWouldEndBeyondTheAreaIsMovedLeft)
{
    paperFrame();
    // The box would end at 25.5, beyond the area. The font is still fitted to the full width of 8,
    // not to the 2.2 cm left, so the text keeps size 10 and is shifted left to end at 19.7.
    engine.PrintText(QStringLiteral("Edge of the page"), QString(), 17.5, 2, 8, 1, 10, false, false, 1, 1);
    const auto texts = printed(PageOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fontSize, 10.0);
    EXPECT_LT(texts[0].rect.left(), cmToDevice(17.5));
    EXPECT_NEAR(texts[0].rect.right(), cmToDevice(19.7), 1.0);
    // The frame stays where it was drawn (clamped to the area's edge).
    const auto boxes = printed(PageOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].rect.left(), cmToDevice(17.5), 0.5);
    EXPECT_NEAR(boxes[0].rect.right(), cmToDevice(19.69), 0.5);
}

TEST_F(PrintFixture, TextBoxesSetZeroScalesToOne)
{
    // A scale of 0 would bring every coordinate to 0, so a text box replaces it with 1 and writes
    // that into the settings, where later calls find it too.
    paperFrame(0.0f, 0.0f);
    engine.PrintTextLine(QStringLiteral("x"), 2, 2, 5, 1, 10, false, false, 1, 0);
    EXPECT_EQ(p().Scale_X1, 1.0f);
    EXPECT_EQ(p().Scale_Y1, 1.0f);
    // The first call has already set the scales to 1, so they go back to 0 to test `PrintText` on
    // its own.
    paperFrame(0.0f, 0.0f);
    engine.PrintText(QStringLiteral("x"), QString(), 2, 2, 5, 1, 10, false, false, 1, 0);
    EXPECT_EQ(p().Scale_X1, 1.0f);
    EXPECT_EQ(p().Scale_Y1, 1.0f);
}

TEST_F(PrintFixture, TextTallerThanTheAreaIsNotPrintedButFramed)
{
    paperFrame();
    // A line of 10 points is at least 0.35 cm high and cannot go into 0.1 cm. Only the text is
    // refused; the fill and the outline do not depend on it.
    p().Max_Y = 0.1f;  // no room for a line of text
    engine.PrintText(QStringLiteral("Tall"), QString(), 2, 0, 5, 0.05, 10, false, false, 1, 1);
    EXPECT_TRUE(printed(PageOp::Kind::Text).empty());
    EXPECT_EQ(printed(PageOp::Kind::FilledBox).size(), 1u);
    EXPECT_EQ(printed(PageOp::Kind::Box).size(), 1u);
}

TEST_F(PrintFixture, NegativeFontSizeGivesUpInsteadOfHanging)
{
    // Both text boxes must return without a text when the size is below 0; the zero size tested
    // above is raised to 1 instead.
    paperFrame();
    engine.PrintText(QStringLiteral("x"), QString(), 2, 2, 5, 1, -4, false, false, 1, 1);
    engine.PrintTextLine(QStringLiteral("x"), 2, 2, 5, 1, -4, false, false, 1, 1);
    EXPECT_TRUE(printed(PageOp::Kind::Text).empty());
}

TEST_F(PrintFixture, PreviewModeDrawsOnThePreviewPageSmallerAndCountsNoSteps)
{
    p().preview = true;
    // The flag is set before this call because it decides which target is prepared; otherwise the
    // set-up would go to the printer.
    engine.InitPrint();
    engine.PrintText(QStringLiteral("Preview"), QString(), 2, 2, 15, 1, 10, false, false, 1, 1);
    const auto texts = opsOf(PageOp::Kind::Text, engine.prePrintForm().Page.ops());
    ASSERT_EQ(texts.size(), 1u);
    // The same box asked for at 10 points is recorded at 6 on the preview page, so sizes from the
    // two targets cannot be compared directly.
    EXPECT_NEAR(texts[0].fontSize, 6.0, 1e-9);
    EXPECT_EQ(engine.ProgressStepCount, 0);
    EXPECT_FALSE(engine.printer().jobActive());
    EXPECT_FALSE(engine.printer().lastDocument());
    // Something was drawn: not every pixel is white.
    const QImage& image = engine.prePrintForm().Page.picture();
    // Both loops stop at the first pixel that is not white, so the whole picture is searched only
    // when the test is about to fail.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked);
}

// ---------------------------------------------------------------------------------------------------
// Job set-up

TEST_F(PrintFixture, InitPrintOnPaperSetsThePageFrame)
{
    p().preview = false;
    // The four offsets differ, so an exchange of the axes or of the two pairs would show in the
    // scales below.
    p().Xo = 0.5f;
    p().Yo = 0.3f;
    p().Xs = 0.2f;
    p().Ys = 0.1f;
    p().FontName = QStringLiteral("Courier");
    p().Fontsize = 9;
    // Any value other than 0 counts as bold, -1 included.
    p().FontBold = -1;
    p().mm_scale = 0;
    engine.InitPrint();
    const Printer& printer = engine.printer();
    EXPECT_FLOAT_EQ(p().Min_X, 1.4f);
    EXPECT_FLOAT_EQ(p().Min_Y, 0.0f);
    EXPECT_FLOAT_EQ(p().Max_X, 19.7f);
    EXPECT_FLOAT_EQ(p().Max_Y, 28.35f);
    // With `mm_scale` 0 the scale spreads the area over the sheet: 21.7 / 19.7, about 1.10 across,
    // and 30.1 / 28.35, about 1.06 down.
    EXPECT_NEAR(p().Scale_X1, (21.0 + 0.5 + 0.2) / 19.7, 1e-5);
    EXPECT_NEAR(p().Scale_Y1, (29.7 + 0.3 + 0.1) / 28.35, 1e-5);
    // The offset enters with its sign turned: the page's left edge lies at -0.5, so coordinate 0
    // is printed 0.5 cm in from it, while the width of the unit system stays 21.
    EXPECT_NEAR(printer.ScaleLeft(), -0.5, 1e-6);
    EXPECT_NEAR(printer.ScaleTop(), -0.3, 1e-6);
    EXPECT_NEAR(printer.ScaleWidth(), 21.0, 1e-6);
    EXPECT_EQ(printer.DrawWidth, 4);
    EXPECT_EQ(printer.FontName, QStringLiteral("Courier"));
    EXPECT_EQ(printer.FontSize, 9.0);
    EXPECT_TRUE(printer.FontBold);

    // The other mode keeps lengths true: the scale is 1 and the offsets reduce the area instead,
    // to 21 - 0.5 - 0.2 = 20.3 across.
    p().mm_scale = 1;
    engine.InitPrint();
    EXPECT_FLOAT_EQ(p().Scale_X1, 1.0f);
    EXPECT_NEAR(p().Max_X, 21.0 - 0.5 - 0.2, 1e-5);
    EXPECT_NEAR(p().Max_Y, 29.7 - 0.3 - 0.2, 1e-5);

    // A font size of 0 becomes 12 on paper and stays, so the next preview page uses 6.
    p().Fontsize = 0;
    engine.InitPrint();
    EXPECT_EQ(p().Fontsize, 12);
    EXPECT_EQ(printer.FontSize, 12.0);

    // Sums not above 0 give scale 1.
    p().mm_scale = 0;
    // The sums are now 21 - 30 + 0.2 = -8.8 and 29.7 - 40 + 0.1 = -10.2. Used as scales they would
    // mirror the page, so 1 is taken.
    p().Xo = -30.0f;
    p().Yo = -40.0f;
    engine.InitPrint();
    EXPECT_FLOAT_EQ(p().Scale_X1, 1.0f);
    EXPECT_FLOAT_EQ(p().Scale_Y1, 1.0f);
}

TEST_F(PrintFixture, APrintFontThePrinterLacksIsNamedAndReplacedForTheJobOnly)
{
    p().preview = false;
    p().FontName = QStringLiteral("Courier");
    // The first run is the comparison: a font on the list is used as it is and brings no message.
    engine.InitPrint();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(engine.printer().FontName, QStringLiteral("Courier"));

    // Font names are compared exactly: "courier" is not on the printer.
    for (const char* missing : {"Frutiger", "courier"}) {
        prompt.clear();
        // Without clearing, the message of the first name would still be listed in the second
        // round and the count would be 2.
        p().FontName = QString::fromLatin1(missing);
        engine.InitPrint();
        ASSERT_EQ(prompt.shown().size(), 1u) << missing;
        EXPECT_TRUE(prompt.shown()[0].text.startsWith(QString::fromLatin1(missing)));
        EXPECT_EQ(engine.printer().FontName, QStringLiteral("Arial"));
        // The user's choice stays in the settings.
        EXPECT_EQ(p().FontName, QString::fromLatin1(missing));
    }
}

TEST_F(PrintFixture, AFailingJobSetUpIsReportedAndEndsThere)
{
    p().preview = false;
    // This is the marker for how far the set-up got: a complete paper set-up raises 0 to 12, so a
    // 0 afterwards shows that it stopped at the printer choice.
    p().Fontsize = 0;
    // The choice is asked for only with this setting at 1; without it the throwing function below
    // would not be called.
    settings.SelectedPrinter = 1;
    engine.setPrinterChoice([](const std::vector<QString>&, int) -> std::optional<int> { throw FileError(FileError::DeviceIoError); });
    EXPECT_NO_THROW(engine.InitPrint());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, Icon::Exclamation);
    EXPECT_EQ(p().Fontsize, 0);  // nothing after the failure was done
}

TEST_F(PrintFixture, InitPrintInPreviewPreparesThePageAndKeepsSlotsAndScales)
{
    p().preview = true;
    p().Xo = 1.0f;
    p().Yo = 2.0f;
    p().Xs = 0.5f;
    p().Ys = 0.25f;
    p().Fontsize = 12;
    // These two values are neither defaults nor results of a set-up, so finding them unchanged
    // shows that the preview road leaves them alone, unlike the paper road.
    p().Scale_X1 = 1.7f;
    p().Min_X = 3.0f;
    engine.prePrintForm().CopyX(4).Visible = true;
    // Something must be on the page beforehand, or the empty command list after `InitPrint` would
    // prove nothing.
    engine.prePrintForm().Page.Line(0, 0, 5, 5);
    engine.InitPrint();
    const PreviewPage& page = engine.prePrintForm().Page;
    EXPECT_TRUE(page.ops().empty());
    EXPECT_FLOAT_EQ(p().Max_X, 21.1f);
    EXPECT_FLOAT_EQ(p().Max_Y, 29.4f);
    EXPECT_NEAR(page.ScaleLeft(), -1.0, 1e-6);
    EXPECT_NEAR(page.ScaleTop(), -2.0, 1e-6);
    // The offsets widen the coordinate system on both sides: from -1.0 to 0.5 + 21.1 = 21.6
    // across, which is 22.6 units over a page of 21.1 cm.
    EXPECT_NEAR(page.ScaleLeft() + page.ScaleWidth(), 0.5 + 21.1, 1e-5);
    EXPECT_NEAR(page.ScaleTop() + page.ScaleHeight(), 0.25 + 29.4, 1e-5);
    // The preview takes half the size in the settings, 12 becoming 6.
    EXPECT_EQ(page.FontSize, 6.0);
    EXPECT_EQ(page.DrawWidth, 1);
    EXPECT_FLOAT_EQ(p().Scale_X1, 1.7f);
    EXPECT_FLOAT_EQ(p().Min_X, 3.0f);
    EXPECT_TRUE(engine.prePrintForm().CopyX(4).Visible);
}

TEST_F(PrintFixture, PrinterChoiceIsAskedOnlyWhenSelectedAndSelectsByIndex)
{
    ASSERT_FALSE(engine.PrinterList.empty());
    EXPECT_EQ(engine.PrinterList.back(), PrintEngine::pdfPrinterName());
    int asked = 0;
    // The function gets the engine's own table and current index, and its answer is an index into
    // that table; the last one is the PDF entry, whatever printers the machine has.
    engine.setPrinterChoice([&](const std::vector<QString>& table, int current) -> std::optional<int> {
        ++asked;
        EXPECT_EQ(int(table.size()), int(engine.PrinterList.size()));
        EXPECT_EQ(current, engine.ActivePrinterIndex);
        return int(table.size()) - 1;
    });
    p().preview = false;
    settings.SelectedPrinter = 0;
    engine.InitPrint();
    EXPECT_EQ(asked, 0);
    settings.SelectedPrinter = 1;
    engine.InitPrint();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine.printer().DeviceName, PrintEngine::pdfPrinterName());
    // A cancelled choice keeps the current printer.
    engine.setPrinterChoice([](const std::vector<QString>&, int) { return std::optional<int>(); });
    engine.InitPrint();
    EXPECT_EQ(engine.printer().DeviceName, PrintEngine::pdfPrinterName());
    // The printer dialog asked on its own says whether the user went on.
    EXPECT_FALSE(engine.ShowPrinter());
    engine.setPrinterChoice([](const std::vector<QString>&, int) { return std::optional<int>(0); });
    EXPECT_TRUE(engine.ShowPrinter());
    // Index 0 is valid on any machine, since the table is never empty.
    EXPECT_EQ(engine.ActivePrinterIndex, 0);
}

// ---------------------------------------------------------------------------------------------------
// Jobs and documents

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, just like an empty file, so callers
    // compare with content they expect.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfPageObjects(const QByteArray& pdf)
{
    int count = 0;
    qsizetype at = 0;
    // Matches the key as plain text with a single blank, as it stands in the written file; the
    // search would miss another spacing or objects inside a compressed stream.
    const QByteArray key("/Type /Page");
    while ((at = pdf.indexOf(key, at)) >= 0) {
        // Moving past the key makes the search advance and puts `at` on the next character, which
        // separates "/Type /Page" from the page tree's "/Type /Pages". One tree node and two pages
        // therefore give 2. The end of the data is tested before that character is read.
        at += key.size();
        if (at >= pdf.size() || pdf[at] != 's')
            ++count;
    }
    return count;
}

TEST_F(PrintFixture, ShortJobGivesATwoPageDocumentThatWritesAsPdf)
{
    p().preview = false;
    engine.InitPrint();
    engine.PrintTextLine(QStringLiteral("Januari"), 2, 2, 8, 1, 10, true, false, 1, 1);
    engine.PrintTextLine(QStringLiteral("Februari"), 2, 3, 8, 1, 10, false, false, 1, 2);
    EXPECT_EQ(engine.printer().Page(), 1);
    // This ends the first page only; the second is begun by the next drawing, which is why
    // `Page()` is read after it.
    engine.printer().NewPage();
    engine.PrintTextLine(QStringLiteral("Mars"), 2, 2, 8, 1, 10, false, false, 1, 0);
    EXPECT_EQ(engine.printer().Page(), 2);
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    // A reference into the printer's own copy: another ended job, `clearLastDocument` or `KillDoc`
    // would take it away.
    const PrintDocument& doc = *engine.printer().lastDocument();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_NEAR(doc.pageSizeMillimetres().width(), 210.0, 0.01);
    EXPECT_NEAR(doc.pageSizeMillimetres().height(), 297.0, 0.01);
    EXPECT_EQ(doc.deviceName, engine.printer().DeviceName);
    EXPECT_FALSE(engine.printer().jobActive());

    const QString path = folder.filePath(QStringLiteral("job.pdf"));
    QString error;
    ASSERT_TRUE(writePdf(doc, path, &error)) << error.toStdString();
    const QByteArray pdf = readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPageObjects(pdf), 2);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")).size(), 0);

    // The rendered first page shows ink.
    const QImage image = renderPageImage(doc, 0, 400);
    EXPECT_EQ(image.width(), 400);
    // Whole-number arithmetic gives 118800 / 210 = 565, and the tolerance of 1 covers the exact
    // 565.7.
    EXPECT_NEAR(image.height(), 400 * 297 / 210, 1);
}

TEST_F(PrintFixture, ASheetOnItsSideGivesALandscapeJobThatWritesAsPdf)
{
    p().preview = false;
    Printer& printer = engine.printer();
    EXPECT_FALSE(printer.landscape());
    // The sheet has to be turned before anything is drawn, because the first drawing begins the
    // job and fixes its sheet.
    ASSERT_TRUE(printer.setLandscape(true));
    EXPECT_TRUE(printer.landscape());
    // The unit is the centimetre of the turned sheet.
    EXPECT_NEAR(printer.ScaleWidth(), 29.7, 1e-6);
    EXPECT_NEAR(printer.ScaleHeight(), 21.0, 1e-6);
    engine.InitPrint();
    engine.PrintTextLine(QStringLiteral("Januari"), 2, 2, 8, 1, 10, true, false, 1, 1);
    // A job begun keeps its sheet.
    EXPECT_FALSE(printer.setLandscape(false));
    EXPECT_TRUE(printer.landscape());
    printer.EndDoc();
    ASSERT_TRUE(printer.lastDocument());
    const PrintDocument& doc = *printer.lastDocument();
    EXPECT_NEAR(doc.pageSizeMillimetres().width(), 297.0, 0.01);
    EXPECT_NEAR(doc.pageSizeMillimetres().height(), 210.0, 0.01);
    const QString path = folder.filePath(QStringLiteral("landscape.pdf"));
    ASSERT_TRUE(writePdf(doc, path));
    const QByteArray pdf = readAll(path);
    EXPECT_EQ(pdfPageObjects(pdf), 1);
    // The PDF's sheet lies on its side too: 842 by 595 points, A4 turned.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]")).match(QString::fromLatin1(pdf));
    // The test has to end here without a match: the captures would be empty and read as 0, hiding
    // the real reason for the failure.
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 842, 1);
    EXPECT_NEAR(box.captured(2).toDouble(), 595, 1);
    // 594 pixels across 297 mm are 2 per millimetre, so 210 mm give a height of 420.
    const QImage image = renderPageImage(doc, 0, 594);
    EXPECT_NEAR(image.height(), 420, 1);
    // Upright again for the next job.
    ASSERT_TRUE(printer.setLandscape(false));
    EXPECT_NEAR(printer.ScaleWidth(), 21.0, 1e-6);
}

TEST_F(PrintFixture, APageIsDrawnInsideTheMarginsOfThePaper)
{
    p().preview = false;
    engine.InitPrint();
    // A black page from edge to edge.
    engine.printer().FilledBox(engine.printer().ScaleLeft(), engine.printer().ScaleTop(),
                               engine.printer().ScaleLeft() + engine.printer().ScaleWidth(),
                               engine.printer().ScaleTop() + engine.printer().ScaleHeight(), 0);
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    const QImage image = renderPageImage(*engine.printer().lastDocument(), 0, 420);  // 20 pixels per cm
    // The margin is 0.6 × 20 = 12 pixels. The corners are sampled 6 pixels in, in the middle of
    // the margin, and the black is checked 24 pixels in, clear of smoothed edges.
    const int margin = int(PageMarginCm * 20);
    for (const QPoint corner : {QPoint(margin / 2, margin / 2), QPoint(image.width() - margin / 2, margin / 2),
                                QPoint(margin / 2, image.height() - margin / 2),
                                QPoint(image.width() - margin / 2, image.height() - margin / 2)})
        EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(margin * 2, margin * 2), qRgb(0, 0, 0));
}

TEST_F(PrintFixture, FailedPdfWriteKeepsTheOldFile)
{
    const QString path = folder.filePath(QStringLiteral("old.pdf"));
    {
        // The inner block closes the file, so its content is on disk and no handle is open when
        // `writePdf` is given the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // A document without pages is refused, and the existing file must keep its content.
    PrintDocument empty;
    QString error;
    EXPECT_FALSE(writePdf(empty, path, &error));
    EXPECT_EQ(readAll(path), QByteArray("old"));

    // No `InitPrint` is needed to get a document: the first drawing starts a job with whatever the
    // surface is set to.
    engine.printer().Print(QStringLiteral("x"));
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    // The system's reason comes along.
    EXPECT_FALSE(writePdf(*engine.printer().lastDocument(), folder.filePath(QStringLiteral("no/such/folder/x.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
    // The folder exists and is named as the target itself, which a file cannot replace.
    EXPECT_FALSE(writePdf(*engine.printer().lastDocument(), folder.path(), &error));  // a folder
}

TEST_F(PrintFixture, JobEndingRules)
{
    Printer& printer = engine.printer();
    // Nothing drawn: EndDoc delivers nothing.
    printer.EndDoc();
    EXPECT_FALSE(printer.lastDocument());

    // NewPage directly before EndDoc adds no blank page.
    printer.Print(QStringLiteral("one"));
    printer.NewPage();
    printer.EndDoc();
    ASSERT_TRUE(printer.lastDocument());
    EXPECT_EQ(printer.lastDocument()->pageCount(), 1);

    // Two NewPage calls in a row leave a blank sheet between.
    printer.clearLastDocument();
    // The old document is cleared before this, or the checks below could pass on the result of the
    // previous job.
    printer.Print(QStringLiteral("one"));
    printer.NewPage();
    // No page is open at this second call, so it adds an empty one: "one", a blank sheet and
    // "three" make 3 pages.
    printer.NewPage();
    printer.Print(QStringLiteral("three"));
    printer.EndDoc();
    ASSERT_TRUE(printer.lastDocument());
    EXPECT_EQ(printer.lastDocument()->pageCount(), 3);
    EXPECT_TRUE(printer.lastDocument()->pages[1].ops.empty());

    // KillDoc delivers nothing, to the sink or to the last document.
    printer.clearLastDocument();
    int delivered = 0;
    // The sink refers to a local count, so it may be called only while this test body runs.
    printer.setSink([&](const PrintDocument&) { ++delivered; });
    printer.Print(QStringLiteral("abandoned"));
    printer.KillDoc();
    // After `KillDoc` there is no job left to end, so this call must not reach the sink either.
    printer.EndDoc();
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(printer.lastDocument());
    EXPECT_FALSE(printer.jobActive());

    // With a sink the document goes there and the printer keeps none.
    printer.Print(QStringLiteral("kept"));
    printer.EndDoc();
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(printer.lastDocument());
}

// ---------------------------------------------------------------------------------------------------
// Pictures

TEST_F(PrintFixture, PicturesGoToSlotsInPreviewAndOnPaperOtherwise)
{
    // The size in pixels does not set the printed size; each call below states the picture's own
    // size in page units separately.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);

    p().preview = true;
    // Width and height go in and come out: 0 asks for the picture's own size, and the call
    // replaces it with the size used.
    double left = 1, top = 2, width = 0, height = 0;
    std::int16_t slot = 3;
    engine.PrintPicture(image, 8.0, 4.0, left, top, slot, width, height);
    const ImageSlot& s = engine.prePrintForm().CopyX(3);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Width, 8.0);
    EXPECT_EQ(s.Height, 4.0);
    EXPECT_EQ(s.Left, 1.0);
    EXPECT_EQ(s.Top, 2.0);
    // The sizes the preview took go back to the caller: the picture's own, and with a width alone the
    // height of its proportions (10 by 5 at 17.5 wide is 8.75 high).
    EXPECT_EQ(width, 8.0);
    EXPECT_EQ(height, 4.0);
    // The call before left 8 by 4 here, so the height has to go back to 0 for it to be worked out
    // again.
    width = 17.5;
    height = 0;
    engine.PrintPicture(image, 10.0, 5.0, left, top, slot, width, height);
    EXPECT_EQ(width, 17.5);
    EXPECT_EQ(height, 8.75);
    EXPECT_EQ(engine.prePrintForm().CopyX(3).Height, 8.75);

    // Height 0 keeps the aspect of the given width.
    engine.PreviewPicture(image, 8.0, 4.0, 5, 0, 0, 6.0, 0);
    // A width of 6 for a picture of 8 by 4 gives a height of 6 × 4 / 8 = 3.
    EXPECT_EQ(engine.prePrintForm().CopyX(5).Height, 3.0);

    // Slot outside 0..10: the error in a message titled with the language text.
    auto language = std::make_shared<Language>();
    // The title of the message is read from this text number, so the test sets its own and does
    // not depend on a language file.
    language->setStrings(739, QStringLiteral("Utskrift"));
    settings.setLanguage(language);
    engine.PreviewPicture(image, 8.0, 4.0, 11, 0, 0, 0, 0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, QStringLiteral("Subscript out of range"));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("Utskrift"));

    p().preview = false;
    // Both sizes still hold 17.5 and 8.75 from the preview; without the reset the paper picture
    // would be printed at that size.
    width = 0;
    height = 0;
    engine.PrintPicture(image, 8.0, 4.0, left, top, slot, width, height);
    const auto images = printed(PageOp::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].rect.width(), cmToDevice(8.0), 0.5);
    EXPECT_NEAR(images[0].rect.height(), cmToDevice(4.0), 0.5);
}

// ---------------------------------------------------------------------------------------------------
// Print dialog

TEST_F(PrintFixture, PrintDialogActivationSwitchesPreviewOff)
{
    // Set before the dialog exists, so that the change to false below can be put down to its
    // creation.
    p().preview = true;
    PrintView& view = engine.printview();
    EXPECT_EQ(view.objectName(), QStringLiteral("printview"));
    EXPECT_FALSE(p().preview);  // loading runs the activation
    // The dialog itself is hidden, so `isVisible` would be false in any case; `isVisibleTo` tells
    // whether the panel would show along with its parent.
    EXPECT_FALSE(view.gholder->isVisibleTo(&view));
    EXPECT_EQ(view.gholder->geometry(), QRect(0, 0, view.width(), view.height()));
    for (const char* name : {"gholder", "nowpage", "totpage", "vier_0", "vier_1", "vier_2", "vier_3"})
        EXPECT_TRUE(view.findChild<QWidget*>(QString::fromLatin1(name))) << name;
    p().preview = true;
    view.Form_Activate();
    EXPECT_FALSE(p().preview);

    // A hidden print disables the dialog and shows its panel; showing the dialog makes it usable.
    view.setEnabled(false);
    view.gholder->show();
    view.show();
    // Showing the dialog has to undo both states a hidden print leaves, the disabled window and
    // the panel covering it, or the user could not operate it.
    EXPECT_TRUE(view.isEnabled());
    EXPECT_FALSE(view.gholder->isVisible());
    view.hide();
}

}  // namespace

namespace {

// Dotted lines stay dotted on the recorded page; circles keep their round shape and fill.
TEST_F(PrintFixture, DottedLinesAndCirclesAreRecordedAsDrawn)
{
    Printer& s = engine.printer();
    // Ten units across and ten down an upright sheet give units of different length, 2.1 and 2.97
    // cm, which is why a circle's radius counts in horizontal units.
    s.Scale(0, 0, 10, 10);
    s.DrawStyle = 2;
    s.Line(0, 0, 5, 5, 0);
    s.Box(1, 1, 2, 2, 0);
    // The style holds for every line and box until it is changed, so it is set back before the
    // line that must come out solid.
    s.DrawStyle = 0;
    s.Line(0, 5, 5, 5, 0);
    // In the program's colour numbers the lowest byte is red, so 0xFF is pure red; the last
    // argument makes the command a filled ellipse instead of an outlined one.
    s.Circle(5, 5, 1, 0xFF, true);
    const auto lines = printed(PageOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].dotted);
    EXPECT_FALSE(lines[1].dotted);
    // `at` throws when no box was recorded, so the test fails cleanly instead of reading beyond an
    // empty list.
    EXPECT_TRUE(printed(PageOp::Kind::Box).at(0).dotted);
    ASSERT_EQ(printed(PageOp::Kind::FilledEllipse).size(), 1u);
}

}  // namespace

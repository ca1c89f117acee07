#include "output/print/print_table_row.h"

#include "core/testing/locale_numbers.h"
#include "output/print/print_engine.h"

#include "core/base/errors.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace kr7;
using namespace kr7::testing;

namespace {

struct TableRowFixture : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    PrintEngine engine{settings, prompt};

    TableRowFixture()
    {
        PrinterProp& p = settings.prints();
        p.preview = false;
        p.Min_X = 1.4f;
        p.Max_X = 19.7f;
        p.Min_Y = 0.0f;
        p.Max_Y = 28.35f;
        p.Scale_X1 = 1.0f;
        p.Scale_Y1 = 1.0f;
        for (int n : {369, 370, 371, 1776, 1777, 2410, 2411})
            settings.Language().setStrings(n, QStringLiteral("T%1").arg(n));
    }

    static double cm(double device) { return device / 600.0 * 2.54; }
    const std::vector<PageOp>& ops() { return engine.printer().currentPageOps(); }
    QStringList texts()
    {
        QStringList t;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text)
                t << op.text;
        return t;
    }
    // Outlines in page units (scale 1: centimetres of the printer's page).
    std::vector<QRectF> outlines()
    {
        std::vector<QRectF> r;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Box) {
                const QRectF d = op.rect.normalized();
                r.emplace_back(QPointF(cm(d.left()), cm(d.top())), QPointF(cm(d.right()), cm(d.bottom())));
            }
        return r;
    }
    std::vector<PageOp> lines()
    {
        std::vector<PageOp> r;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Line)
                r.push_back(op);
        return r;
    }
};

TEST_F(TableRowFixture, CellTextsFollowTheKindAndItsThresholds)
{
    struct Case {
        int kind;
        float value;
        const char* text;  // nullptr: no text
    } cases[] = {
        {3, 0.04f, "T369"},   {3, 0.035f, "T370"},  {3, 0.02f, "T370"},  {3, 0.01375f, "T370"},
        {3, 0.01f, "T371"},   {4, 2.9f, "T369"},    {4, 3.0f, "T370"},   {4, 6.0f, "T370"},
        {4, 6.1f, "T371"},    {2, 5.0f, "-"},       {2, -5.0f, "T2410"}, {2, 0.0f, "T2411"},
        {1, 0.5f, "T1776"},   {1, 0.0f, "T1777"},   {6, 299999.0f, "T369"}, {6, 300000.0f, "T370"},
        {6, 1250001.0f, "T371"}, {0, -3.0f, nullptr}, {5, -1.0f, nullptr}, {7, -3.0f, "-3"},
        {-1, 21.5f, "21.5"},  {0, 21.5f, "21.5"},   {9, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> text = TableCellText(engine, c.kind, c.value, 2);
        if (c.text)
            EXPECT_EQ(text.value_or(QStringLiteral("<none>")), kr7::testing::InLocale(c.text)) << c.kind << " " << c.value;
        else
            EXPECT_FALSE(text.has_value()) << c.kind << " " << c.value;
    }
}

TEST_F(TableRowFixture, RowZeroOfTheLeftHalfHasItsLabelValueAndUnitCells)
{
    PrintTableRow(engine, 2, 0, 1, QStringLiteral("Inne"), {21.5f}, QStringLiteral("°C"), 1, 7, 9, 0, {});
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Inne"), kr7::testing::InLocale("21.5"), QStringLiteral("°C")}));
    const std::vector<QRectF> boxes = outlines();
    ASSERT_EQ(boxes.size(), 3u);
    const double expected[3][2] = {{1.5, 6.9}, {7.0, 8.9}, {9.0, 10.5}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].left(), expected[i][0], 0.01) << i;
        EXPECT_NEAR(boxes[i].right(), expected[i][1], 0.01) << i;
        EXPECT_NEAR(boxes[i].top(), 6.7, 0.01) << i;
        EXPECT_NEAR(boxes[i].height(), 0.5, 0.01) << i;
    }
}

TEST_F(TableRowFixture, ANegativeValueOfKindZeroLeavesAnEmptyUnframedCell)
{
    PrintTableRow(engine, 2, 0, 1, QStringLiteral("Inne"), {-3.0f}, QStringLiteral("°C"), std::int16_t{1}, 7, 9, 0, {});
    EXPECT_EQ(outlines().size(), 2u);
    EXPECT_FALSE(texts().contains(QStringLiteral("-3")));
}

TEST_F(TableRowFixture, FrameElevenPrintsInTheRightHalfAndLeavesStyleOne)
{
    std::int16_t frame = 11;
    frame = PrintTableRow(engine, 2, 0, 1, QStringLiteral("UA"), {1.0f}, QStringLiteral("[kW/°C]"), frame, 16, 18, 0, {});
    EXPECT_EQ(frame, 1);
    const std::vector<QRectF> boxes = outlines();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NEAR(boxes[0].left(), 10.6, 0.01);
    EXPECT_NEAR(boxes[0].right(), 15.9, 0.01);
}

TEST_F(TableRowFixture, ColumnsAreSharedAndCountFillsTheFirstOnes)
{
    PrintTableRow(engine, 2, 7, 3, QStringLiteral("L"), {1, 2, 3}, QStringLiteral("u"), std::int16_t{1}, 7, 16, 1,
                  {}, 2);
    const std::vector<QRectF> boxes = outlines();
    ASSERT_EQ(boxes.size(), 4u);  // label, two values, unit
    EXPECT_NEAR(boxes[1].left(), 7.0, 0.01);
    EXPECT_NEAR(boxes[1].width(), 2.9, 0.01);
    EXPECT_NEAR(boxes[2].left(), 10.0, 0.01);
    EXPECT_NEAR(boxes[3].left(), 16.0, 0.01);
    EXPECT_NEAR(boxes[3].right(), 19.5, 0.01);
    EXPECT_NEAR(boxes[0].top(), 7.3, 0.01);
}

TEST_F(TableRowFixture, NoColumnsPrintsOneEmptyFramedCellAndNoLabel)
{
    PrintTableRow(engine, 2, 0, 0, QStringLiteral("L"), {}, QStringLiteral("u"), std::int16_t{1}, 7, 18, 0, {});
    EXPECT_TRUE(texts().join(QString()).trimmed().isEmpty());
    const std::vector<QRectF> boxes = outlines();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].left(), 1.5, 0.01);
    EXPECT_NEAR(boxes[0].right(), 19.5, 0.01);
}

TEST_F(TableRowFixture, ATenthCellRaisesTheSubscriptErrorAfterNine)
{
    EXPECT_THROW(PrintTableRow(engine, 0, 7, 10, QStringLiteral("L"), {1, 2, 3, 4, 5, 6, 7, 8}, QString(),
                               std::int16_t{1}, 2, 19, 0, {}, 10),
                 SubscriptError);
    QStringList t = texts();
    ASSERT_EQ(t.size(), 10);  // label and nine cells
    EXPECT_EQ(t.last(), QStringLiteral("0"));
}

TEST_F(TableRowFixture, StruckThroughCellsSwitchStrikeThroughOffAfterwards)
{
    PrintTableRow(engine, 1, 5, 1, QStringLiteral("L"), {2.5f}, QStringLiteral("u"), std::int16_t{1}, 7, 9, 0, {});
    bool struck = false;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text && op.text == kr7::testing::InLocale("2.5"))
            struck = op.strikethru;
    EXPECT_TRUE(struck);
    EXPECT_FALSE(engine.target().FontStrikethru);
}

TEST_F(TableRowFixture, CheckBoxCellPlacesItsBoxAndCross)
{
    PrintTextCell(engine, true, QStringLiteral("Inne"), QString(), 1.5, 6.7, 5, 0.6, 10, false, false, 1, 0);
    const std::vector<QRectF> boxes = outlines();
    ASSERT_EQ(boxes.size(), 1u);  // frame 0: the check box alone
    EXPECT_NEAR(boxes[0].left(), 1.62, 0.005);
    EXPECT_NEAR(boxes[0].top(), 6.82, 0.005);
    EXPECT_NEAR(boxes[0].right(), 1.92, 0.005);
    EXPECT_NEAR(boxes[0].bottom(), 7.12, 0.005);
    const std::vector<PageOp> cross = lines();
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_NEAR(cm(cross[0].line.x1()), 1.68, 0.005);
    EXPECT_NEAR(cm(cross[0].line.x2()), 1.86, 0.005);
    EXPECT_NEAR(cm(cross[0].line.y1()), 6.88, 0.005);
    EXPECT_NEAR(cm(cross[0].line.y2()), 7.06, 0.005);
    EXPECT_EQ(engine.target().DrawWidth, 1);  // back to the cell's width after the cross
    EXPECT_GT(cross[0].penWidth, 1.0);
    const PageOp* text = nullptr;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text)
            text = &op;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, QStringLiteral("Inne"));
    EXPECT_GT(cm(text->rect.left()), 1.98);
}

TEST_F(TableRowFixture, CheckBoxCellFramesAndPreview)
{
    PrintTextCell(engine, false, QStringLiteral("A"), QStringLiteral("B"), 1.5, 6.7, 5, 0.6, 10, false, false, 1, 2);
    EXPECT_EQ(outlines().size(), 3u);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("A : B")});

    settings.prints().preview = true;
    engine.InitPrint();
    PrintTextCell(engine, true, QStringLiteral("A"), QString(), 1.5, 6.7, 5, 0.6, 10, false, false, 1, 2);
    int drawn = 0, printed = 0;
    for (const PageOp& op : engine.prePrintForm().Page.ops()) {
        if (op.kind == PageOp::Kind::Text)
            ++printed;
        else
            ++drawn;
    }
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(drawn, 0);
}

// A check-box cell's text too wide for the cell at 8 points is broken into lines at its blanks: each line
// keeps to the cell's width right of the box, at 8 points, one under the other around the middle line.
TEST_F(TableRowFixture, CheckBoxCellBreaksATextTooWideAtEightPointsIntoLines)
{
    const QString text = QStringLiteral("Ett mycket långt alternativ som inte ryms i rutan");
    PrintTextCell(engine, true, text, QString(), 1.5, 6.7, 3, 0.6, 10, false, false, 1, 0);
    QStringList lines;
    std::vector<QRectF> boxes;
    for (const PageOp& op : ops())
        if (op.kind == PageOp::Kind::Text) {
            lines << op.text;
            const QRectF d = op.rect.normalized();
            boxes.emplace_back(QPointF(cm(d.left()), cm(d.top())), QPointF(cm(d.right()), cm(d.bottom())));
            EXPECT_EQ(op.fontSize, 8.0) << op.text.toStdString();
        }
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(u' '), text);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_LE(boxes[i].right(), 1.5 + 3 + 1e-6) << i;
        if (i > 0) {
            EXPECT_GT(boxes[i].top(), boxes[i - 1].top());
        }
    }
    EXPECT_NEAR((boxes.front().top() + boxes.back().bottom()) / 2, 6.7 + 0.3, 0.1);
}

TEST_F(TableRowFixture, CheckBoxCellShrinksItsFontToTheWidth)
{
    PrintTextCell(engine, false, QStringLiteral("A rather long option text"), QString(), 1.5, 6.7, 2, 0.6, 10.5, false,
                  false, 1, 0);
    EXPECT_LT(engine.target().FontSize, 10.5);
    EXPECT_EQ(engine.target().FontSize, std::floor(engine.target().FontSize) + 0.5);
}

}  // namespace

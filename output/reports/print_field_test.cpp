#include "output/reports/print_field.h"

#include "output/reports/report_test_support.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct PrintFieldTest : PrintFixture {
    FieldStyle style(double label, double value, double frame)
    {
        FieldStyle s;
        s.LabelSize = label;
        s.ValueSize = value;
        s.Frame = frame;
        return s;
    }
    std::vector<const PageOp*> textOps()
    {
        std::vector<const PageOp*> t;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text)
                t.push_back(&op);
        return t;
    }
};

TEST_F(PrintFieldTest, LabelOnlyDrawsFrameAndLabel)
{
    PrintField(engine, QStringLiteral("Rubrik"), QString(), 2, 3, 6, 0.6, style(10, 10, 1));
    const auto t = textOps();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->text, QStringLiteral("Rubrik"));
    const auto boxes = outlines();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].left(), 2, 0.01);
    EXPECT_NEAR(boxes[0].width(), 6, 0.01);
    EXPECT_NEAR(boxes[0].height(), 0.6, 0.01);
}

TEST_F(PrintFieldTest, ABoldLabelAndItsValueDoNotRunTogether)
{
    for (bool preview : {false, true}) {
        settings.prints().preview = preview;
        engine.InitPrint();
        FieldStyle s = style(10, 10, 1);
        s.LabelBold = true;
        PrintField(engine, QStringLiteral("CAV-system"), QStringLiteral("Dim. tilluft 1.23 l/s,m²"), 11.1, 0.1, 8.5, 0.45, s);
        const PageOp* label = nullptr;
        const PageOp* value = nullptr;
        const std::vector<PageOp>& all = preview ? engine.prePrintForm().Page.ops() : ops();
        for (const PageOp& op : all) {
            if (op.kind != PageOp::Kind::Text)
                continue;
            if (op.text == QStringLiteral("CAV-system"))
                label = &op;
            else if (op.text.startsWith(QStringLiteral("Dim.")))
                value = &op;
        }
        ASSERT_TRUE(label && value) << preview;
        EXPECT_GT(value->rect.left(), label->rect.right()) << preview;
    }
}

TEST_F(PrintFieldTest, FrameStyles)
{
    const struct {
        double frame;
        std::size_t outlines;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}};
    for (const auto& c : cases) {
        engine.printer().NewPage();
        PrintField(engine, QStringLiteral("A"), QStringLiteral("B"), 2, 3, 6, 0.6, style(10, 10, c.frame));
        EXPECT_EQ(outlines().size(), c.outlines) << c.frame;
    }
}

TEST_F(PrintFieldTest, SizesShrinkTogetherKeepingTheirRatio)
{
    const QString label = QStringLiteral("En mycket lång etikett");
    const QString value = QStringLiteral("och ett långt värde");
    PrintField(engine, label, value, 2, 3, 4, 0.6, style(12, 10, 1));
    const auto t = textOps();
    ASSERT_EQ(t.size(), 2u);
    const int L = int(t[0]->fontSize);
    const int V = int(t[1]->fontSize);
    EXPECT_LT(L, 12);
    EXPECT_EQ(V, CInt(L / 1.2f));
    // The value follows the label on the same middle line.
    EXPECT_GT(t[1]->rect.left(), t[0]->rect.left());
}

TEST_F(PrintFieldTest, HeaderFieldPlacesTextsAsIfTheBoxWereHalfACentimetre)
{
    double height = 1;
    PrintHeaderField(engine, QStringLiteral("Projekt"), QStringLiteral("Kv. Eken"), 2, 3, 10, height, style(7, 9, 1));
    EXPECT_EQ(height, 0.5);
    const auto boxes = outlines();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].height(), 1, 0.01);
    const auto t = textOps();
    ASSERT_EQ(t.size(), 2u);
    // The value is centred on the line 0.25 below the top; the smaller label sits above that line.
    EXPECT_NEAR(pageRect(t[1]->rect).center().y(), 3.25, 0.1);
    EXPECT_LT(pageRect(t[0]->rect).bottom(), 3.3);
}

TEST_F(PrintFieldTest, PreviewPrintsTheLabelSmaller)
{
    settings.prints().preview = true;
    engine.InitPrint();
    PrintField(engine, QStringLiteral("A"), QStringLiteral("B"), 2, 3, 10, 0.6, style(10, 10, 1));
    std::vector<double> sizes;
    for (const PageOp& op : engine.prePrintForm().Page.ops())
        if (op.kind == PageOp::Kind::Text)
            sizes.push_back(op.fontSize);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_DOUBLE_EQ(sizes[0], 6);
    EXPECT_DOUBLE_EQ(sizes[1], 10);
}

TEST_F(PrintFieldTest, ValueSizeZeroIsADivisionError)
{
    EXPECT_THROW(PrintField(engine, QStringLiteral("A"), QStringLiteral("B"), 2, 3, 10, 0.6, style(10, 0, 1)),
                 DivisionByZeroError);
}

}  // namespace
}  // namespace kr7

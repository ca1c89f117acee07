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
    // A box in which both fit before the sizes reach 8 points (narrower boxes break the field, below).
    PrintField(engine, label, value, 2, 3, 7, 0.6, style(12, 10, 1));
    const auto t = textOps();
    ASSERT_EQ(t.size(), 2u);
    const int L = int(t[0]->fontSize);
    const int V = int(t[1]->fontSize);
    EXPECT_LT(L, 12);
    EXPECT_EQ(V, CInt(L / 1.2f));
    // The value follows the label on the same middle line.
    EXPECT_GT(t[1]->rect.left(), t[0]->rect.left());
}

// A field too wide for its box at 8 points is broken into lines at its blanks: every line keeps inside the
// box and at 8 points or more, the lines stand one under the other around the box's middle line, and
// the texts read whole. The value goes on after the label, or below it where the label leaves less
// than a third of the box.
TEST_F(PrintFieldTest, AFieldTooWideAtEightPointsIsBrokenIntoLinesInsideItsBox)
{
    const struct {
        const char* label;
        const char* value;
        double width;
        bool valueBelow;
    } cases[] = {
        {"Projekt", "Kontorshuset Eken vid torget i Kiruna med tre våningar", 6, false},
        {"Beskrivning av projektets uppdrag och omfattning", "Kontor i tre plan", 4, true},
        {"En mycket lång rubrik utan något värde alls", "", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine.printer().NewPage();
        const QString label = QString::fromUtf8(c.label), value = QString::fromUtf8(c.value);
        PrintField(engine, label, value, 2, 3, c.width, 0.6, style(10, 10, 1));
        const auto t = textOps();
        ASSERT_GE(t.size(), 2u);
        QStringList read;
        for (const PageOp* op : t) {
            read << op->text;
            EXPECT_GE(op->fontSize, 8.0);
            const QRectF r = pageRect(op->rect);
            EXPECT_GE(r.left(), 2 - 1e-6) << op->text.toStdString();
            EXPECT_LE(r.right(), 2 + c.width + 1e-6) << op->text.toStdString();
        }
        EXPECT_EQ(read.join(u' '), value.isEmpty() ? label : label + u' ' + value);
        // One under the other, centred on the middle line at 3.3 cm.
        for (std::size_t i = 1; i < t.size(); ++i)
            EXPECT_GE(pageRect(t[i]->rect).top(), pageRect(t[i - 1]->rect).top() - 1e-6);
        EXPECT_NEAR((pageRect(t.front()->rect).top() + pageRect(t.back()->rect).bottom()) / 2, 3.3, 0.1);
        if (!value.isEmpty()) {
            // The value's first line: after the label's last letter, or at the box's left below it.
            const PageOp* firstValue = nullptr;
            const PageOp* lastLabel = nullptr;
            for (const PageOp* op : t) {
                if (label.contains(op->text))
                    lastLabel = op;
                else if (!firstValue)
                    firstValue = op;
            }
            ASSERT_TRUE(firstValue && lastLabel);
            if (c.valueBelow)
                EXPECT_GT(pageRect(firstValue->rect).top(), pageRect(lastLabel->rect).top() + 0.1);
            else
                EXPECT_GT(pageRect(firstValue->rect).left(), pageRect(lastLabel->rect).right());
        }
    }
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

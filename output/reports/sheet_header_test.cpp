/*
 * Prints sheet headers through the test fixture and checks the recorded drawing: texts, font sizes
 * and framed boxes in page units. source() gives a filled header source that a test then alters,
 * and rowBox finds a row by the corner the header works out for it. The two tests that print a
 * table of cases start a new page before each header. Row texts are also checked without drawing,
 * by calling BlanketHeaderValue directly, which lets its errors through where the drawn header
 * shows a message.
 */
#include "output/reports/sheet_header.h"

#include "output/reports/report_test_support.h"

#include "core/numbers/regional.h"
#include "project/defaults/project_defaults.h"

#include <QRegularExpression>

namespace kr7 {
namespace {

using reports_test::PrintFixture;

struct SheetHeaderTest : PrintFixture {
    // Returned by value, so a test can change its copy freely. The project is only pointed to, so
    // changes made to it after this call still reach the header.
    SheetHeaderSource source()
    {
        SheetHeaderSource s;
        s.project = &project;
        s.ClimateName = QStringLiteral("Stockholm");
        s.UserName = QStringLiteral("Anna");
        s.UserNumber = 42;
        return s;
    }
    // The tolerance is far below the 0.5 between two rows, so neighbouring rows cannot be
    // confused.
    bool near(double a, double b) { return std::abs(a - b) < 0.02; }
    // The outline of the header row whose box starts at (x, y).
    std::optional<QRectF> rowBox(double x, double y)
    {
        // The height is part of the match, which keeps out other frames at the same corner. Tests
        // use the empty result as proof that a row was not drawn.
        for (const QRectF& r : outlines())
            if (near(r.left(), x) && near(r.top(), y) && near(r.height(), 0.5))
                return r;
        return std::nullopt;
    }
};

TEST_F(SheetHeaderTest, TitleAloneGivesTheFullHeaderAndSetsTheModeVariable)
{
    // A maximum of 0 must be replaced by 100, and the 55 plays the count left over from an earlier
    // page.
    engine.ProgressPageIndex = 7;
    settings.setCount_Form_Max(7, 0);
    engine.ProgressStepCount = 55;
    std::optional<std::int16_t> mode;
    PrintBlanketHeader(engine, source(), QStringLiteral("Resultat"), mode);
    EXPECT_EQ(mode, std::optional<std::int16_t>(1));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(settings.Count_Form_Max(7), 100);
    // The count restarts at the top of the page; the header's own boxes are counted after that.
    EXPECT_GT(engine.ProgressStepCount, 0);
    EXPECT_LT(engine.ProgressStepCount, 20);

    const QStringList t = texts();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains(QStringLiteral("Resultat")));
    EXPECT_TRUE(t.contains(QStringLiteral("KR⁷ 2016")));
    EXPECT_TRUE(t.contains(QStringLiteral("Version")));
    EXPECT_TRUE(t.contains(QStringLiteral("Klimat:Stockholm")));
    EXPECT_TRUE(t.contains(QStringLiteral("Inget ventilationssystem")));
    // No date in the full header, and no row below the fields when no row is visible.
    for (const QString& s : t)
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(s).hasMatch()) << s.toStdString();
    // The limit of 20 leaves out the page frame. The title box ends at 0.1 + 1 = 1.1 and the
    // climate field at 0.65 + 0.45 = 1.1, just inside 1.15, while a first row would end at 1.2 +
    // 0.5 = 1.7.
    for (const QRectF& r : outlines()) {
        if (r.height() < 20) {
            EXPECT_LT(r.bottom(), 1.15);
        }
    }

    // The foot line lies in the box at x 17.5 near the foot of the page; the title box at 20 points.
    const QRectF foot = pageRect(textOp(QStringLiteral("KR⁷ 2016"))->rect);
    EXPECT_GT(foot.left(), 17.5);
    EXPECT_GT(foot.top(), 27.5);
    EXPECT_EQ(textOp(QStringLiteral("Resultat"))->fontSize, 20);
    // The first thing drawn fills the printable area white.
    const PageOp& first = ops().front();
    // The order matters: a white fill drawn later would cover the header.
    EXPECT_EQ(first.kind, PageOp::Kind::FilledBox);
    EXPECT_EQ(first.color, 0xFFFFFFu);
    const QRectF area = pageRect(first.rect.normalized());
    // The box is asked for with a width and height of 100, so these edges show that it was clamped
    // to the printable area.
    EXPECT_NEAR(area.left(), 1.41, 0.02);
    EXPECT_NEAR(area.right(), 19.69, 0.02);
    EXPECT_NEAR(area.bottom(), 28.34, 0.02);
}

TEST_F(SheetHeaderTest, TheBarChartPagesAreTitledAsTheirMenuEntriesRead)
{
    // Takes texts 5240 and 5241 from the shipped Swedish file, so the test also fails when their
    // wording there changes.
    reports_test::copyShippedTexts(settings.Language(), QStringLiteral("Svenska.cod"), 5240, 5241);
    for (const auto& [number, title] : {std::pair{5240, "Stapeldiagram Energi"}, std::pair{5241, "Stapeldiagram Effekt"}}) {
        PrintBlanketHeader(engine, source(), settings.Language().Strings(number), std::int16_t{1}, QString());
        EXPECT_TRUE(texts().contains(QString::fromUtf8(title))) << title;
    }
}

TEST_F(SheetHeaderTest, EmptySecondTitleStillSplitsTheTitleBox)
{
    // QString() is a second title that is present but empty, unlike a missing one, which would
    // leave the title at 20 points.
    PrintBlanketHeader(engine, source(), QStringLiteral("Energi"), std::int16_t(1), QString());
    const PageOp* title = textOp(QStringLiteral("Energi"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 12);
    // The first line ends at 0.1 + 0.5 = 0.6; a title in the undivided box could reach down to
    // 1.1.
    EXPECT_LT(pageRect(title->rect).bottom(), 0.65);
    // The box is framed once, over both lines.
    const std::vector<QRectF> boxes = outlines();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& r) {
        return near(r.left(), 5.5) && near(r.top(), 0.1) && near(r.width(), 5.5) && near(r.height(), 1);
    }));
}

TEST_F(SheetHeaderTest, ShortHeaderShowsDateAndTimeAndNoRows)
{
    // Row 0 is switched on so that its missing box shows that the short header skips rows, not
    // that there was none to draw.
    settings.setBlanketHeaderVisible(0, 1);
    PrintBlanketHeader(engine, source(), QStringLiteral("U-värden"), std::int16_t(0));
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("U-värden")));
    EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"))).size(), 1);
    EXPECT_EQ(t.filter(QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"))).size(), 1);
    EXPECT_FALSE(t.contains(QStringLiteral("Klimat:Stockholm")));
    EXPECT_FALSE(rowBox(1.5, 1.2));
}

TEST_F(SheetHeaderTest, RowsStretchOverTheEmptyColumnsOfTheirLine)
{
    struct Case {
        std::vector<int> visible;
        std::vector<std::pair<int, double>> widths;  // row, width
    };
    // Row 10 alone gets 12 and not 18, because a row stretches only to the right and leaves column
    // 0 empty. Rows 9 and 29 share the last line with nothing between them, so row 9 stops at 12.
    const Case cases[] = {
        {{0}, {{0, 18}}},
        {{0, 20}, {{0, 12}, {20, 6}}},
        {{0, 10, 20}, {{0, 6}, {10, 6}, {20, 6}}},
        {{10}, {{10, 12}}},
        {{0, 10}, {{0, 6}, {10, 12}}},
        {{9, 29}, {{9, 12}, {29, 6}}},
    };
    for (const Case& c : cases) {
        // The settings live through the whole test, so the rows of the previous case must be
        // switched off first.
        for (int i = 0; i < 30; ++i)
            settings.setBlanketHeaderVisible(i, 0);
        for (int i : c.visible) {
            settings.setBlanketHeaderVisible(i, 1);
            // Kind 2 prints the user name, a short value that source() already supplies.
            settings.setBlanketHeaderIndex(i, 0, 2);
        }
        engine.printer().NewPage();
        PrintBlanketHeader(engine, source(), QStringLiteral("T"));
        for (const auto& [row, width] : c.widths) {
            // Repeats the header's own placing: row 29 is looked for at x = 1.5 + 12 = 13.5 and y
            // = 1.2 + 4.5 = 5.7.
            const auto box = rowBox(1.5 + 6.0 * (row / 10), 1.2 + 0.5 * (row % 10));
            ASSERT_TRUE(box) << "row " << row;
            EXPECT_NEAR(box->width(), width, 0.02) << "row " << row;
        }
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(SheetHeaderTest, RowPrintsItsLabelAndValue)
{
    settings.setBlanketHeaderVisible(3, 1);
    settings.setBlanketHeader(3, QStringLiteral("Uppdrag nr"));
    // Kind 4 is the first description text, index 4 - 4 = 0, which is filled next.
    settings.setBlanketHeaderIndex(3, 0, 4);
    project.bs.Bs_beskriv(0) = QStringLiteral("A-1234");
    PrintBlanketHeader(engine, source(), QStringLiteral("T"));
    const PageOp* label = textOp(QStringLiteral("Uppdrag nr"));
    const PageOp* value = textOp(QStringLiteral("A-1234"));
    // Stops the test here when a text is missing, since both pointers are followed below.
    ASSERT_TRUE(label && value);
    // The caption at the smallest size that reads on paper (the design's 7 points raised to 8).
    EXPECT_EQ(label->fontSize, 8);
    EXPECT_EQ(value->fontSize, 9);
    // The value starts right after the label's text, on the row's line.
    EXPECT_GT(value->rect.left(), label->rect.right() - 1);
    // Row 3 starts at 1.2 + 1.5 = 2.7, and half its height puts the middle at 2.95.
    EXPECT_NEAR(pageRect(value->rect).center().y(), 1.2 + 0.5 * 3 + 0.25, 0.15);
}

// Descriptions too long for their header rows print only the lines the row holds, inside the row and
// with "…" where they are cut, so the rows stay readable instead of printing over each other.
TEST_F(SheetHeaderTest, LongDescriptionsKeepInsideTheirRows)
{
    // Pairs of row and description index that cover the three widths. Rows 3, 13 and 23 share a
    // line at 6 each, row 5 has 6 beside row 15 with 12, and rows 4 and 9 stand alone at 18.
    const std::pair<int, int> rows[] = {{3, 0}, {4, 1}, {13, 2}, {23, 3}, {5, 4}, {15, 5}, {9, 10}};
    for (const auto& [row, k] : rows) {
        settings.setBlanketHeaderVisible(row, 1);
        settings.setBlanketHeader(row, QStringLiteral("Rad %1").arg(row));
        settings.setBlanketHeaderIndex(row, 0, 4 + k);
        QStringList words;
        // Twelve copies of the phrase make a text of over 140 characters, too long even for the
        // widest row.
        for (int i = 0; i < 12; ++i)
            words << QStringLiteral("Lång text %1").arg(k);
        project.bs.Bs_beskriv(k) = words.join(u' ');
    }
    PrintBlanketHeader(engine, source(), QStringLiteral("T"));
    // Each row draws its frame and then its texts: every text lies in the frame drawn last.
    std::optional<QRectF> frame;
    std::vector<QRectF> rowTexts;
    int marked = 0;
    for (const PageOp& op : ops()) {
        if (op.kind == PageOp::Kind::Box)
            frame = pageRect(op.rect.normalized());
        // Frames that start above 1.2 belong to the page, title and field boxes, so texts that
        // follow them are not row texts.
        if (op.kind != PageOp::Kind::Text || !frame || frame->top() < 1.2 - 1e-6)
            continue;
        const QRectF r = pageRect(op.rect);
        EXPECT_TRUE(frame->adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r)) << op.text.toStdString();
        // The other box is shrunk by 0.01 on each side, so texts that merely touch do not count as
        // overlapping.
        for (const QRectF& other : rowTexts)
            EXPECT_FALSE(other.adjusted(0.01, 0.01, -0.01, -0.01).intersects(r)) << op.text.toStdString();
        rowTexts.push_back(r);
        marked += op.text.endsWith(u'…') ? 1 : 0;
    }
    // Seven captions and seven values; the next check expects the cut mark once per row, on the
    // value.
    EXPECT_EQ(rowTexts.size(), 14u);
    EXPECT_EQ(marked, 7);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(SheetHeaderTest, AnIdentificationTextPrintsAsTheProjectHoldsIt)
{
    // A new project's identification texts are empty until the user fills them in: the rows print their
    // captions with no value, never the caption as the value ("Kunder  Kunder").
    defaults::SetDefaultIdTexts(project, engine.settings().Language());
    settings.setBlanketHeaderVisible(3, 1);
    // The caption is filled in so that a value which fell back to it would not be empty and would
    // fail the check below.
    settings.setBlanketHeader(3, QStringLiteral("Uppdrag nr"));
    settings.setBlanketHeaderIndex(3, 0, 4);
    // Walks through kinds 4 to 14, the whole range that reads description texts.
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(BlanketHeaderValue(engine, source(), 4 + k, 0, 0), QString()) << k;
    project.bs.Bs_beskriv(0) = QStringLiteral("A-1234");
    EXPECT_EQ(BlanketHeaderValue(engine, source(), 4, 0, 0), QStringLiteral("A-1234"));
}

TEST_F(SheetHeaderTest, RowTextsOfTheFieldKinds)
{
    project.file.Ps_AktuelProjectFile = QStringLiteral("/hem/kontor.kr7");
    for (int i = 0; i <= 10; ++i)
        project.bs.Bs_beskriv(i) = QStringLiteral("beskriv %1").arg(i);
    // Prepares the last case of the table: kind 17 has no text of its own and prints the kind
    // stored for row 17, here 3.
    settings.setBlanketHeaderIndex(17, 0, 3);
    SheetHeaderSource s = source();
    // Echoes its arguments, so "var 12/3" proves that the first parameter arrives as the number
    // and the second as the index.
    s.FormatedValue = [](int number, int index) { return QStringLiteral("var %1/%2").arg(number).arg(index); };

    project.bs.ChangeStamp = 999999999999.0;
    EXPECT_EQ(BlanketHeaderValue(engine, s, 1, 0, 0), QStringLiteral("00042:Ej ändrad"));
    // An installation without a user number (-1) prints the change stamp alone.
    SheetHeaderSource unregistered = s;
    // Changed on a copy, because the table below still expects user number 42 from s.
    unregistered.UserNumber = -1;
    project.bs.ChangeStamp = 270101115301.0;
    EXPECT_EQ(BlanketHeaderValue(engine, unregistered, 1, 0, 0), QStringLiteral("270101115301"));
    project.bs.ChangeStamp = 230115143005.0;
    const struct {
        int kind;
        int a;
        QString text;
    } cases[] = {
        {0, 0, QStringLiteral("/hem/kontor.kr7")},
        {1, 0, QStringLiteral("00042:230115143005")},
        {2, 0, QStringLiteral("Anna")},
        {3, 0, QStringLiteral("Stockholm")},
        {4, 0, QStringLiteral("beskriv 0")},
        {14, 0, QStringLiteral("beskriv 10")},
        {15, 12, QStringLiteral("var 12/3")},
        {17, 0, QStringLiteral("target=3")},
    };
    // The second parameter is 3 in every case, but only kind 15 uses it.
    for (const auto& c : cases)
        EXPECT_EQ(BlanketHeaderValue(engine, s, c.kind, c.a, 3), c.text) << c.kind;
    // The rows are numbered 0 to 29, so 30 is the first index past them. The function is called
    // directly because the drawn header would catch the error.
    EXPECT_THROW(BlanketHeaderValue(engine, s, 30, 0, 0), SubscriptError);
}

TEST_F(SheetHeaderTest, SystemFieldNamesTheSystemOfTheDayType)
{
    // The flow is printed with the decimal sign of the regional settings, so the expected text is
    // built with it.
    const QString sign = decimalSignOf();
    struct Case {
        int type;
        QString label;
        QString value;
    };
    // The flow 1.2345 is cut to 1.23 and shown for types 1 and 2 only. Type 9 is not a known
    // system and gets the fallback label.
    const Case cases[] = {
        {1, QStringLiteral("CAV-system"), QStringLiteral("Dim. tilluft 1") + sign + QStringLiteral("23 l/s,m²")},
        {2, QStringLiteral("VAV-system"), QStringLiteral("Dim. tilluft 1") + sign + QStringLiteral("23 l/s,m²")},
        {3, QStringLiteral("Vattenburen kyla"), QString()},
        {4, QStringLiteral("Frånluftssystem"), QString()},
        {5, QStringLiteral("Självdrag"), QString()},
        {9, QStringLiteral("Inget ventilationssystem"), QString()},
    };
    SheetHeaderSource s = source();
    // Flow and system are filled in for day type 2 only, so a header that read day type 1 would
    // miss the expected texts.
    s.USERDAY_I = 2;
    project.hvac.Kr_SupplyAirFlow_Dim(2) = 1.2345f;
    for (const Case& c : cases) {
        project.hvac.Kr_Systemval(2) = std::int16_t(c.type);
        engine.printer().NewPage();
        PrintBlanketHeader(engine, s, QStringLiteral("T"));
        const PageOp* label = textOp(c.label);
        ASSERT_NE(label, nullptr) << c.type;
        EXPECT_TRUE(label->bold);
        if (!c.value.isEmpty()) {
            EXPECT_NE(textOp(c.value), nullptr) << c.type;
        }
    }
}

TEST_F(SheetHeaderTest, ClimateFieldShowsAChangedAnnualMean)
{
    // Both values sit under day type 1: index 4 holds the switch, which counts only when it is 1,
    // and index 12 the changed temperature.
    project.hvac.Kr_SpecialInairI(1, 4) = 1;
    project.hvac.Kr_SpecialInairV(1, 12) = 1.5f;
    PrintBlanketHeader(engine, source(), QStringLiteral("T"));
    EXPECT_NE(textOp(QStringLiteral("Klimat:Stockholm( Årsmedeltemp ändrad 1") + decimalSignOf() + QStringLiteral("5 °C)")),
              nullptr);
}

TEST_F(SheetHeaderTest, ErrorEndsTheHeaderWithAMessageAndKeepsWhatWasDrawn)
{
    SheetHeaderSource s = source();
    // Day type 3 lies past the two that exist, so reading its system number raises the subscript
    // error in the middle of the header.
    s.USERDAY_I = 3;
    settings.setBlanketHeaderVisible(0, 1);
    PrintBlanketHeader(engine, s, QStringLiteral("Resultat"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    const auto& m = prompt.shown().front();
    EXPECT_EQ(m.title, QStringLiteral("ERROR BLANKETT"));
    EXPECT_EQ(m.icon, Icon::Exclamation);
    const QString d = SubscriptError().description();
    // The message repeats the description on two lines, so the expected text does too.
    EXPECT_EQ(m.text, d + QStringLiteral("\n") + d);
    // Title and climate were drawn before the failing system field; no header row after it.
    EXPECT_TRUE(texts().contains(QStringLiteral("Resultat")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Klimat:Stockholm")));
    EXPECT_FALSE(rowBox(1.5, 1.2));
}

TEST_F(SheetHeaderTest, CombinedRunDrawsItsBlocksInsteadOfTheRows)
{
    // Counts its calls, so the test can tell that the blocks were drawn exactly once.
    struct Combined : CombinedRunHeader {
        int drawn = 0;
        QString systemLabel() const override { return QStringLiteral("Kombinerad körning"); }
        void drawBlocks(PrintEngine&) override { ++drawn; }
    } combined;
    // A visible row is needed to show that the combined run suppresses the rows.
    settings.setBlanketHeaderVisible(0, 1);
    SheetHeaderSource s = source();
    s.combinedRun = &combined;
    PrintBlanketHeader(engine, s, QStringLiteral("T"));
    EXPECT_EQ(combined.drawn, 1);
    EXPECT_NE(textOp(QStringLiteral("Kombinerad körning")), nullptr);
    EXPECT_FALSE(rowBox(1.5, 1.2));
}

}  // namespace
}  // namespace kr7

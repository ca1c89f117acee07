/*
 * Draws the economy panels with made-up figures and reads back the recorded page operations:
 * texts, filled boxes and their places in centimetres. Three tests call the panel functions
 * directly and look at the operations of the current page; the last one prints through
 * PrintEkonomiPage and looks at the finished document. Expected words are looked up by text number
 * in the same language object the panels use, so one set of checks serves both language files.
 */
#include "output/reports/economy_page.h"

#include "output/reports/page_form.h"
#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include <QDir>

#include <vector>

namespace kr7 {
namespace {

// The parameter is the name of the language file. The fixture supplies the engine, the project and
// the settings; page() gives each test a fresh set of panels to alter.
struct EconomyPage : reports_test::PrintFixture, ::testing::WithParamInterface<const char*> {
    EconomyPage()
    {
        // The range covers the texts the page looks up by positive number, except the result's,
        // which is 41 and is copied separately.
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(GetParam()), 700, 800);
        reports_test::copyShippedTexts(settings.Language(), QString::fromLatin1(GetParam()), 41, 41);
    }
    const Texts& t() { return settings.Language(); }

    // The figures agree with each other: 100 MWh at 0,5 per kWh is 50000, the three carriers and
    // the maintenance of 2500 make 64500, and 279248 + 1000 = 280248. The drawing code does not
    // check this; it prints what it is given.
    static EkonomiObjectPanel panel(const QString& title, const QString& heat)
    {
        EkonomiObjectPanel p;
        p.title = title;
        p.cooling = true;
        p.energy = {heat, QStringLiteral("20"), QStringLiteral("4")};
        p.price = {QStringLiteral("0,5"), QStringLiteral("0,5"), QStringLiteral("0,5")};
        p.cost = {QStringLiteral("50000"), QStringLiteral("10000"), QStringLiteral("2000")};
        p.change = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        p.maintenance = QStringLiteral("2500");
        p.opCost = QStringLiteral("64500");
        p.opNuValue = QStringLiteral("279248");
        p.investment = QStringLiteral("1000");
        p.interest = QStringLiteral("5");
        p.period = QStringLiteral("5");
        p.totalNuValue = QStringLiteral("280248");
        return p;
    }
    // The three panels differ on purpose: the reference has no cooling and no comment, the current
    // object has both, and the result shows cooling. Fields of the result that are not set here
    // stay empty.
    EkonomiPrintPage page()
    {
        EkonomiPrintPage p;
        p.compare = true;
        p.colour = true;
        p.current = panel(t().Strings(705), QStringLiteral("100"));
        p.current.comment = QStringLiteral("Tilläggsisolerad vind och nya fönster mot söder");
        p.reference = panel(t().Strings(728), QStringLiteral("102,00"));
        // Gives the compare test one panel out of three without a cooling row.
        p.reference.cooling = false;
        p.result.cooling = true;
        p.result.energy = {QStringLiteral("2,00"), QStringLiteral("0,00"), QStringLiteral("0,00")};
        p.result.payOff = QStringLiteral("12,3");
        p.result.result = QStringLiteral("-1000");
        return p;
    }
    // Top edge in centimetres on the page, or -1 when the text was not printed.
    double topOf(const QString& text)
    {
        const PageOp* op = textOp(text);
        return op ? pageRect(op->rect).top() : -1;
    }
    // Counts texts that match as a whole; a word inside a longer text does not count.
    int count(const QString& text)
    {
        return int(texts().count(text));
    }
    // Looks for the exact colour anywhere on the page; the places of the bands are checked by a
    // test of their own.
    bool filledWith(std::uint32_t colour)
    {
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::FilledBox && op.color == colour)
                return true;
        return false;
    }
};

TEST_P(EconomyPage, ComparePrintsTheReferenceTheCurrentObjectAndTheResultBelowEachOther)
{
    const EkonomiPrintPage p = page();
    // Drawn in the order PrintEkonomiPage uses, with the reference second although it stands
    // highest.
    PrintEkonomiObjectPanel(engine, t(), p.current, p.colour, EkonomiPanelLeft, EkonomiTopCurrent);
    PrintEkonomiObjectPanel(engine, t(), p.reference, p.colour, EkonomiPanelLeft, EkonomiTopReference);
    PrintEkonomiResultPanel(engine, t(), p.result, p.colour, EkonomiPanelLeft, EkonomiTopResult);
    const double reference = topOf(t().Strings(728)), current = topOf(t().Strings(705)),
                 result = topOf(t().Strings(741));
    // Stops on the -1 that topOf gives for a missing text, before the places are compared.
    ASSERT_GT(reference, 0);
    EXPECT_NEAR(reference, EkonomiTopReference, 0.4);
    EXPECT_NEAR(current, EkonomiTopCurrent, 0.4);
    // The result's title starts 120 twips below the panel's corner, about 0.21 cm, hence the 0.2;
    // the object titles start at the corner itself.
    EXPECT_NEAR(result, EkonomiTopResult + 0.2, 0.4);
    // The reference without cooling has no cooling row: two of the three panels print "Kyla".
    EXPECT_EQ(count(t().Strings(713)), 2);
    // The current object's comment prints under its heading; the reference has none.
    EXPECT_EQ(count(t().Strings(787)), 1);
    // The comment is wrapped and may be recorded as several texts, so they are joined before the
    // word is searched.
    EXPECT_TRUE(texts().join(u' ').contains(QStringLiteral("Tilläggsisolerad")));
    EXPECT_TRUE(texts().contains(QStringLiteral("12,3")));
    EXPECT_TRUE(texts().contains(t().Strings(776)));
    // Colour print: heat orange, electricity green, cooling cyan, the cost column light yellow.
    EXPECT_TRUE(filledWith(PageColour(255, 192, 128)));
    EXPECT_TRUE(filledWith(PageColour(128, 255, 128)));
    EXPECT_TRUE(filledWith(PageColour(128, 255, 255)));
    EXPECT_TRUE(filledWith(PageColour(255, 255, 192)));
    // Every panel stays inside the page width: 2 cm + 17.6 cm.
    for (const PageOp& op : ops()) {
        if (op.kind == PageOp::Kind::Text) {
            EXPECT_LE(pageRect(op.rect).left(), EkonomiPanelLeft + 17.6) << op.text.toStdString();
        }
    }
    // The document has to be ended before it can be fetched and rendered. An image is written only
    // if KR7_SCREENSHOTS names a folder; the first two letters of the language file keep the two
    // runs apart, as in economy_page_Sv.png.
    engine.printer().EndDoc();
    ASSERT_TRUE(engine.printer().lastDocument());
    if (const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS"); !dir.isEmpty())
        renderPageImage(*engine.printer().lastDocument(), 0, 1100)
            .save(QDir(dir).filePath(QStringLiteral("economy_page_%1.png").arg(QString::fromLatin1(GetParam()).left(2))));
}

TEST_P(EconomyPage, WithoutColourEveryBandIsWhite)
{
    EkonomiPrintPage p = page();
    // Only the flag changes; the figures stay those of the colour print.
    p.colour = false;
    PrintEkonomiObjectPanel(engine, t(), p.current, p.colour, EkonomiPanelLeft, EkonomiTopAlone);
    EXPECT_FALSE(filledWith(PageColour(255, 192, 128)));
    EXPECT_FALSE(filledWith(PageColour(255, 255, 192)));
    EXPECT_TRUE(filledWith(PageColour(255, 255, 255)));
}

// The bands lie where the page form has them: the electricity band of the object panel at 1040 twips,
// that of the result panel at 1155 twips, the heat bands at 675 and 795.
TEST_P(EconomyPage, TheBandsLieAtTheirPlacesInBothPanels)
{
    const EkonomiPrintPage p = page();
    // Returns the tops in the order of drawing, so with the object panel drawn first, entry 0 is
    // its band and entry 1 that of the result panel.
    const auto topsOf = [this](std::uint32_t colour) {
        std::vector<double> tops;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::FilledBox && op.color == colour)
                tops.push_back(pageRect(op.rect).top());
        return tops;
    };
    // An inch has 1440 twips and 2.54 cm, so 1040 twips are about 1.834 cm and the object panel's
    // electricity band is expected near 14.834 cm.
    const double twip = 2.54 / 1440;
    PrintEkonomiObjectPanel(engine, t(), p.current, p.colour, EkonomiPanelLeft, EkonomiTopCurrent);
    PrintEkonomiResultPanel(engine, t(), p.result, p.colour, EkonomiPanelLeft, EkonomiTopResult);
    const std::vector<double> electricity = topsOf(PageColour(128, 255, 128));
    const std::vector<double> heat = topsOf(PageColour(255, 192, 128));
    // The sizes are asserted first because the lines below index both lists.
    ASSERT_EQ(electricity.size(), 2u);
    ASSERT_EQ(heat.size(), 2u);
    // The tolerance of 0.0001 cm is far below the 5 twips, about 0.009 cm, by which the result
    // panel's electricity band departs from the plain shift of 120.
    EXPECT_NEAR(electricity[0], EkonomiTopCurrent + 1040 * twip, 1e-4);
    EXPECT_NEAR(electricity[1], EkonomiTopResult + 1155 * twip, 1e-4);
    EXPECT_NEAR(heat[0], EkonomiTopCurrent + 675 * twip, 1e-4);
    EXPECT_NEAR(heat[1], EkonomiTopResult + 795 * twip, 1e-4);
}

TEST_P(EconomyPage, ThePageHasTheHeaderAndOnePanelWithoutCompare)
{
    EkonomiPrintPage p = page();
    p.compare = false;
    // Makes sure that the document found afterwards comes from the call below.
    engine.printer().clearLastDocument();
    SheetHeaderSource header;
    header.project = &project;
    // Starts and ends the job itself, so the operations are read from the finished document here.
    PrintEkonomiPage(engine, header, t(), p);
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& d = *engine.printer().lastDocument();
    // The header and the panel must share one page.
    ASSERT_EQ(d.pageCount(), 1);
    QStringList printed;
    for (const PageOp& op : d.pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            printed << op.text;
    EXPECT_TRUE(printed.contains(t().Strings(740)));
    EXPECT_TRUE(printed.contains(t().Strings(705)));
    // Texts 728 and 741 are the titles of the reference and the result, so their absence shows
    // that neither panel was drawn.
    EXPECT_FALSE(printed.contains(t().Strings(728)));
    EXPECT_FALSE(printed.contains(t().Strings(741)));
}

// Runs each of the four tests once per language file, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Languages, EconomyPage, ::testing::Values("Svenska.cod", "English.cod"));

}  // namespace
}  // namespace kr7

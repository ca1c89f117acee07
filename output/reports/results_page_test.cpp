/*
 * Prints the results page and the results table into a recorded document and checks the recorded
 * drawing operations: texts, row positions, colour bands, prices and error messages. The fixture
 * gives the language texts and six quantities short known names, and the tests find a row by its
 * name and read the value from the text that follows it. Positions are converted back to page
 * units before they are compared, so the expected numbers are the coordinates that the page code
 * uses.
 */
#include "output/reports/result_table_page.h"
#include "output/reports/results_page.h"

#include "output/reports/report_test_support.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "model/results/fysikal.h"
#include "model/results/result_set_store.h"
#include "model/results/resultat.h"

namespace kr7 {
namespace {

using reports_test::PrintFixture;
using Q = ResultatClass::Quantity;

// The fixture holds one result and one sheet header that the tests print with different settings.
// The quantities have no values of their own here; a test that looks at values sets them itself.
struct ResultsPageTest : PrintFixture {
    ResultatClass result;
    SheetHeaderSource header;

    ResultsPageTest()
    {
        // The header only points to the fixture's project, which therefore has to live as long as
        // the header is used.
        header.project = &project;
        static const std::pair<int, const char*> texts[] = {
            {2564, "Hela byggnaden"}, {2566, "Per m2"}, {2519, " (dim)"}, {2570, "Effekter"},
            {2572, "Energier"}, {2573, "SUMMA"}, {1022, "Dag"}, {1023, "Natt"}, {1835, "MAX"}, {6801, "Resultat"}};
        for (const auto& [n, t] : texts)
            settings.Language().setStrings(n, QString::fromUtf8(t));
        // Only these six of the eighteen quantities get a name here, so only their rows can be
        // looked up by text. They cover all four bands.
        const std::pair<Q, const char*> names[] = {
            {Q::HeatRad, "Radiatorer"}, {Q::HotWater, "Varmvatten"}, {Q::LightPart, "Belysning"},
            {Q::CoolBatt, "Kylbatterier"}, {Q::PersonPart, "Personer"}, {Q::SolarPart, "Sol"}};
        for (const auto& [q, n] : names)
            result.quantity(q)->setNamn(QString::fromUtf8(n));
    }
    // Drops the running print job and starts a new one, so that each pass of a loop looks at a
    // page of its own and not at texts from the pass before.
    void restart()
    {
        engine.printer().KillDoc();
        engine.InitPrint();
    }
    // The tops of the 0.45 high rows whose text is `name`, in drawing order. A row's text is centred in
    // it, so the row's top follows from the text's centre whatever the font's height.
    std::vector<double> topsOf(const QString& name)
    {
        // Both pages print a quantity once in the power section and once in the energy section, so
        // a named row gives two tops: the first for power, the second for energy.
        std::vector<double> tops;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::Text && op.text == name)
                tops.push_back(pageRect(op.rect).center().y() - 0.45 / 2);
        return tops;
    }
    // The filled boxes in a colour, in page units.
    std::vector<QRectF> fills(std::uint32_t colour)
    {
        // Colours hold red in the lowest byte and blue in the highest of the three, so 0x0000FF is
        // red and 0x00FFFF is yellow. The boxes come in drawing order, the power band before the
        // energy band.
        std::vector<QRectF> r;
        for (const PageOp& op : ops())
            if (op.kind == PageOp::Kind::FilledBox && op.color == colour)
                r.push_back(pageRect(op.rect.normalized()));
        return r;
    }
};

// The case with -1 shows that every value but 0 tried here means the whole building, not just 1.
// The power unit has to change together with the title.
TEST_F(ResultsPageTest, TitleAndUnitsFollowTheWholeBuildingSetting)
{
    struct Case {
        std::int16_t resPer;
        const char* title;
        const char* powerUnit;
    } cases[] = {{0, "Per m2", "[W/m²]"}, {1, "Hela byggnaden", "[kW]"}, {-1, "Hela byggnaden", "[kW]"}};
    for (const Case& c : cases) {
        restart();
        settings.ResPer_m2 = c.resPer;
        PrintoutResults(engine, header, result, 100, 0);
        EXPECT_TRUE(texts().contains(QString::fromUtf8(c.title))) << c.resPer;
        EXPECT_TRUE(texts().contains(QString::fromUtf8(c.powerUnit))) << c.resPer;
    }
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ResultsPageTest, OnlyDesignPowerOneMarksThePowerHead)
{
    // The values -1 and 2 show that the flag is compared with exactly 1 and is not read as true or
    // false.
    for (const std::int16_t flag : {0, 1, -1, 2}) {
        restart();
        PrintoutResults(engine, header, result, 100, flag);
        // The list is searched for whole texts, so "Effekter" is not found inside "Effekter (dim)"
        // and the two checks exclude each other.
        EXPECT_EQ(texts().contains(QStringLiteral("Effekter (dim)")), flag == 1) << flag;
        EXPECT_EQ(texts().contains(QStringLiteral("Effekter")), flag != 1) << flag;
        // The energy head never carries it.
        EXPECT_TRUE(texts().contains(QStringLiteral("Energier"))) << flag;
    }
}

TEST_F(ResultsPageTest, BandsAndRowsStandWhereThePageHasThem)
{
    PrintoutResults(engine, header, result, 100, 0);
    // Power section then energy section; the free-heat rows start above their yellow band.
    const auto red = fills(0x0000FF), green = fills(0x00FF00), blue = fills(0xFF0000), yellow = fills(0x00FFFF);
    // The sizes are asserted first because the checks below index into the lists.
    ASSERT_EQ(red.size(), 2u);
    ASSERT_EQ(yellow.size(), 2u);
    ASSERT_EQ(green.size(), 2u);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_NEAR(red[0].top(), 6.2, 0.01);
    EXPECT_NEAR(red[0].bottom(), 8.85, 0.01);
    EXPECT_NEAR(red[1].top(), 16.35, 0.01);
    EXPECT_NEAR(yellow[0].top(), 14.95, 0.01);
    EXPECT_NEAR(yellow[1].bottom(), 26, 0.01);
    EXPECT_NEAR(green[1].top(), 19.1, 0.01);
    EXPECT_NEAR(blue[0].bottom(), 14.85, 0.01);
    // A row's top is 6.3 plus half its row index. Varmvatten is the third heating row, index 2, so
    // it stands at 7.3 in the power section and, with the energy section starting at index 20.3,
    // at 17.45 there.
    const struct {
        const char* name;
        double power, energy;
    } rows[] = {{"Radiatorer", 6.3, 16.45}, {"Varmvatten", 7.3, 17.45}, {"Belysning", 10.05, 20.2},
                {"Kylbatterier", 13.3, 23.45}, {"Sol", 14.8, 24.95}, {"Personer", 15.3, 25.45}};
    for (const auto& r : rows) {
        const auto tops = topsOf(QString::fromUtf8(r.name));
        ASSERT_EQ(tops.size(), 2u) << r.name;
        EXPECT_NEAR(tops[0], r.power, 0.01) << r.name;
        EXPECT_NEAR(tops[1], r.energy, 0.01) << r.name;
    }
    // Power heads 0.6 high at 5.9, energy heads at 16.1.
    ASSERT_NE(textOp(QStringLiteral("MAX")), nullptr);
    ASSERT_NE(textOp(QStringLiteral("SUMMA")), nullptr);
    // Texts are centred on their boxes: 6.2 for the power heads, 16.325 for the energy heads.
    const double powerHead = pageRect(textOp(QStringLiteral("MAX"))->rect).center().y();
    const double energyHead = pageRect(textOp(QStringLiteral("SUMMA"))->rect).center().y();
    // The centres come from 5.9 + 0.6 / 2 and 16.1 + 0.45 / 2. Only their distance is compared, so
    // a shift common to both texts does not matter.
    EXPECT_NEAR(energyHead - powerHead, 16.325 - 6.2, 0.02);
}

TEST_F(ResultsPageTest, ThePreviewShowsThePageThatGoesToPaper)
{
    // Both result pages draw on the preview page too, so the preview is the printed page.
    settings.prints().preview = true;
    // The preview flag is set before this call, so that the job is started as a preview.
    engine.InitPrint();
    PrintoutResults(engine, header, result, 100, 0);
    bool named = false;
    for (const PageOp& op : engine.prePrintForm().Page.ops())
        named = named || (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Radiatorer"));
    EXPECT_TRUE(named);
    // The first page also holds "Personer", so without clearing it the search after the second
    // page would succeed even if the table drew nothing.
    engine.prePrintForm().Page.Cls();
    // No store is needed, because the default choice has StapleNr 0 and takes the last
    // calculation.
    PrintoutResultTab(engine, header, result, nullptr, 100, 0, {});
    named = false;
    for (const PageOp& op : engine.prePrintForm().Page.ops())
        named = named || (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("Personer"));
    EXPECT_TRUE(named);
}

// The table has the persons above the solar gain, the reverse of the results page, and its energy
// section lies lower: Radiatorer stands at 16.95 here and at 16.45 there.
TEST_F(ResultsPageTest, TableTitleHeadsAndPersonsBeforeSolar)
{
    PrintoutResultTab(engine, header, result, nullptr, 100, 1, {});
    EXPECT_TRUE(texts().contains(QStringLiteral("Resultat")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Effekter (dim)")));
    const auto persons = topsOf(QStringLiteral("Personer")), solar = topsOf(QStringLiteral("Sol"));
    ASSERT_EQ(persons.size(), 2u);
    ASSERT_EQ(solar.size(), 2u);
    EXPECT_NEAR(persons[0], 15.05, 0.01);
    EXPECT_NEAR(solar[0], 15.55, 0.01);
    EXPECT_NEAR(persons[1], 25.7, 0.01);
    EXPECT_NEAR(solar[1], 26.2, 0.01);
    EXPECT_NEAR(fills(0x00FFFF).at(1).bottom(), 26.8, 0.01);
    EXPECT_NEAR(topsOf(QStringLiteral("Radiatorer")).at(1), 16.95, 0.01);
}

TEST_F(ResultsPageTest, EachCostBandTakesItsOwnPrice)
{
    // 2000 Wh/m² in every row; kWh per m² (unit 1) gives 2, times the band's price.
    for (Q q : {Q::HeatRad, Q::LightPart, Q::CoolBatt, Q::PersonPart}) {
        // One quantity from each band gets the same energy, so differences between the printed
        // values can only come from the prices.
        result.quantity(q)->setEne(1, 2000);
        result.quantity(q)->setEne(2, 0);
    }
    settings.UseEnergyCost = 1;
    settings.EnergyCostHeat = 3;
    settings.EnergyCostElectr = 5;
    settings.EnergyCostCool = 7;
    // Without decimals the values print as whole numbers and can be compared as plain text.
    settings.ResDecimals = 0;
    ResultTableChoice choice;
    choice.ESort = 1;
    PrintoutResultTab(engine, header, result, nullptr, 100, 0, choice);
    // Texts are listed in drawing order, and the day value is the text right after the row's name.
    // Past the end of the list value() gives an empty text, so a missing value fails the
    // comparison and does not crash.
    const auto dayValueOf = [this](const char* name) {
        const QStringList t = texts();
        const int last = t.lastIndexOf(QString::fromUtf8(name));  // the energy row
        return t.value(last + 1);
    };
    // 2 kWh/m² times the prices 3, 5 and 7 gives 6, 10 and 14.
    EXPECT_EQ(dayValueOf("Radiatorer"), QStringLiteral("6"));
    EXPECT_EQ(dayValueOf("Belysning"), QStringLiteral("10"));
    EXPECT_EQ(dayValueOf("Kylbatterier"), QStringLiteral("14"));
    // Free heat is bought from no one: it keeps its quantity.
    EXPECT_EQ(dayValueOf("Personer"), QStringLiteral("2"));
}

// The two rows are neighbours in the store and on the page, and their different values, 11 and 22,
// would show a mix-up between them. The first match of each name is its power row, in W/m² by
// default, so the stored numbers print unchanged.
TEST_F(ResultsPageTest, AStoredSetGivesEachRowItsOwnStoredValues)
{
    ResultSetStore store;
    store.SetStoredDataMem(36, 2, 1, 11.0f);  // persons, maximum power of the day part
    store.SetStoredDataMem(37, 2, 1, 22.0f);  // solar gain
    settings.ResDecimals = 0;
    ResultTableChoice choice;
    choice.StapleNr = 2;
    PrintoutResultTab(engine, header, result, &store, 100, 0, choice);
    const QStringList t = texts();
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Personer")) + 1), QStringLiteral("11"));
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Sol")) + 1), QStringLiteral("22"));
    EXPECT_TRUE(prompt.shown().empty());
}

// Radiatorer is the first row of the table, so its absence shows that the error came before a row
// was drawn.
TEST_F(ResultsPageTest, ASetBeyondTheStoreEndsThePageWithItsMessage)
{
    ResultSetStore store;
    ResultTableChoice choice;
    choice.StapleNr = 26;
    PrintoutResultTab(engine, header, result, &store, 100, 0, choice);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QStringLiteral("Error:")));
    EXPECT_EQ(prompt.shown()[0].title, QStringLiteral("PRINTOUT RESULTS"));
    // The header and the heads stay on the page; no row was printed.
    EXPECT_TRUE(texts().contains(QStringLiteral("Resultat")));
    EXPECT_FALSE(texts().contains(QStringLiteral("Radiatorer")));
}

}  // namespace
}  // namespace kr7

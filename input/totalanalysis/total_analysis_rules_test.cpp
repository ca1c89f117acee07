/*
 * Checks the total-analysis rules against the Swedish texts and against small analyses built by
 * hand. Where measures matter, Named builds an analysis from a few names, a rule is run on it, and
 * NamesOf reads the result back as name plus number, so "C1" tells both that C moved and that it
 * was renumbered. The tests share nothing but the loaded texts and the locale, so their order does
 * not matter.
 */
#include "input/totalanalysis/total_analysis_rules.h"
#include "economy/total/total_order.h"

#include "core/ui/test_window_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using namespace total_window;

// The language file is loaded at the first call and kept until the program ends, so the returned
// reference stays valid from test to test.
const Texts& WindowTexts()
{
    static testing::ShippedLanguage sv(QStringLiteral("Svenska.cod"));
    return sv.texts();
}

const QLocale SwedishLocale(QLocale::Swedish, QLocale::Sweden);

// 45 and 100 stand on either side of the change to minutes: 60.75 seconds, cut to 1.0 minutes,
// still shows as seconds, while 135 seconds is 2.25 minutes and shows as 2.2, cut and not rounded.
// Without stepping, 3 measures make 3 + 2 + 1 = 6 simulations, 8.1 seconds.
TEST(TotalAnalysisRules, TheEstimateCountsSimulationsAndTime)
{
    struct Case { double n; bool stepping; const char* text; int simulations; };
    const Case cases[] = {
        {10, true, "Beräknad tid för analys är 13 sekunder", 10},
        {100, true, "Beräknad tid för analys är 2,2 minuter", 100},
        {45, true, "Beräknad tid för analys är 60 sekunder", 45},
        {0, true, "Beräknad tid för analys är 0 sekunder", 0},
        {10, false, "Beräknad tid för analys (55 st) är 1,2 minuter", 55},
        {3, false, "Beräknad tid för analys (6 st) är 8 sekunder", 6},
        {0, false, "Beräknad tid för analys (0 st) är 0 sekunder", 0},
    };
    for (const Case& c : cases) {
        const Estimate e = CheckAnalyseTime(WindowTexts(), c.n, c.stepping, SwedishLocale);
        EXPECT_EQ(e.text, QString::fromUtf8(c.text)) << c.n;
        EXPECT_EQ(e.simulations, c.simulations) << c.n;
    }
}

// The codes 12 and -1 lie on either side of the 0..10 that have a text and so show as numbers. The
// unit texts bring their own spaces, which is why one follows 1,5 but none follows 1500.
TEST(TotalAnalysisRules, ShowCostPutsTheUnitAfterTheValue)
{
    EXPECT_EQ(ShowCost(2, 12, WindowTexts(), QLocale::c()), QStringLiteral("2(12)"));
    EXPECT_EQ(ShowCost(1500, 3, WindowTexts(), QLocale::c()), QStringLiteral("1500kr/m² BTA"));
    EXPECT_EQ(ShowCost(1.5f, 1, WindowTexts(), SwedishLocale), QStringLiteral("1,5 kkr/år "));
    EXPECT_EQ(ShowCost(7, -1, WindowTexts(), QLocale::c()), QStringLiteral("7(-1)"));
}

// "2,9" gives 2 because Val ends at the comma; read as 2.9 it would round to 3.
TEST(TotalAnalysisRules, TheMeasureCountRoundsHalvesToEvenAndStaysInTheTable)
{
    struct Case { const char* text; int count; };
    const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"2,9", 2}, {"abc", 0}, {"", 0}, {"-4", 0}, {"1000", MaxMeasures}, {" 7", 7}};
    for (const Case& c : cases)
        EXPECT_EQ(MeasureCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

// Empties the slots a new analysis already counts, then makes one measure for each name, numbered
// from 1. The release loop needs the old count, so the count is set to 0 only after it.
TotalAnalysClass Named(std::initializer_list<const char*> names)
{
    TotalAnalysClass a;
    for (int k = 1; k <= a.AntalÅtgärder; ++k)
        a.Åtgärder.release(k);
    a.AntalÅtgärder = 0;
    int k = 0;
    for (const char* n : names) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(++k);
        m.Namn = QString::fromUtf8(n);
        m.nr = static_cast<std::int16_t>(k);
    }
    return a;
}

QStringList NamesOf(const TotalAnalysClass& a)
{
    QStringList out;
    for (int k = 1; k <= a.AntalÅtgärder; ++k)
        out << a.Åtgärder.at(k)->Namn + QString::number(a.Åtgärder.at(k)->nr);
    return out;
}

TEST(TotalAnalysisRules, MeasuresAreDeletedCopiedAndReordered)
{
    TotalAnalysClass a = Named({"A", "B", "C"});
    Reorder(a, {2, 0, 1});
    EXPECT_EQ(NamesOf(a), (QStringList{"C1", "A2", "B3"}));
    a = Named({"A", "B", "C"});
    Reorder(a, {0, 2, 1});
    EXPECT_EQ(NamesOf(a), (QStringList{"A1", "C2", "B3"}));
    // A line doubled by a drag, one left out or one outside the list loses and doubles no measure.
    const struct {
        // {2, 2, 0, 1} loses the repeated 2; {1} is filled up with 0 and 2; {2, 7, -1, 0} skips 7
        // and -1 and gets the missing 1 at the end; an empty order changes nothing.
        std::vector<int> order;
        QStringList names;
    } odd[] = {{{2, 2, 0, 1}, {"C1", "A2", "B3"}}, {{1}, {"B1", "A2", "C3"}}, {{2, 7, -1, 0}, {"C1", "A2", "B3"}}, {{}, {"A1", "B2", "C3"}}};
    for (const auto& c : odd) {
        a = Named({"A", "B", "C"});
        Reorder(a, c.order);
        EXPECT_EQ(NamesOf(a), c.names);
        EXPECT_EQ(a.AntalÅtgärder, 3);
        EXPECT_EQ(a.Åtgärder.at(4), nullptr);
    }

    a = Named({"A", "B", "C", "D"});
    EXPECT_TRUE(Clone(a, 2));
    EXPECT_EQ(NamesOf(a), (QStringList{"A1", "B2", "B3", "C4", "D5"}));
    // The analysis was assigned from the one Named returned, so this shows that the copy belongs
    // to a itself and not to another object.
    EXPECT_EQ(a.Åtgärder.at(3)->Parent, &a);
    Deldata(a, 1);
    EXPECT_EQ(NamesOf(a), (QStringList{"B1", "B2", "C3", "D4"}));
    EXPECT_EQ(a.Åtgärder.at(5), nullptr);
    Deldata(a, 9);
    EXPECT_EQ(a.AntalÅtgärder, 4);
    EXPECT_FALSE(Clone(a, 0));
    a = Named({"A"});
    Deldata(a, 1);
    EXPECT_EQ(a.AntalÅtgärder, 0);
    // A full table takes no copy.
    a = Named({"A"});
    // Only the count is raised, with a single slot filled, so the refusal rests on the count.
    a.AntalÅtgärder = MaxMeasures;
    EXPECT_FALSE(Clone(a, 1));
}

TEST(TotalAnalysisRules, AReassessmentKeepsTheStepsAboveTheLimitsAndMovesTheStepsNotTheMeasures)
{
    // Steps 1 to 3 ordinary, 4 and 5 heat; step 3 is below the ordinary limit.
    const struct {
        int part;
        float rate, total;
    } steps[] = {{1, 9, 90}, {1, 7, 70}, {1, 2, 20}, {2, 8, 80}, {2, 6, 60}};
    const auto run = [&](int heatLast) {
        TotalAnalysClass a = Named({"A", "B", "C", "D", "E"});
        a.AntalImplementeringar = 5;
        a.AntalÅtgärderValda = 5;
        a.TaVärmeSist = static_cast<std::int16_t>(heatLast);
        // Both total limits are 0, so only the single rate decides here, and step 3 fails with 2
        // against 5.
        a.LägstaLönsamhetInd = 5;
        a.LägstaLönsamhet = 0;
        a.LägstaLönsamhetIndVärme = 5;
        a.LägstaLönsamhetVärme = 0;
        for (int i = 1; i <= 5; ++i) {
            a.CalcPart(i) = static_cast<std::int16_t>(steps[i - 1].part);
            a.IntRänta(i) = steps[i - 1].rate;
            a.IntRäntaTot(i) = steps[i - 1].total;
            // Together with the rates above, these lines mark the step in tables of different type
            // and dimension, so a step whose tables did not all move together is noticed.
            a.ValdÅtgärd(i) = static_cast<std::int16_t>(6 - i);
            a.EnergiResult(2, i) = 100.0f * i;
            a.memory(i, 0, 0) = QStringLiteral("steg%1").arg(i);
        }
        ReassessSteps(a);
        return a;
    };
    const TotalAnalysClass a = run(1);
    EXPECT_EQ(a.AntalImplementeringar, 4);
    EXPECT_EQ(a.AntalÅtgärderValda, 4);
    // Heat steps 4 and 5 move up to places 3 and 4, and the dropped step 3 ends at 5. That place
    // lies beyond the count of 4 but is checked too, since steps change places and are not
    // overwritten.
    const int order[] = {1, 2, 4, 5, 3};
    for (int k = 1; k <= 5; ++k) {
        const int was = order[k - 1];
        EXPECT_EQ(a.CalcPart(k), steps[was - 1].part) << k;
        EXPECT_FLOAT_EQ(a.IntRänta(k), steps[was - 1].rate) << k;
        EXPECT_EQ(a.ValdÅtgärd(k), 6 - was) << k;
        EXPECT_FLOAT_EQ(a.EnergiResult(2, k), 100.0f * was) << k;
        EXPECT_EQ(a.memory(k, 0, 0), QStringLiteral("steg%1").arg(was)) << k;
    }
    // The measure list stays as it was.
    EXPECT_EQ(NamesOf(a), (QStringList{"A1", "B2", "C3", "D4", "E5"}));
    // Without heat last only the ordinary steps up to the first one below count.
    EXPECT_EQ(run(0).AntalImplementeringar, 2);
}

TEST(TotalAnalysisRules, TheRowShowsTheMeasuresGroups)
{
    TotalAnalysClass a = Named({"Tilläggsisolering", "Fönster"});
    a.Åtgärd(1).SkallGrupp = 2;
    a.Gruppnamn(1, 2) = QStringLiteral("Tak");
    TotalAnalysÅtgärdClass& b = a.Åtgärd(2);
    b.SkallGrupp = 1;
    b.KombinationsIndex = 2;
    b.EjKombinationsIndex = 3;
    // Only group 2 of kind 1 was given a name; the second measure's groups show the names the
    // analysis has from the start.
    auto group = [&a](int k, int g) { return a.Gruppnamn(k, g); };
    EXPECT_EQ(MeasureRow(a, 1, WindowTexts(), group), QStringLiteral("1 - Tilläggsisolering Tillhör Skallgrupp 2 (Tak)"));
    EXPECT_EQ(MeasureRow(a, 2, WindowTexts(), group),
              QStringLiteral("2 - Fönster Tillhör Skallgrupp 1 (Skallrupp nr 1) Tillhör Kombinationsgrupp 2 "
                             "(Kombinationsgrupp nr 2) Tillhör EjKombinationsgrupp 3 (Ej Kombinationsgrupp nr 3)"));
}

TEST(TotalAnalysisRules, TheHeatPumpFavouriteGivesFiveAlternatives)
{
    // Eight measures to begin with, so that the release of 6 to 8 is tested as well as the
    // replacing of 1 to 5.
    TotalAnalysClass a = Named({"A", "B", "C", "D", "E", "F", "G", "H"});
    EXPECT_EQ(KindOfFavourite(QStringLiteral("¤Värmepumpar")), FavouriteKind::HeatPumps);
    ASSERT_TRUE(ApplyStandardPackage(a, QStringLiteral("¤Värmepumpar"), 100, QLocale::c()));
    EXPECT_EQ(a.AntalÅtgärder, 5);
    const float costs[] = {34, 94, 114, 154, 224};
    for (int k = 1; k <= 5; ++k) {
        const TotalAnalysÅtgärdClass& m = *a.Åtgärder.at(k);
        EXPECT_EQ(m.Namn, QStringLiteral("Minskning av luftflöde till 0,3 l/sm2"));
        EXPECT_FLOAT_EQ(m.kostnad, costs[k - 1]);
        EXPECT_EQ(m.EjKombinationsIndex, 1);
        EXPECT_EQ(m.typ, 8);
        EXPECT_EQ(m.nr, k);
    }
    EXPECT_EQ(a.Åtgärder.at(6), nullptr);
    EXPECT_EQ(a.Åtgärder.at(8), nullptr);
    EXPECT_EQ(a.Gruppnamn(3, 1), QStringLiteral("Värmepump"));

    EXPECT_EQ(KindOfFavourite(QStringLiteral("*")), FavouriteKind::None);
    EXPECT_EQ(KindOfFavourite(QString()), FavouriteKind::None);
    EXPECT_EQ(KindOfFavourite(QStringLiteral("/tmp/paket.tot")), FavouriteKind::Template);
    EXPECT_EQ(KindOfFavourite(QStringLiteral("¤SKN")), FavouriteKind::Preset);
    EXPECT_EQ(KindOfFavourite(QStringLiteral("¤skn")), FavouriteKind::Unknown);
    EXPECT_FALSE(ApplyStandardPackage(a, QStringLiteral("¤XYZ"), 100, QLocale::c()));
    ASSERT_TRUE(ApplyStandardPackage(a, QStringLiteral("¤SKN"), 100, QLocale::c()));
    EXPECT_EQ(a.AntalÅtgärder, 11);
}

TEST(TotalAnalysisRules, EqualServiceLivesBecomeOneClassAndTheMeasuresFollow)
{
    TotalAnalysClass a = Named({"A", "B", "C", "D"});
    ServiceLives l;
    l.count = 4;
    l.years = {0, 20, 30, 20, 30};
    l.colours = {0, 1, 2, 3, 4};
    for (int k = 1; k <= 4; ++k)
        a.Åtgärd(k).Brukstid = static_cast<std::int16_t>(k);
    // The direct call merges a copy, so l still has four classes and StoreServiceLives has to do
    // its own merge below.
    ServiceLives copy = l;
    const std::vector<int> becomes = RemoveEqualServiceLives(copy);
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(becomes, (std::vector<int>{0, 1, 2, 1, 2}));
    StoreServiceLives(a, l, false, true);
    EXPECT_EQ(a.AntalBrukstider, 2);
    EXPECT_FLOAT_EQ(a.BrukstidsTid(1), 20);
    EXPECT_FLOAT_EQ(a.BrukstidsTid(2), 30);
    // The earlier class keeps its own colour, 2, and not the 4 of the class merged into it.
    EXPECT_EQ(a.BrukstidsFärg(2), 2);
    EXPECT_EQ(a.AnvändBrukstidsfärg, 0);
    EXPECT_EQ(a.DrawBruksLines, 1);
    const int classes[] = {1, 2, 1, 2};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(a.Åtgärder.at(k)->Brukstid, classes[k - 1]) << k;

    // A class behind a removed one moves down with it.
    ServiceLives m;
    m.count = 3;
    m.years = {0, 15, 15, 40};
    // Class 2 merges into class 1, and class 3, whose years differ, is renumbered 2 and takes its
    // 40 years along.
    EXPECT_EQ(RemoveEqualServiceLives(m), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(m.count, 2);
    EXPECT_FLOAT_EQ(m.years[2], 40);
}

}  // namespace
}  // namespace kr7

/*
 * Checks the windowless scenario run from its counts to its texts. The counts of one small design
 * pass through CountCases for the totals and MakeCases for the cases themselves, and most tests
 * change single rows of that design to reach a limit or a rounding rule. The text tests compare
 * whole sentences with the language files the program ships, so a changed wording there shows up
 * here. The timing test replaces both the calculation and the clock, which lets it run without
 * waiting.
 */
#include "runs/scenario/scenario.h"

#include "core/testing/shipped_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kr7::scenario {
namespace {

// Five climates, two type buildings and five steps, with one variant in every parameter row: 5 × 2
// × 5 = 50 cases, 5 of them per type building.
Counts DesignCounts() { return {5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}; }

// With a single facade variant the factor is 1 even though the variant table is empty, so the step
// alone sets the UA factor.
TEST(Scenario, TheDesignCountsGiveFiftyCasesWithFallingUaFactors)
{
    const CaseCounts n = CountCases(DesignCounts());
    EXPECT_EQ(n.perBuilding, 5);
    EXPECT_EQ(n.total, 50);
    const Cases c = MakeCases(DesignCounts(), VariantTable());
    ASSERT_EQ(c.cases.size(), 50u);
    const float factors[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
    for (std::size_t i = 0; i < c.cases.size(); ++i) {
        // The step is the innermost loop, so the factors repeat every five cases. The building
        // changes next (index 5 is building 2, step 1) and the climate last (index 49 is climate
        // 5, building 2, step 5).
        EXPECT_FLOAT_EQ(c.cases[i].uaFactor, factors[i % 5]) << i;
        EXPECT_TRUE(c.cases[i].facadeText.isEmpty());
    }
    EXPECT_EQ(c.cases[49].climate, 5);
    EXPECT_EQ(c.cases[49].building, 2);
    EXPECT_EQ(c.cases[5].building, 2);
}

TEST(Scenario, CountsThatGiveNoSensibleCaseAreRefused)
{
    Counts c = DesignCounts();
    c[11] = 11;  // step 11 gives the factor 0
    EXPECT_EQ(MakeCases(c, VariantTable()).errorText, NoFactorText);
    EXPECT_TRUE(MakeCases(c, VariantTable()).cases.empty());
    c[11] = 10;
    EXPECT_EQ(MakeCases(c, VariantTable()).errorText, 0);
    // Facade variants never stored have the factor 0.
    Counts f = DesignCounts();
    f[5] = 2;
    EXPECT_EQ(MakeCases(f, VariantTable()).errorText, NoFactorText);
    // The variant table has columns 1..5 only, so a sixth facade variant has no share or factor to
    // read.
    f[5] = 6;
    EXPECT_EQ(MakeCases(f, VariantTable()).errorText, TooManyFacadesText);
    Counts many = DesignCounts();
    // 111 climates make 111 × 2 × 5 = 1110 cases, far below MaxCases; it is the limit of 110
    // climates that refuses them.
    many[0] = 111;
    EXPECT_EQ(MakeCases(many, VariantTable()).errorText, TooManyText);
    // More cases than a run holds are refused before any is made; rows whose loops do not run make
    // none, however large the others.
    const struct {
        // Counts for rows 2..4, multiplied by the 50 cases of the design. 10 × 20 gives 10 000
        // cases, and a third count of 1.5 leaves that unchanged because its loop runs once. 100 ×
        // 201 gives 1 005 000, just past MaxCases. A count of 0.5 runs no loop, so the result is
        // an empty list without an error.
        std::array<double, 3> rows234;
        int error;
    } sizes[] = {{{10, 20, 1}, 0}, {{10, 20, 1.5}, 0}, {{100, 201, 1}, TooManyCasesText},
                 {{1e6, 1e6, 1e6}, TooManyCasesText}, {{1e6, 1e6, 0.5}, 0}};
    for (const auto& size : sizes) {
        Counts big = DesignCounts();
        std::copy(size.rows234.begin(), size.rows234.end(), big.begin() + 2);
        const Cases made = MakeCases(big, VariantTable());
        EXPECT_EQ(made.errorText, size.error) << size.rows234[0] << " " << size.rows234[1] << " " << size.rows234[2];
        EXPECT_EQ(made.cases.size(), size.error ? 0u : std::size_t(LoopedCases(big)));
        // The rounded counts stay within what a 32-bit count holds.
        EXPECT_GE(CountCases(big).total, 0);
    }
}

TEST(Scenario, FacadeVariantsScaleTheStepsAndNameThemselves)
{
    VariantTable v;
    const auto standard = StandardValues(3);
    for (int k = 1; k <= 3; ++k) {
        // StandardValues counts from 0 and the table from 1. The texts carry a decimal point,
        // which toFloat reads whatever the system's locale.
        v.VariantPart(5, k) = standard[std::size_t(k - 1)].first.toFloat();
        v.VariantTrim(5, k) = standard[std::size_t(k - 1)].second.toFloat();
    }
    Counts c = DesignCounts();
    c[0] = 1;
    c[1] = 1;
    c[5] = 3;
    c[11] = 2;
    // The locale is given because the facade text takes its decimal comma from it; the system's
    // own could write a point.
    const Cases cases = MakeCases(c, v, QLocale(QLocale::Swedish));
    ASSERT_EQ(cases.cases.size(), 6u);
    // Steps run inside facade variants: indices 0 and 1 are variant 1 at steps 1 and 2 (0.9 and
    // 0.9 × 0.9), index 5 is variant 3 at step 2 (1.1 × 0.9).
    EXPECT_FLOAT_EQ(cases.cases[0].uaFactor, 0.9f);
    EXPECT_FLOAT_EQ(cases.cases[1].uaFactor, 0.9f * 0.9f);
    EXPECT_FLOAT_EQ(cases.cases[5].uaFactor, 1.1f * 0.9f);
    EXPECT_EQ(cases.cases[0].facadeText, QStringLiteral("\tFasadarea(0,3;0,9)"));
    // 1.5 doubles the count (rounded to even) but its loop runs once; 2,5 reads as 2.
    Counts half = DesignCounts();
    half[2] = 1.5;
    // Rounding follows each multiplication: 1.5 becomes 2 at once, and 2 × 5 steps is 10. Rounded
    // only at the end, 7.5 would give 8.
    EXPECT_EQ(CountCases(half).perBuilding, 10);
    EXPECT_EQ(MakeCases(half, VariantTable()).cases.size(), 50u);
    EXPECT_DOUBLE_EQ(ReadCount(QStringLiteral("2,5")), 2);
    EXPECT_DOUBLE_EQ(ReadCount(QString()), 0);
    // Counts past a 32-bit float, and past any number, are no counts.
    for (const char* text : {"1e40", "-1e40", "1e400", "-1e400"})
        EXPECT_FALSE(ReadableCount(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_EQ(ReadableCount(QStringLiteral("2,5")), 2.0);
    // 3e38 still fits, as the largest 32-bit float is about 3.4e38. A text without a number reads
    // as 0 and is not refused.
    EXPECT_EQ(ReadableCount(QStringLiteral("3e38")), 3e38);
    EXPECT_EQ(ReadableCount(QStringLiteral("x")), 0.0);
}

TEST(Scenario, DurationAndGroupedNumberTexts)
{
    testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    ASSERT_TRUE(swedish.loaded());
    ASSERT_TRUE(english.loaded());
    const Texts& sv = swedish.texts();
    const Texts& en = english.texts();
    const struct {
        // Only the two largest units are shown: 86399 s drops its 59 seconds, and 140000 s is one
        // day and 53600 s, cut to 14 hours. Seconds are rounded, so 0.7 shows as 1 and the 59.6
        // left over from 3599.6 shows as 60 beside an unchanged 59 minutes.
        double seconds;
        const char* swedish;
        const char* english;
    } durations[] = {{86399, "23timmar 59minuter ", "23 hours 59 minutes "},
                     {140000, "1 dagar och 14 timmar", "1 days and 14 hours"},
                     {3599.6, "59minuter 60sekunder ", "59 minutes 60 seconds "},
                     {59, "59sekunder ", "59 seconds "},
                     {0, "0sekunder ", "0 seconds "},
                     {0.7, "1sekunder ", "1 seconds "}};
    for (const auto& d : durations) {
        EXPECT_EQ(TimSTr(d.seconds, sv), QString::fromUtf8(d.swedish)) << d.seconds;
        EXPECT_EQ(TimSTr(d.seconds, en), QString::fromUtf8(d.english)) << d.seconds;
    }
    EXPECT_EQ(LargeStr(-1234), QStringLiteral("-1 234"));
    // The minus sign counts as a digit of the grouping.
    EXPECT_EQ(LargeStr(-123), QStringLiteral("- 123"));
    EXPECT_EQ(LargeStr(1000000), QStringLiteral("1 000 000"));
    // The last nine digits are split into threes; what stands before them stays together.
    EXPECT_EQ(LargeStr(1234567890123.0), QStringLiteral("1234 567 890 123"));
    EXPECT_EQ(LargeStr(5), QStringLiteral("5"));

    // At 0.14 s a calculation, 5 take 0.7 s, shown as 1, and 50 take 7 s.
    const QStringList texts = EstimateTexts(DesignCounts(), sv);
    EXPECT_EQ(texts[0], QStringLiteral("För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 1sekunder "));
    EXPECT_EQ(texts[1], QStringLiteral("För hela scenariot  behövs 50 st beräkningar. Detta tar ca 7sekunder "));
    Counts empty{};
    EXPECT_EQ(EstimateTexts(empty, sv)[1], QStringLiteral("För hela scenariot  behövs 0 st beräkningar. Detta tar ca 0sekunder "));
    EXPECT_EQ(EstimateTexts(DesignCounts(), en)[1],
              QStringLiteral("For the whole scenario 50 calculations are needed. This takes about 7 seconds "));
    // Counts each within a float whose product is not: the estimate says so, never 0 calculations; a
    // count of 0 beside them still makes the product 0.
    {
        Counts huge = DesignCounts();
        // The product of the two rows is 1e40, past the largest 32-bit float.
        huge[2] = huge[3] = 1e20;
        const QStringList sv2 = EstimateTexts(huge, sv), en2 = EstimateTexts(huge, en);
        EXPECT_EQ(sv2[0], QStringLiteral("För varje typbyggnad  behövs fler beräkningar än ett tal rymmer."));
        EXPECT_EQ(sv2[1], QStringLiteral("För hela scenariot  behövs fler beräkningar än ett tal rymmer."));
        EXPECT_EQ(en2[0], QStringLiteral("For each type building more calculations are needed than a number holds."));
        EXPECT_EQ(en2[1], QStringLiteral("For the whole scenario more calculations are needed than a number holds."));
        // Within the float per type building, past it for the whole scenario.
        Counts wide = DesignCounts();
        // Per type building the product is 1e37 × 5 = 5e37, which fits but prints with the digits
        // of the nearest 32-bit float. The 1e20 climates then carry the whole scenario past the
        // limit.
        wide[2] = 1e37;
        wide[0] = 1e20;
        EXPECT_TRUE(EstimateTexts(wide, sv)[0].startsWith(QStringLiteral("För varje typbyggnad  behövs 49999998"))) << EstimateTexts(wide, sv)[0].toStdString();
        EXPECT_EQ(EstimateTexts(wide, sv)[1], sv2[1]);
        huge[4] = 0;
        EXPECT_EQ(EstimateTexts(huge, sv)[0], QStringLiteral("För varje typbyggnad  behövs 0 st beräkningar. Detta tar ca 0sekunder "));
        EXPECT_EQ(EstimateTexts(huge, sv)[1], QStringLiteral("För hela scenariot  behövs 0 st beräkningar. Detta tar ca 0sekunder "));
    }
    // 40 calculations remain at 2 s each, so 80 s. Seconds after minutes are written with two
    // digits, as in the 01 of 61 s.
    EXPECT_EQ(ProgressText(10, 50, 2, 61, sv),
              QStringLiteral("Nar är det 10(50) beräkningar gjorda. beräknad återstående tid är 1minuter 20sekunder \r\n"
                             "total åtgången tid är 1minuter 01sekunder "));
    EXPECT_EQ(EndText(50, 7, sv), QStringLiteral("Totalt antal beräkningar 50 Total åtgången tid är 7sekunder "));
    EXPECT_EQ(EndText(50, 7, en), QStringLiteral("Total number of calculations 50 Total time used is 7 seconds "));

    // 3 s over 4000 runs is 0.00075 s, below 0.001, so the fallback is returned.
    EXPECT_DOUBLE_EQ(SecondsPerRun(3, 4000, 0.15), 0.15);
    EXPECT_DOUBLE_EQ(SecondsPerRun(3, 1, 0.15), 3);
    EXPECT_EQ(ScenarioClimateNumber(3), 37405);
    EXPECT_EQ(ScenarioClimateNumber(9), 37411);
    EXPECT_EQ(TypeBuildingFileName(7), TypeBuildingFileName(5));
    // 123456 Wh is 123.456 kWh, rounded to two decimals. An empty facade text adds no column, so
    // one tab stands between label and result.
    EXPECT_EQ(CaseLine(QStringLiteral("Malmö"), 2, QString(), 123456, sv, QLocale(QLocale::Swedish)),
              QStringLiteral("Malmö\tTypbyggnad2.kr7\tResultat =123,46 kWh/m²"));
    EXPECT_EQ(CaseLine(QStringLiteral("Lund"), 2, QString(), 123456, en, QLocale(QLocale::English)),
              QStringLiteral("Lund\tTypeBuilding2.kr7\tResult =123.46 kWh/m²"));
}

TEST(Scenario, TheCalculationTimeIsMeasuredOverMoreThanTwoWholeSeconds)
{
    // A whole second, so that startMs alone decides where in its second a measurement begins.
    const QDateTime t0(QDate(2016, 5, 1), QTime(12, 0, 0));
    const struct {
        int startMs;  // where in its second the measurement starts
        double msPerCalculation;
        int runs;
        double seconds;
    } cases[] = {
        {0, 3500, 1, 3},       // one long calculation: the whole seconds passed, at least 3
        {0, 1000, 3, 1},       // three seconds after three: 3 / 3
        {0, 0.75, 4000, 0.15}, // 4000 within 3 whole seconds: below 0.001, so 0.15
        {900, 700, 3, 1},      // 12:00:00.9 to 12:00:03.0 passes three second boundaries in 2.1 s
    };
    for (const auto& c : cases) {
        // The simulated clock is kept in fractions and rounded only when read; rounding each step
        // of 0.75 ms would change the number of runs.
        double ms = c.startMs;
        int runs = 0;
        // Only a calculation moves the clock. The measurement ends when the third second boundary
        // is passed, since two are not yet more than two.
        const double s = MeasureSecondsPerRun([&] { ++runs, ms += c.msPerCalculation; },
                                              [&] { return t0.addMSecs(qint64(std::llround(ms))); });
        EXPECT_EQ(runs, c.runs) << c.msPerCalculation;
        EXPECT_DOUBLE_EQ(s, c.seconds) << c.msPerCalculation;
    }
    // Position counts, not length: 200 ms across a boundary is one second, 899 ms inside a single
    // second is none.
    EXPECT_EQ(SecondsBetween(t0.addMSecs(900), t0.addMSecs(1100)), 1);
    EXPECT_EQ(SecondsBetween(t0.addMSecs(100), t0.addMSecs(999)), 0);
}

}  // namespace
}  // namespace kr7::scenario

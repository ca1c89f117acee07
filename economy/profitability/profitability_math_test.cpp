#include "economy/profitability/profitability_math.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr7::profitability {
namespace {

TEST(AnnuityFactor, FollowsTheClosedFormAndItsLimits)
{
    const struct {
        float r, n, expected;
    } cases[] = {{5, 10, 7.721735f}, {-5, 10, 13.40365f}, {3, 25, 17.41315f}, {0, 10, 10},
                 {0.00005f, 10, 10},  {5, 0, 0},            {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(AnnuityFactor(c.r, c.n), c.expected, 1e-4) << c.r << " " << c.n;
}

TEST(KalcylRanta, FindsTheRateAtWhichTheSavingPaysBack)
{
    const struct {
        float X;
        double n;
        float expected, tolerance;
    } cases[] = {
        {7.721735f, 10, 4.9999995f, 1e-5f},  // the annuity factor of 5 % over 10 years
        {6, 10.5, 11.199f, 0.002f},          // a fractional period goes through logarithms
        {12, 10, -3.1846f, 0.001f},          // no payback at 0 %: the coarse search first
        {40, 30, -1.7639f, 0.001f},
        {100, 80, -10.01f, 1e-4f},  // the coarse value, ended by the far-below-zero guard
        {-5, 10, 30000.02f, 0.05f},
        {-50, 10, 19.99f, 0.01f},
        {10, 10, 0, 0},             // pays back exactly at 0 %
        {1, 0, -9999, 0},           // no period
        {1, 0.0005, -1e25f, 1e19f}, // a period too short to reckon with
        {0.0005f, 10, 99999, 0},    // no payback ratio
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_NEAR(KalcylRänta(c.X, c.n, &error), c.expected, c.tolerance) << c.X << " " << c.n;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    // The rate checks out against the annuity factor it came from (ratio 1.000).
    const float rate = KalcylRänta(6, 10.5);
    EXPECT_NEAR(AnnuityFactor(rate, 10.5) / 6.0f, 1.0f, 1e-4);
}

TEST(KalcylRanta, AnInvalidPowerGivesNoRateAndTheMessageOfItsStep)
{
    // 1 + R turns negative in the coarse search while the period is fractional.
    QString error;
    EXPECT_EQ(KalcylRänta(40, 1.5, &error), NoRate);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Invalid procedure call or argument vid steg 100"))) << error.toStdString();
    // A period that is no number.
    error.clear();
    EXPECT_EQ(KalcylRänta(5, QStringLiteral("tio"), &error), NoRate);
    EXPECT_FALSE(error.isEmpty());
    // An empty period reads as 0.
    EXPECT_EQ(KalcylRänta(5, QString(), &error), -9999.0f);
}

TEST(PresentValues, InvestmentsWithRenewalsAndRestValue)
{
    const struct {
        float years, investment, life, rate;
        std::int16_t rest;
        float expected;
    } cases[] = {
        {10, 1000, 20, 5, 1, 693.04f},  {10, 1000, 20, 5, 0, 1000},  {10, 1000, -20, 5, 1, 693.04f},
        {25, 1000, 10, 5, 1, 1843.15f}, {30, 1000, 10, 5, 1, 1990.80f}, {0, 1000, 10, 5, 1, 0},
        {0, 1000, -10, 5, 1, 1000},     {10, 1000, 0, 5, 1, 1000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(NuValueInvest(c.years, c.investment, c.life, c.rate, c.rest), c.expected, 0.01)
            << c.years << " " << c.life << " " << c.rest;
    // By hand: 1000 + 1000/1.05^10 + 1000/1.05^20 - 0.5 * 1000/1.05^25 = 1843.15.
}

TEST(PresentValues, YearlyAmountsWithPriceIncrease)
{
    EXPECT_NEAR(NuValueEnergykost(10, 100, 5, 0), 772.17, 0.01);
    EXPECT_NEAR(NuValueEnergykost(10, 100, 5, 2), 855.59, 0.01);
    EXPECT_FLOAT_EQ(NuValueEnergykost(10, 100, 3, 0, 3), 100);  // no real interest
    EXPECT_FLOAT_EQ(NuValueEnergykost(0, 100, 5, 0), 100);
    // A price increase equal to the rate: the closed form's limit, not a division by zero.
    EXPECT_NEAR(NuValueEnergykost(10, 100, 5, 5), 1000, 0.01);
}

TEST(InternalRates, OneMeasureAgainstItsSaving)
{
    EXPECT_NEAR(Itteration_1(1000, 150, 10, 20, 0, 0, 1, 0), 8.144, 0.01);
    EXPECT_NEAR(Itteration_1(1000, 150, 10, 20, 0, 0, 1, 1), 12.17, 0.02);
    EXPECT_EQ(Itteration_1(1000, 50, 10, 20, 0, 0, 1, 0), 0);
    EXPECT_EQ(Itteration_1(1000, 20000, 10, 20, 0, 0, 1, 0), 2000);
    EXPECT_NEAR(Calc(0.15, 10), 8.144, 0.001);
    EXPECT_EQ(Calc(0.05, 10), 0);  // below the zero-interest recovery
    EXPECT_EQ(Calc(0.5, 10), 0);   // about 49 %, beyond the search
    EXPECT_NEAR(Pcalc(0.1), 10, 1e-4);
    EXPECT_NEAR(Pcalc(0.25), 4.0, 0.01);
    // A ratio no period up to 40 years meets ends the search instead of halving without end.
    const float none = Pcalc(0.001);
    EXPECT_GT(none, 39.9f);
    EXPECT_LE(none, 40.0f);
}

TEST(InternalRates, MeasuresTakenTogether)
{
    // One measure gives its own rate: the same as the capital-recovery search.
    const std::vector<SheetMeasure> one{{150, 1000, 10}};
    EXPECT_NEAR(KalcylRäntaAccN(one), Calc(0.15, 10), 0.01);
    // Two measures: 1000 kr paying 150 a year over 10 years and 2000 kr paying 200 over 20 years.
    const std::vector<SheetMeasure> two{{150, 1000, 10}, {200, 2000, 20}};
    const float r = KalcylRäntaAccN(two);
    EXPECT_NEAR(150 * AnnuityFactor(r, 10) + 200 * AnnuityFactor(r, 20), 3000, 3000 * 0.001);
    EXPECT_EQ(KalcylRäntaAccN({}), NoRate);
    const std::vector<SheetMeasure> free{{150, 0, 10}};
    EXPECT_EQ(KalcylRäntaAccN(free), NoRate);
    const std::vector<SheetMeasure> tooMany(514, SheetMeasure{1, 1, 1});
    EXPECT_THROW(KalcylRäntaAccN(tooMany), SubscriptError);
}

TEST(CalculatorValues, NumberTextsFollowTheMagnitude)
{
    const QLocale c = QLocale::c();
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},           {5e-11, "0"},           {0.5, "0.500"},          {-0.5, "-0.500"},
                 {12.34, "12.3"},    {5e-5, "0.000050000"},  {5e-4, "0.000500"},      {1234, "1234"},
                 {2500000, "2500E+3"}, {25000000, "25.00E+6"}, {5e12, "5.00E+12"}};
    for (const auto& t : cases)
        EXPECT_EQ(NStr(t.value, c), QString::fromLatin1(t.text)) << t.value;
    EXPECT_EQ(NStr(0.5, QLocale(QLocale::Swedish)), QStringLiteral("0,500"));
}

TEST(CalculatorValues, ReadingRoundingStepsAndUnits)
{
    EXPECT_DOUBLE_EQ(NVal(QStringLiteral("3,5")), 3.5);
    EXPECT_DOUBLE_EQ(NVal(QString()), 0);
    EXPECT_DOUBLE_EQ(NVal(QStringLiteral("12 kr")), 12);
    EXPECT_EQ(FLOOR(2.5), 2);
    EXPECT_EQ(FLOOR(-2.5), -3);
    EXPECT_EQ(FLOOR(0), 0);
    EXPECT_THROW(FLOOR(40000), OverflowError);
    EXPECT_NEAR(Log10(1000), 3, 1e-12);
    EXPECT_THROW(Log10(0), RuntimeError);
    const struct {
        std::int16_t index;
        float space;
        std::int16_t next;
    } steps[] = {{5, 0.001f, 6}, {9, 0.0005f, 14}, {2, 0.002f, 5}, {20, 0.002f, 30}, {30, 0.002f, 50}};
    for (const auto& s : steps)
        EXPECT_EQ(NextR(s.index, s.space), s.next) << s.index;
    EXPECT_FLOAT_EQ(UnitToBase(0, 2.5f), 2500);
    EXPECT_FLOAT_EQ(UnitFromBase(0, 2500), 2.5f);
    EXPECT_FLOAT_EQ(UnitToBase(1, 2.5f), 2500000);
    EXPECT_FLOAT_EQ(UnitToBase(2, 2.5f), -1e25f);
    EXPECT_FLOAT_EQ(UnitFromBase(2, 2.5f), -1e25f);
}

}  // namespace
}  // namespace kr7::profitability

#include "engine/aggregation/month_weighting.h"

#include "engine/driver/calc_rig_test.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Class 4 falls in January (30 %), July (50 %) and December (20 %); class -6 never occurs.
struct WeightingTest : ::testing::Test, CalcRig<NumberTexts> {
    void SetUp() override
    {
        auto& w = tables.climateStep.Kv_MonthShare;
        w(0, 1, 4) = 0.3f;
        w(0, 7, 4) = 0.5f;
        w(0, 12, 4) = 0.2f;
        climate.Kv_MonthClassHours(0, 4) = 100;
        tables.climateStep.Kv_FikHours(1, 4) = 40;
        tables.MonthDistrub_Factors.fill(1);
        ctx.USERDAY_I = 2;
    }
    const FysikalClass& month(int m, const char* name = "LightPart", int d = 2)
    {
        return *results.MonthResults(d, m).Unit(prompt, QString::fromLatin1(name), 0, 0);
    }
    float yearEnergy(const char* name, int dayPart)
    {
        float e = 0;
        for (int m = 1; m <= 12; ++m)
            e += month(m, name).Ene(dayPart);
        return e;
    }
};

TEST_F(WeightingTest, ACaseSpreadOverItsMonthsSumsToItsYear)
{
    AddGainPart(ctx, QStringLiteral("LightPart"), 2.5f, 40, 4, 1, 0, 0);
    EXPECT_NEAR(yearEnergy("LightPart", 1), 2.5 * 40, 1e-4);
    EXPECT_FLOAT_EQ(month(7).Ene(1), 2.5f * 40 * 0.5f);
    EXPECT_FLOAT_EQ(month(7).Eff(1), 2.5f);
    // Months without the class, the whole day, the night part and the other day type stay empty.
    EXPECT_FLOAT_EQ(month(3).Ene(1), 0);
    EXPECT_FLOAT_EQ(month(3).Eff(1), 0);
    EXPECT_FLOAT_EQ(month(7).Ene(0), 0);
    EXPECT_FLOAT_EQ(month(7).Ene(2), 0);
    EXPECT_FLOAT_EQ(month(7, "LightPart", 1).Ene(1), 0);
    EXPECT_FLOAT_EQ(month(0).Ene(1), 0);
}

TEST_F(WeightingTest, IndexedQuantitiesAreReachedByTheirIndexes)
{
    AddGainPart(ctx, QStringLiteral("Transmission"), 1, 10, 4, 2, 1, 3);
    EXPECT_FLOAT_EQ(results.MonthResults(2, 1).Transmission(1, 3)->Ene(2), 3);
    EXPECT_FLOAT_EQ(results.MonthResults(2, 1).Transmission(1, 4)->Ene(2), 0);
}

TEST_F(WeightingTest, MonthOperatingTimes)
{
    project.kr.MonthDistrub_Control(1) = 1;
    auto& share = tables.MonthDistrub_Factors;
    share(1, 7) = 0;  // no lighting in July

    AddGainPart(ctx, QStringLiteral("LightPart"), 2, 40, 4, 1, 0, 0);
    EXPECT_FLOAT_EQ(month(7).Ene(1), 0);
    EXPECT_FLOAT_EQ(month(7).Eff(1), 2);  // the power still counts
    EXPECT_FLOAT_EQ(month(1).Ene(1), 2 * 40 * 0.3f);
    // A quantity without a month column runs the whole year.
    AddGainPart(ctx, QStringLiteral("FanPart"), 2, 40, 4, 1, 0, 0);
    EXPECT_FLOAT_EQ(month(7, "FanPart").Ene(1), 2 * 40 * 0.5f);

    // With a building that stands still some months the class's hours and the month's total operating
    // share replace the case's hours.
    share(0, 0) = 0.5f;
    share(0, 12) = 0.25f;
    AddGainPart(ctx, QStringLiteral("CoolCh"), 1, 999, 4, 1, 0, 0);
    EXPECT_FLOAT_EQ(month(12, "CoolCh").Ene(1), 40 * 0.25f * 0.2f);
    EXPECT_FLOAT_EQ(month(1, "CoolCh").Ene(1), 40 * 0.3f);
}

TEST_F(WeightingTest, MonthMaximumAndCostFollowTheClassesMonths)
{
    SetMonthMax(ctx, QStringLiteral("HeatBatt"), 7, 4, 2, 0, 0);
    SetMonthMax(ctx, QStringLiteral("HeatBatt"), 5, 4, 2, 0, 0);
    EXPECT_FLOAT_EQ(month(12, "HeatBatt").Eff(2), 7);
    EXPECT_FLOAT_EQ(month(12, "HeatBatt").Maxeff(2), 0);  // the power, not the maximum power
    EXPECT_FLOAT_EQ(month(6, "HeatBatt").Eff(2), 0);

    FysikalClass& cost = *results.MonthResults(2, 7).CoolMachEl();
    cost.setKostEff(1, 4);
    cost.setKostEne(1, 6);
    CalcMonthCost(ctx, QStringLiteral("CoolMachEl"), 0.5f, 4, 1, 0, 0);
    EXPECT_FLOAT_EQ(cost.KostEff(1), 2);
    EXPECT_FLOAT_EQ(cost.KostEne(1), 3);

    // A class that does not occur in the year changes nothing, even where a month share says otherwise.
    tables.climateStep.Kv_MonthShare(0, 7, -6) = 1;
    SetMonthMax(ctx, QStringLiteral("HeatBatt"), 9, -6, 2, 0, 0);
    CalcMonthCost(ctx, QStringLiteral("CoolMachEl"), 0, -6, 1, 0, 0);
    EXPECT_FLOAT_EQ(month(7, "HeatBatt").Eff(2), 7);
    EXPECT_FLOAT_EQ(cost.KostEff(1), 2);
}

// A spread worked out once books each quantity exactly as the call by name does, month operating
// columns included; day type 1 takes the calls by name, day type 2 the spread.
TEST_F(WeightingTest, ASpreadBooksAsTheCallByName)
{
    project.kr.MonthDistrub_Control(1) = 1;
    tables.MonthDistrub_Factors(1, 7) = 0.25f;
    tables.MonthDistrub_Factors(0, 12) = 0.5f;
    const struct {
        const char* name;
        std::int16_t i1, i2;
    } rows[] = {{"LightPart", 0, 0}, {"FanPart", 0, 0}, {"Transmission", 2, 24}, {"Vent", 1, 0}};
    for (const auto& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        ctx.USERDAY_I = 1;
        AddGainPart(ctx, name, 1.7f, 13.3f, 4, 2, r.i1, r.i2);
        ctx.USERDAY_I = 2;
        const MonthSpread spread = GainSpread(ctx, name, 13.3f, 4, 2);
        EXPECT_EQ(spread.count, 3);
        AddGainPart(ctx, spread, name, 1.7f, 2, r.i1, r.i2);
        for (int m = 1; m <= 12; ++m) {
            const auto& byName = *results.MonthResults(1, m).Unit(prompt, name, r.i1, r.i2);
            const auto& bySpread = *results.MonthResults(2, m).Unit(prompt, name, r.i1, r.i2);
            EXPECT_EQ(byName.Ene(2), bySpread.Ene(2)) << r.name << " month " << m;
            EXPECT_EQ(byName.Eff(2), bySpread.Eff(2)) << r.name << " month " << m;
        }
    }
    EXPECT_FLOAT_EQ(month(7, "LightPart").Ene(2), 1.7f * 13.3f * 0.25f * 0.5f);
}

// A row of quantities booked at once, and peaks over the class's months worked out once, land exactly
// where one call per quantity puts them; day type 1 takes the single calls, day type 2 the row.
TEST_F(WeightingTest, ARowAndTheClassMonthsBookAsOneCallPerQuantity)
{
    const QString name = QStringLiteral("Transmission");
    const float losses[] = {1.5f, -0.25f, 3.0f};
    ctx.USERDAY_I = 1;
    for (std::int16_t n = 0; n < 3; ++n) {
        AddGainPart(ctx, name, losses[n], 13.3f, 4, 2, 1, std::int16_t(22 + n));
        SetMonthMax(ctx, name, losses[n] * 2, 4, 2, 2, std::int16_t(22 + n));
    }
    ctx.USERDAY_I = 2;
    AddGainParts(ctx, GainSpread(ctx, name, 13.3f, 4, 2), name, losses, 3, 2, 1, 22);
    const MonthSpread months = ClassMonths(ctx, 4);
    EXPECT_EQ(months.count, 3);
    for (std::int16_t n = 0; n < 3; ++n)
        SetMonthMax(ctx, months, name, losses[n] * 2, 2, 2, std::int16_t(22 + n));
    for (int m = 1; m <= 12; ++m)
        for (int i1 = 1; i1 <= 2; ++i1)
            for (int i2 = 22; i2 <= 24; ++i2) {
                const FysikalClass& one = *results.MonthResults(1, m).Transmission(i1, i2);
                const FysikalClass& row = *results.MonthResults(2, m).Transmission(i1, i2);
                EXPECT_EQ(one.Ene(2), row.Ene(2)) << m << " " << i1 << " " << i2;
                EXPECT_EQ(one.Eff(2), row.Eff(2)) << m << " " << i1 << " " << i2;
            }
    EXPECT_FLOAT_EQ(results.MonthResults(2, 7).Transmission(1, 24)->Ene(2), 3.0f * 13.3f * 0.5f);
    EXPECT_FLOAT_EQ(results.MonthResults(2, 7).Transmission(2, 24)->Eff(2), 6.0f);
    // A class that does not occur in the year has no months.
    EXPECT_EQ(ClassMonths(ctx, -6).count, 0);
}

TEST_F(WeightingTest, AnUnknownQuantityIsShownAndIsTheCallersError)
{
    EXPECT_THROW(AddGainPart(ctx, QStringLiteral("Nonsense"), 1, 1, 4, 1, 0, 0), RuntimeError);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Cant understand Resultclass get unit call Nonsense")));
    EXPECT_THROW(AddGainPart(ctx, QStringLiteral("LightPart"), 1, 1, 4, 3, 0, 0), SubscriptError);
}

}  // namespace
}  // namespace kr7

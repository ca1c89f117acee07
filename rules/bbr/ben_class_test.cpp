/*
 * Checks the normal-use values of a building category: those fixed per category, those mixed from
 * room shares, and their transfer into the climate control's temperature limits. The tests pass a
 * category code directly to the lookups, while Active and SetBen go by the stored ByggnadsIndex.
 * Mixed categories need at least one share set first, since their means divide by the sum of the
 * shares.
 */
#include "rules/bbr/ben_class.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(BENClass, NewObject)
{
    BEN_Class ben;
    EXPECT_FALSE(ben.Active());
    EXPECT_EQ(ben.BEN_Version, QStringLiteral("1.0"));
    EXPECT_FLOAT_EQ(ben.HW_MonthValue(0), 0.0f);
    EXPECT_FLOAT_EQ(ben.HW_MonthValue(7), 0.70f);
    EXPECT_FLOAT_EQ(ben.HW_Multiplikator(2), 25.0f);
    ben.ByggnadsIndex = -1;
    EXPECT_FALSE(ben.Active());
    ben.ByggnadsIndex = 3;
    EXPECT_TRUE(ben.Active());
    // The month factors run from 0 to 12, so 13 is the first index past the end.
    EXPECT_THROW(ben.HW_MonthValue(13), SubscriptError);
    EXPECT_THROW(ben.setHW_Multiplikator(4, 1), SubscriptError);
    EXPECT_EQ(BEN_Class::Lista_BenBuildings().size(), 7);
}

TEST(BENClass, FixedCategories)
{
    BEN_Class ben;
    for (int code : {0, 3, 7})
        EXPECT_DOUBLE_EQ(ben.Innetemperatur(code), 21.0) << code;
    EXPECT_DOUBLE_EQ(ben.Innetemperatur(1), 20.0);
    EXPECT_DOUBLE_EQ(ben.Innetemperatur_Tid(6), 0.625);
    EXPECT_DOUBLE_EQ(ben.Luftflöde(3), 1.3);
    EXPECT_FLOAT_EQ(ben.Tappvarmvatten_Energi(2), 25.0);
    EXPECT_FLOAT_EQ(ben.PersonNärvaro(9), 80.0f);
    // Two different counts in separate places show that each takes its own factor: 14.2 + 4.36 =
    // 18.56.
    ben.ApartmentCounts = {10, 0, 2, 0, 0};
    // 10 × 1.42 + 2 × 2.18
    EXPECT_NEAR(ben.PersonVärme(2), 18.56f, 1e-4);
}

TEST(BENClass, MixedMeansWeighTheRoomShares)
{
    BEN_Class university;
    // Shares are weights and need not add up to 1: two equal ones total 2 and each counts half.
    university.Andel_Undervisning = 1;
    university.Andel_Kontor = 1;
    EXPECT_DOUBLE_EQ(university.Innetemperatur(6), 21.5);
    EXPECT_DOUBLE_EQ(university.Innetemperatur_EjDrift(6), 20.0);
    EXPECT_FLOAT_EQ(university.Verksamhetssenergi(6), 48.5f);
    EXPECT_FLOAT_EQ(university.Andel_Total, 2.0f);

    BEN_Class preschool;
    // With a single share the mean is that room type's own value.
    preschool.Andel_Teknik = 1;
    EXPECT_DOUBLE_EQ(preschool.Innetemperatur(4), 18.0);
    EXPECT_FLOAT_EQ(preschool.Verksamhetssenergi(4), 0.0f);
    EXPECT_NEAR(preschool.Luftflöde(4), 0.35, 1e-12);
}

TEST(BENClass, SharesOfZeroAreRefusedNotDividedBy)
{
    BEN_Class school;
    EXPECT_THROW(school.Innetemperatur(5), DivisionByZeroError);
    EXPECT_FLOAT_EQ(school.Andel_Total, 0.0f);
    // This value needs no shares, so it is still given where the mean temperature throws.
    EXPECT_FLOAT_EQ(school.Luftflöde_ForceringsTid(5), 0.1259f);
    EXPECT_THROW(school.PersonVärmePerPerson(4), DivisionByZeroError);
}

TEST(BENClass, CopyOfTakesCategoryAndFirstTwelveFactors)
{
    BEN_Class source;
    source.ByggnadsIndex = 5;
    // Each factor gets a distinct value; the source's factor 12 becomes 14, yet the copy keeps its
    // initial 1.16.
    for (int i = 0; i <= 12; ++i)
        source.setHW_MonthValue(i, 2.0f + i);
    source.Andel_Kök = 3;
    BEN_Class copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.ByggnadsIndex, 5);
    for (int i = 0; i <= 11; ++i)
        EXPECT_FLOAT_EQ(copy.HW_MonthValue(i), 2.0f + i);
    EXPECT_FLOAT_EQ(copy.HW_MonthValue(12), 1.16f);
    EXPECT_FLOAT_EQ(copy.Andel_Kök, 0.0f);
    // A later change in the source must not reach the copy, which keeps 2 + 3 = 5.
    source.setHW_MonthValue(3, 9);
    EXPECT_FLOAT_EQ(copy.HW_MonthValue(3), 5.0f);
}

TEST(BENClass, SetBenPutsTheIndoorTemperatureIntoTheClimateControl)
{
    BEN_Class ben;
    Array<float, 2> low({1, 2}, {-2, 2}), high({1, 2}, {-2, 2});
    // A marker in period 0, outside the periods 1 and 2 that SetBen fills.
    low(1, 0) = 5;
    EXPECT_FALSE(SetBen(ben, low, high));  // normal use not chosen
    EXPECT_EQ(low(1, 1), 0.0f);
    ben.ByggnadsIndex = 6;
    ben.Andel_Undervisning = 1;
    ben.Andel_Kontor = 1;
    EXPECT_TRUE(SetBen(ben, low, high));
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p) {
            EXPECT_FLOAT_EQ(low(d, p), 21.5f);
            EXPECT_FLOAT_EQ(high(d, p), 21.5f);
        }
    EXPECT_EQ(low(1, 0), 5.0f);  // other periods stay
    BEN_Class none;
    none.ByggnadsIndex = 5;  // a mix without shares
    EXPECT_THROW(SetBen(none, low, high), DivisionByZeroError);
    // The refused call leaves the 21.5 of the earlier one in place.
    EXPECT_FLOAT_EQ(low(2, 2), 21.5f);
}

}  // namespace
}  // namespace kr7

/*
 * Checks the category values, the index limits, the copying and the heat calculation against
 * figures worked out by hand. Objects are built directly and given only the shares a case needs,
 * since the untouched ones start at 0. The category list is the exception: it reads its names
 * through language tables loaded by name. Several tests also check what must stay unchanged after
 * a call or an exception.
 */
#include "model/regulation/ben_class.h"

#include "core/base/errors.h"
#include "core/testing/shipped_language.h"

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
    // Active asks for an index above 0, so a negative one counts as not chosen, like 0.
    ben.ByggnadsIndex = -1;
    EXPECT_FALSE(ben.Active());
    ben.ByggnadsIndex = 3;
    EXPECT_TRUE(ben.Active());
    // 13 and 4 are the first indices past the 13 factors and the 4 multipliers.
    EXPECT_THROW(ben.HW_MonthValue(13), SubscriptError);
    EXPECT_THROW(ben.setHW_Multiplikator(4, 1), SubscriptError);
}

// The category list names the codes in order, in the language chosen: list index = category code.
TEST(BENClass, TheCategoryListNamesTheCodesInOrderInEitherLanguage)
{
    const struct {
        const char* file;
        QStringList names;
    } cases[] = {
        {"Svenska.cod",
         {QStringLiteral("Använd ej BEN"), QStringLiteral("Småhus"), QStringLiteral("Flerbostadshus"),
          QStringLiteral("Kontorslokaler"), QStringLiteral("Förskolor"), QStringLiteral("Grund o Gymnasieskolor"),
          QStringLiteral("Högskolor o Universitet")}},
        {"English.cod",
         {QStringLiteral("Do not use BEN"), QStringLiteral("Detached house"), QStringLiteral("Apartment building"),
          QStringLiteral("Offices"), QStringLiteral("Pre-schools"), QStringLiteral("Primary and secondary schools"),
          QStringLiteral("Colleges and universities")}},
    };
    for (const auto& c : cases) {
        testing::ShippedLanguageTable language(QString::fromLatin1(c.file));
        // Stops the test when a table does not load, as comparing names would then say nothing
        // about the list.
        ASSERT_TRUE(language.loaded()) << c.file;
        EXPECT_EQ(BEN_Class::Lista_BenBuildings(language.texts()), c.names) << c.file;
    }
}

TEST(BENClass, FixedCategories)
{
    BEN_Class ben;
    // Codes 0 and 7 reach the last entry of the row and code 3 its own; all three are 21.
    for (int code : {0, 3, 7})
        EXPECT_DOUBLE_EQ(ben.Innetemperatur(code), 21.0) << code;
    EXPECT_DOUBLE_EQ(ben.Innetemperatur(1), 20.0);
    // 15 / 24, which is exact in binary, so it can be compared closely.
    EXPECT_DOUBLE_EQ(ben.Innetemperatur_Tid(6), 0.625);
    EXPECT_DOUBLE_EQ(ben.Luftflöde(3), 1.3);
    EXPECT_FLOAT_EQ(ben.Tappvarmvatten_Energi(2), 25.0);
    EXPECT_FLOAT_EQ(ben.PersonNärvaro(9), 80.0f);
    ben.ApartmentCounts = {10, 0, 2, 0, 0};
    // 10 × 1.42 + 2 × 2.18
    EXPECT_NEAR(ben.PersonVärme(2), 18.56f, 1e-4);
}

TEST(BENClass, MixedMeansWeighTheRoomShares)
{
    BEN_Class university;
    university.Andel_Undervisning = 1;
    university.Andel_Kontor = 1;
    // Office 21 and teaching 22 with equal shares. Outside operating hours both weigh 20, so the
    // next mean is 20 whatever the split between them.
    EXPECT_DOUBLE_EQ(university.Innetemperatur(6), 21.5);
    EXPECT_DOUBLE_EQ(university.Innetemperatur_EjDrift(6), 20.0);
    // (50 + 47) / 2.
    EXPECT_FLOAT_EQ(university.Verksamhetssenergi(6), 48.5f);
    // The sum stays 2, which shows that the shares are divided by and need not add up to 1.
    EXPECT_FLOAT_EQ(university.Andel_Total, 2.0f);

    BEN_Class preschool;
    preschool.Andel_Teknik = 1;
    EXPECT_DOUBLE_EQ(preschool.Innetemperatur(4), 18.0);
    // The technical share is not 0, so there is a divisor and the weight of 0 gives a true 0, not
    // an exception.
    EXPECT_FLOAT_EQ(preschool.Verksamhetssenergi(4), 0.0f);
    EXPECT_NEAR(preschool.Luftflöde(4), 0.35, 1e-12);
}

TEST(BENClass, SharesOfZeroAreRefusedNotDividedBy)
{
    BEN_Class school;
    EXPECT_THROW(school.Innetemperatur(5), DivisionByZeroError);
    EXPECT_FLOAT_EQ(school.Andel_Total, 0.0f);
    // Read from the fixed row, so the same empty shares that made the temperature fail do no harm
    // here.
    EXPECT_FLOAT_EQ(school.Luftflöde_ForceringsTid(5), 0.1259f);
    EXPECT_THROW(school.PersonVärmePerPerson(4), DivisionByZeroError);
}

TEST(BENClass, CopyOfTakesCategoryAndFirstTwelveFactors)
{
    BEN_Class source;
    source.ByggnadsIndex = 5;
    // Factor i becomes 2 + i, different from the start values, so a factor that was not copied
    // shows up.
    for (int i = 0; i <= 12; ++i)
        source.setHW_MonthValue(i, 2.0f + i);
    source.Andel_Kök = 3;
    BEN_Class copy;
    copy.CopyOf(source);
    EXPECT_EQ(copy.ByggnadsIndex, 5);
    for (int i = 0; i <= 11; ++i)
        EXPECT_FLOAT_EQ(copy.HW_MonthValue(i), 2.0f + i);
    // The target's own start value; the source holds 14 here.
    EXPECT_FLOAT_EQ(copy.HW_MonthValue(12), 1.16f);
    EXPECT_FLOAT_EQ(copy.Andel_Kök, 0.0f);
    // Changing the source afterwards shows that the copy holds its own factors: 2 + 3 = 5 remains.
    source.setHW_MonthValue(3, 9);
    EXPECT_FLOAT_EQ(copy.HW_MonthValue(3), 5.0f);
}

TEST(BENClass, SetBenPutsTheIndoorTemperatureIntoTheClimateControl)
{
    BEN_Class ben;
    // The second dimension runs from -2 to 2, wider than the periods 1..2 that SetBen writes, so
    // that writes outside them can be noticed.
    Array<float, 2> low({1, 2}, {-2, 2}), high({1, 2}, {-2, 2});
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
    // Index 5 is active, so SetBen gets as far as the mean and fails there. The 21.5 from the
    // earlier call must survive in the last element.
    EXPECT_THROW(SetBen(none, low, high), DivisionByZeroError);
    EXPECT_FLOAT_EQ(low(2, 2), 21.5f);
}

TEST(BENPersonHeat, OfficeAndApartmentsByHand)
{
    // An office of 600 m²: 30 persons of 108 W present 9 h a day, 5 days a week, 47 weeks a year.
    BenPersonHeat office = CalcBenPersonHeat(600.0 / 20, 108, 9, 5, 47, 40, 600);
    EXPECT_DOUBLE_EQ(office.P, 3240);
    EXPECT_DOUBLE_EQ(office.V[2], 1215);               // 9 × 3240 / 24
    EXPECT_DOUBLE_EQ(office.V[3], 0);                  // nobody on holidays
    EXPECT_NEAR(office.V[0], 233.65, 0.005);           // 5 × 1215 / 26
    ASSERT_TRUE(office.day && office.night);
    EXPECT_NEAR((*office.day)[2], 1.62, 1e-9);         // 40 / 50 / 600 × 1215
    EXPECT_NEAR((*office.night)[2], 2.43, 1e-9);       // 60 / 50 / 600 × 1215

    // Two apartments of three rooms and kitchen: 4.36 persons of 80 W, 14 h a day all year.
    const double N = BenApartmentPersons({0, 0, 2, 0, 0});
    EXPECT_DOUBLE_EQ(N, 4.36);
    // Seven days fill the holidays like weekdays, and 52 weeks leave no summer weeks, so both
    // summer values are exactly 0. The winter value is 14 × 348.8 / 24.
    BenPersonHeat flats = CalcBenPersonHeat(N, 80, 14, 7, 52, 50, 600);
    EXPECT_DOUBLE_EQ(flats.P, 348.8);
    EXPECT_NEAR(flats.V[2], 203.47, 0.005);
    EXPECT_DOUBLE_EQ(flats.V[3], flats.V[2]);
    EXPECT_DOUBLE_EQ(flats.V[0], 0);
    EXPECT_DOUBLE_EQ(flats.V[1], 0);

    // Without a floor area there is nothing per m².
    EXPECT_FALSE(CalcBenPersonHeat(10, 80, 14, 7, 52, 50, 0).day.has_value());
}

}  // namespace
}  // namespace kr7

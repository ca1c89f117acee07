/*
 * Checks storing a segment, the row chosen for each start time, the display of an empty record and
 * the points of step and exponential curves. Apart from the curve test, which fills a record by
 * hand, the tests build a segment with the fixture's helper, store it in the fixture's tables and
 * read it back through the function under test.
 */
#include "engine/hvac/day_pattern.h"

#include "engine/driver/calc_rig_test.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

namespace kr7::hvac {
namespace {

struct DayPatternTest : ::testing::Test {
    NumberTexts texts;
    QLocale locale{QLocale::C};
    DayCourseTables tables;

    // Class 4 and the rising course from 20 toward 24 are fixed, so a test varies just the number,
    // day part, start and slot.
    PatternSegment segment(double shown, int dayPart, double start, int slot)
    {
        PatternSegment s;
        s.Shown = shown;
        s.Class = 4;
        s.DayPart = dayPart;
        s.Start = start;
        s.Length = 5;
        s.Slot = slot;
        s.CurveKind = 1;
        s.TowardTemp = 24;
        s.StartTemp = 20;
        s.StopTemp = 23;
        s.Duration1 = 5;
        s.PartAverage = 21.5;
        s.Duration2 = 8;
        s.Rate = 0.2;
        return s;
    }
};

TEST_F(DayPatternTest, StoringASegment)
{
    StorePatternPeriod(tables, segment(7, 2, 3, -3));
    EXPECT_EQ(tables.Pv_PatternPeriodNr(3, 4), -3);
    const PatternPeriod& r = tables.Pv_PatternPeriod(3, 4);
    EXPECT_EQ(r.Nr, 7);
    EXPECT_EQ(r.StartHour, 13);  // night times follow the 10 hours of the day part
    EXPECT_EQ(r.TowardTemp, 24);
    EXPECT_EQ(r.StartTemp, 20);
    EXPECT_EQ(r.Rate, 0.2f);

    // A shown number of 0 is stored as -1, and slot 9 lies one past the last record, so the array
    // access raises the error.
    StorePatternPeriod(tables, segment(0, 1, 0, 2));
    EXPECT_EQ(tables.Pv_PatternPeriod(2, 4).Nr, -1);
    EXPECT_THROW(StorePatternPeriod(tables, segment(1, 1, 0, 9)), SubscriptError);
}

TEST_F(DayPatternTest, RowsOfTheView)
{
    struct Case {
        int dayPart;
        double start;
        int slot;
        int row;
        bool line;
    };
    // The cases cover both part starts, times inside each part and the end of the axis: night
    // start 3 becomes hour 13, row 3 with a line, while night start 14 becomes hour 24 and falls
    // back to row 0.
    for (const Case& k : {Case{2, 3, 3, 3, true}, Case{1, 0, 2, 1, false}, Case{1, 0, 3, 0, false},
                          Case{1, 0, 4, 3, false}, Case{1, 4, 1, 1, true}, Case{2, 0, 2, 3, false},
                          Case{2, 0, 1, 2, false}, Case{2, 14, 1, 0, false}}) {
        StorePatternPeriod(tables, segment(5, k.dayPart, k.start, k.slot));
        const auto row = PatternRow(tables.Pv_PatternPeriod, k.slot, 4, texts, locale);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->row, k.row) << k.dayPart << " " << k.start << " " << k.slot;
        EXPECT_EQ(row->startLine, k.line) << k.dayPart << " " << k.start << " " << k.slot;
    }
    // Record 1 still holds the last case of the loop, since each store to the same slot overwrites
    // the one before.
    const auto row = PatternRow(tables.Pv_PatternPeriod, 1, 4, texts, locale);
    EXPECT_EQ(row->nrtex, QStringLiteral("5"));
    EXPECT_EQ(row->Starttemp, QStringLiteral("20"));  // rising: from the lower temperature
    EXPECT_EQ(row->totemp, QStringLiteral("24"));
    EXPECT_EQ(row->Aver, QStringLiteral("21.5"));
    EXPECT_EQ(row->KURVF, QStringLiteral("0.2"));
    EXPECT_TRUE(row->curve);
    EXPECT_FALSE(PatternRow(tables.Pv_PatternPeriod, 9, 4, texts, locale));
}

TEST_F(DayPatternTest, AnEmptyRecordShowsAStarAndNoCurve)
{
    StorePatternPeriod(tables, segment(0, 2, 3, 1));
    const auto row = PatternRow(tables.Pv_PatternPeriod, 1, 4, texts, locale);
    EXPECT_EQ(row->nrtex, QStringLiteral("*"));
    EXPECT_EQ(row->st, QStringLiteral("T1329"));
    EXPECT_TRUE(row->Starttemp.isEmpty());
    EXPECT_FALSE(row->startLine);
    EXPECT_FALSE(row->curve);
    EXPECT_EQ(PatternCurvePoints(tables.Pv_PatternPeriod(1, 4)).count, 12);  // drawn all the same on request
}

TEST_F(DayPatternTest, CurvePoints)
{
    PatternPeriod r;
    r.CurveKind = 99;
    r.StartHour = 6;
    r.StartTemp = 20;
    r.TowardTemp = 22;
    auto curve = PatternCurvePoints(r);
    ASSERT_EQ(curve.count, 2);
    EXPECT_EQ(curve.t[0], 6);
    EXPECT_EQ(curve.t[1], 6);
    EXPECT_EQ(curve.T[1], 22);

    // With Rate 0 the factor e stays 1, so the temperature difference drops out and all points
    // keep TowardTemp, 22. The hours still advance from 6 to 10, compared with a tolerance because
    // the tenths are summed.
    r.CurveKind = -1;
    r.Rate = 0;
    r.Duration1 = 4;
    curve = PatternCurvePoints(r);
    ASSERT_EQ(curve.count, 12);
    EXPECT_EQ(curve.T[11], 22);  // no rate: a level line at the start temperature
    EXPECT_NEAR(curve.t[11], 10, 1e-9);

    // The exponent at the end is -0.5 * 4 = -2, so the course covers about 86 % of the 2 degrees
    // and stops near 21.73.
    r.CurveKind = 1;
    r.Rate = 0.5f;
    curve = PatternCurvePoints(r);
    EXPECT_EQ(curve.T[0], 20);
    EXPECT_NEAR(curve.T[11], 20 + 2 * (1 - std::exp(-0.5 * 4.0)), 1e-6);
}

}  // namespace
}  // namespace kr7::hvac

#include "output/export/curve_export.h"

#include "core/numbers/number_format.h"
#include "core/ui/test_texts.h"
#include "output/office/workbook.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A small run: classes -4..3 of a climate, two production units.
class CurveExportTest : public ::testing::Test {
protected:
    CurveExportTest()
        : texts_({{1005, QStringLiteral("Ingen")},
                  {1003, QStringLiteral("Klass")},
                  {1004, QStringLiteral("Ute")},
                  {7493, QStringLiteral("Levererad värme")},
                  {7494, QStringLiteral("Använd energi")},
                  {5431, QStringLiteral("Radiatorer")},
                  {5470, QStringLiteral("Ventilation")},
                  {5468, QStringLiteral("Varmvatten")},
                  {1036, QStringLiteral("Värmebatteri [W/m²]")},
                  {1039, QStringLiteral("Varaktighet [h]")},
                  {1022, QStringLiteral("Dag")},
                  {1023, QStringLiteral("Natt")},
                  {4530, QStringLiteral("DYGN")},
                  {1024, QStringLiteral("Temp")},
                  {4531, QStringLiteral("Dagnr")},
                  {2475, QStringLiteral("Datum")},
                  {4532, QStringLiteral("Inga dagar")},
                  {4539, QStringLiteral("Tappvarmvattenvärme")}})
    {
        s_.texts = &texts_;
        s_.locale = QLocale(QLocale::Swedish, QLocale::Sweden);
        s_.unitNames = {QStringLiteral("Panna"), QStringLiteral("Värmepump")};
        s_.minClass = -4;
        s_.maxClass = 3;
        s_.tables.Kv_FikHours = &hours_;
        s_.tables.Kv_MeanOutTemp = &meanTemp_;
        s_.tables.Lv_InDoorTempCase = &indoor_;
        s_.tables.Kr_ClassHeatPower = &heat_;
        s_.tables.Lv_PowerSet = &gains_;
        s_.tables.Kvi_HeatGenW = &units_;
        s_.tables.HotWaterClassTable = &hotWater_;
        s_.tables.Kv_MonthShare = &months_;
        // 8 classes sharing 3650 day hours and 5110 night hours evenly.
        for (int t = -4; t <= 3; ++t) {
            hours_(1, t) = 3650.0f / 8;
            hours_(2, t) = 5110.0f / 8;
            meanTemp_(1, t) = t / 2.0f + 0.1f;
            meanTemp_(2, t) = t / 2.0f - 0.1f;
        }
        for (auto& u : units_)
            u = Array<float, 4>{{1, 26}, {1, 6}, {1, 2}, {-100, 100}};
        c_.columns[0] = 1;
        c_.weekPeriods.fill(-1);
    }

    testing::MapTexts texts_;
    Array<float, 2> hours_{{0, 2}, {-100, 100}};
    Array<float, 2> meanTemp_{{0, 2}, {-100, 100}};
    Array<float, 3> indoor_{{1, 2}, {-2, 2}, {-100, 100}};
    Array<float, 4> heat_{{1, 2}, {0, 3}, {1, 2}, {-100, 100}};
    Array<float, 4> gains_{{1, 2}, {0, 4}, {1, 2}, {-100, 100}};
    Array<Array<float, 4>, 1> units_{{1, 2}};
    Array<float, 3> hotWater_{{1, 2}, {0, 17}, {-100, 100}};
    Array<float, 3> months_{{0, 2}, {0, 12}, {-100, 101}};
    CurveSources s_;
    CurveChoice c_;
};

TEST_F(CurveExportTest, TwoUnitsGiveThirtyEightEntriesWithTheHotWaterFromThirtyThree)
{
    int first = 0;
    const QStringList list = CurveQuantityList(texts_, s_.unitNames, &first);
    EXPECT_EQ(list.size(), 38);
    EXPECT_EQ(first, 33);
    EXPECT_EQ(list[21], QStringLiteral("Panna 1 Levererad värme Radiatorer"));
    EXPECT_EQ(list[26], QStringLiteral("Panna 1 Använd energi Varmvatten"));
    EXPECT_TRUE(list[27].startsWith(QStringLiteral("Värmepump 2 ")));
    EXPECT_EQ(list[33], QStringLiteral("Tappvarmvattenvärme"));
    EXPECT_EQ(CurveExport(s_, c_).FirstHotWaterIndex(), 33);
    // Without units the hot water follows the fixed entries.
    EXPECT_EQ(CurveQuantityList(texts_, {}, &first).size(), 26);
    EXPECT_EQ(first, 21);
}

TEST_F(CurveExportTest, WeekdayAndHolidayValuesByWeekPeriod)
{
    EXPECT_FLOAT_EQ(CurveWeekValue(7, 14, 0), 9);
    EXPECT_FLOAT_EQ(CurveWeekValue(7, 14, 1), -9999);
    EXPECT_FLOAT_EQ(CurveWeekValue(7, 14, 2), 7);
    EXPECT_FLOAT_EQ(CurveWeekValue(7, 14, 3), 14);
    EXPECT_FLOAT_EQ(CurveWeekValue(7, 14, -1), 7);
}

TEST_F(CurveExportTest, TheValuesOfTheQuantities)
{
    CurveExport run(s_, c_);
    run.StartBlock(0);
    EXPECT_FLOAT_EQ(run.GetValue(1, -7, 0), -3.5f);
    EXPECT_FLOAT_EQ(run.GetValue(2, -7, 0), -3.5f);

    // Entry 9 sums secondary and building heat of the day type the week period picks.
    heat_(1, 2, 1, 0) = 1;
    heat_(1, 3, 1, 0) = 2;
    heat_(2, 2, 1, 0) = 10;
    heat_(2, 3, 1, 0) = 20;
    c_.columns[1] = 9;
    c_.weekPeriods[2] = 3;
    CurveRow row;
    run.SetDataFPeriod(1, 0, row);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[2].text, QStringLiteral("30,00"));

    // Entry 14: the hours of the class, 5/7 of them on weekdays.
    c_.columns[1] = 14;
    c_.weekPeriods[2] = 2;
    EXPECT_NEAR(run.GetValue(1, 0, 1), 3650.0 / 8 * 5 / 7, 1e-3);
    c_.weekPeriods[2] = 1;
    EXPECT_FLOAT_EQ(run.GetValue(1, 0, 1), -9999);
    c_.weekPeriods[2] = -1;

    // Entry 11 reads the gains at twice the class's temperature, rounded halves to even.
    c_.columns[1] = 11;
    gains_(1, 4, 1, 41) = 5;
    gains_(1, 4, 1, 40) = 4;
    meanTemp_(1, 0) = 20.3f;
    EXPECT_FLOAT_EQ(run.GetValue(1, 0, 1), 5);
    meanTemp_(1, 0) = 20.25f;
    EXPECT_FLOAT_EQ(run.GetValue(1, 0, 1), 4);

    // A unit entry reads the unit's power per m² as the run keeps it; the hot-water entries their table.
    c_.columns[1] = 27;  // unit 2, kind 0
    units_(1)(2, 1, 2, -1) = 6.5f;
    EXPECT_FLOAT_EQ(run.GetValue(2, -1, 1), 6.5f);
    c_.columns[1] = 33;
    hotWater_(1, 3 + 6 * 2, -1) = 1.25f;
    EXPECT_FLOAT_EQ(run.GetValue(2, -1, 1), 1.25f);
}

TEST_F(CurveExportTest, TheCellsOfAPeriodGroup)
{
    CurveExport run(s_, c_);
    run.StartBlock(0);
    CurveRow row;
    run.SetDataFPeriod(1, -25, row);
    EXPECT_EQ(row[0].text, QStringLiteral("-12,5"));
    c_.reference = 1;
    row.clear();
    run.SetDataFPeriod(1, -3, row);
    EXPECT_EQ(row[0].text, QStringLiteral("-01,40"));
    c_.reference = 0;

    // The whole day: a temperature as the 24-hour mean, a power as the sum of the parts.
    indoor_(1, 1, 0) = 20;
    indoor_(1, 2, 0) = 8;
    heat_(1, 1, 1, 0) = 20;
    heat_(1, 1, 2, 0) = 8;
    c_.columns = {3, 10, 0, 0, 0, 0, 0, 0};
    row.clear();
    run.SetDataFPeriod(0, 0, row);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[1].text, QStringLiteral("13,00"));
    EXPECT_EQ(row[2].text, QStringLiteral("28,00"));

    // Energy in the year block: the power times the hours of the class, in kWh/m².
    c_.energy = true;
    row.clear();
    run.SetDataFPeriod(1, 0, row);
    EXPECT_EQ(row[2].text, QStringLiteral("9,125"));  // 20 W/m² × 456.25 h / 1000

    // In a month block a class that the month lacks: "00.00", or 0 as energy.
    run.StartBlock(3);  // February
    c_.energy = false;
    row.clear();
    run.SetDataFPeriod(1, 0, row);
    EXPECT_EQ(row[2].text, QStringLiteral("00.00"));
    c_.energy = true;
    row.clear();
    run.SetDataFPeriod(1, 0, row);
    EXPECT_EQ(row[2].text, QStringLiteral("0,000"));
    // A month weight applies once.
    months_(0, 2, 0) = 0.25f;
    row.clear();
    run.SetDataFPeriod(1, 0, row);
    EXPECT_EQ(row[2].text, Format(20.0 * 456.25 * 0.25, QStringLiteral("0.000"), s_.locale));

    // An entry beyond the units writes "?.?".
    c_.columns = {51, 0, 0, 0, 0, 0, 0, 0};
    row.clear();
    run.SetDataFPeriod(1, 0, row);
    EXPECT_EQ(row[1].text, QStringLiteral("?.?"));
}

TEST_F(CurveExportTest, EveryDurationColumnAndPeriodGroupKeepsItsOwnSum)
{
    // Two duration columns, the day part and the whole day: each reaches the year's hours at the last class.
    c_.columns = {13, 13, 0, 0, 0, 0, 0, 0};
    c_.periods = {1, 1, 0, 0};
    c_.blocks[0] = 1;
    c_.captions[0] = QStringLiteral("Årsdata");
    CurveExport run(s_, c_);
    const QList<CurveRow> rows = run.Rows({});
    ASSERT_EQ(rows.size(), 3 + 8);
    const CurveRow& last = rows.last();
    ASSERT_EQ(last.size(), 6);
    EXPECT_EQ(last[1].text, QStringLiteral("8760,00"));
    EXPECT_EQ(last[2].text, QStringLiteral("8760,00"));
    EXPECT_EQ(last[4].text, QStringLiteral("3650,00"));
    EXPECT_EQ(last[5].text, QStringLiteral("3650,00"));
    EXPECT_EQ(rows[3][4].text, QStringLiteral("456,25"));
}

TEST_F(CurveExportTest, BlocksHeadersAndTheTextAndSheetOutputs)
{
    c_.columns = {10, 0, 0, 0, 0, 0, 0, 0};
    c_.periods = {1, 1, 0, 1};  // "Dag" and "Dag och Natt": the day part once
    c_.blocks[0] = 1;
    c_.blocks[2] = 1;
    c_.captions[0] = QStringLiteral("Årsdata");
    c_.captions[2] = QStringLiteral("Januari");
    c_.energy = true;
    CurveExport run(s_, c_);
    const QList<CurveRow> rows = run.Rows({});
    ASSERT_EQ(rows.size(), 2 * (3 + 8));
    EXPECT_EQ(rows[0], (CurveRow{CurveCell{QStringLiteral("Årsdata"), true}}));
    QStringList head1, head2;
    for (const CurveCell& c : rows[1])
        head1 << c.text;
    for (const CurveCell& c : rows[2])
        head2 << c.text;
    EXPECT_EQ(head1, (QStringList{"DYGN", "DYGN", "Dag", "Dag", "Natt", "Natt"}));
    EXPECT_EQ(head2[1], QStringLiteral("Värmebatteri [kWh/m²]"));
    EXPECT_EQ(rows[11][0].text, QStringLiteral("Januari"));  // the next block follows at once
    EXPECT_EQ(rows[13][1].text, QStringLiteral("Värmebatteri [Wh/m²]"));

    const QString text = CurveText(rows, QStringLiteral("\t"), QStringLiteral("\r\n"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Årsdata\t\r\nDYGN\tDYGN\tDag\t")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\t\r\n")));
    EXPECT_EQ(CurveSeparator(8, QStringLiteral("|x")), QStringLiteral("|"));
    EXPECT_EQ(CurveSeparator(8, QString()), QString());
    EXPECT_EQ(CurveSeparator(1, QString()), QStringLiteral(" "));

    office::Sheet sheet;
    FillCurveSheet(sheet, rows);
    EXPECT_EQ(sheet.value(1, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(sheet.value(3, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(sheet.number(4, 1), -2.0);  // "-02,0" read with its decimals, as a number
    EXPECT_EQ(sheet.value(4, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(sheet.text(12, 1), QStringLiteral("Januari"));
}

TEST_F(CurveExportTest, TheDaysOfA365DayClimateGive365Rows)
{
    c_.blocks[1] = 1;
    c_.captions[1] = QStringLiteral("Dagar");
    c_.periods = {0, 1, 0, 0};
    QStringList told;
    {
        CurveExport run(s_, c_);
        const QList<CurveRow> rows = run.Rows([&told](const QString& t) { told << t; });
        EXPECT_EQ(told, QStringList{QStringLiteral("Inga dagar")});
        EXPECT_EQ(rows.size(), 3);  // title and headers, no days
    }
    s_.detailedTemperatures = true;
    s_.dayCount = 365;
    s_.dayTemperature = [](int, int day) { return day < 100 ? -1.0f : 1.5f; };
    CurveExport run(s_, c_);
    const QList<CurveRow> rows = run.Rows({});
    ASSERT_EQ(rows.size(), 3 + 365);
    EXPECT_EQ(rows[1][0].text, QString());
    EXPECT_EQ(rows[2][0].text, QStringLiteral("Dagnr"));
    EXPECT_EQ(rows[3][0].text, QStringLiteral("0"));
    EXPECT_FALSE(rows[3][0].isText);
    EXPECT_EQ(rows[3][1], (CurveCell{QStringLiteral("01-01"), true}));
    EXPECT_EQ(rows.last()[1].text, QStringLiteral("12-31"));
    EXPECT_EQ(rows.last()[2].text, QStringLiteral("01,5"));

    // The preview of the days: the header row, then the day part and the night part of each day.
    const QList<CurveRow> preview = run.PreviewRows(1, {});
    ASSERT_EQ(preview.size(), 1 + 365);
    EXPECT_EQ(preview[0].size(), 2 + 4);
    EXPECT_EQ(preview[1].size(), 2 + 4);
}

}  // namespace
}  // namespace kr7

#include "model/results/detailed_data.h"
#include "model/results/month_values.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "model/results/month_results.h"
#include "model/results/primary_energy_reader.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Energies that tell their arguments apart: unit × 1000 + use × 100 + month; unknown steps as the model.
class FakePrimary : public PrimaryEnergyReader {
public:
    float Energy(std::int16_t, std::int16_t EType, std::int16_t step, std::int16_t Unit) const override
    {
        return step < 1 || step > 5 ? -9999999.0f : Unit * 1000.0f + EType * 100.0f;
    }
    float EnergyMonth(std::int16_t, std::int16_t EType, std::int16_t step, std::int16_t Unit,
                      std::int16_t Month) const override
    {
        return step < 1 || step > 4 ? -9999999.0f : Unit * 1000.0f + EType * 100.0f + Month;
    }
    float EnergyMonth_CAL(std::int16_t p, std::int16_t e, std::int16_t s, std::int16_t u, std::int16_t m) const override
    {
        return EnergyMonth(p, e, s, u, m);
    }
};

struct Fixture {
    ResultatClass year;
    MonthResultGrid months;
    FakePrimary primary;
    ResultTableSources sources(bool holidays, float area = 1000.0f)
    {
        return ResultTableSources{year, months, primary, holidays, area, 1};
    }
};

TEST(MonthValueToShow, AdjustsMonthsToTheYear)
{
    struct Case {
        const char* name;
        float year;
        float months[12];
        float shown[12];
    };
    const Case cases[] = {
        {"zero sum: spread evenly", 120, {0}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {"zero year", 0, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0}},
        {"proportional", 156, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
        {"negative sum", 10, {-1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.year.HeatRad()->setEne(1, c.year);
        for (int m = 1; m <= 12; ++m)
            f.months(1, m).HeatRad()->setEne(1, c.months[m - 1]);
        MonthValueToShow_Class v(f.sources(false));
        EXPECT_EQ(v.TypeVal, 2);
        for (int m = 1; m <= 12; ++m)
            EXPECT_FLOAT_EQ(v.EVal1(0, m, 1), c.shown[m - 1] + 0.0f) << m;
        EXPECT_EQ(v.EVal1(0, 0, 1), v.EValTotal(0, 1));
        EXPECT_EQ(v.EVal1(0, 13, 1), 0.0f);
        EXPECT_EQ(v.EVal1(0, 15, 1), 0.0f);
    }
}

TEST(MonthValueToShow, HolidaysAndPrimaryEnergyRows)
{
    Fixture f;
    f.months(1, 3).FanPart()->setEne(2, 5);
    f.months(2, 3).FanPart()->setEne(2, 2);
    f.months(2, 3).SolarPart()->setEne(0, 4);
    MonthValueToShow_Class without(f.sources(false));
    MonthValueToShow_Class with(f.sources(true));
    // Zero year value: every shown month is 0, so look at the raw sums through a year value.
    f.year.FanPart()->setEne(2, 7);
    without.Start(f.sources(false));
    with.Start(f.sources(true));
    EXPECT_FLOAT_EQ(without.EVal1(9, 3, 2), 7.0f);
    EXPECT_FLOAT_EQ(with.EVal1(9, 3, 2), 7.0f * 5 / 7 + 7.0f * 2 / 7);

    // Rows 16..19 unit 1, rows 20..23 unit 2; uses radiators, ventilation, hot water, total: the heat
    // model's Wh per m² of floor as they are, like the rows above, whatever the floor area.
    for (float area : {600.0f, 1000.0f, 2400.0f, 0.0f}) {
        with.Start(f.sources(true, area));
        EXPECT_FLOAT_EQ(with.EValTotal(16, 0), 1100.0f) << area;
        EXPECT_FLOAT_EQ(with.EValTotal(19, 0), 1000.0f) << area;
        EXPECT_FLOAT_EQ(with.EValTotal(20, 0), 2100.0f) << area;
        EXPECT_FLOAT_EQ(with.EValTotal(23, 1), 2000.0f) << area;
        EXPECT_FLOAT_EQ(with.EVal1(16, 3, 0), 1103.0f * 1100 / (12 * 1100.0f + 78)) << area;
    }
    for (int rad = 24; rad <= 35; ++rad)
        EXPECT_EQ(with.EVal1(rad, 5, 0), 0.0f);
    // Row 38 is the solar cells' electricity; there is no row after it.
    EXPECT_THROW(with.EVal1(39, 0, 0), SubscriptError);
}

class Label : public ResultLabel {
public:
    QString caption = "old";
    bool visible = false;
    int size = 0;
    void setCaption(const QString& c) override { caption = c; }
    void setVisible(bool v) override { visible = v; }
    void setFontSize(int p) override { size = p; }
};

TEST(DetailedData, HeaderLabels)
{
    testing::ScriptedPrompt prompt;
    DetailedData_Class d;
    Label l;
    d.TableType = 1;
    d.SetLabel(l, "Header", 0, 9, prompt);
    EXPECT_EQ(l.caption, QStringLiteral("Unknown"));
    EXPECT_FALSE(l.visible);
    EXPECT_EQ(l.size, 6);
    d.SetLabel(l, "Header", 0, 4, prompt);
    EXPECT_EQ(l.caption, QStringLiteral("Vardag Dag"));
    EXPECT_TRUE(l.visible);
    d.TableType = 0;
    d.SetLabel(l, "Header", 0, 13, prompt);
    EXPECT_EQ(l.caption, QStringLiteral("Unknown"));
    EXPECT_TRUE(l.visible);
    EXPECT_EQ(l.size, 8);
    d.SetLabel(l, "Header", 0, 5, prompt);
    EXPECT_EQ(l.caption, QStringLiteral("Maj"));

    Label other;
    d.SetLabel(other, "header", 0, 1, prompt);
    EXPECT_EQ(other.caption, QStringLiteral("old"));
    EXPECT_EQ(prompt.messages(),
              QStringList{"Calling function DetailedData_Class:SetLabel with variable LabelType=header select "
                          "between Header,Footer and Sort"});
}

// The headings come from the language files: the year column reads "Total" in both tables and both
// languages, beside the months and the day-type groups.
TEST(DetailedData, HeaderLabelsInTheWindowsLanguage)
{
    testing::ScriptedPrompt prompt;
    struct Case {
        const char* file;
        std::int16_t tableType;
        std::int16_t column;
        const char* caption;
    };
    const Case cases[] = {
        {"Svenska.cod", 0, 0, "Total"},     {"Svenska.cod", 1, 0, "Total"},     {"Svenska.cod", 0, 5, "Maj"},
        {"Svenska.cod", 1, 1, "Total Dag"}, {"English.cod", 0, 0, "Total"},     {"English.cod", 1, 0, "Total"},
        {"English.cod", 0, 12, "Dec"},      {"English.cod", 1, 2, "Total night"},
    };
    for (const Case& c : cases) {
        kr7::testing::ShippedLanguageTable language(QString::fromLatin1(c.file));
        ASSERT_TRUE(language.loaded()) << c.file;
        DetailedData_Class d;
        d.setHeaderTexts(&language.texts());
        d.TableType = c.tableType;
        Label l;
        d.SetLabel(l, "Header", 0, c.column, prompt);
        EXPECT_EQ(l.caption, QString::fromUtf8(c.caption)) << c.file << " " << c.tableType << " " << c.column;
    }
}

// A heat model whose stored months add up to 0.99 of the year, as a run leaves them, and whose fitted
// months scale them to the year.
class StoredShortOfTheYear : public PrimaryEnergyReader {
public:
    static constexpr float Year = 12000;  // Wh/m²
    float Energy(std::int16_t, std::int16_t, std::int16_t, std::int16_t) const override { return Year; }
    float EnergyMonth(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t m) const override
    {
        return m == 0 ? 0.0f : stored(m);
    }
    float EnergyMonth_CAL(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t m) const override
    {
        float sum = 0;
        for (int k = 1; k <= 12; ++k)
            sum += stored(k);
        return Year * stored(m) / sum;
    }
    static float stored(int m) { return (m <= 6 ? 1188.0f : 792.0f); }  // 0.99 × (1200, 800)
};

// The unit rows hold the fitted months beside the year, as the month table does: January 1200 of a
// year of 12000 Wh/m², not the stored 1188, and the twelve months add up to the year cell.
TEST(DetailedData, TheUnitRowsHoldTheYearAndTheMonthsFittedToIt)
{
    ResultatClass year;
    MonthResultGrid months;
    StoredShortOfTheYear primary;
    for (float area : {600.0f, 2400.0f}) {
        DetailedData_Class d;
        d.SetValue(ResultTableSources{year, months, primary, false, area, 1}, 0, 0);
        for (int row = 16; row <= 23; ++row) {
            EXPECT_FLOAT_EQ(d.Value(std::int16_t(row), 0), StoredShortOfTheYear::Year) << row << ' ' << area;
            EXPECT_FLOAT_EQ(d.Value(std::int16_t(row), 1), 1200.0f) << row;
            EXPECT_FLOAT_EQ(d.Value(std::int16_t(row), 12), 800.0f) << row;
            float sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += d.Value(std::int16_t(row), std::int16_t(m));
            EXPECT_NEAR(sum / StoredShortOfTheYear::Year, 1.0, 1e-6) << row;
        }
    }
}

TEST(DetailedData, FillsColumnsOfTheCurrentDayType)
{
    Fixture f;
    f.months(1, 0).HeatRad()->setEne(1, 11);
    f.months(1, 4).SolarPart()->setEne(1, 3);
    DetailedData_Class d;
    d.TableType = 1;
    d.SetValue(f.sources(false), 1, 1);
    EXPECT_EQ(d.Value(0, 0), 11.0f);
    EXPECT_EQ(d.Value(37, 4), 3.0f);
    // Primary energy: the stored energies (Wh/m²) as they are at any floor area, not the -9999999 of
    // an unknown step.
    for (float area : {600.0f, 2400.0f}) {
        DetailedData_Class at;
        at.TableType = 1;
        at.SetValue(f.sources(false, area), 1, 1);
        EXPECT_FLOAT_EQ(at.Value(16, 4), 1104.0f) << area;
        EXPECT_FLOAT_EQ(at.Value(23, 12), 2012.0f) << area;
    }
    EXPECT_FLOAT_EQ(d.Value(16, 4), 1104.0f);
    EXPECT_FLOAT_EQ(d.Value(23, 12), 2012.0f);
    EXPECT_FLOAT_EQ(d.Text(0, 0), 11.0f);
    EXPECT_THROW(d.Text(40, 0), TypeMismatchError);

    DetailedData_Class unchanged;
    unchanged.TableType = 2;
    unchanged.SetColumn(f.sources(false), 4, 1);
    EXPECT_EQ(unchanged.Value(37, 4), 0.0f);

    d.setET(5, 12, 3);
    d.EtZero();
    EXPECT_EQ(d.ET(5, 12), 0.0f);
    EXPECT_THROW(d.ET(6, 0), SubscriptError);
}

}  // namespace
}  // namespace kr7

/*
 * Pins the numbers and display texts of three small calculators: an air-flow quantity that
 * converts between units, the power carried by a fluid flow, and the mixing of return air with
 * optional heat exchangers. The air-flow tests share a fixture whose quantity holds pointers to a
 * building and a text source, so a test sets the building's area or volume first and then
 * converts. The other tests work on plain objects whose public fields are the input. Numbers are
 * formatted in the C locale and texts come from a stub, so no expectation depends on the machine's
 * decimal sign or on a language file.
 */
#include "engine/hvac/air_flow_quantity.h"
#include "engine/hvac/fluid_power.h"
#include "engine/hvac/return_air.h"

#include "model/envelope/building_values.h"
#include "model/project/project_model.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class NumberTexts : public Texts {
public:
    // Answers with the number itself, so an expectation such as "T3850" proves which text was
    // asked for.
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

// ---- Air-flow quantity ----

struct AirFlowTest : ::testing::Test {
    envelope::BuildingValues building;
    NumberTexts texts;
    // Declared after the building and the texts because it is given their addresses; members are
    // built in this order and destroyed in reverse, so the pointers stay valid for the quantity's
    // whole life.
    AirFlowClass flow{&building, &texts, QLocale::c()};
};

TEST_F(AirFlowTest, ANewQuantityShowsOneAndHoldsZero)
{
    // The shown text and the norm start out of step: 1 is displayed while 0 is held, until one of
    // the setters brings them together.
    EXPECT_EQ(flow.Disp(), "1");
    EXPECT_EQ(flow.Norm(), 0.0f);
    EXPECT_EQ(flow.sorttext(), "l/s m²");
}

TEST_F(AirFlowTest, ChangingTheUnitShowsTheNormInItRoundedToThreeDigits)
{
    building.Kr_Totalyta = 200;
    flow.setNorm(1.5f);
    flow.setSortIndex(7);
    // 1.5 l/s per m² over 200 m² is 300 l/s, and times 3.6 that is 1080 m³/h. The norm itself must
    // come through the change of unit unrounded.
    EXPECT_EQ(flow.Disp(), "1080");
    EXPECT_EQ(flow.Norm(), 1.5f);
    EXPECT_EQ(flow.Calcmode(), 0);
    // The conversion took the building's area.
    EXPECT_EQ(flow.BuildingArea(), 200.0f);
}

TEST_F(AirFlowTest, TheOwnAreaIsKeptWhenAskedFor)
{
    building.Kr_Totalyta = 200;
    // The flag has to be set for the 50 m² to count: 100 l/s / 50 m² = 2, whereas the building's
    // 200 m² would give 0.5.
    flow.setUseMyBuildingArea(true);
    flow.setBuildingArea(50);
    flow.setSortIndex(3);
    flow.setDisp(QStringLiteral("100"));
    EXPECT_EQ(flow.Calcmode(), 1);
    EXPECT_FLOAT_EQ(flow.Norm(), 2.0f);
}

TEST_F(AirFlowTest, UnitTable)
{
    building.Kr_Totalyta = 100;
    building.Kr_VOLYM = 300;
    // The percentage in row 9 needs a maximum: 2 of 4 is 50 %. The conversions below pass -1 as
    // their last argument, which makes them use this stored value.
    flow.setMaxValue(4);
    struct Case {
        int sort;
        double unitValue;  // of 2 l/s m²
    };
    // With 100 m² and 300 m³, 2 l/s per m² is 200 l/s or 720 m³/h for the building; row 8 divides
    // that by the volume, 720 / 300 = 2.4 air changes per hour. Row 12 is not a known unit and
    // passes the value through unchanged.
    const Case cases[] = {{0, 2},   {1, 0.12},  {2, 7.2},  {3, 200},   {4, 12000},
                          {5, 0.2}, {6, 12},    {7, 720},  {8, 2.4},   {9, 50},
                          {10, 423.8}, {11, 2 * 2.119 / 3.28 / 3.28}, {12, 2}};
    for (const Case& c : cases) {
        EXPECT_NEAR(flow.NormToUnit(c.sort, 2, -1), c.unitValue, 1e-9) << c.sort;
        // Seventeen significant digits let a double survive the trip through text, so the way back
        // can be held to the same narrow tolerance as the way out.
        EXPECT_NEAR(flow.UnitToNorm(c.sort, QString::number(c.unitValue, 'g', 17), -1), 2, 1e-9) << c.sort;
    }
}

TEST_F(AirFlowTest, ZeroAreaVolumeOrMaximumGiveZeroWithoutError)
{
    building.Kr_Totalyta = 0;
    building.Kr_VOLYM = 0;
    // Each of these conversions would divide by zero: by the volume, by the area and by a maximum
    // given as 0 in the call. The result is 0 rather than infinity or an exception.
    EXPECT_EQ(flow.NormToUnit(8, 2, -1), 0.0);
    EXPECT_EQ(flow.UnitToNorm(3, QStringLiteral("5"), -1), 0.0);
    EXPECT_EQ(flow.NormToUnit(9, 2, 0), 0.0);
}

TEST_F(AirFlowTest, LabelsOfThePercentageAndOfAnUnknownUnit)
{
    EXPECT_EQ(flow.Sort(9), "% T3850");
    EXPECT_EQ(flow.Sort(12), "<Class:AirFlow Unknown sort:12>");
    flow.setMaxValue(4);
    flow.setSortIndex(9);
    flow.setDisp(QStringLiteral("25"));
    // 25 % of the stored maximum 4 is 1; the next line takes the same 25 % of 8, which is 2,
    // without the stored maximum being changed.
    EXPECT_FLOAT_EQ(flow.Norm(), 1.0f);
    EXPECT_FLOAT_EQ(flow.NormCheck(8), 2.0f);
}

TEST_F(AirFlowTest, RecordReadsBackWhatWasWritten)
{
    building.Kr_Totalyta = 120;
    flow.setNorm(2.25f);
    flow.setSortIndex(2);
    flow.setUseMyBuildingVolume(true);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The writer lives in its own block, so it is gone before the buffer is rewound and read.
        BinaryFile out(&buffer);
        std::int32_t extra = 77;
        flow.FPut(out, QStringLiteral("Anna"), extra);
    }
    buffer.seek(0);
    BinaryFile in(&buffer);
    // Built without a building or texts, so the 120 m² expected below can only have come from the
    // record.
    AirFlowClass back;
    QString user;
    std::int32_t extra = 0;
    // Fields have no names in the record: the user and the extra number come back only if reading
    // follows the order of writing.
    back.FGet(in, user, extra);
    EXPECT_EQ(user, "Anna");
    EXPECT_EQ(extra, 77);
    EXPECT_EQ(back.Norm(), flow.Norm());
    EXPECT_EQ(back.Disp(), flow.Disp());
    EXPECT_EQ(back.SortIndex(), 2);
    EXPECT_EQ(back.BuildingArea(), 120.0f);
    EXPECT_TRUE(back.UseMyBuildingVolume());
    EXPECT_FALSE(back.UseMyBuildingArea());
    AirFlowClass copy;
    copy.CopyOf(flow);
    EXPECT_EQ(copy.Disp(), flow.Disp());
    EXPECT_EQ(copy.Calcmode(), flow.Calcmode());
}

// ---- Power from a fluid flow ----

TEST(FluidPowerTest, Results)
{
    // Area is the floor area handed to Calculate; an empty text means that no result can be shown,
    // which differs from a power of "0.00".
    struct Case {
        const char* what;
        std::int16_t media, flowsort, defrostSort, resultSort;
        float flow, defrost, area;
        const char* text;
    };
    // First row: 0.35 l/s per m² over 100 m² is 35 l/s, which gives 1.6828 kW; 3 minutes of
    // defrosting per hour leave 57/60 of it, 1.5987, shown as 1.60. In the water rows 3.6 m³/h is
    // 1 l/s, and 41.774 kW over 600 m² is 69.62 W/m².
    const Case cases[] = {
        {"initial values, 100 m2", 0, 0, 0, 0, 0.35f, 3, 100, "1.60"},
        {"defrosting all the hour", 0, 0, 0, 0, 0.35f, 60, 100, "0.00"},
        {"defrosting beyond the hour", 0, 0, 0, 0, 0.35f, 61, 100, "0.00"},
        {"water, 1 l/s, 10 K", 1, 1, 1, 0, 3.6f, 0, 100, "41.77"},
        {"per m2", 1, 1, 1, 1, 3.6f, 0, 100, "417.74"},
        {"per m2 without floor area", 1, 1, 1, 1, 3.6f, 0, 0, ""},
        {"unknown result unit", 0, 0, 0, 2, 0.35f, 3, 100, ""},
        {"unknown medium", 2, 0, 0, 0, 0.35f, 3, 100, "0.00"},
        // A flow per m² of floor carries the building's power; per m² it is the same for any area.
        {"initial values, 600 m2, kW", 0, 0, 0, 0, 0.35f, 3, 600, "9.59"},
        {"initial values, 2400 m2, kW", 0, 0, 0, 0, 0.35f, 3, 2400, "38.37"},
        {"initial values, 600 m2, per m2", 0, 0, 0, 1, 0.35f, 3, 600, "15.99"},
        {"initial values, 2400 m2, per m2", 0, 0, 0, 1, 0.35f, 3, 2400, "15.99"},
        // A flow of the building (m³/h) spreads over the floor.
        {"water, 1 l/s, per m2 of 600 m2", 1, 1, 1, 1, 3.6f, 0, 600, "69.62"},
        {"water, 1 l/s, per m2 of 2400 m2", 1, 1, 1, 1, 3.6f, 0, 2400, "17.41"},
    };
    for (const Case& c : cases) {
        // A new object for each row, since the water rows change temperatures that the air rows
        // need at their initial values.
        CalculateMaxPFF_Class calc;
        calc.Media = c.media;
        calc.Flowsort = c.flowsort;
        calc.DefrostingSort = c.defrostSort;
        calc.ResultSort = c.resultSort;
        calc.Flow = c.flow;
        calc.Defrosting = c.defrost;
        if (c.media == 1) {
            calc.High_temp = 10;
            calc.Low_temp = 0;
        }
        EXPECT_EQ(calc.Calculate(c.area, QLocale::c()), QString::fromUtf8(c.text)) << c.what;
    }
}

TEST(FluidPowerTest, NegativeDefrostingKeepsTheFullEfficiency)
{
    CalculateMaxPFF_Class calc;
    calc.Defrosting = -1;
    // 1.005 * 1.293 * 35 * 37 / 1000 = 1.6828
    EXPECT_EQ(calc.Calculate(100, QLocale::c()), "1.68");
}

TEST(FluidPowerTest, ListsComeFromTheLanguageFiles)
{
    NumberTexts texts;
    EXPECT_EQ(CalculateMaxPFF_Class::Set_Medialist(texts), QStringList({"T9538", "T9539"}));
    EXPECT_EQ(CalculateMaxPFF_Class::Set_DefrostingSortlist(texts), QStringList({"T9540", "T9541"}));
    EXPECT_EQ(CalculateMaxPFF_Class::Set_ResultSortlist(), QStringList({"KW", "W/m²"}));
}

// ---- Return air ----

TEST(ReturnAirTest, InitialValuesWithoutExchangers)
{
    RetAir_Class r;
    RetAirDisplay display;
    const auto eff = r.CalcEff(display, QLocale::c());
    // Stops the test here if there is no value, because dereferencing an empty optional is
    // undefined.
    ASSERT_TRUE(eff);
    EXPECT_FLOAT_EQ(*eff, 33.3f);
    // The field keeps 7.6667 while the display text is rounded to 7.7; the efficiency above is
    // rounded to one decimal, 33.3 rather than 33.333.
    EXPECT_NEAR(r.SupTemp, 23.0 / 3, 1e-5);
    EXPECT_TRUE(display.Picture1Visible);
    EXPECT_EQ(display.SupTemp_Text, "7.7");
}

TEST(ReturnAirTest, MoreReturnAirThanSupplyGivesAHundred)
{
    RetAir_Class r;
    r.ReFlow = 2;
    r.SupFlow = 1;
    RetAirDisplay display;
    EXPECT_EQ(r.CalcEff(display, QLocale::c()), std::optional<float>(100.0f));
}

TEST(ReturnAirTest, UnbalancedExchanger)
{
    RetAir_Class r;
    EXPECT_EQ(r.UnbalFlow(2, 2, 80), 80.0f);
    EXPECT_EQ(r.UnbalFlow(0.5f, 100, 80), 0.0f);
    // 80 % at equal flows means 0.8 / (1 - 0.8) = 4 transfer units. At a flow ratio of 0.5 the
    // exponent is 4 · (1/0.5 - 1) = 4, which gives 49.54 %, just under the limit of 50 %.
    EXPECT_NEAR(r.UnbalFlow(1, 2, 80), 100 * (1 - std::exp(4.0)) / (1 - std::exp(4.0) / 0.5), 1e-4);
    EXPECT_NEAR(r.UnbalFlow(1, 2, 80), 49.5, 0.1);
    // 99 % nominal at a tenth of the flow: beyond the exponential's range the efficiency is its limit,
    // the flow ratio; from 99.9 % on the number of transfer units is 999, which reaches it too.
    EXPECT_FLOAT_EQ(r.UnbalFlow(1, 10, 99), 10.0f);
    EXPECT_FLOAT_EQ(r.UnbalFlow(1, 2, 99.95f), 50.0f);
    EXPECT_NEAR(r.UnbalFlow(0.8f, 1, 99.9f), 80.0, 0.01);
    EXPECT_FLOAT_EQ(r.UnbalFlow(0.4f, 1, 99.8f), 40.0f);
}

TEST(ReturnAirTest, MixingWithoutFlowGivesTheMarker)
{
    RetAir_Class r;
    r.ReFlow = 0;
    r.InletFlow = 0;
    // Both flows are zero, so a weighted mean would divide by zero; -999 stands for "no
    // temperature".
    EXPECT_EQ(r.TempAfterRecuric(0, 20), -999.0f);
    r.ReFlow = 1;
    r.InletFlow = 3;
    // Weighted by flow: (3 · 0 + 1 · 20) / 4 = 5.
    EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 20), 5.0f);
    r.SupFlow = -1;
    // With the supply flow below the return flow nothing is mixed in, and the return air's 20
    // comes back as it is.
    EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 20), 20.0f);
}

TEST(ReturnAirTest, BothExchangersShowTheirTemperatures)
{
    RetAir_Class r;
    r.ReFlow = 0.5f;
    r.Efficency2 = 60;
    r.Efficency3 = 50;
    RetAirDisplay display;
    const auto eff = r.CalcEff(display, QLocale::c());
    ASSERT_TRUE(eff);
    // Only the range is pinned, as the point here is that both exchangers together fill in their
    // display fields.
    EXPECT_GT(*eff, 0.0f);
    EXPECT_LE(*eff, 100.0f);
    EXPECT_TRUE(display.ThirdExchangerVisible);
    EXPECT_TRUE(display.TempAfterVXX_2.endsWith("°C"));
    EXPECT_FALSE(display.TempBeforeVXX_3.isEmpty());
}

TEST(ReturnAirTest, TheOutdoorAirExchangerWithoutAirIsHidden)
{
    struct Case {
        const char* what;
        float ReFlow, Efficency3;
        bool set, visible;
    };
    // "Set" follows from the efficiency alone, while "visible" also needs outdoor air to flow; the
    // middle row is the one that tells them apart.
    const Case cases[] = {
        {"air on both sides", 1, 50, true, true},
        {"all the extract air returned", 2, 50, true, false},
        {"no outdoor-air exchanger", 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RetAir_Class r;
        r.ReFlow = c.ReFlow;
        r.Efficency3 = c.Efficency3;
        RetAirDisplay display;
        ASSERT_TRUE(r.CalcEff(display, QLocale::c()));
        EXPECT_EQ(display.ThirdExchangerSet, c.set);
        EXPECT_EQ(display.ThirdExchangerVisible, c.visible);
    }
}

TEST(ReturnAirTest, NothingToGainGivesZero)
{
    RetAir_Class r;
    r.ExtTemp = 0;
    r.InletTemp = 0;
    r.ReFlow = 0.5f;
    r.Efficency2 = 60;
    RetAirDisplay display;
    // Every temperature is 0, so the supply air gains nothing: efficiency 0, no division.
    EXPECT_EQ(r.CalcEff(display, QLocale::c()), std::optional<float>(0.0f));
}

}  // namespace
}  // namespace kr7

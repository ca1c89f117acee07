/*
 * Checks the unit list of Primärenergi with figures small enough to follow by hand: monthly
 * shares, sums by heater, electric maxima, swapping and copying. modelOf builds the list, and the
 * energy cases then write cells directly instead of running a demand through the units. The order
 * matters there: set_Combined runs after the writes and before Combined is read. The list shares
 * its units with the case, so a change made through the case's own pointer shows in the model.
 */
#include "model/heatproduction/heat_model_fixture.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Places count from 1, because place 0 stands for the supply as a whole.
Primärenergi modelOf(std::initializer_list<std::shared_ptr<PrimärEnergiUnits>> units)
{
    Primärenergi m;
    int i = 0;
    for (const auto& u : units)
        m.setUnit(++i, u);
    // After the loop i is the last place filled. Sums over the list, such as BoughtEnergy for
    // place 0, run to UnitNr, so a count too low would leave units out.
    m.UnitNr = static_cast<std::int16_t>(i);
    m.NrOfUnits = static_cast<std::int16_t>(i);
    return m;
}

TEST(CombinedSystem, MonthlyFiguresAddUpToTheYear)
{
    auto u = testing::boiler();
    // Price 3 and CO2 0.5 turn month 2's figure of 4 into a cost of 4 x 3 = 12 and a CO2 figure of
    // 4 x 0.5 = 2 below.
    u->Price().setValue(0, 3.0f);
    u->FuelCO2 = 0.5f;
    Primärenergi m = modelOf({u});
    // Twelve empty months: the year's figure spread evenly.
    m.setEnergy(0, 0, 1, 1, 1200.0f);
    for (int month : {1, 7, 12})
        EXPECT_FLOAT_EQ(m.EnergyMonth_CAL(0, 0, 1, 1, month), 100.0f);
    // Months 1, 2, 3 with 1, 2, 3 and a year of 12: each keeps its share.
    m.setEnergy(0, 0, 3, 1, 12.0f);
    // The months sum to 6 against a year of 12, so each is scaled by 12 / 6 = 2.
    for (int month = 1; month <= 3; ++month)
        m.setEnergyMonth(0, 0, 3, 1, month, static_cast<float>(month));
    // Index 0 is a filler, so that the month number can be the index.
    const float expected[] = {0, 2, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int month = 1; month <= 12; ++month)
        EXPECT_FLOAT_EQ(m.EnergyMonth_CAL(0, 0, 3, 1, month), expected[month]) << month;
    EXPECT_FLOAT_EQ(m.EnergyMonth_CAL(0, 0, 4, 1, 2), 12.0f);  // cost
    EXPECT_FLOAT_EQ(m.EnergyMonth_CAL(0, 0, 5, 1, 2), 2.0f);   // CO2
    EXPECT_EQ(m.EnergyMonth_CAL(0, 0, 6, 1, 2), Primärenergi::NoEnergyValue);
    EXPECT_EQ(m.EnergyMonth_CAL(0, 0, 0, 1, 2), Primärenergi::NoEnergyValue);
}

TEST(CombinedSystem, EnergiesAreSummedByHeaterAndTheBoughtAmountConvertedByItsContent)
{
    auto a = testing::boiler();
    a->Heater_Nr = 10;
    a->FuelNr = 3;
    a->SortNr = 2;
    a->Energy = 2.0f;
    auto b = testing::boiler();
    b->Heater_Nr = 10;
    b->SortNr = 7;   // a measure of the user's own: its amount is energy
    b->Energy = 5.0f;
    auto c = testing::boiler();
    c->Heater_Nr = 4;
    c->SortNr = -1;  // buys nothing
    Primärenergi m = modelOf({a, b, c});
    // Day parts 1 and 2 get 1 and 10, so the digits of a sum tell which part it came from.
    for (int i = 1; i <= 3; ++i)
        for (int kind : {2, 3}) {
            m.setEnergy(1, 1, kind, i, 1.0f);
            m.setEnergy(2, 1, kind, i, 10.0f);
        }
    m.set_Combined();
    // Bought (kind 3): a's amount times its content 2, b's as it is, c's nothing.
    EXPECT_FLOAT_EQ(m.Combined(10, 1, 1, 3), 2.0f + 1.0f);
    EXPECT_FLOAT_EQ(m.Combined(10, 1, 2, 3), 20.0f + 10.0f);
    // Day part 0 is built from the parts, 3 + 30; the store's own cell for it is still 0.
    EXPECT_FLOAT_EQ(m.Combined(10, 1, 0, 3), 33.0f);
    EXPECT_FLOAT_EQ(m.Combined(-2, 1, 0, 3), 33.0f);
    // Row -1 takes a alone, 2 + 20, while row -2 above also holds b's 1 + 10.
    EXPECT_FLOAT_EQ(m.Combined(-1, 1, 0, 3), 22.0f);
    EXPECT_FLOAT_EQ(m.Combined(0, 1, 0, 3), 33.0f);
    EXPECT_EQ(m.Combined(4, 1, 0, 3), 0.0f);
    // Delivered heat (kind 2) is heat already: summed as it is, whatever the fuel's measure.
    EXPECT_FLOAT_EQ(m.Combined(10, 1, 0, 2), 22.0f);
    EXPECT_FLOAT_EQ(m.Combined(4, 1, 0, 2), 11.0f);  // the heat of a unit that buys nothing counts
    EXPECT_FLOAT_EQ(m.Combined(0, 1, 0, 2), 33.0f);
    EXPECT_EQ(m.Combined(10, 2, 0, 2), 0.0f);
    // The bought energy of one unit, as the readers take it.
    EXPECT_FLOAT_EQ(m.BoughtEnergy(0, 1, 1), 0.0f);  // the whole-day cell was never set
    EXPECT_FLOAT_EQ(m.BoughtEnergy(2, 1, 1), 20.0f);
    EXPECT_FLOAT_EQ(m.BoughtEnergy(2, 1, 2), 10.0f);
    EXPECT_FLOAT_EQ(m.BoughtEnergy(2, 1, 3), 0.0f);
    // Built anew on every call.
    m.set_Combined();
    // Adding to the earlier result would give 66.
    EXPECT_FLOAT_EQ(m.Combined(0, 1, 0, 3), 33.0f);
}

TEST(CombinedSystem, AUnitWithoutAHeaterCountsOnceInTheAllUnitsRow)
{
    auto known = testing::boiler();  // heater 5
    auto added = testing::boiler();
    added->Heater_Nr = 0;            // an added unit not yet given a heater
    Primärenergi m = modelOf({known, added});
    for (int i = 1; i <= 2; ++i)
        for (int kind = 1; kind <= 3; ++kind)
            m.setEnergy(1, 0, kind, i, 100.0f * i);
    m.set_Combined();
    for (int kind = 1; kind <= 3; ++kind) {
        // Heater number 0 is also the index of the all-units row: adding the second unit both by
        // its heater and to the total would give 100 + 2 x 200 = 500.
        EXPECT_FLOAT_EQ(m.Combined(0, 0, 1, kind), 300.0f) << kind;
        EXPECT_FLOAT_EQ(m.Combined(0, 0, 0, kind), 300.0f) << kind;
        EXPECT_FLOAT_EQ(m.Combined(5, 0, 0, kind), 100.0f) << kind;
    }
}

TEST(CombinedSystem, ElectricMaximumIsTheLargestUnitsAndTotalsAddUpWithoutSolarCells)
{
    Array<float, 2> need = testing::caseTable({{{3, 0, 0}, {0, 0, 0}}});
    Array<float, 2> prod = testing::caseTable(), cons = testing::caseTable();
    HeatClassTables tables;
    float ack = 0, much = 0;
    auto a = testing::boiler();
    // With efficiency 1 the power bought equals the heat, 3 for a and 5 for b.
    a->Efficiency = 1.0f;
    a->CalcForTemp(nullptr, 0, need, prod, cons, ack, much, tables);
    auto b = testing::boiler();
    b->Efficiency = 1.0f;
    need = testing::caseTable({{{5, 0, 0}, {0, 0, 0}}});
    b->CalcForTemp(nullptr, 0, need, prod, cons, ack, much, tables);
    Primärenergi m = modelOf({a, b});
    m.Set_MaxElectricalPower();
    EXPECT_FLOAT_EQ(m.MaxPower_Electric(1), 5.0f);
    EXPECT_FLOAT_EQ(m.MaxPower_Tot(1, 1), 8.0f);
    // Number 14 marks solar cells, which the total leaves out: 8 - 5 = 3. The second call must
    // also start from zero, or the earlier 8 would remain in the sum.
    b->Heater_Nr = 14;
    m.Set_MaxElectricalPower();
    EXPECT_FLOAT_EQ(m.MaxPower_Tot(1, 1), 3.0f);
    m.MaxPower_Zero();
    EXPECT_EQ(m.MaxPower_Electric(1), 0.0f);
}

TEST(CombinedSystem, SwitchUnitSwapsOnlyTwoDifferentUnitsOfTheList)
{
    auto a = testing::boiler(), b = testing::heatPump(), c = testing::collector();
    Primärenergi m = modelOf({a, b, c});
    // The same place twice, place 0, and a place past the third unit.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{0, 1}, std::pair{1, 4}}) {
        m.SwitchUnit(x, y);
        EXPECT_EQ(m.Unit(1), a);
        EXPECT_EQ(m.Unit(2), b);
        EXPECT_EQ(m.Unit(3), c);
    }
    m.SwitchUnit(1, 3);
    EXPECT_EQ(m.Unit(1), c);
    EXPECT_EQ(m.Unit(3), a);
}

TEST(CombinedSystem, CopyOfGivesTheCopyUnitsOfItsOwnAndFillsMissingUnits)
{
    auto a = testing::boiler(), b = testing::heatPump();
    a->Name = QStringLiteral("first");
    b->Name = QStringLiteral("second");
    Primärenergi source = modelOf({a, b});
    // A count above the two units set makes CopyOf meet an empty place, which it reports through
    // the prompt and then fills.
    source.UnitNr = 3;  // place 3 holds no unit
    source.setFrRadCurv(2, 0, 65.0f);
    source.FrWaterFram = 55.0f;
    Primärenergi copy;
    copy.setEnergy(0, 0, 1, 1, 7.0f);
    testing::ScriptedPrompt prompt;
    const testing::MapTexts texts{{9160, QStringLiteral("Unit nr %1 do not exist!")}};
    copy.CopyOf(source, &prompt, &texts);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().text, QStringLiteral("Unit nr 3 do not exist!"));
    EXPECT_EQ(copy.UnitNr, 3);
    // The gap is filled in the source too, not just in the copy.
    ASSERT_TRUE(source.Unit(3));
    EXPECT_NE(copy.Unit(1), source.Unit(1));
    EXPECT_EQ(copy.Unit(2)->Name, QStringLiteral("second"));
    // The source still shares b with the case, so a rename reaching b would mean the copy holds
    // the same unit.
    copy.Unit(2)->Name = QStringLiteral("changed");
    EXPECT_EQ(b->Name, QStringLiteral("second"));
    float fram = 0, retur = 0;
    copy.FindFramRadTemp(-18, fram, retur);
    EXPECT_EQ(fram, 65.0f);
    EXPECT_EQ(copy.FrWaterFram, 55.0f);
    EXPECT_EQ(copy.Energy(0, 0, 1, 1), 7.0f);  // energies stay

    // A copy of itself changes nothing.
    source.CopyOf(source);
    // A copy that emptied its target before reading would lose this unit.
    EXPECT_EQ(source.Unit(1)->Name, QStringLiteral("first"));
}

}  // namespace
}  // namespace kr7

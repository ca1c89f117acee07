#include "model/results/number_table.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_parts.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"
#include "model/results/result_figures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

namespace kr7::figures {
namespace {

using Q = ResultatClass::Quantity;

class NumberTableTest : public ::testing::Test {
protected:
    NumberTableTest() : settings(env)
    {
        settings.Precentation_Mode_G = 1;
        settings.Precentation_Mode_D = 1;
        settings.StaplesPropESort = 1;  // kWh/m²
        settings.StaplesPropPSort = 0;  // W/m²
        settings.ResDecimals = 1;
        settings.UseEnergyCost = 0;
        settings.UsePowerCost = 0;
    }

    NumberTableSource source()
    {
        NumberTableSource s;
        s.settings = &settings;
        s.latest = &latest;
        s.totalArea = 600;
        s.maxPowerTot = [](int dayPart, int kind) { return float(100 * kind + dayPart); };
        s.storedValue = [this](int row, int set, int kind) {
            const auto it = stored.find({row, set, kind});
            return it == stored.end() ? 0.0f : it->second;
        };
        s.numberText = [](int decimals, double value) {
            return Format(value, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0'),
                          QLocale::c());
        };
        s.locale = QLocale::c();
        return s;
    }

    static void fill(FysikalClass& q, float day, float night, float total, float pday, float pnight, float ptotal)
    {
        q.setEne(1, day);
        q.setEne(2, night);
        q.setEne(0, total);
        q.setMaxeff(1, pday);
        q.setMaxeff(2, pnight);
        q.setMaxeff(0, ptotal);
    }

    static std::tuple<QString, QString, QString> cells(const RowTexts& t) { return {t.day, t.night, t.total}; }

    SettingsEnvironment env;
    ProgramSettings settings;
    ResultatClass latest;
    std::map<std::tuple<int, int, int>, float> stored;
};

TEST_F(NumberTableTest, RowsQuantitiesAndPriceKinds)
{
    EXPECT_EQ(NumberTableRows().size(), 26u);
    struct Expect {
        int row;
        int text;
        Q quantity;
        CostKind cost;
    };
    const std::vector<Expect> expected = {
        {0, 2892, Q::HeatRad, CostKind::Heat},
        // The water-circuit chillers under the water-circuit caption, the air-cooling ones under theirs.
        {5, 7419, Q::CoolMachWaterEl, CostKind::Electricity},
        {6, 7420, Q::CoolMachEl, CostKind::Electricity},
        {15, 2891, Q::CoolHX, CostKind::Cooling},
        // Primary energy, free heat and the regulation row are not priced; solar cells as electricity.
        {16, 8300, Q::PrimEnergy_Radiator, CostKind::None},
        {20, 2539, Q::PrimEnergy_SolarCollector, CostKind::None},
        {21, 8304, Q::BBR, CostKind::None},
        {36, 880, Q::PersonPart, CostKind::None},
        {37, 1014, Q::SolarPart, CostKind::None},
        {38, 2537, Q::CoolDistrict, CostKind::Cooling},
        {40, 2538, Q::SolCellPart, CostKind::Electricity},
    };
    for (const Expect& e : expected) {
        const NumberTableRow* r = FindNumberTableRow(e.row);
        ASSERT_NE(r, nullptr) << e.row;
        EXPECT_EQ(r->textNumber, e.text) << e.row;
        EXPECT_EQ(r->quantity, e.quantity) << e.row;
        EXPECT_EQ(r->costKind, e.cost) << e.row;
        CostKind kind = CostKind::Heat;
        EXPECT_EQ(GetObject(latest, e.row, &kind), latest.quantity(e.quantity)) << e.row;
        EXPECT_EQ(kind, e.cost) << e.row;
    }
    for (int missing : {22, 35, 39, 41, -1}) {
        CostKind kind = CostKind::Cooling;
        EXPECT_EQ(GetObject(latest, missing, &kind), nullptr) << missing;
        EXPECT_EQ(kind, CostKind::Cooling) << missing;
    }
    const auto& order = NumberTableFillOrder();
    EXPECT_EQ(order[16], 40);
    EXPECT_EQ(order[25], 21);
}

// Costs and whole-building units follow the floor area: 10 kWh/m² of lighting at 1.5 per kWh and a
// maximum of 8 W/m² at 2 per kW, at 600 and 2400 m².
TEST_F(NumberTableTest, CostsAndWholeBuildingFiguresAtTwoFloorAreas)
{
    fill(*latest.LightPart(), 6000, 4000, 10000, 8, 3, 8);  // Wh/m², W/m²
    settings.UseEnergyCost = 1;
    settings.EnergyCostElectr = 1.5f;
    settings.UsePowerCost = 1;
    settings.PowerCostElectr = 2.0f;
    for (const float area : {600.0f, 2400.0f}) {
        NumberTableSource src = source();
        src.totalArea = area;
        NumberTableBuilder b(src);
        settings.Precentation_Mode_G = 1;
        EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, Format(10.0 * area * 1.5, QStringLiteral("0.0"), QLocale::c()))
            << area;
        settings.Precentation_Mode_G = 2;
        EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, Format(8.0 * area / 1000.0 * 2.0, QStringLiteral("0.0"), QLocale::c()))
            << area;
    }
}

TEST_F(NumberTableTest, CellsInUnitsCostsAndViews)
{
    fill(*latest.LightPart(), 6000, 4000, 10000, 8, 3, 8);  // Wh/m², W/m²
    NumberTableBuilder b(source());

    settings.ResDecimals = 2;
    fill(*latest.HeatRad(), 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(cells(b.set_2_rad(-1, 0, latest.HeatRad().get())), std::make_tuple("0.00", "0.00", "0.00"));

    settings.ResDecimals = 1;
    EXPECT_EQ(cells(b.set_2_rad(-1, 7, latest.LightPart().get())), std::make_tuple("6.0", "4.0", "10.0"));

    // 10 kWh/m² in 600 m² at 1.5 per kWh of electricity.
    settings.UseEnergyCost = 1;
    settings.EnergyCostElectr = 1.5f;
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("9000.0"));
    EXPECT_EQ(b.RowCostKind, CostKind::Electricity);
    EXPECT_EQ(b.RowEnergyFactor, 1.5f);
    EXPECT_EQ(b.RowEnergySort, 5);
    // A row that is no bought energy gets no price at all, not the cooling price.
    EXPECT_EQ(cells(b.set_2_rad(-1, 36, latest.PersonPart().get())), std::make_tuple("- - -", "- - -", "- - -"));
    EXPECT_EQ(b.set_2_rad(-1, 16, latest.PrimEnergy_Radiator().get()).total, QStringLiteral("- - -"));
    settings.UseEnergyCost = 0;

    // Power view: the model's maximum powers for rows 16..19 of the latest result.
    settings.Precentation_Mode_G = 2;
    EXPECT_EQ(cells(b.set_2_rad(-1, 7, latest.LightPart().get())), std::make_tuple("8.0", "3.0", "8.0"));
    EXPECT_EQ(cells(b.set_2_rad(-1, 16, latest.PrimEnergy_Radiator().get())),
              std::make_tuple("101.0", "102.0", "100.0"));
    EXPECT_EQ(b.set_2_rad(-1, 19, latest.PrimEnergy_Total().get()).total, QStringLiteral("0.0"));

    // Duration view: D chooses for the table; the net-need panel shows energy.
    settings.Precentation_Mode_G = 3;
    settings.Precentation_Mode_D = 2;
    fill(*latest.BuildingCool(), 1400.4f, 600.2f, 2000.6f, 5, 6, 7);
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("8.0"));
    EXPECT_EQ(cells(b.set_2_rad_netto(-1, 0, latest.BuildingCool().get())), std::make_tuple("1", "1", "2"));
    settings.Precentation_Mode_D = 3;
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("10.0"));
}

TEST_F(NumberTableTest, AStoredSetShowsWhatTheLatestResultShowed)
{
    fill(*latest.FanPart(), 1234.5f, 200, 1434.5f, 2.5f, 1.25f, 2.5f);
    const std::array<float, 6> raw = StoredRowValues(*latest.FanPart());
    for (int kind = 1; kind <= 6; ++kind)
        stored[{9, 3, kind}] = raw[kind - 1];
    NumberTableBuilder b(source());
    for (int G : {1, 2}) {
        settings.Precentation_Mode_G = G;
        EXPECT_EQ(cells(b.set_2_rad(3, 9, nullptr)), cells(b.set_2_rad(-1, 9, latest.FanPart().get()))) << G;
    }
    // The stored primary-energy rows, not the model's powers.
    stored[{17, 3, 3}] = 42;
    EXPECT_EQ(b.set_2_rad(3, 17, nullptr).total, QStringLiteral("42.0"));
    // Net needs of a stored set: row 16 cooling, 17 heating.
    settings.Precentation_Mode_G = 1;
    stored[{17, 3, 6}] = 5499;
    EXPECT_EQ(b.set_2_rad_netto(3, 1, nullptr).total, QStringLiteral("5"));
}

TEST_F(NumberTableTest, TheExplanationOfAFigureFollowsTheRowBuiltLast)
{
    fill(*latest.LightPart(), 6000, 4000, 10000, 8, 3, 8);
    fill(*latest.BuildingHeat(), 1000, 500, 1500, 2, 1, 2);
    stored[{7, 2, 6}] = 20000;
    stored[{7, 2, 3}] = 12.5f;
    NumberTableBuilder b(source());
    b.set_2_rad(-1, 7, latest.LightPart().get());
    struct Case {
        int G, D, column, row;
        std::optional<int> slot;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {1, 1, 0, 7, {}, QStringLiteral("10.000 u")},   // whole day, kWh/m²
        {1, 1, 1, 7, {}, QStringLiteral("6.000 u")},    // day part
        {1, 1, 2, 7, {}, QStringLiteral("4.000 u")},    // night part
        {1, 1, 0, 47, {}, QStringLiteral("1.500 u")},   // the net heating need
        {1, 1, 0, 7, 2, QStringLiteral("20.000 u")},    // a stored set
        {2, 1, 0, 7, {}, QStringLiteral("8.000 u")},    // power view: W/m²
        {3, 4, 1, 7, {}, QStringLiteral("8.000 u")},    // power figures of the duration view
        {2, 1, 0, 7, 2, QStringLiteral("12.500 u")},
        {1, 1, 0, 17, {}, std::nullopt},                // no quantity of the latest result
        {1, 1, 0, 38, {}, std::nullopt},
        {1, 1, 3, 7, {}, std::nullopt},                 // no such column
    };
    for (const Case& c : cases) {
        settings.Precentation_Mode_G = c.G;
        settings.Precentation_Mode_D = c.D;
        EXPECT_EQ(FullText(source(), b, c.column, c.row, c.slot, QStringLiteral("u")), c.text)
            << c.G << " " << c.D << " " << c.column << " " << c.row;
    }
    // The power unit of the table holds in the box: 8 W/m² of 600 m² are 4.8 kW of the building.
    settings.Precentation_Mode_G = 2;
    settings.StaplesPropPSort = 3;
    b.set_2_rad(-1, 7, latest.LightPart().get());
    EXPECT_EQ(FullText(source(), b, 0, 7, {}, QStringLiteral("kW")), QStringLiteral("4.800 kW"));
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("4.8"));
    settings.StaplesPropPSort = 0;
    // The price of the row built last holds for every row under the pointer; a power cost is the
    // building's: 8 W/m² of 600 m² at 2 kr/kW are 9.6 kr, as the table shows.
    settings.Precentation_Mode_G = 1;
    settings.UseEnergyCost = 1;
    settings.EnergyCostElectr = 1.5f;
    settings.UsePowerCost = 1;
    settings.PowerCostElectr = 2;
    b.set_2_rad(-1, 7, latest.LightPart().get());
    EXPECT_EQ(FullText(source(), b, 0, 47, {}, QStringLiteral("kr")), QStringLiteral("1350.000 kr"));
    settings.Precentation_Mode_G = 2;
    EXPECT_EQ(FullText(source(), b, 0, 7, {}, QStringLiteral("kr")), QStringLiteral("9.600 kr"));
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("9.6"));
    // A table row's cost is at its own price whatever row was built last: the regulation row, built last
    // of all, has none; 10 kWh/m² of lighting in 600 m² at 1.5 kr/kWh are 9000 kr, as its cell shows.
    settings.Precentation_Mode_G = 1;
    settings.EnergyCostHeat = 0.5f;
    b.set_2_rad(-1, 21, nullptr);
    EXPECT_EQ(FullText(source(), b, 0, 7, {}, QStringLiteral("kr")), QStringLiteral("9000.000 kr"));
    EXPECT_EQ(b.set_2_rad(-1, 7, latest.LightPart().get()).total, QStringLiteral("9000.0"));
    b.set_2_rad(-1, 21, nullptr);
    fill(*latest.HeatRad(), 1000, 1000, 2000, 1, 1, 1);
    EXPECT_EQ(FullText(source(), b, 0, 0, {}, QStringLiteral("kr")), QStringLiteral("600.000 kr"));  // 1200 kWh at 0.5
    // A row without a price shows no cost: its box has nothing to repeat.
    EXPECT_EQ(FullText(source(), b, 0, 37, {}, QStringLiteral("kr")), std::nullopt);
    EXPECT_EQ(b.set_2_rad(-1, 37, latest.SolarPart().get()).total, NoFigure);
}

TEST_F(NumberTableTest, RegulationRowUsesTheOneVerdict)
{
    NumberTableBuilder b(source());
    struct Case {
        float requirement, level;
        bool met;
    };
    for (const Case& c : {Case{90, 80, true}, Case{90, 90, true}, Case{90, 90.5f, false}}) {
        latest.BBR()->setEne(1, 24);
        latest.BBR()->setEne(2, c.requirement);
        latest.BBR()->setEne(0, c.level);
        // The regulation row shows the latest result whichever set is chosen.
        for (int column : {-1, 4}) {
            const RowTexts t = b.set_2_rad(column, 21, nullptr);
            EXPECT_EQ(t.day, QStringLiteral("24"));
            EXPECT_EQ(t.night, Format(c.requirement, QStringLiteral("0.0"), QLocale::c()));
            EXPECT_EQ(t.total, Format(c.level, QStringLiteral("0.0"), QLocale::c()));
            EXPECT_EQ(t.requirementMet, c.met) << c.level;
        }
    }
}

TEST_F(NumberTableTest, BadArgumentsRaiseAndAnUnknownViewIsReported)
{
    NumberTableBuilder b(source());
    EXPECT_THROW(b.set_2_rad(26, 0, nullptr), SubscriptError);
    EXPECT_THROW(b.set_2_rad(-2, 0, nullptr), SubscriptError);
    EXPECT_THROW(b.set_2_rad(-1, 22, nullptr), SubscriptError);
    EXPECT_THROW(b.set_2_rad_netto(-1, 2, nullptr), SubscriptError);
    settings.ResDecimals = 0;
    fill(*latest.AuxPart(), 0, 0, 0, 3e38f, 3e38f, 3e38f);
    settings.Precentation_Mode_G = 2;
    settings.StaplesPropPSort = 2;  // W for the whole building: beyond a 32-bit float
    EXPECT_THROW(b.set_2_rad(-1, 8, latest.AuxPart().get()), OverflowError);

    settings.StaplesPropPSort = 0;
    settings.Precentation_Mode_G = 7;
    testing::ScriptedPrompt prompt;
    fill(*latest.AuxPart(), 0, 0, 0, 4, 5, 6);
    // The report is the language's text 8293 ("Error in RES.Set_2_Rad-step 25 Precentation_Mode_G="),
    // followed by the view.
    const testing::MapTexts texts;
    NumberTableSource spoken = source();
    spoken.texts = &texts;
    NumberTableBuilder reporting(spoken);
    EXPECT_EQ(reporting.set_2_rad(-1, 8, latest.AuxPart().get(), &prompt).total, QStringLiteral("6"));
    EXPECT_EQ(prompt.messages(), QStringList{QStringLiteral("<8293>7")});
}

TEST_F(NumberTableTest, Headings)
{
    const testing::MapTexts texts{{2871, "E-table"}, {2875, "P-table"}, {7023, "P"}, {7024, "E"},
                                  {7025, "P-cost"},  {7027, "E-cost"}};
    settings.StaplesPropESortText = QStringLiteral("kWh/m²");
    settings.StaplesPropPSortText = QStringLiteral("W/m²");
    settings.EnergyCostSort = QStringLiteral("kr");
    settings.PowerCostSort = QStringLiteral("SEK");
    struct Case {
        int useCost, useCostTable, mode1, mode2;
        const char* heading;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 1, "E-table [kWh/m²]"}, {1, 1, 1, 1, "E-cost [kr]"}, {1, 0, 1, 1, "E-table [kWh/m²]"},
        {1, 0, 1, 0, "E-cost [kr]"},      {0, 0, 1, 0, "E [kWh/m²]"},  {0, 1, 2, 1, "P-table [W/m²]"},
        {1, 1, 2, 1, "P-cost [SEK]"},     {1, 0, 2, 1, "P-table [W/m²]"}, {1, 0, 2, 0, "P-cost [SEK]"},
        {0, 0, 2, 0, "P [W/m²]"},
    };
    for (const Case& c : cases) {
        settings.UseEnergyCost = settings.UsePowerCost = c.useCost;
        settings.UseEnergyCostTable = settings.UsePowerCostTable = c.useCostTable;
        EXPECT_EQ(HeadWithSort(settings, texts, c.mode1, c.mode2), QString::fromUtf8(c.heading));
    }
}

TEST_F(NumberTableTest, PowerRowsAsTextAndRowHelp)
{
    testing::MapTexts texts;
    for (int n : {2913, 2914, 2875, 481, 480, 2876, 2871})
        texts.set(n, QStringLiteral("t%1").arg(n));
    for (const NumberTableRow& r : NumberTableRows())
        texts.set(r.textNumber, QStringLiteral("c%1").arg(r.row));
    settings.StaplesPropPSortText = QStringLiteral("W/m²");
    settings.StaplesPropESortText = QStringLiteral("kWh/m²");
    settings.ResDecimals = 1;
    latest.HeatRad()->setMaxeff(1, 10);
    latest.HeatRad()->setMaxeff(0, 6);
    latest.LightPart()->setMaxeff(2, 4);
    latest.LightPart()->setEff(1, 99);  // the power figure of a part is not what the table shows
    const QString plain = OUT_Text(source(), texts, QStringLiteral("P"), QStringLiteral("S"));
    const QStringList lines = plain.split(u'\r');
    ASSERT_EQ(lines.size(), 18);  // 3 headings, 12 rows, an empty line, the energy heading, and after the last end
    EXPECT_FALSE(plain.contains(u'\n'));
    EXPECT_EQ(lines[0], QStringLiteral("t2913P\tt2914S"));
    EXPECT_EQ(lines[1], QStringLiteral("\tt2875 W/m²"));
    EXPECT_EQ(lines[2], QStringLiteral("\tt481\tt480\tt2876"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("c5\t")));  // rows 5..11 first
    EXPECT_EQ(lines[5], QStringLiteral("c7\t0.0\t4.0\t0.0\tW/m²"));
    EXPECT_EQ(lines[10], QStringLiteral("c0\t10.0\t0.0\t6.0\tW/m²"));
    EXPECT_EQ(lines[15], QString());
    EXPECT_EQ(lines[16], QStringLiteral("\tt2871 kWh/m²"));

    // With a currency chosen every power is priced by its row's kind.
    settings.EnergyCostSort = QStringLiteral("kr");
    settings.PowerCostHeat = 2;
    settings.PowerCostElectr = 3;
    const QStringList priced = OUT_Text(source(), texts, {}, {}).split(u'\r');
    EXPECT_EQ(priced[5], QStringLiteral("c7\t0.0\t12.0\t0.0\tW/m²"));
    EXPECT_EQ(priced[10], QStringLiteral("c0\t20.0\t0.0\t12.0\tW/m²"));

    EXPECT_EQ(RowHelpTexts(0), (QList<int>{2907, 3230}));
    EXPECT_EQ(RowHelpTexts(5), QList<int>{2908});
    for (int row : {16, 20, 21, 38, 40})
        EXPECT_EQ(RowHelpTexts(row), QList<int>{302}) << row;
    EXPECT_EQ(NetNeedHelpTexts(0), (QList<int>{2906, 3230}));
    EXPECT_EQ(NetNeedHelpTexts(3), (QList<int>{2905, 3230}));
    EXPECT_EQ(NetNeedHelpTexts(4), QList<int>{302});
}

}  // namespace
}  // namespace kr7::figures

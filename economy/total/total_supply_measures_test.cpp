// The measures on the building's supply and use: solar collectors and cells (their area, the unit they
// add at the head of the heat production), the internal loads of lighting, persons and appliances in
// their three input layouts, the building's tightness and its doors.
#include "economy/total/total_measures.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"
#include "model/totalanalysis/total_analys.h"

#include "core/testing/shipped_language.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <initializer_list>
#include <string>

namespace kr7 {
namespace {

// Measure 1 of type typ/sub with values on a building of `area` m² of floor.
struct Supply {
    TotalAnalysClass a;
    ProjectModel p{nullptr};
    TotalAnalysÅtgärdClass& m;
    MeasureSurroundings around;
    Supply(int typ, int sub, std::initializer_list<const char*> values, float area = 600) : m(a.Åtgärd(1))
    {
        m.typ = static_cast<std::int16_t>(typ);
        m.UnderTyp = static_cast<std::int16_t>(sub);
        int k = 1;
        for (const char* v : values)
            m.setData(k++, QString::fromUtf8(v));
        p.building.Kr_Totalyta = area;
        around.locale = QLocale::c();
        static testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
        around.texts = &swedish.texts();
    }
    MeasureOutcome apply() { return SetTotalAnalysFaktorer(a, 1, p, around); }
};

TEST(SupplyMeasures, SolarAreasPerFloorAreaAndTheirCap)
{
    // Hand figures at 600 and 2400 m² of floor; the areas are m² of collectors or cells for the building.
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        {
            // Collectors for 50 % of the hot water, 15 kWh/m² of floor a year (10 000 + 5 000 Wh/m²),
            // at 500 kWh a year per m² of collector: 0.5 × 15 × area / 500 m².
            Supply c(13, 2, {"50"}, area);
            ResultatClass year;
            year.HotWater()->setEne(1, 10000);
            year.HotWater()->setEne(2, 5000);
            c.around.startYear = &year;
            const MeasureOutcome o = c.apply();
            ASSERT_TRUE(o.ok) << o.reason.toStdString();
            const double hand = 0.5 * 15 * area / 500;  // 9 m² at 600 m², 36 at 2400
            EXPECT_NEAR(o.treatedArea, hand, 1e-3 * hand);
            EXPECT_NEAR(c.p.heatProduction.Unit(1)->SolarArea, hand, 1e-3 * hand);
            std::cerr << area << " m2: collectors " << o.treatedArea << " m2, by hand " << hand << ", ratio "
                      << o.treatedArea / hand << '\n';
        }
        {
            // Cells for 10 % of an electricity need of 40 kWh/m² of floor, at 100 kWh a year per m² of
            // cells: 0.1 × 40 × area / 100 m².
            Supply c(14, 2, {"10"}, area);
            c.around.ElBehov = 40;
            const MeasureOutcome o = c.apply();
            ASSERT_TRUE(o.ok);
            const double hand = 0.1 * 40 * area / 100;  // 24 m² at 600 m², 96 at 2400
            EXPECT_NEAR(o.treatedArea, hand, 1e-3 * hand);
            std::cerr << area << " m2: cells " << o.treatedArea << " m2, by hand " << hand << ", ratio "
                      << o.treatedArea / hand << '\n';
        }
    }
    {
        // Without a need yet the cells take the whole free area, and the need is read from the year
        // result in kWh/m² of floor (30 000 + 10 000 Wh/m²).
        Supply c(14, 2, {"10"});
        c.around.SolarArea = 70;
        ResultatClass year;
        year.ElTotal()->setEne(1, 30000);
        year.ElTotal()->setEne(2, 10000);
        c.around.startYear = &year;
        const MeasureOutcome o = c.apply();
        EXPECT_TRUE(o.elBehovRead);
        EXPECT_FLOAT_EQ(o.ElBehov, 40);
        EXPECT_FLOAT_EQ(o.treatedArea, 70);
    }
    {
        // An area above the free area is cut to it, and nothing is left.
        Supply c(13, 1, {"30"});
        c.around.SolarArea = 20;
        const MeasureOutcome o = c.apply();
        EXPECT_TRUE(o.solar);
        EXPECT_FLOAT_EQ(o.solarAreaUse1, 20);
        EXPECT_FLOAT_EQ(o.solarAreaUse2, 0);
        EXPECT_FLOAT_EQ(o.treatedArea, 20);
        Supply d(14, 1, {"12"});
        d.around.SolarArea = 20;
        const MeasureOutcome e = d.apply();
        EXPECT_FLOAT_EQ(e.solarAreaUse1, 12);
        EXPECT_FLOAT_EQ(e.solarAreaUse2, 8);
    }
    {
        Supply c(13, 3, {"30"});
        EXPECT_FALSE(c.apply().ok);  // no such sub-type
    }
}

TEST(SupplyMeasures, ASolarUnitGoesFirstAndKeepsWhatItIsNotGiven)
{
    Supply c(13, 1, {"25"});
    Primärenergi& heat = c.p.heatProduction;
    heat.Clear();
    ASSERT_GE(heat.UnitNr, 1);
    const int before = heat.UnitNr;
    heat.Unit(1)->Name = QStringLiteral("Fjärrvärme");
    heat.Unit(1)->CapitalCost = 1234;
    heat.Unit(1)->Efficiency = 0.9f;
    ASSERT_TRUE(c.apply().ok);
    ASSERT_EQ(heat.UnitNr, before + 1);
    const auto u = heat.Unit(1);
    // The collector's own settings.
    EXPECT_EQ(u->Name, QStringLiteral("Solfångare"));
    EXPECT_EQ(u->Heater_Nr, 10);
    EXPECT_EQ(u->DoRad, 1);
    EXPECT_EQ(u->DoWater, 0);
    EXPECT_FLOAT_EQ(u->SolarArea, 25);
    EXPECT_FLOAT_EQ(u->SolarCirkPumpCap, 25);
    EXPECT_FLOAT_EQ(u->SolarUValue, 3);
    EXPECT_FLOAT_EQ(u->SolarEfficiencyDirect, 0.8f);
    EXPECT_FLOAT_EQ(u->SolarMediaTemp, 50);
    EXPECT_EQ(u->Prior(1, 3), 1);
    EXPECT_EQ(u->Prior(2, 2), 0);
    EXPECT_EQ(u->FuelNr, -1);
    EXPECT_EQ(u->Fuel().Name, QStringLiteral("Inget bränsle"));
    EXPECT_FLOAT_EQ(u->Efficiency, 1);
    EXPECT_FLOAT_EQ(u->LimitedPower, 10);
    // What the table does not name stays the former first unit's; that unit is now second.
    EXPECT_FLOAT_EQ(u->CapitalCost, 1234);
    EXPECT_EQ(heat.Unit(2)->Name, QStringLiteral("Fjärrvärme"));
    EXPECT_FLOAT_EQ(heat.Unit(2)->Efficiency, 0.9f);

    // Solar cells: unit 14 without pump, U-value or heat-medium temperature.
    Supply d(14, 1, {"10"});
    d.p.heatProduction.Clear();
    ASSERT_TRUE(d.apply().ok);
    const auto cell = d.p.heatProduction.Unit(1);
    EXPECT_EQ(cell->Heater_Nr, 14);
    EXPECT_EQ(cell->DoRad, 0);
    EXPECT_FLOAT_EQ(cell->SolarCirkPumpCap, 0);
    EXPECT_FLOAT_EQ(cell->SolarEfficiencyDiffuse, 0.1f);
    EXPECT_FLOAT_EQ(cell->SolarMediaTemp, -999);
    EXPECT_EQ(cell->Prior(1, 3), 0);
    // Applied twice, two units.
    ASSERT_TRUE(d.apply().ok);
    EXPECT_EQ(d.p.heatProduction.UnitNr, before + 2);
}

// A solar measure with a horizon of its own that can't be read is refused with the file's name, and the
// building keeps its heat production as it was.
TEST(SupplyMeasures, AnOwnHorizonThatCantBeReadRefusesTheMeasure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("saknas.krh"));
    for (const QString& file : {missing, dir.path(), QString()}) {
        for (int typ : {13, 14}) {
            SCOPED_TRACE(file.toStdString() + " " + std::to_string(typ));
            Supply c(typ, 1, {"25"});
            c.m.UseHorisont = 2;
            c.m.UseHorisontFile = file;
            const int before = c.p.heatProduction.UnitNr;
            const MeasureOutcome o = c.apply();
            EXPECT_FALSE(o.ok);
            EXPECT_TRUE(o.reason.contains(QStringLiteral("'") + file + QStringLiteral("'"))) << o.reason.toStdString();
            EXPECT_EQ(c.p.heatProduction.UnitNr, before);
        }
    }
    // The building's horizon, or none, reads no file.
    for (std::int16_t use : {0, 1}) {
        Supply c(13, 1, {"25"});
        c.m.UseHorisont = use;
        c.m.UseHorisontFile = missing;
        EXPECT_TRUE(c.apply().ok) << use;
    }
}

// Internal loads of kind k, room type 1, all set to `L` (W/m² of floor).
void setLoads(ProjectModel& p, int k, float L)
{
    for (int dt = 1; dt <= 2; ++dt)
        for (int dp = 1; dp <= 2; ++dp)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= 2; ++r)
                    p.lv.Lv_Load(dt, k, dp, s, r) = L;
}

TEST(SupplyMeasures, InternalLoadsInTheirThreeLayouts)
{
    {
        // Summer and winter: D1, D2 in summer, D3, D4 in winter, for both day types; the seasons differ.
        Supply c(7, 2, {"8", "2", "10", "3"});
        c.p.lv.Ll_Max_rumstyper = 1;
        setLoads(c.p, 1, 12);
        ASSERT_TRUE(c.apply().ok);
        for (int dt = 1; dt <= 2; ++dt) {
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(dt, 1, 1, 1, 1), 8);
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(dt, 1, 2, 1, 1), 2);
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(dt, 1, 1, 2, 1), 10);
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(dt, 1, 2, 2, 1), 3);
        }
        EXPECT_EQ(c.p.lv.LI_Different_in_Year(1, 1, 1), 1);
        EXPECT_EQ(c.p.lv.LI_Different_in_Year(2, 1, 1), 1);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 2, 1, 1, 1), 0);  // person heat untouched
    }
    {
        // Workday and holiday (D9 = 1): D1, D2 on workdays, D3, D4 on holidays, the same all year.
        Supply c(9, 2, {"8", "2", "4", "1", "0", "0", "0", "0", "1"});
        c.p.lv.Ll_Max_rumstyper = 1;
        c.p.kr.USERDAY = 0;
        ASSERT_TRUE(c.apply().ok);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 3, 1, s, 1), 8);
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 3, 1, s, 1), 4);
            EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 3, 2, s, 1), 1);
        }
        EXPECT_EQ(c.p.kr.USERDAY, 1);
        EXPECT_EQ(c.p.lv.LI_Different_in_Year(1, 3, 1), 0);
    }
    {
        // Eight values (D10 = 1): summer workday day, night, holiday day, night, then winter; person heat.
        Supply c(15, 2, {"1", "2", "3", "4", "5", "6", "7", "8", "0", "1"});
        c.p.lv.Ll_Max_rumstyper = 1;
        c.p.kr.USERDAY = 0;
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 2, 1, 1, 1), 1);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 2, 2, 1, 1), 2);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 2, 1, 1, 1), 3);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 2, 2, 1, 1), 4);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 2, 1, 2, 1), 5);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 2, 2, 2, 1), 8);
        EXPECT_EQ(c.p.kr.USERDAY, 1);
        EXPECT_EQ(c.p.lv.LI_Different_in_Year(1, 2, 1), 1);
    }
}

TEST(SupplyMeasures, InternalLoadsBySubTypeShareAndDayPart)
{
    struct Row {
        int sub;
        const char* x;
        float L, share, expected;
    } rows[] = {
        {1, "0.5", 10, 1, 5},       // factor
        {1, "0.5", 10, 0.5f, 7.5f}, // factor on half the building
        {2, "4", 10, 1, 4},         // new load
        {3, "4", 10, 1, 6},         // taken off
        {3, "14", 10, 1, 0},        // never below 0
        {4, "30", 10, 1, 7},        // per cent off
        {4, "150", 10, 1, -5},      // above 100 % a negative load
        {2, "4", 10, 0, 10},        // no share, no change
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.sub << " " << row.x << " share " << row.share);
        Supply c(7, row.sub, {row.x, row.x, row.x, row.x});
        c.m.Andel = row.share;
        c.p.lv.Ll_Max_rumstyper = 1;
        setLoads(c.p, 1, row.L);
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 1, 1, 1, 1), row.expected);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 1, 2, 2, 1), row.expected);
    }
    {
        // Workday and holiday actions together change the holiday only; day and night the night only.
        Supply c(7, 2, {"4", "4", "4", "4"});
        c.m.WorkDayAction = 1;
        c.m.WeekEndAction = 1;
        c.m.DayAction = 1;
        c.m.NightAction = 1;
        c.p.lv.Ll_Max_rumstyper = 1;
        setLoads(c.p, 1, 10);
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 1, 2, 1, 1), 4);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(2, 1, 1, 1, 1), 10);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 1, 2, 1, 1), 10);
    }
    {
        // Two room types, the measure limited to the chosen ones: each by its own share.
        Supply c(7, 2, {"4", "4", "4", "4"});
        c.p.lv.Ll_Max_rumstyper = 2;
        c.m.PartOfRoom = 1;
        c.m.RumVal(1) = 1;
        c.m.RumVal(2) = 0;
        setLoads(c.p, 1, 10);
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 1, 1, 1, 1), 4);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 1, 1, 1, 2), 10);
    }
    for (int kind : {7, 9}) {
        // Two room types and a measure not limited to chosen rooms: every room type is treated, whatever
        // shares the measure keeps for a choice not in use.
        SCOPED_TRACE(kind);
        Supply c(kind, 2, {"4", "4", "4", "4"});
        c.p.lv.Ll_Max_rumstyper = 2;
        c.m.RumVal(1) = 0;
        c.m.RumVal(2) = 1;
        const int k = kind == 7 ? 1 : 3;
        setLoads(c.p, k, 10);
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, k, 1, 1, 1), 4);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, k, 1, 1, 2), 4);
    }
    {
        // Fewer than half a room type: nothing changes and the seasons stay alike.
        Supply c(7, 2, {"4", "4", "5", "5"});
        c.p.lv.Ll_Max_rumstyper = 0.4f;
        setLoads(c.p, 1, 10);
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.lv.Lv_Load(1, 1, 1, 1, 1), 10);
        EXPECT_EQ(c.p.lv.LI_Different_in_Year(1, 1, 1), 0);
    }
    {
        Supply c(7, 5, {"4"});
        EXPECT_FALSE(c.apply().ok);  // no such sub-type
    }
}

TEST(SupplyMeasures, TightnessAndDoors)
{
    struct Row {
        int sub;
        const char* v1;
        const char* v2;
        float leaking, leaking20;
    } rows[] = {
        {1, "0.5", "", 0.25f, 0.4f},  // half the leakage
        {1, "1.5", "", 0.5f, 0.8f},   // a factor above 1 counts as 1
        {1, "-1", "", 0, 0},          // a negative factor as 0
        {2, "0.2", "", 0.3f, 0.6f},   // 0.2 oms/h less
        {2, "0.9", "", 0, 0.3f},      // no more than there is, and as much off the other
        {3, "0.1", "0.3", 0.1f, 0.3f},// new values
        {4, "25", "", 0.375f, 0.6f},  // 25 % off
        {4, "120", "", 0, 0},         // 100 % or more leaves none
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.sub << " " << row.v1);
        Supply c(16, row.sub, {row.v1, row.v2});
        c.p.building.Kr_Leaking = 0.5f;
        c.p.building.Kr_Leaking2 = 0.8f;
        ASSERT_TRUE(c.apply().ok);
        EXPECT_NEAR(c.p.building.Kr_Leaking, row.leaking, 1e-6);
        EXPECT_NEAR(c.p.building.Kr_Leaking2, row.leaking20, 1e-6);
    }
    {
        // New doors on the south and half the east, U 1.0 W/m²K for 2.0.
        Supply c(17, 1, {"1.0"});
        for (int d = 0; d <= 3; ++d)
            c.p.building.Kr_PortUVal(d) = 2;
        c.m.fasad(1) = 1;
        c.m.fasad(2) = 0.5f;
        c.m.fasad(3) = 0;
        c.m.fasad(4) = 0;
        ASSERT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(0), 1.0f);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(1), 1.5f);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(2), 2.0f);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(3), 2.0f);
    }
    {
        // A door without a new U-value would become a perfect insulator: refused, the doors stay.
        Supply c(17, 1, {""});
        c.p.building.Kr_PortUVal(0) = 2;
        EXPECT_FALSE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(0), 2);
        Supply d(17, 2, {"1"});
        EXPECT_FALSE(d.apply().ok);
    }
    for (const char* typed : {"x", "U", "-", "ny"}) {
        // Nor a text with no number at its start, which reads as 0.
        SCOPED_TRACE(typed);
        Supply c(17, 1, {typed});
        c.m.fasad(1) = 1;
        c.p.building.Kr_PortUVal(0) = 2;
        const MeasureOutcome o = c.apply();
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.reason.contains(QString::fromUtf8(typed))) << o.reason.toStdString();
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(0), 2);
    }
    for (const char* typed : {"0", "1,2", "1.2"}) {
        // A number is taken as it is written, a comma as the decimal sign, and a typed 0 as it stands.
        SCOPED_TRACE(typed);
        Supply c(17, 1, {typed});
        c.m.fasad(1) = 1;
        c.p.building.Kr_PortUVal(0) = 2;
        EXPECT_TRUE(c.apply().ok);
        EXPECT_FLOAT_EQ(c.p.building.Kr_PortUVal(0), std::string(typed) == "0" ? 0.0f : 1.2f);
    }
}

// The fan value worked out from a change of the supply flow, against the design supply flow: a system
// without one refuses the measure and keeps its fan value, rather than taking an infinite one.
TEST(SupplyMeasures, AFanValueFromAFlowChangeNeedsADesignFlow)
{
    struct Row {
        const char* mode;
        float design, expected;
        bool ok;
    } rows[] = {
        {"0", 0, 2, true},                 // a new fan value needs no flow
        {"1", 1, 1.5f * 2.8284271f, true}, // 1.5 × (2 / 1)^1.5
        {"2", 1, 3, true},                 // 1.5 × 2 / 1
        {"3", 0, 1.47f, true},             // 2 % less
        {"1", 0, 1.5f, false},
        {"2", 0, 1.5f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode << " design " << row.design);
        Supply c(6, 777, {"2", "", "", row.mode});
        c.p.hvac.Kr_SupplyAirFlow_Dim(1) = row.design;
        c.p.hvac.Kr_Fantal(1) = c.p.hvac.Kr_Fantal(2) = 1.5f;
        const MeasureOutcome o = c.apply();
        EXPECT_EQ(o.ok, row.ok) << o.reason.toStdString();
        if (!row.ok) {
            EXPECT_FALSE(o.reason.isEmpty());
        }
        EXPECT_NEAR(c.p.hvac.Kr_Fantal(1), row.expected, 1e-4f);
        EXPECT_NEAR(c.p.hvac.Kr_Fantal(2), row.expected, 1e-4f);
    }
}

}  // namespace
}  // namespace kr7

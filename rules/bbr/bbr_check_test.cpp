#include "rules/bbr/bbr_check.h"

#include "core/base/errors.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using Q = ResultatClass::Quantity;

// A run's year result with the given day-part energies (Wh per m²; half in each day part).
void setYear(ResultatClass& r, Q q, float whPerM2)
{
    r.quantity(q)->setEne(1, whPerM2 / 2);
    r.quantity(q)->setEne(2, whPerM2 / 2);
}

struct YearRun {
    ResultatClass result;
    BbrCheckInputs in;
    explicit YearRun(float area = 1000)
    {
        in.result = &result;
        in.Kr_Totalyta = area;
        in.Combined = [](int unit, int group, int period, int type) -> float {
            if (unit == 0 && period == 0 && type == 3)
                return group == 1 ? 40000.0f : group == 2 ? 20000.0f : group == 3 ? 5000.0f : 70000.0f;
            // The collectors were asked for 4000 Wh/m² and delivered 3000.
            if (unit == 10 && group == 0 && period == 0)
                return type == 2 ? 3000.0f : type == 1 ? 4000.0f : 0.0f;
            return 0.0f;
        };
    }
};

// The heat model keeps Wh per m² of floor, like the result set: the check's figures per m² are the same
// whatever the floor area.
class BBRCheckByArea : public ::testing::TestWithParam<float> {};

TEST_P(BBRCheckByArea, ActualValuesByHand)
{
    YearRun run(GetParam());
    setYear(run.result, Q::LightPart, 40000);
    setYear(run.result, Q::AuxPart, 10000);
    setYear(run.result, Q::ExtraEl, 1000);
    setYear(run.result, Q::CoolMachEl, 2000);
    setYear(run.result, Q::FanPart, 6000);
    setYear(run.result, Q::CoolDistrict, 4000);
    run.result.quantity(Q::LightPart)->setEne(0, 999);  // the check sums the day parts itself
    BBR_Class r;
    r.Fastighetsel_Sort = 1;
    r.Fastighetsel_Belysning_Andel = 25;
    r.Fastighetsel_Maskiner_Andel = 0;
    r.Fastighetsel_Extra_Andel = 100;
    CalcBBR(r, run.in);
    EXPECT_FLOAT_EQ(r.Värme_Radiator_ÄrVärde, 40);
    EXPECT_FLOAT_EQ(r.Värme_ÄrVärde, 65);  // 40 + 20 + 5 kWh/m²
    EXPECT_FLOAT_EQ(r.Fastighetsel_Belysning_ÄrVärde, 10);
    EXPECT_FLOAT_EQ(r.Brukarel_Belysning_ÄrVärde, 30);
    EXPECT_FLOAT_EQ(r.Brukarel_Maskiner_ÄrVärde, 10);
    EXPECT_FLOAT_EQ(r.Fastighetsel_KlylMaskAir_ÄrVärde, 6);
    EXPECT_FLOAT_EQ(r.Fjärrkyla_ÄrVärde, 4);
    // 6 cooling + 10 lighting + 0 equipment + 6 fans + 1 extra
    EXPECT_FLOAT_EQ(r.Fastighetsel_ÄrVärde, 23);
    EXPECT_FLOAT_EQ(r.SpecifikEnergi_ÄrVärde, 65 + 4 + 23);
    EXPECT_FLOAT_EQ(r.Solfångare_ÄrVärde, 3);
    EXPECT_FLOAT_EQ(run.result.quantity(Q::LightPart)->Ene(0), 999);  // the result set is not written

    BBR_Class fixed;
    fixed.Fastighetsel_Sort = 0;
    fixed.Fastighetsel_Extra = 5000;  // more than the calculated 1 kWh/m²
    CalcBBR(fixed, run.in);
    EXPECT_FLOAT_EQ(fixed.Fastighetsel_Extra_ÄrVärde, 5);
    EXPECT_FLOAT_EQ(fixed.Brukarel_Extra_ÄrVärde, 0);

    BBR24_Class b;
    Array<float, 1> legacy({1, 15});
    CalcBBR24(b, legacy, run.in);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.Radiatorvärme), 40);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.Värme), 70);
}

INSTANTIATE_TEST_SUITE_P(FloorAreas, BBRCheckByArea, ::testing::Values(600.0f, 1000.0f, 2400.0f));

TEST(BBRCheck, TheClimatesZoneIsTakenWhenTheZoneIsAutomatic)
{
    YearRun run;
    run.in.climateZone = 3;
    BBR_Class r;
    r.ZON = 1;
    CalcBBR(r, run.in);
    EXPECT_EQ(r.ZON, 3);
    BBR_Class own;
    own.ZON = 2;
    own.Zon_Auto = 0;
    CalcBBR(own, run.in);
    EXPECT_EQ(own.ZON, 2);
    // A climate without a zone leaves the record's own.
    run.in.climateZone = 0;
    BBR_Class none;
    none.ZON = 4;
    CalcBBR(none, run.in);
    EXPECT_EQ(none.ZON, 4);
}

TEST(BBRCheck, CodeZoneAndClampsAreDecidedBeforeTheLimits)
{
    YearRun run;
    run.in.electricHeatingKW = 20;  // 0.02 kW per m²: electrically heated
    BBR_Class r;
    r.Byggnads_Index = 2;
    r.ZON = 7;
    CalcBBR(r, run.in);
    EXPECT_EQ(r.ZON, 4);
    EXPECT_EQ(r.Byggnads_Kod, 311);
    // One check, one verdict: a second check on the same run changes nothing.
    BBR_Class again = r;
    CalcBBR(again, run.in);
    EXPECT_EQ(again, r);

    BBR_Class low;
    low.Byggnads_Index = -1;
    low.ZON = 0;
    run.in.electricHeatingKW = 5;  // 0.005 kW per m²: not electrically heated
    CalcBBR(low, run.in);
    EXPECT_EQ(low.ZON, 1);
    EXPECT_EQ(low.Byggnads_Kod, 110);

    BBR_Class older;
    older.Version = 19;
    older.SetVersionsmodul(19);
    older.Byggnads_Index = 7;
    CalcBBR(older, run.in);
    EXPECT_EQ(older.Byggnads_Index, 2);
    EXPECT_EQ(older.Zon_Auto, 0);
}

TEST(BBRCheck, PremisesPowerWithAreaAndFlowAllowances)
{
    YearRun run;
    run.in.dvutFlow = 1.2f;
    run.in.electricHeatingKW = 50;
    BBR_Class r;
    r.Byggnads_Index = 2;
    r.ElUppvärmt_Auto = 0;
    r.ElUppvärmt = 0;
    r.ZON = 1;
    CalcBBR(r, run.in);
    // 5.5 + 0.035 × (1000 − 130) + 0.030 × 0.65 × 1000
    EXPECT_NEAR(r.Effekt_MaxInstallerad, 55.45f, 1e-3);
    EXPECT_EQ(r.Effekt_MaxInstallerad_Godkänd, -1.0f);
    r.Effekt_MaxInstallerad_Auto = 0;
    r.Effekt_MaxInstallerad_Eget = 60;
    CalcBBR(r, run.in);
    EXPECT_EQ(r.Effekt_ÄrVärde, 60);
    EXPECT_EQ(r.Effekt_MaxInstallerad_Godkänd, 0.0f);
}

TEST(BBRCheck, FlowKindsAndAZeroArea)
{
    YearRun run;
    run.in.averageFlows = {0.5f, 0.6f, 0.7f, 0.8f};
    EXPECT_FLOAT_EQ(GetLuftflöde(run.in, 3), 0.8f);
    EXPECT_FLOAT_EQ(GetLuftflöde(run.in, 4), 0.0f);
    EXPECT_FLOAT_EQ(GetLuftflöde(run.in, -1), 0.0f);

    run.in.Kr_Totalyta = 0;
    BBR_Class r;
    r.A_Temp = 12;
    const BBR_Class before = r;
    EXPECT_THROW(CalcBBR(r, run.in), DivisionByZeroError);
    EXPECT_EQ(r, before);
    BBR24_Class b;
    Array<float, 1> legacy({1, 15});
    EXPECT_THROW(CalcBBR24(b, legacy, run.in), DivisionByZeroError);
    EXPECT_EQ(b, BBR24_Class{});
}

TEST(BBRCheck, The2016FiguresTakeTheWindowsChoices)
{
    YearRun run;
    setYear(run.result, Q::LightPart, 40000);
    setYear(run.result, Q::ExtraEl, 2000);
    Array<float, 1> legacy({1, 15});
    legacy(1) = 25;  // lighting share
    legacy(4) = 3.5f;  // installed power
    legacy(5) = 2;   // BBR 19
    BBR24_Class b;
    CalcBBR24(b, legacy, run.in);
    EXPECT_EQ(b.Version, 19);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.Värme), 70);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.Fastighetsel_Belysning), 10);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.Fastighetsel), 12);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.SpecifikEnergi), 82);
    EXPECT_FLOAT_EQ(BBR24_Class::read(b.MaxInstEffekt), 3.5f);
    EXPECT_FALSE(b.SpecifikEnergi_Krav.has_value());
    legacy(5) = 7;  // the Estonian entry keeps the edition before
    CalcBBR24(b, legacy, run.in);
    EXPECT_EQ(b.Version, 19);
    // Edition 24 gives the zone option of a chosen Sveby place, 4 − its zone; without a place, or under
    // another edition, the choices keep their own.
    struct Case {
        float edition;
        std::int16_t place, zone, option;
    };
    for (const Case& c : {Case{6, 12, 1, 3}, Case{6, 12, 3, 1}, Case{6, 12, 4, 0}, Case{6, 0, 3, -1}, Case{5, 12, 3, -1}}) {
        legacy(5) = c.edition;
        legacy(6) = 2;
        run.in.svebyPlace = c.place;
        run.in.climateZone = c.zone;
        EXPECT_EQ(CalcBBR24(b, legacy, run.in), c.option) << c.edition << ' ' << c.place << ' ' << c.zone;
        // The figures have no zone of their own, and the window's choices are read, never written.
        EXPECT_EQ(b.Klimatzon, 1);
        EXPECT_EQ(legacy(6), 2.0f);
    }
}

// The cells' electricity is credited step by step against the property electricity used then. One class
// of the day part, its electricity half in June and half in December: lighting 1, machines 3, fans 0.5,
// the air-cooling machines 0.1 and a heat pump 2 kWh/m². The view counts half the lighting, no machines,
// the fans whole and the cooling machines three times: 1.3 kWh/m² of property electricity, of 1.1 kWh/m²
// of electricity (the cooling machines' once), 0.55 in each month. Cells of 2 kWh/m² in June and 0.1 in
// December meet 0.55 + 0.1 of it, not the year's smaller 1.1.
struct CellsStep {
    float lighting = 1000, machines = 3000, heatPump = 2000, june = 2000, december = 100;
};
void putCellsStep(ResultatClass& r, const CellsStep& c)
{
    SolarCellStep& s = r.makeSolarCellSteps().at(1, 1, 30);
    s.uses = {c.lighting, c.machines, 0, 500, 100, 0, c.heatPump};
    const float all = c.lighting + c.machines + 500 + 100 + c.heatPump;
    s.building[6] = s.building[12] = all / 2;
    s.cells[6] = c.june;
    s.cells[12] = c.december;
    r.quantity(Q::LightPart)->setEne(1, c.lighting);
    r.quantity(Q::AuxPart)->setEne(1, c.machines);
    r.quantity(Q::FanPart)->setEne(1, 500);
    r.quantity(Q::CoolMachEl)->setEne(1, 100);
    r.quantity(Q::SolCellPart)->setEne(1, c.june + c.december);
    r.quantity(Q::SolCellPart)->setEne(0, c.june + c.december);
}

TEST(SolarCellPropertyCredit, EachStepCreditsTheSmallerOfTheCellsAndThePropertyElectricity)
{
    const PropertyElectricityWeights view = {0.5f, 0, 1, 1, 3, 3, 0};
    struct Case {
        const char* what;
        CellsStep step;
        PropertyElectricityWeights weights;
        float property;  // the view's property electricity, kWh/m²
        float credit;    // by hand, kWh/m²
    };
    const Case cases[] = {
        {"as above", {}, view, 1.3f, 0.55f + 0.1f},
        {"the users' machines twice as large", {1000, 6000}, view, 1.3f, 0.65f},
        {"no heat pump", {1000, 3000, 0}, view, 1.3f, 0.65f},
        // 1.85 kWh/m² of electricity, 0.925 a month (counted as 2.05).
        {"a quarter of the machines property electricity", {}, {0.5f, 0.25f, 1, 1, 3, 3, 0}, 2.05f, 0.925f + 0.1f},
        {"the heat pump's electricity is heating", {}, {0.5f, 0, 1, 1, 3, 3, 1}, 1.3f, 0.65f},
        {"cells below the property electricity in both months", {1000, 3000, 2000, 300, 200}, view, 1.3f, 0.5f},
        {"cells above it in both months: all its electricity", {1000, 3000, 2000, 5000, 700}, view, 1.3f, 1.1f},
        {"a view's sum smaller than its steps", {1000, 3000, 2000, 5000, 700}, view, 1.0f, 1.0f},
        // No lighting: the fans 0.5 and the cooling machines 0.1 kWh/m² of electricity, 0.3 a month (counted
        // as 0.5 + 0.3). Cells that meet all of it are credited all of it, beside the users' machines or
        // not: the users' machines leave more of the cells, not more of the cooling machines' electricity.
        {"the cells meet the fans and cooling machines, no users' machines", {0, 0, 0, 300, 300}, view, 0.8f, 0.6f},
        {"the cells meet them beside the users' machines", {0, 3000, 0, 400, 400}, view, 0.8f, 0.6f},
        {"the cells meet them beside more users' machines", {0, 6000, 0, 2000, 2000}, view, 0.8f, 0.6f},
        {"the cells meet a third of them", {0, 0, 0, 100, 100}, view, 0.8f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultatClass r;
        putCellsStep(r, c.step);
        EXPECT_NEAR(SolarCellPropertyCredit(r, c.weights, c.property), c.credit, 1e-6);
    }
    // Without steps: what the building used of the cells, as far as the property electricity goes.
    ResultatClass old;
    old.quantity(Q::SolCellPart)->setEne(0, 2100);
    EXPECT_FLOAT_EQ(SolarCellPropertyCredit(old, view, 1.3f), 1.3f);
    EXPECT_FLOAT_EQ(SolarCellPropertyCredit(old, view, 0), 0);
}

// The week's two day types are steps of their own: the weekday's cells meet the weekday's property
// electricity, the holiday's the holiday's, each at its share of the week.
TEST(SolarCellPropertyCredit, TheDayTypesAreStepsOfTheirOwn)
{
    const PropertyElectricityWeights view = {0.5f, 0, 1, 1, 3, 3, 0};
    ResultatClass work, holiday, week;
    putCellsStep(work, {});
    // The holiday: no lighting, cells as large.
    putCellsStep(holiday, {0, 3000, 2000, 2000, 100});
    SolarCellSteps& moved = holiday.makeSolarCellSteps();
    moved.at(2, 1, 30) = moved.at(1, 1, 30);
    moved.at(1, 1, 30) = SolarCellStep{};
    week.SetNew();
    week.AddTime(week, work, 5.0 / 7);
    week.AddTime(week, holiday, 2.0 / 7);
    // Weekday 0.55 + 0.1; holiday 0.3 + 0.1 (fans 0.5 and the cooling machines' 0.1 of electricity, 0.3
    // a month).
    const float hand = 5.0f / 7 * 0.65f + 2.0f / 7 * 0.4f;
    EXPECT_NEAR(SolarCellPropertyCredit(week, view, 10), hand, 1e-6);
}

// The check and the 2016 figures credit the cells by their own counting: the check by its shares, the
// 2016 figures with all extra users.
TEST(SolarCellPropertyCredit, TheCheckAndThe2016FiguresTakeOffTheirOwnCredit)
{
    YearRun run;
    putCellsStep(run.result, {});
    BBR_Class r;
    r.Fastighetsel_Sort = 1;
    r.Fastighetsel_Belysning_Andel = 50;
    r.Fastighetsel_Maskiner_Andel = 0;
    r.Fastighetsel_Extra_Andel = 100;
    CalcBBR(r, run.in);
    EXPECT_NEAR(r.Fastighetsel_ÄrVärde, 1.3f, 1e-6);
    EXPECT_NEAR(r.Solceller_Fastighetsel_ÄrVärde, 0.65f, 1e-6);
    EXPECT_NEAR(r.SpecifikEnergi_ÄrVärde, 65 + 1.3f - 0.65f, 1e-5);
    // Fixed property electricity: each its part of its use's electricity, here the same.
    r.Fastighetsel_Sort = 0;
    r.Fastighetsel_Belysning = 500;
    r.Fastighetsel_Maskiner = 0;
    r.Fastighetsel_Extra = 0;
    CalcBBR(r, run.in);
    EXPECT_NEAR(r.Solceller_Fastighetsel_ÄrVärde, 0.65f, 1e-6);

    Array<float, 1> legacy({1, 15});
    legacy(1) = 50;  // lighting share
    legacy(2) = 25;  // machines share
    BBR24_Class b;
    CalcBBR24(b, legacy, run.in);
    // 0.5 + 0.75 + 0.5 + 0.3 = 2.05 kWh/m², of 1.85 kWh/m² of electricity, 0.925 a month: 0.925 + 0.1.
    EXPECT_NEAR(BBR24_Class::read(b.Fastighetsel), 2.05f, 1e-5);
    EXPECT_NEAR(BBR24_Class::read(b.SpecifikEnergi), 70 + 2.05f - 1.025f, 1e-5);
    // Its cells' figure is what the specific energy takes off, not the 2.1 kWh/m² the building used.
    EXPECT_NEAR(BBR24_Class::read(b.Solceller), 1.025f, 1e-6);
}

}  // namespace
}  // namespace kr7

#include "rules/feby12/criteria.h"

#include "core/numbers/number_format.h"
#include "core/testing/paths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7::feby12 {
namespace {

TEST(Feby12Stations, ANameWinsAndElseTheNearestStationByPosition)
{
    const FEBY12_class t;
    EXPECT_EQ(t.DUT_Antal, 26);
    EXPECT_EQ(t.DUT_ORT(26), QStringLiteral("Lund"));
    EXPECT_FLOAT_EQ(t.DUT_DUT(1, 12), -24.3f);
    EXPECT_FLOAT_EQ(t.DUT_DUT(0, 12), -9999);
    EXPECT_EQ(GetIndex(t, QStringLiteral("LULEÅ"), 0, 0), 3);
    struct Case {
        double lat, lon;
        int station;
    };
    for (const Case& c : {Case{65.55, -22.13, 3}, Case{58.4, -15.53, 17}, Case{60.68, -13.72, 9},
                          // Each station can be found at its own position.
                          Case{64.55, -18.72, 4}, Case{60.62, -15.66, 10}, Case{57.76, -16.63, 22},
                          Case{56.93, -14.73, 23}}) {
        EXPECT_EQ(GetIndex(t, QStringLiteral("ingenstans"), c.lat, c.lon), c.station) << c.lat << " " << c.lon;
    }
    // Every station of the table stands at a position of its own.
    for (int i = 1; i <= 26; ++i)
        EXPECT_EQ(GetIndex(t, QString(), t.Latitude(i), t.Longitude(i)), i) << i;
    const int far = GetIndex(t, QStringLiteral("Paris"), 48.85, 2.35);
    EXPECT_GE(far, 1);
    EXPECT_LE(far, 26);
    EXPECT_EQ(ValInfo(t, 0), QStringLiteral("Ingen info för 0"));
    EXPECT_EQ(ValInfo(t, 27), QStringLiteral("Ingen info för 27"));
    EXPECT_TRUE(ValInfo(t, 1).endsWith(QStringLiteral(" till ") + PlainText(DynamicValue(-24.3f)) + QStringLiteral(" °C")));
}

// A standard-climate place: its station by name or by its position east of Greenwich, its zone of the
// later editions (the four-zone index's fourth zone belongs to the third).
TEST(Feby12Stations, APlaceWithoutALinkTakesTheStationOfItsPositionAndItsZone)
{
    const FEBY12_class t;
    struct Case {
        const char* name;
        double latitude, longitudeEast;
        int zone;
        int station, linkZone;
    };
    const Case cases[] = {
        {"Kiruna", 67.856, 20.225, 1, 1, 1},   // nearest: Kiruna Flygplats
        {"Lund", 55.7, 13.19, 4, 26, 3},        // by name
        {"Ystad", 55.43, 13.82, 4, 26, 3},      // nearest: Lund
        {"Falun", 60.6, 15.6, 2, 10, 2},        // by name, not Malung at the same position
        {"Nowhere", 59.0, 18.0, 0, 12, 0},      // a place without a zone
    };
    for (const Case& c : cases) {
        const FEBY12SiteLink link = PlaceSiteLink(t, QString::fromLatin1(c.name), c.latitude, c.longitudeEast, c.zone);
        EXPECT_TRUE(link.found) << c.name;
        EXPECT_EQ(link.FEBY_Index, c.station) << c.name;
        EXPECT_EQ(link.BBR19Zon, c.linkZone) << c.name;
    }
}

class Feby12Criteria : public ::testing::Test {
protected:
    Feby12Criteria()
        : airFlow({1, 2}, {1, 2}, {-100, 100}), exhaust({1, 2}, {-2, 2}, {-100, 100})
    {
        r.Style = QStringLiteral("Passivhus");
        in.Kr_Totalyta = 300;
        in.site = {true, 12, 1};
        in.airFlow = &airFlow;
        in.exhaustTemp = &exhaust;
        in.lowestTemp[1] = -20;
        in.lowestTemp[2] = -22;
        in.lowestClass[1] = -40;
        in.lowestClass[2] = -44;
    }
    Criteria c() const { return Criteria(t, r, in); }
    FEBY12_class t;
    FEBY12_PAM_Class r;
    CriteriaInputs in;
    Array<float, 3> airFlow;
    Array<float, 3> exhaust;
};

TEST_F(Feby12Criteria, TheHeatLossLimitFollowsZoneOrDvutAreaTimeAndStyle)
{
    r.Style = QStringLiteral("MiniEnergihus");
    r.CalcMethod_I = 0;
    r.Klimatzon_Auto = 0;
    r.Klimatzon_ = 1;
    EXPECT_FLOAT_EQ(c().Krav_Värmeförlusttal(), 22);
    r.Style = QStringLiteral("Passivhus");
    r.CalcMethod_I = 1;
    r.Ort_Auto = 0;
    r.Ort_ = 12;
    EXPECT_EQ(c().Krav_Värmeförlusttal(), 12.3f - 0.0227f * -12.7f);
    EXPECT_NEAR(c().Krav_Värmeförlusttal(), 12.58829, 1e-5);
    in.Kr_Totalyta = 500;
    r.Verksamhetstid = 70;
    EXPECT_NEAR(c().Krav_Värmeförlusttal(), 12.58829 + 2 + 0.4, 1e-4);
    in.Kr_Totalyta = 400;
    r.Verksamhetstid = 60;
    EXPECT_NEAR(c().Krav_Värmeförlusttal(), 12.58829, 1e-5);
    r.CalcMethod_I = 0;
    r.Klimatzon_ = 0;
    // A zone without a limit gives -999 and takes the allowances of area, operating time and style on top;
    // a style without a limit is -9999 whatever else.
    struct Case {
        const char* style;
        float area, hours, limit;
    };
    const Case cases[] = {
        {"Passivhus", 300, 40, -999},       {"Passivhus", 401, 40, -997},  {"Passivhus", 400, 60, -999},
        {"Passivhus", 300, 70, -998.6f},    {"MiniEnergihus", 300, 40, -994}, {"MiniEnergihus", 401, 70, -991.6f},
        {"Villa", 500, 70, -9999},
    };
    for (const Case& k : cases) {
        r.Style = QString::fromLatin1(k.style);
        in.Kr_Totalyta = k.area;
        r.Verksamhetstid = k.hours;
        EXPECT_NEAR(c().Krav_Värmeförlusttal(), k.limit, 1e-3) << k.style << " " << k.area << " " << k.hours;
    }
    r.Style = QStringLiteral("Villa");
    r.Klimatzon_ = 1;
    in.Kr_Totalyta = 300;
    EXPECT_FLOAT_EQ(c().Krav_Värmeförlusttal(), -9999);
}

TEST_F(Feby12Criteria, TheEnergyLimitByCaseZoneStyleAndArea)
{
    r.Klimatzon_Auto = 0;
    r.El_värmd = 1;
    r.Klimatzon_ = 2;
    in.Kr_Totalyta = 500;
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), 29);
    r.Style = QStringLiteral("MiniEnergihus");
    r.Blandade = 1;
    r.Klimatzon_ = 3;
    in.Kr_Totalyta = 300;
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), 83);
    r.Style = QStringLiteral("Annat");
    r.Blandade = 0;
    r.El_värmd = 0;
    in.Kr_Totalyta = 500;
    // Another style replaces the figure by -9999, and the area allowance follows: 5 over 400 m².
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), -9994);
    in.Kr_Totalyta = 300;
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), -9999);
    // A zone without a limit starts from -9999 and takes the style's and the area's allowances.
    r.Klimatzon_ = 0;
    in.Kr_Totalyta = 500;
    r.Style = QStringLiteral("Passivhus");
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), -9994);
    r.Style = QStringLiteral("MiniEnergihus");
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), -9974);
    r.El_värmd = 1;
    in.Kr_Totalyta = 300;
    EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), -9991);
}

TEST_F(Feby12Criteria, SiteLinkedValuesFollowTheSiteWhileAutomatic)
{
    EXPECT_EQ(c().Ort(), 12);
    EXPECT_EQ(c().Klimatzon(), 1);
    EXPECT_FLOAT_EQ(c().DVUT_12(), -12.7f);
    in.site = {};
    EXPECT_EQ(c().Ort(), 0);
    EXPECT_FLOAT_EQ(c().DVUT_12(), 0);
    r.DVUT_12_Auto = 0;
    r.DVUT_12_ = -15;
    EXPECT_FLOAT_EQ(c().DVUT_12(), -15);
}

TEST_F(Feby12Criteria, ACopyTakesTheSitesValuesAsItsOwnAndAReadingKeepsWhatItRead)
{
    FEBY12_PAM_Class copy;
    CopyOf(copy, r, t, in);
    EXPECT_EQ(copy.Style, r.Style);
    EXPECT_EQ(copy.Ort_, 12);
    EXPECT_EQ(copy.Klimatzon_, 1);
    EXPECT_FLOAT_EQ(copy.DVUT_12_, -12.7f);
    EXPECT_EQ(copy.Ort_Auto, 0);
    EXPECT_EQ(copy.Klimatzon_Auto, 0);
    EXPECT_EQ(copy.DVUT_12_Auto, 0);
    EXPECT_EQ(copy.UM_Auto, 1);  // the other flags as the source has them
    // Away from the site, the copy keeps its station; the source follows.
    in.site = {};
    EXPECT_EQ(Criteria(t, copy, in).Ort(), 12);
    EXPECT_EQ(c().Ort(), 0);

    in.site = {true, 12, 1};
    in.Kr_VOLYM = 1800;
    in.Kr_Leaking = 0.6f;
    airFlow(1, 1, -40) = 2;
    airFlow(1, 2, -44) = 2;
    KeepAutomaticValues(r, t, in);
    EXPECT_EQ(r.Ort_, 12);
    EXPECT_FLOAT_EQ(r.DVUT_12_, -12.7f);
    EXPECT_FLOAT_EQ(r.VentilationsFlöde_, 600);  // 2 l/s m² over 300 m² both parts of the day
    EXPECT_FLOAT_EQ(r.LäckageFlöde_, 0);         // worked out on each reading, never kept
    r.VentilationsFlöde_Auto = 0;
    airFlow(1, 1, -40) = 3;
    KeepAutomaticValues(r, t, in);
    EXPECT_FLOAT_EQ(r.VentilationsFlöde_, 600);  // the user's own value stays
}

TEST_F(Feby12Criteria, LeakageUsesTheValuesInUseAndMarksWhatItCannotForm)
{
    in.Kr_VOLYM = 1800;
    in.Kr_Leaking = 0.6f;  // 1800 × 0.6 / 3.6 = 300 l/s
    in.envelopeArea = 900;
    // Automatic: the worked-out flow counts, not the stored 0; the area does not multiply the flow.
    EXPECT_FLOAT_EQ(c().LäckageFlöde(), 300);
    EXPECT_FLOAT_EQ(*c().QLäck(), 0.07f * 300);
    EXPECT_FLOAT_EQ(*c().QLäck_Energy(), 0.07f * 300 * 1.01f * 1.293f);
    // An unbalanced flow lowers the leakage: e q / (1 + f/e (d/q)²).
    r.OBalans_LäckageFlöde = 30;
    EXPECT_NEAR(*c().QLäck(), 0.07 * 300 / (1 + 20 / 0.07 * 0.01), 1e-4);
    r.Koefficient_E = 0;
    EXPECT_FALSE(c().QLäck().has_value());
    EXPECT_FALSE(c().Ht().has_value());
    EXPECT_FALSE(c().VFTdvut().has_value());
    r.Koefficient_E = 0.07f;
    r.LäckageFlöde_Auto = 0;
    r.LäckageFlöde_ = 0;
    EXPECT_FALSE(c().QLäck().has_value());
    r.OBalans_LäckageFlöde = 0;
    EXPECT_FLOAT_EQ(*c().QLäck(), 0);
}

TEST_F(Feby12Criteria, TheHeatLossNumberAtDvut)
{
    in.bridgeUA = 0.3f;
    in.envelopeArea = 1000;
    in.Kr_VOLYM = 0;
    // 1 l/(s·m²) in every case, heat recovery 80 % by day and night: exhaust at T + 0.2 (21 - T).
    for (int w = 1; w <= 2; ++w)
        for (int p = 1; p <= 2; ++p)
            airFlow(w, p, in.lowestClass[p]) = 1;
    exhaust(1, 1, -40) = -20 + 0.2f * 41;
    exhaust(1, 2, -44) = -22 + 0.2f * 43;
    EXPECT_NEAR(c().EPart(1, 1), 0.8, 1e-5);
    EXPECT_NEAR(c().VentilationsEfficiency(), 0.8, 1e-5);
    EXPECT_NEAR(c().VentilationsFlöde(), 300, 1e-3);
    const double qvent = 0.2 * 300 * 1.01 * 1.293;
    EXPECT_NEAR(c().Qvent(), qvent, 1e-2);
    EXPECT_NEAR(*c().Ht(), 1000 * 0.3 + qvent, 1e-2);
    EXPECT_NEAR(*c().VFTdvut(), (21 + 12.7) * (300 + qvent) / 300, 1e-3);
    // A flow the user gives counts in the heat loss.
    r.VentilationsFlöde_Auto = 0;
    r.VentilationsFlöde_ = 600;
    EXPECT_NEAR(c().Qvent(), 2 * qvent, 2e-2);
    // No floor area, no envelope U-value or no station: no heat-loss number.
    in.Kr_Totalyta = 0;
    EXPECT_FALSE(c().VFTdvut().has_value());
    in.Kr_Totalyta = 300;
    in.bridgeUA.reset();
    EXPECT_FALSE(c().VFTdvut().has_value());
    in.bridgeUA = 0.3f;
    in.site = {};
    EXPECT_FALSE(c().VFTdvut().has_value());
    // Efficiency limits.
    EXPECT_FLOAT_EQ(c().Efficiency(1, 1, 21, -40), 1);
    exhaust(1, 1, -40) = -25;
    EXPECT_FLOAT_EQ(c().Efficiency(1, 1, -20, -40), 1);
    exhaust(1, 1, -40) = 22;
    EXPECT_FLOAT_EQ(c().Efficiency(1, 1, -20, -40), 0);
}

// The heat-loss number is W per m² of floor: a building four times as large in every part (floor,
// envelope, volume, air flow) has the same number, and both sizes are over 400 m², so the same limit.
TEST_F(Feby12Criteria, TheHeatLossNumberIsPerSquareMetreOfFloorAtAnySize)
{
    in.bridgeUA = 0.3f;
    in.Kr_Leaking = 0.6f;
    for (int w = 1; w <= 2; ++w)
        for (int p = 1; p <= 2; ++p)
            airFlow(w, p, in.lowestClass[p]) = 1;  // l/s per m² of floor
    exhaust(1, 1, -40) = -20 + 0.2f * 41;          // 80 % heat recovery
    exhaust(1, 2, -44) = -22 + 0.2f * 43;
    // By hand, per m² of floor: envelope 1.5 m² × 0.3 W/m²K = 0.45 W/K; leakage 3 m³ × 0.6 /h / 3.6 =
    // 0.5 l/s, × e 0.07 × 1.01 × 1.293 = 0.045707 W/K; ventilation 0.2 × 1 l/s × 1.30593 = 0.261186 W/K;
    // at DVUT -12.7 °C (Stockholm Bromma): 33.7 K × 0.756893 = 25.5073 W/m².
    const double hand = 33.7 * (0.45 + 0.5 * 0.07 * 1.01 * 1.293 + 0.2 * 1.01 * 1.293);
    for (float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        in.Kr_Totalyta = area;
        in.envelopeArea = 1.5f * area;
        in.Kr_VOLYM = 3 * area;
        ASSERT_TRUE(c().VFTdvut().has_value());
        EXPECT_NEAR(*c().VFTdvut() / hand, 1.0, 1e-5);
        EXPECT_NEAR(*c().Ht(), hand / 33.7 * area, 1e-3 * area);  // W/K of the whole building
        EXPECT_FLOAT_EQ(c().Krav_Värmeförlusttal(), 17 + 2);
        EXPECT_FLOAT_EQ(c().Krav_MaxElFörbrukning(), 58 + 5);
    }
}

TEST_F(Feby12Criteria, WeekendCasesCountOnlyWithAWeekSplit)
{
    airFlow(1, 1, -40) = 1;
    airFlow(1, 2, -44) = 1;
    airFlow(2, 1, -40) = 3;
    airFlow(2, 2, -44) = 3;
    EXPECT_NEAR(c().VentilationsFlöde(), 300, 1e-3);
    in.weekSplit = true;
    EXPECT_NEAR(c().VentilationsFlöde(), 300 * (5 + 2 * 3) / 7.0, 1e-3);
}

TEST_F(Feby12Criteria, TheWeightedEnergyByHeating)
{
    r.E_el_Auto = r.E_ö_Auto = r.E_fjv_Auto = 0;
    r.E_el_ = 10;
    r.E_fjv_ = 20;
    r.E_ö_ = 5;
    r.E_kyla_ = 10;
    r.El_värmd = 1;
    r.Blandade = 1;
    EXPECT_FLOAT_EQ(c().SumEnergy(), 10);
    r.El_värmd = 0;
    EXPECT_FLOAT_EQ(c().SumEnergy(), 0.8f * 20 + 2.5f * 10 + 5 + 0.4f * 10);
    r.Blandade = 0;
    SetSumEnergy(r, t, in);
    EXPECT_FLOAT_EQ(r.E_sum_, 20);
    // Automatic energies come from the last calculation; before one there is nothing bought.
    r.E_fjv_Auto = 1;
    EXPECT_FLOAT_EQ(c().E_fjv(), 0);
}

}  // namespace
}  // namespace kr7::feby12

#include "engine/driver/run_tables.h"
#include "model/project/project_model.h"

namespace kr7::feby12 {
namespace {

TEST(Feby12Inputs, TheColdestCalculatedCaseStandsForTheColdestHours)
{
    ProjectModel project;
    auto run = std::make_unique<RunTables>();
    for (int p = 0; p <= 2; ++p) {
        run->climateStep.Kv_MinTempClassReal(p) = -50;
        run->climateStep.Kv_MinTempReal(p) = -25;
        run->Kv_MinTempClass(p) = -50;
    }
    // A heavy building's damped distribution starts higher in the day part.
    run->Kv_MinTempClass(1) = -40;
    const CriteriaInputs in = CriteriaInputsOf(project, run.get(), {}, 0.3f, {});
    EXPECT_EQ(in.lowestClass[1], -40);
    EXPECT_FLOAT_EQ(in.lowestTemp[1], -20);
    EXPECT_EQ(in.lowestClass[2], -50);
    EXPECT_FLOAT_EQ(in.lowestTemp[2], -25);
    EXPECT_EQ(in.airFlow, &run->Lv_AirFlowCase);
    EXPECT_FLOAT_EQ(in.Kr_Totalyta, project.building.Kr_Totalyta);
}

}  // namespace
}  // namespace kr7::feby12

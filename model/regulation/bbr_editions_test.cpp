/*
 * Checks the requirement tables, and the sums built on them, against numbers written out in the
 * tests. A few sampled lookups come first, then a loop over the rows that compares every code and
 * zone with a second, more compact copy of the tables. A changed limit therefore has to be changed
 * in both places. The remaining tests cover the answers outside the tables, the names, the
 * thresholds for flow and area, and the combined requirement lines. The tests share no state and
 * can run in any order.
 */
#include "model/regulation/bbr_editions.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace kr7 {
namespace {

// One code and zone with the result expected from six of the lookups; leakage is left to the full
// table test.
struct LookupCase {
    BBREdition edition;
    int code, zone;
    float energy, um, power, area, flowEnergy, flowPower;
};

// The samples include rows that are easy to confuse: code 210 shares the dwelling row in BBR19,
// but is premises in BBR16 and so has flow additions there.
TEST(BBREditions, LookupsByCodeAndZone)
{
    const LookupCase cases[] = {
        {BBREdition::BBR22, 110, 2, 110, 0.40f, 5.0f, 0.030f, 0, 0},
        {BBREdition::BBR22, 110, 4, 80, 0.40f, 4.5f, 0.025f, 0, 0},
        {BBREdition::BBR22, 100, 3, 9999, 0.33f, 9999, 0, 0, 0},
        {BBREdition::BBR22, 310, 1, 105, 0.60f, 5.5f, 0.035f, 110, 0.030f},
        {BBREdition::BBR19, 210, 1, 130, 0.40f, 5.5f, 0.035f, 0, 0},
        {BBREdition::BBR19, 311, 3, 55, 0.60f, 4.5f, 0.025f, 45, 0.022f},
        {BBREdition::BBR16, 210, 3, 90, 0.70f, 4.5f, 0.025f, 70, 0.022f},
        {BBREdition::BBR16, 101, 1, 95, 0.40f, 5.5f, 0.035f, 0, 0},
    };
    for (const LookupCase& c : cases) {
        // Six checks run for each case, and the trace tells which case a failure belongs to.
        SCOPED_TRACE(::testing::Message() << int(c.edition) << " " << c.code << " " << c.zone);
        EXPECT_FLOAT_EQ(MaxSpecifikaEnergianvändning(c.edition, c.code, c.zone), c.energy);
        EXPECT_FLOAT_EQ(U_medel(c.edition, c.code, c.zone), c.um);
        EXPECT_FLOAT_EQ(MaxInstalleradEffekt(c.edition, c.code, c.zone), c.power);
        EXPECT_FLOAT_EQ(TilläggFörStorArea(c.edition, c.code, c.zone), c.area);
        EXPECT_FLOAT_EQ(TilläggFörHögtLuftflöde(c.edition, c.code, c.zone), c.flowEnergy);
        EXPECT_FLOAT_EQ(TilläggFörHögtLuftflöde_DVUT(c.edition, c.code, c.zone), c.flowPower);
    }
}

// Every row of the three editions' tables, zone by zone, as the published editions give them (zones I..IV;
// the older editions have three zones). 9999: the edition sets no such limit.
struct TableRow {
    BBREdition edition;
    std::initializer_list<int> codes;
    std::array<float, 4> energy;
    // A single number, because the U value does not vary by zone in any row.
    float um;
    bool premisesFlow;  // the flow allowances of premises
    // Chooses between the two flow-energy lists, and so matters only where premisesFlow is set.
    bool electric;
};

TEST(BBREditions, EveryRowOfTheTables)
{
    // The last 0 in the rows of the older editions only fills the array; the loop ends at ZonNr,
    // which is 3 for them.
    const TableRow rows[] = {
        {BBREdition::BBR22, {100, 101}, {9999, 9999, 9999, 9999}, 0.33f, false, false},
        {BBREdition::BBR22, {110}, {130, 110, 90, 80}, 0.40f, false, false},
        {BBREdition::BBR22, {111}, {95, 75, 55, 50}, 0.40f, false, true},
        {BBREdition::BBR22, {200}, {125, 110, 90, 80}, 0.40f, false, false},
        {BBREdition::BBR22, {201}, {90, 70, 55, 50}, 0.40f, false, true},
        {BBREdition::BBR22, {210}, {115, 100, 80, 75}, 0.40f, false, false},
        {BBREdition::BBR22, {211}, {85, 65, 50, 45}, 0.40f, false, true},
        {BBREdition::BBR22, {300}, {125, 110, 90, 80}, 0.40f, true, false},
        {BBREdition::BBR22, {301}, {95, 75, 55, 50}, 0.40f, true, true},
        {BBREdition::BBR22, {310}, {105, 90, 70, 65}, 0.60f, true, false},
        {BBREdition::BBR22, {311}, {85, 65, 50, 45}, 0.60f, true, true},
        {BBREdition::BBR19, {100, 110, 200, 210}, {130, 110, 90, 0}, 0.40f, false, false},
        {BBREdition::BBR19, {101, 111, 201, 211}, {95, 75, 55, 0}, 0.40f, false, true},
        {BBREdition::BBR19, {300, 310}, {120, 100, 80, 0}, 0.60f, true, false},
        {BBREdition::BBR19, {301, 311}, {95, 75, 55, 0}, 0.60f, true, true},
        {BBREdition::BBR16, {100, 110}, {150, 130, 110, 0}, 0.50f, false, false},
        {BBREdition::BBR16, {101, 111}, {95, 75, 55, 0}, 0.40f, false, true},
        {BBREdition::BBR16, {200, 210}, {130, 110, 90, 0}, 0.70f, true, false},
        {BBREdition::BBR16, {201, 211}, {95, 75, 55, 0}, 0.60f, true, true},
    };
    // These values depend on the zone and not on the row, so they are held once here instead of
    // being repeated in each row.
    const std::array<float, 4> power{5.5f, 5.0f, 4.5f, 4.5f}, area{0.035f, 0.030f, 0.025f, 0.025f},
        flowPower{0.030f, 0.026f, 0.022f, 0.022f}, flowEnergy{110, 90, 70, 70}, flowEnergyElectric{65, 55, 45, 45};
    for (const TableRow& row : rows)
        for (int code : row.codes)
            for (int zone = 1; zone <= ZonNr(row.edition); ++zone) {
                SCOPED_TRACE(::testing::Message() << int(row.edition) << " code " << code << " zone " << zone);
                // Zones count from 1 and the arrays from 0.
                const std::size_t z = std::size_t(zone - 1);
                // Only BBR22 treats codes 100 and 101 apart, with 9999 as the power and no area
                // addition. In the older editions the same codes follow the ordinary lists.
                const bool small = row.edition == BBREdition::BBR22 && (code == 100 || code == 101);
                EXPECT_FLOAT_EQ(MaxSpecifikaEnergianvändning(row.edition, code, zone), row.energy[z]);
                EXPECT_FLOAT_EQ(U_medel(row.edition, code, zone), row.um);
                EXPECT_FLOAT_EQ(MaxInstalleradEffekt(row.edition, code, zone), small ? 9999 : power[z]);
                EXPECT_FLOAT_EQ(TilläggFörStorArea(row.edition, code, zone), small ? 0 : area[z]);
                EXPECT_FLOAT_EQ(TilläggFörHögtLuftflöde(row.edition, code, zone),
                                row.premisesFlow ? (row.electric ? flowEnergyElectric[z] : flowEnergy[z]) : 0);
                EXPECT_FLOAT_EQ(TilläggFörHögtLuftflöde_DVUT(row.edition, code, zone), row.premisesFlow ? flowPower[z] : 0);
                // Expected for every zone alike, since leakage belongs to the code alone.
                const float leakage = row.edition != BBREdition::BBR22 ? -9999
                                      : (code == 100 || code == 101 || code == 110 || code == 111 || code == 200) ? 0.6f
                                                                                                                : 9.25f;
                EXPECT_FLOAT_EQ(Luftläckage(row.edition, code, zone), leakage);
            }
}

// Each marker is -(10 × code + K + zone). The third one, for example, is -(1100 + 300 + 4) =
// -1404, where 300 is the constant for installed power in the older modules.
TEST(BBREditions, UnknownCodesAndZonesGiveMarkers)
{
    EXPECT_FLOAT_EQ(MaxSpecifikaEnergianvändning(BBREdition::BBR22, 105, 1), -2051);
    // The row for code 110 does hold a fourth U value, but BBR16 has three zones, so zone 4 must
    // give the marker and not 0.50.
    EXPECT_FLOAT_EQ(U_medel(BBREdition::BBR16, 110, 4), -1304);
    EXPECT_FLOAT_EQ(MaxInstalleradEffekt(BBREdition::BBR19, 110, 4), -1404);
    // Code 100 exists and only the zone is wrong, which is the case with the constant 10000
    // instead of 1000.
    EXPECT_FLOAT_EQ(MaxSpecifikaEnergianvändning(BBREdition::BBR22, 100, 5), -11005);
    // The fixed answer of the older modules, not a marker built from code and zone.
    EXPECT_FLOAT_EQ(Luftläckage(BBREdition::BBR19, 110, 1), -9999);
    EXPECT_FLOAT_EQ(Luftläckage(BBREdition::BBR22, 210, 1), 9.25f);
}

TEST(BBREditions, ZonesAndBuildingTypes)
{
    EXPECT_EQ(ZonNr(BBREdition::BBR16), 3);
    EXPECT_EQ(ZonNr(BBREdition::BBR22), 4);
    EXPECT_EQ(ZonNamn(BBREdition::BBR22, 4), "IV");
    // Zone 4 has a name in BBR22 only; here it falls back to the text with the number.
    EXPECT_EQ(ZonNamn(BBREdition::BBR19, 4), "klimatzon:4");
    EXPECT_EQ(BuildNr(BBREdition::BBR16), 2);
    EXPECT_EQ(BuildNamn(BBREdition::BBR16, 1), "Bostad");
    EXPECT_EQ(BuildNamn(BBREdition::BBR22, 2), "Flerbostadshus");
    EXPECT_EQ(BuildNamn(BBREdition::BBR22, 4), "Byggnadstyp:4");
    // 17 and 21 belong to the module that starts at a lower number, so the module's own number is
    // not the only one it serves.
    EXPECT_EQ(BBREditionFor(17), BBREdition::BBR16);
    EXPECT_EQ(BBREditionFor(21), BBREdition::BBR19);
    EXPECT_EQ(BBREditionFor(24), BBREdition::BBR22);
}

TEST(BBREditions, FlowAndAreaAboveTheLimits)
{
    // 1.2 and 2.0 both give 0.65, which shows the upper limit. The comparison has a tolerance
    // because 0.5 - 0.35 is not exactly 0.15 in Singles.
    const std::pair<float, float> flows[] = {{0.35f, 0}, {0.2f, 0}, {0.5f, 0.15f}, {1.2f, 0.65f}, {2.0f, 0.65f}};
    for (auto [q, over] : flows)
        EXPECT_NEAR(Get_ÖverLuftflöde(q), over, 1e-6) << q;
    // The border itself adds nothing; 130.5 is the first value here that does.
    EXPECT_FLOAT_EQ(Get_A_Temp_ÖverGräns(130), 0);
    EXPECT_FLOAT_EQ(Get_A_Temp_ÖverGräns(130.5f), 0.5f);
    EXPECT_FLOAT_EQ(Get_A_Temp_ÖverGräns(600), 470);
    EXPECT_EQ(BBRBuildingCode(0, 0, 0), 100);
    EXPECT_EQ(BBRBuildingCode(0, 1, 1), 111);
    // Building position 2 is the third type, so the code starts with 3.
    EXPECT_EQ(BBRBuildingCode(2, 0, 1), 301);
}

TEST(BBREditions, RequirementLines)
{
    // Edition 22, first type, larger than 50 m², not electric, zone II, flow 0.35.
    BBRLimitValues v = ComputeBBRLimits(22, 110, 2, 0.35f, 0, 600);
    EXPECT_FLOAT_EQ(v.energy, 110);
    // A flow of exactly 0.35 is still within the limit, so the total equals the base value.
    EXPECT_FLOAT_EQ(v.energyFlowAddition, 0);
    EXPECT_FLOAT_EQ(v.energyTotal, 110);
    // Only the area above 130 m² counts: 600 - 130 = 470, which gives 14.1 kW.
    EXPECT_FLOAT_EQ(v.powerAreaAddition, 0.030f * 470);
    EXPECT_FLOAT_EQ(v.um, 0.40f);

    // Edition 16 premises, not electric, zone III, mean flow 0.45: 90 + 70 × 0.10 = 97.
    v = ComputeBBRLimits(16, 210, 3, 0.45f, 0, 100);
    // 0.45 - 0.35 is inexact in Singles, hence the tolerance.
    EXPECT_NEAR(v.energyTotal, 97, 1e-4);

    // Premises in edition 22, zone I, 1000 m², DVUT flow 1.2, 5.5 kW base: 5.5 + 0.035 × 870 + 0.030 × 0.65 × 1000.
    v = ComputeBBRLimits(22, 310, 1, 0, 1.2f, 1000);
    // The parts are 5.5, 30.45 and 19.5 kW. The flow of 1.2 counts as 0.65, and its addition is
    // multiplied by the full 1000 m², while the area addition uses 870.
    EXPECT_NEAR(v.powerTotal, 55.45f, 1e-3);
}

}  // namespace
}  // namespace kr7

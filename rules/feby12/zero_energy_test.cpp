#include "rules/feby12/zero_energy.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/resultat.h"

#include <gtest/gtest.h>

namespace kr7::feby12 {
namespace {

void Put(const FysikalPtr& q, float day, float night)
{
    q->setEne(1, day);
    q->setEne(2, night);
    q->setEne(0, day + night);
}

// A heat model of three units: district heating (fuel 1), a heat pump on electricity (3) and a pellet
// boiler (another fuel), each with its bought energy of the year in Wh/m².
class ZeroEnergy : public ::testing::Test {
protected:
    ZeroEnergy()
    {
        const int fuels[3] = {1, 3, 7};
        const float bought[3] = {40000, 10000, 5000};
        heat.CheckAndSetDim_Units(3);
        heat.UnitNr = 3;
        for (int i = 1; i <= 3; ++i) {
            auto u = std::make_shared<PrimärEnergiUnits>();
            u->FuelNr = std::int16_t(fuels[i - 1]);
            u->Sort = QStringLiteral("KWh");
            u->Energy = 1;  // sold by the kWh: one kWh in each
            heat.setUnit(i, u);
            heat.setEnergy(0, 0, 3, i, bought[i - 1]);
        }
        Put(year.LightPart(), 6000, 1000);
        Put(year.AuxPart(), 8000, 2000);
        Put(year.FanPart(), 3000, 1000);
        Put(year.CoolMachEl(), 500, 0);
        Put(year.CoolMachWaterEl(), 200, 0);
        Put(year.ExtraEl(), 300, 0);
        // Heat to the building is no electricity.
        Put(year.HeatRad(), 90000, 90000);
    }
    ResultatClass year;
    Primärenergi heat;
};

TEST_F(ZeroEnergy, EachUnitCountsForItsOwnCarrierOnly)
{
    const RunFigures run{&year, &heat};
    // 22 kWh/m² of the year result's electricity and 10 of the heat pump.
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::Electricity, run), 22 + 10);
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::DistrictHeating, run), 40);
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::OtherFuels, run), 5);
    // A unit out of use counts for nothing.
    heat.Unit(3)->Use = 0;
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::OtherFuels, run), 0);
    // Before the first calculation nothing is bought.
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::Electricity, RunFigures{}), 0);
    Primärenergi none;
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::DistrictHeating, RunFigures{&year, &none}), 0);
    EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::Electricity, RunFigures{&year, &none}), 22);
}

// The delivered energy of the passive-house criteria leaves out lighting (7 kWh/m²) and equipment (10):
// the fans, cooling machines and extra electricity (5) and the heat pump (10); the other carriers as bought.
TEST_F(ZeroEnergy, TheCriteriasDeliveredElectricityLeavesOutLightingAndEquipment)
{
    const RunFigures run{&year, &heat};
    EXPECT_FLOAT_EQ(DeliveredEnergy(Carrier::Electricity, run), 5 + 10);
    EXPECT_FLOAT_EQ(DeliveredEnergy(Carrier::DistrictHeating, run), 40);
    EXPECT_FLOAT_EQ(DeliveredEnergy(Carrier::OtherFuels, run), 5);
    EXPECT_FLOAT_EQ(DeliveredEnergy(Carrier::Electricity, RunFigures{}), 0);
}

TEST_F(ZeroEnergy, TheBalanceInUseFillsTheAutomaticValuesAndLeavesTheRecordAlone)
{
    FEBY12_Nollenergihus_Class stored;
    EXPECT_FALSE(stored.DataChecked);
    EXPECT_FLOAT_EQ(stored.E_el_.Qvote, 2.5f);
    EXPECT_FLOAT_EQ(stored.E_kyla_.Qvote, 0.4f);
    stored.E_fjv_.Till_Auto = 0;
    stored.E_fjv_.Till = 12;
    stored.E_kyla_.Till = 3;
    const FEBY12_Nollenergihus_Class before = stored;
    const FEBY12_Nollenergihus_Class z = ZeroEnergyInUse(stored, RunFigures{&year, &heat});
    EXPECT_EQ(stored, before);
    EXPECT_FLOAT_EQ(z.E_el_.Till, 32);
    EXPECT_FLOAT_EQ(z.E_ö_.Till, 5);
    EXPECT_FLOAT_EQ(z.E_fjv_.Till, 12);   // the user's value
    EXPECT_FLOAT_EQ(z.E_kyla_.Till, 3);   // never worked out
    // The same however often it is asked for.
    EXPECT_EQ(ZeroEnergyInUse(stored, RunFigures{&year, &heat}), z);
    EXPECT_FLOAT_EQ(E_Sum_Till(z), 32 + 5 + 12 + 3);
}

// The booked quantity is delivered heat over efficiency times the unit's energy content: it turns back
// into energy by that content, whatever the measure's name says. A new unit's measure is called "kWh"
// while its content is 9960 kWh; read by the name, its 2 thousandths per m² would count as 0.002 kWh/m²
// instead of 19.92.
TEST(ZeroEnergyBalance, TheBookedQuantityTurnsIntoKilowattHoursByTheUnitsEnergyContent)
{
    struct Case {
        const char* sort;
        std::int16_t sortNr;
        float content;
        float kWh;
    };
    for (const Case& c : {Case{"kWh", 0, 9960, 2 * 9.960f}, Case{"Wh", 0, 0.001f, 0.000002f}, Case{"MWh", 1, 1000, 2},
                          Case{"ton", 3, 4800, 2 * 4.8f}, Case{"egen", 7, 4800, 0.002f}, Case{"kWh", -1, 9960, 0}}) {
        Primärenergi heat;
        heat.CheckAndSetDim_Units(1);
        heat.UnitNr = 1;
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->FuelNr = 1;
        u->Sort = QString::fromLatin1(c.sort);
        u->SortNr = c.sortNr;
        u->Energy = c.content;
        heat.setUnit(1, u);
        heat.setEnergy(0, 0, 3, 1, 2);  // thousandths of the measure per m²
        const RunFigures run{nullptr, &heat};
        EXPECT_FLOAT_EQ(BoughtEnergy(Carrier::DistrictHeating, run), c.kWh) << c.sort << ' ' << c.sortNr;
        // The model's own conversion, which the regulation check reads, gives the same.
        EXPECT_FLOAT_EQ(heat.BoughtEnergy(0, 0, 1) / 1000, c.kWh) << c.sort;
    }
}

TEST(ZeroEnergyBalance, SumsAndWeightedBalances)
{
    FEBY12_Nollenergihus_E_Class e;
    e.Till = 10;
    e.Från = 4;
    e.Qvote = 2.5f;
    EXPECT_FLOAT_EQ(Balans(e), 6);
    EXPECT_FLOAT_EQ(Balans_Qvote(e), 15);
    FEBY12_Nollenergihus_Class z;
    EXPECT_FLOAT_EQ(E_Sum_Till(z), 0);
    z.E_el_.Till = 10;
    z.E_ö_.Till = 2;
    z.E_fjv_.Till = 3;
    z.E_el_.Från = 4;
    EXPECT_FLOAT_EQ(E_Sum_Till(z), 15);
    EXPECT_FLOAT_EQ(E_Sum_Från(z), 4);
    EXPECT_FLOAT_EQ(E_Balans(z), 11);
}

}  // namespace
}  // namespace kr7::feby12

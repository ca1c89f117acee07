#include "model/project/standard_use_values.h"

#include "model/project/project_model.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace kr7::standard_use {
namespace {

TEST(StandardUse, TenTwoRoomApartmentsOnSixHundredSquareMetres)
{
    const double persons = 10 * *PersonsPerApartment(0, 2);
    EXPECT_EQ(QString::number(persons, 'f', 2), QStringLiteral("13.70"));
    const PersonHeat h = PersonHeatOf(13.70, 50, 50, 600);
    EXPECT_FLOAT_EQ(h.dayWh, 15344);
    EXPECT_EQ(QString::number(h.houseW, 'f', 0), QStringLiteral("639"));
    EXPECT_EQ(QString::number(h.dayPerM2, 'f', 2), QStringLiteral("1.07"));
    EXPECT_EQ(QString::number(h.nightPerM2, 'f', 2), QStringLiteral("1.07"));
    // A day share of 30 % moves the heat to the night.
    const PersonHeat shifted = PersonHeatOf(13.70, 30, 70, 600);
    EXPECT_NEAR(shifted.dayPerM2 + shifted.nightPerM2, h.dayPerM2 + h.nightPerM2, 1e-9);
    EXPECT_LT(shifted.dayPerM2, shifted.nightPerM2);
    // Without a floor area nothing is divided.
    EXPECT_EQ(PersonHeatOf(13.70, 50, 50, 0).dayPerM2, 0);
    // The same persons on four times the floor: the house heat stays 639 W, the heat per m² of floor is
    // a quarter, 15344 Wh / 12 h x 50 % / 2400 m² = 0.2664 W/m².
    const PersonHeat large = PersonHeatOf(13.70, 50, 50, 2400);
    EXPECT_EQ(QString::number(large.houseW, 'f', 0), QStringLiteral("639"));
    EXPECT_NEAR(large.dayPerM2, 15344.0 / 12 * 0.5 / 2400, 1e-6);
    EXPECT_EQ(QString::number(large.nightPerM2, 'f', 2), QStringLiteral("0.27"));
}

TEST(StandardUse, SourcesWithoutAValueForASize)
{
    struct Case {
        int source, size;
        std::optional<double> persons;
    };
    for (const Case& c : {Case{2, 0, std::nullopt}, Case{2, 3, std::nullopt}, Case{2, 4, 4.4}, Case{3, 1, 1},
                          Case{1, 6, std::nullopt}, Case{4, 6, 3.51}, Case{5, 0, std::nullopt}}) {
        EXPECT_EQ(PersonsPerApartment(c.source, c.size), c.persons) << c.source << " " << c.size;
    }
}

TEST(StandardUse, ReferenceTextsAndPersonHeat)
{
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"100-120", 110}, Case{"80", 80}, Case{"1,3", 1.3}, Case{"0.5-0.7", 0.6},
                          Case{"0,5-0,7", 0.6}, Case{"abc", 0}, Case{"", 0}, Case{"-5", -5}}) {
        EXPECT_NEAR(ReferenceValue(QString::fromLatin1(c.text)), c.value, 1e-9) << c.text;
    }
    EXPECT_NEAR(PersonHeatPerM2(110, 10), 11, 1e-9);
    EXPECT_NEAR(PersonHeatPerM2(80, 8), 10, 1e-9);
    EXPECT_EQ(PersonHeatPerM2(80, 0), 0);
    EXPECT_NEAR(PersonsPerZone(11, 600, 50, 110), 30, 1e-9);
    EXPECT_EQ(PersonsPerZone(11, 600, 50, 0), 0);
}

TEST(StandardUse, ValuesGoIntoTheProject)
{
    ProjectModel p;
    p.lv.Ll_Max_rumstyper = 3;
    ApplyPersonHeat(p, 1.07f, 0.5f);
    for (int r = 1; r <= 3; ++r)
        for (int d = 1; d <= 2; ++d)
            for (int s = 1; s <= 2; ++s) {
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(d, 2, 1, s, r), 1.07f);
                EXPECT_FLOAT_EQ(p.lv.Lv_Load(d, 2, 2, s, r), 0.5f);
                EXPECT_FLOAT_EQ(p.lv.Lv_SamEne(d, 2, 2, s, r), 1);
                EXPECT_FLOAT_EQ(p.lv.Lv_SamEff(d, 2, 1, s, r), 1);
            }
    EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 2, 1, 1, 4), 0);

    ApplyIndoorTemperature(p, 21);
    EXPECT_FLOAT_EQ(p.hvac.Lv_MinTillatenTemp(2, 2), 21);

    // Standard and saving: 20 each time; the saving alone takes 20 % off what is there.
    ApplyHotWater(p, true, true);
    ApplyHotWater(p, true, true);
    EXPECT_FLOAT_EQ(p.QVV.Ene(0), 20);
    ApplyHotWater(p, false, true);
    ApplyHotWater(p, false, true);
    EXPECT_NEAR(p.QVV.Ene(0), 20 * 0.64, 1e-5);

    ApplyWindowValue(p, 1, false, 0.6f);
    EXPECT_FLOAT_EQ(p.building.Kr_Window(1, 1), 0.6f);
    ApplyWindowValue(p, 3, true, 1.3f);
    EXPECT_FLOAT_EQ(p.building.Kr_Window(3, 2), 1.3f);
    ApplyWindowValue(p, 4, false, 0.4f);
    EXPECT_FLOAT_EQ(p.building.Kr_Roof(5), 0.4f);
}

}  // namespace
}  // namespace kr7::standard_use

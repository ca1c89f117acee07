#include "model/heatproduction/fuel_pick.h"

#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"
#include "model/heatproduction/prim_energy_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class FuelPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("data/HeatPlants/Data [Svenska].KR7HPData")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(library.ReadData(file, file.fileName()).clean());
    }
    testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    testing::ScriptedPrompt prompt;
    PrimEnergyData library{&prompt, &swedish.texts()};
};

TEST_F(FuelPick, TheShortListPicksTheFuelItShows)
{
    // The gases are listed from level 2 only: the short list ends at the wood, and every row still
    // stands for the fuel whose name it shows.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        const FuelPickList list = FuelPickListOf(library, all);
        ASSERT_EQ(list.names.size(), all ? 9 : 7);
        ASSERT_EQ(list.fuelOf.size(), std::size_t(list.names.size()));
        for (int r = 0; r < list.names.size(); ++r)
            EXPECT_EQ(library.Fuels().Unit(list.fuelAt(r)).FuelsName(), list.names[r]) << r;
        EXPECT_EQ(list.fuelAt(-1), -1);
        EXPECT_EQ(list.fuelAt(list.names.size()), -1);
    }
    // A library without fuels lists one row that picks nothing.
    PrimEnergyData empty{&prompt, &swedish.texts()};
    const FuelPickList none = FuelPickListOf(empty, true);
    EXPECT_EQ(none.names, QStringList{"NoData"});
    EXPECT_EQ(none.fuelAt(0), -1);
}

TEST_F(FuelPick, TheHelpLineSumsUpTheFuel)
{
    // Fuel 2: "Eldningsolja 1", short name "Olja", sort 2 (m³), 9960 kWh and 16000 kr per m³.
    EXPECT_EQ(FuelSortName(library, 2), QStringLiteral("m³"));
    EXPECT_EQ(FuelHelpLine(library, 2, swedish.texts(), QStringLiteral("kr")),
              QStringLiteral("Bränsle:Eldningsolja 1 (Olja) köps i m³, energiinnehåll 9960kWh/m³, pris 16000kr/m³"));
    EXPECT_EQ(FuelHelpLine(library, 99, swedish.texts(), QStringLiteral("kr")), QString());
    // Fuel 1: district heat at 0.95 kr per kWh, written with the decimal sign of the user's locale, as the
    // price box beside the line shows it.
    EXPECT_EQ(FuelHelpLine(library, 1, swedish.texts(), QStringLiteral("kr")),
              QStringLiteral("Bränsle:Fjärrvärme (FJV) köps i kWh, energiinnehåll 1kWh/kWh, pris 0")
                  + QLocale::system().decimalPoint() + QStringLiteral("95kr/kWh"));
}

TEST_F(FuelPick, OnlyTheExactSortKWhIsPricedPerKWhAlone)
{
    struct Case {
        const char* sort;
        const char* energy;
        const char* price;
    } cases[] = {{"kWh", "[kWh per /kWh FJV]", "[kr/kWh]"},
                 {"kwh", "[kWh per /kwh FJV]", "[kr/kwh FJV]"},
                 {"m³", "[kWh per /m³ FJV]", "[kr/m³ FJV]"}};
    for (const Case& c : cases) {
        const SortCaptions s =
            SortCaptionsOf(QString::fromUtf8(c.sort), QStringLiteral("FJV"), swedish.texts(), QStringLiteral("kr"));
        EXPECT_EQ(s.energy, QString::fromUtf8(c.energy)) << c.sort;
        EXPECT_EQ(s.price, QString::fromUtf8(c.price)) << c.sort;
    }
}

TEST_F(FuelPick, ASortIsFoundByItsExactName)
{
    // The sort box lists the sorts from the first ("-", sort -1): kWh is row 1, the last sort row 6.
    EXPECT_EQ(SortRowOf(library, QStringLiteral("-")), 0);
    EXPECT_EQ(SortRowOf(library, QStringLiteral("kWh")), 1);
    EXPECT_EQ(SortRowOf(library, QStringLiteral("Nm³")), 6);
    EXPECT_EQ(SortRowOf(library, QStringLiteral("kwh")), -1);
    EXPECT_EQ(SortRowOf(library, QStringLiteral("1")), -1);
}

}  // namespace
}  // namespace kr7

/*
 * Checks how a unit takes a heater type's standard values, first against the shipped library files
 * and then against small libraries written in the tests. Each fixture test fills a library from a
 * file or from text lines, calls SetStandardValues and looks at the unit's fields. Messages about
 * missing names reach a scripted prompt that the fixture shares with the library, so a silent run
 * shows that every requested name was found. The small libraries leave names out, or point outside
 * a block, to pin what a unit holds after an incomplete read or a throw.
 */
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/production_unit.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class StandardValues : public ::testing::Test {
protected:
    // Reads library lines after a title line.
    void load(PrimEnergyData& lib, const QStringList& lines)
    {
        // The text goes to ReadData as ANSI bytes, so the ³ of the sort name has to survive the
        // encoding; a later check on Sort depends on it.
        QByteArray bytes = toAnsi((QStringList{"test"} + lines).join(QStringLiteral("\r\n")));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // A failed ASSERT in a helper returns from the helper only. The calling test runs on with
        // whatever the library then holds.
        ASSERT_TRUE(lib.ReadData(buffer, QStringLiteral("test")).clean());
    }
    // A library of one fuel, one sort and heaters 0..3 whose COP and system-temperature numbers are
    // given; COP entries 0..8 and system-temperature entries 0..7 exist, entries 3 and 2 with values.
    void loadSmall(PrimEnergyData& lib, const QStringList& heaters, const QStringList& sysTempNames)
    {
        // SetStandardValues looks up a fuel and its sort for every heater, so even the smallest
        // library needs both. The ranges given here also decide which numbers throw later: heater
        // 9 and fuel 7 lie outside them.
        QStringList lines{"SORT-,0,1", "SORT*,1,m³", "FUEL-,0,1", "FUEL*,1,Olja,EO1,1,1,0,9960,12000,0.27,1.8",
                          "HEATER-,0,3,DEFAULT=1", "COPS-,0,8", "SYSTEMP-,0,7"};
        lines << heaters;
        lines << "COPS*,4,3,1,2,BrineLow,COPBrineLowHeatCircLow" << "COPS*,2,3,1,2,-3,4.25";
        lines << QStringLiteral("SYSTEMP*,4,2,1,%1,%2").arg(sysTempNames.size()).arg(sysTempNames.join(','));
        QStringList values;
        // Multiples of ten show which name a value came from: the fourth name gets 40, the fifth
        // 50.
        for (int i = 1; i <= sysTempNames.size(); ++i)
            values << QString::number(i * 10);
        lines << QStringLiteral("SYSTEMP*,2,2,1,%1,%2").arg(sysTempNames.size()).arg(values.join(','));
        load(lib, lines);
    }

    // The tests pass the addresses of the prompt and the texts to libraries that are local to a
    // test body, so these members outlive them.
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    testing::ScriptedPrompt prompt;
};

QString shippedLibrary(const QString& language)
{
    // The path starts at the test program's own folder, so the data folder must lie beside it and
    // a QCoreApplication must exist before the call.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("data/HeatPlants/Data [%1].KR7HPData").arg(language));
}

TEST_F(StandardValues, ShippedGroundSourceHeatPump)
{
    PrimEnergyData lib(&prompt, &english.texts());
    QFile file(shippedLibrary(QStringLiteral("Svenska")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    lib.ReadData(file, file.fileName());
    PrimärEnergiUnits unit;
    // SetStandardValues does not write Heater_Nr; the caller sets it, and the check below shows
    // that it is kept.
    unit.Heater_Nr = 1;
    unit.SetStandardValues(lib, 1);
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(unit.Name, "Bergvärmepump");
    EXPECT_EQ(unit.Heater_Nr, 1);
    EXPECT_EQ(unit.Heater_TypeNr, 2);
    // TypeNr is written twice, first from HeatersChoise and at the end from HeatersMenyNr. The
    // later value is the one that stays.
    EXPECT_EQ(unit.TypeNr, 2);
    EXPECT_EQ(unit.COPMenyNr, 3);
    EXPECT_EQ(unit.SysTempMenyNr, 3);
    EXPECT_FLOAT_EQ(unit.BrineLow, 0.0f);
    EXPECT_FLOAT_EQ(unit.HeatCircHigh, 55.0f);
    EXPECT_FLOAT_EQ(unit.COPBrineLowHeatCircLow, 4.6f);
    EXPECT_FLOAT_EQ(unit.COPBrineHighHeatCircHigh, 3.8f);
    EXPECT_FLOAT_EQ(unit.UMinDt, 5.0f);
    EXPECT_FLOAT_EQ(unit.OutdoorTempLow, -20.0f);
    EXPECT_FLOAT_EQ(unit.OutdoorTempMax, 40.0f);
    EXPECT_FLOAT_EQ(unit.SysTempBrineLow, -2.0f);
    // Low is larger than High here, 55 against 30, so the names promise no order of size.
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircLow(1), 55.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircHigh(1), 30.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircHigh(3), 55.0f);
    EXPECT_EQ(unit.FuelNr, 3);
    EXPECT_EQ(unit.Fuel().nr, 3);
    EXPECT_EQ(unit.Fuel().Name, "El");
    EXPECT_FLOAT_EQ(unit.FuelCO2, 0.05f);
    EXPECT_FLOAT_EQ(unit.Fuel().Co2, 0.05f);
    EXPECT_EQ(unit.Sort, "kWh");
    EXPECT_FLOAT_EQ(unit.Energy, 1.0f);
    EXPECT_FLOAT_EQ(unit.Price().Value(), 2.0f);
    EXPECT_EQ(unit.Limited, 1);
    EXPECT_FLOAT_EQ(unit.LimitedPower, 20.0f);
    // These two come from the routine itself, not from the library.
    EXPECT_EQ(unit.LimitedPowerType, 1);
    EXPECT_FLOAT_EQ(unit.LimitedPowerTypeData, 3.0f);
    EXPECT_EQ(unit.DoWater, 1);
    EXPECT_EQ(unit.DoEl, 1);
}

// Every heater type of both libraries takes its values without a word to the user, and a second call
// changes nothing.
TEST_F(StandardValues, EveryShippedHeaterTypeTakesItsValues)
{
    for (const char* language : {"Svenska", "English"}) {
        PrimEnergyData lib(&prompt, &english.texts());
        QFile file(shippedLibrary(QString::fromLatin1(language)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lib.ReadData(file, file.fileName());
        for (int h = lib.Heaters().IndexStart; h <= lib.Heaters().IndexStop; ++h) {
            PrimärEnergiUnits unit;
            unit.SetStandardValues(lib, static_cast<std::int16_t>(h));
            EXPECT_EQ(unit.Name, lib.Heaters().Unit(h).HeatersName()) << language << " " << h;
            // The second call starts from a filled unit, so a field that built on its earlier
            // content would differ from the first result.
            PrimärEnergiUnits again = unit;
            again.SetStandardValues(lib, static_cast<std::int16_t>(h));
            EXPECT_TRUE(again.sameRecord(unit)) << language << " " << h;
        }
        PrimärEnergiUnits collector;
        collector.SetStandardValues(lib, 10);
        EXPECT_EQ(collector.Heater_TypeNr, 3);
        // The system-temperature step runs after the collector step and may write OutdoorTempMin
        // again, so this checks the end result, not which step set it.
        EXPECT_FLOAT_EQ(collector.OutdoorTempMin, -20.0f);
        // Area, direction and inclination are fixed in the routine for COP numbers 5 and 7; the
        // two efficiency checks below read table values.
        EXPECT_FLOAT_EQ(collector.SolarArea, 10.0f);
        EXPECT_EQ(collector.SolarDirection, 10);
        EXPECT_EQ(collector.SolarInClin, 45);
        EXPECT_FLOAT_EQ(collector.SolarOptimation, 1.0f);
        EXPECT_FLOAT_EQ(collector.SolarEfficiencyDirect, 0.78f);
        EXPECT_EQ(collector.Sort, "-");
    }
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join("\n").toStdString();
}

TEST_F(StandardValues, TableNumbersSelectWhatIsRead)
{
    struct Case {
        const char* cop;       // HeatersCOP of the heater
        int copEntry;          // the COPMenyNr it gives
        bool readsTable;       // whether the heat-pump table is read
    };
    // CInt rounds a half to the even neighbour: 2.5 becomes 2 and reads no table, while 3.5
    // becomes 4 and reads one.
    const Case cases[] = {{"0", 0, false}, {"1", 1, false}, {"2", 2, false}, {"8", 8, false},
                          {"3", 3, true},  {"2.5", 2, false}, {"3.5", 4, true}};
    for (const Case& c : cases) {
        PrimEnergyData lib(&prompt, &english.texts());
        loadSmall(lib, {QStringLiteral("HEATER*,1,Pump,1,2,%1,0,0,1,0,0,1,1,1,1").arg(QString::fromLatin1(c.cop))},
                  {"OutdoorTempMax"});
        // Entry 4 holds the same table as entry 3.
        load(lib, {"COPS*,4,4,1,2,BrineLow,COPBrineLowHeatCircLow", "COPS*,2,4,1,2,-3,4.25"});
        PrimärEnergiUnits unit;
        // 99 is a marker: it must survive when no heat-pump table is read and give way to -3 when
        // one is.
        unit.BrineLow = 99;
        // The prompt is shared by all cases, so it is emptied for each one to count its own
        // messages.
        prompt.clear();
        unit.SetStandardValues(lib, 1);
        EXPECT_EQ(unit.COPMenyNr, c.copEntry) << c.cop;
        EXPECT_FLOAT_EQ(unit.BrineLow, c.readsTable ? -3.0f : 99.0f) << c.cop;
        // The other twelve heat-pump names are missing from the small table: one message, in the
        // program's language, names the library, the heater type and the names, and the names the
        // table holds, five to a row.
        EXPECT_EQ(prompt.messages().size(), c.readsTable ? 1 : 0) << c.cop;
        if (c.readsTable) {
            // Missing names are listed in the order SetStandardValues reads them, so reordering
            // those reads changes this text. The table itself is named once, however many names it
            // lacks.
            EXPECT_EQ(prompt.messages().first(),
                      english.texts().Strings(9551).arg(QStringLiteral("test"), QStringLiteral("Pump"),
                                                        QStringLiteral("BrineLowLimit, BrineHighLimit, HeatCircLowLimit, "
                                                                       "HeatCircHighLimit, BrineHigh, HeatCircLow, HeatCircHigh, "
                                                                       "COPBrineHighHeatCircHigh, COPBrineLowHeatCircHigh, "
                                                                       "COPBrineHighHeatCircLow, UMinDt, NoLoEff")) +
                          QLatin1Char('\n') +
                          english.texts().Strings(9558).arg(lib.COPs().Unit(c.copEntry).Name,
                                                            QStringLiteral("\nBrineLow, COPBrineLowHeatCircLow, ")));
            // The expected text above comes from the same language table as the message; this line
            // pins the English wording itself.
            EXPECT_TRUE(prompt.messages().first().startsWith(QStringLiteral("The heat-plant library test is damaged")))
                << prompt.messages().first().toStdString();
        }
    }
}

TEST_F(StandardValues, MissingSupplyTemperatureTakesTheReadBeforeIt)
{
    PrimEnergyData lib(&prompt, &english.texts());
    // System-temperature number 2 reads the outdoor and supply temperatures but skips the brine
    // ones, so only the two supply names left out below are reported.
    loadSmall(lib, {"HEATER*,1,Radiators,1,1,0,2,0,1,0,0,1,1,1,0"},
              {"OutdoorTempMax", "OutdoorTempHigh", "OutdoorTempLow", "OutdoorTempMin", "SysTempHeatCircLow_1",
               "SysTempHeatCircLow_3", "SysTempHeatCircHigh_2", "SysTempHeatCircHigh_3"});
    PrimärEnergiUnits unit;
    // A missing name does not protect the old value here: 77 must be replaced by the working
    // value.
    unit.SysTempHeatCircHigh(1) = 77;
    unit.SetStandardValues(lib, 1);
    // Values 10, 20, ... by position: Low_1 is 50, Low_3 60, High_2 70, High_3 80.
    EXPECT_FLOAT_EQ(unit.OutdoorTempMin, 40.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircLow(1), 50.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircLow(2), 50.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircLow(3), 60.0f);
    // Low and High share one working value, so the missing High_1 takes 60 from Low_3, the read
    // just before it.
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircHigh(1), 60.0f);
    EXPECT_FLOAT_EQ(unit.SysTempHeatCircHigh(2), 70.0f);
    EXPECT_EQ(prompt.messages(),
              QStringList{english.texts().Strings(9551).arg(QStringLiteral("test"), QStringLiteral("Radiators"),
                                                            QStringLiteral("SysTempHeatCircLow_2, SysTempHeatCircHigh_1")) +
                          QLatin1Char('\n') +
                          english.texts().Strings(9558).arg(
                              lib.SysTemps().Unit(2).Name,
                              QStringLiteral("\nOutdoorTempMax, OutdoorTempHigh, OutdoorTempLow, OutdoorTempMin, "
                                             "SysTempHeatCircLow_1, \nSysTempHeatCircLow_3, SysTempHeatCircHigh_2, "
                                             "SysTempHeatCircHigh_3, "))});

    // The first of them missing: the working value starts at 0.
    PrimEnergyData other(nullptr, nullptr);
    loadSmall(other, {"HEATER*,1,Radiators,1,1,0,2,0,1,0,0,1,1,1,0"},
              {"OutdoorTempMax", "OutdoorTempHigh", "OutdoorTempLow", "OutdoorTempMin", "SysTempHeatCircLow_2"});
    PrimärEnergiUnits second;
    // 5 tells a field left alone from one that received the starting 0.
    second.SysTempHeatCircLow(1) = 5;
    second.SetStandardValues(other, 1);
    EXPECT_FLOAT_EQ(second.SysTempHeatCircLow(1), 0.0f);
    EXPECT_FLOAT_EQ(second.SysTempHeatCircLow(2), 50.0f);
}

TEST_F(StandardValues, EntryOutsideItsBlockRaises)
{
    PrimEnergyData lib(&prompt, &english.texts());
    loadSmall(lib, {"HEATER*,1,Boiler,1,1,0,0,0,0.9,0,0,1,1,1,0", "HEATER*,2,Odd,7,1,2,0,0,0.9,0,0,1,1,1,0"}, {"x"});
    PrimärEnergiUnits unit;
    // The heater lookup comes first, so this throws before any field of the unit is written.
    EXPECT_THROW(unit.SetStandardValues(lib, 9), SubscriptError);
    // Fuel 7 does not exist: what came before it is set.
    EXPECT_THROW(unit.SetStandardValues(lib, 2), SubscriptError);
    // Nothing is rolled back: the COP number was stored before the fuel lookup threw, whereas Name
    // and the fuel fields come after it.
    EXPECT_EQ(unit.COPMenyNr, 2);
    // The same half-filled unit then takes a valid heater type.
    unit.SetStandardValues(lib, 1);
    EXPECT_EQ(unit.Sort, "m³");
    EXPECT_FLOAT_EQ(unit.Energy, 9960.0f);
    EXPECT_FLOAT_EQ(unit.Efficiency, 0.9f);
    EXPECT_EQ(unit.Fuel().NameShort, "EO1");
}

TEST(StandardUnit, IsANewUnit)
{
    PrimEnergyData lib;
    // No data has been read into this library, so its standard unit must equal a
    // default-constructed one from the start.
    EXPECT_TRUE(lib.StdUnit().sameRecord(PrimärEnergiUnits()));
}

}  // namespace
}  // namespace kr7

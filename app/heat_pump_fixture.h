// A ground-source heat pump from the shipped library put first in a project's heat supply, its power
// limited so that the unit behind it (the type building's district heating) covers the rest: a building
// that buys district heat and the heat pump's electricity.
#pragma once

#include "app/application.h"
#include "core/base/prompt.h"
#include "model/climate/climate_tables.h"
#include "model/climate/sveby16_places.h"
#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/heatproduction/unit_list_edit.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr7::testing {

// Returns the heat pump's unit number (1); the project needs the HeatPlants data folder.
inline int PutLimitedHeatPumpFirst(Application& app, float limitKW)
{
    Primärenergi& supply = app.project().heatProduction;
    const PrimEnergyData& lib = app.heatPlantLibrary();
    // The library's first heater is the ground-source heat pump (its name follows the language).
    const int pump = 1;
    EXPECT_TRUE(lib.Heaters().hasUnit(pump));
    EXPECT_EQ(lib.Heaters().Unit(pump).HeatersFuelNr(), 3);
    std::shared_ptr<PrimärEnergiUnits> unit = InsertUnitAt(supply, 1);
    EXPECT_TRUE(unit);
    if (!unit)
        return -1;
    unit->Heater_Nr = std::int16_t(pump);
    unit->SetStandardValues(lib, std::int16_t(pump));
    unit->FuelNr = lib.Heaters().Unit(pump).HeatersFuelNr();
    unit->Name = QStringLiteral("Bergvärmepump");
    unit->Limited = 1;
    unit->LimitedPower = limitKW;
    unit->LimitedPowerType = 0;
    if (supply.UnitNr < supply.NrOfUnits)
        supply.UnitNr = supply.NrOfUnits;
    return 1;
}

// The library's solar unit `heater` of the given area, facing south at 45°, put at place `at` of the
// heat supply under its name. Returns its unit number, or -1 when it has no place.
inline int PutLibrarySolarUnit(Application& app, int heater, int at, const QString& name, float areaM2)
{
    Primärenergi& supply = app.project().heatProduction;
    const PrimEnergyData& lib = app.heatPlantLibrary();
    EXPECT_TRUE(lib.Heaters().hasUnit(heater));
    std::shared_ptr<PrimärEnergiUnits> unit = InsertUnitAt(supply, at);
    EXPECT_TRUE(unit);
    if (!unit)
        return -1;
    unit->Heater_Nr = std::int16_t(heater);
    unit->SetStandardValues(lib, std::int16_t(heater));
    unit->FuelNr = lib.Heaters().Unit(heater).HeatersFuelNr();
    unit->Name = name;
    unit->SolarArea = areaM2;
    unit->SolarDirection = 0;
    unit->SolarInClin = 45;
    if (supply.UnitNr < supply.NrOfUnits)
        supply.UnitNr = supply.NrOfUnits;
    return at;
}

// The library's solar collector (heater 10) of the given area, facing south at 45°, put first in the
// heat supply: it covers what it can, the type building's own units the rest. Returns its unit number (1).
inline int PutSolarCollectorFirst(Application& app, float areaM2)
{
    return PutLibrarySolarUnit(app, 10, 1, QStringLiteral("Solfångare"), areaM2);
}

// The library's solar cells (heater 14) of the given area, facing south at 45°, put last in the heat
// supply as the heat-supply window's "Lägg till" puts them: their electricity, held to the building's own
// use, is what the building buys less. Returns their unit number.
inline int PutSolarCellsLast(Application& app, float areaM2)
{
    const Primärenergi& supply = app.project().heatProduction;
    const int at = PutLibrarySolarUnit(app, 14, std::max<int>(supply.NrOfUnits, 0) + 1, QStringLiteral("Solceller"), areaM2);
    if (at > 0)
        app.project().heatProduction.Unit(at)->NoLimitSolarCell = 0;
    return at;
}

// The standard-climate place `name` (place number `number` of the 2016 set) made the open project's climate,
// read with its hour files: they and the station's files are copied from the shipped data beside the test
// program into the test's climate folder. Returns false when the climate read told anything.
inline bool UseSvebyPlace(Application& app, const QString& dataFolder, Prompt& prompt, const QString& name,
                          std::int16_t number, const QString& station)
{
    const QDir shipped(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/Climate/Sveby16")));
    const QDir target(QDir(dataFolder).filePath(QStringLiteral("Climate/Sveby16")));
    if (!QDir().mkpath(target.path()))
        return false;
    for (const QString& pattern : {QStringLiteral("*%1*").arg(name), QStringLiteral("*%1*").arg(station)})
        for (const QString& f : shipped.entryList({pattern}, QDir::Files))
            if (!QFileInfo::exists(target.filePath(f)) && !QFile::copy(shipped.filePath(f), target.filePath(f)))
                return false;
    // The place table, made beforehand: it tells once of the places without hour files.
    PrepareSvebyPlaces(app.climate(), QDir(dataFolder).filePath(QStringLiteral("Climate")), prompt);
    auto& kv = app.project().kv;
    kv.SVEBY16 = number;
    kv.SVEBY16_Generation = 0;
    kv.Ps_Sveby16SiteName = name;
    std::int32_t n = kv.Kr_ClimateSite;
    const int before = int(app.climateTables().Kv_HourSun.hours.size());
    app.readClimateFile(n);
    return before != int(app.climateTables().Kv_HourSun.hours.size()) || !app.climateTables().Kv_HourSun.empty();
}

}  // namespace kr7::testing

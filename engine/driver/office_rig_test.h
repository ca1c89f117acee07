// The office of the type buildings on its own climate, made from the project defaults, with a boiler
// of its own (no heat-plant library gives the unit its figures in a test).
#pragma once

#include "engine/driver/calc_rig_test.h"

#include "model/climate/climate_file.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/details_default.h"
#include "project/defaults/project_defaults.h"

#include "core/settings/adress.h"

#include <QDir>

namespace kr7 {

struct OfficeRig : CalcRig<NumberTexts> {
    ClimateClass site;
    ClimateChoice choice;
    Adress adress;
    std::int16_t userDay = 1;

    // A new project of the building type from the defaults, on the climate the defaults choose or on the
    // climate numbered `climateSite` when it is given.
    void makeTypeBuilding(std::int16_t building, std::int32_t climateSite = 0)
    {
        adress.Climate()->Dir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/Climate");
        adress.Program()->Dir = QCoreApplication::applicationDirPath();
        ClimateReader reader(site, climate, choice, ClimateReadServices{adress, {}, {}, nullptr, texts, prompt, {}, {}, {}});
        const DetailsDefaultTable details = MakeDetailsDefault();
        defaults::DefaultsContext d{project, GS, site, prompt, texts, userDay, {}, 0.5f, 0.5f, -99.0f, QDir::tempPath(), {}};
        d.services.ReadClimateFile = [&](std::int32_t& n) {
            choice.Kr_ClimateSite = project.kv.Kr_ClimateSite;
            reader.ReadClimateFile(n);
            project.kv.Kr_ClimateSite = choice.Kr_ClimateSite;
        };
        d.services.detailDefaults = [&](int kind, int component, int parameter) {
            return DetailsDefault(details, kind, component, parameter);
        };
        defaults::NewProject(d, building);
        std::int32_t n = climateSite != 0 ? climateSite : project.kv.Kr_ClimateSite;
        project.kv.Kr_ClimateSite = n;
        choice.Kr_ClimateSite = n;
        reader.ReadClimateFile(n);
        prompt.clear();
    }

    void makeOffice()
    {
        makeTypeBuilding(defaults::Office);
        project.heatProduction.Clear();
        if (auto unit = project.heatProduction.Unit(1)) {
            unit->Heater_TypeNr = 1;
            unit->Efficiency = 0.9f;
            unit->Energy = 1;
        }
    }
};

}  // namespace kr7

// A filled set of run tables for the plant status tests: classes half a degree wide between -20 and
// +20 °C (the classes outside carry the temperature of the nearest end), constant figures that a test
// changes where it needs other ones.
#pragma once

#include "engine/driver/run_tables.h"
#include "results/views/plant/plant_figures.h"

#include <algorithm>
#include <memory>

namespace kr7::testing {

struct PlantTestTables {
    std::unique_ptr<RunTables> run = std::make_unique<RunTables>();
    PlantTables tables;

    explicit PlantTestTables(float area = 600, int low = -40, int high = 40)
    {
        RunTables& t = *run;
        for (int d = 1; d <= 2; ++d) {
            t.Kv_MinTempClass(d) = std::int16_t(low);
            t.Kv_MaxTempClass(d) = std::int16_t(high);
            for (int k = -100; k <= 100; ++k)
                t.climateStep.Kv_MeanOutTemp(d, k) = float(std::clamp(k, low, high)) / 2.0f;
        }
        tables.run = run.get();
        tables.Kr_Totalyta = area;
        tables.Kr_Systemval = {0, 1, 1};
    }

    // A value of every class of day part d (and day type w where the table has it).
    template <typename F>
    void everyClass(F&& set)
    {
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d)
                for (int k = -100; k <= 100; ++k)
                    set(w, d, k);
    }
    // Production of unit u (0..24), use 1..3, kind 1 delivered / 2 bought, W/m², in every class.
    void production(int unit, int use, int kind, float value)
    {
        for (int d = 1; d <= 2; ++d)
            for (int k = -100; k <= 100; ++k)
                run->caseBalance.heatTables.UnitClassProduction(k)(unit + 1, use, kind, d) = value;
    }
};

}  // namespace kr7::testing

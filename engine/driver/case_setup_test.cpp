// Before the day-type loops a run computes the collectors' own horizon for the site only when one of its
// heat-production units looks at it; a unit on the building's horizon, or none, leaves it as stored.
#include "engine/driver/case_setup.h"

#include "engine/driver/calc_rig_test.h"

#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace kr7 {
namespace {

// A collector horizon that hides the whole sky, whose stored factors (all 1) belong to latitude 40.
ShadingFactor closedCollectorHorizonOf40(const Texts& texts)
{
    ShadingFactor h;
    h.Reset(texts);
    h.Part(0).TopAngleLow = h.Part(0).TopAngleHigh = 90;
    h.EditData = 1;
    h.LattitudeDeg = 40;
    h.ShadingFactors.fill(1.0f);
    return h;
}

TEST(PrepareBeforeLoops, TheCollectorHorizonIsComputedForTheSiteWhenAUnitUsesIt)
{
    struct Case {
        std::vector<std::int16_t> UseHorisont;  // of units 1..n
        bool computed;
    };
    const Case cases[] = {
        {{2}, true},        // a unit on the collectors' own horizon
        {{0, 2}, true},
        {{2, 1}, false},    // one unit on the building's horizon: the building's serves
        {{1}, false},
        {{0}, false},       // no unit looks at a horizon
        {{}, false},        // no unit
    };
    for (const Case& c : cases) {
        CalcRig<NumberTexts> rig;
        ClimateClass site;
        site.Latitude = 59.33f;
        rig.project.CollectorHorizon = closedCollectorHorizonOf40(rig.texts);
        const ShadingFactor stored = rig.project.CollectorHorizon;
        HeatModelRef heat = std::make_shared<Primärenergi>();
        heat->UnitNr = static_cast<std::int16_t>(c.UseHorisont.size());
        for (std::size_t k = 0; k < c.UseHorisont.size(); ++k) {
            if (!heat->Unit(int(k) + 1))
                heat->setUnit(int(k) + 1, heat->newUnit());
            heat->Unit(int(k) + 1)->UseHorisont = c.UseHorisont[k];
        }
        UseCaseSteps(rig.ctx, site);
        rig.ctx.hooks.PrepareBeforeLoops(rig.ctx, heat);

        const ShadingFactor& used = rig.tables.horizons.collector;
        SCOPED_TRACE(::testing::PrintToString(c.UseHorisont));
        EXPECT_EQ(rig.tables.horizons.collectorComputed, c.computed);
        EXPECT_EQ(used.LattitudeDeg, c.computed ? 59.33f : 40.0f);
        // The closed horizon computed for the site lets no sun through; the stored factors let it all.
        EXPECT_EQ(used.ShadingFactors(1, 1, 1), c.computed ? 0.0f : 1.0f);
        // The project's own horizon is never written.
        EXPECT_EQ(rig.project.CollectorHorizon, stored);
    }
}

TEST(PrepareBeforeLoops, TheUserIsToldWhichHorizonIsComputedAndWhenItIsDone)
{
    struct Case {
        float buildingLatitude, collectorLatitude;  // of the stored factors; the site lies at 59.33
        std::int16_t UseHorisont;
        QStringList told;
    };
    const Case cases[] = {
        {40, 40, 0, {"T9469", ""}},             // the building's horizon of another latitude
        {40, 40, 2, {"T9469", "T3751", ""}},    // and the collectors' own
        {59.33f, 40, 2, {"T3751", ""}},
        {59.33f, 59.33f, 2, {}},                 // both computed for the site already: nothing to say
        {59.33f, 40, 1, {}},                     // the collectors on the building's horizon
    };
    for (const Case& c : cases) {
        CalcRig<NumberTexts> rig;
        ClimateClass site;
        site.Latitude = 59.33f;
        rig.project.BuildingHorizon = closedCollectorHorizonOf40(rig.texts);
        rig.project.BuildingHorizon.LattitudeDeg = c.buildingLatitude;
        rig.project.CollectorHorizon = closedCollectorHorizonOf40(rig.texts);
        rig.project.CollectorHorizon.LattitudeDeg = c.collectorLatitude;
        HeatModelRef heat = std::make_shared<Primärenergi>();
        heat->UnitNr = 1;
        heat->Unit(1)->UseHorisont = c.UseHorisont;
        UseCaseSteps(rig.ctx, site);
        QStringList told;
        rig.ctx.hooks.HorizonProgress = [&told](const QString& caption) { told << caption; };
        rig.ctx.hooks.PrepareBeforeLoops(rig.ctx, heat);
        EXPECT_EQ(told, c.told) << c.buildingLatitude << " " << c.collectorLatitude << " " << c.UseHorisont;
    }
}

}  // namespace
}  // namespace kr7

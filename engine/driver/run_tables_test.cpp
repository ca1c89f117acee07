#include "engine/driver/run_tables.h"

#include "engine/shading/horizon_run.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A building horizon in use, given for the site's latitude, so a run takes it as it is.
ShadingFactor horizonInUse(float latitude)
{
    ShadingFactor h;
    h.EditData = 1;
    h.Actual = 1;
    h.LattitudeDeg = latitude;
    h.ShadingFactors.fill(0.5f);
    return h;
}

TEST(RunTablesReset, TheLastRunsHorizonsAreNotSeenUntilTheNextRunSetsItsOwn)
{
    const float latitude = 59.3f;
    const ShadingFactor building = horizonInUse(latitude);
    const ShadingFactor collector = horizonInUse(latitude);
    RunTables t;
    shading::PrepareHorizons(building, collector, 2, latitude, t.horizons);
    EXPECT_FLOAT_EQ(shading::BuildingShade(t.horizons, 1, 0, 5, 15).direct, 0.5f);
    EXPECT_FLOAT_EQ(shading::CollectorShade(t.horizons, 2, 1, 0, 5, 15).diffuse, 0.5f);

    t.reset();
    // As with new tables: no horizon in use, no computed copy kept.
    const RunTables fresh;
    for (const RunTables* tables : {static_cast<const RunTables*>(&t), &fresh}) {
        const shading::HorizonShade b = shading::BuildingShade(tables->horizons, 1, 0, 5, 15);
        const shading::HorizonShade c = shading::CollectorShade(tables->horizons, 2, 1, 0, 5, 15);
        EXPECT_EQ(b.direct, 1.0f);
        EXPECT_EQ(b.diffuse, 1.0f);
        EXPECT_EQ(c.direct, 1.0f);
        EXPECT_EQ(c.diffuse, 1.0f);
        EXPECT_FALSE(tables->horizons.buildingComputed);
        EXPECT_FALSE(tables->horizons.collectorComputed);
    }

    // The next run without a horizon of its own sees none; with one, its own.
    shading::PrepareHorizons(ShadingFactor(), ShadingFactor(), 0, latitude, t.horizons);
    EXPECT_EQ(shading::BuildingShade(t.horizons, 1, 0, 5, 15).direct, 1.0f);
    t.reset();
    ShadingFactor other = horizonInUse(latitude);
    other.ShadingFactors.fill(0.25f);
    shading::PrepareHorizons(other, collector, 2, latitude, t.horizons);
    EXPECT_FLOAT_EQ(shading::BuildingShade(t.horizons, 1, 0, 5, 15).direct, 0.25f);
}

}  // namespace
}  // namespace kr7

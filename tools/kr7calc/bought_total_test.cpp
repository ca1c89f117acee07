// What kr7calc prints as bought: the energy the heat production takes in, not the heat it delivers. With
// the office's district heat at an efficiency of 0.5 the bought heat is twice what it is at 1, and the
// printed total grows by exactly the heat bought at 1.
#include "tools/kr7calc/project_variables.h"
#include "tools/tool_run.h"

#include "model/heatproduction/primar_energi.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using tools::ToolRun;

QJsonObject YearOfOffice(float efficiency)
{
    ToolRun r(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(r.open(tools::ShippedTypeBuilding(QCoreApplication::applicationDirPath(), 1)));
    EXPECT_TRUE(r.useClimate(37407));
    for (int i = 1; i <= r.project.heatProduction.UnitNr; ++i)
        if (auto unit = r.project.heatProduction.Unit(i))
            unit->Efficiency = efficiency;
    r.prompt.shown.clear();
    EXPECT_TRUE(r.run().complete);
    QJsonObject out;
    AddYearFigures(out, *r.context());
    return out.value(QStringLiteral("year_kwh")).toObject();
}

TEST(Kr7calcBought, TheTotalAddsTheBoughtHeatNotTheDelivered)
{
    const QJsonObject whole = YearOfOffice(1.0f);
    const QJsonObject half = YearOfOffice(0.5f);
    const double heatAtOne = whole.value(QStringLiteral("PrimEnergy_Total")).toDouble();
    ASSERT_GT(heatAtOne, 1000.0);
    EXPECT_NEAR(half.value(QStringLiteral("PrimEnergy_Total")).toDouble() / heatAtOne, 2.0, 0.01);
    const double grown = half.value(QStringLiteral("bought_total")).toDouble() -
                         whole.value(QStringLiteral("bought_total")).toDouble();
    EXPECT_NEAR(grown / heatAtOne, 1.0, 0.01);
}

}  // namespace
}  // namespace kr7

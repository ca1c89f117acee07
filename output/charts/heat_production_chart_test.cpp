#include "output/charts/heat_production_chart.h"

#include "core/numbers/num_value.h"
#include "core/ui/test_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/results/heat_production_figures.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

namespace kr7 {
namespace {

// The heat-production figures of the results, per m² of floor (the energy supply editor's choice) or
// for the whole building. The model holds its energies in Wh per m² of floor: a unit that delivers
// 30 000 Wh/m² to the radiators, 12 000 to the ventilation and 8 000 to the hot water, 50 000 Wh/m² in
// all, gives the building 30 000 kWh at 600 m² and 120 000 kWh at 2400 m², and 50 kWh/m² of floor at
// either area.
TEST(HeatProductionChart, PerSquareMetreTheFiguresAreTheSameAtEveryFloorArea)
{
    Primärenergi heat;
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->Name = QStringLiteral("Panna");
    unit->Sort = QStringLiteral("kWh");
    heat.setUnit(1, unit);
    heat.UnitNr = 1;
    heat.NrOfUnits = 1;
    heat.OkCalc = true;
    const float whPerM2[4] = {50000, 30000, 12000, 8000};  // the sum, radiators, ventilation, hot water
    for (int use = 0; use < 4; ++use) {
        heat.setEnergy(0, use, 1, 1, whPerM2[use]);  // the demand put to the unit
        heat.setEnergy(0, use, 2, 1, whPerM2[use]);  // the heat it delivered
        heat.setEnergy(0, use, 3, 1, 0);
    }
    const testing::MapTexts texts;
    std::array<QString, 4> perM2At600;
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        const figures::HeatProductionInput building = HeatProductionInputOf(heat, false, area, false);
        ASSERT_EQ(building.units.size(), 1);
        for (int use = 0; use < 4; ++use)  // kWh for the building: Wh/m² x m² / 1000
            EXPECT_FLOAT_EQ(building.units[0].produced[std::size_t(use)] / (whPerM2[use] * area / 1000.0f), 1.0f) << use;
        const figures::HeatProductionPanel whole = figures::SetPrimenergySiff(building, texts, QLocale::c());
        EXPECT_TRUE(whole.producedSum[3].endsWith(QStringLiteral(" kWh"))) << whole.producedSum[3].toStdString();

        const figures::HeatProductionPanel perM2 =
            figures::SetPrimenergySiff(HeatProductionInputOf(heat, true, area, false), texts, QLocale::c());
        for (int c = 0; c < 4; ++c) {
            const int use = figures::HeatProductionParts[c];
            const QString& shown = perM2.producedSum[std::size_t(c)];
            EXPECT_TRUE(shown.endsWith(QStringLiteral(" kWh/m²"))) << shown.toStdString();
            // kWh per m² of floor: Wh/m² / 1000, whatever the area.
            EXPECT_FLOAT_EQ(float(NumValueSimple(shown.section(u' ', 0, 0).remove(u' '))) / (whPerM2[use] / 1000.0f), 1.0f)
                << shown.toStdString();
            if (area == 600.0f)
                perM2At600[std::size_t(c)] = shown;
            else
                EXPECT_EQ(shown, perM2At600[std::size_t(c)]);
        }
    }
}

}  // namespace
}  // namespace kr7

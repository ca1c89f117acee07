// The figures of the results window's heat-production view: for each production unit the heat it
// produced against the demand it had to meet, the fuel it bought (or the CO2 of it) and the cost of that
// fuel, split into radiators, ventilation, hot water and total, with a sum row under each block and
// whether the production covered the demand.
//
// The caller hands the whole-building figures of each unit (kWh, the unit's fuel measure, kg CO2 per
// kWh of fuel energy), converted from however the heat-production model keeps them.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

namespace kr7 {

class Texts;

namespace figures {

struct ProductionUnitFigures {
    QString name;           // the row caption
    QString measure;        // the fuel measure (Sort)
    QString fuelShortName;  // NameShort of the unit's fuel
    float energyContent = 0;  // kWh of fuel energy per measure, f(i)
    bool tariff = false;      // the price follows a tariff
    float price = 0;          // plain price per measure, P(i)
    float tariffCost = 0;     // the tariff's total cost in kr, C(i)
    // By part 0..3 (total, radiators, ventilation, hot water): demand (kind 1), produced heat (2),
    // bought fuel (3) and CO2 factor times bought fuel (5), whole building.
    std::array<float, 4> demand{}, produced{}, bought{}, co2{};
};

struct HeatProductionInput {
    QList<ProductionUnitFigures> units;  // in priority order
    QString reservedMeasure;             // the library's reserved measure (entry -1 of its measures)
    bool perM2 = false;                  // divide every figure by the floor area
    bool heatInWh = false;               // per m²: the heat production window's figures (heat in Wh/m²)
    float area = 600;
    bool co2Shown = false;  // block 2 shows CO2 instead of bought fuel
    bool productionCovered = true;  // OkCalc of the model
};

// Columns R, V, T, Sum: parts 1, 2, 3, 0.
inline constexpr int HeatProductionParts[4] = {1, 2, 3, 0};

struct HeatProductionPanel {
    struct Row {
        QString name;
        std::array<QString, 4> produced, bought, cost;  // columns R, V, T, Sum
    };
    QList<Row> rows;
    QString boughtHeading;  // the heading of block 2
    std::array<QString, 4> producedSum, boughtSum, costSum;
    QString producedSumCaption, boughtSumCaption, costSumCaption;
    bool boughtSumVisible = false;  // all units outside the reserved measure share one measure
    bool boughtChartAllowed = false;
    bool covered = true;
    QString message;  // text 4331 or 4335
};

// Raises DivisionByZeroError in the per-m² layout when the area is 0.
HeatProductionPanel SetPrimenergySiff(const HeatProductionInput& in, const Texts& texts,
                                      const QLocale& locale = QLocale::system());

}  // namespace figures
}  // namespace kr7

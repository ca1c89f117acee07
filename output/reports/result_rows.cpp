/*
 * Prints one result row as five framed boxes and returns its top. The plain power and energy rows
 * scale live figures by the floor area and a setting, while both cost rows go through costRow,
 * which also reads stored result sets, converts to a chosen unit and applies a price. The texts
 * are gathered first and drawn together by printRow, so a failing read leaves no half-printed row.
 */
#include "output/reports/result_rows.h"

#include "output/print/print_engine.h"

#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/results/fysikal.h"
#include "model/results/result_set_store.h"
#include "project/file/number_text.h"

#include <array>

namespace kr7 {

namespace {

struct Box {
    double x, width;
};
// Name, three values and unit. Each box ends 0.1 before the next begins (1.5 + 6.4 = 7.9, then 8),
// which lets the band's colour show between the cells; the last ends at 19.6.
constexpr std::array<Box, 5> Boxes{{{1.5, 6.4}, {8, 2.9}, {11, 2.9}, {14, 2.9}, {17, 2.6}}};
// Columns: day part, night part, whole day.
constexpr std::array<int, 3> Parts{1, 2, 0};

// Draws all five boxes even for empty texts, so a row without values keeps its frames.
void printRow(PrintEngine& engine, double y, const ResultRowStyle& style, const std::array<QString, 5>& texts)
{
    for (std::size_t i = 0; i < Boxes.size(); ++i)
        engine.PrintText(texts[i], QString(), Boxes[i].x, y, Boxes[i].width, style.Height, style.FontSize, style.Bold,
                         style.Italic, 1, 1);
}

// The price of a cost row's band, 1 when costs are off or the row has no band.
float priceOf(const ProgramSettings& s, bool power, CostBand band)
{
    // Power and energy have separate switches. A price of 1 leaves the multiplied value unchanged.
    if ((power ? s.UsePowerCost : s.UseEnergyCost) == 0)
        return 1.0f;
    switch (band) {
    case CostBand::Heating: return power ? s.PowerCostHeat : s.EnergyCostHeat;
    case CostBand::Electricity: return power ? s.PowerCostElectr : s.EnergyCostElectr;
    case CostBand::Cooling: return power ? s.PowerCostCool : s.EnergyCostCool;
    case CostBand::None: return 1.0f;
    }
    return 1.0f;
}

double costRow(PrintEngine& engine, const FysikalClass& q, double row, const ResultRowStyle& style,
               const CostRowSource& src, bool power)
{
    const double y = ResultRowTop(row);
    if (!style.ShowValues) {
        printRow(engine, y, style, {});
        return y;
    }
    ProgramSettings& s = engine.settings();
    const float price = priceOf(s, power, src.band);
    // Kept apart from the price, because a real price may also be 1 and the row must then still
    // show money.
    const bool priced = (power ? s.UsePowerCost : s.UseEnergyCost) != 0 && src.band != CostBand::None;
    QString unit = power ? PowerSortText(src.unitIndex)
                         : EnergySortText(src.unitIndex, s.languageEnvironment().YearWord);
    if (priced) {
        // A priced row shows money: the settings' cost unit, or the currency.
        const QString money = power ? s.PowerCostSort : s.EnergyCostSort;
        unit = money.isEmpty() ? QStringLiteral("kr") : money;
    }
    std::array<QString, 5> texts;
    texts[0] = q.Namn();
    // k is both the text column and the store column: powers are stored in 1 to 3, energies in 4
    // to 6. Live figures go through Parts instead, so k = 3 reads part 0, the whole day.
    for (int k = 1; k <= 3; ++k) {
        const int part = Parts[std::size_t(k - 1)];
        float raw = 0;
        if (src.resultSet < 1) {
            raw = power ? q.Maxeff(part) : q.Ene(part);
        } else {
            if (!src.store)
                throw ObjectNotSetError(QStringLiteral("result sets"));
            raw = src.store->GetStoredDataMem(src.storedIndex, src.resultSet, power ? k : k + 3);
        }
        // The price applies to the converted number, so it counts per unit shown: 400 kWh at 5
        // gives 2000.
        const float converted = (power ? PowerSortValue(raw, src.unitIndex, src.totalArea)
                                       : EnergySortValue(raw, src.unitIndex, src.totalArea)) *
                                price;
        texts[std::size_t(k)] = NumberToText(s.ResDecimals, converted, 0, 40);
    }
    texts[4] = unit;
    printRow(engine, y, style, texts);
    return y;
}

}  // namespace

double ResultRowTop(double row)
{
    // Row 5.5 gives 6.3 + 2.75 = 9.05. The default height of 0.45 leaves 0.05 between consecutive
    // rows.
    return 6.3 + 0.5 * row;
}

double PrintPowerRow(PrintEngine& engine, const FysikalClass& q, double row, const ResultRowStyle& style,
                     float totalArea)
{
    const double y = ResultRowTop(row);
    if (!style.ShowValues) {
        printRow(engine, y, style, {});
        return y;
    }
    // Nonzero selects figures for the whole building, zero figures per m².
    const bool whole = engine.settings().ResPer_m2 != 0;
    std::array<QString, 5> texts;
    texts[0] = q.Namn();
    for (std::size_t i = 0; i < 3; ++i) {
        const float eff = q.Eff(Parts[i]);
        // W/m² times m² over 1000 gives kW: 15 × 2400 / 1000 = 36.
        const float value = whole ? eff * totalArea / 1000.0f : eff;
        texts[i + 1] = FormatResultValue(DynamicValue(value), 2);
    }
    texts[4] = whole ? QStringLiteral("[kW]") : QStringLiteral("[W/m²]");
    printRow(engine, y, style, texts);
    return y;
}

double PrintEnergyRow(PrintEngine& engine, const FysikalClass& q, double row, const ResultRowStyle& style,
                      float totalArea)
{
    const double y = ResultRowTop(row);
    if (!style.ShowValues) {
        printRow(engine, y, style, {});
        return y;
    }
    ProgramSettings& s = engine.settings();
    const bool whole = s.ResPer_m2 != 0;
    std::array<QString, 5> texts;
    texts[0] = q.Namn();
    for (std::size_t i = 0; i < 3; ++i) {
        const float ene = q.Ene(Parts[i]);
        // Ene is in Wh/m²: 60 000 becomes 60 kWh/m², or over 600 m² 60 000 × 600 / 1 000 000 = 36
        // MWh.
        const float value = whole ? ene * totalArea / 1000000.0f : ene / 1000.0f;
        texts[i + 1] = FormatResultValue(DynamicValue(value), 3);
    }
    texts[4] = whole ? QStringLiteral("[MWh]")
                     : QStringLiteral("[kWh/m²,") + s.languageEnvironment().YearWord + QStringLiteral("]");
    printRow(engine, y, style, texts);
    return y;
}

double PrintPowerCostRow(PrintEngine& engine, const FysikalClass& q, double row, const ResultRowStyle& style,
                         const CostRowSource& source)
{
    return costRow(engine, q, row, style, source, true);
}

double PrintEnergyCostRow(PrintEngine& engine, const FysikalClass& q, double row, const ResultRowStyle& style,
                          const CostRowSource& source)
{
    return costRow(engine, q, row, style, source, false);
}

}  // namespace kr7

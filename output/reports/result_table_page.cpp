#include "output/reports/result_table_page.h"

#include "output/print/print_engine.h"
#include "output/reports/result_bands.h"
#include "output/reports/result_rows.h"
#include "model/results/result_set_store.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"

#include <exception>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

QString resultTableError(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// The rows with their numbers in the results window's store; the persons come before the solar gain.
// With `cells` the solar cells' row (store row 40) stands before the electricity total, which is less
// what they make, and the bands below it stand one row (0.5 cm) lower.
std::vector<ResultBandLayout> tableBands(const double (&y)[4][2], const double (&first)[4], bool cells = false)
{
    std::vector<ResultBandRow> electricity = {{Q::CoolMachWaterEl, 5}, {Q::CoolMachEl, 6}, {Q::LightPart, 7},
                                              {Q::AuxPart, 8},         {Q::FanPart, 9},    {Q::ExtraEl, 10}};
    if (cells)
        electricity.push_back({Q::SolCellPart, 40});
    electricity.push_back({Q::ElTotal, 11});
    const double lower = cells ? 0.5 : 0.0;  // cm
    return {
        {ResultBand::Heating, 1.4, y[0][0], 19.7, y[0][1], first[0],
         {{Q::HeatRad, 0}, {Q::HeatBatt, 1}, {Q::HotWater, 2}, {Q::TotalHeat, 3}, {Q::HeatHX, 4}}},
        {ResultBand::Electricity, 1.4, y[1][0], 19.7, y[1][1] + lower, first[1], electricity},
        {ResultBand::Cooling, 1.4, y[2][0] + lower, 19.7, y[2][1] + lower, first[2] + lower / 0.5,
         {{Q::CoolMachWater, 12}, {Q::CoolBatt, 13}, {Q::CoolTotal, 14}, {Q::CoolHX, 15}}},
        {ResultBand::FreeHeat, 1.4, y[3][0] + lower, 19.7, y[3][1] + lower, first[3] + lower / 0.5,
         {{Q::PersonPart, 36}, {Q::SolarPart, 37}}},
    };
}

// Each band is priced with its own price; free heat is no purchase and keeps its plain unit.
CostBand bandPrice(ResultBand band)
{
    switch (band) {
    case ResultBand::Heating: return CostBand::Heating;
    case ResultBand::Electricity: return CostBand::Electricity;
    case ResultBand::Cooling: return CostBand::Cooling;
    case ResultBand::FreeHeat: return CostBand::None;
    }
    return CostBand::None;
}

}  // namespace

void PrintoutResultTab(PrintEngine& engine, const SheetHeaderSource& header, const ResultatClass& current,
                       const ResultSetStore* store, float totalArea, std::int16_t DesignPowerInUse,
                       const ResultTableChoice& choice)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    try {
        PrintBlanketHeader(engine, header, T(6801));
        // The design-power window's figures are marked on the power head.
        const QString suffix = DesignPowerInUse == 1 ? T(2519) : QString();

        ResultRowStyle style;
        style.Height = 0.45;
        style.FontSize = 10;
        const auto source = [&](const ResultBandRow& r, ResultBand band, std::int16_t unit) {
            CostRowSource s;
            s.store = store;
            s.unitIndex = unit;
            s.resultSet = choice.StapleNr;
            s.storedIndex = r.storeNumber;
            s.totalArea = totalArea;
            s.band = bandPrice(band);
            return s;
        };
        PrintResultHeads(engine, T(2570) + suffix, T(1835), 5.9, 0.6, 3.6);
        PrintResultBands(engine, current,
                         tableBands({{6.2, 8.85}, {8.95, 12.6}, {12.7, 14.85}, {14.95, 16.2}}, {0, 5.5, 13, 17.5}),
                         [&](const FysikalClass& q, const ResultBandRow& r, double row, ResultBand band) {
                             PrintPowerCostRow(engine, q, row, style, source(r, band, choice.PSort));
                         });

        // The energies: the electricity total is less the solar cells' electricity, whose row stands
        // above it while the printed set has cells (the powers are the parts' own, the cells' not taken off).
        const bool cells = (choice.StapleNr < 1 || !store)
                               ? current.SolCellPart()->Ene(0) != 0
                               : store->GetStoredDataMem(40, choice.StapleNr, 6) != 0;
        PrintResultHeads(engine, T(2572), T(2573), 16.6, 0.45, 4);
        PrintResultBands(engine, current,
                         tableBands({{16.85, 19.45}, {19.6, 23.2}, {23.35, 25.45}, {25.6, 26.8}}, {21.3, 26.8, 34.3, 38.8}, cells),
                         [&](const FysikalClass& q, const ResultBandRow& r, double row, ResultBand band) {
                             PrintEnergyCostRow(engine, q, row, style, source(r, band, choice.ESort));
                         });
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + resultTableError(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT RESULTS"));
    }
}

}  // namespace kr7

/*
 * Draws the results of the last calculation as two stacked sections, power above energy, from one
 * shared band table. sectionBands fixes which quantities stand in each colour band and in what
 * order; PrintoutResults gives it the coordinates of each section and passes a callback that
 * prints each quantity as a power row or an energy row. A standard exception on the way ends in
 * one message, and what was already drawn stays on the page.
 */
#include "output/reports/results_page.h"

#include "output/print/print_engine.h"
#include "output/reports/result_bands.h"
#include "output/reports/result_rows.h"
#include "output/reports/sheet_header.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"

#include <exception>

namespace kr7 {

namespace {

using Q = ResultatClass::Quantity;

// A RuntimeError carries its own description; the text of other exceptions is read in the local
// 8-bit encoding.
QString resultsPageError(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// The rows of one section: the rectangles' tops and bottoms and the first row index of each band.
std::vector<ResultBandLayout> sectionBands(const double (&y)[4][2], const double (&first)[4])
{
    // The order inside the braces is the order of the rows in a band, so moving a quantity moves
    // its row in both sections.
    return {
        {ResultBand::Heating, 1.4, y[0][0], 19.7, y[0][1], first[0],
         {{Q::HeatRad}, {Q::HeatBatt}, {Q::HotWater}, {Q::TotalHeat}, {Q::HeatHX}}},
        {ResultBand::Electricity, 1.4, y[1][0], 19.7, y[1][1], first[1],
         {{Q::CoolMachWaterEl}, {Q::CoolMachEl}, {Q::LightPart}, {Q::AuxPart}, {Q::FanPart}, {Q::ExtraEl}, {Q::ElTotal}}},
        {ResultBand::Cooling, 1.4, y[2][0], 19.7, y[2][1], first[2],
         {{Q::CoolMachWater}, {Q::CoolBatt}, {Q::CoolTotal}, {Q::CoolHX}}},
        {ResultBand::FreeHeat, 1.4, y[3][0], 19.7, y[3][1], first[3], {{Q::SolarPart}, {Q::PersonPart}}},
    };
}

}  // namespace

void PrintoutResults(PrintEngine& engine, const SheetHeaderSource& header, const ResultatClass& result,
                     float totalArea, std::int16_t DesignPowerInUse)
{
    const Texts& texts = engine.settings().Language();
    const auto T = [&texts](int n) { return texts.Strings(n); };
    // Any value other than 0, -1 included, picks title 2564 for the whole building.
    try {
        // The page draws on the current target, so the preview shows what goes to paper.
        PrintBlanketHeader(engine, header, T(engine.settings().ResPer_m2 != 0 ? 2564 : 2566));
        const QString suffix = DesignPowerInUse == 1 ? T(2519) : QString();

        ResultRowStyle style;
        style.Height = 0.45;
        style.FontSize = 10;
        PrintResultHeads(engine, T(2570) + suffix, T(1835), 5.9, 0.6, 3.6);
        // Row indices step by half a page unit from 6.3: index 5.5 puts the first electricity row
        // at 9.05, and index 20.3 puts the first energy row at 16.45.
        PrintResultBands(engine, result,
                         sectionBands({{6.2, 8.85}, {8.95, 12.6}, {12.7, 14.85}, {14.95, 15.8}}, {0, 5.5, 13, 17}),
                         [&](const FysikalClass& q, const ResultBandRow&, double row, ResultBand) {
                             PrintPowerRow(engine, q, row, style, totalArea);
                         });

        PrintResultHeads(engine, T(2572), T(2573), 16.1, 0.45, 4);
        PrintResultBands(engine, result,
                         sectionBands({{16.35, 19}, {19.1, 22.75}, {22.85, 25}, {25.1, 26}}, {20.3, 25.8, 33.3, 37.3}),
                         [&](const FysikalClass& q, const ResultBandRow&, double row, ResultBand) {
                             PrintEnergyRow(engine, q, row, style, totalArea);
                         });
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + resultsPageError(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT RESULTS"));
    }
}

}  // namespace kr7

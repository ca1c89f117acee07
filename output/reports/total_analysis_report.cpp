#include "output/reports/total_analysis_report.h"

#include "core/base/texts.h"
#include "core/settings/printer_prop.h"
#include "core/ui/picture_box.h"
#include "model/totalanalysis/total_analys.h"
#include "output/charts/draw_object.h"
#include "output/print/print_engine.h"
#include "output/profitability/total_print.h"
#include "economy/measure_descriptions.h"
#include "output/reports/measure_rows.h"

#include <cmath>

namespace kr7 {

namespace {

// Starts diagram `which` on the target: the picture is cleared and the diagram drawn with its labels.
void draw(DrawO& target, TotalDiagram which, const TotalAnalysClass& analysis, const Texts& texts,
          const QLocale& locale)
{
    target.Draw = 1;
    target.Cls();
    switch (which) {
    case TotalDiagram::Profitability:
        totalprint::DrawProfitability(target, analysis, texts, 1, 1.0f, locale);
        break;
    case TotalDiagram::EnergyUse:
        totalprint::DrawEnergyUseBars(target, analysis, texts, 1, 1.0f, locale);
        break;
    case TotalDiagram::OperatingCost:
        totalprint::DrawOperatingCostBars(target, analysis, texts, 1, 1.0f, locale);
        break;
    }
}

}  // namespace

void DrawTotalDiagram(PictureBox& picture, TotalDiagram which, const TotalAnalysClass& analysis, const Texts& texts,
                      const QLocale& locale)
{
    picture.resize(TotalDiagramWidth, TotalDiagramHeight);
    DrawO target;
    target.DrawArea = &picture;
    draw(target, which, analysis, texts, locale);
}

void PrintTotalAnalysMeasures(PrintEngine& engine, const SheetHeaderSource& header, TotalAnalysClass& analysis,
                              const MeasureDescriptionContext& measures, const Texts& texts, PictureBox& picture)
{
    MeasureDescriptionContext context = measures;
    context.sheetTitle = texts.Strings(MeasureSheetTitleText);
    engine.InitPrint();
    PrintMeasureDescriptions(engine, header, analysis, context);

    // The diagrams begin a page of their own.
    picture.resize(TotalDiagramWidth, TotalDiagramHeight);
    // The picture is drawn at the screen's 96 dots to the inch and printed 18 cm wide: its texts are
    // drawn at the size that prints them at 8 points, the smallest print of the program's pages; the
    // window's own diagrams keep the picture's font.
    const double kept = picture.FontSize();
    constexpr double PrintedWidthInches = 18.0 / 2.54;
    picture.setFontSize(std::ceil(8.0 * TotalDiagramWidth / (96.0 * PrintedWidthInches) * 2) / 2);
    DrawO target;
    target.DrawArea = &picture;
    target.Printer = &engine;
    NewMeasurePage(engine, header, context.sheetTitle);
    const PrinterProp& prints = engine.prints();
    const double sx = prints.Scale_X1 == 0.0f ? 1.0 : double(prints.Scale_X1);
    const double sy = prints.Scale_Y1 == 0.0f ? 1.0 : double(prints.Scale_Y1);
    int r = 1;
    constexpr TotalDiagram order[] = {TotalDiagram::Profitability, TotalDiagram::EnergyUse,
                                      TotalDiagram::OperatingCost};
    for (int k = 0; k < 3; ++k) {
        draw(target, order[k], analysis, texts, context.locale);
        // Pictures are placed in the printer's own centimetres while texts go through the page scale: the
        // diagram takes the scale so that it stands above its caption.
        double x = 1.6 * sx, y = (1 + 0.4 * r) * sy, w = 18 * sx, h = 18.0 * TotalDiagramHeight / TotalDiagramWidth * sy;
        std::int16_t slot = 1;
        target.PrintPictureBox(picture, x, y, slot, w, h);
        r += DiagramRows;
        PrintSurface& s = engine.target();
        double cx = 2, cy = 1 + 0.4 * r;
        s.CurrentX = engine.PageX(cx);
        s.CurrentY = engine.PageY(cy);
        s.FontBold = false;
        s.Print(texts.Strings(TotalDiagramCaptionsText + k));
        r += CaptionRows;
        // The last diagram breaks only when its caption ran past the page.
        const bool full = k < 2 ? r + DiagramRows > MeasureRowsPerPage : r > MeasureRowsPerPage;
        if (full) {
            NewMeasurePage(engine, header, context.sheetTitle);
            r = 1;
        }
    }
    picture.setFontSize(kept);
    engine.printer().EndDoc();
}

}  // namespace kr7

/*
 * Routes each redraw to a picture or a page: it picks the surface, copies the run's results into
 * DiagramInputs and hands both to the frame and curve routines in a DiagramContext. On the screen
 * a frame starts a new Drawing, and the curve, line and text hooks that follow reuse it, so the
 * frame has to come first. The scales a frame works out reach the curves through scales_, and the
 * power scale goes back to the module's state. Pages take a separate path with their own target,
 * scales and curve register, and leave the screen's Drawing untouched.
 */
#include "output/diagrams/result_diagram_hooks.h"

#include "output/diagrams/diagram_inputs.h"
#include "output/diagrams/diagram_target.h"

#include "core/settings/program_settings.h"
#include "core/ui/main_module.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"
#include "engine/driver/run_tables.h"
#include "model/results/curve_identification.h"

namespace kr7 {

// One picture's drawing: its target and the copy of the inputs, from the frame to the curves.
struct ResultDiagramDrawer::Drawing {
    // A PictureTarget holds only a reference to its picture, and the Drawing stays between hook
    // calls, so the picture must live as long as the Drawing is used.
    std::unique_ptr<DiagramTarget> target;
    DiagramInputs inputs;
    bool resultsPicture = true;
};

ResultDiagramDrawer::ResultDiagramDrawer(MainModule& module, ProgramSettings& settings, CurveRegister& curves,
                                         ResultDiagramSources sources)
    : module_(module), settings_(settings), curves_(curves), sources_(std::move(sources))
{
}

// Defined here because unique_ptr can only delete Drawing where the type is complete; the header
// merely declares it.
ResultDiagramDrawer::~ResultDiagramDrawer() = default;

// Null when no keep source is set; the indoor-temperature routines then skip their updates of the
// memory curves.
RunKeep* ResultDiagramDrawer::kept() const
{
    return sources_.keep ? &sources_.keep() : nullptr;
}

ResultDiagramDrawer::Drawing& ResultDiagramDrawer::begin(bool fresh)
{
    UiState& state = module_.state;
    // Only the picture index and the kind are compared. A new day type, layout or calculation
    // therefore shows after the next frame, which asks for a fresh drawing; until then the curves
    // use the same copy of the results as their frame.
    if (!fresh && drawing_ && drawing_->target && drawing_->target->state.VarakIndex == state.VarakIndex &&
        drawing_->target->state.DiagramKind == state.DiagramKind)
        return *drawing_;
    // Replacing the drawing destroys the old one, so a reference returned by an earlier call must
    // not be kept across this point.
    drawing_ = std::make_unique<Drawing>();
    PictureBox* picture = nullptr;
    const std::int16_t layout = settings_.VarakPropType;
    // Layouts 1 to 6 draw on the graph-copy picture, any other value on results picture 1 or 2. If
    // neither is available, picture stays null and the recording target below takes the calls.
    if (layout >= 1 && layout <= 6) {
        drawing_->resultsPicture = false;
        picture = module_.diagrams.copyGraphPicture ? module_.diagrams.copyGraphPicture() : nullptr;
    } else if (module_.res && (state.VarakIndex == 1 || state.VarakIndex == 2)) {
        picture = &module_.res->Varak(state.VarakIndex);
    }
    if (picture)
        drawing_->target = std::make_unique<PictureTarget>(*picture);
    else
        drawing_->target = std::make_unique<RecordingTarget>();  // nothing to draw on: drawn into nothing
    drawing_->target->state.DiagramKind = state.DiagramKind;
    drawing_->target->state.VarakIndex = state.VarakIndex;
    drawing_->target->state.Pv_PowerScale = state.Pv_PowerScale;
    // All three sources are needed; calling an empty std::function throws. Without them the inputs
    // keep their defaults and the drawing still goes ahead.
    if (sources_.run && sources_.keep && sources_.project) {
        drawing_->inputs = DiagramInputsFrom(sources_.run(), sources_.keep(), sources_.project(), state.USERDAY_I,
                                             sources_.climateName ? sources_.climateName() : QString());
    }
    return *drawing_;
}

void ResultDiagramDrawer::frame(bool naturalDraught, std::int16_t dayPart, std::uint32_t back, std::uint32_t axis,
                                std::uint32_t grid)
{
    Drawing& d = begin(true);
    DiagramContext ctx{*d.target, d.inputs, settings_, switches, module_.texts, module_.prompt, curves_, scales_,
                       sources_.pointerToDefault, kept()};
    if (naturalDraught)
        AxlarIndoorTempSpec(ctx, dayPart, back, axis, grid, d.resultsPicture);
    else
        Axlar(ctx, dayPart, back, axis, grid, d.resultsPicture);
    // The frame may have set the power scale (0 becomes 40).
    module_.state.Pv_PowerScale = d.target->state.Pv_PowerScale;
}

void ResultDiagramDrawer::curves(const std::function<void(DiagramContext&)>& routine)
{
    Drawing& d = begin(false);
    DiagramContext ctx{*d.target, d.inputs, settings_, switches, module_.texts, module_.prompt, curves_, scales_,
                       sources_.pointerToDefault, kept()};
    routine(ctx);
}

void ResultDiagramDrawer::drawOnPage(PrintSurface& page, bool preview, PrintEngine* fitting)
{
    const UiState& state = module_.state;
    if (!sources_.run || !sources_.keep || !sources_.project)
        return;
    // One copy of the inputs serves both halves of the page, so the memory curves that the first
    // part's drawing updates do not change what the second reads.
    const DiagramInputs inputs = DiagramInputsFrom(sources_.run(), sources_.keep(), sources_.project(), state.DisplayDayType,
                                                   sources_.climateName ? sources_.climateName() : QString());
    for (std::int16_t part = 1; part <= 2; ++part) {
        PaperTarget target(page, preview, fitting);
        target.state.DiagramKind = state.DiagramKind;
        target.state.VarakIndex = part;
        target.state.GraphPagePos = part == 1 ? 2.0f : 3.0f;
        target.state.Pv_PowerScale = state.Pv_PowerScale;
        drawPaper(target, inputs, state.DiagramKind, part);
    }
}

void ResultDiagramDrawer::drawPaper(PaperTarget& target, const DiagramInputs& inputs, std::int16_t kind,
                                    std::int16_t part)
{
    // The page's curves do not replace what the pointer reads on the screen.
    auto scratch = std::make_unique<CurveRegister>();
    // Separate from scales_, so that a page drawn between a screen frame and its curves does not
    // change the scales those curves use.
    DiagramScales scales;
    DiagramContext ctx{target, inputs, settings_, switches, module_.texts, module_.prompt, *scratch, scales,
                       sources_.pointerToDefault, kept()};
    constexpr std::uint32_t White = 0xFFFFFF, Black = 0, Grid = 0xE0E0E0;
    // The frame comes before the curves because it fills the scales and may set the power scale. A
    // kind not listed draws nothing, not even a frame.
    switch (kind) {
    case -3: AxlarIndoorTempSpec(ctx, part, White, Black, Grid, false); DrawIndoorTempSpec(ctx); break;
    case -2: Axlar(ctx, part, White, Black, Grid, false); DrawIndoorTemp(ctx); break;
    case -1: Axlar(ctx, part, White, Black, Grid, false); Draw_Build_Temp(ctx); break;
    case 0: Axlar(ctx, part, White, Black, Grid, false); DrawKlimatTemp(ctx, -1); break;
    case 1: Axlar(ctx, part, White, Black, Grid, false); DrawBuilding(ctx); break;
    case 4: Axlar(ctx, part, White, Black, Grid, false); Draw_Klimat_FTemp(ctx); break;
    default: break;
    }
}

void ResultDiagramDrawer::drawPrintedDiagram(PrintSurface& page, bool preview, std::int16_t kind,
                                             std::int16_t dayType, std::int16_t dayPart, float pagePosition,
                                             PrintEngine* fitting)
{
    if (!sources_.run || !sources_.keep || !sources_.project)
        return;
    const DiagramInputs inputs = DiagramInputsFrom(sources_.run(), sources_.keep(), sources_.project(), dayType,
                                                   sources_.climateName ? sources_.climateName() : QString());
    PaperTarget target(page, preview, fitting);
    target.state.DiagramKind = kind;
    target.state.VarakIndex = dayPart;
    target.state.GraphPagePos = pagePosition;
    // Taken from the module, but a value the frame sets on this target stays there and is not
    // written back.
    target.state.Pv_PowerScale = module_.state.Pv_PowerScale;
    drawPaper(target, inputs, kind, dayPart);
}

void ResultDiagramDrawer::install()
{
    // The hooks capture this drawer's address, so it must outlive their last call.
    DiagramHooks& h = module_.diagrams;
    h.Axlar = [this](std::int16_t part, std::uint32_t back, std::uint32_t axis, std::uint32_t grid) {
        frame(false, part, back, axis, grid);
    };
    h.AxlarIndoorTempSpec = [this](std::int16_t part, std::uint32_t back, std::uint32_t axis, std::uint32_t grid) {
        frame(true, part, back, axis, grid);
    };
    // The day-part argument is ignored here and in the other curve hooks: the part drawn is the
    // target's VarakIndex, which begin copies from the module's state.
    h.Draw_Build_Temp = [this](std::int16_t, bool) { curves(&kr7::Draw_Build_Temp); };
    h.DrawBuilding = [this](std::int16_t, bool) { curves(&kr7::DrawBuilding); };
    h.DrawKlimatTemp = [this](std::int16_t subArea, bool) {
        curves([subArea](DiagramContext& c) { kr7::DrawKlimatTemp(c, subArea); });
    };
    h.Draw_Klimat_FTemp = [this](std::int16_t, bool) { curves(&kr7::Draw_Klimat_FTemp); };
    h.DrawIndoorTemp = [this](std::int16_t, bool) { curves(&kr7::DrawIndoorTemp); };
    h.DrawIndoorTempSpec = [this](std::int16_t, bool) { curves(&kr7::DrawIndoorTempSpec); };
    h.GraphLine = [this](double x1, double y1, double x2, double y2, std::uint32_t c) {
        begin(false).target->GraphLine(x1, y1, x2, y2, c);
    };
    h.GraphText = [this](std::int16_t code, double x, double y, const QString& text) {
        begin(false).target->GraphText(code, x, y, text);
    };
    // The automatic scale reads the balance of both day parts: part 0 of the internal power less the
    // balance curve, day type u in rows u and u + 10 (P) and u and u + 2 (Q).
    h.P = [this](int row, int c) -> float {
        // Reads the live run tables, not the drawing's copy, so the run source must be set. Row 12
        // gives day type 2 of day part 2, and row 2 the same day type of day part 1.
        const RunTables& t = sources_.run();
        return row > 10 ? t.Lv_PowerSet(row - 10, 0, 2, c) : t.Lv_PowerSet(row, 0, 1, c);
    };
    h.Q = [this](int row, int c) -> float {
        // The offset is 2 here, not 10: row 3 gives day type 1 of day part 2, and row 2 gives day
        // type 2 of day part 1.
        const RunTables& t = sources_.run();
        return row > 2 ? t.hvac.Lv_BalanceHeat(row - 2, 2, c) : t.hvac.Lv_BalanceHeat(row, 1, c);
    };
    h.lo = [this](int part) { return sources_.run().Kv_MinTempClass(part); };
    h.hi = [this](int part) { return sources_.run().Kv_MaxTempClass(part); };
}

}  // namespace kr7

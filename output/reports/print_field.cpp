#include "output/reports/print_field.h"

#include "output/print/print_engine.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/settings/printer_prop.h"

#include <algorithm>

namespace kr7 {

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// A scale of 0 (fresh settings) counts as 1, as the text boxes make it.
double scaleOf(float s) { return s == 0.0f ? 1.0 : double(s); }

void drawField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Y, double Width,
               double Height, double* headerHeight, const FieldStyle& style)
{
    PrinterProp& p = engine.prints();
    const bool preview = p.preview;
    PrintSurface& t = engine.target();
    if (!preview)
        engine.PrintProgressStep();

    if (!style.LabelFont.isEmpty())
        t.FontName = style.LabelFont;
    t.FontBold = style.LabelBold;
    t.FontItalic = style.LabelItalic;
    t.DrawWidth = CInt(style.DrawWidth);

    if (style.Frame >= 1) {
        double x1 = X, y1 = Y, x2 = X + Width, y2 = Y + Height;
        const float dx1 = engine.PageX(x1), dy1 = engine.PageY(y1), dx2 = engine.PageX(x2), dy2 = engine.PageY(y2);
        t.FilledBox(dx1, dy1, dx2, dy2, White);
        t.Box(dx1, dy1, dx2, dy2, 0);
        if (style.Frame == 2) {
            double ix1 = X + 0.05, iy1 = Y + 0.05, ix2 = X + Width - 0.1, iy2 = Y + Height - 0.1;
            t.Box(engine.PageX(ix1), engine.PageY(iy1), engine.PageX(ix2), engine.PageY(iy2), 0);
        }
    }

    // Fit both sizes together, keeping their ratio.
    if (style.ValueSize == 0)
        throw DivisionByZeroError(QStringLiteral("PrintField"));
    const float r = float(style.LabelSize / style.ValueSize);
    int L = CInt(style.LabelSize);
    int V = CInt(style.ValueSize);
    auto setSize = [&t](int n) { t.FontSize = std::max(1, n); };
    const double sx = scaleOf(p.Scale_X1);
    const double sy = scaleOf(p.Scale_Y1);
    // Neither size is lowered below what reads on paper: a field still too wide runs past its box.
    const double labelFloor = FittingFloor(style.LabelSize), valueFloor = FittingFloor(style.ValueSize);
    do {
        setSize(L);
        const double wl = t.TextWidth(Label + QStringLiteral(" : "));
        setSize(V);
        const double wv = t.TextWidth(Value);
        if (L == 1 || (wl + wv) / sx < Width)
            break;
        if (L - 1 < labelFloor || CInt((L - 1) / r) < valueFloor)
            break;
        --L;
        V = CInt(L / r);
    } while (L != 0);

    setSize(L < V ? V : L);
    const double H = t.TextHeight(QStringLiteral("O")) / sy;
    setSize(L);
    if (preview)
        t.FontSize = std::max(1, L) * 0.6;

    if (headerHeight) {
        *headerHeight = 0.5;
        Height = 0.5;
    }
    const double c = Y + Height / 2;
    auto w = [&t, sx](const QString& s) { return t.TextWidth(s) / sx; };

    // The label, on a white ground of its own width.
    const double ly1 = L < V ? c - H : c - H / 2;
    const double ly2 = L < V ? c : c + H / 2;
    {
        double xs = X + w(QStringLiteral("O")), xe = X + w(Label + QStringLiteral(" : "));
        double ys = ly1, ye = ly2;
        if (engine.PrintSetX(xs, xe) && engine.PrintSetY(ys, ye)) {
            double fx1 = X + w(QStringLiteral("M")), fx2 = X + w(Label + QStringLiteral("M"));
            double fy1 = ly1, fy2 = ly2;
            t.FilledBox(engine.PageX(fx1), engine.PageY(fy1), engine.PageX(fx2), engine.PageY(fy2), White);
            double as = X + w(QStringLiteral("O")), ae = X + w(Label);
            double bs = ly1, be = ly2;
            if (engine.PrintSetX(as, ae) && engine.PrintSetY(bs, be))
                t.Print(Label);
        }
    }

    // The value, after the label's text and a space, in its own font at its own size. The label is
    // measured in its own font: a bold label measured in the value's font would run into the value.
    if (!Value.isEmpty()) {
        const double labelEnd = X + w(QStringLiteral("O") + Label + QStringLiteral(" "));
        if (!style.ValueFont.isEmpty())
            t.FontName = style.ValueFont;
        t.FontBold = style.ValueBold;
        t.FontItalic = style.ValueItalic;
        setSize(V);
        double xs = labelEnd;
        double xe = labelEnd + w(QStringLiteral("O") + Value);
        double ys = L <= V ? c - H / 2 : c;
        double ye = L <= V ? c + H / 2 : c + H;
        const bool xOk = engine.PrintSetX(xs, xe);
        const bool yOk = engine.PrintSetY(ys, ye);
        if (xOk && yOk)
            t.Print(Value);
    }
}

}  // namespace

void PrintField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Y, double Width,
                double Height, const FieldStyle& style)
{
    drawField(engine, Label, Value, X, Y, Width, Height, nullptr, style);
}

void PrintHeaderField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Y,
                      double Width, double& Height, const FieldStyle& style)
{
    drawField(engine, Label, Value, X, Y, Width, Height, &Height, style);
}

}  // namespace kr7

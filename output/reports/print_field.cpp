#include "output/reports/print_field.h"

#include "output/print/print_engine.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/settings/printer_prop.h"

#include <algorithm>
#include <functional>

namespace kr7 {

namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// A scale of 0 (fresh settings) counts as 1, as the text boxes make it.
double scaleOf(float s) { return s == 0.0f ? 1.0 : double(s); }

// A field too wide for its box at the smallest sizes that read: the label is broken into lines that fit
// the box, and the value goes on after the label's last line, broken into lines that keep to the room
// right of the label; where that room is less than a third of the box, the value's lines start below
// the label at the box's left. The lines stand one under the other, centred on the middle line `c`,
// each `H` high. The label's font is set on entry; `valueFont` sets the value's.
void drawBrokenField(PrintEngine& engine, const QString& Label, const QString& Value, double X, double Width,
                     double c, double H, int L, int V, bool preview, const std::function<void()>& valueFont)
{
    PrintSurface& t = engine.target();
    const double sx = scaleOf(engine.prints().Scale_X1);
    auto w = [&t, sx](const QString& s) { return t.TextWidth(s) / sx; };
    t.FontSize = std::max(1, L);
    const double inset = w(QStringLiteral("O"));
    const double room = std::max(0.0, Width - 2 * inset);
    const QStringList labelLines = t.BreakIntoLines(Label, room, sx);
    const double labelEnd = X + w(QStringLiteral("O") + labelLines.back() + QStringLiteral(" "));
    const QString labelFontName = t.FontName;
    const bool labelBold = t.FontBold, labelItalic = t.FontItalic;
    QStringList valueLines;
    bool below = false;
    if (!Value.isEmpty()) {
        valueFont();
        const double after = X + Width - inset - labelEnd;
        below = after < Width / 3;
        valueLines = t.BreakIntoLines(Value, below ? room : after, sx);
        t.FontName = labelFontName;
        t.FontBold = labelBold;
        t.FontItalic = labelItalic;
    }
    const int lines = int(labelLines.size()) + int(valueLines.size()) - (below || valueLines.isEmpty() ? 0 : 1);
    const double top = c - H * double(lines) / 2;
    t.FontSize = std::max(1, L) * (preview ? 0.6 : 1.0);
    for (int i = 0; i < labelLines.size(); ++i) {
        double xs = X + inset, xe = X + inset + w(labelLines[i]);
        double ys = top + H * i, ye = ys + H;
        if (engine.PrintSetX(xs, xe) && engine.PrintSetY(ys, ye))
            t.Print(labelLines[i]);
    }
    if (valueLines.isEmpty())
        return;
    valueFont();
    t.FontSize = std::max(1, V);
    const int first = below ? int(labelLines.size()) : int(labelLines.size()) - 1;
    const double left = below ? X + inset : labelEnd;
    for (int i = 0; i < valueLines.size(); ++i) {
        double xs = left, xe = left + w(valueLines[i]);
        double ys = top + H * (first + i), ye = ys + H;
        if (engine.PrintSetX(xs, xe) && engine.PrintSetY(ys, ye))
            t.Print(valueLines[i]);
    }
}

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
    // Neither size is lowered below what reads on paper: a field still too wide there is broken into
    // lines at its blanks instead.
    const double labelFloor = FittingFloor(style.LabelSize), valueFloor = FittingFloor(style.ValueSize);
    bool tooWide = false;
    do {
        setSize(L);
        const double wl = t.TextWidth(Label + QStringLiteral(" : "));
        setSize(V);
        const double wv = t.TextWidth(Value);
        if (L == 1 || (wl + wv) / sx < Width)
            break;
        if (L - 1 < labelFloor || CInt((L - 1) / r) < valueFloor) {
            tooWide = true;
            break;
        }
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
    auto valueFont = [&] {
        if (!style.ValueFont.isEmpty())
            t.FontName = style.ValueFont;
        t.FontBold = style.ValueBold;
        t.FontItalic = style.ValueItalic;
        setSize(V);
    };

    if (tooWide) {
        drawBrokenField(engine, Label, Value, X, Width, c, H, L, V, preview, valueFont);
        return;
    }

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
        valueFont();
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

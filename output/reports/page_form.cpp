/*
 * Draws the parts of a form, such as texts, boxes, lines, hatched swatches and buttons, on the
 * engine's current print target. Callers give twips relative to the panel; x(), y() and length()
 * turn them into page units, and the engine's PageX and PageY turn those into surface coordinates.
 * The compound shapes are built from fill, frame, line and text, and what is drawn later covers
 * what is there already. The surface keeps its font, colour and line width between calls, so each
 * method sets what it needs.
 */
#include "output/reports/page_form.h"

#include "core/settings/printer_prop.h"
#include "output/print/print_engine.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr std::uint32_t FormGrey = PageColour(128, 128, 128);

// The result is used as a divisor, so a scale of 0 is read as 1.
double scaleOf(float s) { return s == 0.0f ? 1.0 : double(s); }

}  // namespace

PageForm::PageForm(PrintEngine& engine, double left, double top, double scale)
    : engine_(engine), left_(left), top_(top), scale_(scale)
{
}

// Works in steps that build on each other: split in two, shrink, break at blanks, reduce for the
// preview, then place the lines. The panel's scale narrows the box but leaves the font size alone,
// so in a shrunk panel a text gets smaller only when it no longer fits.
void PageForm::text(const QString& text, double l, double t, double w, double h, double size, bool bold, Align align,
                    std::uint32_t colour)
{
    if (text.isEmpty())
        return;
    PrintSurface& s = engine_.target();
    const PrinterProp& p = engine_.prints();
    const double sx = scaleOf(p.Scale_X1), sy = scaleOf(p.Scale_Y1);
    const double width = length(w), height = length(h);
    s.FontBold = bold;
    s.FontItalic = false;
    double points = std::max(1.0, size);
    s.FontSize = points;
    QStringList lines{text};
    // Too wide for one line in a box that holds two: broken at the blank nearest the middle.
    if (s.TextWidth(text) / sx > width && height >= 2 * s.TextHeight(text) / sy) {
        // Keeps the blank with the smallest distance to the middle, the earlier one on a tie. In
        // "ab cd ef" the middle is 4 and the blanks are at 2 and 5, so it breaks at 5 into "ab cd"
        // and "ef". Without a blank the text stays in one line and goes on to the shrinking.
        int best = -1;
        for (int i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
                best = i;
        if (best > 0)
            lines = QStringList{text.left(best).trimmed(), text.mid(best + 1).trimmed()};
    }
    auto widest = [&] {
        double most = 0;
        for (const QString& line : lines)
            most = std::max(most, s.TextWidth(line) / sx);
        return most;
    };
    // Lowered no further than what reads on paper; a text still too wide there is broken at its blanks.
    const double floor = std::max(1.0, FittingFloor(points));
    // Tests the next size before taking it, so the size never drops below the floor. With a floor
    // of 6, a text of 8.25 could go to 7.25 and 6.25 but not to 5.25.
    while (points - 1.0 >= floor && widest() > width) {
        points -= 1.0;
        s.FontSize = points;
    }
    // Starts again from the whole text, so an earlier split at the middle is dropped.
    if (widest() > width)
        lines = s.BreakIntoLines(text, width, sx);
    // Reduced only after the fitting, so the choice of size and line breaks rests on the full
    // size. The heights and widths measured below belong to the reduced font.
    if (engine_.prints().preview)
        s.FontSize = points * 0.6;
    const double lineHeight = s.TextHeight(text) / sy;
    // The lines are centred as one block; when they are higher than the box, they stand out
    // equally above and below it.
    double top = y(t) + (height - lineHeight * double(lines.size())) / 2;
    for (const QString& line : lines) {
        const double textWidth = s.TextWidth(line) / sx;
        double left = x(l);
        if (align == Align::Centre)
            left += std::max(0.0, (width - textWidth) / 2);
        else if (align == Align::Right)
            left += std::max(0.0, width - textWidth);
        double lineTop = top;
        s.CurrentX = engine_.PageX(left);
        s.CurrentY = engine_.PageY(lineTop);
        s.ForeColor = colour;
        s.Print(line, false);
        top += lineHeight;
    }
    s.ForeColor = 0;
}

// Breaks the whole text into lines before it draws any, because text() changes the font size in
// the preview and would upset later measurements. The line height is turned back into twips by
// dividing by the panel's scale, since text() multiplies by it again.
void PageForm::wrappedText(const QString& text, double l, double t, double w, double h, double size, bool bold)
{
    PrintSurface& s = engine_.target();
    const double sx = scaleOf(engine_.prints().Scale_X1);
    s.FontBold = bold;
    s.FontItalic = false;
    s.FontSize = std::max(1.0, size);
    const double width = length(w);
    // The line height in twips of the panel, from the font's own height.
    const double lineTwips = std::max(1.0, s.TextHeight(QStringLiteral("Åg")) / scaleOf(engine_.prints().Scale_Y1) *
                                               TwipsPerCm / scale_);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line lets a word wider than the box have a line of its own,
            // which text() then makes fit.
            if (!line.isEmpty() && s.TextWidth(longer) / sx > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // An empty paragraph adds an empty line: nothing is printed for it, but it takes up its
        // height.
        lines << line;
    }
    double top = t;
    for (const QString& line : lines) {
        // A line is drawn only if it fits completely, so none is cut off at the box's bottom.
        if (top + lineTwips > t + h)
            break;
        this->text(line, l, top, w, lineTwips, size, bold);
        top += lineTwips;
    }
}

void PageForm::fill(double l, double t, double w, double h, std::uint32_t colour)
{
    double x1 = x(l), y1 = y(t), x2 = x(l + w), y2 = y(t + h);
    engine_.target().FilledBox(engine_.PageX(x1), engine_.PageY(y1), engine_.PageX(x2), engine_.PageY(y2), colour);
}

void PageForm::frame(double l, double t, double w, double h, std::uint32_t colour, int width)
{
    double x1 = x(l), y1 = y(t), x2 = x(l + w), y2 = y(t + h);
    PrintSurface& s = engine_.target();
    s.DrawWidth = std::int16_t(width);
    s.Box(engine_.PageX(x1), engine_.PageY(y1), engine_.PageX(x2), engine_.PageY(y2), colour);
    // Back to 1, so that a wide pen does not carry over into later drawing on the same surface.
    s.DrawWidth = 1;
}

void PageForm::line(double x1, double y1, double x2, double y2, std::uint32_t colour, int width)
{
    double a = x(x1), b = y(y1), c = x(x2), d = y(y2);
    PrintSurface& s = engine_.target();
    s.DrawWidth = std::int16_t(width);
    s.Line(engine_.PageX(a), engine_.PageY(b), engine_.PageX(c), engine_.PageY(d), colour);
    s.DrawWidth = 1;
}

void PageForm::swatch(double l, double t, double w, double h, std::uint32_t fillColour, Hatch hatch,
                      std::uint32_t hatchColour)
{
    fill(l, t, w, h, fillColour);
    // Hatch lines 60 twips apart (about 1 mm), clipped to the swatch.
    constexpr double step = 60;
    switch (hatch) {
    case Hatch::None: break;
    case Hatch::Horizontal:
        for (double v = t + step; v < t + h; v += step)
            line(l, v, l + w, v, hatchColour);
        break;
    case Hatch::Vertical:
        for (double u = l + step; u < l + w; u += step)
            line(u, t, u, t + h, hatchColour);
        break;
    case Hatch::Cross:
        for (double v = t + step; v < t + h; v += step)
            line(l, v, l + w, v, hatchColour);
        for (double u = l + step; u < l + w; u += step)
            line(u, t, u, t + h, hatchColour);
        break;
    case Hatch::Diagonal:
        // Top left to bottom right: lines x - y = c for c across the box.
        for (double c = -h + step; c < w; c += step) {
            const double x1 = l + std::max(0.0, c), y1 = t + std::max(0.0, -c);
            const double run = std::min(w - std::max(0.0, c), h - std::max(0.0, -c));
            line(x1, y1, x1 + run, y1 + run, hatchColour);
        }
        break;
    }
    // Drawn last, so that the outline covers the ends of the hatch lines.
    frame(l, t, w, h);
}

void PageForm::group(const QString& caption, double l, double t, double w, double h)
{
    frame(l, t, w, h);
    // The caption interrupts the top edge, on white.
    PrintSurface& s = engine_.target();
    // Size 8 and normal weight are the defaults of text(), which prints the caption below; the
    // measured width holds only while they agree.
    s.FontSize = 8;
    s.FontBold = false;
    const double sx = scaleOf(engine_.prints().Scale_X1);
    const double captionWidth = std::min(s.TextWidth(caption) / sx * (engine_.prints().preview ? 0.6 : 1.0) * TwipsPerCm / scale_ + 120,
                                         w - 240);
    // Reaches 110 twips to either side of the top edge. It must come after the frame, to wipe out
    // that piece of it, and before the caption.
    fill(l + 90, t - 110, captionWidth, 220, PageColour(255, 255, 255));
    text(caption, l + 120, t - 127, captionWidth, 255);
}

void PageForm::checkBox(bool ticked, const QString& caption, double l, double t, double w, double h, bool enabled)
{
    const std::uint32_t ink = enabled ? 0u : FormGrey;
    // At the default height of 255 the box is 195 wide with 30 above and below; in a lower row it
    // shrinks to the row's height.
    const double side = std::min(195.0, h);
    const double top = t + (h - side) / 2;
    frame(l, top, side, side, ink, 2);
    if (ticked) {
        line(l + 40, top + 40, l + side - 40, top + side - 40, ink, 4);
        line(l + 40, top + side - 40, l + side - 40, top + 40, ink, 4);
    }
    text(caption, l + side + 60, t, std::max(0.0, w - side - 60), h, 8, false, Align::Left, ink);
}

void PageForm::optionButton(bool selected, const QString& caption, double l, double t, double w, double h)
{
    // The round button as an octagon of lines, the chosen one with a filled centre.
    const double side = std::min(195.0, h);
    const double top = t + (h - side) / 2, cut = side * 0.3;
    // The corners run clockwise from the left end of the top edge. The modulo in the loop joins
    // the eighth corner to the first and closes the outline.
    const double xs[8] = {l + cut, l + side - cut, l + side, l + side, l + side - cut, l + cut, l, l};
    const double ys[8] = {top, top, top + cut, top + side - cut, top + side, top + side, top + side - cut, top + cut};
    for (int i = 0; i < 8; ++i)
        line(xs[i], ys[i], xs[(i + 1) % 8], ys[(i + 1) % 8], 0, 2);
    if (selected)
        fill(l + side * 0.3, top + side * 0.3, side * 0.4, side * 0.4, 0);
    text(caption, l + side + 60, t, std::max(0.0, w - side - 60), h);
}

void PageForm::picture(const QImage& image, double l, double t, double w, double h, std::int16_t slot)
{
    // x() and y() include the panel's corner while length() only scales, so places and sizes must
    // not be exchanged here.
    engine_.PrintPictureOnPage(image, length(w), length(h), x(l), y(t), slot, length(w), length(h));
}

}  // namespace kr7

/*
 * Sends each drawing call of a diagram routine to one of two surfaces: the picture in DrawArea
 * while Draw is 1, the print engine's output target otherwise. On the printer ScaleIt must come
 * first, because it stores the y limits with which Invers then turns the y positions of lines,
 * circles and the cursor. Texts go through the printLine helpers, with PrintItWO laying a coloured
 * box beneath them when one is wanted. Needing the printer without a Printer set raises the object
 * error, while EndIt and PrintPictureBox then quietly do nothing.
 */
#include "output/charts/draw_object.h"

#include "core/base/errors.h"
#include "core/settings/printer_prop.h"
#include "core/ui/picture_box.h"
#include "output/print/print_engine.h"

#include <cmath>

namespace kr7 {

namespace {

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2 and 3.5 gives 4.
std::int32_t roundHalfEven(double v)
{
    return std::int32_t(std::nearbyint(v));
}

// For a picture the line end is made here by hand: x returns to the left edge of the scale and y
// moves on by one text height.
template <typename Target>
void printLine(Target& target, const QString& text, std::uint32_t color)
{
    target.ForeColor = color;
    const double left = target.ScaleLeft();
    target.Print(text, color);
    target.CurrentX = left;
    target.CurrentY += target.TextHeight(text);
}

// This overload is preferred to the template for a PrintSurface, so the surface gets the line end
// through the second argument of Print and its cursor is not moved here.
void printLine(PrintSurface& target, const QString& text, std::uint32_t color)
{
    target.ForeColor = color;
    target.Print(text, true);
}

}  // namespace

// Asked anew at each call, so a change of the engine's target takes effect with the next drawing
// call.
PrintSurface& DrawO::surface() const
{
    if (!Printer)
        throw ObjectNotSetError(QStringLiteral("DrawO.Printer"));
    return Printer->target();
}

bool DrawO::previewing() const
{
    return Printer && Printer->prints().preview;
}

QFont DrawO::Font() const
{
    if (!DrawArea)
        throw ObjectNotSetError(QStringLiteral("DrawO.DrawArea"));
    QFont font(DrawArea->FontName());
    // Qt accepts only point sizes above 0, so an area without one is read as 8 points.
    font.setPointSizeF(DrawArea->FontSize() > 0 ? DrawArea->FontSize() : 8.0);
    font.setBold(DrawArea->FontBold());
    font.setItalic(DrawArea->FontItalic());
    return font;
}

void DrawO::setFont(const QFont& font)
{
    if (!DrawArea)
        throw ObjectNotSetError(QStringLiteral("DrawO.DrawArea"));
    DrawArea->setFontName(font.family());
    DrawArea->setFontSize(font.pointSizeF());
    DrawArea->setFontBold(font.bold());
    DrawArea->setFontItalic(font.italic());
}

double DrawO::CurrentX() const
{
    return onArea() ? DrawArea->CurrentX : float(surface().CurrentX);
}

void DrawO::setCurrentX(double x)
{
    if (onArea())
        DrawArea->CurrentX = x;
    else
        surface().CurrentX = x;
}

// Invers is its own opposite, so reading and setting use the same call: with limits 0 and 100,
// setting 30 stores 70 and reading turns 70 back into 30.
double DrawO::CurrentY() const
{
    return onArea() ? DrawArea->CurrentY : Invers(surface().CurrentY);
}

void DrawO::setCurrentY(double y)
{
    if (onArea())
        DrawArea->CurrentY = y;
    else
        surface().CurrentY = Invers(y);
}

void DrawO::setForeColor(std::uint32_t color)
{
    foreColor_ = color;
    if (onArea())
        DrawArea->ForeColor = color;
    else
        surface().ForeColor = color;
}

// The printer keeps no back colour from here; PrintIt takes white for it instead.
void DrawO::setBackColor(std::uint32_t color)
{
    if (onArea())
        DrawArea->BackColor = color;
}

void DrawO::setDrawWidth(std::int16_t width)
{
    if (onArea())
        DrawArea->setDrawWidth(width);
    else
        surface().DrawWidth = std::int16_t(4 * width);
}

void DrawO::setFontTransparent(bool transparent)
{
    // Texts are always drawn without a background of their own; PrintItW gives them one.
    transparent_ = transparent;
}

void DrawO::Cls()
{
    if (onArea())
        DrawArea->Cls();
}

// Either order of y1 and y2 gives the same printer scale. (0, 100)-(10, 0) stores MaxY 100 and
// MinY 0 and scales the surface from (-1, -1) to (11, 101), with y growing downward; Invers does
// the turning. Before the first call both limits are 0 and Invers merely negates y.
void DrawO::ScaleIt(double x1, double y1, double x2, double y2)
{
    if (onArea()) {
        DrawArea->Scale(x1, y1, x2, y2);
        return;
    }
    MaxY = float(std::max(y1, y2));
    MinY = float(std::min(y1, y2));
    surface().Scale(x1 - 1, double(MinY) - 1, x2 + 1, double(MaxY) + 1);
}

// Prints in the fore colour the target already has. Bold is off afterwards, whatever it was
// before.
void DrawO::PrintItF(const QString& text)
{
    if (onArea()) {
        DrawArea->setFontBold(true);
        printLine(*DrawArea, text, DrawArea->ForeColor);
        DrawArea->setFontBold(false);
    } else {
        PrintSurface& s = surface();
        s.FontBold = true;
        printLine(s, text, s.ForeColor);
        s.FontBold = false;
    }
}

void DrawO::PrintIt(const QString& text, std::uint32_t color)
{
    // Set before the box is drawn, since PrintItWO takes no colour and prints in the target's
    // ForeColor.
    setForeColor(color);
    if (!transparent_) {
        // An opaque text covers its box with the back colour first; paper's back colour is white.
        const std::uint32_t kept = myBackColor;
        // PrintItWO reads its box colour from myBackColor, so the member is lent out for this one
        // text and then put back.
        myBackColor = onArea() ? DrawArea->BackColor : 0xFFFFFFu;
        if (onArea())
            PrintItWO(text, *DrawArea);
        else
            PrintItWO(text, surface());
        myBackColor = kept;
        return;
    }
    if (onArea())
        printLine(*DrawArea, text, color);
    else
        printLine(surface(), text, color);
}

void DrawO::LineIt(double x1, double y1, double x2, double y2, std::uint32_t color, const QString& kind)
{
    // Only y is turned. With limits 0 and 10 a box from y 1 to y 2 reaches the surface as 9 to 8,
    // its corners in reverse order.
    if (!onArea()) {
        y1 = Invers(y1);
        y2 = Invers(y2);
    }
    const bool box = kind == QLatin1String("B");
    const bool filled = kind == QLatin1String("BF");
    if (onArea()) {
        if (filled)
            DrawArea->FilledBox(x1, y1, x2, y2, color);
        else if (box)
            DrawArea->Box(x1, y1, x2, y2, color);
        else
            DrawArea->Line(x1, y1, x2, y2, color);
        return;
    }
    PrintSurface& s = surface();
    if (filled)
        s.FilledBox(x1, y1, x2, y2, color);
    else if (box)
        s.Box(x1, y1, x2, y2, color);
    else
        s.Line(x1, y1, x2, y2, color);
}

void DrawO::CircleIt(double x, double y, double radius, std::uint32_t color, const QString& kind)
{
    const bool outline = kind.isEmpty() || kind == QLatin1String("B");
    const bool filled = kind == QLatin1String("BF");
    // An unknown kind leaves before surface() is asked for, so it raises no error even without a
    // Printer.
    if (!outline && !filled)
        return;
    // The radius is a length, not a position, so only the centre's y goes through Invers.
    if (onArea())
        DrawArea->Circle(x, y, radius, color, filled);
    else
        surface().Circle(x, Invers(y), radius, color, filled);
}

void DrawO::PrintPicture(const QImage& picture)
{
    if (onArea())
        return;
    // Far outside the page: the picture only loads the printer's picture cache, and the marker text
    // after it shows where the cache ends in a recorded page.
    PrintSurface& s = surface();
    s.PaintPicture(picture, 100000, -20000, picture.width(), picture.height());
    s.CurrentX = 100000;
    s.CurrentY = -25000;
    s.Print(QStringLiteral("Vuduvaduzizere"), true);
}

void DrawO::EndIt()
{
    if (!onArea() && Printer && !Printer->prints().preview)
        Printer->printer().NewPage();
}

// Adds in double and narrows only the result to float. The limits themselves change places: MaxY
// becomes MinY and the reverse.
float DrawO::Invers(double y) const
{
    return float(double(MaxY) + double(MinY) - y);
}

// Works on the engine whatever Draw says, and x and y are passed on without Invers.
void DrawO::PrintPictureBox(PictureBox& box, double& x, double& y, std::int16_t& slot, double& w, double& h)
{
    if (!Printer)
        return;
    // Must be noted before w and h are filled in below. A 120 by 60 box asked for with 0 and 0
    // gives the caller 120 and 60 back, yet PrintPicture receives 0 and 0.
    const bool ownSize = w == 0 && h == 0;
    if (w == 0)
        w = box.width();
    // Uses the w settled above: a 120 by 60 box with w 60 gets h 30. A box of no width gets 0
    // rather than a division by zero.
    if (h == 0)
        h = box.width() > 0 ? double(box.height()) * w / box.width() : 0;
    double width = ownSize ? 0 : w;
    double height = ownSize ? 0 : h;
    Printer->PrintPicture(box, x, y, slot, width, height);
    if (!Printer->prints().preview)
        box.FilledBox(box.ScaleLeft(), box.ScaleTop(), box.ScaleLeft() + box.ScaleWidth(),
                      box.ScaleTop() + box.ScaleHeight(), box.BackColor);
}

// The preview test comes before Draw, so even a diagram drawn on the area is measured by the
// preview page while previewing.
std::int32_t DrawO::TextWidth(const QString& text) const
{
    if (previewing())
        return roundHalfEven(Printer->target().TextWidth(text));
    return roundHalfEven(onArea() ? DrawArea->TextWidth(text) : surface().TextWidth(text));
}

std::int32_t DrawO::TextHeight(const QString& text) const
{
    if (previewing())
        return std::abs(roundHalfEven(Printer->target().TextHeight(text)));
    return std::abs(roundHalfEven(onArea() ? DrawArea->TextHeight(text) : surface().TextHeight(text)));
}

// Leaves myBackColor white for later calls, unlike PrintIt, which restores it.
void DrawO::PrintItW(const QString& text)
{
    myBackColor = 0xFFFFFF;
    if (onArea())
        PrintItWO(text, *DrawArea);
    else
        PrintItWO(text, surface());
}

// The box goes first, or it would cover the text. The cursor is put back to the saved corner
// before printing, so the text starts there wherever the box drawing left it.
void DrawO::PrintItWO(const QString& text, PictureBox& target)
{
    const double x0 = target.CurrentX, y0 = target.CurrentY;
    // The text runs down the picture from its top left corner; on a scale with y growing upward that is
    // towards smaller y.
    const double down = target.ScaleHeight() < 0 ? -target.TextHeight(text) : target.TextHeight(text);
    target.FilledBox(x0, y0, x0 + target.TextWidth(text), y0 + down, myBackColor);
    target.CurrentX = x0;
    target.CurrentY = y0;
    printLine(target, text, target.ForeColor);
}

// Needs no test of the scale's direction, because ScaleIt always gives the printer a downward one.
// The cursor is read straight from the surface, so its y is already turned and must not pass
// through Invers again.
void DrawO::PrintItWO(const QString& text, PrintSurface& target)
{
    const double x0 = target.CurrentX, y0 = target.CurrentY;
    target.FilledBox(x0, y0, x0 + target.TextWidth(text), y0 + target.TextHeight(text), myBackColor);
    target.CurrentX = x0;
    target.CurrentY = y0;
    printLine(target, text, target.ForeColor);
}

}  // namespace kr7

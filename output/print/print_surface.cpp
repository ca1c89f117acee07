// The drawing surface shared by the printer and the preview page, the printer's job handling, the
// preview page and its form.
#include "output/print/print_engine.h"

#include "core/ui/picture_box.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr double kCmPerInch = 2.54;

// A4 at the printer's recording resolution.
constexpr double kPrinterResolution = 600.0;
// At 600 units to the inch the page measures about 4960.6 by 7015.7 units; the size is kept
// unrounded.
constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;

// The preview page: 21.1 by 29.4 cm at screen resolution.
constexpr double kPreviewResolution = 96.0;
// At 96 pixels to the inch and rounded, these make a page image of 797 by 1111 pixels.
constexpr double kPreviewWidthCm = 21.1;
constexpr double kPreviewHeightCm = 29.4;

// Corners may come in any order, and a scale may run backwards; the result always has a positive
// width and height.
QRectF normalised(QPointF a, QPointF b)
{
    return QRectF(a, b).normalized();
}

// An inch is 0.0254 m, so 96 dots to the inch become 3780 to the metre after rounding.
int dotsPerMeter(double dpi)
{
    return int(std::lround(dpi / 0.0254));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// PrintSurface

PrintSurface::PrintSurface(QSizeF deviceSize, double resolution)
    : deviceSize_(deviceSize), resolution_(resolution)
{
    setScaleCentimetres(0.0, 0.0);
}

// Makes one unit a centimetre with the given corner as origin. The extent follows from size and
// resolution: the A4 page gets 21.0 by 29.7.
void PrintSurface::setScaleCentimetres(double left, double top)
{
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = deviceSize_.width() / resolution_ * kCmPerInch;
    scaleHeight_ = deviceSize_.height() / resolution_ * kCmPerInch;
}

// Keeps the origin but returns to centimetres, so an extent set by Scale is lost and must be set
// again.
void PrintSurface::setDeviceSize(QSizeF deviceSize)
{
    deviceSize_ = deviceSize;
    setScaleCentimetres(scaleLeft_, scaleTop_);
}

// Gives the page's corners new coordinates. The second corner may be smaller than the first, which
// turns the axis round; the extent is then negative, and the code that uses it has to allow for
// that.
void PrintSurface::Scale(double x1, double y1, double x2, double y2)
{
    // A coordinate system without extent cannot map anything: the old one stays.
    if (x2 == x1 || y2 == y1 || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1))
        return;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

QPointF PrintSurface::toDevice(double x, double y) const
{
    return QPointF((x - scaleLeft_) / scaleWidth_ * deviceSize_.width(),
                   (y - scaleTop_) / scaleHeight_ * deviceSize_.height());
}

QFont PrintSurface::currentFont() const
{
    QFont font(FontName);
    // A font needs a size above zero, so a size of zero or less is taken as 1 point. fontScale
    // affects measuring here; the recorded command keeps the plain size.
    font.setPointSizeF((FontSize > 0.0 ? FontSize : 1.0) * fontScale());
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    font.setStrikeOut(FontStrikethru);
    return font;
}

namespace {

// Text metrics in device units of a surface: a one-pixel image carrying the surface's resolution.
QFontMetricsF deviceMetrics(const QFont& font, double resolution)
{
    // Qt converts points to pixels by the resolution of the paint device, so the metrics come out
    // in the surface's own units rather than the screen's.
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(dotsPerMeter(resolution));
    device.setDotsPerMeterY(dotsPerMeter(resolution));
    return QFontMetricsF(font, &device);
}

}  // namespace

double PrintSurface::TextWidth(const QString& text) const
{
    const double device = deviceMetrics(currentFont(), resolution_).horizontalAdvance(text);
    return device / deviceSize_.width() * scaleWidth_;
}

// Fills each line with as many words as fit. Runs of spaces count as one, and an empty text gives
// one empty line, so the result is never empty. Widths are divided by `scale` before they are
// compared: with a scale of 2, a text measuring 10 fits a width of 5.
QStringList PrintSurface::BreakIntoLines(const QString& text, double width, double scale) const
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A single word wider than the limit is kept whole on its own line, as there is nothing
        // before it to break after.
        if (!line.isEmpty() && TextWidth(longer) / scale > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// The first line counts with its full height and each further one with the line spacing, so two
// line breaks give the height plus two spacings. An empty text is as high as one line.
double PrintSurface::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics = deviceMetrics(currentFont(), resolution_);
    const qsizetype lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    const double device = metrics.height() + double(lines - 1) * metrics.lineSpacing();
    return device / deviceSize_.height() * scaleHeight_;
}

// Records the text at the current position and then moves that position, either to the left edge
// of the scale below the text or to the end of the text on the same line.
void PrintSurface::Print(const QString& text, bool newLine)
{
    const QFontMetricsF metrics = deviceMetrics(currentFont(), resolution_);
    const QPointF at = toDevice(CurrentX, CurrentY);
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.rect = QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
    op.text = text;
    op.fontName = FontName;
    // The plain size is recorded, not the one used for measuring: the drawing sets the font's
    // scale itself, and including it here would count it twice.
    op.fontSize = FontSize > 0.0 ? FontSize : 1.0;
    op.bold = FontBold;
    op.italic = FontItalic;
    op.strikethru = FontStrikethru;
    op.color = ForeColor;
    record(op);
    if (newLine) {
        CurrentX = scaleLeft_;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

// The ends are stored in device units, so a later change of scale does not move what is already
// recorded. The current position moves to the second end, as with the boxes.
void PrintSurface::Line(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    PageOp op;
    op.kind = PageOp::Kind::Line;
    op.line = QLineF(toDevice(x1, y1), toDevice(x2, y2));
    op.color = color;
    // At least one device unit wide, so that a width of zero still leaves a visible line.
    op.penWidth = std::max<double>(1, DrawWidth);
    op.dotted = DrawStyle == 2;
    record(op);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintSurface::Box(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    PageOp op;
    op.kind = PageOp::Kind::Box;
    op.rect = normalised(toDevice(x1, y1), toDevice(x2, y2));
    op.color = color;
    op.penWidth = std::max<double>(1, DrawWidth);
    op.dotted = DrawStyle == 2;
    record(op);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintSurface::FilledBox(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    PageOp op;
    op.kind = PageOp::Kind::FilledBox;
    op.rect = normalised(toDevice(x1, y1), toDevice(x2, y2));
    op.color = color;
    record(op);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintSurface::Circle(double x, double y, double radius, std::uint32_t color, bool filled)
{
    // The radius counts in horizontal units and the circle stays round whatever the scale's aspect.
    const QPointF centre = toDevice(x, y);
    // The scale's width can be negative, and the radius must not be. A radius of 1 cm on the
    // printer is about 236 units in both directions.
    const double r = std::abs(radius / scaleWidth_ * deviceSize_.width());
    PageOp op;
    op.kind = filled ? PageOp::Kind::FilledEllipse : PageOp::Kind::Ellipse;
    op.rect = QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    op.color = color;
    op.penWidth = std::max<double>(1, DrawWidth);
    op.dotted = DrawStyle == 2;
    record(op);
    CurrentX = x;
    CurrentY = y;
}

void PrintSurface::PaintPicture(const QImage& image, double left, double top, double width, double height)
{
    // Nothing is recorded for an empty image, so it does not open a page on the printer either.
    // Unlike the other drawing methods, this one leaves the current position alone.
    if (image.isNull())
        return;
    PageOp op;
    op.kind = PageOp::Kind::Image;
    op.rect = normalised(toDevice(left, top), toDevice(left + width, top + height));
    op.image = image;
    record(op);
}

// ---------------------------------------------------------------------------------------------------
// Printer

Printer::Printer()
    : PrintSurface(QSizeF(kA4WidthMm / 25.4 * kPrinterResolution, kA4HeightMm / 25.4 * kPrinterResolution),
                   kPrinterResolution)
{
}

// Pages are laid smaller inside their margins while fonts keep their size on the sheet, so text
// takes up more of the page's coordinates than its point size says. With a shrink of 0.8 it is
// measured 1.25 times as large, which makes TextWidth and TextHeight agree with what is later
// drawn.
double Printer::fontScale() const
{
    return 1.0 / PageShrink(deviceSize() / resolution() * kCmPerInch);
}

// An open page is already in the list; after NewPage the next one is not. With two pages ended
// this gives 3, both before and after the first drawing on the third.
int Printer::Page() const
{
    if (!active_)
        return 1;
    return int(pages_.size()) + (pageOpen_ ? 0 : 1);
}

const std::vector<PageOp>& Printer::currentPageOps() const
{
    // A shared empty list, since the method returns a reference and there may be no open page to
    // refer to.
    static const std::vector<PageOp> none;
    return pageOpen_ ? pages_.back().ops : none;
}

// The first drawing starts the job and opens its page, so neither needs a call beforehand. This is
// also what opens the next page after a NewPage.
void Printer::record(PageOp op)
{
    if (!active_) {
        active_ = true;
        pages_.clear();
    }
    if (!pageOpen_) {
        pages_.emplace_back();
        pageOpen_ = true;
    }
    pages_.back().ops.push_back(std::move(op));
}

void Printer::NewPage()
{
    if (!active_) {
        active_ = true;
        pages_.clear();
    }
    // A page ended without a drawing is a blank sheet, as on paper.
    if (!pageOpen_)
        pages_.emplace_back();
    pageOpen_ = false;
}

void Printer::EndDoc()
{
    // Without a job no document is made, so a caller may end the job once more than needed, as the
    // print run does when every page was ended alone.
    if (!active_)
        return;
    PrintDocument document;
    document.deviceName = DeviceName;
    document.pageSize = deviceSize();
    document.resolution = resolution();
    document.pages = std::move(pages_);
    // The list has been moved from, and its content is not defined by that; clearing it gives the
    // next job a known start.
    pages_.clear();
    active_ = false;
    pageOpen_ = false;
    // The printer is ready for the next job before the sink runs (it may start one).
    if (sink_)
        sink_(document);
    else
        last_ = std::move(document);
}

bool Printer::setLandscape(bool landscape)
{
    // Refused during a job: its pages are recorded in units of the present page size, and the
    // whole document has one size.
    if (active_)
        return false;
    if (landscape != this->landscape())
        setDeviceSize(deviceSize().transposed());
    return true;
}

void Printer::KillDoc()
{
    // The recorded pages are dropped without reaching the sink, and a document kept from an
    // earlier job stays as it is.
    pages_.clear();
    active_ = false;
    pageOpen_ = false;
}

QSizeF PrintDocument::pageSizeMillimetres() const
{
    return QSizeF(pageSize.width() / resolution * 25.4, pageSize.height() / resolution * 25.4);
}

// ---------------------------------------------------------------------------------------------------
// Drawing recorded commands

namespace {

// `k` maps the recorded page onto the painter's device; `fontK` scales the fonts, which keep their size
// on the sheet where the page is laid smaller inside its margins.
void drawOp(const PageOp& op, QPainter& painter, const QPointF& origin, double k, double fontK, double sourceResolution)
{
    // Points are scaled about the recorded page's top left corner, which lands on `origin`.
    const auto map = [&](QPointF p) { return origin + p * k; };
    const auto mapRect = [&](const QRectF& r) { return QRectF(map(r.topLeft()), map(r.bottomRight())); };
    switch (op.kind) {
    case PageOp::Kind::Text: {
        // The font's height in device units of the recorded page, scaled by fontK, expressed in points
        // of the painter's device.
        const double targetDpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
        // A 10 point text recorded at 600 units to the inch and drawn at fontK 0.16 on a device of
        // 96 gives 10 * 600 * 0.16 / 96 = 10 points again.
        const double points = op.fontSize * sourceResolution * fontK / targetDpi;
        if (!(points > 0.0) || !std::isfinite(points))
            return;
        QFont font(op.fontName);
        font.setPointSizeF(points);
        font.setBold(op.bold);
        font.setItalic(op.italic);
        font.setStrikeOut(op.strikethru);
        painter.setFont(font);
        painter.setPen(colorFromNumber(op.color));
        const QFontMetricsF metrics(font, painter.device());
        const QPointF at = map(op.rect.topLeft());
        // drawText places the baseline, while the recorded position is the top of the text, so the
        // ascent is added.
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), op.text);
        break;
    }
    case PageOp::Kind::Line:
        // Pen widths follow the page's scale and not the fonts', so lines stay in proportion to
        // the drawing around them.
        painter.setPen(QPen(colorFromNumber(op.color), op.penWidth * k, op.dotted ? Qt::DotLine : Qt::SolidLine,
                            Qt::SquareCap));
        painter.drawLine(QLineF(map(op.line.p1()), map(op.line.p2())));
        break;
    case PageOp::Kind::Box:
        painter.setPen(QPen(colorFromNumber(op.color), op.penWidth * k, op.dotted ? Qt::DotLine : Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mapRect(op.rect));
        break;
    case PageOp::Kind::Ellipse:
        painter.setPen(QPen(colorFromNumber(op.color), op.penWidth * k, op.dotted ? Qt::DotLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mapRect(op.rect));
        break;
    case PageOp::Kind::FilledEllipse:
        painter.setPen(QPen(colorFromNumber(op.color), op.penWidth * k));
        painter.setBrush(colorFromNumber(op.color));
        painter.drawEllipse(mapRect(op.rect));
        // The brush is taken off again so that the fill does not reach a later shape.
        painter.setBrush(Qt::NoBrush);
        break;
    case PageOp::Kind::FilledBox:
        painter.fillRect(mapRect(op.rect), colorFromNumber(op.color));
        break;
    case PageOp::Kind::Image:
        painter.drawImage(mapRect(op.rect), op.image);
        break;
    }
}

}  // namespace

// Both directions share the smaller ratio, so the drawing keeps its proportions and each margin is
// at least PageMarginCm. A page no larger than its margins, or without size, gives no usable ratio
// and is left unshrunk with 1.
double PageShrink(QSizeF pageCm)
{
    const double shrink = std::min((pageCm.width() - 2 * PageMarginCm) / pageCm.width(),
                                   (pageCm.height() - 2 * PageMarginCm) / pageCm.height());
    return shrink > 0 && std::isfinite(shrink) ? shrink : 1.0;
}

// Draws one recorded page into `target`, whose width alone sets the scale; the caller chooses a
// height in the page's proportions. An index outside the document draws nothing.
void renderPage(const PrintDocument& document, int index, QPainter& painter, const QRectF& target)
{
    if (index < 0 || index >= document.pageCount() || document.pageSize.width() <= 0)
        return;
    // The page's drawing reaches its edges; it is laid, a little smaller, inside margins that every
    // printer can print (and that the preview and the PDF show alike).
    const double paper = target.width() / document.pageSize.width();
    // `paper` maps the sheet onto the target and `k` maps the drawing within it. Shapes use `k`,
    // while fonts are given `paper` so that they keep their point size.
    const double k = paper * PageShrink(document.pageSize / document.resolution * 2.54);
    const QSizeF drawn = document.pageSize * k;
    // Centres the drawing. The direction that did not decide the shrink gets the wider margins.
    const QPointF origin = target.topLeft() + QPointF((document.pageSize.width() * paper - drawn.width()) / 2,
                                                      (document.pageSize.height() * paper - drawn.height()) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Whatever was recorded beyond the page's edges must not run into the margins.
    painter.setClipRect(QRectF(origin, drawn));
    for (const PageOp& op : document.pages[std::size_t(index)].ops)
        drawOp(op, painter, origin, k, paper, document.resolution);
    painter.restore();
}

// The height follows the page's proportions: an A4 page 210 pixels wide becomes 297 high, and a
// very flat page still gets one row. An unusable width gives a null image, but an index outside
// the document gives a white sheet.
QImage renderPageImage(const PrintDocument& document, int index, int widthPixels)
{
    if (widthPixels <= 0 || document.pageSize.width() <= 0)
        return {};
    const int height = int(std::lround(widthPixels * document.pageSize.height() / document.pageSize.width()));
    QImage image(widthPixels, std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(document, index, painter, QRectF(0, 0, widthPixels, height));
    return image;
}

// ---------------------------------------------------------------------------------------------------
// Preview page and its form

PreviewPage::PreviewPage()
    : PrintSurface(QSizeF(std::round(kPreviewWidthCm / kCmPerInch * kPreviewResolution),
                          std::round(kPreviewHeightCm / kCmPerInch * kPreviewResolution)),
                   kPreviewResolution),
      image_(int(deviceSize().width()), int(deviceSize().height()), QImage::Format_RGB32)
{
    // With the image at the surface's resolution, drawn fonts come out at the size the surface
    // measures with.
    image_.setDotsPerMeterX(dotsPerMeter(kPreviewResolution));
    image_.setDotsPerMeterY(dotsPerMeter(kPreviewResolution));
    image_.fill(Qt::white);
}

// Clears both the picture and the recorded commands, which must stay in step, and moves the
// position to the scale's origin. The scale and the font settings stay.
void PreviewPage::Cls()
{
    image_.fill(Qt::white);
    ops_.clear();
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
}

// Unlike the printer, the preview page draws at once and keeps the command as well. Drawing comes
// first because the command is moved into the list afterwards.
void PreviewPage::record(PageOp op)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawOp(op, painter, QPointF(0, 0), 1.0, 1.0, resolution());
    painter.end();
    ops_.push_back(std::move(op));
}

PrePrintForm::PrePrintForm() : CopyX(Bounds{0, 10}) {}

QImage PrePrintForm::composed() const
{
    // Works on a copy, so the page's own picture stays free of the slots and can be composed
    // again.
    QImage image = Page.picture().copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The slots are laid on in rising order, so where two overlap the higher one covers the lower.
    for (int i = CopyX.lbound(); i <= CopyX.ubound(); ++i) {
        const ImageSlot& slot = CopyX(i);
        if (!slot.Visible || slot.Picture.isNull())
            continue;
        // A slot's place is given in the page's scale and is mapped at this moment, so it follows
        // a scale changed since it was set.
        const QRectF r = QRectF(Page.toDevice(slot.Left, slot.Top),
                                Page.toDevice(slot.Left + slot.Width, slot.Top + slot.Height)).normalized();
        painter.drawImage(r, slot.Picture);
    }
    return image;
}

}  // namespace kr7

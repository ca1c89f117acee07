/*
 * Draws staple, line and axis diagrams with QPainter into an image the object holds, and puts such
 * pictures into a Word template. A drawing starts with beginDocument or beginPicture, which set up
 * the image, the painter and the drawing area; Scalw then fixes the value range, and X and Y turn
 * values into area units for the shapes. WORDACC tells the two forms apart and affects line
 * colour, bold text and background filling. CheckDiagram goes through the markers of a template,
 * draws the diagram for a known identity and inserts it as PNG.
 */
#include "output/reportgen/window/word_diagrams.h"

#include "output/office/docx_template.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

constexpr int UnknownIdentityText = 4270, UnknownGraphTypeText = 4289;
constexpr int ElectricalEnergyText = 1562, HeatText = 722, CoolingText = 713;
// Colours are packed with red in the lowest byte, so 128 << 8 is a green of 128 with no red or
// blue.
constexpr std::int32_t Black = 0, LineGreen = 128 << 8;

// Packs three parts of 0 to 255 each: rgb(69, 102, 86) is 69 + 26112 + 5636096 = 5662277.
// ColourOfRgb takes it apart again.
std::int32_t rgb(int r, int g, int b) { return r + (g << 8) + (b << 16); }

}  // namespace

QColor ColourOfRgb(std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

WordDiagrams::WordDiagrams(Prompt& prompt, const Texts& texts) : prompt_(prompt), texts_(texts)
{
    // Plain numbers in the same packing: 9029 is 69 + 35 * 256, so red 69 and green 35, and 1157
    // is red 133 and green 4.
    LevelColours[0] = 9029;
    LevelColours[1] = rgb(69, 102, 86);
    LevelColours[2] = 1157;
}

// Defaulted here, where QPainter is a complete type, as the unique_ptr needs in order to delete
// it.
WordDiagrams::~WordDiagrams() = default;

void WordDiagrams::begin(QSizeF units, QSize pixels, double unitsToPixels, double offset)
{
    // The old painter still paints on image_, so it has to end before the image is replaced.
    painter_.reset();
    image_ = QImage(pixels, QImage::Format_ARGB32);
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing);
    // Scale first, then translate, so the offset counts in area units: a pixel is (unit + offset)
    // * unitsToPixels. In a picture of 520 pixels, unit 0 lands at 10 * 520 / 1020, about pixel 5.
    painter_->scale(unitsToPixels, unitsToPixels);
    painter_->translate(offset, offset);
    AreaLeft = 0;
    AreaTop = 0;
    AreaWidth = units.width();
    AreaHeight = units.height();
    AreaRight = AreaLeft + AreaWidth;
    AreaBottom = AreaTop + AreaHeight;
}

void WordDiagrams::beginDocument(QSizeF points, double pixelsPerPoint)
{
    WORDACC = true;
    // A size of zero would give an empty image that cannot be painted on, so both sides are at
    // least one point. Rounding up below keeps the last part of a point: 400 by 250 points at 2
    // pixels each give 800 by 500.
    const QSizeF size(std::max(points.width(), 1.0), std::max(points.height(), 1.0));
    begin(size, QSize(int(std::ceil(size.width() * pixelsPerPoint)), int(std::ceil(size.height() * pixelsPerPoint))),
          pixelsPerPoint, 0);
}

void WordDiagrams::beginPicture(int pixels)
{
    WORDACC = false;
    // The square 0..1000 seen through -10..1010 on both axes.
    begin(QSizeF(1000, 1000), QSize(pixels, pixels), pixels / 1020.0, 10);
}

QImage WordDiagrams::picture() const { return image_; }

// Drawing without a begin call starts a square picture, which also sets the area and turns WORDACC
// off.
QPainter& WordDiagrams::painter()
{
    if (!painter_)
        beginPicture();
    return *painter_;
}

// Sets the range of values that fills the area. For an area 400 wide and the range -10 to 110,
// XScale is 400 / 120, about 3.33, and X(0) lies at about 33.3. A flat y range gives scale 0,
// which puts all y values on the bottom edge.
bool WordDiagrams::Scalw(double X1, double X2, double Y1, double Y2)
{
    if (!WORDACC)
        painter().fillRect(QRectF(0, 0, 1000, 1000), Qt::white);
    // A flat x range fails after taking its start: the rest of the scale stays as it was.
    XMin = X1;
    if (X1 == X2)
        return false;
    XScale = AreaWidth / (X2 - X1);
    YMin = Y1;
    YScale = std::fabs(Y1 - Y2) > 1e-6 ? AreaHeight / (Y2 - Y1) : 0;
    return true;
}

double WordDiagrams::X(double x) const { return float(AreaLeft + (x - XMin) * XScale); }
// Values grow upwards while the image counts downwards, hence the subtraction from AreaBottom. The
// result is rounded to single precision, as in X.
double WordDiagrams::Y(double y) const { return float(AreaBottom - (y - YMin) * YScale); }

bool WordDiagrams::Boxw(double X1, double X2, double Y1, double Y2, std::int32_t color)
{
    // Normalizing lets callers give the corners in either order; with y turned over, the rectangle
    // would otherwise have a negative height.
    const QRectF r = QRectF(QPointF(X(X1), Y(Y1)), QPointF(X(X2), Y(Y2))).normalized();
    QPainter& p = painter();
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever scale the painter has.
    p.setPen(QPen(ColourOfRgb(Black), 0));
    p.setBrush(ColourOfRgb(color));
    p.drawRect(r);
    return true;
}

bool WordDiagrams::BoxXw(double X1, double X2, double Y1, double Y2, std::int32_t color)
{
    return Boxw(X1, X2, Y1, Y2, color);
}

bool WordDiagrams::Linw(double X1, double X2, double Y1, double Y2)
{
    QPainter& p = painter();
    p.setPen(QPen(ColourOfRgb(WORDACC ? LineGreen : Black), 0));
    p.drawLine(QPointF(X(X1), Y(Y1)), QPointF(X(X2), Y(Y2)));
    return true;
}

bool WordDiagrams::MLinw(const std::vector<float>& xm, const std::vector<float>& YM, int nr)
{
    // nr counts the points from index 0. A line needs two of them, and both vectors must hold that
    // many.
    if (nr < 2 || std::size_t(nr) > xm.size() || std::size_t(nr) > YM.size())
        return false;
    QPainterPath path(QPointF(X(xm[0]), Y(YM[0])));
    for (int i = 1; i < nr; ++i)
        path.lineTo(X(xm[std::size_t(i)]), Y(YM[std::size_t(i)]));
    QPainter& p = painter();
    p.setPen(QPen(ColourOfRgb(Black), 0));
    // Boxw leaves its fill on the painter, and drawPath would fill the curve with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return true;
}

// With Modes other than 0 the axis goes into the current image. With 0 the bare line goes into
// metaPicture_, to be fetched with MetaPicturePng, and image_ stays as it is.
bool WordDiagrams::YAxis(int Modes, double x, double Y1, double Y2, double MinValue, double MaxValue,
                         double LabelStart, double, double LabelStep, int LabelDecimals, double SmallStep,
                         double Ticlength)
{
    if (Modes != 0)
        return axis(x, Y1, Y2, MinValue, MaxValue, LabelStart, LabelStep, LabelDecimals, SmallStep, Ticlength, false);
    // The axis line alone in a picture of its own, which a document takes as one picture.
    const QRectF extent = QRectF(QPointF(X(x - Ticlength), Y(Y1)), QPointF(X(x), Y(Y2))).normalized();
    // Rounded like the points in LineMeta, so the line falls on whole pixels. The extra pixel in
    // width and height makes room for the line at the right and bottom edge.
    const double left = std::nearbyint(extent.left()), top = std::nearbyint(extent.top());
    metaPicture_ = QImage(std::max(1, int(std::ceil(extent.right() - left)) + 1),
                          std::max(1, int(std::ceil(extent.bottom() - top)) + 1), QImage::Format_ARGB32);
    metaPicture_.fill(Qt::transparent);
    QPainter meta(&metaPicture_);
    meta.translate(-left, -top);
    return LineMeta(meta, x, x, Y1, Y2, Black, 0, 0);
}

// Draws a line with a pen that is remembered between calls: a colour, width or style left out
// keeps its last value. The pen is rebuilt when one of them is given or when there is none yet.
bool WordDiagrams::LineMeta(QPainter& MetaFile, double X1, double X2, double Y1, double Y2,
                            std::optional<std::int32_t> color, std::optional<int> Width, std::optional<int> pen)
{
    if (color)
        Old_Global_Color = *color;
    if (Width)
        LastPenWidth = *Width;
    if (pen)
        LastPenStyle = *pen;
    if (color || Width || pen || !hndpen) {
        static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                  Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
        // Style numbers 0 to 6 index the table; a number outside it draws a solid line.
        const Qt::PenStyle style = LastPenStyle >= 0 && LastPenStyle <= 6 ? styles[LastPenStyle] : Qt::SolidLine;
        hndpen = QPen(QBrush(ColourOfRgb(Old_Global_Color)), std::max(0, LastPenWidth), style, Qt::FlatCap);
    }
    MetaFile.setPen(*hndpen);
    MetaFile.drawLine(QPointF(std::nearbyint(X(X1)), std::nearbyint(Y(Y1))),
                      QPointF(std::nearbyint(X(X2)), std::nearbyint(Y(Y2))));
    return true;
}

// Before YAxis has run with Modes 0 there is no picture, saving fails and the result is empty.
QByteArray WordDiagrams::MetaPicturePng() const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    metaPicture_.save(&buffer, "PNG");
    return png;
}

// The unnamed parameters are accepted and not used, so the axis text passed by callers is not
// drawn. Unlike YAxis, this form keeps the font at 6 or more.
bool WordDiagrams::YAxw(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart,
                        double LabelMeas, double, int LabelDecimals, double SmallStep, double Ticlength, double,
                        const QString&)
{
    return axis(x, Y1, Y2, MinValue, MaxValue, LabelStart, LabelMeas, LabelDecimals, SmallStep, Ticlength, true);
}

bool WordDiagrams::axis(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart,
                        double LabelMeas, int LabelDecimals, double SmallStep, double Ticlength, bool smallestFont)
{
    QPainter& p = painter();
    p.setPen(QPen(ColourOfRgb(Black), 0));
    const double x0 = X(x), xs = X(x - Ticlength / 2), yA = Y(Y1), yB = Y(Y2);
    // The axis line is drawn before the range is tested, so an empty value range still gives a
    // line, but no ticks, and returns false.
    p.drawLine(QPointF(x0, yA), QPointF(x0, yB));
    if (MaxValue == MinValue)
        return false;
    const double r = std::fabs(Y2 - Y1) / std::fabs(MaxValue - MinValue);
    // MinValue sits at the lower of Y1 and Y2. With y from 0 to 100 and values from 0 to 50, r is
    // 2 and the value 25 lands at y 50.
    const auto yv = [&](double v) { return Y(std::min(Y1, Y2) + (v - MinValue) * r); };
    // A step of 0 or less would not end the loop. The small allowance lets the last tick through
    // when repeated adding has gone slightly past MaxValue.
    if (SmallStep > 0)
        for (double v = MinValue; v <= MaxValue + 1e-9; v += SmallStep)
            p.drawLine(QPointF(x0, yv(v)), QPointF(xs, yv(v)));
    // Labels get a box as wide as the room left of the axis, ending 1.3 tick lengths from it; the
    // text is aligned to that right edge.
    const double xl = X(x - Ticlength), w = std::fabs(x0 - AreaLeft);
    const double lx = X(x - 1.3 * Ticlength) - w;
    // Raises the member itself, so texts drawn after the axis use the larger size as well.
    if (smallestFont && DiagramFontSize < 6)
        DiagramFontSize = 6;
    // A font of no size is drawn at the smallest the axis allows.
    const double fs = DiagramFontSize > 0 ? DiagramFontSize : 6;
    QFont font(DiagramFontName.isEmpty() ? QStringLiteral("Arial") : DiagramFontName);
    font.setPointSizeF(fs);
    // Patterns "0.0" to "0.0000" by LabelDecimals 1 to 4, else "0"; the decimal sign is the locale's.
    const int decimals = LabelDecimals >= 1 && LabelDecimals <= 4 ? LabelDecimals : 0;
    if (LabelMeas > 0)
        for (double v = LabelStart; v <= MaxValue + 1e-9; v += LabelMeas) {
            p.setPen(QPen(ColourOfRgb(Black), 0));
            p.drawLine(QPointF(x0, yv(v)), QPointF(xl, yv(v)));
            p.setFont(font);
            const QString label = QLocale().toString(v, 'f', decimals);
            // The box is 1.5 times the font size high and starts 0.75 above the tick, which
            // centres the label on it. In a square picture the box is kept from starting left of
            // 0.
            p.drawText(QRectF(std::max(lx, WORDACC ? lx : 0.0), yv(v) - fs / 2 - fs / 4, w, 1.5 * fs),
                       Qt::AlignRight | Qt::AlignVCenter, label);
        }
    // Closes the axis with a long tick at Y2, even when the label steps do not end there.
    p.drawLine(QPointF(x0, yB), QPointF(xl, yB));
    return true;
}

bool WordDiagrams::Prinw(const QString& InText, double CurX, double CurY, int Orient)
{
    return PrinwLow(InText, X(CurX), Y(CurY), Orient);
}

// Takes area units, unlike Prinw, which converts from values first. Callers can thus place text a
// fixed distance from a shape.
bool WordDiagrams::PrinwLow(const QString& InText, double Xn1, double Yn1, int Orient)
{
    QPainter& p = painter();
    QFont font(DiagramFontName.isEmpty() ? QStringLiteral("Arial") : DiagramFontName);
    font.setPointSizeF(DiagramFontSize > 0 ? DiagramFontSize : 8);
    font.setBold(WORDACC);
    p.setFont(font);
    p.setPen(ColourOfRgb(Black));
    const QFontMetricsF m(font);
    const double width = m.horizontalAdvance(InText), height = m.height();
    // With the area's right edge at 400, a point at 100 and a text 60 wide, centring starts the
    // text at 100 + (400 - 100 - 60) / 2 = 220.
    double left = Xn1, top = Yn1;
    // 0 from the top left, 1 centred across the room from the point to the right edge of the area, 2
    // centred up and down on the point, 3 both.
    if (Orient == 1 || Orient == 3)
        left = Xn1 + (AreaRight - Xn1 - width) / 2;
    if (Orient == 2 || Orient == 3)
        top -= height / 2;
    p.drawText(QRectF(left, top, width + 1, height), Qt::AlignLeft | Qt::AlignTop, InText);
    return true;
}

// Draws one legend entry: a box in the colour of the level, counted from 1, and its text centred
// in the room that starts 5 units to the right. The larger y is the upper edge, so the text hangs
// from the top of the box.
bool WordDiagrams::DescrStaple(int Level, double X1, double X2, double Y1, double Y2, const QString& Text)
{
    if (Level < 1 || Level > 10)
        return false;
    Boxw(X1, X2, Y1, Y2, LevelColours[std::size_t(Level - 1)]);
    return PrinwLow(Text, X(X2) + 5, Y(std::max(Y1, Y2)), 1);
}

bool WordDiagrams::DrawStaple(double X1, double X2, double Y, const std::vector<double>& levels)
{
    if (levels.empty())
        return false;
    // The levels are heights from the base line, not thicknesses: 25, 50, 75 from 0 gives boxes 0
    // to 25, 25 to 50 and 50 to 75. Levels after the sixth are not drawn.
    Boxw(X1, X2, Y, levels[0], LevelColours[0]);
    for (std::size_t k = 1; k < std::min<std::size_t>(levels.size(), 6); ++k)
        Boxw(X1, X2, levels[k - 1], levels[k], LevelColours[k]);
    return true;
}

bool WordDiagrams::Staple_1(bool Legent, double MaxY, double StapleWidth, int NrStaple, int NrLevel,
                            const std::vector<std::vector<QString>>& reftext,
                            const std::vector<std::vector<std::int32_t>>& RefColor,
                            const std::vector<std::vector<double>>& RefValue, bool picture)
{
    // A new picture keeps the size of the image before it, or starts at 520 pixels.
    if (picture)
        beginPicture(image_.isNull() ? 520 : image_.width());
    const double W = StapleWidth == 0 ? 100 : StapleWidth;
    const int N = NrStaple;
    double from = 0, to = 0;
    // Three staples of width 100 span -20 to 330 without a legend and -10 to 440 with one, which
    // leaves room for it on the right.
    if (N >= 1 && N <= 5) {
        from = std::nearbyint(Legent ? -0.1 * W : -0.2 * W);
        to = std::nearbyint(Legent ? 1.1 * W * (N + 1) : 1.1 * W * N);
    }
    Scalw(from, to, -MaxY / 10, 1.1 * MaxY);
    YAxw(0, 0, MaxY, 0, MaxY, 0, MaxY / 10, MaxY / 10, 0, MaxY / 20, 2, MaxY / 20, QStringLiteral("Energi[kWh]"));
    // Tables are read by level, then staple, both counted from 1 by the loops below. A missing
    // cell gives 0 or an empty text, so short tables yield flat boxes instead of reading past the
    // end.
    const auto at = [](const auto& table, int level, int staple) {
        using T = std::decay_t<decltype(table[0][0])>;
        if (level < 0 || std::size_t(level) >= table.size() || staple < 0 || std::size_t(staple) >= table[std::size_t(level)].size())
            return T{};
        return table[std::size_t(level)][std::size_t(staple)];
    };
    for (int i = 1; i <= std::min(N, 5); ++i) {
        double bottom = 0;
        // Two levels a staple, whatever NrLevel says.
        for (int j = 1; j <= 2; ++j) {
            // Each level stands on the one below: values 30 and 20 give boxes from 0 to 30 and
            // from 30 to 50.
            const double top = bottom + at(RefValue, j, i);
            BoxXw(100.0 * (i - 1) + 10, 100.0 * (i - 1) + 90, bottom, top, at(RefColor, j, i));
            bottom = top;
        }
    }
    if (Legent) {
        std::vector<std::int32_t> shown;
        for (int i = 1; i <= std::min(N, 5); ++i)
            for (int j = 1; j <= NrLevel; ++j) {
                const QString text = at(reftext, j, i);
                const std::int32_t colour = at(RefColor, j, i);
                // The legend has one row for each colour, with the first text found for it. Row k
                // starts at (0.8 - 0.1 * k) * MaxY, so the first runs from 0.7 down to 0.6 of
                // MaxY.
                if (text.isEmpty() || std::find(shown.begin(), shown.end(), colour) != shown.end())
                    continue;
                if (shown.size() >= 25)
                    return false;
                shown.push_back(colour);
                const double k = double(shown.size());
                BoxXw(310, 300, (0.8 - 0.1 * k) * MaxY, (0.7 - 0.1 * k) * MaxY, colour);
                PrinwLow(text, X(320), Y((0.8 - 0.1 * k) * MaxY), 0);
            }
    }
    return true;
}

// Draws a fixed sample diagram: axes, a falling curve, two staples of three levels and their
// legend. The range -10 to 110 leaves a margin around 0 to 100 for labels.
bool WordDiagrams::ComparEkonomi_2(bool picture)
{
    if (picture)
        beginPicture(image_.isNull() ? 520 : image_.width());
    Scalw(-10, 110, -10, 110);
    YAxw(0, 0, 100, 0, 100, 0, 10, 10, 0, 5, 2, 5, QStringLiteral("Energi[kWh]"));
    Linw(0, 100, 0, 0);
    Prinw(QStringLiteral("KR7"), 0, 0, 1);
    // The loop fills indices 1 to 365, so index 0 stays at zero. The 366 points drawn thus begin
    // at the origin, jump to 100 at x 0.27 and fall to 0.27 at x 100.
    std::vector<float> xm(367), ym(367);
    for (int i = 1; i <= 365; ++i) {
        xm[std::size_t(i)] = float(i / 3.65);
        ym[std::size_t(i)] = float(100.0 / i);
    }
    MLinw(xm, ym, 366);
    DrawStaple(10, 40, 0, {25, 50, 75});
    DrawStaple(50, 80, 0, {26, 58, 80});
    // Legend entries go from level 3 at the top to level 1 at the bottom, in the order the levels
    // are stacked.
    DescrStaple(3, 87, 95, 92, 100, texts_.Strings(ElectricalEnergyText));
    DescrStaple(2, 87, 95, 80, 88, texts_.Strings(HeatText));
    DescrStaple(1, 87, 95, 68, 76, texts_.Strings(CoolingText));
    return true;
}

bool WordDiagrams::ComparEkonomi_2Pre()
{
    if (!painter_)
        beginDocument(QSizeF(400, 250));
    // WORDACC is switched on for this drawing and put back afterwards, so that a square picture in
    // progress keeps its form.
    const bool form = WORDACC;
    WORDACC = true;
    const bool drawn = ComparEkonomi_2();
    WORDACC = form;
    return drawn;
}

// Draws the diagonal of the area from top left to bottom right. Calling painter() first ensures
// that the area has been set.
bool WordDiagrams::GraphInitialize()
{
    QPainter& p = painter();
    p.setPen(QPen(ColourOfRgb(LineGreen), 0));
    p.drawLine(QPointF(AreaLeft, AreaTop), QPointF(AreaLeft + AreaWidth, AreaTop + AreaHeight));
    return true;
}

int WordDiagrams::GraphInitializePre()
{
    GraphInitialize();
    return 1;
}

bool WordDiagrams::drawAxlar(WordDiagrams& wdRel)
{
    GraphInitialize();
    return wdRel.GraphInitialize();
}

bool WordDiagrams::drawAxlarPre() { return GraphInitialize(); }

// Returns the sum of what insertPicture reports. A marker with an unknown identity or graph type
// brings a message and is skipped, and the rest still get their turn.
int WordDiagrams::CheckDiagram(office::DocxTemplate& doc, const QStringList& MallNames, const QStringList& GraphName)
{
    int drawn = 0;
    QStringList done;
    for (const office::MarkerShape& shape : doc.markerShapes()) {
        // Only "idname:" names a diagram drawn here; any other line is a fault of its definition.
        const office::MarkerText m = doc.ReadMarkerText(shape.name, shape.altText, false);
        // Every marker of an identity gets its picture at the first one.
        if (done.contains(m.id))
            continue;
        QString g;
        // The two lists belong together by index, and the longer one is cut to the shorter. The
        // loop does not stop at a match, so the last of several equal names wins. The names are
        // lowered before comparing, so m.id has to be in lower case to match.
        for (int i = 0; i < std::min(MallNames.size(), GraphName.size()); ++i)
            if (MallNames[i].toLower() == m.id)
                g = GraphName[i];
        if (g.isEmpty()) {
            prompt_.inform(texts_.Strings(UnknownIdentityText).arg(m.id));
            continue;
        }
        if (g != office::GetGraphName(1)) {
            prompt_.inform(texts_.Strings(UnknownGraphTypeText).arg(g));
            continue;
        }
        // Read again for each diagram, because drawing the axis may have raised the size in the
        // member.
        DiagramFontSize = doc.DiagramFontSize();
        DiagramFontName = doc.DiagramFontName();
        beginDocument(shape.points.isEmpty() ? QSizeF(400, 250) : shape.points);
        ComparEkonomi_2();
        // Ends painting before the image is saved; a later drawing call would start a new picture.
        painter_.reset();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image_.save(&buffer, "PNG");
        drawn += doc.insertPicture(m.id, png, image_.size());
        // Noted after drawing, so an identity that was skipped is examined again at its next
        // marker and brings its message again.
        done << m.id;
    }
    return drawn;
}

}  // namespace kr7

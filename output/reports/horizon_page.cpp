#include "output/reports/horizon_page.h"

#include "output/reports/horizon_drawing.h"
#include "output/reports/print_do_events.h"

#include "output/print/print_engine.h"

#include "engine/shading/horizon_calculation.h"

#include "model/shading/shading_factor.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace kr7 {

namespace {

// Language texts of the page.
constexpr int NrText = 9471, NameText = 9472, StartText = 9408, StopText = 9409, AngleText = 9466;
constexpr int ColumnTexts[] = {AngleText, 9474, 9475, 9476, 9477};
// The ten factor boxes' captions, direct horizontal, south, east, west and north, then diffuse.
constexpr int FirstFactorCaption = 5812, BadSkyText = 9449;
// The sky diagram's axis titles: the direction from south and the elevation, in degrees.
constexpr int DirectionAxisText = 9726, ElevationAxisText = 9727;

// Pixels per centimetre of the pictures put on the page.
constexpr double PixelsPerCm = 80;

// Room for the indent of a printed text, one letter at each side of its cell at the headings' size, in
// centimetres.
constexpr double HeadingIndents = 0.3;

QImage pictureOf(double widthCm, double heightCm, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    QImage image(int(widthCm * PixelsPerCm), int(heightCm * PixelsPerCm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    draw(p, QRectF(image.rect()));
    return image;
}

}  // namespace

void PrintHorizonPage(PrintEngine& engine, const SheetHeaderSource& header, const ShadingFactor& h, bool coarse,
                      float siteLatitudeDeg, HorizonPageProgress* progress)
{
    const Texts& texts = engine.settings().Language();
    PrintBlanketHeader(engine, header, h.Name, std::int16_t{1}, QString());

    // The parts table: group headings, column headings, then one row per part. Its twelve columns,
    // laid out over 18.65 cm from 1.6 cm, would end beyond the sheet header's frame (1.5 to 19.5 cm):
    // the columns keep their proportions but close up to end inside it.
    constexpr double TableLeft = 1.6, TableWidth = 18.65, FrameRight = 19.5;
    constexpr double fit = (FrameRight - TableLeft) / TableWidth;
    auto cell = [&engine](const QString& text, double x, double y, double w) {
        engine.PrintTextLine(text, TableLeft + fit * x, y, fit * w, 0.45, 8, false, false, 1, 1);
    };
    // A heading is fitted to its cell less the indent it is printed at on both sides: a text fitted to
    // the whole cell ran one letter past it, under the next cell's white ground.
    auto heading = [&engine](const QString& text, double x, double y, double w) {
        const double left = TableLeft + fit * x, width = fit * w;
        engine.PrintTextLine(QString(), left, y, width, 0.45, 8, false, false, 1, 1);
        engine.PrintTextLine(text, left, y, width - HeadingIndents, 0.45, 8, false, false, 1, 0);
    };
    heading(texts.Strings(StartText), 3.60, 5, 1.51);
    heading(texts.Strings(StopText), 11.01, 5, 1.51);
    heading(texts.Strings(NrText), 0.21, 5.42, 0.66);
    heading(texts.Strings(NameText), 0.85, 5.42, 2.57);
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < 5; ++c)
            heading(texts.Strings(ColumnTexts[c]), (side == 0 ? 3.60 : 11.01) + 1.48 * c, 5.42, 1.51);
    for (int i = 0; i <= h.NrOfPart(); ++i) {
        const auto& p = h.Part(i);
        const double y = 6 + 0.5 * i;
        const float values[10] = {p.AngleLow,  p.TopAngleLow,  p.OpacTopAngleLow,  p.BottomAngleLow,  p.OpacBottomAngleLow,
                                  p.AngleHigh, p.TopAngleHigh, p.OpacTopAngleHigh, p.BottomAngleHigh, p.OpacBottomAngleHigh};
        // A long parts list keeps the windows answering while its rows go onto the page.
        PrintDoEvents();
        cell(QString::number(i), 0.21, y, 0.66);
        cell(p.Name, 0.85, y, 2.57);
        for (int c = 0; c < 10; ++c)
            cell(PlainText(DynamicValue(values[c])), (c < 5 ? 3.60 : 11.01) + 1.48 * (c % 5), y, 1.51);
    }

    // The sky diagram. A sky view that holds nothing at all was never worked out from the parts (a
    // project file stores it so until a calculation has run): it is drawn as the parts give it, not as a
    // sky hidden everywhere.
    ShadingFactor worked;
    const ShadingFactor* sky = &h;
    const bool noSkyView = std::all_of(h.SkyView.begin(), h.SkyView.end(), [](float v) { return v == 0.0f; });
    // Nine declinations of 0 at latitude 0 are those of no calculation at all: drawn so, every sun path
    // would be the equator's equinox, a peak at the zenith. The page draws the site's sun paths instead.
    const bool noSunPaths =
        h.Lattitude == 0.0f && std::all_of(h.Decla.begin(), h.Decla.end(), [](float v) { return v == 0.0f; });
    if (noSkyView || noSunPaths) {
        worked.CopyOf(h);
        if (noSkyView)
            worked.RebuildSkyView();
        if (noSunPaths)
            shading::SetSunPaths(worked, siteLatitudeDeg);
        sky = &worked;
    }
    bool drawMap = h.Manual == 0;
    if (drawMap && !coarse)
        if (const auto bad = BadSkyViewCell(*sky)) {
            engine.prompt().inform(
                texts.Strings(BadSkyText).arg(QLocale::system().toString(double(bad->value))).arg(bad->column).arg(bad->row),
                Icon::Exclamation);
            drawMap = false;
        }
    // The diagram drawing's steps on the page's progress controls: the factor boxes, the sky map (one step a
    // direction of the fine map), the horizon edges and sun paths, the ground and the frame. The manual
    // fields and the end of the display belong to the editor.
    HorizonPageProgress own;
    HorizonPageProgress& bar = progress ? *progress : own;
    const QLocale stepLocale = QLocale::system();
    auto step = [&bar, &stepLocale](float pos) {
        bar.ActV = stepLocale.toString(double(pos), 'f', 3);
        bar.ActvC = bar.ActvBase * (bar.steps != 0 ? double(pos / float(bar.steps)) : 1.0);
        PrintDoEvents();
    };
    const bool computed = h.Manual == 0;
    if (computed)
        for (int i = 0; i <= 4; ++i)
            step(6);
    if (computed)
        step(7);
    if (drawMap && !coarse)
        for (int i = 0; i <= 359; ++i)
            step(7 + float(i) / 1000);
    if (computed) {
        step(8);
        step(9);
        step(10);
    }
    step(11);
    step(12);

    std::int16_t slot = 1;
    // The pictures stand in the page units of the texts, so that each caption is over its box.
    auto put = [&](const QImage& image, double w, double hgt, double left, double top) {
        engine.PrintPictureOnPage(image, w, hgt, left, top, slot++, w, hgt);
    };
    // The diagram and the boxes keep inside the frame as the table does, at their own proportions.
    constexpr double SkyWidth = FrameRight - TableLeft, SkyHeight = 8.07 * SkyWidth / 19.08;
    constexpr double SkyTop = 15;
    put(pictureOf(SkyWidth, SkyHeight,
                  [&](QPainter& p, const QRectF& r) {
                      DrawSkyDiagram(p, r, *sky, coarse, drawMap);
                      // The axes' numbers in the diagram's margins: the direction under the horizon bar
                      // at each grid line, the elevation left of the first grid line.
                      const auto xOf = [&r](double azimuth) { return r.left() + (azimuth + 190) / 380 * r.width(); };
                      const auto yOf = [&r](double elevation) { return r.top() + (110 - elevation) / 120 * r.height(); };
                      p.setFont(PrintedPictureFont(p.font(), PixelsPerCm));
                      p.setPen(Qt::black);
                      const QLocale locale = QLocale::system();
                      for (int X = -180; X <= 180; X += 90) {
                          const QRectF box(xOf(X) - 40, yOf(-3), 80, yOf(-10) - yOf(-3));
                          p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, locale.toString(X));
                      }
                      for (int Y = 0; Y <= 90; Y += 30) {
                          const QRectF box(r.left(), yOf(Y) - 20, xOf(-181.5) - r.left(), 40);
                          p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, locale.toString(Y));
                      }
                  }),
        SkyWidth, SkyHeight, TableLeft, SkyTop);
    // The elevation's title in the white band over the diagram's top, left of the first grid line.
    engine.PrintTextLine(texts.Strings(ElevationAxisText), TableLeft + 0.1, SkyTop + 0.25, SkyWidth / 2, 0.45, 8, false,
                         false, 1, 0);
    engine.PrintTextLine(texts.Strings(DirectionAxisText), TableLeft, SkyTop + SkyHeight + 0.05, SkyWidth, 0.45, 8, false,
                         false, 1, 0);

    // The ten factor boxes with their captions, five a row from 1.8 cm, closed up to end inside the frame.
    constexpr double BoxesLeft = 1.8, boxFit = (FrameRight - BoxesLeft) / (3.7 * 4 + 3.41);
    constexpr double BoxStep = 3.7 * boxFit, BoxWidth = 3.41 * boxFit, BoxHeight = 1.93 * boxFit;
    for (int k = 0; k < 10; ++k) {
        const int r = k < 5 ? 1 : 2, d = k % 5;
        const double left = BoxesLeft + BoxStep * d, top = k < 5 ? 23.8 : 26.3;
        engine.PrintTextLine(texts.Strings(FirstFactorCaption + k), left, top - 0.5, BoxWidth, 0.45, 8, false, false, 1, 0);
        const float w = h.ShadingFactors(r, d, 2), y0 = h.ShadingFactors(r, d, 0), s = h.ShadingFactors(r, d, 1);
        put(pictureOf(BoxWidth, BoxHeight, [&](QPainter& p, const QRectF& box) {
                DrawFactorBox(p, box, w, y0, s);
                // The winter value at the left, the summer value at the right: below a high curve,
                // above a low one.
                const QLocale locale = QLocale::system();
                auto yOf = [&box](float v) { return box.top() + (110 - (v > 0.5f ? 40 : 80)) / 120.0 * box.height(); };
                p.setFont(PrintedPictureFont(p.font(), PixelsPerCm));
                p.setPen(Qt::black);
                p.drawText(QPointF(box.left() + 0.05 * box.width(), yOf(w) + 12), locale.toString(double(w), 'f', 2));
                p.drawText(QPointF(box.left() + 0.7 * box.width(), yOf(s) + 12), locale.toString(double(s), 'f', 2));
            }),
            BoxWidth, BoxHeight, left, top);
    }
}

}  // namespace kr7

// The report's own diagrams: value axes, lines, polylines, filled rectangles, stacked bars, legends and
// texts laid out in diagram coordinates and painted into a picture. In the document's form (`WORDACC`)
// the picture has the size of a marker shape of the Word document, in points, and goes in at that
// marker; in the window's form it is a square of 1000 by 1000 units on white, with a margin of 10.
//
//     WordDiagrams d(prompt, texts);
//     d.beginDocument(QSizeF(400, 250));        // a marker of 400 by 250 points
//     d.ComparEkonomi_2();                      // the built-in sample diagram
//     QImage picture = d.picture();
//
// `Scalw` maps the diagram onto the area: x to AreaLeft + (x - XMin) * XScale, y to
// AreaBottom - (y - YMin) * YScale (diagram y grows upwards). Colours are RGB numbers with red in the
// low byte.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPen>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace kr7 {

class Prompt;
class Texts;

namespace office {
class DocxTemplate;
}

class WordDiagrams {
public:
    WordDiagrams(Prompt& prompt, const Texts& texts);
    ~WordDiagrams();

    // A new picture in the document's form, of a marker's size in points (drawn at `pixelsPerPoint`).
    void beginDocument(QSizeF points, double pixelsPerPoint = 4);
    // A new picture in the window's form: the square 0..1000 with a margin of 10 on every side.
    void beginPicture(int pixels = 520);
    QImage picture() const;

    bool Scalw(double X1, double X2, double Y1, double Y2);
    double X(double x) const;
    double Y(double y) const;
    bool Boxw(double X1, double X2, double Y1, double Y2, std::int32_t color);
    bool BoxXw(double X1, double X2, double Y1, double Y2, std::int32_t color);
    bool Linw(double X1, double X2, double Y1, double Y2);
    bool MLinw(const std::vector<float>& xm, const std::vector<float>& YM, int nr);
    bool YAxw(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart, double LabelMeas,
              double LabelStep, int LabelDecimals, double SmallStep, double Ticlength, double LabelM,
              const QString& LabelS);
    // The older axis: labels every LabelStep from LabelStart, no smallest font size. Modes 0 draws the
    // axis line alone, through LineMeta, into a picture of its own (`MetaPicture`) as wide and as high as
    // the axis with its long ticks, in target units, on a transparent ground; the diagram's picture is
    // left as it is.
    bool YAxis(int Modes, double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart,
               double LabelMeas, double LabelStep, int LabelDecimals, double SmallStep, double Ticlength);
    // A line from (X1, Y1) to (X2, Y2) in diagram units onto `MetaFile`, with the pen of the last call: a
    // colour, width or pen style given is kept for the calls that give none (all three start at 0:
    // black, the thinnest line, solid), and the pen is made anew only when one of them is given. Pen
    // styles: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid. The ends are
    // rounded to whole target units, halves to even.
    bool LineMeta(QPainter& MetaFile, double X1, double X2, double Y1, double Y2,
                  std::optional<std::int32_t> color = std::nullopt, std::optional<int> Width = std::nullopt,
                  std::optional<int> pen = std::nullopt);
    // The picture of the last axis drawn with Modes 0, and the same as PNG for a marker of a document.
    QImage MetaPicture() const { return metaPicture_; }
    QByteArray MetaPicturePng() const;
    bool Prinw(const QString& InText, double CurX, double CurY, int Orient);
    bool PrinwLow(const QString& InText, double Xn1, double Yn1, int Orient);
    bool DescrStaple(int Level, double X1, double X2, double Y1, double Y2, const QString& Text);
    // A stacked bar from Y through the given level values (up to six), one colour a level.
    bool DrawStaple(double X1, double X2, double Y, const std::vector<double>& levels);
    // The stacked bar diagram of up to five staples of two levels each; the legend lists each colour
    // once with the first text given for it, at most 25 entries. refText, refColor and refValue are
    // indexed [level 1..][staple 1..].
    bool Staple_1(bool Legent, double MaxY, double StapleWidth, int NrStaple, int NrLevel,
                  const std::vector<std::vector<QString>>& reftext, const std::vector<std::vector<std::int32_t>>& RefColor,
                  const std::vector<std::vector<double>>& RefValue, bool picture = false);
    // The built-in sample diagram; in the window's form when `picture`.
    bool ComparEkonomi_2(bool picture = false);
    // The same diagram in the document's form, whatever the form of the picture; the form stays.
    bool ComparEkonomi_2Pre();
    // A line across the drawing area, from its top-left to its bottom-right corner, in the line green.
    bool GraphInitialize();
    // The same line; 1.
    int GraphInitializePre();
    // The same line here and across the area of `wdRel`, the diagram of another document.
    bool drawAxlar(WordDiagrams& wdRel);
    bool drawAxlarPre();

    // Draws the built-in diagram into every marker shape of the document that names it in `MallNames`
    // (compared in lower case) with the type GraphName "ComparEkonomi_2"; an unknown marker or type is
    // reported. The number of pictures put in.
    int CheckDiagram(office::DocxTemplate& doc, const QStringList& MallNames, const QStringList& GraphName);

    // The state of the drawing.
    bool WORDACC = false;
    double AreaLeft = 0, AreaWidth = 0, AreaRight = 0, AreaTop = 0, AreaHeight = 0, AreaBottom = 0;
    double XMin = 0, XScale = 1, YMin = 0, YScale = 1;
    int DiagramFontSize = 0;
    QString DiagramFontName;
    std::array<std::int32_t, 10> LevelColours{};
    // The pen of LineMeta: the last colour, width and style given, and the pen made of them.
    std::int32_t Old_Global_Color = 0;
    int LastPenWidth = 0, LastPenStyle = 0;
    std::optional<QPen> hndpen;

private:
    void begin(QSizeF units, QSize pixels, double unitsToPixels, double offset);
    // The vertical axis of YAxw and YAxis; `smallestFont` raises a font below 6 points to 6.
    bool axis(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart, double LabelMeas,
              int LabelDecimals, double SmallStep, double Ticlength, bool smallestFont);
    QPainter& painter();

    Prompt& prompt_;
    const Texts& texts_;
    QImage image_;
    QImage metaPicture_;
    std::unique_ptr<QPainter> painter_;
};

// The colour of an RGB number with red in the low byte.
QColor ColourOfRgb(std::int32_t rgb);

}  // namespace kr7

// The report's own diagrams: the scale, the bar diagram's x range, the members that refuse bad input, and
// the built-in diagram drawn into the marker shapes of a document.
#include "output/reportgen/window/word_diagrams.h"

#include "output/office/docx_template.h"
#include "output/office/zip_archive.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QColor>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kr7 {
namespace {

struct Diagrams : ::testing::Test {
    testing::ScriptedPrompt prompt;
    kr7::testing::ShippedLanguage english{QStringLiteral("English.cod")};
    WordDiagrams d{prompt, english.texts()};
};

TEST_F(Diagrams, TheScaleMapsTheDiagramOntoTheAreaAndAFlatRangeFails)
{
    d.beginPicture();
    ASSERT_TRUE(d.Scalw(0, 100, 0, 50));
    EXPECT_DOUBLE_EQ(d.X(50), 500);
    EXPECT_DOUBLE_EQ(d.Y(0), 1000);
    EXPECT_DOUBLE_EQ(d.Y(50), 0);
    // No height: every y at the bottom.
    ASSERT_TRUE(d.Scalw(0, 100, 5, 5));
    EXPECT_EQ(d.YScale, 0);
    EXPECT_DOUBLE_EQ(d.Y(123), d.AreaBottom);
    // No width: refused after taking its start; the rest of the scale stays.
    EXPECT_FALSE(d.Scalw(5, 5, 0, 100));
    EXPECT_DOUBLE_EQ(d.XMin, 5);
    EXPECT_DOUBLE_EQ(d.XScale, 10);
    EXPECT_EQ(d.YScale, 0);
    EXPECT_EQ(d.YMin, 5);
}

// The columns of the picture where the text is drawn, in the square's units.
std::pair<double, double> inkColumns(const QImage& p)
{
    int first = p.width(), last = -1;
    for (int x = 0; x < p.width(); ++x)
        for (int y = 0; y < p.height(); ++y)
            if (p.pixelColor(x, y).lightness() < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const double k = p.width() / 1020.0;
    return {first / k - 10, last / k - 10};
}

TEST_F(Diagrams, ATextCentredAcrossStandsMidwayFromItsPointToTheRightEdge)
{
    d.beginPicture(1020);
    d.DiagramFontSize = 40;
    ASSERT_TRUE(d.Scalw(0, 100, 0, 100));
    ASSERT_TRUE(d.PrinwLow(QStringLiteral("MMMM"), 400, 500, 1));
    const auto [from, to] = inkColumns(d.picture());
    EXPECT_NEAR((from + to) / 2, 700, 10);
    // From the top left, the text starts at its point.
    d.beginPicture(1020);
    ASSERT_TRUE(d.Scalw(0, 100, 0, 100));
    ASSERT_TRUE(d.PrinwLow(QStringLiteral("MMMM"), 400, 500, 0));
    EXPECT_NEAR(inkColumns(d.picture()).first, 400, 6);
}

// A legend entry's text starts 5 units right of its box at the box's upper edge and is centred across the
// room from there to the right edge.
TEST_F(Diagrams, ALegendTextStandsCentredRightOfItsBox)
{
    d.beginPicture(1020);
    d.DiagramFontSize = 40;
    ASSERT_TRUE(d.Scalw(0, 100, 0, 100));
    ASSERT_TRUE(d.DescrStaple(1, 0, 10, 40, 60, QStringLiteral("MMMM")));
    // The text alone: the box, 0 to 100 units across, painted over.
    QImage text = d.picture();
    QPainter(&text).fillRect(QRectF(0, 0, (100 + 10 + 2) * text.width() / 1020.0, text.height()), Qt::white);
    const auto [from, to] = inkColumns(text);
    EXPECT_NEAR((from + to) / 2, (105 + 1000) / 2.0, 10);
}

TEST_F(Diagrams, TheTestLinesCrossTheirAreas)
{
    WordDiagrams other{prompt, english.texts()};
    other.beginPicture(102);
    d.beginPicture(102);
    ASSERT_TRUE(d.Scalw(0, 100, 0, 100));
    EXPECT_EQ(d.GraphInitializePre(), 1);
    ASSERT_TRUE(d.drawAxlar(other));
    EXPECT_TRUE(d.drawAxlarPre());
    for (const QImage& p : {d.picture(), other.picture()}) {
        const QColor mid = p.pixelColor(51, 51);
        EXPECT_GT(mid.green(), mid.red() + 40) << mid.name().toStdString();
        EXPECT_EQ(p.pixelColor(90, 10), QColor(Qt::white));
    }
}

TEST_F(Diagrams, TheBarDiagramsXRangeFollowsItsStaplesAndLegend)
{
    const std::vector<std::vector<QString>> text{{}, {{}, QStringLiteral("Heat"), QStringLiteral("Heat")},
                                                 {{}, QStringLiteral("El"), QString()}};
    const std::vector<std::vector<std::int32_t>> colour{{}, {0, 255, 255}, {0, 16711680, 16711680}};
    const std::vector<std::vector<double>> value{{}, {0, 30, 40}, {0, 20, 10}};
    ASSERT_TRUE(d.Staple_1(true, 100, 100, 2, 2, text, colour, value, true));
    EXPECT_DOUBLE_EQ(d.XMin, -10);
    EXPECT_DOUBLE_EQ(d.XScale, 1000.0 / 340);
    // The first staple's red part from 0 to 30 at x 10..90.
    const QImage p = d.picture();
    const auto pixel = [&](double x, double y) {
        const double k = p.width() / 1020.0;
        return p.pixelColor(int((d.X(x) + 10) * k), int((d.Y(y) + 10) * k));
    };
    EXPECT_EQ(pixel(50, 15), QColor(255, 0, 0));
    EXPECT_EQ(pixel(50, 40), QColor(0, 0, 255));
    EXPECT_EQ(pixel(150, 35), QColor(255, 0, 0));
    // W 0 is taken as 100; without a legend the range is -20 to 330 for three staples.
    ASSERT_TRUE(d.Staple_1(false, 100, 0, 3, 2, text, colour, value, true));
    EXPECT_DOUBLE_EQ(d.XMin, -20);
    EXPECT_DOUBLE_EQ(d.XScale, 1000.0 / 350);
}

TEST_F(Diagrams, MembersRefuseWhatTheyCannotDraw)
{
    d.beginPicture();
    d.Scalw(0, 100, 0, 100);
    EXPECT_FALSE(d.MLinw({0.0f}, {0.0f}, 1));
    EXPECT_TRUE(d.MLinw({0.0f, 50.0f}, {0.0f, 50.0f}, 2));
    EXPECT_FALSE(d.DescrStaple(11, 0, 10, 0, 10, QStringLiteral("x")));
    EXPECT_FALSE(d.DrawStaple(0, 10, 0, {}));
    // The axis raises a smaller font to 6 points and keeps it.
    d.DiagramFontSize = 3;
    d.YAxw(0, 0, 100, 0, 100, 0, 10, 10, 2, 5, 2, 5, QString());
    EXPECT_EQ(d.DiagramFontSize, 6);
    // The older axis keeps a small font.
    d.DiagramFontSize = 3;
    EXPECT_TRUE(d.YAxis(1, 0, 0, 100, 0, 100, 0, 10, 20, 0, 5, 2));
    EXPECT_EQ(d.DiagramFontSize, 3);
    EXPECT_FALSE(d.YAxw(0, 0, 100, 5, 5, 0, 10, 10, 0, 5, 2, 5, QString()));
}

TEST_F(Diagrams, TheMetafileLineKeepsItsPenAndRoundsItsEndsHalvesToEven)
{
    d.beginPicture();
    d.Scalw(0, 1000, 0, 1000);
    QImage target(40, 40, QImage::Format_ARGB32);
    target.fill(Qt::white);
    {
        QPainter meta(&target);
        // Red, 3 wide, dashed: kept for the next line that gives none.
        EXPECT_TRUE(d.LineMeta(meta, 2.5, 2.5, 1000 - 5, 1000 - 35, 255, 3, 1));
        EXPECT_EQ(d.Old_Global_Color, 255);
        EXPECT_EQ(d.LastPenWidth, 3);
        EXPECT_EQ(d.LastPenStyle, 1);
        ASSERT_TRUE(d.hndpen);
        EXPECT_EQ(d.hndpen->style(), Qt::DashLine);
        EXPECT_TRUE(d.LineMeta(meta, 20, 20, 1000 - 5, 1000 - 35));
        EXPECT_EQ(d.hndpen->color(), QColor(255, 0, 0));
        EXPECT_EQ(d.hndpen->width(), 3);
        // A colour alone makes a new pen of the kept width and style.
        EXPECT_TRUE(d.LineMeta(meta, 35.5, 35.5, 1000 - 5, 1000 - 35, 16711680));
        EXPECT_EQ(d.hndpen->color(), QColor(0, 0, 255));
        EXPECT_EQ(d.hndpen->style(), Qt::DashLine);
    }
    // x 2.5 goes to 2 and 35.5 to 36: the 3-wide lines cover columns 1..3 and 35..37.
    EXPECT_EQ(target.pixelColor(2, 6), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(5, 6), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(20, 6), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(36, 6), QColor(0, 0, 255));
    EXPECT_EQ(target.pixelColor(33, 6), QColor(Qt::white));
}

TEST_F(Diagrams, TheOlderAxisOfModeZeroIsAPictureOfItsOwn)
{
    d.beginPicture();
    d.Scalw(0, 100, 0, 100);
    const QImage before = d.picture();
    // The axis at x 50 from 20 to 80 with ticks 2 long: 20 by 600 target units.
    ASSERT_TRUE(d.YAxis(0, 50, 20, 80, 0, 100, 0, 10, 10, 0, 5, 2));
    const QImage axis = d.MetaPicture();
    EXPECT_EQ(axis.size(), QSize(21, 601));
    EXPECT_EQ(axis.pixelColor(20, 300), QColor(0, 0, 0));
    EXPECT_EQ(axis.pixelColor(5, 300).alpha(), 0);
    EXPECT_EQ(d.picture(), before);
    // It goes into a document as a PNG picture.
    EXPECT_TRUE(QImage::fromData(d.MetaPicturePng(), "PNG").size() == axis.size());
}

TEST_F(Diagrams, TheSampleDiagramInTheDocumentsFormLeavesTheFormAsItWas)
{
    d.beginPicture();
    ASSERT_TRUE(d.ComparEkonomi_2Pre());
    EXPECT_FALSE(d.WORDACC);
    // Its x axis is the document's green line.
    const QImage p = d.picture();
    const double k = p.width() / 1020.0;
    const QColor line = p.pixelColor(int((d.X(45) + 10) * k), int((d.Y(0) + 10) * k));
    EXPECT_GT(line.green(), line.red() + 80) << line.name().toStdString();
    EXPECT_GT(line.green(), line.blue() + 80) << line.name().toStdString();
}

// A shape of a document, `extra` its further attributes (the alternative text), sizes in EMU.
QString drawing(int id, const char* name, const char* extra, int cx, int cy)
{
    return QStringLiteral("<w:p><w:r><w:drawing><wp:anchor><wp:extent cx=\"%1\" cy=\"%2\"/>"
                          "<wp:docPr id=\"%3\" name=\"%4\"%5/></wp:anchor></w:drawing></w:r></w:p>")
        .arg(cx)
        .arg(cy)
        .arg(id)
        .arg(QString::fromUtf8(name), QString::fromUtf8(extra));
}

// A document of those shapes.
QByteArray documentOf(const QString& drawings)
{
    const QString body = QStringLiteral(
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                             "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                             "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>") +
                         drawings + QStringLiteral("</w:body></w:document>");
    return *office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}});
}

TEST_F(Diagrams, TheBuiltInDiagramGoesIntoItsMarkersAndOtherShapesAreReported)
{
    office::DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(documentOf(drawing(1, "Box 1", " descr=\"idname:Eko\"", 5080000, 3175000) +
                                         drawing(2, "Logo", "", 1270000, 1270000))));
    const std::vector<office::MarkerShape> shapes = doc.markerShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].points, QSizeF(400, 250));
    EXPECT_EQ(d.CheckDiagram(doc, {QStringLiteral("EKO")}, {QStringLiteral("ComparEkonomi_2")}), 1);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Unknowen identity (Logo)")));
    EXPECT_TRUE(d.WORDACC);
    EXPECT_EQ(d.picture().size(), QSize(1600, 1000));
    EXPECT_EQ(doc.markers().size(), 3);
    // An identity of another type is reported, and nothing is drawn for it.
    prompt.clear();
    EXPECT_EQ(d.CheckDiagram(doc, {QStringLiteral("eko")}, {QStringLiteral("Staples")}), 0);
    EXPECT_TRUE(prompt.showed(QStringLiteral("Unknowen graph type (Staples)")));
}

// A marker line of another key and a value names the chart pasted there, but not a diagram drawn here:
// it is shown as a fault of the definition and the shape keeps its own name.
TEST_F(Diagrams, OnlyTheIdentityKeyNamesADiagramDrawnIntoAMarker)
{
    office::DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(documentOf(drawing(1, "Box 1", " descr=\"graph:Eko\"", 5080000, 3175000))));
    EXPECT_EQ(d.CheckDiagram(doc, {QStringLiteral("EKO")}, {QStringLiteral("ComparEkonomi_2")}), 0);
    EXPECT_TRUE(prompt.showed(english.texts().Strings(4252).arg(QStringLiteral("Box 1"), QStringLiteral("graph:eko"))));
    EXPECT_TRUE(prompt.showed(QStringLiteral("Unknowen identity (Box 1)")));
    // The chart's paste still reads the line as the identity.
    EXPECT_EQ(doc.ReadMarkerText(QStringLiteral("Box 1"), QStringLiteral("graph:Eko")).id, QStringLiteral("eko"));
}

}  // namespace
}  // namespace kr7

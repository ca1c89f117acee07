// The report's own diagrams: the scale, the bar diagram's x range, the members that refuse bad input, and
// the built-in diagram drawn into the marker shapes of a document.
#include "output/reportgen/window/word_diagrams.h"

#include "output/office/docx_template.h"
#include "output/office/zip_archive.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"

#include <QColor>

#include <gtest/gtest.h>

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
    // No width: refused, the scale stays.
    EXPECT_FALSE(d.Scalw(5, 5, 0, 100));
    EXPECT_DOUBLE_EQ(d.XScale, 10);
    EXPECT_EQ(d.YScale, 0);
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

TEST_F(Diagrams, TheBuiltInDiagramGoesIntoItsMarkersAndOtherShapesAreReported)
{
    const QString body = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>"
        "<w:p><w:r><w:drawing><wp:anchor><wp:extent cx=\"5080000\" cy=\"3175000\"/>"
        "<wp:docPr id=\"1\" name=\"Box 1\" descr=\"idname:Eko\"/></wp:anchor></w:drawing></w:r></w:p>"
        "<w:p><w:r><w:drawing><wp:anchor><wp:extent cx=\"1270000\" cy=\"1270000\"/>"
        "<wp:docPr id=\"2\" name=\"Logo\"/></wp:anchor></w:drawing></w:r></w:p></w:body></w:document>");
    office::DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(*office::MakeZip({{QStringLiteral("word/document.xml"), body.toUtf8()}})));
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

}  // namespace
}  // namespace kr7

/*
 * Builds small Word packages in memory, runs them through DocxTemplate and compares paragraphs,
 * markers, package parts and shown messages with fixed expectations. The helpers nest: para and
 * marker give paragraphs, part wraps them in a root element, and sampleDocx zips such parts into
 * the bytes that several tests open. Every test has its own prompt and language table, declared
 * before the template because the template keeps references to both. The scripted prompt records
 * what is shown, so a test can also check that nothing was said.
 */
#include "output/office/docx_template.h"

#include "output/office/zip_archive.h"

#include "core/testing/scripted_prompt.h"
#include "core/testing/shipped_language.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::office {
namespace {

// The prefixes that the XML of the helpers uses. A namespace-aware parser refuses an element whose
// prefix is not declared, so part puts all of them on each root it writes.
const char* const Ns =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

// Wraps ready XML in a root element; the body goes in unescaped and so must be well formed
// already.
QByteArray part(const QString& root, const QString& body)
{
    // The first argument fills both the opening and the closing name. All three are replaced in
    // one step, so a percent sign and digit inside the body would not be taken for a place to
    // fill.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:%1 %2>%3</w:%1>")
                .arg(root, QString::fromLatin1(Ns), body))
        .toUtf8();
}

// A paragraph whose text is split into runs at the given pieces.
QString para(const QStringList& runs)
{
    // Each string becomes a run with its own properties. The pieces "Heat: KR7_" and "Heat"
    // therefore split the placeholder KR7_Heat over two runs, the case that a plain search of the
    // XML misses.
    QString p = QStringLiteral("<w:p>");
    for (const QString& r : runs)
        p += QStringLiteral("<w:r><w:rPr><w:b/></w:rPr><w:t>%1</w:t></w:r>").arg(r);
    return p + QStringLiteral("</w:p>");
}

// A drawing anchored in a paragraph of its own, 1800000 by 900000 English Metric Units, which at
// 360000 to the centimetre is 5 by 2.5 cm. Line breaks in the alternative text must be given as
// character references, since a parser turns plain ones in an attribute into spaces.
QString marker(const QString& name, const QString& descr)
{
    return QStringLiteral(
               "<w:p><w:r><w:drawing><wp:anchor><wp:extent cx=\"1800000\" cy=\"900000\"/>"
               "<wp:docPr id=\"7\" name=\"%1\" descr=\"%2\"/></wp:anchor></w:drawing></w:r></w:p>")
        .arg(name, descr);
}

// A package with a body, two headers and a footer but no relationships parts, so the headers and
// footers have to be found, and a picture's relationship has to be added, without an existing one.
QByteArray sampleDocx()
{
    std::vector<ZipPart> parts{
        {QStringLiteral("[Content_Types].xml"),
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                           "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>")},
        {QStringLiteral("word/document.xml"),
         part(QStringLiteral("document"),
              QStringLiteral("<w:body>") + para({QStringLiteral("Heat: KR7_"), QStringLiteral("Heat"),
                                                 QStringLiteral(" and [P[0]] [P[1]] [P[2]] P")}) +
                  para({QStringLiteral("Self Q_s and case kr7_heat")}) + para({QStringLiteral("Eq "), QStringLiteral("Sum[1]")}) +
                  marker(QStringLiteral("Chart 1"), QStringLiteral("idname:Energy&#13;&#10;fontsize:12&#13;&#10;fontname:Times")) +
                  marker(QStringLiteral("energy"), QString()) +
                  QStringLiteral("</w:body>"))},
        {QStringLiteral("word/header1.xml"), part(QStringLiteral("hdr"), para({QStringLiteral("Head KR7_Heat")}))},
        {QStringLiteral("word/header2.xml"), part(QStringLiteral("hdr"), para({QStringLiteral("First KR7_Heat")}))},
        {QStringLiteral("word/footer1.xml"), part(QStringLiteral("ftr"), para({QStringLiteral("Foot P")}))},
    };
    return *MakeZip(parts);
}

TEST(DocxTemplate, PlaceholdersInEveryPartAndAcrossRuns)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(sampleDocx()));
    // P has three values for its indexed forms. The value of Q_s contains Q_s twice, so a search
    // that went over its own replacements would not end. The empty placeholder must match nothing;
    // its value may not turn up in any text.
    const std::vector<Placeholder> variables{
        {QStringLiteral("KR7_Heat"), {QStringLiteral("12,5 kWh")}},
        {QStringLiteral("P"), {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2")}},
        {QStringLiteral("Q_s"), {QStringLiteral("Q_s Q_s")}},
        {QString(), {QStringLiteral("never")}}};
    const std::vector<Placeholder> equations{{QStringLiteral("Sum"), {QStringLiteral("s0"), QStringLiteral("s1")}}};
    // With 2 further files the indexed forms are replaced before the plain one. In the other order
    // P[1] would become p0[1], as the run with 0 files below shows.
    ASSERT_TRUE(doc.replacePlaceholders(variables, equations, 2));
    const QStringList body = doc.paragraphs(QStringLiteral("word/document.xml"));
    EXPECT_EQ(body.at(0), QStringLiteral("Heat: 12,5 kWh and [p0] [p1] [p2] p0"));
    EXPECT_EQ(body.at(1), QStringLiteral("Self Q_s Q_s and case kr7_heat"));  // not expanded again; case kept
    EXPECT_EQ(body.at(2), QStringLiteral("Eq s1"));
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header1.xml")), QStringList{QStringLiteral("Head 12,5 kWh")});
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/header2.xml")), QStringList{QStringLiteral("First 12,5 kWh")});
    EXPECT_EQ(doc.paragraphs(QStringLiteral("word/footer1.xml")), QStringList{QStringLiteral("Foot p0")});

    // Without further files the indexed forms stay; the replaced document reads back whole from a file.
    DocxTemplate plain(prompt, english.texts());
    ASSERT_TRUE(plain.openBytes(sampleDocx()));
    // With 0 files just the plain P is replaced, also inside the indexed forms, so P[2] becomes
    // p0[2].
    ASSERT_TRUE(plain.replacePlaceholders(variables, equations, 0));
    EXPECT_EQ(plain.paragraphs(QStringLiteral("word/document.xml")).at(0),
              QStringLiteral("Heat: 12,5 kWh and [p0[0]] [p0[1]] [p0[2]] p0"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    ASSERT_TRUE(doc.save(path));
    DocxTemplate back(prompt, english.texts());
    ASSERT_TRUE(back.open(path));
    EXPECT_EQ(back.paragraphs(QStringLiteral("word/document.xml")), body);
    EXPECT_TRUE(prompt.messages().isEmpty());
}

TEST(DocxTemplate, PicturesAtMarkers)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(sampleDocx()));
    // The first identity comes from the "idname:" line in lower case. The second drawing has no
    // alternative text, so its name stands in. It asks for no font either, which is why 12 and
    // "times" are still there afterwards.
    EXPECT_EQ(doc.markers(), (QStringList{QStringLiteral("energy"), QStringLiteral("energy")}));
    EXPECT_EQ(doc.DiagramFontSize(), 12);
    EXPECT_EQ(doc.DiagramFontName(), QStringLiteral("times"));
    // Not a real picture: the bytes must be stored unread, as the size in pixels is handed over
    // separately.
    const QByteArray png = QByteArrayLiteral("\x89PNG fake");
    EXPECT_EQ(doc.insertPicture(QStringLiteral("Energy"), png, {400, 200}), 2);
    EXPECT_EQ(doc.insertPicture(QStringLiteral("other"), png, {400, 200}), 0);
    const std::optional<QByteArray> bytes = doc.bytes();
    ASSERT_TRUE(bytes);
    ZipReader zip;
    ASSERT_TRUE(zip.open(*bytes));
    EXPECT_EQ(*zip.read(QStringLiteral("word/media/kr7chart1.png")), png);
    EXPECT_TRUE(zip.read(QStringLiteral("word/_rels/document.xml.rels"))->contains("media/kr7chart1.png"));
    EXPECT_TRUE(zip.read(QStringLiteral("[Content_Types].xml"))->contains("image/png"));
    const QByteArray body = *zip.read(QStringLiteral("word/document.xml"));
    // One picture in line for each of the two markers found.
    EXPECT_EQ(body.count("<wp:inline"), 2);
    EXPECT_TRUE(body.contains("cx=\"1800000\""));  // the marker's size

    // Marker texts: a space after the key keeps it; another key names the identity; other lines are errors.
    EXPECT_EQ(doc.ReadMarkerText(QStringLiteral("Shape"), QStringLiteral("idname: Energy")).id, QStringLiteral(" energy"));
    // A shape's name used as identity keeps its capitals, unlike an identity read from the text.
    EXPECT_EQ(doc.ReadMarkerText(QStringLiteral("Shape"), QString()).id, QStringLiteral("Shape"));
    EXPECT_EQ(doc.ReadMarkerText(QStringLiteral("Shape"), QStringLiteral("graph:Power")).id, QStringLiteral("power"));
    doc.ReadMarkerText(QStringLiteral("Shape"), QStringLiteral("nonsense"));
    EXPECT_TRUE(prompt.showed(QStringLiteral("Error in def of diagram Shape Correct this =>nonsense")));
    EXPECT_EQ(GetGraphName(1), QStringLiteral("ComparEkonomi_2"));
    EXPECT_TRUE(GetGraphName(0).isEmpty());
    EXPECT_TRUE(GetGraphName(1000).isEmpty());

    // The size is the number the rest of its line begins with; an empty line ends the marker's text.
    struct Case { const char* alt; int size; const char* id; };
    // Pairs of text and expected result. "9,6" reads with a decimal comma and rounds to 10, while
    // numbers out of range and words give the default 6. In the case that begins with a line break
    // the empty first line ends the reading at once, so neither identity nor size is taken; in the
    // last one the identity stands before the empty line and is kept.
    for (const Case& c : {Case{"fontsize:12pt", 12, "Shape"}, Case{"fontsize: 9,6 points", 10, "Shape"},
                          Case{"fontsize:1e400", 6, "Shape"}, Case{"fontsize:40000", 6, "Shape"},
                          Case{"fontsize:-40000", 6, "Shape"}, Case{"fontsize:big", 6, "Shape"},
                          Case{"\r\nidname:energy\r\nfontsize:14", 6, "Shape"},
                          Case{"idname:energy\r\n\r\nfontsize:14", 6, "energy"}}) {
        // A new template for each case, as the font size read from one marker carries over to the
        // next.
        DocxTemplate fresh(prompt, english.texts());
        const MarkerText m = fresh.ReadMarkerText(QStringLiteral("Shape"), QString::fromUtf8(c.alt));
        EXPECT_EQ(m.fontSize, c.size) << c.alt;
        EXPECT_EQ(m.id, QString::fromUtf8(c.id)) << c.alt;
    }
}

// The places a template names for its diagrams: each "idname:" name once, lower-cased and with what
// stands after the colon, the last such line of a drawing; a drawing with no such line (a logo) names
// none. Reading them says nothing and leaves the diagram font as it was.
TEST(DocxTemplate, TheNamedMarkersAreTheIdnameLinesOfTheDrawings)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    DocxTemplate doc(prompt, english.texts());
    // "Energy" and "ENERGY" fall together as "energy", but " energy" with its space is a name of
    // its own. Chart 3 has two such lines and gives the last, "power". The header's drawing comes
    // after those of the body.
    const QString body = QStringLiteral("<w:body>") + marker(QStringLiteral("Logo"), QString()) +
                         marker(QStringLiteral("Chart 1"), QStringLiteral("fontsize:12&#13;&#10;idname:Energy")) +
                         marker(QStringLiteral("Chart 2"), QStringLiteral("idname: Energy")) +
                         marker(QStringLiteral("Chart 3"), QStringLiteral("idname:Old&#13;&#10;nonsense&#13;&#10;IDNAME:Power")) +
                         marker(QStringLiteral("Chart 4"), QStringLiteral("idname:ENERGY")) + QStringLiteral("</w:body>");
    ASSERT_TRUE(doc.openBytes(*MakeZip({{QStringLiteral("word/document.xml"), part(QStringLiteral("document"), body)},
                                        {QStringLiteral("word/header1.xml"),
                                         part(QStringLiteral("hdr"), marker(QStringLiteral("Head"), QStringLiteral("idname:Top")))}})));
    EXPECT_EQ(doc.namedMarkers(), (QStringList{QStringLiteral("energy"), QStringLiteral(" energy"), QStringLiteral("power"),
                                               QStringLiteral("top")}));
    EXPECT_TRUE(prompt.messages().isEmpty()) << prompt.messages().join(u'|').toStdString();
    // Still the initial 0 and not the default 6, which reading a marker's font would have set.
    EXPECT_EQ(doc.DiagramFontSize(), 0);
}

TEST(DocxTemplate, DamagedPackagesAreRefused)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    DocxTemplate doc(prompt, english.texts());
    QString error;
    EXPECT_FALSE(doc.openBytes(QByteArrayLiteral("not a zip"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A proper zip archive, but without the part that makes it a Word document.
    EXPECT_FALSE(doc.openBytes(*MakeZip({{QStringLiteral("a.txt"), QByteArrayLiteral("x")}}), &error));
    // The body is cut off in the middle. Opening does not notice; the fault shows when the
    // placeholders are replaced, and the error then names the part.
    std::vector<ZipPart> broken{{QStringLiteral("word/document.xml"), QByteArrayLiteral("<w:document><w:body>")}};
    ASSERT_TRUE(doc.openBytes(*MakeZip(broken)));
    EXPECT_FALSE(doc.replacePlaceholders({{QStringLiteral("X"), {QStringLiteral("1")}}}, {}, 0, &error));
    EXPECT_EQ(error, QStringLiteral("word/document.xml"));
}

// A template whose document packs far better than any real one is refused with the reason before it is
// unpacked, and the template that was open stays open.
TEST(DocxTemplate, ATemplateThatWouldUnpackToTooMuchIsRefused)
{
    testing::ScriptedPrompt prompt;
    testing::ShippedLanguageTable english{QStringLiteral("English.cod")};
    DocxTemplate doc(prompt, english.texts());
    ASSERT_TRUE(doc.openBytes(sampleDocx()));
    const QStringList before = doc.textParts();
    // 8 MiB of one repeated byte pack to a tiny fraction of their size, which is what the refusal
    // goes by.
    const std::vector<ZipPart> bomb{
        {QStringLiteral("word/document.xml"), part(QStringLiteral("document"), QStringLiteral("<w:body/>"))},
        {QStringLiteral("word/media/image1.bmp"), QByteArray(8 << 20, '\0')}};
    QString error;
    EXPECT_FALSE(doc.openBytes(*MakeZip(bomb), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("the part word/media/image1.bmp unpacks from"))) << error.toStdString();
    // The failed opening left the parts of the earlier document in place.
    EXPECT_EQ(doc.textParts(), before);
}

}  // namespace
}  // namespace kr7::office

#include "output/notes/rtf_document.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The fragments of the document's blocks, in order.
std::vector<QTextFragment> fragments(const QTextDocument& d)
{
    std::vector<QTextFragment> out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.push_back(it.fragment());
    return out;
}

QTextDocument* roundTrip(const QTextDocument& d, QTextDocument& back)
{
    const QByteArray rtf = WriteRtf(d);
    QString error;
    EXPECT_TRUE(ReadRtf(rtf, back, &error)) << error.toStdString() << "\n" << rtf.toStdString();
    return &back;
}

TEST(RtfDocument, RaisedLoweredTextAndBulletedParagraphsComeBack)
{
    QTextDocument d;
    QTextCursor c(&d);
    const struct {
        const char* text;
        double offset;  // percent of the font's height; 12 points
    } pieces[] = {{"x", 0}, {"2", 25}, {" H", 0}, {"2", -25}, {"O", 0}};
    for (const auto& p : pieces) {
        QTextCharFormat f;
        f.setFontPointSize(12);
        f.setBaselineOffset(p.offset);
        c.insertText(QString::fromLatin1(p.text), f);
    }
    const QByteArray rtf = WriteRtf(d);
    EXPECT_TRUE(rtf.contains("\\up6 2")) << rtf.toStdString();  // 3 points up, in half points
    EXPECT_TRUE(rtf.contains("\\dn6 2")) << rtf.toStdString();
    // Three list items, a plain paragraph, and one more list of its own.
    for (const char* text : {"ett", "två", "tre", "mellan", "fyra"}) {
        c.insertBlock();
        c.insertText(QString::fromUtf8(text));
    }
    QTextBlock b = d.begin().next();
    QTextCursor list(b);
    list.setPosition(b.next().next().position(), QTextCursor::KeepAnchor);
    list.createList(QTextListFormat::ListDisc);
    QTextCursor(d.lastBlock()).createList(QTextListFormat::ListDisc);

    QTextDocument back;
    roundTrip(d, back);
    QTextCursor at(&back);
    const double offsets[] = {0, 25, 0, 0, -25, 0};  // after each of the first six characters
    for (int i = 0; i < 6; ++i) {
        at.setPosition(i + 1);
        EXPECT_NEAR(at.charFormat().baselineOffset(), offsets[i], 1e-6) << i;
    }
    std::vector<const QTextList*> lists;
    for (QTextBlock k = back.begin(); k.isValid(); k = k.next())
        lists.push_back(k.textList());
    ASSERT_EQ(lists.size(), 6u);
    EXPECT_EQ(lists[0], nullptr);
    ASSERT_NE(lists[1], nullptr);
    EXPECT_EQ(lists[1]->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(lists[2], lists[1]);
    EXPECT_EQ(lists[3], lists[1]);
    EXPECT_EQ(lists[4], nullptr);
    ASSERT_NE(lists[5], nullptr);
    EXPECT_NE(lists[5], lists[1]);
    // The bullet a reader without lists shows is no text of the paragraph.
    EXPECT_EQ(back.begin().next().text(), QStringLiteral("ett"));

    // A word processor's bullets: the list destination after the paragraph's indents.
    const QByteArray word = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\pard\\fi-360\\li720"
                            "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\f0\\fs20 a\\par"
                            "{\\pntext\\f1\\'B7\\tab}b\\par\\pard c\\up x\\par}";
    QTextDocument fromWord;
    ASSERT_TRUE(ReadRtf(word, fromWord));
    const QTextBlock a = fromWord.begin();
    EXPECT_EQ(a.text(), QStringLiteral("a"));
    ASSERT_NE(a.textList(), nullptr);
    EXPECT_EQ(a.next().text(), QStringLiteral("b"));
    EXPECT_EQ(a.next().textList(), a.textList());
    EXPECT_EQ(a.next().next().textList(), nullptr);
    QTextCursor up(&fromWord);
    up.setPosition(a.next().next().position() + 3);
    EXPECT_NEAR(up.charFormat().baselineOffset(), 30, 1e-6);  // \up alone: 3 points of 10
}

TEST(RtfDocument, CharacterFormatsComeBack)
{
    QTextDocument d;
    QTextCursor c(&d);
    struct Case {
        QString text;
        QString font;
        double size;
        bool bold, italic, underline, strike;
        QColor colour;
    };
    const Case cases[] = {
        {QStringLiteral("Vanlig "), QStringLiteral("Arial"), 10, false, false, false, false, QColor()},
        {QStringLiteral("fet "), QStringLiteral("Arial"), 12, true, false, false, false, QColor(Qt::red)},
        {QStringLiteral("kursiv {och} \\ "), QStringLiteral("Times New Roman"), 8, false, true, false, false,
         QColor(Qt::blue)},
        {QStringLiteral("understruken åäö ÅÄÖ ° ² ³ ± ½ € "), QStringLiteral("Courier New"), 14, false, false, true,
         false, QColor(0, 128, 0)},
        {QStringLiteral("genomstruken"), QStringLiteral("Arial"), 72, true, true, false, true, QColor()},
    };
    for (const Case& k : cases) {
        QTextCharFormat f;
        f.setFontFamilies({k.font});
        f.setFontPointSize(k.size);
        f.setFontWeight(k.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(k.italic);
        f.setFontUnderline(k.underline);
        f.setFontStrikeOut(k.strike);
        if (k.colour.isValid())
            f.setForeground(k.colour);
        c.insertText(k.text, f);
    }
    QTextDocument back;
    roundTrip(d, back);
    EXPECT_EQ(back.toPlainText(), d.toPlainText());
    const std::vector<QTextFragment> got = fragments(back);
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Case& k = cases[i];
        const QTextCharFormat f = got[i].charFormat();
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(got[i].text(), k.text);
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), k.font);
        EXPECT_DOUBLE_EQ(f.fontPointSize(), k.size);
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, k.bold);
        EXPECT_EQ(f.fontItalic(), k.italic);
        EXPECT_EQ(f.fontUnderline(), k.underline);
        EXPECT_EQ(f.fontStrikeOut(), k.strike);
        EXPECT_EQ(f.hasProperty(QTextFormat::ForegroundBrush), k.colour.isValid());
        if (k.colour.isValid()) {
            EXPECT_EQ(f.foreground().color().rgb(), k.colour.rgb());
        }
    }
    // Written once more, the read document gives the same RTF.
    EXPECT_EQ(WriteRtf(back), WriteRtf(d));
}

TEST(RtfDocument, ParagraphAlignmentAndIndentsComeBack)
{
    QTextDocument d;
    QTextCursor c(&d);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    for (int i = 0; i < 4; ++i) {
        QTextBlockFormat b;
        b.setAlignment(alignments[i]);
        b.setLeftMargin(10 * i);
        b.setRightMargin(4 * i);
        b.setTextIndent(-2 * i);
        if (i == 0)
            c.setBlockFormat(b);
        else
            c.insertBlock(b);
        c.insertText(QStringLiteral("Stycke %1").arg(i));
    }
    QTextDocument back;
    roundTrip(d, back);
    ASSERT_EQ(back.blockCount(), 4);
    int i = 0;
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next(), ++i) {
        EXPECT_EQ(b.text(), QStringLiteral("Stycke %1").arg(i));
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), 10 * i);
        EXPECT_DOUBLE_EQ(b.blockFormat().rightMargin(), 4 * i);
        EXPECT_DOUBLE_EQ(b.blockFormat().textIndent(), -2 * i);
    }
}

TEST(RtfDocument, PicturesComeBackWithTheirSize)
{
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("Före "));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(3, 2, Qt::red);
    d.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("skärmdump")), picture);
    QTextImageFormat f;
    f.setName(QStringLiteral("skärmdump"));
    f.setWidth(40);
    f.setHeight(30);
    c.insertImage(f);
    c.insertText(QStringLiteral(" efter"));
    QTextDocument back;
    roundTrip(d, back);
    const std::vector<QTextFragment> got = fragments(back);
    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(got[1].charFormat().isImageFormat());
    const QTextImageFormat image = got[1].charFormat().toImageFormat();
    EXPECT_DOUBLE_EQ(image.width(), 40);
    EXPECT_DOUBLE_EQ(image.height(), 30);
    const QImage stored = back.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.size(), picture.size());
    EXPECT_EQ(stored.pixelColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(stored.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_EQ(got[2].text(), QStringLiteral(" efter"));
}

TEST(RtfDocument, TextOfOtherWordProcessorsIsRead)
{
    // Code-page characters, \u characters with their stand-ins, skipped destinations and a JPEG picture.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
    }
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Verdana;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator Writer;}{\\stylesheet{\\s0 Normal;}}"
                           "{\\info{\\title Hemligt}}\\pard\\qc\\f1\\fs20 R\\'e4knat \\uc1\\u8364?\\~ kr\\par "
                           "\\pard\\plain\\cf1\\b R\\u246\\'f6d\\b0  text{\\pict\\jpegblip\\picwgoal600\\pichgoal300 "
                           + jpeg.toHex() + "}\\par}";
    QTextDocument d;
    QString error;
    ASSERT_TRUE(ReadRtf(rtf, d, &error)) << error.toStdString();
    EXPECT_EQ(d.begin().text(), QStringLiteral("Räknat €\u00a0 kr"));
    EXPECT_EQ(d.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(fragments(d)[0].charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Verdana"));
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("Hemligt")));
    const QTextBlock second = d.begin().next();
    EXPECT_TRUE(second.text().startsWith(QStringLiteral("Röd text")));
    bool pictureFound = false;
    for (auto it = second.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            pictureFound = true;
            EXPECT_DOUBLE_EQ(it.fragment().charFormat().toImageFormat().width(), 40);
        }
    EXPECT_TRUE(pictureFound);
}

// Control characters in the text or a font's name (a raw NUL, \'07, \u1, a raw line feed inside a word)
// are no text: the document holds what the writer writes, so reading, writing and reading again agree.
TEST(RtfDocument, ControlCharactersAreNoTextAndAReadFileReadsBackTheSame)
{
    struct Case { const char* what; QByteArray rtf; QString text; };
    const Case cases[] = {
        {"raw NUL", QByteArray("{\\rtf1 A\0B}", 11), QStringLiteral("AB")},
        {"hex bell", "{\\rtf1 A\\'07B\\'1fC}", QStringLiteral("ABC")},
        {"unicode control", "{\\rtf1 A\\u1?B\\u0?C\\u13?D}", QStringLiteral("ABCD")},
        {"tab kept", "{\\rtf1 A\\'09B\\tab C}", QStringLiteral("A\tB\tC")},
        {"font name", QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari\x01" "al;}}\\f0 X}"), QStringLiteral("X")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument d;
        QString error;
        ASSERT_TRUE(ReadRtf(c.rtf, d, &error)) << error.toStdString();
        EXPECT_EQ(d.toPlainText(), c.text);
        const QByteArray written = WriteRtf(d);
        QTextDocument again;
        ASSERT_TRUE(ReadRtf(written, again, &error)) << error.toStdString();
        EXPECT_EQ(again.toPlainText(), d.toPlainText());
        EXPECT_EQ(WriteRtf(again), written);
    }
    QTextDocument d;
    ASSERT_TRUE(ReadRtf(QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari\x01" "al;}}\\f0 X}"), d));
    EXPECT_EQ(fragments(d)[0].charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
}

TEST(RtfDocument, SomethingElseIsRefusedAndAFileIsWrittenWhole)
{
    QTextDocument d;
    QString error;
    EXPECT_FALSE(ReadRtf("Bara text", d, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadRtf("{\\rtf1 {\\b öppen", d, &error));
    EXPECT_TRUE(d.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Projekt.rtf"));
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Rad 1\nRad 2"));
    ASSERT_TRUE(WriteRtfFile(notes, path, &error)) << error.toStdString();
    QTextDocument back;
    ASSERT_TRUE(ReadRtfFile(path, back, &error)) << error.toStdString();
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Rad 1\nRad 2"));
    EXPECT_FALSE(ReadRtfFile(dir.filePath(QStringLiteral("saknas.rtf")), back, &error));
}

}  // namespace
}  // namespace kr7

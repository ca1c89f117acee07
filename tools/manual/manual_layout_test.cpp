// The manual's layout and the manuals the build makes.
#include "tools/manual/manual_layout.h"

#include "core/testing/paths.h"
#include "output/print/print_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7::manual {
namespace {

using Kind = Block::Kind;

// One source holds each construct once, and the blocks are compared by position, so a construct
// that is split, dropped or read as another kind shifts the sequence and shows at its index.
TEST(ManualSource, EveryKindOfBlockIsRead)
{
    const Document d = Parse(QStringLiteral("# Title\n\n[contents: Contents]\n\n## One\nA paragraph\nthat runs on.\n\n"
                                            "### Part\n- an item\n  that runs on\n1. a step\n\n| A | B |\n|---|---|\n"
                                            "| a | **b** |\n"));
    // Nine blocks come from the source: the rule row |---|---| gives none, so the table counts as
    // two rows, its header and one of data.
    const std::vector<Kind> kinds{Kind::Title,  Kind::Contents, Kind::Chapter,  Kind::Paragraph, Kind::Section,
                                  Kind::Bullet, Kind::Numbered, Kind::TableRow, Kind::TableRow};
    // An assertion rather than an expectation, as the loop and the fixed indexes below would read
    // past the end of a shorter list.
    ASSERT_EQ(d.blocks.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(d.blocks[i].kind, kinds[i]) << i;
    EXPECT_EQ(d.blocks[1].text, QStringLiteral("Contents"));
    EXPECT_EQ(d.blocks[3].text, QStringLiteral("A paragraph that runs on."));
    EXPECT_EQ(d.blocks[5].text, QStringLiteral("an item that runs on"));
    EXPECT_EQ(d.blocks[6].number, QStringLiteral("1."));
    EXPECT_TRUE(d.blocks[7].header);
    EXPECT_FALSE(d.blocks[8].header);
    // The cells keep their bold marks: Parse splits a row but leaves the markup inside a cell in
    // the text.
    EXPECT_EQ(d.blocks[8].cells, (QStringList{QStringLiteral("a"), QStringLiteral("**b**")}));
}

// Every text of a page lies inside the frame, numbers at its foot.
void expectInsideTheFrame(const PrintDocument& doc)
{
    // Resolution is in dots per inch and an inch is 2.54 cm, so 300 dots per inch would give about
    // 118.1 units per centimetre. The frame's constants are in centimetres and the rectangles in
    // units.
    const double perCm = doc.resolution / 2.54;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PageOp& op : doc.pages[std::size_t(p)].ops) {
            if (op.kind != PageOp::Kind::Text)
                continue;
            // One unit of slack at either side absorbs the rounding from centimetres to device
            // units.
            EXPECT_GE(op.rect.left(), PageLeft * perCm - 1) << "page " << p + 1 << ": " << op.text.toStdString();
            EXPECT_LE(op.rect.right(), PageRight * perCm + 1) << "page " << p + 1 << ": " << op.text.toStdString();
            // The lower limit is the sheet's full height, not PageBottom (27.3 cm), since the page
            // number at the foot is also a text and would break the tighter limit.
            EXPECT_LE(op.rect.bottom(), 29.7 * perCm) << "page " << p + 1 << ": " << op.text.toStdString();
        }
}

// The texts of one page in the order they were drawn; page counts from 0, whereas ChapterPages and
// the printed numbers count from 1. A text operation holds a single word here, so a heading of two
// words fills two entries.
QStringList pageTexts(const PrintDocument& doc, int page)
{
    QStringList out;
    for (const PageOp& op : doc.pages[std::size_t(page)].ops)
        if (op.kind == PageOp::Kind::Text)
            out << op.text;
    return out;
}

TEST(ManualLayout, LongTextsWrapChaptersBeginPagesAndTheContentsGiveTheirPages)
{
    QString source = QStringLiteral("# The manual\n\n[contents: Contents]\n\n");
    const QString sentence = QStringLiteral("A rather long sentence of words that must wrap at the right edge of the page. ");
    for (int c = 1; c <= 3; ++c) {
        source += QStringLiteral("## Chapter %1\n\n").arg(c);
        // Chapters of 12, 24 and 36 paragraphs differ in length, so their start pages cannot come
        // out right by a fixed step from one to the next.
        for (int k = 0; k < 12 * c; ++k)
            source += sentence.repeated(4) + QStringLiteral("\n\n");
        // The long second cell makes the wrapping inside a table column face the same frame check
        // as the paragraphs.
        source += QStringLiteral("| Entry | What it does |\n|---|---|\n| **File** | ") + sentence.repeated(3) + QStringLiteral(" |\n\n");
    }
    const Document d = Parse(source);
    Printer printer;
    const int pages = Lay(d, printer);
    ASSERT_TRUE(printer.lastDocument());
    const PrintDocument& doc = *printer.lastDocument();
    EXPECT_EQ(doc.pageCount(), pages);
    EXPECT_GE(pages, 6);
    expectInsideTheFrame(doc);

    // Asked only after Lay, because the answer is where the last layout placed the chapters.
    const std::vector<int> chapters = ChapterPages(d);
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[0], 2);  // the title and the contents fill the first page
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        const QStringList texts = pageTexts(doc, chapters[c] - 1);
        ASSERT_FALSE(texts.isEmpty());
        // The chapter's heading is the first text of its page ("Chapter" and its number).
        EXPECT_EQ(texts.mid(0, 2).join(u' '), QStringLiteral("Chapter %1").arg(c + 1));
        // The contents on page 1 give the page.
        EXPECT_TRUE(pageTexts(doc, 0).contains(QString::number(chapters[c]))) << c;
    }
    // Each page ends with its number at the foot.
    for (int p = 0; p < pages; ++p)
        EXPECT_EQ(pageTexts(doc, p).last(), QString::number(p + 1)) << p;
}

// A picture lies at the scale of its screen inside the frame, its caption below it; a picture whose
// file is missing is named.
TEST(ManualLayout, APictureLiesInTheFrameAtItsScreensScaleWithItsCaptionBelow)
{
    // The folder and its files vanish with this object, so it has to outlive the layout: the
    // document carries only the folder's path and the file names.
    QTemporaryDir dir;
    // 683 is half of 1366, so the picture should be half of the 16.8 cm text width, 8.4 cm, and
    // about 4.7 cm high (8.4 × 384 / 683).
    QImage screen(683, 384, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    ASSERT_TRUE(screen.save(QDir(dir.path()).filePath(QStringLiteral("half.png"))));
    const Document d = Parse(QStringLiteral("# The manual\n\n## One\n\nText before.\n\n![The half screen.](half.png)\n\nText after.\n"
                                            "\n![Gone.](missing.png)\n"),
                             dir.path());
    // Title, chapter, paragraph, picture, paragraph, picture: the first picture is therefore block
    // 3.
    ASSERT_EQ(d.blocks.size(), 6u);
    EXPECT_EQ(d.blocks[3].kind, Kind::Picture);
    EXPECT_EQ(d.blocks[3].text, QStringLiteral("The half screen."));
    EXPECT_EQ(d.blocks[3].number, QStringLiteral("half.png"));
    EXPECT_EQ(MissingPictures(d), QStringList{QStringLiteral("missing.png")});
    Printer printer;
    ASSERT_GE(Lay(d, printer), 1);
    const PrintDocument& doc = *printer.lastDocument();
    const double perCm = doc.resolution / 2.54;
    const PageOp* picture = nullptr;
    // The start value -1 stands for "not found": a caption or following text that is absent from
    // the page then fails the order checks at the end.
    double captionTop = -1, afterTop = -1;
    // Index 1 is the second page, where the chapter begins after the title's page.
    for (const PageOp& op : doc.pages[1].ops) {
        if (op.kind == PageOp::Kind::Image)
            picture = &op;
        // The word "half" occurs in the caption alone, and "after." only in the paragraph that
        // follows, so each marks the height of its own text.
        if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("half"))
            captionTop = op.rect.top();
        if (op.kind == PageOp::Kind::Text && op.text == QStringLiteral("after."))
            afterTop = op.rect.top();
    }
    ASSERT_NE(picture, nullptr);
    // Half a screen of 1366 pixels: half the text's width, as high as its pixels say.
    EXPECT_NEAR(picture->rect.width() / perCm, (PageRight - PageLeft) / 2, 0.01);
    EXPECT_NEAR(picture->rect.height() / picture->rect.width(), 384.0 / 683.0, 0.01);
    EXPECT_GE(picture->rect.left(), PageLeft * perCm - 1);
    EXPECT_LE(picture->rect.right(), PageRight * perCm + 1);
    EXPECT_GT(captionTop, picture->rect.bottom());
    EXPECT_GT(afterTop, captionTop);
    expectInsideTheFrame(doc);
}

// Blank lines give no blocks, so Lay returns 0 and the printer is left without a document, not
// with one of no pages.
TEST(ManualLayout, AnEmptySourceMakesNoPage)
{
    Printer printer;
    EXPECT_EQ(Lay(Parse(QStringLiteral("\n\n")), printer), 0);
    EXPECT_FALSE(printer.lastDocument());
}

// The manuals the build made beside the program: PDF files of many pages, one per language.
TEST(ShippedManual, EachLanguageHasItsPdfWithItsPages)
{
    // Both languages share one test, so a failed assertion for the first ends it before the second
    // is looked at.
    for (const char* language : {"Svenska", "English"}) {
        QFile pdf(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QStringLiteral("data/Manual/kr7_manual %1.PDF").arg(QLatin1String(language))));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << language;
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << language;
        // Counts the page objects in the raw file; [^s] keeps out the /Pages nodes that group
        // them. Latin-1 maps each byte to one character, so the binary parts do no harm to the
        // search.
        const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
        EXPECT_GE(pages, 10) << language;
        // The pictures of the main windows, taken from the program in the manual's language by the build,
        // beside the text with the program's figures put in.
        const QDir made(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../manual")));
        QFile source(made.filePath(QStringLiteral("%1.md").arg(QLatin1String(language))));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << language;
        // The folder is passed along because the source names its pictures relative to itself, and
        // MissingPictures looks them up there.
        const Document d = Parse(QString::fromUtf8(source.readAll()), made.path());
        int pictures = 0;
        for (const Block& b : d.blocks)
            if (b.kind == Kind::Picture) {
                ++pictures;
                EXPECT_TRUE(b.number.startsWith(QStringLiteral("Pictures/%1/").arg(QLatin1String(language)))) << b.number.toStdString();
                EXPECT_FALSE(b.text.isEmpty()) << b.number.toStdString();
            }
        EXPECT_GE(pictures, 8) << language;
        EXPECT_TRUE(MissingPictures(d).isEmpty()) << MissingPictures(d).join(u' ').toStdString();
        // The source's own picture count is the lower bound, so a picture that is readable on disk
        // but never reached the PDF is noticed.
        EXPECT_GE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))), pictures) << language;
    }
}

}  // namespace
}  // namespace kr7::manual

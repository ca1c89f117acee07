/*
 * Checks the defaults of PrinterProp and its three stored forms, working on memory buffers. A
 * helper supplies an object whose fields differ from the defaults, and a second helper compares
 * the fields that the binary and the typed form share. The round trips write from one object and
 * read into a fresh one, so a matching value must have come through the stored bytes. Further
 * tests cut a typed section short and pin down byte offsets and line texts.
 */
#include "core/settings/printer_prop.h"

#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/files/typed_value_file.h"
#include "core/testing/scripted_prompt.h"

#include <QBuffer>
#include <QTextStream>

#include <cstring>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// Stands in for the language texts that TypedValueFile asks for in its constructor. It answers
// with an empty text for any number, as the tests compare statuses and values and no message
// wording.
class NoTexts : public Texts {
public:
    QString Strings(int) const override { return {}; }
};

// Every field away from its default.
PrinterProp changed()
{
    PrinterProp p;
    // The letters outside ASCII make the round trips cover the character encoding too.
    p.FontName = QStringLiteral("Times Åström");
    p.FontNr = 3;
    p.Fontsize = 11;
    p.FontBold = 1;
    // A negative whole number, and below a negative single, so that the sign is covered in both
    // types.
    p.FontItalic = -1;
    p.Xo = 1.5f;
    p.Xs = -0.25f;
    p.Yo = 0.75f;
    p.Ys = 2.0f;
    p.ActivePrint = 1;
    p.preview = true;
    p.Scale_X0 = 1.5f;
    p.Scale_Y0 = 0.75f;
    p.Scale_X1 = 1.055838f;
    p.Scale_Y1 = 0.98f;
    p.Max_X = 19.7f;
    p.Max_Y = 28.35f;
    p.Min_X = 1.4f;
    p.Min_Y = 0.2f;
    p.mm_scale = 1;
    p.Status = 9;
    return p;
}

// Compares the 19 fields of the binary block. mm_scale and Status are left out because load does
// not touch them; the typed test checks those two itself. Floats are compared exactly, so a typed
// line must hold enough digits to give back the same single, for instance 1.055838.
void expectSameStored(const PrinterProp& a, const PrinterProp& b)
{
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontNr, b.FontNr);
    EXPECT_EQ(a.Fontsize, b.Fontsize);
    EXPECT_EQ(a.FontBold, b.FontBold);
    EXPECT_EQ(a.FontItalic, b.FontItalic);
    EXPECT_EQ(a.Xo, b.Xo);
    EXPECT_EQ(a.Xs, b.Xs);
    EXPECT_EQ(a.Yo, b.Yo);
    EXPECT_EQ(a.Ys, b.Ys);
    EXPECT_EQ(a.ActivePrint, b.ActivePrint);
    EXPECT_EQ(a.preview, b.preview);
    EXPECT_EQ(a.Scale_X0, b.Scale_X0);
    EXPECT_EQ(a.Scale_Y0, b.Scale_Y0);
    EXPECT_EQ(a.Scale_X1, b.Scale_X1);
    EXPECT_EQ(a.Scale_Y1, b.Scale_Y1);
    EXPECT_EQ(a.Max_X, b.Max_X);
    EXPECT_EQ(a.Max_Y, b.Max_Y);
    EXPECT_EQ(a.Min_X, b.Min_X);
    EXPECT_EQ(a.Min_Y, b.Min_Y);
}

TEST(PrinterProp, FreshHoldsTheDefaults)
{
    const PrinterProp p;
    EXPECT_EQ(p.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(p.Fontsize, 8);
    EXPECT_EQ(p.Xo + p.Xs + p.Yo + p.Ys + p.Scale_X1 + p.Scale_Y1 + p.Max_X + p.Max_Y + p.Min_X + p.Min_Y, 0.0f);
    EXPECT_FALSE(p.preview);
    EXPECT_EQ(p.ActivePrint, 0);

    // Initialize leaves the true-scale choice and the status alone.
    PrinterProp q = changed();
    // Starts from an object with changed fields, because on a fresh one a field that Initialize
    // skips could not be told from one that it resets.
    q.Initialize();
    EXPECT_EQ(q.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(q.Max_Y, 0.0f);
    EXPECT_EQ(q.mm_scale, 1);
    EXPECT_EQ(q.Status, 9);
}

TEST(PrinterProp, TypedSectionRoundTripsAllFields)
{
    ScriptedPrompt prompt;
    NoTexts texts;
    TypedValueFile out(prompt, texts);
    out.openWrite(QStringLiteral("unused"));
    PrinterProp written = changed();
    QString description = QStringLiteral("LPrints");
    EXPECT_EQ(written.filing(out, 1, description), 1);
    // One line for the description and 21 for the fields.
    EXPECT_EQ(out.bytes().count("\r\n"), 22);
    EXPECT_TRUE(out.bytes().startsWith("PrinterPropClass:\tLPrints\r\nFontName\t"));

    TypedValueFile in(prompt, texts);
    in.openReadBytes(out.bytes());
    // Holds the defaults before the read, which differ from the values in changed().
    PrinterProp read;
    QString got;
    EXPECT_EQ(read.filing(in, 2, got), 1);
    EXPECT_EQ(got, QStringLiteral("LPrints"));
    expectSameStored(read, written);
    EXPECT_EQ(read.mm_scale, 1);
    EXPECT_EQ(read.Status, 9);
}

TEST(PrinterProp, ADamagedLineEndsTheSectionAndKeepsTheRest)
{
    ScriptedPrompt prompt;
    NoTexts texts;
    TypedValueFile out(prompt, texts);
    out.openWrite(QStringLiteral("unused"));
    PrinterProp written = changed();
    QString description = QStringLiteral("LPrints");
    written.filing(out, 1, description);
    // The file ends after the font size: the bold line is the first that fails.
    const QList<QByteArray> lines = out.bytes().split('\n');
    QByteArray cut;
    // Keeps the description, FontName, FontNr and FontSize. Splitting at the line feed leaves the
    // carriage return on each piece, so adding the line feed back restores the original line end.
    for (int i = 0; i < 4; ++i)
        cut += lines[i] + '\n';

    TypedValueFile in(prompt, texts);
    in.openReadBytes(cut);
    // Scripted ahead of the read, so that the answer is ready when the failing line asks.
    prompt.answer(Answer::No);
    PrinterProp read;
    // These three values differ from the defaults and from the written ones (FontBold is 0 by
    // default and 1 in the file), so finding 5 afterwards proves that the field was neither read
    // nor reset.
    read.FontBold = 5;
    read.Xo = 3.0f;
    read.mm_scale = 2;
    QString got;
    // The status of the failed line goes up, so the settings reader reports the file as damaged.
    EXPECT_EQ(read.filing(in, 2, got), 7);
    EXPECT_EQ(read.FontName, written.FontName);
    EXPECT_EQ(read.Fontsize, written.Fontsize);
    EXPECT_EQ(read.FontBold, 5);
    EXPECT_EQ(read.Xo, 3.0f);
    EXPECT_EQ(read.mm_scale, 2);
}

TEST(PrinterProp, BinaryBlockRoundTripsWithoutScaleChoiceAndStatus)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryFile file(&buffer);
    const PrinterProp written = changed();
    EXPECT_EQ(written.StoreBin(file), 0);
    // "Times Åström" is 12 characters and the closing 0, two bytes each; then 60 bytes of numbers.
    const QByteArray bytes = buffer.data();
    ASSERT_EQ(bytes.size(), 26 + 60);
    // Yo comes before Xs: after the four 16-bit numbers, Xo then Yo.
    float yo = 0;
    // Offset 38: 26 bytes of font name, 8 for the four whole numbers and 4 for Xo.
    std::memcpy(&yo, bytes.constData() + 26 + 8 + 4, 4);
    EXPECT_EQ(yo, 0.75f);
    // preview as the Integer -1.
    EXPECT_EQ(bytes.mid(26 + 8 + 16 + 2, 2), QByteArray("\xff\xff", 2));

    // Writing left the position at the end of the buffer, and load starts wherever the position
    // is.
    buffer.seek(0);
    PrinterProp read;
    // The written object has 1 and 9 here. If the block carried these fields, the values 0 and 4
    // would not survive the load.
    read.mm_scale = 0;
    read.Status = 4;
    EXPECT_EQ(read.load(file), 0);
    expectSameStored(read, written);
    EXPECT_EQ(read.mm_scale, 0);
    EXPECT_EQ(read.Status, 4);
    // Shows that load consumes exactly the 86 bytes that StoreBin wrote, so whatever follows the
    // block in a larger file would be read from the right place.
    EXPECT_TRUE(file.atEnd());
}

TEST(PrinterProp, TextDumpWritesNineteenLines)
{
    QString text;
    QTextStream out(&text);
    PrinterProp p;
    // One negative value, so that the dump shows both the form with a sign and the form with a
    // leading blank.
    p.Xo = -1.5f;
    EXPECT_EQ(p.Save(out), 0);
    out.flush();
    // Without SkipEmptyParts the line feed after the last line would add an empty twentieth entry.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QStringLiteral("FontNAMEArial"));
    EXPECT_EQ(lines[2], QStringLiteral("FontSize 8 "));
    // Start and end are checked apart, which leaves the decimal sign between 1 and 5 open.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Xo-1")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("5 ")));
    EXPECT_EQ(lines[6], QStringLiteral("Yo 0 "));
    EXPECT_EQ(lines[10], QStringLiteral("previewFalse"));
    EXPECT_EQ(lines[18], QStringLiteral("Min_Y 0 "));
}

}  // namespace
}  // namespace kr7

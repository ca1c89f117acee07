/*
 * Pins down the byte layout of the binary format and how its reader treats short, damaged or older
 * input. Most tests write through a BinaryFile to a memory buffer, compare the raw bytes or wind
 * the buffer back, and read the fields in the order they were written, since a field carries no
 * tag or length that could find it again. Hand-made bytes stand in where the writer cannot produce
 * a case. The last tests work on disk paths, for the replacement of a target and for failed opens.
 */
#include "core/files/binary_file.h"

#include "core/base/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// Adjacent literals join into one, so expected bytes can be split by field. fromHex skips
// characters that are not hex digits: a mistyped digit shows as wrong bytes, not as an error.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// The buffer must be declared before the file, which keeps a pointer to it and is destroyed first.
// The file does not own the buffer, so closing the file leaves the buffer alone.
struct Memory {
    QBuffer buffer;
    BinaryFile file{&buffer};
    Memory() { buffer.open(QIODevice::ReadWrite); }
    explicit Memory(const QByteArray& bytes)
    {
        // QBuffer refuses new data while it is open, so the bytes go in first.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
    }
    QByteArray bytes() const { return buffer.data(); }
};

TEST(BinaryFile, NumbersAreLittleEndianWithTheProgramsWidths)
{
    Memory m;
    m.file.writeInteger(-2);
    m.file.writeBoolean(true);
    m.file.writeBoolean(false);
    m.file.writeLong(0x01020304);
    m.file.writeSingle(1.0f);
    m.file.writeDate(36526.5);  // 1 January 2000, noon
    // Field by field: -2 is FFFE, true is -1 (FFFF), 1.0f is 3F800000 and 36526.5 is
    // 40E1D5D000000000, each with its lowest byte first.
    EXPECT_EQ(m.bytes(), hex("feff" "ffff" "0000" "04030201" "0000803f" "00000000d0d5e140"));

    // Writing and reading share the buffer's one position; without the seek the first read would
    // start at the end and throw.
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readInteger(), -2);
    EXPECT_TRUE(m.file.readBoolean());
    EXPECT_FALSE(m.file.readBoolean());
    EXPECT_EQ(m.file.readLong(), 0x01020304);
    EXPECT_EQ(m.file.readSingle(), 1.0f);
    EXPECT_EQ(m.file.readDate(), 36526.5);
}

TEST(BinaryFile, NegativeNumbersAndDoublesKeepTheirBitPatterns)
{
    Memory m;
    m.file.writeLong(-1);
    m.file.writeSingle(-2.5f);
    m.file.writeDouble(-0.5);
    m.file.writeInteger(-32768);
    EXPECT_EQ(m.bytes(), hex("ffffffff" "000020c0" "000000000000e0bf" "0080"));

    m.buffer.seek(0);
    EXPECT_EQ(m.file.readLong(), -1);
    EXPECT_EQ(m.file.readSingle(), -2.5f);
    EXPECT_EQ(m.file.readDouble(), -0.5);
    EXPECT_EQ(m.file.readInteger(), -32768);
}

TEST(BinaryFile, AnyNonZeroIntegerReadsAsTrue)
{
    // The Integer 1, not the -1 that writeBoolean makes for true.
    Memory m(hex("0100"));
    EXPECT_TRUE(m.file.readBoolean());
}

TEST(BinaryFile, ReadingPastTheEndIsAFileError)
{
    // Three bytes hold one Integer and half of another: the second read gets one byte of two,
    // which counts as past the end.
    Memory m(hex("010203"));
    EXPECT_EQ(m.file.readInteger(), 0x0201);
    try {
        m.file.readInteger();
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), FileError::InputPastEndOfFile);
    }
}

TEST(BinaryFile, AClosedFileIsAnError)
{
    BinaryFile f;
    EXPECT_THROW(f.writeInteger(1), FileError);
    // A string read accepts the end of the file as the end of its field, but the check for an open
    // device comes first and still throws.
    EXPECT_THROW(f.readString(), FileError);
}

TEST(StringField, PlainTextIsOneCodePerCharacterAndATerminator)
{
    Memory m;
    m.file.writeString(QStringLiteral("AB"));
    m.file.writeString(QString());
    EXPECT_EQ(m.bytes(), hex("41004200" "0000" "0000"));
}

TEST(StringField, EveryCharacterOfTheCodePageButControlsRoundTrips)
{
    QString all;
    for (int code = 32; code < 256; ++code) {
        // Codes 80 to 9F are skipped here because their characters have other Unicode numbers
        // (code 80 is U+20AC); they are added as literals below.
        const QChar c = QChar(static_cast<char16_t>(code >= 0x80 && code < 0xA0 ? 0 : code));
        if (!c.isNull())
            all.append(c);
    }
    all += QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    all += QStringLiteral("åäöÅÄÖ é°");
    Memory m;
    m.file.writeString(all);
    const QByteArray bytes = m.bytes();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through unsigned char keeps a byte of 128 or more from being sign-extended over
        // the other half.
        const auto code = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
        // Only the last pair, the terminator, may be 0; a 0 earlier would cut the field short.
        EXPECT_GE(code, i + 2 < bytes.size() ? 1 : 0);
    }
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readString(), all);
    EXPECT_TRUE(m.file.atEnd());
}

TEST(StringField, SwedishLettersUseTheirOwnCodesAndOtherHighCharactersOneEscape)
{
    Memory m;
    m.file.writeString(QStringLiteral("åé"));
    const QByteArray b = m.bytes();
    // Two codes and the terminator. å is 16 (bytes 10 00); é is 233, so 1 + 128 * (233 - 127) =
    // 13569 (bytes 01 35).
    ASSERT_EQ(b.size(), 6);
    EXPECT_LT(static_cast<unsigned char>(b[0]), 32);
    EXPECT_EQ(b[1], 0);
    const int escape = static_cast<unsigned char>(b[2]) | (static_cast<unsigned char>(b[3]) << 8);
    EXPECT_GE(escape / 128, 1);  // one code, in the escape form
}

TEST(StringField, ControlCharactersAndCharactersOutsideTheCodePageDoNotTravel)
{
    Memory m;
    m.file.writeString(QStringLiteral("a\tb\rc") + QChar(0x3A9));
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readString(), QStringLiteral("a~b~c?"));
}

// A code whose half stands for a control character (a NUL low half, code 5) reads as "~", as the writer
// writes a control character: the text then writes and reads back the same (found by the climate-control
// system fuzz target, where a NUL read from a text came back as "~" and moved the fields after it).
TEST(StringField, CodesOfControlCharactersReadAsTheWriterWritesThem)
{
    EXPECT_EQ(DecodeFileChar(128 * 'z'), QStringLiteral("~z"));
    EXPECT_EQ(DecodeFileChar(5), QStringLiteral("~"));
    EXPECT_EQ(DecodeFileChar(97 + 128 * 3), QStringLiteral("a~"));
    for (const std::int16_t code : {std::int16_t(128 * 'z'), std::int16_t(5), std::int16_t(97 + 128 * 3)}) {
        Memory m;
        // Raw codes and a terminator are laid down as Integers, because writeString never makes
        // such codes. The second pass may store other bytes ("~z" becomes two codes), but the text
        // must stay the same.
        m.file.writeInteger(code);
        m.file.writeInteger(0);
        m.buffer.seek(0);
        const QString read = m.file.readString();
        Memory again;
        again.file.writeString(read);
        again.buffer.seek(0);
        EXPECT_EQ(again.file.readString(), read) << code;
    }
}

TEST(StringField, TwoCharacterCodesOfOlderWritersAreRead)
{
    // low part 'a' (97), high part 'b' (98), then a substituted letter in the high part.
    EXPECT_EQ(DecodeFileChar(97 + 128 * 98), QStringLiteral("ab"));
    // ö has the substitute 18, so the code is 97 + 128 * 18 = 2401, and the high half 18 must be
    // turned back into the letter.
    EXPECT_EQ(DecodeFileChar(static_cast<std::int16_t>(97 + 128 * EncodeFileChar(QChar(u'ö')))), QStringLiteral("aö"));
}

TEST(StringField, OnlyTheCodeZeroOrTheEndOfTheFileEndsTheField)
{
    Memory m(hex("4100" "0080" "4200" "0000" "4300" "0000"));
    EXPECT_EQ(m.file.readString(), QStringLiteral("A~?B"));  // 0x8000: a NUL half and a code beyond the page
    EXPECT_EQ(m.file.readString(), QStringLiteral("C"));
    // No terminator: the failed read of a third code ends the field without an error.
    Memory end(hex("41004200"));
    EXPECT_EQ(end.file.readString(), QStringLiteral("AB"));
}

// A code with bit 15 set is no code of any writer: it comes from a damaged byte (the high byte of a
// character of a place name, xor 128, 200 or 255). Read as unsigned it is one character the code page
// lacks, and the field ends at its own 0, so the next field is read where it begins.
TEST(StringField, ACodeWithBit15SetIsOneCharacterAndTheNextFieldStaysInStep)
{
    for (const int damage : {128, 200, 255}) {
        Memory m;
        m.file.writeString(QStringLiteral("Göteborg"));
        // A number behind the text shows whether the reader is still in step; 201605 is exact in a
        // Single, so it can be compared for equality.
        m.file.writeSingle(201605.0f);
        QByteArray bytes = m.bytes();
        // The high byte of "G" (0047) is 0, so damage 128 gives 8047: low half 71, still "G", and
        // high half 256, beyond the page. The other two give 400 and 510.
        bytes[1] = static_cast<char>(bytes[1] ^ damage);
        Memory damaged(bytes);
        EXPECT_EQ(damaged.file.readString(), QStringLiteral("G?öteborg")) << damage;
        EXPECT_EQ(damaged.file.readSingle(), 201605.0f) << damage;
    }
    // The escape form and the second character of a code beyond the page read alike, and what is read
    // writes and reads back the same.
    EXPECT_EQ(DecodeFileChar(1 + 128 * 200), QStringLiteral("?"));
    EXPECT_EQ(DecodeFileChar(0xFF47), QStringLiteral("G?"));
    Memory again;
    again.file.writeString(DecodeFileChar(0xC847));
    again.buffer.seek(0);
    EXPECT_EQ(again.file.readString(), QStringLiteral("G?"));
}

TEST(StringField, LineBreaksTravelAsBreakTags)
{
    Memory m;
    // CR LF has to be replaced before LF CR: the other order would take the middle pair first and
    // leave three breaks instead of two.
    m.file.writeText(QStringLiteral("a\r\n\r\nb"));
    m.file.writeText(QStringLiteral("c\nd\n\re\rf"));
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readString(), QStringLiteral("a</br></br>b"));
    // readString shows the tags as stored. All four kinds of break became the same tag, so the
    // original kind is lost and readText gives CR LF for each.
    EXPECT_EQ(m.file.readString(), QStringLiteral("c</br>d</br>e</br>f"));
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readText(), QStringLiteral("a\r\n\r\nb"));
}

TEST(StringField, DecimalTextTakesTheSettingsDecimalSign)
{
    Memory m;
    m.file.writeString(QStringLiteral("1.5;2.25"));
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readDecimalText(QStringLiteral("."), QStringLiteral(",")), QStringLiteral("1,5;2,25"));
}

TEST(CodedString, EveryCodeFrom1To255RoundTrips)
{
    QString all;
    // Code 0 is left out because it ends the field. "x" stands in for 80 to 9F, where the
    // character of the same number is mostly not in the page.
    for (int code = 1; code < 256; ++code)
        all.append(QChar(static_cast<char16_t>(code >= 0x80 && code < 0xA0 ? 'x' : code)));
    Memory m;
    m.file.writeCodedString(all);
    EXPECT_EQ(m.bytes().size(), all.size() + 1);
    EXPECT_NE(m.bytes().left(40), QByteArray("\x01\x02"));
    m.buffer.seek(0);
    EXPECT_EQ(m.file.readCodedString(), all);
}

TEST(CodedString, TheSubstitutionIsOneToOneAndKeepsControlBytes)
{
    std::array<bool, 256> seen{};
    for (int b = 0; b < 256; ++b) {
        const auto c = EncodeCodedByte(static_cast<std::uint8_t>(b));
        // A repeated code would mean two bytes that cannot be told apart on reading. The inverse
        // works because 5 * 45 = 225, which is 1 modulo 224: 75 is coded as 40 and comes back as
        // 75.
        EXPECT_FALSE(seen[c]);
        seen[c] = true;
        EXPECT_EQ(DecodeCodedByte(c), b);
        // Since bytes from 32 up never land below 32, no character can turn into the terminating
        // 0.
        if (b < 32)
            EXPECT_EQ(c, b);
        else
            EXPECT_GE(c, 32);
    }
}

TEST(CodedString, EmptyAndUnterminatedFields)
{
    Memory m;
    m.file.writeCodedString(QString());
    EXPECT_EQ(m.bytes(), hex("00"));
    QByteArray last;
    last.append(static_cast<char>(EncodeCodedByte('K'))).append(static_cast<char>(EncodeCodedByte('R')));
    Memory u(last);
    EXPECT_EQ(u.file.readCodedString(), QStringLiteral("KR"));
}

TEST(BinaryFile, WritingReplacesTheFileOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.bin"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        // The inner scope matters: the destructor drops the temporary file before the target is
        // checked.
        BinaryFile f;
        ASSERT_TRUE(f.open(path, BinaryFile::Mode::Write));
        f.writeInteger(7);
        // destroyed without commit: the old file stays
    }
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old"));
    // Closed before the target is replaced, as an open handle can block that on some systems.
    check.close();

    BinaryFile f;
    ASSERT_TRUE(f.open(path, BinaryFile::Mode::Write));
    f.writeInteger(7);
    ASSERT_TRUE(f.commit());
    BinaryFile r;
    ASSERT_TRUE(r.open(path, BinaryFile::Mode::Read));
    // Two bytes, not the three of "old": the contents are replaced, not overwritten in part.
    EXPECT_EQ(r.size(), 2);
    EXPECT_EQ(r.readInteger(), 7);
    // Neither the abandoned write nor the committed one leaves its temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(BinaryFile, OpeningAMissingFileGivesAReason)
{
    BinaryFile f;
    EXPECT_FALSE(f.open(QStringLiteral("/nonexistent/dir/x.bin"), BinaryFile::Mode::Read));
    EXPECT_FALSE(f.errorString().isEmpty());
    EXPECT_FALSE(f.open(QStringLiteral("/nonexistent/dir/x.bin"), BinaryFile::Mode::Write));
}

TEST(BinaryFile, AFailedOpenLeavesNoFileToWriteTo)
{
    BinaryFile f;
    EXPECT_FALSE(f.open(QStringLiteral("/nonexistent/dir/x.bin"), BinaryFile::Mode::Write));
    EXPECT_FALSE(f.errorString().isEmpty());
    // The failed open dropped its file and set no device, so the write throws instead of
    // vanishing.
    EXPECT_THROW(f.writeInteger(1), FileError);
    // Without a file being written, commit() reports whether there is a device at all, which is
    // false here.
    EXPECT_FALSE(f.commit());
}

}  // namespace
}  // namespace kr7

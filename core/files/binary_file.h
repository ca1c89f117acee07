// One reader/writer for the program's binary files. Numbers are little-endian: Integer 2 bytes,
// Long and Single 4, Double and Date 8, Boolean as the Integer -1 or 0. Texts are written in one of
// two string forms:
//
// String field (writeString/readString): one 16-bit code per character, then the code 0.
// Characters are first taken to their Windows-1252 code (0..255), then coded as follows:
//
//   character            code written
//   å ä ö Å Ä Ö          16 17 18 19 20 21 (fixed substitutes)
//   other code >= 128    1 + 128 * (code - 127): the escape form, low 7 bits = the marker 1, high
//                        part = the code less the offset 127 (1..128)
//   control code < 32    126 ("~"): control characters are not carried
//   any other code       the code itself (32..127)
//
// Every code written lies in 1..16385. Reading takes every code as unsigned (0..65535), a code c > 0
// as: when c % 128 is the marker 1, the character of code c / 128 + 127; otherwise the character of
// c % 128 and, when c / 128 is not 0, the character of c / 128 after it (a form this writer never
// makes), each substitute read back as its letter. A character code above 255, which only a damaged
// file holds (a code with bit 15 set, say), reads as "?": the field goes on to its 0, so a damaged
// character never puts the fields after it out of step. The code 0, or the end of the file, ends the
// field. Every character of Windows-1252 but the control characters reads back unchanged; characters
// outside the code page are stored as "?".
//
// Coded string (writeCodedString/readCodedString): one byte per character, then the byte 0, used by
// the geometry and construction records. Bytes below 32 are written as they are; the bytes 32..255
// are exchanged by the fixed permutation b -> 32 + (5 * (b - 32) + 17) mod 224, read back through
// its inverse b -> 32 + (45 * (b' - 32 - 17)) mod 224.
//
// Errors are thrown as kr7::FileError: reading past the end (62) except inside a string (which ends
// there), a failed write (57), use of a file that is not open (52).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>

class QSaveFile;
class QFile;

namespace kr7 {

// The character mapping of the string field, one character at a time.
std::int16_t EncodeFileChar(QChar c);
// One or (from older writers) two characters; empty for the code 0.
QString DecodeFileChar(std::uint16_t code);

// The byte substitution of the coded string.
std::uint8_t EncodeCodedByte(std::uint8_t plain);
std::uint8_t DecodeCodedByte(std::uint8_t coded);

class BinaryFile {
public:
    enum class Mode {
        Read,   // an existing file, from its first byte
        Write,  // new contents, written to a temporary file that commit() renames over the target
    };

    BinaryFile();
    // Works on a device that the caller opened and owns (a QBuffer in memory, for example).
    explicit BinaryFile(QIODevice* device);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // False (with errorString) when the file cannot be opened.
    bool open(const QString& path, Mode mode);
    // Write mode: puts the written file in place of the target. False when that fails; the target is
    // then unchanged. A file closed or destroyed without commit() leaves the target unchanged.
    bool commit();
    void close();

    bool isOpen() const;
    QString fileName() const { return path_; }
    QString errorString() const { return error_; }
    qint64 pos() const;
    qint64 size() const;
    bool atEnd() const;
    bool seek(qint64 position);

    void writeInteger(std::int16_t value);
    void writeLong(std::int32_t value);
    void writeSingle(float value);
    void writeDouble(double value);
    void writeDate(double serial) { writeDouble(serial); }
    void writeBoolean(bool value) { writeInteger(value ? -1 : 0); }
    void writeByte(std::uint8_t value);
    void writeBytes(const QByteArray& bytes);

    std::int16_t readInteger();
    std::int32_t readLong();
    float readSingle();
    double readDouble();
    // The byte of the first Single or Double read since the file was opened that is no finite number, or
    // -1. No writer of the program puts one where a number is meant: a reader that cannot bring such a
    // value into range refuses the file there.
    qint64 firstNonFiniteAt() const { return firstNonFiniteAt_; }
    double readDate() { return readDouble(); }
    // -1 is true, 0 false; any other number counts as true.
    bool readBoolean() { return readInteger() != 0; }
    std::uint8_t readByte();
    QByteArray readBytes(qint64 count);

    // String field (PutStringToFile / GetStringFromFile).
    void writeString(const QString& text);
    QString readString();
    // String field whose line breaks travel as "</br>" (PutTextToFile / GetTextFromFile); a text
    // read back has carriage return and line feed for each "</br>".
    void writeText(const QString& text);
    QString readText();
    // String field of a number stored as text: every fileDecimal becomes settingsDecimal.
    QString readDecimalText(const QString& fileDecimal, const QString& settingsDecimal);

    // Coded string (PutCodedString / GetCodedString).
    void writeCodedString(const QString& text);
    QString readCodedString();

    // Line breaks to "</br>" and back, as the text fields store them.
    static QString lineBreaksToTags(const QString& text);
    static QString tagsToLineBreaks(const QString& text);

private:
    QIODevice& device() const;
    void put(const char* data, qint64 size);
    void get(char* data, qint64 size);
    // False at the end of the file.
    bool tryGet(char* data, qint64 size);
    // A number's bytes in the file's order (little-endian); Single and Double travel as their bit pattern.
    template <typename T> void putNumber(T value);
    template <typename T> T getNumber();

    QIODevice* device_ = nullptr;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QSaveFile> saveFile_;
    QString path_;
    QString error_;
    qint64 firstNonFiniteAt_ = -1;
};

}  // namespace kr7

#include "core/files/binary_file.h"

#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <cmath>
#include <bit>
#include <cstring>
#include <type_traits>

namespace kr7 {

namespace {

// Substitute codes of å ä ö Å Ä Ö, in this order.
constexpr std::array<char16_t, 6> kLetters = {u'å', u'ä', u'ö', u'Å', u'Ä', u'Ö'};
constexpr std::array<int, 6> kSubstitute = {16, 17, 18, 19, 20, 21};
constexpr int kEscapeMarker = 1;
constexpr int kEscapeOffset = 127;
constexpr int kTilde = 126;

QChar substituteBack(int code)
{
    for (std::size_t i = 0; i < kSubstitute.size(); ++i)
        if (kSubstitute[i] == code)
            return QChar(kLetters[i]);
    return ansiChar(code);
}

const QString kBreakTag = QStringLiteral("</br>");

}  // namespace

std::int16_t EncodeFileChar(QChar c)
{
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        if (c.unicode() == kLetters[i])
            return static_cast<std::int16_t>(kSubstitute[i]);
    const int code = ansiCode(c);
    if (code >= 128)
        return static_cast<std::int16_t>(kEscapeMarker + 128 * (code - kEscapeOffset));
    if (code < 32)
        return kTilde;
    return static_cast<std::int16_t>(code);
}

QString DecodeFileChar(std::uint16_t code)
{
    if (code == 0)
        return {};
    const int low = code % 128;
    const int high = code / 128;
    // No writer makes a character code beyond the code page (a code with bit 15 set is one): such a
    // code comes from a damaged file and reads as a character the page lacks ("?"), so that the field
    // and everything after it stay in step.
    if (low == kEscapeMarker && high > 0)
        return QString(high + kEscapeOffset <= 255 ? ansiChar(high + kEscapeOffset) : QChar(u'?'));
    // A half that stands for a control character reads as the writer writes such a character ("~"): a
    // control character read would be written as another text, and a field read, written and read
    // again would differ (the widths of later fields follow some texts' lengths).
    auto half = [](int part) {
        if (part > 255)
            return QChar(u'?');
        const QChar c = substituteBack(part);
        return c.unicode() < 32 ? QChar(kTilde) : c;
    };
    QString out(half(low));
    if (high != 0)
        out.append(half(high));
    return out;
}

std::uint8_t EncodeCodedByte(std::uint8_t plain)
{
    if (plain < 32)
        return plain;
    return static_cast<std::uint8_t>(32 + (5 * (plain - 32) + 17) % 224);
}

std::uint8_t DecodeCodedByte(std::uint8_t coded)
{
    if (coded < 32)
        return coded;
    return static_cast<std::uint8_t>(32 + (45 * (coded - 32 - 17 + 224)) % 224);
}

BinaryFile::BinaryFile() = default;

BinaryFile::BinaryFile(QIODevice* device) : device_(device) {}

BinaryFile::~BinaryFile()
{
    close();
}

bool BinaryFile::open(const QString& path, Mode mode)
{
    close();
    path_ = path;
    error_.clear();
    firstNonFiniteAt_ = -1;
    // The file becomes the device, or its error is kept and it is dropped.
    auto openAsDevice = [this](auto& file, QIODevice::OpenMode how) {
        if (!file->open(how)) {
            error_ = file->errorString();
            file.reset();
            return false;
        }
        device_ = file.get();
        return true;
    };
    if (mode == Mode::Read) {
        file_ = std::make_unique<QFile>(path);
        return openAsDevice(file_, QIODevice::ReadOnly);
    }
    saveFile_ = std::make_unique<QSaveFile>(path);
    return openAsDevice(saveFile_, QIODevice::WriteOnly);
}

bool BinaryFile::commit()
{
    if (!saveFile_)
        return device_ != nullptr;
    const bool ok = CommitSaveFile(*saveFile_, &error_);
    saveFile_.reset();
    device_ = nullptr;
    return ok;
}

void BinaryFile::close()
{
    if (saveFile_) {
        saveFile_->cancelWriting();
        saveFile_.reset();  // QSaveFile removes its temporary file
        device_ = nullptr;
    }
    if (file_) {
        file_->close();
        file_.reset();
        device_ = nullptr;
    }
}

bool BinaryFile::isOpen() const
{
    return device_ != nullptr && device_->isOpen();
}

QIODevice& BinaryFile::device() const
{
    if (!isOpen())
        throw FileError(FileError::BadFileNameOrNumber, path_);
    return *device_;
}

qint64 BinaryFile::pos() const { return device().pos(); }
qint64 BinaryFile::size() const { return device().size(); }
bool BinaryFile::atEnd() const { return device().atEnd(); }
bool BinaryFile::seek(qint64 position) { return device().seek(position); }

void BinaryFile::put(const char* data, qint64 size)
{
    // A disk that fills up takes part of a write and says nothing; the next write gets the system's
    // reason, which the error carries.
    QIODevice& d = device();
    qint64 done = 0;
    while (done < size) {
        const qint64 n = d.write(data + done, size - done);
        if (n <= 0)
            throw FileError(FileError::DeviceIoError,
                            path_.isEmpty() ? d.errorString() : path_ + QStringLiteral(": ") + d.errorString());
        done += n;
    }
}

bool BinaryFile::tryGet(char* data, qint64 size)
{
    QIODevice& d = device();
    const qint64 start = d.pos();
    const qint64 got = d.read(data, size);
    if (got == size)
        return true;
    if (got > 0 && !d.isSequential())
        d.seek(start + got);
    return false;
}

void BinaryFile::get(char* data, qint64 size)
{
    if (!tryGet(data, size))
        throw FileError(FileError::InputPastEndOfFile, path_);
}

namespace {

// The unsigned type of a number's size, whose bit pattern travels in the file.
template <typename T>
using NumberBits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

}  // namespace

template <typename T>
void BinaryFile::putNumber(T value)
{
    char b[sizeof(T)];
    qToLittleEndian(std::bit_cast<NumberBits<T>>(value), b);
    put(b, sizeof(T));
}

template <typename T>
T BinaryFile::getNumber()
{
    char b[sizeof(T)];
    get(b, sizeof(T));
    return std::bit_cast<T>(qFromLittleEndian<NumberBits<T>>(b));
}

void BinaryFile::writeInteger(std::int16_t value) { putNumber(value); }
void BinaryFile::writeLong(std::int32_t value) { putNumber(value); }
void BinaryFile::writeSingle(float value) { putNumber(value); }
void BinaryFile::writeDouble(double value) { putNumber(value); }

void BinaryFile::writeByte(std::uint8_t value)
{
    const char b = static_cast<char>(value);
    put(&b, 1);
}

void BinaryFile::writeBytes(const QByteArray& bytes)
{
    put(bytes.constData(), bytes.size());
}

std::int16_t BinaryFile::readInteger() { return getNumber<std::int16_t>(); }
std::int32_t BinaryFile::readLong() { return getNumber<std::int32_t>(); }
float BinaryFile::readSingle()
{
    const float x = getNumber<float>();
    if (!std::isfinite(x) && firstNonFiniteAt_ < 0)
        firstNonFiniteAt_ = pos() - 4;
    return x;
}

double BinaryFile::readDouble()
{
    const double x = getNumber<double>();
    if (!std::isfinite(x) && firstNonFiniteAt_ < 0)
        firstNonFiniteAt_ = pos() - 8;
    return x;
}

std::uint8_t BinaryFile::readByte()
{
    char b;
    get(&b, 1);
    return static_cast<std::uint8_t>(b);
}

QByteArray BinaryFile::readBytes(qint64 count)
{
    QByteArray bytes(count, '\0');
    get(bytes.data(), count);
    return bytes;
}

void BinaryFile::writeString(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(2 * (text.size() + 1));
    char b[2];
    for (QChar c : text) {
        qToLittleEndian(EncodeFileChar(c), b);
        bytes.append(b, 2);
    }
    bytes.append('\0').append('\0');
    put(bytes.constData(), bytes.size());
}

QString BinaryFile::readString()
{
    QString out;
    char b[2];
    while (tryGet(b, 2)) {
        // Every code is read as unsigned: only the code 0 ends the field.
        const auto code = qFromLittleEndian<std::uint16_t>(b);
        if (code == 0)
            break;
        out += DecodeFileChar(code);
    }
    return out;
}

QString BinaryFile::lineBreaksToTags(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), kBreakTag);
    t.replace(QStringLiteral("\n\r"), kBreakTag);
    t.replace(QChar('\n'), kBreakTag);
    t.replace(QChar('\r'), kBreakTag);
    return t;
}

QString BinaryFile::tagsToLineBreaks(const QString& text)
{
    QString t = text;
    t.replace(kBreakTag, QStringLiteral("\r\n"));
    return t;
}

void BinaryFile::writeText(const QString& text)
{
    writeString(lineBreaksToTags(text));
}

QString BinaryFile::readText()
{
    return tagsToLineBreaks(readString());
}

QString BinaryFile::readDecimalText(const QString& fileDecimal, const QString& settingsDecimal)
{
    QString t = readString();
    if (!fileDecimal.isEmpty())
        t.replace(fileDecimal, settingsDecimal);
    return t;
}

void BinaryFile::writeCodedString(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 1);
    for (QChar c : text)
        bytes.append(static_cast<char>(EncodeCodedByte(static_cast<std::uint8_t>(ansiCode(c)))));
    bytes.append('\0');
    put(bytes.constData(), bytes.size());
}

QString BinaryFile::readCodedString()
{
    QString out;
    char b;
    while (tryGet(&b, 1) && b != '\0')
        out.append(ansiChar(DecodeCodedByte(static_cast<std::uint8_t>(b))));
    return out;
}

}  // namespace kr7

/*
 * Loads a text file into memory and answers questions about it by key: a search picks the line,
 * the split sign cuts it into fields, and numeric fields are converted to the kind of the caller's
 * variable. The searches share one remembered line, so even a read that changes none of its
 * outputs can move the place where the next search starts. Loading swaps in the new lines only
 * after they have passed the size check, and leaves the remembered line as it was.
 */
#include "core/files/file_reader.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/numbers/num_value.h"

#include <QFile>
#include <QFileInfo>

namespace kr7 {

namespace {

// The leading number of a text, stored in the kind the variable holds (a number when it holds none).
void storeNumber(DynamicValue& target, const QString& text)
{
    // The kind is looked at before the assignment and the new value is built in that same kind, so
    // a variable can be reused for many reads without changing type. Kinds without a case of their
    // own end up holding the double.
    const double v = Val(text);
    switch (target.kind()) {
    case DynamicValue::Kind::Integer: target = DynamicValue(CInt(v)); break;
    case DynamicValue::Kind::Long: target = DynamicValue(CLng(v)); break;
    case DynamicValue::Kind::Single: target = DynamicValue(CSng(v)); break;
    default: target = DynamicValue(v); break;
    }
}


}  // namespace

FileReader::FileReader(Prompt& prompt) : prompt_(prompt)
{
    lines_.append(QString());
}

QString FileReader::ArrayStr(const QString& text, std::int16_t index)
{
    return text + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Matches the beginning of a line, so the key "A" also finds a line "A2¤3"; a caller who wants
// just "A" puts the split sign into the key. A search that fails leaves the current line where it
// was.
std::int32_t FileReader::FindKeyLine(const QString& key)
{
    const auto matches = [&](std::int32_t i) { return lines_[i].startsWith(key); };
    // Starts on the current line itself, not after it, so several fields of one line can be read
    // by asking for the same key again.
    for (std::int32_t i = current_; i <= count_; ++i)
        if (matches(i)) {
            current_ = i;
            return i;
        }
    for (std::int32_t i = 1; i <= std::min(current_ + 1, count_); ++i)
        if (matches(i)) {
            current_ = i;
            return i;
        }
    return -1;
}

// Skips k - 1 split signs, then takes the text up to the next one or the end of the line. In
// "Serie(3)¤12.5¤Heating" field 2 is "12.5", field 3 is "Heating" and field 4 is empty, because
// the third sign is not found.
QString FileReader::FieldOfLine(const QString& line, const QString& splitSign, int k)
{
    if (splitSign.isEmpty())
        return {};
    qsizetype start = 0;
    for (int sign = 1; sign <= k - 1; ++sign) {
        const qsizetype at = line.indexOf(splitSign, start);
        if (at < 0)
            return {};
        start = at + splitSign.size();
    }
    const qsizetype end = line.indexOf(splitSign, start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

QString FileReader::ReadStr(const QString& TextToSearchFor, const QString& Splitsign)
{
    const std::int32_t i = FindKeyLine(TextToSearchFor);
    return i < 0 ? QString() : FieldOfLine(lines_[i], Splitsign, 2);
}

std::optional<QString> FileReader::ReadRest(const QString& TextToSearchFor, const QString& Splitsign)
{
    const std::int32_t i = FindKeyLine(TextToSearchFor);
    // An empty split sign counts as nothing found, though the search has already moved the current
    // line. A line that has the key but no split sign gives an empty text instead, so the caller
    // can tell the two apart.
    if (i < 0 || Splitsign.isEmpty())
        return std::nullopt;
    const qsizetype at = lines_[i].indexOf(Splitsign);
    return at < 0 ? QString() : lines_[i].mid(at + Splitsign.size());
}

QString FileReader::ReadStrA(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign)
{
    // The closing bracket is part of the key, which keeps index 1 from matching the line of index
    // 10.
    return ReadStr(ArrayStr(TextToSearchFor, index), Splitsign);
}

void FileReader::GetData_Font(const QString& TextToSearchFor, const QString& Splitsign, QString& FontName,
                              DynamicValue& Fontsize, DynamicValue& FontEffekt, DynamicValue& FontColor,
                              DynamicValue& FontStyle)
{
    const std::int32_t i = FindKeyLine(TextToSearchFor);
    // The defaults stand in for a missing line only; a line with too few fields passes empty texts
    // on for the fields it lacks.
    if (i < 0) {
        FontName = QStringLiteral("Arial");
        storeNumber(Fontsize, QStringLiteral("10"));
        storeNumber(FontEffekt, QStringLiteral("0"));
        storeNumber(FontColor, QStringLiteral("0"));
        storeNumber(FontStyle, QStringLiteral("0"));
        return;
    }
    const QString& line = lines_[i];
    FontName = FieldOfLine(line, Splitsign, 2);
    storeNumber(Fontsize, FieldOfLine(line, Splitsign, 3));
    storeNumber(FontEffekt, FieldOfLine(line, Splitsign, 4));
    storeNumber(FontColor, FieldOfLine(line, Splitsign, 5));
    storeNumber(FontStyle, FieldOfLine(line, Splitsign, 6));
}

void FileReader::GetData_Index(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign,
                               DynamicValue& value, QString& text)
{
    const std::int32_t i = FindKeyLine(ArrayStr(TextToSearchFor, index));
    if (i < 0)
        return;
    storeNumber(value, FieldOfLine(lines_[i], Splitsign, 2));
    text = FieldOfLine(lines_[i], Splitsign, 3);
}

void FileReader::GetData_Scale(const QString& TextToSearchFor, std::int16_t index, const QString& Splitsign,
                               DynamicValue& Xmin, DynamicValue& Ymin, DynamicValue& Xmax, DynamicValue& Ymax)
{
    const std::int32_t i = FindKeyLine(ArrayStr(TextToSearchFor, index));
    if (i < 0)
        return;
    storeNumber(Xmin, FieldOfLine(lines_[i], Splitsign, 2));
    storeNumber(Ymin, FieldOfLine(lines_[i], Splitsign, 3));
    storeNumber(Xmax, FieldOfLine(lines_[i], Splitsign, 4));
    storeNumber(Ymax, FieldOfLine(lines_[i], Splitsign, 5));
}

void FileReader::load(const QString& fileName)
{
    QFile f(fileName);
    // The isFile() test turns away folders as well as missing paths.
    if (!QFileInfo(fileName).isFile() || !f.open(QIODevice::ReadOnly)) {
        prompt_.inform(missing_ ? missing_(fileName) : QStringLiteral("Cant find the file:") + fileName);
        return;
    }
    QStringList read = splitTextLines(fromAnsi(f.readAll()));
    // Checked before lines_ is touched, so the exception leaves the old contents usable.
    if (read.size() > MaxLines)
        throw SubscriptError(QStringLiteral("%1: more than %2 lines").arg(fileName).arg(MaxLines));
    read.prepend(QString());
    lines_ = std::move(read);
    count_ = static_cast<std::int32_t>(lines_.size() - 1);
}

}  // namespace kr7

/*
 * Writes and reads files of one key and value per line, converting between program variables and
 * text. On writing, the type text picks the form of the value; on reading, the kind of the
 * variable decides how the text is stored. Fields are matched by their order alone, so reading
 * calls must follow the sequence of the writing calls. A file is held in memory as a whole:
 * opening for reading fills a list of lines, and written lines collect in a byte buffer until the
 * commit. Numbers are formatted under the C locale, so a file does not depend on the user's
 * regional settings.
 */
#include "core/files/typed_value_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"

#include <QFile>


namespace kr7 {

namespace {

const QString kNotImplemented = QStringLiteral("Type %1 is not implemented");

// The corrupt-file question and its title come from the built-in start-up text list, not from a
// language file: the settings file is read before any language file is.
constexpr int kCorruptFileQuestion = 50;
constexpr int kCorruptFileTitle = 51;


// The value of a variable as a number, for the type texts that write numbers.
double numberOf(const ValueRef& value)
{
    // A Boolean counts as -1 when true. A FileHandledObject has no number and raises
    // TypeMismatchError.
    return std::visit(ValueVisitor{
                          [](std::int16_t* v) { return double(*v); },
                          [](std::int32_t* v) { return double(*v); },
                          [](float* v) { return double(*v); },
                          [](double* v) { return *v; },
                          [](bool* v) { return *v ? -1.0 : 0.0; },
                          [](QString* v) { return DynamicValue(*v).toDouble(QLocale::c()); },
                          [](DateRef v) { return *v.serial; },
                          [](FileHandledObject* o) -> double { throw TypeMismatchError(o->typeName()); },
                          [](DynamicValue* v) { return v->toDouble(QLocale::c()); },
                      },
                      value.ref());
}

// The exact words "True" and "False" are recognised first, in a plain string or in a DynamicValue
// that holds one. Everything else is judged as a number, where any value but 0 is true: an Integer
// flag of -1 gives true.
bool boolOf(const ValueRef& value)
{
    if (auto* b = std::get_if<bool*>(&value.ref()))
        return **b;
    if (auto* s = std::get_if<QString*>(&value.ref())) {
        if (**s == QLatin1String("True"))
            return true;
        if (**s == QLatin1String("False"))
            return false;
    }
    if (auto* d = std::get_if<DynamicValue*>(&value.ref())) {
        if ((*d)->kind() == DynamicValue::Kind::String) {
            const QString& s = (*d)->string();
            if (s == QLatin1String("True"))
                return true;
            if (s == QLatin1String("False"))
                return false;
        }
    }
    return numberOf(value) != 0.0;
}

// Gives a value's text by its own kind, whatever type text the field is filed under. A
// FileHandledObject has no such text and raises TypeMismatchError.
QString textOf(const ValueRef& value)
{
    return std::visit(ValueVisitor{
                          [](std::int16_t* v) { return QString::number(*v); },
                          [](std::int32_t* v) { return QString::number(*v); },
                          [](float* v) { return SingleText(*v); },
                          [](double* v) { return DynamicValue(*v).toString(QLocale::c()); },
                          [](bool* v) { return *v ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](QString* v) { return *v; },
                          [](DateRef v) { return DynamicValue::date(*v.serial).toString(QLocale::c()); },
                          [](FileHandledObject* o) -> QString { throw TypeMismatchError(o->typeName()); },
                          [](DynamicValue* v) {
                              // A Single inside a DynamicValue takes the same way as a plain
                              // float, so both give the same text.
                              if (v->kind() == DynamicValue::Kind::Single)
                                  return SingleText(v->toSingle());
                              return v->toString(QLocale::c());
                          },
                      },
                      value.ref());
}

}  // namespace

// Both arguments are kept as references and must outlive this object.
TypedValueFile::TypedValueFile(Prompt& prompt, const Texts& startupTexts) : prompt_(prompt), texts_(startupTexts) {}

bool TypedValueFile::openRead(const QString& path)
{
    path_ = path;
    error_.clear();
    // The old lines go before the file is opened, so after a failure atEnd() is true and no line
    // of an earlier file can be read.
    lines_.clear();
    next_ = 0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = f.errorString();
        return false;
    }
    openReadBytes(f.readAll());
    return true;
}

void TypedValueFile::openReadBytes(const QByteArray& bytes)
{
    lines_ = splitTextLines(fromAnsi(bytes));
    next_ = 0;
}

// Only notes the path and empties the buffer; a path that cannot be written shows up first in
// commit().
void TypedValueFile::openWrite(const QString& path)
{
    path_ = path;
    error_.clear();
    written_.clear();
}

// Writes to the path given to the latest openRead or openWrite, since both set the same member.
bool TypedValueFile::commit()
{
    return WriteFileSafely(path_, written_, &error_);
}

void TypedValueFile::writeLine(const QString& line)
{
    written_.append(toAnsi(line));
    written_.append("\r\n");
}

QString TypedValueFile::readLine()
{
    if (atEnd())
        return {};
    return lines_[next_++];
}

QString SingleText(float value)
{
    // The system's standard text under the C locale, whose decimal sign is the point.
    return PlainText(DynamicValue(value), QLocale::c());
}

QString IniFileVersionHeader(std::int16_t version)
{
    // The unsigned form keeps both byte values within 0 to 255 for a negative version too. For
    // 20161 the low byte is 193 and the high byte 78, as 78 * 256 + 193 = 20161.
    const auto v = static_cast<std::uint16_t>(version);
    return QString(ansiChar(v % 256)) + QString(ansiChar(v / 256)) + QStringLiteral("   Version of program:") +
           QString::number(version);
}

// The number of a value text. A Boolean written as "True" into a numeric member (a -1/0 flag filed
// with the type text "Boolean") reads back as -1, not as the 0 of its leading-number reading.
static double numberText(const QString& text)
{
    // Only the exact word "True" is special. "False" has no leading number and so gives 0, which
    // is the right flag value.
    return text == QLatin1String("True") ? -1.0 : Val(text);
}

// Each handler tells whether it could store the text; the last one catches the remaining kinds,
// such as Double and dates. A conversion runs before its assignment, so when it raises
// OverflowError the variable keeps its old value.
void InfoOf(ValueRef variable, const QString& text, Prompt& prompt)
{
    const bool done = std::visit(
        ValueVisitor{
            [&](std::int16_t* v) { *v = CInt(numberText(text)); return true; },
            [&](std::int32_t* v) { *v = CLng(numberText(text)); return true; },
            [&](float* v) { *v = CSng(numberText(text)); return true; },
            [&](bool* v) { *v = text == QLatin1String("True"); return true; },
            [&](QString* v) { *v = text; return true; },
            [&](DynamicValue* v) {
                // The kind held now decides the conversion and is kept: an Integer given "12.5abc"
                // becomes the Integer 12. An Empty value has no kind to follow and takes the text
                // as a String.
                switch (v->kind()) {
                case DynamicValue::Kind::Integer: *v = DynamicValue(CInt(numberText(text))); return true;
                case DynamicValue::Kind::Long: *v = DynamicValue(CLng(numberText(text))); return true;
                case DynamicValue::Kind::Single: *v = DynamicValue(CSng(numberText(text))); return true;
                case DynamicValue::Kind::Boolean: *v = DynamicValue(text == QLatin1String("True")); return true;
                case DynamicValue::Kind::Empty:
                case DynamicValue::Kind::String: *v = DynamicValue(text); return true;
                default: return false;
                }
            },
            [&](auto) { return false; },
        },
        variable.ref());
    if (!done)
        prompt.inform(QStringLiteral("Error in InfoOf due to type=") + variable.kindName());
}

QString GetInfoFromFile(TypedValueFile& file, std::int16_t cutValues, ValueRef value1,
                        std::initializer_list<QString*> moreValues)
{
    // Must come before readLine(), whose empty result at the end would look like a blank line.
    if (file.atEnd()) {
        const Answer a = file.prompt().message(file.startupTexts().Strings(kCorruptFileQuestion), Buttons::YesNo,
                                               Icon::None, file.startupTexts().Strings(kCorruptFileTitle));
        // A question closed without an answer counts as No.
        const Answer code = a == Answer::Yes ? Answer::Yes : Answer::No;
        // The answer travels as the last digit of the text, 6 for Yes and 7 for No, and
        // FilingValue takes it from there.
        return QStringLiteral("Corrupt inifile ") + QString::number(static_cast<int>(code));
    }
    const QString line = file.readLine();
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    // The line has been consumed by now, so the next call goes on with the one after it. No
    // variable has been changed.
    if (cutValues <= 0 || tab < 0)
        return QStringLiteral("NoIndata");
    const QString key = line.left(tab);
    QString rest = line.mid(tab + 1);
    auto more = moreValues.begin();
    // Cuts at most eight values, fewer when cutValues is smaller or the line runs out. With
    // cutValues 3 and "K2<TAB>x<TAB>y" the second piece is the last, and the third target keeps
    // its old contents.
    for (int i = 1; i <= 8; ++i) {
        if (cutValues < i)
            break;
        QString piece;
        const qsizetype next = rest.indexOf(QLatin1Char('\t'));
        bool done = false;
        if (next >= 0) {
            piece = rest.left(next);
            rest = rest.mid(next + 1);
        } else {
            piece = rest;
            // Ends the loop only after this last piece has been stored below.
            done = true;
        }
        if (i == 1) {
            // Only the first value is converted to its variable's kind; the others are stored as
            // text.
            InfoOf(value1, piece, file.prompt());
        } else if (more != moreValues.end()) {
            // A null pointer skips its value but still uses up a place, so later targets stay in
            // step with the line.
            if (*more)
                **more = piece;
            ++more;
        }
        if (done)
            break;
    }
    return key;
}

// The result is a status that callers can test after each field: 1 means go on. A direction other
// than 1 or 2 gives 1 and leaves the file alone.
std::int16_t FilingValue(TypedValueFile& file, ValueRef value, std::int16_t direction, const QString& typeText,
                         const QString& key)
{
    const bool known = typeText == QLatin1String("Integer") || typeText == QLatin1String("Long") ||
                       typeText == QLatin1String("String") || typeText == QLatin1String("Single") ||
                       typeText == QLatin1String("Boolean");
    if (direction == 1) {
        // An unknown type text is reported, but no line is written and the status stays 1.
        if (!known) {
            file.prompt().inform(kNotImplemented.arg(typeText));
            return 1;
        }
        QString text;
        // A numeric flag is filed as a word too: an Integer of -1 is written as "True".
        if (typeText == QLatin1String("Boolean"))
            text = boolOf(value) ? QStringLiteral("True") : QStringLiteral("False");
        else if (typeText == QLatin1String("Single"))
            text = SingleText(CSng(numberOf(value)));
        else  // "Integer", "Long" and "String": the value's own text, so nothing is cut or lost
            text = textOf(value);
        file.writeLine(key + QLatin1Char('\t') + text);
        return 1;
    }
    if (direction == 2) {
        if (!known) {
            // As on writing, the unknown type uses no line; the next field read gets the line that
            // is waiting.
            file.prompt().inform(kNotImplemented.arg(typeText));
            return 1;
        }
        const QString got = GetInfoFromFile(file, 1, value);
        // Only the end of the file changes the status. "NoIndata", from a line without a tab, also
        // ends in 1, with the variable unchanged.
        if (got.contains(QLatin1String("Corrupt inifile ")))
            return static_cast<std::int16_t>(got.right(1).toInt());
        return 1;
    }
    return 1;
}

}  // namespace kr7

/*
 * Moves one value at a time between memory and a binary file by dispatching on what a ValueRef
 * points to, and checks indexes read from data files. Both public transfers run through one helper
 * that only reports whether the kind was moved; the callers turn a false into their message, so
 * the helper never prompts. Values held in a DynamicValue re-enter the same helper as their
 * concrete kind. Ending the program goes through a ProgramExit passed in, so callers decide what
 * ending means.
 */
#include "core/files/binary_transfer.h"

#include <cstdlib>

namespace kr7 {

namespace {

// Moves one value; false when the kind is not one the caller allows. `longDateObject` allows Long,
// Date and the measure objects as well.
bool transfer(BinaryFile& file, bool read, std::int16_t direction, ValueRef value, bool longDateObject)
{
    // An exact pointer type wins over the generic lambda at the end, so a kind without its own
    // lambda, such as a plain double, yields false. The void casts give both arms of each
    // conditional the same type.
    return std::visit(
        ValueVisitor{
            [&](std::int16_t* v) { read ? void(*v = file.readInteger()) : file.writeInteger(*v); return true; },
            [&](bool* v) { read ? void(*v = file.readBoolean()) : file.writeBoolean(*v); return true; },
            [&](float* v) { read ? void(*v = file.readSingle()) : file.writeSingle(*v); return true; },
            [&](QString* v) { read ? void(*v = file.readString()) : file.writeString(*v); return true; },
            [&](std::int32_t* v) {
                // Refused before the file is touched, so its position stays where it was.
                if (!longDateObject)
                    return false;
                read ? void(*v = file.readLong()) : file.writeLong(*v);
                return true;
            },
            [&](DateRef v) {
                if (!longDateObject)
                    return false;
                read ? void(*v.serial = file.readDate()) : file.writeDate(*v.serial);
                return true;
            },
            [&](FileHandledObject* o) {
                // The name decides, not the C++ class. After the call the result is true whatever
                // FileHandler did with its own fields.
                if (!longDateObject || o->typeName() != QStringLiteral("TotalAnalysÅtgärdClass"))
                    return false;
                o->FileHandler(direction, file);
                return true;
            },
            [&](DynamicValue* v) {
                // The value travels as its present kind; a value read keeps that kind.
                auto asKind = [&](auto x) {
                    // x is a local copy that serves as the read buffer; v is replaced only after a
                    // successful read, so a refused kind leaves it as it was.
                    const bool ok = transfer(file, read, direction, x, longDateObject);
                    if (ok && read) *v = DynamicValue(x);
                    return ok;
                };
                // No kind is written to the file, so before loading v must already hold the kind
                // that was saved: to load an Integer 9, start from an Integer 0.
                switch (v->kind()) {
                case DynamicValue::Kind::Integer:
                    return asKind(std::int16_t(read ? 0 : v->toInteger()));
                case DynamicValue::Kind::Boolean:
                    return asKind(bool(read ? false : v->toBool()));
                case DynamicValue::Kind::Single:
                    return asKind(float(read ? 0.0f : v->toSingle()));
                case DynamicValue::Kind::String:
                    return asKind(read ? QString() : v->string());
                case DynamicValue::Kind::Long:
                    return asKind(std::int32_t(read ? 0 : v->toLong()));
                case DynamicValue::Kind::Date: {
                    // A date cannot use asKind: its double would arrive as a plain double and be
                    // refused. asDate marks it, and DynamicValue::date restores the kind.
                    double x = read ? 0.0 : v->toDouble();
                    const bool ok = transfer(file, read, direction, asDate(x), longDateObject);
                    if (ok && read) *v = DynamicValue::date(x);
                    return ok;
                }
                case DynamicValue::Kind::Object: {
                    // The cast gives null for an empty reference as well as for an object that
                    // cannot file itself. Nothing is assigned back, since the object is filled in
                    // place.
                    auto* o = dynamic_cast<FileHandledObject*>(v->object().get());
                    return o != nullptr && transfer(file, read, direction, *o, longDateObject);
                }
                default:
                    return false;
                }
            },
            [&](auto) { return false; },
        },
        value.ref());
}

}  // namespace

void TransferBinaryValue(BinaryFile& file, const QString& direction, ValueRef value, Prompt& prompt)
{
    const bool read = direction == QLatin1String("Read");
    if (!transfer(file, read, read ? 1 : 0, value, false))
        prompt.inform((read ? QStringLiteral("Read value type ") : QStringLiteral("Save value type ")) +
                      value.kindName());
}

void FileHandleValue(std::int16_t direction, BinaryFile& file, ValueRef value, Prompt& prompt)
{
    // Tested before the kind, so another direction stays silent even for a kind that would be
    // refused.
    if (direction != 0 && direction != 1)
        return;
    const bool load = direction == 1;
    if (!transfer(file, load, direction, value, true))
        prompt.inform((load ? QStringLiteral("When loading, can't at the moment handel type ")
                            : QStringLiteral("When saving, can't at the moment handel type ")) +
                      value.kindName());
}

void ImmediateProgramExit::endNow()
{
    // Unlike std::exit, this runs no atexit handlers and no destructors of static objects.
    std::_Exit(0);
}

bool CheckIndexInFile(std::int16_t value, std::int16_t minimum, std::int16_t maximum, const QString& fileName,
                      const QString& lineText, std::int16_t row, bool autoCalcMode, Prompt& prompt,
                      ProgramExit& exit)
{
    if (value >= minimum && value <= maximum)
        return true;
    // Comes before the question, so in this mode a bad index can never end the program.
    if (autoCalcMode)
        return false;
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("You have wrong index in the file \"") + fileName + QStringLiteral("\"") + crlf +
                   QStringLiteral(" on row ") + QString::number(row) + QStringLiteral(" ( ") + lineText +
                   QStringLiteral(" )") + crlf + QStringLiteral(" it is ") + QString::number(value);
    if (value < minimum)
        text += QStringLiteral(" and cant be less then ") + QString::number(minimum);
    else
        text += QStringLiteral(" and cant be greater then ") + QString::number(maximum);
    text += crlf + QStringLiteral("Do you whant to end the program?");
    // endNow does not return, so the false below is reached only for an answer other than Yes.
    if (prompt.message(text, Buttons::YesNo, Icon::None, QStringLiteral("Error in conversion")) == Answer::Yes)
        exit.endNow();
    return false;
}

void MessageAndEnd(std::int32_t flag, const QString& message, Prompt& prompt, ProgramExit& exit)
{
    prompt.inform(message);
    if (flag == 1)
        exit.endNow();
}

}  // namespace kr7

#include "core/numbers/dynamic_value.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/numbers/regional.h"

namespace kr7 {

DynamicValue DynamicValue::date(double serial)
{
    DynamicValue v;
    // The wrapper type keeps a date apart from a plain double, which would be stored as the kind
    // Double.
    v.data_ = DateSerial{serial};
    return v;
}

DynamicValue::Kind DynamicValue::kind() const
{
    // The numbers are the positions of the alternatives in Data: inserting or moving one there
    // shifts the kinds here without a compile error.
    switch (data_.index()) {
    case 0: return Kind::Empty;
    case 1: return Kind::Integer;
    case 2: return Kind::Long;
    case 3: return Kind::Single;
    case 4: return Kind::Double;
    case 5: return Kind::Boolean;
    case 6: return Kind::Date;
    case 7: return Kind::String;
    case 8: return Kind::Bytes;
    default: return Kind::Object;
    }
}

QString DynamicValue::typeName() const
{
    switch (kind()) {
    case Kind::Empty: return QStringLiteral("Empty");
    case Kind::Integer: return QStringLiteral("Integer");
    case Kind::Long: return QStringLiteral("Long");
    case Kind::Single: return QStringLiteral("Single");
    case Kind::Double: return QStringLiteral("Double");
    case Kind::Boolean: return QStringLiteral("Boolean");
    case Kind::Date: return QStringLiteral("Date");
    case Kind::String: return QStringLiteral("String");
    case Kind::Bytes: return QStringLiteral("Byte()");
    // The name of an object lies behind a pointer that may be null, so it is fetched after the
    // switch.
    case Kind::Object: break;
    }
    const auto& o = std::get<std::shared_ptr<DynamicObject>>(data_);
    return o ? o->typeName() : QStringLiteral("Nothing");
}

bool DynamicValue::isNumber() const
{
    switch (kind()) {
    case Kind::Integer:
    case Kind::Long:
    case Kind::Single:
    case Kind::Double:
    case Kind::Boolean:
    case Kind::Date:
        return true;
    default:
        return false;
    }
}

double DynamicValue::toDouble(const QLocale& locale) const
{
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Integer: return std::get<std::int16_t>(data_);
    case Kind::Long: return std::get<std::int32_t>(data_);
    case Kind::Single: return std::get<float>(data_);
    case Kind::Double: return std::get<double>(data_);
    case Kind::Boolean: return std::get<bool>(data_) ? -1.0 : 0.0;
    case Kind::Date: return std::get<DateSerial>(data_).serial;
    case Kind::String: return RegionalToDouble(std::get<QString>(data_), locale);
    case Kind::Bytes:
    case Kind::Object:
        break;
    }
    throw TypeMismatchError(typeName());
}

float DynamicValue::toSingle(const QLocale& locale) const
{
    if (kind() == Kind::Single)
        return std::get<float>(data_);
    return CSng(toDouble(locale));
}

std::int16_t DynamicValue::toInteger(const QLocale& locale) const
{
    if (kind() == Kind::Integer)
        return std::get<std::int16_t>(data_);
    return CInt(toDouble(locale));
}

std::int32_t DynamicValue::toLong(const QLocale& locale) const
{
    if (kind() == Kind::Long)
        return std::get<std::int32_t>(data_);
    return CLng(toDouble(locale));
}

bool DynamicValue::toBool(const QLocale& locale) const
{
    if (kind() == Kind::Boolean)
        return std::get<bool>(data_);
    if (kind() == Kind::String) {
        // The two words are tried before the number, in upper or lower case and under any locale.
        // Another text must then convert: "0" is false, and "x" raises the type mismatch.
        const QString& s = std::get<QString>(data_);
        if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble(locale) != 0.0;
}

QString DynamicValue::toString(const QLocale& locale) const
{
    if (kind() == Kind::Bytes || kind() == Kind::Object)
        throw TypeMismatchError(typeName());
    return PlainText(*this, locale);
}

// The reference points into this value and holds only until the value is assigned anew or
// destroyed.
const QString& DynamicValue::string() const
{
    if (kind() != Kind::String)
        throw TypeMismatchError(typeName());
    return std::get<QString>(data_);
}

const QByteArray& DynamicValue::bytes() const
{
    if (kind() != Kind::Bytes)
        throw TypeMismatchError(typeName());
    return std::get<QByteArray>(data_);
}

const std::shared_ptr<DynamicObject>& DynamicValue::object() const
{
    // An empty object reference still has the kind Object, so the pointer returned can be null.
    if (kind() != Kind::Object)
        throw TypeMismatchError(typeName());
    return std::get<std::shared_ptr<DynamicObject>>(data_);
}

bool DynamicValue::operator==(const DynamicValue& other) const
{
    // The variant compares the alternative first, then the content. Object references are equal
    // when they point to the same object, and a NaN does not equal itself.
    return data_ == other.data_;
}

}  // namespace kr7

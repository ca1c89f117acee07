// A value whose kind is known only at run time: empty, a 16-bit or 32-bit integer, a 32-bit or 64-bit float,
// a Boolean (true counts as -1), a date (days since 30 December 1899), a text, a list of bytes or a reference
// to an object. Many shared routines take and return such values so that a caller gets back exactly the kind
// it gave ("the larger of two values" returns one of them unchanged), and the file routines write a value by
// the name of its kind.
//
// Reading a value into a typed variable converts it: toInteger()/toLong() round to the nearest whole number,
// halves to the even neighbour, with the overflow error outside the type's range; a text is read by the
// regional conversion (see regional.h) and raises the type-mismatch error when it is not a number.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace kr7 {

// An object that a DynamicValue can refer to. typeName() is the class name that the file routines and the
// messages use ("TotalAnalysÅtgärdClass", "TextBox", ...).
class DynamicObject {
public:
    virtual ~DynamicObject() = default;
    virtual QString typeName() const = 0;
};

class DynamicValue {
public:
    enum class Kind { Empty, Integer, Long, Single, Double, Boolean, Date, String, Bytes, Object };

    // A plain int literal makes a Long (int32_t); write std::int16_t{5} for an Integer.
    DynamicValue() = default;
    DynamicValue(std::int16_t v) : data_(v) {}
    DynamicValue(std::int32_t v) : data_(v) {}
    DynamicValue(float v) : data_(v) {}
    DynamicValue(double v) : data_(v) {}
    DynamicValue(bool v) : data_(v) {}
    DynamicValue(const QString& v) : data_(v) {}
    DynamicValue(const char* v) : data_(QString::fromUtf8(v)) {}
    DynamicValue(const QByteArray& v) : data_(v) {}
    DynamicValue(std::shared_ptr<DynamicObject> v) : data_(std::move(v)) {}

    // A date value: days since 30 December 1899, the fraction being the time of day.
    static DynamicValue date(double serial);

    Kind kind() const;
    // The kind's name: "Empty", "Integer", "Long", "Single", "Double", "Boolean", "Date", "String", "Byte()",
    // an object's class name, or "Nothing" for an empty object reference.
    QString typeName() const;

    bool isEmpty() const { return kind() == Kind::Empty; }
    // A number of any width, a Boolean or a date: what arithmetic accepts without a text conversion.
    bool isNumber() const;
    bool isString() const { return kind() == Kind::String; }

    // Numeric value: Empty 0, Boolean -1/0, a date its serial, a text by the regional conversion of the
    // locale (TypeMismatchError when it is not a number); bytes and objects raise TypeMismatchError.
    double toDouble(const QLocale& locale = QLocale::system()) const;
    float toSingle(const QLocale& locale = QLocale::system()) const;        // CSng: OverflowError beyond float
    std::int16_t toInteger(const QLocale& locale = QLocale::system()) const; // CInt
    std::int32_t toLong(const QLocale& locale = QLocale::system()) const;    // CLng
    bool toBool(const QLocale& locale = QLocale::system()) const;             // any non-zero number is true
    // The text of a String; for other kinds the plain text under the locale (see number_format.h), Boolean
    // "True"/"False", Empty "".
    QString toString(const QLocale& locale = QLocale::system()) const;

    // The stored value itself. Each raises TypeMismatchError when the kind differs.
    const QString& string() const;
    const QByteArray& bytes() const;
    const std::shared_ptr<DynamicObject>& object() const;

    // Same kind and same value (a Date and a Double with one number are different values).
    bool operator==(const DynamicValue& other) const;

private:
    struct DateSerial {
        double serial;
        bool operator==(const DateSerial&) const = default;
    };
    using Data = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, bool, DateSerial, QString,
                              QByteArray, std::shared_ptr<DynamicObject>>;
    Data data_;
};

}  // namespace kr7

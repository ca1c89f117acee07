// A reference to one typed variable that a file routine reads or writes. Its kind name ("Integer",
// "Long", "Single", "Double", "Boolean", "Date", "String", or an object's class name) decides how the
// value travels, as the routines of the typed value files and of the binary transfer ask.
#pragma once

#include "core/numbers/dynamic_value.h"

#include <QString>

#include <cstdint>
#include <variant>

namespace kr7 {

class BinaryFile;

// A visitor of a value reference made of one handler per kind: ValueVisitor{[](float*) {...}, ...}.
template <class... Handlers>
struct ValueVisitor : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
ValueVisitor(Handlers...) -> ValueVisitor<Handlers...>;

// An object that files its own fields into a binary file (direction 0 saves, 1 loads).
// Its typeName() is the class name that the file routines compare.
class FileHandledObject : public DynamicObject {
public:
    virtual void FileHandler(std::int16_t direction, BinaryFile& file) = 0;
};

// A date variable: days since 30 December 1899, the fraction being the time of day.
struct DateRef {
    double* serial;
};

class ValueRef {
public:
    ValueRef(std::int16_t& v) : ref_(&v) {}
    ValueRef(std::int32_t& v) : ref_(&v) {}
    ValueRef(float& v) : ref_(&v) {}
    ValueRef(double& v) : ref_(&v) {}
    ValueRef(bool& v) : ref_(&v) {}
    ValueRef(QString& v) : ref_(&v) {}
    ValueRef(DateRef v) : ref_(v) {}
    ValueRef(FileHandledObject& v) : ref_(&v) {}
    // A dynamic value: its present kind decides, and a value read keeps that kind.
    ValueRef(DynamicValue& v) : ref_(&v) {}

    // "Integer", "Long", "Single", "Double", "Boolean", "Date", "String" or the object's class name;
    // for a dynamic value the name of its present kind.
    QString kindName() const;

    using Ref = std::variant<std::int16_t*, std::int32_t*, float*, double*, bool*, QString*, DateRef,
                             FileHandledObject*, DynamicValue*>;
    const Ref& ref() const { return ref_; }

private:
    Ref ref_;
};

// Wraps a double that holds a date.
inline DateRef asDate(double& serial) { return DateRef{&serial}; }

inline QString ValueRef::kindName() const
{
    struct Name {
        QString operator()(std::int16_t*) const { return QStringLiteral("Integer"); }
        QString operator()(std::int32_t*) const { return QStringLiteral("Long"); }
        QString operator()(float*) const { return QStringLiteral("Single"); }
        QString operator()(double*) const { return QStringLiteral("Double"); }
        QString operator()(bool*) const { return QStringLiteral("Boolean"); }
        QString operator()(QString*) const { return QStringLiteral("String"); }
        QString operator()(DateRef) const { return QStringLiteral("Date"); }
        QString operator()(FileHandledObject* o) const { return o->typeName(); }
        QString operator()(DynamicValue* v) const { return v->typeName(); }
    };
    return std::visit(Name{}, ref_);
}

}  // namespace kr7

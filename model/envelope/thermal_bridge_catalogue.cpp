/*
 * Keeps the bridges and bridge types of a catalogue in two owning lists and answers questions
 * about its variables by number. Lookups and replacements go through one range check that counts
 * from 1 and throws outside the list, while resizing works on the tail only. An unknown variable
 * number does not throw but gives a "not set" text. Variables that hold objects are described by a
 * type text, and GetClass lends the object itself as a plain pointer that stays owned here.
 */
#include "model/envelope/thermal_bridge_catalogue.h"

#include "core/base/array.h"
#include "core/numbers/number_format.h"

namespace kr7::envelope {

namespace {

// Names and type texts use this form; values use the one below, with a space at each end. Callers
// that compare texts must pick the matching one.
const QString kNotSet = QStringLiteral("- Not Set -");
const QString kNotSetValue = QStringLiteral(" - Not Set - ");

QString text(float v) { return PlainText(DynamicValue(v)); }
QString boolText(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Turns a number counted from 1 into a vector position, so 1 gives element 0. On an empty list the
// valid range is 1..0 and every index throws.
template <typename T>
T& at(std::vector<std::unique_ptr<T>>& list, int index)
{
    if (index < 1 || index > static_cast<int>(list.size()))
        throwSubscript(1, index, 1, static_cast<int>(list.size()));
    return *list[static_cast<std::size_t>(index - 1)];
}

// Adds or drops entries at the end only. The objects sit behind unique_ptr, so references to the
// surviving ones stay valid even when the vector reallocates; references to dropped ones do not.
template <typename T>
void resize(std::vector<std::unique_ptr<T>>& list, int n)
{
    // Must come before the loops: with a negative n the first one would go on popping an empty
    // vector.
    if (n < 0)
        throwSubscript(1, n, 0, 32767);
    while (static_cast<int>(list.size()) > n)
        list.pop_back();
    while (static_cast<int>(list.size()) < n)
        list.push_back(std::make_unique<T>());
}

}  // namespace

// ------------------------------------------------------------------ type

QString ThermalBridgeType_Class::GetVarname(int index) const
{
    // The order has to match the case numbers in GetVar and GetVarText: number 5 reads element 4,
    // "UVal", and the cases return Uval.
    static const char* const kNames[] = {"BridgeName", "BridgeType", "Lenght", "Area", "UVal", "ThermalRes", "Active"};
    return index >= 1 && index <= 7 ? QLatin1String(kNames[index - 1]) : kNotSet;
}

DynamicValue ThermalBridgeType_Class::GetVar(int index) const
{
    switch (index) {
    case 1: return BridgeName;
    case 2: return BridgeType;
    case 3: return Lenght;
    case 4: return Area;
    case 5: return Uval;
    case 6: return ThermalRes;
    case 7: return Active;
    default: return kNotSetValue;
    }
}

QString ThermalBridgeType_Class::GetVarText(int index) const
{
    switch (index) {
    case 1: return BridgeName;
    case 2: return QString::number(BridgeType);
    case 3: return text(Lenght);
    case 4: return text(Area);
    case 5: return text(Uval);
    case 6: return text(ThermalRes);
    case 7: return boolText(Active);
    default: return kNotSetValue;
    }
}

// IndataType is copied too, although variable numbers 1..7 do not reach it.
void ThermalBridgeType_Class::CopyOf(const ThermalBridgeType_Class& s)
{
    BridgeName = s.BridgeName;
    BridgeType = s.BridgeType;
    Lenght = s.Lenght;
    Area = s.Area;
    Uval = s.Uval;
    ThermalRes = s.ThermalRes;
    Active = s.Active;
    IndataType = s.IndataType;
}

// ------------------------------------------------------------------ bridge

ThermalBridge_Class::ThermalBridge_Class() : bridge_(std::make_unique<ThermalBridgeType_Class>()) {}

void ThermalBridge_Class::CopyOf(const ThermalBridge_Class& s)
{
    BridgeName = s.BridgeName;
    Mother = s.Mother;
    // Copies the contents into this bridge's own type record, so later changes to one bridge's
    // record leave the other alone. Mother, by contrast, is a shared pointer to the same
    // catalogue.
    bridge_->CopyOf(*s.bridge_);
    Lenght = s.Lenght;
    Area = s.Area;
    NumberOf = s.NumberOf;
    Uval = s.Uval;
    ThermalRes = s.ThermalRes;
    Active = s.Active;
}

QString ThermalBridge_Class::GetVarname(int index) const
{
    if (index == 1)
        return QStringLiteral("BridgeName");
    if (index == 2)
        return QStringLiteral("Bridge");
    return kNotSet;
}

QString ThermalBridge_Class::GetVartype(int index) const
{
    if (index == 1)
        return QStringLiteral("String");
    if (index == 2)
        return QStringLiteral("ThermalBridgeType_Class");
    return kNotSet;
}

// Only number 2 holds an object; others return both pointers null. The pointer is borrowed and
// ends with the record, for instance when setBridge replaces it.
CatalogueObject ThermalBridge_Class::GetClass(int index, int)
{
    CatalogueObject o;
    if (index == 2)
        o.type = bridge_.get();
    return o;
}

DynamicValue ThermalBridge_Class::GetVar(int index) const
{
    if (index == 1)
        return BridgeName;
    // The type record cannot be given as a plain value, so its type text stands in; GetClass(2)
    // gives the object.
    if (index == 2)
        return GetVartype(2);
    return kNotSetValue;
}

QString ThermalBridge_Class::GetVarText(int index) const
{
    switch (index) {
    case 1: return BridgeName;
    // Here number 2 gives the name of the type record, not the class name that GetVar(2) returns.
    // Numbers 3..7 read the bridge's own sizes, not those of its type record.
    case 2: return bridge_->BridgeName;
    case 3: return text(Lenght);
    case 4: return text(Area);
    case 5: return text(Uval);
    case 6: return text(ThermalRes);
    case 7: return boolText(Active);
    default: return kNotSetValue;
    }
}

// ------------------------------------------------------------------ catalogue

ThermalBridges_Class::ThermalBridges_Class()
{
    // A new catalogue starts with this one type and no bridges. Fields not set here keep their
    // defaults, so Active is false and Uval 0.
    auto steel = std::make_unique<ThermalBridgeType_Class>();
    steel->BridgeName = QStringLiteral("Stålregel");
    steel->BridgeType = 2;
    steel->ThermalRes = 23;
    steel->IndataType = 2;
    types_.push_back(std::move(steel));
}

ThermalBridge_Class& ThermalBridges_Class::Bridge(int index) { return at(bridges_, index); }

void ThermalBridges_Class::setBridge(int index, std::unique_ptr<ThermalBridge_Class> bridge)
{
    // Called only for its range check, which throws before the old bridge is touched. The
    // assignment then destroys the old bridge, so references to it must not be used afterwards.
    at(bridges_, index);
    bridges_[static_cast<std::size_t>(index - 1)] = std::move(bridge);
}

void ThermalBridges_Class::setNrOfBridge(int n) { resize(bridges_, n); }

ThermalBridgeType_Class& ThermalBridges_Class::BridgeType(int index) { return at(types_, index); }

void ThermalBridges_Class::setBridgeType(int index, std::unique_ptr<ThermalBridgeType_Class> type)
{
    at(types_, index);
    types_[static_cast<std::size_t>(index - 1)] = std::move(type);
}

void ThermalBridges_Class::setNrOfBridgeType(int n) { resize(types_, n); }

void ThermalBridges_Class::CalcAll()
{
    for (auto& b : bridges_)
        (void)b->Bridge().BridgeType;
}

QString ThermalBridges_Class::GetVarname(int index) const
{
    static const char* const kNames[] = {"NrOfBridges", "Bridge", "NrOfBridgeTypes", "BridgeType"};
    return index >= 1 && index <= 4 ? QLatin1String(kNames[index - 1]) : kNotSet;
}

QString ThermalBridges_Class::GetVartype(int index) const
{
    switch (index) {
    case 1:
    case 3: return QStringLiteral("Integer");
    // The upper bound is the count at the time of the call: three bridges give
    // "M:1:3;ThermalBridge_Class", an empty list "M:1:0;ThermalBridge_Class".
    case 2: return QStringLiteral("M:1:%1;ThermalBridge_Class").arg(NrOfBridge());
    case 4: return QStringLiteral("M:1:%1;ThermalBridgeType_Class").arg(NrOfBridgeType());
    default: return kNotSet;
    }
}

// The list position j matters only for numbers 2 and 4, where one outside the list throws. Any
// other number returns an empty result without looking at j.
CatalogueObject ThermalBridges_Class::GetClass(int index, int j)
{
    CatalogueObject o;
    if (index == 2)
        o.bridge = &Bridge(j);
    else if (index == 4)
        o.type = &BridgeType(j);
    return o;
}

DynamicValue ThermalBridges_Class::GetVar(int index) const
{
    switch (index) {
    case 1: return NrOfBridge();
    case 2:
    case 4: return GetVartype(index);
    case 3: return NrOfBridgeType();
    default: return kNotSetValue;
    }
}

// Unlike GetVar, the counts come back as strings, here for numbers 1 and 3; the two lists give the
// same type text in both.
DynamicValue ThermalBridges_Class::GetVarText(int index) const
{
    switch (index) {
    case 1: return QString::number(NrOfBridge());
    case 2:
    case 4: return GetVartype(index);
    case 3: return QString::number(NrOfBridgeType());
    // Numbers 5 and 6 name no variable of the catalogue; within 1..6 the text is still "0".
    case 5:
    case 6: return QStringLiteral("0");
    default: return kNotSetValue;
    }
}

}  // namespace kr7::envelope

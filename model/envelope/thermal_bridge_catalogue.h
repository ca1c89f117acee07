// The thermal-bridge catalogue of one facade part, kept by the thermal-bridge windows while they are
// open: a list of bridges and a list of bridge types. It is not filed and no calculation reads it.
// Each class also describes its variables by number (name, type text, value, value as text).
#pragma once

#include "core/numbers/dynamic_value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kr7::envelope {

class ThermalBridge_Class;
class ThermalBridgeType_Class;

// The object held by a list variable of a catalogue (GetClass), or none.
struct CatalogueObject {
    ThermalBridge_Class* bridge = nullptr;
    ThermalBridgeType_Class* type = nullptr;
};

class ThermalBridgeType_Class {
public:
    QString BridgeName;
    std::int16_t BridgeType = 0;  // 1 point, 2 linear, 3 with an area
    float Lenght = 0, Area = 0, Uval = 0, ThermalRes = 0;
    bool Active = false;
    std::int16_t IndataType = 0;  // 1 for the whole wall area, 2 per m2 of wall area
    std::int16_t NROFVAR = 7;

    QString GetVarname(int index) const;
    DynamicValue GetVar(int index) const;
    QString GetVarText(int index) const;
    void CopyOf(const ThermalBridgeType_Class& source);
};

class ThermalBridges_Class;

class ThermalBridge_Class {
public:
    ThermalBridge_Class();
    QString BridgeName;
    ThermalBridges_Class* Mother = nullptr;
    ThermalBridgeType_Class& Bridge() { return *bridge_; }
    void setBridge(std::unique_ptr<ThermalBridgeType_Class> type) { bridge_ = std::move(type); }
    float Lenght = 0, Area = 0, NumberOf = 0, Uval = 0, ThermalRes = 0;
    bool Active = false;
    std::int16_t NROFVAR = 2;

    // Copies everything the bridge carries (name, catalogue, type record, sizes, Active), so a bridge
    // moved within its list keeps its data.
    void CopyOf(const ThermalBridge_Class& source);
    // Variables: 1 "BridgeName", 2 "Bridge" (the type record); the sizes follow as texts 3..7.
    QString GetVarname(int index) const;
    QString GetVartype(int index) const;
    CatalogueObject GetClass(int index, int indexInMatrix);
    DynamicValue GetVar(int index) const;
    QString GetVarText(int index) const;

private:
    std::unique_ptr<ThermalBridgeType_Class> bridge_;
};

class ThermalBridges_Class {
public:
    ThermalBridges_Class();
    std::int16_t NROFVAR = 4;

    ThermalBridge_Class& Bridge(int index);
    void setBridge(int index, std::unique_ptr<ThermalBridge_Class> bridge);
    std::int16_t NrOfBridge() const { return static_cast<std::int16_t>(bridges_.size()); }
    // A larger count appends new bridges; a smaller one (0 included) drops the last ones.
    void setNrOfBridge(int n);
    ThermalBridgeType_Class& BridgeType(int index);
    void setBridgeType(int index, std::unique_ptr<ThermalBridgeType_Class> type);
    std::int16_t NrOfBridgeType() const { return static_cast<std::int16_t>(types_.size()); }
    void setNrOfBridgeType(int n);
    void CalcAll();

    QString GetVarname(int index) const;
    QString GetVartype(int index) const;
    CatalogueObject GetClass(int index, int indexInMatrix);
    DynamicValue GetVar(int index) const;
    DynamicValue GetVarText(int index) const;

private:
    std::vector<std::unique_ptr<ThermalBridge_Class>> bridges_;
    std::vector<std::unique_ptr<ThermalBridgeType_Class>> types_;
};

}  // namespace kr7::envelope

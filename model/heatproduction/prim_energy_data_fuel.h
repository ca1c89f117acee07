// The fuel of a production unit: which fuel of the heat-plant library it burns or buys, its names, its
// CO2 factor and the price it pays. A fuel owns its price object; copying a fuel (CopyOf, or a C++
// copy) copies the price's contents, never the object.
#pragma once

#include "model/heatproduction/owned_object.h"
#include "model/heatproduction/price_advanced.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class BinaryFile;

class PrimEnergyDataFuel {
public:
    PrimEnergyDataFuel() = default;

    std::int16_t nr = 0;  // index of the fuel in the library's fuel block
    QString Name = QStringLiteral("UNSET FUEL NAME");
    QString NameShort;
    std::int16_t MenyNr = 0;
    std::int16_t SortNr = 0;
    std::int16_t UseEnergy = 0;
    float Energi = 0.0f;
    float Co2 = 0.0f;  // kg per kWh
    std::int16_t CO2index = 0;
    QString CO2name;
    float TypeName = 0.0f;  // a number despite its name

    // The price value (Value(0) of the price object).
    float Price() const;
    void setPrice(float value);
    // The price object itself; setPriceA shares the object passed.
    PriceAdvanced& PriceA() { return *price_; }
    const PriceAdvanced& PriceA() const { return *price_; }
    std::shared_ptr<PriceAdvanced> PriceAPtr() const { return price_.ptr(); }
    void setPriceA(std::shared_ptr<PriceAdvanced> price);

    void CopyOf(const PrimEnergyDataFuel& other);

    // The short record: the fields up to TypeName and the price's own Save; no CO2 fields.
    void Save(BinaryFile& file) const;
    // Reads the short record back (the price as its Save wrote it).
    void LoadSaved(BinaryFile& file);
    // The full record; mode exactly "Read" reads, any other text writes. fileVersion is the version of
    // the file the record stands in (it decides the price record's length).
    void FileIt(BinaryFile& file, const QString& mode, std::int32_t fileVersion);

    bool sameData(const PrimEnergyDataFuel& other) const;

private:
    OwnedObject<PriceAdvanced> price_;
};

}  // namespace kr7

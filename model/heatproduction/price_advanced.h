// The price of an energy carrier: a price per unit of the carrier's energy sort, and a district-heating
// tariff that bills the carrier instead when TaxeSystem is 1. Every production unit and every fuel owns
// one. A C++ copy is a whole copy with a tariff of its own whose Mother is the copy; CopyOf copies what
// the program's copy copies.
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/taxesystem_class.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class BinaryFile;

class PriceAdvanced {
public:
    PriceAdvanced();
    PriceAdvanced(const PriceAdvanced& other);
    PriceAdvanced& operator=(const PriceAdvanced& other);

    // First project-file version whose price records carry TaxeSystem and the tariff.
    static constexpr std::int32_t TariffVersion = 201605;

    // 0 the fixed price, 1 the tariff.
    std::int16_t TaxeSystem = 0;
    std::int16_t Types = 0;

    // The price (the parameter is not used).
    float Value(std::int16_t parameter = 0) const;
    void setValue(std::int16_t parameter, float value);
    void setValue(float value) { setValue(0, value); }

    // The tariff (never null); its Mother is this price.
    Taxesystem_Class& Taxa() { return *taxa_; }
    const Taxesystem_Class& Taxa() const { return *taxa_; }

    // TaxeSystem 0 and a new standard tariff.
    void SetTaxesystem();
    // Types, price, TaxeSystem and the tariff's data; the receiving tariff keeps its name.
    void CopyOf(const PriceAdvanced& other);

    // The price record: Types, the used columns and rows, the price table's used cells, then TaxeSystem
    // and the tariff. A record is read as the file it stands in was written: fileVersion is that file's
    // version, and records of files older than TariffVersion end after the cells (TaxeSystem and the
    // tariff keep their values).
    void Save(BinaryFile& file) const;
    void load(BinaryFile& file, std::int32_t fileVersion);
    // Mode exactly "Read" reads, any other text writes (as a file of fileVersion holds the record).
    void FileIt(BinaryFile& file, const QString& mode, std::int32_t fileVersion);

    // Every filed value equal (the tariff's data included, its name not).
    bool sameData(const PriceAdvanced& other) const;

private:
    Array<float, 2> table_{{0, 99}, {0, 99}};
    std::int16_t usedColumns_ = 1;
    std::int16_t usedRows_ = 1;
    std::unique_ptr<Taxesystem_Class> taxa_;
};

}  // namespace kr7

/*
 * Keeps a price table and a separately allocated tariff together, and carries both through
 * copying, comparison and project files. Construction and assignment give the price a tariff of
 * its own and point its Mother back at the price; the other methods then use taxa_ without a null
 * check. The record has no field markers, so Save, load and FileIt must handle the same fields in
 * the same order.
 */
#include "model/heatproduction/price_advanced.h"

#include "core/files/binary_file.h"
#include "model/heatproduction/heat_record_walk.h"

namespace kr7 {

PriceAdvanced::PriceAdvanced()
{
    SetTaxesystem();
}

PriceAdvanced::PriceAdvanced(const PriceAdvanced& other)
    : TaxeSystem(other.TaxeSystem), Types(other.Types), table_(other.table_), usedColumns_(other.usedColumns_),
      usedRows_(other.usedRows_), taxa_(std::make_unique<Taxesystem_Class>(*other.taxa_))
{
    taxa_->Mother = this;
}

PriceAdvanced& PriceAdvanced::operator=(const PriceAdvanced& other)
{
    if (this != &other) {
        TaxeSystem = other.TaxeSystem;
        Types = other.Types;
        table_ = other.table_;
        usedColumns_ = other.usedColumns_;
        usedRows_ = other.usedRows_;
        // The copy is finished before the old tariff is destroyed, so a copy that throws leaves
        // taxa_ usable. References taken earlier through Taxa() are invalid afterwards.
        taxa_ = std::make_unique<Taxesystem_Class>(*other.taxa_);
        taxa_->Mother = this;
    }
    return *this;
}

float PriceAdvanced::Value(std::int16_t) const
{
    return table_(0, 0);
}

void PriceAdvanced::setValue(std::int16_t, float value)
{
    table_(0, 0) = value;
}

void PriceAdvanced::SetTaxesystem()
{
    TaxeSystem = 0;
    taxa_ = std::make_unique<Taxesystem_Class>();
    taxa_->Mother = this;
}

void PriceAdvanced::CopyOf(const PriceAdvanced& other)
{
    // Of the table only cell (0, 0) is taken over; the used counts and the other cells stay. The
    // tariff object is filled in place, so references from Taxa() stay valid, unlike after an
    // assignment.
    Types = other.Types;
    setValue(0, other.Value(0));
    TaxeSystem = other.TaxeSystem;
    taxa_->CopyOf(*other.taxa_);
}

void PriceAdvanced::Save(BinaryFile& file) const
{
    file.writeInteger(Types);
    file.writeInteger(usedColumns_);
    file.writeInteger(usedRows_);
    // The used counts are highest indices, not sizes: the initial 1 and 1 write four cells, (0,0),
    // (0,1), (1,0) and (1,1).
    for (int i = 0; i <= usedColumns_; ++i)
        for (int j = 0; j <= usedRows_; ++j)
            file.writeSingle(table_(i, j));
    file.writeInteger(TaxeSystem);
    taxa_->StoreBin(file);
}

void PriceAdvanced::load(BinaryFile& file, std::int32_t fileVersion)
{
    Types = file.readInteger();
    usedColumns_ = file.readInteger();
    usedRows_ = file.readInteger();
    for (int i = 0; i <= usedColumns_; ++i)
        for (int j = 0; j <= usedRows_; ++j)
            table_(i, j) = file.readSingle();
    // Older files end the record here: the price keeps its billing choice and tariff.
    if (fileVersion >= TariffVersion) {
        TaxeSystem = file.readInteger();
        taxa_->LoadBin(file);
    }
}

void PriceAdvanced::FileIt(BinaryFile& file, const QString& mode, std::int32_t fileVersion)
{
    if (isReadMode(mode)) {
        load(file, fileVersion);
        return;
    }
    // Written as a file of that version is read, so that a record always reads back; the program
    // itself writes only the newest version, whose record is the whole record.
    if (fileVersion >= TariffVersion) {
        Save(file);
        return;
    }
    file.writeInteger(Types);
    file.writeInteger(usedColumns_);
    file.writeInteger(usedRows_);
    for (int i = 0; i <= usedColumns_; ++i)
        for (int j = 0; j <= usedRows_; ++j)
            file.writeSingle(table_(i, j));
}

bool PriceAdvanced::sameData(const PriceAdvanced& o) const
{
    // Equal counts are settled first, so the loops below cover the same cells in both tables.
    // Cells beyond the used ones are ignored.
    if (Types != o.Types || TaxeSystem != o.TaxeSystem || usedColumns_ != o.usedColumns_ || usedRows_ != o.usedRows_)
        return false;
    for (int i = 0; i <= usedColumns_; ++i)
        for (int j = 0; j <= usedRows_; ++j)
            if (table_(i, j) != o.table_(i, j))
                return false;
    return taxa_->sameData(*o.taxa_);
}

}  // namespace kr7

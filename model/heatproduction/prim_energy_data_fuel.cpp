/*
 * Keeps a fuel's plain fields and its price object together when a fuel is copied, stored, read
 * back or compared. Save and LoadSaved are a pair: a field is found by its order alone, so a
 * change to one needs the same change in the other. FileIt is a separate, longer layout, with the
 * CO2 fields before the price.
 */
#include "model/heatproduction/prim_energy_data_fuel.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "model/heatproduction/heat_record_walk.h"

namespace kr7 {

float PrimEnergyDataFuel::Price() const
{
    return price_->Value(0);
}

void PrimEnergyDataFuel::setPrice(float value)
{
    price_->setValue(0, value);
}

void PrimEnergyDataFuel::setPriceA(std::shared_ptr<PriceAdvanced> price)
{
    // From here on a change through setPrice reaches whoever else holds this price object.
    price_.share(std::move(price), "PrimEnergyDataFuel.PriceA");
}

void PrimEnergyDataFuel::CopyOf(const PrimEnergyDataFuel& other)
{
    nr = other.nr;
    Name = other.Name;
    NameShort = other.NameShort;
    MenyNr = other.MenyNr;
    SortNr = other.SortNr;
    UseEnergy = other.UseEnergy;
    Energi = other.Energi;
    TypeName = other.TypeName;
    // Two fuels can hold one price object after setPriceA; its contents are then already equal and
    // need no copying onto themselves.
    if (price_.ptr() != other.price_.ptr())
        price_->CopyOf(*other.price_);
    Co2 = other.Co2;
    CO2index = other.CO2index;
    CO2name = other.CO2name;
}

void PrimEnergyDataFuel::Save(BinaryFile& file) const
{
    file.writeInteger(nr);
    file.writeString(Name);
    file.writeString(NameShort);
    file.writeInteger(MenyNr);
    file.writeInteger(SortNr);
    file.writeInteger(UseEnergy);
    file.writeSingle(Energi);
    file.writeSingle(TypeName);
    price_->Save(file);
}

void PrimEnergyDataFuel::LoadSaved(BinaryFile& file)
{
    nr = file.readInteger();
    Name = file.readString();
    NameShort = file.readString();
    MenyNr = file.readInteger();
    SortNr = file.readInteger();
    UseEnergy = file.readInteger();
    Energi = file.readSingle();
    TypeName = file.readSingle();
    // The short record stores no version, so the price is read with a fixed one.
    price_->load(file, PriceAdvanced::TariffVersion);
}

void PrimEnergyDataFuel::FileIt(BinaryFile& file, const QString& mode, std::int32_t fileVersion)
{
    // One list of fields serves both directions, so reading and writing cannot fall out of order.
    HeatRecordWalk w(file, isReadMode(mode));
    w.I(nr);
    w.T(Name);
    w.T(NameShort);
    w.I(MenyNr);
    w.I(SortNr);
    w.I(UseEnergy);
    w.S(Energi);
    w.S(TypeName);
    w.S(Co2);
    w.I(CO2index);
    w.T(CO2name);
    price_->FileIt(file, mode, fileVersion);
}

bool PrimEnergyDataFuel::sameData(const PrimEnergyDataFuel& o) const
{
    // Numbers are compared exactly, without tolerance, and prices by contents, so two separate
    // price objects can be equal.
    return nr == o.nr && Name == o.Name && NameShort == o.NameShort && MenyNr == o.MenyNr && SortNr == o.SortNr &&
           UseEnergy == o.UseEnergy && Energi == o.Energi && Co2 == o.Co2 && CO2index == o.CO2index &&
           CO2name == o.CO2name && TypeName == o.TypeName && price_->sameData(*o.price_);
}

}  // namespace kr7

/*
 * Builds and edits the unit list of the heat-production model and supplies the library defaults
 * that the file code needs. New units come from newUnit, which gives them the model's current
 * labels; standardUnitCopy then lays the library's standard unit over such a unit for the
 * constructor. UnitNr says how many places count, while the slots hold the objects, and several
 * methods change one without the other, so callers must keep the two in step. Clear rebuilds the
 * list down to one unit, and without a library the model falls back to plain units.
 */
#include "model/heatproduction/primar_energi.h"

#include "model/heatproduction/prim_energy_data.h"

#include <map>

namespace kr7 {

UnitSlots::UnitSlots(const UnitSlots& other)
{
    *this = other;
}

UnitSlots& UnitSlots::operator=(const UnitSlots& other)
{
    if (this == &other)
        return *this;
    Array<std::shared_ptr<PrimärEnergiUnits>, 1> next{{0, 25}};
    // Keyed by the source object, so sharing survives the copy: if places 1 and 3 hold one unit,
    // the first visit makes the copy and the second finds it here.
    std::map<const PrimärEnergiUnits*, std::shared_ptr<PrimärEnergiUnits>> copies;
    for (int i = 0; i <= 25; ++i) {
        const auto& unit = other.slots_(i);
        if (!unit)
            continue;
        auto& copy = copies[unit.get()];
        if (!copy)
            copy = std::make_shared<PrimärEnergiUnits>(*unit);
        next(i) = copy;
    }
    // Replaced only once every unit is copied, so an exception during copying leaves the old slots
    // intact.
    slots_ = std::move(next);
    return *this;
}

Primärenergi::Primärenergi(const PrimEnergyData* library, const Texts* texts, const QString& currency)
    : library_(library), texts_(texts), currency_(currency)
{
    setUnit(1, standardUnitCopy());
    // Points -1 and 0 are filled for both circuits. With the FrBryt fields still at 0, these are
    // exactly the points that fileCurves writes.
    for (int i = 1; i <= 3; ++i) {
        frRadCurv_(i, -1) = 20;
        frVentCurv_(i, -1) = 20;
    }
    static constexpr float firstPoint[3] = {-18, 70, 60};
    for (int i = 1; i <= 3; ++i) {
        frRadCurv_(i, 0) = firstPoint[i - 1];
        frVentCurv_(i, 0) = firstPoint[i - 1];
    }
}

// Only units made after this call get the new labels; those already in the list are not touched.
void Primärenergi::setUnitTexts(const Texts* texts, const QString& currency)
{
    texts_ = texts;
    currency_ = currency;
}

std::shared_ptr<PrimärEnergiUnits> Primärenergi::newUnit() const
{
    return std::make_shared<PrimärEnergiUnits>(texts_, currency_);
}

std::shared_ptr<PrimärEnergiUnits> Primärenergi::Unit(int Index) const
{
    return unit_(Index);
}

void Primärenergi::setUnit(int Index, std::shared_ptr<PrimärEnergiUnits> Value)
{
    unit_(Index) = std::move(Value);
}

// An inclusive range; nothing happens when to is below from. A dropped unit lives on if someone
// else still holds a reference to it.
void Primärenergi::dropUnits(int from, int to)
{
    for (int i = from; i <= to; ++i)
        unit_(i).reset();
}

std::int16_t Primärenergi::CheckAndSetDim_Units(int NewDim)
{
    if (NewDim == UnitNr)
        return 0;
    // The bounds are checked before anything changes.
    if (NewDim > MaxUnits)
        (void)unit_(NewDim);
    // Going from 3 units to 5 fills places 4 and 5, replacing whatever they held, and the drop
    // below gets the empty range 6..3. Going from 3 to 1 skips this loop and drops 2..3.
    for (int i = UnitNr + 1; i <= NewDim; ++i)
        unit_(i) = newUnit();
    // The lower limit of 1 keeps place 0 out of the range when NewDim is negative.
    dropUnits(std::max(NewDim + 1, 1), UnitNr);
    return 1;
}

std::int16_t Primärenergi::Additem()
{
    // The list has no place beyond 25: adding to a full list changes nothing.
    if (UnitNr >= MaxUnits)
        return 0;
    // Raised first because the new number is both the place and part of the name: a list of 2 gets
    // "new system nr 3" at place 3.
    ++UnitNr;
    auto unit = newUnit();
    unit->Name = QStringLiteral("new system nr ") + QString::number(UnitNr);
    unit_(UnitNr) = std::move(unit);
    return 1;
}

std::int16_t Primärenergi::SubItem()
{
    --UnitNr;
    return 1;
}

QString Primärenergi::GetHeatSystemText(int Index)
{
    static const char* const names[] = {"15", "Bergvärmepump", "Elpanna", "Fjärrvärme", "Flispanna",
                                        "Luftvärmepump", "Oljepanna", "Pelletspanna", "Solceller", "Solfångare",
                                        "Vedpanna", "Pelletspanna", "Flispanna", "Solfångare", "Vedpanna",
                                        "Vindkraft", "Egen typ"};
    // The table starts at number -1, hence the shift by one: -1 reads the first entry and 15 the
    // last of the 17. Other numbers give a marked text instead of reading outside the table.
    if (Index < -1 || Index > 15)
        return QStringLiteral("<GetHeatSystemText:") + QString::number(Index) + QStringLiteral(">");
    return QString::fromUtf8(names[Index + 1]);
}

// Numbers types differently from GetHeatSystemText: "Egen typ" is 0 here but 15 there, so the two
// tables are not interchangeable.
QString Primärenergi::GetHeatSystemTextX(int Index)
{
    static const char* const names[] = {"15", "Egen typ", "Bergvärmepump", "Elpanna", "Fjärrvärme", "Flispanna",
                                        "Gaspanna", "Uteluftvärmepump", "Oljepanna", "Pelletspanna",
                                        "Solcellsdriven-elpanna", "Solfångare", "Vedpanna", "Frånluftsvärmepump",
                                        "Luftluftsvärmepump", "-", "-"};
    if (Index < -1 || Index > 15)
        return QStringLiteral("<GetHeatSystemText:") + QString::number(Index) + QStringLiteral(">");
    return QString::fromUtf8(names[Index + 1]);
}

QString Primärenergi::GetHeatSystemSortText(int Index)
{
    static const char* const names[] = {"15", "kWh/kWh", "kWh/kWh", "kWh/kWh", "m³/MWh", "kWh/kWh", "m³/MWh",
                                        "m³/MWh", "kWh/kWh", "kWh/kWh", "m³/MWh", "m³/MWh", "m³/MWh",
                                        "kWh/kWh", "m³/MWh", "kWh/kWh", "Egen typ"};
    if (Index < -1 || Index > 15)
        return QStringLiteral("<GetHeatSystemSortText:") + QString::number(Index) + QStringLiteral(">");
    return QString::fromUtf8(names[Index + 1]);
}

}  // namespace kr7

namespace kr7 {

std::shared_ptr<PrimärEnergiUnits> Primärenergi::standardUnitCopy() const
{
    auto unit = newUnit();
    if (library_)
        unit->CopyOf(&library_->StdUnit());
    return unit;
}

void Primärenergi::Clear()
{
    sufficient_ = false;
    MaxType = 9;
    // Must come before UnitNr is reset, since the old count is the upper end of the range to
    // empty.
    dropUnits(2, UnitNr);
    UnitNr = 1;
    NrOfUnits = 1;
    if (!unit_(1))
        unit_(1) = newUnit();
    // The standard heater of the library; a library without heaters (its file could not be read,
    // which the user was told at start-up) leaves the unit as it is.
    if (!library_)
        return;
    const PrimEnergyDataUnitBlock& heaters = library_->Heaters();
    if (!heaters.hasUnit(heaters.StandardNr))
        return;
    // A unit of its own: the unit the model held before keeps its price and tariff, which must not
    // reach the cleared model (a new project would bill by the previous project's tariff).
    unit_(1) = newUnit();
    PrimärEnergiUnits& unit = *unit_(1);
    // Set first, because the next call passes this number on to choose the standard values.
    unit.Heater_Nr = heaters.StandardNr;
    unit.SetStandardValues(*library_, unit.Heater_Nr);
    unit.Name = heaters.Unit(heaters.StandardNr).HeatersName();
}

UnitRecordDefaults Primärenergi::recordDefaults() const
{
    UnitRecordDefaults d;
    if (!library_)
        return d;
    // The fuel of the standard heater (its fuel field) and the CO2 factor of library fuel 2.
    const PrimEnergyDataUnitBlock& heaters = library_->Heaters();
    // The two lookups are independent: a library lacking one entry still supplies the other, and
    // the missing field keeps its initial value.
    if (heaters.hasUnit(heaters.StandardNr))
        d.FuelNr = heaters.Unit(heaters.StandardNr).HeatersFuelNr();
    if (library_->Fuels().hasUnit(2))
        d.FuelCO2 = library_->Fuels().Unit(2).FuelsCO2();
    return d;
}

}  // namespace kr7

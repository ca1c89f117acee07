// The heat-production model of a project (Primärenergi): the building's heat supply as an ordered list
// of up to 25 production units, the settings of the supply-temperature curves, the energy bookkeeping
// of a calculation and the power maxima derived from it. The position of a unit in the list is its
// priority: unit 1 is asked first to cover a case's demand, then unit 2 with what is left.
//
// Units 1..UnitNr take part in a calculation; place 0 is never used. A place holds a shared
// reference: Unit set stores the object itself, and two places may refer to one unit. A C++ copy of a
// model is a whole copy with units of its own (places that share a unit share the copy's unit), so a
// project and its copy never share a unit; CopyOf copies what the program's working copies copy.
//
// Inside the model everything is per m² of floor: powers W/m², energies Wh/m².
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/production_unit.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class BinaryFile;
class PrimEnergyData;
class Prompt;
class Texts;

// What the heat-supply section reader tells about the file: the version markers that were older than
// the file claims (the section is read on all the same).
// The unit places 0..25. Copying copies the units, keeping which places share one.
class UnitSlots {
public:
    UnitSlots() = default;
    UnitSlots(const UnitSlots& other);
    UnitSlots& operator=(const UnitSlots& other);
    UnitSlots(UnitSlots&&) = default;
    UnitSlots& operator=(UnitSlots&&) = default;

    std::shared_ptr<PrimärEnergiUnits>& operator()(int index) { return slots_(index); }
    const std::shared_ptr<PrimärEnergiUnits>& operator()(int index) const { return slots_(index); }

private:
    Array<std::shared_ptr<PrimärEnergiUnits>, 1> slots_{{0, 25}};
};

struct HeatSectionReport {
    bool oldLeadingMarker = false;   // the leading marker is older than the file
    bool oldClosingMarker = false;   // the closing marker is older than the file
};

class Primärenergi {
public:
    static constexpr int MaxUnits = 25;

    // A new model: unit 1 copies the library's standard unit (a plain new unit without a library).
    // UnitNr stays 0 until Clear, a file or CopyOf sets it. texts and currency label the units'
    // parametric values.
    explicit Primärenergi(const PrimEnergyData* library = nullptr, const Texts* texts = nullptr,
                          const QString& currency = {});

    // ---- Public fields ----
    std::int16_t MaxType = 0;
    std::int16_t UnitNr = 0;
    std::int16_t TypeNr = 1;
    std::int16_t Advanced = 0;
    std::int16_t SamePrimEnergi = 0;
    std::int16_t NrOfUnits = 1;
    bool OkCalc = false;
    std::int16_t FrRadCurvReturShow = 0, FrRadCurvLowConst = 0, FrRadCurvHighConst = 0, FrRadCurvFrBryt = 0;
    std::int16_t FrVentCurvReturShow = 0, FrVentCurvLowConst = 0, FrVentCurvHighConst = 0, FrVentCurvFrBryt = 0;
    std::int16_t FrMode = 0;
    float FrWaterFram = 60;
    float FrWaterTemp = 50;
    float FrWaterRetur = 50;
    std::int16_t IncludeSolarcell = 0;

    // The library the model takes its standard unit and file defaults from (may be null).
    const PrimEnergyData* library() const { return library_; }
    void setLibrary(const PrimEnergyData* library) { library_ = library; }
    // The labels that new units get for their parametric values.
    void setUnitTexts(const Texts* texts, const QString& currency);
    // A new unit with the model's labels.
    std::shared_ptr<PrimärEnergiUnits> newUnit() const;

    // ---- The unit list ----
    // The unit at Index (0..25), null when the place is empty.
    std::shared_ptr<PrimärEnergiUnits> Unit(int Index) const;
    // Stores the reference itself; null removes the unit from that place.
    void setUnit(int Index, std::shared_ptr<PrimärEnergiUnits> Value);
    // Sizes the list of objects to NewDim units; 0 when NewDim equals UnitNr, else 1. UnitNr stays.
    std::int16_t CheckAndSetDim_Units(int NewDim);
    // Appends a new unit named "new system nr " and its number; 1. Nothing (0) when 25 units exist.
    std::int16_t Additem();
    // UnitNr one lower; the objects stay in place.
    std::int16_t SubItem();
    // One unit: the former unit 1 reset to the library's standard heater, with its standard values
    // and name; MaxType 9.
    void Clear();
    bool Sufficient() const { return sufficient_; }

    // ---- Unit-type names by type number (-1..15) ----
    static QString GetHeatSystemText(int Index);
    static QString GetHeatSystemTextX(int Index);
    static QString GetHeatSystemSortText(int Index);

    // ---- Supply-temperature curves: Index 1..3, Jndex -1..256 ----
    float FrRadCurv(int Index, int Jndex) const { return frRadCurv_(Index, Jndex); }
    void setFrRadCurv(int Index, int Jndex, float Value) { frRadCurv_(Index, Jndex) = Value; }
    float FrVentCurv(int Index, int Jndex) const { return frVentCurv_(Index, Jndex); }
    void setFrVentCurv(int Index, int Jndex, float Value) { frVentCurv_(Index, Jndex) = Value; }

    // ---- Combined system: Unit -2..25, HeatingGroup 0..5, DayPeriod 0..5, EnergyType 0..5 ----
    float Combined(int Unit, int HeatingGroup, int DayPeriod, int EnergyType) const
    {
        return combined_(Unit, HeatingGroup, DayPeriod, EnergyType);
    }

    // ---- Free solar-cell power of the current case, by day part 0..2 ----
    float MaxPower_Electric_Acc(int DayP) const { return maxPowerElectricAcc_(DayP); }
    void setMaxPower_Electric_Acc(int DayP, float Value) { maxPowerElectricAcc_(DayP) = Value; }

    // ---- Files ----
    // The heat-supply section; mode exactly "Read" reads, any other text writes. FileVersionIn is the
    // version of the file (reading the oldest form sets it to 201009). A read replaces the units.
    HeatSectionReport FileIt(BinaryFile& file, const QString& mode, float FileversionAct, std::int32_t& FileVersionIn);
    // What a unit record older than its missing fields takes from the library.
    UnitRecordDefaults recordDefaults() const;

    // ==== Members of the energy accounting, the curves and the combined system follow in blocks of
    // ==== their own below.

protected:
    // The stores of the energy accounting (Wh/m²).
    // Period 0..2, EType 0..3, StepInEnergyCalc 0..4, Unit 0..25.
    Array<float, 4> energy_{{0, 2}, {0, 3}, {0, 4}, {0, 25}};
    // Period 0..2, EType 0..3, StepInEnergyCalc 0..3, Unit 0..25, Month 0..12 (Unit and Month folded:
    // index Unit * 13 + Month).
    Array<float, 4> energyMonth_{{0, 2}, {0, 3}, {0, 3}, {0, 25 * 13 + 12}};
    Array<float, 1> solarSurplus_{{0, 25}};
    Array<float, 1> maxPowerElectric_{{0, 2}};
    Array<float, 2> maxPowerTot_{{0, 2}, {0, 3}};
    Array<float, 1> maxPowerElectricAcc_{{0, 2}};
    Array<float, 4> combined_{{-2, 25}, {0, 5}, {0, 5}, {0, 5}};
    Array<float, 2> frRadCurv_{{1, 3}, {-1, 256}};
    Array<float, 2> frVentCurv_{{1, 3}, {-1, 256}};
    bool sufficient_ = false;

private:
    void dropUnits(int from, int to);
    // A new unit that copies the library's standard unit (a plain new unit without a library).
    std::shared_ptr<PrimärEnergiUnits> standardUnitCopy() const;

    UnitSlots unit_;
    const PrimEnergyData* library_ = nullptr;
    const Texts* texts_ = nullptr;
    QString currency_;
};

}  // namespace kr7

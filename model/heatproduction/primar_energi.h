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

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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
    bool unknownKind = false;        // a unit's kind (Heater_TypeNr) is none that the calculation knows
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
    // The supply-temperature curves, the hot-water temperatures and FrMode as one block behind a mark
    // of its own: a project file carries it in its geometry section, files of earlier editions behind
    // the heat-supply section. Read only when the mark follows (else the model keeps its curves and
    // the position stays). A damaged block raises and changes nothing.
    void fileCurves(BinaryFile& file, bool reading);
    // The same block as bytes, and read from them.
    QByteArray curveBytes();
    void readCurveBytes(QByteArray bytes);
    // What a unit record older than its missing fields takes from the library.
    UnitRecordDefaults recordDefaults() const;

    // ==== Members of the energy accounting, the curves and the combined system follow in blocks of
    // ==== their own below.

    // ---- Energy accounting of a calculation (Wh/m²) ----
    // Day part (Period, DayP) 0..2 (0 the sum), use (EType) 0..3 (0 the sum), step 1 the demand put to
    // the unit, 2 the heat it delivered, 3 the energy bought, 4 its cost, 5 its CO2; unit 0..25; month
    // 1..12. A step that is not defined gives NoEnergyValue.
    static constexpr float NoEnergyValue = -9999999.0f;
    float Energy(int Period, int EType, int StepInEnergyCalc, int Unit) const;
    void setEnergy(int Period, int EType, int StepInEnergyCalc, int Unit, float Value);
    float EnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month) const;
    void setEnergyMonth(int Period, int EType, int StepInEnergyCalc, int Unit, int Month, float Value);
    // The energy bought for unit Unit (Wh/m² of floor): the stored bought amount (step 3, a thousandth
    // of the fuel's measure per m²) times the unit's BoughtEnergyContent. The readers that want the
    // energy bought take it here rather than converting by the name of the fuel's measure. Unit 0
    // is the supply as a whole, each unit converted by its own fuel.
    float BoughtEnergy(int Period, int EType, int Unit) const;
    // Largest bought electric power by day part, and bought power by day part and use (W/m²).
    float MaxPower_Electric(int DayP) const { return maxPowerElectric_(DayP); }
    float MaxPower_Tot(int DayP, int EnergiType) const { return maxPowerTot_(DayP, EnergiType); }
    void MaxPower_Zero();
    // Prepares a calculation: units created where places are empty, their maxima and this model's
    // stores of them cleared, each unit prepared for the run.
    void ClearEnergy();
    // One case (class FTempI): the units cover Powerneed (day part 1..2, use 1..3, W/m²) in list order
    // and their powers, weighted by the class's time times MFAC, are booked. On return Powerneed holds
    // what no unit covered and Rest its sum (0 when nothing is left). Energyneed, a1..a3 are not used;
    // AckEnergy comes back unchanged.
    void AddEnergy(Array<float, 2>& Powerneed, const Array<float, 2>& Energyneed, std::int16_t FTempI, float& Rest,
                   float& AckEnergy, float a1, float a2, float a3, float MFAC, HeatClassTables& tables);
    // Books the powers POwer (day part 1..2, use 1..3) of step Index for a unit, weighted by Time
    // (day part 1..2), into the year and month stores.
    void AddEnergyPerIndex(int Unit, int Index, const Array<float, 2>& POwer, const std::array<float, 3>& Time,
                           std::int16_t ITemp, const HeatClassTables& tables);
    // End of a day type: the hot-water surplus of solar collectors relieves the units below them.
    void SumEnergy();
    void SumEnergySum();
    // Clears the stores; SetEnergy copies another model's; AddArea and AddTime add a multiple of them.
    void Zero();
    void SetEnergy(const Primärenergi& Indata);
    void AddArea(const Primärenergi& Indata, double AreaMulti);
    void AddTime(const Primärenergi& Indata, double TimeMulti);

    // ---- Supply-temperature curves (°C) ----
    // Supply and return temperature of the radiator (ventilation) circuit at outdoor temperature Temp.
    void FindFramRadTemp(float Temp, float& Fram, float& Retur) const;
    void FindFramVentTemp(float Temp, float& Fram, float& Retur) const;
    // The hot-water circuit's fixed temperatures.
    void FindFramWaterTemp(float Temp, float& Fram, float& Retur) const;
    // The straight line through (X0, Y0) and (X1, Y1) at x; NoLine when X0 = X1.
    static constexpr float NoLine = -999.0f;
    static float ExtraP(float x, float X0, float X1, float Y0, float Y1);
    // A unit's power and efficiency at temperature Variabel from its limits and set points.
    void FindTemp(float Variabel, const PrimärEnergiUnits& Unit, float& Effekt, float& Effi) const;
    void FindEffekt(float Variabel, const PrimärEnergiUnits& Unit, float& Effi) const;
    // The same at the temperature that governs the unit's power (PowerType 0, 1 the outdoor temperature,
    // 2 the supply temperature of circuit Types: 0 ventilation, 1 radiators, 2 hot water at 60 °C);
    // returns that temperature, nothing (and Effekt, Effei unchanged) for any other choice.
    std::optional<float> FindTempP(float Variabel, int Types, const PrimärEnergiUnits& Unit, float& Effekt,
                                   float& Effei) const;

    // ---- Combined system, power maxima, monthly figures, copies ----
    // Makes this model a copy of invalue's units, curves and settings (energies and maxima stay). A unit
    // place of invalue without a unit gets a new unit, and the prompt says so.
    void CopyOf(Primärenergi& invalue, Prompt* prompt = nullptr, const Texts* texts = nullptr);
    // Swaps two units of the list (both in 1..NrOfUnits and different; otherwise nothing).
    void SwitchUnit(int UnitNr1, int UnitNr2);
    // One month's figure of a unit (kind 1..5), its share of the year's figure; NoEnergyValue for
    // another kind.
    float EnergyMonth_CAL(int Period, int EType, int Kind, int Unit, int Month) const;
    // Year energies summed by heater number (Unit 1..25), with all units (0), the units of the
    // electricity fuel (-1) and of heater 10 (-2), Wh/m². The bought energy (kind 3) is the bought
    // amount converted by the units' energy content; demand, delivered heat and cost are summed as
    // they are. A unit without a heater number (0) counts once, in the all-units row.
    void set_Combined();
    // The model's maxima from its units' maxima: the largest electric power, the summed total power.
    void Set_MaxElectricalPower();

private:
    // The unit at place i; the object-not-set error for an empty place.
    PrimärEnergiUnits& unitOf(int i) const;
    // Delivered and bought power of the unit in turn (day part 1..2, use 1..3), kept here so that the
    // case loop allocates nothing.
    Array<float, 2> caseProduced_{{1, 2}, {1, 3}};
    Array<float, 2> caseBought_{{1, 2}, {1, 3}};

protected:
    // The stores of the energy accounting (Wh/m²).
    // Period 0..2, EType 0..3, StepInEnergyCalc 0..4, Unit 0..25.
    Array<float, 4> energy_{{0, 2}, {0, 3}, {0, 4}, {0, 25}};
    // By month 0..12: (Period 0..2, EType 0..3, StepInEnergyCalc 0..3, Unit 0..25).
    Array<Array<float, 4>, 1> energyMonth_ = monthStore();
    Array<float, 1> solarSurplus_{{0, 25}};
    Array<float, 1> maxPowerElectric_{{0, 2}};
    Array<float, 2> maxPowerTot_{{0, 2}, {0, 3}};
    Array<float, 1> maxPowerElectricAcc_{{0, 2}};
    Array<float, 4> combined_{{-2, 25}, {0, 5}, {0, 5}, {0, 5}};
    Array<float, 2> frRadCurv_{{1, 3}, {-1, 256}};
    Array<float, 2> frVentCurv_{{1, 3}, {-1, 256}};
    bool sufficient_ = false;

private:
    static Array<Array<float, 4>, 1> monthStore();
    void dropUnits(int from, int to);
    // A new unit that copies the library's standard unit (a plain new unit without a library).
    std::shared_ptr<PrimärEnergiUnits> standardUnitCopy() const;

    UnitSlots unit_;
    const PrimEnergyData* library_ = nullptr;
    const Texts* texts_ = nullptr;
    QString currency_;
};

// The units' solar-cell option "all caught electricity counts" (NoLimitSolarCell) of units 1..UnitNr, as
// the project file carries it beside the heat-supply section; empty when no unit has it set.
std::vector<std::int16_t> SolarCellOptionsOf(const Primärenergi& model);
// Puts such a list back on the units it names; entries beyond the model's units are passed over.
void SetSolarCellOptions(Primärenergi& model, const std::vector<std::int16_t>& options);

}  // namespace kr7

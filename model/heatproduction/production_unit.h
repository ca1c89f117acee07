// One heat-production unit of the building's heat supply (PrimärEnergiUnits): a boiler, district
// heating, an electric boiler, a heat pump, a solar collector, solar cells, wind power or a unit of the
// user's own type. It holds the unit's description (identity, fuel and price, the uses it serves and at
// which priority, power and efficiency limits and curves, heat-pump performance, solar data) and the
// working values and results that a calculation writes for every case.
//
// Units: temperatures in °C; the powers of a case are per m² of floor (W/m²) and its energies Wh/m².
// Index meanings: use 1 radiators, 2 ventilation coils, 3 hot water (0 all uses); day part 1 day,
// 2 night (0 the whole day); temperature class -100..100 (twice the outdoor temperature).
//
// Scalar fields are public members under their own names. Indexed fields whose reading and writing
// are plain are public bounds-checked arrays (u.TempP(3) = 5.0f; an index outside raises the
// subscript error); those whose writing does more (rounding, nothing at all) have a getter and a
// setter. A unit owns its fuel and its price object; Fuel and Price set share the object passed. A C++
// copy is a whole copy (results included) with a fuel and a price of its own; CopyOf copies what the
// program's copy of a unit copies.
#pragma once

#include "core/base/array.h"
#include "core/numbers/dynamic_value.h"
#include "model/heatproduction/heat_class_tables.h"
#include "model/heatproduction/owned_object.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/price_advanced.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace kr7 {

class BinaryFile;
class PrimEnergyData;
class Primärenergi;
class Prompt;
class Texts;
class UnitForm;
class UnitPicture;
class HeatPumpTestView;
struct HeatClassTables;

// What a unit record of an older file takes from the heat-plant library for the fields it lacks: the
// fuel number of the library's standard heater and the CO2 factor of library fuel 2.
struct UnitRecordDefaults {
    std::int16_t FuelNr = 0;
    float FuelCO2 = 0.0f;
};

class PrimärEnergiUnits {
public:
    // A new unit. texts and currency give the labels of the parametric values (none without texts).
    explicit PrimärEnergiUnits(const Texts* texts = nullptr, const QString& currency = {});

    // ---- Identity and kind ----
    QString Name;
    std::int16_t ID = 0;
    std::int16_t TypeNr = 1;  // power mode of the energy-supply editor
    // ---- Heat-pump performance table ----
    float BrineLowLimit = 0, BrineHighLimit = 0, HeatCircLowLimit = 0, HeatCircHighLimit = 0;
    float BrineLow = 0, BrineHigh = 0, HeatCircLow = 0, HeatCircHigh = 0;
    float COPBrineHighHeatCircHigh = 0, COPBrineLowHeatCircHigh = 0, COPBrineHighHeatCircLow = 0,
          COPBrineLowHeatCircLow = 0;
    float BrineTemp = 0;
    std::int16_t UseHorisont = 0;  // 0 no horizon, 1 the building's, 2 the collectors'
    std::int16_t NoLimitSolarCell = 0;
    std::int16_t Solarcell_1 = 0, Solarcell_2 = 0;
    float FuelCO2 = 0;
    std::int16_t DoRad = 1, DoVent = 1, DoWater = 1, DoEl = 0;
    float DeTemp = 0;
    float OutdoorTempMin = 99, OutdoorTempMax = 0, OutdoorTempLow = 0, OutdoorTempHigh = 0;
    float SysTempBrineHigh = 0, SysTempBrineLow = 0;
    float HeatCircTempMaxCOPRes = 0, HeatCircTempMinCOPRes = 0;
    // ---- Library selections ----
    std::int16_t FuelsMenyNr = 0, FuelNr = 0, SortNr = 0;
    QString Sort = QStringLiteral("kWh");
    std::int16_t OptionsMenyNr = 0, IStartOptions = 0, IStopOptions = 0, NrOfOptions = 0, OptionVALUE = 0;
    std::int16_t COPMenyNr = 0, IStartCOP = 0, IStopCOP = 0, NrOfCOP = 0, COPVALUE = 0;
    std::int16_t SysTempMenyNr = 0, SysTempNr = 0, IStartSysTemp = 0, IStopSysTemp = 0, NrOfSysTemp = 0,
                 SysTempVALUE = 0;
    std::int16_t ShowAllSort = 0, UseEnergy = 0;
    // ---- Fuel quantity, efficiency, power limit, economy ----
    float Energy = 9960;  // kWh per unit of Sort
    std::int16_t Advance = 0;
    float Efficiency = 0;
    std::int16_t AckTank = 0;
    std::int16_t Limited = 0;
    float LimitedPower = 0;
    float LimitedPowerTemp = 0;
    std::int16_t LimitedPowerType = 0;
    float LimitedPowerTypeData = 0;
    float LimitedPowerSource = 0;
    float CapitalCost = 0;
    float LifeTime = 0;
    // ---- Library heater entry ----
    std::int16_t Heater_Nr = 0;  // 14 = solar cells
    bool Heater_is_electric = false;
    std::int16_t Heater_FuelNr = 0;
    std::int16_t Heater_TypeNr = 1;  // 0/1 plain, 2 heat pump, 3 solar collector
    std::int16_t TestFlag = 0;
    // ---- Solar collector and cells ----
    float SolarCirkPumpCap = 0, SolarCirkPumpEff = 1;
    float SolarEfficiencyDiffuse = 0.8f, SolarEfficiencyDirect = 0.8f;
    float SolarMediaTemp = 0, SolarUValue = 0, SolarMediaMass = 0, SolarOptimation = 0;
    float SolarArea = 1;
    std::int16_t SolarDirection = 15, SolarInClin = 45;
    float SolarVariation = 0;
    std::int16_t SolarModes = 0;
    float SolarOutTempLowLimit = 0;
    // ---- Use in lists ----
    std::int16_t UseOwnHeater = 0, UseOwnFuel = 0, UseOwnSort = 0;
    std::int16_t Use = 1;
    std::int16_t UseDispName = 0;
    QString DispName;
    std::int16_t Complexity = 1;
    // ---- Power and efficiency curves of the heat production system window ----
    std::int16_t PowerType = 0;  // 0..4
    std::int16_t EffiType = 0;   // 0..3
    std::int16_t MaxPowerCH = 0;
    float MaxPower = 1;
    float MaxXPower = 1e25f;
    std::int16_t MinPowerCH = 0;
    float MinPower = 1;
    std::int16_t MaxPowerTempCH = 0, MinPowerTempCH = 0;
    std::int16_t MaxEffiCH = 0;
    float MaxEffi = 1;
    std::int16_t MinEffiCH = 0;
    float MinEffi = 1;
    std::int16_t MaxEffiTempCH = 0, MinEffiTempCH = 0;
    float SPower = 1, SEffi = 0;
    std::int16_t NrOfSetPointP = 0, NrOfSetPointE = 0, NrOfSetPointV = 0, NrOfSetPointPW = 0, NrOfSetPointEf = 0;
    float MinCOP = 0.8f;
    float MaxTempP = 20, MaxTempE = 20, MinTempP = -20, MinTempE = -20;
    float MaxTempPP = 1, MaxTempEE = 1, MinTempPP = 1, MinTempEE = 0;
    // ---- Heat-pump test ----
    float MaxTempHP = 65, DeadTime = 60;
    // ---- Work mode: 0 off, 1 each use apart, 12 radiators and ventilation together, 123 all uses ----
    std::int16_t Connect = 12;
    std::int16_t HighPointOfPowerCurve = 0, LowPointOfPowerCurve = 0, NrPointsOfPowerCurve = 0;
    std::int16_t HighPointOfEffiCurve = 0, LowPointOfEffiCurve = 0, NrPointsOfEffiCurve = 0;
    float AcumulatedEnergyLimit = 0, AcumulatedEnergy = 0;
    float InclinationPart2 = 0, InclinationPart3 = 0, InclinationFak5s = 0, InclinationWork = 0, DirectionWork = 0;
    // ---- Keyed text form ----
    std::int16_t ReadMax = 0;
    QString DPSt, NDPSt;
    std::int16_t PreTextNr = 6;
    float UMinDt = 0;
    std::int16_t NoLoEff = 0;
    // The heat-pump test's picture (not owned) and drawing colour.
    UnitPicture* mPicW = nullptr;
    std::int32_t PicWc = 0;
    float IntegradPower = 0, IntegradCool = 0;
    // ---- Heat-source limit ----
    std::int16_t LimetedSourcePower = 0;
    float LimetedSourcePowerValue = 0, LimetedSourcePowerValue_v = 0, LimetedSourcePowerValue_s = 0;
    std::int16_t EfficencyMode = 0;

    // ---- Indexed fields read and written plainly ----
    Array<float, 1> OptionData{{-3, 50}};
    Array<float, 1> COPData{{-3, 50}};
    Array<float, 1> SysTempData{{-3, 50}};
    Array<float, 1> HeatCircTemp{{1, 3}};
    Array<float, 1> SysTempHeatCircLow{{1, 3}};
    Array<float, 1> SysTempHeatCircHigh{{1, 3}};
    Array<float, 1> StorageTankVolume{{-3, 3}};
    Array<float, 1> DtSet{{-2, 3}};
    Array<float, 1> Effir{{-5, 260}};
    Array<QString, 1> ReadM{{0, 800}};
    Array<QString, 1> PreText{{0, 255}};
    Array<QString, 1> PreTextSort{{0, 255}};
    Array<float, 2> COPResAll{{1, 2}, {1, 3}};  // day part, use
    Array<float, 1> COPres{{1, 3}};
    Array<std::int16_t, 2> Prior{{1, 3}, {1, 3}};  // level, use
    Array<float, 1> TempE{{1, 255}};
    Array<float, 1> TempP{{1, 255}};
    Array<float, 1> TempV{{1, 255}};
    Array<float, 1> POwer{{1, 255}};
    Array<float, 1> Effi{{1, 255}};
    Array<float, 1> TempPR{{-5, 260}};
    Array<float, 1> POwerR{{-5, 260}};
    // ---- Results of the calculation ----
    // Quantity 1 need, 2 produced, 3 bought, 4 produced per bought, 5 taken from the source; day part;
    // use; temperature class.
    Array<float, 4> DayPower{{1, 5}, {0, 2}, {0, 3}, {-100, 100}};
    Array<float, 3> PowerMax{{1, 3}, {0, 2}, {0, 3}};  // quantity 1..3, day part, use
    Array<float, 2> SolCellEnergy{{0, 2}, {-100, 100}};

    // ---- Indexed fields with their own rules ----
    float MaxPower_Electric(int DayP) const { return maxPowerElectric_(DayP); }
    float MaxPower_Tot(int DayP, int EnergiType) const { return maxPowerTot_(DayP, EnergiType); }
    void MaxPower_Electric_Zero();
    // Raises the maxima (the case's bought power); the calculation's own setters.
    Array<float, 1>& maxPowerElectric() { return maxPowerElectric_; }
    Array<float, 2>& maxPowerTot() { return maxPowerTot_; }
    // Hours of use, stored as whole numbers (halves to even).
    float UseTime(int Day, int HeatType) const;
    void setUseTime(int Day, int HeatType, float value);
    // Per use: 1 the heat pump spreads the use's demand over the whole day; stored rounded.
    float DayAcc(int typ) const;
    void setDayAcc(int typ, float value);
    // Always 0.
    float HeatCircTempMin(int) const { return 0.0f; }
    float HeatCircTempMax(int) const { return 0.0f; }
    // The same element as HeatCircTemp.
    float HeatCircutTemp(int HeatType) const { return HeatCircTemp(HeatType); }
    void setHeatCircutTemp(int HeatType, float value) { HeatCircTemp(HeatType) = value; }
    // COPres; the setter does nothing.
    float ResultingCOP(int HeatType) const { return COPres(HeatType); }
    void setResultingCOP(int, float) {}
    // The unit text of parametric value Index (the PreTextSort element).
    QString PostText(int Index) const { return PreTextSort(Index); }
    void PowerMaxZero();
    // The stored tables beside TempE.
    float TempER(int Index) const { return tempER_(Index); }
    void setTempER(int Index, float value) { tempER_(Index) = value; }

    // ---- Fuel and price ----
    // The energy (kWh) in one measure of the unit's Sort, which turns a bought amount into energy: the
    // calculation buys delivered heat ÷ (Efficiency × Energy), so the amount times this is the energy
    // bought. 0 for a supply that buys nothing (sort -1), Energy for the library's sorts 0..6, 1 for a
    // sort of the user's own (its amount is counted as energy).
    float BoughtEnergyContent() const;
    // The unit buys electricity for what it delivers: an electric heater, an electric boiler or a heat pump
    // (its fuel is electricity). Solar cells make electricity and buy none.
    bool BuysElectricity() const;
    PrimEnergyDataFuel& Fuel() { return *fuel_; }
    const PrimEnergyDataFuel& Fuel() const { return *fuel_; }
    std::shared_ptr<PrimEnergyDataFuel> FuelPtr() const { return fuel_.ptr(); }
    void setFuel(std::shared_ptr<PrimEnergyDataFuel> fuel);
    PriceAdvanced& Price() { return *price_; }
    const PriceAdvanced& Price() const { return *price_; }
    std::shared_ptr<PriceAdvanced> PricePtr() const { return price_.ptr(); }
    void setPrice(std::shared_ptr<PriceAdvanced> price);

    // ---- Parametric values ----
    // Labels of items 1..6 from the language texts and the currency name; PreTextNr 6.
    void SetPreText(const Texts* texts, const QString& currency);
    // The language text that names item 1..6; 0 for any other item.
    static int PreTextNumber(int Index);
    // The name of item Index: its own label, or, where a file brought it without one, the language's.
    QString PreTextOr(int Index, const Texts& texts) const;
    // What a window shows for item Index now: the label in the language of `texts` and the unit of the
    // unit's present Sort. The stored labels were made once, when the unit was, and keep the language
    // and the "kWh" sort of that moment (an oil boiler's energy content would read kWh/kWh, not kWh/m³).
    QString ParameterLabel(int Index, const Texts& texts) const;
    QString ParameterUnit(int Index, const Texts& texts) const;
    // Item 1 LimitedPower, 2 CapitalCost, 3 LifeTime, 4 Efficiency, 5 Energy, 6 the price's value, as a
    // Single while TypeNr is 0, 1 or 2; Empty otherwise.
    DynamicValue ValueOf(int Index) const;
    // The same mapping; a value that is no number raises the type-mismatch error and changes nothing.
    void setValueOf(int Index, const DynamicValue& value);

    // ---- Copy ----
    // This unit becomes a copy of the source's description (its own fuel and price objects keep
    // being its own); calculation results and test settings stay. Nothing for a null source.
    void CopyOf(const PrimärEnergiUnits* source);

    // ---- Standard values of a heater type ----
    // The unit takes the standard values of heater entry HeaterNr of the heat-plant library: its kind,
    // the values of the COP and system-temperature tables the heater names, its fuel (CO2 factor
    // included), sort, energy content, price, efficiency and power limit. Heater_Nr is the caller's to
    // set. Names missing from a table are told in one message and those fields keep their values; an
    // entry number outside its block raises the subscript error, the fields set before it keeping
    // their new values.
    void SetStandardValues(const PrimEnergyData& Databas, std::int16_t HeaterNr);

    // ---- Files ----
    // The unit record; mode exactly "Read" reads, any other text writes. FileVersion is the version of
    // the file (what decides the reading), FileversionAct the version the writer was given. A record
    // older than the fields it lacks takes them from defaults.
    void FileIt(BinaryFile& file, const QString& mode, float FileversionAct, std::int32_t FileVersion,
                const UnitRecordDefaults& defaults = {});
    // The older record of a heat-plant unit file.
    void Save(BinaryFile& file) const;
    // Reads the older record back (the reverse of Save).
    void LoadSaved(BinaryFile& file);
    // The keyed text form: the header line, then "Id", "Name", "Nr", "SystemNr" (the identity number
    // again), "InClin" (the collector's inclination) and "Record", the older record as hexadecimal
    // digits, which carries everything else of the unit. SaveLong gives 1 when the file was written
    // whole, else 0 (the old file stays). LoadName reads "Id" and "Name". LoadLong reads "Nr" into ID
    // and, when the file's record reads completely, the whole unit from it: 1 then, else 0 with the
    // unit as it was but for ID.
    std::int16_t SaveLong(const QString& FileName) const;
    QString LoadName(const QString& FileName);
    std::int16_t LoadLong(const QString& FileName);
    static const QString TextFormHeader;  // "KR7 HEATPLANT FILE"

    // ---- Form binding ----
    void SetDataToForm(UnitForm& form) const;
    void GetDataFromForm(UnitForm& form, Prompt& prompt, const Texts& texts);

    // Every filed value equal (fuel and price records included); for tests of the files.
    bool sameRecord(const PrimärEnergiUnits& other) const;

    // ==== Members of the calculation (operation, split, heat pump, solar, standard values) follow in
    // ==== blocks of their own below.

    // ---- One case: split of the demand, operation, solar production ----
    // Case tables are (day part 1..2, use 1..3) in W/m²: Powerneed the demand still open (lowered by
    // what this unit covers), PowerProd the heat the unit delivers, PowerCons the energy it buys.
    //
    // Covers what the unit can of the open demand, by its work mode (power unlimited) or its priority
    // matrix MyPrior (power limited to MyLimitedPower), and derives the bought energy as delivered heat
    // / MyEnergyPart (nothing for a solar collector). The limit is a power: it holds in each day part,
    // whose demand of the uses the unit serves is MyPartPowerNeeds (day part 1..2). MyTotalPowerNeedsFactor
    // is left at the share of the last limited split.
    void Distrub(std::int16_t MyLimited, float MyLimitedPower, const std::array<float, 3>& MyPartPowerNeeds,
                 float MyEnergyPart, float& MyTotalPowerNeedsFactor, const Array<std::int16_t, 2>& MyPrior,
                 Array<float, 2>& Powerneed, Array<float, 2>& PowerProd, Array<float, 2>& PowerCons,
                 float AckEnergy);
    // Mean power over the 24 hours that the unit's solar surface delivers in class FTempI, in W for the
    // unit (the radiation tables are per m² of surface); never negative. Changes nothing.
    float SolarProdFast(std::int16_t FTempI, const HeatClassTables& tables) const;
    // Its steps, for a climate whose hours give the sun themselves: the two radiation components on the
    // surface in day part p (1 the day, 2 the night) of class FTempI, weighted with the efficiencies and the
    // area (W for the unit), with the horizon's shading or without it; and what is left of a mean power E
    // over the day (W) after the loss to the outdoor air and the heat the medium takes up, never negative.
    std::pair<float, float> SolarSurfaceComponents(int p, std::int16_t FTempI, const HeatClassTables& tables,
                                                   bool shaded) const;
    float SolarNetOfLosses(float E, std::int16_t FTempI, const HeatClassTables& tables) const;
    // Sets the produced power (quantity 2) of class FTempI for day parts 0..2 and uses 0..3.
    void SetSolarCellPower(float SolarPower, std::int16_t FTempI);
    // The unit's operation in one case (class FTempI): records the demand, lets its heater kind cover
    // what it can and records what it delivered and bought, raising its maxima. System is the model
    // whose free solar-cell power the unit uses up (none when null). ToMuch gathers what a solar
    // collector in hot-water mode cannot place. AckPower is not used.
    void CalcForTemp(Primärenergi* System, std::int16_t FTempI, Array<float, 2>& Powerneed,
                     Array<float, 2>& PowerProd, Array<float, 2>& PowerCons, float& AckPower, float& ToMuch,
                     HeatClassTables& tables);

    // ==== Heat-pump performance, split and pump check ====
    // COP of each use in both day parts of one case (class FTempI) at the class's outdoor temperatures,
    // into COPResAll; 0 where the pump is out of its operating range or its table's limits. Writes the
    // brine and circuit temperatures of the class into the tables for the result views. Mode is not
    // used. PowerNeeded (day part 1..2, use 1..3) is the heat-circuit value when EfficencyMode is not 0.
    void CalcHeatPumpCOPAll(std::int16_t Mode, std::int16_t FTempI, const Array<float, 2>& PowerNeeded,
                            HeatClassTables& tables);
    // COP of each use at an outdoor temperature, into COPres, with the temperatures it met.
    void CalcHeatPumpCOP(float OutDoorTemp);
    // COP of one day part of one case, for the heat-pump test; only DP and FTempI are used.
    void CalcHeatPumpCOPone(std::int16_t DP, std::int16_t Mode, std::int16_t FTempI, std::int16_t DtSetIndex,
                            std::int16_t storage, float CompressorPower, const Array<float, 2>& NeedPower,
                            const HeatClassTables& tables);
    // Carnot efficiency of the rating point in POwerR (supply 3, source 5, least lift 7); stored in
    // POwerR(11) and returned.
    float GetHeatPumpDft();
    // Heat factor at an outdoor temperature from the rating lines in POwerR(3..10) and POwerR(11).
    float GetHeatPumpVF(float OutDoorTemp) const;
    float GetHeatPumpYearFactor(float HeatpumpFact, float OutDoorTemp, float RoomTemp = 20.0f,
                                float LowestsDt = 5.0f) const;
    // Prepares the unit for a calculation: solar angles, the derived compressor limit, working tables.
    void Right();
    // The power limit of the plain split in the unit of the case's powers: LimitedPower (kW for the
    // building) through the tables' floor area when the unit is limited (Limited 1), else no limit
    // (1e14). The unit keeps the limit the user typed either way.
    float CalcLimitedPower(const HeatClassTables& tables) const;
    // Cases of the last calculation in which the heat-pump split met a priority setting that none of
    // its orders foresees and shared a too small budget in proportion to the electric needs; Right
    // clears it. The caller reports it once after the run.
    std::int32_t UnforeseenSplitCount = 0;

    // What the heat pump covers of the open need (day part 1..2, use 1..3) within an electric budget per
    // day part (MyLimitedPower[1], [2]): Powerneed in, what is left out; PowerProd the heat, PowerCons
    // what is bought. COPResAll must hold the case's COPs; a COP of 0 there becomes 0.001.
    void DistrubHeatPump(std::int16_t MyLimited, const std::array<float, 3>& MyLimitedPower, float MyTotalPowerNeeds,
                         float MyEnergyPart, const Array<std::int16_t, 2>& MyPrior, Array<float, 2>& Powerneed,
                         Array<float, 2>& PowerProd, Array<float, 2>& PowerCons, float AckEnergy);
    // The split steps of one day part; Budget is the electric budget, reduced by what a step uses.
    void DistrubHeatPumpXCX(std::int16_t Index, std::int16_t DP, std::int16_t PriorAtLevel, bool& NotUsedPrior,
                            float& Budget, float EnergyPart, Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                            Array<float, 2>& PowerCons);
    void DistrubHeatPumpXCX12(std::int16_t Index, std::int16_t DP, std::int16_t PriorAtLevel, bool& NotUsedPrior,
                              float& Budget, float EnergyPart, Array<float, 2>& Powerneed, Array<float, 2>& PowerProd,
                              Array<float, 2>& PowerCons);
    void DistrubHeatPumpWaterFirstThen12(std::int16_t DP, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                                         Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void DistrubHeatPump12FirstThenWater(std::int16_t DP, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                                         Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void DistrubHeatPumpWaterAnd12(std::int16_t DP, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                                   Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void DistrubHeatPumpAll(std::int16_t DP, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                            Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void DistrubPart_Complet_HeatPump(std::int16_t DP, const Array<std::int16_t, 1>& RunA, float MyEnergyPart,
                                      Array<float, 2>& PowerProd, Array<float, 2>& Powerneed,
                                      Array<float, 2>& PowerCons);
    void DistrubPart_Complet_HeatPump_123(std::int16_t DP, const Array<std::int16_t, 1>& RunA, float MyEnergyPart,
                                          Array<float, 2>& PowerProd, Array<float, 2>& Powerneed,
                                          Array<float, 2>& PowerCons, float GemensamCOP);
    void DistrubPart_Zero_HeatPump(std::int16_t DP, const Array<std::int16_t, 1>& RunA, float MyEnergyPart,
                                   const Array<float, 2>& CompElPo, float MyLimitedPower, Array<float, 2>& PowerProd,
                                   Array<float, 2>& Powerneed, Array<float, 2>& PowerCons);

    // The pump check of the heat-pump test: use Types in day part DP at an outdoor temperature, heating
    // towards Temp with compressor power Power against the load Powerneed (kW). Writes its figures into
    // the view's boxes, draws on mPicW when set, returns the cycle's mean temperature (Temp when no cycle
    // could be simulated). An index outside its range raises the subscript error.
    float TempIncrease(HeatPumpTestView& view, std::int16_t Types, float OutDoorTemp, std::int16_t DP, float Temp,
                       std::int16_t DtSetIndex, std::int16_t storage, float Power, float Powerneed);

private:
    void setCOPAtBrine(float brine);
    float copAtCircuit(float circuit) const;
    float brineLine(float outdoor, float atLow, float atHigh) const;
    float circuitLine(float outdoor, int use) const;
    void heatPumpWaterPart(int i, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                           Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void heatPumpPairPart(int i, float& Budget, float EnergyPart, Array<float, 2>& Powerneed,
                          Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void heatPumpShare12(int i, float& Budget, float MyEnergyPart, Array<float, 2>& Need, Array<float, 2>& PowerProd,
                         Array<float, 2>& PowerCons);
    void heatPumpShare123(int i, float& Budget, float GemensamCOP, float MyEnergyPart, Array<float, 2>& Need,
                          Array<float, 2>& PowerProd, Array<float, 2>& PowerCons);
    void heatPumpCover12(int i, float MyEnergyPart, Array<float, 2>& Need, Array<float, 2>& PowerProd,
                         Array<float, 2>& PowerCons);

public:
    // ==== end of the heat-pump block ====

private:
    void record(class HeatRecordWalk& w, bool older, float FileversionAct, std::int32_t FileVersion,
                const UnitRecordDefaults& defaults);
    std::int16_t GetKeyValue(std::int16_t& Pos, const QString& Key, DynamicValue& Value) const;
    bool readTextForm(const QString& FileName);

    OwnedObject<PrimEnergyDataFuel> fuel_;
    OwnedObject<PriceAdvanced> price_;
    Array<float, 1> maxPowerElectric_{{0, 2}};
    Array<float, 2> maxPowerTot_{{0, 2}, {0, 3}};
    Array<std::int16_t, 2> useTime_{{0, 2}, {0, 3}};
    Array<std::int16_t, 1> dayAcc_{{1, 3}};
    Array<float, 1> tempER_{{-5, 260}};

public:
    // Working state of the calculation, kept in the unit record.
    Array<float, 2> DayUseSum1{{0, 2}, {0, 3}}, DayUseSum2{{0, 2}, {0, 3}}, DayUseSum3{{0, 2}, {0, 3}};
    Array<float, 1> DaySum1{{0, 2}}, DaySum2{{0, 2}}, DaySum3{{0, 2}};
    std::array<bool, 3> SpareInt{};
    // Working copy of DoRad, DoVent, DoWater (1..3) for the case; run flags of the heat-pump split.
    Array<std::int16_t, 1> DoUse{{1, 4}};
    Array<std::int16_t, 1> HeatPumpUse{{1, 3}};
};

}  // namespace kr7

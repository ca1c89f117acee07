// Copy of a unit's description: what a user enters and what the library supplies. The receiving unit
// keeps its own fuel and price objects (their contents are copied), its heat-pump test settings, its
// working values and every result of a calculation.
#include "model/heatproduction/production_unit.h"

namespace kr7 {

void PrimärEnergiUnits::CopyOf(const PrimärEnergiUnits* source)
{
    if (!source || source == this)
        return;
    const PrimärEnergiUnits& s = *source;
    NoLimitSolarCell = s.NoLimitSolarCell;
    UseHorisont = s.UseHorisont;
    Name = s.Name;
    ID = s.ID;
    TypeNr = s.TypeNr;
    FuelCO2 = s.FuelCO2;
    BrineLowLimit = s.BrineLowLimit;
    BrineHighLimit = s.BrineHighLimit;
    HeatCircLowLimit = s.HeatCircLowLimit;
    HeatCircHighLimit = s.HeatCircHighLimit;
    BrineLow = s.BrineLow;
    BrineHigh = s.BrineHigh;
    HeatCircLow = s.HeatCircLow;
    HeatCircHigh = s.HeatCircHigh;
    COPBrineHighHeatCircHigh = s.COPBrineHighHeatCircHigh;
    COPBrineLowHeatCircHigh = s.COPBrineLowHeatCircHigh;
    COPBrineHighHeatCircLow = s.COPBrineHighHeatCircLow;
    COPBrineLowHeatCircLow = s.COPBrineLowHeatCircLow;
    BrineTemp = s.BrineTemp;
    OutdoorTempMin = s.OutdoorTempMin;
    OutdoorTempMax = s.OutdoorTempMax;
    OutdoorTempLow = s.OutdoorTempLow;
    OutdoorTempHigh = s.OutdoorTempHigh;
    for (int u = 1; u <= 3; ++u) {
        HeatCircTemp(u) = s.HeatCircTemp(u);
        SysTempHeatCircLow(u) = s.SysTempHeatCircLow(u);
        SysTempHeatCircHigh(u) = s.SysTempHeatCircHigh(u);
        COPres(u) = s.COPres(u);
        COPResAll(1, u) = s.COPResAll(1, u);
        COPResAll(2, u) = s.COPResAll(2, u);
        setDayAcc(u, s.DayAcc(u));
    }
    FuelsMenyNr = s.FuelsMenyNr;
    SysTempBrineHigh = s.SysTempBrineHigh;
    SysTempBrineLow = s.SysTempBrineLow;
    FuelNr = s.FuelNr;
    SortNr = s.SortNr;
    Sort = s.Sort;

    // The library tables over their own counts; a count beyond a table stops the copy with the
    // subscript error, the fields copied so far keeping their new values.
    OptionsMenyNr = s.OptionsMenyNr;
    IStartOptions = s.IStartOptions;
    IStopOptions = s.IStopOptions;
    NrOfOptions = s.NrOfOptions;
    for (int i = -3; i <= NrOfOptions; ++i)
        OptionData(i) = s.OptionData(i);
    OptionVALUE = s.OptionVALUE;
    COPMenyNr = s.COPMenyNr;
    IStartCOP = s.IStartCOP;
    IStopCOP = s.IStopCOP;
    NrOfCOP = s.NrOfCOP;
    for (int i = -3; i <= NrOfCOP; ++i)
        COPData(i) = s.COPData(i);
    COPVALUE = s.COPVALUE;
    SysTempMenyNr = s.SysTempMenyNr;
    SysTempNr = s.SysTempNr;
    IStartSysTemp = s.IStartSysTemp;
    IStopSysTemp = s.IStopSysTemp;
    NrOfSysTemp = s.NrOfSysTemp;
    for (int i = -3; i <= NrOfSysTemp; ++i)
        SysTempData(i) = s.SysTempData(i);
    SysTempVALUE = s.SysTempVALUE;

    ShowAllSort = s.ShowAllSort;
    UseEnergy = s.UseEnergy;
    Efficiency = s.Efficiency;
    Energy = s.Energy;
    Advance = s.Advance;
    AckTank = s.AckTank;
    if (price_.ptr() != s.price_.ptr())
        price_->CopyOf(*s.price_);
    CapitalCost = s.CapitalCost;
    LifeTime = s.LifeTime;
    Limited = s.Limited;
    LimitedPower = s.LimitedPower;
    LimitedPowerType = s.LimitedPowerType;
    LimitedPowerTypeData = s.LimitedPowerTypeData;
    Heater_Nr = s.Heater_Nr;
    Heater_FuelNr = s.Heater_FuelNr;
    Heater_TypeNr = s.Heater_TypeNr;
    TestFlag = s.TestFlag;

    SolarEfficiencyDiffuse = s.SolarEfficiencyDiffuse;
    SolarEfficiencyDirect = s.SolarEfficiencyDirect;
    SolarMediaTemp = s.SolarMediaTemp;
    SolarUValue = s.SolarUValue;
    SolarMediaMass = s.SolarMediaMass;
    SolarOptimation = s.SolarOptimation;
    SolarArea = s.SolarArea;
    SolarDirection = s.SolarDirection;
    SolarInClin = s.SolarInClin;
    SolarVariation = s.SolarVariation;
    SolarModes = s.SolarModes;
    SolarOutTempLowLimit = s.SolarOutTempLowLimit;

    UseOwnHeater = s.UseOwnHeater;
    UseOwnFuel = s.UseOwnFuel;
    UseOwnSort = s.UseOwnSort;
    Use = s.Use;
    UseDispName = s.UseDispName;
    DispName = s.DispName;
    Complexity = s.Complexity;
    Prior = s.Prior;

    PowerType = s.PowerType;
    EffiType = s.EffiType;
    MaxPowerCH = s.MaxPowerCH;
    MaxPower = s.MaxPower;
    MaxXPower = s.MaxXPower;
    MinPowerCH = s.MinPowerCH;
    MinPower = s.MinPower;
    MaxPowerTempCH = s.MaxPowerTempCH;
    MinPowerTempCH = s.MinPowerTempCH;
    MaxEffiCH = s.MaxEffiCH;
    MaxEffi = s.MaxEffi;
    MinEffiCH = s.MinEffiCH;
    MinEffi = s.MinEffi;
    MaxEffiTempCH = s.MaxEffiTempCH;
    MinEffiTempCH = s.MinEffiTempCH;
    SPower = s.SPower;
    SEffi = s.SEffi;
    NrOfSetPointP = s.NrOfSetPointP;
    NrOfSetPointE = s.NrOfSetPointE;
    NrOfSetPointV = s.NrOfSetPointV;
    NrOfSetPointPW = s.NrOfSetPointPW;
    NrOfSetPointEf = s.NrOfSetPointEf;
    // Every point, whatever the point counts say.
    TempP = s.TempP;
    TempE = s.TempE;
    TempV = s.TempV;
    POwer = s.POwer;
    Effi = s.Effi;
    TempPR = s.TempPR;
    POwerR = s.POwerR;
    Effir = s.Effir;

    MaxTempP = s.MaxTempP;
    MaxTempE = s.MaxTempE;
    MinTempP = s.MinTempP;
    MinTempE = s.MinTempE;
    MaxTempPP = s.MaxTempPP;
    MaxTempEE = s.MaxTempEE;
    MinTempPP = s.MinTempPP;
    MinTempEE = s.MinTempEE;
    HighPointOfPowerCurve = s.HighPointOfPowerCurve;
    LowPointOfPowerCurve = s.LowPointOfPowerCurve;
    NrPointsOfPowerCurve = s.NrPointsOfPowerCurve;
    HighPointOfEffiCurve = s.HighPointOfEffiCurve;
    LowPointOfEffiCurve = s.LowPointOfEffiCurve;
    NrPointsOfEffiCurve = s.NrPointsOfEffiCurve;
    AcumulatedEnergyLimit = s.AcumulatedEnergyLimit;
    AcumulatedEnergy = s.AcumulatedEnergy;
    InclinationPart2 = s.InclinationPart2;
    InclinationPart3 = s.InclinationPart3;
    InclinationFak5s = s.InclinationFak5s;
    InclinationWork = s.InclinationWork;
    DirectionWork = s.DirectionWork;

    ReadM = s.ReadM;
    ReadMax = s.ReadMax;
    DPSt = s.DPSt;
    NDPSt = s.NDPSt;
    PreTextNr = s.PreTextNr;
    PreText = s.PreText;
    PreTextSort = s.PreTextSort;
    UMinDt = s.UMinDt;
    NoLoEff = s.NoLoEff;
    if (fuel_.ptr() != s.fuel_.ptr())
        fuel_->CopyOf(*s.fuel_);

    DoEl = s.DoEl;
    DoRad = s.DoRad;
    DoWater = s.DoWater;
    DoVent = s.DoVent;
    Solarcell_1 = s.Solarcell_1;
    Solarcell_2 = s.Solarcell_2;
    Connect = s.Connect;
    LimetedSourcePower = s.LimetedSourcePower;
    LimetedSourcePowerValue_v = s.LimetedSourcePowerValue_v;
    LimetedSourcePowerValue_s = s.LimetedSourcePowerValue_s;
    EfficencyMode = s.EfficencyMode;
}

}  // namespace kr7

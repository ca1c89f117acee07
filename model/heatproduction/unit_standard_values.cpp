// Standard values of a unit type: a production unit takes the data of a heater entry of the heat-plant
// library and of the COP, system-temperature, fuel and sort entries that the heater names. The values
// of each unit type are the library's data, not constants of this routine.
#include "model/heatproduction/production_unit.h"

#include "core/base/conversions.h"
#include "model/heatproduction/prim_energy_data.h"

#include <algorithm>
#include <vector>


namespace kr7 {

namespace {

// Reads named values of one table entry; a name the entry lacks leaves the target as it was and is
// noted, so that the heater type's standard values tell them all in one message.
class TableReader {
public:
    TableReader(const PrimEnergyDataUnitBlockUnit& entry, QStringList& missing,
                std::vector<const PrimEnergyDataUnitBlockUnit*>& lacking)
        : entry_(entry), missing_(missing), lacking_(lacking)
    {
    }

    void read(const char* name, float& target)
    {
        if (!entry_.ReadParam(QString::fromLatin1(name), target))
            miss(name);
    }
    void read(const char* name, std::int16_t& target)
    {
        float value = 0;
        if (entry_.ReadParam(QString::fromLatin1(name), value))
            target = CInt(value);
        else
            miss(name);
    }
    // Into a working value first, then stored: a name the table lacks leaves the working value as the
    // read before it left it.
    void readThrough(const char* name, float& working, float& target)
    {
        read(name, working);
        target = working;
    }

private:
    void miss(const char* name)
    {
        missing_ << QString::fromLatin1(name);
        if (std::find(lacking_.begin(), lacking_.end(), &entry_) == lacking_.end())
            lacking_.push_back(&entry_);
    }
    const PrimEnergyDataUnitBlockUnit& entry_;
    QStringList& missing_;
    std::vector<const PrimEnergyDataUnitBlockUnit*>& lacking_;
};

}  // namespace

void PrimärEnergiUnits::SetStandardValues(const PrimEnergyData& Databas, std::int16_t HeaterNr)
{
    const PrimEnergyDataUnitBlockUnit& H = Databas.Heaters().Unit(HeaterNr);
    QStringList missing;
    std::vector<const PrimEnergyDataUnitBlockUnit*> lacking;

    TypeNr = H.HeatersChoise();
    Heater_TypeNr = H.HeatersChoise();

    COPMenyNr = CInt(H.HeatersCOP());
    if (COPMenyNr == 3 || COPMenyNr == 4 || COPMenyNr == 6) {
        TableReader C(Databas.COPs().Unit(COPMenyNr), missing, lacking);
        C.read("BrineLowLimit", BrineLowLimit);
        C.read("BrineHighLimit", BrineHighLimit);
        C.read("HeatCircLowLimit", HeatCircLowLimit);
        C.read("HeatCircHighLimit", HeatCircHighLimit);
        C.read("BrineLow", BrineLow);
        C.read("BrineHigh", BrineHigh);
        C.read("HeatCircLow", HeatCircLow);
        C.read("HeatCircHigh", HeatCircHigh);
        C.read("COPBrineHighHeatCircHigh", COPBrineHighHeatCircHigh);
        C.read("COPBrineLowHeatCircHigh", COPBrineLowHeatCircHigh);
        C.read("COPBrineHighHeatCircLow", COPBrineHighHeatCircLow);
        C.read("COPBrineLowHeatCircLow", COPBrineLowHeatCircLow);
        C.read("UMinDt", UMinDt);
        C.read("NoLoEff", NoLoEff);
    } else if (COPMenyNr == 5 || COPMenyNr == 7) {
        TableReader C(Databas.COPs().Unit(COPMenyNr), missing, lacking);
        C.read("SolarCirkPumpCap", SolarCirkPumpCap);
        C.read("SolarCirkPumpEff", SolarCirkPumpEff);
        C.read("SolarEfficiencyDiffuse", SolarEfficiencyDiffuse);
        C.read("SolarEfficiencyDirect", SolarEfficiencyDirect);
        C.read("SolarMediaTemp", SolarMediaTemp);
        C.read("SolarUValue", SolarUValue);
        C.read("SolarMediaMass", SolarMediaMass);
        C.read("SolarOptimation", SolarOptimation);
        SolarArea = 10;
        SolarDirection = 10;
        SolarInClin = 45;
        SolarModes = 0;
        OutdoorTempMin = -20;
    }

    SysTempMenyNr = CInt(H.HeatersSysTemp());
    if (SysTempMenyNr >= 1 && SysTempMenyNr <= 7) {
        TableReader S(Databas.SysTemps().Unit(SysTempMenyNr), missing, lacking);
        S.read("OutdoorTempMax", OutdoorTempMax);
        if (SysTempMenyNr >= 2) {
            S.read("OutdoorTempHigh", OutdoorTempHigh);
            S.read("OutdoorTempLow", OutdoorTempLow);
        }
        S.read("OutdoorTempMin", OutdoorTempMin);
        if (SysTempMenyNr >= 3) {
            S.read("SysTempBrineLow", SysTempBrineLow);
            S.read("SysTempBrineHigh", SysTempBrineHigh);
        }
        if (SysTempMenyNr >= 2) {
            float working = 0;
            S.readThrough("SysTempHeatCircLow_1", working, SysTempHeatCircLow(1));
            S.readThrough("SysTempHeatCircLow_2", working, SysTempHeatCircLow(2));
            S.readThrough("SysTempHeatCircLow_3", working, SysTempHeatCircLow(3));
            S.readThrough("SysTempHeatCircHigh_1", working, SysTempHeatCircHigh(1));
            S.readThrough("SysTempHeatCircHigh_2", working, SysTempHeatCircHigh(2));
            S.readThrough("SysTempHeatCircHigh_3", working, SysTempHeatCircHigh(3));
        }
    }

    DoEl = H.DoEl;
    DoWater = H.DoWater;
    DoVent = H.DoVent;
    DoRad = H.DoRad;
    FuelsMenyNr = Databas.Fuels().Unit(H.HeatersFuelNr()).FuelsMenyNr();
    Name = H.Name;

    FuelNr = H.HeatersFuelNr();
    const PrimEnergyDataUnitBlockUnit& F = Databas.Fuels().Unit(FuelNr);
    Fuel().nr = FuelNr;
    Fuel().Name = F.Name;
    Fuel().NameShort = F.FuelsShortName();
    Fuel().Co2 = F.FuelsCO2();
    // The unit's CO2 factor is the fuel's: a unit reset to a heater type (a new project's first unit
    // among them) would otherwise count no CO2 until the user opened the energy supply editor.
    FuelCO2 = F.FuelsCO2();
    SortNr = F.FuelsSortNr();
    Sort = Databas.Sorts().Unit(SortNr).Name;
    Energy = F.FuelsEnergy();
    Price().setValue(F.FuelsPrice());

    Efficiency = H.HeatersEfficiency();
    Limited = CInt(H.HeatersLimited());
    LimitedPower = H.HeatersPower();
    LimitedPowerType = 1;
    LimitedPowerTypeData = 3;
    NoLimitSolarCell = 0;
    TypeNr = H.HeatersMenyNr();
    Databas.tellMissingStandardValues(H.Name, missing, lacking);
}

}  // namespace kr7

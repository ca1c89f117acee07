// The unit's records in binary files (the unit record of the heat-supply section and the unit files,
// and the older record of a heat-plant unit file) and its keyed text form.
#include "model/heatproduction/production_unit.h"

#include "core/base/conversions.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"
#include "model/heatproduction/heat_record_walk.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace kr7 {

const QString PrimärEnergiUnits::TextFormHeader = QStringLiteral("KR7 HEATPLANT FILE");

namespace {
constexpr std::int32_t VersionHorizon = 200800;
constexpr std::int32_t VersionFuelCO2 = 201201;
constexpr std::int32_t VersionSourceLimit = 201206;
}  // namespace

// Items 1 to 85 of the record; `older` gives the form of a heat-plant unit file (price and fuel by
// their own Save, three Integers 1, 2, 3 after the working sums).
void PrimärEnergiUnits::record(HeatRecordWalk& w, bool older, float FileversionAct, std::int32_t FileVersion,
                               const UnitRecordDefaults& defaults)
{
    w.T(Name);
    w.I(ID);
    w.I(TypeNr);
    for (float* x : {&BrineLowLimit, &BrineHighLimit, &HeatCircLowLimit, &HeatCircHighLimit, &BrineLow, &BrineHigh,
                     &HeatCircLow, &HeatCircHigh, &COPBrineHighHeatCircHigh, &COPBrineLowHeatCircHigh,
                     &COPBrineHighHeatCircLow, &COPBrineLowHeatCircLow, &BrineTemp, &OutdoorTempMin, &OutdoorTempMax,
                     &OutdoorTempLow, &OutdoorTempHigh})
        w.S(*x);
    w.S(HeatCircTemp, 1, 3);
    w.S(SysTempHeatCircLow, 1, 3);
    w.S(SysTempHeatCircHigh, 1, 3);
    w.S(SysTempBrineHigh);
    w.S(SysTempBrineLow);
    w.S(COPres, 1, 3);
    for (int i = 1; i <= 3; ++i) {
        w.S(COPResAll(1, i));
        w.S(COPResAll(2, i));
    }
    w.S(HeatCircTempMaxCOPRes);
    w.S(HeatCircTempMinCOPRes);
    w.I(FuelsMenyNr);
    w.I(FuelNr);
    w.I(SortNr);
    w.T(Sort);
    w.I(OptionsMenyNr);
    w.I(IStartOptions);
    w.I(IStopOptions);
    w.I(NrOfOptions);
    w.S(OptionData, -3, NrOfOptions);
    w.I(OptionVALUE);
    w.I(COPMenyNr);
    w.I(IStartCOP);
    w.I(IStopCOP);
    w.I(NrOfCOP);
    w.S(COPData, -3, NrOfCOP);
    w.I(COPVALUE);
    w.I(SysTempMenyNr);
    w.I(SysTempNr);
    w.I(IStartSysTemp);
    w.I(IStopSysTemp);
    w.I(NrOfSysTemp);
    w.S(SysTempData, -3, NrOfSysTemp);
    w.I(SysTempVALUE);
    w.I(ShowAllSort);
    w.I(UseEnergy);
    w.S(Energy);
    w.I(Advance);
    w.S(Efficiency);
    w.I(AckTank);
    w.I(Limited);
    w.S(LimitedPower);
    w.S(LimitedPowerTemp);
    w.I(LimitedPowerType);
    w.S(LimitedPowerTypeData);
    w.S(CapitalCost);
    w.S(LifeTime);
    if (older) {
        // The older record's price is always the whole price record.
        if (w.rd)
            price_->load(w.f, PriceAdvanced::TariffVersion);
        else
            price_->Save(w.f);
    } else {
        price_->FileIt(w.f, w.rd ? QStringLiteral("Read") : QStringLiteral("Save"), FileVersion);
    }
    w.I(Heater_Nr);
    w.I(Heater_FuelNr);
    w.I(Heater_TypeNr);
    w.I(TestFlag);
    for (float* x : {&SolarEfficiencyDiffuse, &SolarEfficiencyDirect, &SolarMediaTemp, &SolarUValue, &SolarMediaMass,
                     &SolarOptimation, &SolarArea})
        w.S(*x);
    w.I(SolarDirection);
    w.I(SolarInClin);
    w.S(SolarVariation);
    w.I(SolarModes);
    w.S(SolarOutTempLowLimit);
    for (std::int16_t* x : {&UseOwnHeater, &UseOwnFuel, &UseOwnSort, &Use, &UseDispName})
        w.I(*x);
    w.T(DispName);
    w.I(Complexity);
    for (int u = 1; u <= 3; ++u)
        for (int level = 1; level <= 3; ++level)
            w.I(Prior(level, u));
    w.I(PowerType);
    w.I(EffiType);
    w.I(MaxPowerCH);
    w.S(MaxPower);
    w.S(MaxXPower);
    w.I(MinPowerCH);
    w.S(MinPower);
    w.I(MaxPowerTempCH);
    w.I(MinPowerTempCH);
    w.I(MaxEffiCH);
    w.S(MaxEffi);
    w.I(MinEffiCH);
    w.S(MinEffi);
    w.I(MaxEffiTempCH);
    w.I(MinEffiTempCH);
    w.S(SPower);
    w.S(SEffi);
    w.I(NrOfSetPointP);
    w.S(TempP, 1, NrOfSetPointP);
    w.S(TempPR, -5, NrOfSetPointP + 5);
    w.I(NrOfSetPointE);
    w.S(TempE, 1, NrOfSetPointE);
    w.S(tempER_, -5, NrOfSetPointE + 5);
    w.I(NrOfSetPointV);
    w.S(TempV, 1, NrOfSetPointV);
    w.I(NrOfSetPointPW);
    w.S(POwer, 1, NrOfSetPointPW);
    w.S(POwerR, -5, NrOfSetPointPW + 5);
    w.I(NrOfSetPointEf);
    w.S(Effi, 1, NrOfSetPointEf);
    w.S(Effir, -5, NrOfSetPointEf + 5);
    for (float* x : {&MaxTempP, &MaxTempE, &MinTempP, &MinTempE, &MaxTempPP, &MaxTempEE, &MinTempPP, &MinTempEE})
        w.S(*x);
    for (std::int16_t* x : {&HighPointOfPowerCurve, &LowPointOfPowerCurve, &NrPointsOfPowerCurve,
                            &HighPointOfEffiCurve, &LowPointOfEffiCurve, &NrPointsOfEffiCurve})
        w.I(*x);
    for (float* x : {&AcumulatedEnergyLimit, &AcumulatedEnergy, &InclinationPart2, &InclinationPart3,
                     &InclinationFak5s, &InclinationWork, &DirectionWork})
        w.S(*x);
    w.I(ReadMax);
    for (int i = 0; i <= ReadMax; ++i)
        w.T(ReadM(i));
    w.T(DispName);
    w.T(DPSt);
    w.T(NDPSt);
    w.I(PreTextNr);
    for (int i = 0; i <= PreTextNr; ++i)
        w.T(ReadM(i));
    for (int i = 0; i <= PreTextNr; ++i)
        w.T(PreText(i));
    for (int i = 0; i <= PreTextNr; ++i)
        w.T(PreTextSort(i));
    for (int k = 0; k <= 3; ++k)
        for (int j = 0; j <= 2; ++j) {
            w.S(DayUseSum1(j, k));
            w.S(DayUseSum2(j, k));
            w.S(DayUseSum3(j, k));
            w.S(DaySum1(j));
            w.S(DaySum2(j));
            w.S(DaySum3(j));
            w.S(PowerMax(1, j, k));
            w.S(PowerMax(2, j, k));
            w.S(PowerMax(3, j, k));
        }
    if (older)
        for (std::int16_t n = 1; n <= 3; ++n) {
            std::int16_t x = n;
            w.I(x);
        }
    for (bool& b : SpareInt)
        w.B(b);
    w.S(UMinDt);
    w.I(NoLoEff);
    if (older) {
        if (w.rd)
            fuel_->LoadSaved(w.f);
        else
            fuel_->Save(w.f);
    } else {
        fuel_->FileIt(w.f, w.rd ? QStringLiteral("Read") : QStringLiteral("Save"), FileVersion);
    }
    w.S(StorageTankVolume, -3, 3);
    w.S(DtSet, -2, 3);
    w.S(MaxTempHP);
    w.S(DeadTime);
    w.I(Connect);
    for (int u = 1; u <= 3; ++u) {
        std::int16_t& x = dayAcc_(u);
        w.I(x);
    }
    (void)FileversionAct;
    (void)defaults;
}

void PrimärEnergiUnits::FileIt(BinaryFile& file, const QString& mode, float FileversionAct, std::int32_t FileVersion,
                               const UnitRecordDefaults& defaults)
{
    HeatRecordWalk w(file, isReadMode(mode));
    record(w, false, FileversionAct, FileVersion, defaults);
    if (!w.rd) {
        if (FileVersion >= VersionHorizon)
            w.I(UseHorisont);
        if (FileVersion >= VersionFuelCO2) {
            w.S(FuelCO2);
            w.I(Solarcell_1);
            w.I(Solarcell_2);
        }
        if (FileversionAct >= static_cast<float>(VersionSourceLimit)) {
            w.I(LimetedSourcePower);
            w.S(LimetedSourcePowerValue_v);
            w.S(LimetedSourcePowerValue_s);
            w.I(EfficencyMode);
        }
        return;
    }
    if (FileVersion >= VersionHorizon)
        w.I(UseHorisont);
    else
        UseHorisont = 0;
    if (FileVersion >= VersionFuelCO2) {
        w.S(FuelCO2);
        w.I(Solarcell_1);
        w.I(Solarcell_2);
    } else {
        FuelNr = defaults.FuelNr;
        FuelCO2 = defaults.FuelCO2;
        Solarcell_1 = 0;
        Solarcell_2 = 0;
    }
    if (FileVersion >= VersionSourceLimit) {
        w.I(LimetedSourcePower);
        w.S(LimetedSourcePowerValue_v);
        w.S(LimetedSourcePowerValue_s);
        w.I(EfficencyMode);
    } else {
        LimetedSourcePower = 0;
        LimetedSourcePowerValue_v = 0;
        LimetedSourcePowerValue_s = 0;
        EfficencyMode = 0;
        FuelCO2 = defaults.FuelCO2;
    }
}

void PrimärEnergiUnits::Save(BinaryFile& file) const
{
    // The walk only reads the fields when it writes; the record is the same object.
    auto& self = const_cast<PrimärEnergiUnits&>(*this);
    HeatRecordWalk w(file, false);
    self.record(w, true, 0.0f, 0, {});
    w.I(self.UseHorisont);
    w.S(self.FuelCO2);
    w.I(self.LimetedSourcePower);
    w.S(self.LimetedSourcePowerValue_v);
    w.S(self.LimetedSourcePowerValue_s);
    w.I(self.EfficencyMode);
}

void PrimärEnergiUnits::LoadSaved(BinaryFile& file)
{
    HeatRecordWalk w(file, true);
    record(w, true, 0.0f, 0, {});
    w.I(UseHorisont);
    w.S(FuelCO2);
    w.I(LimetedSourcePower);
    w.S(LimetedSourcePowerValue_v);
    w.S(LimetedSourcePowerValue_s);
    w.I(EfficencyMode);
}

std::int16_t PrimärEnergiUnits::SaveLong(const QString& FileName) const
{
    QByteArray record;
    {
        QBuffer buffer(&record);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile file(&buffer);
        try {
            Save(file);
        } catch (const RuntimeError&) {
            return 0;
        }
    }
    // A line ends the value: a name keeps no line breaks. The record holds the name as it is.
    QString name = Name;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList lines{TextFormHeader,
                      QStringLiteral("Id=%1").arg(ID),
                      QStringLiteral("Name=") + name,
                      QStringLiteral("Nr=%1").arg(ID),
                      QStringLiteral("SystemNr=%1").arg(ID),
                      QStringLiteral("InClin=%1").arg(SolarInClin),
                      QStringLiteral("Record=") + QString::fromLatin1(record.toHex())};
    // Written whole or not at all.
    return WriteFileSafely(FileName, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") ? 1 : 0;
}

bool PrimärEnergiUnits::readTextForm(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The file is read whole first: a file too long for the line table changes nothing.
    QStringList lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Latin1);
    while (!in.atEnd()) {
        if (lines.size() >= ReadM.ubound())
            return false;
        lines << in.readLine();
    }
    for (int i = 0; i < lines.size(); ++i)
        ReadM(i + 1) = lines[i];
    ReadMax = static_cast<std::int16_t>(lines.size() + 1);
    DPSt = QLocale::system().decimalPoint();
    NDPSt = DPSt == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
    return !lines.isEmpty() && lines.first() == TextFormHeader;
}

std::int16_t PrimärEnergiUnits::GetKeyValue(std::int16_t& Pos, const QString& Key, DynamicValue& Value) const
{
    const int last = std::min<int>(ReadMax, ReadM.ubound());
    auto matches = [&](int i) { return i >= ReadM.lbound() && ReadM(i).startsWith(Key); };
    int found = -1;
    for (int i = std::max<int>(Pos, 1); i <= last && found < 0; ++i)
        if (matches(i))
            found = i;
    for (int i = 1; i <= std::min<int>(Pos, last) && found < 0; ++i)
        if (matches(i))
            found = i;
    // Without a match the value is "0" in its own kind and the next look-up starts at the top.
    QString text = found < 0 ? QStringLiteral("0") : ReadM(found).mid(Key.size() + 1);
    if (Value.isString()) {
        Value = text;
    } else {
        if (text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.')))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = Val(text);
        switch (Value.kind()) {
        case DynamicValue::Kind::Integer: Value = CInt(v); break;
        case DynamicValue::Kind::Long: Value = CLng(v); break;
        case DynamicValue::Kind::Single: Value = static_cast<float>(v); break;
        default: Value = v; break;
        }
    }
    Pos = static_cast<std::int16_t>(found < 0 ? 1 : found + 1);
    return found < 0 ? 0 : 1;
}

QString PrimärEnergiUnits::LoadName(const QString& FileName)
{
    try {
        if (!readTextForm(FileName))
            return {};
        std::int16_t pos = 1;
        DynamicValue id{std::int16_t{0}};
        GetKeyValue(pos, QStringLiteral("Id"), id);
        DynamicValue name{QString()};
        GetKeyValue(pos, QStringLiteral("Name"), name);
        ID = id.toInteger();
        Name = name.toString();
        return Name;
    } catch (const RuntimeError&) {
        return {};
    }
}

std::int16_t PrimärEnergiUnits::LoadLong(const QString& FileName)
{
    try {
        if (!readTextForm(FileName))
            return 0;
        std::int16_t pos = 1;
        DynamicValue id{std::int16_t{0}};
        GetKeyValue(pos, QStringLiteral("Nr"), id);
        ID = id.toInteger();
        DynamicValue dropped{std::int16_t{0}};
        GetKeyValue(pos, QStringLiteral("SystemNr"), dropped);
        GetKeyValue(pos, QStringLiteral("InClin"), dropped);
        DynamicValue record{QString()};
        if (GetKeyValue(pos, QStringLiteral("Record"), record) == 0)
            return 0;
        const QByteArray bytes = QByteArray::fromHex(record.toString().toLatin1());
        // The record is read over a copy first: a damaged one leaves the unit as it was.
        auto readsWhole = [&bytes](PrimärEnergiUnits& u) {
            QByteArray copy = bytes;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            BinaryFile file(&buffer);
            try {
                u.LoadSaved(file);
            } catch (const RuntimeError&) {
                return false;
            }
            return file.atEnd();
        };
        PrimärEnergiUnits scratch(*this);
        if (bytes.isEmpty() || !readsWhole(scratch))
            return 0;
        const std::int16_t nr = ID;
        *this = scratch;
        ID = nr;
        return 1;
    } catch (const RuntimeError&) {
    }
    return 0;
}

bool PrimärEnergiUnits::sameRecord(const PrimärEnergiUnits& other) const
{
    QByteArray a, b;
    auto bytes = [](const PrimärEnergiUnits& u, QByteArray& out) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        BinaryFile file(&buffer);
        const_cast<PrimärEnergiUnits&>(u).FileIt(file, QStringLiteral("Save"), 201605.0f, 201605);
    };
    bytes(*this, a);
    bytes(other, b);
    return a == b;
}

}  // namespace kr7

/*
 * Gives a heat-production unit its starting values and holds its simpler accessors: hours of use,
 * day accumulation, maxima, fuel and price, and the six parametric values. The constructor fills
 * the labels through SetPreText, which freezes the texts, currency and Sort of that moment.
 * ParameterLabel and ParameterUnit build their texts anew when asked, taking just the currency
 * from the stored units. PreTextNumber, ValueOf and setValueOf share one numbering of items 1 to
 * 6, so a change of order has to be made in all of them.
 */
#include "model/heatproduction/production_unit.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "model/heatproduction/heat_texts.h"

namespace kr7 {

PrimärEnergiUnits::PrimärEnergiUnits(const Texts* texts, const QString& currency)
{
    // Of the three uses only hot water starts with its demand spread over the day.
    setDayAcc(1, 0);
    setDayAcc(2, 0);
    setDayAcc(3, 1);
    fuel_->Name = QStringLiteral("Värme");
    fuel_->NameShort = QStringLiteral("Värme");
    fuel_->setPrice(1.0f);
    // All uses start with first priority, so levels 2 and 3 are empty.
    for (int u = 1; u <= 3; ++u) {
        Prior(1, u) = 1;
        Prior(2, u) = 0;
        Prior(3, u) = 0;
    }
    static constexpr float power[6] = {0.76f, 6.0f, 60.0f, 1.0f, 1.0f, 0.75f};
    // The table fills elements 2 to 7: POwer(2) gets 0.76 and POwer(7) gets 0.75.
    for (int i = 2; i <= 7; ++i)
        POwer(i) = power[i - 2];
    SetPreText(texts, currency);
    StorageTankVolume(-3) = 10;
    StorageTankVolume(-2) = 500;
    StorageTankVolume(-1) = -3;
    DtSet(-2) = 5;
    DtSet(-1) = -2;
}

float PrimärEnergiUnits::BoughtEnergyContent() const
{
    if (SortNr == -1)
        return 0.0f;
    // Numbers outside -1 to 6 count the amount as energy already. With Energy 9960, an amount of 2
    // in sort 0 stands for 19920 kWh, but in sort 7 for 2.
    return SortNr >= 0 && SortNr <= 6 ? Energy : 1.0f;
}

bool PrimärEnergiUnits::BuysElectricity() const
{
    // The library's heater number of the solar-cell surface, and the fuel number of electricity.
    constexpr std::int16_t SolarCellHeater = 14;
    constexpr std::int16_t ElectricityFuel = 3;
    // The heater number is decisive: heater 14 gives false even when the electric flag is set or
    // the fuel is electricity.
    return Heater_Nr != SolarCellHeater && (Heater_is_electric || Fuel().nr == ElectricityFuel);
}

// Clears the total maxima as well as the electric ones, which the name does not tell.
void PrimärEnergiUnits::MaxPower_Electric_Zero()
{
    maxPowerElectric_.fill(0.0f);
    maxPowerTot_.fill(0.0f);
}

float PrimärEnergiUnits::UseTime(int Day, int HeatType) const
{
    return useTime_(Day, HeatType);
}

void PrimärEnergiUnits::setUseTime(int Day, int HeatType, float value)
{
    // Taking the element first lets a bad index raise its subscript error before the value is
    // converted. Halves go to the even number, so 2.5 is stored as 2 and 3.5 as 4.
    std::int16_t& slot = useTime_(Day, HeatType);
    slot = CInt(value);
}

float PrimärEnergiUnits::DayAcc(int typ) const
{
    return dayAcc_(typ);
}

void PrimärEnergiUnits::setDayAcc(int typ, float value)
{
    std::int16_t& slot = dayAcc_(typ);
    slot = CInt(value);
}

void PrimärEnergiUnits::PowerMaxZero()
{
    PowerMax.fill(0.0f);
}

// The object is shared, not copied, so a later change made through another holder shows in this
// unit too.
void PrimärEnergiUnits::setFuel(std::shared_ptr<PrimEnergyDataFuel> fuel)
{
    fuel_.share(std::move(fuel), "PrimärEnergiUnits.Fuel");
}

void PrimärEnergiUnits::setPrice(std::shared_ptr<PriceAdvanced> price)
{
    price_.share(std::move(price), "PrimärEnergiUnits.Price");
}

namespace {

// A language text as a label of its own: some of the texts stand between figures elsewhere (", energy
// content "), so the commas and blanks around them are left out and the label begins with a capital.
QString labelText(const Texts& texts, int n)
{
    QString text = texts.Strings(n);
    const auto edge = [](QChar c) { return c == QLatin1Char(',') || c.isSpace(); };
    while (!text.isEmpty() && edge(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && edge(text.back()))
        text.chop(1);
    // A text of nothing but commas and blanks is empty by now and has no first character to
    // change. Trimming comes first so that the capital falls on a letter: ", energy content "
    // becomes "Energy content".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

void PrimärEnergiUnits::SetPreText(const Texts* texts, const QString& currency)
{
    // Without texts the six labels and the unit of item 3 stay empty, while the other units are
    // still filled.
    auto label = [texts](int n) { return texts ? labelText(*texts, n) : QString(); };
    for (int i = 1; i <= 6; ++i)
        PreText(i) = label(PreTextNumber(i));
    PreTextSort(1) = QStringLiteral("kWh");
    // This element is also where ParameterUnit finds the currency later, so overwriting it changes
    // the units shown for items 2 and 6.
    PreTextSort(2) = currency;
    PreTextSort(3) = texts ? texts->Strings(heat::TextLabelYears) : QString();
    PreTextSort(4) = QStringLiteral("-");
    PreTextSort(5) = QStringLiteral("kWh/") + Sort;
    PreTextSort(6) = currency + QStringLiteral("/") + Sort;
    PreTextNr = 6;
}

int PrimärEnergiUnits::PreTextNumber(int Index)
{
    static constexpr int numbers[] = {heat::TextLabelPowerLimit,   heat::TextLabelCapitalCost, heat::TextLabelLifeTime,
                                      heat::TextLabelEfficiency,   heat::TextLabelEnergyContent, heat::TextLabelPrice};
    // 0 tells the callers that the item has no language text.
    return Index >= 1 && Index <= 6 ? numbers[Index - 1] : 0;
}

QString PrimärEnergiUnits::PreTextOr(int Index, const Texts& texts) const
{
    // The stored label is read before the item number is checked, so Index must lie within
    // PreText's 0 to 255.
    const QString own = PreText(Index);
    if (!own.isEmpty() || PreTextNumber(Index) == 0)
        return own;
    return labelText(texts, PreTextNumber(Index));
}

QString PrimärEnergiUnits::ParameterLabel(int Index, const Texts& texts) const
{
    // Here the language text wins over a stored label, the reverse of PreTextOr; the stored one
    // serves just items outside 1 to 6.
    if (PreTextNumber(Index) == 0)
        return PreText(Index);
    return labelText(texts, PreTextNumber(Index));
}

QString PrimärEnergiUnits::ParameterUnit(int Index, const Texts& texts) const
{
    // The currency is the one the labels were made with: it is no language text.
    const QString currency = PreTextSort(2);
    switch (Index) {
    // The power limit is a power of the whole building, in kW as the energy supply window asks it;
    // the stored "kWh" would name an energy.
    case 1: return QStringLiteral("kW");
    case 2: return currency;
    case 3: return texts.Strings(heat::TextLabelYears);
    case 4: return QStringLiteral("-");
    case 5: return QStringLiteral("kWh/") + Sort;
    // Uses the present Sort: currency "kr" and Sort "m³" give "kr/m³".
    case 6: return currency + QStringLiteral("/") + Sort;
    default: return PostText(Index);
    }
}

DynamicValue PrimärEnergiUnits::ValueOf(int Index) const
{
    if (TypeNr < 0 || TypeNr > 2)
        return {};
    switch (Index) {
    case 1: return LimitedPower;
    case 2: return CapitalCost;
    case 3: return LifeTime;
    case 4: return Efficiency;
    case 5: return Energy;
    case 6: return price_->Value(0);
    default: return {};
    }
}

void PrimärEnergiUnits::setValueOf(int Index, const DynamicValue& value)
{
    // Tested before the conversion, so a value that is no number raises no error when the item or
    // TypeNr is out of range.
    if (TypeNr < 0 || TypeNr > 2 || Index < 1 || Index > 6)
        return;
    const float v = value.toSingle();  // type mismatch before anything changes
    switch (Index) {
    case 1: LimitedPower = v; break;
    case 2: CapitalCost = v; break;
    case 3: LifeTime = v; break;
    case 4: Efficiency = v; break;
    case 5: Energy = v; break;
    case 6: price_->setValue(0, v); break;
    default: break;
    }
}

}  // namespace kr7

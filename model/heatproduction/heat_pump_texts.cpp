#include "model/heatproduction/heat_pump_texts.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/production_unit.h"

namespace kr7 {

namespace {

// The float field of an entry (every entry but 2); consumers 1 radiators, 2 ventilation, 3 hot water.
template <typename Unit>
auto floatField(Unit& u, int entry) -> decltype(&u.UMinDt)
{
    switch (entry) {
    case 0: return &u.UMinDt;
    case 1: return &u.OutdoorTempMin;
    case 3: return &u.SysTempBrineLow;
    case 4: return &u.SysTempBrineHigh;
    case 5: return &u.SysTempHeatCircLow(3);
    case 6: return &u.SysTempHeatCircLow(1);
    case 7: return &u.SysTempHeatCircLow(2);
    case 8: return &u.SysTempHeatCircHigh(3);
    case 9: return &u.SysTempHeatCircHigh(1);
    case 10: return &u.SysTempHeatCircHigh(2);
    case 11: return &u.OutdoorTempLow;
    case 12: return &u.OutdoorTempHigh;
    case 13: return &u.BrineLow;
    case 14: return &u.BrineHigh;
    case 15: return &u.HeatCircHigh;
    case 16: return &u.HeatCircLow;
    case 17: return &u.COPBrineLowHeatCircHigh;
    case 18: return &u.COPBrineHighHeatCircHigh;
    case 19: return &u.COPBrineLowHeatCircLow;
    case 20: return &u.COPBrineHighHeatCircLow;
    case 21: return &u.HeatCircHighLimit;
    case 22: return &u.BrineLowLimit;
    case 23: return &u.OutdoorTempMax;
    case 24: return &u.BrineHighLimit;
    case 25: return &u.HeatCircLowLimit;
    default: return nullptr;
    }
}

void checkEntry(int entry)
{
    if (entry < 0 || entry >= HpTextCount)
        throw SubscriptError(HpTextIndexMessage + QString::number(entry));
}

}  // namespace

QString HpEntryText(const PrimärEnergiUnits& unit, int entry, const QLocale& locale)
{
    checkEntry(entry);
    if (entry == 2)
        return QString::number(unit.NoLoEff);
    // All seven digits of the Single: the editor reads every box back on OK, and fewer would round the
    // unit's values each time it is opened.
    return PlainText(DynamicValue(*floatField(unit, entry)), locale);
}

void SetHpEntry(PrimärEnergiUnits& unit, int entry, const QString& text)
{
    checkEntry(entry);
    const double v = NumValueSimple(text);
    if (entry == 2)
        unit.NoLoEff = CInt(v);
    else
        *floatField(unit, entry) = CSng(v);
}

}  // namespace kr7

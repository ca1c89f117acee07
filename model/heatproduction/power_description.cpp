/*
 * Derives compressor power, heat and the heat the source can support from a unit's power limit and
 * COP values, then puts them into a text of several lines. The text takes its numbers from the
 * same calculation that callers can use directly. The unit is only read.
 */
#include "model/heatproduction/power_description.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/production_unit.h"

#include <algorithm>

namespace kr7 {

PowerFigures DescribePowerFigures(const PrimärEnergiUnits& u, bool compressorGiven)
{
    PowerFigures f;
    f.cop = std::max({u.LimitedPowerTypeData, u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh,
                      u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow});
    // LimitedPower is either the compressor's power or the heat at the COP in
    // LimitedPowerTypeData. A heat of 9 kW at COP 3 means 3 kW of compressor; with a highest COP
    // of 4 the heat becomes 12 kW.
    if (compressorGiven)
        f.compressor = u.LimitedPower;
    else
        f.compressor = u.LimitedPowerTypeData > 0 ? u.LimitedPower / u.LimitedPowerTypeData : 0.0f;
    f.heat = f.compressor * f.cop;
    // The source gives the heat less the compressor's share: at COP C it carries (C - 1) / C of it.
    if (f.cop > 1) {
        // A source of 6 kW at COP 4 supports 6 / 3 * 4 = 8 kW of heat.
        f.sourceWinter = u.LimetedSourcePowerValue_v / (f.cop - 1) * f.cop;
        f.sourceSummer = u.LimetedSourcePowerValue_s / (f.cop - 1) * f.cop;
    }
    return f;
}

QString DescribePower(const PrimärEnergiUnits& u, bool compressorGiven, bool sourceLimited, const Texts& t)
{
    const PowerFigures f = DescribePowerFigures(u, compressorGiven);
    auto n = [](float v) { return Format(v, QStringLiteral("0.0")); };
    QString text = t.Strings(8010) + u' ' + n(f.heat) + QStringLiteral(" kW") + u'\n' + t.Strings(8011) + u' '
        + n(f.compressor) + u' ' + t.Strings(8012) + u' ' + n(f.cop);
    if (sourceLimited) {
        const QString atCop = u' ' + t.Strings(8014) + u' ' + n(f.cop);
        // Equal winter and summer limits need one line without a season. A line appears where the
        // source supports less than the heat.
        if (u.LimetedSourcePowerValue_v == u.LimetedSourcePowerValue_s) {
            if (f.sourceWinter < f.heat)
                text += u'\n' + t.Strings(8013) + u' ' + n(f.sourceWinter) + atCop;
        } else {
            if (f.sourceWinter < f.heat)
                text += u'\n' + t.Strings(8015) + u' ' + n(f.sourceWinter) + atCop;
            if (f.sourceSummer < f.heat)
                text += u'\n' + t.Strings(8016) + u' ' + n(f.sourceSummer) + atCop;
        }
    }
    return text;
}

}  // namespace kr7

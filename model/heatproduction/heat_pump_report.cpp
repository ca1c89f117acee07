/*
 * Walks the model's units by number and turns each nonzero split counter into one line of user
 * text.
 */
#include "model/heatproduction/heat_pump_report.h"

#include "model/heatproduction/primar_energi.h"

#include "core/base/texts.h"

#include <QStringList>

namespace kr7 {

namespace {
constexpr int TextUnforeseenSplit = 9121;
}

QString HeatPumpSplitReport(const Primärenergi& model, const Texts& texts)
{
    QStringList lines;
    // Unit numbers start at 1, and MaxUnits caps the walk even where UnitNr is larger.
    for (int n = 1; n <= model.UnitNr && n <= Primärenergi::MaxUnits; ++n) {
        const auto unit = model.Unit(n);
        if (unit && unit->UnforeseenSplitCount > 0)
            lines << texts.Strings(TextUnforeseenSplit).arg(unit->Name).arg(unit->UnforeseenSplitCount);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace kr7

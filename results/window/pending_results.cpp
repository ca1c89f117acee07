// Stand-ins for the number-table routines until the figures part provides them.
#include "results/window/pending_results.h"

#include "results/window/res.h"

#include "core/settings/program_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

namespace kr7 {

QString HeadWithSort(const ProgramSettings& s, const Texts& texts, int Mode1, int Mode2)
{
    if (Mode1 == 1) {
        // Costs replace energy in the chart heading (Mode2 0) on UseEnergyCost alone; the table
        // heading also needs UseEnergyCostTable. With 1 and 0, the chart takes text 7027 and the
        // cost unit, the table 2871 and the energy unit.
        const bool cost = s.UseEnergyCost == 1 && (Mode2 == 0 || s.UseEnergyCostTable == 1);
        return texts.Strings(cost ? 7027 : (Mode2 == 0 ? 7024 : 2871)) + QStringLiteral(" [") +
               (cost ? s.EnergyCostSort : s.StaplesPropESortText) + QStringLiteral("]");
    }
    const bool cost = s.UsePowerCost == 1 && (Mode2 == 0 || s.UsePowerCostTable == 1);
    return texts.Strings(cost ? 7025 : (Mode2 == 0 ? 7023 : 2875)) + QStringLiteral(" [") +
           (cost ? s.PowerCostSort : s.StaplesPropPSortText) + QStringLiteral("]");
}

QString OUT_Text(Res& res)
{
    const FigureTables t = res.DrawEnergyFig();
    QString text;
    for (int row = 0; row < 14; ++row) {
        QStringList cells{t.rowNames[row]};
        // Each set is one column of the table, so reading all sets at the same row turns columns
        // into a line.
        for (const auto& set : t.values)
            cells << QLocale::system().toString(set[std::size_t(row)]);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\r');
    }
    return text;
}

// The text is built before the clipboard is touched, so an exception from OUT_Text leaves the old
// content.
void SetToString(Res& res) { QApplication::clipboard()->setText(OUT_Text(res)); }

}  // namespace kr7

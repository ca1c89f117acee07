#include "results/window/results_menu.h"

#include "results/window/res.h"

#include "core/ui/main_module.h"
#include "core/ui/window_openers.h"

#include <QAction>

namespace kr7 {

void registerResultsWindowEntries(WindowOpeners& openers, Res& res, QWidget& mainWindow)
{
    openers.add(QStringLiteral("MNUDispEnergy"), [&res] { res.ViewEnergyStapleSelect_Click(); });
    openers.add(QStringLiteral("MNUDispPower"), [&res] { res.ViewPowerStapleSelect_Click(); });
    // The quick-choice view buttons; the entry's check mark follows the switch.
    openers.add(QStringLiteral("MNUDispFast"), [&res, &mainWindow] {
        res.setShowButton(!res.ShowButton());
        if (QAction* entry = menuItem(mainWindow, QStringLiteral("MNUDispFast")))
            entry->setChecked(res.ShowButton());
        res.Form_Resize();
    });
    openers.add(QStringLiteral("MNUFileExportResultat"), [&res] { res.CopyResToFile_Click(); });
    // Edit > Copy chart: the copy-graph window with the graph the results window shows.
    openers.add(QStringLiteral("MNU_CopyGraph"), [&res] { res.MNU_CopyGraph_Click(); });
    openers.add(QStringLiteral("MNUDispPrimHeat"), [&res] { res.ViewSystemSelect_Click(); });
    openers.add(QStringLiteral("MNUScreenOptions"), [&res] { res.OptionRes_Show(); });
    // The air-flow duration curve is a diagram kind of its own.
    openers.add(QStringLiteral("MNUDiagramtyp_Flow"), [&res] { res.TypeOfDurSelH_Click(4); });
}

}  // namespace kr7

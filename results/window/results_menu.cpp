#include "results/window/results_menu.h"

#include "results/window/res.h"

#include "core/ui/menu_entries.h"

#include <QAction>

#include <functional>

namespace kr7 {

void installResultsMenus(QMainWindow& main, Res& res)
{
    struct Entry {
        QList<MenuStep> path;
        std::function<void()> command;
    };
    const MenuStep file{QStringLiteral("mnuFile"), 30, QString()};
    const MenuStep exportMenu{QStringLiteral("MNUFileExport"), 39, QString()};
    const MenuStep data{QStringLiteral("MNUData"), 89, QString()};
    const MenuStep edit{QStringLiteral("MNUEdit"), 45, QString()};
    const Entry entries[] = {
        {{file, exportMenu, {QStringLiteral("MNUFileExport_M"), 8280, QString()}}, [&res] { res.CopyToExcel_Click(); }},
        {{file, exportMenu, {QStringLiteral("MNUFileExportResultat"), 8281, QString()}}, [&res] { res.CopyResToFile_Click(); }},
        {{data, {QStringLiteral("MNUDispEnergy"), 7083, QString()}}, [&res] { res.ViewEnergyStapleSelect_Click(); }},
        {{data, {QStringLiteral("MNUDispPower"), 7084, QString()}}, [&res] { res.ViewPowerStapleSelect_Click(); }},
        {{data, {QStringLiteral("MNUDispPrimHeat"), 8283, QString()}}, [&res] { res.ViewSystemSelect_Click(); }},
        {{edit, {QStringLiteral("MNUResCopy"), 8258, QString()}}, [&res] { res.CopyP_Click(); }},
    };
    for (const Entry& e : entries) {
        QAction* a = ensureMainMenuEntry(main, e.path);
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);  // one handler, the latest
        QObject::connect(a, &QAction::triggered, a, e.command);
    }
}

}  // namespace kr7

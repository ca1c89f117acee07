#include "results/window/results_menu.h"

#include "results/window/res.h"

#include "core/ui/menu_entries.h"

#include <QAction>

namespace kr7 {

void installResultsCopyMenu(QMainWindow& main, Res& res)
{
    QAction* a = ensureMainMenuEntry(main, {{QStringLiteral("MNUEdit"), 45, QString()},
                                            {QStringLiteral("MNUResCopy"), 8258, QString()}});
    QObject::disconnect(a, &QAction::triggered, a, nullptr);  // one command, the latest; the menu keeps its own link
    QObject::connect(a, &QAction::triggered, a, [&res] { res.CopyP_Click(); });
}

}  // namespace kr7

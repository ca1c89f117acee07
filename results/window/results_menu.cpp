#include "results/window/results_menu.h"

#include "results/window/res.h"

#include "core/ui/menu_entries.h"

#include <QAction>

namespace kr7 {

void installResultsCopyMenu(QMainWindow& main, Res& res)
{
    QAction* a = ensureMainMenuEntry(main, {{QStringLiteral("MNUEdit"), 45, QString()},
                                            {QStringLiteral("MNUResCopy"), 8258, QString()}});
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);  // one handler, the latest
    QObject::connect(a, &QAction::triggered, a, [&res] { res.CopyP_Click(); });
}

}  // namespace kr7

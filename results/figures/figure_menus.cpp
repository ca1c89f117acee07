#include "results/figures/figure_menus.h"

#include "core/ui/menu_entries.h"

#include <QAction>
#include <QMainWindow>

namespace kr7 {

void installResultFigureMenus(QMainWindow& main, std::function<void()> openAverageFlow,
                              std::function<void()> openChangeResults)
{
    QAction* flows = ensureMainMenuEntry(main, {{QStringLiteral("MNUData"), 89, QString()},
                                                {QStringLiteral("MNU_Main_Airflow"), 8323, QString()},
                                                {QStringLiteral("MNUAverageflow"), 8324, QString()}});
    QObject::connect(flows, &QAction::triggered, flows, [open = std::move(openAverageFlow)] {
        if (open)
            open();
    });
    QAction* change = ensureMainMenuEntry(
        main, {{QStringLiteral("MNUEdit"), 45, QString()}, {QStringLiteral("MNUchg"), 5228, QString()}});
    QObject::connect(change, &QAction::triggered, change, [open = std::move(openChangeResults)] {
        if (open)
            open();
    });
}

}  // namespace kr7

/*
 * Finds or creates two entries of the main window's menu bar, each by a path from its top menu
 * down, and connects them to the callbacks given.
 */
#include "input/schedules/main_menu_entries.h"

#include <QAction>

namespace kr7 {

void installScheduleMenus(QMainWindow& main, std::function<void()> openMonthCutOffs, std::function<void()> openPerList)
{
    QAction* month = ensureMainMenuEntry(main, {{QStringLiteral("MNUBuilding"), 74, QStringLiteral("&Byggnad")},
                                                {QStringLiteral("MNUMonthLimit"), 0, QStringLiteral("Månadsavgränsningar")}});
    // The callback moves into the connection and lives as long as it does; an empty one leaves the
    // entry without effect. Each call of the function connects once more.
    QObject::connect(month, &QAction::triggered, month, [open = std::move(openMonthCutOffs)] {
        if (open)
            open();
    });
    QAction* persons = ensureMainMenuEntry(main, {{QStringLiteral("MNUEDit_m15"), 55, QStringLiteral("&Indata")},
                                                  {QStringLiteral("MNUEdit_tabeller"), 64, QStringLiteral("Tabeller")},
                                                  {QStringLiteral("MNUEdit_percalc"), 66, QStringLiteral("Värmeavgivning från personer")}});
    QObject::connect(persons, &QAction::triggered, persons, [open = std::move(openPerList)] {
        if (open)
            open();
    });
}

}  // namespace kr7

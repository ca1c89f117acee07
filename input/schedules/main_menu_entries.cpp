#include "input/schedules/main_menu_entries.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kr7 {

QAction* ensureMainMenuEntry(QMainWindow& main, const QList<MenuStep>& path)
{
    if (path.isEmpty())
        return nullptr;
    QMenu* menu = nullptr;
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        const MenuStep& step = path[i];
        QMenu* found = main.menuBar()->findChild<QMenu*>(step.name);
        if (!found) {
            const QString text = step.caption.isEmpty() ? QString::number(step.tag) : step.caption;
            found = menu ? menu->addMenu(text) : main.menuBar()->addMenu(text);
            found->setObjectName(step.name);
            found->menuAction()->setObjectName(step.name);
            if (step.tag != 0)
                found->menuAction()->setProperty("Tag", step.tag);
        }
        menu = found;
    }
    const MenuStep& last = path.last();
    for (QAction* a : menu->actions())
        if (a->objectName() == last.name)
            return a;
    QAction* entry = menu->addAction(last.caption.isEmpty() ? QString::number(last.tag) : last.caption);
    entry->setObjectName(last.name);
    if (last.tag != 0)
        entry->setProperty("Tag", last.tag);
    return entry;
}

void installScheduleMenus(QMainWindow& main, std::function<void()> openMonthCutOffs, std::function<void()> openPerList)
{
    QAction* month = ensureMainMenuEntry(main, {{QStringLiteral("MNUBuilding"), 74, QStringLiteral("&Byggnad")},
                                                {QStringLiteral("MNUMonthLimit"), 0, QStringLiteral("Månadsavgränsningar")}});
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

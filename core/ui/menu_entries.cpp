#include "core/ui/menu_entries.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kr7 {

QAction* ensureMainMenuEntry(QMainWindow& main, const QList<MenuStep>& path)
{
    if (path.isEmpty())
        return nullptr;
    // An entry the main window's menu tree has already, wherever it sits, is the one: the window that
    // asks for it has come, so it works from now on.
    if (auto* existing = main.menuBar()->findChild<QAction*>(path.last().name)) {
        markMenuEntryWorking(existing);
        return existing;
    }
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
        if (a->objectName() == last.name) {
            markMenuEntryWorking(a);
            return a;
        }
    QAction* entry = menu->addAction(last.caption.isEmpty() ? QString::number(last.tag) : last.caption);
    entry->setObjectName(last.name);
    if (last.tag != 0)
        entry->setProperty("Tag", last.tag);
    return entry;
}

void markMenuEntryWorking(QAction* entry)
{
    if (!entry || !entry->property("kr7Later").toBool())
        return;
    entry->setProperty("kr7Later", false);
    entry->setToolTip(QString());
    entry->setEnabled(true);
}

}  // namespace kr7

#include "input/hotwater/hot_water_menu.h"

#include "model/hotwater/hot_water.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace kr7 {

void MNUQtvv_Click(const HotWater_Class& projectHotWater, const std::function<void()>& openHotWater,
                   const std::function<void()>& openDetailed)
{
    const auto& open = projectHotWater.Menu == 1 ? openDetailed : openHotWater;
    if (open)
        open();
}

QAction* installHotWaterMenu(QMainWindow& main, const HotWater_Class& projectHotWater, std::function<void()> openHotWater,
                             std::function<void()> openDetailed)
{
    QMenu* input = main.menuBar()->findChild<QMenu*>(QStringLiteral("MNUEDit_m15"));
    if (!input) {
        input = main.menuBar()->addMenu(QStringLiteral("55"));
        input->setObjectName(QStringLiteral("MNUEDit_m15"));
        input->menuAction()->setObjectName(QStringLiteral("MNUEDit_m15"));
        input->menuAction()->setProperty("Tag", 55);
    }
    QAction* entry = nullptr;
    for (QAction* a : input->actions())
        if (a->objectName() == QStringLiteral("MNUQtvv"))
            entry = a;
    if (!entry) {
        entry = input->addAction(QStringLiteral("Tappvarmvatten"));
        entry->setObjectName(QStringLiteral("MNUQtvv"));
        entry->setProperty("Tag", 818);
    }
    QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);  // one handler, the latest
    QObject::connect(entry, &QAction::triggered, entry,
                     [&projectHotWater, openHotWater = std::move(openHotWater), openDetailed = std::move(openDetailed)] {
                         MNUQtvv_Click(projectHotWater, openHotWater, openDetailed);
                     });
    return entry;
}

}  // namespace kr7

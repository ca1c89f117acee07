#include "input/hotwater/hot_water_menu.h"

#include "model/hotwater/hot_water.h"

#include "core/ui/menu_entries.h"

#include <QAction>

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
    QAction* entry = ensureMainMenuEntry(main, {{QStringLiteral("MNUEDit_m15"), 55, QString()},
                                                {QStringLiteral("MNUQtvv"), 818, QStringLiteral("Tappvarmvatten")}});
    QObject::disconnect(entry, &QAction::triggered, entry, nullptr);  // one handler, the latest
    QObject::connect(entry, &QAction::triggered, entry,
                     [&projectHotWater, openHotWater = std::move(openHotWater), openDetailed = std::move(openDetailed)] {
                         MNUQtvv_Click(projectHotWater, openHotWater, openDetailed);
                     });
    return entry;
}

}  // namespace kr7

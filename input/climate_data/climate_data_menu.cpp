#include "input/climate_data/climate_data_menu.h"

#include "core/ui/menu_entries.h"
#include "input/climate_data/climate_data.h"
#include "input/climate_data/climate_data_sveby.h"
#include "input/climate_data/own_climate_editor.h"
#include "input/climate_data/user_climate.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QMainWindow>

namespace kr7 {

ClimateDataWindows::ClimateDataWindows(std::function<ClimateDataContext()> context, QWidget* parent)
    : context_(std::move(context)), parent_(parent)
{
}

ClimateDataWindows::~ClimateDataWindows() = default;

void ClimateDataWindows::MNULoc_selinfo_Click()
{
    ClimateDataContext ctx = context_();
    if (ctx.project.kv.SVEBY16 != 0) {
        ClimateData_Sveby window(ctx, parent_);
        window.exec();
    } else {
        ClimateData window(ctx, parent_);
        window.exec();
    }
}

void ClimateDataWindows::MNUClimateChange_Click()
{
    ClimateData2 window(context_(), parent_);
    window.exec();
}

void ClimateDataWindows::MNUKlimatOwn_Click()
{
    if (!userClimate_ || !userClimate_->isVisible())
        userClimate_ = std::make_unique<UserClimate>(context_(), parent_);
    userClimate_->show();
    userClimate_->raise();
    userClimate_->activateWindow();
}

ClimateDataMenuEntries installClimateDataMenus(QMainWindow& main, ClimateDataWindows& windows)
{
    const MenuStep loc{QStringLiteral("MNULoc"), 70, QString()};
    ClimateDataMenuEntries e;
    e.data = ensureMainMenuEntry(main, {loc, {QStringLiteral("MNULoc_selinfo"), 72, QString()}});
    e.change = ensureMainMenuEntry(main, {loc, {QStringLiteral("MNUClimateChange"), 8437, QString()}});
    e.own = ensureMainMenuEntry(main, {loc, {QStringLiteral("MNUKlimatOwn"), 73, QString()}});
    const std::pair<QAction*, void (ClimateDataWindows::*)()> commands[] = {
        {e.data, &ClimateDataWindows::MNULoc_selinfo_Click},
        {e.change, &ClimateDataWindows::MNUClimateChange_Click},
        {e.own, &ClimateDataWindows::MNUKlimatOwn_Click},
    };
    for (const auto& [action, command] : commands) {
        QObject::disconnect(action, &QAction::triggered, action, nullptr);  // one command, the latest; the menu keeps its own link
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, action, [&windows, command = command] { (windows.*command)(); });
    }
    return e;
}

}  // namespace kr7

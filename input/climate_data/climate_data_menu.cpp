/*
 * Opens the climate windows from the location menu and lets the stored place decide which data
 * view appears. Each opening calls the context_ function anew, so a window works on the state of
 * that moment. The two data views and the own-climate editor live on the stack and block until
 * closed, while the curve window is kept in userClimate_ and can stay open.
 */
#include "input/climate_data/climate_data_menu.h"

#include "core/ui/window_openers.h"
#include "input/climate_data/climate_data.h"
#include "input/climate_data/climate_data_sveby.h"
#include "input/climate_data/own_climate_editor.h"
#include "input/climate_data/user_climate.h"
#include "model/project/project_model.h"

#include <QAction>

namespace kr7 {

ClimateDataWindows::ClimateDataWindows(std::function<ClimateDataContext()> context, QWidget* parent)
    : context_(std::move(context)), parent_(parent)
{
}

// Defined here because the header only forward-declares UserClimate, and the unique_ptr needs the
// complete type to delete it.
ClimateDataWindows::~ClimateDataWindows() = default;

void ClimateDataWindows::MNULoc_selinfo_Click()
{
    // One context serves both the choice of view and the window, so the two cannot disagree about
    // the place.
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
    // A closed curve window still exists but is hidden, so being invisible counts as not open and
    // a new one with a fresh context replaces it.
    if (!userClimate_ || !userClimate_->isVisible())
        userClimate_ = std::make_unique<UserClimate>(context_(), parent_);
    userClimate_->show();
    userClimate_->raise();
    userClimate_->activateWindow();
}

// The actions keep a reference to `windows`, which must therefore live as long as the menu entries
// can be triggered.
void registerClimateDataWindows(WindowOpeners& openers, ClimateDataWindows& windows)
{
    const MenuStep loc{QStringLiteral("MNULoc"), 70, QString()};
    const auto enable = [](QAction& entry) { entry.setEnabled(true); };
    openers.addMenuEntry({loc, {QStringLiteral("MNULoc_selinfo"), 72, QString()}},
                         [&windows] { windows.MNULoc_selinfo_Click(); }, enable);
    openers.addMenuEntry({loc, {QStringLiteral("MNUClimateChange"), 8437, QString()}},
                         [&windows] { windows.MNUClimateChange_Click(); }, enable);
    openers.addMenuEntry({loc, {QStringLiteral("MNUKlimatOwn"), 73, QString()}}, [&windows] { windows.MNUKlimatOwn_Click(); },
                         enable);
}

}  // namespace kr7

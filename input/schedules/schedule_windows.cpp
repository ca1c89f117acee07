#include "input/schedules/schedule_windows.h"

#include "core/ui/window_openers.h"
#include "input/schedules/month_cut_offs.h"
#include "input/schedules/per_list.h"
#include "input/schedules/persol.h"
#include "input/schedules/power_sche.h"

namespace kr7 {

ScheduleWindows::ScheduleWindows(ScheduleWindowsContext context) : c_(std::move(context)) {}

ScheduleWindows::~ScheduleWindows()
{
    // The windows that work with the editor go before it.
    persol_.reset();
    perList_.reset();
    monthCutOffs_.reset();
    scheduleEditor_.reset();
}

// The windows are windows of their own, not children of the main window: some of them disable the main
// window while they are open, which would disable its children too.
PowerSche& ScheduleWindows::scheduleEditor()
{
    if (!scheduleEditor_)
        scheduleEditor_ = std::make_unique<PowerSche>(c_.prompt, c_.texts, c_.host);
    return *scheduleEditor_;
}

MonthCutOffs& ScheduleWindows::monthCutOffs()
{
    if (!monthCutOffs_)
        monthCutOffs_ = std::make_unique<MonthCutOffs>(c_.prompt, c_.texts, c_.monthHost, c_.monthTables, c_.monthPrint);
    return *monthCutOffs_;
}

PerList& ScheduleWindows::perList()
{
    if (!perList_)
        perList_ = std::make_unique<PerList>(c_.prompt, c_.texts, c_.host, c_.people, c_.heatPerPerson);
    return *perList_;
}

void ScheduleWindows::openMonthCutOffs()
{
    // Open already: it comes to the front with the values the user is editing.
    if (monthCutOffs_ && monthCutOffs_->isVisible()) {
        monthCutOffs_->raise();
        monthCutOffs_->activateWindow();
        return;
    }
    // The window edits the project's tables; it takes them now and gives them back on OK.
    if (c_.loadMonthTables)
        c_.loadMonthTables();
    monthCutOffs().Show();
}

void ScheduleWindows::projectReplaced()
{
    if (!monthCutOffs_ || !monthCutOffs_->isVisible())
        return;
    if (c_.loadMonthTables)
        c_.loadMonthTables();
    monthCutOffs_->Show();
}

void ScheduleWindows::openPerList()
{
    if (c_.readPeopleLibrary)
        c_.readPeopleLibrary();
    perList().Show();
}

void ScheduleWindows::openPersol()
{
    if (c_.loadPersolInputs)
        c_.loadPersolInputs(c_.persolInputs);
    if (!persol_)
        persol_ = std::make_unique<Persol>(c_.persolInputs, c_.texts);
    persol_->Form_Load();
    persol_->show();
    persol_->raise();
}

void registerScheduleWindows(WindowOpeners& openers, ScheduleWindows& windows)
{
    openers.addMenuEntry({{QStringLiteral("MNUBuilding"), 74, QStringLiteral("&Byggnad")},
                          {QStringLiteral("MNUMonthLimit"), 0, QStringLiteral("Månadsavgränsningar")}},
                         [&windows] { windows.openMonthCutOffs(); });
    openers.addMenuEntry({{QStringLiteral("MNUEDit_m15"), 55, QStringLiteral("&Indata")},
                          {QStringLiteral("MNUEdit_tabeller"), 64, QStringLiteral("Tabeller")},
                          {QStringLiteral("MNUEdit_percalc"), 66, QStringLiteral("Värmeavgivning från personer")}},
                         [&windows] { windows.openPerList(); });
    openers.add(QStringLiteral("Sol och person värme"), [&windows] { windows.openPersol(); });
}

}  // namespace kr7

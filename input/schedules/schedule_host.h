// What the schedule windows need of the program around them. The application fills these in; a
// window test gives its own. Every member has a harmless default.
#pragma once

#include "model/schedules/shema_grupp.h"

#include <QSize>
#include <QString>

#include <cstdint>

class QWidget;

namespace kr7 {

// The main window and the calculation, as the schedule windows use them.
class ScheduleWindowsHost {
public:
    virtual ~ScheduleWindowsHost() = default;
    // The main window's Enabled.
    virtual void setMainWindowEnabled(bool) {}
    // Enables the results window and the main window's project menus.
    virtual void UnlockMainMenus() {}
    // The main window's project menus stay locked while the window (owner) is open, whatever other
    // windows unlock meanwhile.
    virtual void lockMainMenusFor(const void* owner) { (void)owner; }
    virtual void unlockMainMenusFor(const void* owner) { (void)owner; }
    // The main window's entry that shows the results as figures is available again.
    virtual void enableFiguresEntry() {}
    // Marks the project as changed (the change stamp).
    virtual void StampProjectChange() {}
    // The project's pending-change flag (set by the schedule editor's OK).
    virtual void setPendingChange() {}
    // The internal-gains window's recheck flag (set by the schedule editor's OK).
    virtual void setRecheckPending() {}
    // Runs the calculation of the open project with the global heat-production model; origin names the
    // action (it goes into the name of the backup taken before the calculation). An empty origin leaves
    // the name of the action before.
    virtual void calculate(const QString& origin) { (void)origin; }
    // The results window shows its selected stored result again.
    virtual void select_staple() {}
    // Makes the window the main window's current form for its Edit menu.
    virtual void SetCurrentForm(QWidget*) {}
    // The main window's mouse pointer back to the default.
    virtual void resetMainPointer() {}
    // Puts the window over the middle of the main window and makes it the current form; a valid size
    // (pixels) is given to the window first, as far as its controls leave room.
    virtual void centerInMain(QWidget& window, QSize size = {})
    {
        (void)window;
        (void)size;
    }
};

// The window that opened the schedule editor: the internal-gains window for the load schedules
// (requests "0" to "7"), the air-handling-unit window for the fan schedule (request "9").
class ScheduleEditorCaller {
public:
    virtual ~ScheduleEditorCaller() = default;
    // The caller's working copy of its schedule set; the editor reads from it and writes into it only.
    virtual ShemaGrupp& WorkingShemaGrupp() = 0;
    // The caller refreshes itself (its Form_Activate) and is enabled again.
    virtual void Form_Activate() {}
    virtual void setCallerEnabled(bool) {}

    // Internal-gains window.
    virtual QString Rumstypsnr() const { return QStringLiteral("1"); }  // current room-type number
    virtual std::int16_t TWOZONE() const { return 0; }                 // 1: two day types
    virtual std::int16_t TimeZone() const { return 1; }                // 1: workdays
    virtual std::int16_t vbel(int) const { return 0; }                 // varies over the year: 0 lighting, 1 persons, 2 machines
    // Day and night load texts of a kind (1 lighting, 2 persons, 3 machines); index 0/1 season 1 day/night,
    // 2/3 season 2 day/night.
    virtual QString loadText(int kind, int index) const { (void)kind; (void)index; return QStringLiteral("0"); }
    virtual std::int16_t Lv_PersonAntal() const { return 0; }          // persons given as a number
    // Non-zero when that load of that room has separate summer and winter schedules.
    virtual std::int16_t LI_Different_in_Year(int userDay, int kind, int room) const
    {
        (void)userDay; (void)kind; (void)room;
        return 0;
    }

    // Air-handling-unit window.
    virtual QString MaxFlowExc() const { return QString(); }
    virtual QString MinFlowExc() const { return QString(); }
    virtual QString invalueMinFlow() const { return QString(); }
    virtual QString invalueHygDay0() const { return QString(); }
    virtual QString HygDayExc0() const { return QString(); }
    virtual QString HygNightExc0() const { return QString(); }
    virtual int SelSortMinFlowIndex() const { return -1; }
    virtual bool TwoFS() const { return false; }
    // The climate-control system type of a user day (3: water-borne cooling).
    virtual std::int16_t DaySystemType(int userDay) const { (void)userDay; return 0; }
};

}  // namespace kr7

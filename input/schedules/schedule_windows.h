// The schedule windows of the program, each made on first use and kept for the run: the schedule editor,
// the monthly operating times, the heat emission per person and the solar and person heat check view;
// and the entries that open them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class MonthCutOffs;
class MonthPrintHooks;
class PeopleTable;
class PerList;
class Persol;
class PowerSche;
class Prompt;
class ScheduleWindowsHost;
class Texts;
class WindowOpeners;
struct MonthDistrubTables;
struct PersolInputs;

struct ScheduleWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    // The main module's schedule host, and the monthly times window's, whose OK also stores the tables.
    ScheduleWindowsHost& host;
    ScheduleWindowsHost& monthHost;
    // The monthly operating times as the window edits them; loadMonthTables fills them from the project
    // at each opening.
    MonthDistrubTables& monthTables;
    std::function<void()> loadMonthTables;
    MonthPrintHooks* monthPrint = nullptr;
    // The people library (read by readPeopleLibrary when the window first needs it) and the project's
    // heat emission per person, which the persons window sets on OK.
    const PeopleTable& people;
    std::function<void()> readPeopleLibrary;
    float& heatPerPerson;
    // What the solar and person heat view shows; loadPersolInputs fills it from the last calculation
    // and the project at each opening.
    PersolInputs& persolInputs;
    std::function<void(PersolInputs&)> loadPersolInputs;
};

class ScheduleWindows {
public:
    explicit ScheduleWindows(ScheduleWindowsContext context);
    ~ScheduleWindows();
    ScheduleWindows(const ScheduleWindows&) = delete;
    ScheduleWindows& operator=(const ScheduleWindows&) = delete;

    PowerSche& scheduleEditor();
    MonthCutOffs& monthCutOffs();
    PerList& perList();

    // The monthly operating times on the project's tables.
    void openMonthCutOffs();
    // The heat emission per person, once the people library is read.
    void openPerList();
    // The solar and person heat of the last calculation.
    void openPersol();
    // Another project is open now: an open monthly times window shows that project's tables, so that
    // its OK never writes the values of the project that was open into this one.
    void projectReplaced();

private:
    ScheduleWindowsContext c_;
    std::unique_ptr<PowerSche> scheduleEditor_;
    std::unique_ptr<MonthCutOffs> monthCutOffs_;
    std::unique_ptr<PerList> perList_;
    std::unique_ptr<Persol> persol_;
};

// The entries: the monthly operating times (MNUBuilding > MNUMonthLimit), the heat emission per person
// (MNUEDit_m15 > MNUEdit_tabeller > MNUEdit_percalc) and the launcher's "Sol och person värme".
void registerScheduleWindows(WindowOpeners& openers, ScheduleWindows& windows);

}  // namespace kr7

// For tests of the schedule editor: a host that counts what the editor asks of the main window, and a
// caller standing for the window that opened the editor, with its schedule set, room and fan flows.
#pragma once

#include "input/schedules/power_sche.h"
#include "model/schedules/shema_grupp.h"

#include <QString>

#include <cstdint>

namespace kr7::testing {

class FakeScheduleHost : public ScheduleWindowsHost {
public:
    bool mainEnabled = true;
    int pending = 0;
    int recheck = 0;
    int unlocked = 0;
    void setMainWindowEnabled(bool e) override { mainEnabled = e; }
    void setPendingChange() override { ++pending; }
    void setRecheckPending() override { ++recheck; }
    void UnlockMainMenus() override { ++unlocked; }
};

class FakeScheduleCaller : public ScheduleEditorCaller {
public:
    ShemaGrupp set;
    QString room = QStringLiteral("3");
    int activated = 0;
    bool twoSpeed = false;
    QString loads[4][4];
    std::int16_t seasonal = 0;
    QString maxFlow = QStringLiteral("2,5");
    ShemaGrupp& WorkingShemaGrupp() override { return set; }
    void Form_Activate() override { ++activated; }
    QString Rumstypsnr() const override { return room; }
    QString loadText(int kind, int index) const override { return loads[kind][index]; }
    QString MaxFlowExc() const override { return maxFlow; }
    QString MinFlowExc() const override { return QStringLiteral("1"); }
    QString HygDayExc0() const override { return QStringLiteral("0.3"); }
    QString HygNightExc0() const override { return QStringLiteral("0.2"); }
    bool TwoFS() const override { return twoSpeed; }
    std::int16_t LI_Different_in_Year(int, int, int) const override { return seasonal; }
};

}  // namespace kr7::testing

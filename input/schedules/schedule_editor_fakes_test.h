// For tests of the schedule editor: a host that counts what the editor asks of the main window, and a
// caller standing for the window that opened the editor, with its schedule set, room and fan flows.
#pragma once

#include "input/schedules/power_sche.h"
#include "model/schedules/shema_grupp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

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

// A press and release of a mouse button near the left edge of a control, halfway down (over a check
// box's mark), as a user's click.
inline void mouseClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(5, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace kr7::testing

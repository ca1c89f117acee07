// The internal-gains window `user`, in the least form that the schedule editor needs: the current room
// type, the workday/holiday choice, the day and night loads of lighting, persons and machines, the
// varies-over-the-year boxes, the eight schedule buttons that open the editor, and the working copy of
// the project's schedule set that the editor edits and that OK puts back. The loads themselves, the
// room-type table and the rest of the window come with the internal-gains input.
#pragma once

#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_host.h"

#include <QWidget>

#include <functional>

#include <array>

class QCheckBox;
class QLineEdit;
class QMainWindow;

namespace kr7 {

class Prompt;
class Texts;

class User : public QWidget, public ScheduleEditorCaller {
    Q_OBJECT
public:
    // GS: the project's schedule set; editor: the schedule editor window.
    User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor,
         QWidget* parent = nullptr);

    // Makes the working copy of the project's schedule set and shows the window.
    void Show();

    // What the schedule editor reads.
    ShemaGrupp& WorkingShemaGrupp() override { return working_; }
    void Form_Activate() override;
    void setCallerEnabled(bool enabled) override { setEnabled(enabled); }
    QString Rumstypsnr() const override;
    std::int16_t TWOZONE() const override;
    std::int16_t TimeZone() const override { return TimeZone_; }
    std::int16_t vbel(int i) const override;
    QString loadText(int kind, int index) const override;
    std::int16_t Lv_PersonAntal() const override;

    std::int16_t TimeZone_ = 1;
    int activations = 0;

private:
    void tid_Click(int index);
    void OK_knapp_Click();

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    ShemaGrupp& GS_;
    PowerSche& editor_;
    ShemaGrupp working_;
    QLineEdit* Rumstypsnr_ = nullptr;
    QCheckBox* TWOZONE_ = nullptr;
    std::array<QCheckBox*, 5> vbel_{};
    std::array<std::array<QLineEdit*, 4>, 3> loads_{};
};

// The main window's entry of the internal-gains window (MNUBuilding > MNUBuilding_user).
void installInternalGainsMenu(QMainWindow& main, std::function<void()> openUser);

}  // namespace kr7

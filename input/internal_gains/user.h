// The internal-gains window `user`, in its least form: the room type shown, the workday/holiday choice,
// the loads of lighting, persons and machines of that room type for summer and winter, day and night,
// the varies-over-the-year boxes, persons entered as a number, and the schedule buttons that open the
// schedule editor. It edits working copies of the project's loads and schedule set, filled when the
// window opens; OK stores them into the project, Cancel drops them. The room-type table, coincidence
// factors and cooling cabinets come with the full internal-gains input.
#pragma once

#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_host.h"

#include "model/project/project_model.h"

#include "core/ui/number_fields.h"

#include <QWidget>

#include <functional>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

class User : public QWidget, public ScheduleEditorCaller {
    Q_OBJECT
public:
    // GS: the project's schedule set; editor: the schedule editor window; project: the loads shown and
    // stored (its room types and loads, persons as a number, the workday/holiday choice).
    User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor,
         ProjectModel& project, QWidget* parent = nullptr);

    // Makes the working copies of the project's loads and schedule set, shows room type 1 and the
    // window in the chosen language.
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

    // Puts a value into the box of load kind (1..3) for day type dayType, day part and season (1..2) of
    // room type room, as if typed: the window turns to that day type (when it shows two) and room type
    // first, so the value lands where it belongs and the window's OK stores it.
    void PutLoad(int kind, int dayType, int dayPart, int season, int room, const QString& value);

    std::int16_t TimeZone_ = 1;
    int activations = 0;

private:
    void tid_Click(int index);
    void OK_knapp_Click();
    // The room type typed into Rumstypsnr: the shown one is stored into the working copies and the
    // typed one shown. A text that names no room type (1..100) changes nothing.
    void Rumstypsnr_Change();
    // Shows a room type from the working copies (las), and stores the shown one's accepted boxes and
    // year boxes back (skriv), for the day type shown.
    void las(int room);
    void skriv();
    void showPersonsUnit();

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    ShemaGrupp& GS_;
    PowerSche& editor_;
    ProjectModel& project_;
    ShemaGrupp working_;
    // Working copies: loads of kinds 1..3 (persons as a number when counted) and the year flags.
    ProjectLoads work_;
    int shownRoom_ = 1;
    bool filling_ = false;
    QLineEdit* Rumstypsnr_ = nullptr;
    QCheckBox* TWOZONE_ = nullptr;
    QLabel* personsUnit_ = nullptr;
    std::array<QCheckBox*, 5> vbel_{};
    std::array<std::array<QLineEdit*, 4>, 3> loads_{};
    NumberFields fields_{prompt_, texts_, this};
};


}  // namespace kr7

// The schedule viewer: one row for each operating schedule of the program-wide schedule set (fans,
// lighting, equipment, persons by room type, day type and period of the year). Schedules can be
// deleted one by one or all at once, and one can be shown in the schedule editor without being
// changed. The window works on a copy of the set; OK copies it into the program-wide set in one step,
// Avbryt and the title bar's close drop it.
#pragma once

#include "core/ui/form_translation.h"
#include "input/schedules/schedule_host.h"
#include "model/schedules/shema_grupp.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QListWidget;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

// A schedule of the set: day type, kind, period of the year, room type.
struct ScheduleKey {
    std::int16_t D = 1, typ = 0, År = 1, Rum = 0;
};

struct SchemaViewerSources {
    std::function<int()> roomTypes;                        // Ll_Max_rumstyper
    std::function<int(int D, int typ, int Rum)> differentInYear;  // LI_Different_in_Year
    std::function<int()> fanHolidaySchedules;              // FanHolidaySchedules
    std::function<int()> loadHolidaySchedules;            // LoadHolidaySchedules
    // The air-handling unit's flow-control type of a day type (Kr_Systemval); 3 sets the fans' full
    // speed to the hygiene flow by day.
    std::function<int(int D)> flowControlType;
    // Shows a schedule of the viewer's copy in the schedule editor without an OK button: the editor's
    // request code (0..5 loads, 9 fans) and its schedule number.
    std::function<void(ScheduleEditorCaller& caller, const QString& code, std::int16_t ScheNr)> view;
};

class Schema_Viewer : public QDialog, public LanguageFollower, private ScheduleEditorCaller {
public:
    Schema_Viewer(ShemaGrupp& programSet, SchemaViewerSources sources, Prompt& prompt, const Texts& texts,
                  QWidget* parent = nullptr);

    // Copies the program-wide set afresh, lists it and shows the window (not modal).
    void Show();
    void Load();
    void Draw();
    // A language chosen while the window is open: the rows in it, the chosen row kept.
    void followLanguage() override;

    const ShemaGrupp& EditShemaGrupp() const { return edit_; }
    // The key of a list row.
    const ScheduleKey& rowKey(int row) const { return keys_.at(std::size_t(row)); }

private:
    QString rowText(const ScheduleKey& k) const;
    void rowChosen(int row);
    void removeOne();
    void removeAll();
    void viewOne();
    void ok();

    // The editor reads the chosen schedule from the viewer's copy.
    ShemaGrupp& WorkingShemaGrupp() override { return edit_; }
    QString Rumstypsnr() const override { return QString::number(chosen_.Rum); }
    std::int16_t TWOZONE() const override { return holidaySet_; }
    std::int16_t TimeZone() const override { return chosen_.D; }
    std::int16_t LI_Different_in_Year(int userDay, int kind, int room) const override;
    // Whether the chosen schedule's load varies over the year (vbel 0 lighting, 1 persons, 2 machines):
    // the editor's description then names the summer, as the list's row does.
    std::int16_t vbel(int i) const override;
    QString MaxFlowExc() const override { return QStringLiteral("50"); }
    QString MinFlowExc() const override { return QStringLiteral("10"); }
    QString invalueMinFlow() const override { return QStringLiteral("20"); }
    QString invalueHygDay0() const override { return QStringLiteral("1"); }
    QString HygDayExc0() const override { return QStringLiteral("1"); }
    QString HygNightExc0() const override { return QStringLiteral("1"); }
    int SelSortMinFlowIndex() const override { return 1; }
    bool TwoFS() const override { return false; }
    std::int16_t DaySystemType(int userDay) const override;

    ShemaGrupp& programSet_;
    ShemaGrupp edit_;
    SchemaViewerSources sources_;
    Prompt& prompt_;
    const Texts& texts_;
    std::array<ScheduleKey, 1001> keys_{};
    ScheduleKey chosen_;
    std::int16_t holidaySet_ = 0;
    QListWidget* SchemaLista_;
    QPushButton* View_;
    QPushButton* Delete_;
};

}  // namespace kr7

// The heat-emission window: the user picks the heat that one person gives off from the people table
// of typical activities, and it becomes the project's heat per person.
#pragma once

#include "input/schedules/schedule_host.h"
#include "model/schedules/people_table.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QScrollBar;

namespace kr7 {

class Prompt;
class Texts;

class PerList : public QWidget {
    Q_OBJECT
public:
    // heatPerPerson: the project's heat emission per person (W), which OK sets.
    PerList(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, const PeopleTable& table,
            float& heatPerPerson, QWidget* parent = nullptr);

    // Loads and shows the window; false when the people table is empty (the window is not shown).
    bool Show();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(int first);
    void List_Click(int index);
    void OK_knapp_Click();
    void Chancel_knapp_Click();

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    const PeopleTable& table_;
    float& heatPerPerson_;
    int rows_ = 0;
    QListWidget* List_[2]{};
    QScrollBar* Scroll_ = nullptr;
    QPushButton* OK_knapp_ = nullptr;
};

}  // namespace kr7

// The extra-electricity window `ExtraEl`: five rows of the working list of extra electricity users at
// a time, with a scroll bar; each row derives its user's power and yearly energy as the user types,
// and the totals follow. Entering the last row at the end of the list appends a user; the active user
// can be removed. OK writes the list into the project when it differs, stamps the project and
// calculates; Cancel and the title bar's close leave the project's list alone. The window is modeless:
// opening another project reloads it from that project.
#pragma once

#include "input/schedules/schedule_host.h"

#include "model/internal_gains/extra_el_list.h"
#include "model/project/project_model.h"

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kr7 {

class Prompt;
class Texts;

class ExtraElWindow : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    ExtraElWindow(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ProjectModel& project,
                  QWidget* parent = nullptr);

    // Copies the project's list in and shows the window.
    void Show();
    // Another project was opened: the window shows its list (only while open).
    void projectReplaced();

    // Makes a row the active row; entering the last row at the end of the list appends a user.
    void pradd(int row);
    // Deletes the active user (the main window's Edit > Delete).
    void Tabort_Click();
    // Refreshes the five rows, their derived values and the totals.
    void sco_upp();

    const ExtraElList& workingList() const { return list_; }
    // Prints the working list, the edits not yet stored included; the print button works when it is set.
    void setPrint(std::function<void(const ExtraElList&)> print);
    int Act_Index = -1;
    int Act_Rad = 0;
    int Old_Scroll = 0;

    // After a change of language: the kinds of input, the tooltips, the count and the totals in the new one.
    void followLanguage() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* Label0 = nullptr;
        QLineEdit* Text1 = nullptr;
        QComboBox* Combo1 = nullptr;
        std::array<QLineEdit*, 5> numbers{};    // Text2..Text6
        std::array<QLabel*, 3> dataLabels{};    // Label5..Label7
        QLabel* Text7 = nullptr;
        QLabel* Text8 = nullptr;
    };
    void Form_Activate();
    void fillKinds();
    void ownTexts();
    void scrollLayout();
    void countText();
    void colourRows();
    void numberChanged(int row, int field);
    void remov_Click();
    void EEF_Print_Click();
    void Ok_Click();
    // The slot a row shows.
    int slotOf(int row) const;
    float& fieldOf(ExtraElUser& user, int field);

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    ProjectModel& project_;
    ExtraElList list_;
    std::array<Row, 5> rows_{};
    QScrollBar* Scroll_ = nullptr;
    QLineEdit* scv_ = nullptr;
    QLabel* Antnamn_ = nullptr;
    QLabel* totstr_ = nullptr;
    QPushButton* remov_ = nullptr;
    QPushButton* EEF_Print_ = nullptr;
    QLabel* Utskr_panel_ = nullptr;
    std::function<void(const ExtraElList&)> print_;
    int filling_ = 0;
    // The number box being edited: only a change the user makes there is read as typed.
    QLineEdit* editField_ = nullptr;
    NumberFields fields_{prompt_, texts_, this};
};

}  // namespace kr7

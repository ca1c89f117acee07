// The internal-gains window `user`: the room types of the building with their names and area shares,
// and for the room type and day type shown the loads of lighting, persons and machines by season and
// day part with their coincidence factors, the year boxes, persons as a count, the schedules that
// loads can follow, and the local cooling cabinets. It edits a working copy of the project's internal
// gains and schedule set (GainsWorkingCopy), filled when the window opens; OK checks the lighting and
// the area shares, stores what differs in one step, stamps the project and calculates; Cancel and the
// title bar's close drop the copy.
#pragma once

#include "input/schedules/power_sche.h"
#include "input/schedules/schedule_host.h"

#include "model/internal_gains/gains_working_copy.h"
#include "model/project/project_model.h"

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;

namespace kr7 {

class Prompt;
class SchedulePictureWidget;
class Texts;

class User : public QWidget, public ScheduleEditorCaller, public LanguageFollower {
    Q_OBJECT
public:
    // GS: the project's schedule set; editor: the schedule editor window; project: the internal gains
    // shown and stored.
    User(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, ShemaGrupp& GS, PowerSche& editor,
         ProjectModel& project, QWidget* parent = nullptr);

    // Fills the working copy from the project, shows room type 1 of the working day and the window in
    // the chosen language.
    void Show();

    // Where the row frames of lighting (0), persons (1) and machines (2) take their colours: the
    // diagram line colours of these gains (Windows colour values, 0xBBGGRR), read at each opening.
    void setGainLineColours(std::function<std::int32_t(int)> colour) { gainLineColour_ = std::move(colour); }

    // What the schedule editor reads.
    ShemaGrupp& WorkingShemaGrupp() override { return w_.GSt; }
    void Form_Activate() override;
    void setCallerEnabled(bool enabled) override { setEnabled(enabled); }
    QString Rumstypsnr() const override;
    std::int16_t TWOZONE() const override;
    std::int16_t TimeZone() const override { return TimeZone_; }
    std::int16_t vbel(int i) const override;
    QString loadText(int kind, int index) const override;
    std::int16_t Lv_PersonAntal() const override;
    // The room type's "Varierande under året" as the window holds it: the seasons of its working set.
    std::int16_t LI_Different_in_Year(int userDay, int kind, int room) const override
    {
        return w_.LIt_Different_in_Year(userDay, kind, room);
    }

    // Puts a value into the box of load kind (1..3) for day type dayType, day part and season (1..2) of
    // room type room, as if typed: the window turns to that day type (when it shows two) and room type
    // first, so the value lands where it belongs and the window's OK stores it.
    void PutLoad(int kind, int dayType, int dayPart, int season, int room, const QString& value);

    // A schedule of the working set was changed: the next OK checks the inputs again as after an edit.
    void setRecheckPending() { InputEdited = true; }
    bool recheckPending() const { return InputEdited; }

    // The working copy (for the windows that read it while this one is open, and for tests).
    const GainsWorkingCopy& workingCopy() const { return w_; }
    float Get_Lvt_diff_area(int room) const { return w_.Lvt_diff_area(room); }
    // The working copy's year flag of load kind `kind` (1..3), day type d and room type `room`.
    std::int16_t WorkingDifferentInYear(int d, int kind, int room) const { return w_.LIt_Different_in_Year(d, kind, room); }
    int Get_Llt_Max_rumstyper() const { return w_.N(); }
    // The day type shown (1 working day, 2 weekend).
    int dayTypeShown() const { return USERDAY_I_; }

    std::int16_t TimeZone_ = 1;
    int activations = 0;

    // Shows the schedule of that load kind, season and room type in its slot, with the values it stands for.
    void VisaShema(int kind, int season, int room);

    // After a change of language: the tooltips, the curves' means and the schedule list in the new one.
    void followLanguage() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the controls.
    void buildRoomControls();
    void buildGrid();
    void buildCoolingPanel();
    void buildSpecialPanel();
    QPushButton* helpButton(int index);
    // Leaving the box shows the number it holds in the user's form.
    void showNumberOnLeaving(QLineEdit* box);

    // Moving values between the controls and the working copy for the room type and day type.
    void las(int room);
    void skriv(int room);
    void hideSlot(int k);
    void fillBox(QLineEdit* box, float value);
    void colourBoxes();

    // Handlers.
    void VScroll1_Change();
    // Stores the room type shown as leaving it does: its name, grid and cooling-cabinet box.
    void storeShownRoom();
    void Aktyta_Change();
    void gridBox_Change(int kind, int row, int i);
    void vbel_Click(int v);
    void vbel_MouseUp4();
    void A_Sam_Click();
    void Ene_Eff_Click();
    void TWOZONE_Click();
    void WorkingDay_Weekend_Click(int index);
    void Command1_Click();
    void meas_Click(int index);
    void New_rt_Click(int index);
    void hlp_Click(int index);
    void heaton_Click();
    void coolon_Click();
    void tid_Click(int k);
    void EditSh_Click(int k);
    void openScheduleEditor(int k);
    void DelSh_Click(int k);
    void NamnSh_Change(int k);
    void DelAllSc_Click(int index);
    void CoolDisp_Click();
    void EditCoolDisp_Click();
    void CoolDishVOk_Click();
    void OK_knapp_Click();
    void closeWindow();

    // Shows the room-type panel or, for one room type, the one-room panel.
    void roomLayout();
    // Shows and hides the rows and columns of the grid by the window's settings.
    void layoutGrid();
    void layoutCoolingPanel();
    void colourDayType();
    void colourRowFrames();
    void scheduleTips();
    void showShare(int room);
    // The shown room type's share in the unit chosen, and as the area box shows it.
    double shownShare() const;
    QString shareText(double value) const;
    void showShareBar(int room);
    void setRoomScroll(int count, int value);
    // The question window of the input windows: -1 yes, 0 no (back to the window), 12 no more checks. A
    // third button under a caption of its own (disabledThird) is shown disabled. A window closed without
    // one of its buttons gives the answer left standing by the question before.
    int askOkForm(const QString& info, bool offerNoMoreChecks, const QString& disabledThird = {});
    QLineEdit* gridBox(int kind, int row, int i) const;

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    ShemaGrupp& GS_;
    PowerSche& editor_;
    ProjectModel& project_;
    GainsWorkingCopy w_;

    int USERDAY_I_ = 1;
    int Ll_RoomTypeShown = 1;
    int Ll_RoomTypeCurrent = 1;
    int HighestRoomType = 1;
    bool loaded_ = false;       // the window has finished loading (LoadState)
    bool noRoomShown_ = true;   // the grid holds no room type yet
    // Kinds whose energy coincidence row keeps its heading hidden after the factors were turned on again,
    // their schedules standing where the row's boxes would be.
    std::array<bool, 3> energyHeadingHeld_{};
    bool scrollMousePressed_ = false;  // a mouse button is down on the room-type scroll bar
    int filling_ = 0;           // the window writes its controls: the change handlers do not run
    bool InputEdited = false;
    // The last answer of the question window, kept from one question and one opening to the next.
    std::int16_t OkFormAnswer = 0;
    bool powerTied_ = true;     // the power coincidence follows the energy coincidence
    std::optional<float> coolPowerOnOk_;   // the maximum cooling power to store on OK
    std::function<std::int32_t(int)> gainLineColour_;

    QLineEdit* Rumstypsnr_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QLineEdit* typnamn_ = nullptr;
    QLineEdit* Aktyta_ = nullptr;
    QLabel* Label3_ = nullptr;
    QFrame* HAndel_ = nullptr;
    QProgressBar* HAndelvalue_ = nullptr;
    std::array<QRadioButton*, 2> meas_{};
    QLabel* Label1_0_ = nullptr;
    QFrame* roomPanel_ = nullptr;
    QFrame* simple_ = nullptr;
    QCheckBox* TWOZONE_ = nullptr;
    std::array<QPushButton*, 4> WorkingDay_Weekend_{};
    QFrame* ShapeBac_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* gridPage_ = nullptr;
    // The grid: kind 0..2 (lighting, persons, machines), row 0 value, 1 energy, 2 power coincidence, box 0..3.
    std::array<std::array<std::array<QLineEdit*, 4>, 3>, 3> grid_{};
    std::array<QLabel*, 6> sam_{};
    std::array<QLabel*, 3> wa_{};
    std::array<QFrame*, 3> Shape2_{};
    std::array<QCheckBox*, 5> vbel_{};
    std::array<QLabel*, 4> tex_{};
    QLabel* textvbel2_ = nullptr;
    QLabel* textvbel6_ = nullptr;
    std::array<QPushButton*, 25> hlp_{};
    std::array<QFrame*, 8> Shedule_{};
    std::array<SchedulePictureWidget*, 8> picture_{};
    std::array<QLineEdit*, 8> NamnSh_{};
    std::array<QPushButton*, 8> tid_{};
    QLabel* LPersonVärme_ = nullptr;
    QLineEdit* LPersonVärmeVal_ = nullptr;
    QLabel* LPersonVärmes_ = nullptr;
    QCheckBox* PersonVariated_ = nullptr;
    QCheckBox* A_Sam_ = nullptr;
    QCheckBox* Ene_Eff_ = nullptr;
    QCheckBox* Sollast_ = nullptr;
    QCheckBox* CoolDisp_ = nullptr;
    QPushButton* EditCoolDisp_ = nullptr;
    QWidget* CoolDishV_ = nullptr;
    std::array<QLineEdit*, 4> KYvalueEl_{};
    std::array<QLineEdit*, 4> KYvalueCool_{};
    std::array<QLineEdit*, 4> KYvalueTime_{};
    std::array<QLabel*, 2> KYvalueL4_{};
    std::array<QLabel*, 4> KYvalueL5_{};
    QWidget* SpecialW_ = nullptr;
    QListWidget* Infolist_ = nullptr;
    QCheckBox* heaton_ = nullptr;
    QCheckBox* coolon_ = nullptr;
    std::array<QLineEdit*, 2> tvarde_{};
    std::array<QLabel*, 2> tvardeLabel_{};
    NumberFields fields_{prompt_, texts_, this};
};


}  // namespace kr7

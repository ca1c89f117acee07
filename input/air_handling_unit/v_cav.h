// The air-handling unit window V_CAV ("Klimathållningssystem"). It edits the unit of one day type: the air
// flows in their display units, the supply-air temperatures and their outdoor breakpoints, demand control,
// the heat recovery, the fans' SFP, cooling, night operation and, for natural draught, the leakage. It works
// on the climate-control system window's working copies, never on the project: OK checks every field and
// writes the day type's values into the working copies in one step, all or nothing; Cancel and the title
// bar's close leave them untouched. The system window's own OK brings them into the project.
#pragma once

#include "core/ui/form_translation.h"

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "input/schedules/schedule_host.h"
#include "model/hvac/loss_panel.h"
#include "model/hvac/advanced_recovery.h"
#include "model/project/project_model.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <functional>
#include <optional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QImage;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

class HygFlowCalcForm;
class PictureBox;
class PowerSche;
class PrintCAVLoss;
class Prompt;
class SchedulePictureWidget;
class SfpSpecPanel;
class UnitLossPanel;
class SpecialInairPanel;
class Texts;

// The climate-control system window's working copies that the unit window writes.
struct UnitWorkingCopies {
    ProjectHvac* hvac = nullptr;
    float* Kr_Leaking = nullptr;
    float* Kr_Leaking2 = nullptr;
    Array<float, 1>* Kr_SFP_Curve = nullptr;  // the fan-power curve settings
    // The system window's fan schedules of the two day types and its mark that they changed; none: the
    // window keeps its schedule set to itself.
    std::array<ShemaRef, 2>* fanSchedules = nullptr;
    bool* schedulesChanged = nullptr;
};

// What the system window tells the unit window when it opens it.
struct UnitWindowSetting {
    int USERDAY_I = 1;
    bool workholi = true;          // "Vardag/Helgdag uppdelning"
    bool coolon = true;            // "Krav på högsta tillåtna temperatur"
    QString tvarde0 = QStringLiteral("20");  // lowest allowed indoor temperature of the day, °C
    float Kr_Totalyta = 0;
    float Kr_VOLYM = 0;
    // The flow the calculation would use with a supply-air temperature (the automatic full flow), and the
    // necessary flow at the stored supply-air temperature, both l/s m²; 0 when not given.
    std::function<float(float supplyTemp)> autoFlow;
    std::function<float()> necessaryFlow;
    // The hottest outdoor temperature of the climate (°C) and the highest allowed indoor temperature of the
    // day type (999: none), for the estimate of the unit's cooling power.
    float designOutdoorTemp = 0;
    float coolDimTemp = 999;
    // Values kept for the rest of the program run: the cooling-power estimate (W/m²) and the upper outdoor
    // limit remembered while the cooling machine is off; none: kept by the window alone.
    float* Kr_MaxCoolPowerResult = nullptr;
    float* Kr_ACDesignTemp = nullptr;
    // The window closed, accepted or not.
    std::function<void(bool accepted)> closed;
    // The project's internal gains, whose persons the hygiene-flow calculator turns into flows; the
    // calculator's button shows only when they are given.
    const ProjectLoads* loads = nullptr;
    // Opens the unit's own dialog of a button (SFP_set, extrem_knapp); a button shows only with it.
    std::function<void(const QString& button)> launch;
    // The loss panel's temperature view: shown with the program's advanced input; the last calculation's
    // figures of a day type, outdoor-temperature class and day part (1 day, 2 night).
    bool showTemperatureView = false;
    std::function<ahu::UnitClassTemperatures(int dayType, int cls, int dayPart)> unitTemperatures;
    // The program's schedule set, which the window's own copy starts from with the system window's fan
    // schedules over it; the schedule editor that edits the fan schedule (none: the panel offers no editing).
    const ShemaGrupp* schedules = nullptr;
    std::function<PowerSche*()> scheduleEditor;
    // The project's pending-change flag: a fan schedule was deleted.
    std::function<void()> pendingChange;
    // The project's window airing, which an exhaust-air or natural-draught unit quotes as a warning.
    const FönsteröppningarRecord* airing = nullptr;
    // Program option: the button of the detailed SFP is offered even while its switch is off.
    bool SFPSpecOption = false;
    // The two average-level boxes of the fan schedule show; none: they stay hidden.
    std::function<bool()> averageLevelsShown;
    // The name of the active climate input window: "V_CAV" from the first activation, "" once closed.
    std::function<void(const QString&)> aktivForm;
    // Prints the loss panel's picture (its size in cm) under a sheet header with the title; none: no button.
    std::function<void(const QImage& picture, double widthCm, double heightCm, const QString& title)> printSheet;
    // Places the window over the middle of the main window; none: the window system places it.
    std::function<void(QWidget& window)> centerInMain;
    // The language text of the window's caption, the kind of system as the climate-control window names
    // it; 0: the window's own caption with the system's name.
    int captionText = 0;
};

class V_CAV : public QDialog, public ScheduleEditorCaller, public LanguageFollower {
public:
    V_CAV(UnitWorkingCopies copies, UnitWindowSetting setting, Prompt& prompt, const Texts& texts,
          QWidget* parent = nullptr);
    ~V_CAV() override;

    // Loads the window from the working copies and shows it (not modal).
    void Show();
    // OK: checks, converts and stores; stays open when a field is refused. True when stored.
    bool Ok_Click();
    void Cancel_Click();
    // The advanced heat-recovery box: the set button shows with it, and switching it off clears the day
    // type's detailed recovery settings.
    void AdvancedVVX_Click(bool on);
    // The SFP windows hand a result over.
    void SetSFP(float sfp);
    void SetFlowData(float flow, int unit);
    // The hygiene-flow calculator hands over the main unit's day and night hygiene flows, as texts in
    // l/s m²; OK takes them as typed values.
    void takeHygieneFlows(const QString& day, const QString& night);
    // The hygiene-flow calculator of the window, once opened.
    HygFlowCalcForm* hygieneCalculator() { return hygCalc_.get(); }
    // The temperature picture of the supply air.
    void rita_inair();
    // The leakage diagram of a natural-draught building.
    void DrawLeaking();
    // The flows of the unit over the day.
    void FanPic_Click();
    const QString& FocusedInput() const { return focusedInput_; }
    // The refresh at every activation: the airing warning, the fan-schedule panel, the percent unit's
    // reference flow and the flows converted from their texts; the flow diagram once more 300 ms later.
    void Form_Activate() override;
    // The fan schedule: the editor on it, its deletion after a question, its new name.
    void tid_Click();
    void DelSh_Click();
    void NamnSh_Change();
    // The detail panel of a natural-draught building's leakage.
    void Details6Set_Click();
    void Details6Noset_Click();
    // The cooling choice: a chiller of the unit's own (0) or district cooling (1).
    void kylmaskin_Click(int index);
    void FreeCooling_Click();
    // The loss panel's recalculation for its first value box while that box has the focus.
    void SetFans();
    // The loss panel printed on a sheet.
    void PrintL_Click();
    // The window's own copy of the schedule set.
    ShemaGrupp& Kr_ShemaGrupp() { return *Kr_ShemaGrupp_; }

    // What the schedule editor reads of the window.
    ShemaGrupp& WorkingShemaGrupp() override { return *Kr_ShemaGrupp_; }
    void setCallerEnabled(bool on) override { setEnabled(on); }
    QString MaxFlowExc() const override;
    QString MinFlowExc() const override;
    QString invalueMinFlow() const override;
    QString invalueHygDay0() const override;
    QString HygDayExc0() const override;
    QString HygNightExc0() const override;
    int SelSortMinFlowIndex() const override;
    bool TwoFS() const override;
    std::int16_t DaySystemType(int userDay) const override;
    // The project's "Varierande under året" of the internal gains, for the editor's project-schedule panel.
    std::int16_t LI_Different_in_Year(int userDay, int kind, int room) const override;
    int USERDAY_I() const { return setting_.USERDAY_I; }
    const UnitWindowSetting& setting() const { return setting_; }
    // The working copy of the fan-power curve settings that the fan-power window edits; OK takes it.
    Array<float, 1> Kr_SFP_CurveCav{{0, 2}};
    // The working copy of the day type's advanced heat recovery that its window edits; OK takes it.
    AdvancedRecovery Kr_VVXCav;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The rows of the natural-draught leakage details in the unit's detail table, whose middle index
    // counts from 1: the mark that they are in use (column 6) and the six values (columns 1..6).
    static constexpr int DetailsMarkRow = 5, DetailsValuesRow = 6;
    void build();
    void buildSchedulePanel(QWidget* parent, QGridLayout* grid, int& row);
    void buildDetails6();
    void load();
    void airingWarning();
    void kindHelp();
    void schedulePanel();
    void noCoolingCaptions();
    // The flow of an entry box converted into its base box, whoever has the focus.
    void convertFlow(int slot);
    // The leakage details are numbers where they are stored; false after the message.
    bool detailsAccepted();
    // The schedule buttons' hover marks as the mouse moves over `o`; false when `o` is none of them.
    bool scheduleHover(QObject* o);
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void translate();
    // After a change of language: the captions the window composed or chose by the unit's state.
    void followLanguage() override;
    // A caption chosen by the unit's state: shown, and kept as the control's text number so that it
    // follows a change of language.
    void setCaption(QWidget* control, int text);
    int kind() const;
    int d() const { return setting_.USERDAY_I; }
    QLineEdit* box(const QString& name, QWidget* parent = nullptr);
    QComboBox* unitList(const QString& name);
    // Typing a flow, changing its unit (slot k of the flow table).
    void flowTyped(int slot);
    void unitChanged(int slot);
    void capLowSpeedAtFull();
    void autoFlowChanged();
    void valueChanged(int i);
    void demandControl(bool on);
    void twoSpeed();
    void cooling();
    void nightOperation();
    void nightLowSpeed();
    void activeNightCooling();
    void calcSortChanged();
    // The calculated necessary flow of the base box in the unit chosen in CalcSort.
    void showCalculatedFlow();
    QLineEdit* entryOf(int slot) const;
    QLineEdit* baseOf(int slot) const;
    QComboBox* listOf(int slot) const;
    double number(const QLineEdit* b) const;
    QString significant(double x, int n) const;
    void finish(bool accepted);
    void recalculate(int i);
    void leakageLabel(const QLineEdit* box, QLabel* label);
    void outdoorFlow(bool on);
    void indoorFlow(bool on);
    void temperatureFlowHelp(bool on);
    void flowPanel(int mode);
    void resizeEvent(QResizeEvent* e) override;
    void addHelp(int k, QWidget* beside);
    void buildExamples();
    void openSfpSpec();
public:
    // Opens the loss panel of the unit.
    void Avanze_Click();
private:
public:
    // The "?" button k tells what its control means.
    void hlp_Click(int k);
    // A click on the background of row panel `row`, and the mouse moving over it.
    void Explain_Click(int row);
    void Explain_MouseMove(int row);
private:
    bool eventFilter(QObject* o, QEvent* e) override;

    UnitWorkingCopies copies_;
    UnitWindowSetting setting_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    NumberFields details_;  // the leakage details, checked while their panel is open
    EditMark loading_;
    bool finished_ = false;
    QString focusedInput_;
    int focusedValue_ = 0;
    float PercentReferenceFlow = 1.0f;
    int Kr_BrytPunktShown = 1;  // the break-point choice: 2 only the low speed at night, 1 otherwise
    std::array<QString, 4> SavedOutTempTexts;
    std::array<int, 13> flowSort_{};  // Krcav_FlowExcSort of the day type
    std::array<float, 13> PanelValues{};  // Krts_SpecialInairV of the day type while the window is open
    float ownMaxCoolPower_ = 0, ownACDesignTemp_ = 0;
    bool noCoolingShown_ = false;  // the supply-air rows quote the one supply temperature

    QLabel* sysnamn_ = nullptr;
    QCheckBox* Auto_flow_ = nullptr;
    QLabel* Auto_flowShowLabel_ = nullptr;
    QLineEdit* MaxFlowExc_ = nullptr;
    QLineEdit* invalueMaxFlow_ = nullptr;
    QComboBox* SelSortMaxFlow_ = nullptr;
    QLineEdit* MinFlowExc_ = nullptr;
    QLineEdit* invalueMinFlow_ = nullptr;
    QComboBox* SelSortMinFlow_ = nullptr;
    std::array<QLineEdit*, 2> HygDayExc_{}, HygNightExc_{}, invalueHygDay_{}, invalueHygNight_{};
    std::array<QComboBox*, 2> SelSortHygDay_{}, SelSortHygNight_{};
    std::array<QLineEdit*, 2> Flödes_Visning_{};
    QComboBox* CalcSort_ = nullptr;
    QLabel* selflowfrcap_1_ = nullptr;
    std::array<QLineEdit*, 9> invalue_{};
    std::array<QCheckBox*, 2> DiffrentInAirTemp_{};
    QGroupBox* DiffrentInAirTempFr_ = nullptr;
    QCheckBox* TwoFS_ = nullptr;
    QCheckBox* FFnatt_ = nullptr;
    QCheckBox* AdvancedVVX_ = nullptr;
    QLineEdit* fantal_ = nullptr;
    QCheckBox* FreqContr_ = nullptr;
    QCheckBox* AC_ = nullptr;
    QLineEdit* kylfaktor_ = nullptr;
    QCheckBox* CoolReGen_ = nullptr;
    QCheckBox* FreeCooling_ = nullptr;
    QLineEdit* CTTD_ = nullptr;
    QCheckBox* nightfan_ = nullptr;
    QCheckBox* ANK_ = nullptr;
    QCheckBox* HygienExist_ = nullptr;
    std::unique_ptr<HygFlowCalcForm> hygCalc_;
    QGroupBox* Frame1_ = nullptr;
    QLineEdit* leaking_ = nullptr;
    QLineEdit* leakfakt_ = nullptr;
    std::array<QWidget*, 17> Explain_{};
    PictureBox* pic_ = nullptr;
    QLineEdit* maxcoolmp_ = nullptr;
    QCheckBox* SpecialInair_ = nullptr;
    QPushButton* SpecialInairSet_ = nullptr;
    QCheckBox* outdtcaf_ = nullptr;
    QPushButton* outdtcafSET_ = nullptr;
    QCheckBox* indtcaf_ = nullptr;
    QPushButton* indtcafSET_ = nullptr;
    SpecialInairPanel* SpecialInairPanel_ = nullptr;
    QLabel* leakingexpl_ = nullptr;
    QLabel* leakfaktexpl_ = nullptr;
    PictureBox* LeakingPicture_ = nullptr;
    QLabel* lowflowtext_ = nullptr;
    std::array<QLabel*, 2> Hygtext_{};
    QHash<QWidget*, QPushButton*> helpOf_;
    PictureBox* FanPic_ = nullptr;
    QCheckBox* SFPAdvanced_ = nullptr;
    QCheckBox* STemp_ = nullptr;
    QPushButton* SFPAdvancedCom_ = nullptr;
    SfpSpecPanel* SFPSpec_ = nullptr;
    QPushButton* Avanze_ = nullptr;
    UnitLossPanel* AdvancedPic_ = nullptr;
    std::optional<ahu::LossPanelValues> acceptedLosses_;
    QFrame* Forkl1_ = nullptr;

    std::unique_ptr<ShemaGrupp> Kr_ShemaGrupp_;
    bool activating_ = false;
    bool editorOurs_ = false;
    std::unique_ptr<PrintCAVLoss> PrintCAVLoss_;
    bool activated_ = false;
    QTimer* Timer1_ = nullptr;
    QWidget* Detalx_ = nullptr;
    QWidget* DetalxContent_ = nullptr;
    QWidget* HideSchema_ = nullptr;
    QWidget* nightfanhide_ = nullptr;
    QPushButton* EditSh_ = nullptr;
    QPushButton* DelSh_ = nullptr;
    QPushButton* tid_ = nullptr;
    SchedulePictureWidget* Shedule_ = nullptr;
    QLineEdit* NamnSh_ = nullptr;
    std::array<QLineEdit*, 2> mflow_{};
    QPushButton* ssh_ = nullptr;  // the supply-air picture of the demand-controlled temperature
    std::array<QLabel*, 2> Warning_{};
    QWidget* Details6_ = nullptr;
    QPushButton* Details6Set_ = nullptr;
    std::array<QLineEdit*, 6> Krt_DetailsT_{};
    std::array<QRadioButton*, 2> kylmaskin_{};
    QLabel* NoVp_ = nullptr;
    QLabel* Kylfaktorlabel_ = nullptr;
    QLabel* arssort_ = nullptr;
    QLabel* FreeCoolingLabel_ = nullptr;
    QLabel* ankl1_ = nullptr;
    QCheckBox* BegrCoolMsk_ = nullptr;
    QLineEdit* MaxCoolM_ = nullptr;
    QLineEdit* Fantal2_ = nullptr;
    QWidget* Fantal2Row_ = nullptr;
    QWidget* selflowfrcapRow_ = nullptr;
    QPushButton* AktivNattkylaParameter_ = nullptr;
    std::array<QLabel*, 8> airtemptext_{};
};

}  // namespace kr7

// The air-handling unit window V_CAV ("Klimathållningssystem"). It edits the unit of one day type: the air
// flows in their display units, the supply-air temperatures and their outdoor breakpoints, demand control,
// the heat recovery, the fans' SFP, cooling, night operation and, for natural draught, the leakage. It works
// on the climate-control system window's working copies, never on the project: OK checks every field and
// writes the day type's values into the working copies in one step, all or nothing; Cancel and the title
// bar's close leave them untouched. The system window's own OK brings them into the project.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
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
class QPushButton;

namespace kr7 {

class HygFlowCalcForm;
class PictureBox;
class Prompt;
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
};

class V_CAV : public QDialog {
public:
    V_CAV(UnitWorkingCopies copies, UnitWindowSetting setting, Prompt& prompt, const Texts& texts,
          QWidget* parent = nullptr);
    ~V_CAV() override;

    // Loads the window from the working copies and shows it (not modal).
    void Show();
    // OK: checks, converts and stores; stays open when a field is refused. True when stored.
    bool Ok_Click();
    void Cancel_Click();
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
    void build();
    void load();
    void translate();
    int kind() const;
    int d() const { return setting_.USERDAY_I; }
    QLineEdit* box(const QString& name, QWidget* parent = nullptr);
    QComboBox* unitList(const QString& name);
    // Typing a flow, changing its unit (slot k of the flow table).
    void flowTyped(int slot);
    void unitChanged(int slot);
    void autoFlowChanged();
    void valueChanged(int i);
    void demandControl(bool on);
    void twoSpeed();
    void cooling();
    void nightOperation();
    void nightLowSpeed();
    void activeNightCooling();
    void calcSortChanged();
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
};

}  // namespace kr7

// The air-handling dialogs: the hub HVAC, from which the air-handling settings of one day type are edited
// (when the day and the night part begin, whether they run apart, the fan type), its small dialogs, and the
// air-flow dialog HVAC_AirFlow with its control-point dialog. The hub works on a copy of its own of the
// climate-control window's working copy, taken when it opens and handed back on OK; the climate-control
// window's OK then stores the settings with the project. The dialogs behind the hub's buttons show what
// the hub holds and store nothing.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/hvac/hvac_day_settings.h"

#include "core/base/array.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kr7 {

class AirDiagram;

class Prompt;
class Texts;
struct ProjectHvac;
class HVAC_AirFlow;
class HVAC_Losses;
struct HvacLossesContext;

struct HvacDialogsContext {
    Prompt& prompt;
    const Texts& texts;
    // The open climate-control window's working copy of the per-day-type values (the system choice, the
    // air-handling settings, the advanced loss data); none while that window is not open.
    std::function<ProjectHvac*()> systemCopy;
    // The day type being edited (1 workday, 2 holiday).
    std::function<int()> dayType;
    // The project's floor area (m²) and volume (m³), the references of the air-flow units.
    std::function<float()> area;
    std::function<float()> volume;
    // The supply flow the air-handling unit needs for a day type, l/s m² (the automatic full flow).
    std::function<float(int dayType)> necessaryFlow;
    // What the losses window needs besides the working copy.
    std::function<HvacLossesContext()> losses;
};

// The name of a system kind 1..5 as the hub and the air-flow dialog show it; empty for any other kind.
QString HvacSystemName(int kind, const Texts& texts);

// A dialog behind a hub button that only shows its contents and closes (the supply-air temperature,
// fan type, free cooling, cooling, active night cooling, electricity need and heat recovery dialogs).
class HvacInfoDialog : public QDialog {
public:
    HvacInfoDialog(const QString& name, int captionText, const Texts& texts, QWidget* parent);
    QWidget* body() { return body_; }
    QLabel* Dayperiod = nullptr;
    QLabel* TimePeriod = nullptr;

private:
    QWidget* body_ = nullptr;
};

class HVAC : public QDialog {
public:
    explicit HVAC(HvacDialogsContext context, QWidget* parent = nullptr);
    ~HVAC() override;

    // Takes the climate-control window's copy and shows the hub (not modal); false, with a message, when
    // that window is not open.
    bool Show();
    void Form_Load();
    void Ok_Click();

    // The hub's working copy by day type (0..2; 0 is not used).
    Array<KR7_2012_HVAC, 1> HvacDayDataWork{{0, 2}};
    // The settings of the day type being edited.
    KR7_2012_HVAC& current();
    // The fan-type option of that index is selected.
    bool fanTypeSelected(int index) const;
    int systemKind() const;
    const HvacDialogsContext& context() const { return c_; }

    HVAC_AirFlow& airFlow();
    HVAC_Losses& losses();
    HvacInfoDialog& dialog(const QString& name);
    // The dialog as a hub button opens it: a closed one starts again from its design state.
    HvacInfoDialog& freshDialog(const QString& name);

    void reject() override;

private:
    void build();
    void twoPartClick();
    void fanTypeClick(int index);
    void command1Click(int index);
    void flowClick(int index);

    HvacDialogsContext c_;
    NumberFields fields_;
    QLineEdit* Hour1_ = nullptr;
    QLineEdit* Minute1_ = nullptr;
    QLineEdit* Hour2_ = nullptr;
    QLineEdit* Minute2_ = nullptr;
    QCheckBox* TwoPart_ = nullptr;
    QWidget* DayAndNight_ = nullptr;
    std::array<QRadioButton*, 3> Fantype_{};
    QLabel* sysnamn_ = nullptr;
    bool loading_ = false;
    std::unique_ptr<HVAC_AirFlow> airFlow_;
    std::unique_ptr<HVAC_Losses> losses_;
    std::map<QString, std::unique_ptr<HvacInfoDialog>> dialogs_;
};

// The control points of the outdoor-temperature controlled flow; shows them and stores nothing.
class HVAC_AirFlow_Control : public QDialog {
public:
    HVAC_AirFlow_Control(const Texts& texts, QWidget* parent);
    QLineEdit* HighFlow = nullptr;
    QLineEdit* LowFlow = nullptr;
    QLineEdit* HighTemp = nullptr;
    QLineEdit* LowTemp = nullptr;
    QComboBox* SelSortFlow = nullptr;
    QLabel* sysnamn = nullptr;
    QLabel* Dayperiod = nullptr;
    QLabel* TimePeriod = nullptr;
    // The picture of the flow curve: full flow up to the first point, falling to the low flow at the
    // second and low flow beyond; a sketch of the control, not drawn to the values.
    AirDiagram* FlowCurve = nullptr;
};

class HVAC_AirFlow : public QDialog, public LanguageFollower {
public:
    HVAC_AirFlow(HVAC& hub, QWidget* parent);
    ~HVAC_AirFlow() override;

    // 0 the whole day, 1 the day part, anything else the night part.
    int FromButton = 0;
    // Fills the controls from the hub's settings of the day type being edited, each time the dialog is
    // shown or becomes the active window again (the hub's fan type may have changed meanwhile).
    void Form_Activate();
    HVAC_AirFlow_Control& control();
    QLabel* Dayperiod = nullptr;
    // Another language chosen while the dialog is open: the unit lists name their units in it.
    void followLanguage() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool nightView() const { return FromButton != 0 && FromButton != 1; }
    void autoFlowClick();
    void showAutomaticFlow();
    void maxFlowUnitChosen();
    void visibility();
    void controlPointsClick();
    void help(int index);

    HVAC& hub_;
    const Texts& texts_;
    QLineEdit* MaxFlow_ = nullptr;
    QLineEdit* MinFlow_ = nullptr;
    QLineEdit* MinFlowBreakPoint_ = nullptr;
    QLineEdit* HygFlow_ = nullptr;
    QComboBox* SelSortMaxFlow_ = nullptr;
    QComboBox* SelSortMinFlow_ = nullptr;
    QComboBox* SelSortHygFlow_ = nullptr;
    QLabel* MaxFlowLabel_ = nullptr;
    QLabel* MinFlowLabel_ = nullptr;
    QLabel* MinFlowBreakPointLabel_ = nullptr;
    QLabel* MinFlowBreakPointSort_ = nullptr;
    QLabel* HygFlowLabel_ = nullptr;
    QLabel* NightInstuction_ = nullptr;
    QLabel* TimePeriod_ = nullptr;
    QLabel* sysnamn_ = nullptr;
    QCheckBox* Auto_flow_ = nullptr;
    QCheckBox* OutdoorTempFlow_ = nullptr;
    QCheckBox* IndoorTempFlow_ = nullptr;
    QCheckBox* OnlyNightLowFlow_ = nullptr;
    QPushButton* ControlPoints_ = nullptr;
    std::map<int, QPushButton*> hlp_;
    bool filling_ = false;
    std::unique_ptr<HVAC_AirFlow_Control> control_;
};

}  // namespace kr7

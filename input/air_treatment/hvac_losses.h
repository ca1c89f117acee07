// The system losses window of the air-handling dialogs: for the day type being edited, how the unit itself
// heats the air on its way through the supply and exhaust paths (the distribution of the pressure loss, the
// fans and motors and their places, the rise in each section), the change through the walls of four duct
// stretches, and the temperatures, heating and cooling the last calculation found along the two paths at
// an outdoor temperature the user picks. A viewer and calculator: it reads the climate-control window's
// working copy when it opens and writes nothing anywhere.
#pragma once

#include "input/air_treatment/system_losses.h"
#include "model/hvac/loss_panel.h"

#include "core/ui/form_translation.h"

#include <QDialog>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kr7 {

class Prompt;
class Texts;
struct ProjectHvac;

struct HvacLossesContext {
    // The open climate-control window's working copy (system kinds, advanced loss data, low limits).
    std::function<ProjectHvac*()> systemCopy;
    std::function<int()> dayType;
    std::function<float()> area;        // heated floor area, m²
    std::function<float()> volume;      // building volume, m³
    std::function<float()> groundTemp;  // ground temperature of the building model, °C
    // What the last calculation found along the air paths in a class of the day part of a day type (the
    // same reading as the unit window's loss panel); none where no case of the class was calculated.
    std::function<std::optional<ahu::UnitClassTemperatures>(int dayType, int cls)> runValues;
};

// A drawn shape of the unit's diagram, in the coordinates of the diagram's frame: the supply duct
// "Duct_0" and the exhaust duct "Duct_1" (bands), the heat exchanger "VVX" and the room "Shape1" (boxes),
// the supply fan "Fan_0" and the exhaust fan "Fan_1" (circles, by `rect`), the motor of a fan whose motor
// sits outside the duct "Fange_0", "Fange_1" (boxes beside their fans), and the leader line "Oline_i" from
// the share box of a section to its duct (by `line`).
struct LossDiagramShape {
    enum Kind { Band, Box, Circle, Line };
    Kind kind = Box;
    QString name;
    QRectF rect;
    QLineF line;
};

// The outdoor-temperature class of the display: twice the temperature, rounded down, within -100..100.
int LossesDisplayClass(float outdoorTemp);

class HVAC_Losses : public QDialog, public LanguageFollower {
public:
    HVAC_Losses(Prompt& prompt, const Texts& texts, HvacLossesContext context, QWidget* parent = nullptr);

    // Opens the window on the working copy (not modal).
    void Show();
    void Form_Load();

    void SetFans();
    static bool IsThereTex2(int index);
    // Another language chosen while the window is open: the sensor's caption and the flow units follow.
    void followLanguage() override;
    // The shapes of the diagram as the window now shows it.
    std::vector<LossDiagramShape> diagramShapes() const;

protected:
    // Follows which share field has the focus: only the user's own edit of a share recalculates.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildDiagramTab();
    QWidget* buildDuctTab();
    QWidget* buildFanTab(bool supply);
    void RecalcLosses(int index);
    void Trans_Val_Change(int index);
    void ShowCalculatedTemps();
    void heatLossingsClick();
    void transIfClick(int index);
    void allDuctRows();
    void stepOutdoor(double by);
    int kind() const;
    int day() const;
    // The number in a box when it is one finite number in min..max; none gives no figure ("-").
    std::optional<double> num(const QLineEdit* box, double min, double max) const;
    std::optional<FanSetup> fan(bool supply) const;

    Prompt& prompt_;
    const Texts& texts_;
    HvacLossesContext c_;
    QString FocusedShareField;
    bool loading_ = false;
    QTabWidget* SSTab1_ = nullptr;
    std::array<QLineEdit*, 9> Lees_{};
    std::array<QLabel*, 12> DiffTemp_{};
    QLineEdit* LowLimit_ = nullptr;
    QLineEdit* Verkningsgrad_ = nullptr;
    QLineEdit* FtempT_ = nullptr;
    std::array<QRadioButton*, 2> DayS_{};
    std::array<QLabel*, 8> ChTemp_{};
    std::array<QLabel*, 14> Intemp_{};
    std::array<QLabel*, 8> Uttemp_{};
    QGridLayout* diagram_ = nullptr;
    QWidget* diagramFrame_ = nullptr;     // the frame the diagram's shapes are drawn on
    std::array<QWidget*, 2> fanCell_{};   // the supply and the exhaust fan's heat label with its motor heat
    QWidget* hxColumn_ = nullptr;
    QWidget* exhaustAfterHX_ = nullptr;
    QWidget* supplyPath_ = nullptr;
    QLabel* sensorUnit_ = nullptr;          // "[%]" beside the sensor's place
    QWidget* supplyAfterHX_ = nullptr;     // the supply section after the exchanger, towards the room
    std::array<QWidget*, 2> helpButtons_{};  // "?" of the low limit and of the sensor's place
    QLabel* Lees07Label_ = nullptr;
    std::array<QLabel*, 7> Tv_{};  // the names of the points t1..t6 and the recovery formula (4)
    std::array<QWidget*, 3> lowLimitRow_{};
    // Fan tabs: efficiencies, positions and motor placements of the supply (0) and exhaust (1) fan.
    std::array<QLineEdit*, 2> EngEff_{};
    std::array<QLineEdit*, 2> FanEff_{};
    std::array<std::array<QRadioButton*, 2>, 2> position_{};
    std::array<std::array<QRadioButton*, 3>, 2> engHeat_{};
    // Duct tab.
    QCheckBox* HeatLossings_ = nullptr;
    QLineEdit* V1u_ = nullptr;
    QLineEdit* V2u_ = nullptr;
    QComboBox* SelSort_ = nullptr;
    std::array<QGroupBox*, 4> FR_{};
    std::array<QLineEdit*, 10> V3_{};
    std::array<QLabel*, 10> V2_{};
    std::array<QCheckBox*, 12> Trans_If_{};
    std::array<QLineEdit*, 12> Trans_Val_{};
    std::array<QLineEdit*, 12> Trans_Temp_{};
    std::array<QLabel*, 12> Trans_Tex_{};
    std::array<QLabel*, 12> Trans_Tex2_{};
    std::array<QLabel*, 12> Trans_Tex3_{};
    std::array<QLabel*, 12> V1_{};
    std::array<QWidget*, 6> flowFields_{};
};

}  // namespace kr7

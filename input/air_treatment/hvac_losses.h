// The system losses window of the air-handling dialogs: for the day type being edited, how the unit itself
// heats the air on its way through the supply and exhaust paths (the distribution of the pressure loss, the
// fans and motors and their places, the rise in each section), the change through the walls of four duct
// stretches, and the temperatures, heating and cooling the last calculation found along the two paths at
// an outdoor temperature the user picks. A viewer and calculator: it reads the climate-control window's
// working copy when it opens and writes nothing anywhere.
#pragma once

#include "input/air_treatment/system_losses.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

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

// What the last calculation found along the air paths in one outdoor-temperature class of the day part of
// a day type: °C for the temperatures, W/m² for the heat and cooling, K for the fans' rise.
struct LossesRunValues {
    float outdoor = 0;                      // mean outdoor temperature of the class
    std::array<float, 4> supply{};          // before and after the heat exchanger, after the coil, at the room
    std::array<float, 4> exhaust{};         // extract air, before and after the heat exchanger, outlet
    float hxHeat = 0, coilHeat = 0;         // heating by the heat exchanger and the heating coil
    float hxCool = 0, coilCool = 0;         // cooling by the heat exchanger and the cooling coil
    float fanRise = 0;                      // the fans' temperature rise of the air
};

struct HvacLossesContext {
    // The open climate-control window's working copy (system kinds, advanced loss data, low limits).
    std::function<ProjectHvac*()> systemCopy;
    std::function<int()> dayType;
    std::function<float()> area;        // heated floor area, m²
    std::function<float()> volume;      // building volume, m³
    std::function<float()> groundTemp;  // ground temperature of the building model, °C
    // The last calculation's values of a class; none before any calculation.
    std::function<std::optional<LossesRunValues>(int dayType, int cls)> runValues;
};

// The outdoor-temperature class of the display: twice the temperature, rounded down, within -100..100.
int LossesDisplayClass(float outdoorTemp);

class HVAC_Losses : public QDialog {
public:
    HVAC_Losses(Prompt& prompt, const Texts& texts, HvacLossesContext context, QWidget* parent = nullptr);

    // Opens the window on the working copy (not modal).
    void Show();
    void Form_Load();

    void SetFans();
    static bool IsThereTex2(int index);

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
    double num(const QLineEdit* box) const;
    FanSetup fan(bool supply) const;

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
    std::array<QWidget*, 2> fanCell_{};   // the supply and the exhaust fan's heat label with its motor heat
    QWidget* hxColumn_ = nullptr;
    QWidget* exhaustAfterHX_ = nullptr;
    QWidget* supplyPath_ = nullptr;
    QLabel* Lees07Label_ = nullptr;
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

// HeatExchangerAdvanced: the advanced heat recovery of the air-handling unit for the day type the unit
// window shows: an efficiency that varies with the outdoor temperature, its reduction when the exhaust
// air gets cold, the lowest allowed exhaust-air temperature, full capacity, no heating after the
// recovery, and the duct-wall losses with a test of the drop each gives. It edits the unit window's
// working copy; OK writes it there and the efficiency into the unit window's box, and the unit window's
// own OK brings it on. The test values are the program's own, kept for the run.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;
class V_CAV;
struct ProjectBuilding;

class HeatExchangerAdvanced : public QDialog {
public:
    // The floor area is the unit window's; `building` holds the test values.
    HeatExchangerAdvanced(V_CAV& unit, ProjectBuilding& building, Prompt& prompt, const Texts& texts,
                          QWidget* parent = nullptr);

    // Fills the window from the unit window's working copy and shows it (not modal).
    void Show();
    void Ok_Click();

private:
    void VariVerk_Click();
    void Desi_Click();
    void HeatLossings_Click();
    // Shows the rows when they are in use, else the panel that covers them.
    static void showCovered(QWidget* cover, QWidget* rows, bool used);
    // The drop of loss i, and the sums.
    void Trans_Val_Change(int i);
    void testAll();
    double number(const QLineEdit* box) const;

    V_CAV& unit_;
    ProjectBuilding& building_;
    const Texts& texts_;
    NumberFields fields_;
    bool loading_ = false;
    QCheckBox* FiLimit_ = nullptr;
    QCheckBox* FiVari_ = nullptr;
    QCheckBox* FullUse_ = nullptr;
    QCheckBox* NoHeat_ = nullptr;
    QCheckBox* VariVerk_ = nullptr;
    QCheckBox* Desi_ = nullptr;
    QCheckBox* HeatLossings_ = nullptr;
    std::array<QLineEdit*, 8> VGRAD_{};
    QWidget* VariVerkFr_ = nullptr;     // the constant efficiency, shown while VariVerk is clear
    QWidget* VariVerkInputs_ = nullptr; // T1, T2 and their efficiencies, with the sketch
    QWidget* DesiFr_ = nullptr;         // covers the reduction's row while Desi is clear
    QWidget* DesiRow_ = nullptr;
    QWidget* HeatLoss_ = nullptr;       // covers the six loss rows while HeatLossings is clear
    QWidget* HeatLossRows_ = nullptr;
    std::array<QCheckBox*, 6> Trans_If_{};
    std::array<QLineEdit*, 6> Trans_Val_{};
    std::array<QLineEdit*, 6> Trans_Temp_{};  // only 2 and 5
    std::array<QLabel*, 6> V1_{};
    std::array<QLabel*, 2> V2_{};
    QLineEdit* V2u_ = nullptr;
    std::array<QLineEdit*, 4> V1u_{};
};

}  // namespace kr7

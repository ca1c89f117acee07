// The result options window: how the results window presents its kept result sets (bars). It sets how
// many bars the bar charts show and their names, which bar the newest calculation goes into, the units of
// energy, power and primary energy, the two value axes, the digits of the result figures, whether costs
// are shown instead of energy and power, and the drawing switches (internal electricity, comparison,
// stacking, black and white, district cooling). Most choices are stored in the program settings only by
// OK; the axis "Auto" boxes, the unit lists, the digit rule and the comparison switch act at once on the
// results window, and the command row saves or opens a project, stores the latest calculation, prints
// and copies. One instance at a time; while it is open the main window is disabled.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class NumberFields;
class Res;

class OptionRes : public QDialog {
    Q_OBJECT
public:
    // The window works on the results window's settings, store and charts; mainWindow takes no input
    // while the window is open (may be null). Closing it leaves the main window where it is, so that a
    // print preview opened from here stays in front.
    OptionRes(Res& res, QWidget* mainWindow);
    ~OptionRes() override;

    // ---- Bars ----
    void TotNrC_Click();
    void Selectserie_Click();
    void Nameto_KeyUp();
    void Wherethedataissaved_Change();
    // The axis "Auto" boxes and the unit lists.
    void StaplesPropEAutoT_Click();
    void StaplesPropPAutoT_Click();
    void StaplesPropESortT_Click();
    void StaplesPropPSortT_Click();
    void AutoSetData_Click();
    void Useref_Click();

    // ---- Digits ----
    void DigOption_Click(int index);
    void NrOfDecimal_Change();

    // ---- Costs ----
    void UseCost_Click();
    // Opens the price window and shows the stored prices afterwards.
    void ChangeCosts_Click();
    void ECostSort_Change();
    void PCostSort_Change();

    // ---- Commands ----
    void browse_Click(int index);
    void Locks_Click();
    void printmu_Click();
    void CopyP_Click();
    void HelpO_Click(int topic);

    // OK stores the window's choices and rebuilds the results window; Cancel stores nothing.
    void StaplesProbOk_Click();
    void StaplesProbCancel_Click();

    // The bar names the window edits (bars 1..21).
    const std::array<QString, 21>& StapleNames() const { return stapleNames_; }

private:
    void build();
    void load();
    void showPrices();
    void autoAxis(bool energy);
    QString axisName(int row, int column) const;

    Res& res_;
    NumberFields* fields_ = nullptr;
    std::array<QString, 21> stapleNames_;
    int selectedName_ = 0;

    QComboBox* totNrC_ = nullptr;
    QCheckBox* autoSetData_ = nullptr;
    QComboBox* autotNrC_ = nullptr;
    QCheckBox* intELc_ = nullptr;
    QCheckBox* useref_ = nullptr;
    QCheckBox* stacked_ = nullptr;
    QCheckBox* bw_ = nullptr;
    QCheckBox* cool_ = nullptr;
    QComboBox* pSort_ = nullptr;
    QComboBox* eSort_ = nullptr;
    QComboBox* peSort_ = nullptr;
    QComboBox* selectserie_ = nullptr;
    QLineEdit* nameto_ = nullptr;
    QCheckBox* eAuto_ = nullptr;
    QCheckBox* pAuto_ = nullptr;
    // Energy and power axis boxes: max, min, sub-divisions, labelled divisions.
    std::array<QLineEdit*, 4> eAxis_{};
    std::array<QLineEdit*, 4> pAxis_{};
    QLabel* axisSortE_ = nullptr;
    QLabel* axisSortP_ = nullptr;
    std::array<QRadioButton*, 3> digOption_{};
    QLineEdit* nrOfDecimal_ = nullptr;
    QLineEdit* nrOfDigit_ = nullptr;
    std::array<QCheckBox*, 2> useCost_{};
    std::array<QCheckBox*, 2> kostintable_{};
    QLabel* eCostSort_ = nullptr;
    QLabel* pCostSort_ = nullptr;
    QLabel* outSortE_ = nullptr;
    QLabel* outSortP_ = nullptr;
    // Prices: heat, electricity, cooling; per energy and per power.
    std::array<QLabel*, 3> energyPrice_{};
    std::array<QLabel*, 3> powerPrice_{};
    // The covers over the energy prices (1), the installation prices (2) and what both share (0).
    std::array<QWidget*, 3> hideIns_{};
    QLineEdit* wherethedataissaved_ = nullptr;
    QPushButton* locks_ = nullptr;
    QFrame* helpScreen_ = nullptr;
    QLabel* helpTitle_ = nullptr;
    QLabel* helpBody_ = nullptr;
    bool loading_ = false;
};

}  // namespace kr7

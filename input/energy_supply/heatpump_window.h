// The heat-pump selection window: the COP of a heat pump drawn as curves over the brine temperature, one
// for each heat-carrier temperature, from a table of factors times the rated COP; a built-in example
// pump fills part of the table. It reads nothing of the project and gives nothing back.
#pragma once

#include "model/heatproduction/cop_curves.h"

#include <QDialog>

#include <array>

class QChartView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

class HEATPUMP : public QDialog {
public:
    // `prompt` tells of a number too large to hold when its box is left (may be null: no message).
    explicit HEATPUMP(const Texts& texts, Prompt* prompt = nullptr, QWidget* parent = nullptr);

    // Shows the table panel with the cells of the used rows and columns.
    void VisaSetCurve();
    // Chooses a row of the pump list: the example pump fills its data, any other row clears the use
    // boxes.
    void SelectPump_Click(int row);
    // A use box changed state: the boxes settle to a leading run and the panel and chart follow.
    void BrainUse_Click(int i);
    void varmUse_Click(int i);
    // Redraws the chart from the boxes.
    void DrawIt();

    // What the chart shows: the curves drawn last and the brine scale.
    const std::vector<CopCurve>& Curves() const { return curves_; }
    float AxisMin() const { return axisMin_; }
    float AxisMax() const { return axisMax_; }
    QString PumpName() const { return pumpName_; }

private:
    void build();
    CopCurveTable table() const;
    void setUseBox(QCheckBox* box, bool on);

    const Texts& texts_;
    Prompt* prompt_ = nullptr;
    bool formLoaded_ = false;
    bool typedEditFinishing_ = false;  // the pump list's edit field is being left or confirmed
    bool settling_ = false;
    QString pumpName_;
    std::vector<CopCurve> curves_;
    float axisMin_ = 0, axisMax_ = 0;
    QLineEdit *COP_ = nullptr, *Power_ = nullptr;
    QComboBox* SelectPump_ = nullptr;
    QChartView* mychart_ = nullptr;
    QGroupBox* SetCurve_ = nullptr;
    std::array<QLineEdit*, 7> brain_{};
    std::array<QCheckBox*, 4> BrainUse_{};
    std::array<QLineEdit*, 9> varm_{};
    std::array<QCheckBox*, 6> varmUse_{};
    std::array<QLineEdit*, 63> Data_{};
    std::array<QFrame*, 9> Colo_{};
};

}  // namespace kr7

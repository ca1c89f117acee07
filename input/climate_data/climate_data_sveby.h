// The climate data view of a Sveby place: the place, a table of the highest, mean and lowest temperature
// of a part of the day with six design temperatures (or the hours beyond six temperatures), and degree
// hours for heating, cooling or both between two outdoor limits. It changes no project or climate data;
// its inputs are kept for the run (Kv_SvebyViewSet), so the next opening shows them again.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "core/base/array.h"
#include "input/climate_data/climate_data_panels.h"
#include "input/climate_data/climate_window_context.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class ClimateData_Sveby : public QDialog {
public:
    ClimateData_Sveby(ClimateDataContext ctx, QWidget* parent = nullptr);

    // The upper table (the part of the day, the mode and the six inputs).
    void ParOfDay_Combo_Click();
    // The degree hours between the limits.
    void GradDag_Calc();

    void done(int result) override;

private:
    void modeChoice();

    ClimateDataContext ctx_;
    NumberFields fields_;
    // The window's copy of the view settings; the project model takes it when the window closes.
    Array<float, 1> set_;
    bool ready_ = false;
    QComboBox* parOfDay_;
    QLabel* info1_;
    QLabel* giveTimeLabel_;
    std::array<QRadioButton*, 2> giveTime_{};
    std::array<QLineEdit*, 6> proc_{};
    std::array<QLabel*, 6> procLabel_{};
    std::array<QLabel*, 9> descr_{}, tempVal_{}, sort_{};
    QLineEdit* uppT_;
    QLineEdit* uppTs1_;
    QLineEdit* uppTs2_;
    QLabel* label30_;
    std::array<QRadioButton*, 3> typ_{};
    DegreeResults results_;
};

}  // namespace kr7

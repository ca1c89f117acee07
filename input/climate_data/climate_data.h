// The climate data view "Data för klimat": the current climate file with its degree hours and degree
// days for heating or cooling, and the reference data of the energy library (annual and extreme
// temperatures of Swedish places) and of the power library (design temperatures). It only shows data:
// nothing of the project or the climate changes and no calculation runs.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "input/climate_data/climate_window_context.h"

#include <QDialog>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kr7 {

class ClimateData : public QDialog {
public:
    ClimateData(ClimateDataContext ctx, QWidget* parent = nullptr);

    // The three views: 0 and 5 power sizing, 1 and 4 the current climate file, 2 and 3 energy calculation.
    void Mode_Click(int index);
    // The degree hours and degree days of the current climate, from the base and limit boxes.
    void GradDag_Calc();
    // The energy reference panel of the chosen place (list index).
    void EnergyList_Click(int index);
    // The text of a reference value; -999 marks a value the library lacks.
    QString SattVarde(float value) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ClimateDataContext ctx_;
    NumberFields fields_;
    QGroupBox* mydataBox_;
    QGroupBox* relbox2_;
    QGroupBox* refBox_;
    QGroupBox* gradDag_;
    QGroupBox* energidata_;
    QFrame* info_;
    QWidget* designPanel_ = nullptr;
    QLabel* ortNamn_;
    QLabel* label30_;
    QLabel* label32_;
    QLineEdit* uppT_;
    QLineEdit* uppTs_;
    std::array<QRadioButton*, 2> typ_{};
    std::array<QPushButton*, 6> mode_{};
    std::array<QLabel*, 2> grTd_{}, grTn_{}, grTs_{};
    std::array<QLabel*, 7> eData_{};
    QListWidget* energyList_;
    QListWidget* selectOrt_;
    QTextEdit* infotext_;
};

}  // namespace kr7

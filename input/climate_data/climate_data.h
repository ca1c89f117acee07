// The climate data view "Data för klimat": the current climate file with its design temperatures and its
// degree hours and degree days for heating or cooling, and the reference data of the energy library
// (annual and extreme temperatures of Swedish places) and of the power library (design temperatures). It
// only shows data: nothing of the project or the climate changes and no calculation runs.
#pragma once

#include "core/ui/number_fields.h"
#include "input/climate_data/climate_window_context.h"

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QTextEdit;

namespace kr7 {

struct DataViewHeads;
class DegreeHourPanel;
class ClimateSketch;
class DesignTemperaturePanel;
class EnergyReferencePanel;

class ClimateData : public QDialog {
public:
    ClimateData(ClimateDataContext ctx, QWidget* parent = nullptr);
    ~ClimateData() override;

    // The three views: 0 and 5 power sizing, 1 and 4 the current climate file, 2 and 3 energy calculation.
    void Mode_Click(int index);
    // The degree hours and degree days of the current climate, from the base and limit boxes.
    void GradDag_Calc();
    // The energy reference panel of the chosen place (list index).
    void EnergyList_Click(int index);
    // The design-temperature panel from the chosen power reference site (list index).
    void SelectOrt_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ClimateDataContext ctx_;
    NumberFields fields_;
    std::unique_ptr<DataViewHeads> heads_;
    DesignTemperaturePanel* designPanel_;
    ClimateSketch* sketch_;
    QFrame* measd_;
    QLabel* label26_;
    DegreeHourPanel* gradDag_;
    EnergyReferencePanel* energidata_;
    QFrame* info_;
    QTextEdit* infotext_;
};

}  // namespace kr7

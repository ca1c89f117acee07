// The own-climate editor "Klimatfil <name>": makes an own climate for the project out of the current
// one, either by a changed mean outdoor temperature or generated from monthly (or yearly) day and night
// temperatures, and shows the generated climate's duration curves. It works on a copy of the climate
// tables; "Skapa" stores the new climate into the tables the calculation reads, all at once, and runs the
// calculation. Closing the window otherwise changes nothing. Until a work panel is chosen from its menu
// the window shows the climate in force as the climate data view does (the current climate file with its
// design temperatures, the power and the energy reference data); its menu also offers the energy
// reference panel and the heating and cooling degree hours.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "input/climate_data/climate_window_context.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"

#include <QDialog>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class CurvePicture;
struct DataViewHeads;
class DegreeHourPanel;
class ClimateSketch;
class DesignTemperaturePanel;
class EnergyReferencePanel;

class ClimateData2 : public QDialog {
public:
    ClimateData2(ClimateDataContext ctx, QWidget* parent = nullptr);
    ~ClimateData2() override;

    // The views of the climate in force: 0 and 5 power sizing, 1 and 4 the current climate file, 2 and 3
    // energy calculation.
    void Mode_Click(int index);
    // The design temperatures of the chosen power reference site (list index).
    void SelectOrt_Click(int index);

    // The views of the menu: the energy reference data, the degree hours, the mean-temperature change,
    // the monthly input, the simple description.
    void MNUInfo_Click();
    void MNUDegreeHour_Click();
    void MNUCreate_Click();
    void MNUMonth_Click();
    void MNUSimmple_Click();

    // Generates the climate from the monthly boxes and shows month `month` (0 none). False when a box
    // holds no accepted number (nothing is generated then).
    bool DOO(int month);
    // Generates the climate from the simple description.
    bool DOOSimple();
    // The frame of the duration-curve diagram, temperatures from MinSc to MaxSc.
    void Kurva_Axlar(float MinSc, float MaxSc);

    // "Skapa ett nytt klimat": the changed mean temperature.
    void CreateOK_Click();
    // "Skapa": the climate of the monthly boxes (or of the simple description).
    void MontInputGenerate_Click(bool simple = false);

    const ClimateTables& workingTables() const { return work_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideAll();
    void showPanels(std::initializer_list<QWidget*> panels);
    void fillMonths();
    void methodLayout(int k);
    int method() const;
    void drawCurves(const GeneratedExtremes& e);
    void drawMonth(int month, const GeneratedExtremes& e);
    void apply(const QString& changeText);
    float baseMean() const;
    // A simple-description box's value; "-" (nothing given) is 0.
    std::optional<double> simpleValue(const QLineEdit* box) const;

    ClimateDataContext ctx_;
    NumberFields fields_;
    ClimateTables work_;
    ClimateGenerator gen_;
    EditMark inputMark_;   // set while the window fills boxes itself: no generation then
    EditMark simpleMark_;
    // "SData" once a simple-description box has had the focus in the view shown.
    QString focusOwner_ = QStringLiteral("Notset!");
    EditMark meanMark_;
    int lastGenIndex_ = 0;

    std::unique_ptr<DataViewHeads> heads_;
    QWidget* dataView_;
    DesignTemperaturePanel* designPanel_;
    ClimateSketch* sketch_;
    EnergyReferencePanel* info_;
    DegreeHourPanel* degreeHeat_;
    DegreeHourPanel* degreeCool_;
    QGroupBox* create_;
    QGroupBox* montInput_;
    QGroupBox* simpleData_;
    QLineEdit* averageTempDiff_;
    QLineEdit* averageTemp_;
    std::array<std::array<QLineEdit*, 4>, 13> month_{};  // [m][column], m = 1..12
    std::array<std::array<QLabel*, 4>, 13> unit_{};     // the unit beside each box
    std::array<QLabel*, 13> monthLabel_{};
    std::array<QLabel*, 4> head1_{};
    std::array<QLabel*, 2> head2_{};
    std::array<QFrame*, 4> shape2_{};
    std::array<QPushButton*, 4> asDay_{};
    std::array<QRadioButton*, 4> mode1_{};
    std::array<QLineEdit*, 10> sData_{};
    std::array<QRadioButton*, 2> modeOption_{};
    CurvePicture* kurva_;
    // The display options under the curve picture; either one draws the last generation again.
    QWidget* grOptions_;
    std::array<QRadioButton*, 2> grOption_{};
    CurvePicture* varakKurvs_;
};

}  // namespace kr7

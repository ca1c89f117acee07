// The heat-pump test window: for one outdoor temperature it shows the static figures of a copy of a
// heat pump per day part and use (its cells Powerneed(0..44): power need, circuit volume, supply and
// brine temperature, COP, largest obtainable power and utilisation), runs the on/off pump check for
// the chosen columns (day part 1..2 by use 1..3), shows the check's figures in its result boxes
// Energyneed(0..53) and draws each column's circuit temperature over a day into its graph Graf, hours
// across and °C upwards. Nothing it computes flows back into the unit it was opened for.
#pragma once

#include "core/base/array.h"
#include "model/heatproduction/heat_pump_test_view.h"
#include "model/heatproduction/unit_picture.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

struct HeatClassTables;
class NumberFields;
class PictureBox;
class PrimärEnergiUnits;
class Prompt;
class Texts;

// What the energy-supply editor holds of the unit beside the unit itself: its power limit, the heating
// factor at which a heat-power limit is given and which of the two the limit is, and the fuel.
struct HeatPumpTestSource {
    float limitedPower = 1e20f;
    float limitedPowerTypeData = 3.0f;
    // 0 the limit is a compressor power, 1 a heat power at the heating factor, -1 neither.
    int limitedPowerInputType = 0;
    QString fuelName = QStringLiteral("-");
    QString fuelNameShort = QStringLiteral("-");
    QString fuelSort;
    float fuelEnergy = 1.0f;
    float fuelPrice = 0.0f;
};

class HeatPumpTest : public QDialog, public HeatPumpTestView {
public:
    // The test works on its own copy of the unit.
    HeatPumpTest(const PrimärEnergiUnits& unit, const Texts& texts, Prompt& prompt, QWidget* parent = nullptr);
    ~HeatPumpTest() override;

    // What a column (k = 3 (day part - 1) + use - 1) is checked at: the day part's outdoor temperature,
    // the column's supply temperature and its load (kW).
    struct Column {
        float outdoorTemp = 5.0f;
        float supplyTemp = 5.0f;
        float need = 5.0f;
    };
    // Writes the column's cells: its day part's outdoor temperature, its supply temperature and its need.
    void setColumn(int k, const Column& column);
    void setCompressorPower(float power);
    PrimärEnergiUnits& TestUnit() { return *testUnit_; }
    // The day part's (1 day, 2 night) outdoor temperature of a temperature class in the last calculation;
    // without it a class stands for its own temperature, class / 2 °C.
    void setOutdoorTemperatures(std::function<float(int dayPart, int tempClass)> outdoorTemp);
    // The building's power need (kW) of a use (1 radiators, 2 ventilation coil, 3 hot water) in a day part
    // at a temperature class, from the last calculation; "Auto" fetches the needs from it.
    void setPowerNeeds(std::function<float(int use, int dayPart, int tempClass)> need);
    // Takes over what the editor holds of the unit, sets the simultaneous radiator and ventilation
    // heating from the unit and draws the graph's frame.
    void Prepare(const HeatPumpTestSource& source);
    // What the window prepares itself with, half a second after it is first shown.
    void setSource(const HeatPumpTestSource& source);
    // The guard against recalculating typed needs before the first fetch, kept beyond this window.
    void setRecalculationGuard(std::int16_t& guard) { guard_ = &guard; }
    bool prepared() const { return prepared_; }
    // The static figures of both day parts from the power-need cells; with automatic set it also
    // computes the COPs of both day parts and then runs the ticked columns.
    void calcPowerneed(bool automatic);
    // Simultaneous or separate heating of radiators and ventilation, after a click on its box.
    void RadVent_MouseUp();
    // The day parts' outdoor temperatures of the class and, with "Auto", the power needs of the last
    // calculation.
    void fetchPowerNeeds();
    // The outdoor-temperature class of the test: twice the fictitious daily outdoor temperature, a half
    // to the even neighbour, within -100..100 as the temperature box keeps to -50..50 °C.
    std::int16_t TempClass() const;
    // "Calc": checks the ticked columns with the dead time and the temperature band of the boxes.
    // Refused while a check is under way.
    void Calc_Click();

    // Draws the graph's frame; with run set, checks every column whose draw box is ticked, day and
    // night radiators first, then ventilation, then hot water.
    void RunCycleTest(bool run);
    // Shows the result boxes of exactly the ticked columns.
    void seviwvv();
    // A click on a column's swatch: the colour chosen becomes the colour of its curve.
    void Colorch_Click(int k);
    // Chooses a colour starting from the given one; an invalid colour when cancelled. The colour
    // dialog unless set.
    std::function<QColor(const QColor&)> chooseColour;

    // The check's view of the window.
    void setEnergyneed(int index, const QString& text) override;
    std::int16_t Running() const override { return running_; }
    void processEvents() override;
    void tooSmallPump() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class GrafPicture : public UnitPicture {
    public:
        explicit GrafPicture(PictureBox& box) : box_(box) {}
        void Line(float x1, float y1, float x2, float y2, std::int32_t colour) override;

    private:
        PictureBox& box_;
    };

    void build();
    QWidget* buildStatic();
    void drawFrame();
    void applyTemp();
    // A cell's number; a text without one reads as 0.
    float cell(int index) const;
    void setCell(int index, float value, const char* pattern);
    void SetRatioCell(int mode, int target, int a, int b);
    void setswix(QWidget* control, bool visible);
    void cellChanged(int index);

    const Texts& texts_;
    Prompt& prompt_;
    std::unique_ptr<PrimärEnergiUnits> testUnit_;
    std::unique_ptr<HeatClassTables> classTables_;
    std::function<float(int, int, int)> powerNeed_;
    Array<float, 2> need_{{1, 2}, {1, 3}};
    // 0 until the needs were first fetched: typed needs start nothing before that. The program keeps
    // it for the run (setRecalculationGuard); a window alone keeps its own.
    std::int16_t ownGuard_ = 0;
    std::int16_t* guard_ = &ownGuard_;
    std::unique_ptr<HeatPumpTestSource> source_;
    bool prepared_ = false;
    bool preparing_ = false;
    float compressorPower_ = 5.0f;
    std::int16_t running_ = 1;
    // True while RunCycleTest works through the columns.
    bool checking_ = false;
    float temp_ = 5.0f;
    float deadTime_ = 30.0f;
    float deTemp_ = 5.0f;
    std::function<float(int, int)> outdoorTemp_;
    NumberFields* fields_ = nullptr;
    QLineEdit* Temp_ = nullptr;
    QLineEdit* Kompressoreffekt_ = nullptr;
    QPushButton* Calc_ = nullptr;
    // The four inputs (outdoor temperature, compressor power, dead time, band): box, range and value.
    struct Input {
        QLineEdit* box = nullptr;
        double min = 0, max = 0;
        float* value = nullptr;
    };
    std::array<Input, 4> inputs_{};

    std::array<QLineEdit*, 45> Powerneed_{};
    QCheckBox* Autos_ = nullptr;
    QCheckBox* RadVent_ = nullptr;
    // Column headings: 0..5 over the result columns, 6..8 over the static columns (radiators,
    // ventilation, hot water).
    std::array<QLabel*, 9> Label2_{};
    std::array<QLineEdit*, 54> Energyneed_{};
    std::array<QCheckBox*, 6> Draw_{};
    std::array<QLabel*, 6> Colorch_{};
    PictureBox* Graf_ = nullptr;
    QComboBox* Displaytype_ = nullptr;
    std::unique_ptr<GrafPicture> grafPicture_;
};

}  // namespace kr7

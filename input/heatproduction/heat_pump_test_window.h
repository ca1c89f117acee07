// The heat-pump test window: runs the on/off pump check of a copy of a heat pump for the chosen
// columns (day part 1..2 by use 1..3), shows the check's figures in its result boxes Energyneed(0..53)
// and draws each column's circuit temperature over a day into its graph Graf, hours across and °C
// upwards. Nothing it computes flows back into the unit it was opened for.
#pragma once

#include "model/heatproduction/heat_pump_test_view.h"
#include "model/heatproduction/unit_picture.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class NumberFields;
class PictureBox;
class PrimärEnergiUnits;
class Prompt;
class Texts;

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
    void setColumn(int k, const Column& column) { columns_.at(static_cast<std::size_t>(k)) = column; }
    void setCompressorPower(float power);
    PrimärEnergiUnits& TestUnit() { return *testUnit_; }
    // The day part's (1 day, 2 night) outdoor temperature of a temperature class in the last calculation;
    // without it a class stands for its own temperature, class / 2 °C.
    void setOutdoorTemperatures(std::function<float(int dayPart, int tempClass)> outdoorTemp);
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

    // The check's view of the window.
    void setEnergyneed(int index, const QString& text) override;
    std::int16_t Running() const override { return running_; }
    void processEvents() override;
    void tooSmallPump() override;

private:
    class GrafPicture : public UnitPicture {
    public:
        explicit GrafPicture(PictureBox& box) : box_(box) {}
        void Line(float x1, float y1, float x2, float y2, std::int32_t colour) override;

    private:
        PictureBox& box_;
    };

    void build();
    void drawFrame();
    void applyTemp();

    const Texts& texts_;
    Prompt& prompt_;
    std::unique_ptr<PrimärEnergiUnits> testUnit_;
    std::array<Column, 6> columns_{};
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

    std::array<QLineEdit*, 54> Energyneed_{};
    std::array<QCheckBox*, 6> Draw_{};
    std::array<QLabel*, 6> Colorch_{};
    PictureBox* Graf_ = nullptr;
    std::unique_ptr<GrafPicture> grafPicture_;
};

}  // namespace kr7

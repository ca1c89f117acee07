// The normalised hot-water window: the hot-water use from one chosen input (area, apartments, norm
// flow, probable flow, design power or specific power) through a fixed chain, with the yearly energy
// from a volume, an energy, a specific energy or the normalised data of the building type, the split
// over the day and the week, the distribution over the year and a month-to-year conversion. It keeps
// its values to itself until OK, which stores the losses and the share of heat and recalculates.
#pragma once

#include "core/ui/number_fields.h"

#include "input/hotwater/hot_water_window.h"

#include "model/hotwater/qvv.h"

#include "core/base/array.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class HotWater_BEN : public HotWaterInputWindow {
    Q_OBJECT
public:
    HotWater_BEN(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                 HotWaterWindowHooks hooks, QString yearWord = QStringLiteral("år"), QWidget* parent = nullptr);

    void Form_Load();
    void DrawVisu();
    void Calc();
    void BestämKost();
    void Timy(bool) {}

    float PeakPeriodPowerValue() const { return PeakPeriodPower_; }
    float MonthToYearValue() const { return MonthToYearValue_; }

private:
    void declareNumberFields();
    void build();
    QLineEdit* box(const char* name) const;
    void setDerived(QLineEdit* box, bool derived);

    void chain(int link);
    int kind() const;
    void UpdateYearProfiles();
    // A year distribution chosen: the pictures, the month-to-year conversion and the average power.
    void DistSTAR_Option_Click();
    void Minput_Combo_Click();
    void DimMetod_Click() override;
    void Energy_DataType_Click();
    void ford_Change(int index);
    void typval_Click(int index);
    void UseBen_Click();
    void Same_Click(bool week);
    void HelpTT_Change(int index);
    void OK_Click();
    float energyPerCubicMetre() const;
    int selectedDistribution() const;

    // The window's copy of the use profile: its temperature curve follows the cold-water boxes and
    // reaches the project only on OK.
    QVV_Class use_;

    bool formLoaded_ = false;
    bool powerUpdating_ = false;
    int chainDepth_ = 0;
    float gm_ = 0, Qm_ = 0, Fi_ = 0, a_ = 0, racp_ = 0, YtaPerlagenh_ = 0;
    float TempRiseSummer = 0, TempRiseWinter = 0;
    std::int32_t WaterPerApartment = 100;
    float HotWaterShare = 0.45f;
    bool WholeBuilding = false;
    float MonthToYearValue_ = 0;
    float PeakPeriodPower_ = 0;
    Array<float> MonthlyTempFactors_{{0, 13}};

    QComboBox* Power_DataType = nullptr;
    QComboBox* Energy_DataType = nullptr;
    QComboBox* Minput_Combo = nullptr;
    QRadioButton* typval[4] = {};
    QRadioButton* DistSTAR_Option[4] = {};
    HotWaterPicture* DistSTAR_Pic[5] = {};
    QLineEdit* ford[4] = {};
    QLabel* Energi[9] = {};
    HotWaterPicture* Visu = nullptr;
    HotWaterPicture* Visw = nullptr;
    QFrame* Detalj = nullptr;
    QFrame* WizardVV = nullptr;
    QLineEdit* HelpTT[7] = {};
    QRadioButton* sorv[2] = {};
    // The typed boxes that OK stores itself, checked before anything is stored.
    NumberFields fields_{prompt_, texts_, this};
    // The calculator's boxes: its inputs, and the boxes it derives from them.
    NumberFields wizardFields_{prompt_, texts_, this};
    NumberFields wizardDerivedFields_{prompt_, texts_, this};
};

}  // namespace kr7

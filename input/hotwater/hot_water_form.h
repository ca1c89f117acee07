// The hot-water window: building type, sizing of the design flow and power, the yearly energy with its
// calculator, the day/night split and the share of the heat that warms the building. It edits the
// project's use profile and applies it on OK; any other way of closing discards the edits.
#pragma once

#include "core/ui/number_fields.h"

#include "input/hotwater/hot_water_window.h"

#include <vector>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class HotWater : public HotWaterInputWindow {
    Q_OBJECT
public:
    HotWater(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
             HotWaterWindowHooks hooks, QString yearWord = QStringLiteral("år"), QWidget* parent = nullptr);

    // Fills the window from the model again (each opening).
    void Form_Load();

    void Timy(bool hide);
    void BestämKost();
    void DrawVisu();

    // Field families: Set(auto, value) and Read().
    void AreaSet(std::int16_t autoState, std::optional<QString> value = {});
    void LagenhSet(std::int16_t autoState, std::optional<QString> value = {});
    void NormflperSet(std::int16_t autoState, std::optional<QString> value = {});
    void NormflSet(std::int16_t autoState, std::optional<QString> value = {});
    void sannoflSet(std::int16_t autoState, std::optional<QString> value = {});
    void QtvvPowSet(std::int16_t autoState, std::optional<QString> value = {});
    void TvvenergiSet(std::int16_t autoState, std::optional<QString> value = {});
    float AreaRead();
    float LagenhRead();
    float NormflperRead();
    float NormflRead();
    float sannoflRead();
    float QtvvPowRead();
    float TvvenergiRead();

    bool FormLoaded() const { return formLoaded_; }
    bool WholeBuilding() const { return wholeBuilding_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void declareNumberFields();
    struct Family {
        QLineEdit* T = nullptr;
        QLabel* L = nullptr;
        QCheckBox* C = nullptr;
        std::function<QString()> autoText;  // computes and formats the automatic value
    };

    void build();
    void buildDetail();
    void buildWizard();
    void familySet(Family& f, std::int16_t autoState, const std::optional<QString>& value);
    float familyRead(Family& f, const std::function<float()>& autoValue);

    void DimMetod_Click() override;
    void UpdateFields();
    void ford_Change(int index);
    void DrawYearDistribution();
    void typval_Click(int index);
    void Same_MouseUp();
    void sorv_MouseUp(int index);
    void Wizard_Click();
    void HelpTT_Change(int index);
    void EHelpOk_Click();
    void TvvenergiT_Change();
    void refreshEnergyCaptions();
    void OK_Click();
    float typeEnergy() const;
    bool isDwelling() const;
    bool isOtherType() const;

    bool formLoaded_ = false;
    bool wholeBuilding_ = false;
    bool updating_ = false;
    float AreaPerFlat = 0, ColdTemp = 0, HotTemp = 0, FlatFlow = 0, FlatMaxFlow = 0, FactorA = 0, FactorFi = 0,
          RhoCp = 0, DeltaT = 0;
    std::int32_t WaterPerApartment = 100;
    float HotWaterShare = 0.45f;

    Family area_, lagenh_, normflper_, normfl_, sannofl_, qtvvPow_, tvvenergi_;
    QFrame* Detalj = nullptr;
    QFrame* WizardVV = nullptr;
    QRadioButton* typval[3] = {};
    QRadioButton* sorv[2] = {};
    QRadioButton* DistSTAR_Option[2] = {};
    HotWaterPicture* DistSTAR_Pic[2] = {};
    HotWaterPicture* Visu = nullptr;
    QLineEdit* ford[2] = {};
    QLabel* Energi[4] = {};
    QLineEdit* HelpTT[7] = {};
    QCheckBox* Same = nullptr;
    QLabel* DayNeed = nullptr;
    // The typed boxes that OK stores, checked before anything is stored.
    NumberFields fields_{prompt_, texts_, this};
    // The number boxes, in the order OK checks them.
    std::vector<QLineEdit*> numberBoxes_;
    // The calculator's boxes: its inputs, and the boxes it derives from them.
    NumberFields wizardFields_{prompt_, texts_, this};
    NumberFields wizardDerivedFields_{prompt_, texts_, this};
};

}  // namespace kr7

// The return-air window: an air-handling unit that sends part of the exhaust air back into the supply
// air, with or without a heat exchanger on the room side and on the outdoor side of the junction, for one
// operating point; the result is the efficiency of an equivalent heat exchanger. OK hands it to the
// climate-control window when that is open (the day type it shows), else to the project's heat recovery
// of both day types, which is then stamped and recalculated. The numbers live in the return-air model,
// kept for the whole run.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "engine/hvac/return_air.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class ProjectModel;
class Texts;

// The schematic of the unit: the five flow lines with their widths (0: hidden) and arrow directions
// (+1, -1, 0 none), the two heat exchangers and the leakage line.
class ReturnAirSchematic : public QWidget {
public:
    explicit ReturnAirSchematic(QWidget* parent);
    enum Line { Ext, ExtRest, Re, Inlet, Sup, Lines };
    std::array<int, Lines> lineWidth{};
    std::array<int, Lines> lineDirection{};
    bool exchanger2 = false, exchanger3 = false;
    int leakage = 0;   // +1 out of the building, -1 into it, 0 none

protected:
    void paintEvent(QPaintEvent*) override;
};

struct ReturnAirHooks {
    // The climate-control window's heat-recovery efficiency of the day type it shows, when that window
    // is open: it takes the efficiency and gives true; false when it is not open.
    std::function<bool(float efficiency)> toClimateWindow;
    std::function<ProjectModel&()> project;
    std::function<void()> stored;   // the project's heat recovery changed: stamp and calculate
};

class Calc_ReturnAir : public QDialog, public LanguageFollower {
public:
    Calc_ReturnAir(ReturnAirHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    void Show();
    void RecalcReturnAir();
    RetAir_Class& model() { return model_; }
    const ReturnAirSchematic& schematic() const { return *schematic_; }
    void ok();
    // Cancel, Escape and the close box: the model keeps what each box holds, or the box's last number
    // where its text would be refused.
    void reject() override;
    // After a change of language: the result sentence in the language chosen now.
    void followLanguage() override;

private:
    void load();
    void flowSort(int index);
    void exchanger(int which);
    // The result sentence: the recalculation's "total" one, or the unit choice's.
    static constexpr int TotalResultText = 7565, UnitChoiceResultText = 7515;
    QString resultText(const std::optional<float>& efficiency, int sentence = TotalResultText) const;
    float number(QLineEdit* box) const;

    ReturnAirHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    RetAir_Class model_;
    bool filling_ = false;
    QComboBox* FlowSort_Combo_;
    QLineEdit* ExtFlow_Text_;
    QLineEdit* ExtTemp_Text_;
    QLineEdit* ReFlow_Text_;
    QLineEdit* InletFlow_Text_;
    QLineEdit* InletTemp_Text_;
    QLineEdit* SupFlow_Text_;
    QLineEdit* SupTemp_Text_;
    QCheckBox* BeforeVXX_use_;
    QCheckBox* AfterVXX_use_;
    QLineEdit* Effency2_;
    QLineEdit* Effency3_;
    QWidget* Picture1_;
    std::array<QLabel*, 4> flowUnit_{};
    QLabel* TempAfterVXX_2_;
    QLabel* TempBeforeVXX_2_;
    QLabel* TempBeforeVXX_3_;
    QLabel* TempAfterVXX_3_;
    QLabel* OverAirLineText_;
    QLabel* OverAirLineLabel_;
    QLabel* ResLabel_;
    ReturnAirSchematic* schematic_;
};

}  // namespace kr7

// The pressure-test window: the air leakage of the building from a pressure test of its envelope, from
// wind alone and from wind with the stack effect. "Put these data into the building" stores the two air
// changes and the stack-effect factor in the project and recalculates; OK keeps the window's inputs for
// its next opening; the title bar's close keeps nothing.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/hvac/air_leakage.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;

struct WindCalculationHooks {
    std::function<ProjectModel&()> project;
    std::function<bool()> swedish;      // the program speaks Swedish (the regulation start value is offered)
    std::function<bool()> estonian;     // the program speaks Estonian (the Swedish regulation text is not shown)
    std::function<void()> stored;       // the leakage was put into the building: stamp and calculate
    std::function<void()> inputsKept;   // OK kept other inputs in the project than it held: stamp
};

class WindCalculation_II : public QDialog, public LanguageFollower {
public:
    WindCalculation_II(WindCalculationHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    void Show();
    void Calc();
    const PressureTestResult& result() const { return result_; }
    // The captions built of several texts, the start values and the result headings in the language
    // chosen now.
    void followLanguage() override;

private:
    void load();
    void captions();
    void startValue();
    void partClick();
    // Keeps the inputs in the project for the next opening; true when they differ from what it held.
    bool storeInputs();
    void putIntoBuilding();
    PressureTest input() const;

    WindCalculationHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    PressureTestResult result_;
    bool filling_ = false;

    QComboBox* Startvalue_;
    QWidget* Vind_P_;
    QLineEdit* FloorArea_;
    QLineEdit* BuildinVolume_;
    QLineEdit* Surroundingarea_;
    QLineEdit* Flow_;
    QComboBox* MyFlowSort_;
    QLineEdit* PressureMeasurment_;
    QLineEdit* höjd_;
    QLineEdit* Temp_;
    QLineEdit* AverageWindValue_;
    std::array<QCheckBox*, 6> Part_{};
    std::array<QLabel*, 6> partArea_{};
    std::array<QRadioButton*, 4> AverageWind_{};
    std::array<QLineEdit*, 8> ResultatText_{};
    std::array<QLabel*, 4> Result_{};
    QWidget* BBRTEXTShow_;
};

}  // namespace kr7

// The leakage factor window: two measurements of the building's air change, each at an outdoor and an
// indoor temperature, give the two numbers of the leakage model: the leakage at no temperature
// difference and at a difference of 20 K. The graph shows the leakage over the outdoor temperature with
// the measurements on it. OK hands the two numbers to the building construction window, whose own OK
// takes them into the project.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/envelope/construction_parts.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace kr7 {

class LeakagePicture;
class Prompt;
class Texts;

class CalcLeakForm : public QDialog, public LanguageFollower {
public:
    // handOver receives the leakage without and at a 20 K temperature difference on OK.
    CalcLeakForm(Prompt& prompt, const Texts& texts, std::function<void(float L0, float L20)> handOver,
                 QWidget* parent = nullptr);

    // Starts from the design measurements and shows the window (not modal).
    void start();
    const envelope::LeakageSolution& solution() const { return solution_; }

    // After a change of language the verdict and the graph's unit are written in the new one.
    void followLanguage() override;

private:
    void calculate();
    void showVerdict();
    void DrawLeaking();
    void ok();

    Prompt& prompt_;
    const Texts& texts_;
    std::function<void(float, float)> handOver_;
    NumberFields fields_;
    QLineEdit* Data_[8] = {};
    QLabel* ResText_ = nullptr;
    LeakagePicture* LeakingPicture_ = nullptr;
    envelope::LeakageSolution solution_;
    bool calculating_ = false;
    // The last numbers the measurement boxes held.
    double accepted_[6] = {};
};

}  // namespace kr7

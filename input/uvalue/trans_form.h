// The transmission calculator: the yearly transmission loss per m² of floor area by heat path and by day
// and night, from typed conductances and temperatures or from the building and the last calculation's
// class tables. It changes nothing in the project; it closes with the window's close box. Its captions
// are in the chosen language.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/envelope/transmission_estimate.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// What the window reads of the building and the run when it opens.
struct TransFormSource {
    envelope::TransmissionClassTables tables;
    envelope::TransmissionConductances buildingUA;  // per m² of total floor area
    float totalArea = 0;
    int dayType = 1;  // the current day type, for the leakage shown at load
};

class TransForm : public QDialog, public LanguageFollower {
public:
    TransForm(TransFormSource source, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Fills the boxes from the source (every box recalculates).
    void Form_Load(TransFormSource source);
    void Calc_Click();
    // After a change of language while the window is open: the results with their unit in the loaded
    // language.
    void followLanguage() override { Calc_Click(); }

private:
    void build();
    void ADV_Click();

    TransFormSource source_;
    const Texts& texts_;
    NumberFields fields_;
    EditMark loading_;
    QLineEdit* temp_ = nullptr;
    QLineEdit* ua_[5] = {};
    QLabel* units_[6] = {};
    QCheckBox* adv_ = nullptr;
    QLabel* results_[5][3] = {};  // Trans_1 .. Trans_4, Trans_s; total, day, night
};

}  // namespace kr7

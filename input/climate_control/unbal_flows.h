// UnbalFlows: the temperature efficiency of the unit's heat recovery when the supply and exhaust flows
// differ, referred to the larger flow. A calculator only: it reads nothing of the project and writes
// nothing back. Every opening starts from the defaults.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

class UnbalFlows : public QDialog, public LanguageFollower {
public:
    UnbalFlows(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Shows the window with its defaults (5, 5, 80 % and the first unit).
    void Show();
    // Recomputes the result line from the boxes.
    void Eff_Change();
    // After a change of language: the unit list and the result lines in the language chosen now.
    void followLanguage() override;

private:
    // The unit list, the labels of air-flow sorts 0 to 11, keeping the unit chosen.
    void fillUnits();

    const Texts& texts_;
    NumberFields fields_;
    QLineEdit* SF_ = nullptr;
    QLineEdit* EF_ = nullptr;
    QLineEdit* Eff_ = nullptr;
    QComboBox* SelSortMinFlow_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* reslab_ = nullptr;
};

}  // namespace kr7

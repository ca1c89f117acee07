// The slab-on-ground calculator: the U-value of a floor slab on ground together with the ground below it,
// by the simplified relations of SS-EN ISO 13370, from the floor's area and perimeter, its thermal
// resistances (or a given U-value of the floor construction) and the ground's conductivity. The input
// is kept in the settings for the next opening. "Lägg detta värde ..." hands the result to the window
// that opened the calculator, or else to the open ground or construction window's copy, or else to the
// building's slab; the receiving window stores and calculates on its own OK.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;
namespace envelope {
struct BuildingValues;
class UvalBaseType;
}  // namespace envelope

struct UvalplattaHooks {
    // The open ground-construction window's slab U-value box; false when none is open.
    std::function<bool(const QString& text)> groundWindow;
    // The working copy of the open construction window, or none.
    std::function<ConstructionWorkingCopy*()> workingCopy;
    // With neither open: the project's ground takes the slab U-value; unset, only its U-value is written.
    std::function<void(float uValue)> projectGround;
};

// Whether each hook of the slab calculator is set, by name.
inline std::vector<std::pair<const char*, bool>> HookStates(const UvalplattaHooks& h)
{
    return {{"groundWindow", bool(h.groundWindow)},
            {"workingCopy", bool(h.workingCopy)},
            {"projectGround", bool(h.projectGround)}};
}

class Uvalplatta : public QDialog {
public:
    Uvalplatta(ProgramSettings& settings, envelope::BuildingValues& building, Prompt& prompt, const Texts& texts,
               UvalplattaHooks hooks, QWidget* parent = nullptr);
    ~Uvalplatta() override;

    // The window that opened the calculator for this showing receives the result text.
    void setSender(std::function<void(const QString&)> receiver);
    // Not read by the window; kept for the openers that set it.
    int Mode = 0;
    int SenderIndex = 0;

    void golvyta_Change();
    void Rfinval_MouseUp(int index);
    void store_Click();
    void reject() override;

private:
    void build();
    void Form_Load();
    void writeBack();
    envelope::UvalBaseType& record();
    double fieldValue(QLineEdit* box) const;
    QString text(int n) const;

    ProgramSettings& settings_;
    envelope::BuildingValues& building_;
    Prompt& prompt_;
    const Texts& texts_;
    UvalplattaHooks hooks_;
    NumberFields fields_;
    EditMark loading_;
    std::function<void(const QString&)> sender_;
    bool writtenBack_ = false;

    QLineEdit* golvyta_ = nullptr;
    QLineEdit* golvomkrets_ = nullptr;
    QLineEdit* ri_ = nullptr;
    QLineEdit* ry_ = nullptr;
    QLineEdit* rf_ = nullptr;
    QLineEdit* lamdaval_ = nullptr;
    QLineEdit* u_ = nullptr;
    QLineEdit* Uval_ = nullptr;
    QLabel* B_ = nullptr;
    QLabel* d_ = nullptr;
    QLabel* ufLabel_ = nullptr;
    QLabel* resistanceLabels_[3] = {};
    QRadioButton* Rfinval_[2] = {};
    QRadioButton* Rfval_[4] = {};
    QRadioButton* lamda_[4] = {};
};

}  // namespace kr7

// The doors window: the door area and door U-value of each facade, with two switches that make the
// areas, or the U-values, the same for all facades. It edits the doors of the open construction
// window's working copy.
#pragma once

#include "input/construction/part_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kr7 {

class Kon_Port : public ConstructionPartDialog {
public:
    Kon_Port(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
             QWidget* parent = nullptr);

    // The switches: areas equal, U-values equal (0 or 1).
    int areaSwitch() const { return switch_[0]; }
    int uValueSwitch() const { return switch_[1]; }

private:
    void ok();
    void showSwitch(int which, int headingText);
    void ask(int mode);
    void yes();

    QLineEdit* Area_[4] = {};
    QLineEdit* Uval_[4] = {};
    QLabel* Ytlab_ = nullptr;
    QLabel* Uvlab_ = nullptr;
    QPushButton* EqYta_ = nullptr;
    QPushButton* EqUval_ = nullptr;
    QWidget* ValRuta_ = nullptr;
    QLabel* Valtext_ = nullptr;
    QWidget* Helpruta_ = nullptr;
    QLabel* Helptext_ = nullptr;
    int switch_[2] = {};
    int questionMode_ = 0;
};

}  // namespace kr7

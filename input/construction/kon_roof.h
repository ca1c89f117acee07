// The roof window: roof area, heaviness and U-value, and the roof windows' area, glass share, solar
// factor with external shading and drawn curtains, and U-value. It edits the roof values of the open
// construction window's working copy; the construction window's own OK takes them into the project.
#pragma once

#include "input/construction/part_dialog.h"
#include "model/envelope/um_class.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class Kon_roof : public ConstructionPartDialog {
public:
    Kon_roof(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, PartDialogHooks hooks,
             QWidget* parent = nullptr);

    // True once a value field was left or a roof value changed since the window opened.
    bool roofChanged() const { return Bl_RoofChanged_; }
    // A value another window puts in: the U-value of the roof windows into rvarde(6), their solar
    // factor into rvarde(5). OK takes it as typed.
    void putValue(bool uValue, const QString& text);
    // The U-value of the roof itself into rvarde(2), as the layer calculator hands it.
    void putRoofUValue(const QString& text);

private:
    void ok();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* rvarde_[7] = {};
    QRadioButton* heavyness_[3] = {};
    QCheckBox* skugg_af_ = nullptr;
    QLineEdit* intshade_ = nullptr;
    QLabel* CooldBrigesWarning_ = nullptr;
    bool Bl_RoofChanged_ = false;
    // The thermal bridges as this window's thermal-bridge window left them; they go into the working
    // copy with this window's OK.
    envelope::UmClass LocalCooldbrige_;
    bool bridgesChanged_ = false;
    // The sun-protection parameters changed in their dialog.
    bool parametersChanged_ = false;
};

}  // namespace kr7

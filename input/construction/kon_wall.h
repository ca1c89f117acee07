// The wall construction window "Fasader": the walls of the building per facade, each quantity a row of
// per-facade values (area including windows, heaviness factor, U-value), a heaviness class instead of
// the factors, three special wall values and the local thermal bridges. It edits the construction
// window's working copy only, and only on OK: the checks and the question about walls smaller than
// their windows come first, then every value is stored in one step. Cancel and the title bar's close
// leave the working copy as it was.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/um_class.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QTimer;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kr7 {

class FacadeValueRow;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;

struct KonWallHooks {
    // Whether a change of input mode that overwrites entered values is confirmed first.
    std::function<bool()> verifyChanges;
    // OK stored the walls into the working copy; changed: a wall value changed.
    std::function<void(bool changed)> confirmed;
    // Opens the thermal-bridge window over this window (the caller) on the window's own thermal-bridge
    // record; accepted runs when the user confirms there. The button is offered only when this is given.
    std::function<void(QWidget& caller, envelope::UmClass&, std::function<void()> accepted)> editBridges;
};

class Kon_wall : public QDialog {
public:
    Kon_wall(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, KonWallHooks hooks,
             QWidget* parent = nullptr);

    // The window's own thermal-bridge record, a copy of the working copy's until OK hands it back.
    envelope::UmClass& LocalCooldbrige() { return bridges_; }
    // Set by each tick of the window's 100 ms timer, which runs once when the window loads and once in
    // every change of a row to one value for all facades.
    bool ticked() const { return ticked_; }

    // OK: checks and stores; the window stays open when something is refused or answered no.
    void ok();
    // A U-value another window puts in for the ticked facades (south, east, west, north); OK takes it as
    // typed. All four show one value for all facades; one ticked pair of opposite facades shows the pairs
    // when the other pair holds one value, else each facade; any other choice shows each facade.
    void putUValues(const std::array<bool, 4>& facades, const QString& text);

private:
    void build();
    void load();
    void showBridges();
    void nonsimpClicked(bool checked);
    void classChosen(int heavinessClass);
    void specialClicked();
    void specialEdited();
    void help(int row);
    // Lets the window's waiting work run until one tick of its timer has passed; false when the user
    // closed the window meanwhile.
    bool pauseForOneTick();

    ConstructionWorkingCopy& copy_;
    Prompt& prompt_;
    const Texts& texts_;
    KonWallHooks hooks_;
    NumberFields fields_;
    envelope::UmClass bridges_;
    // The heaviness class set the factors: the walls count as changed.
    bool classSet_ = false;
    // The special value spv_v edits: 0 none, 1 alfa, 2 depth, 3 solar heat.
    int special_ = 0;
    std::array<float, 3> specials_{};
    bool loading_ = false;
    QTimer* Timer_ = nullptr;
    bool ticked_ = false;

    std::array<FacadeValueRow*, 3> rows_{};
    QCheckBox* Nonsimp_ = nullptr;
    QWidget* simp_heavy_ = nullptr;
    std::array<QRadioButton*, 3> heavyness_{};
    QPushButton* spv_ = nullptr;
    QLineEdit* spv_v_ = nullptr;
};

}  // namespace kr7

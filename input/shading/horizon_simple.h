// The simplified horizon window ("HorizontalShadingW1"): a horizon given by one elevation angle that
// holds in every direction, with a help panel that turns a distance and two heights into elevation
// angles. OK computes the horizon's factors and applies it (for the building's horizon the project is
// then marked as changed and recalculated); the detailed editor can take the horizon over.
#pragma once

#include "input/shading/horizon_window_hooks.h"

#include "model/shading/shading_factor.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class AngleHelpPanel;
class NumberFields;
class Prompt;
class Texts;

class HorizontalShadingW1 : public QDialog {
public:
    HorizontalShadingW1(ShadingFactor& horizon, std::int16_t Mode, HorizonWindowHooks hooks, Prompt& prompt,
                        const Texts& texts, QWidget* parent = nullptr);
    ~HorizontalShadingW1() override;

    const ShadingFactor& workingHorizon() const { return work_; }
    std::int16_t RunV = 0;

protected:
    void reject() override;

private:
    void setAct(float pos);
    void angleHelp();
    bool takeAngle();
    void ok();
    void handOver();

    ShadingFactor& target_;
    std::int16_t Mode_;
    HorizonWindowHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    ShadingFactor work_;
    double angle_ = 0;
    std::int16_t steps_ = 0;
    bool running_ = false;

    NumberFields* fields_;
    QLineEdit* Hights_;
    AngleHelpPanel* AngleHelp_;
    QFrame* Actvate_;
    QLabel* ActV_;
    QFrame* ActvBase_;
    QFrame* ActvC_;
    QList<QPushButton*> busyButtons_;
};

}  // namespace kr7

// The indoor temperature with limited cooling: with a chiller of a given size, which highest allowed
// indoor temperature (by day, of the day type shown) does the building get? The window raises or lowers
// that limit step by step, calculating a copy of the project after each step, until the largest chiller
// power of the calculation meets the power available. The project takes the limit found on "Ok" only.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class ProjectModel;
class Prompt;
class ResultatClass;
class Texts;

// The largest chiller power of a result, the day or the night part, kW for the whole building.
float MaxKylaskin(const ResultatClass& result, float Kr_Totalyta);

// The day limits a step tries, for one day type, with the air-flow choice it runs with.
struct LimitedCoolingLimits {
    std::int16_t dayType = 1;
    float maxTemp = 0;   // Lv_MaxTillatenTemp(d, 1)
    float setPoint = 0;  // Lv_BörTemp(d, 1)
    float minTemp = 0;   // Lv_MinTillatenTemp(d, 1)
    std::int16_t flowSel = 1;  // Bl_UserFlowSel(d)
};

// What a calculation with such limits gives: the largest chiller power (kW) and the higher of the day
// and the night indoor temperature at the warmest outdoor class with hours.
struct LimitedCoolingTrial {
    float chillerPower = 0;
    float warmestIndoor = 0;
};

struct LimitedCoolingContext {
    Prompt& prompt;
    const Texts& texts;
    ProjectModel& project;
    std::function<std::int16_t()> dayType;
    // The figures of the project's last calculation.
    std::function<LimitedCoolingTrial()> current;
    // One calculation of a copy of the project with the limits; the project is untouched.
    std::function<LimitedCoolingTrial(const LimitedCoolingLimits&)> trial;
    // The limits went into the project: stamp it, name the origin, calculate once and redraw.
    std::function<void(const QString& origin)> recalculate;
    // Lets pending window events run between the steps.
    std::function<void()> pendingEvents;
};

class Indoortempcalc : public QDialog {
public:
    explicit Indoortempcalc(LimitedCoolingContext context, QWidget* parent = nullptr);

    void Form_Load();
    void opt1_Click();
    void ok_Click();
    void cancel_Click();

    // The limits the search stands at.
    const LimitedCoolingLimits& limits() const { return work_; }
    bool searching() const { return searching_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Phase { CoarseUp, CoarseDown, FineUp, FineDown };
    bool runPhase(Phase phase);
    void step();
    void Restoreit();
    void fail(const QString& suffix, bool lockOut);
    void endSearch();
    void emptyIsNoPower();

    LimitedCoolingContext c_;
    NumberFields fields_;
    LimitedCoolingLimits work_;
    double available_ = 0;
    float P = 0;
    float V = 0;
    bool searching_ = false;
    bool searched_ = false;

    QLineEdit* kylmask = nullptr;
    QLabel* indoortemp = nullptr;
    QLabel* aktuell_coolm = nullptr;
    QFrame* StepG = nullptr;
    QFrame* Step = nullptr;
    QPushButton* opt1 = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

}  // namespace kr7

// The air-flow profile view: the ventilation air flows of the last calculation per outdoor-temperature
// class, drawn against the outdoor temperature. It reads what the last calculation left and changes
// nothing; after each calculation the program redraws it while it is open.
#pragma once

#include "input/air_treatment/air_flow_profile.h"

#include "core/ui/form_translation.h"

#include <QWidget>

#include <functional>

namespace kr7 {

class AirDiagram;
class Texts;

class HVAC_ShowAirFlow : public QWidget, public LanguageFollower {
public:
    HVAC_ShowAirFlow(const Texts& texts, std::function<AirFlowProfileData()> source, QWidget* parent = nullptr);

    // Shows the window with the flows of the last calculation.
    void Show();
    // Draws the view anew from the last calculation.
    void Form_Load();

    // Another language chosen while the view is open: the same flows are drawn with its titles and legend.
    void followLanguage() override;

    AirDiagram& Graf() { return *Graf_; }
    // The scale of the last drawing.
    const FlowAxis& axis() const { return axis_; }
    const ClassAxis& classAxis() const { return classAxis_; }
    // Times the view has been drawn with curves.
    int drawings = 0;

private:
    void draw();

    const Texts& texts_;
    std::function<AirFlowProfileData()> source_;
    AirFlowProfileData data_;
    FlowAxis axis_;
    ClassAxis classAxis_;
    AirDiagram* Graf_ = nullptr;
};

}  // namespace kr7

// The input window of the attached unheated space, with the controls the space's record fills and
// reads back: per part (roof, south, east, west, north, toward the ground, toward the building) area,
// U-value, glass part, shading in summer and winter and temperature; per season column (day and night
// in winter and summer) the air flow and its temperature, the temperature limits, outdoor-air cooling
// and the internal loads. It works on the project's record itself: filled when it opens, read on OK.
#pragma once

#include <QDialog>

namespace kr7 {

class Prompt;

namespace envelope {
class ExternalBuildingPart;
}

class ControlledArea : public QDialog {
public:
    ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, QWidget* parent = nullptr);

    // Stores the controls into the record (the OK handler).
    void ok();

private:
    envelope::ExternalBuildingPart& space_;
    Prompt& prompt_;
};

}  // namespace kr7

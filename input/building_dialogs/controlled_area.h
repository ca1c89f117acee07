// The input window of the attached unheated space, with the controls the space's record fills and
// reads back: per part (roof, south, east, west, north, toward the ground, toward the building) area,
// U-value, glass part, shading in summer and winter and temperature; per season column (day and night
// in winter and summer) the air flow and its temperature, the temperature limits, outdoor-air cooling
// and the internal loads. It works on the project's record itself: filled when it opens, read on OK. Its
// texts are the language texts of the chosen language.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

namespace envelope {
class ExternalBuildingPart;
}

class ControlledArea : public QDialog {
public:
    ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, const Texts& texts,
                   QWidget* parent = nullptr);

    // Stores the controls into the record (the OK handler).
    void ok();

private:
    void addField(QLineEdit* box, int rowText, int columnText, double min, double max,
                  float (envelope::ExternalBuildingPart::*get)(int) const, int index);

    envelope::ExternalBuildingPart& space_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
};

}  // namespace kr7

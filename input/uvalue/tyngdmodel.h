// The internal-mass model picture: the room node tied to three heat capacities of different time
// constants, for the day and the night, with a choice of mass class and boxes for a preview. The window
// shows the model only: it calculates nothing and writes nothing back. Its entry boxes take numbers
// only: a text that is none is refused with a message naming the box.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

class QGroupBox;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;

class Tyngdmodel : public QDialog {
public:
    Tyngdmodel(const Texts& texts, Prompt& prompt, QWidget* parent = nullptr);

    // Index 0: the front frame with the single outdoor temperature covers the other; index 1: the
    // nine boxes of the other frame are seen.
    void preview_Click(int index);

    QGroupBox* buildingdata[2] = {};

private:
    NumberFields fields_;
    QRadioButton* preview_[2] = {};
};

}  // namespace kr7

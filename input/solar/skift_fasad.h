// The facade rotation dialog: which compass direction the present south facade takes, the other three
// following as if the building were turned. It moves the construction input's working copies; the
// project takes them when the construction window is confirmed.
#pragma once

#include "model/envelope/facade_rotation.h"

#include <QDialog>

#include <array>

class QRadioButton;

namespace kr7 {

class Texts;

class skift_fasad : public QDialog {
    Q_OBJECT
public:
    skift_fasad(envelope::BuildingEditValues& edit, const Texts& texts, QWidget* parent = nullptr);

    void fasad_Click(int index);
    void ok_Click();
    // 1 east, 2 west, 3 north.
    int choice() const { return choice_; }

private:
    envelope::BuildingEditValues& edit_;
    int choice_ = 1;
    std::array<QRadioButton*, 3> fasad{};
};

}  // namespace kr7

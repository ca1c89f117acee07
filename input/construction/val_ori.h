// The orientation window: how far the building's south facade is turned from due south, stepped one
// degree at a time towards east or west, with a small plan of the building turned by that angle. Its OK
// writes the angle into the construction window's angle field.
#pragma once

#include "input/construction/part_dialog.h"

class QLineEdit;

#include <optional>

namespace kr7 {

// The plan of the building turned by an angle within 45 degrees either side of south: the axes, the
// square with its north side blue and its south side red, and the two side names.
class OrientationPicture : public QWidget {
public:
    explicit OrientationPicture(QWidget* parent = nullptr);
    // Draws the plan for the angle, unless the angle lies more than 45 degrees from south; then the
    // plan stays as it was.
    void DrawOrientation(double degrees);
    void setSideNames(const QString& north, const QString& south);
    // The angle the plan shows; nothing before the first drawing.
    std::optional<double> shownAngle() const { return angle_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<double> angle_;
    QString north_, south_;
};

class Val_ori : public ConstructionPartDialog {
    Q_OBJECT
public:
    // parent is the construction window, whose angle field the window reads and writes.
    Val_ori(ConstructionWorkingCopy& copy, Prompt& prompt, const Texts& texts, QWidget* parent);

    // Opens the facade rotation; after a turn this window closes as well.
    void byt_Click();

private:
    void step(int degrees);
    void ok();

    QLineEdit* Vadestr_ = nullptr;
    OrientationPicture* Pic_ = nullptr;
};

}  // namespace kr7

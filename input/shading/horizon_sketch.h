// The visual aids of the horizon windows: the sketches of the part editor (the plan of a part's
// direction range, and the sections at its start and stop direction shaded by density) and the
// elevation-angle help, which turns a distance and two heights into elevation angles.
#pragma once

#include "core/ui/form_translation.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// Colour number of a section's line at elevation angle vinkel of a section from Vink1 to Vink2 with the
// densities opak1 and opak2: black where the density is 1, white where it is 0; black when the two
// angles are equal.
std::uint32_t ColF(double vinkel, double Vink1, double Vink2, double opak1, double opak2);

// The elevation angle (degrees) of the top of an object of height H seen from the height E at the
// horizontal distance D (metres); 90 at distance 0.
float ElevationAngle(double H, double E, double D);

// One sketch of the part editor ("Im_0" start section, "Im_1" stop section, "Im_2" plan). Angles in
// degrees; the plan shows first..last as a sector (south up, west right), a section the elevations
// first..last as a fan shaded by density.
class PartSketch : public QWidget {
public:
    enum class Kind { Plan, Section };
    PartSketch(Kind kind, int index, QWidget* parent = nullptr);
    void setAngles(double first, double last, double opak1 = 1, double opak2 = 1);
    // The lines the sketch draws (none when the first angle is above the last).
    int lineCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    double first_ = 0, last_ = 0, opak1_ = 1, opak2_ = 1;
};

// The elevation-angle help ("AngleHelp"): distance, object height and building height, and the angle
// seen from the building's mid-height, roof and foot.
class AngleHelpPanel : public QFrame, public LanguageFollower {
public:
    AngleHelpPanel(Prompt& prompt, const Texts& texts, const QLocale& locale, QWidget* parent = nullptr);
    void recompute();
    // The angle captions are composed: after a change of language they are worked out again, where the
    // translation alone would leave the bare caption "Angle" and lose the angles.
    void followLanguage() override { recompute(); }

protected:
    // A click on the panel works the angles out again.
    void mousePressEvent(QMouseEvent* event) override;

private:
    Prompt& prompt_;
    const Texts& texts_;
    QLocale locale_;
    QLineEdit* Distance_;
    QLineEdit* Shaddowheight_;
    QLineEdit* Buildingheight_;
    std::array<QLabel*, 4> AngleText_{};
};

}  // namespace kr7

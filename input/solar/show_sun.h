// The sun display: for an outdoor temperature the user types, the radiation on the four compass
// directions and how it enters through the windows of the four facades per m² of floor, beside the
// windows' and facades' areas. The building's orientation angle and the ground reflectance can be edited
// here: the display follows every keystroke on the window's own copy, and OK stores a change in the
// project, marks it and calculates once. Cancel and the title bar's close leave the project as it was.
#pragma once

#include "engine/driver/sun_display.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;

struct SunWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The project's figures as the display reads them.
    std::function<SunDisplayProject()> project;
    // The relocation factors 1..4 of the climate.
    std::function<std::array<float, 4>()> relocation;
    // The calculation's solar lookup: direction 1..4, kind 1 direct / 2 diffuse, temperature °C.
    std::function<float(int, int, float)> vstreck;
    // OK with a changed angle or reflectance: store them, mark the project and calculate once.
    std::function<void(float angle, float reflectance)> store;
    // The window opens: a fault of the solar lookup is told once in each opening.
    std::function<void()> opening = {};
};

class show_sun : public QDialog {
public:
    explicit show_sun(SunWindowContext context, QWidget* parent = nullptr);
    ~show_sun() override;

    // Fills everything from the project and computes for 50 °C.
    void Form_Load();
    // Recomputes the radiation block and the grid for the temperature box.
    void Inp_Change();
    void Command1_Click();

    float Angle() const { return angle_; }
    float Reflectance() const { return reflectance_; }

private:
    void build();
    void put(int index, float value);
    void putDouble(int index, double value);
    // The angle and the reflectance boxes changed: the copy follows a readable text and the display
    // recomputes.
    void editsChanged();

    SunWindowContext c_;
    SunDisplayProject project_;
    float angle_ = 0, reflectance_ = 0;
    float storedAngle_ = 0, storedReflectance_ = 0;
    bool updating_ = false;

    QLineEdit* Inp_ = nullptr;
    QLineEdit* Inpa_ = nullptr;
    QLineEdit* Inpb_ = nullptr;
    QLabel* temperature_ = nullptr;
    std::array<QLineEdit*, 72> Sol_{};
    NumberFields* fields_ = nullptr;
};

}  // namespace kr7

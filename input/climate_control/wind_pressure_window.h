// The wind-pressure calculator: the pressure on seven parts of the envelope (four walls, two roof slopes
// and the bottom) from the wind speed, the terrain, the building's height and the wind's angles, with the
// mean pressure inside and across the envelope. It reads and writes nothing of the project; each opening
// starts from the defaults.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/hvac/wind_pressure.h"

#include <QDialog>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// The plan view with the wind arrow and the side view with the roof slopes over the house. Each picture
// has a scale of its own with y growing upwards: the arrow 0..110 both ways, each roof slope 0..100 both
// ways, the house 0..200 wide and 0..1 high. Light grey is the outside, white the building.
class WindPressureView : public QWidget {
public:
    explicit WindPressureView(const Texts& texts, QWidget* parent);
    double incidence = 20, windwardPitch = 45, leewardPitch = 45;

    // Where the pictures lie in the view.
    QRectF arrowPicture() const;
    QRectF roofPicture(int side) const;  // 0 the windward slope (left), 1 the leeward
    QRectF housePicture() const;

    // Where a slope of that pitch (degrees) meets the bottom of its picture, 0..100: the windward slope
    // (side +1) rises to the right from there, the leeward one (-1) falls to it. A pitch up to 45 degrees
    // meets the bottom outside the picture: 0 for the windward slope, 100 for the leeward.
    static double EavePosition(double pitch, int side);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Texts& texts_;
};

class WindPressure : public QDialog, public LanguageFollower {
public:
    WindPressure(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Starts from the defaults and shows the window (not modal).
    void Show();
    void CalculatePressures();
    const WindPressureResult& result() const { return result_; }
    // The terrain list and the result lines, composed here, in the language chosen now.
    void followLanguage() override;

private:
    void defaults();
    // The five terrain entries in the list, the one chosen kept.
    void fillTerrains();

    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    bool ReadyToWork = false;
    WindPressureResult result_;
    std::array<QLineEdit*, 31> Indata_{};
    QComboBox* LokFor_;
    QCheckBox* AutoForm_;
    std::array<QLabel*, 2> ResLabel_{};
    WindPressureView* view_;
};

}  // namespace kr7

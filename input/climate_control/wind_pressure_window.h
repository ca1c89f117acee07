// The wind-pressure calculator: the pressure on seven parts of the envelope (four walls, two roof slopes
// and the bottom) from the wind speed, the terrain, the building's height and the wind's angles, with the
// mean pressure inside and across the envelope. It reads and writes nothing of the project; each opening
// starts from the defaults.
#pragma once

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

// The plan view with the wind arrow and the side view with the roof slopes.
class WindPressureView : public QWidget {
public:
    explicit WindPressureView(const Texts& texts, QWidget* parent);
    double incidence = 20, windwardPitch = 45, leewardPitch = 45;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Texts& texts_;
};

class WindPressure : public QDialog {
public:
    WindPressure(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Starts from the defaults and shows the window (not modal).
    void Show();
    void CalculatePressures();
    const WindPressureResult& result() const { return result_; }

private:
    void defaults();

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

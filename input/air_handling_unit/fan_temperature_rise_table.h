// The fan temperature-rise table of the loss panel ("ViewTemp"): the SFP and the temperature rise of the air
// from the fans' friction work at five flows (the maximum flow, half of it, the day and night hygiene flows
// and a tenth of the maximum flow). The user states the SFP at the maximum flow, the lowest power and the
// exponent of the fan-power curve and how much of the system's pressure drop is friction. Nothing of it is
// stored: it is a calculator beside the loss panel.
#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;

namespace kr7 {

class Texts;

class FanTemperatureRiseTable : public QFrame {
public:
    FanTemperatureRiseTable(const Texts& texts, QWidget* parent);

    // Fills the table from the unit window's texts (flows as the window shows them, SFP in kW/(m³/s)),
    // recalculates it and shows it over the top left corner of its parent.
    void open(const QString& maxFlow, const QString& hygieneDay, const QString& hygieneNight, const QString& sfp);
    // Recalculates the table from its boxes.
    void ViewTempPartC();

private:
    std::array<QLineEdit*, 5> ViewTempFlow_{};
    std::array<QLabel*, 5> ViewTempSFP_{};
    std::array<QLabel*, 5> ViewTempTemp_{};
    QLineEdit* ViewTempPart_ = nullptr;
    QLineEdit* ViewTempSFPI_ = nullptr;
    QLineEdit* ViewTempMinEff_ = nullptr;
    QLineEdit* ViewTempExponent_ = nullptr;
    // The flow box typed or written last; 0 the maximum flow.
    int ViewTempChangedRow = 0;
};

}  // namespace kr7

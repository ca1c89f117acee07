// The sub-area choice of the climate-control diagram: five areas between the air temperatures (the
// energy regained by heat recovery, the reheating in the heating coil, the cooling in the cooling coil,
// the reheating by radiators, the cooling of the building by the supply air). Choosing one redraws both
// result pictures at once with that area marked, so the user sees which region stands for which energy;
// "Avbryt" redraws them unmarked and closes the dialog.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;
class QRadioButton;

namespace kr7 {

class Texts;

struct ShowEnergyContext {
    const Texts& texts;
    // Both result pictures drawn with sub-area 0..4 marked, or none for -1.
    std::function<void(std::int16_t part)> drawPart;
};

class ShowEnergy : public QDialog {
public:
    explicit ShowEnergy(ShowEnergyContext context, QWidget* parent = nullptr);

    void Selection_Click(int index);
    void OK_knapp_Click();

private:
    ShowEnergyContext c_;
    std::array<QRadioButton*, 5> selection_{};
};

}  // namespace kr7

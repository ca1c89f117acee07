// The latent cooling window: chooses the latent cooling factor of the loaded climate, which the case
// heat balance applies to the cooling coil. A standard value, a value for a humid climate or the user's
// own. The factor belongs to the climate, not to the project: the next climate load sets it again, and
// OK neither stamps the project nor calculates.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QRadioButton;

namespace kr7 {

class ClimateClass;
class Prompt;
class Texts;

// The two fixed factors the window offers.
inline constexpr float StandardLatentFactor = 0.3f;
inline constexpr float HumidLatentFactor = 0.7f;
// The largest own latent cooling factor: what a Single holds.
inline constexpr double LatentFactorMax = 3.4028234663852886e38;

class LatentCool : public QDialog {
public:
    LatentCool(Prompt& prompt, const Texts& texts, ClimateClass& climate, QWidget* parent = nullptr);

    // Shows the climate's factor and runs the window modally.
    void Show();
    // Fills the window from the climate's factor.
    void Form_Load();

private:
    void Ok_Click();

    ClimateClass& climate_;
    NumberFields fields_;
    std::array<QRadioButton*, 3> OptionD_{};
    QLineEdit* OptionDvalue_ = nullptr;
};

}  // namespace kr7

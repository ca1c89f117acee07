// The price window: the currency words of energy and installation costs, the six central prices
// (heating, electricity and bought cooling, per kWh of energy and per kW of installed power) that the
// results window's cost views and the comparison of alternatives use, and the switch that makes the
// central energy prices apply everywhere. The window works on a copy; OK stores the copy in the program settings in one
// step, Cancel and the close box store nothing.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;

class CostsKonstants : public QDialog {
    Q_OBJECT
public:
    // `resultPending`, when given, asks the results window for a new result set after OK.
    CostsKonstants(ProgramSettings& settings, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr,
                   std::function<void()> resultPending = {});

    void OK_Click();
    void Cancel_Click();
    // Show or hide the energy prices (their boxes, units and currency) and the installation prices.
    void setViewibEnergy(bool show);
    void setViewibPower(bool show);

protected:
    // OK, Cancel and the close box all end the wait of the window that opened this one.
    void done(int result) override;

private:
    ProgramSettings& settings_;
    NumberFields fields_;
    QLineEdit* energySort_ = nullptr;
    QLineEdit* powerSort_ = nullptr;
    std::array<QLabel*, 3> eSort_{};
    std::array<QLabel*, 3> pSort_{};
    std::array<QLineEdit*, 3> energyBoxes_{};
    std::array<QLineEdit*, 3> powerBoxes_{};
    QCheckBox* costSame_ = nullptr;
    std::function<void()> resultPending_;
    // Energy prices, then installation prices: heating, electricity, cooling.
    std::array<float, 6> prices_{};
};

}  // namespace kr7

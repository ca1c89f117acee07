// The specification panel of the unit's specific fan power (SFP): the SFP at the maximum flow and, typed or
// by the curve, at the day and night hygiene flows, the lowest power in operation (Val1) and the exponent
// of the flow term (Val2). It draws the fan power against the flow and shows the SFP at part flows. It lies
// over the whole unit window while open; the unit window's OK stores what it holds.
#pragma once

#include "core/ui/form_translation.h"

#include <QFrame>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class PictureBox;
class Texts;

class SfpSpecPanel : public QFrame, public LanguageFollower {
public:
    SfpSpecPanel(const Texts& texts, QWidget* window);

    // Fills the panel from the working copy of the day type (the exponent type 0..3, the hygiene-flow SFPs
    // below -990 by the curve).
    void load(float zeroFlow, int exponentType, float exponent, float sfpHygDay, float sfpHygNight);
    // Opens it for the maximum, day and night hygiene flows (l/s m²); each row is captioned by its language
    // text and the flow it stands for, in m³/s as shown.
    void open(const std::array<float, 3>& flows, const std::array<int, 3>& captionTexts,
              const std::array<QString, 3>& cubicMetresPerSecond);
    // The row captions and the curve in the language loaded now.
    void followLanguage() override;
    // The caption of the unit window's calculated flow with its unit, which the curve's flow axis quotes
    // at every drawing.
    std::function<QString()> flowCaption;
    // What the unit window's OK stores.
    float zeroFlow() const;
    int exponentType() const;
    float exponent() const;
    float sfpHygDay() const;
    float sfpHygNight() const;
    // The SFP at the maximum flow; the unit window's SFP box and this one show one value.
    QLineEdit* maxFlowSfp() const { return SFP_FlowData_M_[0]; }
    void DrawFanel();

private:
    void exponentType(int option);
    void drawCurve();
    float curveSfpAtRow(int row) const;
    void captions();

    const Texts& texts_;
    std::array<float, 3> SpecFanFlow{};
    // The rows' caption texts (none before the first opening) and their flows as shown.
    std::array<int, 3> captionTexts_{};
    std::array<QString, 3> rowFlows_;
    std::array<QLabel*, 4> SFPSpecLabel_{};
    std::array<QLineEdit*, 3> SFP_FlowData_M_{};
    std::array<QCheckBox*, 3> SFP_FlowData_MCH_{};
    QLineEdit* SFP_ZeroFlow_M_ = nullptr;
    std::array<QRadioButton*, 4> SFP_ExponentType_M_{};
    QLineEdit* SFP_Exponent_M_ = nullptr;
    std::array<QLabel*, 4> SFPSpechelp_M_{};
    PictureBox* FanPower_ = nullptr;
    std::array<QLabel*, 6> texts6_{};
};

}  // namespace kr7

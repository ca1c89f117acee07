// The hygiene air flow calculator: the working day's hygiene flows that the persons of the internal gains
// need under a chosen rule, by day part and season, in l/s per m² of the building's floor area. It reads
// the project's loads; on request it hands the summer day and night flows to the air-handling unit window
// that opened it and closes. It stores nothing in the project itself.
#pragma once

#include "input/air_treatment/hygiene_flow.h"

#include "core/ui/form_translation.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kr7 {

struct ProjectLoads;
class Texts;

class HygFlowCalcForm : public QWidget, public LanguageFollower {
public:
    // handOver receives the day and night flows as texts in l/s m² with two decimals.
    using HandOver = std::function<void(const QString& day, const QString& night)>;
    HygFlowCalcForm(const Texts& texts, const ProjectLoads& loads, std::function<float()> totalArea, HandOver handOver,
                    QWidget* parent = nullptr);

    // Computes the flows of the 10 l/s per person rule from the project as it is now and shows the window.
    void Show();
    // Computes and shows the flows of a rule (0..4).
    void SelOption_Click(int index);
    // The flows shown, none when the floor area gives none.
    const std::optional<HygieneFlows>& HygFlow() const { return HygFlow_; }
    // Another language chosen while the window is open: the case lines name the same flows in it.
    void followLanguage() override;

private:
    void Command1_Click();
    QString flowText(float flow) const;
    void showFlows();

    const Texts& texts_;
    const ProjectLoads& loads_;
    std::function<float()> totalArea_;
    HandOver handOver_;
    std::optional<HygieneFlows> HygFlow_;
    std::array<QRadioButton*, HygieneRules> SelOption_{};
    std::array<QLabel*, 4> ResText_{};
    QPushButton* Command1_ = nullptr;
};

}  // namespace kr7

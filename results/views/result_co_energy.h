// The heat production results: what each production unit of the heat-production model did in the last
// calculation (or the combined run) per m² of floor: the heat it produced against its demand, the fuel
// it bought and the fuel's cost, with sums, the warning when production fell short, and a bar chart of
// one of the three quantities. The window changes nothing but the chart choice of the settings.
#pragma once

#include "core/ui/form_translation.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace kr7 {

namespace charts {
class BarChartView;
}
class EnergySupplyPanel;
class Primärenergi;
class ProgramSettings;
class Texts;

struct ResultCoEnergyContext {
    const Texts& texts;
    ProgramSettings& settings;
    // The heat-production model of the last calculation; null before the first.
    std::function<const Primärenergi*()> heatModel;
    std::function<float()> totalArea;
};

class ResultCoEnergy : public QWidget, public LanguageFollower {
public:
    explicit ResultCoEnergy(ResultCoEnergyContext context, QWidget* parent = nullptr);

    // Fills the tables from the model and draws the chart of the stored choice.
    void Form_Load();
    void SetPrimenergySiff();
    void DrawPrimEnergy();
    void Graf_Click(int index);
    void Cancel_Click();
    // The panel's texts, the figures and the chart in the language now loaded.
    void followLanguage() override;

    EnergySupplyPanel& panel() { return *panel_; }
    charts::BarChartView& ChartEP() { return *chart_; }

private:
    ResultCoEnergyContext c_;
    EnergySupplyPanel* panel_ = nullptr;
    charts::BarChartView* chart_ = nullptr;
    QPushButton* Cancel = nullptr;
};

}  // namespace kr7

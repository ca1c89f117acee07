#include "results/views/result_co_energy.h"

#include "core/settings/program_settings.h"
#include "core/ui/form_translation.h"
#include "model/heatproduction/primar_energi.h"
#include "output/charts/bar_chart.h"
#include "results/window/energy_supply_panel.h"
#include "output/charts/heat_production_chart.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kr7 {

namespace {
constexpr int CoEnergyCancelText = 287;
}

ResultCoEnergy::ResultCoEnergy(ResultCoEnergyContext context, QWidget* parent)
    : QWidget(parent, Qt::Window), c_(std::move(context))
{
    setObjectName(QStringLiteral("ResultCoEnergy"));
    auto* top = new QHBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("TablesScroll"));
    scroll->setWidgetResizable(true);
    panel_ = new EnergySupplyPanel(c_.texts, scroll);
    // This window has no CO2 figures: the second block is always the bought fuel.
    if (auto* co2 = panel_->findChild<QCheckBox*>(QStringLiteral("CO2show")))
        co2->hide();
    scroll->setWidget(panel_);
    top->addWidget(scroll, 3);
    auto* right = new QVBoxLayout;
    chart_ = new charts::BarChartView(this);
    chart_->setObjectName(QStringLiteral("ChartEP"));
    chart_->setMinimumSize(380, 340);
    right->addWidget(chart_, 1);
    Cancel = Named(new QPushButton(this), QStringLiteral("Cancel"), CoEnergyCancelText);
    right->addWidget(Cancel, 0, Qt::AlignRight);
    top->addLayout(right, 2);
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(panel_, &EnergySupplyPanel::chartKindChosen, this, [this](int kind) { Graf_Click(kind); });
    SetFormLanguageTexts(*this, c_.texts);
    resize(1300, 640);
}

void ResultCoEnergy::Form_Load()
{
    panel_->translate();
    SetPrimenergySiff();
    DrawPrimEnergy();
    show();
    raise();
    activateWindow();
}

void ResultCoEnergy::SetPrimenergySiff()
{
    const Primärenergi* heat = c_.heatModel ? c_.heatModel() : nullptr;
    if (!heat)
        return;
    const float area = c_.totalArea ? c_.totalArea() : 0.0f;
    // Per m² of floor, the heat in Wh/m²; without a floor area the whole building's figures.
    figures::HeatProductionInput in = HeatProductionInputOf(*heat, area > 0, area, false);
    in.heatInWh = true;
    // The stored choice first, so that a bought-fuel chart of units of different measures gives way to
    // the fuel cost as the fill decides.
    panel_->setChartKind(int(c_.settings.Precentation_Mode_PE));
    panel_->SetPrimenergySiff(figures::SetPrimenergySiff(in, c_.texts));
}

void ResultCoEnergy::DrawPrimEnergy()
{
    const Primärenergi* heat = c_.heatModel ? c_.heatModel() : nullptr;
    // Choice 0 draws nothing: the chart keeps what it showed.
    if (!heat || c_.settings.Precentation_Mode_PE == 0)
        return;
    const float area = c_.totalArea ? c_.totalArea() : 0.0f;
    chart_->setSpec(HeatProductionChart(*heat, c_.settings.Precentation_Mode_PE, c_.settings.StaplesPropEAuto != 0, area,
                                        c_.settings, c_.texts));
}

void ResultCoEnergy::Graf_Click(int index)
{
    c_.settings.Precentation_Mode_PE = index;
    DrawPrimEnergy();
}

void ResultCoEnergy::Cancel_Click() { close(); }

void ResultCoEnergy::followLanguage()
{
    // The panel has followed the language already.
    if (isVisible()) {
        SetPrimenergySiff();
        DrawPrimEnergy();
    }
}

}  // namespace kr7

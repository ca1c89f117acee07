// The energy-supply panel of the results window: for each production unit the heat it produced against
// its demand, the fuel it bought (or the CO2 of it) and the fuel's cost, with a sum row under each
// block; the choice of the heat-production chart, the switch to the CO2 figures, and the tariff box
// that tells a district-heated unit's bill when the pointer rests on the unit's total cost.
#pragma once

#include "core/ui/form_translation.h"

#include "output/charts/heat_production_chart.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

class Primärenergi;
class Texts;

class EnergySupplyPanel : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    static constexpr int Rows = 25;  // unit rows of a block: every unit the model can hold

    EnergySupplyPanel(const Texts& texts, QWidget* parent = nullptr);

    // Writes the panel's own texts in the language now loaded (its chart choices name a measure and its
    // unit); the figures are the window's to fill again.
    void translate();
    void followLanguage() override { translate(); }

    // Shows the figures; the bought-fuel chart is offered only when the units share one measure, and a
    // chosen bought-fuel chart then becomes the fuel-cost chart.
    void SetPrimenergySiff(const figures::HeatProductionPanel& panel);
    bool co2Shown() const;
    // The chosen chart kind, 1 produced heat, 2 bought fuel, 3 fuel cost; 0 none.
    int chartKind() const;
    void setChartKind(int kind);

    // The tariff box of the unit whose total cost (ValueSum3) row i (0..8) the pointer rests on.
    void ValueSum3_MouseMove(int i);
    // The unit whose tariff box was shown last (1..); the box's buttons act on it.
    int TaxaUnitNr = 0;

    // The heat-production model of the latest calculation; null before the first.
    std::function<const Primärenergi*()> heatModel;
    // Puts the tariff's bill on the clipboard.
    void COPY_Click();
    // The tariff window of unit n; "Taxeegenskaper" works once it is given.
    void setTariffEditor(std::function<void(int n)> edit);
    void EditTaxa_Click();

signals:
    void chartKindChosen(int kind);
    void co2Toggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Block {
        QLabel* heading = nullptr;
        std::array<QLabel*, Rows> name{};
        std::array<std::array<QLabel*, 4>, Rows> value{};  // columns R, V, T, Sum
        QLabel* sumCaption = nullptr;
        std::array<QLabel*, 4> sum{};
        QLabel* underprod = nullptr;
    };
    const Texts& texts_;
    std::function<void(int n)> editTariff_;
    std::array<Block, 3> blocks_;
    QLabel* message_ = nullptr;
    std::array<QRadioButton*, 3> graf_{};
    QCheckBox* co2_ = nullptr;
    QFrame* describeTaxa_ = nullptr;
    QLabel* describeTaxaLabel_ = nullptr;
    QPushButton* editTaxa_ = nullptr;
    QTimer* hideTaxa_ = nullptr;
};

}  // namespace kr7

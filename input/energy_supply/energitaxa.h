// The price window: the project's electricity prices by season and by day and night, shown in kr/kWh
// and held in kr/Wh. It edits a copy of the six prices and writes them back on OK only.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// The six prices in kr/Wh: slot 0 winter day, 1 winter night, 2 spring and autumn day, 3 their night,
// 4 summer day, 5 summer night.
using ElPrices = std::array<float, 6>;

struct PriceWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The project's prices, read at opening and written on OK.
    std::function<ElPrices()> read;
    std::function<void(const ElPrices&)> write;
};

class energitaxa : public QDialog {
public:
    explicit energitaxa(PriceWindowContext context, QWidget* parent = nullptr);

    // Shows the project's prices.
    void Form_Load();
    void Ok_Click();
    void Check3D1_Click();

private:
    PriceWindowContext c_;
    NumberFields fields_;
    ElPrices prices_{};
    std::array<QLineEdit*, 3> dvalue_{};   // summer, spring and autumn, winter
    std::array<QLineEdit*, 3> nvalue_{};
    std::array<QGroupBox*, 5> Frame3D1_{};
    QCheckBox* Check3D1_ = nullptr;
    // The heat prices and the costs per installed kW: typed into, held nowhere; each opening shows
    // them with their first text again.
    std::vector<std::pair<QLineEdit*, QString>> unbound_;
};

}  // namespace kr7

// The air path temperature table: for one outdoor temperature and day type, the supply-air flow and the
// air temperatures along the supply and return air paths that the last calculation holds for its class,
// day part and night part side by side. It does not interpolate: the temperature becomes one class.
#pragma once

#include "results/views/plant/plant_figures.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class Texts;

inline constexpr int AirPathRows = 11;

// The class of a typed temperature: twice its leading number (a comma read as the decimal sign),
// rounded half to even; an empty or non-numeric text is 0 °C.
int AirPathClass(const QString& text);

// Row r's value at (day type W, day part D, class k); rows 0 the supply-air flow (l/s m²), 1..10 the
// temperatures (°C). A class outside -100..100 has none.
std::optional<float> AirPathValue(const PlantTables& t, int row, int W, int D, int k);

class ShowDatac : public QWidget {
public:
    ShowDatac(const Texts& texts, std::function<PlantTables()> tables, QWidget* parent = nullptr);

    void Form_Load();
    void Temp_Change();

private:
    const Texts& texts_;
    std::function<PlantTables()> tables_;
    std::array<QLineEdit*, AirPathRows> data1_{};
    std::array<QLineEdit*, AirPathRows> data2_{};
    QLineEdit* temp_ = nullptr;
    QRadioButton* week0_ = nullptr;
};

}  // namespace kr7

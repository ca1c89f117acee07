// The pieces that the climate data view and the own-climate editor both show: the heads of the three
// data views (the current climate file, the energy reference data, the power reference data) with their
// view buttons and reference lists, the energy reference panel of a Swedish reference site, and a panel
// of degree hours and degree days of the current climate.
#pragma once

#include "core/base/array.h"
#include "model/climate/climate_statistics.h"

#include <QGroupBox>
#include <QLocale>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ClimateLibClass;
class ClimateRefEnergyClass;
class NumberFields;
class Texts;

// Hides the parts given false, then shows those given true: the window never holds both at once, so it
// does not grow to their sum.
void ShowOnly(std::initializer_list<std::pair<QWidget*, bool>> parts);

// The text of a reference value; -999 marks a value the library lacks.
QString SättVärde(float value, const Texts& texts, const QLocale& locale);

// The heads of the three views. Mode(0) and (5) show the power reference data, (1) and (4) the
// current climate file, (2) and (3) the energy reference data.
struct DataViewHeads {
    QGroupBox* MydataBox = nullptr;
    QGroupBox* Relbox2 = nullptr;
    QGroupBox* RefBox = nullptr;
    QLabel* OrtNamn = nullptr;
    QListWidget* EnergyList = nullptr;
    QListWidget* SelectOrt = nullptr;
    std::array<QPushButton*, 6> Mode{};
    std::array<QPushButton*, 3> hlp{};

    explicit DataViewHeads(QWidget* parent);
    // Fills the two reference lists with the library's sites from 1 (list row r is site r + 1) and hides
    // Mode(0) when the power library is empty. Selects no row.
    void fillLists(const ClimateLibClass* library);
    // Shows the head of view `index` (0..5) and hides the other two; other indexes do nothing.
    void showView(int index);
};

// The energy reference panel: yearly mean temperatures (normal, highest, lowest) and the extremes of the
// 30-year period, "-" until a site is chosen, and its own cancel button `cancel2`.
class EnergyReferencePanel : public QGroupBox {
public:
    EnergyReferencePanel(const QString& name, const Texts& texts, QLocale locale, QWidget* parent);
    void showSite(const ClimateRefEnergyClass& site);
    QPushButton* cancel2 = nullptr;

private:
    const Texts& texts_;
    QLocale locale_;
    std::array<QLabel*, 7> EData_{};
};

// The result rows of a degree-hour panel: the column heads day, night and sum, then the degree hours and
// the degree days (hours / 24), each of the day part, the night part and both.
class DegreeResults {
public:
    // Places the heads in row `row` and the two result rows under them, in columns 0..3 of the grid.
    void place(QGridLayout& grid, QWidget* parent, int row);
    // The figures, each formatted with "0".
    void show(const DegreeHours& d, const QLocale& locale);
    // "-" in every figure.
    void showMissing();

private:
    std::array<QLabel*, 2> GrTd_{}, GrTn_{}, GrTs_{};
};

// Degree hours and degree days of the year for heating or cooling down to (up from) a base temperature,
// counting only hours below (above) a limit. With a kind given the panel computes that kind; without,
// the panel offers the choice with the options Typ(0) heating and Typ(1) cooling.
class DegreeHourPanel : public QGroupBox {
public:
    // `suffix` follows the names of the two input boxes (UppT, UppTs), so two panels of one window stay apart.
    DegreeHourPanel(const QString& name, const QString& suffix, std::optional<DegreeKind> kind, NumberFields& fields,
                    const Texts& texts, QLocale locale, QWidget* parent);
    // Recomputes from the hour table (day part 0..2, series 0..12, class -100..100; series 1 is read). A
    // box without an accepted number, or a day or night part without hours, leaves the figures as they are.
    void calculate(const Array<std::int16_t, 3>& hours);
    DegreeKind kind() const;

    QLineEdit* UppT = nullptr;
    QLineEdit* UppTs = nullptr;
    std::array<QRadioButton*, 2> Typ{};

private:
    NumberFields& fields_;
    const Texts& texts_;
    QLocale locale_;
    std::optional<DegreeKind> fixed_;
    QLabel* Label30_ = nullptr;
    QLabel* Label32_ = nullptr;
    DegreeResults results_;
};

}  // namespace kr7

// The energy balance windows of the last calculation: the yearly window `EnergyBalance` (day part, night
// part and whole day) and the monthly window `EnergyBalanceMonth` (January to December of the chosen day
// type). Each shows a stacked bar chart of the 21 balance items (energy_balance_items.h) and beside it a
// table of the same figures with a colour swatch per item, draws once while it opens, switches to the
// other balance windows and prints its chart and table on one page. The captions are in the loaded language.
//
// Controls (objectName): EnergyBalanceChart; the table's label arrays Rad0_<i> (heading) and
// Rad<n>_<i> (n = 1..19, 21..24; element 0 the item name, then the values, last the unit); the swatches
// Shape<n>; the buttons Print, Cancel, Month (yearly) or Year (monthly), Temp and Day, under Label5.
#pragma once

#include "core/ui/form_translation.h"
#include "results/views/energy_balance_items.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QLabel;
class QPushButton;

namespace kr7 {

struct CalcResultSets;
class PrintEngine;
class Prompt;
class PrintSurface;
class Texts;
struct SheetHeaderSource;

namespace charts {
class BarChartView;
struct BarChartSpec;
}

// What the balance windows read of the program.
struct EnergyBalanceContext {
    // The result sets of the last calculation (the year set and the month grid).
    std::function<CalcResultSets&()> results;
    // The share in percent of the hot water's heat that stays in the building.
    std::function<float()> heatBalance;
    // The day type the monthly window shows: 1 working days, 2 weekends and holidays.
    std::function<int()> dayType;
    // The climate file has a station side file (the period buttons), and detailed temperatures (Day).
    std::function<bool()> stationFile;
    std::function<bool()> detailedTemperatures;
    // What the daily window reads of the last calculation, and the part of the day and unit it opens
    // with (the outdoor-temperature window's view settings).
    std::function<balance::DayBalanceInputs()> dayInputs;
    std::function<int()> viewPeriod;
    std::function<int()> viewUnit;
    // The loaded language's texts (the daily window's captions follow it); always given.
    const Texts* texts = nullptr;
    // Tells the user of a day number that is no number (the daily window); none in a window alone.
    Prompt* prompt = nullptr;
    // Printing.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // Whether the program has the balance window by outdoor temperature, and shows it (modal or not).
    std::function<bool()> hasTemperatureWindow;
    std::function<void(bool modal)> openTemperatureWindow;
    // Shows a sister window: the yearly, monthly or daily one, modal.
    std::function<void()> showYear;
    std::function<void()> showMonth;
    std::function<void()> showDay;
};

// The colour swatch of a table row, and the legend box printed for it: a box of the series colour with
// the hatching of the series' fill style (1 none, 4 upward, 5 downward diagonals).
class BalanceSwatch : public QWidget {
    Q_OBJECT
public:
    explicit BalanceSwatch(QWidget* parent = nullptr);
    void setStyle(std::uint32_t backColor, int fillStyle);
    std::uint32_t backColor() const { return backColor_; }
    int fillStyle() const { return fillStyle_; }
    QSize sizeHint() const override { return {33, 17}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t backColor_ = 0xFFFFFF;
    int fillStyle_ = 1;
};

// The hatch lines of a legend box of fill style 4 or 5, in box coordinates 0..100, clipped to the box.
struct HatchLine {
    double x1, y1, x2, y2;
};
std::vector<HatchLine> LegendHatch(int fillStyle);

// The common frame of the yearly and the monthly window.
class BalanceTableWindow : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    // The label of element `element` of table row `row` (0..23; another row gives row 1's array); null
    // for an element the window does not have.
    QLabel* SelectText(int row, int element) const;
    // The swatch of a row: none for row 0; the sum rows and rows outside 0..22 give row 1's.
    BalanceSwatch* SelectLegend(int row) const;
    // Draws the legend box of row n on the page being printed, at its row.
    void DrawLegend(int row);
    // Prints the chart and the table on one page.
    void Print_Click();
    // Lays out the buttons and draws the balance of the last calculation (each opening).
    void Form_Load();
    // A language chosen while the window stands open: its captions, row names and column heads in the
    // new language, the figures those it drew.
    void followLanguage() override;
    // The figures as drawn last.
    const balance::BalanceColumns& shown() const { return shown_; }
    charts::BarChartView* chart() const { return chart_; }

protected:
    struct Layout {
        int titleText;           // language text of the window's title
        int valueElements;       // elements 1..valueElements hold the values
        int unitElement;         // element of the unit
        QList<int> headElements; // the elements of Rad0 over the value columns
        double chartTop;         // cm on the page
        double nameX, legendX, unitX;
        std::function<double(int column)> valueX;  // column 1..valueElements, cm
        bool fontSize10;
        QString switchName;      // "Month" or "Year"
        int switchText;          // its caption's language text
        QList<int> columnTexts;  // the language texts of the column heads
    };
    BalanceTableWindow(EnergyBalanceContext& context, Layout layout, QWidget* parent);
    // The figures of the last calculation this window shows.
    virtual balance::BalanceColumns figures() = 0;
    virtual void switchClicked() = 0;
    void Temp_Click();
    void Day_Click();
    void Cancel_Click();
    void closeEvent(QCloseEvent* event) override;

    EnergyBalanceContext& c_;

private:
    void build();
    void draw();
    // The table and the chart of the figures drawn, in the loaded language.
    void showFigures();
    void applyTexts();
    QString text(int number) const;
    charts::BarChartSpec chartSpec() const;

    Layout layout_;
    balance::BalanceColumns shown_;
    bool drawn_ = false;
    charts::BarChartView* chart_ = nullptr;
    std::map<std::pair<int, int>, QLabel*> labels_;  // (label array, element)
    std::map<int, BalanceSwatch*> swatches_;         // by label array
    QLabel* Label5 = nullptr;
    QLabel* heatCaption_[2] = {nullptr, nullptr};  // "Värme till byggnaden", "Värme från byggnaden"
    QPushButton* Print = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Switch = nullptr;
    QPushButton* Temp = nullptr;
    QPushButton* Day = nullptr;
};

class EnergyBalance : public BalanceTableWindow {
    Q_OBJECT
public:
    explicit EnergyBalance(EnergyBalanceContext& context, QWidget* parent = nullptr);

protected:
    balance::BalanceColumns figures() override;
    void switchClicked() override;
};

class EnergyBalanceMonth : public BalanceTableWindow {
    Q_OBJECT
public:
    explicit EnergyBalanceMonth(EnergyBalanceContext& context, QWidget* parent = nullptr);

protected:
    balance::BalanceColumns figures() override;
    void switchClicked() override;
};

// The chart description of a column table: one bar per column, the 21 series stacked in series order.
charts::BarChartSpec BalanceChartSpec(const balance::BalanceColumns& columns, const Texts* texts = nullptr);

}  // namespace kr7

// The temperature balance window ("Värmebalans vid olika temperaturer"): the building's heat balance of
// the last calculation by outdoor-temperature class as stacked bars of up to 22 parts with the window's
// own legend, and beside it a table of every part at one fictive outdoor temperature, with the storage
// and the hours of that class. The user picks the day part, the unit, the chart's temperature range and
// the table's temperature; the choices live in the program-wide TempBalanceOption for the run. The
// window reads the last run only and changes nothing; without a calculation it says so.
//
// Controls (objectName): Year, Month, Day, Cancel, All, Label2, Frtemp, Label3, Tltemp, Label5, Combo1,
// Combo2, ShowTable, EnergyBalanceChart, ControlFrame, TableFrame, Desc1..Desc24 and Shape1..Shape24
// (legend), HeadLine, Desc_0, DataT_k, DataT1_k, DataT2_k (table cells of row k), Label4, FTempToView,
// ScrollTemp, NoResult.
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "results/views/temp_balance_values.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

class QGridLayout;
class QResizeEvent;

namespace kr7 {

class Prompt;
class Texts;
namespace charts {
class BarChartView;
}

struct TempBalanceWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The window's options for the run (UiState::TempBalanceOption).
    Array<float, 1>& TempBalanceOption;
    // The per-class figures of the last calculation; nothing before the first one.
    std::function<std::optional<TempBalanceInputs>()> results;
    // The climate has month values (the Month button) and detailed temperatures (the Day button).
    std::function<bool()> monthValues;
    std::function<bool()> detailedTemperatures;
    // The yearly, monthly and daily balance windows by their menu entries: whether one can open, and
    // opening it.
    std::function<bool(const QString&)> canOpen;
    std::function<void(const QString&)> open;
};

class EnergybalanceTemp : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    // The menu entries of the sibling balance windows.
    static const char* const YearEntry;
    static const char* const MonthEntry;
    static const char* const DayEntry;

    explicit EnergybalanceTemp(TempBalanceWindowContext context, QWidget* parent = nullptr);
    ~EnergybalanceTemp() override;

    // Loads the window from the options and the last calculation and draws it (not shown).
    void Form_Load();
    // A language chosen while the window stands open (it does, opened from the yearly balance): its
    // lists, captions, chart and table in the new language, over the figures it drew.
    void followLanguage() override;

    void DrawEnergyBalance();
    // The table at the temperature of FTempToView.
    void FTempToView_Change();
    float SetDataForTemp(int variable, int FTempI, int DayType, int SortType) const;

    // What the chart draws and the storage figures of the last drawing (for the tests).
    const TempBalanceGrid& grid() const { return grid_; }
    const Array<float, 2>& StorageByClass() const { return StorageByClass_; }
    charts::BarChartView* chart() const { return EnergyBalanceChart; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void ShowTable_Click();
    // The chart of the figures last drawn (grid_), with its captions in the window's language.
    void showChart();
    // The table's heading and column captions, for the unit and the temperature it was filled for.
    void writeTableCaptions(int unit, double temperature);
    // Puts the control panel under the table when the window is tall and wide enough for both,
    // otherwise under the chart at the bottom left.
    void arrangeFrames();
    void Frtemp_Change();
    void Tltemp_Change();
    void All_Click();
    void ScrollTemp_Scroll(int value);
    void switchTo(const char* entry);
    void setLegendSwatch(int shape, std::uint32_t colour, int fillStyle);

    TempBalanceWindowContext c_;
    NumberFields fields_;
    // The table's temperature as the box last gave it, before it was limited to -50..50 °C: a text
    // refused on leaving the box then finds the keystroke that moved the table and takes it back.
    double tableTyped_ = 0;
    bool Loaded = false;
    std::optional<TempBalanceInputs> in_;
    TempBalanceGrid grid_;
    // Whether grid_ holds a drawing, and the unit and the temperature the table was filled for.
    bool chartDrawn_ = false;
    int chartUnit_ = 0;
    int tableUnit_ = 0;
    double tableTemperature_ = 0;
    Array<float, 2> StorageByClass_{{0, 2}, {-100, 100}};

    QGridLayout* frames_ = nullptr;
    QWidget* chartArea_ = nullptr;
    QWidget* ControlFrame = nullptr;
    QWidget* TableFrame = nullptr;
    QPushButton *Year = nullptr, *Month = nullptr, *Day = nullptr, *Cancel = nullptr, *All = nullptr;
    QLineEdit *Frtemp = nullptr, *Tltemp = nullptr, *FTempToView = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QCheckBox* ShowTable = nullptr;
    QScrollBar* ScrollTemp = nullptr;
    QLabel *HeadLine = nullptr, *NoResult = nullptr;
    charts::BarChartView* EnergyBalanceChart = nullptr;
    QLabel* Desc[25] = {};
    QLabel* Shape[25] = {};
    QLabel* DataT[25] = {};
    QLabel* DataT1[25] = {};
    QLabel* DataT2[25] = {};
};

}  // namespace kr7

// The daily energy balance window `EnergybalanceDay`: for every day of the year the balance that the
// last calculation found at the outdoor-temperature class of the day's daytime mean, as one stacked bar
// per day (the seventeen balance parts, the storage that closes the balance, the imbalance), in W/m² or
// kW of the whole building, for the whole day, the day part or the night part. A side table gives the
// balance of a chosen day, each row named by its part: the powers (W/m²) or the day's energies (Wh/m²) of
// the whole day, the day part and the night part. It reads the last calculation and changes nothing of it.
//
// A climate without daily temperatures (no detailed temperature file) gives no chart: the window says so.
// Its texts come from the loaded language and follow a change of language.
//
// Controls (objectName): ChangePeriod_0..2, DayPeriod_0..2, SortOption_0..1, ViewTable, Label4, Text1
// (the day number), EnergyBalanceChart, SerieShow, NoDetailedTemp (the missing-file notice), TableBack
// with HeadLine, the row names RowName_<r> (r = 1..19) and DataT1_<r>, DataT2_<r>, DataT_<r> for the rows
// r = 0..21. A drawing is deferred by
// the one-shot timer Timer (100 ms).
#pragma once

#include "core/ui/form_translation.h"
#include "results/views/energy_balance_items.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kr7 {

struct EnergyBalanceContext;

namespace charts {
class BarChartView;
}

class EnergybalanceDay : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    explicit EnergybalanceDay(EnergyBalanceContext& context, QWidget* parent = nullptr);

    // Takes the part of the day and the unit from the view settings and starts the deferred drawing.
    void Form_Load();
    // Draws the chart for the chosen part of the day and unit; refreshes and shows the table when
    // "Tabell" is ticked.
    void DrawEnergyBalance();
    // Fills the table for the day in the day-number box: that day's balance, as its bar shows it.
    void refreshTable();
    // A bar of a day chosen (day 1..365): the day goes into the box and the table shows.
    void pointActivated(int day);
    // A series chosen (1..19): the table hides and the series' name shows.
    void seriesActivated(int series);
    // The texts of the language now loaded, the chart and the table drawn again in it.
    void followLanguage() override;

    int PeriodIndex = 0;
    int UnitIndex = 0;
    const balance::DayBalance& shown() const { return shown_; }
    charts::BarChartView* chart() const { return chart_; }
    int drawings() const { return drawings_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The table's row names in the loaded language.
    void nameRows();
    void ChangePeriod_Click(int index);
    void deferDrawing();
    int chosenDay() const;
    // The day box left: a text that is no day number is refused with a message, and the box shows
    // the day it showed before.
    void checkDayNumber();
    QString text(int n) const;
    bool hasDailyTemperatures() const;

    EnergyBalanceContext& c_;
    balance::DayBalanceInputs inputs_;
    balance::DayBalance shown_;
    int drawings_ = 0;
    bool filling_ = false;
    // The day box's last accepted text: "-" or empty (day 0), or a number.
    QString dayText_ = QStringLiteral("-");
    bool refusingDay_ = false;
    bool drawn_ = false;
    bool tableFilled_ = false;
    int shownSeries_ = 0;
    charts::BarChartView* chart_ = nullptr;
    QRadioButton* DayPeriod[3] = {};
    QRadioButton* SortOption[2] = {};
    QCheckBox* ViewTable = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* SerieShow = nullptr;
    QLabel* NoDetailedTemp = nullptr;
    QFrame* TableBack = nullptr;
    QLabel* HeadLine = nullptr;
    QLabel* RowName[balance::DaySeriesCount + 1] = {};
    QLabel* DataT1[22] = {};
    QLabel* DataT2[22] = {};
    QLabel* DataT[22] = {};
    QTimer* Timer = nullptr;
};

}  // namespace kr7

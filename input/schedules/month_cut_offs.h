// The monthly operating-times window: for every calendar month, how much of it the building as a whole
// and each kind of use is in operation, entered in percent or in days. Rows can copy other rows, a
// period panel writes a break or an operating period given by dates, and every row shows its months as
// bars. OK stores the tables and recalculates; Cancel changes nothing.
#pragma once

#include "input/schedules/schedule_host.h"
#include "core/ui/number_fields.h"
#include "model/schedules/month_periods.h"
#include "output/reports/month_cut_offs_page.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;

// Printing of the monthly operating times (the print engine and the printed page); MonthPrint is the
// program's own.
class MonthPrintHooks {
public:
    virtual ~MonthPrintHooks() = default;
    virtual bool printerInstalled() const { return false; }
    // Prints the page as one document: the window's values as typed, in the window's unit.
    virtual void PrintMonthCutOffs(const MonthCutOffsTexts& window, const MonthDistrubTables& stored)
    {
        (void)window;
        (void)stored;
    }
};

class MonthCutOffs : public QWidget {
    Q_OBJECT
public:
    MonthCutOffs(Prompt& prompt, const Texts& texts, ScheduleWindowsHost& host, MonthDistrubTables& tables,
                 MonthPrintHooks* print = nullptr, QWidget* parent = nullptr);

    // Fills the window from the tables and shows it.
    void Show();

    // The month box of a row (0..8) and month (0 total, 1..12), nothing for other rows.
    QLineEdit* TextArea(int row, int month) const;
    int ShownUnit() const { return ShownUnit_; }
    std::int16_t PeriodMode() const { return PeriodMode_; }
    // The bar of a month of a row (Shape_1 .. Shape_12).
    QFrame* Select_Shape(int month, int row) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void Form_Load();
    void ChckTpart(int row, int month);
    void Kopia_Click(int row);
    void Reset_Click(int row);
    void Inputdata_MouseUp(int index);
    void Ok_Click(int index);
    void Cancel_Click();
    void DrawShape(int row, int unit);
    void openPeriod(int mode);
    void Ok_u_Click();
    void Print_Click();
    void finish();
    void declareNumberFields();
    void placePeriodPanel();
    int unitIndex() const;
    // The value a month box stands for: its text when that is accepted, else the working copy.
    double monthValue(int row, int month) const;

    Prompt& prompt_;
    const Texts& texts_;
    ScheduleWindowsHost& host_;
    MonthDistrubTables& tables_;
    MonthPrintHooks* print_;

    Array<float, 3> WorkMonthTable_{{0, 1}, {0, 10}, {0, 12}};
    Array<std::int16_t, 1> SavedControl_{{0, 10}};
    int Loaded_ = 0;
    int ShownUnit_ = 1;
    std::int16_t PeriodMode_ = 1;
    int changing_ = 0;

    std::array<std::array<QLineEdit*, 13>, 9> TPart_{};
    std::array<QComboBox*, 9> Kopia_{};
    std::array<QFrame*, 9> ShowSelection_{};
    std::array<std::array<QFrame*, 13>, 9> Shape_{};
    std::array<QRadioButton*, 2> Inputdata_{};
    QFrame* UPic_ = nullptr;
    QLabel* FText_ = nullptr;
    std::array<QLineEdit*, 4> Dates_{};
    std::array<QCheckBox*, 7> SelectIt_{};
    std::array<double, 4> dates_{6, 6, 6, 6};  // the period's dates as last applied
    NumberFields monthFields_;
    NumberFields dateFields_;
};

}  // namespace kr7

// The monthly results table (window "MonthData"): the results of the latest calculation by month and for
// the year, as energy or mean power in the chosen unit or as money, for the whole day or one of its
// parts, grouped into heat, electricity, cooling, free heat, the production units and the totals that the
// "EL" boxes compose. A panel takes the days of operation per month for a table over part of the year.
// The table is exported to an Excel workbook and printed as the sheet "Månadsdata", both with the texts
// the window shows. The window changes nothing of the project.
#pragma once

#include "core/ui/form_translation.h"
#include "results/month/month_data_print.h"
#include "results/month/month_table_values.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class MonthResultGrid;
class NumberFields;
class PrintEngine;
class DetailedData_Class;
class Primärenergi;
class ProgramSettings;
class Prompt;
class ResultatClass;
class Texts;
struct SheetHeaderSource;

// What the table reads of the latest calculation and the project, at each build.
struct MonthTableInputs {
    const ResultatClass* CalcResult = nullptr;
    const MonthResultGrid* MonthResults = nullptr;
    const Primärenergi* heat = nullptr;   // the heat-production model of the calculation
    bool HolidayDiffers = false;           // holidays calculated as a day type of their own
    float Kr_Totalyta = 0.0f;
    std::int16_t USERDAY_I = 1;
    std::int16_t HVACDAY = 0;              // the climate-control system differs on holidays (1)
    float Kr_CoolFactor1 = 1.0f;           // cooling factors of the two day types
    float Kr_CoolFactor2 = 1.0f;
};

struct MonthDataContext {
    Prompt& prompt;
    const Texts& texts;
    ProgramSettings& settings;
    // The latest calculation; nothing before the first one (the table then shows zeros).
    std::function<std::optional<MonthTableInputs>()> inputs;
    // Printing: the engine and the sheet header's source at the time of the print.
    PrintEngine* engine = nullptr;
    std::function<SheetHeaderSource()> header;
};

// One cell writer of the export: the sheet the table goes to (a workbook sheet in the program, a record
// in tests).
struct MonthSheetWriter {
    std::function<void(int row, int column, const QString& text)> text;
    std::function<void(int row, int column, double value)> number;
};

class MonthData : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    // choice: the run's record of the window's choices, which outlives the window.
    MonthData(MonthDataContext context, MonthTableChoice& choice, QWidget* parent = nullptr);
    ~MonthData() override;

    // Loading: the table type "Månadsdata", the state of the cooling "EL" box, the operating days and the
    // first build.
    void load();
    // Builds the table for the chosen options from the latest calculation.
    void dataval();
    // After a change of language: an open table composes its headings, unit rows and corner again.
    void followLanguage() override;

    // The value label of a row (0..25, 36, 37, 38) and column 0..12; null for any other row.
    QLabel* TextPlace(int row, int column) const;
    const MonthTableValues& values() const { return values_; }
    // The days of operation of months 1..12 (index 0: the year's sum): each month's days as typed in the
    // panel, the last that were a number of days for the month.
    const std::array<float, 13>& operatingDays() const { return days_; }

    // The export: asks for a workbook file and writes the shown table into it.
    void Export_Click();
    // The sheet "Månadsdata": header, the chosen options and the table, to the printer or the preview,
    // printed by a print page of its own; while that page is loaded a request only brings it to the front.
    void Print_Click();
    MonthDataPrint* printPage() const { return printPage_.data(); }

    // The workbook sheet of the shown table (row 1 the headings, rows 2.. the table rows as shown).
    void fillSheet(const MonthSheetWriter& writer) const;

private:
    // The figures of a table for the choices, the "EL" boxes and the operating days, from the latest
    // calculation with the group figures of copy; the number of production units shown, or nothing before
    // a calculation.
    struct Built {
        int units = 0;
        const Primärenergi* heat = nullptr;
        bool solarCells = false;  // the heat production holds a solar-cell unit
    };
    Built compute(const MonthTableChoice& choice, const std::array<bool, 5>& isEl, const std::array<float, 13>& days,
                  const MonthResultGrid* copy, DetailedData_Class& detailed, MonthTableValues& values) const;
    // What the texts of the table shown are composed of, as it was built: a change of language composes
    // them again in the new language and leaves the figures as they were built.
    struct Composed {
        bool built = false;
        std::int32_t useEnergyCost = 0;
        QString energyCostSort;
        int units = 0;                      // production units shown (at most two)
        std::array<QString, 2> unitNames;   // their own names; empty for a unit without one
        bool twoUnits = false;              // the heat production holds more than one unit
        bool unitData = false;              // the names are the user's (a heat production was read)
    };
    Composed composedOf(const Built& built) const;
    // The titles of the production units' rows: each unit's own name before what the row holds.
    QString unitRowTitle(int row, const Composed& composed) const;
    void build();
    void buildTable(QWidget* table);
    void buildDaysPanel(QWidget* panel);
    void unitRows();
    // The corner, the column headings and the units' row titles in the loaded language, from what the
    // table shown was built with.
    void composeTexts();
    void setRowVisible(int row, bool visible);
    void storeDays();
    void updateDaysTotal();
    // The window's detailed table, made on first use.
    DetailedData_Class& detailed();
    // The index of the chosen button of an option array.
    std::int16_t chosen(const char* array) const;
    void selectFromOptions(DetailedData_Class& d) const;
    void storeTotals(DetailedData_Class& d) const;

    MonthDataContext c_;
    MonthTableChoice& choice_;
    MonthTableValues values_;
    std::array<float, 13> days_{};

    std::map<QString, QRadioButton*> options_;
    std::array<QLabel*, 13> heads_{};
    QLabel* corner_ = nullptr;
    std::map<int, QLabel*> titles_;
    std::map<int, QPushButton*> helps_;
    std::map<int, std::array<QLabel*, 13>> cells_;
    std::array<QCheckBox*, 5> isEl_{};
    std::map<int, QLabel*> groupLabels_;
    QWidget* part_ = nullptr;
    QPushButton* partSet_ = nullptr;
    std::array<QLineEdit*, 13> tPart_{};
    std::unique_ptr<NumberFields> dayFields_;
    bool building_ = false;
    Composed composed_;
    std::unique_ptr<DetailedData_Class> detailed_;
    std::unique_ptr<DetailedData_Class> printDetailed_;  // the print layout's own
    // The window's copy of the month results, taken when it loads; the year table's groups read it.
    std::unique_ptr<MonthResultGrid> copy_;
    // The print page while it is loaded (it deletes itself when its timer closes it).
    QPointer<MonthDataPrint> printPage_;
};

// A caption read as the export reads numbers: every comma is a decimal point, blanks are skipped, the
// leading number counts and a text without one gives 0 ("12345,6" gives 12345.6, "1 234,5" 1234.5).
double MonthCaptionNumber(const QString& caption);

// Opens the monthly table: one window, made on first use and kept; each opening loads it again.
class MonthTableWindows {
public:
    MonthTableWindows(MonthDataContext context, QWidget* mainWindow);
    ~MonthTableWindows();
    void open();
    MonthData* window() const { return window_.get(); }
    MonthTableChoice& choice() { return choice_; }

private:
    MonthDataContext c_;
    QWidget* mainWindow_;
    MonthTableChoice choice_;
    std::unique_ptr<MonthData> window_;
};

class WindowOpeners;
// The main window's entry "mnuMonthValues" opens the table.
void registerMonthTableWindows(WindowOpeners& openers, MonthTableWindows& windows);

}  // namespace kr7

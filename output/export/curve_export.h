// The curve export: result curves of the last calculation as tables against the outdoor-temperature
// class (for the whole year and for chosen months) or day by day over the year, up to eight chosen
// quantities for the whole day, the day part and the night part. The tables are built here without a
// window; the curve export window sends them to the clipboard, a text file or a new workbook, or shows
// one block as a diagram. Nothing is calculated anew: the export reads the tables the run left.
//
// A class t stands for the outdoor temperature t / 2 °C. Period 0 is the whole day (24 hours), 1 the day
// part (10 hours), 2 the night part (14 hours). A week has 5 weekdays and 2 holidays.
#pragma once

#include "core/base/array.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>

namespace kr7 {

class Texts;
namespace office {
class Sheet;
}

// The run's tables the quantities are read from; a missing table reads as 0. Day types are 1 (weekday)
// and 2 (holiday); the class is the last index of every class table.
struct CurveTables {
    const Array<float, 2>* Kv_FikHours = nullptr;        // hours of the class (period 0..2, class)
    const Array<float, 2>* Kv_MeanOutTemp = nullptr;     // mean outdoor temperature of the class (period 1..2)
    const Array<float, 3>* Lv_InDoorTempCase = nullptr;  // (day type, plane -2..2, class): 1, 2 the periods,
                                                         // -1 lowest, 0 highest indoor temperature
    const Array<float, 3>* Lv_InDoorTempFreq = nullptr;  // (day type, plane -2..2, class): -1 day, -2 night
    const Array<float, 3>* Lv_SupplyAirTemp = nullptr;   // (day type, plane -2..2, class)
    const Array<float, 3>* Lv_AirFlowCase = nullptr;     // (day type, period 1..2, class), l/s per m²
    const Array<float, 3>* Lv_BalansTemp = nullptr;      // (day type, part 0..1, class)
    const Array<float, 3>* Lv_CoilInTemp = nullptr;      // air entering the heating coil (day type, period, class)
    const Array<float, 4>* Kr_ClassHeatPower = nullptr;  // (day type, kind 0..3, period, class), W/m²
    const Array<float, 4>* Kr_ClassCoolPower = nullptr;  // (day type, kind 0..1, period, class), W/m²
    const Array<float, 4>* Lv_PowerSet = nullptr;        // internal gains (day type, kind 0..4, period, class)
    // What each production unit did (day type)(unit 1..26, slot 1..6, period, class), already W/m².
    const Array<Array<float, 4>, 1>* Kvi_HeatGenW = nullptr;
    // Hot water (day type, quantity + 6 × period, class), per m² of floor.
    const Array<float, 3>* HotWaterClassTable = nullptr;
    const Array<float, 3>* Kv_MonthShare = nullptr;      // (plane 0, month 0..12, class)
};

struct CurveSources {
    const Texts* texts = nullptr;
    QLocale locale = QLocale::system();
    CurveTables tables;
    QStringList unitNames;  // the production units 1..N of the heat-production model
    int minClass = 0;       // the lowest and the highest outdoor class of the climate
    int maxClass = -1;
    bool weekdayHolidaySplit = false;
    // The climate's day-by-day temperatures: the number of days it holds and the temperature of day d
    // (0 the first day of the year) for part 1 (day part, also used for the whole day) or 2 (night part).
    bool detailedTemperatures = false;
    int dayCount = 0;
    std::function<float(int part, int day)> dayTemperature;
};

// What the user chose in the window.
struct CurveChoice {
    std::array<int, 4> periods{0, 0, 0, 1};  // "Dygn", "Dag", "Natt", "Dag och Natt": 1 ticked
    int reference = 0;                       // 0 the class's outdoor temperature, 1 its mean temperature
    std::array<int, 8> columns{};            // list index of each column, 0 none
    std::array<int, 9> weekPeriods{-1, -1, -1, -1, -1, -1, -1, -1, -1};  // reference, then columns 1..8
    bool energy = false;
    std::array<int, 14> blocks{};            // "Årsdata", "Dagar", the twelve months: 1 ticked
    std::array<QString, 14> captions;        // the block boxes' captions (the block titles)
};

// One cell: its text, and whether a workbook keeps it as text (titles, headers, dates) or as a number.
struct CurveCell {
    QString text;
    bool isText = false;
    bool operator==(const CurveCell&) const = default;
};
using CurveRow = QList<CurveCell>;

// The entries of every column list: 21 fixed quantities, six per production unit, five of hot water.
// firstHotWaterIndex gets the index of the first hot-water entry.
QStringList CurveQuantityList(const Texts& texts, const QStringList& unitNames, int* firstHotWaterIndex);
// The value of a weekday and a holiday value for a week period: 0 the week's mean, 1 none (-9999),
// 2 the weekday, 3 the holiday, -1 (no weekday/holiday split) the weekday.
float CurveWeekValue(float weekday, float holiday, int weekPeriod);
// The separator of the text outputs by the chosen option 0..8 (Tab, blank, ",", ";", ":", ".", "-",
// "/", the first character of the user's own text).
QString CurveSeparator(int option, const QString& own);
// The rows as text: every cell followed by the separator, every row by the line end.
QString CurveText(const QList<CurveRow>& rows, const QString& separator, const QString& lineEnd);
// The rows into a sheet from cell A1: text cells as text, the others as numbers (a decimal comma read
// as a point; a text without a leading number is 0).
void FillCurveSheet(office::Sheet& sheet, const QList<CurveRow>& rows);

class CurveExport {
public:
    static constexpr int DaysBlock = 1;
    static constexpr int LastUnitIndex = 50;  // entries beyond are written "?.?"

    CurveExport(const CurveSources& sources, const CurveChoice& choice);

    int FirstHotWaterIndex() const { return firstHotWater_; }
    // The header of a quantity, with its unit; "[W/m²]" becomes the energy unit of the block when the
    // energy is asked for.
    QString GetHeader(int n) const;
    // The value of column c (0..7) for period 1 or 2 and the class of x (rounded, halves to even).
    float GetValue(int p, double x, int c) const;

    // Starts block box i: its month, the hours per unit of class share and empty duration sums.
    void StartBlock(int box);
    // One period group of a row: the reference cell and one cell per chosen column.
    void SetDataFPeriod(int p, double x, CurveRow& row);

    // The whole export: each ticked block with its title row, two header rows and its data rows. The
    // message is told when the days are asked for and the climate has none.
    QList<CurveRow> Rows(const std::function<void(const QString&)>& message);
    // The block of one box as the preview shows it: a header row and the data rows, the day part and the
    // night part only.
    QList<CurveRow> PreviewRows(int box, const std::function<void(const QString&)>& message);

    int BlockMonth() const { return blockMonth_; }

private:
    const CurveSources& s_;
    const CurveChoice& c_;
    int firstHotWater_ = 0;
    int currentBlockBox_ = 0;
    int blockMonth_ = 0;
    std::array<float, 3> periodHours_{0, 0, 0};
    // The running duration sums of the block, one pair (day part, night part) per column and period group.
    std::map<std::pair<int, int>, std::array<double, 3>> cumulative_;

    QString T(int n) const;
    bool groupShown(int p) const;
    int chosenCount() const;
    float share(int p, int t) const;
    float monthShare(int t) const;
    float classTemperature(int p, int t) const;
    float pairValue(int i, int d, int p, int t) const;
    QString number(double value, const char* pattern) const;
    void headerRows(int box, QList<CurveRow>& rows) const;
    void dataRows(int box, bool preview, QList<CurveRow>& rows, const std::function<void(const QString&)>& message);
    int dayRows() const;
    QString dateText(int day) const;
};

}  // namespace kr7

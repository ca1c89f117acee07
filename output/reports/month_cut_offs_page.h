// The printed page of the monthly operating times ("Månadsdrifttider"): for the whole building and six
// kinds of use (lighting, persons, machines, solar radiation, hot water, external electrical users) a
// row of thirteen values (the year, then January to December) in percent of the month or in days, and a
// small bar chart of the twelve months. The values come either from the monthly window as typed or from
// the project's stored tables.
#pragma once

#include "output/reports/sheet_header.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {

class PrintEngine;
struct MonthDistrubTables;

// The monthly window's values as the user sees them: text of row r (0 the year, 1..12 the months) and
// kind k (0 the whole building, 1..6 the kinds of use), and its unit choice.
struct MonthCutOffsTexts {
    std::array<std::array<QString, 7>, 13> TPart;
    bool percent = true;  // "i procent [%]" chosen; otherwise "dagar"
};

// The print twin of the monthly window: a chart area of 6.46 by 0.45 cm (in twips) with the bars
// Shape_1 .. Shape_12 of the months, drawn in that order. It is never shown; the bars keep the geometry
// of the last chart drawn.
class MonthCutOffs_Print {
public:
    // One bar, in twips of the chart area.
    class Shape {
    public:
        double Left() const { return left_; }
        double Top() const { return top_; }
        double Width() const { return width_; }
        double Height() const { return height_; }
        void setLeft(double v) { left_ = v; }
        void setTop(double v) { top_ = v; }
        // A negative size is refused with the invalid-value error (380).
        void setWidth(double v);
        void setHeight(double v);

    private:
        double left_ = 0;
        double top_ = 0;
        double width_ = 0;
        double height_ = 0;
    };

    static constexpr double WidthCm = 6.46;
    static constexpr double HeightCm = 0.45;

    // The inner size of the chart area `ShowSelection`(0), in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Shape_m (m = 1..12), element 0.
    Shape& shape(int month);
    // The chart area with its bars: red ground, green bars, clipped to the area.
    QImage picture() const;

private:
    std::array<Shape, 13> shapes_{};
};

// The page routine with its print twin, which it creates on first use and keeps.
class MonthCutOffsPage {
public:
    explicit MonthCutOffsPage(PrintEngine& engine);
    ~MonthCutOffsPage();

    // Draws the page on the current print target; it starts no job and ends no document. `source` 0
    // prints `window` as typed with the window's unit; any other source prints the stored tables. An
    // error ends the page where it happens with a message titled "PRINTOUT MONTHCUTOFFS"; what was
    // drawn stays, so the caller still ends the document.
    void PrintoutMonthCutOffs(std::int16_t source, const SheetHeaderSource& header, const MonthCutOffsTexts* window,
                              const MonthDistrubTables* stored);

    // The bar of a month: Shape_1 .. Shape_11 for months 1 to 11, Shape_12 for 12 and any other number.
    MonthCutOffs_Print::Shape& MonthBarShape(int month, int element = 0);
    bool hasPrintTwin() const { return bool(twin_); }
    MonthCutOffs_Print& printTwin();

private:
    void drawPage(std::int16_t source, const SheetHeaderSource& header, const MonthCutOffsTexts* window,
                  const MonthDistrubTables* stored);

    PrintEngine& engine_;
    std::unique_ptr<MonthCutOffs_Print> twin_;
};

// The page's values and unit from a source: 0 the window's texts as typed, any other the stored tables,
// each number in the standard text of a Single.
MonthCutOffsTexts monthPageValues(std::int16_t source, const MonthCutOffsTexts* window,
                                  const MonthDistrubTables* stored);
// The full scale of a month (1..12) in the unit: 100 %, or the month's days of a non-leap year.
double monthFullScale(bool percent, int month);

}  // namespace kr7

// The daily pattern view: for one outdoor-temperature class of the current day type, the course of the
// indoor temperature through the day as the last calculation described it (up to two segments in the
// day part, 08:00-18:00, and two in the night part), drawn between the indoor-temperature limits, with
// the segments' figures in a table and the day and night means. One calculated state can be kept as a
// reference and drawn in yellow beside the current one. The view calculates nothing.
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"
#include "engine/hvac/day_course_tables.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class PictureBox;
class Texts;
struct RunTables;

// The top and bottom of the temperature axis from the room temperatures' highest (hi) and lowest (lo)
// value: the next ten above hi and the ten below lo, always at least one step away.
std::array<float, 2> PatternAxisLimits(float hi, float lo);
// The grid step of an axis span (max - min): 1 below 20, 5 below 40, else 10.
int PatternGridStep(double span);
// The class of an outdoor temperature picked on the scale, from the classes' day and night temperatures
// ClassTemp(day part 1..2, class); nothing when no pass finds one.
std::optional<int> PatternClassOfTemperature(const Array<float, 2>& ClassTemp, float Q);
// Stores the current state as the reference: period 1's night-cooling mark and the records of periods
// 1..4 of every class, without their static temperature.
void StorePatternReference(const Array<PatternPeriod, 2>& table, Array<PatternPeriod, 2>& reference);

struct DayPatternContext {
    const Texts& texts;
    // The last calculation's tables; null before the first.
    std::function<const RunTables*()> run;
    // The current day type (1 workday, 2 weekend).
    std::function<int()> userDay;
    // The set point and the highest and lowest allowed indoor temperature of the day type's daytime.
    std::function<std::array<float, 3>(int)> limits;
    // The reference copy, kept for the run of the program.
    Array<PatternPeriod, 2>* reference = nullptr;
};

class ShowPattern : public QWidget, public LanguageFollower {
public:
    explicit ShowPattern(DayPatternContext context, QWidget* parent = nullptr);

    // Sets the temperature axis from the room temperatures of the calculation; draws nothing.
    void Form_Load();
    // Draws class c (rounded half to even) on the chart and fills the table; a class outside the tables
    // draws nothing.
    void rita(double c);
    void Qtemp_Change();
    void stega_Click();
    void Store1_Click();
    void nollställ_Click();
    // The segment table holds one text of the language, "not used" for a segment not computed: after a
    // change of language it shows it in the new one, with the figures drawn, nothing drawn again.
    void followLanguage() override;

    PictureBox& Graf() const { return *graf_; }

private:
    void drawSegment(int mode, int q, int c, std::uint32_t colour, const Array<PatternPeriod, 2>& table);
    // The table column of segment q of class c; false when the segment has none.
    bool writeSegmentTexts(int q, int c, const Array<PatternPeriod, 2>& table);
    double number(const QLineEdit* box) const;

    DayPatternContext c_;
    PictureBox* strip_ = nullptr;
    PictureBox* graf_ = nullptr;
    QLineEdit* qtemp_ = nullptr;
    QLineEdit* ftempiin_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLineEdit* min_ = nullptr;
    QWidget* showit_ = nullptr;
    QLabel* nattkyl1_ = nullptr;
    QLabel* nattkyl2_ = nullptr;
    std::array<QLineEdit*, 4> nrtex_{}, aver_{}, st_{}, starttemp_{}, stopptemp_{}, totemp_{}, kurvf_{};
    std::array<QLineEdit*, 2> medel_{}, sttemp_{};
    QCheckBox* drawRef_ = nullptr;
    QCheckBox* nollställ_ = nullptr;
    // The chart has its hours-and-degrees coordinates (set by the first clearing).
    bool chartSet_ = false;
    // The table columns that show the text of a segment not computed.
    std::array<bool, 4> emptyShown_{};
    QLineEdit* steg1_ = nullptr;
    QLineEdit* steg2_ = nullptr;
};

}  // namespace kr7

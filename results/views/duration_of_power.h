// The power duration window: for how many hours of the year the building needs at least a given heating
// or cooling power, drawn from the last calculation for a chosen part of the year, of the day and of the
// week, as a step line of the totals or as stacked bands of the kinds, with automatic or fixed scales.
// It prints the graph and the table of the classes and exports the table to a workbook. Its display
// settings live for the run: the window takes them when it opens and keeps what it shows on "Ok".
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "engine/driver/power_duration.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace kr7 {

class PictureBox;
class PrintEngine;
class Prompt;
class Texts;
struct SheetHeaderSource;

// The display settings of the power duration window, kept for the run (not filed).
struct DurationOfPower_Class {
    std::int16_t type_of_power = 0;
    std::int16_t Sort = 0;
    std::int16_t part_of_year = 0;
    std::int16_t part_of_day = 0;
    std::int16_t part_of_week = 0;
    std::int16_t show_largest_to_left = 1;
    std::int16_t fix_timescale = 0;
    float Timescale = 0;
    std::int16_t fix_valuescale = 0;
    float Valuescale = 0;
    // Months 1..12 of the own part of the year, per cent.
    std::array<float, 13> PercentDay = filled(100);
    std::array<float, 13> PercentNight = filled(100);
    // The band colours (colour numbers): yellow, green, light orange.
    std::array<std::uint32_t, 3> color{0xFFFF, 0xC000, 0x80C0FF};
    // The window's outer size, twips.
    std::int32_t Width = 12195;
    std::int32_t Height = 8325;

    bool operator==(const DurationOfPower_Class&) const = default;

private:
    static std::array<float, 13> filled(float v)
    {
        std::array<float, 13> a{};
        a.fill(v);
        return a;
    }
};

struct PowerDurationWindowContext {
    Prompt& prompt;
    const Texts& texts;
    DurationOfPower_Class& settings;
    // The tables of the last calculation with the project's floor area.
    std::function<PowerDurationInputs()> results;
    // Printing: the run's print engine and the project block of the page header.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // The colour dialog, preselected; nothing when the user cancels it.
    std::function<std::optional<std::uint32_t>(std::uint32_t)> chooseColor;
    // A mouse button pressed on an empty part of the window: the right one opens the language text tool
    // on the window (true when it did).
    std::function<bool(const QMouseEvent&, QWidget&)> languageTool;
    // Translates the window from its own language file when it has one (the files the language text tool
    // makes).
    std::function<void(QWidget&)> windowTexts;
};

class DurationOfPower : public QDialog, public LanguageFollower {
public:
    explicit DurationOfPower(PowerDurationWindowContext context, QWidget* parent = nullptr);
    ~DurationOfPower() override;

    // Fills the window from the run's settings and shows it.
    void Form_Load();
    // A window left open over a language switch names its lists, the kinds and the graph's labels in the
    // new language, with the same choices.
    void followLanguage() override;

    // The per-class powers of the current selection and the hours of a class in it.
    void SetPrimP();
    float PeriodHours(int t) const;
    // Draws the curve of the current selection on the window's graph or the print box.
    void DrawDuration(PictureBox& box);
    PowerDurationSelection selection() const;
    PowerDuration& data() { return data_; }
    // The number of classes the last drawing placed.
    std::int16_t PointCount = 0;

    void PrintGraph_Click();
    void PrintTable_Click();
    void Export_Click();
    void Template_Click();
    void Ok_Template_Click();
    void Cancel_Template_Click();
    void Ok_Click();
    void Cancel_Click();

    // Rows of the printed table on one page; a longer table goes on.
    static constexpr int TableRowsPerPage = 59;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void redraw();
    void fillLists();
    void TypeOfPower_Click();
    void SortToShow_Click();
    void YearPeriod_Click();
    void Color_Click(int index);
    void showMouse(const QPointF& pixel);
    void PrintRow(double YPos, const std::array<QString, 6>& Text);
    QString selectionLine() const;
    std::array<QString, 3> kindTexts() const;
    QString unitText() const;
    void closeWindow();

    PowerDurationWindowContext c_;
    NumberFields fields_;
    NumberFields templateFields_;
    PowerDuration data_;
    // The window's copy of the run's settings, given back on "Ok".
    DurationOfPower_Class work_;
    // The template panel's copy of the percentages while it is open.
    std::array<float, 13> templateDay_{}, templateNight_{};
    bool FormLoaded = false;
    bool drawing_ = false;

    QStackedWidget* pages_ = nullptr;
    PictureBox* MyCurve = nullptr;
    PictureBox* PrintPB = nullptr;
    QFrame* ShowMouse = nullptr;
    QLabel* XLabel = nullptr;
    QLabel* YLabel = nullptr;
    QTimer* ShowMouseTimer = nullptr;
    QFrame* NoValuPic = nullptr;
    QLabel* NoValuPicLabel = nullptr;
    std::array<QLabel*, 10> Label{};
    QComboBox* TypeOfPower = nullptr;
    QComboBox* SortToShow = nullptr;
    QComboBox* YearPeriod = nullptr;
    QComboBox* DayPeriod = nullptr;
    QComboBox* WeekPeriod = nullptr;
    QPushButton* Template = nullptr;
    QCheckBox* FixTimescale = nullptr;
    QCheckBox* FixValuescale = nullptr;
    QLineEdit* Timescale = nullptr;
    QLineEdit* Valuescale = nullptr;
    QLabel* TimeScaleSort = nullptr;
    QLabel* Valuesort = nullptr;
    std::array<QPushButton*, 3> Color{};
    QCheckBox* ShowEndPart = nullptr;
    std::array<QLabel*, 12> Monthlabel{};
    std::array<QLineEdit*, 12> PercentDay{};
    std::array<QLineEdit*, 12> PercentNight{};
};

}  // namespace kr7

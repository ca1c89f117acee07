// Three small windows over the indoor temperatures and the climate's hours: the mean indoor temperatures
// of a chosen period by day type and day part (IndoorTempAverageShow), the climate's hours of one
// outdoor-temperature class at five damping levels (koll), and the dialog that edits the twelve allowed
// indoor temperatures of the climate-control system (KlomatTemperaturer).
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;
struct RunTables;

struct IndoorViewsContext {
    Prompt& prompt;
    const Texts& texts;
    ProjectModel& project;
    // The tables of the last calculation; nothing before the first.
    std::function<const RunTables*()> results;
    // The allowed indoor temperatures were confirmed: name the origin and calculate twice, stamping the
    // project when a limit changed.
    std::function<void(const QString& origin, bool changed)> limitsStored;
};

class IndoorTempAverageShow : public QDialog, public LanguageFollower {
public:
    explicit IndoorTempAverageShow(IndoorViewsContext context, QWidget* parent = nullptr);

    void Form_Load();
    // Shows the means of the chosen period.
    void showPeriod();
    // A window left open over a language switch names its periods and the heading of the chosen one in
    // the new language; the means it shows stay those it showed.
    void followLanguage() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Each time the window becomes active the weekday and holiday columns follow the last calculation.
    void changeEvent(QEvent* event) override;

private:
    void Form_Activate();
    void fillPeriods();
    QString periodHeading(int p) const;
    IndoorViewsContext c_;
    QComboBox* PeriodInd = nullptr;
    QCheckBox* dec = nullptr;
    std::array<QLabel*, 3> Head{};
    std::array<QLabel*, 9> Value{};
};

class koll : public QDialog {
public:
    explicit koll(IndoorViewsContext context, QWidget* parent = nullptr);

    void Form_Load();
    void HScroll1_Change();
    // The background of an hour box by its value.
    static QColor colourOf(double hours);

private:
    IndoorViewsContext c_;
    QScrollBar* HScroll1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLineEdit*, 10> Text2{};
    std::array<QLineEdit*, 2> Text3{};
};

class KlomatTemperaturer : public QDialog {
public:
    explicit KlomatTemperaturer(IndoorViewsContext context, QWidget* parent = nullptr);

    void Form_Load();
    void Ok_Click();

private:
    float& variable(int index) const;
    IndoorViewsContext c_;
    NumberFields fields_;
    // The dialog's copy of the twelve limits, given to the project on Ok.
    std::array<float, 12> work_{};
    std::array<float, 12> loaded_{};
    std::array<QLineEdit*, 12> Value{};
    std::array<QLabel*, 3> Label1{};
    std::array<QWidget*, 4> holidayHeads_{};
};

}  // namespace kr7

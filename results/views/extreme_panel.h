// The extreme-value panel that the two windows of the indoor extremes share: for one value kind
// (outdoor, damped outdoor or indoor temperature, solar gain) the highest and lowest value of the day
// part and of the night part, and for five limits either the hours per year at or above each level or
// the level reached during each number of hours, from the last calculation. The limits are the
// program's settings: a limit the user types is kept there at once.
#pragma once

#include "core/ui/number_fields.h"
#include "engine/driver/extreme_temperatures.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QGridLayout;

namespace kr7 {

class ProgramSettings;
class Prompt;
class Texts;
struct RunTables;

struct ExtremeWindowContext {
    Prompt& prompt;
    const Texts& texts;
    ProgramSettings& settings;
    // The tables of the last calculation; nothing before the first.
    std::function<const RunTables*()> results;
    // The day type the windows show (1 weekday, 2 holiday).
    std::function<std::int16_t()> dayType;
    // The internal gains or the climate-control system have settings of their own for holidays.
    std::function<bool()> dayTypesApart;
    // Centres a window over the main window.
    std::function<void(QWidget&)> centerInMain;
};

class ExtremePanelWindow : public QDialog {
public:
    ExtremePanelWindow(ExtremeWindowContext context, const QString& name, QWidget* parent);

    // Opens the window on indoor temperature in level mode with the stored limits, then activates it.
    // False, after saying so, when nothing has been calculated yet.
    bool Form_Load();
    // The window is shown or its twin closed: activated, then back on indoor temperature with the default
    // limits of the mode.
    void Form_Activate();
    // Whenever the window becomes active: translated and centred over the main window. The limits the user
    // typed stay.
    virtual void activated();

    void Fixlimit_Click(int index);
    void Typeofvalues_Click(int index);
    // A limit changed: kept in the settings when it is a number, and everything shown again.
    void inputv_Change(int index);

    std::int16_t ValueKind = 2;
    std::int16_t FixMode = 1;

    // The text said when no calculation exists yet.
    static constexpr int NoCalculationText = 5927;

protected:
    // The panel's place in the window's grid: the window puts its own controls around it.
    QGridLayout* panelGrid() const { return grid_; }
    // Runs after every recomputation (the bar chart redraws).
    virtual void panelChanged() {}
    const ExtremeWindowContext& context() const { return c_; }
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    QPushButton* cancel_knapp = nullptr;
    QGroupBox* Knapp_ram = nullptr;

private:
    void build();
    void setCaption(QWidget* control, int textNumber);
    void setModeCaptions(bool forKindSwitch);
    void putLimit(int i, double value);
    void recompute();

    ExtremeWindowContext c_;
    NumberFields fields_;
    QGridLayout* grid_ = nullptr;
    bool putting_ = false;

    std::array<QLabel*, 8> periodid{};
    std::array<QLabel*, 7> Maxbeskr{};
    std::array<QLineEdit*, 2> dvardet{}, nvardet{};
    QGroupBox* temperrertid = nullptr;
    std::array<QRadioButton*, 2> Fixlimit{};
    QGroupBox* timframe = nullptr;
    std::array<QLineEdit*, 5> inputv{};
    std::array<QLineEdit*, 5> dvarde{}, nvarde{}, dvardeh{}, nvardeh{}, dvardev{}, nvardev{};
    QStackedWidget* dayTypeStack_ = nullptr;
    QWidget* HideIt = nullptr;
    std::array<QRadioButton*, 4> Typeofvalues{};
};

}  // namespace kr7

// The plant status view: the air-handling unit and the heat pump of the building drawn as schematics
// with what they do at one outdoor temperature, day type and day part of the last calculation. The
// temperature is typed, scrolled or swept by the animation; the view writes nothing back.
#pragma once

#include "core/ui/form_translation.h"
#include "results/views/plant/plant_panels.h"

#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kr7 {

class PrintEngine;
class Prompt;
class Texts;
struct SheetHeaderSource;

struct PlantStatusContext {
    Prompt& prompt;
    const Texts& texts;
    // The tables of the last calculation; no run tables when nothing has been calculated.
    std::function<PlantTables()> tables;
    // The language tool, opened over the window by the right mouse button.
    std::function<void(QWidget&)> languageTool;
    // The supply duct's wall losses of a day type (1 workday, 2 weekend).
    std::function<DuctLossSettings(int)> ductLosses;
    // Printing: the run's print engine and the project block of the page header.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // Translates the window from its own language file when it has one (the files the language text tool
    // makes).
    std::function<void(QWidget&)> windowTexts;
};

class ShowData : public QWidget, public LanguageFollower {
public:
    explicit ShowData(PlantStatusContext context, QWidget* parent = nullptr);
    ~ShowData() override;

    // Start-up: the window opens at 0 °C, then takes the reference heat and the ventilation layout.
    void Form_Load();
    void Form_Activate();
    void Temp_Change();
    void ShowALL_Click();
    void ShowVent_Click();
    void ShowHP_Click();
    void Demo_Click();
    void Demotimer_Timer();
    void SeePart_MouseMove(int Index);
    void Timer_TurnOffSeePart_Timer();
    void Print_Click();
    // After a change of language an open view writes again, in the new language, the texts it puts
    // together with figures (day type, day part, recovered heat and cold, the circuits' captions) and the
    // animation button's state.
    void followLanguage() override;

    const PlantSelection& selection() const { return sel_; }
    const std::array<float, 3>& ProduceHeat_All() const { return produceHeatAll_; }
    // The weather picture in front (0 warmest .. 9 coldest).
    int shownWeather() const { return weather_; }
    // The state the last print put on paper.
    const PlantSelection& printedState() const { return printed_; }
    std::int16_t SweepDirection = 1;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    QWidget* buildVentPart();
    QWidget* buildHeatPart();
    QString key(int n) const;
    void writeHeat(const PlantHeatFigures& h);

    PlantStatusContext c_;
    PlantTables tables_;
    PlantSelection sel_;
    PlantSelection printed_;
    std::array<float, 3> produceHeatAll_{};
    int weather_ = 0;
    bool activating_ = false;

    QWidget* ventPart_ = nullptr;
    QWidget* heatPart_ = nullptr;
    QPushButton* ShowALL = nullptr;
    QPushButton* ShowVent = nullptr;
    QPushButton* ShowHP = nullptr;
    QLineEdit* Temp = nullptr;
    QLabel* MaxTemp = nullptr;
    QLabel* MinTemp = nullptr;
    QScrollBar* VScrollTemp = nullptr;
    QPushButton* Demo = nullptr;
    QPushButton* Print = nullptr;
    QTimer* Demotimer = nullptr;
    QLabel* DayType_Info = nullptr;
    QLabel* Week_Info = nullptr;
    QGroupBox* DayTypeFrame0 = nullptr;
    std::array<QRadioButton*, 2> Week{};
    std::array<QRadioButton*, 2> DayType{};
    AirHandlingPanel* air_ = nullptr;
    PartDetailBox* SeePart_Frame = nullptr;
    QTimer* Timer_TurnOffSeePart = nullptr;
    PlantBars* HP_VF = nullptr;
    QLabel* HPFValue = nullptr;
    std::array<PlantBars*, 4> hpBars_{};                   // HP_Rad, HP_Vent, HP_VV, HP_Sum
    std::array<std::array<QLabel*, 8>, 4> hpValues_{};     // RadValue, VentValue, VV_Value, Sum_Value
    std::array<QLabel*, 4> circuitCaption_{};              // Label4, Label6, Label7, Label8
    std::array<QLabel*, 3> Max_Value{};
    QLabel* Label12 = nullptr;
};

}  // namespace kr7

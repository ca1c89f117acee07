// The loss panel of the air-handling unit window ("Avancerade indata för förlustberäkning"): the unit drawn
// as an exhaust duct over a supply duct with the heat exchanger between them and the room at their right
// end, the shares of the fans' losses released in each duct section, the two fans' efficiencies, positions
// and motor placements, and the temperature rises the loss calculation gives. It lies over the whole unit
// window while open. Its OK hands the values to the unit window, whose own OK stores them.
#pragma once

#include "core/ui/form_translation.h"
#include "model/hvac/loss_panel.h"

#include <QFrame>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class NumberFields;
class Prompt;
class FanTemperatureRiseTable;
class Texts;
class UnitSchematic;

struct LossPanelOpening {
    int kind = 1;                  // system kind of the day type
    ahu::LossPanelValues values;   // what the panel shows
    QString sfp;                   // the unit's SFP box
    QString supplyTemp;            // the supply-air temperature box, °C
    double efficiency = 0;         // heat-recovery efficiency, %; 0: no exchanger drawn
    QString efficiencyText;        // the same as the window's box shows it
    // The unit window's flows as it shows them, for the temperature-rise table.
    QString maxFlow, hygieneDay, hygieneNight;
    // The temperature view: shown with the program's advanced input; the last calculation's figures of an
    // outdoor-temperature class and day part (1 day, 2 night) of the day type.
    bool showTemperatures = false;
    std::function<ahu::UnitClassTemperatures(int cls, int dayPart)> temperatures;
};

class UnitLossPanel : public QFrame, public LanguageFollower {
public:
    UnitLossPanel(Prompt& prompt, const Texts& texts, QWidget* window);
    ~UnitLossPanel() override;

    void open(const LossPanelOpening& opening);
    // What the panel shows, as its OK hands it on.
    ahu::LossPanelValues values() const;
    QString sfpText() const;
    // The panel's OK: the values and the SFP text.
    std::function<void(const ahu::LossPanelValues&, const QString& sfp)> accepted;
    // The print button: the panel printed on a sheet.
    std::function<void()> print;
    // The unit window's SFP box as it stands now: the motor losses follow it (the SFP windows may set it
    // while the panel is open).
    std::function<QString()> unitSfp;
    // A "?" button of the panel (37, 38) was clicked.
    std::function<void(int button)> help;

    // The loss calculation for the input `index` just typed (0 for any other trigger).
    void CalcUnitLosses(int index);
    // A share box's text changed: the losses are recalculated while that box has the focus.
    void Lees_Change(int i);
    // The temperature view at the outdoor temperature of its box.
    void ShowSeTemp();
    // The image "Visa temperaturer": the fan temperature-rise table, filled from the unit window.
    void Look_Click();
    // The step buttons beside the view's outdoor temperature: 0 half a degree down, 1 up.
    void st_Click(int index);
    // The captions the panel composes (the set point, the exchanger's efficiency, the view's legends) in
    // the language loaded now.
    void followLanguage() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fill(const ahu::LossPanelValues& v);
    void captions();
    void preset(int row);
    QLineEdit* lossBox(QWidget* parent, int i);
    QGroupBox* fanFrame(int fan);
    QWidget* temperatureView();
    QPushButton* helpButton(int k);

    const Texts& texts_;
    std::unique_ptr<NumberFields> fields_;
    int kind_ = 1;
    QString unitSfp_;
    QString supplyTemp_;
    // The supply-air temperature's caption: the set point, or the temperature the zero preset starts from.
    bool setPointCaption_ = true;
    bool opened_ = false;
    QString focusedInput_;
    bool filling_ = false;
    std::array<QLineEdit*, 9> Lees_{};
    std::array<QLabel*, 12> DiffTemp_{};
    QLineEdit* LowLimit_ = nullptr;
    QPushButton* PrintL_ = nullptr;
    std::array<QGroupBox*, 2> InAirFanFrame_{};
    std::array<QLineEdit*, 2> EngEff_{}, FanEff_{};
    std::array<std::array<QRadioButton*, 2>, 2> position_{};
    std::array<std::array<QRadioButton*, 3>, 2> EngHeat_{};
    std::array<QLabel*, 2> positionLabel_{};
    UnitSchematic* schematic_ = nullptr;
    LossPanelOpening opening_;
    FanTemperatureRiseTable* ViewTemp_ = nullptr;
    QWidget* SeTempView_ = nullptr;
    QLineEdit* FtempT_ = nullptr;
    std::array<QRadioButton*, 2> DayS_{};
    std::array<QLabel*, 14> Intemp_{};
    std::array<QLabel*, 8> Uttemp_{};
    std::array<QLabel*, 8> ChTemp_{};
};

}  // namespace kr7

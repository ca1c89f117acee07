// CalculateMaxPower_fromFluid: the power that a flow of air or water carries between two temperatures,
// less defrosting, as a help for the limited source power of a heat-supply unit. It edits the program's
// one calculator, which keeps the values for the rest of the run, and shows the power at each edit. OK
// gives the power in kW for the winter and the summer boxes that are ticked.
#pragma once

#include "core/ui/number_fields.h"
#include "engine/hvac/fluid_power.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

class CalculateMaxPower_fromFluid : public QDialog {
public:
    // `floorArea` gives the project's floor area (m²) when asked.
    CalculateMaxPower_fromFluid(CalculateMaxPFF_Class& calculator, std::function<float()> floorArea, Prompt& prompt,
                                const Texts& texts, QWidget* parent = nullptr);

    // Fills the window from the calculator.
    void Form_Load();
    // Shows the window and waits: the winter and the summer power (kW) to enter, each when ticked.
    std::pair<std::optional<float>, std::optional<float>> Ask();
    void Ok_Click();
    // Cancel, Escape and the close box: the calculator keeps what each box holds, or the box's last
    // number where its text would be refused.
    void reject() override;
    // The language text tool that a right click on the window opens for it.
    void setLanguageTool(std::function<void(QWidget&)> tool) { languageTool_ = std::move(tool); }
    // Translates the window from its own language file when it has one; applied at each opening.
    void setWindowTexts(std::function<void(QWidget&)> translate) { windowTexts_ = std::move(translate); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showResult();

    CalculateMaxPFF_Class& calc_;
    std::function<float()> floorArea_;
    std::function<void(QWidget&)> languageTool_;
    std::function<void(QWidget&)> windowTexts_;
    const Texts& texts_;
    NumberFields fields_;
    bool loading_ = false;
    std::optional<float> winter_, summer_;
    QComboBox *Media_ = nullptr, *Flowsort_ = nullptr, *DefrostingSort_ = nullptr, *ResultSort_ = nullptr;
    QLineEdit *Flow_ = nullptr, *High_temp_ = nullptr, *Low_temp_ = nullptr, *High_temp_moister_ = nullptr,
              *Low_temp_moister_ = nullptr, *Defrosting_ = nullptr, *Effichency_ = nullptr;
    QLabel* Result_ = nullptr;
    QCheckBox *Winter_Check_ = nullptr, *Summer_Check_ = nullptr;
    QPushButton* FetrchFlow_ = nullptr;
};

}  // namespace kr7

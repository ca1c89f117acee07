// AktivnattkylaForm: when active night cooling runs: the outdoor-temperature band, the indoor
// temperature it starts at, the indoor temperature it stops at and what then happens, the limits of the
// supply-air temperature and whether the chiller may run at night. The values are the project's own,
// common to both day types; limits taken from the climate-control system are those of the day type the
// air-handling unit window shows. OK stores them all or nothing; Cancel and the close box store nothing.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>
#include <QSet>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;
struct AktivNattKylaRecord;

// The climate-control system's values the window shows in place of its own, for one day type.
struct NightCoolingSystemLimits {
    float lowestIndoor = 20;    // Lv_MinTillatenTemp(d, 1)
    float highestIndoor = 24;   // Lv_MaxTillatenTemp(d, 1)
    float lowestSupply = 16;    // Kr_SupplyAirTemp_low(d)
    float highestSupply = 18;   // Kr_SupplyAirTemp_high(d)
};

// The sketch of supply-air against outdoor temperature: numbered line segments that the window shows and
// hides by how the limits lie.
class NightCoolingSketch : public QWidget {
public:
    using QWidget::QWidget;
    void setShown(int line, bool shown);
    bool isShown(int line) const { return shown_.contains(line); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSet<int> shown_;
};

class AktivnattkylaForm : public QDialog {
public:
    struct Hooks {
        // The values changed: the project is marked as changed.
        std::function<void()> changed;
        // The window closed, by OK, Cancel or the close box.
        std::function<void()> closed;
        // OK pressed: the next calculation takes a new result set.
        std::function<void()> newInput;
        // Over the middle of the main window when it opens.
        std::function<void(QWidget&)> centerInMain;
    };
    AktivnattkylaForm(AktivNattKylaRecord& record, Hooks hooks, Prompt& prompt, const Texts& texts,
                      QWidget* parent = nullptr);

    // Fills the window from the project's values and the system's limits and shows it (not modal).
    void Show(const NightCoolingSystemLimits& limits);
    void ok_Click();

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void IndoorTempStartSet_Click(int index);
    void IndoorTempMinSet_MouseUp();
    void MinInAirTempSet_MouseUp();
    void MaxInAirTempSet_MouseUp();
    void UseCoolingset_MouseUp();
    void MinInAirTemp_Change();
    void MaxInAirTemp_Change();
    void lostFocus(QLineEdit* box);
    double number(const QLineEdit* box) const;
    void setNumber(QLineEdit* box, double v);

    AktivNattKylaRecord& record_;
    Hooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    NightCoolingSystemLimits limits_;
    bool loading_ = false;
    bool closed_ = true;
    QLineEdit* MinTempUte_ = nullptr;
    QLineEdit* MaxTempUte_ = nullptr;
    std::array<QRadioButton*, 6> IndoorTempStartSet_{};
    QLineEdit* IndoorTempStart_ = nullptr;
    QLineEdit* IndoorTempMin_ = nullptr;
    QCheckBox* IndoorTempMinSet_ = nullptr;
    std::array<QRadioButton*, 2> Lowtempaction_{};
    QCheckBox* UseCoolingset_ = nullptr;
    QLineEdit* MinInAirTemp_ = nullptr;
    QCheckBox* MinInAirTempSet_ = nullptr;
    QLineEdit* MaxInAirTemp_ = nullptr;
    QCheckBox* MaxInAirTempSet_ = nullptr;
    QLabel* Label6_ = nullptr;
    NightCoolingSketch* sketch_ = nullptr;
};

}  // namespace kr7

// Window airing: how far the occupants open the windows as the room gets warm (FönsteröppningarForm), and
// the climate-control window's table of airing increases and switch-offs (extrem). Both read their values
// when they open and store them on OK only, all or nothing; Cancel and the title bar's close store
// nothing. While either is open the climate-control window waits for it.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/project_model.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class Prompt;
class Texts;
class AiringDiagram;

struct AiringHooks {
    std::function<ProjectModel&()> project;
    // The lowest allowed indoor temperature by day of the day type shown, as the project holds it, °C.
    std::function<float()> lowestAllowed;
    std::function<void()> changed;        // OK changed a project value
    std::function<void()> closed;         // the window closed, whichever way
    std::function<void()> openIncreases;  // the table of airing increases
    std::function<void(QWidget&)> centerInMain;  // over the middle of the main window
};

class FönsteröppningarForm : public QDialog, public LanguageFollower {
public:
    FönsteröppningarForm(AiringHooks hooks, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Fills the window from the project and shows it (not modal).
    void Show();
    void Load();
    void ok();
    void reject() override;
    // The caption that names the lowest temperature, in the language chosen while the window is open.
    void followLanguage() override;

private:
    void tempLowChange();
    void drawDiagrams();

    AiringHooks hooks_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    FönsteröppningarRecord work_;
    bool closed_ = true;
    QLineEdit* TempLow_;
    QLineEdit* TempHigh_;
    std::array<QLineEdit*, 4> föd_{};
    std::array<QRadioButton*, 2> tmode_{};
    std::array<AiringDiagram*, 2> diagram_{};
};

// The airing increases (rows 0..2, by outdoor temperature) and switch-offs above 25 °C indoors (rows 3..5:
// machines, persons, lighting) of one day type, day and night, in per cent.
class extrem : public QDialog {
public:
    // table is the climate-control window's working copy (Lv_extrem: day type, part 0 day / 1 night, row).
    extrem(std::function<Array<float, 3>&()> table, std::function<int()> dayType, std::function<void()> closed,
           Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    void Show();
    void ok();
    void reject() override;
    // Where the window opens: its top left corner on the screen (by the button that offers it).
    std::function<QPoint()> place;

private:
    std::function<Array<float, 3>&()> table_;
    std::function<int()> dayType_;
    std::function<void()> closed_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    Array<float, 2> work_{{0, 1}, {0, 5}};
    bool open_ = false;
    std::array<QLineEdit*, 6> vard_{};
    std::array<QLineEdit*, 6> varn_{};
};

}  // namespace kr7

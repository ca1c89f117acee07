// The window of one facade in the simple building input: the facade's wall, windows and doors, each
// section with a list "Unikt värde" / "Samma som fasad n: ..." to take that section's values from
// another facade, and a list that links all three at once. A linked section shows the other facade's
// values and is locked; released, it keeps them to be edited. OK checks every number and stores the
// window into the facade in one step; Cancel and the title bar's close store nothing.
#pragma once

#include "core/ui/binding.h"
#include "core/base/array.h"
#include "core/ui/number_fields.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;
namespace envelope {
class Walls_Class;
}

class Wall_Simple : public QDialog {
public:
    Wall_Simple(envelope::Walls_Class& facades, int wallNr, const Texts& texts, Prompt& prompt, QWidget* parent = nullptr);
    void ok();
    // The "Köldbryggor" button: shows the wall part's thermal-bridge list window (not modal).
    std::function<void()> openThermalBridges;

    // The solar-protection steps of the construction window's working copy (window group -1..4, season
    // 0 winter, 1 summer): the limit temperatures and the direct and diffuse factors. The facade uses
    // group wallNr. temp20 and temp80 are the outdoor temperatures below which 20 % and 80 % of the
    // year's hours lie. Without them the window offers no standard solar protection.
    struct Shading {
        Array<float, 2>* limitTemp = nullptr;
        Array<float, 2>* direct = nullptr;
        Array<float, 2>* diffuse = nullptr;
        float temp20 = 0;
        float temp80 = 10;
        // 1: one parameter set for all facades (the detailed parameters then go to every facade).
        std::int16_t* same = nullptr;
        // The solar-shading window's OK changed a parameter: the project is stamped as changed.
        std::function<void()> changed = {};
    };
    void setShading(Shading shading);
    // A choice of the standard solar protection (0..5, 5 the stored own values): shows the six values;
    // OK stores them.
    void StdSel1_MouseUp(int index);

private:
    // Section 0 is the all-data link, 1 the wall, 2 the windows, 3 the doors.
    void linkChosen(int section);
    void setSectionEnabled(int section, bool enabled);
    QComboBox* linkList(int section) const;

    envelope::Walls_Class& facades_;
    int wallNr_;
    const Texts& texts_;
    Prompt& prompt_;
    NumberFields fields_;
    EditMark loading_;
    QGroupBox* sections_[4] = {};
    QList<QWidget*> sectionControls_[4];
    Shading shading_;
    QWidget* shadingGrid_ = nullptr;
    QWidget* Hideit_ = nullptr;
    QLineEdit* TA_[6] = {};
    // The values chosen, stored by OK: winter direct, winter diffuse, winter limit, summer limit,
    // summer direct, summer diffuse (the order of the boxes).
    std::optional<std::array<float, 6>> chosenShade_;
};

}  // namespace kr7

// The window of one facade in the simple building input: the facade's wall, windows and doors, each
// section with a list "Unikt värde" / "Samma som fasad n: ..." to take that section's values from
// another facade, and a list that links all three at once. A linked section shows the other facade's
// values and is locked; released, it keeps them to be edited. OK checks every number and stores the
// window into the facade in one step; Cancel and the title bar's close store nothing.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/number_fields.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QGroupBox;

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

private:
    // Section 0 is the all-data link, 1 the wall, 2 the windows, 3 the doors.
    void linkChosen(int section);
    void setSectionEnabled(int section, bool enabled);
    QComboBox* linkList(int section) const;

    envelope::Walls_Class& facades_;
    int wallNr_;
    const Texts& texts_;
    NumberFields fields_;
    EditMark loading_;
    QGroupBox* sections_[4] = {};
    QList<QWidget*> sectionControls_[4];
};

}  // namespace kr7

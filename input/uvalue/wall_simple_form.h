// The facade window of the simple building input: one facade's wall, windows and doors, and for each
// value group a list "Unikt värde" / the other facades to take that group's values from. It shows the
// facade when it opens, shows the chosen facade's group when a same-as list changes, and stores the
// window into the facade on OK.
#pragma once

#include "core/ui/binding.h"

#include <QDialog>

#include <functional>

namespace kr7 {

namespace envelope {
class Walls_Class;
}

class Wall_Simple : public QDialog {
public:
    Wall_Simple(envelope::Walls_Class& facades, int wallNr, QWidget* parent = nullptr);
    void ok();
    // The "Köldbryggor" button: shows the wall part's thermal-bridge list window (not modal).
    std::function<void()> openThermalBridges;

private:
    void showGroup(const char* list, int group);
    envelope::Walls_Class& facades_;
    int wallNr_;
    EditMark loading_;
};

}  // namespace kr7

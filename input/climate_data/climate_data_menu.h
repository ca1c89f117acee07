// The main window's climate entries that open the climate data views, the own-climate editor and the
// user-defined curves, and the one instance of the curve window, which stays open beside the main window.
#pragma once

#include "input/climate_data/climate_window_context.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class UserClimate;
class WindowOpeners;

class ClimateDataWindows {
public:
    // `context` gives what the windows work on at the moment one opens.
    ClimateDataWindows(std::function<ClimateDataContext()> context, QWidget* parent);
    ~ClimateDataWindows();

    // The climate data: the Sveby view for a Sveby place, else the general view; modal.
    void MNULoc_selinfo_Click();
    // The own-climate editor; modal.
    void MNUClimateChange_Click();
    // The user-defined curves: made afresh when not open, brought to the front when open.
    void MNUKlimatOwn_Click();
    UserClimate* userClimate() const { return userClimate_.get(); }

private:
    std::function<ClimateDataContext()> context_;
    QPointer<QWidget> parent_;
    std::unique_ptr<UserClimate> userClimate_;
};

// The climate data (MNULoc_selinfo), the own-climate editor (MNUClimateChange) and the user-defined
// curves (MNUKlimatOwn) of the location menu, made there where the menus lack them.
void registerClimateDataWindows(WindowOpeners& openers, ClimateDataWindows& windows);

}  // namespace kr7

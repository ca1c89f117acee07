// The main-window entries of the results window: its views, the quick-choice buttons, the result
// options, the copy panel (Edit menu) and its result files.
#pragma once

class QWidget;

namespace kr7 {

class Res;
class WindowOpeners;

// mainWindow: the window whose quick-choice entry shows the switch.
void registerResultsWindowEntries(WindowOpeners& openers, Res& res, QWidget& mainWindow);

}  // namespace kr7

/*
 * Makes the standard input values window at the first call that asks for it and hands out that
 * same window afterwards, while the menu entry goes through open().
 */
#include "input/standard_values/standard_values_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

StandardValuesWindows::StandardValuesWindows(StandardValuesWindowsContext context) : c_(std::move(context)) {}

StandardValuesWindows::~StandardValuesWindows() = default;

SetIndata& StandardValuesWindows::standardValues()
{
    if (!standardValues_) {
        standardValues_ = std::make_unique<SetIndata>(c_.project, c_.prompt, c_.texts, c_.windowLibrary(), c_.people,
                                                      c_.schedules, c_.hooks, c_.mainWindow);
        standardValues_->setWindowFlag(Qt::Window);
    }
    return *standardValues_;
}

void StandardValuesWindows::open()
{
    // At a first opening this must come before the window is made, whose constructor takes the
    // table that windowLibrary() returns.
    if (c_.readLibraries)
        c_.readLibraries();
    standardValues().Show();
}

void registerStandardValuesWindows(WindowOpeners& openers, StandardValuesWindows& windows)
{
    openers.add(QStringLiteral("MNUTypeIndata"), [&windows] { windows.open(); });
}

}  // namespace kr7

// The main-window menu entries of the result-figure windows: Data > Air flow > Average values opens the
// average air flows, Edit > Change results the result corrections.
#pragma once

#include <functional>

class QMainWindow;

namespace kr7 {

void installResultFigureMenus(QMainWindow& main, std::function<void()> openAverageFlow,
                              std::function<void()> openChangeResults);

}  // namespace kr7

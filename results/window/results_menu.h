// The main-window entries of the results window: its views, its copy panel and its two result files.
#pragma once

class QMainWindow;

namespace kr7 {

class Res;

void installResultsMenus(QMainWindow& main, Res& res);

}  // namespace kr7

// The main-window entry that opens the results window's copy panel (Edit menu).
#pragma once

class QMainWindow;

namespace kr7 {

class Res;

void installResultsCopyMenu(QMainWindow& main, Res& res);

}  // namespace kr7

// Lets the window system handle what is waiting (repaints, clicks on the print dialog) in the middle of a
// long print, so that the progress bar and the other windows stay live while a page is drawn.
#pragma once

namespace kr7 {

// Runs the pending window events once and returns. The argument is a progress-like number that callers
// pass for their own reading; it is not used.
void PrintDoEvents(int value = 0);

}  // namespace kr7

// The program-wide windows and their entries: the project header, the restore of earlier runs and the
// undo entry, the about window, the update log, the welcome window, the test-function launcher, the
// project search, and the launcher's backup restores.
#pragma once

namespace kr7 {

class Application;
class WindowOpeners;

void registerProgramWindows(WindowOpeners& openers, Application& app);

}  // namespace kr7

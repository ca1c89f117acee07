// The main window's program commands that are no window of a folder: the project files of the File
// menu, the recalculations, the manual, the calculator, the trace dumps and the figures switch.
#pragma once

namespace kr7 {

class Application;
class WindowOpeners;

void registerProgramCommands(WindowOpeners& openers, Application& app);

}  // namespace kr7

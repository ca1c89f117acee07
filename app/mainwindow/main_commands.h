// Main-window commands that decide something themselves: the developer's trace dump of the air
// handling by outdoor-temperature class, starting the desktop's calculator, and the building command's
// choice between the geometry editor and the construction window.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace kr7 {

class Prompt;
class Texts;

// The text of the calculator message when no calculator could be started.
inline constexpr int NoCalculatorText = 8023;

// The trace dump "KR7_deb.TXT": two ruler lines, then one line per outdoor-temperature class from one
// below the lowest to one above the highest class: the class's temperature (class / 2), a tab and the
// last digit of the trace code of each of the columns 1..124, with a blank after every tenth column.
// Lines end with CR LF. trace(class, column) gives a code; classes outside the trace table give 0.
QString DebugDumpText(const Texts& texts, int lowestClass, int highestClass,
                      const std::function<int(int outdoorClass, int column)>& trace, const QLocale& locale);
// The balance-jump table of the debug window, "KR7_deb.TXT" in its own form: a column ruler and a digit
// ruler, then one line per outdoor-temperature class from one below the lowest to one above the highest:
// the class number as a print of a number writes it (a blank before a number that is not negative and
// one after it), a tab and the last digit of the code of each of the steps 1..70, without separators.
// Lines end with CR LF. trace(class, step) gives a code; classes outside the table give 0.
QString BalanceJumpText(const Texts& texts, int lowestClass, int highestClass,
                        const std::function<int(int outdoorClass, int step)>& trace);
// The temperature of a class as the dump writes it: a blank before a number that is not negative,
// the shortest decimal form with the locale's sign and no zero before it (" 1.5", " .5", "-.5", "-10").
QString DumpClassTemperature(int outdoorClass, const QLocale& locale);
// Writes the dump in place of an existing file, which stays as it was unless the whole dump reached the
// disk; false when it cannot be written, after a message naming the file and the system's reason.
bool WriteDebugDump(const QString& path, const QString& text, Prompt& prompt, const Texts& texts);

// The calculators of the desktops, tried in this order.
QStringList CalculatorPrograms();
// Starts the first calculator that starts (start: true when the program started); false when none did.
bool StartCalculator(const std::function<bool(const QString& program)>& start);
// Starts the desktop's calculator, or tells that none could be started.
void StartCalculatorOrTell(Prompt& prompt, const Texts& texts);

// The question before the numeric input takes over a building that is drawn in the geometry editor.
inline constexpr int LeaveDrawingText = 7278;

// Where the building command leads.
enum class BuildingInput { GeometryEditor, Construction, Nothing };
// The building command's choice: the geometry editor while the input is graphic; otherwise the
// construction window, after the user has agreed (Yes to LeaveDrawingText) to leave a drawn geometry,
// which is then no longer in use (geometryInUse 0). Any other answer leads nowhere and changes nothing.
BuildingInput ChooseBuildingInput(std::int32_t graphicInputMode, std::int32_t& geometryInUse, Prompt& prompt,
                                  const Texts& texts);

}  // namespace kr7

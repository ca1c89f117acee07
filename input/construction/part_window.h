// Pieces that the windows of the building's parts (walls, windows, ...) share: their translation, the
// heading of a row with its help button, the OK and cancel buttons, buttons of a later version, and the
// message that refuses an input.
#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;
class QTimer;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

// Translates the window; a button of a later version (MarkComesLater) keeps its note as tooltip.
void TranslatePartWindow(QWidget& window, const Texts& texts);
// Disables a button whose window comes with a later version, with a note.
void MarkComesLater(QPushButton* button);
// The heading of row `row`: its title (RowTitle_<row>) in bold and the "?" button ask_<help>.
QWidget* PartRowTitle(QWidget* parent, int row, int title, int help, std::function<void()> onHelp);
// The OK button "Ok" and the cancel button (named cancelName, input typed there is not checked) at the
// end of the layout.
void AddOkCancel(QBoxLayout* layout, QWidget* window, const QString& cancelName, std::function<void()> ok,
                 std::function<void()> cancel);
// Lets the window's waiting work run, other handlers of the window too, until `ticked` is set by a tick
// of its timer, which this starts. The user may close the window meanwhile: the wait then ends, false is
// returned, and the window goes only once the handler that waited has returned, so that nothing it
// still touches is gone.
bool WaitForOneTick(QDialog& window, QTimer& timer, const bool& ticked);
// The message that refuses an input: text first, a line feed and text second, titled "input error".
void RefusePartInput(Prompt& prompt, const Texts& texts, int first, int second);

}  // namespace kr7

// The per-window language text files applied to real windows: the texts of a window's controls in
// the rows of its file, and the translation of a window through those files.
#pragma once

#include "core/settings/std_lang.h"

#include <QString>

class QWidget;

namespace kr7 {

class Prompt;

// The window's rows for its language file: its name and caption, then the texts of its controls in
// control order (a text box's text; the caption of buttons, labels, check boxes, option buttons, frames
// and menu entries; each tab's caption; each tool button's tooltip; each column header). A control of
// a kind that has no texts here is passed over; an unknown kind shows "No handling of " and its kind.
WindowRows windowRows(QWidget& window, Prompt& prompt);

// Translates a window from its own language file and the shared "Standard" file, when either is there in
// the current language: the windows that offer the language text tool take their texts from the files
// the tool makes. Without either file the window keeps the texts it has.
void SetFormFromWindowFile(StdLang_Class& texts, QWidget& window, Prompt& prompt);

// Translates the window's caption and control texts through the window's language file (altName: the
// file's window name; empty for the window's own name). A text that cannot be set is passed over.
void SetForm(StdLang_Class& texts, QWidget& window, Prompt& prompt, const QString& modeToWork = {},
             const QString& altName = {}, const QString& upperWord = {});

}  // namespace kr7

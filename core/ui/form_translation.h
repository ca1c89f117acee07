// Translating a window into the chosen language. Windows are built with text numbers in place of their
// texts: the dynamic property "Tag" of the window and of each control holds the number of a language
// text (menu entries may also hold the number in their caption). SetFormLanguageTexts puts the texts of
// the loaded language into captions, texts, tooltips, tab captions, toolbar tooltips and column headers.
#pragma once

#include "core/base/texts.h"

class QGridLayout;
class QWidget;

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class QObject;
class QWidget;
class QAbstractItemView;

namespace kr7 {

class Prompt;
class Language;

// The item-data role under which list-view column headers and tab-bar tabs keep their text numbers.
inline constexpr int TagRole = 0x0100 + 0x7a9;  // Qt::UserRole + 1961

// The kind of a control, as the translation sees it: "Menu", "TabStrip", "Toolbar", "ListView",
// "TextBox", "RichTextBox", "Label", "CommandButton", "CheckBox", "OptionButton", "Frame",
// "PictureBox", "CommonDialog", "Timer", "Line", "HScrollBar", "VScrollBar", "ComboBox", "ListBox"
// or the Qt class name for anything else.
QString controlKind(const QObject* control);

// The text number held by a Tag, caption or tooltip: a whole 16-bit number after rounding halves to
// the even neighbour; nothing when the text is no number or lies outside -32768..32767.
std::optional<std::int16_t> textNumber(const QVariant& value);

// Sets the column header's text number of a list view (tree or table).
void setColumnTag(QAbstractItemView* view, int column, int textNumber);
// A column under a caption shared with its neighbours: the caption over the column's own sub-caption,
// on two lines ("Värme [kWh]" over "Besparing").
inline constexpr int SubTagRole = TagRole + 1;
void setColumnTag(QAbstractItemView* view, int column, int textNumber, int subTextNumber);

// Names a control of a window: its objectName and, when textNumber is not 0, the language-text number
// the translation puts into its caption (the dynamic property "Tag").
template <typename Control>
Control* Named(Control* control, const QString& name, int textNumber = 0)
{
    control->setObjectName(name);
    if (textNumber != 0)
        control->setProperty("Tag", textNumber);
    return control;
}

// Lays the window out as one scrolling page ("ContentScroll" holding "Content") so that it fits a small
// screen in every language; returns the page's grid for the controls.
QGridLayout* ScrollingGrid(QWidget& window);

// Translates the window and its controls. Never raises and never shows a message: an item that cannot
// be translated keeps its text. The controls are the window's descendants that carry an objectName
// (Qt's own inner parts, named "qt_...", are not controls); windows of their own inside it (dialogs,
// MDI child windows) translate themselves.
void SetFormLanguageTexts(QWidget& window, const Texts& texts);

// A window, or a part of one, that sets texts of its own in code (composed captions, list items) besides
// those its controls' Tags give. After a change of language the program calls it on each such window it
// has made and on such parts inside them (the parts first).
class LanguageFollower {
public:
    virtual ~LanguageFollower() = default;
    virtual void followLanguage() = 0;
};

// Translates again every window made so far, open or hidden: the main window, the windows it holds and
// the program's other windows. A caption that code set to a text of the former language (formerTexts:
// text n at n + 1) becomes that text of the loaded one; then each window is translated through its Tags
// and, when it is a LanguageFollower, its own routine runs. So it shows the loaded language now and at
// its next opening. Editable boxes hold the user's data and are left alone.
void FollowLanguageInWindows(QWidget& main, const Texts& texts, const QStringList& formerTexts);

// Texts kept from the former language (formerTexts as above), each that is a whole text of it as the
// loaded language gives that text; a text composed of more than one, or of data, stays as it is.
QStringList FollowFormerTexts(const QStringList& shown, const Texts& texts, const QStringList& formerTexts);

// The text as a title bar shows it: without the access-key marks of a text that also serves as a menu
// caption ("&&" stays one "&").
QString WithoutAccessMarks(const QString& text);

// True when every character is one of " 0123456789-+,." (an empty text too).
bool IsNumberLikeText(const QString& text);

// The design-time text of a control: a text box's text, the caption of labels, buttons, frames and
// option buttons, empty for pictures, timers, lines, scroll bars, combo and list boxes. Any other kind
// shows "Typename <kind> is not implemented yet!" and gives an empty text.
QString GetControlText(const QObject& control, Prompt& prompt);

// Gives text n the window's own text when the loaded language file lacks it (the text shows as "<n>").
void SetMissingLanguageText(Language& language, std::int16_t n, const QString& text);

// One piece of a composed message: a literal text or a text number.
using LanguageTextPart = std::variant<QString, double>;

// Joins texts and text numbers: a number n (rounded down) stands for text n.
QString ComposeLanguageText(const Texts& texts, const std::vector<LanguageTextPart>& parts);

}  // namespace kr7

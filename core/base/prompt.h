// How the program talks to the user from inside its routines: messages, questions, input boxes and file
// choices. The desktop program answers through dialogs; tests answer from a script and read back every
// text that was shown. Headless code never opens a dialog itself.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kr7 {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// The answer values are those of the original message box, which some files and callers store.
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct FileChoice {
    QString title;
    QString folder;       // starting folder
    QString fileName;     // proposed name
    QString filter;       // "Project (*.kr7);;All files (*)"
    int filterIndex = 0;  // the filter shown first (0 the first of `filter`)
};

// A help text with the texts of its box: the heading and the frame's title above the text, the closing
// button's caption and, where the caller gives one, the window's caption.
struct HelpBoxText {
    QString text;
    QString heading;
    QString frameTitle;
    QString button;
    QString caption;
    // The heading replaces that of a help box already open; without it an open box keeps its own heading
    // and shows only the new text.
    bool newHeading = false;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    // Shows a message and waits for the answer. An empty title shows the program's title.
    Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString& title = {})
    {
        return showMessage(text, buttons, icon, title);
    }
    // Asks a question whose default button, the one Enter presses, gives `defaultAnswer`.
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title, Answer defaultAnswer)
    {
        return showQuestion(text, buttons, icon, title, defaultAnswer);
    }
    // Asks for a line of text; nothing when the user cancels.
    std::optional<QString> inputBox(const QString& text, const QString& title = {}, const QString& defaultText = {})
    {
        return askText(text, title, defaultText);
    }
    // Asks for an existing file to open, or a file name to save to; nothing when the user cancels. A
    // choice that names no folder that exists starts in the start folder.
    std::optional<QString> openFile(const FileChoice& choice) { return chooseFile(false, startingIn(choice)); }
    std::optional<QString> saveFile(const FileChoice& choice) { return chooseFile(true, startingIn(choice)); }
    // A file name to save to, and the filter the user left chosen in `chosenFilter` (0 the first of the
    // choice's filters; the filter shown first when the dialog cannot tell).
    std::optional<QString> saveFile(const FileChoice& choice, int& chosenFilter)
    {
        chosenFilter_ = -1;
        std::optional<QString> chosen = chooseFile(true, startingIn(choice));
        chosenFilter = chosenFilter_ >= 0 ? chosenFilter_ : choice.filterIndex;
        return chosen;
    }
    // The folder the file windows start in when their caller names none that exists or none at all (the
    // user's projects folder). It is made when a window first starts in it.
    void setStartFolder(std::function<QString()> folder) { startFolder_ = std::move(folder); }
    // Asks a question whose buttons carry the caller's own texts (two or three of them). The answer is the
    // index of the button pressed, -1 when the box is closed without one (its title bar or Escape). The
    // button of index `disabled` is shown but cannot be pressed.
    static constexpr int Closed = -1;
    int choose(const QString& text, const QStringList& buttonTexts, Icon icon = Icon::Question,
               const QString& title = {}, int disabled = -1)
    {
        return chooseButton(text, buttonTexts, icon, title, disabled);
    }
    // A short warning sound.
    void beep() { makeBeep(); }

    // Shorthand for a message with only an OK button.
    void inform(const QString& text, Icon icon = Icon::None, const QString& title = {})
    {
        showMessage(text, Buttons::Ok, icon, title);
    }
    // The program's own yes/no question, two or three buttons of the caller's texts in a row under the
    // question; the answer is the index of the button pressed, `Closed` when the box is closed without
    // one. The button of index `disabled` is shown but cannot be pressed.
    int question(const QString& text, const QStringList& buttonTexts, int disabled = -1)
    {
        return askQuestionBox(text, buttonTexts, disabled);
    }
    // The program's own warning: its heading over the warning and a single button of the caller's text.
    void warning(const QString& heading, const QString& text, const QString& buttonText)
    {
        showWarningBox(heading, text, buttonText);
    }
    // Shows a help text and goes on at once: the box stays open beside the windows, which stay usable
    // while it shows, until it is closed; a later help text takes its place in the same box.
    void help(const HelpBoxText& help) { showHelpBox(help); }
    // Shows a help text over the window in front, a modal one included, and waits until it is closed.
    void modalHelp(const HelpBoxText& help) { showModalHelpBox(help); }

protected:
    // `choice`, starting in the start folder when it names no folder that exists: neither its folder nor
    // the folder of a file name with a path of its own.
    FileChoice startingIn(FileChoice choice) const
    {
        if (!startFolder_ || QFileInfo(choice.folder).isDir())
            return choice;
        if (QFileInfo(choice.fileName).isAbsolute() && QFileInfo(choice.fileName).absoluteDir().exists())
            return choice;
        const QString start = startFolder_();
        if (start.isEmpty() || !QDir().mkpath(start))
            return choice;
        choice.folder = start;
        // A name with a path of its own that does not exist keeps only its name.
        if (!choice.fileName.isEmpty())
            choice.fileName = QFileInfo(choice.fileName).fileName();
        return choice;
    }

    virtual Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    // A prompt without a default button of its own asks as a plain message.
    virtual Answer showQuestion(const QString& text, Buttons buttons, Icon icon, const QString& title, Answer)
    {
        return showMessage(text, buttons, icon, title);
    }
    virtual std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) = 0;
    virtual std::optional<QString> chooseFile(bool save, const FileChoice& choice) = 0;
    // A file dialog that can tell which of the choice's filters the user left chosen says so here (0 the
    // first); one that does not leaves the filter shown first as the one chosen.
    void tellChosenFilter(int index) { chosenFilter_ = index; }
    virtual void makeBeep() {}
    // A prompt without boxes of the program's own look asks and tells through its standard ones; the help
    // boxes are then messages that wait, titled by the caption or else the frame's title, or the heading
    // a help gives its box (the modal one by its heading, or the frame's title when it has none).
    virtual int askQuestionBox(const QString& text, const QStringList& buttonTexts, int disabled)
    {
        return chooseButton(text, buttonTexts, Icon::Question, {}, disabled);
    }
    virtual void showWarningBox(const QString& heading, const QString& text, const QString&)
    {
        showMessage(text, Buttons::Ok, Icon::Exclamation, heading);
    }
    virtual void showHelpBox(const HelpBoxText& help)
    {
        showMessage(help.text, Buttons::Ok, Icon::Information,
                    !help.caption.isEmpty() ? help.caption : help.newHeading ? help.heading : help.frameTitle);
    }
    virtual void showModalHelpBox(const HelpBoxText& help)
    {
        showMessage(help.text, Buttons::Ok, Icon::Information, help.heading.isEmpty() ? help.frameTitle : help.heading);
    }
    // A prompt without boxes of its own buttons asks through its standard ones: yes for the first text,
    // no for the second, cancel for the third (a cancel of two buttons is the second); any other answer
    // closes the box without a button.
    virtual int chooseButton(const QString& text, const QStringList& buttonTexts, Icon icon, const QString& title,
                             int /*disabled*/)
    {
        const Answer a = showMessage(text, buttonTexts.size() > 2 ? Buttons::YesNoCancel : Buttons::YesNo, icon, title);
        switch (a) {
        case Answer::Yes: return 0;
        case Answer::No: return 1;
        case Answer::Cancel: return buttonTexts.size() > 2 ? 2 : 1;
        default: return Closed;
        }
    }

private:
    std::function<QString()> startFolder_;
    int chosenFilter_ = -1;
};

// The language text that asks whether a file that exists already is to be replaced.
inline constexpr int FileExistsQuestionText = 2359;

// The name a save dialog gave with an ending the program added (`path`). The dialog asked about
// replacing only the name as typed, so when this one is a file that exists the user is asked first
// (replaceQuestion, yes or no); no gives nothing, as a cancel does.
inline std::optional<QString> AddedNameToSave(Prompt& prompt, const QString& path, const QString& replaceQuestion)
{
    if (QFileInfo::exists(path) && prompt.message(replaceQuestion, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return std::nullopt;
    return path;
}

// Asks for a file name to save to, with `extension` ("kr7") added to a name typed without one, asked
// about as AddedNameToSave says.
inline std::optional<QString> SaveFileWithExtension(Prompt& prompt, const FileChoice& choice, const QString& extension,
                                                    const QString& replaceQuestion)
{
    const std::optional<QString> chosen = prompt.saveFile(choice);
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).suffix().isEmpty())
        return chosen;
    return AddedNameToSave(prompt, *chosen + QLatin1Char('.') + extension, replaceQuestion);
}

// Asks for a file name to save to for a file that is always of one kind: a name that does not end in
// `ending` (".pdf", any case) gets it, whatever ending the name has ("x.docx" is "x.docx.pdf"), so the
// file is never written under the name of a file of another kind. The name so made is asked about as
// AddedNameToSave says.
inline std::optional<QString> SaveFileEndingWith(Prompt& prompt, const FileChoice& choice, const QString& ending,
                                                 const QString& replaceQuestion)
{
    const std::optional<QString> chosen = prompt.saveFile(choice);
    if (!chosen || chosen->trimmed().isEmpty() || chosen->endsWith(ending, Qt::CaseInsensitive))
        return chosen;
    return AddedNameToSave(prompt, *chosen + ending, replaceQuestion);
}

// The extension the filter `index` of a dialog filter ("Projekt (*.kr7);;Mallfiler (*.kri);;Alla filer (*.*)")
// gives a file: the one of its first pattern, empty for a pattern that names none ("*.*", "*").
inline QString FilterExtension(const QString& filter, int index)
{
    const QStringList entries = filter.split(QStringLiteral(";;"));
    if (index < 0 || index >= entries.size())
        return {};
    QString patterns = entries[index];
    const int open = patterns.lastIndexOf(QLatin1Char('('));
    const int close = patterns.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        patterns = patterns.mid(open + 1, close - open - 1);
    const QString first = patterns.trimmed().section(QLatin1Char(' '), 0, 0);
    if (!first.startsWith(QStringLiteral("*.")))
        return {};
    const QString extension = first.mid(2);
    for (const QChar c : extension)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return {};
    return extension;
}

// As SaveFileWithExtension, where a name typed without an extension takes the extension of the filter the
// user chose (`extension` when that filter names none): the file's kind is then the one the user chose in
// the dialog.
inline std::optional<QString> SaveFileOfChosenKind(Prompt& prompt, const FileChoice& choice, const QString& extension,
                                                   const QString& replaceQuestion)
{
    int filter = choice.filterIndex;
    const std::optional<QString> chosen = prompt.saveFile(choice, filter);
    if (!chosen || chosen->isEmpty())
        return chosen;
    // What follows the last dot of a name is its extension only when it is a word with a letter in it:
    // "Kv. Tallen" and "Etapp 2.1" are bare names, which a file of another kind would take for its own.
    const QString suffix = QFileInfo(*chosen).suffix();
    bool letter = false, word = !suffix.isEmpty();
    for (const QChar c : suffix) {
        letter = letter || c.isLetter();
        word = word && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    }
    if (word && letter)
        return chosen;
    const QString own = FilterExtension(choice.filter, filter);
    return AddedNameToSave(prompt, *chosen + QLatin1Char('.') + (own.isEmpty() ? extension : own), replaceQuestion);
}

// The title shown when a message has none of its own.
inline QString programTitle() { return QStringLiteral("KR7"); }

}  // namespace kr7

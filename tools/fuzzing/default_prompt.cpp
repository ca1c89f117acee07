/*
 * Answers each message box and input box at once from one flag set at construction, and file
 * dialogs from two preset paths, recording message texts and counting the questions on the way.
 */
#include "tools/fuzzing/default_prompt.h"

namespace kr7::fuzzing {

Answer DefaultPrompt::showMessage(const QString& text, Buttons buttons, Icon, const QString&)
{
    messages_ << text;
    // A plain OK message leaves here, recorded but not counted.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    ++questions_;
    switch (buttons) {
    case Buttons::OkCancel: return affirmative_ ? Answer::Ok : Answer::Cancel;
    case Buttons::AbortRetryIgnore: return affirmative_ ? Answer::Ignore : Answer::Abort;
    case Buttons::YesNoCancel: return affirmative_ ? Answer::Yes : Answer::Cancel;
    case Buttons::YesNo: return affirmative_ ? Answer::Yes : Answer::No;
    case Buttons::RetryCancel: return Answer::Cancel;
    case Buttons::Ok: break;
    }
    return Answer::Ok;
}

std::optional<QString> DefaultPrompt::askText(const QString& text, const QString&, const QString& defaultText)
{
    messages_ << text;
    ++questions_;
    if (!affirmative_)
        return std::nullopt;
    return defaultText;
}

std::optional<QString> DefaultPrompt::chooseFile(bool save, const FileChoice&)
{
    // The flag plays no part here: an empty path alone means cancelled, and no text is recorded.
    ++questions_;
    const QString& chosen = save ? saveChoice : openChoice;
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

}  // namespace kr7::fuzzing

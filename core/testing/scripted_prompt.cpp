/*
 * Each question is first recorded in shown_ and then answered from the front of queue_. A reply is
 * copied out before it is popped, since next hands back a pointer into the queue. When next finds
 * no fitting reply, the running test fails and the caller gets a cancel, so the code under test
 * carries on.
 */
#include "core/testing/scripted_prompt.h"

#include <gtest/gtest.h>

namespace kr7::testing {

// Leaves the queue as it is, also on a mismatch: a reply of the wrong kind stays in front and
// meets the next question too. The caller pops after a match.
template <typename R>
const R* ScriptedPrompt::next(const QString& what)
{
    if (queue_.empty()) {
        ADD_FAILURE() << "Unexpected question, no answer queued: " << what.toStdString();
        return nullptr;
    }
    const R* reply = std::get_if<R>(&queue_.front());
    if (!reply)
        ADD_FAILURE() << "The queued answer is of another kind than the question: " << what.toStdString();
    return reply;
}

Answer ScriptedPrompt::showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    shown_.push_back({Kind::Message, text, title.isEmpty() ? programTitle() : title, buttons, icon, {}, {}, {}, -1});
    // Returns before the queue is looked at, so a queued answer stays for the next real question.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    const Answer* reply = next<Answer>(text);
    if (!reply)
        return Answer::Cancel;
    const Answer a = *reply;
    queue_.pop_front();
    return a;
}

Answer ScriptedPrompt::showQuestion(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                    Answer defaultAnswer)
{
    // The size before the call is the index of the record that showMessage appends.
    const std::size_t before = shown_.size();
    const Answer a = showMessage(text, buttons, icon, title);
    if (shown_.size() > before)
        shown_[before].defaultAnswer = defaultAnswer;
    return a;
}

int ScriptedPrompt::chooseButton(const QString& text, const QStringList& buttonTexts, Icon icon, const QString& title,
                                 int disabled)
{
    const int pressed = Prompt::chooseButton(text, buttonTexts, icon, title, disabled);
    // Relies on the base call having recorded its question last; with shown_ empty, back() would
    // be undefined.
    shown_.back().choices = buttonTexts;
    shown_.back().disabledChoice = disabled;
    // Without the test for pressed >= 0, a result of -1 would match a disabled of -1, which stands
    // for no disabled button.
    if (pressed >= 0 && pressed == disabled) {
        ADD_FAILURE() << "A disabled button was pressed: " << buttonTexts.value(pressed).toStdString();
        return Closed;
    }
    return pressed;
}

std::optional<QString> ScriptedPrompt::askText(const QString& text, const QString& title, const QString&)
{
    shown_.push_back({Kind::Input, text, title.isEmpty() ? programTitle() : title, Buttons::Ok, Icon::None, {}, {}, {}, -1});
    const InputReply* reply = next<InputReply>(text);
    if (!reply)
        return std::nullopt;
    std::optional<QString> typed = reply->text;
    queue_.pop_front();
    return typed;
}

std::optional<QString> ScriptedPrompt::chooseFile(bool save, const FileChoice& choice)
{
    // A file dialog's choices: the proposed name and the filter.
    shown_.push_back({save ? Kind::Save : Kind::Open, choice.title, choice.title, Buttons::Ok, Icon::None,
                      {choice.fileName, choice.filter}, choice.folder, {}, -1, choice.filterIndex});
    const FileReply* reply = next<FileReply>(choice.title);
    if (!reply)
        return std::nullopt;
    std::optional<QString> path = reply->path;
    // Told also when the path is a cancel. It must come before pop_front, which destroys what
    // reply points to.
    if (reply->filter)
        tellChosenFilter(*reply->filter);
    queue_.pop_front();
    return path;
}

void ScriptedPrompt::makeBeep()
{
    shown_.push_back({Kind::Beep, {}, {}, Buttons::Ok, Icon::None, {}, {}, {}, -1});
}

QStringList ScriptedPrompt::messages() const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

bool ScriptedPrompt::showed(const QString& part) const
{
    for (const Shown& s : shown_)
        if (s.kind == Kind::Message && s.text.contains(part))
            return true;
    return false;
}

}  // namespace kr7::testing

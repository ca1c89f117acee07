// A prompt for tests: answers come from a queue in the order they are asked for, every message is
// recorded, and a question without a queued answer fails the running test. A message with only an
// OK button is not a question and needs no queued answer.
#pragma once

#include "core/base/prompt.h"

#include <deque>
#include <variant>
#include <vector>

namespace kr7::testing {

class ScriptedPrompt : public Prompt {
public:
    enum class Kind { Message, Input, Open, Save, Beep };
    struct Shown {
        Kind kind;
        QString text;     // message or input text, or the file dialog's title
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QStringList choices;  // the button texts of a question with the caller's own buttons; the
                              // proposed name and the filter of a file dialog
        QString folder;       // the starting folder of a file dialog
        std::optional<Answer> defaultAnswer;  // the answer of the default button, when the caller set one
        int disabledChoice = -1;  // the index of the choice shown but not to be pressed
        int filterIndex = 0;      // the filter a file dialog shows first
    };

    // Queues the answer to the next question.
    ScriptedPrompt& answer(Answer a) { queue_.push_back(a); return *this; }
    // Queues the closing of the next question with the caller's own buttons from its title bar.
    ScriptedPrompt& closeBox() { queue_.push_back(Answer::Abort); return *this; }
    // Queues the text typed into the next input box, or a cancel (std::nullopt).
    ScriptedPrompt& input(std::optional<QString> text) { queue_.push_back(InputReply{std::move(text)}); return *this; }
    // Queues the file chosen in the next file dialog, or a cancel (std::nullopt).
    ScriptedPrompt& file(std::optional<QString> path) { queue_.push_back(FileReply{std::move(path), std::nullopt}); return *this; }
    // Queues the file chosen in the next file dialog with the filter the user left chosen there (0 the first).
    ScriptedPrompt& file(std::optional<QString> path, int filter)
    {
        queue_.push_back(FileReply{std::move(path), filter});
        return *this;
    }

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of all messages shown, in order.
    QStringList messages() const;
    // True when some message shown contains the text.
    bool showed(const QString& part) const;
    // Answers queued but never asked for.
    std::size_t unused() const { return queue_.size(); }
    void clear() { shown_.clear(); queue_.clear(); }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    Answer showQuestion(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        Answer defaultAnswer) override;
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override;
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override;
    void makeBeep() override;
    // Answered as a yes/no(/cancel) question: queue Yes for the first button, No for the second, Cancel for
    // the third, closeBox() for a box closed without one. Pressing a disabled button fails the test.
    int chooseButton(const QString& text, const QStringList& buttonTexts, Icon icon, const QString& title,
                     int disabled) override;

private:
    struct InputReply { std::optional<QString> text; };
    struct FileReply {
        std::optional<QString> path;
        std::optional<int> filter;  // the filter chosen; the one shown first when not given
    };
    using Reply = std::variant<Answer, InputReply, FileReply>;

    // The front of the queue when it answers this kind of question, else a test failure and null.
    template <typename R> const R* next(const QString& what);

    std::deque<Reply> queue_;
    std::vector<Shown> shown_;
};

}  // namespace kr7::testing

// A prompt for runs that nobody watches (the fuzz targets and the replay of what they found): every
// question gets a fixed answer and every message is recorded. Unlike the tests' scripted prompt it
// never fails on a question it was not told about, since a damaged file may ask anything.
#pragma once

#include "core/base/prompt.h"

#include <vector>

namespace kr7::fuzzing {

class DefaultPrompt : public Prompt {
public:
    // Affirmative answers go the way that reads on (Yes, OK, Ignore); the other way stops (No, Cancel).
    // A Retry is never given: the same bytes would fail again and the reader would ask for ever.
    explicit DefaultPrompt(bool affirmative = false) : affirmative_(affirmative) {}

    // The files every open and every save dialog choose (empty: the dialog is cancelled).
    QString openChoice;
    QString saveChoice;

    const QStringList& messages() const { return messages_; }
    // Questions asked (messages with more than an OK button, input boxes, file dialogs).
    int questions() const { return questions_; }

protected:
    Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> askText(const QString& text, const QString& title, const QString& defaultText) override;
    std::optional<QString> chooseFile(bool save, const FileChoice& choice) override;

private:
    bool affirmative_;
    QStringList messages_;
    int questions_ = 0;
};

}  // namespace kr7::fuzzing

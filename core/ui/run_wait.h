// The wait for a background run from a window whose project must stay as it is while the run reads it:
// a modal window with the run's progress and a stop button, which closes by itself when the run ends.
// The title-bar close asks the run to stop, like the button; the window still closes only at the end.
#pragma once

#include <QDialog>

class QProgressBar;

namespace kr7 {

class BackgroundRun;
class Texts;

class RunWait : public QDialog {
public:
    // The language texts of the window's caption and of its stop button.
    RunWait(BackgroundRun& run, const Texts& texts, int captionText, int stopText, QWidget* parent = nullptr);
    void reject() override;

private:
    BackgroundRun& run_;
    QProgressBar* bar_ = nullptr;
};

}  // namespace kr7

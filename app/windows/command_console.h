// The command console CmdCmd: a developer types a command word and gets a one-line answer. Its commands
// switch the debug mode of the windows that have developer controls, the primary-heat display of the
// step simulation and the numbered presentation of the language texts, for the rest of the run.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace kr7 {

class Texts;

struct ConsoleSwitches {
    std::int16_t& DebugFlag;
    std::int16_t& ShowPrimHeatTemp;       // 0 none, 1 duration, 2 outdoor temperature
    std::int16_t& NumericalPresentation;  // 1: language texts show their numbers
};

// The command table in its order: the first five rows form the help list. A text is a command only
// when it equals a row exactly (upper case, no blanks around it). Gives the answer and sets its switch;
// any other text answers "Do not understand" and changes nothing.
QString RunConsoleCommand(const QString& command, ConsoleSwitches switches);
inline constexpr int ConsoleHelpRows = 5;
QString ConsoleCommand(int row);

class CmdCmd : public QDialog {
public:
    // `recalculate` runs when the console closes, so that the switches show in the results at once.
    CmdCmd(const Texts& texts, ConsoleSwitches switches, std::function<void()> recalculate, QWidget* parent = nullptr);

    // Shows or hides the help list of commands (the right mouse button on the window).
    void toggleHelp();
    void Cancel_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void run(const QString& command);

    ConsoleSwitches switches_;
    std::function<void()> recalculate_;
    QLineEdit* Kommando_ = nullptr;
    QComboBox* Help_ = nullptr;
    QListWidget* Result_ = nullptr;
    bool closing_ = false;
};

}  // namespace kr7

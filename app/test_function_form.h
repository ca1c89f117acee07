// The test-function launcher: a window of buttons that each start one program function directly, among
// them windows no menu reaches, and then close the launcher. A button whose function the program does
// not have yet is disabled with a tooltip saying it comes later.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

class QPushButton;

namespace kr7 {

class Prompt;
class Texts;

class TestFunctionForm : public QWidget {
    Q_OBJECT
public:
    // Without texts the buttons keep their design captions.
    explicit TestFunctionForm(const Texts* texts = nullptr, Prompt* prompt = nullptr, QWidget* parent = nullptr);

    // What the buttons do, by their design caption; set by the application object. A button without one
    // stays disabled (its function comes later); "Exit" and the buttons that only close work always.
    std::map<QString, std::function<void()>> actions;

    // Translates the captions and enables the buttons that have an action; the application object calls
    // it after setting the actions, and the load does at every showing.
    void Form_Load();

    // The click on button Meny(index): the button's design caption decides the action.
    void Meny_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Texts* texts_;
    Prompt* prompt_;
    // Design caption of each button, by index (0..99); the buttons are told apart by it.
    QStringList DesignCaptions;
    std::map<int, QPushButton*> buttons_;
};

}  // namespace kr7

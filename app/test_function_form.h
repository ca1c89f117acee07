// The test-function launcher: a window of buttons that each start one program function directly and
// then close the launcher. It holds the buttons whose functions exist in the program so far.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace kr7 {

class TestFunctionForm : public QWidget {
    Q_OBJECT
public:
    explicit TestFunctionForm(QWidget* parent = nullptr);

    // What the buttons open; set by the application object.
    std::function<void()> openControlledArea;
    std::function<void()> openBenamningar;
    std::function<void()> openPersol;
    std::function<void()> openHotWaterBen;
    std::function<void()> openStandardClimateFiles;
    std::function<void()> openAddedClimate;

    // The click on button Meny(index): the button's design caption decides the action.
    void Meny_Click(int index);

private:
    // Design caption of each button, by index (0..99); the buttons are told apart by it.
    QStringList DesignCaptions;
};

}  // namespace kr7

// The result-figure windows of the program and the main-window entries that open them: Data > Air flow >
// Average values opens the average air flows (modal), Edit > Change results the result corrections
// (made on first use and kept for the run).
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace kr7 {

class ChangeResults;
class Prompt;
class ResultatClass;
class Texts;
class WindowOpeners;
struct AverageFlowTable;

struct ResultFigureWindowsContext {
    Prompt& prompt;
    const Texts& texts;
    QWidget* mainWindow = nullptr;
    // The average air flows of the latest calculation, as the window shows them (zeros before one).
    std::function<const AverageFlowTable&()> averageFlows;
    // The latest result the corrections edit, and the project's floor area.
    ResultatClass& result;
    float& totalArea;
    // The corrections changed the project; they save the project with the corrected figures elsewhere.
    std::function<void()> projectChanged;
    std::function<void()> saveProjectAs;
};

class ResultFigureWindows {
public:
    explicit ResultFigureWindows(ResultFigureWindowsContext context);
    ~ResultFigureWindows();
    ResultFigureWindows(const ResultFigureWindows&) = delete;
    ResultFigureWindows& operator=(const ResultFigureWindows&) = delete;

    void openAverageFlow();
    void openChangeResults();
    ChangeResults* changeResultsWindow() const { return changeResults_.get(); }

private:
    ResultFigureWindowsContext c_;
    std::unique_ptr<ChangeResults> changeResults_;
};

// Entries made where the menus lack them.
void registerResultFigureWindows(WindowOpeners& openers, ResultFigureWindows& windows);

}  // namespace kr7

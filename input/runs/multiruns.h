// The multi-run window: "Create " writes the input sheet of the open project (and the three output
// sheets) into a workbook, the user's own sheets kept; "run" calculates every run column from the start
// to the end column, each on a copy of the open project, and writes the results into the chosen output
// sheets. The open project is never changed: after the run it is what it was before, its figures, its
// change stamp and its "changed" mark.
#pragma once

#include "runs/multirun/multirun_run.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace kr7 {

class Prompt;
class ProjectModel;
class Texts;

struct MultirunsContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<const ProjectModel&()> project;
    std::function<int()> dayType;
    std::function<multirun::OutputUnits()> units;
    // Calculates the columns of the request (the case pool of the open project's climate and schedules).
    // Calculates the columns, off the window thread while a modal wait keeps the project as it is; stops
    // early when `cancel` is set and tells its progress.
    std::function<std::vector<multirun::ColumnOutcome>(const multirun::RunRequest&, const multirun::InputCell&,
                                                       const std::atomic<bool>* cancel, std::function<void(int)> progress)>
        run;
    QString defaultWorkbook;
};

// The hooks of the window by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const MultirunsContext& c)
{
    return {{"project", bool(c.project)},
            {"dayType", bool(c.dayType)},
            {"units", bool(c.units)},
            {"run", bool(c.run)}};
}

class Multiruns : public QDialog {
public:
    explicit Multiruns(MultirunsContext context, QWidget* parent = nullptr);

    // "Create ": false after a message when the workbook could not be written.
    bool Command1_Click();
    // "run": false after a message when nothing could be calculated or written.
    bool Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;

public:
    // What the window works with.
    const MultirunsContext& context() const { return c_; }

private:
    MultirunsContext c_;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1[3] = {};
};

}  // namespace kr7

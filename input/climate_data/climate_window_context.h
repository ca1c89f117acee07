// What the climate windows work on: the project's current climate and the tables the calculation reads,
// the project (its Sveby place and the Sveby view's settings), the reference-climate library, the
// own-climate state of the run, and how a changed climate is applied to the project.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>

namespace kr7 {

class ClimateClass;
class ClimateLibClass;
class ProjectModel;
class Prompt;
class Texts;
struct ClimateTables;
struct OwnClimateState;

struct ClimateDataContext {
    ClimateClass& climate;
    ClimateTables& tables;
    ProjectModel& project;
    OwnClimateState& own;
    Prompt& prompt;
    const Texts& texts;
    // The reference climates; null or empty: the reference lists stay empty.
    const ClimateLibClass* library = nullptr;
    QLocale locale = QLocale::system();
    // The road of a changed climate: stamp the project, name the change (the text goes into the name of
    // the run backup), run the calculation once. Empty: nothing is run.
    std::function<void(const QString& changeText)> applyClimateChange;
};

}  // namespace kr7

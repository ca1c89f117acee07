// What kr7calc reads and writes of a project: variables by their names in the project variable dump,
// and the figures of a finished run as JSON.
#pragma once

#include <QJsonObject>
#include <QString>

namespace kr7 {

class ProjectModel;
struct CalcContext;

// Sets the number variable that the variable dump names so (case and blanks do not count; a day-type
// index USERDAY_I means the weekday). False when no such number variable is known.
bool SetProjectVariable(ProjectModel& project, const QString& name, double value);

// The year, month, heat-balance and design figures of a complete run.
void AddYearFigures(QJsonObject& out, const CalcContext& ctx);

}  // namespace kr7

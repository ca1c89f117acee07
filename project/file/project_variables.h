// Number variables of a project by the names the project variable dump gives them, for the tools and
// runs that set an input by name.
#pragma once

#include <QString>

namespace kr7 {

class ProjectModel;

// Sets the number variable that the variable dump names so (case and blanks do not count; a day-type
// index USERDAY_I means the weekday). False when no such number variable is known.
bool SetProjectVariable(ProjectModel& project, const QString& name, double value);

}  // namespace kr7

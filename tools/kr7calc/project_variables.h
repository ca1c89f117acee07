// What kr7calc writes of a project: the figures of a finished run as JSON (variables are set by name
// through project/file/project_variables.h).
#pragma once

#include "project/file/project_variables.h"

#include <QJsonObject>
#include <QString>

namespace kr7 {

class ProjectModel;
struct CalcContext;

// The year, month, heat-balance and design figures of a complete run.
void AddYearFigures(QJsonObject& out, const CalcContext& ctx);

}  // namespace kr7

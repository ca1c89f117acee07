// What kr7calc writes of a project: the figures of a finished run as JSON (variables are set by name
// through project/file/project_variables.h).
#pragma once

#include "project/file/project_variables.h"

#include <QJsonObject>
#include <QString>

namespace kr7 {

class BBR_Class;
class Primärenergi;
class ProjectModel;
struct CalcContext;

// The year, month, heat-balance and design figures of a complete run.
void AddYearFigures(QJsonObject& out, const CalcContext& ctx);
// The regulation check of the run: the specific energy and its parts (kWh per m² of Atemp and year),
// the installed electric heating power (kW of the building), the building code, category, zone,
// limits and verdicts.
void AddRegulationFigures(QJsonObject& out, const BBR_Class& checked);
// The energies of the run as the total analysis books a case (kWh a year of the building: electricity,
// bought heat, bought cooling, the solar cells' production), as its own routine gives them.
void AddTotalAnalysisFigures(QJsonObject& out, const CalcContext& ctx, const Primärenergi& heat);

}  // namespace kr7

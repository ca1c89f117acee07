// The parametric studies without their windows: the correction factors a step hands to its own
// calculation, one step value of a building parameter applied to a copy of the project (the building
// turned in quarter turns), the steps of a range in single precision, the result tables and the cells of
// the Excel sheet. Every step calculates a copy of the open project, so the open project is never
// changed and needs no restoring.
#pragma once

#include "runs/multirun/multirun_sheet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace kr7 {

class ProjectModel;
struct RunKeep;
namespace envelope {
struct BuildingValues;
}

namespace parametric {

// The four correction factors of a building study; neutral at 1.
struct ParamCorrections {
    float ParamUFactor = 1;
    float ParamSolarFactor = 1;
    float ParamGainFactor = 1;
    float ParamFlowFactor = 1;
    bool flowStudy = false;
    void ResetParametricCorrections() { *this = ParamCorrections(); }
    // Hands the factors to one step's calculation (the study flag on around it).
    void applyTo(RunKeep& keep) const;
};

// The five building parameters in the order of the study's list.
enum BuildingParameter { UValue = 0, Angle = 1, SolarCorrection = 2, GainCorrection = 3, FlowCorrection = 4 };
QStringList BuildingParameterNames();

// Moves the eleven values of every facade (walls, windows, door area, door U-value, door flag) by n
// quarter turns (1, 2 or 3; any other n moves nothing). Shading values never move.
void TurnFacades(envelope::BuildingValues& b, int n);
// The quarter turns and orientation angle of an angle in degrees.
struct Turn {
    int quarterTurns = 0;
    float orientation = 0;
};
Turn TurnOf(float angle);

// Applies step value x of the parameter to a copy of the project (turned from its state before the run)
// and to the factors of that step.
void ApplyStep(ProjectModel& copy, ParamCorrections& corrections, int parameter, float x, int dayType);

// A study has at most 32767 steps, the range of its step counter.
constexpr int MaxSteps = 32767;
// The step values from the minimum while not above the maximum (step n the minimum plus n steps, and a
// value a hair above the maximum by rounding the maximum itself); none when the step is not above 0. At most MaxSteps values: the enumeration ends there, and where the step is
// too small to move the value on in single precision.
std::vector<float> StepValues(float minimum, float maximum, float step);
// The number of steps of the range; MaxSteps + 1 for a range that a study does not take (more steps, or
// a step that does not move the value on).
int StepCount(float minimum, float maximum, float step);
// The steps the tables hold: at least one row.
int TableRows(float minimum, float maximum, float step);
// A step value as a label: up to seven significant digits, "." as decimal sign, a blank before a value
// that is not negative and no zero before the point of a value between -1 and 1.
QString StepValueText(float x);

// A result table of the chart: rows 0..n, columns 0..m.
struct ResultTable {
    std::vector<std::vector<QVariant>> cells;
    int rows() const { return int(cells.size()); }
    int columns() const { return cells.empty() ? 0 : int(cells.front().size()); }
    QVariant& at(int row, int column) { return cells[std::size_t(row)][std::size_t(column)]; }
    const QVariant& at(int row, int column) const { return cells[std::size_t(row)][std::size_t(column)]; }
};
ResultTable MakeTable(int dataRows, int dataColumns);
// The building study's tables of a range for a diagram choice (0 "Producerad energi", 1 and 2 the sums).
struct BuildingTables {
    ResultTable result;
    ResultTable second;
};
BuildingTables MakeBuildingTables(float minimum, float maximum, float step, int diagram);
// The series names of the building study's diagram choice.
QStringList BuildingSeries(int diagram);

// The unit study's outputs: 1 "Totalt", 2 "Radiator", 3 "Ventilation", 4 "Tappvarmvatten"; each has
// the heat-production use 0, 1, 2 and 3.
QStringList UnitOutputNames();
int UnitOutputUse(int output);

// A step value as a number of the sheet: the value its label shows, up to seven significant digits.
double StepValueNumber(float x);
// The cells of the study's Excel sheet: the parameter's name and unit, the step values as numbers in
// column A from row 4 and, in the columns after it, every series of the table (columns 1 up to
// captions.size()), each headed by its caption and resultUnit. The tables hold Wh per m² of floor; the
// sheet heads its results with the year's kWh unit of the chosen language, so each is written as the
// year's kWh of the whole building of floorArea m².
multirun::Cells ExportCells(const QString& parameter, const QString& unit, float minimum, float maximum, float step,
                            const ResultTable& table, const QStringList& captions, float floorArea,
                            const QString& resultUnit);

}  // namespace parametric
}  // namespace kr7

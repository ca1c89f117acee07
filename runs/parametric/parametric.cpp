#include "runs/parametric/parametric.h"

#include "engine/driver/run_tables.h"
#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"

#include <algorithm>
#include <functional>
#include <array>
#include <cmath>
#include <cstdio>

namespace kr7::parametric {

namespace {

// One facade's data as it moves: four wall values, four window values, door area, door U-value, door flag.
struct FacadeBlock {
    std::array<float, 4> wall{};
    std::array<float, 4> window{};
    float portArea = 0;
    float portU = 0;
    std::int16_t portFlag = 0;
};

FacadeBlock Take(const envelope::BuildingValues& b, int d)
{
    FacadeBlock f;
    for (int k = 0; k <= 3; ++k) {
        f.wall[std::size_t(k)] = b.Kr_Wall(d, k);
        f.window[std::size_t(k)] = b.Kr_Window(d, k);
    }
    f.portArea = b.Kr_PortArea(d);
    f.portU = b.Kr_PortUVal(d);
    f.portFlag = b.Kr_PortFlag(d);
    return f;
}

void Put(envelope::BuildingValues& b, int d, const FacadeBlock& f)
{
    for (int k = 0; k <= 3; ++k) {
        b.Kr_Wall(d, k) = f.wall[std::size_t(k)];
        b.Kr_Window(d, k) = f.window[std::size_t(k)];
    }
    b.Kr_PortArea(d) = f.portArea;
    b.Kr_PortUVal(d) = f.portU;
    b.Kr_PortFlag(d) = f.portFlag;
}

}  // namespace

void ParamCorrections::applyTo(RunKeep& keep) const
{
    keep.Pl_ParamStudy = 1;
    keep.Pv_ParamFactorUA = ParamUFactor;
    keep.ParamSolarFactor = ParamSolarFactor;
    keep.ParamGainFactor = ParamGainFactor;
    keep.Pl_FlowScale = flowStudy ? 1 : 0;
    keep.Pv_FlowScale = ParamFlowFactor;
}

QStringList BuildingParameterNames()
{
    return {QStringLiteral("UVärde"), QStringLiteral("Vinkel"), QStringLiteral("Solfaktorkorrektion"),
            QStringLiteral("Internvärmekorrektion"), QStringLiteral("Flödeskorrektion")};
}

void TurnFacades(envelope::BuildingValues& b, int n)
{
    if (n < 1 || n > 3)
        return;
    // One quarter turn: new facade 0 is old 1, 1 is old 3, 2 is old 0, 3 is old 2.
    static const int from[] = {1, 3, 0, 2};
    for (int turn = 0; turn < n; ++turn) {
        std::array<FacadeBlock, 4> old;
        for (int d = 0; d <= 3; ++d)
            old[std::size_t(d)] = Take(b, d);
        for (int d = 0; d <= 3; ++d)
            Put(b, d, old[std::size_t(from[d])]);
    }
}

Turn TurnOf(float angle)
{
    // The angle within one turn. A remainder, not a count of turns taken off one by one: an angle of a
    // thousand million degrees and more lies farther apart from its neighbours than a turn, so taking off
    // 360 left it as it was and the study never ended.
    float a = std::fmod(angle, 360.0f);
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    if (a <= 45)
        return {0, a};
    if (a <= 135)
        return {1, a - 90};
    if (a <= 225)
        return {2, a - 180};
    if (a <= 315)
        return {3, a - 270};
    return {0, a};
}

void ApplyStep(ProjectModel& copy, ParamCorrections& corrections, int parameter, float x, int dayType)
{
    switch (parameter) {
    case UValue: corrections.ParamUFactor = std::clamp(x, 0.00001f, 100000.0f); break;
    case Angle: {
        const Turn t = TurnOf(x);
        TurnFacades(copy.building, t.quarterTurns);
        copy.envelope.omgivning.ByggnadsVinkel = t.orientation;
        break;
    }
    case SolarCorrection: corrections.ParamSolarFactor = x; break;
    case GainCorrection: corrections.ParamGainFactor = x; break;
    case FlowCorrection:
        corrections.ParamFlowFactor = x;
        corrections.flowStudy = true;
        copy.hvac.Bl_UserFlowSel(dayType) = 1;
        break;
    default: break;
    }
}

namespace {

// Calls `each` for the step values; false when the range has more than MaxSteps of them or stops moving.
// Step n is the minimum plus n steps, rounded once to single precision: a sum of single-precision steps
// drifts (0.6 + 0.2 + 0.2 + 0.2 + 0.2 gives 1.4000001), which lost the maximum of the range. A value
// within a ten-thousandth of a step above the maximum is the maximum reached through that rounding.
bool EnumerateSteps(float minimum, float maximum, float step, const std::function<void(float)>& each)
{
    if (!(step > 0))
        return true;
    const double last = double(maximum) + double(step) * 1e-4;
    float previous = 0;
    for (int n = 0;; ++n) {
        float x = static_cast<float>(double(minimum) + double(n) * double(step));
        if (!(double(x) <= last))
            return true;
        if (n == MaxSteps)
            return false;
        // A step too small to move on: the range is done when the maximum is reached, else it never ends.
        if (n > 0 && !(x > previous))
            return previous >= maximum;
        // The maximum itself where the rounding went just above it.
        if (x > maximum)
            x = maximum;
        each(x);
        previous = x;
    }
}

}  // namespace

std::vector<float> StepValues(float minimum, float maximum, float step)
{
    std::vector<float> v;
    EnumerateSteps(minimum, maximum, step, [&v](float x) { v.push_back(x); });
    return v;
}

int StepCount(float minimum, float maximum, float step)
{
    int n = 0;
    return EnumerateSteps(minimum, maximum, step, [&n](float) { ++n; }) ? n : MaxSteps + 1;
}

int TableRows(float minimum, float maximum, float step) { return std::max(1, int(StepValues(minimum, maximum, step).size())); }

QString StepValueText(float x)
{
    // A point whatever the locale: the C library's printf would follow the user's locale (a comma
    // under Swedish), which the program sets at its start.
    QString t = QString::number(double(x), 'G', 7);
    if (t.contains(QLatin1Char('E'))) {
        // The exponent as the system writes it: E+05, E-07.
        const qsizetype e = t.indexOf(QLatin1Char('E'));
        QString mantissa = t.left(e);
        QString exponent = t.mid(e + 1);
        const QChar sign = exponent.front();
        exponent = exponent.mid(1);
        while (exponent.size() > 2 && exponent.front() == QLatin1Char('0'))
            exponent.remove(0, 1);
        t = mantissa + QLatin1Char('E') + sign + exponent;
    }
    if (t.startsWith(QStringLiteral("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0.")))
        t.remove(1, 1);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

ResultTable MakeTable(int dataRows, int dataColumns)
{
    ResultTable t;
    t.cells.assign(std::size_t(dataRows + 1), std::vector<QVariant>(std::size_t(dataColumns + 1)));
    t.at(0, 0) = QStringLiteral(" - ");
    return t;
}

QStringList BuildingSeries(int diagram)
{
    if (diagram == 0)
        return {QStringLiteral("HeatBatt"), QStringLiteral("HeatRad"), QStringLiteral("CoolTotal"), QStringLiteral("CoolBatt"),
                QStringLiteral("ElTotal")};
    return {QStringLiteral("TotalHeat.Ene(0)"), QStringLiteral("CoolTotal.Ene(0)"), QStringLiteral("ElTotal.Ene(0)"),
            QStringLiteral("AuxPart.Ene(0)"), QStringLiteral("LightPart.Ene(0)")};
}

BuildingTables MakeBuildingTables(float minimum, float maximum, float step, int diagram)
{
    const int n = TableRows(minimum, maximum, step);
    BuildingTables t{MakeTable(n, 5), MakeTable(n, 5)};
    const QStringList series = BuildingSeries(diagram);
    for (int k = 1; k <= 5; ++k)
        t.result.at(0, k) = series[k - 1];
    int i = 1;
    for (float x : StepValues(minimum, maximum, step)) {
        const QString label = QLatin1Char(' ') + StepValueText(x) + QLatin1Char(' ');
        t.result.at(i, 0) = label;
        t.second.at(i, 0) = label;
        ++i;
    }
    return t;
}

QStringList UnitOutputNames()
{
    return {QStringLiteral("Totalt"), QStringLiteral("Radiator"), QStringLiteral("Ventilation"), QStringLiteral("Tappvarmvatten")};
}

int UnitOutputUse(int output) { return std::clamp(output - 1, 0, 3); }

double StepValueNumber(float x) { return QString::number(double(x), 'g', 7).toDouble(); }

multirun::Cells ExportCells(const QString& parameter, const QString& unit, float minimum, float maximum, float step,
                            const ResultTable& table, const QStringList& captions, float floorArea,
                            const QString& resultUnit)
{
    multirun::Cells out;
    out.push_back({1, 1, parameter, true, {}});
    out.push_back({2, 1, unit, false, {}});
    const int resultColumns = int(captions.size());
    for (int c = 1; c <= resultColumns; ++c) {
        out.push_back({1, 1 + c, captions[c - 1], true, {}});
        out.push_back({2, 1 + c, resultUnit, false, {}});
    }
    int i = 1;
    for (float x : StepValues(minimum, maximum, step)) {
        // A number, so that the sheet can sort, chart and reckon with the parameter's values.
        out.push_back({i + 3, 1, StepValueNumber(x), false, {}});
        for (int c = 1; c <= resultColumns; ++c)
            if (i < table.rows() && c < table.columns())
                out.push_back({i + 3, 1 + c, floor_units::buildingKWh(table.at(i, c).toDouble(), double(floorArea)), false,
                               QStringLiteral("0")});
        ++i;
    }
    return out;
}

}  // namespace kr7::parametric

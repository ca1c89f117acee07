#include "model/project/standard_use_values.h"

#include "core/numbers/num_value.h"
#include "model/project/project_model.h"

#include <cmath>

namespace kr7::standard_use {

namespace {

constexpr double None = -1;
// Rows: apartment sizes; columns: the sources (USK 1990, 400 apartments, 400 small houses, FEBY,
// the 3H project).
constexpr double Persons[SizeCount][SourceCount] = {
    {1.16, None, None, None, 1.42}, {1.16, None, None, 1, 1.42},   {1.37, 1.62, None, 1.5, 1.63},
    {1.99, 2.65, None, 2, 2.18},    {2.61, 3.09, 4.4, 2.5, 2.79},  {2.83, None, 2.93, 3, 3.51},
    {3.06, None, 3.19, None, 3.51}};

// The leading number of a text with either decimal sign; 0 without one.
double leading(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Val(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::optional<double> PersonsPerApartment(int source, int size)
{
    if (source < 0 || source >= SourceCount || size < 0 || size >= SizeCount || Persons[size][source] < 0)
        return std::nullopt;
    return Persons[size][source];
}

PersonHeat PersonHeatOf(double persons, double dayShare, double nightShare, double floorArea)
{
    PersonHeat h;
    h.dayWh = static_cast<float>(persons) * HeatPerPersonW * PresenceHours;
    h.houseW = double(h.dayWh) / 24;
    if (floorArea > 0) {
        h.dayPerM2 = double(h.dayWh) / 12 * dayShare / 100 / floorArea;
        h.nightPerM2 = double(h.dayWh) / 12 * nightShare / 100 / floorArea;
    }
    return h;
}

void ApplyPersonHeat(ProjectModel& project, float day, float night)
{
    ProjectLoads& lv = project.lv;
    const int rooms = static_cast<int>(lv.Ll_Max_rumstyper);
    for (int r = 1; r <= rooms && r <= 100; ++r)
        for (int d = 1; d <= 2; ++d)
            for (int s = 1; s <= 2; ++s) {
                lv.Lv_Load(d, 2, 1, s, r) = day;
                lv.Lv_Load(d, 2, 2, s, r) = night;
                for (int p = 1; p <= 2; ++p) {
                    lv.Lv_SamEne(d, 2, p, s, r) = 1;
                    lv.Lv_SamEff(d, 2, p, s, r) = 1;
                }
            }
}

void ApplyIndoorTemperature(ProjectModel& project, float temperature)
{
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p)
            project.hvac.Lv_MinTillatenTemp(d, p) = temperature;
}

void ApplyHotWater(ProjectModel& project, bool standard, bool metering)
{
    if (standard)
        project.QVV.setEne(0, StandardHotWater);
    // The saving's factor 0.8 is applied to the stored Single as an exact product, rounded once to Single
    // (in Single arithmetic 13 kWh/m² became 10.4000006, not 10.3999996).
    if (metering)
        project.QVV.setEne(0, float(double(project.QVV.Ene(0)) * (1.0 - double(StandardMeteringSaving) / 100.0)));
}

double ReferenceValue(const QString& text)
{
    const int dash = text.indexOf(QLatin1Char('-'), 1);
    if (dash > 0)
        return (leading(text.left(dash)) + leading(text.mid(dash + 1))) / 2;
    return leading(text);
}

double PersonHeatPerM2(double heatPerPerson, double areaPerPerson)
{
    return areaPerPerson != 0 ? heatPerPerson / areaPerPerson : 0;
}

double PersonsPerZone(double heatPerM2, double floorArea, double sharePercent, double heatPerPerson)
{
    return heatPerPerson > 0 ? floorArea * sharePercent / 100 * heatPerM2 / heatPerPerson : 0;
}

void ApplyWindowValue(ProjectModel& project, int target, bool uValue, float value)
{
    envelope::BuildingValues& b = project.building;
    if (target >= 0 && target <= 3)
        b.Kr_Window(target, uValue ? 2 : 1) = value;
    else if (target == 4)
        b.Kr_Roof(uValue ? 6 : 5) = value;
}

}  // namespace kr7::standard_use

// Design flow and power of the hot-water system, and the number texts of powers and flows.
#include "model/hotwater/hot_water.h"

#include "core/base/texts.h"

#include "core/base/prompt.h"
#include "core/numbers/number_format.h"

namespace kr7 {

// Takes p in kW and picks unit and decimals by its size: 0.05 gives 50 W, 12000 gives 12 MW. Each
// test relies on the ones before it, so their order matters. Anything below 0.0001, negative
// values included, becomes a bare 0.
QString HotWater_Class::ShowPower(double p) const
{
    if (p < 0.0001)
        return QStringLiteral("0");
    if (p < 0.001)
        return fmt(1000 * p, "0.0") + QStringLiteral(" W");
    if (p < 0.1)
        return fmt(1000 * p, "0") + QStringLiteral(" W");
    if (p < 1)
        return fmt(p, "0.00") + QStringLiteral(" kW");
    if (p < 9)
        return fmt(p, "0.0") + QStringLiteral(" kW");
    if (p > 9999)
        return fmt(p / 1000, "0") + QStringLiteral(" MW");
    return fmt(p, "0") + QStringLiteral(" kW");
}

// Same limits as ShowPower, but no unit is written, so the figure stays in kW throughout: small
// powers gain decimals instead of turning into W.
QString HotWater_Class::PowerC(double p) const
{
    if (p < 0.0001)
        return QStringLiteral("0");
    if (p < 0.001)
        return fmt(p, "0.0000");
    if (p < 0.1)
        return fmt(p, "0.000");
    if (p < 1)
        return fmt(p, "0.00");
    if (p < 9)
        return fmt(p, "0.0");
    return fmt(p, "0");
}

QString HotWater_Class::WaterFlow(double f) const
{
    if (f < 0.001)
        return QStringLiteral("0 l/m");
    if (f < 0.1)
        return fmt(f, "0.000") + QStringLiteral(" l/m");
    if (f < 1)
        return fmt(f, "0.00") + QStringLiteral(" l/m");
    if (f < 9)
        return fmt(f, "0.0") + QStringLiteral(" l/m");
    // Litres per minute become cubic metres per hour, so 1200 reads 72 m3/h. FlowC leaves out this
    // step because its text has no unit to show the change.
    if (f > 999)
        return fmt(f / 1000 * 60, "0") + QStringLiteral(" m3/h");
    return fmt(f, "0") + QStringLiteral(" l/m");
}

QString HotWater_Class::FlowC(double f) const
{
    if (f < 0.001)
        return QStringLiteral("0");
    if (f < 0.1)
        return fmt(f, "0.000");
    if (f < 1)
        return fmt(f, "0.00");
    if (f < 9)
        return fmt(f, "0.0");
    return fmt(f, "0");
}

double HotWater_Class::Flow(float n)
{
    // Probable flow of hot water (l/s) against the number of apartments.
    static constexpr float Apartments[16] = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 170, 230, 9999};
    static constexpr float Flows[16] = {0.19f, 0.25f, 0.31f, 0.4f, 0.48f, 0.55f, 0.61f, 0.67f,
                                        0.73f, 0.78f, 0.84f, 0.89f, 0.94f, 1.25f, 1.5f, 9999};
    // Straight line between the table points around n: 15 apartments give (5 · 0.4 + 5 · 0.31) /
    // 10 = 0.355.
    for (int i = 1; i <= 14; ++i)
        if (Apartments[i - 1] < n && n <= Apartments[i])
            return float(((n - Apartments[i - 1]) * Flows[i] + (Apartments[i] - n) * Flows[i - 1]) /
                         (Apartments[i] - Apartments[i - 1]));
    // Beyond 230 the slope of the segment from 170 to 230 goes on, so 290 gives 1.75. An n of 0 or
    // less matches neither rule and returns 1e10.
    if (n > 230)
        return float((n - 230) * (1.5f - 1.25f) / (230 - 170) + 1.5f);
    return 1e10;
}

void HotWater_Class::SelTappStällen(const HotWaterEnvironment& env, const Texts& texts)
{
    if (env.ProjectBuildingType == 2) {
        TappingPoints = 0;
        DesignApartments = env.ApartmentCount;
        if (env.ApartmentCount != 0) {
            AreaPerApartment = env.Kr_Totalyta / env.ApartmentCount;
        } else {
            // Without a count the floor is split into 60 m² apartments: 600 m² gives 10.
            AreaPerApartment = 60;
            DesignApartments = env.Kr_Totalyta / 60;
        }
        ProbableFlow = float(Flow(DesignApartments));
        DesignBasisText = texts.Strings(8852).arg(fmt(DesignApartments, "0"));
    } else {
        DesignApartments = 0;
        TappingPoints = env.Kr_Totalyta / 100;
        // Three tapping points count as one apartment in the table: 600 m² gives 6 points, looked
        // up as 2 apartments, 0.214 l/s.
        ProbableFlow = float(Flow(TappingPoints / 3));
        DesignBasisText = texts.Strings(8853).arg(fmt(TappingPoints, "0"));
    }
}

void HotWater_Class::MinskaUA(float, const Texts& texts, Prompt& prompt) const
{
    prompt.message(texts.Strings(8855));
}

std::optional<double> HotWater_Class::AccumulatorConvert(double& value, std::int16_t direction, std::int16_t kind)
{
    // Heater power with a storage tank for a typical user, against the power of direct heating.
    static constexpr double Steps[3][2] = {{2.1225, 0.003}, {2.1225, 0.0061}, {4.2538, 0.0061}};
    // At this value, about 697, the factor a - b · x of the third step reaches zero; from there on
    // the value is returned unchanged, whatever the kind.
    const double limit = 4.2538 / 0.0061;
    if (value >= limit)
        return value;
    if (kind < 1 || kind > 3)
        return std::nullopt;
    auto step = [direction](double x, int i) {
        const double a = Steps[i][0], b = Steps[i][1];
        return direction == 0 ? x / (a - b * x) : x * (a - b * x);
    };
    // Kinds 2 and 3 run the earlier steps first and leave the intermediate result in the caller's
    // variable; the last step is only returned. With direction 1 and kind 2, 100 becomes 182.25 in
    // value and about 184.2 is returned.
    for (int i = 0; i < kind - 1; ++i)
        value = float(step(value, i));  // the caller's argument is a Single
    return step(value, kind - 1);
}

}  // namespace kr7

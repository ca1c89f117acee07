/*
 * Turns the units' whole-building figures into formatted texts for produced heat, for bought fuel
 * or its CO2, and for cost. A first pass over the units looks for a common fuel measure, a second
 * adds up the sums, a third formats the rows, and the sum row is built last from the first two.
 * Sums are kept by part 0..3 while texts are stored by column, so HeatProductionParts has to
 * translate wherever a text is written.
 */
#include "model/results/heat_production_figures.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "model/results/result_figures.h"

#include <algorithm>

namespace kr7::figures {

namespace {
// The caption of the sum of the units' CO2 (the heading over them is text 8349).
constexpr int ProducedCo2SumText = 6252;
}  // namespace

HeatProductionPanel SetPrimenergySiff(const HeatProductionInput& in, const Texts& texts, const QLocale& locale)
{
    HeatProductionPanel out;
    const bool m2 = in.perM2;
    // An area of 0 is accepted when there are no units, because nothing is then divided: the sums
    // stay 0 and the demand further down falls back to 0.
    if (m2 && in.area == 0 && !in.units.isEmpty())
        throw DivisionByZeroError(QStringLiteral("heat production per m²"));
    // Every figure of the per-m² layout is divided by the floor area.
    auto a = [&](double v) { return static_cast<float>(m2 ? v / in.area : v); };
    // The produced heat and the demand, in Wh/m² where the layout asks for it.
    const bool wh = m2 && in.heatInWh;
    // Only heat goes through this conversion; fuel, CO2 and cost keep to the plain division. For
    // example 30000 kWh on 600 m² is 50 kWh/m² and comes out as 50000 Wh/m².
    auto h = [&](double v) { return static_cast<float>(wh ? double(a(v)) * 1000.0 : a(v)); };

    // The common fuel measure: all units outside the reserved measure share one.
    QString measure = QStringLiteral("XXX");
    // Index of the first unit outside the reserved measure; while it is -1 the fuel sum is written
    // without a measure.
    int measureUnit = -1;
    bool same = false;
    bool broken = false;
    for (int i = 0; i < in.units.size(); ++i) {
        const QString& sort = in.units[i].measure;
        // The placeholder stays while only reserved measures have been met, so the first other
        // measure becomes the one to compare with. Reserved, m³, ton keeps m³ and ends with same
        // false; reserved units alone give true; no units leave it false.
        if (measure == u"XXX") {
            same = !broken;
            if (sort != in.reservedMeasure) {
                measure = sort;
                measureUnit = i;
            }
        } else if (sort != in.reservedMeasure && sort != measure) {
            same = false;
            broken = true;
        }
    }

    std::array<float, 4> s1{}, s2{}, s3{};
    for (const ProductionUnitFigures& u : in.units) {
        for (int p = 0; p < 4; ++p) {
            s1[p] += h(u.produced[p]);
            s2[p] += in.co2Shown ? a(double(u.co2[p]) * u.energyContent) : a(u.bought[p]);
            if (u.tariff) {
                // A tariff's cost is shared out by fuel: 25 of 100 bought at a cost of 800 kr puts
                // 200 kr on that part. A unit that bought 0.01 or less in total adds nothing to
                // the cost sums.
                if (u.bought[0] > 0.01f)
                    s3[p] += a(double(u.bought[p]) / u.bought[0] * u.tariffCost);
            } else {
                s3[p] += a(double(u.bought[p]) * u.price);
            }
        }
    }

    out.boughtHeading = texts.Strings(in.co2Shown ? 8349 : 4341);
    for (const ProductionUnitFigures& u : in.units) {
        HeatProductionPanel::Row row;
        row.name = u.name;
        const float share = std::max(u.bought[0], 1e-10f);
        for (int c = 0; c < 4; ++c) {
            const int p = HeatProductionParts[c];
            // Produced heat and demand must pass through the same conversion, since the formatter
            // sets one against the other.
            row.produced[c] = wh   ? co_energy::AFstr(h(u.produced[p]), h(u.demand[p]), locale)
                              : m2 ? AFstrM2(a(u.produced[p]), a(u.demand[p]), locale)
                                   : AFstr(u.produced[p], u.demand[p], locale);
            if (in.co2Shown) {
                const float kg = a(double(u.co2[p]) * u.energyContent);
                row.bought[c] = m2 ? CO2FstrM2(kg, locale) : CO2Fstr(kg, locale);
            } else if (wh) {
                row.bought[c] = co_energy::BFstr(a(u.bought[p]), u.measure, u.fuelShortName, locale);
            } else {
                row.bought[c] = m2 ? BFstrM2(a(u.bought[p]), u.measure, u.fuelShortName, locale)
                                   : BFstr(u.bought[p], u.measure, u.fuelShortName, locale);
            }
            if (u.tariff) {
                // A tariff's amounts are money already; the floor only keeps the division defined.
                const float amount = p == 0 ? u.tariffCost : static_cast<float>(double(u.bought[p]) / share * u.tariffCost);
                const float perArea = a(amount);
                row.cost[c] = !wh             ? MoneyFstr(perArea, m2, locale)
                              : perArea == 0 ? NoFigure : co_energy::FstrKr(perArea, locale) + QStringLiteral(" kr/m²");
            } else {
                row.cost[c] = wh ? co_energy::CFstr(a(u.bought[p]), u.price, locale)
                              : m2 ? CFstrM2(a(u.bought[p]), u.price, locale) : CFstr(u.bought[p], u.price, locale);
            }
        }
        out.rows.append(row);
    }

    out.boughtChartAllowed = same;
    out.boughtSumVisible = same;
    const QString perArea = m2 ? QStringLiteral("/m²") : QString();
    out.covered = in.productionCovered;
    // The heat production window's own figures where it asks for them, else the results window's.
    const auto number = [&](float v) { return wh ? co_energy::Fstr(v, locale) : Fstr(v, locale); };
    const auto kronor = [&](float v) { return wh ? co_energy::FstrKr(v, locale) : FstrKr(v, locale); };
    for (int c = 0; c < 4; ++c) {
        const int p = HeatProductionParts[c];
        // The fuel sum is written even when measures differ, with the first one found, so a reader
        // of boughtSum has to check boughtSumVisible first.
        if (in.co2Shown)
            out.boughtSum[c] = m2 ? CO2FstrM2(s2[p], locale) : CO2Fstr(s2[p], locale);
        else if (measureUnit >= 0)
            out.boughtSum[c] = number(s2[p]) + QLatin1Char(' ') + in.units[measureUnit].measure + perArea;
        else
            out.boughtSum[c] = number(s2[p]);
        out.costSum[c] = kronor(s3[p]) + QStringLiteral(" kr") + perArea;
        if (in.productionCovered) {
            out.producedSum[c] = number(s1[p]) + (wh ? QStringLiteral(" Wh/m²")
                                                        : m2 ? QStringLiteral(" kWh/m²") : QStringLiteral(" kWh"));
        } else {
            // The demand of the first unit in priority, with its sign reversed.
            const float demand = in.units.isEmpty() ? 0.0f : h(in.units[0].demand[p]);
            out.producedSum[c] = wh   ? co_energy::DFstr(s1[p], demand, locale)
                                 : m2 ? DFstrM2(s1[p], demand, locale) : DFstr(s1[p], demand, locale);
        }
    }
    out.message = texts.Strings(in.productionCovered ? 4331 : 4335);
    out.producedSumCaption = texts.Strings(4332);
    out.boughtSumCaption = texts.Strings(in.co2Shown ? ProducedCo2SumText : 4333);
    out.costSumCaption = texts.Strings(4334);
    return out;
}

}  // namespace kr7::figures
